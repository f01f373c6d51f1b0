// Grade one's and grade two's addition and subtraction stories, and 学龄前's copies of grade
// one's units, which tell the same stories.

#include "generators/knowledge/word_problems/add_sub.h"
#include "generators/knowledge/word_problems/money.h"
#include "generators/knowledge/word_problems/word_problem_rows.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;

// Every row in this file is built here, so every one of them gets the sentence sheet shape. The
// list is taken by value and moved, so the braced lists the callers pass become the row's own
// exercises.
KnowledgeRow story_row(std::vector<Exercise> exercises) {
    return {.exercises = std::move(exercises), .shape = SheetShape::sentence};
}

// Facts within a bound: a + b with the sum in [low, high]; a − b from a in [low, high].
PairDraw sums(N low, N high, N fewest = 1) {
    // The bounds are captured by value because the returned draw outlives this call's parameters.
    // With the default fewest of 1 neither addend is zero: sums(2, 5) gives 1+1 up to 4+1, and
    // sums(10, 10) gives the nine pairs from 1+9 to 9+1.
    return pairs(fewest, high, fewest, high,
                 [=](N a, N b) { return a + b >= low && a + b <= high; });
}
PairDraw differences(N low, N high, N fewest = 1) {
    // low bounds the minuend and not the difference, so differences(8, 9) still allows 9-8=1. The
    // strict b < a keeps zero out of the results; zero_stories draws its equal pairs separately
    // for that reason.
    return pairs(low, high, fewest, high, [=](N a, N b) { return b < a; });
}

// Grade one's 进位加 and 退位减 within 20: the addends' units carry, the minuend's units
// are fewer than the subtrahend.
PairDraw carrying(N first_low, N first_high, N second_low = 2, N second_high = 9) {
    // The test is > 10 and not >= 10, so 9+1 and 5+5, which make exactly ten, are left out. 9+2=11
    // is the smallest sum that passes. The ranges describe the pair before either_order sees it,
    // so first_low and first_high do not fix which addend a story names first.
    return either_order(
        pairs(first_low, first_high, second_low, second_high, [](N a, N b) { return a + b > 10; }));
}
PairDraw borrowing(N subtrahend_low, N subtrahend_high) {
    // The minuend stops at 18 because 19 has nine units and no one-digit subtrahend exceeds them.
    // For 9 all of 11 to 18 pass; for 2 only 11 does, since 12-2 needs no borrow. Differences
    // therefore run from 11-9=2 to 18-9=9.
    return pairs(11, 18, subtrahend_low, subtrahend_high,
                 [](N a, N b) { return a % 10 < b && a - b > 0; });
}

// Two-digit facts: no carry (or a carry), no borrow (or a borrow), within 100.
PairDraw two_digit_sums(bool carry, N fewest = 10) {
    // A units sum of exactly ten counts as a carry, so 37+23=60 belongs to the carrying row and
    // 34+25=59 to the other. Whole tens are refused on both sides, which makes 11 the smallest
    // addend drawn even though fewest is 10.
    return pairs(fewest, 89, fewest, 89, [=](N a, N b) {
        return a + b < 100 && ((a % 10 + b % 10 >= 10) == carry) && a % 10 != 0 && b % 10 != 0;
    });
}
PairDraw two_digit_differences(bool borrow) {
    // Only the subtrahend must have units. A whole-ten minuend can appear when a borrow is asked
    // for, as in 50-23, but not otherwise, because zero units cover no nonzero digit. The floor of
    // 5 on the difference drops near-equal pairs: 43-38=5 stays and 52-49=3 goes.
    return pairs(20, 99, 10, 89, [=](N a, N b) {
        return b < a && ((a % 10 < b % 10) == borrow) && b % 10 != 0 && a - b >= 5;
    });
}

