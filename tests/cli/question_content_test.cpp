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
    const std::string opening = "\"" + field + "\": [";
    const std::size_t start = line.find(opening);
    if (start == std::string::npos)
        return "<missing>";
    const std::size_t from = start + opening.size() - 1;
    return line.substr(from, line.find(']', from) - from + 1);
}

std::string json_string(const std::string& line, const std::string& field) {
    const std::string opening = "\"" + field + "\": \"";
    const std::size_t from = line.find(opening) + opening.size();
    return line.substr(from, line.find('"', from) - from);
}

TEST(QuestionContent, DrillQuestionsAreNumbersAndOperators) {
    const auto run = run_cli({"drill", "--ops", "+-*/", "--numbers", "3", "--seed", "4"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::regex number(R"(\{"kind": "number", "text": "\d+"\})");
    const std::regex sign(R"re(\{"kind": "operator", "text": "(\+|-|×|÷)"\})re");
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
        EXPECT_EQ(json_array(line, "answer_content"),
                  R"([{"kind": "number", "text": ")" + json_string(line, "answer") + "\"}]")
            << line;
    }
    EXPECT_EQ(questions, 100);
}

}  // namespace
