// Class sets: sheets made from derived seeds on threads, names and seeds in the headings,
// answers on pages of their own.
#include "worksheet/sheet_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "core/number_text.h"
#include "core/random_engine.h"

namespace qinghe {
namespace {

// A batch that depends on its seed alone, as a generator's does.
Batch seeded_batch(std::uint64_t seed, int count = 30) {
    // The engine lives only in this call, so equal seeds give equal batches whichever thread runs
    // it.
    RandomEngine random(seed);
    Batch batch;
    for (int i = 0; i < count; ++i) {
        // The two draws are separate statements to fix their order; as arguments of one call they
        // could be evaluated in either order, and a seed might then give different questions on
        // another compiler.
        const int a = random_between(random, 100, 999);
        const int b = random_between(random, 100, 999);
        batch.records.push_back({"", to_text(a) + "+" + to_text(b) + "=", to_text(a + b), ""});
    }
    batch.question_count = count;
    batch.shape = SheetShape::grade;
    return batch;
}

// Reduces a sheet to its questions in order, which lets whole batches be compared and kept in a
// set.
std::vector<std::string> question_texts(const SetSheet& sheet) {
    std::vector<std::string> texts;
    for (const QuestionRecord& record : sheet.batch.records)
        texts.push_back(record.question);
    return texts;
}

// Every cell text of a page, hidden or not.
std::vector<std::string> all_texts(const SheetControl& sheet) {
    // Hidden cells are read too, so an answer that was merely hidden, and not left out, would
    // still be found.
    std::vector<std::string> texts;
    for (int row = 1; row <= sheet.row_count(); ++row)
        for (int column = 1; column <= sheet.column_count(); ++column)
            if (!sheet.cell_text(column, row).empty())
                texts.push_back(sheet.cell_text(column, row));
    return texts;
}

// Compares whole cell texts, so an answer of 250 is not found inside a question such as
// "250+113=".
bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SheetSet, SheetsDifferAndDoNotDependOnTheThreadCount) {
    SetRequest request;
    request.count = 12;
    request.seed = 8812734;
    const SeededBatchMaker maker = [](std::uint64_t seed) { return seeded_batch(seed); };
    // The set is made once on one thread and once on eight. Sheets must come back in number order
    // with the same questions, however the threads happened to finish.
    request.threads = 1;
    const auto alone = make_sheet_set(request, maker);
    request.threads = 8;
    const auto together = make_sheet_set(request, maker);
    ASSERT_TRUE(alone && together);
    ASSERT_EQ(alone->size(), 12u);
    std::set<std::uint64_t> seeds;
    std::set<std::vector<std::string>> batches;
    for (std::size_t i = 0; i < alone->size(); ++i) {
        const SetSheet& sheet = (*alone)[i];
        EXPECT_EQ(sheet.number, static_cast<int>(i) + 1);
        EXPECT_EQ(sheet.seed, set_sheet_seed(8812734, sheet.number));
        EXPECT_EQ(question_texts(sheet), question_texts((*together)[i])) << sheet.number;
        // The printed seed alone makes the sheet again.
        EXPECT_EQ(question_texts(sheet),
                  question_texts(SetSheet{0, 0, "", seeded_batch(sheet.seed)}));
        // Twelve different seeds and twelve different batches show that no two sheets of the set
        // are alike.
        seeds.insert(sheet.seed);
        batches.insert(question_texts(sheet));
    }
    EXPECT_EQ(seeds.size(), 12u);
    EXPECT_EQ(batches.size(), 12u);
    // The same sheet number under two set seeds must differ, or the first sheet of any set would
    // be the same.
    EXPECT_NE(set_sheet_seed(1, 1), set_sheet_seed(2, 1));
}

TEST(SheetSet, ProgressIsReportedAndCancelStopsTheSet) {
    SetRequest request;
    request.count = 40;
    request.threads = 2;
    // The pause makes the set last long enough for work to be left when the cancel arrives.
    const SeededBatchMaker slow = [](std::uint64_t seed) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return seeded_batch(seed, 5);
    };
    // Starting at -1 accepts a first report of 0 sheets done. Reports may repeat a count but must
    // not fall back, and the last one must reach the total.
    int last = -1;
    const auto whole = make_sheet_set(request, slow, [&](int done, int total) {
        EXPECT_EQ(total, 40);
        EXPECT_GE(done, last);
        last = done;
        return true;
    });
    ASSERT_TRUE(whole);
    EXPECT_EQ(last, 40);
    int calls = 0;
    // The callback returns true to go on. It does so on the first call (1 < 2) and refuses on the
    // second, and the result is then empty: a cancelled set is not handed over in part.
    const auto cancelled = make_sheet_set(request, slow, [&](int, int) { return ++calls < 2; });
    EXPECT_FALSE(cancelled);
}

