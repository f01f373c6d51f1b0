#pragma once
// The grade-three rows that do not fit the whole-number table: the zero in the quotient
// (a pattern test), the two fraction rows and the two decimal rows.

#include "core/question_model.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"
#include "generators/upper/form_batch.h"

namespace qinghe {

// Row 65, 商中间有0的除法: the quotient's text must match "[1-9][0][0-9]".
Batch quotient_with_middle_zero(RandomEngine& random, QuestionRecord& family_record);
// Row 17, 分数比大小: two fractions at most 1 on the comparison template.
Batch compare_fractions(RandomEngine& random, QuestionRecord& family_record);
// Row 18, 分数的简单计算: a/d + c/d with a + c ≤ d, answered unreduced.
Batch add_like_fractions(RandomEngine& random, QuestionRecord& family_record);
// Row 72, 小数比大小: x□y with ASCII signs.
Batch compare_tenths(RandomEngine& random, QuestionRecord& family_record);
// Row 73, 简单的小数加、减法: never negative, never equal operands in a difference, never 0+0.
Batch add_subtract_tenths(RandomEngine& random, QuestionRecord& family_record);

// The question of 分数比大小 for given fractions a/b and c/d.
GradeQuestion fraction_comparison(int a, int b, int c, int d);
// The question of 分数的简单计算 for a/d + c/d.
GradeQuestion like_fraction_sum(int a, int c, int d);

}  // namespace qinghe
