/*
 * Exact arithmetic on fractions and decimals held in 64-bit integers. A fraction passes through
 * reduce(), which puts it in lowest terms with a positive denominator, and the comparison relies
 * on that sign. A decimal is a count of units and a number of places, so 1.25 is 125 units with 2
 * places. Its sums and comparisons first bring both values to the same places, while trailing
 * zeros stay in results until the text or the place count is asked for.
 */
#include "core/rational.h"

#include <bit>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace qinghe {

// Zero or fewer places give 1. The result fits 64 bits up to 18 places.
std::int64_t power_of_ten(int places) {
    std::int64_t value = 1;
    for (int i = 0; i < places; ++i)
        value *= 10;
    return value;
}

namespace {

// Both values over the larger number of places.
void align(Decimal& a, Decimal& b) {
    // At most one of the two loops runs. For 1.5 and 0.25 the units 15 become 150, so both values
    // count hundredths.
    while (a.places < b.places) {
        a.units *= 10;
        ++a.places;
    }
    while (b.places < a.places) {
        b.units *= 10;
        ++b.places;
    }
}

Decimal trimmed(Decimal value) {
    // Stops at 0 places so that the zeros of a whole number survive: 1500 units with 3 places
    // become 15 with 1, but 100 with 0 places stays. Zero loses all its places.
    while (value.places > 0 && value.units % 10 == 0) {
        value.units /= 10;
        --value.places;
    }
    return value;
}

}  // namespace

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    a = std::llabs(a);
    b = std::llabs(b);
    // The parts of a sheet's fractions are small, and the rows test thousands of them a
    // batch: halving and subtracting (binary gcd) rather than dividing, whose cost differs
    // several times over between processors.
    if (a <= 0xFFFFFFFF && b <= 0xFFFFFFFF) {
        auto x = static_cast<std::uint32_t>(a), y = static_cast<std::uint32_t>(b);
        // Zero has no lowest set bit, so the shifts below would be by the full 32 bits. The OR
        // returns the other value, or 0 when both are zero.
        if (x == 0 || y == 0)
            return x | y;
        // The common factors of two are set aside here and put back at the end. For 12 and 18 twos
        // is 1 and x becomes 3; y goes 9, 6, 3, 0, and 3 shifted by 1 gives 6.
        const int twos = std::countr_zero(x | y);
        x >>= std::countr_zero(x);
        do {
            y >>= std::countr_zero(y);
            if (x > y)
                std::swap(x, y);
            // Both are odd here, so the difference is even and the next round can halve it; the
            // swap keeps it from going below zero.
            y -= x;
        } while (y != 0);
        return std::int64_t{x} << twos;
    }
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::int64_t lcm(std::int64_t a, std::int64_t b) {
    // Also keeps the division below from meeting a gcd of 0.
    if (a == 0 || b == 0)
        return 0;
    a = std::llabs(a);
    b = std::llabs(b);
    const std::int64_t g = gcd(a, b);
    // The gcd is no larger than a, so both fit 32 bits for a cheaper division. Dividing before
    // multiplying keeps the intermediate small: 4 and 6 give 4 / 2 * 6 = 12.
    if (a <= 0xFFFFFFFF)
        return static_cast<std::uint32_t>(a) / static_cast<std::uint32_t>(g) * b;
    return a / g * b;
}

void Fraction::reduce(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0)
        throw std::invalid_argument("fraction with denominator 0");
    // The sign moves to the numerator: 6 over -8 becomes -6 over 8, then -3 over 4.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Zero is divided by its own denominator, so it takes the single form 0 over 1.
    const std::int64_t divisor = numerator == 0 ? denominator : gcd(numerator, denominator);
    if (divisor == 1) {
        numerator_ = numerator;
        denominator_ = denominator;
        return;
    }
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

Fraction operator+(Fraction a, Fraction b) {
    // Equal denominators need no products: 1/8 + 3/8 is formed as 4 over 8 instead of 32 over 64.
    if (a.denominator_ == b.denominator_)
        return {a.numerator_ + b.numerator_, a.denominator_};
    return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

Fraction operator-(Fraction a, Fraction b) {
    // Changing the sign adds no common factor, so b stays in lowest terms.
    return a + Fraction(-b.numerator_, b.denominator_, Fraction::kReduced);
}

Fraction operator*(Fraction a, Fraction b) {
    return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

Fraction operator/(Fraction a, Fraction b) {
    // A zero b puts 0 in the denominator, which reduce() rejects by throwing.
    return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
}

bool operator<(Fraction a, Fraction b) {
    // Cross-multiplying keeps the order only because both denominators are positive.
    return a.numerator_ * b.denominator_ < b.numerator_ * a.denominator_;
}

std::string fraction_inline_text(Fraction value) {
    if (value.is_whole())
        return std::to_string(value.numerator());
    return std::to_string(value.numerator()) + "/" + std::to_string(value.denominator());
}

std::string decimal_text(Decimal value) {
    const Decimal t = trimmed(value);
    // The digits of |units| once, then the point placed among them: no temporary strings.
    char digits[24];
    const auto magnitude = static_cast<std::uint64_t>(t.units < 0 ? -t.units : t.units);
    const auto digit_count = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const auto places = static_cast<std::size_t>(t.places);
    std::string text;
    if (places == 0) {
        text.reserve(digit_count + 1);
        if (t.units < 0)
            text.push_back('-');
        text.append(digits, digit_count);
        return text;
    }
    // Without enough digits for a whole part, a 0 is written and the gap after the point is
    // filled. For -5 units with 2 places the text is "-0.", one "0" of filling, then "5": "-0.05".
    const std::size_t whole_count = digit_count > places ? digit_count - places : 0;
    text.reserve(whole_count + places + 3);
    if (t.units < 0)
        text.push_back('-');
    if (whole_count == 0)
        text.push_back('0');
    else
        text.append(digits, whole_count);
    text.push_back('.');
    if (digit_count < places)
        text.append(places - digit_count, '0');
    text.append(digits + whole_count, digit_count - whole_count);
    return text;
}

int decimal_places(Decimal value) {
    return trimmed(value).places;
}

bool decimal_is_whole(Decimal value) {
    return decimal_places(value) == 0;
}

Decimal operator*(Decimal a, Decimal b) {
    // The product is not trimmed: 0.5 * 0.2 is 10 units with 2 places, which still equals 0.1
    // because == aligns first.
    return {a.units * b.units, a.places + b.places};
}

Decimal operator+(Decimal a, Decimal b) {
    align(a, b);
    return {a.units + b.units, a.places};
}

Decimal operator-(Decimal a, Decimal b) {
    align(a, b);
    return {a.units - b.units, a.places};
}

bool operator==(Decimal a, Decimal b) {
    align(a, b);
    return a.units == b.units;
}

std::optional<Decimal> exact_quotient(Decimal a, Decimal b, int max_places) {
    // Once the places agree they cancel out, leaving a quotient of whole units.
    align(a, b);
    if (b.units == 0)
        return std::nullopt;
    // a/b = a.units / b.units; with q places the quotient is a.units·10^q / b.units.
    for (int places = 0; places <= max_places; ++places) {
        const std::int64_t scaled = a.units * power_of_ten(places);
        // The first exact division wins, so the result has the fewest places. For 1 / 8 it is 1000
        // / 8 = 125 with 3 places; 1 / 3 never divides and gives nullopt.
        if (scaled % b.units == 0)
            return Decimal{scaled / b.units, places};
    }
    return std::nullopt;
}

}  // namespace qinghe
