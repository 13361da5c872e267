// Fractions to and from text: the decimal parse and the fraction and decimal texts.
#include "numbers/fraction.h"

#include <cctype>
#include <cmath>

#include "numbers/gcd.h"
#include "platform/text.h"

namespace Arith {

namespace {

constexpr int kMaxDecimals = 18;      // 10^18 is the largest power of ten in 64 bits
constexpr int kMaxRepeatDigits = 12;  // longer repeating blocks are shown as a quotient

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the digit string (no leading zeros) fits a 64-bit value of that sign.
bool digitsFit(const std::string& d, bool negative) {
    if (d.size() != 19) return d.size() < 19;
    return d <= (negative ? "9223372036854775808" : "9223372036854775807");
}

int64_t tenTo(int64_t k) {
    int64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

uint64_t magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// v divided by the positive g, keeping its sign; never leaves the 64-bit range for g > 1.
int64_t dividedBy(int64_t v, uint64_t g) {
    uint64_t m = magnitude(v) / g;
    return v < 0 ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
}

std::string quotientText(int64_t num, int64_t den) {
    return den == 1 ? plat::toText(num) : plat::toText(num) + "/" + plat::toText(den);
}

}  // namespace

// Only the digits after the point count as decimals: blanks around the number or an exponent
// after it never lengthen the denominator.
void Fraction::constructor(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    int64_t scale = 0;  // the value is digits / 10^scale
    for (; i < s.size() && isDigit(s[i]); ++i) digits += s[i];
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++scale) digits += s[i];
    }
    if (!digits.empty() && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        int64_t e = 0;
        for (; j < s.size() && isDigit(s[j]); ++j)
            if (e < 1000000) e = e * 10 + (s[j] - '0');
        scale += expNegative ? e : -e;
    }

    digits.erase(0, digits.find_first_not_of('0') == std::string::npos ? digits.size()
                                                                         : digits.find_first_not_of('0'));
    bool tooLarge = false;
    if (scale < 0) {  // a positive exponent past the decimals: the value is whole
        if (digits.empty()) scale = 0;
        else if (static_cast<int64_t>(digits.size()) - scale > 19) tooLarge = true;
        else {
            digits.append(static_cast<size_t>(-scale), '0');
            scale = 0;
        }
    }
    // Cut the decimals that do not fit; dropping zeros loses nothing.
    bool cut = false;
    while (!tooLarge && scale > 0 && (scale > kMaxDecimals || !digitsFit(digits, negative))) {
        if (!digits.empty()) {
            cut = cut || digits.back() != '0';
            digits.pop_back();
        }
        --scale;
    }
    if (tooLarge || !digitsFit(digits, negative)) {
        // An integer part beyond the 64-bit range: the platform's truncation rule.
        Num = INT64_MIN;
        Den = 1;
        overflow = true;
        return;
    }
    uint64_t m = 0;
    for (char c : digits) m = m * 10 + static_cast<uint64_t>(c - '0');
    Num = negative ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
    Den = tenTo(scale);
    overflow = cut;
}

void Fraction::Constructor(double x) {
    if (!std::isfinite(x)) {
        Num = 0;
        Den = 0;
        overflow = true;
        return;
    }
    // The shortest text that reads back as x, read exactly.
    constructor(plat::toDecimalText(x));
}

std::string Fraction::ToStringFrac() { return quotientText(Num, Den); }

std::string Fraction::ToStringDeci() {
    if (Den == 1) return plat::toText(Num);
    if (Den == 0) return ToStringFrac();
    uint64_t g = gcd(magnitude(Num), magnitude(Den));
    uint64_t n = magnitude(Num) / g, d = magnitude(Den) / g;
    std::string sign = (n != 0 && (Num < 0) != (Den < 0)) ? "-" : "";
    if (d == 1) return sign + std::to_string(n);

    int64_t e2 = 0, e5 = 0;
    uint64_t rest = d;
    while (rest % 2 == 0) { rest /= 2; ++e2; }
    while (rest % 5 == 0) { rest /= 5; ++e5; }
    const int64_t before = e2 > e5 ? e2 : e5;  // decimals ahead of the repeating block
    int64_t period = 0;                        // the order of 10 modulo what is left
    if (rest > 1) {
        unsigned __int128 r = 10 % rest;
        for (period = 1; r != 1; ++period) {
            if (period == kMaxRepeatDigits) return quotientText(dividedBy(Num, g), dividedBy(Den, g));
            r = r * 10 % rest;
        }
    }

    std::string text = sign + std::to_string(n / d) + ",";
    unsigned __int128 rem = n % d;
    auto nextDigit = [&] {
        rem *= 10;
        char c = static_cast<char>('0' + static_cast<int>(rem / d));
        rem %= d;
        return c;
    };
    for (int64_t k = 0; k < before; ++k) text += nextDigit();
    for (int64_t k = 0; k < period; ++k) {
        text += nextDigit();
        text += '_';
    }
    return text;
}

}  // namespace Arith
