// The decoding puzzle's answers: typed values with their reminders, reset and verdict.
#include "games/decoding/jeudeco.h"

#include <vector>

#include "platform/control.h"
#include "platform/text.h"
#include "shell/app.h"

namespace Jeux {

namespace {

__extension__ typedef __int128 Wide;

constexpr Wide kInt64Min = INT64_MIN;
constexpr Wide kInt64Max = INT64_MAX;

// Whether appending digits to the decimal text of v can give a value in lo..hi.
bool canGrowInto(int64_t v, int64_t lo, int64_t hi) {
    Wide scale = 1;
    for (int digits = 1; digits <= 19; ++digits) {
        scale *= 10;
        Wide first = Wide(v) * scale;
        Wide low = v >= 0 ? first : first - (scale - 1);
        Wide high = v >= 0 ? first + (scale - 1) : first;
        if (low > kInt64Max || high < kInt64Min) return false;  // too large to hold from here on
        if (high >= lo && low <= hi) return true;
    }
    return false;
}

// The exact result of a line of typed values; none when a value is blank or the result does not
// fit in 64 bits (it then matches no shown result, all of which are small). A blank letter is no
// answer, even where the empty marker's arithmetic would hit the result (a factor 0 gives 0).
std::optional<int64_t> exactLine(const std::vector<int64_t>& values, bool product) {
    for (int64_t v : values)
        if (v == Vide) return std::nullopt;
    Wide acc = product ? 1 : 0;
    if (product) {
        for (int64_t v : values)
            if (v == 0) return 0;
        // With no zero factor the magnitude never shrinks, so once past 2^63 it stays there.
        for (int64_t v : values) {
            acc *= v;
            if (acc > kInt64Max + 1 || acc < kInt64Min - 1) return std::nullopt;
        }
    } else {
        for (int64_t v : values) acc += v;
    }
    if (acc > kInt64Max || acc < kInt64Min) return std::nullopt;
    return static_cast<int64_t>(acc);
}

}  // namespace

JeuDeco::Check JeuDeco::checkLetter(int64_t i, int64_t v, Moment m) const {
    // A letter in no cell cannot break the rules: whatever is typed for it passes, and it holds
    // no other letter to its value.
    if (v == Vide || !used(i)) return Check::Accept;
    // The products puzzle reminds of its range for a typed 0 or 1 below the lowest value; larger
    // or negative values, and every value of the sums puzzle, are taken as typed.
    if (type == 0 && v >= 0 && v < a) {
        // Typing 10 passes through 1: no reminder while more digits can still bring the value
        // into the range; it comes when the field is left or the verdict asked for.
        if (m == Moment::Typing && canGrowInto(v, a, b)) return Check::Wait;
        return Check::Range;
    }
    for (int64_t j = 0; j <= 3; ++j) {
        if (j == i || !used(j) || unheld_[j] || rep(j) != v) continue;
        // Typing 10 while another letter holds 1 passes through 1: the clash is told when the
        // field is left or the verdict asked for, unless no further digit can end it.
        if (m == Moment::Typing && canGrowInto(v, a, b)) return Check::Wait;
        return Check::Distinct;
    }
    return Check::Accept;
}

JeuDeco::Check JeuDeco::checkStored(int64_t k, Moment m) const {
    // No digit typed on brings a number too large to hold back into the range.
    if (unheld_[k]) return used(k) ? Check::Range : Check::Accept;
    return checkLetter(k, rep(k), m);
}

std::string JeuDeco::messageText(Check c) const {
    switch (c) {
    case Check::Range:
        return "Pour rappel : les inconnues doivent être comprises entre " + plat::toText(a) +
               " et  " + plat::toText(b);
    case Check::Distinct:
        return "Les inconnues doivent être deux à deux différentes";
    default:
        return {};
    }
}

std::optional<JeuDeco::Typed> JeuDeco::typedValue(int64_t type, const std::string& text) {
    if (text.empty() || text == " ") return Typed{};
    if (type == 1 && text == "-") return std::nullopt;
    if (const auto v = plat::readInteger(text)) return Typed{*v};
    return Typed{INT64_MIN, false};  // the truncation rule's value
}

void JeuDeco::takeText(int64_t i, const std::string& text) {
    const auto t = typedValue(type, text);
    if (!t) return;
    if (t->held)
        transferer(i, t->v);
    else
        transfererTooLarge(i);
}

void JeuDeco::writeLetterCells(int64_t k) {
    for (int64_t r = 0; r < n(); ++r)
        for (int64_t c = 0; c < n(); ++c)
            if (cases(r, c) == k) res(r, c) = rep(k);
}

void JeuDeco::tell(int64_t k, Check c) {
    if (told_[k] == c) return;
    told_[k] = c;
    showMessage(messageText(c));
}

void JeuDeco::Reset() {
    for (int64_t k = 0; k <= 3; ++k) {
        rep(k) = Vide;
        told_[k] = Check::Accept;
        unheld_[k] = false;
    }
    clearFields();
    for (int64_t r = 0; r < n(); ++r)
        for (int64_t c = 0; c < n(); ++c) res(r, c) = Vide;
    showValueGrid();
    sol1 = false;
    sol2 = false;
    drapvalid = false;
    repaint();
    finished = false;
}

void JeuDeco::transferer(int64_t i, int64_t v) { take(i, v, true); }

void JeuDeco::transfererTooLarge(int64_t i) { take(i, INT64_MIN, false); }

void JeuDeco::take(int64_t i, int64_t v, bool held) {
    if (App().currentjeu.isNil()) return;
    // A number too large to hold stays so with every further digit: it is told once.
    if (held || !unheld_[i]) told_[i] = Check::Accept;
    // Kept whatever follows: the field shows it, and the verdict looks at it again.
    rep(i) = v;
    unheld_[i] = !held;
    const Check c = checkStored(i, Moment::Typing);
    if (c == Check::Wait) return;
    if (c != Check::Accept) {
        tell(i, c);
        return;
    }
    writeLetterCells(i);
    showValueGrid();
    repaint();
}

void JeuDeco::leaveField(int64_t i) {
    if (App().currentjeu.isNil()) return;
    const Check c = checkStored(i, Moment::Final);
    if (c != Check::Accept) {
        tell(i, c);
    } else {
        // A value refused earlier may have become acceptable since another letter changed.
        writeLetterCells(i);
        showValueGrid();
        repaint();
    }
}

void JeuDeco::Valider() {
    const bool product = type == 0;
    bool linesMatch = true;
    std::vector<int64_t> line(static_cast<size_t>(n()));
    // A number too large to hold is no answer, like a blank.
    const auto value = [this](int64_t k) { return unheld_[k] ? Vide : rep(k); };
    for (int64_t i = 0; i < n(); ++i) {
        for (int64_t j = 0; j < n(); ++j) line[static_cast<size_t>(j)] = value(cases(i, j));
        const auto result = exactLine(line, product);
        Prolig(i) = result.value_or(Vide);
        linesMatch = linesMatch && result == lig(i);
    }
    for (int64_t j = 0; j < n(); ++j) {
        for (int64_t i = 0; i < n(); ++i) line[static_cast<size_t>(i)] = value(cases(i, j));
        const auto result = exactLine(line, product);
        Procol(j) = result.value_or(Vide);
        linesMatch = linesMatch && result == col(j);
    }

    // A value that a message refuses is never part of an answer judged correct.
    bool refusal = false;
    // The first refusal the player has not been told of; each is told once, and a clash once
    // whichever of its letters was typed last.
    Check untold = Check::Accept;
    int64_t untoldLetter = 0;
    for (int64_t k = 0; k <= 3; ++k) {
        const Check c = checkStored(k, Moment::Final);
        if (c == Check::Accept) continue;
        refusal = true;
        bool told = told_[k] == c;
        for (int64_t j = 0; j <= 3 && c == Check::Distinct; ++j)
            told = told || (j != k && rep(j) == rep(k) && told_[j] == Check::Distinct);
        if (!told && untold == Check::Accept) {
            untold = c;
            untoldLetter = k;
        }
    }

    drapvalid = true;
    if (!refusal) {
        // The value grid shows every letter's value as it is judged.
        for (int64_t k = 0; k <= 3; ++k) writeLetterCells(k);
        showValueGrid();
    }
    repaint();

    sol2 = !refusal && linesMatch;
    sol1 = !refusal;
    for (int64_t k = 0; k <= 3; ++k) sol1 = sol1 && rep(k) == resu(k);

    if (untold != Check::Accept) tell(untoldLetter, untold);
    bravo();
}

void JeuDeco::TextChange(plat::TextField& f) {
    if (f.index() >= 0 && f.index() <= 3) takeText(f.index(), f.text());
}

// A range reminder is held back while the player is still typing ("1" on the way to "10") and
// given when the field is left, so that no box breaks into a number half typed.
void JeuDeco::FieldFocusOut(plat::TextField& f) {
    if (f.index() >= 0 && f.index() <= 3) leaveField(f.index());
}

}  // namespace Jeux
