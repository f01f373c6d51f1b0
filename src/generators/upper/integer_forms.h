#pragma once
// Whole-number rows as data.
//
// A form draws its operands in order, redraws all of them while its rule holds, maps them
// to the numbers the question shows, and writes them into a layout such as "{0}×{1}=" or
// "({0}-{1})×{2}=". The answer is the value of that layout (usual precedence, brackets,
// exact integer division), or, for a layout "{0} □ {1}", the sign comparing both sides. So
// the answer can never disagree with the question the pupil sees.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generators/generator_registry.h"
#include "generators/upper/form_batch.h"

namespace qinghe {

// scale · random_between(low, high), so {11, 99, 10} is a whole ten from 110 to 990.
struct OperandDraw {
    std::int32_t low;
    std::int32_t high;
    std::int32_t scale = 1;
};

inline constexpr int kMaxFormNumbers = 6;
using FormNumbers = std::array<std::int64_t, kMaxFormNumbers>;

struct IntegerForm {
    std::string_view layout;
    std::vector<OperandDraw> draws;
    // Looks at the draws; empty accepts every draw.
    std::function<bool(const FormNumbers&)> redraw_while = {};
    // The numbers {0} … {5} of the layout; nullptr shows the draws themselves.
    FormNumbers (*shown)(const FormNumbers&) = nullptr;
};

using IntegerForms = std::vector<IntegerForm>;

// The layout with every {i} replaced by the integer text of numbers[i].
std::string layout_text(std::string_view layout, const FormNumbers& numbers);
// The layout's value as integer text, or ">", "<", "=" for a comparison layout.
std::string layout_answer(std::string_view layout, const FormNumbers& numbers);

// Draws (and redraws) the form's operands and writes question and answer.
GradeQuestion integer_question(RandomEngine& random, const IntegerForm& form);

// One generation over the forms, form k drawn with weight 1/K.
Batch run_integer_forms(RandomEngine& random, QuestionRecord& family_record,
                        const IntegerForms& forms);

// A generator for a row of forms.
Generator integer_row_generator(IntegerForms forms);

// Divisibility as the rows test it: the single-precision quotient is whole within 1e-7.
bool divides_in_single(std::int64_t dividend, std::int64_t divisor);

// Two forms: factor × multiplier and multiplier × factor.
IntegerForms products_both_ways(OperandDraw factor, OperandDraw multiplier);

// Forms joined in order, for the rows that mix the forms of others.
IntegerForms joined(std::initializer_list<const IntegerForms*> parts);

}  // namespace qinghe
