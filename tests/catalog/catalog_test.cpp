// The built-in catalogs: their texts, the filled rows and the keys derived from them.
#include "catalog/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qinghe {
namespace {

// The registry the program makes at start-up.
const GeneratorRegistry& every_generator() {
    // The registry is built on the first call and then shared by the tests in this file, so the
    // returned reference stays valid until the program ends.
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

// Turns a missing stage into an exception, which GoogleTest reports as a failure of the running
// test, so callers can use the reference without a null check. The reference points at the
// catalog's own entry, not a copy.
const CatalogStage& stage(std::string_view title) {
    const CatalogStage* found = find_catalog_stage(title);
    if (found == nullptr)
        throw std::runtime_error("no stage " + std::string(title));
    return *found;
}

// The available serials of a stage's calculation rows (the 知识运用 rows aside).
std::vector<int> calculation_serials(const CatalogStage& s) {
    // Serials count from 1 and the rows from 0, so serial 1 is read at index 0. at() throws if a
    // serial has no row, rather than reading past the end.
    const std::vector<CatalogRow> rows = catalog_rows(s, every_generator());
    std::vector<int> serials;
    for (int serial : available_serials(s, every_generator()))
        if (rows.at(static_cast<std::size_t>(serial - 1)).category != "知识运用")
            serials.push_back(serial);
    return serials;
}

// The two numbers count different things: rows is the length of the whole stage, while available
// leaves out both the rows without a generator and the 知识运用 rows that have one. For 一年级 that is 96
// rows, of which 42 are counted as available.
struct StageCounts {
    const char* title;
    int rows;
    int available;
};

TEST(CatalogStages, RowCountsAndAvailableRowsPerStage) {
    const StageCounts expected[] = {{"学龄前", 81, 25},  {"一年级", 96, 42}, {"二年级", 86, 35},
                                    {"三年级", 101, 41}, {"四年级", 95, 30}, {"五年级", 68, 14},
                                    {"六年级", 66, 12}};
    // This has to stop the test on a mismatch, because the loop below indexes catalog_stages() by
    // the positions of the expected table.
    ASSERT_EQ(catalog_stages().size(), std::size(expected));
    int total = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CatalogStage& s = catalog_stages()[i];
        SCOPED_TRACE(s.tab_title);
        EXPECT_EQ(s.tab_title, expected[i].title) << "page order";
        EXPECT_EQ(s.list_name, "超级列表框_" + std::string(expected[i].title));
        const std::vector<CatalogRow> rows = catalog_rows(s, every_generator());
        ASSERT_EQ(static_cast<int>(rows.size()), expected[i].rows);
        EXPECT_EQ(s.row_count, expected[i].rows);
        int marked = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].serial, std::to_string(r + 1));
            const bool available = is_available(s, static_cast<int>(r + 1), every_generator());
            // The remark comes from catalog_rows and the flag from is_available, two separate
            // calls on the same registry. Comparing them row by row keeps what the list shows in
            // step with what can be made.
            EXPECT_EQ(rows[r].remark, available ? kRemarkAvailable : kRemarkNotWritten)
                << "row " << r + 1;
            EXPECT_FALSE(rows[r].semester.empty() || rows[r].category.empty() ||
                         rows[r].name.empty())
                << "row " << r + 1;
            // The calculation rows; the knowledge rows are counted by their own tests.
            marked += available && rows[r].category != "知识运用";
        }
        EXPECT_EQ(marked, expected[i].available);
        // The same count is reached a second way, through available_serials instead of the remark
        // loop, so the two routes must agree.
        EXPECT_EQ(static_cast<int>(calculation_serials(s).size()), expected[i].available);
        total += expected[i].rows;
    }
    // 81 + 96 + 86 + 101 + 95 + 68 + 66 = 593. A row moved from one stage to another would keep
    // this sum but break the counts per stage above.
    EXPECT_EQ(total, 593);
}

