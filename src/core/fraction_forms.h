#pragma once
// The forms one value takes in the fraction, decimal, percent and ratio units, exactly:
// mixed numbers and improper fractions, fraction ↔ decimal ↔ percent, repeating decimals,
// rounding to places and ratios in simplest form.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/rational.h"

namespace qinghe {

struct MixedNumber {
    std::int64_t whole = 0;
    std::int64_t numerator = 0;  // 0 for a whole number
    std::int64_t denominator = 1;
};

// A positive fraction as a whole number and a proper fraction: 17/5 is 3 and 2/5.
MixedNumber mixed_of(Fraction value);
// As one line writes it: "3又2/5", or "3" for a whole number.
std::string mixed_text(MixedNumber value);

// The decimal of a fraction that terminates within max_places places; nothing otherwise.
std::optional<Decimal> decimal_of(Fraction value, int max_places = 6);
// The fraction of a decimal, in simplest form: 0.75 is 3/4.
Fraction fraction_of(Decimal value);
// A fraction as a percentage's number when it terminates within two places after the
// percent's point: 3/8 -> "37.5", 2 -> "200"; nothing otherwise (1/3).
std::optional<std::string> percent_text(Fraction value);

// A positive fraction's decimal with its repeating part: 1/3 is 0.(3), 7/12 is 0.58(3),
// 1/7 is 0.(142857); a terminating one has an empty repetend.
struct RepeatingDecimal {
    std::string whole;     // "0"
    std::string fixed;     // the digits after the point before the repetend: "58"
    std::string repetend;  // "3"
};
RepeatingDecimal repeating_of(Fraction value);
// As a sheet writes it, a dot over the repetend's first and last digits (one dot for one
// digit), each dot a combining mark (U+0307) after its digit, so one line carries it: 7/12
// is "0.583̇", 1/7 "0.1̇42857̇". Terminating: the plain decimal.
std::string repeating_text(const RepeatingDecimal& value);

// A non-negative value rounded half up to `places` places after the point.
Decimal rounded(Fraction value, int places);
// A decimal of at most `places` places written with exactly `places` places, trailing zeros kept:
// 保留两位小数 of 2.996 is "3.00".
std::string fixed_text(Decimal value, int places);

// The ratio a : b of two positive values in simplest whole-number form: 0.6 : 1.5 is 2 : 5,
// 1/2 : 1/3 is 3 : 2.
std::pair<std::int64_t, std::int64_t> simplest_ratio(Fraction a, Fraction b);

}  // namespace qinghe
