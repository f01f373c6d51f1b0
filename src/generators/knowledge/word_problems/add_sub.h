#pragma once
// The addition and subtraction structures of the lower grades' 解决问题: each writes a
// story from a scene table and takes its numbers from the row's facts, so a 9加几 row tells
// 9加几 stories and a 退位减 row tells stories that borrow.
//
//   合并      a and b, how many together                 a+b
//   添加      a, b more come                               a+b
//   剩余      a, b go away, how many are left              a-b
//   求原来    b went away, r are left, how many were there  r+b
//   求部分    a in all, b of one kind, how many of the other a-b
//   比多少    a and b, how many more (fewer)               a-b
//   求较大数  a, the other has b more                      a+b
//   求较小数  a, the other has b fewer                     a-b
//   连加连减  a, then two comings or goings                a±b±c

#include <cstdint>
#include <functional>

#include "generators/knowledge/knowledge_row.h"

namespace qinghe::word_problems {

struct Pair {
    std::int64_t a = 0;
    std::int64_t b = 0;
};

// Draws the two numbers of one fact: an addition's addends, or a subtraction's minuend and
// subtrahend.
using PairDraw = std::function<Pair(RandomEngine&)>;

ExerciseMaker put_together(PairDraw add);  // 合并: two children's, two groups'
ExerciseMaker add_to(PairDraw add);        // 添加: more come to a place
ExerciseMaker remain(PairDraw sub);
ExerciseMaker find_original(PairDraw add);
ExerciseMaker find_part(PairDraw sub);
ExerciseMaker compare_difference(PairDraw sub);
ExerciseMaker find_larger(PairDraw add);
ExerciseMaker find_smaller(PairDraw sub);
ExerciseMaker money_left(PairDraw sub);  // 有a元，用去b元
PairDraw either_order(PairDraw draw);    // the two numbers as drawn or swapped

// A two-step story: a, then b and c come (+) or go (−) in the given order of signs; every
// number and every step's result in [0, most], each of b and c in [low, high].
enum class Steps { add_add, sub_sub, sub_add, add_sub };
ExerciseMaker chain(std::initializer_list<Steps> steps, std::int64_t low, std::int64_t high,
                    std::int64_t most);

// Facts drawn from ranges, redrawn until `keep` holds.
PairDraw pairs(std::int64_t a_low, std::int64_t a_high, std::int64_t b_low, std::int64_t b_high,
               std::function<bool(std::int64_t, std::int64_t)> keep = {});
PairDraw tens_of(PairDraw draw, std::int64_t scale);  // both numbers times `scale`

}  // namespace qinghe::word_problems
