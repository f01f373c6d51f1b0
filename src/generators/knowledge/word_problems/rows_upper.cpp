// Grade three's additions and subtractions within 10000, and the stories of decimals,
// fractions, percentages, ratios and equations of grades three to six.

#include "generators/knowledge/word_problems/add_sub.h"
#include "generators/knowledge/word_problems/quantities.h"
#include "generators/knowledge/word_problems/word_problem_rows.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;

// rows_middle.cpp has a helper of the same name and body. Each sits in an unnamed namespace, so
// the two don't clash when linked, but a change to one, such as another sheet shape, does not
// reach the other.
KnowledgeRow story_row(std::vector<Exercise> exercises) {
    return {.exercises = std::move(exercises), .shape = SheetShape::sentence};
}

// 求较大数 belongs with the additions because the larger number is the smaller one plus the
// difference: 35 and 12 more make 47. The draw need not put its larger number first.
KnowledgeRow adding_row(PairDraw add) {
    return story_row({{"合并", 1, put_together(add)},
                      {"添加", 1, add_to(add)},
                      {"求较大数", 1, find_larger(add)}});
}

// Expects the number subtracted from in first place and a smaller one in second. The draws passed
// in ensure this with b < a; a draw made for sums does not, and could hand over 12 and 47.
KnowledgeRow subtracting_row(PairDraw sub) {
    return story_row({{"剩余", 1, remain(sub)},
                      {"求部分", 1, find_part(sub)},
                      {"比多少", 1, compare_difference(sub)},
                      {"求较小数", 1, find_smaller(sub)}});
}

// Mixes stories of both kinds, each fed by the draw that fits its operation. Both parameters have
// the same type, so swapping them compiles, yet would give the subtracting stories pairs that may
// be in the wrong order.
KnowledgeRow review_row(PairDraw add, PairDraw sub) {
    return story_row({{"合并", 1, put_together(add)},
                      {"剩余", 1, remain(sub)},
                      {"比多少", 1, compare_difference(sub)},
                      {"求较大数", 1, find_larger(add)},
                      {"求较小数", 1, find_smaller(sub)}});
}

}  // namespace

