#pragma once
// Decimal draws and rounding of the upper grades.

#include <cstdint>
#include <string>

#include "core/random_engine.h"

namespace qinghe {

// The integer text of random_between(int_low, int_high), ".", and the integer text of
// random_between(frac_low, frac_high): the part after the point is never padded, so a
// fraction draw of 5 gives 12.5 and one of 50 gives 12.50.
std::string random_decimal_text(RandomEngine& random, std::int32_t int_low, std::int32_t int_high,
                                std::int32_t frac_low, std::int32_t frac_high);

// random_decimal_text read back as a single-precision real: with (0, 10, 0, 10) a tenths
// digit of 1 comes twice as often (f = 1 and f = 10), and 5, 50, 500 after the point give
// the same value.
float random_decimal(RandomEngine& random, std::int32_t int_low, std::int32_t int_high,
                     std::int32_t frac_low, std::int32_t frac_high);

// The single-precision value to_single reads from the text "whole.fraction" (the part
// after the point unpadded), without building the text; whole and fraction ≥ 0.
float decimal_single(std::int64_t whole, std::int64_t fraction);

// Rounds a non-negative value to `places` decimals; a value halfway between two results
// (within 1e-7 in units of the last place) goes to the even neighbour. It removes the noise
// of single-precision sums: 1.2f - 0.6f is 0.6000000238…, returned as 0.6.
double round_half_even(double value, int places);

// The answer text of a single-precision decimal result: round_half_even to two places,
// stored in single precision and written by the single rule (57.70 shows as 57.7).
std::string decimal_answer_text(float result);

}  // namespace qinghe
