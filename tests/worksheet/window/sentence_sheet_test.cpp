// The sentence sheet, shown with a word-problem row made here: each question wrapped inside
// its fixed column with a 列式 line and an 答 line below, one or two a row, through the
// window's view and preview, its PDF and its workbook, alone and as a class set.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <cstdlib>
#include <numeric>

#include "core/random_engine.h"
#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/print/no_print_server.h"
#include "worksheet/type_floor.h"
#include "worksheet/xls_from_sheet.h"

namespace qinghe::testing {
namespace {

const SheetShapeEntry& kSentence = sheet_shape(SheetShape::sentence);

// Word problems of two kinds, the first too long for one line of its cell.
Batch word_problems(std::uint64_t seed, int count) {
    RandomEngine random(seed);
    Batch batch;
    batch.shape = SheetShape::sentence;
    for (int i = 0; i < count; ++i) {
        const int a = random_between(random, 20, 60);
        const int b = random_between(random, 2, 19);
        if (i % 2 == 0)
            batch.records.push_back({"",
                                     "学校图书角原有" + to_text(a) + "本故事书，同学们又捐来" +
                                         to_text(b) + "本，现在图书角一共有多少本故事书？",
                                     to_text(a + b) + "本", ""});
        else
            batch.records.push_back(
                {"", "小红有" + to_text(a) + "支铅笔，送给同学" + to_text(b) + "支，还剩几支？",
                 to_text(a - b) + "支", ""});
    }
    batch.question_count = count;
    return batch;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class SentenceSheet : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }
    void pend(int count) {
        batch = word_problems(3, count);
        load_batch(batch, context.worksheet, context.state);
    }

    // Every question cell of `sheet` wraps inside the fixed width and ends in the lines to
    // write on; no character of the question is lost to the wrapping.
    void expect_wrapped_questions(const SheetControl& sheet, const LayoutLists& lists) {
        int question = 0;
        for (int column : lists.question_columns) {
            EXPECT_EQ(sheet.column_width(column), kSentence.question_width) << column;
            for (int row : lists.question_rows) {
                const int at = row + lists.heading_rows;
                // Which question stands here, by its serial number.
                const int serial = std::atoi(sheet.cell_text(column - 1, at).c_str());
                if (serial < 1 || serial > static_cast<int>(batch.records.size()))
                    continue;
                const std::size_t index = static_cast<std::size_t>(serial - 1);
                const std::vector<std::string> lines = sheet.cell_lines(column, at);
                ASSERT_GE(lines.size(), 3u) << column << "," << at;
                EXPECT_EQ(lines[lines.size() - 2], "列式：");
                EXPECT_EQ(lines.back(), "答：");
                const std::string joined =
                    std::accumulate(lines.begin(), lines.end() - 2, std::string());
                EXPECT_EQ(joined, batch.records[index].question);
                const SheetCell& cell = sheet.cell(column, at);
                for (const std::string& line : lines)
                    EXPECT_LE(sheet.measurer().line_width(line, cell.font_size, cell.bold()),
                              kSentence.question_width - kFitWidthPadding)
                        << line;
                const double needed = sheet.measurer().line_height(cell.font_size, cell.bold()) *
                                      static_cast<double>(lines.size());
                EXPECT_GE(sheet.row_height(at), needed) << at;
                ++question;
            }
        }
        EXPECT_EQ(question, static_cast<int>(batch.records.size()));
    }

    Batch batch;
};

TEST_F(SentenceSheet, OneOrTwoQuestionsARowWrappedInTheirColumnsThroughViewAndPreview) {
    for (const int count : {kSentence.fewest_questions, kSentence.most_questions}) {
        SCOPED_TRACE(count);
        pend(count);
        auto window = open();
        const SheetControl& sheet = window->sheet();
        const LayoutLists& lists = window->lists();
        EXPECT_EQ(lists.question_columns.size(), count > kSentence.per_column ? 2u : 1u);
        EXPECT_EQ(lists.question_rows.back(), kSentence.per_column);
        // The long questions take more than one line: they were wrapped, not widened.
        EXPECT_GT(sheet.cell_lines(2, 2).size(), 3u);
        expect_wrapped_questions(sheet, lists);
        // The key gives each result with its unit, beside the question's block.
        EXPECT_EQ(sheet.cell_text(lists.answer_columns.front(), 2), batch.records[0].answer);
        EXPECT_EQ(sheet.cell_text(lists.answer_columns.back(), 2),
                  batch.records[count > kSentence.per_column ? 10 : 0].answer);

        // A larger font wraps into more lines; the column keeps its width.
        auto* sizes = child<SelectorBox>(window.get(), "组合框_自定义字号");
        const std::size_t lines_before = sheet.cell_lines(2, 2).size();
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("16")));
        emit sizes->activated(sizes->currentIndex());
        EXPECT_GT(sheet.cell_lines(2, 2).size(), lines_before);
        expect_wrapped_questions(sheet, lists);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("10")));
        emit sizes->activated(sizes->currentIndex());

        // The preview: tall cells print portrait, never below the floor (10.5 points for
        // a row of no grade), on as many pages as that takes.
        window->prepare_preview();
        EXPECT_EQ(sheet.print_orientation(), PrintOrientation::portrait);
        EXPECT_GE(printed_question_size(sheet, lists), kUpperGradesTypeFloor);
        expect_wrapped_questions(sheet, lists);
        window->done(0);
    }
}

