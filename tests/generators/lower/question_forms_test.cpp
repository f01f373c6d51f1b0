// The form engine's own rules: the value of an equation and the table checks.

#include "generators/lower/question_forms.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qinghe::lower {
namespace {

// Each case checks the value and the printed text from the same terms and signs. The terms pick
// from v by index: value<2> is 47, and product<0, 1> is 3 times 5, printed as 15.
TEST(EquationValue, TimesAndDivideBindTighterThanPlusAndMinus) {
    const Values v = {3, 5, 47, 2};
    struct Case {
        std::vector<Term> terms;
        std::vector<Sign> signs;
        int value;
        std::string text;
    };
    // The numbers tell the possible readings apart: 47+3×5 is 62 but would be 250 from left to
    // right, and 47-5-3 is 39 but would be 45 if grouped from the right. The last case passes
    // through -2 on its way to 0.
    const Case cases[] = {
        {{value<0>, value<1>, value<2>}, {Sign::kTimes, Sign::kPlus}, 62, "3×5+47"},
        {{value<2>, value<0>, value<1>}, {Sign::kPlus, Sign::kTimes}, 62, "47+3×5"},
        {{value<2>, product<0, 1>, value<0>}, {Sign::kMinus, Sign::kDivide}, 42, "47-15÷3"},
        {{value<2>, value<1>, value<0>}, {Sign::kMinus, Sign::kMinus}, 39, "47-5-3"},
        {{value<0>, value<1>, value<3>}, {Sign::kMinus, Sign::kPlus}, 0, "3-5+2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equation_value(c.terms, c.signs, v), c.value) << c.text;
        EXPECT_EQ(equation_text(c.terms, c.signs, v), c.text);
    }
}

// The refused entries are, in order, a form with three draws on top of two shared ones, two terms
// with no sign between them, and a type without forms. The accepted entry has one sign for its two
// terms.
TEST(FormType, MalformedEntriesAreRefused) {
    Form too_many{.draws = {{1, 9}, {1, 9}, {1, 9}}, .terms = {value<0>}};
    EXPECT_THROW(check_form_type({.shared_draws = {{1, 9}, {1, 9}}, .forms = {too_many}}),
                 std::logic_error);
    EXPECT_THROW(check_form_type(single_form({.terms = {value<0>, value<1>}})), std::logic_error);
    EXPECT_THROW(check_form_type({}), std::logic_error);
    EXPECT_NO_THROW(check_form_type(single_form(
        {.draws = {{1, 9}, {1, 9}}, .terms = {value<0>, value<1>}, .signs = {Sign::kPlus}})));
}

}  // namespace
}  // namespace qinghe::lower
