// Text and number conversions.
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace plat {

std::string toText(int64_t v) { return std::to_string(v); }

// Without a format, to_chars gives the shortest text that reads back as the same double: 0.1 gives
// "0.1" and 1e21 gives "1e+21"; zero, including -0.0, gives "0".
std::string toDecimalText(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    if (v == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Length of the number at the start of s from pos (sign, digits, ".", digits, exponent); 0 if none.
size_t scanNumber(const std::string& s, size_t pos) {
    // digits counts the digits on both sides of the point, so ".5" and "5." scan as numbers but
    // "." and "+" do not; an exponent counts only with a digit, so "2e" scans as 1 and "12.5e3x"
    // as 6.
    size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t ed = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; ++ed; }
        if (ed > 0) i = j;
    }
    return i - pos;
}

// Moves p past the leading blanks; the length of the number that starts there (0: none).
size_t leadingNumber(const std::string& s, size_t& p) {
    while (p < s.size() && isBlank(s[p])) ++p;
    return scanNumber(s, p);
}

}  // namespace

double parseNumber(const std::string& s) {
    size_t p = 0;
    const size_t n = leadingNumber(s, p);
    // strtod sees only the scanned part, so "12abc" gives 12 and "0x1A" gives 0, because the scan
    // stops at the x.
    if (n == 0) return 0.0;
    std::string num = s.substr(p, n);
    return std::strtod(num.c_str(), nullptr);
}

// Blanks may surround the number but nothing else: " 3.5 " is numeric and "3.5x" is not.
bool isNumeric(const std::string& s) {
    size_t p = 0;
    const size_t n = leadingNumber(s, p);
    if (n == 0) return false;
    size_t q = p + n;
    while (q < s.size() && isBlank(s[q])) ++q;
    return q == s.size();
}

bool startsWithNumber(const std::string& s) {
    size_t p = 0;
    return leadingNumber(s, p) > 0;
}

bool isBlank(const std::string& s) {
    for (char c : s)
        if (!isBlank(c)) return false;
    return true;
}

