// Sorting and counting, tallies (正字), small tables of counts in one cell, 平均数 and 可能性,
// each shown as text with questions on it (学龄前 to 五年级).
#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe::measure {

namespace {

// Shorthand over random_between for the limits used in this code. The callers below count on both
// ends of the range being reachable only in the sense that results stay within low and high.
int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}

// Three counts, all different, so that one is the most and one the fewest.
std::array<int, 3> three_counts(RandomEngine& random, int least, int most) {
    // Redraws all three until no two are equal, so the range must hold at least three different
    // values or the loop does not end; 1 to 4 is the narrowest used here. Callers lean on the
    // result: a unique largest and smallest, and no difference of 0 between two entries.
    for (;;) {
        // A braced list is evaluated left to right, so the three draws take the engine's values in
        // index order.
        const std::array<int, 3> counts = {draw(random, least, most), draw(random, least, most),
                                           draw(random, least, most)};
        if (counts[0] != counts[1] && counts[1] != counts[2] && counts[0] != counts[2])
            return counts;
    }
}

// ---- 分类与整理: a row of shapes to sort ----

constexpr std::string_view kShapes[] = {"○", "△", "□"};

// The shapes of the counts in a drawn order.
std::string shuffled_row(RandomEngine& random, const std::array<int, 3>& counts) {
    // Holds views into kShapes, which has static storage, so the views stay valid while the row is
    // shuffled and joined.
    std::vector<std::string_view> row;
    for (std::size_t s = 0; s < 3; ++s)
        for (int i = 0; i < counts[s]; ++i)
            row.push_back(kShapes[s]);
    // Shuffles from the back: each step swaps the last open place with one drawn from the first i
    // places, itself included. Counts of 2, 1 and 3 give a row of six and five swaps. Stopping at
    // 1 also keeps the unsigned index from wrapping on an empty row.
    for (std::size_t i = row.size(); i > 1; --i)
        std::swap(row[i - 1], row[random_index(random, static_cast<std::uint32_t>(i))]);
    std::string text;
    for (std::string_view shape : row)
        text += shape;
    return text;
}

// How many shapes of each a stage sorts: 学龄前 up to 4 of each, 一年级 up to 6.
Exercise sort_and_count(int most, int share) {
    // The limit is captured by value because the generator runs after this function has returned.
    return {"填空", share, [most](RandomEngine& random) {
                const std::array<int, 3> counts = three_counts(random, 1, most);
                Content question(shuffled_row(random, counts) + "　按形状分一分：");
                // One form asks for all three counts in the order of kShapes, whatever order the
                // row was shuffled into; the other asks which shape is most frequent and which
                // least.
                if (coin(random)) {
                    for (std::size_t s = 0; s < 3; ++s) {
                        question.text((s ? "，" : "") + std::string(kShapes[s]) + "有");
                        gap(question, num(counts[s])).text("个");
                    }
                    question.text("。");
                } else {
                    // The distance from begin() is the index shared by counts and kShapes. The
                    // counts all differ, so the largest and the smallest each name exactly one
                    // shape.
                    const auto most_at =
                        std::max_element(counts.begin(), counts.end()) - counts.begin();
                    const auto least_at =
                        std::min_element(counts.begin(), counts.end()) - counts.begin();
                    question.text("");
                    gap(question, kShapes[most_at]).text("最多，");
                    gap(question, kShapes[least_at]).text("最少。");
                }
                return fill_in(std::move(question));
            }};
}

// Uses the same drawn row as sort_and_count, but asks for the difference between two shapes. The
// wording follows the drawn counts, so the number to fill in is positive: 3 ○ against 5 △ reads
// ○比△少, with 2 in the gap.
Exercise sort_and_compare(int most) {
    return {"填空", 1, [most](RandomEngine& random) {
                const std::array<int, 3> counts = three_counts(random, 1, most);
                const std::size_t a = random_index(random, 3);
                // Steps one or two places on from a, modulo 3, so b is one of the other two shapes
                // and cannot equal a. With a = 2 the sums 3 and 4 wrap to 0 and 1.
                std::size_t b = (a + 1 + random_index(random, 2)) % 3;
                const bool more = counts[a] > counts[b];
                Content question(shuffled_row(random, counts) + "　" + std::string(kShapes[a]) +
                                 "比" + std::string(kShapes[b]) + (more ? "多" : "少"));
                gap(question, num(std::abs(counts[a] - counts[b]))).text("个。");
                return fill_in(std::move(question));
            }};
}

