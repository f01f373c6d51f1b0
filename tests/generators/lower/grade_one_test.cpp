// Grade one: every question of many seeded batches fits its type's ranges, carry or borrow
// rule and text, every form of a type turns up, and the sequences keep their own rules.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lower_batch_support.h"
#include "question_shapes.h"

namespace qinghe::testing {
namespace {

// Pairs a generator key with the shapes its questions may take and runs the pairs as a
// parameterized test. A shape is a name, a regex whose groups capture the printed numbers, and a
// check that recomputes the answer from those numbers. Small factories build the common shapes,
// and grade_one_shapes combines them with range and carry rules. What a single question can't
// show, such as order within a batch, full coverage and the share of each form, is tested
// separately below. The batch count must be high enough for the rarer forms to turn up.
constexpr int kBatches = 40;

const std::string kSum2 = R"((\d+)\+(\d+)=)";
const std::string kDifference2 = R"((\d+)-(\d+)=)";
// The box takes several bytes in UTF-8 and std::regex over char matches it byte by byte, so it
// works as a literal but could not take a quantifier or sit in a bracket class.
const std::string kCompare = R"((\d+) □ (\d+))";

// The rule gets the operands in printed order, so a form printed the other way round needs a rule
// with its parameters exchanged. It is captured by value because the shape outlives this call.
Shape sum_of_two(std::string name, std::function<bool(int, int)> allowed) {
    return {std::move(name), kSum2, [allowed](Numbers n, AnswerText a) {
                return allowed(n[0], n[1]) && is(a, n[0] + n[1]);
            }};
}
// The order of the operands is tested before the rule, so a rule such as digits(1, 5) need not
// exclude negative results itself: 2-5 fails here, while 5-5 with answer 0 passes.
Shape difference_of_two(std::string name, std::function<bool(int, int)> allowed) {
    return {std::move(name), kDifference2, [allowed](Numbers n, AnswerText a) {
                return n[0] >= n[1] && allowed(n[0], n[1]) && is(a, n[0] - n[1]);
            }};
}
// One shape per possible answer, so that each answer is seen.
std::vector<Shape> comparisons(int low, int high, bool with_equal) {
    std::vector<Shape> shapes;
    for (std::string sign : {">", "<", "="}) {
        // With no shape for =, a question answered = passes none of the checks, which holds a type
        // without equal pairs to that rule.
        if (sign == "=" && !with_equal)
            continue;
        // The pattern is the same for each sign, so the answer tells the shapes apart: 3 □ 5
        // answered < passes only the < shape. The lambda copies sign because the loop variable is
        // gone by the time the check runs.
        shapes.push_back({"answer " + sign, kCompare, [=](Numbers n, AnswerText a) {
                              return in(n[0], low, high) && in(n[1], low, high) &&
                                     a == comparison_sign(n[0], n[1]) && a == sign;
                          }});
    }
    return shapes;
}
// signs holds the two operators in order. The rule gets the three operands and the final value but
// not the value after the first step, so a rule that forbids a negative first step has to say so
// through the operands, as x >= y does.
Shape three(std::string name, std::string signs, std::function<bool(int, int, int, int)> allowed) {
    // The first two raw strings end in a backslash that escapes the operator joined after them,
    // since a bare + would be a quantifier. Beginning with a std::string makes the following +
    // signs concatenate instead of doing pointer arithmetic.
    const std::string pattern =
        std::string(R"((\d+)\)") + signs[0] + R"((\d+)\)" + signs[1] + R"((\d+)=)";
    return {std::move(name), pattern, [=](Numbers n, AnswerText a) {
                // Both operators have equal rank, so the work goes left to right: 12-5+3 gives 7,
                // then 10.
                const int first = signs[0] == '+' ? n[0] + n[1] : n[0] - n[1];
                const int value = signs[1] == '+' ? first + n[2] : first - n[2];
                return allowed(n[0], n[1], n[2], value) && is(a, value);
            }};
}
auto digits(int low, int high) {
    return [=](int x, int y) { return in(x, low, high) && in(y, low, high); };
}

// Serials 13 and 14 share these: x, y, z from 1 to 19.
std::vector<Shape> up_to_twenty() {
    // The limit of 20 below applies to the end value, not to the first step: 15+9-4 passes with 24
    // on the way and 20 at the end. Only x-y-z must leave at least 1.
    auto xyz = [](int x, int y, int z) { return in(x, 1, 19) && in(y, 1, 19) && in(z, 1, 19); };
    return {
        three("x+y+z", "++", [=](int x, int y, int z, int v) { return xyz(x, y, z) && v <= 20; }),
        three("x+y-z", "+-",
              [=](int x, int y, int z, int v) { return xyz(x, y, z) && y >= z && v <= 20; }),
        three("x-y-z", "--",
              [=](int x, int y, int z, int v) { return xyz(x, y, z) && x >= y && in(v, 1, 20); }),
        three("x-y+z", "-+",
              [=](int x, int y, int z, int v) { return xyz(x, y, z) && x >= y && v <= 20; }),
    };
}

// Shapes of one type may overlap: 7+6 passes both f+x and x+f of serial 16. Serial 65 is absent
// because its sequences need the neighbouring question as well, and it has its own test.
std::vector<TypeShapes> grade_one_shapes() {
    // The first number is at least 10 and the second at most 9, so a difference under this rule is
    // at least 1.
    auto teen_digit = [](int x, int y) { return in(x, 10, 19) && in(y, 1, 9); };
    auto teen_minus = [](int low, int high) {
        return [=](int m, int s) { return in(m, 10, 19) && in(s, low, high); };
    };
    // A two-digit number 10a + u (tens a in 1 … top, units 1 … 9) and a digit c.
    auto number_and_digit = [](int top, std::function<bool(int, int)> units_rule) {
        return [=](int n, int c) {
            // A units digit of 0 is refused, so 40 does not count here. The units rule sees only
            // units: for 34+5 it gets 4 and 5.
            return in(n / 10, 1, top) && in(n % 10, 1, 9) && in(c, 1, 9) && units_rule(n % 10, c);
        };
    };
    auto swapped = [](std::function<bool(int, int)> rule) {
        // For 5+34 this is called with 5 and 34 and passes on 34 and 5, so one rule serves both
        // printed orders.
        return [=](int x, int y) { return rule(y, x); };
    };
    auto ten_and = [](int low, int high) {
        // The whole ten is the first parameter. Forms that print it second, such as 47-40, go
        // through swapped.
        return [=](int t, int n) { return whole_ten(t) && in(n, low, high); };
    };
    // Serial 14 has the four three-number forms of serial 13 and, added here, a two-number sum and
    // difference.
    std::vector<Shape> fourteen = up_to_twenty();
    fourteen.push_back(
        sum_of_two("x+y", [=](int x, int y) { return teen_digit(x, y) && x + y <= 20; }));
    fourteen.push_back(difference_of_two("x-y", teen_digit));
    // Tens may go up to 9 because without a carry the largest sum is 99.
    const auto no_carry = number_and_digit(9, [](int u, int c) { return u + c <= 9; });
    // Tens stop at 8 because the carry adds one more: the largest sum is 89+9=98, whereas a 9
    // would let in 95+7=102.
    const auto carry = number_and_digit(8, [](int u, int c) { return u + c >= 10; });
    return {
        {"一年级_上册_口算练习_5以内的数比大小_1", comparisons(1, 5, true)},
        {"一年级_上册_口算练习_5以内的加法_2", {sum_of_two("x+y", digits(1, 5))}},
        {"一年级_上册_口算练习_5以内的减法_3", {difference_of_two("x-y", digits(1, 5))}},
        {"一年级_上册_口算练习_1_5的认识和加减法_4",
         {difference_of_two("p-q", digits(1, 5)), sum_of_two("y+x", digits(1, 5))}},
        {"一年级_上册_口算练习_6_10的加法_5",
         {sum_of_two("x+y", [](int x, int y) { return digits(1, 9)(x, y) && in(x + y, 6, 10); })}},
        {"一年级_上册_口算练习_10以内减法_6", {difference_of_two("x-y", digits(1, 10))}},
        {"一年级_上册_口算练习_6_10的认识和加减法_7",
         {sum_of_two("x+y", [](int x, int y) { return digits(1, 9)(x, y) && x + y <= 10; }),
          difference_of_two("p-q", digits(1, 9)),
          {"x+(   )=s", R"((\d+)\+\(   \)=(\d+))",
           [](Numbers n, AnswerText a) {
               // The blank has no capture group, so n[0] is the known addend and n[1] the sum. In
               // 3+(   )=8 the missing number is 8-3=5, and its range is checked through that
               // difference.
               return in(n[0], 1, 9) && in(n[1] - n[0], 1, 9) && n[1] <= 10 && is(a, n[1] - n[0]);
           }},
          {"(   )+y=s", R"(\(   \)\+(\d+)=(\d+))",
           [](Numbers n, AnswerText a) {
               // Here too the numbers are the known addend and then the sum, although the blank is
               // printed first.
               return in(n[0], 1, 9) && in(n[1] - n[0], 1, 9) && n[1] <= 10 && is(a, n[1] - n[0]);
           }}}},
        {"一年级_上册_口算练习_连加_8",
         {three("x+y+z", "++",
                [](int x, int y, int z, int v) {
                    return in(x, 1, 9) && in(y, 1, 9) && in(z, 1, 9) && v <= 10;
                })}},
        {"一年级_上册_口算练习_连减_9",
         {three("x-y-z", "--",
                [](int x, int y, int z, int v) {
                    // A final value of at least 0 also keeps the first step from going negative,
                    // since z only takes more away.
                    return in(x, 1, 10) && in(y, 1, 9) && in(z, 1, 9) && v >= 0;
                })}},
        {"一年级_上册_口算练习_加减混合_10",
         {three("x+y-z", "+-",
                [](int x, int y, int z, int v) {
                    // The first step is limited as well: 8+5-4 ends at 9 but is refused because
                    // 8+5 passes 10.
                    return in(x, 1, 10) && in(y, 1, 9) && in(z, 1, 9) && x + y <= 10 && v >= 0;
                }),
          three("x-y+z", "-+",
                [](int x, int y, int z, int v) {
                    // x >= y is needed besides the limit on the value: 3-5+4 ends at 2 but goes
                    // below zero on the way.
                    return in(x, 1, 10) && in(y, 1, 9) && in(z, 1, 9) && x >= y && v <= 10;
                })}},
        {"一年级_上册_口算练习_十加几与相应的减法_11",
         {{"10+x", R"(10\+(\d+)=)",
           [](Numbers n, AnswerText a) { return in(n[0], 1, 10) && is(a, 10 + n[0]); }},
          {"x+10", R"((\d+)\+10=)",
           [](Numbers n, AnswerText a) { return in(n[0], 1, 10) && is(a, 10 + n[0]); }},
          {"y-u", kDifference2,
           [](Numbers n, AnswerText a) {
               // The number taken away must be the units digit, as in 17-7, which is why the
               // answer is fixed at 10. Starting at 11 excludes 10-0.
               return in(n[0], 11, 19) && n[1] == n[0] - 10 && a == "10";
           }}}},
        {"一年级_上册_口算练习_十几加几与相应的减法_12",
         {sum_of_two("x+y", teen_digit), difference_of_two("x-y", teen_digit)}},
        {"一年级_上册_口算练习_11_20的简单加减混合_13", up_to_twenty()},
        {"一年级_上册_口算练习_11_20各数的认识_14", fourteen},
        {"一年级_上册_口算练习_9加几_15",
         {{"9+x", R"(9\+(\d+)=)",
           [](Numbers n, AnswerText a) { return in(n[0], 1, 9) && is(a, 9 + n[0]); }},
          {"x+9", R"((\d+)\+9=)",
           [](Numbers n, AnswerText a) { return in(n[0], 1, 9) && is(a, 9 + n[0]); }}}},
        {"一年级_上册_口算练习_8_7_6加几_16",
         {sum_of_two("f+x", [](int f, int x) { return in(f, 6, 8) && in(x, 1, 9); }),
          sum_of_two("x+f", [](int x, int f) { return in(f, 6, 8) && in(x, 1, 9); })}},
        {"一年级_上册_口算练习_5_4_3_2加几_17",
         {sum_of_two("f+x", [](int f, int x) { return in(f, 2, 5) && in(x, 1, 9); }),
          sum_of_two("x+f", [](int x, int f) { return in(f, 2, 5) && in(x, 1, 9); })}},
        {"一年级_上册_口算练习_20以内的进位加法_18",
         {sum_of_two("x+y", [](int x, int y) { return digits(1, 9)(x, y) && x + y >= 10; })}},
        {"一年级_下册_口算练习_十几减9_61",
         {difference_of_two("m-9", [](int m, int s) { return in(m, 10, 19) && s == 9; })}},
        {"一年级_下册_口算练习_十几减8_7_6_62", {difference_of_two("m-s", teen_minus(6, 8))}},
        {"一年级_下册_口算练习_十几减5_4_3_2_63", {difference_of_two("m-s", teen_minus(2, 5))}},
        {"一年级_下册_口算练习_20以内的退位减法_64",
         {difference_of_two("m-s",
                            [=](int m, int s) { return teen_minus(1, 9)(m, s) && m - s <= 9; })}},
        {"一年级_下册_口算练习_100以内的数比大小_66", comparisons(1, 99, false)},
        {"一年级_下册_口算练习_整十数加一位数及相应的减法_67",
         {sum_of_two("t+u", ten_and(1, 9)), sum_of_two("u+t", swapped(ten_and(1, 9))),
          difference_of_two("n-t", swapped(ten_and(1, 99)))}},
        {"一年级_下册_口算练习_整十数加_减整十数_68",
         {sum_of_two("t1+t2",
                     [](int x, int y) { return whole_ten(x) && whole_ten(y) && x + y <= 100; }),
          difference_of_two("t1-t2",
                            [](int x, int y) { return whole_ten(x) && whole_ten(y) && x > y; })}},
        {"一年级_下册_口算练习_两位数加一位数_整十数_不进位__69",
         {sum_of_two("n+c", no_carry), sum_of_two("c+n", swapped(no_carry)),
          sum_of_two("n+t",
                     [=](int n, int t) { return swapped(ten_and(10, 99))(n, t) && n + t <= 100; }),
          sum_of_two("t+n", [=](int t, int n) { return ten_and(10, 99)(t, n) && n + t <= 100; })}},
        {"一年级_下册_口算练习_两位数加一位数_进位__70",
         {sum_of_two("n+c", carry), sum_of_two("c+n", swapped(carry))}},
        {"一年级_下册_口算练习_两位数减一位数_整十数_不退位__71",
         {difference_of_two("n-c", number_and_digit(8, [](int u, int c) { return u >= c; })),
          difference_of_two("n-t", swapped(ten_and(10, 99)))}},
        {"一年级_下册_口算练习_两位数减一位数_退位__72",
         {difference_of_two("n-c", number_and_digit(8, [](int u, int c) { return u < c; }))}},
        {"一年级_下册_口算练习_100以内的加法和减法_一__73",
         {sum_of_two("x+y", [](int x, int y) { return digits(1, 99)(x, y) && x + y <= 100; }),
          difference_of_two("x-y", digits(1, 99))}},
    };
}

// The fixture is empty because the parameter carries both the key to run and the shapes to expect.
class GradeOneShapes : public ::testing::TestWithParam<TypeShapes> {};

TEST_P(GradeOneShapes, EveryQuestionFitsItsTypeAndEveryFormAppears) {
    expect_shapes(GetParam(), run_batches(GetParam().key, kBatches));
}

INSTANTIATE_TEST_SUITE_P(AllTypes, GradeOneShapes, ::testing::ValuesIn(grade_one_shapes()),
                         [](const auto& info) {
                             // Test names must be unique and made of ASCII letters, digits and
                             // underscores, so only the serial after the last underscore of the
                             // key is used: a key ending in _18 becomes serial_18. Two entries
                             // with the same serial would clash.
                             return "serial_" +
                                    info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

// The start value is not printed, so the test works it out from the step and compares it with that
// of the question before.
TEST(GradeOneNumberOrder, FallingSequencesThatNeverRepeatTheStartValue) {
    std::set<int> blanks_seen;
    for (int seed = 1; seed <= kBatches; ++seed) {
        const Batch batch = run_generator("一年级_下册_口算练习_100以内数的顺序_65", seed);
        ASSERT_EQ(batch.records.size(), 100u);
        EXPECT_EQ(batch.question_count, 100);
        int previous_start = 0;
        for (const QuestionRecord& record : batch.records) {
            ASSERT_TRUE(std::regex_match(record.question,
                                         std::regex(R"(((\d+|\(    \)),){3}(\d+|\(    \)))")))
                << record.question;
            // This stores a character offset, not a term index. A question with no blank would
            // store npos cast to int, an extra value that breaks the size check at the end.
            blanks_seen.insert(static_cast<int>(record.question.find("(    )")));
            const std::vector<int> t = number_order_terms(record);
            // This has to stop the test, because the lines below index four terms.
            ASSERT_EQ(t.size(), 4u);
            const int step = t[0] - t[1];
            EXPECT_TRUE(in(step, 1, 10)) << record.question;
            EXPECT_EQ(t[1] - t[2], step) << record.question;
            EXPECT_EQ(t[2] - t[3], step) << record.question;
            EXPECT_GE(t[3], 0);
            // The start lies one step above the first printed term: 90,85,80,75 has step 5 and
            // start 95.
            const int start = t[0] + step;
            EXPECT_TRUE(in(start, 40, 100)) << record.question;
            // The comparison value is reset to 0 for each batch, and no start in 40 to 100 equals
            // 0, so the first question has nothing to collide with.
            EXPECT_NE(start, previous_start) << record.question;
            previous_start = start;
        }
    }
    EXPECT_TRUE(blanks_seen.count(0)) << "a blank first, the question beginning with (    ),";
    // Four offsets stand for four positions because the first three terms have two digits: the
    // smallest third term is 40-3×10=10. The offsets are therefore 0, 3, 6 and 9.
    EXPECT_EQ(blanks_seen.size(), 4u) << "every position blanked";
}

TEST(GradeOneTwoPerPass, AdditionsAndSubtractionsAlternateStartingWithAnAddition) {
    for (int seed = 1; seed <= 10; ++seed) {
        const Batch batch = run_generator("一年级_下册_口算练习_100以内的加法和减法_一__73", seed);
        ASSERT_EQ(batch.records.size(), 100u);
        for (std::size_t i = 0; i < batch.records.size(); ++i) {
            const bool addition = batch.records[i].question.find('+') != std::string::npos;
            // Position matters here, so the records are read batch by batch in their order: even
            // indexes hold additions, odd ones subtractions.
            EXPECT_EQ(addition, i % 2 == 0) << i << ": " << batch.records[i].question;
        }
    }
}

// With the mended random source a few thousand questions show every question a type allows.
TEST(GradeOneCoverage, EveryAllowedQuestionTurnsUp) {
    struct Case {
        std::string key;
        std::size_t distinct;
    };
    // The counts are of distinct texts. Serial 18 has one partner for x=1, two for x=2 and so on
    // up to nine, 45 in total; serial 1 has 5×5 ordered pairs; serial 11 has 10+10-1+9.
    const Case cases[] = {
        {"一年级_上册_口算练习_20以内的进位加法_18", 45},  // x, y in 1 … 9, x + y ≥ 10
        {"一年级_上册_口算练习_5以内的数比大小_1", 25},
        {"一年级_下册_口算练习_20以内的退位减法_64", 45},  // m in 10 … 19, s in 1 … 9, m - s ≤ 9
        {"一年级_上册_口算练习_十加几与相应的减法_11", 28},  // 10+x, x+10 share 10+10; y-u
    };
    for (const Case& c : cases) {
        std::set<std::string> questions;
        for (const QuestionRecord& record : run_batches(c.key, 30))
            questions.insert(record.question);
        // Equality works both ways: a smaller set means an allowed question never came up, a
        // larger one that a question outside the rules did.
        EXPECT_EQ(questions.size(), c.distinct) << c.key;
    }
}

// Discard drops the form with the attempt, so forms whose test fails more often come out
// less often; redraw keeps the form, so every form keeps its share. Shares over 100
// batches, with what the other rule would give noted beside each.
TEST(GradeOneFormShares, DiscardAndRedrawKeepTheirOwnWeights) {
    // The operator signs of a question, in order ("12+3-4=" gives "+-").
    auto signs_of = [](const std::string& question) {
        std::string signs;
        // The first character belongs to the first number, so skipping it loses no operator.
        // substr(1) throws on an empty question.
        for (const char c : question.substr(1))
            if (c == '+' || c == '-')
                signs.push_back(c);
        return signs;
    };
    struct Case {
        std::string key;
        std::vector<std::pair<std::string, double>> shares;
    };
    // The 810 draws are 10×9×9 values of x, y and z. For form 2, a difference of 0 gives 9×9=81
    // passes and differences 1 to 9 give 81+64+…+1=285, together 366.
    const Case cases[] = {
        // Discard: 321 and 366 of the 810 draws pass forms 1 and 2 (redraw would give 0.5).
        {"一年级_上册_口算练习_加减混合_10", {{"+-", 321.0 / 687}, {"-+", 366.0 / 687}}},
        // Redraw: a quarter each (discard would give 0.15, 0.36, 0.13, 0.36).
        {"一年级_上册_口算练习_11_20的简单加减混合_13",
         {{"++", 0.25}, {"+-", 0.25}, {"--", 0.25}, {"-+", 0.25}}},
    };
    for (const Case& c : cases) {
        const std::vector<QuestionRecord> records = run_batches(c.key, 100);
        std::map<std::string, int> seen;
        for (const QuestionRecord& record : records)
            ++seen[signs_of(record.question)];
        for (const auto& [signs, share] : c.shares) {
            // Indexing the map gives 0 for a form that never appeared, so a missing form fails the
            // comparison below with a share of 0.
            const double measured = static_cast<double>(seen[signs]) / records.size();
            // The tolerance has to stay below the gap between the two rules: 321/687 is about
            // 0.467, which is 0.033 away from 0.5.
            EXPECT_NEAR(measured, share, 0.015) << c.key << " form " << signs;
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
