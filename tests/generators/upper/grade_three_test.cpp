// Grade three over many seeded batches: every question fits one of its row's forms, the
// form's ranges, carry and borrow digits and answer hold, and every form turns up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upper_batch_support.h"

namespace qinghe::testing {
namespace {

// Pairs each grade-three generator key with the forms its questions may take, a form being a regex
// over "question ⇒ answer" plus a condition on the captured numbers. integer_rows builds this
// table, mostly through small lambdas that fill in ranges and return a QuestionShape, and the
// parameterized test hands each row to expect_batches_fit. That helper credits a question to the
// first form that accepts it, so the order of forms inside a row matters. Answers are worked out
// again from the captured operands, so a wrong answer shows up as a question that fits no form.
// Both bounds of a range are inclusive.
bool in(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

// One test parameter: the generator key and the forms its questions may take, listed in the order
// they are tried.
struct RowCase {
    std::string key;
    std::vector<QuestionShape> shapes;
    // GoogleTest finds this by argument-dependent lookup and names the row by its key in failure
    // output, instead of dumping the bytes of the struct.
    friend void PrintTo(const RowCase& row, std::ostream* out) { *out << row.key; }
};

// Digits h t o + h′ t′ o′ captured one by one (1 … 9 each by the pattern).
const std::string kSixDigitSum = R"(([1-9])([1-9])([1-9])\+([1-9])([1-9])([1-9])= ⇒ (\d+))";
// Groups are numbered as in the sum, so first_number and second_number serve both patterns. The
// answer group takes no sign, so a negative difference cannot match at all.
const std::string kSixDigitDifference = R"(([1-9])([1-9])([1-9])-([1-9])([1-9])([1-9])= ⇒ (\d+))";
// Groups 1 to 3 are hundreds, tens and ones: captures 4, 7, 2 give 400 + 70 + 2 = 472. Only valid
// with the two six-digit patterns above.
std::int64_t first_number(const Captures& c) {
    return 100 * c[1] + 10 * c[2] + c[3];
}
std::int64_t second_number(const Captures& c) {
    return 100 * c[4] + 10 * c[5] + c[6];
}

// Exact division, checked by multiplying back, so a remainder is refused: 84÷4=21 holds since 4·21
// = 84, while 85÷4=21 does not. No division takes place, so no divisor can trap.
bool divides(std::int64_t dividend, std::int64_t divisor, std::int64_t quotient) {
    return divisor * quotient == dividend;
}

// The lambdas below are builders for forms that several rows share. Their inner conditions capture
// by value because the returned shapes outlive both the builder call and this function.
std::vector<RowCase> integer_rows() {
    // Both operands lie in low … high and limit caps the sum. With 10 … 99 and 198 the cap adds
    // nothing, since 99+99 = 198; with 11 … 9999 and 9999 it refuses 6000+5000.
    const auto sum_of_two = [](std::int64_t low, std::int64_t high, std::int64_t limit) {
        return QuestionShape{"sum", R"((\d+)\+(\d+)= ⇒ (\d+))", [=](const Captures& c) {
                                 return in(c[1], low, high) && in(c[2], low, high) &&
                                        c[1] + c[2] <= limit && c[3] == c[1] + c[2];
                             }};
    };
    // equal_allowed decides whether a-a may appear: with it false, 50-50 fits no form of this
    // kind, since the first operand must be strictly larger.
    const auto difference_of_two = [](std::int64_t low, std::int64_t high, bool equal_allowed) {
        return QuestionShape{"difference", R"((\d+)-(\d+)= ⇒ (\d+))", [=](const Captures& c) {
                                 return in(c[1], low, high) && in(c[2], low, high) &&
                                        (equal_allowed ? c[1] >= c[2] : c[1] > c[2]) &&
                                        c[3] == c[1] - c[2];
                             }};
    };
    // The back-reference \1 demands the same digits twice. In a row this form has to stand before
    // difference_of_two, which also accepts 50-50 when equality is allowed and would take the
    // credit, leaving this form reported as never seen.
    const auto equal_operands = [](std::int64_t low, std::int64_t high) {
        return QuestionShape{"equal operands", R"((\d+)-\1= ⇒ 0)",
                             [=](const Captures& c) { return in(c[1], low, high); }};
    };
    // Tightens a two-operand form to multiples of ten and keeps its other conditions. The shape is
    // copied into the new condition, as the argument is a temporary that is gone when the test
    // runs.
    const auto whole_tens = [](const QuestionShape& shape) {
        return QuestionShape{shape.name, shape.pattern, [=](const Captures& c) {
                                 return c[1] % 10 == 0 && c[2] % 10 == 0 && shape.holds(c);
                             }};
    };
    // factor_group says which factor, 1 or 2, has the range low … high; the other one must be 2 …
    // 9, so multiplying by 0 or 1 is refused.
    const auto product = [](std::string name, std::string pattern, std::int64_t low,
                            std::int64_t high, int factor_group) {
        return QuestionShape{name, pattern, [=](const Captures& c) {
                                 // Groups 1 and 2 are the factors, so 3 minus one of them names
                                 // the other: 3-1 = 2 and 3-2 = 1.
                                 const int other = 3 - factor_group;
                                 return in(c[factor_group], low, high) && in(c[other], 2, 9) &&
                                        c[3] == c[1] * c[2];
                             }};
    };
    // The pattern has to capture the first factor digit by digit, then the multiplier, then the
    // answer, because groups are found by position from the digits count. The carry rule sees the
    // same captures and judges single digits.
    const auto digit_product = [](std::string name, std::string pattern, int digits,
                                  std::function<bool(const Captures&)> carry_rule) {
        return QuestionShape{name, pattern, [=](const Captures& c) {
                                 std::int64_t number = 0;
                                 // Puts the digits back together: for 213×3= ⇒ 639 with digits =
                                 // 3, number grows 2, 21, 213; group 4 is the multiplier 3 and
                                 // group 5 the answer 639.
                                 for (int g = 1; g <= digits; ++g)
                                     number = number * 10 + c[g];
                                 return carry_rule(c) && c[digits + 2] == number * c[digits + 1];
                             }};
    };
    // The range binds the dividend only; the divisor is limited to 2 … 9 by the pattern, and
    // divides refuses a remainder.
    const auto quotient_of = [](std::int64_t low, std::int64_t high) {
        return QuestionShape{"quotient", R"((\d+)÷([2-9])= ⇒ (\d+))", [=](const Captures& c) {
                                 return in(c[1], low, high) && divides(c[1], c[2], c[3]);
                             }};
    };

    return {
        {"三年级_上册_口算练习_两位数加减两位数_1",
         {sum_of_two(10, 99, 198), equal_operands(10, 99), difference_of_two(10, 99, true)}},
        {"三年级_上册_口算练习_几百几十加几百几十_2", {whole_tens(sum_of_two(110, 990, 1980))}},
        {"三年级_上册_口算练习_几百几十减几百几十_3",
         {{"equal operands", R"(([1-9]\d0)-\1= ⇒ 0)",
           [](const Captures& c) { return in(c[1], 110, 990); }},
          whole_tens(difference_of_two(110, 990, true))}},
        {"三年级_上册_口算练习_万以内的加法和减法_一__4",
         {sum_of_two(11, 9999, 9999), difference_of_two(11, 999, false)}},
        {"三年级_上册_口算练习_三位数的加法_不进位__5",
         {{"no carry", kSixDigitSum,
           [](const Captures& c) {
               // Ones and tens must stay below ten, while the hundreds are free here: 612+725 =
               // 1337 passes. The rule for the same row in row_rules_test.cpp covers the hundreds
               // column as well.
               return c[3] + c[6] < 10 && c[2] + c[5] < 10 &&
                      c[7] == first_number(c) + second_number(c);
           }}}},
        {"三年级_上册_口算练习_三位数的加法_进位__6",
         {{"ones carry", kSixDigitSum,
           [](const Captures& c) {
               // A carry out of the ones is required and the other columns are free: 345+127
               // qualifies through 5+7 = 12.
               return c[3] + c[6] >= 10 && c[7] == first_number(c) + second_number(c);
           }}}},
        {"三年级_上册_口算练习_三位数的减法_不退位__7",
         {{"no borrow", kSixDigitDifference,
           [](const Captures& c) {
               // Tens and ones are compared directly. The hundreds follow from first > second:
               // with neither lower digit smaller, a smaller hundreds digit would make the whole
               // first number smaller.
               return c[2] >= c[5] && c[3] >= c[6] && first_number(c) > second_number(c) &&
                      c[7] == first_number(c) - second_number(c);
           }}}},
        {"三年级_上册_口算练习_三位数的减法_退位__8",
         {{"equal ones", kSixDigitDifference,
           [](const Captures& c) {
               // Together with the borrow form this splits the row by its ones digits: 537-287
               // belongs here, 532-287 there. A question whose first ones digit is the larger,
               // such as 548-287, fits neither and is reported.
               return c[3] == c[6] && first_number(c) > second_number(c) &&
                      c[7] == first_number(c) - second_number(c);
           }},
          {"borrow", kSixDigitDifference,
           [](const Captures& c) {
               return c[3] < c[6] && first_number(c) > second_number(c) &&
                      c[7] == first_number(c) - second_number(c);
           }}}},
        {"三年级_上册_口算练习_万以内的加法和减法_二__9",
         {sum_of_two(10, 9999, 10000), difference_of_two(10, 9999, true)}},
        {"三年级_上册_口算练习_口算乘法_10",
         {product("two-digit first", R"((\d\d)×(\d)= ⇒ (\d+))", 10, 99, 1),
          product("two-digit last", R"((\d)×(\d\d)= ⇒ (\d+))", 10, 99, 2),
          product("one-digit first", R"((\d)×(\d)= ⇒ (\d+))", 2, 9, 1)}},
        {"三年级_上册_口算练习_两_三位数乘一位数_不进位__11",
         {digit_product("two digits", R"(([1-9])([1-9])×([2-9])= ⇒ (\d+))", 2,
                        [](const Captures& c) { return c[2] * c[3] <= 10; }),
          digit_product("three digits", R"(([1-9])([1-9])([1-9])×([2-9])= ⇒ (\d+))", 3,
                        [](const Captures& c) { return c[3] * c[4] <= 10 && c[2] * c[4] <= 10; })}},
        {"三年级_上册_口算练习_两位数乘一位数_进位__12",
         {digit_product("ones carry", R"(([1-9])([1-9])×([2-9])= ⇒ (\d+))", 2,
                        [](const Captures& c) { return c[2] * c[3] >= 10; })}},
        {"三年级_上册_口算练习_三位数乘一位数_进位__13",
         {digit_product("ones carry", R"(([1-9])([1-9])([1-9])×([2-9])= ⇒ (\d+))", 3,
                        [](const Captures& c) { return c[3] * c[4] >= 10; })}},
        {"三年级_上册_口算练习_因数中间有0的乘法_14",
         {digit_product("middle zero", R"(([1-9])(0)([1-9])×([2-9])= ⇒ (\d+))", 3,
                        [](const Captures&) { return true; })}},
        {"三年级_上册_口算练习_因数末尾有0的乘法_15",
         {digit_product("last zero", R"(([1-9])([1-9])(0)×([2-9])= ⇒ (\d+))", 3,
                        [](const Captures&) { return true; })}},
        {"三年级_上册_口算练习_多位数乘一位数_16",
         {product("two digits", R"((\d\d)×(\d)= ⇒ (\d+))", 11, 99, 1),
          product("three digits", R"((\d{3})×(\d)= ⇒ (\d+))", 100, 999, 1)}},
        {"三年级_下册_口算练习_口算除法_62",
         {{"tens", R"((\d+)÷([2-9])= ⇒ ([2-9]0))",
           [](const Captures& c) { return divides(c[1], c[2], c[3]); }},
          {"hundreds", R"((\d+)÷([2-9])= ⇒ ([2-9]00))",
           [](const Captures& c) { return divides(c[1], c[2], c[3]); }}}},
        {"三年级_下册_口算练习_两位数除以一位数_63", {quotient_of(11, 99)}},
        {"三年级_下册_口算练习_三位数除以一位数_64", {quotient_of(100, 999)}},
        {"三年级_下册_口算练习_商中间有0的除法_65",
         {{"zero in the quotient", R"((\d+)÷([2-9])= ⇒ ([1-9]0\d))",
           [](const Captures& c) {
               bool built = false;  // D = 100h + d·e for some h in 1 … 9, e in 2 … 9
               for (int e = 2; e <= 9; ++e) {
                   // What is left of the dividend after d·e must be whole hundreds. For 618÷6 =
                   // 103, e = 3 leaves 618-18 = 600, so h = 6; e = 2 leaves 606 and does not
                   // count. One fitting e is enough.
                   const std::int64_t hundreds = c[1] - c[2] * e;
                   built = built || (hundreds % 100 == 0 && in(hundreds / 100, 1, 9));
               }
               return built && divides(c[1], c[2], c[3]);
           }}}},
        {"三年级_下册_口算练习_商末尾有0的除法_66",
         {{"last zero", R"((\d+)0÷([2-9])= ⇒ (\d+)0)",
           [](const Captures& c) { return in(c[1], 11, 99) && divides(c[1], c[2], c[3]); }}}},
        {"三年级_下册_口算练习_除数是一位数的除法_67",
         {{"two-digit dividend", R"((\d\d)÷([2-9])= ⇒ (\d+))",
           [](const Captures& c) { return in(c[1], 11, 99) && divides(c[1], c[2], c[3]); }},
          quotient_of(100, 999)}},
        {"三年级_下册_口算练习_口算乘法_68",
         {product("two digits first", R"((\d\d)×(\d)= ⇒ (\d+))", 11, 99, 1),
          product("three digits first", R"((\d{3})×(\d)= ⇒ (\d+))", 100, 999, 1),
          product("two digits last", R"((\d)×(\d\d)= ⇒ (\d+))", 11, 99, 2),
          product("three digits last", R"((\d)×(\d{3})= ⇒ (\d+))", 100, 999, 2)}},
        {"三年级_下册_口算练习_两位数乘两位数_69",
         {{"two by two", R"((\d\d)×(\d\d)= ⇒ (\d+))",
           [](const Captures& c) {
               // Both factors start at 11, so a question with a factor of 10 fits no form.
               return in(c[1], 11, 99) && in(c[2], 11, 99) && c[3] == c[1] * c[2];
           }}}},
        {"三年级_下册_口算练习_与11的乘法_70",
         {{"times 11", R"((\d\d)×11= ⇒ (\d+))",
           [](const Captures& c) { return in(c[1], 11, 99) && c[2] == 11 * c[1]; }}}},
        {"三年级_下册_口算练习_几十五的乘法_71",
         {{"square of n5", R"(([1-9]5)×\1= ⇒ (\d+))",
           [](const Captures& c) { return c[2] == c[1] * c[1]; }}}},
    };
}

class GradeThreeIntegerRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(GradeThreeIntegerRows, EveryQuestionFitsItsFormsAndEveryFormAppears) {
    expect_batches_fit(GetParam().key, GetParam().shapes);
}

INSTANTIATE_TEST_SUITE_P(Rows, GradeThreeIntegerRows, ::testing::ValuesIn(integer_rows()),
                         [](const auto& info) {
                             // GoogleTest names may hold only ASCII letters, digits and
                             // underscores, so the Chinese key is cut to the serial after its last
                             // underscore, giving serial_4 for the fourth row. Names must differ
                             // within the suite, so no two rows may share a serial.
                             return "serial_" +
                                    info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

}  // namespace
}  // namespace qinghe::testing
