// Storage for the positions of one Juniper Green game: carved from large blocks, freed at once.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace Jeux {

// A graph build makes thousands of small positions that all live about as long as the game;
// taking them from a few blocks costs far less than one heap request each.
class ReserveEtats {
public:
    void* prendre(size_t taille, size_t alignement) {
        size_t debut = (utilise_ + alignement - 1) / alignement * alignement;
        if (blocs_.empty() || debut + taille > tailleBloc_) {
            const size_t t = taille > kBloc ? taille : kBloc;
            blocs_.push_back(std::make_unique<std::max_align_t[]>((t + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)));
            tailleBloc_ = t;
            debut = 0;
        }
        utilise_ = debut + taille;
        return reinterpret_cast<std::byte*>(blocs_.back().get()) + debut;
    }

private:
    static constexpr size_t kBloc = 64 * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> blocs_;
    size_t tailleBloc_ = 0;
    size_t utilise_ = 0;
};

// Every object allocated through it keeps the reserve alive, so a position that outlives its
// game still stands in valid memory; giving one back is a no-op.
template <class T>
struct AllocReserve {
    using value_type = T;
    explicit AllocReserve(std::shared_ptr<ReserveEtats> r) : reserve(std::move(r)) {}
    template <class U>
    AllocReserve(const AllocReserve<U>& o) : reserve(o.reserve) {}
    T* allocate(size_t n) { return static_cast<T*>(reserve->prendre(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) {}
    template <class U>
    bool operator==(const AllocReserve<U>& o) const { return reserve == o.reserve; }
    std::shared_ptr<ReserveEtats> reserve;
};

}  // namespace Jeux
