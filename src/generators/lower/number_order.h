#pragma once
// Number order: four terms of a falling sequence with one of them blanked, "40,30,(    ),10".

#include "generators/lower/question_forms.h"

namespace qinghe::lower {

struct NumberOrderRanges {
    Draw start;  // never the previous question's start value (0 before the first)
    Draw step;
};

// The terms are v - d, v - 2d, v - 3d, v - 4d; the blanked one, k ← [1, 4], is the answer.
QuestionMaker number_order_questions(NumberOrderRanges ranges);

}  // namespace qinghe::lower
