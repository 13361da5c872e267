// Arrays with declared bounds: indices 0..upper bound; an index outside raises the index error.
#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/exceptions.h"

namespace plat {

// Every bounds failure of these arrays ends here with the bad index and the upper bound in force,
// including a resize to a bound below -1, where the bad bound itself is passed as the index.
[[noreturn]] void throwOutOfBounds(int64_t index, int64_t ubound);

// std::vector<bool> hands out proxies, not bool&; a deque keeps real elements.
template <class T>
using ArrayStore = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

template <class T>
class Array {
public:
    Array() = default;  // empty: upper bound -1
    // The argument is an upper bound, not a count: Array<int64_t>(3) holds four elements, indices
    // 0 to 3, each T(); explicit, so an integer never turns into an array silently.
    explicit Array(int64_t ubound) { resize(ubound); }
    // Array<T>::of({1, 2, 3}); no brace constructor, so that Array<int>{5} cannot mean one element.
    static Array of(std::initializer_list<T> init) {
        Array a;
        // The list keeps its order, so of({4, 7}) has 4 at index 0 and upper bound 1.
        a.v_.assign(init);
        return a;
    }

    // Derived from the size each time: an empty array gives -1, which is also the bound resize(-1)
    // asks for.
    int64_t ubound() const { return static_cast<int64_t>(v_.size()) - 1; }
    int64_t count() const { return static_cast<int64_t>(v_.size()); }
    bool empty() const { return v_.empty(); }

    // operator[] forwards here, so both forms of access raise the same index error.
    T& operator()(int64_t i) { check(i); return v_[static_cast<size_t>(i)]; }
    const T& operator()(int64_t i) const { check(i); return v_[static_cast<size_t>(i)]; }
    T& operator[](int64_t i) { return (*this)(i); }
    const T& operator[](int64_t i) const { return (*this)(i); }

    void append(const T& x) { v_.push_back(x); }
    void insert(int64_t i, const T& x) {
        // One past the end is allowed and appends: on three elements insert(3, x) appends,
        // insert(4, x) raises.
        if (i < 0 || i > count()) throwOutOfBounds(i, ubound());
        v_.insert(v_.begin() + i, x);
    }
    void remove(int64_t i) { check(i); v_.erase(v_.begin() + i); }
    // New upper bound; -1 empties. Kept elements keep their values, new ones start at T().
    void resize(int64_t newUbound) {
        if (newUbound < -1) throwOutOfBounds(newUbound, ubound());
        v_.resize(static_cast<size_t>(newUbound + 1));
    }
    // A linear search for the first equal element; -1 when none matches.
    int64_t indexOf(const T& x) const {
        for (size_t i = 0; i < v_.size(); ++i)
            if (v_[i] == x) return static_cast<int64_t>(i);
        return -1;
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    const ArrayStore<T>& vec() const { return v_; }
    // Compares counts and elements in order.
    bool operator==(const Array& o) const { return v_ == o.v_; }

private:
    void check(int64_t i) const {
        if (i < 0 || i >= count()) throwOutOfBounds(i, ubound());
    }
    ArrayStore<T> v_;
};

template <class T>
class Array2 {
public:
    Array2() = default;
    Array2(int64_t ub1, int64_t ub2) { resize(ub1, ub2); }
    // Any dim other than 1 gives the second bound.
    int64_t ubound(int dim = 1) const { return dim == 1 ? n1_ - 1 : n2_ - 1; }
    T& operator()(int64_t i, int64_t j) { return v_[index(i, j)]; }
    const T& operator()(int64_t i, int64_t j) const { return v_[index(i, j)]; }
    // Elements keep their (i, j) place where both bounds still hold them.
    void resize(int64_t ub1, int64_t ub2) {
        // Reports ub1 when it is the bad bound, else ub2.
        if (ub1 < -1 || ub2 < -1) throwOutOfBounds(ub1 < -1 ? ub1 : ub2, -1);
        // The new store is row-major with rows of ub2 + 1; the loops copy only the overlap of old
        // and new shapes. From bounds (1, 2) to (2, 1), element (1, 1) moves from 1*3+1 = 4 to
        // 1*2+1 = 3.
        ArrayStore<T> nv(static_cast<size_t>((ub1 + 1) * (ub2 + 1)));
        for (int64_t i = 0; i < std::min(n1_, ub1 + 1); ++i)
            for (int64_t j = 0; j < std::min(n2_, ub2 + 1); ++j)
                nv[static_cast<size_t>(i * (ub2 + 1) + j)] = v_[static_cast<size_t>(i * n2_ + j)];
        // The sizes change only after the copy, which still reads the old row length n2_.
        v_ = std::move(nv);
        n1_ = ub1 + 1;
        n2_ = ub2 + 1;
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }

private:
    // Row-major: (i, j) lies at i * n2_ + j, after both indices are checked against their own
    // bounds.
    size_t index(int64_t i, int64_t j) const {
        if (i < 0 || i >= n1_) throwOutOfBounds(i, n1_ - 1);
        if (j < 0 || j >= n2_) throwOutOfBounds(j, n2_ - 1);
        return static_cast<size_t>(i * n2_ + j);
    }
    int64_t n1_ = 0, n2_ = 0;
    ArrayStore<T> v_;
};

template <class T>
class Array3 {
public:
    Array3() = default;
    Array3(int64_t ub1, int64_t ub2, int64_t ub3) { resize(ub1, ub2, ub3); }
    // dim 1 and 2 pick their dimension; any other value gives the third.
    int64_t ubound(int dim = 1) const { return (dim == 1 ? n1_ : dim == 2 ? n2_ : n3_) - 1; }
    T& operator()(int64_t i, int64_t j, int64_t k) { return v_[index(i, j, k)]; }
    const T& operator()(int64_t i, int64_t j, int64_t k) const { return v_[index(i, j, k)]; }
    void resize(int64_t ub1, int64_t ub2, int64_t ub3) {
        // The smallest of the three bounds is the one reported.
        if (ub1 < -1 || ub2 < -1 || ub3 < -1) throwOutOfBounds(std::min({ub1, ub2, ub3}), -1);
        ArrayStore<T> nv(static_cast<size_t>((ub1 + 1) * (ub2 + 1) * (ub3 + 1)));
        for (int64_t i = 0; i < std::min(n1_, ub1 + 1); ++i)
            for (int64_t j = 0; j < std::min(n2_, ub2 + 1); ++j)
                for (int64_t k = 0; k < std::min(n3_, ub3 + 1); ++k)
                    nv[static_cast<size_t>((i * (ub2 + 1) + j) * (ub3 + 1) + k)] =
                        v_[static_cast<size_t>((i * n2_ + j) * n3_ + k)];
        v_ = std::move(nv);
        n1_ = ub1 + 1; n2_ = ub2 + 1; n3_ = ub3 + 1;
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }

private:
    size_t index(int64_t i, int64_t j, int64_t k) const {
        if (i < 0 || i >= n1_) throwOutOfBounds(i, n1_ - 1);
        if (j < 0 || j >= n2_) throwOutOfBounds(j, n2_ - 1);
        if (k < 0 || k >= n3_) throwOutOfBounds(k, n3_ - 1);
        // With n2_ = 3 and n3_ = 4, element (1, 2, 3) lies at (1*3+2)*4+3 = 23.
        return static_cast<size_t>((i * n2_ + j) * n3_ + k);
    }
    int64_t n1_ = 0, n2_ = 0, n3_ = 0;
    ArrayStore<T> v_;
};

}  // namespace plat
