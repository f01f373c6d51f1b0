// Multiplication and division stories of grades two to four, and their two-step stories.

#include "generators/knowledge/word_problems/digits.h"
#include "generators/knowledge/word_problems/mixed.h"
#include "generators/knowledge/word_problems/mul_div.h"
#include "generators/knowledge/word_problems/word_problem_rows.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;

// Takes the vector by value and moves it on, so a temporary list is not copied a second time on
// its way into the row. Every row in this file is built through here, which is how each one gets
// the sentence shape. The designated initializers must keep the order in which KnowledgeRow
// declares its fields, or the code stops compiling.
KnowledgeRow story_row(std::vector<Exercise> exercises) {
    return {.exercises = std::move(exercises), .shape = SheetShape::sentence};
}

// 表内乘法: one factor of the unit's table (`low`–`high`), the other 2–9, in either role.
PairDraw table_facts(N low, N high) {
    return either_order(pairs(low, high, 2, 9));
}
// 表内除法: a quotient 2–9 and a divisor of the unit's table.
PairDraw table_quotients(N low, N high) {
    // The pair holds the quotient first and the divisor second. The dividend is their product, so
    // these divisions come out even: for low 7 and high 9 the dividends run from 2 × 7 = 14 to 9 ×
    // 9 = 81.
    return pairs(2, 9, low, high);
}

// The two grouping stories draw through table_facts, so for the table of 6 both 6 × 3 and 3 × 6
// can come up. The price story draws from pairs directly and keeps the table's factor in first
// place.
KnowledgeRow times_table_row(N low, N high) {
    return story_row({{"几个几", 2, equal_groups(table_facts(low, high))},
                      {"几个几", 1, equal_groups_of_people(table_facts(low, high))},
                      {"总价", 1, total_price(pairs(low, high, 2, 9))}});
}

// One draw serves the first three stories. The buying story has its own, with the divisor capped
// at 9 even if a caller passes a higher table. std::min needs the explicit <N> because high is a
// 64-bit integer and 9 an int, and the compiler can't deduce one type from the two.
KnowledgeRow division_table_row(N low, N high) {
    const PairDraw div = table_quotients(low, high);
    return story_row({{"平均分", 1, share_among(div)},
                      {"平均分", 1, share(div)},
                      {"包含除", 1, grouping(div)},
                      {"能买几个", 1, how_many_bought(pairs(2, 9, low, std::min<N>(high, 9)))}});
}

// Factors a × b drawn from ranges, kept where `keep` holds.
PairDraw factors(N a_low, N a_high, N b_low, N b_high, std::function<bool(N, N)> keep) {
    // Does the same work as quotients; the two names only record what the pair means. Here `keep`
    // sees the factors in the order of the ranges, a before b.
    return pairs(a_low, a_high, b_low, b_high, std::move(keep));
}

// Quotients q of dividends d × q, kept where `keep` holds for (q, d).
PairDraw quotients(N q_low, N q_high, N d_low, N d_high, std::function<bool(N, N)> keep) {
    // The quotient's range comes before the divisor's, and both are plain N, so swapped ranges
    // still compile but turn the story round. Grade four's row 30 relies on this: speed takes
    // quotients 11–950 with divisors 2–24, travel_time the reverse, and the hours stay within 2–24
    // in both.
    return pairs(q_low, q_high, d_low, d_high, std::move(keep));
}

// All three stories share the caller's draw, so one filter on the factors decides the numbers of
// the whole row. For the journey the second factor is the one kept small in grade four's row 30,
// where it runs 2–24.
KnowledgeRow multiplying_row(PairDraw mul) {
    return story_row({{"几个几", 2, equal_groups(mul)},
                      {"总价", 1, total_price(mul)},
                      {"路程", 1, distance(mul)}});
}

// A journey of a few hours fits a divisor of one digit as its time (speed), or a quotient
// of one digit (time); a row of two-digit divisors and quotients tells none.
enum class Journey { speed, time, none };

// Three stories are always present and `journey` decides on a fourth. The default suits draws
// whose divisor is 2–9, as in the grade three rows that leave it out. A draw with two-digit
// divisors has to name Journey::time or Journey::none, or it would tell of journeys lasting dozens
// of hours.
KnowledgeRow dividing_row(PairDraw div, Journey journey = Journey::speed) {
    std::vector<Exercise> exercises = {
        {"平均分", 2, share(div)}, {"包含除", 1, grouping(div)}, {"单价", 1, unit_price(div)}};
    // The divisor becomes the hours: the pair 60 and 4 gives a journey of 240 in 4 hours, with 60
    // as the answer.
    if (journey == Journey::speed)
        exercises.push_back({"速度", 1, speed(div)});
    // The quotient becomes the hours, so the pair 4 and 60 asks how long a journey of 240 takes at
    // 60. Journey::none passes both tests by and leaves the row with three stories.
    if (journey == Journey::time)
        exercises.push_back({"时间", 1, travel_time(div)});
    return story_row(std::move(exercises));
}

