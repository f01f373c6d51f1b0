#pragma once
// The multiplication and division structures: equal groups, sharing and grouping, the
// remainder and how a story uses it, and the quantity relations of grades three and four.
//
//   几个几      each holds a, b of them: how many in all                 a×b
//   平均分      c in b equal parts (or among b children): how many each c÷b
//   包含除      c, a to each: how many parts                             c÷a
//   有余数      c, a to each: how many full parts, how many left         c÷a=q……r
//   至少        c people, at most a to a boat: how many boats             q+1
//   最多        c 元, a 元 each: how many can be bought                   q
//   总价        price × number = cost, and cost ÷ number, cost ÷ price
//   路程        speed × time = distance, and distance ÷ time, distance ÷ speed
//   乘加乘减    a×b+c, a×b-c
//
// A multiplication row's facts are (a, b), a the size of a group and b the number of
// groups; a division row's facts are (quotient, divisor), the dividend their product.

#include "generators/knowledge/word_problems/add_sub.h"

namespace qinghe::word_problems {

// A fact with its remainder: dividend = divisor × quotient + remainder.
struct Division {
    std::int64_t dividend = 0;
    std::int64_t divisor = 0;
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
};
using DivisionDraw = std::function<Division(RandomEngine&)>;

ExerciseMaker equal_groups(PairDraw mul);
ExerciseMaker equal_groups_of_people(PairDraw mul);
ExerciseMaker share(PairDraw div);
ExerciseMaker share_among(PairDraw div);
ExerciseMaker grouping(PairDraw div);
ExerciseMaker times_then_add(PairDraw mul);  // 乘加, 乘减

ExerciseMaker with_remainder(DivisionDraw draw);  // 可以放满几盘？还剩几个？
ExerciseMaker at_least(DivisionDraw draw);        // 至少需要几条船 (进一)
ExerciseMaker at_most(DivisionDraw draw);         // 最多能买几本 (去尾)

ExerciseMaker total_price(PairDraw mul);      // (price, number)
ExerciseMaker unit_price(PairDraw div);       // (price, number): cost ÷ number
ExerciseMaker how_many_bought(PairDraw div);  // (number, price): cost ÷ price
ExerciseMaker distance(PairDraw mul);         // (speed, time)
ExerciseMaker speed(PairDraw div);            // (speed, time): distance ÷ time
ExerciseMaker travel_time(PairDraw div);      // (time, speed): distance ÷ speed

// Remainder facts: divisor in [d_low, d_high], quotient in [q_low, q_high], a remainder
// from 1 to divisor − 1.
DivisionDraw remainders(std::int64_t d_low, std::int64_t d_high, std::int64_t q_low,
                        std::int64_t q_high);

}  // namespace qinghe::word_problems
