// The parts of each question and answer in the JSON output ("content", "answer_content").
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::lines_of;
using qinghe::testing::run_cli;

// The JSON array `field` holds in one question's line (parts hold no brackets in texts of
// these rows).
std::string json_array(const std::string& line, const std::string& field) {
    // Returns the array with its brackets: the start steps back by one to keep the "[" that the
    // search text ends with. The quote before the name stops "content" from matching inside
    // "answer_content". The array ends at the first "]", so a part whose text contained one would
    // cut it short.
    const std::string opening = "\"" + field + "\": [";
    const std::size_t start = line.find(opening);
    if (start == std::string::npos)
        return "<missing>";
    const std::size_t from = start + opening.size() - 1;
    return line.substr(from, line.find(']', from) - from + 1);
}

// The field must be present in the line, since there is no "<missing>" result here as in
// json_array. Its callers ask only for "answer", on lines already known to hold a question.
std::string json_string(const std::string& line, const std::string& field) {
    const std::string opening = "\"" + field + "\": \"";
    const std::size_t from = line.find(opening) + opening.size();
    return line.substr(from, line.find('"', from) - from);
}

TEST(QuestionContent, DrillQuestionsAreNumbersAndOperators) {
    const auto run = run_cli({"drill", "--ops", "+-*/", "--numbers", "3", "--seed", "4"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::regex number(R"(\{"kind": "number", "text": "\d+"\})");
    // The raw string needs the delimiter "re" because the pattern itself contains )" and would
    // otherwise end there. "=" is deliberately not among the signs.
    const std::regex sign(R"re(\{"kind": "operator", "text": "(\+|-|×|÷)"\})re");
    // Describes the content after the replacement below: three numbers with two operators between
    // them. The "=" part is not shortened to a letter, so it is spelled out in full at the end.
    const std::regex question(
        "\\["
        "N, O, N, O, N, "
        R"(\{"kind": "operator", "text": "="\}\])");
    int questions = 0;
    for (const std::string& line : lines_of(run.out)) {
        if (line.find("\"question\": ") == std::string::npos)
            continue;
        ++questions;
        std::string content = json_array(line, "content");
        content = std::regex_replace(std::regex_replace(content, number, "N"), sign, "O");
        EXPECT_TRUE(std::regex_match(content, question)) << line;
        // The answer must be one single number part whose text equals the plain "answer" field, so
        // the two ways of giving the answer cannot drift apart.
        EXPECT_EQ(json_array(line, "answer_content"),
                  R"([{"kind": "number", "text": ")" + json_string(line, "answer") + "\"}]")
            << line;
    }
    // drill makes 100 questions when no --count is given. The check also keeps the test from
    // passing when no line was recognised as a question.
    EXPECT_EQ(questions, 100);
}

// A content array with each part written as one letter: N a number, F a fraction, O an
// operator other than "=", E "=", S a text of spaces, B a blank, C a comparison box.
std::string shape_of(std::string content) {
    // The replacements run from top to bottom, and ", " must stay last: the part patterns contain
    // that text themselves and would match nothing once it was gone. The parts of 3+( )=8 become
    // "[NOBEN]". A part that fits none of the patterns stays in its JSON form, which then fails
    // the caller's match.
    const std::pair<const char*, const char*> letters[] = {
        {R"(\{"kind": "number", "text": "-?\d+(\.\d+)?"\})", "N"},
        {R"(\{"kind": "fraction", "numerator": \d+, "denominator": \d+\})", "F"},
        {R"(\{"kind": "operator", "text": "="\})", "E"},
        {R"re(\{"kind": "operator", "text": "(\+|-|×|÷|\(|\)|<|>)"\})re", "O"},
        {R"(\{"kind": "text", "text": " +"\})", "S"},
        {R"(\{"kind": "blank", "answer": "\d+", "width": \d+\})", "B"},
        {R"(\{"kind": "compare"\})", "C"},
        {", ", ""},
    };
    for (const auto& [part, letter] : letters)
        content = std::regex_replace(content, std::regex(part), letter);
    return content;
}

TEST(QuestionContent, RowsGiveTheirQuestionsAsParts) {
    struct Case {
        const char* grade;
        const char* serial;
        std::regex question;
        std::regex answer;
    };
    // The brackets belong to the shape, so each pattern describes the complete array. For 一年级 7,
    // NON covers plain sums such as 3+4=, read as "[NONE]", while NOB and BON are sums with a
    // blank in second or first place. A comparison is answered by O for "<" or ">" and by E for
    // "=".
    const Case cases[] = {
        {"一年级", "1", std::regex(R"(\[NSCSN\])"), std::regex(R"(\[(O|E)\])")},
        {"一年级", "7", std::regex(R"(\[(NON|NOB|BON)EN?\])"), std::regex(R"(\[N\])")},
        {"五年级", "33", std::regex(R"(\[[FN](SOS[FN])+SE\])"), std::regex(R"(\[(F|N)\])")},
        {"三年级", "17", std::regex(R"(\[SFSCSFS\])"), std::regex(R"(\[(O|E)\])")},
        // Written calculation: the one-line question, whatever its columns on the sheet.
        {"一年级", "56", std::regex(R"(\[NON(ON)*E\])"), std::regex(R"(\[N\])")},
    };
    for (const Case& c : cases) {
        const auto run = run_cli({"generate", c.grade, c.serial, "--seed", "3"});
        ASSERT_EQ(run.exit_status, 0) << run.err;
        for (const std::string& line : lines_of(run.out)) {
            if (line.find("\"question\": ") == std::string::npos)
                continue;
            const std::string question = shape_of(json_array(line, "content"));
            const std::string answer = shape_of(json_array(line, "answer_content"));
            // The shortened shape is printed before the full line, so a failure shows at once
            // which part is out of place.
            EXPECT_TRUE(std::regex_match(question, c.question)) << question << " " << line;
            EXPECT_TRUE(std::regex_match(answer, c.answer)) << answer << " " << line;
        }
    }
}

// The answer a blank takes is the question's answer.
TEST(QuestionContent, ABlankTakesTheAnswer) {
    const std::regex blank(R"re(\{"kind": "blank", "answer": "(\d+)", "width": 3\})re");
    int blanks = 0;
    // The blank is one form among several in these rows, so questions without one are passed over
    // in the loop rather than failed.
    for (const auto& [grade, serial] : {std::pair{"一年级", "7"}, std::pair{"二年级", "55"}}) {
        const auto run = run_cli({"generate", grade, serial, "--seed", "5"});
        ASSERT_EQ(run.exit_status, 0) << run.err;
        for (const std::string& line : lines_of(run.out)) {
            std::smatch found;
            // Kept in a named variable because the match results point into the searched string,
            // which has to outlive them.
            const std::string content = json_array(line, "content");
            if (!std::regex_search(content, found, blank))
                continue;
            ++blanks;
            EXPECT_EQ(found[1].str(), json_string(line, "answer")) << line;
        }
    }
    // Shows that the comparison really took place: with no blank found, or a changed "width", the
    // loop would skip all lines and the test would otherwise pass.
    EXPECT_GT(blanks, 20);
}

}  // namespace
