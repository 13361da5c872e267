// Grundy values and the computer's two pickers under the base rule.
#include "games/duel/etat_jeu.h"

#include <vector>

namespace Jeux {

int64_t mexDesSuccesseurs(const plat::Array<EtatRef>& successeurs) {
    // The least missing value is at most the number of successors, so larger values cannot
    // matter and the table needs no fixed size; a word holds it for fewer than 64 successors.
    const int64_t n = successeurs.count();
    if (n < 64) {
        uint64_t vus = 0;
        for (const auto& s : successeurs) {
            const int64_t v = s->GetGrundy();
            if (v >= 0 && v < 64) vus |= uint64_t{1} << v;
        }
        int64_t m = 0;
        while ((vus >> m) & 1u) ++m;
        return m;
    }
    std::vector<bool> vus(static_cast<size_t>(n) + 1, false);
    for (const auto& s : successeurs) {
        const int64_t v = s->GetGrundy();
        if (v >= 0 && v <= n) vus[static_cast<size_t>(v)] = true;
    }
    int64_t m = 0;
    while (vus[static_cast<size_t>(m)]) ++m;
    return m;
}

int64_t EtatJeu::GetGrundy() {
    if (Grun != -2) return Grun;
    if (Accessibles.empty()) {
        Grun = -1;
        return Grun;
    }
    Grun = mexDesSuccesseurs(Accessibles);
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
