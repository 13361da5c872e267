// Exact fractions: arithmetic that keeps signs where they were given, parsing and decimal texts.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ref.h"

namespace Arith {

class Fraction {
public:
    int64_t Den = 0;
    int64_t Num = 0;
    double value = 0;  // Num / Den as last computed by the two-integer constructor or Simplifier
    // Set when the exact result could not be held in 64 bits: a sum or product whose reduced
    // numerator or denominator is out of range (Num and Den then hold their low 64 bits and
    // `value` the nearest double of the true quotient), a text with more digits than fit
    // (cut to the digits that fit), or a Double that is not finite. Results made from a
    // flagged fraction are flagged, and a flagged fraction is Equal to nothing.
    bool overflow = false;

    Fraction() = default;
    Fraction(int64_t num, int64_t den) { Constructor(num, den); }
    explicit Fraction(const std::string& s) { constructor(s); }
    explicit Fraction(double x) { Constructor(x); }
    virtual ~Fraction() = default;

    virtual void Constructor(double x);
    virtual void Constructor(int64_t num, int64_t den);
    virtual void constructor(const std::string& s);
    virtual bool Equal(const plat::Ref<Fraction>& other);
    virtual plat::Ref<Fraction> Operator_Add(const plat::Ref<Fraction>& other);
    virtual plat::Ref<Fraction> Operator_Multiply(const plat::Ref<Fraction>& other);
    virtual plat::Ref<Fraction> Operator_Multiply(int64_t k);
    virtual int64_t Preperiode();
    virtual plat::Ref<Fraction> Simplifier();
    virtual double ToDouble();
    // Decimal comma; the digits of a repeating block are written once, each followed by "_"
    // (1/6 "0,16_", 1/7 "0,1_4_2_8_5_7_"). A block longer than 12 digits gives the quotient
    // text of the reduced fraction instead, and a denominator of 0 the fraction's own (5/0).
    virtual std::string ToStringDeci();
    virtual std::string ToStringFrac();
};

}  // namespace Arith