TEST(SheetSet, NamesSetTheCountAndLandInTheHeadings) {
    SetRequest request;
    request.count = 5;
    // One name stands on each line. Blank lines are dropped, and the carriage return, plain spaces
    // and the ideographic space U+3000, written here as its three UTF-8 bytes, are trimmed from
    // the ends.
    request.names = names_from_text("张三\r\n\n  李四 \n\xE3\x80\x80王五\xE3\x80\x80\n");
    ASSERT_EQ(request.names, (std::vector<std::string>{"张三", "李四", "王五"}));
    request.seed = 3;
    const auto sheets =
        make_sheet_set(request, [](std::uint64_t seed) { return seeded_batch(seed); });
    ASSERT_TRUE(sheets);
    // Three names win over the count of 5 asked for.
    ASSERT_EQ(sheets->size(), 3u);
    SetLayoutOptions layout;
    layout.now = "2019/12/5 星期四 14:03:09";
    layout.print.best_scale = false;
    const std::vector<SetPage> pages = lay_out_sheet_set(*sheets, layout);
    ASSERT_EQ(pages.size(), 3u);
    const SetPage& second = pages[1];
    EXPECT_EQ(second.sheet.cell_text(1, 1),
              "题目数：30 姓名：李四 年级：   班级：   用时：   得分：   日期：2019/12/5 星期四 "
              "14:03:09");
    // The second heading row carries the sheet's number and its own derived seed, not the set's
    // seed of 3, since the derived one is what makes this sheet again.
    EXPECT_EQ(second.sheet.cell_text(1, 2), "第2份 种子 " + std::to_string(set_sheet_seed(3, 2)));
    EXPECT_EQ(second.sheet.cell(1, 2).style, kStyleSerial);  // grey
    EXPECT_LT(second.sheet.cell(1, 2).font_size, second.sheet.cell(1, 1).font_size);
    // The questions start below the foot line.
    EXPECT_EQ(second.lists.heading_rows, 2);
    // Two heading rows push the first question down to row 3; on an unnumbered sheet it stands in
    // row 2.
    EXPECT_EQ(second.sheet.cell_text(2, 3), (*sheets)[1].batch.records[0].question);
    EXPECT_EQ(set_page_name(second, *sheets), "第2份 李四");

    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "p" + std::to_string(i) + "\n";
    // A list longer than a set is never cut here: its reader refuses it with the count.
    const std::vector<std::string> all = names_from_text(many);
    // The newline after the last name adds no empty entry, so there are 150 names and not 151.
    ASSERT_EQ(all.size(), 150u);
    EXPECT_EQ(all.back(), "p149");
}

TEST(SheetSet, AnswersApartLeaveNoAnswerOnAQuestionPage) {
    SetRequest request;
    request.count = 3;
    request.seed = 77;
    const auto sheets =
        make_sheet_set(request, [](std::uint64_t seed) { return seeded_batch(seed); });
    ASSERT_TRUE(sheets);
    SetLayoutOptions layout;
    layout.answers_apart = true;
    const std::vector<SetPage> pages = lay_out_sheet_set(*sheets, layout);
    // The question pages, then one sheet of every key.
    ASSERT_EQ(pages.size(), 4u);
    // The keys of all three sheets share this last page, so the loop checks each record against
    // its own question page and against this one.
    const std::vector<std::string> keys = all_texts(pages[3].sheet);
    for (std::size_t i = 0; i < 3; ++i) {
        const SetPage& page = pages[i];
        EXPECT_FALSE(page.answers) << i;
        EXPECT_EQ(page.number, static_cast<int>(i) + 1) << i;
        const std::vector<std::string> texts = all_texts(page.sheet);
        // A question must be on its page and missing from the keys, and an answer the other way
        // round. Sums of two three-digit numbers are at least 200, so a serial number from 1 to 30
        // cannot pass for an answer.
        for (const QuestionRecord& record : (*sheets)[i].batch.records) {
            EXPECT_TRUE(holds(texts, record.question)) << i;
            EXPECT_FALSE(holds(texts, record.answer)) << i << " " << record.answer;
            EXPECT_FALSE(holds(keys, record.question)) << i;
            EXPECT_TRUE(holds(keys, record.answer)) << i << " " << record.answer;
        }
        // A heading with the sheet's number tells the keys apart; the name is empty because this
        // set was made without names.
        EXPECT_TRUE(holds(keys, answer_heading_text(static_cast<int>(i) + 1, "")));
    }
    EXPECT_TRUE(pages[3].answers);
    EXPECT_EQ(set_page_name(pages[3], *sheets), "答案");
    // Without the answers apart each page keeps its answers beside its questions.
    layout.answers_apart = false;
    // The same sheets are laid out a second time, so laying out must leave the set itself
    // unchanged. The page of keys is gone and three pages remain.
    const std::vector<SetPage> together = lay_out_sheet_set(*sheets, layout);
    ASSERT_EQ(together.size(), 3u);
    EXPECT_TRUE(holds(all_texts(together[0].sheet), (*sheets)[0].batch.records[0].answer));
}

TEST(SheetSet, EachPageKeepsTheLayoutItsBatchAsksFor) {
    SetRequest request;
    request.count = 2;
    request.seed = 5;
    for (const auto& [layout, deepest] :
         {std::pair{SheetShape::grade, 25}, std::pair{SheetShape::written, 5}}) {
        // The maker sets the shape on the batch, and the layout options stay at their defaults, so
        // the depth can come only from the batch.
        const auto sheets = make_sheet_set(request, [layout](std::uint64_t seed) {
            Batch batch = seeded_batch(seed, 20);
            batch.shape = layout;
            return batch;
        });
        ASSERT_TRUE(sheets);
        // Twenty questions don't fill a grade column of 25, so its last row is min(25, 20) = 20;
        // written stops at min(5, 20) = 5 and goes on in further columns.
        for (const SetPage& page : lay_out_sheet_set(*sheets, SetLayoutOptions{}))
            EXPECT_EQ(page.lists.question_rows.back(), std::min(deepest, 20));
    }
}

}  // namespace
}  // namespace qinghe