// A two-digit number and a one-digit number or whole tens, within 100.
PairDraw two_digit_and_ones_or_tens(bool adding) {
    // The second number is 1 to 9 or a whole ten from 10 to 80; the first always has units.
    // Carries and borrows are not filtered, so 37+8=45 and 37-8=29 come up beside 37+60=97 and
    // 37-30=7. Callers must pass the flag that matches their stories, since the subtraction draw
    // bounds no sum: 95 and 80 pass it.
    return pairs(11, 99, 1, 80, [=](N a, N b) {
        const bool fits = b < 10 || b % 10 == 0;
        return fits && a % 10 != 0 && (adding ? a + b < 100 : b < a);
    });
}

// One row per unit, shared by 学龄前 where its catalog copies the unit.
const KnowledgeRow& add_within_5() {
    // The row is a function-local static, built on the first call. add_lower_rows calls this once
    // for each of two grades, and both calls get the same row, so a change here reaches both
    // catalogs.
    static const KnowledgeRow row =
        story_row({{"添加", 1, add_to(sums(2, 5))}, {"合并", 1, put_together(sums(2, 5))}});
    return row;
}
const KnowledgeRow& subtract_within_5() {
    static const KnowledgeRow row =
        story_row({{"剩余", 2, remain(differences(2, 5))},
                   {"比多少", 1, compare_difference(differences(2, 5))}});
    return row;
}
const KnowledgeRow& zero_stories() {
    // Only 拿完 reaches zero: it draws equal numbers, such as 4-4=0. The other two exercises mix in
    // ordinary facts within 5, so the answer is not zero throughout the sheet.
    static const KnowledgeRow row =
        story_row({{"拿完", 2, remain(pairs(1, 5, 1, 5, [](N a, N b) { return a == b; }))},
                   {"剩余", 1, remain(differences(2, 5))},
                   {"添加", 1, add_to(sums(2, 5))}});
    return row;
}
const KnowledgeRow& review_within_5() {
    static const KnowledgeRow row =
        story_row({{"添加", 1, add_to(sums(2, 5))},
                   {"合并", 1, put_together(sums(2, 5))},
                   {"剩余", 1, remain(differences(2, 5))},
                   {"比多少", 1, compare_difference(differences(2, 5))}});
    return row;
}
KnowledgeRow within(N low, N high) {
    // The row is returned by value and each caller keeps its own static. A static in here would
    // hold the first caller's bounds and serve the 6 and 7 facts to the 8 and 9 unit as well.
    return story_row({{"添加", 1, add_to(sums(low, high))},
                      {"合并", 1, put_together(sums(low, high))},
                      {"剩余", 1, remain(differences(low, high))},
                      {"求部分", 1, find_part(differences(low, high))}});
}
const KnowledgeRow& within_7() {
    static const KnowledgeRow row = within(6, 7);
    return row;
}
const KnowledgeRow& within_9() {
    static const KnowledgeRow row = within(8, 9);
    return row;
}
const KnowledgeRow& of_10() {
    // With both bounds at 10 the sums all equal ten and the minuend is always ten, from 10-1 to
    // 10-9.
    static const KnowledgeRow row = within(10, 10);
    return row;
}
const KnowledgeRow& chains_within_10() {
    // Three-number stories come from chain, which takes its steps and limits directly and no
    // PairDraw, so the helpers above have no effect on them.
    static const KnowledgeRow row = story_row({{"连加", 1, chain({Steps::add_add}, 1, 5, 10)},
                                               {"连减", 1, chain({Steps::sub_sub}, 1, 5, 10)}});
    return row;
}
const KnowledgeRow& mixed_within_10() {
    // Both mixed orders go into one chain, so a single exercise covers them, whereas 连加 and 连减 are
    // separate exercises in the row before.
    static const KnowledgeRow row =
        story_row({{"加减混合", 1, chain({Steps::sub_add, Steps::add_sub}, 1, 6, 10)}});
    return row;
}
const KnowledgeRow& review_within_10() {
    // The kind of draw follows the operation that solves the story and not its wording: 求原来 is
    // handed sums although something was taken away, and 求部分 is handed differences. The other rows
    // keep to this pairing.
    static const KnowledgeRow row = story_row({{"添加", 1, add_to(sums(6, 10))},
                                               {"合并", 1, put_together(sums(6, 10))},
                                               {"剩余", 1, remain(differences(6, 10))},
                                               {"求部分", 1, find_part(differences(6, 10))},
                                               {"求原来", 1, find_original(sums(6, 10))}});
    return row;
}
const KnowledgeRow& ten_and_ones() {
    // The units may not pass nine, so the sum stays between 11 and 19: 13+6=19 is drawn and
    // 13+7=20 is not.
    static const PairDraw add =
        pairs(10, 19, 1, 9, [](N a, N b) { return a == 10 || a % 10 + b <= 9; });
    // No borrow is allowed: 17-5=12 and 17-7=10 pass, 17-8 does not. Taking away the whole ten
    // needs its own clause, because 10 is never within the units of a teen number.
    static const PairDraw sub =
        pairs(11, 19, 1, 10, [](N a, N b) { return b == 10 || b <= a % 10; });
    // 添加 takes the draw as it is, so its first number is always the one from 10 to 19. Only 合并,
    // where neither part comes first, goes through either_order.
    static const KnowledgeRow row = story_row({{"添加", 1, add_to(add)},
                                               {"合并", 1, put_together(either_order(add))},
                                               {"剩余", 1, remain(sub)},
                                               {"求部分", 1, find_part(sub)}});
    return row;
}
KnowledgeRow carrying_row(PairDraw add) {
    // The three exercises share one draw, so the unit's range is set only by the carrying call
    // that the caller passes in.
    return story_row({{"添加", 1, add_to(add)},
                      {"合并", 1, put_together(add)},
                      {"求原来", 1, find_original(add)}});
}
const KnowledgeRow& nine_plus() {
    static const KnowledgeRow row = carrying_row(carrying(9, 9));
    return row;
}
const KnowledgeRow& eight_seven_six_plus() {
    // The second addend starts at 3 because 8+3=11 is the first carry that 8 can make; 6 needs at
    // least 5.
    static const KnowledgeRow row = carrying_row(carrying(6, 8, 3, 9));
    return row;
}
const KnowledgeRow& five_to_two_plus() {
    // The second addend starts at 6 because 5+5 only makes ten; 2 carries with 9 alone.
    static const KnowledgeRow row = carrying_row(carrying(2, 5, 6, 9));
    return row;
}
const KnowledgeRow& carrying_review() {
    static const KnowledgeRow row = carrying_row(carrying(2, 9));
    return row;
}
KnowledgeRow borrowing_row(PairDraw sub) {
    // The draw must come from borrowing, since nothing here checks that a borrow happens.
    return story_row({{"剩余", 2, remain(sub)},
                      {"求部分", 1, find_part(sub)},
                      {"比多少", 1, compare_difference(sub)}});
}
const KnowledgeRow& teen_minus_9() {
    static const KnowledgeRow row = borrowing_row(borrowing(9, 9));
    return row;
}
const KnowledgeRow& teen_minus_8_7_6() {
    static const KnowledgeRow row = borrowing_row(borrowing(6, 8));
    return row;
}
const KnowledgeRow& teen_minus_5_to_2() {
    static const KnowledgeRow row = borrowing_row(borrowing(2, 5));
    return row;
}
const KnowledgeRow& borrowing_uses() {
    // The same facts as borrowing_review, with a money story in place of 求部分.
    static const KnowledgeRow row = story_row({{"剩余", 1, remain(borrowing(2, 9))},
                                               {"用钱", 1, money_left(borrowing(2, 9))},
                                               {"比多少", 2, compare_difference(borrowing(2, 9))}});
    return row;
}
const KnowledgeRow& borrowing_review() {
    static const KnowledgeRow row = borrowing_row(borrowing(2, 9));
    return row;
}
const KnowledgeRow& tens_and_ones() {
    // These are digits and not yet the story's numbers: both draws below build on them. Starting
    // at 1 keeps every number made from them with a nonzero tens digit and nonzero units.
    static const PairDraw add = pairs(1, 9, 1, 9, [](N, N) { return true; });
    // The lambda can use add without capturing it only because add is static; an ordinary local
    // would have to be captured. Digits 3 and 6 become 30+6.
    static const PairDraw tens_plus = [](RandomEngine& random) {
        const Pair p = add(random);
        return Pair{10 * p.a, p.b};
    };
    static const PairDraw sub = [](RandomEngine& random) {
        // 36-6=30 or 36-30=6.
        const Pair p = add(random);
        // An even choice between taking the units and taking the tens. Both subtractions leave a
        // nonzero result without a borrow.
        return random_index(random, 2) == 0 ? Pair{10 * p.a + p.b, p.b}
                                            : Pair{10 * p.a + p.b, 10 * p.a};
    };
    static const KnowledgeRow row = story_row({{"添加", 1, add_to(tens_plus)},
                                               {"合并", 1, put_together(either_order(tens_plus))},
                                               {"剩余", 1, remain(sub)},
                                               {"求部分", 1, find_part(sub)}});
    return row;
}
const KnowledgeRow& money_simple() {
    // These makers take no draw, so the amounts are not set by any range in this file.
    static const KnowledgeRow row = story_row({{"角相加", 2, price_in_jiao_together()},
                                               {"元相加", 1, price_in_yuan_together()},
                                               {"找钱", 2, change_from_payment()}});
    return row;
}
const KnowledgeRow& whole_tens() {
    // The test works on counts of tens: 4 and 5 pass as 40+50=90, while 5 and 5 would reach 100
    // and are refused.
    static const PairDraw add = tens_of(pairs(1, 8, 1, 8, [](N a, N b) { return a + b <= 9; }), 10);
    // Differences are whole tens too, from 10 up to 90-10=80.
    static const PairDraw sub = tens_of(pairs(2, 9, 1, 8, [](N a, N b) { return b < a; }), 10);
    static const KnowledgeRow row = story_row({{"合并", 1, put_together(add)},
                                               {"剩余", 1, remain(sub)},
                                               {"比多少", 1, compare_difference(sub)}});
    return row;
}
const KnowledgeRow& two_digit_plus_ones_tens() {
    static const PairDraw add = two_digit_and_ones_or_tens(true);
    // 合并 may name its two parts in either order, but 添加 and 求较大数 keep the two-digit number with
    // units first and the ones or tens second.
    static const KnowledgeRow row = story_row({{"合并", 1, put_together(either_order(add))},
                                               {"添加", 1, add_to(add)},
                                               {"求较大数", 1, find_larger(add)}});
    return row;
}
const KnowledgeRow& two_digit_minus_ones_tens() {
    static const PairDraw sub = two_digit_and_ones_or_tens(false);
    static const KnowledgeRow row = story_row({{"剩余", 1, remain(sub)},
                                               {"求部分", 1, find_part(sub)},
                                               {"比多少", 1, compare_difference(sub)}});
    return row;
}
const KnowledgeRow& fewer_than_stories() {
    static const PairDraw sub = two_digit_and_ones_or_tens(false);
    static const PairDraw add = two_digit_and_ones_or_tens(true);
    // One row needs both draws: the smaller number is found by subtracting and the larger by
    // adding. Swapping them could ask for a total beyond 100 or for a larger number taken from a
    // smaller.
    static const KnowledgeRow row = story_row({{"求较小数", 2, find_smaller(sub)},
                                               {"求较大数", 1, find_larger(add)},
                                               {"比多少", 1, compare_difference(sub)}});
    return row;
}
const KnowledgeRow& within_100_first() {
    static const PairDraw sub = two_digit_and_ones_or_tens(false);
    static const PairDraw add = two_digit_and_ones_or_tens(true);
    static const KnowledgeRow row = story_row({{"合并", 1, put_together(either_order(add))},
                                               {"剩余", 1, remain(sub)},
                                               {"比多少", 1, compare_difference(sub)},
                                               {"求较大数", 1, find_larger(add)},
                                               {"求较小数", 1, find_smaller(sub)}});
    return row;
}

