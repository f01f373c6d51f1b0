// The double click of a grade list, with fake generators in a local registry.
#include "catalog/grade_dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace qinghe {
namespace {

// The registry the program makes at start-up.
const GeneratorRegistry& every_generator() {
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

// Every key the program has a generator for gets a fake that behaves like a real one in
// outline: it records which key ran and returns a batch of one question written
// through the family record, whose question number counts the family's batches.
struct FakeGenerators {
    GeneratorRegistry registry;
    std::vector<std::string> ran;
    std::vector<Dealing> dealt;

    explicit FakeGenerators(bool register_all = true) {
        if (!register_all)
            return;
        for (const CatalogStage& stage : catalog_stages()) {
            for (const std::string& key :
                 available_generator_keys(stage.tab_title, every_generator()))
                add(key);
        }
    }
    void add(const std::string& key) {
        registry.add(
            key, [this, key](RandomEngine&, QuestionRecord& family_record, Dealing dealing, int) {
                ran.push_back(key);
                dealt.push_back(dealing);
                family_record.question += "+1";
                family_record.answer = key;
                Batch batch;
                batch.records.push_back(family_record);
                batch.question_count = 1;
                return batch;
            });
    }
};

CatalogSelection selection_of(std::string_view title, int serial) {
    const CatalogStage& stage = *find_catalog_stage(title);
    const CatalogRow row = fill_catalog_rows(title, catalog_text(stage), {}).at(serial - 1);
    return {row.serial, row.semester, row.category, row.name};
}

TEST(GradeDispatch, TablesHoldTheAvailableKeysInSerialOrder) {
    FakeGenerators fakes;
    const std::map<std::string, std::size_t> sizes = {
        {"一年级", 42}, {"二年级", 35}, {"三年级", 41}, {"四年级", 30},
        {"六年级", 12}, {"学龄前", 25}, {"五年级", 14}};
    // The calculation rows, in serial order; the knowledge rows stand among them at their
    // serials and are counted by their own tests.
    const auto calculation_keys = [&](const std::string& title) {
        std::vector<std::string> keys;
        const GradeDispatchTable table(title, fakes.registry);
        for (const auto& entry : table.entries())
            if (entry.key.find("_知识运用_") == std::string::npos)
                keys.push_back(entry.key);
        return keys;
    };
    for (const auto& [title, size] : sizes) {
        const GradeDispatchTable table(title, fakes.registry);
        ASSERT_EQ(calculation_keys(title).size(), size) << title;
        for (const auto& entry : table.entries())
            EXPECT_TRUE(entry.generator) << entry.key;
    }
    const std::vector<std::string> grade_one = calculation_keys("一年级");
    EXPECT_EQ(grade_one.front(), "一年级_上册_口算练习_5以内的数比大小_1");
    EXPECT_EQ(grade_one[18], "一年级_上册_竖式计算_两位数加两位数_不进位加__50");
    EXPECT_EQ(grade_one[29], "一年级_下册_口算练习_十几减9_61");
}

struct DispatchCase {
    const char* title;
    int serial;
    const char* key;
};

TEST(GradeDispatch, AvailableRowRunsExactlyItsGenerator) {
    const DispatchCase cases[] = {
        {"一年级", 1, "一年级_上册_口算练习_5以内的数比大小_1"},
        {"一年级", 4, "一年级_上册_口算练习_1_5的认识和加减法_4"},
        {"一年级", 69, "一年级_下册_口算练习_两位数加一位数_整十数_不进位__69"},
        {"二年级", 11, "二年级_上册_口算练习_2_5的乘加_乘减_11"},
        {"三年级", 73, "三年级_下册_口算练习_简单的小数加_减法_73"},
        {"四年级", 66, "四年级_下册_口算练习_小数的加法运算定律_66"},
        {"六年级", 3, "六年级_上册_口算练习_分数乘小数_3"},
        {"六年级", 41, "六年级_下册_口算练习_负数比大小_41"},
        {"学龄前", 13, "学龄前_学龄前_口算练习_11_20的简单加减混合_13"},
        {"五年级", 36, "五年级_下册_口算练习_分数加减混合运算_二__36"},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.key);
        FakeGenerators fakes;
        AppContext context;
        context.worksheet.append({"", "stale", "", ""});
        GradeDispatchTable table(c.title, fakes.registry);
        const std::optional<Batch> batch =
            table.dispatch(context, c.title, selection_of(c.title, c.serial));
        ASSERT_TRUE(batch.has_value());
        ASSERT_EQ(fakes.ran.size(), 1u);
        EXPECT_EQ(fakes.ran[0], c.key);
        ASSERT_EQ(batch->records.size(), 1u);
        EXPECT_EQ(batch->records[0].answer, c.key);
        EXPECT_TRUE(context.worksheet.empty()) << "the caller decides where the batch goes";
        EXPECT_EQ(context.state.selected_tab, c.title);
        EXPECT_EQ(context.state.selected_row.serial, std::to_string(c.serial));
    }
}

TEST(GradeDispatch, GeneratorDealsAsTheContextSays) {
    FakeGenerators fakes;
    AppContext context;
    GradeDispatchTable table("三年级", fakes.registry);
    ASSERT_TRUE(table.dispatch(context, "三年级", selection_of("三年级", 1)));
    context.state.dealing = Dealing::distinct;
    ASSERT_TRUE(table.dispatch(context, "三年级", selection_of("三年级", 2)));
    EXPECT_EQ(fakes.dealt, (std::vector<Dealing>{Dealing::as_drawn, Dealing::distinct}));
}

TEST(GradeDispatch, RowsWithoutGeneratorOrSelectionDoNothingButRecordTheSelection) {
    FakeGenerators fakes;
    AppContext context;
    GradeDispatchTable grade_one("一年级", fakes.registry);
    GradeDispatchTable preschool("学龄前", fakes.registry);

    // 学龄前 52 "山" is no unit of the textbook: it never gets a generator.
    context.worksheet.append({"", "stale", "", ""});
    EXPECT_FALSE(preschool.dispatch(context, "学龄前", selection_of("学龄前", 52)));
    EXPECT_TRUE(context.worksheet.empty());
    EXPECT_EQ(context.state.selected_row.name, "山");
    EXPECT_EQ(context.state.selected_row.semester, "学龄前");
    EXPECT_EQ(context.state.selected_tab, "学龄前");

    EXPECT_FALSE(grade_one.dispatch(context, "一年级", CatalogSelection{}));
    EXPECT_EQ(context.state.selected_row.serial, "");
    EXPECT_EQ(context.state.selected_row.name, "");

    // The key carries the current tab's title: the same row under another title is no match.
    EXPECT_FALSE(grade_one.dispatch(context, "二年级", selection_of("一年级", 4)));
    EXPECT_EQ(context.state.selected_tab, "二年级");

    EXPECT_TRUE(fakes.ran.empty());
}

// The family record lives in the table: its batches follow each other, whichever row of
// the stage ran, while another stage's table keeps a record of its own.
TEST(GradeDispatch, EachStageKeepsItsFamilyRecordFromBatchToBatch) {
    FakeGenerators fakes;
    AppContext context;
    GradeDispatchTable grade_two("二年级", fakes.registry);
    GradeDispatchTable grade_three("三年级", fakes.registry);
    EXPECT_EQ(grade_two.dispatch(context, "二年级", selection_of("二年级", 1))->records[0].question,
              "+1");
    EXPECT_EQ(
        grade_three.dispatch(context, "三年级", selection_of("三年级", 1))->records[0].question,
        "+1");
    EXPECT_EQ(
        grade_two.dispatch(context, "二年级", selection_of("二年级", 55))->records[0].question,
        "+1+1");
}

// A table is made from the registry it is given and no other: a row the program's registry
// has no generator for runs when the given one has, and a row it has stays idle when the
// given one lacks it.
TEST(GradeDispatch, TableHoldsTheRowsOfTheRegistryItIsGiven) {
    FakeGenerators fakes(false);
    fakes.add("一年级_上册_知识运用_比多少_20");
    fakes.add("一年级_上册_口算练习_5以内的加法_2");
    fakes.add("二年级_上册_口算练习_2_5的乘加_乘减_11");
    AppContext context;
    GradeDispatchTable table("一年级", fakes.registry);
    std::vector<std::string> keys;
    for (const GradeDispatchTable::Entry& entry : table.entries())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"一年级_上册_口算练习_5以内的加法_2",
                                              "一年级_上册_知识运用_比多少_20"}));
    EXPECT_FALSE(table.dispatch(context, "一年级", selection_of("一年级", 1)));
    EXPECT_TRUE(table.dispatch(context, "一年级", selection_of("一年级", 20)));
    EXPECT_TRUE(table.dispatch(context, "一年级", selection_of("一年级", 2)));
    EXPECT_EQ(fakes.ran, (std::vector<std::string>{"一年级_上册_知识运用_比多少_20",
                                                   "一年级_上册_口算练习_5以内的加法_2"}));

    EXPECT_TRUE(GradeDispatchTable("一年级", GeneratorRegistry{}).entries().empty());
}

}  // namespace
}  // namespace qinghe
