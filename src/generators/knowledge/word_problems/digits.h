#pragma once
// What a row's unit asks of its numbers' digits: a product without a carry, a factor with a
// 0 inside it, a quotient ending in 0.

#include <cstdint>

namespace qinghe::word_problems {

// a × b worked in columns carries nowhere: every digit product and every column sum stays
// below 10.
bool multiplies_without_carry(std::int64_t a, std::int64_t b);
// A digit 0 somewhere in the number.
bool has_zero_digit(std::int64_t n);
// A 0 between its first and last digit.
bool has_zero_inside(std::int64_t n);
int digit_count(std::int64_t n);

}  // namespace qinghe::word_problems