TEST_F(SentenceSheet, ThePdfAndTheWorkbookCarryTheWrappedQuestionsAndTheirLines) {
    pend(kSentence.most_questions);
    auto window = open();
    const std::vector<std::string> first_lines = window->sheet().cell_lines(2, 2);
    window->export_pdf();
    window->export_workbook();
    ASSERT_EQ(opened.size(), 2);

    const ToolRun text = run_tool({"pdftotext", "-layout", opened[0].toStdString(), "-"}, 30);
    if (text.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(text.exit_status, 0) << text.output;
    EXPECT_EQ(count_of(text.output, "列式："), batch.records.size());
    EXPECT_EQ(count_of(text.output, "答："), batch.records.size());
    // Drawn as the view breaks it: the first question's first line stands alone, the whole
    // question never on one line.
    EXPECT_NE(text.output.find(first_lines.front()), std::string::npos);
    EXPECT_EQ(text.output.find(batch.records[0].question), std::string::npos);
    for (const QuestionRecord& record : batch.records)
        EXPECT_NE(text.output.find(record.answer), std::string::npos) << record.answer;

    const std::string python = python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    TempDir dir;
    const XlrdDump dump = read_with_xlrd(python, opened[1].toStdString(), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    // Each question beside its serial number, its answer in its block's key column after
    // the gap, on the same row, however the pages share them out.
    int found = 0;
    for (const auto& [place, serial] : dump.cells) {
        const auto [row, column] = place;
        if (row == 0 || (column != 0 && column != 3) || serial.text.empty())
            continue;  // the heading, or not a serial number
        const int i = std::atoi(serial.text.c_str()) - 1;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 20);
        const auto& record = batch.records[static_cast<std::size_t>(i)];
        const XlrdCell& cell = dump.cells.at({row, column + 1});
        EXPECT_EQ(cell.text, record.question + "\n列式：\n答：") << i;
        EXPECT_TRUE(cell.wrapped) << i;
        EXPECT_EQ(dump.cells.at({row, column == 0 ? 7 : 8}).text, record.answer) << i;
        ++found;
    }
    EXPECT_EQ(found, 20);
    EXPECT_EQ(dump.columns.at(1).first, xls_column_width_of_pixels(kSentence.question_width));
    EXPECT_EQ(dump.columns.at(4).first, xls_column_width_of_pixels(kSentence.question_width));
}

TEST_F(SentenceSheet, AClassSetKeepsTheShapeAndItsAnswerPagesHoldOnlyTheResults) {
    batch_maker = [](std::uint64_t seed) { return word_problems(seed, 12); };
    pend(12);
    auto window = open();
    child<QLineEdit>(window.get(), "编辑框_份数")->setText(QStringLiteral("2"));
    child<QCheckBox>(window.get(), "选择框_答案另页")->setChecked(true);
    const std::vector<SheetControl*> pages = window->pages_to_print();
    ASSERT_EQ(pages.size(), 3u);  // the two sheets, then both keys
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const SheetControl& page = *pages[p];
        const bool answers = p >= 2;
        SCOPED_TRACE(p);
        EXPECT_EQ(page.column_width(2), kSentence.question_width);
        if (!answers) {
            EXPECT_EQ(page.print_orientation(), PrintOrientation::portrait);
        }
        // Below the heading and the line at its foot, or the first key's line.
        const std::string first = page.cell_text(2, 3);
        EXPECT_EQ(first.ends_with("\r\n列式：\r\n答："), !answers) << first;
        EXPECT_EQ(first.ends_with("本"), answers) << first;
        EXPECT_TRUE(page.cell(2, 3).wrap);
    }
}

}  // namespace
}  // namespace qinghe::testing
