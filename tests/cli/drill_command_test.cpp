/*
 * Runs qinghe-cli drill with chosen arguments and checks its exit status, its output and its error
 * text. Good runs are judged by the worksheet itself: the text format is read back, and its
 * answers or running values are worked out anew and compared. Refused runs must leave the output
 * empty and explain themselves in one English line, which english_but_quotes checks byte by byte.
 * Tests that look at particular questions fix the seed, so each run deals the same ones; no state
 * passes from one test to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/expression_evaluator.h"
#include "core/multi_replace.h"
#include "support/cli_runner.h"

namespace qinghe {
namespace {

using testing::lines_of;
using testing::occurrences;
using testing::run_cli;

// A message in English: nothing but ASCII outside its brackets and quotes, where the
// program's own Chinese names and the user's input may stand.
bool english_but_quotes(const std::string& message) {
    // One flag and the awaited closing character are enough, as nesting is not followed: after '('
    // everything up to the next ')' is let through, quotes included. So "--reorder (排除小数减大数)"
    // passes, while the same Chinese text without brackets fails. A bracket or quote that is never
    // closed exempts the rest of the message.
    bool inside = false;
    char closing = 0;
    for (const char c : message) {
        if (!inside && (c == '(' || c == '\'')) {
            inside = true;
            closing = c == '(' ? ')' : '\'';
        } else if (inside && c == closing) {
            // Each byte of a Chinese character in UTF-8 is 0x80 or above. Where char is signed
            // such bytes are negative, so without the cast the comparison would never be true.
            inside = false;
        } else if (!inside && static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

TEST(DrillCommand, DefaultsGiveOneJsonObjectOfAHundredQuestions) {
    const auto run = run_cli({"drill", "--seed", "1"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with(
        "{\"question_count\": 100, \"questions_per_column\": 25, \"questions\": ["));
    EXPECT_TRUE(run.out.ends_with("]}\n"));
    for (const char* key :
         {"\"expression\": ", "\"question\": ", "\"answer\": ", "\"solved_line\": "})
        EXPECT_EQ(occurrences(run.out, key), 100) << key;
}

TEST(DrillCommand, TextFormatIsQuestionTabAnswer) {
    // The seed is given as "--seed=5" here and as two arguments elsewhere, so both spellings are
    // covered.
    const auto run = run_cli({"drill", "--seed=5", "--count", "30", "--numbers", "3", "--ops",
                              "+-×÷", "--format", "text"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 30u);
    const ExpressionEvaluator evaluator;
    for (const std::string& line : lines) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string question = line.substr(0, tab);
        ASSERT_TRUE(question.ends_with("=")) << line;
        // The evaluator is given * and / in place of the printed signs, and no "=": "6×4÷3="
        // becomes "6*4/3".
        const std::string expression =
            multi_replace(question.substr(0, question.size() - 1), {{"×", "*"}, {"÷", "/"}});
        // The evaluator's result is compared as text, so the answer must also be written the way
        // the evaluator writes it.
        EXPECT_EQ(evaluator.eval(expression), line.substr(tab + 1)) << line;
    }
}

TEST(DrillCommand, SeedMakesTheWorksheetReproducible) {
    const std::vector<std::string> args = {"drill", "--seed", "42", "--format", "text"};
    const auto first = run_cli(args);
    const auto second = run_cli(args);
    ASSERT_EQ(first.exit_status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, run_cli({"drill", "--seed", "43", "--format", "text"}).out);
}

TEST(DrillCommand, SettingsReachTheDrill) {
    const auto run =
        run_cli({"drill", "--seed", "3", "--numbers", "2", "--ops", "+", "--min", "2", "--max", "3",
                 "--bound", "5", "--count", "10", "--per-column", "5", "--reorder"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("{\"question_count\": 10, \"questions_per_column\": 5,"));
    // The range holds just 2 and 3, and each answer must be 5, that is 2+3 or 3+2. 2+2 would give
    // 4, so ten fives also show that a question does not use one number twice.
    EXPECT_EQ(occurrences(run.out, "\"answer\": \"5\""), 10);
}

// --bound 20 limits the answer; with --bound-steps every running value of a + and - chain
// stays within it too.
TEST(DrillCommand, BoundStepsReachTheDrill) {
    // Returns the highest running value over all lines, the first number alone not counted. For
    // "12+15-9=" the values after each sign are 27 and 18, so the line contributes 27. It reads
    // strictly from left to right and takes each sign other than + as a minus, so it fits chains
    // of + and - only.
    const auto highest_step = [](const std::string& text) {
        int highest = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream terms(line.substr(0, line.find('=')));
            int value = 0;
            terms >> value;
            for (char sign; terms >> sign;) {
                int number = 0;
                terms >> number;
                value += sign == '+' ? number : -number;
                highest = std::max(highest, value);
            }
        }
        return highest;
    };
    const std::vector<std::string> args = {"drill",     "--seed",  "5",  "--bound",  "20",
                                           "--reorder", "--count", "60", "--format", "text"};
    const auto plain = run_cli(args);
    std::vector<std::string> with_steps = args;
    with_steps.push_back("--bound-steps");
    const auto bounded = run_cli(with_steps);
    ASSERT_EQ(plain.exit_status, 0) << plain.err;
    ASSERT_EQ(bounded.exit_status, 0) << bounded.err;
    // The plain run has to pass 20 somewhere on the way, or the check on the bounded run would
    // prove nothing. The seed, shared by both runs, is part of that: another one needs this line
    // checked again.
    EXPECT_GT(highest_step(plain.out), 20);
    EXPECT_LE(highest_step(bounded.out), 20);
    // The stricter rule must not cost questions: all 60 are still dealt.
    EXPECT_EQ(occurrences(bounded.out, "\n"), 60);
}

TEST(DrillCommand, BadInputExitsTwoWithOneLineAndNoOutput) {
    // The cases range from options that cannot be parsed to settings that contradict each other.
    // "--max 1" fails against the default minimum of 2, and the last case reads well but cannot be
    // met, since numbers from 50 up never add to 10 or less.
    const std::vector<std::vector<std::string>> cases = {
        {"drill", "--bogus"},
        {"drill", "extra"},
        {"drill", "--count"},
        {"drill", "--count", "ten"},
        {"drill", "--count", "99999999999"},
        {"drill", "--min", "1.5"},
        {"drill", "--seed", "-1"},
        {"drill", "--format", "xml"},
        {"drill", "--reorder=yes"},
        {"drill", "--bound-steps=yes"},
        {"drill", "--ops", "+%"},
        {"drill", "--ops", ""},
        {"drill", "--max", "1"},
        {"drill", "--min", "5", "--max", "7"},
        {"drill", "--numbers", "0"},
        {"drill", "--count", "0"},
        {"drill", "--per-column", "-3"},
        {"drill", "--ops", "+", "--min", "50", "--bound", "10"},  // no acceptable question
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const auto run = run_cli(args);
        EXPECT_EQ(run.exit_status, 2);
        EXPECT_EQ(run.out, "");
        // Exactly one line break, so neither a usage text nor a second message may follow the
        // reason.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("qinghe-cli drill: ")) << run.err;
        EXPECT_TRUE(english_but_quotes(run.err)) << run.err;
    }
}

TEST(DrillCommand, RefusalNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* option;
    };
    // The option is a piece of the error text. The first case pins the wording with both values,
    // including the minimum of 2 that the user never typed.
    const Case cases[] = {
        {{"drill", "--max", "1"}, "--max (1) cannot be below --min (2)"},
        {{"drill", "--numbers", "0"}, "--numbers"},
        {{"drill", "--ops", ""}, "--ops"},
        {{"drill", "--bound", "-1"}, "--bound"},
        {{"drill", "--min", "-3", "--reorder"}, "--reorder (排除小数减大数)"},
        {{"drill", "--ops", "+", "--min", "50", "--bound", "10"}, "--bound"},
    };
    for (const Case& c : cases) {
        const auto run = run_cli(c.args);
        EXPECT_NE(run.err.find(c.option), std::string::npos) << run.err;
    }
}

TEST(DrillCommand, HelpDocumentsEveryOption) {
    const auto run = run_cli({"drill", "--help"});
    // Help that was asked for is a success: status 0, on standard output, with nothing in the
    // error text.
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* option :
         {"--numbers", "--ops", "--min", "--max", "--bound", "--count", "--per-column", "--reorder",
          "--bound-steps", "--seed", "--format", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace qinghe
