#pragma once
// The test's own reading of a word problem: the numbers of its text, and its 列式 worked
// out exactly, so a row's answers are checked by arithmetic the rows do not share.

#include <optional>
#include <string>
#include <vector>

#include "core/rational.h"

namespace qinghe::testing {

// The numbers a text states: 12, 2.5, 3/8, 15% (as 0.15), money as written (8角 as 8).
std::vector<Fraction> stated_numbers(const std::string& text);

// One line of 列式 worked out: every "=" holds exactly ("a÷b=q……r" as a = b×q + r with
// 0 < r < b), and the numbers of each left side are `given` or results of the steps before.
struct Worked {
    bool holds = false;
    std::string failure;             // why not
    std::vector<Fraction> results;   // the value after the last "=" of each step
    std::vector<Fraction> operands;  // the numbers of the left sides
    std::string operators;           // the signs of the first step's left side: "+", "×-"
};
Worked work_out(const std::string& working);

// The text with its （units） dropped and, for a problem counted in 角, money as numbers of
// 角 (1元3角 as 13, 5元 as 50).
std::string in_plain_numbers(std::string text, bool in_jiao);

// An arithmetic expression of + - × ÷ ( ), fractions a/b and percentages, exactly; nothing
// when it does not parse or divides by zero.
std::optional<Fraction> evaluate(const std::string& expression);

}  // namespace qinghe::testing
