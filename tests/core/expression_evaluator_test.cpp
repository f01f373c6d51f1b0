/*
 * Checks that arithmetic expressions evaluate to the text a script language would print, with an
 * empty string standing for no result. Three tables of expression and expected text feed one
 * parameterised test, which builds a new evaluator for each case. A separate test drives very deep
 * nesting, and a last table passes doubles straight to the number formatter. Texts are compared
 * exactly, so a change in precision, exponent style or the sign of zero fails a case.
 */
#include "core/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/param_name.h"

namespace qinghe {
namespace {

struct EvalCase {
    const char* expression;
    const char* result;
};

class Eval : public ::testing::TestWithParam<EvalCase> {};

// The expression is streamed into the failure message because the generated case name may not show
// its signs and spaces clearly.
TEST_P(Eval, GivesTheScriptLanguageText) {
    const ExpressionEvaluator evaluator;
    EXPECT_EQ(evaluator.eval(GetParam().expression), GetParam().result) << GetParam().expression;
}

// Several cases pin down grouping: 84/7/4 is (84/7)/4 = 3, where grouping from the right would
// give 48, and 96/8*3/4 runs 12, 36, 9. 65536*65536 is 2^32, so evaluation must not pass through
// 32-bit integers.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Eval,
    ::testing::Values(EvalCase{"84/7/4", "3"}, EvalCase{"7/2", "3.5"}, EvalCase{"2+3*4", "14"},
                      EvalCase{"10-2-3", "5"}, EvalCase{"3-5", "-2"}, EvalCase{"6/3", "2"},
                      EvalCase{"17+5*63-8", "324"}, EvalCase{"6-2-4", "0"},
                      EvalCase{"96/8*3/4", "9"}, EvalCase{"42", "42"},
                      EvalCase{"1/3", "0.3333333333333333"},
                      EvalCase{"0.1+0.2", "0.30000000000000004"}, EvalCase{"2*(3+4)", "14"},
                      EvalCase{"-(2-5)", "3"}, EvalCase{"3- -5", "8"}, EvalCase{"3-+5", "-2"},
                      EvalCase{" 1 + 2 ", "3"}, EvalCase{"2.5*2", "5"}, EvalCase{".5+1", "1.5"},
                      EvalCase{"5.+1", "6"}, EvalCase{"0-0", "0"},
                      EvalCase{"99*99*99*99", "96059601"}, EvalCase{"65536*65536", "4294967296"}),
    [](const auto& info) { return testing::param_name(info.index, info.param.expression); });

// Adjacent signs are refused while "3- -5" in the table above gives 8, so the space carries
// meaning. A division by zero spoils the whole expression, as in 2-5/0. The printed sign × is
// refused too; callers must pass "*".
INSTANTIATE_TEST_SUITE_P(
    Failures, Eval,
    ::testing::Values(EvalCase{"", ""}, EvalCase{"   ", ""}, EvalCase{"3--5", ""},
                      EvalCase{"3++5", ""}, EvalCase{"--3", ""}, EvalCase{"5/0", ""},
                      EvalCase{"0/0", ""}, EvalCase{"2-5/0", ""}, EvalCase{"1+", ""},
                      EvalCase{"*3", ""}, EvalCase{"(1+2", ""}, EvalCase{"1+2)", ""},
                      EvalCase{"1.2.3", ""}, EvalCase{"3a", ""}, EvalCase{"1|2", ""},
                      EvalCase{"17×5", ""}, EvalCase{"1e", ""}, EvalCase{"()", ""}),
    [](const auto& info) { return testing::param_name(info.index, info.param.expression); });

// Literals beyond a double's range: underflow reads as 0 and overflow as Infinity (which
// renders as no result), decided by the value whatever the spelling.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeLiterals, Eval,
    ::testing::Values(EvalCase{"1E-400", "0"}, EvalCase{"1e-400", "0"}, EvalCase{"1/1E-400", ""},
                      EvalCase{"1/1e-400", ""}, EvalCase{"1E-400+7", "7"},
                      EvalCase{"0.001e-322", "0"}, EvalCase{"2e-324", "0"},
                      EvalCase{"3e-324", "5e-324"}, EvalCase{"1000e-326", "1e-323"},
                      EvalCase{"0.0000e-400", "0"}, EvalCase{"1.8e308", ""},
                      EvalCase{"1E400-1", ""}, EvalCase{"0.00001e313", "1e+308"},
                      EvalCase{"0.00001e314", ""}, EvalCase{"100000e-330", "0"},
                      EvalCase{"1e-99999999999999999999", "0"},
                      EvalCase{"1/1e-99999999999999999999", ""}),
    [](const auto& info) { return testing::param_name(info.index, info.param.expression); });

// The empty text matters less here than returning at all: recursion without a depth limit could
// exhaust the stack at 100000 levels. The case with 50 parentheses keeps a limit from being set
// too low.
TEST(Eval, DeepNestingIsRefusedNotOverflowed) {
    const ExpressionEvaluator evaluator;
    EXPECT_EQ(evaluator.eval(std::string(100000, '(') + "1" + std::string(100000, ')')), "");
    EXPECT_EQ(evaluator.eval(std::string(100000, '-') + "1"), "");
    EXPECT_EQ(evaluator.eval(std::string(50, '(') + "1" + std::string(50, ')')), "1");
}

struct NumberCase {
    double value;
    const char* text;
};

class ScriptNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ScriptNumberText, RendersLikeTheScriptLanguage) {
    EXPECT_EQ(script_number_text(GetParam().value), GetParam().text);
}

// The neighbouring values mark where the notation switches: 1e20 is written in full and 1e21 is
// not, 0.000001 stays plain and 0.0000001 becomes 1e-7. Negative zero loses its sign. Infinity has
// a text here although eval() gives an empty one for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptNumberText,
    ::testing::Values(NumberCase{0.0, "0"}, NumberCase{-0.0, "0"}, NumberCase{-2, "-2"},
                      NumberCase{1e20, "100000000000000000000"}, NumberCase{1e21, "1e+21"},
                      NumberCase{1.5e21, "1.5e+21"}, NumberCase{123e-20, "1.23e-18"},
                      NumberCase{0.000001, "0.000001"}, NumberCase{0.0000001, "1e-7"},
                      NumberCase{-1.25e-7, "-1.25e-7"}, NumberCase{2147483648.0, "2147483648"},
                      NumberCase{123.456, "123.456"}, NumberCase{5e-324, "5e-324"},
                      NumberCase{std::numeric_limits<double>::infinity(), "Infinity"},
                      NumberCase{-std::numeric_limits<double>::infinity(), "-Infinity"},
                      NumberCase{std::nan(""), "NaN"}),
    [](const auto& info) { return testing::param_name(info.index, info.param.text); });

}  // namespace
}  // namespace qinghe
