// Composed papers (组卷): sections made from their rows in order, dealt without repeats
// across a row's sections, headed and checked before anything is made.
#include "catalog/composition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace qinghe {
namespace {

const GeneratorRegistry& every_generator() {
    // Built on first use and kept until the program ends, so the makers and checks below can share
    // one registry.
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

constexpr const char* kSmallSums = "一年级_上册_口算练习_5以内的加法_2";
constexpr const char* kWritten = "一年级_上册_竖式计算_两位数加两位数_不进位加__50";
constexpr const char* kFractions = "六年级_上册_口算练习_分数乘整数_1";
constexpr const char* kTwenties = "一年级_上册_口算练习_20以内的进位加法_18";

// A catalog row without a generator.
std::string row_without_generator() {
    // Searches the stages in page order and takes the first row the registry cannot serve. The
    // serial stays between 1 and row_count, so the row exists and its key can be dereferenced.
    for (const CatalogStage& stage : catalog_stages())
        for (int serial = 1; serial <= stage.row_count; ++serial)
            if (!is_available(stage, serial, every_generator()))
                return *row_generator_key(stage.tab_title, serial);
    // Reached only once each row has a generator. The test of the problems asserts that its key is
    // not empty, so it stops there instead of testing a key that names nothing.
    return {};
}

std::vector<std::string> questions_of(const Batch& paper, const BatchSection& section) {
    std::vector<std::string> questions;
    // A section holds no questions itself, only the index of its first record in the paper and a
    // count. With first 20 and count 4 the questions are records 20 to 23.
    for (int i = 0; i < section.count; ++i)
        questions.push_back(paper.records.at(static_cast<std::size_t>(section.first + i)).question);
    return questions;
}

TEST(Composition, APaperHoldsEachSectionOfItsRowInOrderAndItsSeedMakesItAgain) {
    // A section is given as its key, the number of questions and the points for each. The counts
    // 20, 4, 10 and 6 add up to the 40 records expected below.
    const Composition composition{
        "",
        {{kSmallSums, 20, 2}, {kWritten, 4, 5}, {kFractions, 10, 2}, {"四则运算,max=20", 6, 0}}};
    ASSERT_FALSE(composition_problem(composition, every_generator()));
    const SeededBatchMaker make =
        paper_maker(composition, every_generator(), Dealing::as_drawn, "期中测验");
    const Batch paper = make(77);
    EXPECT_EQ(paper.title, "期中测验");
    ASSERT_EQ(paper.sections.size(), 4u);
    EXPECT_EQ(paper.question_count, 40);
    EXPECT_EQ(paper.records.size(), 40u);
    // The total in a heading is count times points: 20 × 2 = 40, 4 × 5 = 20 and 10 × 2 = 20. The
    // drill section gives 0 points, so its heading has no bracket.
    const std::vector<std::string> headings = {"一、5以内的加法（每题2分，共40分）",
                                               "二、两位数加两位数(不进位加)（每题5分，共20分）",
                                               "三、分数乘整数（每题2分，共20分）", "四、四则运算"};
    const SheetShape shapes[] = {SheetShape::grade, SheetShape::written, SheetShape::fraction,
                                 SheetShape::drill};
    int first = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        const BatchSection& section = paper.sections[s];
        EXPECT_EQ(section.heading, headings[s]);
        EXPECT_EQ(section.shape, shapes[s]) << s;
        // The sections must lie one behind the other without gaps. Adding up the counts, they
        // start at records 0, 20, 24 and 34.
        EXPECT_EQ(section.first, first);
        EXPECT_EQ(section.key, composition.sections[s].key);
        first += section.count;
    }
    // Each section's questions are its row's: sums within 5, columns, stacked fractions,
    // drill sums within 20.
    for (const std::string& q : questions_of(paper, paper.sections[0]))
        EXPECT_TRUE(q.size() == 4 && q[1] == '+' && q[0] - '0' + (q[2] - '0') <= 5) << q;
    // The heavy bar is the line drawn under a written column, and in the next check the bar of a
    // stacked fraction.
    for (const std::string& q : questions_of(paper, paper.sections[1]))
        EXPECT_NE(q.find("━"), std::string::npos) << q;
    for (const std::string& q : questions_of(paper, paper.sections[2]))
        EXPECT_NE(q.find("━"), std::string::npos) << q;
    // The drill questions are the last six records, starting at 34 = 20 + 4 + 10.
    for (int i = 0; i < 6; ++i) {
        const QuestionRecord& r = paper.records.at(static_cast<std::size_t>(34 + i));
        EXPECT_LE(std::stoi(r.answer), 1000) << r.question;
    }
    // A tall section prints the paper as tall sheets print.
    EXPECT_EQ(paper.shape, SheetShape::fraction);

    const Batch again = make(77);
    std::vector<std::string> first_texts, again_texts, other_texts;
    // The same seed must repeat the paper, and another seed must change it. Without this second
    // half, a maker that ignored its seed would pass.
    const Batch other = make(78);
    for (std::size_t i = 0; i < paper.records.size(); ++i) {
        first_texts.push_back(paper.records[i].question);
        again_texts.push_back(again.records[i].question);
        other_texts.push_back(other.records[i].question);
    }
    EXPECT_EQ(first_texts, again_texts);
    EXPECT_NE(first_texts, other_texts);
}

TEST(Composition, DistinctDealingRepeatsNoQuestionAcrossTheSectionsOfOneRow) {
    // 20以内的进位加法 has more than 30 different questions; its two sections share them out.
    const Composition composition{"", {{kTwenties, 15, 0}, {kSmallSums, 5, 0}, {kTwenties, 15, 0}}};
    const SeededBatchMaker make =
        paper_maker(composition, every_generator(), Dealing::distinct, "t");
    // A single seed could miss a repeat by luck, so thirty papers are made and each is checked by
    // itself.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Batch paper = make(seed);
        ASSERT_EQ(paper.sections.size(), 3u);
        std::set<std::string> seen;
        // The two sections of the row are parted by a section of another row, so remembering only
        // the section just before would not be enough. One set collects both, and insert reports
        // false for a question already dealt.
        for (const BatchSection* section : {&paper.sections[0], &paper.sections[2]}) {
            ASSERT_EQ(section->count, 15);
            for (const std::string& q : questions_of(paper, *section))
                EXPECT_TRUE(seen.insert(q).second) << "seed " << seed << ": " << q << " twice";
        }
    }
}

