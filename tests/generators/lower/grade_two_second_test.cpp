// Grade two, second semester: exact divisions, fill-in products, mixed operations,
// remainders, comparisons, number order and whole hundreds and thousands.

#include <gtest/gtest.h>

#include <set>

#include "lower_batch_support.h"
#include "question_shapes.h"

namespace qinghe::testing {
namespace {

// Checks divisions, fill-in products, mixed operations and larger round numbers by reading the
// numbers back from the question and recomputing the answer. Most types go through the shape table
// and the parameterized test. A type whose form changes halfway through the batch, and the number
// sequences that depend on the question before, have their own tests. Further tests look at many
// questions together, to show that the ends of a range, mixed sizes and zero differences really
// occur.
constexpr int kBatches = 30;

const std::string kDivision = R"((\d+)÷(\d+)=)";

// The captured numbers are the visible factor and then the product, and the blanked factor is the
// answer. Reading it with stoi throws if the answer does not begin with a number.
std::vector<Shape> fill_in_products() {
    return {{"a×(   )=p", R"((\d)×\(   \)=(\d+))",
             [](Numbers n, AnswerText a) {
                 // With equal factors the first one is blanked, so this shape never has a = b.
                 const int b = std::stoi(a);
                 return in(n[0], 1, 9) && in(b, 1, 9) && n[1] == n[0] * b && n[0] != b;
             }},
            {"(   )×b=p", R"(\(   \)×(\d)=(\d+))", [](Numbers n, AnswerText a) {
                 const int f = std::stoi(a);
                 // Equal factors are allowed here, unlike in the shape above: 3×3=9 appears only
                 // as (   )×3=9.
                 return in(n[0], 1, 9) && in(f, 1, 9) && n[1] == f * n[0];
             }}};
}

// p ÷ d = q exactly, with the divisor and the quotient in their ranges.
Shape exact_division(std::function<bool(int divisor, int quotient)> ranges) {
    return {"p÷d", kDivision, [ranges](Numbers n, AnswerText a) {
                const int quotient = std::stoi(a);
                // Multiplying back proves exactness without dividing: 42÷6 with 7 passes, while
                // 43÷6 fits no whole quotient. The zero test is needed because 0÷0 would satisfy
                // the product for any answer.
                return n[1] != 0 && n[0] == n[1] * quotient && ranges(n[1], quotient);
            }};
}

bool hundreds_or_thousands(int n) {
    // Only one leading digit followed by zeros passes: 900 and 4000 do, but 1100 does not, as it
    // is eleven hundreds and no whole thousand. Zero fails both halves.
    return (n % 100 == 0 && in(n / 100, 1, 9)) || (n % 1000 == 0 && in(n / 1000, 1, 9));
}

std::vector<TypeShapes> grade_two_second_shapes() {
    // Only > and < are built from this, so an answer of = would fit no shape of the type.
    const auto compare = [](std::string sign) {
        return Shape{"answer " + sign, R"((\d+) □ (\d+))", [sign](Numbers n, AnswerText a) {
                         return in(n[0], 1000, 9999) && in(n[1], 1000, 9999) &&
                                a == comparison_sign(n[0], n[1]) && a == sign;
                     }};
    };
    // The value function gets the numbers in printed order, so each form names its parameters to
    // match. The dividing forms return -1 for an inexact division or a quotient outside 1 to 9;
    // valid values there start at 20-9=11, so a correct answer can't be confused with it.
    const auto mixed = [](std::string name, std::string pattern,
                          std::function<int(int, int, int)> value) {
        return Shape{name, pattern,
                     [=](Numbers n, AnswerText a) { return is(a, value(n[0], n[1], n[2])); }};
    };
    // The numbers of 61 are a, b ← [1, 9], c ← [20, 99] and p = a × b.
    return {
        {"二年级_下册_口算练习_平均分_除法_55", fill_in_products()},
        {"二年级_下册_口算练习_用2_6的乘法口诀求商_56",
         {exact_division([](int d, int q) { return in(d, 1, 6) && in(q, 1, 6); })}},
        {"二年级_下册_口算练习_用7_8的乘法口诀求商_58",
         {exact_division([](int d, int q) { return in(d, 7, 8) && in(q, 1, 8); })}},
        {"二年级_下册_口算练习_用9的乘法口诀求商_59",
         {exact_division([](int d, int q) { return d == 9 && in(q, 1, 9); })}},
        {"二年级_下册_口算练习_表内除法_二__60",
         {exact_division([](int d, int q) { return in(d, 1, 9) && in(q, 1, 9); })}},
        {"二年级_下册_口算练习_混合运算_61",
         {mixed("a×b+c", R"(([1-9])×([1-9])\+([2-9]\d)=)",
                [](int a, int b, int c) { return a * b + c; }),
          mixed("c+a×b", R"(([2-9]\d)\+([1-9])×([1-9])=)",
                [](int c, int a, int b) { return c + a * b; }),
          mixed("c+p÷a", R"(([2-9]\d)\+(\d+)÷([1-9])=)",
                [](int c, int p, int a) { return p % a == 0 && in(p / a, 1, 9) ? c + p / a : -1; }),
          mixed(
              "c-p÷a", R"(([2-9]\d)-(\d+)÷([1-9])=)",
              [](int c, int p, int a) { return p % a == 0 && in(p / a, 1, 9) ? c - p / a : -1; })}},
        {"二年级_下册_口算练习_带括号的混合运算_62",
         {{"(p-q)×c", R"(\((\d+)-(\d+)\)×(\d)=)",
           [](Numbers n, AnswerText a) {
               // The bracket may be 0, so an answer of 0 is allowed. Example: (45-38)×6 has
               // bracket 7 and answer 42.
               return in(n[0] - n[1], 0, 9) && in(n[1], 1, 99) && in(n[2], 2, 9) &&
                      is(a, (n[0] - n[1]) * n[2]);
           }},
          {"c×(p-q)", R"((\d)×\((\d+)-(\d+)\)=)",
           [](Numbers n, AnswerText a) {
               // The factor is printed first here, so it is n[0] and the bracket uses n[1] and
               // n[2].
               return in(n[1] - n[2], 0, 9) && in(n[2], 1, 99) && in(n[0], 2, 9) &&
                      is(a, (n[1] - n[2]) * n[0]);
           }},
          {"(m-d)÷g", R"(\((\d+)-(\d+)\)÷(\d)=)",
           [](Numbers n, AnswerText a) {
               const int bracket = n[0] - n[1];
               // The divisor's range is tested first, which keeps the remainder and the division
               // from running with 0. For (50-8)÷6 the bracket is 42 and the quotient 7.
               return in(n[2], 1, 9) && in(n[1], 2, 99) && bracket % n[2] == 0 &&
                      in(bracket / n[2], 2, 9) && is(a, bracket / n[2]);
           }}}},
        {"二年级_下册_口算练习_有余数的除法_63",
         {{"n÷d", R"((\d+)÷(\d)= \(  \) …… \(  \))",
           [](Numbers n, AnswerText a) {
               // The answer is one text with both parts, so 47÷6 must give 7……5. This check alone
               // would accept a remainder of 0; the separate remainder test excludes it.
               return in(n[0], 2, 81) && in(n[1], 2, 9) &&
                      a == std::to_string(n[0] / n[1]) + "……" + std::to_string(n[0] % n[1]);
           }}}},
        {"二年级_下册_口算练习_万以内的数比大小_64", {compare(">"), compare("<")}},
        {"二年级_下册_口算练习_整百_整千数加减法_66",
         {{"x+y", R"((\d+)\+(\d+)=)",
           [](Numbers n, AnswerText a) {
               return hundreds_or_thousands(n[0]) && hundreds_or_thousands(n[1]) &&
                      is(a, n[0] + n[1]);
           }},
          {"p-q", R"((\d+)-(\d+)=)",
           [](Numbers n, AnswerText a) {
               // Equal numbers are allowed, so a difference of 0 passes.
               return hundreds_or_thousands(n[0]) && hundreds_or_thousands(n[1]) && n[0] >= n[1] &&
                      is(a, n[0] - n[1]);
           }}}},
    };
}

class GradeTwoSecondShapes : public ::testing::TestWithParam<TypeShapes> {};

TEST_P(GradeTwoSecondShapes, EveryQuestionFitsItsTypeAndEveryFormAppears) {
    expect_shapes(GetParam(), run_batches(GetParam().key, kBatches));
}

INSTANTIATE_TEST_SUITE_P(AllTypes, GradeTwoSecondShapes,
                         ::testing::ValuesIn(grade_two_second_shapes()), [](const auto& info) {
                             // Only the serial after the last underscore goes into the test name,
                             // since the rest of the key is not ASCII. Serials must therefore
                             // differ within this table.
                             return "serial_" +
                                    info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

// The shape table has no notion of position in a batch, so this type is split by hand and each
// half is checked against its own shapes.
TEST(GradeTwoSecondEdges, FiftyFillInProductsThenFiftyDivisions) {
    const auto products = fill_in_products();
    const Shape division = exact_division([](int d, int q) { return in(d, 1, 6) && in(q, 1, 6); });
    for (int seed = 1; seed <= 10; ++seed) {
        const Batch batch = run_generator("二年级_下册_口算练习_表内除法_一__57", seed);
        // The size must be certain before the iterators are moved 50 places in.
        ASSERT_EQ(batch.records.size(), 100u);
        const std::vector<QuestionRecord> first(batch.records.begin(), batch.records.begin() + 50);
        const std::vector<QuestionRecord> second(batch.records.begin() + 50, batch.records.end());
        for (const QuestionRecord& record : first) {
            EXPECT_NE(record.question.find("(   )"), std::string::npos) << record.question;
        }
        // The text in front is only a label for this half, not a key that a generator is run with.
        expect_shapes({"57 first half", products}, first);
        for (const QuestionRecord& record : second) {
            EXPECT_EQ(record.question.find("(   )"), std::string::npos) << record.question;
        }
        expect_shapes({"57 second half", {division}}, second);
    }
}

// The quotient is one of the multiplication table's, 1 … 9, and a remainder is left, 1 …
// d − 1: n = q·d + r read back from the question, both ends of each range seen.
TEST(GradeTwoSecondEdges, RemaindersComeFromTheTableAndAreNeverZero) {
    std::set<int> quotients;
    // Storing the distance to the divisor puts the largest remainder at 1 whatever the divisor is:
    // 47÷6 leaves 5 and stores 6-5=1.
    std::set<int> remainders_below_divisor;  // d − r
    for (const QuestionRecord& record :
         run_batches("二年级_下册_口算练习_有余数的除法_63", kBatches)) {
        const std::vector<int> n = numbers_in(record.question);
        const std::vector<int> qr = numbers_in(record.answer);
        ASSERT_EQ(qr.size(), 2u) << record.answer;
        EXPECT_EQ(n[0], qr[0] * n[1] + qr[1]) << record.question;
        EXPECT_TRUE(in(qr[0], 1, 9)) << record.question;
        // The upper limit depends on the divisor of the same question, so a remainder of 5 is fine
        // for 6 but not for 5.
        EXPECT_TRUE(in(qr[1], 1, n[1] - 1)) << record.question;
        quotients.insert(qr[0]);
        remainders_below_divisor.insert(n[1] - qr[1]);
    }
    EXPECT_EQ(quotients, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(remainders_below_divisor.count(1)) << "a remainder of d − 1";
}

TEST(GradeTwoSecondEdges, WholeHundredsAndThousandsMixAndDifferencesReachZero) {
    bool mixed = false;
    bool zero = false;
    for (const QuestionRecord& record :
         run_batches("二年级_下册_口算练习_整百_整千数加减法_66", 10)) {
        const std::vector<int> n = numbers_in(record.question);
        // The inequality of the two tests is true when exactly one number is below 1000, as in
        // 300+4000. One such question in the whole run is enough.
        mixed = mixed || ((n[0] < 1000) != (n[1] < 1000));
        zero = zero || record.answer == "0";
    }
    EXPECT_TRUE(mixed);
    EXPECT_TRUE(zero);
}

// Counting back by a round step, as pupils count in ones, tens, hundreds and thousands.
TEST(GradeTwoSecondEdges, NumberOrderCountsBackByRoundStepsWithoutRepeatingTheStart) {
    // The same set serves twice: each step must belong to it, and at the end the steps seen must
    // equal it.
    const std::set<int> round_steps = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
    std::set<int> steps;
    for (int seed = 1; seed <= kBatches; ++seed) {
        const Batch batch = run_generator("二年级_下册_口算练习_万以内数的顺序_65", seed);
        ASSERT_EQ(batch.records.size(), 100u);
        // Starting again at 0 limits the comparison to neighbours within one batch; a valid start
        // is at least 1000.
        int previous_start = 0;
        for (const QuestionRecord& record : batch.records) {
            const std::vector<int> terms = number_order_terms(record);
            ASSERT_EQ(terms.size(), 4u) << record.question;
            const int step = terms[0] - terms[1];
            EXPECT_TRUE(round_steps.count(step)) << record.question;
            steps.insert(step);
            // Measuring from the first term ties the later terms to one step: 8000, 7500, 7000,
            // 6500 has step 500, so the third is 8000-1000.
            EXPECT_EQ(terms[2], terms[0] - 2 * step) << record.question;
            EXPECT_EQ(terms[3], terms[0] - 3 * step) << record.question;
            EXPECT_GE(terms[3], 0);
            // The start is one step above the first term and is not printed; in the example it is
            // 8500.
            const int start = terms[0] + step;
            EXPECT_TRUE(in(start, 1000, 9999));
            EXPECT_NE(start, previous_start);
            previous_start = start;
        }
    }
    // This fails if even one of the eleven steps never came up in the run.
    EXPECT_EQ(steps, round_steps);
}

TEST(GradeTwoSecondCoverage, EveryFillInProductTurnsUp) {
    std::set<std::string> questions;
    for (const QuestionRecord& record : run_batches("二年级_下册_口算练习_平均分_除法_55", 40)) {
        questions.insert(record.question);
    }
    // 81 equations, each with either factor blanked; equal factors give one question only.
    EXPECT_EQ(questions.size(), 81u * 2 - 9);
}

}  // namespace
}  // namespace qinghe::testing