TEST(CatalogStages, AvailableSerialsFollowTheTable) {
    // Both ends of a range are included. {1, 18} and {50, 73} give 18 + 24 = 42 serials, the count
    // expected for 一年级 in the table of the test above.
    auto serials = [](std::initializer_list<std::pair<int, int>> ranges) {
        std::vector<int> out;
        for (auto [a, b] : ranges) {
            for (int n = a; n <= b; ++n)
                out.push_back(n);
        }
        return out;
    };
    EXPECT_EQ(calculation_serials(stage("一年级")), serials({{1, 18}, {50, 73}}));
    EXPECT_EQ(calculation_serials(stage("二年级")), serials({{1, 21}, {53, 66}}));
    EXPECT_EQ(calculation_serials(stage("三年级")), serials({{1, 18}, {51, 73}}));
    EXPECT_EQ(calculation_serials(stage("四年级")), serials({{1, 8}, {45, 66}}));
    EXPECT_EQ(calculation_serials(stage("六年级")), serials({{1, 11}, {41, 41}}));
    EXPECT_EQ(calculation_serials(stage("学龄前")), serials({{1, 14}, {71, 81}}));
    EXPECT_EQ(calculation_serials(stage("五年级")), serials({{1, 7}, {31, 37}}));
    // 四则运算 names the drill, which composed papers accept as a section key. It is not a catalog
    // page, so the lookup answers null.
    EXPECT_EQ(find_catalog_stage("四则运算"), nullptr);
}

// The marks come from the registry the caller gives, not from the program's own.
TEST(CatalogStages, RowsAreMarkedByTheGivenRegistry) {
    GeneratorRegistry some;
    // The generator returns an empty batch because only the keys it is registered under matter to
    // this test.
    const Generator none_made = [](RandomEngine&, QuestionRecord&, Dealing, int) {
        return Batch{};
    };
    // Serial 20 is registered before serial 2, while the expectations below want 2 first. The
    // order must therefore come from the catalog and not from the registry.
    some.add("一年级_上册_知识运用_比多少_20", none_made);
    some.add("一年级_上册_口算练习_5以内的加法_2", none_made);
    some.add("一年级_上册_口算练习_5以内的加法_99", none_made);  // no such row

    const CatalogStage& grade_one = stage("一年级");
    EXPECT_EQ(available_serials(grade_one, some), (std::vector<int>{2, 20}));
    EXPECT_TRUE(is_available(grade_one, 20, some));
    EXPECT_FALSE(is_available(grade_one, 1, some));
    // Key 99 is in the registry, but 一年级 ends at row 96. A serial past the end must answer false
    // even though something is registered under its number.
    EXPECT_FALSE(is_available(grade_one, 99, some));
    const std::vector<CatalogRow> rows = catalog_rows(grade_one, some);
    for (const CatalogRow& row : rows) {
        const bool marked = row.serial == "2" || row.serial == "20";
        EXPECT_EQ(row.remark, marked ? kRemarkAvailable : kRemarkNotWritten) << row.serial;
    }
    // The keys come in the numeric order of their serials, and the registered key ending in _99 is
    // missing because no catalog row leads to it.
    EXPECT_EQ(available_generator_keys("一年级", some),
              (std::vector<std::string>{"一年级_上册_口算练习_5以内的加法_2",
                                        "一年级_上册_知识运用_比多少_20"}));
    EXPECT_TRUE(available_serials(stage("二年级"), some).empty());
    EXPECT_TRUE(available_generator_keys("一年级", GeneratorRegistry{}).empty());
}

