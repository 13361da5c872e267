// Grundy values and the computer's two pickers under the base rule.
#include "games/duel/etat_jeu.h"

#include <vector>

namespace Jeux {

int64_t mex(const plat::Array<int64_t>& values) {
    // A value above the count cannot be the least missing one, so the table needs no fixed size.
    std::vector<bool> seen(static_cast<size_t>(values.count()) + 1, false);
    for (int64_t v : values)
        if (v >= 0 && v < static_cast<int64_t>(seen.size())) seen[static_cast<size_t>(v)] = true;
    int64_t m = 0;
    while (seen[static_cast<size_t>(m)]) ++m;
    return m;
}

int64_t EtatJeu::GetGrundy() {
    if (Grun != -2) return Grun;
    if (Accessibles.empty()) {
        Grun = -1;
        return Grun;
    }
    plat::Array<int64_t> values;
    for (const auto& s : Accessibles) values.append(s->GetGrundy());
    Grun = mex(values);
    return Grun;
}

EtatRef EtatJeu::GetGrundyMax() {
    EtatRef choice;
    int64_t best = -1;
    for (const auto& s : Accessibles) {
        const int64_t v = s->GetGrundy();
        if (v > best) {
            choice = s;
            best = v;
        }
    }
    return choice;
}

EtatRef EtatJeu::GetGrundyNul() {
    for (const auto& s : Accessibles)
        if (s->GetGrundy() == 0 && !s->Accessibles.empty()) return s;
    return nullptr;
}

}  // namespace Jeux
