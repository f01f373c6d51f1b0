#include "generators/upper/decimal_rules.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/number_text.h"

namespace qinghe {

std::string random_decimal_text(RandomEngine& random, std::int32_t int_low, std::int32_t int_high,
                                std::int32_t frac_low, std::int32_t frac_high) {
    const std::int32_t whole = random_between(random, int_low, int_high);
    const std::int32_t fraction = random_between(random, frac_low, frac_high);
    return to_text(whole) + "." + to_text(fraction);
}

float random_decimal(RandomEngine& random, std::int32_t int_low, std::int32_t int_high,
                     std::int32_t frac_low, std::int32_t frac_high) {
    return to_single(random_decimal_text(random, int_low, int_high, frac_low, frac_high));
}

namespace {

float read_decimal(std::int64_t whole, std::int64_t fraction) {
    char text[48];
    char* end = std::to_chars(text, text + 20, whole).ptr;
    *end++ = '.';
    end = std::to_chars(end, text + sizeof text, fraction).ptr;
    float value = 0.0f;
    std::from_chars(text, end, value, std::chars_format::general);
    return value;
}

// The rows' tests read these values on every attempt: whole and fraction parts below 100
// are read once, into a table.
constexpr int kTableSide = 100;

}  // namespace

float decimal_single(std::int64_t whole, std::int64_t fraction) {
    static const std::vector<float> table = [] {
        std::vector<float> values(kTableSide * kTableSide);
        for (int w = 0; w < kTableSide; ++w)
            for (int f = 0; f < kTableSide; ++f)
                values[static_cast<std::size_t>(w * kTableSide + f)] = read_decimal(w, f);
        return values;
    }();
    if (whole >= 0 && whole < kTableSide && fraction >= 0 && fraction < kTableSide)
        return table[static_cast<std::size_t>(whole * kTableSide + fraction)];
    return read_decimal(whole, fraction);
}

double round_half_even(double value, int places) {
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    const double lower = std::floor(scaled);
    const double distance_from_half = scaled - lower - 0.5;
    if (std::fabs(distance_from_half) > kRealTolerance)
        return std::floor(scaled + 0.5) / scale;
    // Halfway: the neighbour with an even last digit. Computing it from floor(t) directly
    // avoids re-rounding value - 1/s, whose binary form may fall just below the half.
    const bool lower_is_even = std::fmod(lower, 2.0) == 0.0;
    return (lower_is_even ? lower : lower + 1.0) / scale;
}

std::string decimal_answer_text(float result) {
    return to_text(static_cast<float>(round_half_even(result, 2)));
}

}  // namespace qinghe