// True for 40 and 300, false for 120: it is a multiple of ten but not below 100, and not a
// multiple of 100. From 1000 on nothing passes. Zero would pass, but both callers draw from 10
// upward.
bool whole_tens_or_hundreds(N n) {
    return (n % 10 == 0 && n < 100) || (n % 100 == 0 && n < 1000);
}

}  // namespace

// Appends to the caller's entries in three calls, one for each grade. The same number may stand in
// several grades, as 39 does in all three with a different row each time, so a number means
// something only together with its grade.
void add_middle_rows(RowEntries& entries) {
    add_rows(
        entries, "二年级", "知识运用",
        {
            knowledge_entry(39, times_table_row(5, 5)),
            knowledge_entry(40, times_table_row(2, 4)),
            knowledge_entry(41, story_row({{"乘加乘减", 2, times_then_add(pairs(2, 9, 2, 9))},
                                           {"几个几", 1, equal_groups(table_facts(2, 9))}})),
            knowledge_entry(42, times_table_row(6, 6)),
            knowledge_entry(43, times_table_row(2, 6)),
            knowledge_entry(47, times_table_row(7, 7)),
            knowledge_entry(48, times_table_row(8, 8)),
            knowledge_entry(49, times_table_row(9, 9)),
            knowledge_entry(50, times_table_row(2, 9)),
            knowledge_entry(69, division_table_row(2, 6)),
            knowledge_entry(70, division_table_row(2, 6)),
            knowledge_entry(74, division_table_row(7, 9)),
            knowledge_entry(
                75, story_row({{"加减混合", 1, chain({Steps::sub_add, Steps::add_sub}, 5, 40, 99)},
                               {"连减", 1, chain({Steps::sub_sub}, 5, 30, 99)},
                               {"连加", 1, chain({Steps::add_add}, 5, 30, 99)}})),
            knowledge_entry(76, story_row({{"找钱", 2, change_after_buying({2, 9, 100})},
                                           {"乘加乘减", 1, times_then_add(pairs(2, 9, 2, 9))}})),
            knowledge_entry(77, story_row({{"剩下再分", 2, rest_shared({2, 9, 81})},
                                           {"合起来分", 1, together_shared({2, 9, 81})}})),
            knowledge_entry(78, story_row({{"剩下再分", 1, rest_shared({2, 9, 81})},
                                           {"还能放", 1, room_left({2, 9, 81})},
                                           {"找钱", 1, change_after_buying({2, 9, 100})}})),
            knowledge_entry(79, story_row({{"还能放", 1, room_left({2, 9, 81})},
                                           {"合起来分", 1, together_shared({2, 9, 81})},
                                           {"乘加乘减", 1, times_then_add(pairs(2, 9, 2, 9))}})),
            knowledge_entry(80, story_row({{"有余数", 2, with_remainder(remainders(2, 9, 1, 9))},
                                           {"最多", 1, at_most(remainders(2, 9, 2, 9))},
                                           {"至少", 1, at_least(remainders(3, 8, 2, 9))}})),
        });

    // Grade three: a factor of two or three digits and one of one digit; then two digits
    // times two digits; division by one digit.
    const auto one_digit = [](std::function<bool(N, N)> keep) {
        // `keep` is captured by value because the returned draw calls it long after one_digit has
        // returned; a reference to the parameter would dangle by then. The caller's condition is
        // joined to the product limit, so a row below states only what is special about its own
        // factors.
        return factors(11, 999, 2, 9, [keep](N a, N b) { return a * b < 10000 && keep(a, b); });
    };
    // In the multiplying rows the filters receive the two factors, in the dividing rows the
    // quotient and the divisor. Both are pairs of N, so a filter copied from one kind of row to
    // the other compiles but tests a different number.
    add_rows(
        entries, "三年级", "知识运用",
        {
            knowledge_entry(36, multiplying_row(factors(10, 900, 2, 9,
                                                        [](N a, N b) {
                                                            // Two kinds of first factor are let in: round ones
                                                            // such as 40 or 300, whatever the second factor, and
                                                            // two-digit ones that multiply without carrying. The
                                                            // range also holds numbers like 110 or 213, which
                                                            // fit neither case and are turned away.
                                                            return whole_tens_or_hundreds(a) ||
                                                                   (a < 100 &&
                                                                    multiplies_without_carry(a, b));
                                                        }))),
            knowledge_entry(37, multiplying_row(one_digit([](N a, N b) {
                                // The last digit must not be 0, so round factors such as 30 or 200
                                // stay out of this row; the row before it already takes them.
                                return multiplies_without_carry(a, b) && a % 10 != 0;
                            }))),
            knowledge_entry(38, multiplying_row(one_digit([](N a, N b) {
                                // The carry test is the exact opposite of the previous row's,
                                // while the range and the last-digit rule are the same. No pair
                                // can therefore belong to both rows.
                                return !multiplies_without_carry(a, b) && a % 10 != 0;
                            }))),
            knowledge_entry(39,
                            multiplying_row(one_digit([](N a, N) { return has_zero_digit(a); }))),
            knowledge_entry(40, multiplying_row(one_digit([](N a, N) {
                                // Only three-digit factors pass: 350 is let in by its last digit,
                                // while 50 fails the first test although it ends in 0 as well.
                                return a >= 100 && (has_zero_inside(a) || a % 10 == 0);
                            }))),
            knowledge_entry(41, multiplying_row(one_digit([](N, N) { return true; }))),
            knowledge_entry(78, dividing_row(quotients(10, 900, 2, 9,
                                                       [](N q, N d) {
                                                           // Filters on quotients check the answer and, through
                                                           // q * d, the dividend. The quotient 40 with divisor
                                                           // 6 gives 240 ÷ 6; the quotient 120 is refused
                                                           // because it is neither whole tens below 100 nor
                                                           // whole hundreds.
                                                           return whole_tens_or_hundreds(q) &&
                                                                  q * d < 10000;
                                                       }))),
            knowledge_entry(
                79, dividing_row(quotients(10, 49, 2, 9, [](N q, N d) { return q * d < 100; }))),
            knowledge_entry(
                80, dividing_row(quotients(12, 499, 2, 9,
                                           [](N q, N d) { return q * d >= 100 && q * d < 1000; }))),
            knowledge_entry(81, dividing_row(quotients(
                                    101, 499, 2, 9,
                                    [](N q, N d) { return has_zero_inside(q) && q * d < 1000; }))),
            knowledge_entry(82, dividing_row(quotients(20, 490, 2, 9,
                                                       [](N q, N d) {
                                                           // Holds the dividend to three digits: 20 × 4 = 80 is
                                                           // too small, 20 × 5 = 100 just fits, 490 × 2 = 980
                                                           // fits and 490 × 3 = 1470 does not. High quotients
                                                           // thus survive only with small divisors.
                                                           return q % 10 == 0 && q * d >= 100 &&
                                                                  q * d < 1000;
                                                       }))),
            knowledge_entry(83,
                            story_row({{"至少", 2, at_least(remainders(3, 8, 11, 60))},
                                       {"最多", 1, at_most(remainders(2, 9, 11, 99))},
                                       {"有余数", 1, with_remainder(remainders(6, 9, 10, 50))}})),
            knowledge_entry(
                84, dividing_row(quotients(12, 300, 2, 9, [](N q, N d) { return q * d < 1000; }))),
            knowledge_entry(
                86, multiplying_row(factors(
                        11, 99, 10, 90, [](N a, N b) { return b % 10 == 0 && a * b < 10000; }))),
            knowledge_entry(87, multiplying_row(factors(11, 99, 11, 99,
                                                        [](N a, N b) {
                                                            // A remainder used as a condition means "not 0", so
                                                            // neither factor may be whole tens. Row 86 covers
                                                            // those, with a second factor of 10 to 90.
                                                            return multiplies_without_carry(a, b) &&
                                                                   a % 10 && b % 10;
                                                        }))),
            knowledge_entry(88, multiplying_row(factors(11, 99, 11, 99,
                                                        [](N a, N b) {
                                                            // Takes the pairs that row 87 refuses for carrying,
                                                            // under the same ban on whole tens. Rows 90 and 91
                                                            // drop the carry test and so mix both kinds.
                                                            return !multiplies_without_carry(a,
                                                                                             b) &&
                                                                   a % 10 && b % 10;
                                                        }))),
            knowledge_entry(89, story_row({{"连乘", 1, times_times({2, 12, 1000})},
                                           {"连除", 1, divided_twice({2, 12, 1000})},
                                           {"归一", 1, unit_then_total({2, 40, 1000})}})),
            knowledge_entry(90, multiplying_row(factors(
                                    11, 99, 11, 99, [](N a, N b) { return a % 10 && b % 10; }))),
            knowledge_entry(91, multiplying_row(factors(
                                    11, 99, 11, 99, [](N a, N b) { return a % 10 && b % 10; }))),
        });

    // Grade four: three digits times two; division by two digits; the quantity relations.
    add_rows(
        entries, "四年级", "知识运用",
        {
            knowledge_entry(26, multiplying_row(factors(101, 999, 11, 99,
                                                        [](N a, N b) {
                                                            // Both factors must be free of zeros, as in 312 × 24
                                                            // = 7488. Pairs with a zero are left to the next
                                                            // row.
                                                            return !has_zero_digit(a) &&
                                                                   !has_zero_digit(b) &&
                                                                   a * b < 100000;
                                                        }))),
            knowledge_entry(27, multiplying_row(factors(101, 999, 11, 99,
                                                        [](N a, N b) {
                                                            // A zero in either factor is enough: 305 × 24 passes
                                                            // by its first factor, 312 × 40 by its second. With
                                                            // b between 11 and 99 only the ones digit can be 0,
                                                            // so b % 10 covers it. The brackets matter, since &&
                                                            // binds tighter than || and the product limit has to
                                                            // apply to both cases.
                                                            return (has_zero_digit(a) ||
                                                                    b % 10 == 0) &&
                                                                   a * b < 100000;
                                                        }))),
            knowledge_entry(
                29,
                story_row(
                    {{"总价", 1, total_price(factors(11, 999, 11, 99, [](N, N) { return true; }))},
                     {"单价", 1, unit_price(quotients(11, 999, 11, 60, [](N, N) { return true; }))},
                     {"数量", 1,
                      how_many_bought(quotients(11, 60, 11, 999, [](N, N) { return true; }))}})),
            knowledge_entry(
                30, story_row(
                        {{"路程", 1, distance(factors(11, 950, 2, 24, [](N, N) { return true; }))},
                         {"速度", 1, speed(quotients(11, 950, 2, 24, [](N, N) { return true; }))},
                         {"时间", 1,
                          travel_time(quotients(2, 24, 11, 950, [](N, N) { return true; }))}})),
            knowledge_entry(31, multiplying_row(factors(101, 999, 11, 99,
                                                        [](N a, N b) { return a * b < 100000; }))),
            knowledge_entry(
                37,
                story_row({{"包含除", 1,
                            grouping(quotients(2, 9, 20, 90, [](N, N d) { return d % 10 == 0; }))},
                           {"平均分", 1,
                            share(quotients(2, 9, 20, 90, [](N, N d) { return d % 10 == 0; }))},
                           {"能买几个", 1,
                            how_many_bought(
                                quotients(2, 9, 20, 90, [](N, N d) { return d % 10 == 0; }))}})),
            knowledge_entry(38, story_row({{"有余数", 2, with_remainder([](RandomEngine& random) {
                                                // Starts from a small division with a remainder and
                                                // scales it up, which gives divisors of whole tens
                                                // while the quotient stays as drawn.
                                                const Division d = remainders(2, 6, 2, 9)(random);
                                                // Ten times the dividend would also make the
                                                // remainder ten times as big, so nine remainders are
                                                // taken off again. From 17 ÷ 5 = 3 remainder 2 comes
                                                // 170 − 18 = 152, and 152 ÷ 50 = 3 remainder 2. The
                                                // remainder was below the old divisor, so it is
                                                // below the new one too.
                                                return Division{d.dividend * 10 - d.remainder * 9,
                                                                d.divisor * 10, d.quotient,
                                                                d.remainder};
                                            })},
                                           {"最多", 1, at_most([](RandomEngine& random) {
                                                const Division d = remainders(2, 9, 2, 9)(random);
                                                // The same scaling for the 最多 story: 31 ÷ 7 = 4
                                                // remainder 3 becomes 310 − 27 = 283, and 70 × 4 + 3
                                                // = 283. The quotient and remainder must be passed
                                                // on unscaled, or the four values no longer agree.
                                                return Division{d.dividend * 10 - d.remainder * 9,
                                                                d.divisor * 10, d.quotient,
                                                                d.remainder};
                                            })}})),
            knowledge_entry(39, dividing_row(quotients(2, 9, 11, 99, [](N, N d) { return d % 10; }),
                                             Journey::time)),
            knowledge_entry(
                40, dividing_row(
                        quotients(10, 60, 11, 60, [](N q, N d) { return d % 10 && q * d < 10000; }),
                        Journey::none)),
            knowledge_entry(
                42, dividing_row(
                        quotients(2, 60, 11, 99, [](N q, N d) { return d % 10 && q * d < 10000; }),
                        Journey::none)),
            knowledge_entry(70, story_row({{"找钱", 1, change_after_buying({11, 200, 2000})},
                                           {"套装", 1, suits({20, 90, 10000})},
                                           {"归总", 1, total_then_unit({5, 30, 600})}})),
            knowledge_entry(71, story_row({{"连除", 1, divided_twice({5, 60, 10000})},
                                           {"连乘", 1, times_times({5, 40, 10000})},
                                           {"归一", 1, unit_then_total({5, 200, 10000})}})),
        });
}

}  // namespace qinghe::word_problems
