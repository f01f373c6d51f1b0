// qinghe-cli generate: row choice by key or by grade and serial, seeds, formats, refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::lines_of;
using qinghe::testing::occurrences;
using qinghe::testing::run_cli;

// The keys of every row with a generator, from the list command's last column.
std::vector<std::string> available_keys() {
    // Takes what follows the last tab of each line, so "...\t功能有效\t学龄前_学龄前_口算练习_5以内的数比大小_1" gives
    // the key alone. A line without a tab would be taken whole, because npos + 1 wraps to 0. The
    // exit status is not looked at here; the row count asserted in
    // EveryAvailableRowGivesItsSheetOfQuestions notices a list that came back empty.
    std::vector<std::string> keys;
    for (const std::string& line : lines_of(run_cli({"list", "--available"}).out)) {
        keys.push_back(line.substr(line.rfind('\t') + 1));
    }
    return keys;
}

TEST(GenerateCommand, KeyAndGradeWithSerialNameTheSameRow) {
    const auto by_key =
        run_cli({"generate", "一年级_上册_口算练习_20以内的进位加法_18", "--seed", "11"});
    // The three runs share seed 11, which is what allows a byte-for-byte comparison. They also
    // vary the spelling: "--seed=11" against "--seed 11", and "1" for 一年级.
    const auto by_serial = run_cli({"generate", "一年级", "18", "--seed=11"});
    const auto by_number = run_cli({"generate", "1", "18", "--seed", "11"});
    ASSERT_EQ(by_key.exit_status, 0) << by_key.err;
    EXPECT_EQ(by_key.out, by_serial.out);
    EXPECT_EQ(by_key.out, by_number.out);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(by_key.out.rfind(R"({"key": "一年级_上册_口算练习_20以内的进位加法_18", )"
                               R"("question_count": 100, "questions": [)",
                               0),
              0u)
        << by_key.out.substr(0, 200);
    // These two counts fix the order of the fields as well as their values, since each searched
    // text runs across a field boundary. All 100 questions of this row have an empty expression
    // and an empty solved_line.
    EXPECT_EQ(occurrences(by_key.out, R"({"expression": "", "question": ")"), 100);
    EXPECT_EQ(occurrences(by_key.out, R"(, "solved_line": "", "inline": ")"), 100);
    EXPECT_TRUE(by_key.out.ends_with("\n]}\n"));
    EXPECT_TRUE(by_key.err.empty());
}

// Equal seeds must give equal bytes, and a neighbouring seed must give a different batch. The
// second half matters because a generator that ignored its seed and always made the same sheet
// would pass the first.
TEST(GenerateCommand, SeedsMakeBatchesReproducible) {
    const auto a = run_cli({"generate", "二年级", "11", "--seed", "5", "--format", "text"});
    const auto b = run_cli({"generate", "二年级", "11", "--seed", "5", "--format", "text"});
    const auto c = run_cli({"generate", "二年级", "11", "--seed", "6", "--format", "text"});
    ASSERT_EQ(a.exit_status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
}

TEST(GenerateCommand, TextIsOneLinePerQuestionWithTheAnswerAfterATab) {
    const auto run = run_cli({"generate", "二年级", "63", "--format", "text", "--seed", "2"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 100u);
    for (const std::string& line : lines) {
        ASSERT_EQ(occurrences(line, "\t"), 1) << line;
        // The trailing tab ties the two blanks to the end of the question part. Blanks hold two
        // spaces in this sheet text, against one in the "inline" field of the JSON output.
        EXPECT_NE(line.find("= (  ) …… (  )\t"), std::string::npos) << line;
        // The search starts at the tab, so the "……" of the question cannot satisfy it. The answer
        // itself must carry a quotient and a remainder.
        EXPECT_NE(line.find("……", line.find('\t')), std::string::npos) << line;
    }
}

TEST(GenerateCommand, GradeTwoFirstSemesterKeepsTheSolvedLine) {
    const auto run = run_cli({"generate", "二年级", "1", "--seed", "3"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    // Needed beside the next check, whose search text also matches an empty value. No empty
    // solved_line and 100 in total means that each question has one with content.
    EXPECT_EQ(occurrences(run.out, R"(, "solved_line": "", )"), 0);
    EXPECT_EQ(occurrences(run.out, R"("solved_line": ")"), 100);
}

// Every row the catalog marks available runs, whatever grade's generator it is; multi-line
// texts stay on their line in the text format.
bool is_knowledge_row(const std::string& key) {
    // A key joins its parts with underscores, as in "学龄前_学龄前_知识运用_山_52". Searching with the
    // underscores on both sides matches the category as a whole part.
    return key.find("_知识运用_") != std::string::npos;
}

// A written-calculation sheet holds 20 questions, a calculation sheet 100; a knowledge row's
// sheet is of its own shape, checked by its row's tests.
std::size_t sheet_questions(const std::string& key) {
    // Only meaningful for keys that is_knowledge_row rejects: a knowledge row would get 100 here,
    // whatever its sheet holds. Callers test for that first.
    return key.find("_竖式计算_") != std::string::npos ? 20u : 100u;
}

TEST(GenerateCommand, EveryAvailableRowGivesItsSheetOfQuestions) {
    const std::vector<std::string> keys = available_keys();
    const auto calculation_rows = std::count_if(
        keys.begin(), keys.end(), [](const auto& key) { return !is_knowledge_row(key); });
    // The exact number has to move whenever a calculation row gains or loses a generator. As an
    // assertion it also stops the test when the key list is empty, where the loop below would
    // check nothing.
    ASSERT_EQ(calculation_rows, 199);
    for (const std::string& key : keys) {
        const auto run = run_cli({"generate", key, "--format", "text", "--seed", "1"});
        EXPECT_EQ(run.exit_status, 0) << key << ": " << run.err;
        if (is_knowledge_row(key)) {
            // Knowledge sheets differ in size, so only a lower bound is asked of them.
            EXPECT_GE(lines_of(run.out).size(), 10u) << key;
        } else {
            // A question whose line breaks leaked into the text output would raise this count, so
            // the exact size also shows that each question kept to one line.
            EXPECT_EQ(lines_of(run.out).size(), sheet_questions(key)) << key;
        }
        EXPECT_EQ(run.out.find('\r'), std::string::npos) << key;
    }
}

// The JSON value of `field` in one question's line, escapes left as they stand.
std::string json_field(const std::string& line, const std::string& field) {
    // Both quotes are part of the search text, so asking for "inline" does not stop at
    // "inline_answer". From `"inline": "3+4=", ` the function returns `3+4=`. The value ends at
    // the next quote character, so one holding an escaped quote would be cut there.
    const std::string opening = "\"" + field + "\": \"";
    const std::size_t start = line.find(opening);
    if (start == std::string::npos)
        return "<missing>";
    const std::size_t from = start + opening.size();
    return line.substr(from, line.find('"', from) - from);
}

// Every question of every row has its one-line texts: no stacked lines, no bars, no spaces.
TEST(GenerateCommand, EveryQuestionHasOneLineTexts) {
    const std::regex fraction_comparison(R"(\d+/\d+□\d+/\d+)");
    for (const std::string& key : available_keys()) {
        const auto run = run_cli({"generate", key, "--seed", "2"});
        ASSERT_EQ(run.exit_status, 0) << key << ": " << run.err;
        int questions = 0;
        for (const std::string& line : lines_of(run.out)) {
            // Skips the lines around the questions. The opening line has "question_count" and
            // "questions", but neither contains the text `"question": ` with its closing quote
            // right after the word.
            if (line.find("\"question\": ") == std::string::npos)
                continue;
            ++questions;
            for (const char* field : {"inline", "inline_answer"}) {
                // The blank "( )" is the one place a space may stand.
                const std::string value =
                    std::regex_replace(json_field(line, field), std::regex(R"(\( \))"), "()");
                EXPECT_FALSE(value.empty()) << key << " " << field << ": " << line;
                // The escapes are searched for as a backslash and a letter, because json_field
                // does not decode them. "<missing>" is what json_field returns for an absent
                // field, so a question without one of the two texts fails here too.
                for (const char* unwanted : {"<missing>", "\\r", "\\n", "━", " "})
                    EXPECT_EQ(value.find(unwanted), std::string::npos)
                        << key << " " << field << ": " << line;
            }
            // Fractions stand on stacked lines on the sheet. For this row the one-line form is
            // checked in full, for instance "3/4□2/5".
            if (key == "三年级_上册_口算练习_分数比大小_17") {
                EXPECT_TRUE(std::regex_match(json_field(line, "inline"), fraction_comparison))
                    << line;
            }
        }
        // The size of a knowledge sheet is not fixed, so its questions are checked one by one
        // above but not counted.
        if (!is_knowledge_row(key)) {
            EXPECT_EQ(questions, static_cast<int>(sheet_questions(key))) << key;
        }
    }
}

TEST(GenerateCommand, OneLineTextsOfKnownShapes) {
    // The patterns apply to the "inline" and "inline_answer" fields of each question in the row.
    // They are strict about what may appear, so widening a generator's range can require a change
    // here.
    struct Case {
        const char* grade;
        const char* serial;
        std::regex question;
        std::regex answer;
    };
    // In 五年级 33 the \1 demands equal denominators: "3/7+2/7=" matches and "3/7+2/5=" does not.
    // Answers written \d+(/\d+)? may come out as whole numbers. For 六年级 41 "=" is left out of the
    // answers, so two equal numbers in a question would fail.
    const Case cases[] = {
        {"一年级", "1", std::regex(R"([1-5]□[1-5])"), std::regex("[<>=]")},
        {"一年级", "7", std::regex(R"(\d+[+-]\d+=|\d+\+\( \)=\d+|\( \)\+\d+=\d+)"),
         std::regex(R"(\d+)")},
        {"二年级", "63", std::regex(R"(\d+÷\d=\( \)……\( \))"), std::regex(R"(\d+……\d)")},
        {"三年级", "18", std::regex(R"(\d/\d\+\d/\d=)"), std::regex(R"(\d+/\d)")},
        {"四年级", "59", std::regex(R"([\d.]+□[\d.]+)"), std::regex("[<>=]")},
        {"六年级", "3", std::regex(R"(\d/\d+×[\d.]+=|[\d.]+×\d/\d+=)"),
         std::regex(R"(\d+(/\d+)?)")},
        // rows whose sheets show blanks, stacked fractions and negative numbers
        {"学龄前", "4", std::regex(R"(\d[+-]\d=|\d\+\( \)=\d|\( \)\+\d=\d)"), std::regex(R"(\d)")},
        {"五年级", "33", std::regex(R"(\d+/(\d+)[+-]\d+/\1=|1-\d+/\d+=)"),
         std::regex(R"(\d+(/\d+)?)")},
        {"六年级", "41", std::regex(R"(-?[\d.]+□-?[\d.]+)"), std::regex("[<>]")},
        // written calculation on one line, and units as written
        {"学龄前", "81", std::regex(R"(\d+÷\d=)"), std::regex(R"(\d……\d)")},
        {"一年级", "56", std::regex(R"(\d\d[+-]\d\d[+-]\d\d=)"), std::regex(R"(\d+)")},
        {"一年级", "59", std::regex(R"((\d+(元|角|分))+=\( \)(元|角|分))"), std::regex(R"(\d+)")},
        {"三年级", "54",
         std::regex(R"((\d+(千米|米|分米|厘米|毫米))+□(\d+(千米|米|分米|厘米|毫米))+)"),
         std::regex("[<>=]")},
        {"五年级", "31",
         std::regex(R"((\( \)|[\d.]+)(m3|dm3|cm3|L|mL)=(\( \)|[\d.]+)(m3|dm3|cm3|L|mL))"),
         std::regex(R"(\d+(\.\d+)?)")},
    };
    for (const Case& c : cases) {
        const auto run = run_cli({"generate", c.grade, c.serial, "--seed", "4"});
        ASSERT_EQ(run.exit_status, 0) << run.err;
        for (const std::string& line : lines_of(run.out)) {
            if (line.find("\"question\": ") == std::string::npos)
                continue;
            // regex_match has to cover the whole string, so a stray space or an extra term fails
            // even when the expected shape is present.
            EXPECT_TRUE(std::regex_match(json_field(line, "inline"), c.question)) << line;
            EXPECT_TRUE(std::regex_match(json_field(line, "inline_answer"), c.answer)) << line;
        }
    }
}

TEST(GenerateCommand, RefusalsExitTwoWithAMessageAndNoOutput) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The serials 97 and 0 lie just outside the 96 rows of 一年级. "1x" is not a number and is
    // therefore looked up as a row name, which gives a different message. The remaining cases are
    // unknown stages and keys, a wrong number of positional arguments, and options with a missing,
    // unsuitable or unwanted value.
    const Case cases[] = {
        {{"generate", "学龄前", "52"}, "学龄前 row 52 (山) has no generator"},
        {{"generate", "一年级", "97"}, "no row '97' in 一年级"},
        {{"generate", "一年级", "0"}, "no row '0'"},
        {{"generate", "一年级", "1x"}, "no row of 一年级 is named '1x'"},
        {{"generate", "七年级", "1"}, "no stage '七年级'"},
        {{"generate", "一年级_上册_口算练习_不存在_1"}, "no catalog row has the key"},
        {{"generate"}, "give a KEY, or a GRADE and a SERIAL"},
        {{"generate", "一年级", "1", "2"}, "give a KEY, or a GRADE and a SERIAL"},
        {{"generate", "一年级", "1", "--seed", "-1"}, "--seed needs an unsigned whole number"},
        {{"generate", "一年级", "1", "--seed"}, "--seed needs a value"},
        {{"generate", "一年级", "1", "--format", "xml"}, "--format must be json or text"},
        {{"generate", "一年级", "1", "--png"}, "unknown option '--png'"},
        {{"generate", "一年级", "1", "--pdf"}, "--pdf needs a file name"},
        {{"generate", "一年级", "1", "--help=yes"}, "--help takes no value"},
    };
    for (const Case& c : cases) {
        const auto run = run_cli(c.args);
        EXPECT_EQ(run.exit_status, 2) << c.message;
        EXPECT_TRUE(run.out.empty()) << c.message;
        // The prefix shows that the refusal comes from generate itself. The expected messages are
        // fragments, so wording around them may change without breaking the test.
        EXPECT_NE(run.err.find("qinghe-cli generate: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(GenerateCommand, HelpDescribesEveryOption) {
    // Help counts as success: it exits with 0 and goes to standard output, unlike the refusals
    // above.
    const auto run = run_cli({"generate", "--help"});
    EXPECT_EQ(run.exit_status, 0);
    for (const char* part : {"KEY", "GRADE SERIAL", "--seed", "--format json", "--format text"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

}  // namespace
