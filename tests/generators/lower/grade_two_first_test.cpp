// Grade two, first semester: the kept expressions' digits meet each type's carry, borrow or
// factor rule, answers are the expressions' values, and every form turns up.

#include <gtest/gtest.h>

#include <set>

#include "lower_batch_support.h"
#include "question_shapes.h"

namespace qinghe::testing {
namespace {

// Describes two-digit sums and differences and multiplication-table questions as shapes, then
// checks generated batches against them. The factories fix the printed pattern and the arithmetic,
// while the rule passed in decides which digits or factors a type allows. table_of and within
// supply the factor rules, used for plain products and for the products with a number added or
// taken away. A separate test counts distinct questions to show that three of the multiplication
// types reach their whole range.
constexpr int kBatches = 30;

int tens(int n) {
    return n / 10;
}
int units(int n) {
    return n % 10;
}
// The patterns ask for two digit characters but would accept a leading zero; this range check is
// what refuses 07.
bool two_digits(int n) {
    return in(n, 10, 99);
}

// The sum itself has no upper limit, so a type that needs one must state it in its rule.
Shape sum(std::function<bool(int, int)> rule) {
    return {"x+y", R"((\d\d)\+(\d\d)=)", [rule](Numbers n, AnswerText a) {
                return two_digits(n[0]) && two_digits(n[1]) && rule(n[0], n[1]) &&
                       is(a, n[0] + n[1]);
            }};
}
// Nothing here compares x with y, so the rule has to exclude negative results. A larger tens digit
// does that even with a borrow, as in 52-38=14.
Shape difference(std::function<bool(int, int)> rule) {
    return {"x-y", R"((\d\d)-(\d\d)=)", [rule](Numbers n, AnswerText a) {
                return two_digits(n[0]) && two_digits(n[1]) && rule(n[0], n[1]) &&
                       is(a, n[0] - n[1]);
            }};
}
Shape product(std::function<bool(int, int)> factors) {
    return {"a×b", R"((\d)×(\d)=)", [factors](Numbers n, AnswerText a) {
                return factors(n[0], n[1]) && is(a, n[0] * n[1]);
            }};
}
// The four multiply-then-add-or-subtract forms; the differences are at least 1.
std::vector<Shape> four_forms(std::function<bool(int, int)> factors) {
    // sign is 1 or -1 and multiplies the third number, so one check serves addition and
    // subtraction. low and high bound that number and must agree with the digit count in the
    // pattern.
    auto form = [factors](std::string name, std::string pattern, int low, int high, int sign) {
        return Shape{name, pattern, [=](Numbers n, AnswerText a) {
                         const int value = n[0] * n[1] + sign * n[2];
                         // Only the subtracting forms need the lower limit: 3×4-5=7 passes,
                         // 3×4-12=0 does not.
                         return factors(n[0], n[1]) && in(n[2], low, high) && is(a, value) &&
                                (sign > 0 || value >= 1);
                     }};
    };
    return {form("a×b+##", R"((\d)×(\d)\+(\d\d)=)", 10, 99, 1),
            form("a×b-##", R"((\d)×(\d)-(\d\d)=)", 10, 99, -1),
            form("a×b+#", R"((\d)×(\d)\+(\d)=)", 1, 9, 1),
            form("a×b-#", R"((\d)×(\d)-(\d)=)", 1, 9, -1)};
}

// One factor is n and the other at most n, in either order. For 5 that makes 5+5-1=9 pairs, as 5×5
// counts once; 5×6 is refused.
auto table_of(int n) {
    return [n](int a, int b) { return (a == n && in(b, 1, n)) || (b == n && in(a, 1, n)); };
}
// Both factors range freely up to n, which makes n×n ordered pairs.
auto within(int n) {
    return [n](int a, int b) { return in(a, 1, n) && in(b, 1, n); };
}

// The carry and borrow rules compare digits, not totals. The tens limit of serial 2 is taken
// before the carry, so 54+48 passes with tens 5+4=9 and units 12, although the sum is 102. In
// serials 3 and 4 equal units fit neither rule, so 57-27 is refused by both.
std::vector<TypeShapes> grade_two_first_shapes() {
    const std::string three = R"((\d\d)([-+])(\d\d)([-+])(\d\d)=)";
    return {
        {"二年级_上册_口算练习_两位数加两位数_不进位__1",
         {sum([](int x, int y) { return tens(x) + tens(y) <= 9 && units(x) + units(y) <= 9; })}},
        {"二年级_上册_口算练习_两位数加两位数_进位__2",
         {sum([](int x, int y) { return tens(x) + tens(y) <= 9 && units(x) + units(y) >= 10; })}},
        {"二年级_上册_口算练习_两位数减两位数_不退位__3",
         {difference([](int x, int y) { return tens(x) > tens(y) && units(x) > units(y); })}},
        {"二年级_上册_口算练习_两位数减两位数_退位__4",
         {difference([](int x, int y) { return tens(x) > tens(y) && units(x) < units(y); })}},
        {"二年级_上册_口算练习_连加_5",
         {{"x+y+z", R"((\d\d)\+(\d\d)\+(\d\d)=)",
           [](Numbers n, AnswerText a) { return is(a, n[0] + n[1] + n[2]); }}}},
        {"二年级_上册_口算练习_连减_6",
         {{"x-y-z", R"((\d\d)-(\d\d)-(\d\d)=)",
           [](Numbers n, AnswerText a) {
               const int v = n[0] - n[1] - n[2];
               // Zero is allowed at the end, as in 52-38-14. The tens rule covers only the first
               // subtraction; the second is held by v >= 0.
               return v >= 0 && tens(n[0]) > tens(n[1]) && is(a, v);
           }}}},
        {"二年级_上册_口算练习_加减混合_7",
         {{"x+y-z", R"((\d\d)\+(\d\d)-(\d\d)=)",
           [](Numbers n, AnswerText a) {
               const int v = n[0] + n[1] - n[2];
               // The tens rule compares the second and third numbers, not the first: 40+35-28
               // passes because 3 is more than 2.
               return v >= 0 && tens(n[1]) > tens(n[2]) && is(a, v);
           }}}},
        {"二年级_上册_口算练习_100以内的加法和减法_二__8",
         {sum([](int, int) { return true; }), difference([](int x, int y) { return x >= y; })}},
        {"二年级_上册_口算练习_5的乘法口诀_9", {product(table_of(5))}},
        {"二年级_上册_口算练习_2_3_4的乘法口诀_10", {product(within(4))}},
        {"二年级_上册_口算练习_2_5的乘加_乘减_11", four_forms(within(5))},
        {"二年级_上册_口算练习_6的乘法口诀_12", {product(table_of(6))}},
        {"二年级_上册_口算练习_6的乘加_乘减_13", four_forms(table_of(6))},
        {"二年级_上册_口算练习_表内乘法_一__14", {product(within(6))}},
        {"二年级_上册_口算练习_7的乘法口诀_15", {product(table_of(7))}},
        {"二年级_上册_口算练习_7的乘加_乘减_16", four_forms(table_of(7))},
        {"二年级_上册_口算练习_8的乘法口诀_17", {product(table_of(8))}},
        {"二年级_上册_口算练习_8的乘加_乘减_18", four_forms(table_of(8))},
        {"二年级_上册_口算练习_9的乘法口诀_19", {product(table_of(9))}},
        {"二年级_上册_口算练习_9的乘加_乘减_20", four_forms(table_of(9))},
        {"二年级_上册_口算练习_表内乘法_二__21", {product(within(9))}},
    };
}

class GradeTwoFirstShapes : public ::testing::TestWithParam<TypeShapes> {};

TEST_P(GradeTwoFirstShapes, EveryQuestionFitsItsTypeAndEveryFormAppears) {
    expect_shapes(GetParam(), run_batches(GetParam().key, kBatches));
}

INSTANTIATE_TEST_SUITE_P(AllTypes, GradeTwoFirstShapes,
                         ::testing::ValuesIn(grade_two_first_shapes()), [](const auto& info) {
                             // The keys are not ASCII, which test names require, so the name is
                             // built from the serial at the end of the key.
                             return "serial_" +
                                    info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

TEST(GradeTwoFirstCoverage, EveryAllowedQuestionTurnsUp) {
    struct Case {
        std::string key;
        std::size_t distinct;
    };
    // The full table has 9×9=81 ordered pairs and factors up to 4 have 4×4=16. 3×4 and 4×3 count
    // as two questions because their texts differ.
    const Case cases[] = {
        {"二年级_上册_口算练习_表内乘法_二__21", 81},
        {"二年级_上册_口算练习_5的乘法口诀_9", 9},  // 5×1 … 5×5 and 1×5 … 4×5
        {"二年级_上册_口算练习_2_3_4的乘法口诀_10", 16},
    };
    for (const Case& c : cases) {
        std::set<std::string> questions;
        for (const QuestionRecord& record : run_batches(c.key, 20))
            questions.insert(record.question);
        EXPECT_EQ(questions.size(), c.distinct) << c.key;
    }
}

}  // namespace
}  // namespace qinghe::testing