int64_t truncateToInt(double v) {
    // 2^63 is exactly representable; anything at or past it (or NaN) does not fit.
    if (std::isnan(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0) return INT64_MIN;
    // In range, the cast truncates toward zero: -2.7 gives -2.
    return static_cast<int64_t>(v);
}

// Text with no leading number reads as 0; a value outside the 64-bit range gives nullopt; any
// fraction is truncated toward zero.
std::optional<int64_t> readInteger(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    const size_t end = i + scanNumber(s, i);
    if (i == end) return 0;
    const auto isDigitAt = [&](size_t k) { return k < end && std::isdigit(static_cast<unsigned char>(s[k])); };

    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    std::string digits;  // the mantissa's digits, without its point
    int64_t point = 0;   // how many of them stand before the point, the exponent applied
    // point starts as the count of digits before the point; the exponent then moves it, so
    // "1.25e2" has digits 125 and point 3, giving 125.
    for (; isDigitAt(i); ++i, ++point) digits += s[i];
    if (i < end && s[i] == '.')
        for (++i; isDigitAt(i); ++i) digits += s[i];
    if (i < end) {  // the exponent: scanNumber took it only with digits
        ++i;
        bool down = false;
        if (s[i] == '+' || s[i] == '-') down = s[i++] == '-';
        int64_t e = 0;
        // Capped far beyond any digit count a text can hold, so that it never overflows.
        for (; isDigitAt(i); ++i) e = std::min<int64_t>(e * 10 + (s[i] - '0'), int64_t{1} << 40);
        point += down ? -e : e;
    }

    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    // Leading zeros shift the point: "0.05" has digits 005 and point 1, and stripping two zeros
    // leaves point -1, which reads as 0.
    point -= static_cast<int64_t>(lead);
    digits.erase(0, lead);
    if (digits.empty() || point <= 0) return 0;  // below 1 in size: truncated to 0
    if (point > 19) return std::nullopt;         // at least 10^19

    // At most 19 digits: below 10^19, which an unsigned 64-bit value holds.
    digits.resize(static_cast<size_t>(point), '0');  // the whole part; what follows is truncated
    uint64_t magnitude = 0;
    for (char d : digits) magnitude = magnitude * 10 + static_cast<uint64_t>(d - '0');
    constexpr uint64_t kMaxMagnitude = uint64_t{1} << 63;
    // Positive values may reach 2^63 - 1 and negative ones 2^63: "-9223372036854775808" gives
    // INT64_MIN, while "9223372036854775808" gives nullopt.
    if (magnitude > kMaxMagnitude - (negative ? 0 : 1)) return std::nullopt;
    // Negating 2^63 as a signed value would overflow, so that magnitude maps straight to
    // INT64_MIN.
    if (negative) return magnitude == kMaxMagnitude ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

namespace {

// Byte offsets of each character start, plus the end.
std::vector<size_t> charStarts(const std::string& s) {
    // Every byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character: "aé", three
    // bytes, gives starts 0, 1 and 3.
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

}  // namespace

// Counts characters, not bytes.
int64_t length(const std::string& s) { return static_cast<int64_t>(charStarts(s).size()) - 1; }

std::string mid(const std::string& s, int64_t start, int64_t n) {
    auto st = charStarts(s);
    int64_t len = static_cast<int64_t>(st.size()) - 1;
    // Positions are 1-based characters; a negative n or one that runs past the end takes the rest:
    // mid("hello", 2, 3) gives "ell".
    if (start < 1) start = 1;
    if (start > len) return "";
    int64_t end = (n < 0 || start - 1 + n > len) ? len : start - 1 + n;
    return s.substr(st[static_cast<size_t>(start - 1)], st[static_cast<size_t>(end)] - st[static_cast<size_t>(start - 1)]);
}

std::string left(const std::string& s, int64_t n) { return n <= 0 ? "" : mid(s, 1, n); }

std::string right(const std::string& s, int64_t n) {
    int64_t len = length(s);
    if (n <= 0) return "";
    if (n >= len) return s;
    // right("hello", 2) becomes mid("hello", 4, 2), which gives "lo".
    return mid(s, len - n + 1, n);
}

int64_t find(const std::string& s, const std::string& what, int64_t start) {
    auto st = charStarts(s);
    int64_t len = static_cast<int64_t>(st.size()) - 1;
    if (start < 1) start = 1;
    // A start of len + 1 is allowed and searches from the end of the text.
    if (start > len + 1) return 0;
    size_t p = s.find(what, st[static_cast<size_t>(start - 1)]);
    if (p == std::string::npos) return 0;
    int64_t idx = 0;
    while (st[static_cast<size_t>(idx)] < p) ++idx;
    return idx + 1;
}

std::string replaceAll(const std::string& s, const std::string& what, const std::string& with) {
    // An empty pattern would match at pos again and again without advancing.
    if (what.empty()) return s;
    std::string out;
    size_t pos = 0;
    // Searching resumes after each match, so inserted text is never searched again and overlaps
    // count once: replacing "aa" in "aaa" with "b" gives "ba".
    for (size_t p; (p = s.find(what, pos)) != std::string::npos; pos = p + what.size())
        out += s.substr(pos, p - pos) + with;
    return out + s.substr(pos);
}

int64_t countFields(const std::string& s, const std::string& sep) {
    if (s.empty()) return 0;
    if (sep.empty()) return 1;
    // One more field than separators, so "a,,b" with "," has 3 fields; an empty text has none.
    int64_t n = 1;
    for (size_t p = s.find(sep); p != std::string::npos; p = s.find(sep, p + sep.size())) ++n;
    return n;
}

std::string nthField(const std::string& s, const std::string& sep, int64_t n) {
    // With an empty separator the whole text is field 1; an n below 1 gives "".
    if (n < 1 || sep.empty()) return n == 1 ? s : "";
    size_t pos = 0;
    for (int64_t k = 1; k < n; ++k) {
        size_t p = s.find(sep, pos);
        if (p == std::string::npos) return "";
        pos = p + sep.size();
    }
    size_t e = s.find(sep, pos);
    // The last field runs to the end of the text.
    return s.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
}

std::string chr(uint32_t c) {
    std::string o;
    // UTF-8 in one to four bytes by range: 0xE9 becomes the bytes C3 A9.
    if (c < 0x80) o += static_cast<char>(c);
    else if (c < 0x800) { o += static_cast<char>(0xC0 | (c >> 6)); o += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
        o += static_cast<char>(0xE0 | (c >> 12)); o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        o += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        o += static_cast<char>(0xF0 | (c >> 18)); o += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        o += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); o += static_cast<char>(0x80 | (c & 0x3F));
    }
    return o;
}

uint32_t asc(const std::string& s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s[0]);
    // The lead byte sets how many continuation bytes follow; a sequence cut short decodes from the
    // bytes present.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    uint32_t v = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i <= extra && static_cast<size_t>(i) < s.size(); ++i)
        v = (v << 6) | (static_cast<unsigned char>(s[static_cast<size_t>(i)]) & 0x3F);
    return v;
}

// Each returns true when the exact result fits in 64 bits; on overflow the builtin stores the
// wrapped value in out.
bool addChecked(int64_t a, int64_t b, int64_t& out) { return !__builtin_add_overflow(a, b, &out); }
bool mulChecked(int64_t a, int64_t b, int64_t& out) { return !__builtin_mul_overflow(a, b, &out); }
bool subChecked(int64_t a, int64_t b, int64_t& out) { return !__builtin_sub_overflow(a, b, &out); }

}  // namespace plat
