#pragma once
// Whole-number forms in layout notation, read as rows of the form engine.
//
// A form draws its operands in order, redraws all of them while its rule holds, maps them
// to the numbers the question shows, and writes them into a layout such as "{0}×{1}=" or
// "({0}-{1})×{2}=". The answer is the value of that layout, or, for a layout "{0} □ {1}",
// the sign comparing both sides. So the answer can never disagree with the question.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"

namespace qinghe {

// The engine's draw: scale · random_between(low, high), so {11, 99, 10} is a whole ten
// from 110 to 990.
using OperandDraw = Draw;

inline constexpr int kMaxLayoutNumbers = 6;
using FormNumbers = std::array<std::int64_t, kMaxLayoutNumbers>;

struct IntegerForm {
    std::string_view layout;
    std::vector<OperandDraw> draws;
    // Looks at the draws; empty accepts every draw.
    std::function<bool(const FormNumbers&)> redraw_while = {};
    // The numbers {0} … {5} of the layout; nullptr shows the draws themselves.
    FormNumbers (*shown)(const FormNumbers&) = nullptr;
};

using IntegerForms = std::vector<IntegerForm>;

// The engine's form of a layout form, and the row of several (form k drawn with weight 1/K).
Form as_form(const IntegerForm& form);
FormRow integer_row(const IntegerForms& forms);

// Draws (and redraws) the form's operands and writes question and answer.
Question integer_question(RandomEngine& random, const IntegerForm& form);

// A generator for a row of forms.
Generator integer_row_generator(const IntegerForms& forms);

// Divisibility as the rows test it: the single-precision quotient is whole within 1e-7.
bool divides_in_single(std::int64_t dividend, std::int64_t divisor);

// Two forms: factor × multiplier and multiplier × factor.
IntegerForms products_both_ways(OperandDraw factor, OperandDraw multiplier);

// Forms joined in order, for the rows that mix the forms of others.
IntegerForms joined(std::initializer_list<const IntegerForms*> parts);

}  // namespace qinghe