Exercise sort_judgements(int most) {
    return {"判断", 1, [most](RandomEngine& random) {
                const std::array<int, 3> counts = three_counts(random, 1, most);
                const std::size_t a = random_index(random, 3);
                const std::size_t b = (a + 1 + random_index(random, 2)) % 3;
                // The claim is drawn independently of the counts, then judged against them. Since
                // the counts differ, "not more" means "fewer", and a single comparison settles
                // both wordings: with 3 ○ and 5 △, 少 gives false == false, so the statement is
                // true.
                const bool said_more = coin(random);
                return judgement(
                    Content(shuffled_row(random, counts) + "　" + std::string(kShapes[a]) + "比" +
                            std::string(kShapes[b]) + (said_more ? "多。" : "少。")),
                    said_more == (counts[a] > counts[b]));
            }};
}

// ---- 正字 tallies ----

// 一, 丅, 下, 止, 正: the strokes of 正 as a tally writes them.
std::string tally(int count) {
    // Indexed by the strokes left over after the full groups of five, so the order of the entries
    // is the stroke count. 13 gives two 正 and entry 3, written 正正下. A negative count would index
    // outside the table.
    static constexpr std::string_view kPartial[] = {"", "一", "丅", "下", "止"};
    std::string text;
    for (int i = 0; i < count / 5; ++i)
        text += "正";
    return text + std::string(kPartial[count % 5]);
}

Question read_tally(RandomEngine& random) {
    // The range runs from an unfinished character (3 is 下) to five full ones and three strokes
    // (28).
    const int count = draw(random, 3, 28);
    Content question("用画“正”字的方法记录：" + tally(count) + "表示");
    gap(question, num(count)).text("人。");
    return fill_in(std::move(question));
}

Question write_tally(RandomEngine& random) {
    int count;
    // Multiples of five are redrawn so that the second gap, the strokes of an unfinished
    // character, is not 0. Starting at 6 keeps the first gap at 1 or more. 17 gives 3 full
    // characters and 2 strokes.
    do {
        count = draw(random, 6, 29);
    } while (count % 5 == 0);
    Content question("用画“正”字的方法记录" + num(count) + "人，要写");
    gap(question, num(count / 5)).text("个完整的“正”字，再写");
    gap(question, num(count % 5)).text("画。");
    return fill_in(std::move(question));
}

constexpr std::string_view kFruits[] = {"苹果", "香蕉", "橘子", "葡萄", "西瓜", "草莓"};
constexpr std::string_view kSports[] = {"足球", "篮球", "跳绳", "跑步", "游泳", "排球"};

// Three drawn names of a table, different.
std::array<std::string, 3> three_names(RandomEngine& random, const std::string_view (&names)[6]) {
    std::vector<std::string> all(std::begin(names), std::end(names));
    for (std::size_t i = all.size(); i > 1; --i)
        std::swap(all[i - 1], all[random_index(random, static_cast<std::uint32_t>(i))]);
    return {all[0], all[1], all[2]};
}

// A tally of three fruits in the cell and one question on it.
Question tally_table(RandomEngine& random) {
    const std::array<std::string, 3> fruits = three_names(random, kFruits);
    // Different counts are what make every question below answerable: one fruit is the favourite,
    // and no comparison comes out level.
    const std::array<int, 3> counts = three_counts(random, 3, 16);
    Content question("二（1）班同学最喜欢的水果：");
    for (std::size_t f = 0; f < 3; ++f)
        question.line_break().text("　" + fruits[f] + "　" + tally(counts[f]));
    question.line_break();
    const auto most_at = std::max_element(counts.begin(), counts.end()) - counts.begin();
    // Favourite with its count, total, or difference between two fruits; all three are worked out
    // from the same counts the tallies were drawn from.
    switch (random_index(random, 3)) {
        case 0:
            question.text("喜欢");
            gap(question, fruits[static_cast<std::size_t>(most_at)]).text("的人最多，有");
            gap(question, num(counts[static_cast<std::size_t>(most_at)])).text("人。");
            break;
        case 1:
            question.text("一共调查了");
            gap(question, num(counts[0] + counts[1] + counts[2])).text("人。");
            break;
        default: {
            const std::size_t a = random_index(random, 3);
            const std::size_t b = (a + 1 + random_index(random, 2)) % 3;
            const bool more = counts[a] > counts[b];
            question.text("喜欢" + fruits[a] + "的比喜欢" + fruits[b] + "的" +
                          (more ? "多" : "少"));
            gap(question, num(std::abs(counts[a] - counts[b]))).text("人。");
        }
    }
    return fill_in(std::move(question));
}

