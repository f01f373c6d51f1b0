// Sorting, tallies, tables, 平均数 and 可能性: every answer counted or worked out again from
// the shapes, strokes, table or numbers the question shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "form_check.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

using V = std::vector<double>;
using S = std::vector<std::string>;

// Separators next to each other give empty parts, and at least one part is always returned. The
// words helper in check_two_way_table drops the empty ones.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(by, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + by.size();
    }
}

// The search goes on one byte after the last hit. That is enough for the UTF-8 characters looked
// for here, since none can begin inside another.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The strokes of a tally: 正 is five, 一 丅 下 止 one to four.
int strokes(const std::string& tally) {
    // 正正下 gives 5 * 2 + 3 = 13. Other characters add nothing.
    return 5 * occurrences(tally, "正") + occurrences(tally, "一") + 2 * occurrences(tally, "丅") +
           3 * occurrences(tally, "下") + 4 * occurrences(tally, "止");
}

// The separator goes before every part but the first, so one answer stands alone and two read as
// "a；b".
std::string joined(const S& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "；" : "") + parts[i];
    return text;
}

// The answers are compared as one text, so their order must be that of the blanks in the question.
std::string expect(const QuestionRecord& record, const S& answers) {
    return record.answer == joined(answers) ? "" : "expected " + joined(answers);
}

