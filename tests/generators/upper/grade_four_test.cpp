// Grade four's whole-number rows over many seeded batches, in a table of forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upper_batch_support.h"

namespace qinghe::testing {
namespace {

// Checks grade four's whole-number questions from a table that pairs each generator key with the
// forms its questions may take. A form is a pattern for the printed question and answer plus a
// predicate that recomputes the answer from the captured numbers and checks their ranges,
// inclusive at both ends. Small builders return the forms of one topic, and mixed rows join
// several of them. One parameterized test hands each table entry to the shared batch check, so a
// new row needs only a new entry.
bool in(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

// The order matters: f must be one of the listed factors, so (4, 250) passes and (250, 4) does
// not. Only 8 and 125 pass both ways round, since both are listed.
bool thousand_pair(std::int64_t f, std::int64_t g) {
    for (std::int64_t factor : {4, 5, 8, 40, 50, 125})
        if (f == factor)
            return f * g == 1000;
    return false;
}

struct RowCase {
    std::string key;
    std::vector<QuestionShape> shapes;
    // GoogleTest finds this friend by argument-dependent lookup and prints the key when it names a
    // parameter, instead of dumping the object's bytes.
    friend void PrintTo(const RowCase& row, std::ostream* out) { *out << row.key; }
};

std::vector<QuestionShape> tens_products() {
    const auto holds = [](std::int64_t a, std::int64_t b, std::int64_t answer) {
        // The pattern already makes b end in 0, but it would let 00 through, which the lower bound
        // 10 stops. For a it only asks for three digits, so the whole ten is tested here.
        return a % 10 == 0 && in(a, 100, 990) && b % 10 == 0 && in(b, 10, 90) && answer == a * b;
    };
    return {{"tens first", R"((\d{3})×(\d0)= ⇒ (\d+))",
             [=](const Captures& c) { return holds(c[1], c[2], c[3]); }},
            {"tens last", R"((\d0)×(\d{3})= ⇒ (\d+))",
             [=](const Captures& c) { return holds(c[2], c[1], c[3]); }}};
}

std::vector<QuestionShape> three_by_two_digits() {
    const auto holds = [](std::int64_t a, std::int64_t b, std::int64_t answer) {
        // The two-digit factor starts at 11, so 10 is not accepted.
        return in(a, 100, 999) && in(b, 11, 99) && answer == a * b;
    };
    return {{"three digits first", R"((\d{3})×(\d\d)= ⇒ (\d+))",
             [=](const Captures& c) { return holds(c[1], c[2], c[3]); }},
            {"three digits last", R"((\d\d)×(\d{3})= ⇒ (\d+))",
             [=](const Captures& c) { return holds(c[2], c[1], c[3]); }}};
}

QuestionShape tens_division() {
    // The pattern alone bounds divisor and quotient, from 40÷20=2 to 810÷90=9; what remains for
    // the predicate is that the division is exact.
    return {"whole tens", R"((\d+)÷([2-9]0)= ⇒ ([2-9]))",
            [](const Captures& c) { return c[1] == c[2] * c[3]; }};
}

QuestionShape one_digit_quotient() {
    return {"one-digit quotient", R"((\d+)÷(\d\d)= ⇒ ([2-9]))",
            [](const Captures& c) { return in(c[2], 21, 99) && c[1] == c[2] * c[3]; }};
}

std::vector<QuestionShape> without_brackets() {
    return {
        {"a×b+c", R"((\d\d)×(\d\d)\+(\d{3})= ⇒ (\d+))",
         [](const Captures& c) { return in(c[3], 101, 999) && c[4] == c[1] * c[2] + c[3]; }},
        {"a×b-c", R"((\d\d)×(\d\d)-(\d{3})= ⇒ (\d+))",
         [](const Captures& c) {
             return in(c[3], 101, 999) && c[4] == c[1] * c[2] - c[3] && c[4] >= 0;
         }},
        {"P÷a-c", R"((\d+)÷(\d\d)-(\d\d)= ⇒ (\d+))",
         [](const Captures& c) {
             // Integer division drops a remainder, so multiplying back is what proves the division
             // exact. 600÷12-45 gives b = 50 and the answer 5.
             const std::int64_t b = c[1] / c[2];
             return c[1] == c[2] * b && in(b, 11, 99) && c[4] == b - c[3] && c[4] >= 0;
         }},
        {"P÷a+c", R"((\d+)÷(\d\d)\+(\d{3})= ⇒ (\d+))",
         [](const Captures& c) {
             const std::int64_t b = c[1] / c[2];
             return c[1] == c[2] * b && in(b, 11, 99) && in(c[3], 101, 999) && c[4] == b + c[3];
         }},
    };
}

std::vector<QuestionShape> with_brackets() {
    // The form c×(a-a) is settled by its pattern: the back reference demands the same number twice
    // and the answer is a literal 0, so its predicate has nothing left to test.
    return {
        {"(a+b)×c", R"(\((\d\d)\+(\d\d)\)×(\d\d)= ⇒ (\d+))",
         [](const Captures& c) { return c[4] == (c[1] + c[2]) * c[3]; }},
        {"c×(a+b)", R"((\d\d)×\((\d\d)\+(\d\d)\)= ⇒ (\d+))",
         [](const Captures& c) { return c[4] == c[1] * (c[2] + c[3]); }},
        {"P÷(c-E)", R"((\d+)÷\((\d{3})-(\d+)\)= ⇒ (\d\d))",
         [](const Captures& c) {
             // a is the divisor that the brackets work out to. In 1200÷(145-120)=48 it is 25, and
             // 25 × 48 gives back 1200.
             const std::int64_t a = c[2] - c[3];
             return in(a, 11, 99) && c[2] >= 111 && c[1] == a * c[4];
         }},
        {"c×(a-a)", R"((\d\d)×\((\d\d)-\2\)= ⇒ 0)", [](const Captures&) { return true; }},
        {"c×(a-b)", R"((\d\d)×\((\d\d)-(\d\d)\)= ⇒ (\d+))",
         [](const Captures& c) { return c[2] >= c[3] && c[4] == c[1] * (c[2] - c[3]); }},
        {"(a-b)×c", R"(\((\d\d)-(\d\d)\)×(\d\d)= ⇒ (\d+))",
         [](const Captures& c) { return c[1] >= c[2] && c[4] == (c[1] - c[2]) * c[3]; }},
        {"(X+c)÷b", R"(\((\d+)\+(\d{3})\)÷(\d\d)= ⇒ (\d\d))",
         [](const Captures& c) { return in(c[2], 111, 999) && c[1] + c[2] == c[3] * c[4]; }},
    };
}

std::vector<QuestionShape> addition_laws() {
    // c + a is a whole ten from 110 to 990 in every form.
    const auto tens_complement = [](std::int64_t a, std::int64_t c) {
        // 37 and 163 are such a pair, with the sum 200; the units digits cancel to a whole ten.
        return in(a, 11, 999) && c >= 1 && (a + c) % 10 == 0 && in(a + c, 110, 990);
    };
    return {
        {"c+b+a", R"((\d+)\+(\d+)\+(\d+)= ⇒ (\d+))",
         [=](const Captures& c) {
             // The partners stand at the two ends with b between them, so the easy sum appears
             // only after reordering: 163+58+37 = 200+58.
             return tens_complement(c[3], c[1]) && in(c[2], 11, 999) && c[4] == c[1] + c[2] + c[3];
         }},
        {"c-b+a", R"((\d+)-(\d+)\+(\d+)= ⇒ (\d+))",
         [=](const Captures& c) {
             // The sign rule is on the final answer, not on c-b: 3-50+197=150 fits.
             return tens_complement(c[3], c[1]) && c[4] == c[1] - c[2] + c[3] && c[4] >= 0;
         }},
        {"b-c-a", R"((\d+)-(\d+)-(\d+)= ⇒ (\d+))",
         [=](const Captures& c) {
             // Subtracting both partners equals subtracting their sum: 500-163-37 = 500-200 = 300.
             return tens_complement(c[3], c[2]) && c[4] == c[1] - c[2] - c[3] && c[4] >= 0;
         }},
    };
}

std::vector<QuestionShape> multiplication_laws() {
    return {
        {"f×m×g", R"((\d+)×(\d+)×(\d+)= ⇒ (\d+))",
         [](const Captures& c) {
             // The pair multiplies to 1000, so only m is left to scale: 4×37×250=37000.
             return thousand_pair(c[1], c[3]) && in(c[2], 2, 99) && c[4] == 1000 * c[2];
         }},
        {"m×f×g", R"((\d+)×(\d+)×(\d+)= ⇒ (\d+))",
         [](const Captures& c) {
             return thousand_pair(c[2], c[3]) && in(c[1], 2, 99) && c[4] == 1000 * c[1];
         }},
        {"M÷f÷g", R"((\d+)000÷(\d+)÷(\d+)= ⇒ (\d+))",
         [](const Captures& c) {
             // The three zeros lie outside the group, so group 1 is already the expected quotient:
             // 37000÷8÷125=37.
             return thousand_pair(c[2], c[3]) && in(c[1], 2, 99) && c[4] == c[1];
         }},
    };
}

std::vector<QuestionShape> distributive_law() {
    return {
        {"T×m-r×m", R"((\d+)×(\d\d)-(\d+)×\2= ⇒ (\d+))",
         [](const Captures& c) {
             // T is a whole ten and r lies 2 to 9 below it, so taking out m leaves a one-digit
             // factor: 110×37-103×37 = 7×37 = 259. The back reference in the pattern keeps m the
             // same in both products.
             return c[1] % 10 == 0 && in(c[1], 110, 990) && in(c[1] - c[3], 2, 9) &&
                    c[4] == (c[1] - c[3]) * c[2];
         }},
        {"s×m+r×m", R"((\d+)×(\d\d)\+(\d+)×\2= ⇒ (\d+))",
         [](const Captures& c) {
             // Here the outer factors add up to a whole ten: 23×45+47×45 = 70×45 = 3150.
             const std::int64_t t = c[1] + c[3];
             return in(c[1], 2, 99) && t % 10 == 0 && in(t, 20, 90) && c[4] == t * c[2];
         }},
        {"(H+s)×m", R"(([2-9])0([2-9])×(\d\d)= ⇒ (\d+))",
         [](const Captures& c) { return c[4] == (100 * c[1] + c[2]) * c[3]; }},
        {"(H-s)×m", R"(([1-8])9([1-8])×(\d\d)= ⇒ (\d+))",
         [](const Captures& c) { return c[4] == (100 * c[1] + 90 + c[2]) * c[3]; }},
    };
}

// Joins the lists in argument order. The elements of an initializer list are const, so the shapes
// are copied.
std::vector<QuestionShape> all(std::initializer_list<std::vector<QuestionShape>> parts) {
    std::vector<QuestionShape> shapes;
    for (const auto& part : parts)
        shapes.insert(shapes.end(), part.begin(), part.end());
    return shapes;
}

std::vector<RowCase> integer_rows() {
    const auto divisor_row = std::vector<QuestionShape>{one_digit_quotient()};
    std::vector<QuestionShape> zero_facts;
    // Every pattern passed in must capture n first and the answer second, because one predicate
    // serves them all. The flag says whether the answer is n itself or 0.
    const auto zero_fact = [&](std::string name, std::string pattern, bool answer_is_n) {
        // The predicate is stored and runs after this helper has returned, so it captures
        // answer_is_n by value.
        zero_facts.push_back({name, pattern, [=](const Captures& c) {
                                  return in(c[1], 20, 999) && c[2] == (answer_is_n ? c[1] : 0);
                              }});
    };
    zero_fact("n+0", R"((\d+)\+0= ⇒ (\d+))", true);
    zero_fact("0+n", R"(0\+(\d+)= ⇒ (\d+))", true);
    zero_fact("n-0", R"((\d+)-0= ⇒ (\d+))", true);
    zero_fact("n×0", R"((\d+)×0= ⇒ (\d+))", false);
    zero_fact("0×n", R"(0×(\d+)= ⇒ (\d+))", false);
    zero_fact("0÷n", R"(0÷(\d+)= ⇒ (\d+))", false);
    // The back reference adds no group, so the answer is still group 2.
    zero_fact("n-n", R"((\d+)-\1= ⇒ (\d+))", false);

    return {
        {"四年级_上册_口算练习_亿以内的数比大小_1",
         {{"comparison", R"((\d+) □ (\d+) ⇒ ([<>=]))",
           [](const Captures& c) {
               const std::string sign = c[1] > c[2] ? ">" : c[1] < c[2] ? "<" : "=";
               return in(c[1], 10000000, 132634233) && in(c[2], 10000000, 132634233) &&
                      c.text(3) == sign;
           }}}},
        {"四年级_上册_口算练习_三位数乘两位数_一__2", tens_products()},
        {"四年级_上册_口算练习_三位数乘两位数_二__3", three_by_two_digits()},
        {"四年级_上册_口算练习_三位数乘两位数_4", all({tens_products(), three_by_two_digits()})},
        {"四年级_上册_口算练习_口算除法_5", {tens_division()}},
        {"四年级_上册_口算练习_笔算除法_一__6", divisor_row},
        {"四年级_上册_口算练习_笔算除法_二__7",
         {{"two-digit quotient", R"((\d{3})÷(\d\d)= ⇒ ([1-9]\d))",
           [](const Captures& c) { return in(c[2], 11, 99) && c[1] == c[2] * c[3]; }}}},
        {"四年级_上册_口算练习_除数是两位数的除法_8",
         {{"two-digit quotient", R"((\d{3})÷(\d\d)= ⇒ (\d\d))",
           [](const Captures& c) {
               // The three-digit dividend narrows these ranges further: with quotient 11 the
               // divisor can reach 90, as 11 × 91 = 1001 has four digits.
               return in(c[3], 11, 49) && in(c[2], 21, 99) && c[1] == c[2] * c[3];
           }},
          tens_division(),
          one_digit_quotient()}},
        {"四年级_下册_口算练习_不含括号的四则运算_51", without_brackets()},
        {"四年级_下册_口算练习_含括号的四则运算_52", with_brackets()},
        {"四年级_下册_口算练习_有关0的运算_53", zero_facts},
        {"四年级_下册_口算练习_四则运算_54", all({with_brackets(), without_brackets()})},
        {"四年级_下册_口算练习_加法交换律和结合律_55", addition_laws()},
        {"四年级_下册_口算练习_乘法交换律和结合律_56", multiplication_laws()},
        {"四年级_下册_口算练习_乘法分配律_57", distributive_law()},
        {"四年级_下册_口算练习_运算定律_58",
         all({distributive_law(), multiplication_laws(), addition_laws()})},
    };
}

class GradeFourIntegerRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(GradeFourIntegerRows, EveryQuestionFitsItsFormsAndEveryFormAppears) {
    expect_batches_fit(GetParam().key, GetParam().shapes);
}

INSTANTIATE_TEST_SUITE_P(Rows, GradeFourIntegerRows, ::testing::ValuesIn(integer_rows()),
                         [](const auto& info) {
                             // GoogleTest wants unique ASCII test names, and the keys hold Chinese
                             // characters, so only the number after the last underscore is used,
                             // as in serial_51. Two rows must not end in the same number.
                             return "serial_" +
                                    info.param.key.substr(info.param.key.rfind('_') + 1);
                         });

}  // namespace
}  // namespace qinghe::testing
