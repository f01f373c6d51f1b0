// A composed paper (组卷) in the print window: its sections shown under their headings, no
// 题量 of its own, and a class set of papers, each with its own questions in every section,
// made again from the seed it carries, with the answer keys apart.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/random_engine.h"
#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/print/no_print_server.h"

namespace qinghe::testing {
namespace {

// Two sections of sums: every answer is a number of three or four digits, and a paper is
// known by its questions.
Batch paper_of(std::uint64_t seed) {
    RandomEngine random(seed);
    Batch paper;
    paper.title = "单元测验";
    const int counts[] = {6, 3};
    for (int s = 0; s < 2; ++s) {
        BatchSection section;
        section.key = "k" + std::to_string(s);
        section.heading = s == 0 ? "一、加法（每题2分，共12分）" : "二、连加（每题4分，共12分）";
        section.first = static_cast<int>(paper.records.size());
        section.count = counts[s];
        section.per_column = 2;
        section.points = s == 0 ? 2 : 4;
        for (int i = 0; i < counts[s]; ++i) {
            const int a = random_between(random, 100, 999);
            const int b = random_between(random, 100, 999);
            paper.records.push_back({"", to_text(a) + "+" + to_text(b) + "=", to_text(a + b), ""});
        }
        paper.sections.push_back(section);
    }
    paper.question_count = 9;
    return paper;
}

class ComposedPaperWindow : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
        batch_maker = paper_of;
        load_batch(paper_of(5), context.worksheet, context.state);
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }
};

// The rows of a laid-out paper: where each section heading stands and the questions of
// column 2 below the headings.
std::vector<std::string> column_texts(const SheetControl& sheet, int column) {
    std::vector<std::string> texts;
    for (int row = 1; row <= sheet.row_count(); ++row)
        if (!sheet.cell_text(column, row).empty())
            texts.push_back(sheet.cell_text(column, row));
    return texts;
}

TEST_F(ComposedPaperWindow, TheSheetShowsEachSectionUnderItsHeadingAndOffersNoCount) {
    auto window = open();
    const SheetControl& sheet = window->sheet();
    EXPECT_TRUE(sheet.cell_text(1, 1).starts_with("单元测验  满分：24\r\n题目数：9 姓名："))
        << sheet.cell_text(1, 1);
    const std::vector<std::string> first_column = column_texts(sheet, 1);
    // Heading, section one (serials 1 2, blocks of 2), section two (1 2).
    EXPECT_EQ(first_column[1], "一、加法（每题2分，共12分）");
    EXPECT_EQ(first_column[2], "1");
    EXPECT_EQ(first_column[4], "二、连加（每题4分，共12分）");
    const Batch paper = paper_of(5);
    EXPECT_EQ(sheet.cell_text(2, 3), paper.records[0].question);
    EXPECT_EQ(sheet.cell_text(2, 6), paper.records[6].question);
    EXPECT_FALSE(child<SelectorBox>(window.get(), "组合框_题量")->isEnabled());
    window->done(0);
}

TEST_F(ComposedPaperWindow, EveryPupilsPaperHasItsOwnQuestionsAndComesBackFromItsSeed) {
    auto window = open();
    child<QPlainTextEdit>(window.get(), "编辑框_学生名单")
        ->setPlainText(QStringLiteral("张三\n李四\n王五"));
    child<QCheckBox>(window.get(), "选择框_答案另页")->setChecked(true);
    const std::vector<SheetControl*> pages = window->pages_to_print();
    ASSERT_EQ(pages.size(), 4u);  // the papers, then every paper's key
    const char* const names[] = {"张三", "李四", "王五"};
    std::set<std::vector<std::string>> papers;
    for (std::size_t k = 0; k < 3; ++k) {
        const SheetControl& page = *pages[k];
        EXPECT_NE(page.cell_text(1, 1).find("单元测验"), std::string::npos);
        const std::string foot = page.cell_text(1, 2);  // "第k份 种子 S"
        const std::uint64_t seed = std::stoull(foot.substr(foot.rfind(' ') + 1));
        const Batch again = paper_of(seed);
        // Rows: heading, foot, section heading, 2 rows, section heading, 2 rows.
        EXPECT_EQ(page.cell_text(1, 3), "一、加法（每题2分，共12分）");
        EXPECT_EQ(page.cell_text(2, 4), again.records[0].question) << foot;
        EXPECT_EQ(page.cell_text(8, 5), again.records[5].question) << foot;
        EXPECT_EQ(page.cell_text(1, 6), "二、连加（每题4分，共12分）");
        EXPECT_EQ(page.cell_text(5, 7), again.records[8].question) << foot;
        papers.insert(column_texts(page, 2));
        // The answers are in the paper's own key, under its line, in section order, not
        // here.
        const SheetControl& keys = *pages[3];
        const std::string line = "第" + std::to_string(k + 1) + "份 答案 姓名：" + names[k];
        int row = 1;
        while (row <= keys.row_count() &&
               keys.cell_text(1, row) != line + "  一、加法（每题2分，共12分）")
            ++row;
        ASSERT_LE(row, keys.row_count()) << line;
        std::vector<std::string> key;
        for (int at = row + 1; at <= keys.row_count() && !keys.cell_text(1, at).starts_with("第");
             ++at)
            for (int column = 1; column <= keys.column_count(); ++column)
                key.push_back(keys.cell_text(column, at));
        EXPECT_NE(std::find(key.begin(), key.end(), "二、连加（每题4分，共12分）"), key.end());
        for (const QuestionRecord& record : again.records)
            EXPECT_NE(std::find(key.begin(), key.end(), record.answer), key.end()) << line;
        for (const QuestionRecord& record : again.records)
            for (const std::string& text : column_texts(page, 2))
                EXPECT_EQ(text.find(record.answer), std::string::npos);
    }
    EXPECT_EQ(papers.size(), 3u);
    window->done(0);
}

}  // namespace
}  // namespace qinghe::testing
