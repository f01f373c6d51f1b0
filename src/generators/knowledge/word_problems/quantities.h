#pragma once
// Stories of decimals, fractions, percentages, ratios and equations (grades three to six).
// Every quantity is an exact fraction; a story writes it as its unit does (4.5元, 3/8杯,
// 15%, 八五折), and its 列式 the same way.
//
//   小数     sums and differences of prices and lengths, two and three terms, brackets;
//            a decimal times a whole number or a decimal; division by a whole number or a
//            decimal; the whole number of bottles a decimal amount fills
//   分数     parts of one whole added and taken from it; a length less a length; a fraction
//            of a quantity (量率对应), a quantity from its fraction, 1 ± a fraction of it
//   比       按比分配
//   百分数   a rate (出勤率), a percentage of a quantity and 1 ± it, 折扣, 成数, 利率, 税率,
//            two percentages one after the other
//   方程     an equation set from a story (3x+2=20, x+3x=240); a proportion (用比例解)

#include "generators/knowledge/knowledge_row.h"

namespace qinghe::word_problems {

// How many places a row's decimals have, and how large its amounts are.
struct DecimalRange {
    int places = 1;
    std::int64_t most = 100;  // 元 or 米
};

ExerciseMaker decimal_sum(DecimalRange range);           // 4.5+2.3
ExerciseMaker decimal_left(DecimalRange range);          // 10-3.5
ExerciseMaker decimal_compare(DecimalRange range);       // 1.35+0.12, 1.35-0.12
ExerciseMaker decimal_spent_twice(DecimalRange range);   // 50-18.6-12.5
ExerciseMaker decimal_three_prices(DecimalRange range);  // 12.35+7.65+4.2
ExerciseMaker decimal_used_twice(DecimalRange range);    // 10-(2.35+3.65)
ExerciseMaker decimal_times_whole();                     // 6.5×4
ExerciseMaker decimal_times_decimal();                   // 7.8×2.5
ExerciseMaker decimal_suits();                           // (48.5+51.5)×20
ExerciseMaker decimal_journey();                         // 65.5×3.2
ExerciseMaker decimal_by_whole();                        // 22.4÷4
ExerciseMaker whole_by_decimal();                        // 9÷0.75
ExerciseMaker speed_by_decimal_time();                   // 180÷2.5

ExerciseMaker fractions_of_one_whole(bool lowest_terms_only);  // 2/7+3/7 of a cake
ExerciseMaker fraction_left_of_one(bool lowest_terms_only);    // 1-2/7
ExerciseMaker fraction_cups(bool same_denominator);            // 3/8+1/8 杯
ExerciseMaker fraction_of_field(bool same_denominator);        // 2/5+1/3 of a field
ExerciseMaker fraction_days_left();                            // 1-1/4-1/3
ExerciseMaker fraction_rope_left();                            // 3/4-1/6 米
ExerciseMaker fraction_times_whole();                          // 3/10×5
ExerciseMaker fraction_times_fraction();                       // 3/4×2/3
ExerciseMaker decimal_times_fraction();                        // 2.5×2/5
ExerciseMaker part_of_quantity();                              // 240×5/12
ExerciseMaker quantity_changed_by_fraction();                  // 2400×(1-1/8)
ExerciseMaker fraction_by_whole();                             // 4/5÷2
ExerciseMaker whole_by_fraction();                             // 45÷3/4
ExerciseMaker whole_from_rest();                               // 18÷(1-2/5)
ExerciseMaker whole_from_part();                               // 32÷2/5

ExerciseMaker shared_by_ratio();              // 450×2÷(2+7)
ExerciseMaker part_by_ratio();                // 25÷5×4
ExerciseMaker price_before_discount();        // 160÷80%
ExerciseMaker rate_of();                      // 48÷50=96%
ExerciseMaker percent_of_quantity();          // 400×35%
ExerciseMaker quantity_changed_by_percent();  // 200×(1-15%), 400×(1+25%)
ExerciseMaker percent_more_than();            // (500-400)÷400=25%
ExerciseMaker discount();                     // 300×85% (八五折)
ExerciseMaker harvest_by_tenths();            // 2000×(1+20%) (二成)
ExerciseMaker interest();                     // 5000×2.25%×2
ExerciseMaker tax();                          // 30×3%
ExerciseMaker two_percent_steps();            // 4000×(1-10%)×90%
ExerciseMaker gear_turns();                   // 48÷16=3 (圈)
ExerciseMaker times_as_long();                // 24÷8=3 (倍)

ExerciseMaker equation_change();     // 3x+2=20
ExerciseMaker equation_times_sum();  // x+3x=240
ExerciseMaker equation_age();        // 3x+2=38
ExerciseMaker proportion_direct();   // 180：3=x：5
ExerciseMaker proportion_inverse();  // 40x=30×12

}  // namespace qinghe::word_problems
