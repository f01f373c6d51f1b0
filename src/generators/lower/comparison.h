#pragma once
// Comparing two numbers: "x □ y", answered ">", "<" or "=".

#include "generators/lower/question_forms.h"

namespace qinghe::lower {

// x, then y, both ← [low, high]; without allow_equal an attempt with x = y is discarded.
Form comparison_form(int low, int high, bool allow_equal);

}  // namespace qinghe::lower