// A generator is registered under its catalog row: its key follows the catalog's columns, and
// a row the catalog does not hold keeps the registry from being made.
TEST(RowEntries, KeysFollowTheCatalogAndRowsItLacksAreRefused) {
    // Builds a list of entries holding one generator for one row, so each check below can put a
    // single right or wrong row to registry_of_rows.
    const auto made = [](std::string_view stage, std::string_view category, int serial) {
        RowEntries entries;
        add_rows(entries, stage, category,
                 {{serial, [](RandomEngine&, QuestionRecord&, Dealing, int) { return Batch{}; }}});
        return entries;
    };
    // 一年级 with its second row renamed: the lines of the built-in text, line 2's name changed.
    std::string renamed_text;
    {
        const std::string_view text = catalog_text(stage("一年级"));
        // A line's fields are parted by tabs, in the order semester, category, name, example. Line
        // two starts just behind the first CRLF, its name behind the second tab after that, and
        // the next tab ends the name.
        const std::size_t line_two = text.find("\r\n") + 2;
        const std::size_t name_at = text.find('\t', text.find('\t', line_two) + 1) + 1;
        const std::size_t name_end = text.find('\t', name_at);
        // Makes sure the offsets enclose the name before the text is cut there. If the data file's
        // second row changes, the test stops here instead of renaming the wrong piece.
        ASSERT_EQ(text.substr(name_at, name_end - name_at), "5以内的加法");
        renamed_text = std::string(text.substr(0, name_at)) + "五以内的加法" +
                       std::string(text.substr(name_end));
    }
    // The returned view points into renamed_text, which is captured by reference, so that string
    // must stay alive and unchanged as long as this function is in use. The other stages keep
    // their built-in text.
    const CatalogTextOf renamed = [&](const CatalogStage& s) {
        return s.tab_title == "一年级" ? std::string_view(renamed_text) : catalog_text(s);
    };

    // The same entry is registered under two different keys, depending only on the text it is
    // looked up in: the renamed name here, the built-in one in the next check.
    const GeneratorRegistry follows = registry_of_rows(made("一年级", "口算练习", 2), renamed);
    EXPECT_EQ(follows.keys(), std::vector<std::string>{"一年级_上册_口算练习_五以内的加法_2"});
    EXPECT_EQ(registry_of_rows(made("一年级", "口算练习", 2)).keys(),
              std::vector<std::string>{"一年级_上册_口算练习_5以内的加法_2"});

    struct Refused {
        const char* stage;
        const char* category;
        int serial;
        const char* says;
    };
    // Row 97 lies one past the end of 一年级 and row 0 one before its start. 七年级 is no stage at all.
    // The last case names an existing row under the wrong category, and the message quotes 五以内的加法,
    // which shows that it was read from the given text.
    for (const Refused& c :
         {Refused{"一年级", "口算练习", 97,
                  "一年级 row 97 (口算练习): the catalog has no such row"},
          Refused{"一年级", "口算练习", 0, "no such row"},
          Refused{"七年级", "口算练习", 1, "no such stage"},
          Refused{"一年级", "竖式计算", 2, "the catalog row is 口算练习 五以内的加法"}}) {
        SCOPED_TRACE(c.says);
        try {
            // Reaching the next line means nothing was thrown. An exception other than
            // std::logic_error is not caught here and fails the test as well.
            registry_of_rows(made(c.stage, c.category, c.serial), renamed);
            ADD_FAILURE() << "registered";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // Every built-in generator finds its row.
    EXPECT_EQ(every_generator().size(), static_cast<int>(every_row_entry().size()));
}

// The compiled-in text is the data file byte for byte, in the catalog text format.
TEST(CatalogTexts, EmbeddedTextsAreTheDataFilesInCatalogFormat) {
    for (const CatalogStage& s : catalog_stages()) {
        SCOPED_TRACE(s.tab_title);
        const std::string path = std::string(QINGHE_SOURCE_DIR) + "/src/catalog/data/" +
                                 std::string(s.file_stem) + ".tsv";
        // Binary mode keeps the CRLF line ends as they are on disk. Text mode on Windows would
        // turn them into single line feeds and the comparison would fail.
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const std::string_view text = catalog_text(s);
        EXPECT_EQ(text, bytes);

        EXPECT_FALSE(text.ends_with("\r\n")) << "the last line has no terminator";
        // The last line has no terminator, so the count starts at 1 and grows by one for each line
        // feed: two terminators mean three lines.
        std::size_t lines = 1, tabs = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
                ++lines;
            }
            // A carriage return must have a line feed right behind it. The size test comes first,
            // so text[i + 1] is not read past the end when a carriage return is the last byte.
            EXPECT_FALSE(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
            tabs += text[i] == '\t';
        }
        EXPECT_EQ(static_cast<int>(lines), s.row_count);
        EXPECT_EQ(text.find("\r\n\r\n"), std::string_view::npos) << "an empty line";
        // Four fields a line, three in the 六年级 catalog.
        EXPECT_EQ(tabs, lines * (s.tab_title == "六年级" ? 2 : 3));
    }
}

// What one catalog row must read as, field by field. The serial is the row's place in its stage
// counted from 1, and together with the stage it finds the row.
struct SampledRow {
    const char* stage;
    int serial;
    const char* semester;
    const char* category;
    const char* name;
    const char* example;
};

// Rows from every stage and category, the odd ones among them kept as they stand.
TEST(CatalogRows, SampledRowsReadAsTranscribed) {
    const SampledRow samples[] = {
        {"学龄前", 1, "学龄前", "口算练习", "5以内的数比大小", "54"},
        {"学龄前", 4, "学龄前", "口算练习", "5以内的加减法", "3+1、5-2、1+()=5"},
        {"学龄前", 45, "学龄前", "知识运用", "5、4、3、2加几", ""},
        {"学龄前", 52, "学龄前", "知识运用", "山", ""},
        {"学龄前", 71, "学龄前", "单位换算", "元、角、分(比大小)", "2元□15角"},
        {"学龄前", 81, "学龄前", "竖式计算", "有余数的除法", "4/13"},
        {"一年级", 1, "上册", "口算练习", "5以内的数比大小", "5□4"},
        {"一年级", 4, "上册", "口算练习", "1~5的认识和加减法", "2-1、1+3"},
        {"一年级", 19, "上册", "知识运用", "数一数,认一认", ""},
        {"一年级", 60, "上册", "单位换算", "元、角、分(计算)", "4元+1元2角=()角"},
        {"一年级", 65, "下册", "口算练习", "100以内数的顺序", "10、20、口、40、50"},
        {"一年级", 69, "下册", "口算练习", "两位数加一位数、整十数(不进位)", "52+7、52+40"},
        {"一年级", 96, "下册", "知识运用", "找规律", ""},
        {"二年级", 52, "上册", "知识运用", "数学广角一简单的排列组合", ""},
        {"二年级", 54, "上册", "单位换算", "克和千克(计算)", "3千克+2000克=()千克"},
        {"二年级", 63, "下册", "口算练习", "有余数的除法", "13÷4=3··1"},
        {"二年级", 86, "下册", "知识运用", "数学广角一推理", ""},
        {"三年级", 50, "上册", "知识运用", "数学广角一一集合", ""},
        {"三年级", 51, "上册", "单位换算", "时、分、秒(比大小)", "1分30秒100分"},
        {"三年级", 73, "下册", "口算练习", "简单的小数加、减法", "1.2-0.6"},
        {"三年级", 101, "下册", "知识运用", "数学广角搭配", ""},
        {"四年级", 1, "上册", "口算练习", "亿以内的数比大小", "10000000□9999999"},
        {"四年级", 50, "上册", "单位换算", "公顷和平方千米(换算)", "1平方千米=()公顷"},
        {"四年级", 52, "下册", "口算练习", "含括号的四则运算", "(18+39)×27"},
        {"四年级", 83, "下册", "知识运用", "把较大数改写成用“万或亿作单位的数", ""},
        {"四年级", 95, "下册", "知识运用", "数学广角一鸡兔同笼", ""},
        {"五年级", 31, "上册", "单位换算", "立方厘米、立方分米、立方米、毫升、升(换算)",
         "()cm3=4.14dm3"},
        {"五年级", 33, "下册", "口算练习", "同分母分数加、减法", ""},
        {"五年级", 68, "下册", "知识运用", "数学广角一找次品", ""},
        {"六年级", 41, "下册", "口算练习", "负数比大小", ""},
        {"六年级", 66, "下册", "知识运用", "综合与实践", ""},
    };
    for (const SampledRow& sample : samples) {
        SCOPED_TRACE(std::string(sample.stage) + " row " + std::to_string(sample.serial));
        const std::vector<CatalogRow> rows = catalog_rows(stage(sample.stage), every_generator());
        // The row is reached by its position, and the serial it carries is compared next, so a
        // shifted list shows up as a wrong serial as well as wrong texts.
        const CatalogRow& row = rows.at(sample.serial - 1);
        EXPECT_EQ(row.serial, std::to_string(sample.serial));
        EXPECT_EQ(row.semester, sample.semester);
        EXPECT_EQ(row.category, sample.category);
        EXPECT_EQ(row.name, sample.name);
        EXPECT_EQ(row.example, sample.example);
    }
}

TEST(CatalogRows, GradeSixShowsDrawnFractionsInItsFirstThreeRowsOnly) {
    const std::vector<CatalogRow> rows = catalog_rows(stage("六年级"), every_generator());
    // The fraction is drawn over three lines, with numerator, bar and denominator under each other
    // and CRLF between them. The 六年级 text has only three fields a line, so these drawings are
    // added when the rows are filled.
    EXPECT_EQ(rows[0].example, " 3\r\n━━ × 3\r\n 9");
    EXPECT_EQ(rows[1].example, " 3       3\r\n━━ × ━━\r\n 4       5");
    EXPECT_EQ(rows[2].example, "        3\r\n2.4 × ━━\r\n        4");
    EXPECT_EQ(rows[0].name, "分数乘整数");
    // Index 3 is serial 4, the first row after the drawn ones.
    for (std::size_t r = 3; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].example, "") << r + 1;
    // The drawings belong to the 六年级 list, not to any three-field text.
    const std::vector<CatalogRow> other = fill_catalog_rows("五年级", "上册\t口算练习\t甲", {});
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].example, "");
}

