// The word-problem rows: every story's 列式 worked out by the test's own arithmetic, its
// numbers found in the story, its 答 giving the result, its measure words those of its
// nouns, its numbers those of the grade and its arithmetic that of the unit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "solution_check.h"
#include "support/batch_capture.h"

namespace qinghe {
namespace {

using testing::in_plain_numbers;
using testing::run_generator;
using testing::stated_numbers;
using testing::work_out;
using testing::Worked;

// The key is more than a label: run_generator takes it to pick the generator, and the tests read
// the grade and semester from its first parts.
struct Row {
    std::string key;
    // Given in 元 where the problem is about money. A question counted in 角 gets ten times as much,
    // so 100 allows numbers up to 1000.
    std::int64_t highest;  // no number of the story or its answer above it
};

// The rows of the group, with the largest number their grade's unit reaches.
const std::vector<Row>& rows() {
    // Built on the first call and shared by the tests. A row added here is picked up by all tests
    // that walk rows(), while the last test of the file has a table of its own. The keys must
    // match those the generators are known by, and the prefixes 学龄前, 一年级, 二年级 and 三年级_上册 decide
    // whether fractions and decimals are allowed.
    static const std::vector<Row> table = {
        {"学龄前_学龄前_知识运用_1_5的加法_25", 5},
        {"学龄前_学龄前_知识运用_1_5的减法_26", 5},
        {"学龄前_学龄前_知识运用_0的认识和加减法_27", 5},
        {"学龄前_学龄前_知识运用_1_5的认识和加减法单_28", 5},
        {"学龄前_学龄前_知识运用_6和7的加减法_31", 7},
        {"学龄前_学龄前_知识运用_8和9的加减法_33", 9},
        {"学龄前_学龄前_知识运用_10的加减法_35", 10},
        {"学龄前_学龄前_知识运用_10以内的连加连减_36", 10},
        {"学龄前_学龄前_知识运用_10以内的加减混合_37", 10},
        {"学龄前_学龄前_知识运用_6_10的认识和加减法_38", 10},
        {"学龄前_学龄前_知识运用_11_20的加减法_40", 20},
        {"学龄前_学龄前_知识运用_9加几_42", 20},
        {"学龄前_学龄前_知识运用_8_7_6加几_43", 20},
        {"学龄前_学龄前_知识运用_5_4_3_2加几_44", 20},
        {"学龄前_学龄前_知识运用_5_4_3_2加几_45", 20},
        {"学龄前_学龄前_知识运用_20以内的进位加法_46", 20},
        {"学龄前_学龄前_知识运用_十几减9_51", 20},
        {"学龄前_学龄前_知识运用_十几减8_7_6_53", 20},
        {"学龄前_学龄前_知识运用_十几减5_4_3_2_54", 20},
        {"学龄前_学龄前_知识运用_20以内的退位减法的应用_55", 20},
        {"学龄前_学龄前_知识运用_20以内的退位减法_56", 20},
        {"学龄前_学龄前_知识运用_整十数加一位数及相应的减法_60", 100},
        {"学龄前_学龄前_知识运用_人民币的简单计算_63", 100},
        {"学龄前_学龄前_知识运用_整十数加_减整十数_64", 100},
        {"学龄前_学龄前_知识运用_两位数加一位数_整十数_65", 100},
        {"学龄前_学龄前_知识运用_两位数减一位数_整十数_66", 100},
        {"学龄前_学龄前_知识运用_两位数减一位数_整十数的应用_68", 100},
        {"学龄前_学龄前_知识运用_100以内的加法和减法_一__69", 100},
        {"一年级_上册_知识运用_1_5的加法_29", 5},
        {"一年级_上册_知识运用_1_5的减法_30", 5},
        {"一年级_上册_知识运用_0的认识和加减法_31", 5},
        {"一年级_上册_知识运用_1_5的认识和加减法_32", 5},
        {"一年级_上册_知识运用_6和7的加减法_35", 7},
        {"一年级_上册_知识运用_8和9的加减法_37", 9},
        {"一年级_上册_知识运用_10的加减法_39", 10},
        {"一年级_上册_知识运用_10以内的连加连减_40", 10},
        {"一年级_上册_知识运用_10以内的加减混合_41", 10},
        {"一年级_上册_知识运用_6_10的认识和加减法_42", 10},
        {"一年级_上册_知识运用_11_20的加减法_44", 20},
        {"一年级_上册_知识运用_9加几_46", 20},
        {"一年级_上册_知识运用_8_7_6加几_47", 20},
        {"一年级_上册_知识运用_5_4_3_2加几_48", 20},
        {"一年级_上册_知识运用_20以内的进位加法_49", 20},
        {"一年级_下册_知识运用_十几减9_78", 20},
        {"一年级_下册_知识运用_十几减8_7_6_79", 20},
        {"一年级_下册_知识运用_十几减5_4_3_2_80", 20},
        {"一年级_下册_知识运用_20以内的退位减法的应用_81", 20},
        {"一年级_下册_知识运用_20以内的退位减法_82", 20},
        {"一年级_下册_知识运用_整十数加一位数及相应的减法_86", 100},
        {"一年级_下册_知识运用_人民币的简单计算_89", 100},
        {"一年级_下册_知识运用_整十数加_减整十数_90", 100},
        {"一年级_下册_知识运用_两位数加一位数_整十数_91", 100},
        {"一年级_下册_知识运用_两位数减一位数_整十数_92", 100},
        {"一年级_下册_知识运用_两位数减一位数_整十数的应用_94", 100},
        {"一年级_下册_知识运用_100以内的加法和减法_一__95", 100},
        {"二年级_上册_知识运用_不进位加_26", 100},
        {"二年级_上册_知识运用_进位加_27", 100},
        {"二年级_上册_知识运用_不退位减_28", 100},
        {"二年级_上册_知识运用_退位减_29", 100},
        {"二年级_上册_知识运用_连加_连减_30", 100},
        {"二年级_上册_知识运用_加减混合_31", 100},
        {"二年级_上册_知识运用_100以内的加法和减法_二__32", 100},
        {"二年级_下册_知识运用_整百_整千数加减法_83", 10000},
        {"二年级_上册_知识运用_5的乘法口诀_39", 100},
        {"二年级_上册_知识运用_2_3_4的乘法口诀_40", 100},
        {"二年级_上册_知识运用_乘加_乘减_41", 100},
        {"二年级_上册_知识运用_6的乘法口诀_42", 100},
        {"二年级_上册_知识运用_表内乘法_一__43", 100},
        {"二年级_上册_知识运用_7的乘法口诀_47", 100},
        {"二年级_上册_知识运用_8的乘法口诀_48", 100},
        {"二年级_上册_知识运用_9的乘法口诀_49", 100},
        {"二年级_上册_知识运用_表内乘法_二__50", 100},
        {"二年级_下册_知识运用_用2_6的乘法口诀求商_69", 100},
        {"二年级_下册_知识运用_表内除法_一__70", 100},
        {"二年级_下册_知识运用_用7_8_9的乘法口诀求商_74", 100},
        {"二年级_下册_知识运用_同级运算_75", 100},
        {"二年级_下册_知识运用_两级运算_76", 100},
        {"二年级_下册_知识运用_含小括号的混合运算_77", 100},
        {"二年级_下册_知识运用_混合运算的应用_78", 100},
        {"二年级_下册_知识运用_混合运算_79", 100},
        {"二年级_下册_知识运用_有余数的除法_80", 100},
        {"三年级_上册_知识运用_口算乘法_36", 10000},
        {"三年级_上册_知识运用_两_三位数乘一位数_不进位__37", 10000},
        {"三年级_上册_知识运用_两_三位数乘一位数_进位__38", 10000},
        {"三年级_上册_知识运用_有关0的乘法_39", 10000},
        {"三年级_上册_知识运用_三位数乘一位数_因数中间有0或末尾有0__40", 10000},
        {"三年级_上册_知识运用_多位数乘一位数_41", 10000},
        {"三年级_下册_知识运用_除数是一位数的口算除法_78", 10000},
        {"三年级_下册_知识运用_一位数除两位数_79", 10000},
        {"三年级_下册_知识运用_一位数除三位数_80", 10000},
        {"三年级_下册_知识运用_商中间有0的除法_81", 10000},
        {"三年级_下册_知识运用_商末尾有0的除法_82", 10000},
        {"三年级_下册_知识运用_笔算除法的应用_83", 10000},
        {"三年级_下册_知识运用_除数是一位数的除法_84", 10000},
        {"三年级_下册_知识运用_口算乘法_86", 10000},
        {"三年级_下册_知识运用_笔算乘法_不进位__87", 10000},
        {"三年级_下册_知识运用_笔算乘法_进位__88", 10000},
        {"三年级_下册_知识运用_用乘_除法两步计算解决问题_89", 10000},
        {"三年级_下册_知识运用_两位数乘两位数的应用_90", 10000},
        {"三年级_下册_知识运用_两位数乘两位数_91", 10000},
        {"四年级_上册_知识运用_因数中没有0的笔算乘法_26", 100000},
        {"四年级_上册_知识运用_因数中有0的笔算乘法_27", 100000},
        {"四年级_上册_知识运用_数量关系一总价问题_29", 100000},
        {"四年级_上册_知识运用_数量关系一一路程问题_30", 100000},
        {"四年级_上册_知识运用_三位数乘两位数_31", 100000},
        {"四年级_上册_知识运用_口算除法_37", 100000},
        {"四年级_上册_知识运用_除数是整十数的除法_38", 100000},
        {"四年级_上册_知识运用_商是一位数的笔算除法_39", 100000},
        {"四年级_上册_知识运用_商是两位数的笔算除法_40", 100000},
        {"四年级_上册_知识运用_除数是两位数的除法_42", 100000},
        {"四年级_下册_知识运用_四则运算的应用_70", 100000},
        {"四年级_下册_知识运用_四则运算_71", 100000},
        {"三年级_上册_知识运用_两位数加两位数_23", 10000},
        {"三年级_上册_知识运用_两位数减两位数_24", 10000},
        {"三年级_上册_知识运用_几百几十加_减几百几十_25", 10000},
        {"三年级_上册_知识运用_万以内的加法和减法_一__27", 10000},
        {"三年级_上册_知识运用_三位数加三位数_32", 10000},
        {"三年级_上册_知识运用_三位数减三位数_33", 10000},
        {"三年级_上册_知识运用_万以内的加法和减法_二__34", 10000},
        {"三年级_上册_知识运用_同分母分数的简单加_减法_48", 10000},
        {"三年级_下册_知识运用_简单的小数加_减法_99", 10000},
        {"四年级_下册_知识运用_小数加减法_89", 100000},
        {"四年级_下册_知识运用_小数加减混合运算_90", 100000},
        {"四年级_下册_知识运用_整数加法运算定律推广到小数_91", 100000},
        {"四年级_下册_知识运用_小数的加法和减法_92", 100000},
        {"五年级_上册_知识运用_小数乘整数_8", 100000},
        {"五年级_上册_知识运用_小数乘小数_9", 100000},
        {"五年级_上册_知识运用_整数乘法运算定律推广到小数_11", 100000},
        {"五年级_上册_知识运用_小数乘法_12", 100000},
        {"五年级_上册_知识运用_除数是整数的小数除法_14", 100000},
        {"五年级_上册_知识运用_一个数除以小数_15", 100000},
        {"五年级_上册_知识运用_小数除法_18", 100000},
        {"五年级_上册_知识运用_实际问题与方程_24", 100000},
        {"五年级_下册_知识运用_同分母分数加_减法_63", 100000},
        {"五年级_下册_知识运用_异分母分数加_减法_64", 100000},
        {"五年级_下册_知识运用_分数加减混合运算和简便运算_65", 100000},
        {"五年级_下册_知识运用_分数的加法和减法_66", 100000},
        {"六年级_上册_知识运用_分数乘整数_12", 100000},
        {"六年级_上册_知识运用_分数乘分数_13", 100000},
        {"六年级_上册_知识运用_分数乘小数_14", 100000},
        {"六年级_上册_知识运用_分数乘法的应用_16", 100000},
        {"六年级_上册_知识运用_分数乘法_17", 100000},
        {"六年级_上册_知识运用_分数与整数的除法_20", 100000},
        {"六年级_上册_知识运用_一个数除以分数_21", 100000},
        {"六年级_上册_知识运用_分数混合运算_22", 100000},
        {"六年级_上册_知识运用_分数除法的应用_23", 100000},
        {"六年级_上册_知识运用_分数除法_24", 100000},
        {"六年级_上册_知识运用_比的应用_27", 100000},
        {"六年级_上册_知识运用_百分率_36", 100000},
        {"六年级_上册_知识运用_百分数的应用_37", 100000},
        {"六年级_上册_知识运用_百分数_一__38", 100000},
        {"六年级_下册_知识运用_折扣_43", 100000},
        {"六年级_下册_知识运用_成数_44", 100000},
        {"六年级_下册_知识运用_税率和利率_45", 100000},
        {"六年级_下册_知识运用_百分数_二_的应用_46", 100000},
        {"六年级_下册_知识运用_百分数_二__47", 100000},
        {"六年级_下册_知识运用_用比例解决问题_59", 100000},
        {"六年级_下册_知识运用_综合与实践_66", 100000},
    };
    return table;
}

// Seeds 1 to 12 are tried for a row, which at twenty questions a sheet makes 240 questions. The
// text of a story depends on the seed, so a higher number finds rarer wordings at the price of a
// longer run.
constexpr int kSeeds = 12;

// One question read back: its story, its ask, its 列式 and its 答.
struct Read {
    // The question as the checks see it, with 比赛 already replaced, so it can differ from the
    // record's own text.
    std::string question;
    std::string story;  // what comes before the ask
    std::string ask;    // the sentence the question ends with
    // The first line of the record's answer, units included.
    std::string working;
    std::string reply;     // 答：…。
    bool in_jiao = false;  // money counted in 角
};

// Cuts a record into the parts the tests look at. The cuts are made in bytes: ， takes three in
// UTF-8, 比赛 six, and the line break "\r\n" two.
Read read(const QuestionRecord& record) {
    Read r;
    r.question = record.question;
    // 比赛 compares nothing.
    for (std::size_t at = r.question.find("比赛"); at != std::string::npos;
         at = r.question.find("比赛"))
        r.question.replace(at, 6, "竞赛");
    // The last comma divides story from ask: in 有5个，又买3个，一共有几个？ the story is 有5个，又买3个 and the ask
    // 一共有几个？. A question without a comma is all ask, with an empty story.
    const std::size_t last_comma = r.question.rfind("，");
    r.ask = last_comma == std::string::npos ? r.question : r.question.substr(last_comma + 3);
    r.story = last_comma == std::string::npos ? "" : r.question.substr(0, last_comma);
    const std::size_t line = record.answer.find("\r\n");
    // Without a line break `line` is npos and the whole answer becomes the working. The reply is
    // then empty, which the check for 答： reports.
    r.working = record.answer.substr(0, line);
    r.reply = line == std::string::npos ? "" : record.answer.substr(line + 2);
    // The same test that work_out makes on the working, so the question, the reply and the working
    // are all put on one scale before their numbers are compared.
    r.in_jiao = r.working.find("角") != std::string::npos;
    return r;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Equality is Fraction's own, with no tolerance, so a rounded number does not pass for the exact
// one.
bool among(const std::vector<Fraction>& numbers, Fraction value) {
    for (const Fraction& n : numbers)
        if (n == value)
            return true;
    return false;
}

// The unit of a 列式's result: what its last "（…）" holds, nothing for a bare number.
std::string unit_of(const std::string& working) {
    // The last bracket counts, because the expression may have others before it: 12÷3=4（个） gives
    // 个. Each bracket is three bytes long, hence the two 3s below.
    const std::size_t open = working.rfind("（");
    if (open == std::string::npos)
        return "";
    const std::size_t close = working.find("）", open);
    return working.substr(open + 3, close - open - 3);
}

// A unit that counts things (人, 本, 只 …) rather than measuring an amount.
bool counted(const std::string& unit) {
    // The empty string stands for a bare number, which need not be whole. A unit missing from this
    // set is taken for a count, so a new unit of measure must be added here before a story may
    // have 2.5 of it.
    static const std::set<std::string> amounts = {"",   "元",   "角",   "米",   "千米",   "千克",
                                                  "升", "毫升", "吨",   "公顷", "千瓦时", "万元",
                                                  "杯", "桶",   "小时", "分钟", "倍"};
    return !amounts.contains(unit);
}

// Every row of the group, every seed: the visitor sees each question read back.
void for_each_question(const std::function<void(const Row&, const Read&)>& visit) {
    // Each call generates the sheets of all rows and seeds anew. The Read handed to the visitor is
    // a temporary, so a visitor that keeps something from it must copy it.
    for (const Row& row : rows())
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const Batch batch = run_generator(row.key, static_cast<std::uint64_t>(seed));
            for (const QuestionRecord& record : batch.records)
                visit(row, read(record));
        }
}

TEST(WordProblemRows, SheetsOfTwentyStoriesWithoutRepeats) {
    // Four seeds are enough of a sample for the size and shape of a sheet. The set of questions
    // seen starts afresh with each sheet, so two seeds may share a story.
    for (const Row& row : rows())
        for (int seed = 1; seed <= 4; ++seed) {
            const Batch batch = run_generator(row.key, static_cast<std::uint64_t>(seed));
            // ASSERT ends the whole test at the first sheet of the wrong size, while the EXPECT
            // lines let the remaining sheets be looked at.
            ASSERT_EQ(batch.records.size(), 20u) << row.key;
            EXPECT_EQ(batch.shape, SheetShape::sentence) << row.key;
            std::set<std::string> seen;
            for (const QuestionRecord& record : batch.records)
                EXPECT_TRUE(seen.insert(record.question).second)
                    << row.key << " " << record.question;
        }
}

TEST(WordProblemRows, EveryWorkingHoldsAndItsNumbersAreStated) {
    // The visitor is a lambda, so a failed ASSERT in it leaves only the current question and the
    // walk goes on with the next one.
    for_each_question([](const Row& row, const Read& r) {
        SCOPED_TRACE(row.key + " " + r.question + " " + r.working);
        // A question ends with its ask, or with the way it is to be solved: （列方程解）.
        EXPECT_TRUE(r.question.ends_with("？") || r.question.ends_with("解）"));
        // Marks of a badly filled or badly joined sentence: a brace left in the text, doubled
        // punctuation, a verb with no object before the comma, a doubled 了.
        for (std::string_view flaw : {"{", "}", "，，", "有，", "。，", "了了"})
            EXPECT_FALSE(contains(r.question, flaw)) << flaw;
        const Worked worked = work_out(r.working);
        // This has to come before the checks on results. A working that holds has at least one
        // result, one for each step or x for an equation, and results.back() below relies on that.
        ASSERT_TRUE(worked.holds) << worked.failure;
        // Each number of the 列式 is stated, or the result of a step before it, or the one
        // that 进一 adds.
        const std::vector<Fraction> stated =
            stated_numbers(in_plain_numbers(r.question, r.in_jiao));
        // For 23÷5=4……3，4+1=5 the operands are 23, 5, 4 and 1. The story states 23 and 5, the
        // first step yields 4, and the 1 comes from the constant added below.
        std::vector<Fraction> known = stated;
        known.insert(known.end(), worked.results.begin(), worked.results.end());
        known.push_back(Fraction(1));
        for (const Fraction& operand : worked.operands)
            EXPECT_TRUE(among(known, operand)) << fraction_inline_text(operand);
        // The answer sentence gives the last result.
        ASSERT_TRUE(r.reply.starts_with("答：") && r.reply.ends_with("。")) << r.reply;
        // The reply may hold other numbers too; it is enough that one of them equals the last
        // result. It goes through in_plain_numbers as the question did, so 1元3角 is compared as 13.
        EXPECT_TRUE(
            among(stated_numbers(in_plain_numbers(r.reply, r.in_jiao)), worked.results.back()));
        // Numbers of the grade: none negative, none past the unit's reach, whole counts.
        const Fraction highest(row.highest * (r.in_jiao ? 10 : 1));
        // The limit was scaled along with the numbers: where 12元5角 is read as 125, a limit of 100
        // has become 1000.
        for (const Fraction& n : stated)
            EXPECT_FALSE(highest < n) << fraction_inline_text(n);
        // Results in between are looked at as well as the last one, so a story may not dip below
        // zero on the way. Zero itself is allowed.
        for (const Fraction& result : worked.results)
            EXPECT_FALSE(result < Fraction(0));
        // Things counted come whole; money has at most two places (分).
        const Fraction result = worked.results.back();
        const std::string unit = unit_of(r.working);
        if (counted(unit)) {
            // Seven and a half people fails here, while 7.5千克 is let through because 千克 is listed
            // as an amount.
            EXPECT_TRUE(result.is_whole()) << unit;
        }
        if (unit == "元") {
            // 3.75元 times 100 is 375 and passes; 3.755元 gives 375.5 and does not.
            EXPECT_TRUE((result * Fraction(100)).is_whole());
        }
        // Fractions from grade three, decimals from grade three's second semester.
        const bool before_fractions = row.key.starts_with("学龄前") ||
                                      row.key.starts_with("一年级") ||
                                      row.key.starts_with("二年级");
        // The first semester of grade three lies between the two limits: a slash is allowed in its
        // questions, a decimal point is not.
        const bool before_decimals = before_fractions || row.key.starts_with("三年级_上册");
        if (before_fractions) {
            EXPECT_FALSE(contains(r.question, "/"));
        }
        if (before_decimals) {
            // This looks for the ASCII point. The full stop 。 is a different sequence of bytes and
            // does not set it off.
            EXPECT_FALSE(contains(r.question + r.working, "."));
        }
    });
}

// Nouns of the stories and the measure word each takes.
const std::map<std::string, std::string>& measure_words() {
    // Some nouns are part of others, as 书 is of 故事书 and 书包, or 鸡 of 鸡蛋. The test below sorts these
    // out, so an entry may overlap another without harm.
    static const std::map<std::string, std::string> table = {
        {"小鸟", "只"},     {"鸭子", "只"},   {"小兔", "只"},   {"蝴蝶", "只"},   {"燕子", "只"},
        {"鸡", "只"},       {"汽车", "辆"},   {"自行车", "辆"}, {"车", "辆"},     {"金鱼", "条"},
        {"小船", "条"},     {"鱼", "条"},     {"书", "本"},     {"故事书", "本"}, {"练习本", "本"},
        {"笔记本", "本"},   {"铅笔", "支"},   {"彩笔", "支"},   {"钢笔", "支"},   {"画片", "张"},
        {"邮票", "张"},     {"贴画", "张"},   {"糖", "颗"},     {"玻璃球", "颗"}, {"苹果", "个"},
        {"气球", "个"},     {"小红旗", "面"}, {"树", "棵"},     {"花", "朵"},     {"大米", "袋"},
        {"面粉", "袋"},     {"橡皮", "块"},   {"尺子", "把"},   {"文具盒", "个"}, {"棒棒糖", "根"},
        {"零件", "个"},     {"书包", "个"},   {"书桌", "张"},   {"台灯", "盏"},   {"门票", "张"},
        {"座位", "个"},     {"饮料", "瓶"},   {"鸡蛋", "个"},   {"乒乓球", "个"}, {"饼干", "块"},
        {"羽毛球拍", "副"}, {"足球", "个"},   {"篮球", "个"},   {"电风扇", "台"}, {"电视机", "台"},
        {"洗衣机", "台"},   {"电脑", "台"},   {"纸花", "朵"},   {"千纸鹤", "只"}, {"书架", "个"},
    };
    return table;
}

// The UTF-8 character ending at `end`.
std::string character_before(const std::string& text, std::size_t end) {
    // Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx, until it meets a
    // lead byte. For 只 that is two continuation bytes and then the first of the three. At the
    // start of the text the result is empty.
    std::size_t start = end;
    while (start > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    return text.substr(start, end - start);
}

TEST(WordProblemRows, EveryNounComesWithItsMeasureWord) {
    // The measure words of single things; a container (3袋, 2瓶, 4盒) may count any noun.
    std::set<std::string> measures;
    for (const auto& [noun, measure] : measure_words())
        measures.insert(measure);
    // 个 is the word most easily used in place of the right one, so it has to be in the set for 3个书
    // to be caught.
    measures.insert("个");
    for (const char* container : {"袋", "盒", "箱", "瓶", "包", "筐", "盘", "捆", "车"})
        measures.erase(container);
    // Nouns that were really checked, gathered over all rows, so that the test cannot pass merely
    // because it found nothing to compare.
    std::set<std::string> nouns_met;
    for_each_question([&](const Row& row, const Read& r) {
        for (const auto& [noun, measure] : measure_words())
            for (std::size_t at = r.question.find(noun); at != std::string::npos;
                 at = r.question.find(noun, at + noun.size())) {
                const std::string before = character_before(r.question, at);
                // Only a noun directly after a measure word is judged. After a digit, a verb or a
                // container such as 袋 there is nothing to compare.
                if (!measures.contains(before))
                    continue;
                // A longer noun ending in this one (故事书, 自行车) is checked as itself.
                bool longer = false;
                // For 书 inside 故事书 the longer word would start six bytes earlier. The test on `at`
                // keeps that subtraction from wrapping below zero, which would make compare throw.
                for (const auto& [other, m] : measure_words())
                    longer |= other.size() > noun.size() && other.ends_with(noun) &&
                              at >= other.size() - noun.size() &&
                              r.question.compare(at - (other.size() - noun.size()), other.size(),
                                                 other) == 0;
                // … and one starting with it (书包, 书桌) too.
                for (const auto& [other, m] : measure_words())
                    longer |= other.size() > noun.size() && other.starts_with(noun) &&
                              r.question.compare(at, other.size(), other) == 0;
                // Without this step 3个鸡蛋 would also be read as 3个鸡 and fail, since 鸡 takes 只.
                if (longer)
                    continue;
                nouns_met.insert(noun);
                EXPECT_EQ(before, measure) << row.key << " " << r.question;
            }
        // The 列式's unit is one the story uses.
        const std::size_t open = r.working.find("（");
        // The unit is looked up in the question as written, before any brackets are dropped. A
        // working with a bare number has no unit and is passed over.
        if (open != std::string::npos) {
            const std::size_t close = r.working.find("）", open);
            EXPECT_TRUE(contains(r.question, r.working.substr(open + 3, close - open - 3)))
                << row.key << " " << r.question << " " << r.working;
        }
    });
    // Fewer than twenty different nouns means that the stories or the table have changed so far
    // that the check above no longer says much.
    EXPECT_GE(nouns_met.size(), 20u);
}

// What an ask says of the arithmetic: 还剩 takes away, 一共 puts together, 比…多 compares.
TEST(WordProblemRows, EachAskIsAnsweredByItsOperation) {
    for_each_question([](const Row& row, const Read& r) {
        const Worked worked = work_out(r.working);
        if (worked.operators.size() != 1)
            return;
        const std::string& sign = worked.operators;
        SCOPED_TRACE(row.key + " " + r.question + " " + r.working);
        // 原来 asks for the amount before something was taken away, so the parts are put back
        // together: 5 left after using 3 means 5+3=8 at first.
        if (contains(r.ask, "原来") || contains(r.ask, "一共")) {
            EXPECT_TRUE(sign == "+" || sign == "×");
        }
        // Change and remainders are taken from a larger amount, and a comparison in the ask is a
        // difference: how many more 12 is than 8 is 12-8=4.
        if (contains(r.ask, "还剩") || contains(r.ask, "找回") || contains(r.ask, "比")) {
            EXPECT_TRUE(sign == "-" || sign == "÷");
        }
        // The story gives the larger number and how far the other falls short: 12 for one, 3 fewer
        // for the other, so 12-3=9. An ask that itself has 比 wants the difference and was dealt
        // with above.
        if (contains(r.story, "少") && contains(r.story, "比") && !contains(r.ask, "比")) {
            EXPECT_EQ(sign, "-");  // 求较小数
        }
    });
}

// The kinds of story a row tells, known by the signs of its 列式 and the words of its ask.
std::string kind_of(const Read& r) {
    // The label is built from up to three parts, such as "+|一共|元". Only the first word found
    // counts, so the order of the list decides when a question holds several, and 比 wins over 一共.
    std::string kind = work_out(r.working).operators;
    for (std::string_view word : {"原来", "比", "现在", "一共", "还剩", "找回", "其余"})
        if (contains(r.question, word)) {
            kind += "|";
            kind += word;
            break;
        }
    // Money and journeys are kinds of their own.
    for (std::string_view unit : {"元", "千米", "米"})
        if (contains(r.working, unit)) {
            // 千米 is tried before 米, which it contains; the other way round a journey would be
            // labelled as a mere length.
            kind += "|";
            kind += unit;
            break;
        }
    return kind;
}

TEST(WordProblemRows, EveryRowTellsSeveralKindsOfStory) {
    // The kinds are gathered over all seeds of a row, so a single sheet may tell just one kind as
    // long as another differs.
    std::map<std::string, std::set<std::string>> kinds;
    for_each_question([&](const Row& row, const Read& r) { kinds[row.key].insert(kind_of(r)); });
    // Going through rows() and not through the map also catches a row that gave no question:
    // operator[] then makes an empty set, whose size 0 fails.
    for (const Row& row : rows())
        EXPECT_GE(kinds[row.key].size(), 2u) << row.key;
}

// The unit's arithmetic, seen in the first step's numbers.
TEST(WordProblemRows, TheArithmeticIsTheUnits) {
    using Check = std::function<bool(const Worked&)>;
    // The checks read operands[0] and operands[1] without looking at the size, so `two` must be
    // asserted before one of them is called. The operands stand in the order written: for 13-9=4,
    // a is 13 and b is 9.
    const auto two = [](const Worked& w) { return w.operands.size() >= 2; };
    const auto a = [](const Worked& w) { return w.operands[0].numerator(); };
    const auto b = [](const Worked& w) { return w.operands[1].numerator(); };
    const auto adds = [](const Worked& w) { return w.operators == "+"; };
    // Most checks have the form "another operation, or the numbers fit", because a unit may mix in
    // stories worked with other signs. The row of whole tens has no such way out and binds both
    // numbers whatever the sign.
    const std::vector<std::pair<std::string, Check>> units = {
        {"一年级_上册_知识运用_9加几_46",
         [&](const Worked& w) {
             // 9+4=13 passes. 9+1=10 does not, because the sum has to go past ten.
             return !adds(w) || ((a(w) == 9 || b(w) == 9) && a(w) + b(w) > 10);
         }},
        {"一年级_上册_知识运用_8_7_6加几_47",
         [&](const Worked& w) {
             // 7+5=12 passes; 6+4=10 fails for not passing ten, and 9+9 because its smaller number
             // is above 8.
             return !adds(w) ||
                    (std::max(a(w), b(w)) >= 6 && std::min(a(w), b(w)) <= 8 && a(w) + b(w) > 10);
         }},
        {"一年级_上册_知识运用_20以内的进位加法_49",
         [&](const Worked& w) { return !adds(w) || (a(w) + b(w) > 10 && a(w) < 10 && b(w) < 10); }},
        {"一年级_下册_知识运用_十几减9_78",
         [&](const Worked& w) { return w.operators != "-" || b(w) == 9; }},
        {"一年级_下册_知识运用_十几减5_4_3_2_80",
         [&](const Worked& w) {
             // The last condition forces a borrow: in 12-5 the ones digit 2 is less than 5, while
             // 17-5 needs no borrowing and is refused.
             return w.operators != "-" || (b(w) >= 2 && b(w) <= 5 && a(w) % 10 < b(w));
         }},
        {"二年级_上册_知识运用_不进位加_26",
         [&](const Worked& w) { return !adds(w) || a(w) % 10 + b(w) % 10 < 10; }},
        {"二年级_上册_知识运用_进位加_27",
         [&](const Worked& w) { return !adds(w) || a(w) % 10 + b(w) % 10 >= 10; }},
        {"二年级_上册_知识运用_不退位减_28",
         [&](const Worked& w) { return w.operators != "-" || a(w) % 10 >= b(w) % 10; }},
        {"二年级_上册_知识运用_退位减_29",
         [&](const Worked& w) { return w.operators != "-" || a(w) % 10 < b(w) % 10; }},
        {"一年级_下册_知识运用_整十数加_减整十数_90",
         [&](const Worked& w) { return a(w) % 10 == 0 && b(w) % 10 == 0; }},
        {"二年级_上册_知识运用_5的乘法口诀_39",
         [&](const Worked& w) { return w.operators != "×" || a(w) == 5 || b(w) == 5; }},
        {"二年级_下册_知识运用_用7_8_9的乘法口诀求商_74",
         [&](const Worked& w) { return w.operators != "÷" || (b(w) >= 7 && b(w) <= 9); }},
        {"三年级_下册_知识运用_商中间有0的除法_81",
         [&](const Worked& w) {
             // For 824÷4=206, 206/10 is 20 and 20%10 is 0, so the middle digit is zero. A quotient
             // of 7 would also give 0 there, which is why at least 100 is asked for.
             const std::int64_t q = w.results[0].numerator();
             return w.operators != "÷" || (q >= 100 && (q / 10) % 10 == 0);
         }},
        {"三年级_下册_知识运用_两位数乘两位数_91",
         [&](const Worked& w) {
             // The lower bound is 11 and not 10, so 23×14 passes and 10×14 does not.
             return w.operators != "×" || (a(w) >= 11 && a(w) <= 99 && b(w) >= 11 && b(w) <= 99);
         }},
    };
    // Generates sheets directly from the keys of this table, without for_each_question, because
    // only these units have a rule for their numbers.
    for (const auto& [key, holds] : units)
        for (int seed = 1; seed <= kSeeds; ++seed)
            for (const QuestionRecord& record :
                 run_generator(key, static_cast<std::uint64_t>(seed)).records) {
                const Worked worked = work_out(read(record).working);
                // Stops the test before a check can index past the operands. This ASSERT stands in
                // the test body, so it ends the whole test and not just the one question.
                ASSERT_TRUE(two(worked)) << record.answer;
                EXPECT_TRUE(holds(worked)) << key << " " << record.question << " " << record.answer;
            }
}

}  // namespace
}  // namespace qinghe
