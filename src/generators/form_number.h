#pragma once
// One number of a question attempt: a whole number, an exact decimal or a fraction.
//
// Whole numbers read as std::int64_t without ceremony, so a test on whole draws is plain
// arithmetic (`a[0] + a[1] <= 9`). Reading a decimal or a fraction that way is a
// programming error and throws std::logic_error; use decimal(), fraction() or exact().

#include <cstdint>
#include <string>

#include "core/rational.h"

namespace qinghe {

class Number {
  public:
    enum class Kind { whole, decimal, fraction };

    // A whole number; conversions from int keep table rows short ({a[0] * a[1], a[1]}).
    Number(std::int64_t whole = 0) : first_(whole) {}  // NOLINT(google-explicit-constructor)
    // `units` units of 10^-places: decimal(765, 2) is 7.65 and writes as 7.65.
    // Made a whole number in place (the draw loops' step: no temporary to copy).
    Number& operator=(std::int64_t whole) {
        kind_ = Kind::whole;
        first_ = whole;
        second_ = 1;
        return *this;
    }
    static Number decimal(std::int64_t units, int places);
    // numerator/denominator as drawn, not reduced (3/6 writes as 3/6); denominator ≠ 0.
    static Number fraction(std::int64_t numerator, std::int64_t denominator);

    Kind kind() const { return kind_; }
    bool is_whole() const { return kind_ == Kind::whole; }

    // The whole number (throws for a decimal or a fraction). Inline: tests read it on every
    // attempt.
    operator std::int64_t() const {  // NOLINT(google-explicit-constructor)
        if (kind_ != Kind::whole)
            not_whole();
        return first_;
    }
    Decimal decimal() const;  // a whole number is a decimal of 0 places
    // The value as numerator over denominator, unreduced: a fraction as drawn, a decimal
    // as its units over 10^places, a whole number over 1.
    std::int64_t numerator() const;
    std::int64_t denominator() const;
    // The value, reduced.
    Fraction exact() const;

    // "12", "2.5" (trailing zeros dropped), "3/6".
    std::string text() const;

    // Drawn alike: the same kind and parts, so the same text (1/2 and 2/4 differ).
    bool same_draw(const Number& other) const {
        return kind_ == other.kind_ && first_ == other.first_ && second_ == other.second_;
    }
    // Mixes this number into a hash of draws.
    std::uint64_t mixed_into(std::uint64_t hash) const {
        for (const std::uint64_t part :
             {static_cast<std::uint64_t>(kind_), static_cast<std::uint64_t>(first_),
              static_cast<std::uint64_t>(second_)}) {
            hash ^= part + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
        }
        return hash;
    }

  private:
    [[noreturn]] static void not_whole();
    Number(Kind kind, std::int64_t first, std::int64_t second)
        : kind_(kind), first_(first), second_(second) {}

    Kind kind_ = Kind::whole;
    std::int64_t first_ = 0;   // the whole value, the units, or the numerator
    std::int64_t second_ = 1;  // the places, or the denominator
};

}  // namespace qinghe
