// qinghe-cli list: columns, filters, formats and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::occurrences;
using qinghe::testing::run_cli;

// Splits without losing empty cells. getline yields nothing after a final separator, so "a\tb\t"
// would give two parts; the check after the loop adds the third, empty one. An empty text gives no
// parts at all. Without this, a row with an empty last column would fail the count of eight
// columns.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

// Turns the output into rows of cells, one row for each line feed. This relies on line breaks
// inside an example being written as a backslash and "n", since a real one would split the row in
// two. Nothing is unescaped, so cells are compared in their written form.
std::vector<std::vector<std::string>> tsv_rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        rows.push_back(split(line, '\t'));
    return rows;
}

TEST(ListCommand, TsvListsEveryRowInCatalogOrderWithEightColumns) {
    const auto run = run_cli({"list"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << "CR LF of examples is written as \\n";
    const auto rows = tsv_rows(run.out);
    // The fixed indexes further down depend on this total and on the column check after it, which
    // is why both are assertions that end the test.
    ASSERT_EQ(rows.size(), 593u);
    for (const auto& row : rows)
        ASSERT_EQ(row.size(), 8u) << row[0] << row[1];

    EXPECT_EQ(rows[0], (std::vector<std::string>{"学龄前", "1", "学龄前", "口算练习",
                                                 "5以内的数比大小", "54", "功能有效",
                                                 "学龄前_学龄前_口算练习_5以内的数比大小_1"}));
    // The 81 rows of 学龄前 come first, so index 81 + 3 is serial 4 of 一年级. The name keeps its "~",
    // while the key has "_" in that place.
    EXPECT_EQ(rows[81 + 3], (std::vector<std::string>{"一年级", "4", "上册", "口算练习",
                                                      "1~5的认识和加减法", "2-1、1+3", "功能有效",
                                                      "一年级_上册_口算练习_1_5的认识和加减法_4"}));
    // Unavailable rows of a dispatching list still show their key.
    EXPECT_EQ(rows[51][7], "学龄前_学龄前_知识运用_山_52");
    // 六年级 closes the catalog with 66 rows, so its first one is at index 527 and the last row of
    // all has serial 66.
    const auto& grade_six_first = rows[593 - 66];
    EXPECT_EQ(grade_six_first[0], "六年级");
    // "\\n" in this literal is a backslash followed by "n", the way the table writes a line break.
    // The leading spaces belong to the example and must survive, since they align the stacked
    // fraction.
    EXPECT_EQ(grade_six_first[5], " 3\\n━━ × 3\\n 9");
    EXPECT_EQ(grade_six_first[7], "六年级_上册_口算练习_分数乘整数_1");
    EXPECT_EQ(rows.back()[1], "66");
    // 学龄前 and 五年级 dispatch too: their rows show their keys.
    EXPECT_EQ(rows[80][7], "学龄前_学龄前_竖式计算_有余数的除法_81");
    // The sum counts the rows of the five stages before 五年级, 459 in total, so index 459 + 30 is
    // its serial 31.
    EXPECT_EQ(rows[81 + 96 + 86 + 101 + 95 + 30][7],
              "五年级_上册_单位换算_立方厘米_立方分米_立方米_毫升_升_换算__31");
    EXPECT_EQ(rows[0][7], "学龄前_学龄前_口算练习_5以内的数比大小_1");
    // Row 52 has no generator, and its remark differs from the 功能有效 that marks available rows.
    EXPECT_EQ(rows[51][6], "青禾太懒了还没写");
}

TEST(ListCommand, GradeAndAvailableFilter) {
    // Within one stage the index is the serial minus one, so rows[72] is row 73.
    const auto grade_three = run_cli({"list", "--grade", "三年级"});
    ASSERT_EQ(grade_three.exit_status, 0) << grade_three.err;
    const auto rows = tsv_rows(grade_three.out);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[72][7], "三年级_下册_口算练习_简单的小数加_减法_73");

    const auto available = run_cli({"list", "--available", "--grade=二年级"});
    ASSERT_EQ(available.exit_status, 0) << available.err;
    // The calculation rows; the knowledge rows are checked by their own tests.
    auto available_rows = tsv_rows(available.out);
    // Knowledge rows are removed by their key, which keeps the counts and indexes below steady
    // when more of them become available.
    std::erase_if(available_rows,
                  [](const auto& row) { return row[7].find("_知识运用_") != std::string::npos; });
    ASSERT_EQ(available_rows.size(), 35u);
    // With serials in rising order, position 20 holding serial 21 means that rows 1 to 21 are all
    // there. Position 21 then jumps to 53, which shows that the rows between are filtered out, and
    // position 23 being 55 makes 53 to 55 consecutive.
    EXPECT_EQ(available_rows[20][1], "21");
    EXPECT_EQ(available_rows[21][1], "53");
    EXPECT_EQ(available_rows[23][1], "55");
    for (const auto& row : available_rows)
        EXPECT_EQ(row[6], "功能有效");

    // Every row the full list marks available, and only those, is listed as available.
    const auto all_rows = tsv_rows(run_cli({"list"}).out);
    // The expected number comes from the remark column of the unfiltered list, so this comparison
    // needs no edit when a row gains a generator. The fixed 199 below is only a floor, equal to
    // the number of calculation rows.
    const auto marked = std::count_if(all_rows.begin(), all_rows.end(),
                                      [](const auto& row) { return row[6] == "功能有效"; });
    const auto every_available = tsv_rows(run_cli({"list", "--available"}).out);
    EXPECT_EQ(static_cast<std::ptrdiff_t>(every_available.size()), marked);
    EXPECT_GE(every_available.size(), 199u);
    auto grade_five = tsv_rows(run_cli({"list", "--available", "--grade", "五年级"}).out);
    std::erase_if(grade_five,
                  [](const auto& row) { return row[7].find("_知识运用_") != std::string::npos; });
    ASSERT_EQ(grade_five.size(), 14u);
    // The same reading as for 二年级: seven rows from serial 1 to 7, then a gap up to 31.
    EXPECT_EQ(grade_five[6][1], "7");
    EXPECT_EQ(grade_five[7][1], "31");
    EXPECT_EQ(grade_five[9][7], "五年级_下册_口算练习_同分母分数加_减法_33");
}

TEST(ListCommand, JsonHasTheSameRowsAsObjects) {
    const auto run = run_cli({"list", "--grade", "六年级", "--available", "--format", "json"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    // Unlike the table, JSON keeps the line breaks of an example as \r\n, and the serial is a
    // number rather than a string. The three objects also fix the order of the fields and the
    // comma and line feed between rows.
    const std::string first_three =
        "[\n"
        "{\"grade\":\"六年级\",\"serial\":1,\"semester\":\"上册\",\"category\":\"口算练习\","
        "\"name\":\"分数乘整数\",\"example\":\" 3\\r\\n━━ × 3\\r\\n 9\","
        "\"remark\":\"功能有效\",\"key\":\"六年级_上册_口算练习_分数乘整数_1\"},\n"
        "{\"grade\":\"六年级\",\"serial\":2,\"semester\":\"上册\",\"category\":\"口算练习\","
        "\"name\":\"分数乘分数\",\"example\":\" 3       3\\r\\n━━ × ━━\\r\\n 4       5\","
        "\"remark\":\"功能有效\",\"key\":\"六年级_上册_口算练习_分数乘分数_2\"},\n"
        "{\"grade\":\"六年级\",\"serial\":3,\"semester\":\"上册\",\"category\":\"口算练习\","
        "\"name\":\"分数乘小数\",\"example\":\"        3\\r\\n2.4 × ━━\\r\\n        4\","
        "\"remark\":\"功能有效\",\"key\":\"六年级_上册_口算练习_分数乘小数_3\"},\n";
    EXPECT_EQ(run.out.substr(0, first_three.size()), first_three);
    // The last calculation row of 六年级; knowledge rows may follow it.
    EXPECT_NE(run.out.find("\"key\":\"六年级_下册_口算练习_负数比大小_41\"}"), std::string::npos);
    // The last object is followed directly by the closing bracket, with no comma after it.
    EXPECT_TRUE(run.out.ends_with("}\n]\n")) << run.out;
    // 学龄前's calculation rows, whatever knowledge rows are available besides.
    const std::string preschool =
        run_cli({"list", "--available", "--grade", "学龄前", "--format=json"}).out;
    // With --available each listed object carries the remark, knowledge rows included, so
    // subtracting those leaves the calculation rows.
    EXPECT_EQ(occurrences(preschool, "\"remark\":\"功能有效\"") -
                  occurrences(preschool, "\"category\":\"知识运用\""),
              25);
    // The choice of format does not soften a refusal: an unknown stage still ends with status 2
    // instead of an empty array.
    EXPECT_EQ(run_cli({"list", "--grade", "七年级", "--format=json"}).exit_status, 2);
    // The unbalanced quote of 四年级 row 83 stays a valid JSON string.
    const auto grade_four = run_cli({"list", "--grade", "四年级", "--format", "json"});
    // The opening “ in the name is a typographic quote, not the ASCII character that delimits JSON
    // strings, so it stands unescaped.
    EXPECT_NE(grade_four.out.find("\"name\":\"把较大数改写成用“万或亿作单位的数\""),
              std::string::npos);
}

TEST(ListCommand, BadUsageIsRefusedWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "--grade=" does give a value, the empty one, and is refused as an unknown stage. "--grade"
    // at the end of the line gives none and gets a different message. A digit can name a stage, as
    // "3" does for 三年级, but there is none for 7.
    const Case cases[] = {
        {{"list", "--grade", "七年级"}, "no stage '七年级'"},
        {{"list", "--grade="}, "no stage ''"},
        {{"list", "--grade", "7"}, "no stage '7'"},
        {{"list", "--grade"}, "--grade needs a value"},
        {{"list", "--format", "xml"}, "unknown format 'xml'"},
        {{"list", "--colour"}, "unknown option '--colour'"},
        {{"list", "--available=yes"}, "--available takes no value"},
    };
    for (const Case& c : cases) {
        const auto run = run_cli(c.args);
        EXPECT_EQ(run.exit_status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const auto help = run_cli({"list", "--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_NE(help.out.find("usage: qinghe-cli list"), std::string::npos);
}

}  // namespace
