// 填合适的单位 and the amounts of everyday things: one unit only fits each thing, every
// conversion and comparison holds when its blanks are filled, every story is worked out again.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "form_check.h"
#include "generators/knowledge/measure/everyday_measures.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

using measure::EverydayMeasure;
using measure::MeasureKind;
using V = std::vector<double>;
using S = std::vector<std::string>;

// How many of the smallest unit of its kind one unit is.
struct UnitSize {
    // Stored as UTF-8 text; the parsing below matches it byte by byte as a prefix and then skips
    // exactly its length.
    const char* name;
    MeasureKind kind;
    // Counted in millimetres for length, square centimetres for area, millilitres for capacity and
    // grams for weight. So 公顷 is 10000 square metres times 1e4, which gives 1e8.
    double size;
};
// Longer names first, so 平方米 is not read as 米.
const UnitSize kUnitSizes[] = {
    {"平方厘米", MeasureKind::area, 1},       {"平方分米", MeasureKind::area, 100},
    {"平方千米", MeasureKind::area, 1e10},    {"平方米", MeasureKind::area, 1e4},
    {"公顷", MeasureKind::area, 1e8},         {"立方厘米", MeasureKind::capacity, 1},
    {"立方分米", MeasureKind::capacity, 1e3}, {"立方米", MeasureKind::capacity, 1e6},
    {"毫升", MeasureKind::capacity, 1},       {"升", MeasureKind::capacity, 1e3},
    {"毫米", MeasureKind::length, 1},         {"厘米", MeasureKind::length, 10},
    {"分米", MeasureKind::length, 100},       {"千米", MeasureKind::length, 1e6},
    {"米", MeasureKind::length, 1e3},         {"千克", MeasureKind::weight, 1e3},
    {"克", MeasureKind::weight, 1},           {"吨", MeasureKind::weight, 1e6},
};

// For each line of the table, every unit of the same kind is tried with the line's amount, and
// only the unit the table names may land in the plausible range.
TEST(EverydayMeasures, EachThingFitsOneUnitOfItsKindOnly) {
    std::set<std::string> things;
    for (const EverydayMeasure& line : measure::everyday_measures()) {
        // insert reports false for a repeated thing, so a duplicate name fails here.
        EXPECT_TRUE(things.insert(std::string(line.thing)).second) << line.thing;
        std::vector<std::string> fitting;
        for (const UnitSize& unit : kUnitSizes) {
            // Volumes share their sizes with capacities; a thing's capacity is in 毫升 or 升.
            if (unit.kind != line.kind || std::string(unit.name).rfind("立方", 0) == 0)
                continue;
            // The range least to most is in the smallest unit of the kind, with both ends
            // included. An amount of 50 tried with 千克 becomes 50000, and tried with 克 it stays 50.
            const double real = std::stod(std::string(line.amount)) * unit.size;
            if (real >= line.least && real <= line.most)
                fitting.push_back(unit.name);
        }
        // Comparing the whole list catches three failures at once: no unit fits, a second unit
        // fits too, or the one that fits is not the table's.
        EXPECT_EQ(fitting, S{std::string(line.unit)}) << line.thing << line.amount;
    }
}

// "3米5厘米", "3.05米", "290厘米" as an amount of the smallest unit; nothing when the text is
// not amounts alone.
std::optional<double> amount_of(std::string text) {
    // Anchored at the start and without a sign, so each pass of the loop must find a plain number
    // right where the previous unit ended.
    static const std::regex number("^([0-9]+(?:\\.[0-9]+)?)");
    double total = 0;
    bool any = false;
    // Each pass eats one number and one unit. "3米5厘米" adds 3 × 1000 and then 5 × 10, giving 3050,
    // the same total as "3.05米".
    while (!text.empty()) {
        std::smatch m;
        if (!std::regex_search(text, m, number))
            return std::nullopt;
        // The match points into text, so the number has to be read before text is overwritten on
        // the next line.
        const double value = std::stod(m[1]);
        text = m.suffix();
        const UnitSize* found = nullptr;
        for (const UnitSize& unit : kUnitSizes)
            if (text.rfind(unit.name, 0) == 0) {
                found = &unit;
                break;
            }
        // A number with no known unit after it makes the whole text no amount, even if earlier
        // parts were read.
        if (found == nullptr)
            return std::nullopt;
        text = text.substr(std::string(found->name).size());
        total += value * found->size;
        any = true;
    }
    // Empty text never enters the loop and yields nothing rather than 0, so a missing side of a
    // comparison cannot pass as zero.
    return any ? std::optional<double>(total) : std::nullopt;
}