TEST(Composition, ProblemsNameTheSectionAndWhatIsWrong) {
    const std::string missing = row_without_generator();
    ASSERT_FALSE(missing.empty());
    // Several cases sit just past a limit: 0 and 101 questions for 1 to 100, 101 points for 0 to
    // 100, and 21 sections for 20. In the second case the first section is sound, so the message
    // must name section 2.
    const struct {
        std::vector<CompositionSection> sections;
        const char* chinese;
        const char* english;
    } cases[] = {
        {{}, "还没有题", "no section"},
        {{{kSmallSums, 10, 0}, {"一年级_上册_口算练习_没有这行_99", 10, 0}},
         "第二部分：题型",
         "section 2: no catalog row has the key"},
        {{{missing, 10, 0}}, "还不能出题", "has no generator"},
        {{{kSmallSums, 0, 0}}, "题数要在 1 到 100 之间，现在是 0", "must be 1 to 100, not 0"},
        {{{kSmallSums, 101, 0}}, "现在是 101", "not 101"},
        {{{kSmallSums, 10, 101}}, "每题分数要在 0 到 100", "points per question must be 0 to 100"},
        {{{"四则运算,colour=red", 10, 0}}, "“colour=red”看不懂", "'colour=red' is not one of"},
        {{{"四则运算,numbers=2,numbers=3", 10, 0}}, "看不懂", "'numbers=3'"},
        {{{"四则运算,min=50,max=10", 10, 0}}, "第一部分：数字范围", "section 1: "},
        {std::vector<CompositionSection>(21, {kSmallSums, 1, 0}), "最多 20 部分", "at most 20"},
    };
    for (const auto& c : cases) {
        const std::optional<CompositionProblem> problem =
            composition_problem(Composition{"", c.sections}, every_generator());
        ASSERT_TRUE(problem) << c.english;
        EXPECT_NE(problem->chinese.find(c.chinese), std::string::npos) << problem->chinese;
        EXPECT_NE(problem->english.find(c.english), std::string::npos) << problem->english;
        // A paper is refused with the same words.
        const SeededBatchMaker make =
            paper_maker(Composition{"", c.sections}, every_generator(), Dealing::as_drawn, "");
        // Building the maker from a faulty composition does not throw. The refusal comes when a
        // paper is asked for, as BatchRefused, and carries the Chinese text that
        // composition_problem gave.
        try {
            make(1);
            ADD_FAILURE() << "made a paper: " << c.english;
        } catch (const BatchRefused& refused) {
            EXPECT_EQ(refused.chinese(), problem->chinese);
        }
    }
}