// ---- 复式统计表 ----

// A text cell padded to `columns` of the sheet's face.
std::string padded(const std::string& text, int columns) {
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character gives its length, which moves the index on to the
        // next character. The text must be valid UTF-8, or the steps fall out of line with the
        // characters.
        const int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        used += bytes == 1 ? 1 : 2;
        i += static_cast<std::size_t>(bytes);
    }
    // Text already as wide as the cell is returned unpadded. The clamp at 0 matters because a
    // negative number cast to size_t would ask for an enormous string.
    return text + std::string(static_cast<std::size_t>(std::max(0, columns - used)), ' ');
}

Question two_way_table(RandomEngine& random) {
    const std::array<std::string, 3> sports = three_names(random, kSports);
    const std::array<std::string, 2> classes = {"三（1）班", "三（2）班"};
    std::array<std::array<int, 3>, 2> counts;
    // Each class gets its own three different counts, so its favourite is unique. Nothing keeps
    // the two classes apart, so the same sport can have equal counts in both.
    for (auto& row : counts)
        row = three_counts(random, 5, 25);
    Content question("两个班同学最喜欢的运动（单位：人）");
    // The heading and both class rows use the same widths, 10 and then 6 for each sport. Change
    // them together or the columns no longer stand under their names.
    question.line_break().text(padded("班级", 10));
    for (const std::string& sport : sports)
        question.text(padded(sport, 6));
    for (std::size_t c = 0; c < 2; ++c) {
        question.line_break().text(padded(classes[c], 10));
        for (std::size_t s = 0; s < 3; ++s)
            question.text(padded(num(counts[c][s]), 6));
    }
    question.line_break();
    // Sport and class are both drawn before the question is chosen, though some cases use only one
    // of them. Moving these draws changes what a given engine state produces.
    const std::size_t s = random_index(random, 3), c = random_index(random, 2);
    switch (random_index(random, 4)) {
        case 0:
            question.text("喜欢" + sports[s] + "的两个班一共有");
            gap(question, num(counts[0][s] + counts[1][s])).text("人。");
            break;
        case 1: {
            const auto most_at =
                std::max_element(counts[c].begin(), counts[c].end()) - counts[c].begin();
            question.text(classes[c] + "喜欢");
            gap(question, sports[static_cast<std::size_t>(most_at)]).text("的人最多。");
            break;
        }
        case 2:
            question.text(classes[c] + "一共有");
            gap(question, num(counts[c][0] + counts[c][1] + counts[c][2])).text("人参加调查。");
            break;
        default: {
            const bool more = counts[0][s] > counts[1][s];
            // A tie between the classes has neither 多 nor 少 to state, so the table is dropped and
            // a wholly new one is drawn, possibly with another kind of question. The engine has
            // moved on, so the retry does not repeat the same values.
            if (counts[0][s] == counts[1][s])
                return two_way_table(random);
            question.text("喜欢" + sports[s] + "的" + classes[0] + "比" + classes[1] +
                          (more ? "多" : "少"));
            gap(question, num(std::abs(counts[0][s] - counts[1][s]))).text("人。");
        }
    }
    return fill_in(std::move(question));
}

// ---- 平均数 ----