// Grade two, first semester.
KnowledgeRow sums_row(bool carry) {
    // The draw is an ordinary local, unlike those in the shared rows, because it depends on the
    // argument; a static would fix the carry setting at the first call.
    const PairDraw add = two_digit_sums(carry);
    return story_row({{"合并", 1, put_together(add)},
                      {"添加", 1, add_to(add)},
                      {"求较大数", 1, find_larger(add)}});
}
KnowledgeRow differences_row(bool borrow) {
    const PairDraw sub = two_digit_differences(borrow);
    return story_row({{"剩余", 1, remain(sub)},
                      {"求部分", 1, find_part(sub)},
                      {"比多少", 1, compare_difference(sub)},
                      {"求较小数", 1, find_smaller(sub)}});
}
KnowledgeRow review_within_100() {
    // The review drops the filters on units that the two units before it use, so carries, borrows
    // and whole tens all mix: 40+30, 38+25 and 60-20 can each be drawn.
    const PairDraw add = pairs(10, 89, 10, 89, [](N a, N b) { return a + b < 100; });
    const PairDraw sub = pairs(20, 99, 10, 89, [](N a, N b) { return b < a && a - b >= 5; });
    return story_row({{"合并", 1, put_together(add)},
                      {"剩余", 1, remain(sub)},
                      {"比多少", 1, compare_difference(sub)},
                      {"求较大数", 1, find_larger(add)},
                      {"求较小数", 1, find_smaller(sub)},
                      {"两步", 1, chain({Steps::sub_add, Steps::add_sub}, 5, 40, 99)}});
}

