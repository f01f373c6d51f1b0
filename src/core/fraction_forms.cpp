/*
 * Converts exact fractions to and from the other ways of writing them, and writes those as text.
 * Everything runs on whole-number arithmetic, so no floating-point error can reach a digit.
 * Conversions that may not terminate return nothing, while long division finds the repeating part
 * instead. Rounding and fixed-place text are separate steps: the first picks the value, the second
 * restores trailing zeros.
 */
#include "core/fraction_forms.h"

#include <map>

namespace qinghe {

MixedNumber mixed_of(Fraction value) {
    return {value.numerator() / value.denominator(), value.numerator() % value.denominator(),
            value.denominator()};
}

std::string mixed_text(MixedNumber value) {
    std::string text = std::to_string(value.whole);
    // Tested before the whole part, so zero reads "0" and not "0/1".
    if (value.numerator == 0)
        return text;
    if (value.whole == 0)
        return std::to_string(value.numerator) + "/" + std::to_string(value.denominator);
    return text + "又" + std::to_string(value.numerator) + "/" + std::to_string(value.denominator);
}

std::optional<Decimal> decimal_of(Fraction value, int max_places) {
    return exact_quotient(Decimal::of(value.numerator(), 0), Decimal::of(value.denominator(), 0),
                          max_places);
}

Fraction fraction_of(Decimal value) {
    return Fraction(value.units, power_of_ten(value.places));
}

std::optional<std::string> percent_text(Fraction value) {
    // Multiplying by 100 first makes the two places count after the percent's point: 3/8 becomes
    // 300/8 = 37.5. No percent sign is added.
    const std::optional<Decimal> decimal = decimal_of(value * Fraction(100), 2);
    if (!decimal)
        return std::nullopt;
    return decimal_text(*decimal);
}

RepeatingDecimal repeating_of(Fraction value) {
    RepeatingDecimal result;
    const std::int64_t denominator = value.denominator();
    result.whole = std::to_string(value.numerator() / denominator);
    std::int64_t remainder = value.numerator() % denominator;
    // Long division until a remainder comes back: the digits since its first time repeat.
    std::map<std::int64_t, std::size_t> seen;
    std::string digits;
    // Remainders stay below the denominator, so each step yields one digit and the loop must end.
    // For 7/12 the remainders run 7, 10, 4, 4: the second 4 points back to index 2 of "583",
    // giving "58" and "3".
    while (remainder != 0 && !seen.contains(remainder)) {
        seen[remainder] = digits.size();
        remainder *= 10;
        digits += static_cast<char>('0' + remainder / denominator);
        remainder %= denominator;
    }
    if (remainder == 0) {
        result.fixed = digits;
        return result;
    }
    result.fixed = digits.substr(0, seen[remainder]);
    result.repetend = digits.substr(seen[remainder]);
    return result;
}

std::string repeating_text(const RepeatingDecimal& value) {
    static constexpr std::string_view kDotAbove = "\xCC\x87";  // U+0307
    std::string text = value.whole;
    if (value.fixed.empty() && value.repetend.empty())
        return text;
    text += '.';
    text += value.fixed;
    for (std::size_t i = 0; i < value.repetend.size(); ++i) {
        text += value.repetend[i];
        // One condition covers both ends, so a single-digit repetend gets one dot, not two.
        if (i == 0 || i + 1 == value.repetend.size())
            text += kDotAbove;
    }
    return text;
}

Decimal rounded(Fraction value, int places) {
    const std::int64_t scale = power_of_ten(places);
    // floor(value·10^places + 1/2)
    const std::int64_t twice = 2 * value.numerator() * scale + value.denominator();
    return Decimal::of(twice / (2 * value.denominator()), places);
}

std::string fixed_text(Decimal value, int places) {
    while (value.places < places) {
        value.units *= 10;
        ++value.places;
    }
    // The sign is set aside so that zeros are padded between it and the digits.
    std::string text = std::to_string(value.units < 0 ? -value.units : value.units);
    if (places > 0) {
        // Leaves at least one digit before the point: 5 units at two places become "005", then
        // "0.05".
        if (text.size() <= static_cast<std::size_t>(places))
            text.insert(0, static_cast<std::size_t>(places) + 1 - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(places), ".");
    }
    return value.units < 0 ? "-" + text : text;
}

std::pair<std::int64_t, std::int64_t> simplest_ratio(Fraction a, Fraction b) {
    // The quotient's numerator and denominator are the two sides of the ratio, so b must not be
    // zero.
    const Fraction value = a / b;
    return {value.numerator(), value.denominator()};
}

}  // namespace qinghe