TEST(CatalogRows, FillingFollowsTheLinesAndTheGivenSerials) {
    const std::vector<int> available = {2};
    // The three lines show the shapes a line may take: four fields, a fourth field left blank, and
    // no fourth field. Each must become a row, and only the second is marked because the serial
    // list holds just 2.
    const std::vector<CatalogRow> rows = fill_catalog_rows(
        "一年级", "上册\t口算练习\t甲\t1+1\r\n下册\t知识运用\t乙\t\r\n上\t类\t丙", available);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].example, "1+1");
    EXPECT_EQ(rows[0].remark, kRemarkNotWritten);
    EXPECT_EQ(rows[1].serial, "2");
    EXPECT_EQ(rows[1].semester, "下册");
    EXPECT_EQ(rows[1].remark, kRemarkAvailable);
    EXPECT_EQ(rows[2].name, "丙");
    EXPECT_EQ(rows[2].example, "");
    EXPECT_TRUE(fill_catalog_rows("一年级", "", available).empty());
}

// Every key the generator tables name, as written there.
const char* const kNamedKeys[] = {
    "一年级_上册_口算练习_10以内减法_6",
    "一年级_上册_口算练习_11_20各数的认识_14",
    "一年级_上册_口算练习_11_20的简单加减混合_13",
    "一年级_上册_口算练习_1_5的认识和加减法_4",
    "一年级_上册_口算练习_20以内的进位加法_18",
    "一年级_上册_口算练习_5_4_3_2加几_17",
    "一年级_上册_口算练习_5以内的减法_3",
    "一年级_上册_口算练习_5以内的加法_2",
    "一年级_上册_口算练习_5以内的数比大小_1",
    "一年级_上册_口算练习_6_10的加法_5",
    "一年级_上册_口算练习_6_10的认识和加减法_7",
    "一年级_上册_口算练习_8_7_6加几_16",
    "一年级_上册_口算练习_9加几_15",
    "一年级_上册_口算练习_加减混合_10",
    "一年级_上册_口算练习_十几加几与相应的减法_12",
    "一年级_上册_口算练习_十加几与相应的减法_11",
    "一年级_上册_口算练习_连减_9",
    "一年级_上册_口算练习_连加_8",
    "一年级_下册_口算练习_100以内数的顺序_65",
    "一年级_下册_口算练习_100以内的加法和减法_一__73",
    "一年级_下册_口算练习_100以内的数比大小_66",
    "一年级_下册_口算练习_20以内的退位减法_64",
    "一年级_下册_口算练习_两位数减一位数_整十数_不退位__71",
    "一年级_下册_口算练习_两位数减一位数_退位__72",
    "一年级_下册_口算练习_两位数加一位数_整十数_不进位__69",
    "一年级_下册_口算练习_两位数加一位数_进位__70",
    "一年级_下册_口算练习_十几减5_4_3_2_63",
    "一年级_下册_口算练习_十几减8_7_6_62",
    "一年级_下册_口算练习_十几减9_61",
    "一年级_下册_口算练习_整十数加_减整十数_68",
    "一年级_下册_口算练习_整十数加一位数及相应的减法_67",
    "三年级_上册_口算练习_两位数加减两位数_1",
    "三年级_下册_口算练习_简单的小数加_减法_73",
    "二年级_上册_口算练习_100以内的加法和减法_二__8",
    "二年级_上册_口算练习_2_3_4的乘法口诀_10",
    "二年级_上册_口算练习_2_5的乘加_乘减_11",
    "二年级_上册_口算练习_5的乘法口诀_9",
    "二年级_上册_口算练习_6的乘加_乘减_13",
    "二年级_上册_口算练习_6的乘法口诀_12",
    "二年级_上册_口算练习_7的乘加_乘减_16",
    "二年级_上册_口算练习_7的乘法口诀_15",
    "二年级_上册_口算练习_8的乘加_乘减_18",
    "二年级_上册_口算练习_8的乘法口诀_17",
    "二年级_上册_口算练习_9的乘加_乘减_20",
    "二年级_上册_口算练习_9的乘法口诀_19",
    "二年级_上册_口算练习_两位数减两位数_不退位__3",
    "二年级_上册_口算练习_两位数减两位数_退位__4",
    "二年级_上册_口算练习_两位数加两位数_不进位__1",
    "二年级_上册_口算练习_两位数加两位数_进位__2",
    "二年级_上册_口算练习_加减混合_7",
    "二年级_上册_口算练习_表内乘法_一__14",
    "二年级_上册_口算练习_表内乘法_二__21",
    "二年级_上册_口算练习_连减_6",
    "二年级_上册_口算练习_连加_5",
    "二年级_下册_口算练习_万以内数的顺序_65",
    "二年级_下册_口算练习_万以内的数比大小_64",
    "二年级_下册_口算练习_带括号的混合运算_62",
    "二年级_下册_口算练习_平均分_除法_55",
    "二年级_下册_口算练习_整百_整千数加减法_66",
    "二年级_下册_口算练习_有余数的除法_63",
    "二年级_下册_口算练习_混合运算_61",
    "二年级_下册_口算练习_用2_6的乘法口诀求商_56",
    "二年级_下册_口算练习_用7_8的乘法口诀求商_58",
    "二年级_下册_口算练习_用9的乘法口诀求商_59",
    "二年级_下册_口算练习_表内除法_一__57",
    "二年级_下册_口算练习_表内除法_二__60",
    "六年级_上册_口算练习_分数乘分数_2",
    "六年级_上册_口算练习_分数乘小数_3",
    "六年级_上册_口算练习_分数乘整数_1",
    "四年级_上册_口算练习_亿以内的数比大小_1",
    "四年级_下册_口算练习_小数的加法运算定律_66",
};