// Grade two, second semester: 整百、整千数.
KnowledgeRow hundreds_and_thousands() {
    // The two places are drawn independently and never overlap, so the sum needs no carry:
    // 3000+500=3500, at most 8900.
    const PairDraw thousand_and_hundreds = [](RandomEngine& random) {
        return Pair{1000 * random_between(random, 1, 8), 100 * random_between(random, 1, 9)};
    };
    // Counts of hundreds may add up to ten here, so 400+600=1000 is allowed, where whole_tens
    // stops short of 100.
    const PairDraw hundreds_sum =
        tens_of(pairs(1, 9, 1, 9, [](N a, N b) { return a + b <= 10; }), 100);
    // The minuend goes up to ten hundreds, so 1000-900=100 is possible.
    const PairDraw hundreds_difference =
        tens_of(pairs(2, 10, 1, 9, [](N a, N b) { return b < a; }), 100);
    return story_row({{"求较大数", 1, find_larger(thousand_and_hundreds)},
                      {"合并", 1, put_together(hundreds_sum)},
                      {"剩余", 1, remain(hundreds_difference)},
                      {"比多少", 1, compare_difference(hundreds_difference)}});
}

}  // namespace

// Each grade's rows are filed against the caller's entries in their own add_rows call. A serial
// belongs to its grade's catalog, so the same row has different ones: add_within_5 is 25 in 学龄前
// and 29 in 一年级. The two lists must be renumbered separately, and 学龄前 uses five_to_two_plus at
// both 44 and 45.
void add_lower_rows(RowEntries& entries) {
    // 学龄前's copies of grade one's units, at their own serials.
    add_rows(entries, "学龄前", "知识运用",
             {knowledge_entry(25, add_within_5()),
              knowledge_entry(26, subtract_within_5()),
              knowledge_entry(27, zero_stories()),
              knowledge_entry(28, review_within_5()),
              knowledge_entry(31, within_7()),
              knowledge_entry(33, within_9()),
              knowledge_entry(35, of_10()),
              knowledge_entry(36, chains_within_10()),
              knowledge_entry(37, mixed_within_10()),
              knowledge_entry(38, review_within_10()),
              knowledge_entry(40, ten_and_ones()),
              knowledge_entry(42, nine_plus()),
              knowledge_entry(43, eight_seven_six_plus()),
              knowledge_entry(44, five_to_two_plus()),
              knowledge_entry(45, five_to_two_plus()),
              knowledge_entry(46, carrying_review()),
              knowledge_entry(51, teen_minus_9()),
              knowledge_entry(53, teen_minus_8_7_6()),
              knowledge_entry(54, teen_minus_5_to_2()),
              knowledge_entry(55, borrowing_uses()),
              knowledge_entry(56, borrowing_review()),
              knowledge_entry(60, tens_and_ones()),
              knowledge_entry(63, money_simple()),
              knowledge_entry(64, whole_tens()),
              knowledge_entry(65, two_digit_plus_ones_tens()),
              knowledge_entry(66, two_digit_minus_ones_tens()),
              knowledge_entry(68, fewer_than_stories()),
              knowledge_entry(69, within_100_first())});
    // The row functions were already called for the list above, so these calls return the existing
    // rows and build nothing new.
    add_rows(entries, "一年级", "知识运用",
             {knowledge_entry(29, add_within_5()),
              knowledge_entry(30, subtract_within_5()),
              knowledge_entry(31, zero_stories()),
              knowledge_entry(32, review_within_5()),
              knowledge_entry(35, within_7()),
              knowledge_entry(37, within_9()),
              knowledge_entry(39, of_10()),
              knowledge_entry(40, chains_within_10()),
              knowledge_entry(41, mixed_within_10()),
              knowledge_entry(42, review_within_10()),
              knowledge_entry(44, ten_and_ones()),
              knowledge_entry(46, nine_plus()),
              knowledge_entry(47, eight_seven_six_plus()),
              knowledge_entry(48, five_to_two_plus()),
              knowledge_entry(49, carrying_review()),
              knowledge_entry(78, teen_minus_9()),
              knowledge_entry(79, teen_minus_8_7_6()),
              knowledge_entry(80, teen_minus_5_to_2()),
              knowledge_entry(81, borrowing_uses()),
              knowledge_entry(82, borrowing_review()),
              knowledge_entry(86, tens_and_ones()),
              knowledge_entry(89, money_simple()),
              knowledge_entry(90, whole_tens()),
              knowledge_entry(91, two_digit_plus_ones_tens()),
              knowledge_entry(92, two_digit_minus_ones_tens()),
              knowledge_entry(94, fewer_than_stories()),
              knowledge_entry(95, within_100_first())});
    // These rows serve one grade only, so they are built in place and not kept in statics. Each
    // flag picks one half of a pair of units: false gives the facts without a carry or borrow,
    // true those with one.
    add_rows(
        entries, "二年级", "知识运用",
        {knowledge_entry(26, sums_row(false)), knowledge_entry(27, sums_row(true)),
         knowledge_entry(28, differences_row(false)), knowledge_entry(29, differences_row(true)),
         knowledge_entry(30, story_row({{"连加", 1, chain({Steps::add_add}, 5, 40, 99)},
                                        {"连减", 1, chain({Steps::sub_sub}, 5, 40, 99)}})),
         knowledge_entry(
             31, story_row({{"加减混合", 1, chain({Steps::sub_add, Steps::add_sub}, 5, 40, 99)}})),
         knowledge_entry(32, review_within_100()), knowledge_entry(83, hundreds_and_thousands())});
}

}  // namespace qinghe::word_problems