// Scores whose mean is whole: the mean drawn first, the scores around it.
std::vector<int> scores_around(RandomEngine& random, int count, int mean, int spread) {
    for (;;) {
        std::vector<int> scores;
        int sum = 0;
        for (int i = 0; i + 1 < count; ++i) {
            scores.push_back(mean + draw(random, -spread, spread));
            sum += scores.back();
        }
        const int last = mean * count - sum;
        // The forced score must stay within the same spread as the drawn ones, or it would stand
        // out in the list.
        if (last < mean - spread || last > mean + spread || last > 100)
            continue;
        scores.push_back(last);
        // Caps the drawn scores at 100 as well. Callers keep mean + spread at 100 or below; a mean
        // far above 100 would leave this loop without an end.
        if (*std::max_element(scores.begin(), scores.end()) <= 100)
            return scores;
    }
}

std::string listed(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "、" : "") + num(values[i]);
    return text;
}

// Returns the parts of a question, not a finished one, so that the table at the end can build both
// a fill-in and a choice from it. The answer is the drawn mean itself, with no division.
Asked mean_of_scores(RandomEngine& random) {
    const int count = draw(random, 3, 5), mean = draw(random, 75, 92);
    const std::vector<int> scores = scores_around(random, count, mean, 8);
    const int sum = std::accumulate(scores.begin(), scores.end(), 0);
    return {.stem = Content("小明" + num(count) + "次数学测验的成绩是" + listed(scores) +
                            "分，他的平均成绩是"),
            .answer = num(mean),
            .slips = {num(sum), num(mean + 1), num(mean - 2)},
            .unit = "分"};
}

Question missing_score(RandomEngine& random) {
    const int count = draw(random, 3, 5), mean = draw(random, 80, 92);
    const std::vector<int> scores = scores_around(random, count, mean, 6);
    // Withholds only the last score, which the mean and the others determine: mean 85 over three
    // tests with 82 and 90 given leaves 255 - 172 = 83. There are at least three scores, so at
    // least two are shown.
    const std::vector<int> given(scores.begin(), scores.end() - 1);
    Content question("小红" + num(count) + "次测验的平均成绩是" + num(mean) + "分，前" +
                     num(count - 1) + "次的成绩是" + listed(given) + "分，第" + num(count) +
                     "次考了");
    gap(question, num(scores.back())).text("分。");
    return fill_in(std::move(question));
}

Question mean_of_a_table(RandomEngine& random) {
    static constexpr std::string_view kDays[] = {"星期一", "星期二", "星期三", "星期四", "星期五"};
    const int mean = draw(random, 20, 60);
    const std::vector<int> counts = scores_around(random, 5, mean, 12);
    Content question("图书角一周借出的书（单位：本）");
    question.line_break();
    // Cuts the bytes of 星期 off each name, leaving the short day label, 一 to 五, in front of its
    // count.
    for (std::size_t d = 0; d < 5; ++d)
        question.text((d ? "　" : "") + std::string(kDays[d]).substr(std::string("星期").size()) +
                      ":" + num(counts[d]));
    question.line_break().text("平均每天借出");
    gap(question, num(mean)).text("本。");
    return fill_in(std::move(question));
}

Question mean_judgement(RandomEngine& random) {
    const int mean = draw(random, 3, 30);
    // Limiting the spread to mean - 1 keeps every value at 1 or more: a mean of 3 gets a spread of
    // 2 and values from 1 to 5. From a mean of 6 upwards the spread is 5.
    const std::vector<int> values = scores_around(random, 3, mean, std::min(mean - 1, 5));
    // A false statement is off by exactly one, up or down. The second coin is drawn only when the
    // first asks for a false statement.
    const int said = coin(random) ? mean : mean + (coin(random) ? 1 : -1);
    return judgement(Content(listed(values) + "的平均数是" + num(said) + "。"), said == mean);
}

// ---- 可能性 ----

constexpr std::string_view kColours[] = {"红", "黄", "蓝", "绿", "白"};

