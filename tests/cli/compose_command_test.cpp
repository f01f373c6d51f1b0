// qinghe-cli compose: the paper as JSON and text, its seed, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::lines_of;
using qinghe::testing::occurrences;
using qinghe::testing::run_cli;

// Catalog keys without a count. The tests append ":count" or ":count:points", so kSums + ":12:2"
// asks for 12 questions of 2 points each.
const std::string kSums = "一年级_上册_口算练习_5以内的加法_2";
const std::string kWritten = "一年级_上册_竖式计算_两位数加两位数_不进位加__50";

TEST(ComposeCommand, JsonHoldsTheTitleAndEachSectionWithItsQuestions) {
    // The first section brings its own points, 12 × 2 = 24. The other two leave them out and take
    // the 5 of --points: 4 × 5 = 20 and 3 × 5 = 15.
    const auto run = run_cli({"compose", "--section", kSums + ":12:2", "--section", kWritten + ":4",
                              "--section", "drill,numbers=2,max=20:3", "--points", "5", "--title",
                              "单元测验", "--seed", "9"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("{\"title\": \"单元测验\", \"sections\": [\n{\"key\": \"" +
                                    kSums +
                                    "\", \"heading\": \"一、5以内的加法（每题2分，共24分）\", "
                                    "\"points\": 2, \"questions\": ["))
        << run.out.substr(0, 300);
    EXPECT_NE(run.out.find("{\"key\": \"" + kWritten +
                           "\", \"heading\": \"二、两位数加两位数(不进位加)（每题5分，共20分）\""),
              std::string::npos);
    // A section asked for as "drill,…" comes back under the Chinese name as its key, with its
    // settings kept behind it.
    EXPECT_NE(run.out.find("{\"key\": \"四则运算,numbers=2,max=20\", \"heading\": "
                           "\"三、四则运算（每题5分，共15分）\""),
              std::string::npos);
    // 12 + 4 + 3 questions over the three sections.
    EXPECT_EQ(occurrences(run.out, "{\"expression\": "), 19);
    // The same arguments with the same seed must give the same output again, byte for byte.
    EXPECT_EQ(
        run_cli({"compose", "--section", kSums + ":12:2", "--section", kWritten + ":4", "--section",
                 "drill,numbers=2,max=20:3", "--points", "5", "--title", "单元测验", "--seed", "9"})
            .out,
        run.out);

    // Text: each section's heading, then its questions; --count stands for a missing count.
    const auto text = run_cli({"compose", "--section", kSums, "--count", "10", "--section",
                               kWritten + ":2", "--format", "text", "--seed", "9"});
    ASSERT_EQ(text.exit_status, 0) << text.err;
    const std::vector<std::string> lines = lines_of(text.out);
    // One heading and 10 questions, then one heading and 2 questions: 1 + 10 + 1 + 2 = 14. The
    // second heading therefore stands at index 11. With no points given, the headings carry no
    // score part.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "# 一、5以内的加法");
    EXPECT_EQ(lines[11], "# 二、两位数加两位数(不进位加)");
}

TEST(ComposeCommand, EachSheetOfASetComesBackFromItsSeed) {
    // --format text must stay the last pair: the JSON run below gets its arguments by cutting two
    // elements off the end.
    const std::vector<std::string> paper = {
        "compose", "--section", kSums + ":10", "--section", kWritten + ":3", "--format", "text"};
    auto set_args = paper;
    set_args.insert(set_args.end(), {"--sheets", "3", "--seed", "41"});
    const auto set = run_cli(set_args);
    ASSERT_EQ(set.exit_status, 0) << set.err;
    std::vector<std::string> seeds;
    std::vector<std::string> sheets;
    for (const std::string& line : lines_of(set.out)) {
        // Section headings begin with "# " too, but go on with their own numeral, as in "# 一、".
        // The test for "# 第" therefore starts a new sheet only at a sheet's own line and leaves
        // the section headings in the sheet's text.
        if (line.starts_with("# 第")) {
            // No names are given, so the seed is the last thing on the line and the rest of it can
            // be taken whole.
            seeds.push_back(line.substr(line.find("种子 ") + std::string("种子 ").size()));
            sheets.emplace_back();
        } else {
            sheets.back() += line + "\n";
        }
    }
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_NE(sheets[0], sheets[1]);
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        // The paper is asked for again with the printed seed and no --sheets. Such a run prints no
        // "# 第" line, so its whole output can be compared with the text collected for that sheet.
        auto again = paper;
        again.insert(again.end(), {"--seed", seeds[k]});
        EXPECT_EQ(run_cli(again).out, sheets[k]) << seeds[k];
    }
    auto json = paper;
    // Drops "--format" and "text", which leaves the default format, JSON.
    json.erase(json.end() - 2, json.end());
    json.insert(json.end(), {"--sheets", "2", "--seed", "41"});
    const auto set_json = run_cli(json);
    EXPECT_TRUE(set_json.out.starts_with("{\"sheets\": [\n{\"seed\": ")) << set_json.out;
    // One match for each of the two sheets; without a list of names the name field is there but
    // empty.
    EXPECT_EQ(occurrences(set_json.out, ", \"name\": \"\", \"title\": \""), 2);
}

