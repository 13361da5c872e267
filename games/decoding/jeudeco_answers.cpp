// The decoding puzzle's answers: typed values with their reminders, reset and verdict.
#include "games/decoding/jeudeco.h"

#include <vector>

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
        if (low > kInt64Max || high < kInt64Min) return false;  // the field reads it as -2^63 now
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
    if (v == Vide) return Check::Accept;
    // The products puzzle reminds of its range for a typed 0 or 1 below the lowest value; larger
    // or negative values, and every value of the sums puzzle, are taken as typed.
    if (type == 0 && v >= 0 && v < a) {
        // Typing 10 passes through 1: no reminder while more digits can still bring the value
        // into the range; it comes when the field is left or the verdict asked for.
        if (m == Moment::Typing && canGrowInto(v, a, b)) return Check::Wait;
        return Check::Range;
    }
    for (int64_t j = 0; j <= 3; ++j) {
        if (j == i || rep(j) != v) continue;
        // While typing only a letter of the grid is held to it; the final answer holds every pair
        // in which one letter is in the grid.
        if (used(i) || (m == Moment::Final && used(j))) {
            // Typing 10 while another letter holds 1 passes through 1: the clash is told when the
            // field is left or the verdict asked for, unless no further digit can end it.
            if (m == Moment::Typing && canGrowInto(v, a, b)) return Check::Wait;
            return Check::Distinct;
        }
    }
    return Check::Accept;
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

std::optional<int64_t> JeuDeco::typedValue(int64_t type, const std::string& text) {
    if (text.empty() || text == " ") return Vide;
    if (type == 1 && text == "-") return std::nullopt;
    return plat::parseInteger(text);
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

void JeuDeco::transferer(int64_t i, int64_t v) {
    if (App().currentjeu.isNil()) return;
    // Kept whatever follows: the field shows it, and the verdict looks at it again.
    rep(i) = v;
    told_[i] = Check::Accept;
    const Check c = checkLetter(i, v, Moment::Typing);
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
    const Check c = checkLetter(i, rep(i), Moment::Final);
    if (c == Check::Range || (c == Check::Distinct && used(i))) {
        tell(i, c);
    } else if (c == Check::Accept) {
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
    for (int64_t i = 0; i < n(); ++i) {
        for (int64_t j = 0; j < n(); ++j) line[static_cast<size_t>(j)] = rep(cases(i, j));
        const auto result = exactLine(line, product);
        Prolig(i) = result.value_or(Vide);
        linesMatch = linesMatch && result == lig(i);
    }
    for (int64_t j = 0; j < n(); ++j) {
        for (int64_t i = 0; i < n(); ++i) line[static_cast<size_t>(i)] = rep(cases(i, j));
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
        const Check c = checkLetter(k, rep(k), Moment::Final);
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

}  // namespace Jeux