Asked likelier_colour(RandomEngine& random) {
    const std::size_t a = random_index(random, 5);
    // Moves one to four places on from a, modulo 5, so the two colours differ.
    const std::size_t b = (a + 1 + random_index(random, 4)) % 5;
    int first, second;
    // Equal numbers would make both colours equally likely and leave the question without a single
    // answer.
    do {
        first = draw(random, 1, 9), second = draw(random, 1, 9);
    } while (first == second);
    const bool larger = coin(random);
    // One comparison covers both wordings. With 3 of colour a and 7 of colour b, asking for the
    // smaller chance gives false == false and picks a; asking for the larger gives false == true
    // and picks b.
    const std::string_view likelier = (first > second) == larger ? kColours[a] : kColours[b];
    const std::string_view other = likelier == kColours[a] ? kColours[b] : kColours[a];
    return {.stem = Content("盒子里有" + num(first) + "个" + std::string(kColours[a]) + "球、" +
                            num(second) + "个" + std::string(kColours[b]) + "球，任意摸一个，摸到"),
            .answer = std::string(likelier),
            .slips = {std::string(other)},
            .unit = std::string("球的可能性") + (larger ? "大" : "小")};
}

// 一定, 可能 or 不可能, from what the box holds.
Asked how_likely(RandomEngine& random) {
    const std::size_t a = random_index(random, 5);
    const std::size_t b = (a + 1 + random_index(random, 4)) % 5;
    const int first = draw(random, 2, 9), second = draw(random, 2, 9);
    const bool only_one = coin(random);
    // In a box of one colour, 0 gives 一定, while 1 and 2 both ask for a colour that is not there.
    // In a box of two colours, 0 and 1 give 可能 and 2 gives 不可能.
    const std::size_t asked = random_index(random, 3);  // the first colour, the second, a third
    // The second colour and its number are drawn even for a box of one colour, but are then left
    // out of the text.
    Content stem("盒子里" + std::string(only_one ? "只有" : "有") + num(first) + "个" +
                 std::string(kColours[a]) + "球" +
                 (only_one ? "" : "和" + num(second) + "个" + std::string(kColours[b]) + "球") +
                 "，任意摸一个，");
    std::size_t colour = a;
    std::string answer = only_one ? "一定" : "可能";
    if (asked == 1 && !only_one) {
        colour = b;
    } else if (asked != 0) {
        // Looks for a colour that is not in the box. When the box holds only colour a, b counts as
        // absent and may be chosen. At most two of the five colours are ruled out, so a match
        // exists.
        do {
            colour = random_index(random, 5);
        } while (colour == a || (!only_one && colour == b));
        answer = "不可能";
    }
    return {.stem = stem,
            .answer = answer,
            .slips = {"一定", "可能", "不可能"},
            .unit = "摸到" + std::string(kColours[colour]) + "球"};
}

}  // namespace

// Functions that return a finished Question are listed with their form and share, while those that
// return an Asked go through fill_in_of, choice_of or judgement_of, so one generator can serve
// several forms.
void add_statistics_rows(RowEntries& entries) {
    // The same three builders serve this stage and the next, with only the limit changed. The
    // limit has to be at least 3, since three_counts needs three different values from 1 upwards.
    add_rows(entries, "学龄前", "知识运用",
             {knowledge_entry(57, {.exercises = {sort_and_count(4, 3), sort_and_compare(4),
                                                 sort_judgements(4)}})});
    add_rows(entries, "一年级", "知识运用",
             {knowledge_entry(83, {.exercises = {sort_and_count(6, 3), sort_and_compare(6),
                                                 sort_judgements(6)}})});
    add_rows(entries, "二年级", "知识运用",
             {knowledge_entry(67, {.exercises = {{"填空", 2, read_tally},
                                                 {"填空", 1, write_tally},
                                                 {"填空", 2, tally_table}}})});
    add_rows(entries, "三年级", "知识运用",
             {knowledge_entry(85, {.exercises = {{"填空", 1, two_way_table}}})});
    add_rows(entries, "四年级", "知识运用",
             {knowledge_entry(94, {.exercises = {fill_in_of(mean_of_scores, 2),
                                                 {"填空", 1, missing_score},
                                                 {"填空", 1, mean_of_a_table},
                                                 {"判断", 1, mean_judgement},
                                                 choice_of(mean_of_scores)}})});
    add_rows(entries, "五年级", "知识运用",
             {knowledge_entry(
                 19, {.exercises = {fill_in_of(likelier_colour, 2), fill_in_of(how_likely, 2),
                                    judgement_of(likelier_colour), choice_of(how_likely)}})});
}

}  // namespace qinghe::measure