TEST(Composition, DrillSectionTextsComeBackAsTheirSettings) {
    DrillSettings settings;
    settings.numbers = 3;
    settings.operators = "+-×";
    settings.maximum = 20;
    settings.answer_bound = 50;
    settings.reorder_subtractions = true;
    const std::string key = drill_section_key(settings);
    // Only the settings changed above are written, in a fixed order, and the switch stands as a
    // bare word without a value.
    EXPECT_EQ(key, "四则运算,numbers=3,ops=+-×,max=20,bound=50,reorder");
    const std::optional<DrillSettings> back = drill_section_settings(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numbers, 3);
    EXPECT_EQ(back->operators, "+-×");
    // The text says nothing of a minimum, so the 2 is filled in on reading.
    EXPECT_EQ(back->minimum, 2);
    EXPECT_EQ(back->maximum, 20);
    EXPECT_EQ(back->answer_bound, 50);
    EXPECT_TRUE(back->reorder_subtractions);
    EXPECT_FALSE(back->bound_steps);
    EXPECT_EQ(drill_section_key(DrillSettings{}), "四则运算");
    // Each text breaks one rule: letters straight after the name, an option without a value, an
    // equals sign with nothing behind it, an unknown operator, a value given to a switch, and a
    // number too large for a 32-bit int.
    for (const char* bad : {"四则运算x", "四则运算,max", "四则运算,max=", "四则运算,ops=+a",
                            "四则运算,reorder=1", "四则运算,max=9999999999"})
        EXPECT_FALSE(drill_section_settings(bad)) << bad;
}

TEST(Composition, SectionsMoveKeepingTheOthersInOrderAndTheirNotesSayWhatIsWrong) {
    Composition paper{"", {{"a", 1, 0}, {"b", 2, 0}, {"c", 3, 0}, {"d", 4, 0}}};
    // Captures the paper by reference, so each call reads the order as the last move left it.
    const auto keys = [&paper] {
        std::string out;
        for (const CompositionSection& s : paper.sections)
            out += s.key;
        return out;
    };
    // The target is the place in the list after the section has been taken out: a leaves b, c, d
    // and goes in at index 2, which gives b, c, a, d.
    move_section(paper, 0, 2);
    EXPECT_EQ(keys(), "bcad");
    move_section(paper, 3, 0);
    EXPECT_EQ(keys(), "dbca");
    move_section(paper, 1, 9);  // out of range: nothing moves
    EXPECT_EQ(keys(), "dbca");
    EXPECT_EQ(section_note({kSmallSums, 10, 0}, every_generator()), "");
    // The note is about one section on its own, so unlike the problem of a whole paper it does not
    // begin with the section's number.
    EXPECT_EQ(section_note({kSmallSums, 0, 0}, every_generator()),
              "题数要在 1 到 100 之间，现在是 0。");
    EXPECT_TRUE(section_note({row_without_generator(), 10, 0}, every_generator())
                    .ends_with("还不能出题，不能组卷。"));
}

TEST(Composition, TitlesHeadingsAndDepths) {
    // The title names the stages of the sections in the order they first appear. The third section
    // is from 一年级 again and adds nothing.
    EXPECT_EQ(paper_title({"", {{kSmallSums, 1, 0}, {kFractions, 1, 0}, {kTwenties, 1, 0}}},
                          "2026/12/19"),
              "一年级、六年级 2026/12/19");
    EXPECT_EQ(paper_title({"", {{"四则运算", 1, 0}}}, "2026/12/19"), "四则运算 2026/12/19");
    // A title of the paper's own is used as it stands, and the date is not added.
    EXPECT_EQ(paper_title({"单元测验", {{kSmallSums, 1, 0}}}, "2026/12/19"), "单元测验");
    // The values sit where the wording changes: 10 to 11 have no 一 before 十, 20 has nothing after
    // it, and 23 has a digit on both sides.
    const std::pair<int, const char*> numerals[] = {{1, "一"},    {9, "九"},    {10, "十"},
                                                    {11, "十一"}, {20, "二十"}, {23, "二十三"}};
    for (auto [number, text] : numerals)
        EXPECT_EQ(chinese_number(number), text);
    EXPECT_EQ(section_heading(12, "连加", 3, 0), "十二、连加");
    // A section spreads over its shape's columns: four of a grade sheet, two of a sentence's.
    const struct {
        SheetShape shape;
        int count;
        int depth;
    } depths[] = {{SheetShape::grade, 100, 25}, {SheetShape::grade, 20, 5},
                  {SheetShape::grade, 3, 1},    {SheetShape::written, 4, 1},
                  {SheetShape::sentence, 3, 2}, {SheetShape::drill, 10, 3}};
    // The depth is the count divided by the columns and rounded up. Three questions on a grade
    // sheet still need one line, three sentences in two columns need two, and ten drill questions
    // need three.
    for (const auto& d : depths)
        EXPECT_EQ(section_depth(d.shape, d.count), d.depth) << d.count;
    const CompositionTotals totals =
        composition_totals({"", {{kSmallSums, 20, 2}, {kWritten, 4, 5}, {kFractions, 3, 0}}});
    // 20 + 4 + 3 = 27 questions and 20 × 2 + 4 × 5 + 3 × 0 = 60 points. A section without points
    // still counts its questions.
    EXPECT_EQ(totals.questions, 27);
    EXPECT_EQ(totals.points, 60);
}

}  // namespace
}  // namespace qinghe