TEST(ComposeCommand, BadSectionsAreRefusedWithAReason) {
    // The message is a piece of the error text, not the whole of it. The first case passes no
    // option at all, and the counts and points lie just outside their ranges: 0 for a count from 1
    // to 100, 101 for points from 0 to 100.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "give the paper's sections with --section KEY:COUNT, or --recipe NAME"},
        {{"--section", "一年级_上册_口算练习_5以内的加法_3:10"},
         "--section 1 ('一年级_上册_口算练习_5以内的加法_3:10'): no catalog row has the key "
         "'一年级_上册_口算练习_5以内的加法_3'; did you mean '一年级_上册_口算练习_5以内的加法_2'"},
        {{"--section", kSums + ":0"},
         "--section 1 ('" + kSums +
             ":0') count takes a whole number "
             "from 1 to 100, not '0'"},
        {{"--section", kSums + ":x"}, "not 'x'"},
        {{"--section", kSums + ":10:101"}, "points takes a whole number from 0 to 100"},
        {{"--section", kSums}, "give the question count as KEY:COUNT, or --count"},
        {{"--section", ":10"}, "give a catalog key before the ':'"},
        {{"--section", "drill,max=1,min=5:10"}, "section 1: "},
        {{"--section", "drill,colour=red:10"}, "section 1: the drill setting 'colour=red'"},
        {{"--section", kSums + ":10", "--points", "-1"}, "--points takes a whole number"},
        {{"--section", kSums + ":10", "--title", "a", "--title", "b"}, "--title is given twice"},
        {{"--section", kSums + ":10", "--settings", "x.abc"},
         "--settings names the file of a --recipe"},
        {{"--recipe", "期中", "--settings", "/nonexistent/config.abc"},
         "no settings file /nonexistent/config.abc to read the recipe '期中' from"},
        {{"--section", kSums + ":10", "--colour"}, "unknown option '--colour'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"compose"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = run_cli(args);
        // A refusal means status 2, nothing on standard output and a reason that begins with the
        // command's name, so a caller that reads the output never gets half a paper.
        EXPECT_EQ(run.exit_status, 2) << c.message;
        EXPECT_TRUE(run.out.empty()) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.starts_with("qinghe-cli compose: ")) << run.err;
    }
}

TEST(ComposeCommand, ARowWithoutAGeneratorIsNamed) {
    // The first row of the list that has no generator.
    const auto list = run_cli({"list"});
    // A row of the list that works carries 功能有效, and its key is the last field, after the last
    // tab. The check for an empty key keeps the first row found and passes over later ones.
    std::string key;
    for (const std::string& line : lines_of(list.out))
        if (line.find("功能有效") == std::string::npos && key.empty())
            key = line.substr(line.rfind('\t') + 1);
    ASSERT_FALSE(key.empty());
    // The good section comes first so that the message has to count: the row without a generator
    // must be reported as section 2, not merely as a bad paper.
    const auto run = run_cli({"compose", "--section", kSums + ":5", "--section", key + ":5"});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.err.find("section 2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("has no generator"), std::string::npos) << run.err;
}

}  // namespace
