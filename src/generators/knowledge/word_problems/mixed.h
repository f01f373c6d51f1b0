#pragma once
// Two-step stories of whole numbers: two operations, of one level or two, with brackets
// where the story needs them.
//
//   找钱        paid P for n at p each                   P-p×n
//   剩下再分    a, b taken away, the rest shared by c      (a-b)÷c
//   合起来分    a and b together shared by c               (a+b)÷c
//   还能放      b holders of a each, c already in          a×b-c
//   连乘        a to a box, b boxes to a crate, c crates   a×b×c
//   连除        a made by b people in c days: each a day   a÷b÷c
//   归一        b cost a: what do c cost                    a÷b×c
//   归总        a a day for b days: at c a day, how long    a×b÷c
//   套装        a suit of two prices, c suits               (a+b)×c

#include "generators/knowledge/knowledge_row.h"

namespace qinghe::word_problems {

// The numbers a two-step story is told with: the factors or quotients within
// [low, high], the larger numbers they make within [0, most].
struct StepRange {
    std::int64_t low = 2;
    std::int64_t high = 9;
    std::int64_t most = 100;
};

ExerciseMaker change_after_buying(StepRange range);
ExerciseMaker rest_shared(StepRange range);
ExerciseMaker together_shared(StepRange range);
ExerciseMaker room_left(StepRange range);
ExerciseMaker times_times(StepRange range);
ExerciseMaker divided_twice(StepRange range);
ExerciseMaker unit_then_total(StepRange range);
ExerciseMaker total_then_unit(StepRange range);
ExerciseMaker suits(StepRange range);

}  // namespace qinghe::word_problems