// The question with each blank filled by its answer, without its closing "。".
std::string filled(const QuestionRecord& record) {
    // One entry for each part between full-width semicolons; an answer without one gives a single
    // entry.
    std::vector<std::string> answers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = record.answer.find("；", start);
        answers.push_back(
            record.answer.substr(start, end == std::string::npos ? end : end - start));
        // On the last part end is npos, which the substr above has already used to take everything
        // that remains.
        if (end == std::string::npos)
            break;
        // The separator takes several bytes in UTF-8, so its size is measured instead of adding 1.
        start = end + std::string("；").size();
    }
    std::string text = record.question;
    // A blank is a pair of ASCII brackets with one or more spaces and nothing else between them.
    const std::regex blank("\\( +\\)");
    // Replacing the first blank each time fills them from left to right, since a filled blank no
    // longer matches. Answers beyond the last blank are dropped; a blank without an answer stays
    // in the text, and amount_of then finds no amount there.
    for (const std::string& answer : answers) {
        std::smatch m;
        if (!std::regex_search(text, m, blank))
            break;
        text = m.prefix().str() + answer + m.suffix().str();
    }
    // The closing "。" is three bytes in UTF-8.
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "。") == 0)
        text.erase(text.size() - 3);
    return text;
}

// Filled in, a conversion's two sides, a sum's or a difference's, or a comparison's sides with
// its sign, agree; "" when they do, "no amounts" when the question is no such thing.
std::string check_amounts(const QuestionRecord& record) {
    std::string text = filled(record);
    // The prompt itself contains all three signs, so it has to be cut off before the search for
    // the sign of the comparison.
    const std::string prompt = "填“>”“<”或“=”：";
    if (text.rfind(prompt, 0) == 0)
        text = text.substr(prompt.size());
    // The first sign found decides and the loop returns in that pass, so a later sign is tried
    // only if the earlier ones do not occur in the text.
    for (const char* sign : {"=", ">", "<"}) {
        const std::size_t at = text.find(sign);
        if (at == std::string::npos)
            continue;
        std::string left = text.substr(0, at);
        // The signs are single ASCII bytes, hence at + 1.
        const std::string right = text.substr(at + 1);
        double offset = 1;
        std::optional<double> a, b = amount_of(right);
        // Only the left side may be a sum or a difference, and only of two amounts: with a third
        // term, amount_of fails on the second part. "1千克-300克=700克" becomes 1000 - 300 against
        // 700.
        const std::size_t op = left.find_first_of("+-");
        if (op != std::string::npos) {
            offset = left[op] == '+' ? 1 : -1;
            const auto first = amount_of(left.substr(0, op)),
                       second = amount_of(left.substr(op + 1));
            // If either term cannot be read, a stays empty and the question is reported as no
            // amounts below.
            if (first && second)
                a = *first + offset * *second;
        } else {
            a = amount_of(left);
        }
        if (!a || !b)
            return "no amounts";
        // Equality allows a small difference because decimals such as 3.05 have no exact double,
        // so two equal amounts may differ in their last bits.
        const bool holds = std::string(sign) == "="   ? std::abs(*a - *b) < 1e-6
                           : std::string(sign) == ">" ? *a > *b
                                                      : *a < *b;
        return holds ? "" : "does not hold: " + text;
    }
    return "no amounts";
}

