// The rule each lower-grade row keeps for every question, read back from the question text
// and worked out column by column as a pupil would, over many seeded batches.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "lower_batch_support.h"

namespace qinghe::testing {
namespace {

// One step of a question read left to right: left sign right = result.
struct Step {
    // The running value before this step, not the number written to the left of the sign: in
    // "15+4-4" the second step has left 19.
    int left;
    char sign;
    int right;
    int result;
};

// "15+4-4=" as its first number and its steps; nothing understood gives no steps.
struct Chain {
    int first = 0;
    std::vector<Step> steps;
};

// Works strictly from left to right, which is right for chains of plus and minus only. "15+4-4="
// gives first 15 and the steps 15+4=19 and 19-4=15.
Chain chain_of(const std::string& question) {
    static const std::regex kTerm(R"(([+-]?)(\d+))");
    Chain chain;
    // The regex iterators point into this string, so it has to be a named local that outlives the
    // loop. Without an equals sign the whole question is taken.
    const std::string arithmetic = question.substr(0, question.find('='));
    int value = 0;
    bool first = true;
    for (std::sregex_iterator term(arithmetic.begin(), arithmetic.end(), kTerm), end; term != end;
         ++term) {
        const int number = std::stoi((*term)[2]);
        if (first) {
            chain.first = value = number;
            first = false;
            continue;
        }
        // '?' marks a later number with no plus or minus directly in front of it, such as one that
        // follows ×.
        const char sign = (*term)[1].str().empty() ? '?' : (*term)[1].str()[0];
        const int result = sign == '+' ? value + number : value - number;
        chain.steps.push_back({value, sign, number, result});
        value = result;
    }
    return chain;
}

// A column whose digits make ten or more when added, or take a larger digit from a smaller.
bool column_carries(int a, int b) {
    // Carries coming in from the column below are ignored: the lowest carry of a sum always starts
    // in a column whose own digits reach ten, so the answer is the same. 47+55 carries because 7+5
    // is 12; 45+54 does not. The loop runs until both numbers are used up, so the shorter one
    // counts as padded with zeros.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10)
            return true;
    return false;
}
// Compares the written digits alone, for the same reason as in column_carries: the lowest borrow
// starts where a digit is smaller than the one below it. 13-5 borrows because 3 is less than 5,
// while 15-4 does not.
bool column_borrows(int a, int b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 < b % 10)
            return true;
    return false;
}

bool carries_or_borrows(const Step& step) {
    return step.sign == '+' ? column_carries(step.left, step.right)
                            : column_borrows(step.left, step.right);
}

struct RowRule {
    std::string key;
    std::string rule;
    std::function<bool(const Chain&)> holds;
    // gtest finds this through argument-dependent lookup and prints the key for a failing
    // parameter; without it the object would appear as raw bytes.
    friend void PrintTo(const RowRule& row, std::ostream* out) { *out << row.key; }
};

// A chain without steps fails, so a question that could not be read never passes as keeping its
// rule.
bool every_step(const Chain& chain, const std::function<bool(const Step&)>& holds) {
    for (const Step& step : chain.steps)
        if (!holds(step))
            return false;
    return !chain.steps.empty();
}

std::vector<RowRule> row_rules() {
    return {
        {"一年级_上册_口算练习_5以内的加法_2", "every sum at most 5",
         [](const Chain& c) { return every_step(c, [](const Step& s) { return s.result <= 5; }); }},
        {"一年级_上册_口算练习_十几加几与相应的减法_12", "sums at most 19, no borrow",
         [](const Chain& c) {
             return every_step(c, [](const Step& s) {
                 // 13+5 passes with 18, and 18-5 passes because 8 covers 5; 13-5 would fail.
                 return s.sign == '+' ? s.result <= 19 : !column_borrows(s.left, s.right);
             });
         }},
        {"一年级_上册_口算练习_11_20的简单加减混合_13",
         "every step within 11–20 without carry or borrow",
         [](const Chain& c) {
             // The steps only show results, so the starting number needs its own range check.
             return c.first >= 11 && c.first <= 20 && every_step(c, [](const Step& s) {
                        return s.result >= 11 && s.result <= 20 && !carries_or_borrows(s);
                    });
         }},
        {"一年级_下册_口算练习_十几减5_4_3_2_63", "every subtraction borrows",
         [](const Chain& c) {
             return every_step(c, [](const Step& s) { return column_borrows(s.left, s.right); });
         }},
        {"二年级_上册_口算练习_连加_5", "every step within 100",
         [](const Chain& c) {
             return every_step(c, [](const Step& s) { return s.result >= 0 && s.result <= 100; });
         }},
    };
}

class LowerRowRules : public ::testing::TestWithParam<RowRule> {};

// Rereads each question from its text, so both the row's rule and the answer are checked without
// relying on how the generator worked it out.
TEST_P(LowerRowRules, EveryQuestionKeepsTheRowsRuleAndIsAnsweredRight) {
    const RowRule& row = GetParam();
    int broken = 0;
    for (const QuestionRecord& record : run_batches(row.key, 40)) {
        const Chain chain = chain_of(record.question);
        // Must end the test here, because the next line calls back() on the steps, which is
        // undefined for an empty vector.
        ASSERT_FALSE(chain.steps.empty()) << record.question;
        EXPECT_EQ(record.answer, std::to_string(chain.steps.back().result)) << record.question;
        if (!row.holds(chain) && ++broken <= 5)
            ADD_FAILURE() << row.rule << ": " << record.question;
    }
    EXPECT_EQ(broken, 0) << row.rule;
}

INSTANTIATE_TEST_SUITE_P(Rows, LowerRowRules, ::testing::ValuesIn(row_rules()),
                         [](const auto& info) {
                             // These names leave out the semester, so rows of one grade in the
                             // table need different trailing numbers; the first row becomes
                             // "one_2".
                             const std::string& key = info.param.key;
                             return std::string(key.starts_with("一年级") ? "one_" : "two_") +
                                    key.substr(key.rfind('_') + 1);
                         });

}  // namespace
}  // namespace qinghe::testing
