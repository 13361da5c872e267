// Natural numbers with their prime factorisation, and the exchange of factor pairs.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/array.h"
#include "platform/ref.h"

namespace Arith {

class Naturel : public std::enable_shared_from_this<Naturel> {
public:
    plat::Array<int64_t> expo;
    plat::Array<int64_t> fact;
    int64_t nfact = 0;
    int64_t Val = 0;
    // Set on a result that could not be represented: beyond the 64-bit range (Val then holds
    // the wrapped value, -1 when that is negative) or a negative power that is not whole.
    // A result made from a flagged operand is flagged as well.
    bool overflow = false;

    Naturel() = default;
    explicit Naturel(int64_t v) { Constructor(v); }
    virtual ~Naturel() = default;

    // Never returns an array.
    virtual plat::Ref<plat::Array<int64_t>> BaseNum(int64_t b);
    virtual void Constructor(int64_t v);
    virtual void Decomposer();
    virtual bool divisibleby(int64_t d);
    virtual int64_t Exposant(int64_t p);
    virtual plat::Ref<Naturel> Operator_Add(const plat::Ref<Naturel>& other);
    virtual plat::Ref<Naturel> Operator_IntegerDivide(const plat::Ref<Naturel>& other);
    virtual plat::Ref<Naturel> Operator_Modulo(const plat::Ref<Naturel>& other);
    virtual plat::Ref<Naturel> Operator_Multiply(const plat::Ref<Naturel>& other);
    virtual plat::Ref<Naturel> Operator_Power(int64_t n);
    virtual plat::Ref<Naturel> Operator_Subtract(const plat::Ref<Naturel>& other);
    virtual void Ordonner();
    virtual int64_t PGCD(const plat::Ref<Naturel>& other);
    virtual bool Premier();

private:
    plat::Ref<Naturel> self();
};

// Puts the larger of A(0), A(1) first; B follows every move of A.
void swap(plat::Array<int64_t>& A, plat::Array<int64_t>& B);

}  // namespace Arith
