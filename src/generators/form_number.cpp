/*
 * Builds decimals and fractions and reads numbers back as parts, an exact value or text; the
 * readings go by kind_, because second_ holds the places of a decimal but the denominator of a
 * fraction.
 */
#include "generators/form_number.h"

#include <stdexcept>

namespace qinghe {

// Places 0 still makes a decimal, so decimal(5, 0) is not whole and throws when read as
// std::int64_t.
Number Number::decimal(std::int64_t units, int places) {
    if (places < 0 || places > 12)
        throw std::logic_error("decimal with an unsupported number of places");
    return {Kind::decimal, units, places};
}

Number Number::fraction(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0)
        throw std::logic_error("fraction with denominator 0");
    return {Kind::fraction, numerator, denominator};
}

void Number::not_whole() {
    throw std::logic_error("a decimal or fraction read as a whole number");
}

Decimal Number::decimal() const {
    switch (kind_) {
        case Kind::whole:
            // The places are given as 0 because second_ is 1 for a whole number, which read as
            // places would turn 5 into 0.5.
            return Decimal::of(first_, 0);
        case Kind::decimal:
            return Decimal::of(first_, static_cast<int>(second_));
        case Kind::fraction:
            break;
    }
    throw std::logic_error("a fraction read as a decimal");
}

std::int64_t Number::numerator() const {
    return first_;
}

std::int64_t Number::denominator() const {
    return kind_ == Kind::fraction  ? second_
           : kind_ == Kind::decimal ? power_of_ten(static_cast<int>(second_))
                                    : 1;
}

Fraction Number::exact() const {
    return Fraction(first_, denominator());
}

std::string Number::text() const {
    switch (kind_) {
        case Kind::whole:
            return std::to_string(first_);
        case Kind::decimal:
            return decimal_text(decimal());
        case Kind::fraction:
            return std::to_string(first_) + "/" + std::to_string(second_);
    }
    return {};
}

}  // namespace qinghe
