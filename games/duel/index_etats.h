// Open-addressing index from a position's key to its place in a game's list of positions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/array.h"

namespace Jeux {

// A position's key: a set of numbers as bits and one number more (small: it is kept in 32 bits).
struct Cle {
    uint64_t joues;
    int64_t dernier;
    bool operator==(const Cle&) const = default;
};

// Open addressing from a key to its index in Etats: one flat array, no allocation per position.
class IndexEtats {
public:
    explicit IndexEtats(size_t attendus) { agrandir(attendus * 2); }

    // The index stored for c, or -1.
    int64_t trouver(const Cle& c) const {
        for (size_t k = place(c);; k = (k + 1) & masque_) {
            const Case& x = cases_[k];
            if (x.indice < 0) return -1;
            if (x.joues == c.joues && x.dernier == c.dernier) return x.indice;
        }
    }
    // Stores c with index i unless c is there; returns the index stored for c.
    int64_t ajouter(const Cle& c, int64_t i) {
        if (i > INT32_MAX) plat::throwOutOfBounds(i, INT32_MAX);
        if ((n_ + 1) * 2 > cases_.size()) agrandir(cases_.size() * 2);
        size_t k = place(c);
        for (; cases_[k].indice >= 0; k = (k + 1) & masque_)
            if (cases_[k].joues == c.joues && cases_[k].dernier == c.dernier) return cases_[k].indice;
        cases_[k] = {c.joues, static_cast<int32_t>(c.dernier), static_cast<int32_t>(i)};
        ++n_;
        return i;
    }

private:
    // Sixteen bytes a slot keeps the table of a large graph within the fast caches.
    struct Case {
        uint64_t joues = 0;
        int32_t dernier = 0;
        int32_t indice = -1;
        Cle cle() const { return {joues, dernier}; }
    };
    size_t place(const Cle& c) const {
        const uint64_t h = (c.joues ^ (static_cast<uint64_t>(c.dernier) << 58)) * 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(h >> 32) & masque_;
    }
    void agrandir(size_t voulu) {
        size_t taille = 64;
        while (taille < voulu) taille *= 2;
        std::vector<Case> anciennes(taille);
        anciennes.swap(cases_);
        masque_ = taille - 1;
        n_ = 0;
        for (const Case& x : anciennes)
            if (x.indice >= 0) ajouter(x.cle(), x.indice);
    }
    std::vector<Case> cases_;
    size_t masque_ = 0;
    size_t n_ = 0;
};

}  // namespace Jeux
