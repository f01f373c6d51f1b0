#pragma once
// The grade-three rows that are no plain layout: the zero in the quotient, the two
// fraction rows and the two decimal rows.

#include "generators/form_engine.h"

namespace qinghe {

// Row 65, 商中间有0的除法: the quotient's text holds a digit 1–9, a 0 and a digit.
FormRow quotient_with_middle_zero();
// Row 17, 分数比大小: two fractions at most 1 with like denominators or like numerators, on
// the comparison template.
FormRow compare_fractions();
// Row 18, 分数的简单计算: a/d + c/d with a + c ≤ d, answered unreduced.
FormRow add_like_fractions();
// Row 72, 小数比大小: x□y with ASCII signs.
FormRow compare_tenths();
// Row 73, 简单的小数加、减法: never negative, never equal operands in a difference, never 0+0.
FormRow add_subtract_tenths();

// The question of 分数比大小 for given fractions a/b and c/d.
Question fraction_comparison(int a, int b, int c, int d);
// The question of 分数的简单计算 for a/d + c/d.
Question like_fraction_sum(int a, int c, int d);

}  // namespace qinghe