// The table's line whose thing and amount `text` starts with, the longest such, and what
// follows them.
const EverydayMeasure* thing_at(const std::string& text, std::string& rest) {
    const EverydayMeasure* found = nullptr;
    // Starts at 0 and grows with each better match, so the result does not depend on the order of
    // the table when one entry is a prefix of another.
    std::size_t longest = 0;
    for (const EverydayMeasure& line : measure::everyday_measures()) {
        const std::string said = std::string(line.thing) + std::string(line.amount);
        // The digit test keeps an amount of 5 from matching where the text says 50. The cast is
        // needed because bytes of Chinese characters can be negative as char, which isdigit does
        // not accept.
        if (text.rfind(said, 0) == 0 && said.size() > longest &&
            (text.size() == said.size() ||
             !std::isdigit(static_cast<unsigned char>(text[said.size()])))) {
            found = &line;
            longest = said.size();
        }
    }
    // rest is written only on success; after a null result it still holds its earlier value.
    if (found)
        rest = text.substr(longest);
    // The pointer refers to an element of the table itself, so this relies on everyday_measures()
    // handing out storage that outlives the call. check_things also compares two such pointers to
    // see whether both name the same line.
    return found;
}

// A question of things and units: 填上合适的单位 with two things, or one thing in a
// true-or-false or a choice. "" when right, "no things" when it is none of them.
std::string check_things(const QuestionRecord& record) {
    const std::string& q = record.question;
    // Anchored, so the blank must follow directly on the thing and its amount.
    static const std::regex blank("^\\( +\\)");
    std::string rest;
    const std::string fill = "填上合适的单位：";
    if (q.rfind(fill, 0) == 0) {
        // On success rest begins at the blank, and the next line requires the blank and then "，"
        // before the second thing.
        const EverydayMeasure* first = thing_at(q.substr(fill.size()), rest);
        std::smatch m;
        if (!first || !std::regex_search(rest, m, blank) || m.suffix().str().rfind("，", 0) != 0)
            return "things not in the table";
        // The text after the comma is copied into the argument before thing_at overwrites rest,
        // into which m still points. m is not read again until the next search has refilled it.
        const EverydayMeasure* second =
            thing_at(m.suffix().str().substr(std::string("，").size()), rest);
        if (!second || second == first || !std::regex_search(rest, m, blank) || m.suffix() != "。")
            return "second thing not in the table, or the first again";
        // Both units in the order of the question, joined with the separator that also divides the
        // answers in filled().
        const std::string expected = std::string(first->unit) + "；" + std::string(second->unit);
        return record.answer == expected ? ""
                                         : "answer " + record.answer + ", expected " + expected;
    }
    // Other fill-in questions are left to the story and conversion checks; from here on only
    // judgements, choices and the like are looked at.
    const std::string kind = kind_of(record);
    if (kind == "填空")
        return "no things";
    // The length of "判断：" is cut whatever the kind; "选择：" has the same number of bytes, so one
    // substr serves both.
    const EverydayMeasure* line = thing_at(q.substr(std::string("判断：").size()), rest);
    if (!line)
        return "no things";
    if (kind == "判断") {
        // The mark is two brackets with exactly two spaces, four bytes.
        if (rest.size() < 4 || rest.compare(rest.size() - 4, 4, "(  )") != 0)
            return "a judgement without its mark";
        // With "千克。(  )" as rest, "千克。" is compared, so the statement holds only if the table's
        // unit is 千克. Anything extra between unit and mark makes it false.
        const bool holds = rest.substr(0, rest.size() - 4) == std::string(line->unit) + "。";
        return record.answer == (holds ? "√" : "×") ? "" : "marked " + record.answer + ": " + rest;
    }
    // The choices are units; exactly the thing's unit stands after the marked letter.
    const std::string marked = record.answer + ". " + std::string(line->unit);
    // Looks for letter, dot, space and unit, such as "B. 千克", so a right unit under another letter
    // is not accepted.
    const std::size_t at = q.find(marked);
    if (at == std::string::npos)
        return "the marked choice is not " + std::string(line->unit);
    // The unit must end the question or be followed by a space; otherwise the choice merely begins
    // with the right unit.
    const std::string after = q.substr(at + marked.size());
    return after.empty() || after[0] == ' ' ? "" : "the marked choice is longer";
}

