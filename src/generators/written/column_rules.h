#pragma once
// What a written calculation asks of the pupil, read digit by digit from the numbers:
// the columns that carry or borrow, the zero digits of a factor, the digits of a quotient.
// The rows of 竖式计算 test their draws with these, so a row named "进位加" can be checked
// against the same reading a teacher makes of the numbers.

#include <cstdint>

namespace qinghe {

// Decimal digits of a non-negative number; 0 has one digit.
int digit_count(std::int64_t number);

// Columns, from the units up, in which adding the digits of a and b (and the carry from the
// column below) reaches ten.
int carry_count(std::int64_t a, std::int64_t b);

// Columns, from the units up, in which a − b must borrow from the next column (a ≥ b ≥ 0).
int borrow_count(std::int64_t a, std::int64_t b);

// Whether some digit of the number is 0 (10, 305 and 400 have one; 0 itself counts).
bool has_zero_digit(std::int64_t number);

}  // namespace qinghe
