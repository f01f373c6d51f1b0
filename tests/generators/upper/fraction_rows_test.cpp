// Stacked fractions: the templates byte for byte, the grade-three fraction rows over seeded
// batches, and the grade-six products with their worked examples.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/content_text.h"
#include "generators/upper/fraction_templates.h"
#include "generators/upper/grade_six_questions.h"
#include "generators/upper/grade_three_rows.h"
#include "upper_batch_support.h"

namespace qinghe::testing {
namespace {

// Checks stacked fraction questions at two levels: templates called with fixed numbers must print
// exact text, and whole generated batches must fit patterns. A pattern captures the numbers from
// the printed lines, and a predicate then recomputes the answer from them in integers by
// cross-multiplying, so no rounding enters. Captures follow the printed order, top line first,
// which puts numerators before denominators. The shared answer pattern accepts a stacked fraction
// or a whole number, and two helpers turn either into a numerator and denominator.
TEST(FractionTemplates, FilledTextsKeepEverySpaceBarAndLineBreak) {
    struct Case {
        Question made;
        const char* question;
        const char* answer;
    };
    // Sums keep their denominator, so 3/8 + 5/8 prints 8 over 8, while products are reduced: 9/99
    // × 20.9 = 1881/990 = 19/10. The last argument of the products with a whole number or a
    // decimal picks the layout: 1 puts the fraction first, 2 puts it last.
    for (const Case& c : {
             Case{fraction_comparison(1, 4, 3, 4), " 1     3\r\n ━ □ ━ \r\n 4     4", "<"},
             Case{fraction_comparison(2, 4, 1, 2), " 2     1\r\n ━ □ ━ \r\n 4     2", "="},
             Case{fraction_comparison(5, 5, 7, 9), " 5     7\r\n ━ □ ━ \r\n 5     9", ">"},
             Case{like_fraction_sum(3, 5, 8), " 3    5\r\n ━ + ━ = \r\n 8    8", " 8\r\n ━\r\n 8"},
             Case{like_fraction_sum(2, 1, 6), " 2    1\r\n ━ + ━ = \r\n 6    6", " 3\r\n ━\r\n 6"},
             Case{fraction_times_whole(3, 4, 4, 1), " 3\r\n━━ × 4 =\r\n 4", "3"},
             Case{fraction_times_whole(4, 6, 3, 2), "       4\r\n3 × ━━  =\r\n       6", "2"},
             Case{fraction_times_whole(3, 4, 2, 1), " 3\r\n━━ × 2 =\r\n 4", " 3\r\n━━\r\n 2"},
             Case{fraction_times_fraction(9, 99, 9, 99), " 9      9\r\n━━ × ━━ =\r\n 99     99",
                  " 1\r\n━━\r\n 121"},
             Case{fraction_times_fraction(2, 3, 3, 4), " 2      3\r\n━━ × ━━ =\r\n 3     4",
                  " 1\r\n━━\r\n 2"},
             Case{fraction_times_decimal(1, 5, 2.3f, 1), " 1\r\n━━ × 2.3 =\r\n 5",
                  " 23\r\n━━\r\n 50"},
             Case{fraction_times_decimal(9, 99, 20.9f, 2),
                  "         9\r\n20.9 × ━━  =\r\n        99", " 19\r\n━━\r\n 10"},
             Case{fraction_times_decimal(3, 7, 2.5f, 1), " 3\r\n━━ × 2.5 =\r\n 7",
                  " 15\r\n━━\r\n 14"},
             Case{fraction_times_decimal(2, 5, 2.5f, 2), "         2\r\n2.5 × ━━  =\r\n        5",
                  "1"},
         }) {
        // The comparison is byte for byte, so spaces at the end of a line count as much as those
        // that place the numbers over the bars.
        EXPECT_EQ(printed_text(c.made.question), c.question);
        EXPECT_EQ(printed_text(c.made.answer), c.answer) << c.question;
    }
}

TEST(FractionTemplates, EuclidReducesToLowestTerms) {
    // This is 9/99 × 9/99 before reduction; 9801 = 81 × 121, so the common divisor is 81 itself.
    const FractionParts product = reduced({81, 9801});
    EXPECT_DOUBLE_EQ(product.numerator, 1);
    EXPECT_DOUBLE_EQ(product.denominator, 121);
}

// The three lines of a stacked question or answer.
const std::string kCompareShape =
    R"( ([1-9])     ([1-9])\r\n ━ □ ━ \r\n ([2-9])     ([2-9]) ⇒ ([<>=]))";
// The back reference makes both addends share a denominator. The answer's denominator has a group
// of its own, so the predicate has to compare it with group 3.
const std::string kSumShape =
    R"( ([1-9])    ([1-9])\r\n ━ \+ ━ = \r\n ([3-9])    \3 ⇒  (\d+)\r\n ━\r\n ([3-9]))";

// Compares a/b with c/d without dividing, which needs positive denominators. For 2/4 and 1/2 both
// products are 4, so the sign is "=".
std::string cross_sign(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    return a * d > c * b ? ">" : a * d < c * b ? "<" : "=";
}

TEST(GradeThreeFractionRows, ComparisonsStayAtMostOneAndAnswerByCrossProducts) {
    // Groups 1 and 2 are the two numerators and 3 and 4 the denominators, hence the crossed order
    // of the arguments to cross_sign.
    const auto compares = [](const Captures& c) {
        return c[1] <= c[3] && c[2] <= c[4] && c.text(5) == cross_sign(c[1], c[3], c[2], c[4]);
    };
    // The last form takes any valid comparison. The two before it are narrower cases of the same
    // shape, listed so that equal pairs and a left fraction such as 5/5 are asked for by name.
    expect_batches_fit("三年级_上册_口算练习_分数比大小_17",
                       {{"equal values", kCompareShape,
                         [=](const Captures& c) { return c.text(5) == "=" && compares(c); }},
                        {"a fraction equal to 1", kCompareShape,
                         [=](const Captures& c) { return c[1] == c[3] && compares(c); }},
                        {"comparison", kCompareShape, compares}});
}

TEST(GradeThreeFractionRows, SumsNeverExceedOneAndAreNotReduced) {
    const auto adds = [](const Captures& c) {
        return c[1] + c[2] <= c[3] && c[4] == c[1] + c[2] && c[5] == c[3];
    };
    // 2/6 + 1/6 must answer 3/6, not 1/2: the gcd of 3 shows that a reducible sum was left as it
    // is. A sum such as 8/8 likewise stays a fraction instead of becoming 1.
    expect_batches_fit(
        "三年级_上册_口算练习_分数的简单计算_18",
        {{"sum of d over d", kSumShape, [=](const Captures& c) { return c[4] == c[3] && adds(c); }},
         {"reducible sum kept", kSumShape,
          [=](const Captures& c) { return std::gcd(c[4], c[5]) > 1 && adds(c); }},
         {"sum", kSumShape, adds}});
}

// The answer in lowest terms over the denominator q, or a whole number (q = 1).
const std::string kAnswerShape = R"(( (\d+)\r\n━━\r\n (\d+)|(\d+)))";
// group is the number of the answer pattern's outer parenthesis; numerator, denominator and whole
// number follow it. With group 4, an answer of 3/2 leaves group 7 empty and is read from group 5,
// while a plain 3 is read from group 7.
std::int64_t answer_numerator(const Captures& c, int group) {
    return c.text(group + 3).empty() ? c[group + 1] : c[group + 3];
}
// A whole answer counts as p/1, so one identity serves both kinds of answer.
std::int64_t answer_denominator(const Captures& c, int group) {
    return c.text(group + 3).empty() ? c[group + 2] : 1;
}

TEST(GradeSixRows, FractionTimesWholeInBothLayouts) {
    // n/d × w = p/q exactly; the rules of the fractions are checked with the other rows'.
    const auto holds = [](std::int64_t n, std::int64_t d, std::int64_t w, std::int64_t p,
                          std::int64_t q) {
        // For 3/4 × 2 = 3/2 both sides are 12: 3 · 4 and 3 · 2 · 2.
        return n <= 9 && d <= 99 && w <= 99 && p * d == n * w * q;
    };
    expect_batches_fit(
        "六年级_上册_口算练习_分数乘整数_1",
        {{"fraction first", R"( (\d)\r\n━━ × (\d+) =\r\n (\d+) ⇒ )" + kAnswerShape,
          [=](const Captures& c) {
              // The denominator stands on the third line, so it is captured after the whole
              // number. Both layouts therefore yield n, w, d in that order.
              return holds(c[1], c[3], c[2], answer_numerator(c, 4), answer_denominator(c, 4));
          }},
         {"whole first", R"(       (\d)\r\n(\d+) × ━━  =\r\n       (\d+) ⇒ )" + kAnswerShape,
          [=](const Captures& c) {
              return holds(c[1], c[3], c[2], answer_numerator(c, 4), answer_denominator(c, 4));
          }}});
}

TEST(GradeSixRows, FractionTimesFraction) {
    expect_batches_fit(
        "六年级_上册_口算练习_分数乘分数_2",
        {{"product", R"( (\d)      (\d)\r\n━━ × ━━ =\r\n (\d+)     (\d+) ⇒ )" + kAnswerShape,
          [](const Captures& c) {
              // Four numbers precede the answer, so its outer group is 5. For 9/99 × 9/99 = 1/121
              // both sides are 9801.
              return c[3] <= 99 && c[4] <= 99 &&
                     answer_numerator(c, 5) * c[3] * c[4] == c[1] * c[2] * answer_denominator(c, 5);
          }}});
}

TEST(GradeSixRows, FractionTimesDecimalInBothLayouts) {
    // x = i.f with i in 2 … 20 and f in 1 … 9; p/q = (10i + f)·n over 10·d.
    const auto holds = [](std::int64_t n, std::int64_t d, std::int64_t whole, std::int64_t tenth,
                          std::int64_t p, std::int64_t q) {
        // The decimal enters as tenths, 20.9 as 209, which keeps the check exact: 9/99 × 20.9 =
        // 19/10 gives 19 · 10 · 99 = 209 · 9 · 10 = 18810.
        return d >= 2 && d <= 99 && whole >= 2 && whole <= 20 &&
               p * 10 * d == (10 * whole + tenth) * n * q;
    };
    expect_batches_fit(
        "六年级_上册_口算练习_分数乘小数_3",
        {{"fraction first", R"( (\d)\r\n━━ × (\d+)\.([1-9]) =\r\n (\d+) ⇒ )" + kAnswerShape,
          [=](const Captures& c) {
              // Captured order is n, whole, tenth, d, while holds takes d second.
              return holds(c[1], c[4], c[2], c[3], answer_numerator(c, 5),
                           answer_denominator(c, 5));
          }},
         {"decimal first", R"( {9}(\d)\r\n(\d+)\.([1-9]) × ━━  =\r\n {8}(\d+) ⇒ )" + kAnswerShape,
          [=](const Captures& c) {
              return holds(c[1], c[4], c[2], c[3], answer_numerator(c, 5),
                           answer_denominator(c, 5));
          }}});
}

TEST(GradeSixRows, BatchAsksForTallRows) {
    for (const char* key :
         {"六年级_上册_口算练习_分数乘整数_1", "六年级_上册_口算练习_分数乘分数_2",
          "六年级_上册_口算练习_分数乘小数_3"}) {
        const Batch batch = run_generator(key, 5);
        // The record list and question_count are separate fields of the batch, so each is held to
        // 100.
        EXPECT_EQ(batch.records.size(), 100u) << key;
        EXPECT_EQ(batch.question_count, 100) << key;
        EXPECT_EQ(batch.shape, SheetShape::fraction) << key;
    }
}

}  // namespace
}  // namespace qinghe::testing