// Builds the shared draws first, then adds the rows grade by grade. Grades three and four also
// receive rows from add_middle_rows under the same 知识运用 heading; the numbers used here and there
// do not overlap.
void add_upper_rows(RowEntries& entries) {
    // Neither number may be whole tens: 47 + 38 passes, 40 + 38 does not. The sum is free to go
    // past 100, up to 99 + 99 = 198.
    const PairDraw two_digit_sum =
        pairs(11, 99, 11, 99, [](N a, N b) { return a % 10 != 0 && b % 10 != 0; });
    // Only the second number is barred from ending in 0, so 50 − 23 is allowed and 53 − 20 is not.
    // The least difference of 5 throws out pairs like 52 − 48, whose answer would be 4.
    const PairDraw two_digit_difference =
        pairs(20, 99, 11, 89, [](N a, N b) { return b < a && b % 10 != 0 && a - b >= 5; });
    // 几百几十: 580+260; the tens never both 0.
    const PairDraw tens_sum = tens_of(
        pairs(11, 99, 11, 99, [](N a, N b) { return a + b < 1000 && (a % 10 || b % 10); }), 10);
    // The filter sees the numbers before tens_of scales them. 62 and 35 stand for 620 − 350 = 270,
    // and 60 with 30 is refused because it would be 600 − 300. One of the two may be whole
    // hundreds, as in 600 − 350. No least difference is set, so 360 − 350 can occur.
    const PairDraw tens_difference =
        tens_of(pairs(20, 99, 11, 89, [](N a, N b) { return b < a && (a % 10 || b % 10); }), 10);
    // Both last digits must differ from 0, as in 347 + 586 = 933. Two three-digit numbers may give
    // a four-digit sum, up to 899 + 899 = 1798.
    const PairDraw three_digit_sum =
        pairs(101, 899, 101, 899, [](N a, N b) { return a + b < 10000 && a % 10 && b % 10; });
    // The first number may end in 0, the second may not: 500 − 236 = 264 passes. The difference
    // must be at least 20, so 412 − 398 = 14 is refused.
    const PairDraw three_digit_difference =
        pairs(200, 999, 101, 899, [](N a, N b) { return b < a && a - b >= 20 && b % 10; });
    // Rows 25 and 27 are built from the same two draws and differ only in number. Row 34 reviews
    // rows 32 and 33 with their own draws, so a filter changed above changes the review along with
    // the row it repeats.
    add_rows(entries, "三年级", "知识运用",
             {
                 knowledge_entry(23, adding_row(two_digit_sum)),
                 knowledge_entry(24, subtracting_row(two_digit_difference)),
                 knowledge_entry(25, review_row(tens_sum, tens_difference)),
                 knowledge_entry(27, review_row(tens_sum, tens_difference)),
                 knowledge_entry(32, adding_row(three_digit_sum)),
                 knowledge_entry(33, subtracting_row(three_digit_difference)),
                 knowledge_entry(34, review_row(three_digit_sum, three_digit_difference)),
                 knowledge_entry(48, story_row({{"合起来", 1, fractions_of_one_whole(true)},
                                                {"还剩", 1, fraction_left_of_one(true)}})),
                 knowledge_entry(99, story_row({{"合起来", 2, decimal_sum({1, 100})},
                                                {"还剩", 2, decimal_left({1, 100})},
                                                {"比高矮", 1, decimal_compare({1, 100})}})),
             });
    // The decimal helpers take their limits as arguments, so one story can serve several rows at
    // different settings: decimal_spent_twice gets {1, 50} in row 90 and {2, 100} in row 92.
    add_rows(entries, "四年级", "知识运用",
             {
                 knowledge_entry(89, story_row({{"合起来", 1, decimal_sum({2, 100})},
                                                {"还剩", 1, decimal_left({2, 100})},
                                                {"比高矮", 1, decimal_compare({2, 100})}})),
                 knowledge_entry(90, story_row({{"连减", 2, decimal_spent_twice({1, 50})},
                                                {"还剩", 1, decimal_left({2, 100})}})),
                 knowledge_entry(91, story_row({{"凑整", 2, decimal_three_prices({2, 100})},
                                                {"合起来", 1, decimal_sum({2, 100})}})),
                 knowledge_entry(92, story_row({{"带括号", 1, decimal_used_twice({2, 100})},
                                                {"连减", 1, decimal_spent_twice({2, 100})},
                                                {"合起来", 1, decimal_sum({2, 100})},
                                                {"还剩", 1, decimal_left({2, 100})}})),
             });
    // The label names what the row practises, not the helper behind it. decimal_times_whole
    // appears as 总价 in rows 8 and 11 and as 小数乘整数 in row 12. For fraction_cups and
    // fraction_of_field the flag has to agree with the label: true goes with 同分母, false with 异分母.
    add_rows(entries, "五年级", "知识运用",
             {
                 knowledge_entry(8, story_row({{"总价", 1, decimal_times_whole()}})),
                 knowledge_entry(9, story_row({{"总价", 1, decimal_times_decimal()},
                                               {"路程", 1, decimal_journey()}})),
                 knowledge_entry(11, story_row({{"套装", 2, decimal_suits()},
                                                {"总价", 1, decimal_times_whole()}})),
                 knowledge_entry(12, story_row({{"总价", 1, decimal_times_decimal()},
                                                {"路程", 1, decimal_journey()},
                                                {"小数乘整数", 1, decimal_times_whole()}})),
                 knowledge_entry(14, story_row({{"平均", 1, decimal_by_whole()}})),
                 knowledge_entry(15, story_row({{"包含", 1, whole_by_decimal()},
                                                {"速度", 1, speed_by_decimal_time()}})),
                 knowledge_entry(18, story_row({{"速度", 1, speed_by_decimal_time()},
                                                {"包含", 1, whole_by_decimal()},
                                                {"平均", 1, decimal_by_whole()}})),
                 knowledge_entry(24, story_row({{"找钱", 1, equation_change()},
                                                {"和倍", 1, equation_times_sum()},
                                                {"年龄", 1, equation_age()}})),
                 knowledge_entry(63, story_row({{"同分母", 1, fraction_cups(true)},
                                                {"同分母", 1, fraction_of_field(true)}})),
                 knowledge_entry(64, story_row({{"异分母", 1, fraction_cups(false)},
                                                {"异分母", 1, fraction_of_field(false)}})),
                 knowledge_entry(65, story_row({{"还剩", 2, fraction_days_left()},
                                                {"合起来", 1, fraction_of_field(false)}})),
                 knowledge_entry(66, story_row({{"还剩", 1, fraction_rope_left()},
                                                {"合起来", 1, fraction_cups(false)},
                                                {"还剩几分之几", 1, fraction_days_left()}})),
             });
    // The helpers here take no arguments, so their number ranges can't be set from this list, and
    // changing one helper affects each row that uses it; discount, for one, is in rows 43, 46 and
    // 47. Rows 23 and 24 hold the same two stories. Row 47 gathers the tax, interest, discount and
    // 成数 stories of rows 43 to 45, but leaves out 求原价.
    add_rows(
        entries, "六年级", "知识运用",
        {
            knowledge_entry(12, story_row({{"分数乘整数", 1, fraction_times_whole()}})),
            knowledge_entry(13, story_row({{"分数乘分数", 1, fraction_times_fraction()}})),
            knowledge_entry(14, story_row({{"分数乘小数", 1, decimal_times_fraction()}})),
            knowledge_entry(
                16, story_row({{"求一个数的几分之几", 2, part_of_quantity()},
                               {"比一个数多(少)几分之几", 1, quantity_changed_by_fraction()}})),
            knowledge_entry(
                17, story_row({{"求一个数的几分之几", 1, part_of_quantity()},
                               {"比一个数多(少)几分之几", 1, quantity_changed_by_fraction()}})),
            knowledge_entry(20, story_row({{"分数除以整数", 1, fraction_by_whole()}})),
            knowledge_entry(21, story_row({{"一个数除以分数", 1, whole_by_fraction()}})),
            knowledge_entry(
                22, story_row({{"已知剩下的求原来", 1, whole_from_rest()},
                               {"比一个数多(少)几分之几", 1, quantity_changed_by_fraction()}})),
            knowledge_entry(23, story_row({{"已知一个数的几分之几求这个数", 2, whole_from_part()},
                                           {"已知剩下的求原来", 1, whole_from_rest()}})),
            knowledge_entry(24, story_row({{"已知一个数的几分之几求这个数", 2, whole_from_part()},
                                           {"已知剩下的求原来", 1, whole_from_rest()}})),
            knowledge_entry(27, story_row({{"按比分配", 2, shared_by_ratio()},
                                           {"已知一个量求另一个量", 1, part_by_ratio()}})),
            knowledge_entry(
                36, story_row({{"百分率", 2, rate_of()}, {"求百分之几", 1, percent_more_than()}})),
            knowledge_entry(37,
                            story_row({{"求一个数的百分之几", 1, percent_of_quantity()},
                                       {"比一个数多(少)百分之几", 1, quantity_changed_by_percent()},
                                       {"求百分之几", 1, percent_more_than()}})),
            knowledge_entry(
                38, story_row({{"百分率", 1, rate_of()},
                               {"求一个数的百分之几", 1, percent_of_quantity()},
                               {"比一个数多(少)百分之几", 1, quantity_changed_by_percent()}})),
            knowledge_entry(
                43, story_row({{"折扣", 2, discount()}, {"求原价", 1, price_before_discount()}})),
            knowledge_entry(44, story_row({{"成数", 1, harvest_by_tenths()}})),
            knowledge_entry(45, story_row({{"利率", 1, interest()}, {"税率", 1, tax()}})),
            knowledge_entry(46, story_row({{"两次百分数", 2, two_percent_steps()},
                                           {"折扣", 1, discount()},
                                           {"成数", 1, harvest_by_tenths()}})),
            knowledge_entry(47, story_row({{"税率", 1, tax()},
                                           {"利率", 1, interest()},
                                           {"折扣", 1, discount()},
                                           {"成数", 1, harvest_by_tenths()}})),
            knowledge_entry(59, story_row({{"正比例", 1, proportion_direct()},
                                           {"反比例", 1, proportion_inverse()}})),
            knowledge_entry(66, story_row({{"齿轮", 1, gear_turns()},
                                           {"倍数", 1, times_as_long()},
                                           {"按比分配", 1, shared_by_ratio()}})),
        });
}

}  // namespace qinghe::word_problems
