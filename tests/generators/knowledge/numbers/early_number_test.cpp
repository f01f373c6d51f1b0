// The counting, number-bond and place-value rows of 学龄前 and 一年级: every question read back
// from its words and glyph rows and its answer recomputed here; the numbers within the unit;
// every kind of exercise on the sheets; 学龄前's copies the same sheets as 一年级's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "early_reading.h"

namespace qinghe::testing {
namespace {

using Answers = std::optional<std::vector<std::string>>;
// The glyphs that the row helpers below recognise. One that is missing here would be passed over
// like ordinary text, and counts and positions would come out too small.
const std::vector<std::string> kGlyphs = {"○", "△", "☆", "□"};

std::string str(std::int64_t n) {
    return std::to_string(n);
}
std::string mark(bool holds) {
    return holds ? "√" : "×";
}
// The comparison sign as printed between the two numbers, so it can be compared directly with an
// answer.
std::string sign(std::int64_t a, std::int64_t b) {
    return a > b ? ">" : a < b ? "<" : "=";
}

// The value a pupil reads in a short phrase: a number, "3个十和5个一", "2和3" (their sum),
// or a glyph row (its length).
std::optional<std::int64_t> value_of(const std::string& phrase) {
    // Each pattern must match the whole phrase, and a phrase none of them fits gives nothing. "35"
    // and "3个十和5个一" both read 35, and "2和3" reads 5.
    std::smatch m;
    if (std::regex_match(phrase, m, std::regex("([0-9]+)")))
        return std::stoll(m[1]);
    // The ones are optional: "3个十" leaves group 3 unmatched and reads 30.
    if (std::regex_match(phrase, m, std::regex("([0-9]+)个十(和([0-9]+)个一)?")))
        return 10 * std::stoll(m[1]) + (m[3].matched ? std::stoll(m[3]) : 0);
    if (std::regex_match(phrase, m, std::regex("([0-9]+)和([0-9]+)")))
        return std::stoll(m[1]) + std::stoll(m[2]);
    return std::nullopt;
}

// Counts the four glyphs together, whatever their mix, so it serves as the length of a row.
int glyph_count(const std::string& row) {
    int n = 0;
    for (const std::string& g : kGlyphs)
        n += count_of(row, g);
    return n;
}

// The position (1-based from the left) of the one glyph of a row unlike the others.
std::pair<int, int> odd_place(const std::string& row, const std::string& odd) {
    // Returns the place and the length of the row. In "○○△○" two glyphs stand before △, so the
    // result is {3, 4}. The glyph should be in the row: if it is not, the place comes out one past
    // the end.
    const std::size_t at = row.find(odd);
    return {glyph_count(row.substr(0, at)) + 1, glyph_count(row)};
}

// The k-th glyph from the left, counting from 1, or an empty string when the row has fewer. It
// walks over bytes, because a glyph takes several of them and may have other text around it.
std::string glyph_at(const std::string& row, int k) {
    int seen = 0;
    for (std::size_t i = 0; i < row.size();) {
        for (const std::string& g : kGlyphs)
            if (row.compare(i, g.size(), g) == 0) {
                if (++seen == k)
                    return g;
                i += g.size();
                // Leaves the inner loop and also jumps over the ++i below, which is meant for
                // bytes that start no glyph. Without the jump the first byte after a glyph would
                // be skipped, and an adjoining glyph missed.
                goto next;
            }
        ++i;
    next:;
    }
    return {};
}

std::vector<std::string> glyphs_of(const std::string& row) {
    std::vector<std::string> out;
    // The empty string from glyph_at() marks the end of the row.
    for (int k = 1; !glyph_at(row, k).empty(); ++k)
        out.push_back(glyph_at(row, k));
    return out;
}

// The next glyph of a repeating row: its shortest period shown at least twice.
std::string next_glyph(const std::string& row) {
    const std::vector<std::string> g = glyphs_of(row);
    // Tries periods from 2 upward, so the shortest one wins. In "○△△○△△○" period 2 fails at the
    // third glyph and period 3 holds throughout.
    for (std::size_t p = 2; 2 * p <= g.size(); ++p) {
        bool repeats = true;
        for (std::size_t i = p; i < g.size() && repeats; ++i)
            repeats = g[i] == g[i - p];
        // The next glyph is the one a period back from the place after the end: with 7 glyphs and
        // period 3 that is g[4], a △.
        if (repeats)
            return g[g.size() - p];
    }
    // No period was shown twice; the empty string equals no glyph, so the caller's comparison
    // fails.
    return {};
}

// The terms of a list "a、b、( )、d": the blanks filled from the answers.
std::vector<std::int64_t> filled_terms(const std::string& list,
                                       const std::vector<std::string>& answers) {
    // "5、( )、7" with the answer "6" becomes 5, 6, 7. Answers are used up from left to right, and
    // at() throws if there are more blanks than answers.
    std::vector<std::int64_t> terms;
    std::size_t next_answer = 0, start = 0;
    for (;;) {
        const std::size_t at = list.find("、", start);
        // On the last term `at` is npos, and passing it as the length takes the rest of the list.
        const std::string term = list.substr(start, at == std::string::npos ? at : at - start);
        terms.push_back(term == "( )" ? std::stoll(answers.at(next_answer++)) : std::stoll(term));
        if (at == std::string::npos)
            return terms;
        start = at + std::string("、").size();
    }
}

// Terms going up or down by one step, or by steps growing by one.
bool follows_a_rule(const std::vector<std::int64_t>& t) {
    // Both rules are followed at once and one has to survive: 2, 5, 8 has equal steps, and 1, 2,
    // 4, 7 has the steps 1, 2, 3. Fewer than three terms always pass, since one step shows no
    // rule.
    bool constant = true, growing = true;
    for (std::size_t i = 2; i < t.size(); ++i) {
        constant = constant && t[i] - t[i - 1] == t[1] - t[0];
        growing = growing && t[i] - t[i - 1] == t[i - 1] - t[i - 2] + 1;
    }
    return constant || growing;
}

// The letter of the one option `holds` accepts; nothing when none or two do.
Answers the_one_option(const Reading& r, const std::function<bool(const std::string&)>& holds) {
    std::vector<std::string> right;
    for (const auto& [letter, option] : r.options)
        if (holds(option))
            right.push_back(letter);
    // The phrase is no option letter, so a question with no right option or with several fails the
    // comparison in the test.
    if (right.size() != 1)
        return std::vector<std::string>{"两个或没有对的选项"};
    return right;
}

// Works out the answers of a 填空 question in the order of its blanks. The first matching pattern
// decides; an empty result sends the caller on to bond_picture_answers() and, if that fails too,
// makes the question count as unread.
Answers fill_in_answers(const Reading& r) {
    const std::string& t = r.text;
    std::smatch m;
    // Reads a group of the latest successful match through the reference to m.
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (std::regex_match(t, m, std::regex("数一数：#一共有\\( \\)个(.+)。")))
        return std::vector{str(count_of(r.rows[0], m[1]))};
    // The glyph named first is counted in the upper row and the second one in the lower row.
    if (std::regex_match(t, m, std::regex("数一数：#\\|#(.+)有\\( \\)个，(.+)有\\( \\)个。")))
        return std::vector{str(count_of(r.rows[0], m[1])), str(count_of(r.rows[1], m[2]))};
    // Questions comparing two rows. Each row is taken to hold one kind of glyph, named by its
    // first, and at(0) throws on a row without glyphs.
    if (r.rows.size() == 2) {
        const std::string first = glyphs_of(r.rows[0]).at(0), second = glyphs_of(r.rows[1]).at(0);
        // Finds the row by its glyph, since the sentence may name the lower row's glyph first.
        auto count = [&](const std::string& g) {
            return g == first ? glyph_count(r.rows[0]) : glyph_count(r.rows[1]);
        };
        // The subtraction follows the word: with 5 ○ and 3 △, both "○比△多" and "△比○少" give 2.
        if (std::regex_match(t, m, std::regex("#\\|#(.+)比(.+)(多|少)\\( \\)个。")))
            return std::vector{
                str(m[3] == "多" ? count(m[1]) - count(m[2]) : count(m[2]) - count(m[1]))};
        if (t == "#|#哪一行多？( )多，多( )个。") {
            const int a = glyph_count(r.rows[0]), b = glyph_count(r.rows[1]);
            return std::vector{a > b ? first : second, str(std::abs(a - b))};
        }
        // The glyphs to draw belong to the first one named, so with 4 against 7 the answer is 3.
        if (std::regex_match(t, m, std::regex("#\\|#要使(.+)和(.+)同样多，还要画\\( \\)个(.+)。")))
            return std::vector{str(count(m[2]) - count(m[1]))};
        // Five blanks: the two counts, then a comparison spread over three of them, for example 5,
        // 3, 5, >, 3.
        if (std::regex_match(
                t, m,
                std::regex("#\\|#(.+)有\\( \\)个，(.+)有\\( \\)个，\\( \\)\\( \\)\\( \\)。"))) {
            const int a = count(m[1]), b = count(m[2]);
            return std::vector{str(a), str(b), str(a), sign(a, b), str(b)};
        }
    }
    if (t == "先数一数，再在（）里填>、<或=：|#( )#")
        return std::vector{sign(glyph_count(r.rows[0]), glyph_count(r.rows[1]))};
    // The two places count the glyph itself from both ends, so they add up to the length plus one:
    // third of four from the left is second from the right.
    if (std::regex_match(t, m, std::regex("#从左数(.+)排第\\( \\)，从右数.+排第\\( \\)。"))) {
        const auto [at, length] = odd_place(r.rows[0], m[1]);
        return std::vector{str(at), str(length - at + 1)};
    }
    // Here the glyph itself is in neither count, so the two answers add up to the length less one.
    if (std::regex_match(t, m, std::regex("#(.+)的左边有\\( \\)个，右边有\\( \\)个。"))) {
        const auto [at, length] = odd_place(r.rows[0], m[1]);
        return std::vector{str(at - 1), str(length - at)};
    }
    // glyph_at() counts from the left, so a place from the right is turned round first: second
    // from the right of five is the fourth from the left.
    if (std::regex_match(t, m, std::regex("#从(左|右)数，第([0-9]+)个是\\( \\)。"))) {
        const int length = glyph_count(r.rows[0]);
        return std::vector{glyph_at(r.rows[0], m[1] == "左" ? n(2) : length - n(2) + 1)};
    }
    // The extra one is 小明, who is in neither number: 3 in front and 4 behind make 8.
    if (std::regex_match(
            t, m,
            std::regex(
                "小朋友排成一队，小明前面有([0-9]+)人，后面有([0-9]+)人，这一队一共有\\( \\)人。")))
        return std::vector{str(n(1) + n(2) + 1)};
    // Both places include 小明, so one is taken away: fourth from the front and fifth from the back
    // make 8.
    if (std::regex_match(t, m,
                         std::regex("小朋友排成一队，从前往后数小明排第([0-9]+)，从后往前数排第([0-"
                                    "9]+)，这一队一共有\\( \\)人。")))
        return std::vector{str(n(1) + n(2) - 1)};
    // In a queue of 10 the third from the front is the eighth from the back.
    if (std::regex_match(t, m,
                         std::regex("([0-9]+)个小朋友排成一队，从前往后数小明排第([0-9]+)"
                                    "，从后往前数小明排第\\( \\)。")))
        return std::vector{str(n(1) - n(2) + 1)};
    if (std::regex_match(
            t, m,
            std::regex(
                "把([0-9]+)、([0-9]+)、([0-9]+)、([0-9]+)按从(小到大|大到小)的顺序排列：.*"))) {
        std::vector<std::int64_t> v = {n(1), n(2), n(3), n(4)};
        std::sort(v.begin(), v.end());
        if (m[5] == "大到小")
            std::reverse(v.begin(), v.end());
        return std::vector{str(v[0]), str(v[1]), str(v[2]), str(v[3])};
    }
    // A pattern can be continued in more than one way, so the answers are put into the list and
    // the whole list is tested. 按顺序填数 also asks for a first step of exactly one, up or down.
    if (std::regex_match(t, m, std::regex("(按顺序填数|按规律填数|找规律填一填)：(.*)"))) {
        const std::vector<std::int64_t> terms = filled_terms(m[2], r.answers);
        if (!follows_a_rule(terms) || (m[1] == "按顺序填数" && std::abs(terms[1] - terms[0]) != 1))
            return std::vector<std::string>{"不成规律"};
        return r.answers;
    }
    if (std::regex_match(t, m, std::regex("找规律，接着画：#\\( \\)")))
        return std::vector{next_glyph(r.rows[0])};
    // Facts of order, one or two a question.
    if (t.find("的数是( )") != std::string::npos || t.find("一个数是( )") != std::string::npos ||
        t.find("相邻的两个数") != std::string::npos) {
        // Collects one entry per blank, as a question may hold several facts.
        std::vector<std::string> expected;
        // Made static so that the long pattern is compiled once. Each alternative has its own
        // groups, and the branches below go by their numbers: 1 to 5 for the neighbours, 6 and 8
        // for tens and ones, 9 and 10 for ones and tens. Adding a group means renumbering them.
        static const std::regex fact(
            "比([0-9]+)大1的数是\\( \\)|比([0-9]+)少1的数是\\( \\)|([0-9]+)的前面一个数是\\( \\)|"
            "([0-9]+)的后面一个数是\\( \\)|与([0-9]+)相邻的两个数是\\( \\)和\\( \\)|"
            "([0-9]+)个十(和([0-9]+)个一)?组成的数是\\( "
            "\\)|([0-9]+)个一和([0-9]+)个十组成的数是\\( \\)");
        // Searches through the text from left to right, so the answers come in the order of the
        // blanks. `end` is the default iterator that marks the end of the search.
        for (std::sregex_iterator it(t.begin(), t.end(), fact), end; it != end; ++it) {
            const std::smatch& f = *it;
            auto v = [&f](int i) { return std::stoll(f[i]); };
            if (f[1].matched)
                expected.push_back(str(v(1) + 1));
            else if (f[2].matched || f[3].matched)
                expected.push_back(str(v(f[2].matched ? 2 : 3) - 1));
            else if (f[4].matched)
                expected.push_back(str(v(4) + 1));
            else if (f[5].matched) {
                // Two blanks for one fact, the smaller neighbour first.
                expected.push_back(str(v(5) - 1));
                expected.push_back(str(v(5) + 1));
            } else if (f[6].matched)
                expected.push_back(str(10 * v(6) + (f[8].matched ? v(8) : 0)));
            else
                expected.push_back(str(10 * v(10) + v(9)));
        }
        // If none of the facts was recognised, the text goes on to the patterns below.
        if (!expected.empty())
            return expected;
    }
    if (std::regex_match(t, m, std::regex("([0-9]+)可以分成([0-9]+)和\\( \\)。")))
        return std::vector{str(n(1) - n(2))};
    if (std::regex_match(t, m, std::regex("\\( \\)和([0-9]+)组成([0-9]+)。")))
        return std::vector{str(n(2) - n(1))};
    if (std::regex_match(t, m, std::regex("([0-9]+)和([0-9]+)组成\\( \\)。")))
        return std::vector{str(n(1) + n(2))};
    if (std::regex_match(t, m, std::regex("分一分：([0-9]+)\\|/\\\\\\|([0-9]+)\\( \\)")))
        return std::vector{str(n(1) - n(2))};
    if (std::regex_match(t, m, std::regex("合一合：([0-9]+)\\|\\\\/\\|\\( \\)")) ||
        std::regex_match(t, m, std::regex("合一合：([0-9])([0-9]+)\\|\\\\/\\|\\( \\)")))
        return std::nullopt;  // the parts run together without their spaces: read below
    // Tens are all the tens in the number and not just its tens digit: 47 gives 4 and 7, and 100
    // gives 10 and 0.
    if (std::regex_match(t, m, std::regex("([0-9]+)里面有\\( \\)个十和\\( \\)个一。")))
        return std::vector{str(n(1) / 10), str(n(1) % 10)};
    // Taken only for full tens; 47 in this wording would stay unread.
    if (std::regex_match(t, m, std::regex("([0-9]+)里面有\\( \\)个十。")) && n(1) % 10 == 0)
        return std::vector{str(n(1) / 10)};
    if (std::regex_match(t, m, std::regex("([0-9]+)的十位上是\\( \\)，个位上是\\( \\)。")))
        return std::vector{str(n(1) / 10), str(n(1) % 10)};
    if (std::regex_match(t, m,
                         std::regex("一个数，十位上是([0-9])，个位上是([0-9])，这个数是\\( \\)。")))
        return std::vector{str(10 * n(1) + n(2))};
    // The larger digit goes in front for the largest number and behind for the smallest: 3 and 7
    // give 73 and 37.
    if (std::regex_match(
            t, m, std::regex("用([0-9])和([0-9])组成两位数，最大的是\\( \\)，最小的是\\( \\)。"))) {
        const auto a = std::max(n(1), n(2)), b = std::min(n(1), n(2));
        return std::vector{str(10 * a + b), str(10 * b + a)};
    }
    // Either side may be a number or a phrase that value_of() reads, so "2个十" against "19" gives
    // ">".
    if (std::regex_match(t, m, std::regex("在（）里填>、<或=：(.+)\\( \\)(.+)"))) {
        const auto a = value_of(m[1]), b = value_of(m[2]);
        if (a && b)
            return std::vector{sign(*a, *b)};
    }
    // Fixed sentences found by their complete text, with the answers in the order of the blanks.
    static const std::map<std::string, std::vector<std::string>> kFacts = {
        {"100里面有( )个十。", {"10"}},
        {"100里面有( )个一。", {"100"}},
        {"最大的两位数是( )，最小的两位数是( )。", {"99", "10"}},
        {"最大的一位数是( )，最小的两位数是( )。", {"9", "10"}},
        {"99再添上1是( )。", {"100"}},
        {"10个十是( )。", {"100"}},
        {"从右边起，第一位是( )位，第二位是( )位，第三位是( )位。", {"个", "十", "百"}},
        {"100是( )位数，99是( )位数。", {"三", "两"}},
    };
    if (const auto fact = kFacts.find(t); fact != kFacts.end())
        return fact->second;
    return std::nullopt;
}

// A bond drawn as a picture, read from the printed lines (the spaces place its parts).
Answers bond_picture_answers(const QuestionRecord& record) {
    // Works on the raw question with its line ends, not on the condensed text, because the spaces
    // are what separates the two numbers. The amount of space may vary, but the order of the three
    // lines is fixed.
    std::smatch m;
    const std::regex joined("合一合：([0-9]+) +([0-9]+)\r\n +\\\\ /\r\n +\\( +\\)");
    if (std::regex_match(record.question, m, joined))
        return std::vector{str(std::stoll(m[1]) + std::stoll(m[2]))};
    return std::nullopt;
}

// Judges a statement by recomputing it: √ when it holds and × when it does not. An unknown wording
// gives nothing, so it is not mistaken for a false statement.
Answers judgement_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("判断：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (std::regex_match(t, m, std::regex("#有([0-9]+)个(.+)。\\( \\)")))
        return std::vector{mark(count_of(r.rows[0], m[2]) == n(1))};
    // Each glyph is counted in both rows together, so their order does not matter. If the first
    // glyph is the rarer one the difference is negative and the statement is judged false.
    if (std::regex_match(t, m, std::regex("#\\|#(.+)比(.+)多([0-9]+)个。\\( \\)"))) {
        auto count = [&](const std::string& g) {
            return count_of(r.rows[0], g) + count_of(r.rows[1], g);
        };
        return std::vector{mark(count(m[1]) - count(m[2]) == n(3))};
    }
    if (std::regex_match(t, m, std::regex("#从(左|右)数，(.+)排第([0-9]+)。\\( \\)"))) {
        const auto [at, length] = odd_place(r.rows[0], m[2]);
        return std::vector{mark((m[1] == "左" ? at : length - at + 1) == n(3))};
    }
    if (std::regex_match(t, m, std::regex("([0-9]+)和([0-9]+)同样大。\\( \\)")))
        return std::vector{mark(n(1) == n(2))};
    if (std::regex_match(t, m, std::regex("([0-9]+)比([0-9]+)(大|小)。\\( \\)")))
        return std::vector{mark(m[3] == "大" ? n(1) > n(2) : n(1) < n(2))};
    if (std::regex_match(t, m, std::regex("([0-9]+)的(前|后)面一个数是([0-9]+)。\\( \\)")))
        return std::vector{mark(n(3) == n(1) + (m[2] == "前" ? -1 : 1))};
    if (std::regex_match(t, m, std::regex("([0-9]+)可以分成([0-9]+)和([0-9]+)。\\( \\)")))
        return std::vector{mark(n(1) == n(2) + n(3))};
    // A phrase without a value equals no number, so the statement would be judged false.
    if (std::regex_match(t, m, std::regex("(.+)组成的数是([0-9]+)。\\( \\)")))
        return std::vector{mark(value_of(m[1]) == n(2))};
    // The list has no blanks here, so no answers are passed. The stated number is added at the end
    // and the longer list must still follow a rule: 3、6、9 with 12 is right, with 13 it is not.
    if (std::regex_match(t, m, std::regex("按规律，(.+)的后面一个数是([0-9]+)。\\( \\)"))) {
        std::vector<std::int64_t> terms = filled_terms(m[1], {});
        terms.push_back(n(2));
        return std::vector{mark(follows_a_rule(terms))};
    }
    return std::nullopt;
}

Answers choice_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("选择：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    // Compares by value and not by text, so an option "2和3" counts as 5. The question about two
    // numbers that make a sum depends on that.
    auto number_is = [](std::int64_t want) {
        return [want](const std::string& o) { return value_of(o) == want; };
    };
    if (std::regex_match(t, m, std::regex("#有几个(.+)？\\( \\)")))
        return the_one_option(r, number_is(count_of(r.rows[0], m[1])));
    // Builds the wording of the right option, either 同样多 or the glyph of the longer row followed
    // by 多.
    if (t == "#|#哪种多？( )") {
        const int a = glyph_count(r.rows[0]), b = glyph_count(r.rows[1]);
        const std::string right =
            a == b ? "同样多" : (a > b ? glyphs_of(r.rows[0])[0] : glyphs_of(r.rows[1])[0]) + "多";
        return the_one_option(r, [&](const std::string& o) { return o == right; });
    }
    // The options must be readable as numbers, since their values are used without a check.
    if (std::regex_match(t, m, std::regex("比([0-9]+)(大|小)的数是\\( \\)")))
        return the_one_option(r, [&](const std::string& o) {
            return m[2] == "大" ? *value_of(o) > n(1) : *value_of(o) < n(1);
        });
    if (std::regex_match(t, m, std::regex("比([0-9]+)(大1|少1)的数是\\( \\)")))
        return the_one_option(r, number_is(n(1) + (m[2] == "大1" ? 1 : -1)));
    if (std::regex_match(t, m, std::regex("#从右数，(.+)排第几？\\( \\)"))) {
        const auto [at, length] = odd_place(r.rows[0], m[1]);
        return the_one_option(
            r, [&](const std::string& o) { return o == "第" + str(length - at + 1); });
    }
    if (std::regex_match(t, m, std::regex("合起来是([0-9]+)的两个数是\\( \\)")))
        return the_one_option(r, number_is(n(1)));
    if (std::regex_match(t, m, std::regex("由(.+)组成的数是\\( \\)")))
        return the_one_option(r, [&](const std::string& o) { return o == str(*value_of(m[1])); });
    // Draws the line between a little and a lot: a difference of 1 to 9 is 一些, and 20 or more is
    // 得多. From 10 to 19 it is neither, so such an option is never right. Against 30, 35 is 多一些 and
    // 60 is 多得多.
    if (std::regex_match(t, m,
                         std::regex("小明有([0-9]+).+，小红的比小明(多一些|多得多|少一些|少得多)"
                                    "，小红可能有几.+？\\( \\)")))
        return the_one_option(r, [&](const std::string& o) {
            const std::int64_t d = *value_of(o) - n(1);
            return m[2] == "多一些"   ? d > 0 && d < 10
                   : m[2] == "多得多" ? d >= 20
                   : m[2] == "少一些" ? d < 0 && d > -10
                                      : d <= -20;
        });
    if (std::regex_match(t, m, std::regex("下面的数中，最接近([0-9]+)的是\\( \\)"))) {
        // Starts above the differences possible among these small numbers. Two options equally
        // near both pass below, and the question is then rejected as ambiguous.
        long long best = 1000;
        for (const auto& [letter, option] : r.options)
            best = std::min<long long>(best, std::abs(*value_of(option) - n(1)));
        return the_one_option(
            r, [&](const std::string& o) { return std::abs(*value_of(o) - n(1)) == best; });
    }
    if (t == "#下一个是( )") {
        const std::string next = next_glyph(r.rows[0]);
        return the_one_option(r, [&](const std::string& o) { return o == next; });
    }
    return std::nullopt;
}

// Whether each left side of a pairing is joined to its own value.
bool pairs_hold(const Reading& r) {
    // A left side "#" stands for a glyph row, and the rows are used up in the order in which such
    // pairs come. Other left sides are read as phrases.
    const auto pairs = matched_pairs(r);
    std::size_t row = 0;
    for (const auto& [left, right] : pairs) {
        const std::optional<std::int64_t> l =
            left == "#" ? std::optional<std::int64_t>(glyph_count(r.rows.at(row++)))
                        : value_of(left);
        // Checking l first matters, because two unreadable sides would otherwise count as equal.
        if (!l || value_of(right) != l)
            return false;
    }
    // Fewer than three pairs do not count as a pairing exercise, even if they are right.
    return pairs.size() >= 3;
}

// One topic that exists in both grades: the name is shared, the serial number at the end of the
// key differs.
struct EarlyRow {
    std::string name;
    int one_serial, preschool_serial;
    std::int64_t most;  // the largest number a question or an answer may hold
};

// The name keeps its 上册 or 下册 part, which the first-grade key uses and preschool_key() cuts off.
const std::vector<EarlyRow> kRows = {
    {"上册_知识运用_数一数,认一认", 19, 15, 10},
    {"上册_知识运用_比多少", 20, 16, 10},
    {"上册_知识运用_准备课", 21, 17, 10},
    {"上册_知识运用_1_5的认识", 25, 21, 5},
    {"上册_知识运用_5以内的数比大小", 26, 22, 5},
    {"上册_知识运用_第几", 27, 23, 10},
    {"上册_知识运用_1_5的分与合", 28, 24, 5},
    {"上册_知识运用_6和7的认识", 34, 30, 7},
    {"上册_知识运用_8和9的认识", 36, 32, 9},
    {"上册_知识运用_10的认识", 38, 34, 10},
    {"上册_知识运用_11_20各数的认识", 43, 39, 20},
    {"下册_知识运用_数数_数的组成", 84, 58, 100},
    {"下册_知识运用_数的顺序及比较大小", 85, 59, 100},
    {"下册_知识运用_100以内数的认识", 87, 61, 100},
    {"下册_知识运用_找规律", 96, 70, 100},
};

std::string first_grade_key(const EarlyRow& row) {
    // The second row of the table gives "一年级_上册_知识运用_比多少_20".
    return "一年级_" + row.name + "_" + str(row.one_serial);
}
std::string preschool_key(const EarlyRow& row) {
    // Drops what stands before 知识运用, so the same row gives "学龄前_学龄前_知识运用_比多少_16". A name without
    // that word would make substr throw.
    std::string name = row.name.substr(row.name.find("知识运用"));
    return "学龄前_学龄前_" + name + "_" + str(row.preschool_serial);
}

TEST(EarlyNumberRows, EveryAnswerIsRecomputedFromTheQuestionAndStaysInTheUnit) {
    for (const EarlyRow& row : kRows)
        for (const std::string& key : {first_grade_key(row), preschool_key(row)}) {
            std::set<std::string> kinds;
            for_each_question(key, 25, [&](const QuestionRecord& record, const Reading& r) {
                kinds.insert(r.kind);
                Answers expected;
                // Two readers for this kind: the condensed text first, then the printed lines for
                // the bonds drawn as pictures.
                if (r.kind == "填空") {
                    expected = fill_in_answers(r);
                    if (!expected)
                        expected = bond_picture_answers(record);
                } else if (r.kind == "判断")
                    expected = judgement_answers(r);
                else if (r.kind == "选择")
                    expected = choice_answers(r);
                else {
                    EXPECT_TRUE(pairs_hold(r))
                        << key << ": " << record.question << " " << record.answer;
                    // pairs_hold() has already judged the pairs, so the comparison below passes
                    // for this kind.
                    expected = r.answers;
                }
                // Guards the dereference in the next line and shows the wording that no pattern
                // reads.
                ASSERT_TRUE(expected.has_value()) << key << " unread: " << r.text;
                EXPECT_EQ(*expected, r.answers) << key << ": " << r.text;
                // The limit applies to the numbers in the question as well as in the answer, wrong
                // options included.
                for (const std::string& text : {record.question, record.answer})
                    for (std::int64_t n : numbers_in(text))
                        EXPECT_LE(n, row.most) << key << ": " << text;
                // Rows of glyphs have a looser limit than the numbers: in a topic up to 5 a row
                // may still hold 10 glyphs, and in one up to 20 it may hold 20.
                for (const std::string& glyph_row : r.rows)
                    EXPECT_LE(glyph_count(glyph_row), std::max<std::int64_t>(row.most, 10)) << key;
            });
            EXPECT_TRUE(kinds.count("填空") && kinds.count("判断") && kinds.count("选择")) << key;
        }
}

TEST(EarlyNumberRows, PreschoolCopiesMakeTheFirstGradeSheets) {
    for (const EarlyRow& row : kRows) {
        if (row.name.find("找规律") != std::string::npos)
            continue;  // 学龄前 keeps its number patterns within 20
        for (std::uint64_t seed : {1u, 9u}) {
            const Batch one = run_generator(first_grade_key(row), seed);
            const Batch preschool = run_generator(preschool_key(row), seed);
            // An ASSERT, because the loop below uses one index for both batches.
            ASSERT_EQ(one.records.size(), preschool.records.size());
            for (std::size_t i = 0; i < one.records.size(); ++i)
                EXPECT_EQ(one.records[i].question, preschool.records[i].question) << row.name;
        }
    }
}

// The table allows this topic numbers up to 100, so the tighter limit of the preschool copy needs
// a test of its own. The key is the one preschool_key() makes from the table's last row.
TEST(EarlyNumberRows, PreschoolPatternsKeepWithinTwenty) {
    for_each_question("学龄前_学龄前_知识运用_找规律_70", 30,
                      [](const QuestionRecord& record, const Reading&) {
                          for (const std::string& text : {record.question, record.answer})
                              for (std::int64_t n : numbers_in(text))
                                  EXPECT_LE(n, 20) << record.question;
                      });
}

}  // namespace
}  // namespace qinghe::testing