// Each form pairs a sentence with a function from its {n} numbers, in reading order, to one
// expected answer per {?}. Tiles are counted per side in decimetres: 6 by 3 metres with tiles of 3
// decimetres gives 20 × 10 = 200. Bottles are rounded down, as only full ones count: 5 litres into
// 300 millilitre bottles gives 16.
const std::vector<Form>& story_forms() {
    static const std::vector<Form> forms = {
        {"有货物{n}吨，一辆货车每次运{n}千克，{?}次正好运完",
         [](const V& n) { return S{amount(n[0] * 1000 / n[1])}; }},
        {"一{t}重{n}千克，{?}{t}这样的{t}重{n}吨",
         [](const V& n) { return S{amount(n[1] * 1000 / n[0])}; }},
        {"操场跑道一圈是{n}米，跑{?}圈是{n}千米",
         [](const V& n) { return S{amount(n[1] * 1000 / n[0])}; }},
        {"一块长方形地面长{n}米，宽{n}米，用边长{n}分米的正方形地砖铺满，需要{?}块",
         [](const V& n) { return S{amount(n[0] * 10 / n[2] * (n[1] * 10 / n[2]))}; }},
        {"一块长方形黑板长{n}米，宽{n}米，面积是{?}平方米，合{?}平方分米",
         [](const V& n) {
             // Two blanks, two answers: 3 by 2 metres is 6 square metres and 600 square
             // decimetres.
             return S{amount(n[0] * n[1]), amount(n[0] * n[1] * 100)};
         }},
        {"一块正方形林地边长{n}米，面积是{?}公顷",
         [](const V& n) { return S{amount(n[0] * n[0] / 10000)}; }},
        {"一块长方形林地长{n}米，宽{n}米，面积是{?}公顷",
         [](const V& n) { return S{amount(n[0] * n[1] / 10000)}; }},
        {"一块长方形土地长{n}千米，宽{n}千米，面积是{?}平方千米，合{?}公顷",
         [](const V& n) {
             // A square kilometre is 100 公顷, so 3 by 2 kilometres gives 6 and 600.
             return S{amount(n[0] * n[1]), amount(n[0] * n[1] * 100)};
         }},
        {"一个长方体木箱长{n}米，宽{n}米，高{n}米，它的体积是{?}立方分米",
         [](const V& n) { return S{amount(n[0] * n[1] * n[2] * 1000)}; }},
        {"一个正方体的棱长是{n}分米，它的体积是{?}立方分米，合{?}立方厘米",
         [](const V& n) {
             // An edge of 5 decimetres gives 125 and then 125000.
             return S{amount(std::pow(n[0], 3)), amount(std::pow(n[0], 3) * 1000)};
         }},
        {"一个正方体的棱长是{n}米，它的体积是{?}立方米，合{?}立方分米",
         [](const V& n) {
             // The step between neighbouring cubic units is again 1000: an edge of 2 metres gives
             // 8 and 8000.
             return S{amount(std::pow(n[0], 3)), amount(std::pow(n[0], 3) * 1000)};
         }},
        {"一个长方体油箱，从里面量长{n}分米，宽{n}分米，高{n}分米，它能装油{?}升",
         [](const V& n) { return S{amount(n[0] * n[1] * n[2])}; }},
        {"一个长方体盒子，从里面量长{n}厘米，宽{n}厘米，高{n}厘米，它的容积是{?}毫升",
         [](const V& n) { return S{amount(n[0] * n[1] * n[2])}; }},
        {"一桶水有{n}升，倒入容量是{n}毫升的瓶子里，能倒满{?}瓶",
         [](const V& n) { return S{amount(std::floor(n[0] * 1000 / n[1]))}; }},
    };
    return forms;
}

