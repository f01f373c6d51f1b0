#pragma once
// The upper grades' generators.
//
// Pieces:
//   - grade_rows:          the pieces the whole-number rows of grades three and four share;
//   - decimal_rules:       random_decimal_text, round_half_even, decimal_answer_text;
//   - fraction_templates:  the stacked-fraction templates, fraction_text, Euclid reduction;
//   - grade_three*, grade_four*, grade_six*: the rows of each grade and their registration.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "generators/form_engine.h"

namespace qinghe {

// Divisibility as the rows test it: the single-precision quotient is whole within 1e-7.
bool divides_in_single(std::int64_t dividend, std::int64_t divisor);

// Two forms: factor × multiplier and multiplier × factor.
std::vector<Form> products_both_ways(Draw factor, Draw multiplier);

// Forms joined in order, for the rows that mix the forms of others.
std::vector<Form> joined(std::initializer_list<const std::vector<Form>*> parts);

}  // namespace qinghe