TEST(GeneratorKeys, EveryNamedKeyComesOutOfTheCatalog) {
    for (const char* named : kNamedKeys) {
        SCOPED_TRACE(named);
        const std::string key = named;
        // The stage is what stands before the first underscore and the serial what stands behind
        // the last. Names hold underscores of their own, so the search for the serial must run
        // from the end: 一年级_下册_口算练习_100以内的加法和减法_一__73 gives 一年级 and 73.
        const std::string title = key.substr(0, key.find('_'));
        const int serial = std::stoi(key.substr(key.rfind('_') + 1));
        // The key is built again from the catalog row alone and must match letter for letter. The
        // check after it asks something else, whether the program's registry has a generator for
        // that row.
        EXPECT_EQ(row_generator_key(title, serial), key);
        const std::vector<std::string> keys = available_generator_keys(title, every_generator());
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
    }
}

TEST(GeneratorKeys, FoldingReplacesEveryBracketPauseAndTilde) {
    // Each folded character becomes one underscore, and neighbours are not merged. The closing
    // bracket turns into one and the separator before the serial adds another, hence the two in
    // front of 69.
    EXPECT_EQ(generator_key("一年级", "下册", "口算练习", "两位数加一位数、整十数(不进位)", "69"),
              "一年级_下册_口算练习_两位数加一位数_整十数_不进位__69");
    EXPECT_EQ(generator_key("一年级", "上册", "口算练习", "1~5的认识和加减法", "4"),
              "一年级_上册_口算练习_1_5的认识和加减法_4");
    // Full-width brackets and the wave dash are other characters and stay.
    EXPECT_EQ(generator_key("二年级", "上册", "类", "（甲）～", "1"), "二年级_上册_类_（甲）～_1");
}