// Judgements that cannot be computed from a table or a form, with their truth. The key is the
// sentence with its closing "。" but without prompt and mark, and it must match exactly, so a
// reworded statement needs a new entry here. The square of side 4厘米 is false because 16
// centimetres and 16 square centimetres are different quantities.
const std::map<std::string, bool>& unit_facts() {
    static const std::map<std::string, bool> table = {
        {"1千克铁和1千克棉花一样重。", true},
        {"1000克的盐比1千克的棉花重。", false},
        {"称较轻的东西，常用“克”作单位。", true},
        {"一个鸡蛋约重50千克。", false},
        {"2个500克就是1千克。", true},
        {"周长相等的两个长方形，面积一定相等。", false},
        {"边长是1米的正方形，面积是1平方米。", true},
        {"边长4厘米的正方形，周长和面积相等。", false},
        {"面积单位比长度单位大。", false},
        {"1平方米的地面，用边长1分米的方砖来铺，正好要100块。", true},
        {"边长是100米的正方形土地，面积是1公顷。", true},
        {"1平方千米=1000公顷。", false},
    };
    return table;
}

// Each record goes down a chain of checks, and the first that recognises it decides: things with
// units, known facts, stories, and last the plain amounts. Nothing follows the last one, so a
// question that no check knows fails there with "no amounts".
TEST(UnitSenseRows, EveryUnitAmountAndStoryIsRight) {
    for (const std::string& key : unit_sense_keys()) {
        std::set<std::string> kinds;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                const std::string& q = record.question;
                kinds.insert(kind_of(record));
                const std::string things = check_things(record);
                if (things != "no things") {
                    EXPECT_EQ(things, "") << key << ": " << q;
                    continue;
                }
                if (kind_of(record) == "判断") {
                    // Cuts the prompt from the front and the four-byte mark from the end; the
                    // second argument is a length, which is why both sizes are subtracted.
                    const auto fact = unit_facts().find(q.substr(
                        std::string("判断：").size(), q.size() - std::string("判断：(  )").size()));
                    // Has to be an ASSERT, since the next line dereferences the iterator.
                    ASSERT_NE(fact, unit_facts().end()) << key << ": " << q;
                    EXPECT_EQ(record.answer, fact->second ? "√" : "×") << q;
                    continue;
                }
                // no_form means that no story pattern fitted, which is not an error yet; the
                // record goes on to check_amounts.
                const Check story = check_against_forms(record, story_forms());
                if (story.verdict != Verdict::no_form) {
                    EXPECT_EQ(story.why, "") << key << ": " << q;
                    continue;
                }
                EXPECT_EQ(check_amounts(record), "") << key << ": " << q << " => " << record.answer;
            }
        }
        // Counted over all seeds of a key. Keys containing either of these two names may get by
        // with one kind of question; the others must show at least two.
        EXPECT_GE(kinds.size(), key.find("小数与单位换算") != std::string::npos ||
                                        key.find("体积单位间的进率") != std::string::npos
                                    ? 1u
                                    : 2u)
            << key;
    }
}

// Decimals only from 三年级下 on; 二年级 and 三年级上 write whole amounts.
TEST(UnitSenseRows, WholeAmountsBeforeDecimalsAreTaught) {
    for (const std::string& key : unit_sense_keys()) {
        if (key.rfind("二年级", 0) != 0 && key.rfind("三年级_上册", 0) != 0)
            continue;
        // A decimal here is a dot between two digits, so the dot after a choice letter, as in "A.
        // 5", does not count. Question and answer are searched together.
        for (std::uint64_t seed = 1; seed <= 20; ++seed)
            for (const QuestionRecord& record : run_generator(key, seed).records)
                EXPECT_EQ(
                    std::regex_search(record.question + record.answer, std::regex("[0-9]\\.[0-9]")),
                    false)
                    << record.question;
    }
}

}  // namespace
}  // namespace qinghe::testing