// A row of ○△□ to sort and a question on it.
std::string check_sorting(const QuestionRecord& record) {
    std::string q = record.question;
    const bool judged = q.rfind("判断：", 0) == 0;
    if (judged)
        q = q.substr(std::string("判断：").size());
    // The wide space parts the row of shapes from the question. A sentence without one is of
    // another kind and is handed on.
    const std::size_t space = q.find("　");
    if (space == std::string::npos)
        return "no shapes";
    const std::string row = q.substr(0, space), ask = q.substr(space + std::string("　").size());
    std::map<std::string, int> count;
    // All three shapes get an entry, even with a count of 0, so the search for the fewest sees
    // them all.
    for (const char* shape : {"○", "△", "□"})
        count[shape] = occurrences(row, shape);
    // A wide space can stand in other questions too; only with a shape before it is this one about
    // sorting.
    if (count["○"] + count["△"] + count["□"] == 0)
        return "no shapes";
    std::smatch m;
    if (ask == "按形状分一分：○有(      )个，△有(      )个，□有(      )个。")
        return expect(record, {std::to_string(count["○"]), std::to_string(count["△"]),
                               std::to_string(count["□"])});
    if (ask == "按形状分一分：(      )最多，(      )最少。") {
        const auto [least, most] =
            std::minmax_element(count.begin(), count.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        // minmax_element names one shape even when two share the count, so ties are looked for
        // here. With 5 ○, 3 △ and 3 □ the fewest is shared and the question has no single answer.
        for (const auto& [shape, n] : count)
            if ((n == most->second && shape != most->first) ||
                (n == least->second && shape != least->first))
                return "no one most or fewest";
        // The sentence asks for the most first, the reverse of the order in which minmax_element
        // gives them.
        return expect(record, {most->first, least->first});
    }
    if (std::regex_match(ask, m, std::regex("(.+)比(.+)(多|少)\\( +\\)个。"))) {
        const int d = count[m[1]] - count[m[2]];
        // The word must fit the sign of the difference, and equal counts fit neither word. With 7
        // ○ and 4 △, "○比△多" has d = 3 and "△比○少" has d = -3; both answer 3.
        if ((m[3] == "多") != (d > 0) || d == 0)
            return "asks 多 of the fewer";
        return expect(record, {std::to_string(std::abs(d))});
    }
    if (judged && std::regex_match(ask, m, std::regex("(.+)比(.+)(多|少)。\\(  \\)"))) {
        const bool more = count[m[1]] > count[m[2]];
        // Equal counts need the extra test: more is then false, so 少 would seem to fit, yet
        // neither word is true and the mark must be ×.
        return expect(record, {(m[3] == "多") == more && count[m[1]] != count[m[2]] ? "√" : "×"});
    }
    // Unlike "no shapes", this text ends the chain in the test and shows up as a failure.
    return "a sorting question of no known form";
}

// A tally of fruits, one a line, and a question on it.
std::string check_tally_table(const QuestionRecord& record) {
    const std::vector<std::string> lines = split(record.question, "\r\n");
    // A heading, three fruits and the question, which the fixed indexes below rely on.
    if (lines.size() != 5)
        return "not a table of three";
    std::map<std::string, int> count;
    for (std::size_t i = 1; i <= 3; ++i) {
        // The line's leading wide space is cut off first, or the split would give an empty first
        // cell. Then the name is in cell 0 and the strokes in cell 1.
        const std::vector<std::string> cells =
            split(lines[i].substr(std::string("　").size()), "　");
        count[cells.at(0)] = strokes(cells.at(1));
    }
    const std::string& ask = lines[4];
    std::smatch m;
    if (ask == "喜欢(      )的人最多，有(      )人。" ||
        std::regex_match(ask, std::regex("喜欢\\( +\\)的人最多，有\\( +\\)人。"))) {
        const auto most =
            std::max_element(count.begin(), count.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        return expect(record, {most->first, std::to_string(most->second)});
    }
    if (std::regex_match(ask, std::regex("一共调查了\\( +\\)人。")))
        return expect(record,
                      {std::to_string(count.begin()->second + std::next(count.begin())->second +
                                      std::prev(count.end())->second)});
    if (std::regex_match(ask, m, std::regex("喜欢(.+)的比喜欢(.+)的(多|少)\\( +\\)人。"))) {
        // Counts of 12 and 8 asked with 多 give d = 4. The sign is checked against the word first,
        // so the answer is the plain difference.
        const int d = count.at(m[1]) - count.at(m[2]);
        if ((m[3] == "多") != (d > 0))
            return "asks 多 of the fewer";
        return expect(record, {std::to_string(std::abs(d))});
    }
    return "a tally question of no known form";
}

// The table of two classes and three sports, its numbers read back by their columns.
std::string check_two_way_table(const QuestionRecord& record) {
    const std::vector<std::string> lines = split(record.question, "\r\n");
    if (lines.size() != 5)
        return "not a table of two classes";
    // Runs of spaces pad the columns, and splitting at single spaces leaves empty parts between
    // the words; these are dropped.
    auto words = [](const std::string& line) {
        std::vector<std::string> out;
        for (const std::string& w : split(line, " "))
            if (!w.empty())
                out.push_back(w);
        return out;
    };
    const std::vector<std::string> head = words(lines[1]);
    // Keyed by class, then by sport. Word 0 of the heading line labels the classes and word 0 of a
    // row is the class itself, so the sports and their numbers start at 1.
    std::map<std::string, std::map<std::string, int>> count;
    for (std::size_t c = 2; c <= 3; ++c) {
        const std::vector<std::string> row = words(lines[c]);
        for (std::size_t s = 1; s < 4; ++s)
            count[row.at(0)][head.at(s)] = std::stoi(row.at(s));
    }
    // The numbers stand under their sports: each starts where its heading starts.
    for (std::size_t c = 2; c <= 3; ++c)
        for (std::size_t s = 1; s < 4; ++s) {
            // find gives a byte offset, which is not where the heading appears on the page, so it
            // is turned into columns below.
            const std::size_t heading = lines[1].find(head[s]);
            int columns = 0;
            // The first byte of a UTF-8 character tells its length. One-byte characters take one
            // column and longer ones two: after two Chinese characters and two spaces a heading
            // starts at byte 8 but column 6.
            for (std::size_t i = 0; i < heading;) {
                const unsigned char ch = static_cast<unsigned char>(lines[1][i]);
                const int bytes = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
                columns += bytes == 1 ? 1 : 2;
                i += static_cast<std::size_t>(bytes);
            }
            const std::string& line = lines[c];
            int at = 0;
            std::size_t i = 0;
            // Walks the row of numbers to the same column, counting widths the same way. The test
            // on the size stops it at the end of a short row.
            while (at < columns && i < line.size()) {
                const unsigned char ch = static_cast<unsigned char>(line[i]);
                const int bytes = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
                at += bytes == 1 ? 1 : 2;
                i += static_cast<std::size_t>(bytes);
            }
            // For a row that ends too soon, line[i] is the closing null character, which is no
            // digit, so that is refused as well.
            if (!std::isdigit(static_cast<unsigned char>(line[i])))
                return "a number out of its column";
        }
    const std::string& ask = lines[4];
    std::smatch m;
    if (std::regex_match(ask, m, std::regex("喜欢(.+)的两个班一共有\\( +\\)人。"))) {
        int sum = 0;
        // Adds the number for the asked sport over the classes, one from each row. at throws for a
        // sport that has no column.
        for (auto& [cls, row] : count)
            sum += row.at(m[1]);
        return expect(record, {std::to_string(sum)});
    }
    if (std::regex_match(ask, m, std::regex("(.+班)喜欢\\( +\\)的人最多。"))) {
        const auto& row = count.at(m[1]);
        const auto most =
            std::max_element(row.begin(), row.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        return expect(record, {most->first});
    }
    if (std::regex_match(ask, m, std::regex("(.+班)一共有\\( +\\)人参加调查。"))) {
        int sum = 0;
        for (auto& [sport, n] : count.at(m[1]))
            sum += n;
        return expect(record, {std::to_string(sum)});
    }
    if (std::regex_match(ask, m, std::regex("喜欢(.+)的(.+班)比(.+班)(多|少)\\( +\\)人。"))) {
        // The sport comes first in the sentence, then the two classes, so group 1 is the inner key
        // and groups 2 and 3 the outer ones.
        const int d = count.at(m[2]).at(m[1]) - count.at(m[3]).at(m[1]);
        if ((m[4] == "多") != (d > 0))
            return "asks 多 of the fewer";
        return expect(record, {std::to_string(std::abs(d))});
    }
    return "a table question of no known form";
}

// A list arrives as its length followed by its numbers, and from is the place of the length: {3,
// 80, 90, 100} with from 0 gives 90.
double mean_of(const V& n, std::size_t from) {
    const std::size_t count = static_cast<std::size_t>(n[from]);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += n[from + 1 + i];
    return sum / static_cast<double>(count);
}

const std::vector<Form>& statistics_forms() {
    static const std::vector<Form> forms = {
        {"用画“正”字的方法记录{n}人，要写{?}个完整的“正”字，再写{?}画",
         [](const V& n) {
             // 13 people make floor(13 / 5) = 2 full characters and 13 mod 5 = 3 strokes more.
             return S{amount(std::floor(n[0] / 5)), amount(std::fmod(n[0], 5))};
         }},
        {"小明{n}次数学测验的成绩是{l}分，他的平均成绩是{?}分",
         [](const V& n) {
             // n[0] is the number of tests the sentence states and n[1] the length of the list. If
             // they differ, a text that is no mark is returned in place of the mean.
             return n[0] == n[1] ? S{amount(mean_of(n, 1))} : S{"the count differs"};
         }},
        {"小红{n}次测验的平均成绩是{n}分，前{n}次的成绩是{l}分，第{n}次考了{?}分",
         [](const V& n) {
             // n[0] and n[1] are all the tests and their mean, n[3] is the length of the list and
             // its marks start at n[4]. Mean times length gives the sum of the earlier marks: 4
             // tests with a mean of 90 make 360, and after 88, 92 and 85 the last is 360 - 265 =
             // 95.
             const double before = mean_of(n, 3) * n[3];
             return S{amount(n[0] * n[1] - before)};
         }},
        {"{l}的平均数是{?}", [](const V& n) { return S{amount(mean_of(n, 0))}; }},
    };
    return forms;
}

// The mean of a week's counts shown as 一:23　二:30 ….
std::string check_week(const QuestionRecord& record) {
    const std::vector<std::string> lines = split(record.question, "\r\n");
    // The heading has to match to the letter; any other question is passed on to the next check.
    if (lines.size() != 3 || lines[0] != "图书角一周借出的书（单位：本）")
        return "no week";
    int sum = 0, days = 0;
    for (const std::string& day : split(lines[1], "　")) {
        // Takes the number after the colon, so "一:23" adds 23.
        sum += std::stoi(day.substr(day.find(':') + 1));
        ++days;
    }
    // A sum that 5 divides makes the whole-number division below exact: 23, 30, 27, 25 and 20 add
    // up to 125, so the mean is 25.
    if (days != 5 || sum % 5 != 0)
        return "not five days of a whole mean";
    return expect(record, {std::to_string(sum / 5)});
}

// Balls of two colours, or of one, and what a draw may give.
std::string check_likelihood(const QuestionRecord& record) {
    std::string q = record.question;
    const std::string kind = kind_of(record);
    // Questions of other kinds open with a word for the kind. The cut uses the byte length of
    // "判断：", so another opening must be just as long for the pattern below to match.
    if (kind != "填空")
        q = q.substr(std::string("判断：").size());
    std::smatch m;
    // Groups 2 and 3 are the first count and colour, 4 and 5 the second if there is one, and 6 the
    // question itself. [^] also takes line breaks, which a plain dot does not, and the choices
    // stand on lines of their own.
    if (!std::regex_match(q, m,
                          std::regex("盒子里(只有|有)([0-9])个(红|黄|蓝|绿|白)球(?:和|、)?(?:([0-9]"
                                     ")个(红|黄|蓝|绿|白)球)?，任意摸一个，([^]*)")))
        return "no balls";
    std::map<std::string, int> balls = {{m[3], std::stoi(m[2])}};
    // The second colour is optional; its groups hold no number to read when it is absent.
    if (m[4].matched)
        balls[m[5]] = std::stoi(m[4]);
    // 只有 must go with exactly one colour and 有 with two. Naming the same colour twice leaves one
    // entry in the map and is refused under 有.
    if ((m[1] == "只有") != (balls.size() == 1))
        return "只有 said of two colours";
    // A match result points into the text it was made from, so the rest is kept in a named string
    // that lives as long as r.
    const std::string rest = m[6];
    std::smatch r;
    // With 3 red and 5 white balls, green is 不可能 and red 可能; with red balls only, red is 一定. A
    // colour not in the box counts as 0.
    auto likely = [&](const std::string& colour) -> std::string {
        const int n = balls.count(colour) ? balls.at(colour) : 0;
        const int all = std::accumulate(balls.begin(), balls.end(), 0,
                                        [](int s, const auto& b) { return s + b.second; });
        return n == 0 ? "不可能" : n == all ? "一定" : "可能";
    };
    if (std::regex_match(rest, r, std::regex("摸到\\( +\\)球的可能性(大|小)。"))) {
        const auto [least, most] =
            std::minmax_element(balls.begin(), balls.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        // The colour with more balls is the likelier one: with 2 red and 6 yellow, 大 asks for
        // yellow and 小 for red.
        return expect(record, {r[1] == "大" ? most->first : least->first});
    }
    if (std::regex_match(rest, r, std::regex("摸到(红|黄|蓝|绿|白)球的可能性(大|小)。\\(  \\)"))) {
        const auto [least, most] =
            std::minmax_element(balls.begin(), balls.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        // The statement is true when the colour it names is the one its word calls for. With 2 red
        // and 6 yellow, calling red the likelier gets ×.
        return expect(record, {(r[2] == "大" ? most->first : least->first) == r[1] ? "√" : "×"});
    }
    if (std::regex_match(rest, r, std::regex("\\( +\\)摸到(红|黄|蓝|绿|白)球。")))
        return expect(record, {likely(r[1])});
    if (std::regex_match(rest, r, std::regex("\\(  \\)\r\n([^]*)"))) {
        // The choices name the colour after 一定, 可能 or 不可能; the marked one is right.
        std::smatch c;
        const std::string choices = r[1];
        // The answer's letter is put into the pattern, so the search finds the marked choice and
        // reads its word and colour.
        if (!std::regex_search(
                choices, c,
                std::regex(record.answer + "\\. (一定|可能|不可能)摸到(红|黄|蓝|绿|白)球")))
            return "the marked choice is missing";
        // The word of the marked choice must be the one that the balls give for the colour it
        // names.
        return c[1] == likely(c[2]) ? "" : "the marked choice is wrong";
    }
    if (std::regex_match(rest, r, std::regex("摸到\\(  \\)\r\n([^]*)"))) {
        std::smatch c;
        const std::string choices = r[1];
        // Here a choice names a colour and 大 or 小, and the marked one is again found by its
        // letter.
        if (!std::regex_search(choices, c,
                               std::regex(record.answer + "\\. (红|黄|蓝|绿|白)球的可能性(大|小)")))
            return "the marked choice is missing";
        const auto [least, most] =
            std::minmax_element(balls.begin(), balls.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        return c[1] == (c[2] == "大" ? most->first : least->first) ? ""
                                                                   : "the marked choice is wrong";
    }
    return "a likelihood question of no known form: " + rest;
}

TEST(StatisticsRows, EveryAnswerCountedFromWhatTheQuestionShows) {
    for (const std::string& key : statistics_keys()) {
        // Gathered over all the seeds of one key, because a single sheet need not show every kind.
        std::set<std::string> kinds;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                kinds.insert(kind_of(record));
                const std::string& q = record.question;
                std::string why;
                std::smatch m;
                // Questions known by their wording or opening come first. The later checks decide
                // for themselves and hand a question on only by their own "no ..." text, so a real
                // fault is never taken for another kind.
                if (std::regex_match(q, m,
                                     std::regex("用画“正”字的方法记录：(.+)表示\\( +\\)人。"))) {
                    why = expect(record, {std::to_string(strokes(m[1]))});
                } else if (q.rfind("二（1）班同学最喜欢的水果：", 0) == 0) {
                    why = check_tally_table(record);
                } else if (q.rfind("两个班同学最喜欢的运动", 0) == 0) {
                    why = check_two_way_table(record);
                } else if (const std::string week = check_week(record); week != "no week") {
                    why = week;
                } else if (const std::string balls = check_likelihood(record);
                           balls != "no balls") {
                    why = balls;
                } else if (const std::string shapes = check_sorting(record);
                           shapes != "no shapes") {
                    why = shapes;
                } else {
                    const Check check = check_against_forms(record, statistics_forms());
                    // Matching no form is reported as a failure, so new wording needs a form or a
                    // check of its own.
                    why = check.verdict == Verdict::no_form ? "no form" : check.why;
                }
                EXPECT_EQ(why, "") << key << ": " << q << " => " << record.answer;
            }
        }
        // A key must give at least two kinds of question, except those for 复式统计表 and 数据收集整理, where
        // one is enough.
        EXPECT_GE(kinds.size(), key.find("复式统计表") != std::string::npos ||
                                        key.find("数据收集整理") != std::string::npos
                                    ? 1u
                                    : 2u)
            << key;
    }
}

}  // namespace
}  // namespace qinghe::testing