TEST(GeneratorKeys, AvailableKeysAreDistinctAndInSerialOrder) {
    for (const CatalogStage& s : catalog_stages()) {
        SCOPED_TRACE(s.tab_title);
        const std::vector<std::string> keys =
            available_generator_keys(s.tab_title, every_generator());
        const std::vector<int> serials = available_serials(s, every_generator());
        // The loop reads serials at the positions of keys, so a difference in length has to end
        // the test here.
        ASSERT_EQ(keys.size(), serials.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i], row_generator_key(s.tab_title, serials[i]));
            EXPECT_TRUE(keys[i].ends_with("_" + std::to_string(serials[i])));
            for (const char* unfolded : {"(", ")", "、", "~"}) {
                EXPECT_EQ(keys[i].find(unfolded), std::string::npos) << keys[i];
            }
        }
        // Sorting a copy brings equal keys next to each other, where adjacent_find can see them.
        // The original stays in serial order.
        std::vector<std::string> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
    // Grade three's calculation rows (its knowledge rows are counted by their own tests).
    std::vector<std::string> calculation;
    for (const std::string& key : available_generator_keys("三年级", every_generator()))
        if (key.find("_知识运用_") == std::string::npos)
            calculation.push_back(key);
    // 41 is the size of the ranges 1 to 18 and 51 to 73 together, 18 + 23. As the keys come in
    // serial order, the last one must belong to row 73.
    EXPECT_EQ(calculation.size(), 41u);
    EXPECT_EQ(calculation.back(), "三年级_下册_口算练习_简单的小数加_减法_73");
}

TEST(GeneratorKeys, RowKeyOutsideTheCatalogIsNothing) {
    EXPECT_EQ(row_generator_key("一年级", 0), std::nullopt);
    // 一年级 has 96 rows, so 97 is the first serial past the end, as 0 is the last one before the
    // start.
    EXPECT_EQ(row_generator_key("一年级", 97), std::nullopt);
    EXPECT_EQ(row_generator_key("七年级", 1), std::nullopt);
    // No registry is passed, so a row's key can be had whether or not a generator exists for it.
    // The comma in the name is not among the folded characters and stays.
    EXPECT_EQ(row_generator_key("一年级", 19), "一年级_上册_知识运用_数一数,认一认_19");
}

}  // namespace
}  // namespace qinghe
