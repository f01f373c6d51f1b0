// The decimal rows of grades three and four: place digits, carries and borrows, signs, and
// answers checked against exact decimal arithmetic on the question's own texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_text.h"
#include "generators/upper/grade_four_decimals.h"
#include "upper_batch_support.h"

namespace qinghe::testing {
namespace {

// A number by the single rule: no trailing zeros, no exponent.
const std::string kPlain = R"((\d+(?:\.\d*[1-9])?))";
// The tenths digit is never 0, while the hundredths may be, as in 45.30. The single capture group
// makes the operands of a question groups 1, 2 and so on, in order.
const std::string kTwoPlaces = R"(([1-9]\d\.[1-9]\d))";
// The same written without a trailing zero (32.20 as 32.2).
const std::string kTwoPlacesTrimmed = R"(([1-9]\d\.[1-9][1-9]?))";

// The caller supplies the signs because the two grades print different characters: "<" and ">" in
// grade three, the full-width "＜" and "＞" in grade four.
std::string sign_of(std::int64_t difference, const char* greater, const char* less) {
    return difference > 0 ? greater : difference < 0 ? less : "=";
}

struct RowCase {
    std::string key;
    std::vector<QuestionShape> shapes;
    // GoogleTest finds this by name lookup and prints the key for a parameter instead of its raw
    // bytes.
    friend void PrintTo(const RowCase& row, std::ostream* out) { *out << row.key; }
};

// X op Y = with both drawn as two digits, point, two digits; `places` says which carries or
// borrows the form needs (tenths digit 1 … 9, hundredths digit 0 … 9).
QuestionShape two_place_form(std::string name, char sign,
                             std::function<bool(int x1, int x2, int y1, int y2)> places,
                             const std::string& operand = kTwoPlaces) {
    // A bare + would be a repetition operator in the regex.
    const std::string escaped = sign == '+' ? R"(\+)" : "-";
    // The texts matched are a question, " ⇒ " and its answer. Capturing by copy is needed because
    // the check runs after this function has returned and its parameters are gone.
    return {name, operand + escaped + operand + "= ⇒ " + kPlain, [=](const Captures& c) {
                // Works in whole hundredths, so nothing is rounded: 45.30+12.40= gives 4530 + 1240
                // = 5770, which the printed 57.7 equals at the same scale.
                const std::int64_t x = c.scaled(1, 2);
                const std::int64_t y = c.scaled(2, 2);
                const std::int64_t exact = sign == '+' ? x + y : x - y;
                // Splits the digits off the scaled numbers: for 4530, 4530 / 10 % 10 = 3 is the
                // tenths digit and 4530 % 10 = 0 the hundredths.
                return places(x / 10 % 10, x % 10, y / 10 % 10, y % 10) && exact >= 0 &&
                       c.scaled(3, 2) == exact;
            }};
}

// Pairs each generator key with the forms its questions may take. The checks avoid division: in
// the row that moves the point, the answer to a ÷ question is multiplied back by 10, 100 or 1000
// and must give the number asked about.
std::vector<RowCase> decimal_rows() {
    const std::string tenths = R"((\d+(?:\.\d)?))";
    // Counted in tenths, so 109 stands for 10.9.
    const auto tenths_range = [](std::int64_t value) { return 0 <= value && value <= 109; };
    return {
        {"三年级_下册_口算练习_小数比大小_72",
         {{"equal", tenths + "□" + tenths + " ⇒ =",
           [=](const Captures& c) {
               // The texts must agree as well as the values, so 3 against 3.0 would not fit this
               // form.
               return c.text(1) == c.text(2) && tenths_range(c.scaled(1, 1));
           }},
          {"compare", tenths + "□" + tenths + " ⇒ ([<>])",
           [=](const Captures& c) {
               const std::int64_t x = c.scaled(1, 1);
               const std::int64_t y = c.scaled(2, 1);
               return tenths_range(x) && tenths_range(y) && c.text(3) == sign_of(x - y, ">", "<");
           }}}},
        {"三年级_下册_口算练习_简单的小数加_减法_73",
         {{"difference", tenths + "-" + tenths + "= ⇒ " + kPlain,
           [=](const Captures& c) {
               const std::int64_t x = c.scaled(1, 1);
               const std::int64_t y = c.scaled(2, 1);
               // y needs no range check of its own: the pattern has no minus sign, and y stays
               // below x, which is within the range.
               return tenths_range(x) && x > y && c.scaled(3, 1) == x - y;
           }},
          {"sum", tenths + R"(\+)" + tenths + "= ⇒ " + kPlain,
           [=](const Captures& c) {
               const std::int64_t x = c.scaled(1, 1);
               const std::int64_t y = c.scaled(2, 1);
               // Either number may be 0, but not both. The range applies to the two numbers and
               // not to their sum.
               return tenths_range(x) && tenths_range(y) && x + y > 0 && c.scaled(3, 1) == x + y;
           }}}},
        {"四年级_下册_口算练习_小数比大小_59",
         {{"compare", R"((\d+(?:\.\d*[1-9])?)( □ |□ )(\d+(?:\.\d*[1-9])?) ⇒ (=|＞|＜))",
           [](const Captures& c) {
               // Group 2 is the box with its spaces, so the second number is group 3. Three
               // decimal places are compared as whole thousandths.
               const std::int64_t difference = c.scaled(1, 3) - c.scaled(3, 3);
               // The spacing depends on the result: equal numbers print as "5.5□ 5.5", different
               // ones as "12.3 □ 4.56".
               const bool joint_fits = (c.text(2) == "□ ") == (difference == 0);
               // At three places 1000000 stands for 1000, so the left number stays below 1000.
               return c.scaled(1, 3) < 1000000 && joint_fits &&
                      c.text(4) == sign_of(difference, "＞", "＜");
           }}}},
        {"四年级_下册_口算练习_小数点的移动_60",
         {{"times", R"((\d+(?:\.\d*[1-9])?)×(10|100|1000)= ⇒ )" + kPlain,
           [](const Captures& c) { return c.scaled(3, 7) == c.scaled(1, 7) * c[2]; }},
          {"divided", R"((\d+(?:\.\d*[1-9])?)÷(10|100|1000)= ⇒ )" + kPlain,
           [](const Captures& c) { return c.scaled(3, 7) * c[2] == c.scaled(1, 7); }}}},
        {"四年级_下册_口算练习_小数的加法_不进位__61",
         {two_place_form(
             "no carry", '+',
             [](int x1, int x2, int y1, int y2) { return x2 + y2 < 10 && x1 + y1 < 10; },
             kTwoPlacesTrimmed)}},
        {"四年级_下册_口算练习_小数的加法_进位__62",
         {two_place_form(
              "carry from the hundredths only", '+',
              [](int x1, int x2, int y1, int y2) { return x2 + y2 >= 10 && x1 + y1 < 10; }),
          two_place_form("carry from the tenths", '+',
                         [](int x1, int, int y1, int) { return x1 + y1 >= 10; })}},
        {"四年级_下册_口算练习_小数的减法_不退位__63",
         {two_place_form(
             "no borrow", '-', [](int x1, int x2, int y1, int y2) { return x2 >= y2 && x1 >= y1; },
             kTwoPlacesTrimmed)}},
        {"四年级_下册_口算练习_小数的减法_退位__64",
         {{"whole parts differ", kTwoPlaces + "-" + kTwoPlaces + "= ⇒ " + kPlain,
           [](const Captures& c) {
               const std::int64_t x = c.scaled(1, 2);
               const std::int64_t y = c.scaled(2, 2);
               // Both decimal digits of x are smaller than those of y, so hundredths and tenths
               // each need a borrow, and the larger whole part pays for it. 52.13-37.48= fits: 3 <
               // 8, 1 < 4, 52 > 37, and 5213 - 3748 = 1465.
               return x / 100 > y / 100 && x % 10 < y % 10 && x / 10 % 10 < y / 10 % 10 &&
                      c.scaled(3, 2) == x - y;
           }}}},
        {"四年级_下册_口算练习_小数加减混合运算_65",
         [&] {
             std::vector<QuestionShape> shapes;
             // Builds one form for each order of the two signs. The string is a new variable in
             // each round and is copied into the check, so every form keeps its own signs.
             for (std::string signs : {"++", "+-", "-+", "--"}) {
                 const auto escape = [](char s) { return s == '+' ? std::string(R"(\+)") : "-"; };
                 shapes.push_back({signs,
                                   kTwoPlaces + escape(signs[0]) + kTwoPlaces + escape(signs[1]) +
                                       kTwoPlaces + "= ⇒ " + kPlain,
                                   [=](const Captures& c) {
                                       // Adds from left to right in hundredths; 90.50-20.25-10.15=
                                       // gives 9050 - 2025 - 1015 = 6010. Only the final value is
                                       // tested for being negative, not the one after the first
                                       // sign.
                                       std::int64_t r = c.scaled(1, 2);
                                       r += (signs[0] == '+' ? 1 : -1) * c.scaled(2, 2);
                                       r += (signs[1] == '+' ? 1 : -1) * c.scaled(3, 2);
                                       return r >= 0 && c.scaled(4, 2) == r;
                                   }});
             }
             return shapes;
         }()},
        {"四年级_下册_口算练习_小数的加法运算定律_66",
         {{"A+C+B, one-digit v",
           R"(([1-9])\.(9[1-9])\+([1-9]\.[1-9]\d)\+([1-9])\.([1-9])= ⇒ )" + kPlain,
           [](const Captures& c) {
               // The digits of A and B after the point add up to 100 as printed, such as 95 and 5.
               // A single digit there means tenths, hence 10 * c[5]: 3.95+2.40+1.5= is 240 + 400 +
               // 95 + 50 = 785, or 7.85.
               return c[2] + c[5] == 100 &&
                      c.scaled(6, 2) == c.scaled(3, 2) + 100 * (c[1] + c[4]) + c[2] + 10 * c[5];
           }},
          {"A+C+B", R"(([1-9])\.([1-9]\d)\+([1-9]\.[1-9]\d)\+([1-9])\.([1-9]\d)= ⇒ )" + kPlain,
           [](const Captures& c) {
               // With two digits on both sides the decimal parts make exactly one whole, the final
               // 100: 3.25+2.40+1.75= is 240 + 400 + 100 = 740, or 7.4.
               return c[2] + c[5] == 100 &&
                      c.scaled(6, 2) == c.scaled(3, 2) + 100 * (c[1] + c[4]) + 100;
           }},
          {"C-A-B", R"(([1-9]\.[1-9]\d)-([1-9])\.([1-9]\d)-([1-9])\.(\d+)= ⇒ )" + kPlain,
           [](const Captures& c) {
               const std::int64_t v = c[5];
               // One form covers both lengths of v: 65 is 65 hundredths, but a single 5 after the
               // point is 50. So 9.80-2.35-1.65= gives 980 - 235 - 165 = 580, and 9.80-2.95-1.5=
               // gives 980 - 295 - 150 = 535.
               const std::int64_t b = 100 * c[4] + (v >= 10 ? v : 10 * v);
               const std::int64_t r = c.scaled(1, 2) - (100 * c[2] + c[3]) - b;
               return c[3] + v == 100 && r >= 0 && c.scaled(6, 2) == r;
           }},
          {"A+C-B", R"((\d+)\.([1-9]\d)\+([1-9]\.[1-9]\d)-(\d+)\.\2= ⇒ )" + kPlain,
           [](const Captures& c) {
               // \2 forces A and B to share their decimal part, which cancels, so only the whole
               // parts and C remain: 12.35+4.60-7.35= gives 100 × 5 + 460 = 960. The
               // back-reference is no group, so B's whole part is group 4 and the answer group 5.
               const std::int64_t r = 100 * (c[1] - c[4]) + c.scaled(3, 2);
               return c[1] >= 1 && c[1] <= 30 && c[4] >= 1 && c[4] <= 30 && r >= 0 &&
                      c.scaled(5, 2) == r;
           }}}},
    };
}

class DecimalRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(DecimalRows, EveryQuestionFitsItsFormsWithAnExactAnswer) {
    // Hands the row's key and forms to the shared batch check, so a new row needs only an entry in
    // decimal_rows().
    expect_batches_fit(GetParam().key, GetParam().shapes);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalRows, ::testing::ValuesIn(decimal_rows()),
                         [](const auto& info) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the key cannot be used as it is. The grade and the number after the
                             // last underscore make a name such as grade_three_72, and the grade
                             // keeps equal numbers of different grades apart.
                             return info.param.key.substr(0, info.param.key.find('_')) == "三年级"
                                        ? "grade_three_" +
                                              info.param.key.substr(info.param.key.rfind('_') + 1)
                                        : "grade_four_" +
                                              info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

TEST(DecimalQuestions, WorkedExamples) {
    struct Case {
        Question made;
        const char* question;
        const char* answer;
    };
    for (const Case& c : {
             // The operands go in as texts because their trailing zeros must stay in the question,
             // while the answer drops them: 45.30 remains, but the result is 57.7 and not 57.70.
             Case{decimal_chain("45.30", "+", "12.40"), "45.30+12.40=", "57.7"},
             Case{decimal_chain("52.13", "-", "37.48"), "52.13-37.48=", "14.65"},
             Case{decimal_chain("7.45", "+", "5.80", "-", "4.69"), "7.45+5.80-4.69=", "8.56"},
             Case{decimal_comparison(5.5f, 5.5f), "5.5□ 5.5", "="},
             Case{decimal_comparison(12.3f, 4.56f), "12.3 □ 4.56", "＞"},
             Case{decimal_comparison(3.5f, 7.0f), "3.5 □ 7", "＜"},
             Case{decimal_point_shift(45.6f, 100, 1), "45.6×100=", "4560"},
             Case{decimal_point_shift(0.1f, 1000, 2), "0.1÷1000=", "0.0001"},
             Case{decimal_point_shift(123.45f, 100, 1), "123.45×100=", "12345"},
             Case{decimal_point_shift(0.5f, 1000, 2), "0.5÷1000=", "0.0005"},
         }) {
        // Question and answer are compared as printed text, so spacing, full-width signs and
        // dropped zeros count as well as the value. The point-shift cases start from floats such
        // as 123.45f, which binary cannot hold exactly, and still expect exact digits.
        EXPECT_EQ(printed_text(c.made.question), c.question);
        EXPECT_EQ(printed_text(c.made.answer), c.answer) << c.question;
    }
}

}  // namespace
}  // namespace qinghe::testing
