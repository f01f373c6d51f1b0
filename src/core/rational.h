#pragma once
// Exact fractions and decimals for the fraction and decimal rows.
//
// A Fraction is always kept in simplest form with a positive denominator, so equal values
// compare equal and a whole number has the denominator 1. A Decimal is a whole number of
// units of 10^-places; its text is written as a teacher writes it (no trailing zeros, no
// trailing point), and a quotient is only formed where it terminates.

#include <cstdint>
#include <optional>
#include <string>

namespace qinghe {

std::int64_t gcd(std::int64_t a, std::int64_t b);
std::int64_t lcm(std::int64_t a, std::int64_t b);
// 10^places, for places from 0 to 18.
std::int64_t power_of_ten(int places);

class Fraction {
  public:
    // numerator/denominator reduced; the denominator must not be 0. A whole number (the
    // common case: every term a question starts from) is built inline.
    Fraction(std::int64_t numerator, std::int64_t denominator = 1)
        : numerator_(numerator), denominator_(1) {
        if (denominator != 1)
            reduce(numerator, denominator);
    }

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }
    bool is_whole() const { return denominator_ == 1; }
    // Proper: strictly between 0 and 1.
    bool is_proper() const { return numerator_ > 0 && numerator_ < denominator_; }

    friend Fraction operator+(Fraction a, Fraction b);
    friend Fraction operator-(Fraction a, Fraction b);
    friend Fraction operator*(Fraction a, Fraction b);
    // b must not be 0.
    friend Fraction operator/(Fraction a, Fraction b);
    friend bool operator==(Fraction a, Fraction b) = default;
    friend bool operator<(Fraction a, Fraction b);

  private:
    // Parts already in simplest form, with a positive denominator.
    enum Reduced { kReduced };
    // Sets the parts to numerator/denominator in simplest form.
    void reduce(std::int64_t numerator, std::int64_t denominator);
    Fraction(std::int64_t numerator, std::int64_t denominator, Reduced)
        : numerator_(numerator), denominator_(denominator) {}

    std::int64_t numerator_;
    std::int64_t denominator_;
};

// "a/b", or "a" for a whole number.
std::string fraction_inline_text(Fraction value);

struct Decimal {
    std::int64_t units = 0;  // the value times 10^places
    int places = 0;

    // Whole units of 10^-places, e.g. Decimal::of(765, 2) is 7.65.
    static Decimal of(std::int64_t units, int places) { return {units, places}; }
};

// The value with trailing zeros dropped: 2.50 is 2.5, 3.0 is 3, 0.05 stays 0.05.
std::string decimal_text(Decimal value);
// The number of places after the point decimal_text writes.
int decimal_places(Decimal value);
bool decimal_is_whole(Decimal value);

Decimal operator*(Decimal a, Decimal b);
Decimal operator+(Decimal a, Decimal b);
Decimal operator-(Decimal a, Decimal b);
bool operator==(Decimal a, Decimal b);
// a ÷ b when the quotient terminates within max_places places; nothing otherwise (b ≠ 0).
std::optional<Decimal> exact_quotient(Decimal a, Decimal b, int max_places);

}  // namespace qinghe
