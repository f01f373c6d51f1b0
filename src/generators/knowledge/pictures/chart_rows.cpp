/*
 * Makes random questions on bar, line and pie charts. Each generator draws its numbers first,
 * redrawing until they allow a single clear answer, then picks a wording and computes the answer
 * from the same numbers that go into the figure. Scene tables supply the words, and a category's
 * position in its table is also its position among the values, which ties text, answer and chart
 * together. The three row functions at the end offer the generators under their exercise labels.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/pictures/picture_rows.h"

namespace qinghe {

namespace {

// What a chart counts: its categories, the thing counted and its measure word.
struct ChartScene {
    std::string_view title;  // "四个班植树的棵数"
    std::array<std::string_view, 4> categories;
    std::string_view verb;  // "植树"
    std::string_view unit;  // "棵"
};

constexpr std::array<ChartScene, 4> kBarScenes = {{
    {"四个班植树的棵数", {"一班", "二班", "三班", "四班"}, "植树", "棵"},
    {"四个小组收集矿泉水瓶的个数", {"一组", "二组", "三组", "四组"}, "收集", "个"},
    {"四个班借书的本数", {"一班", "二班", "三班", "四班"}, "借书", "本"},
    {"四种水果一天卖出的箱数", {"苹果", "香蕉", "梨", "橘子"}, "卖出", "箱"},
}};

// Four different values from 10 to 40, so that the most and the fewest are one each.
std::array<int, 4> draw_values(RandomEngine& random) {
    // Draws all four again on any repeat. Sorting a copy brings equal values side by side for
    // adjacent_find, while the returned values keep their drawn order.
    std::array<int, 4> values{};
    for (;;) {
        for (int& v : values)
            v = random_between(random, 10, 40);
        std::array<int, 4> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
            return values;
    }
}

Content bar_chart(const ChartScene& scene, const std::array<int, 4>& values) {
    // Pairs category i with value i; the questions look up names and numbers by that same index.
    std::array<FigureParameter, 4> bars{};
    for (std::size_t i = 0; i < 4; ++i)
        bars[i] = {scene.categories[i], values[i]};
    return Content().figure("bar_chart", bars);
}

Question bar_chart_question(RandomEngine& random) {
    const ChartScene& scene = kBarScenes[random_index(random, kBarScenes.size())];
    const std::array<int, 4> values = draw_values(random);
    // Both positions are unique because draw_values allows no ties, so the answers for most and
    // fewest can't be disputed.
    const auto most =
        static_cast<std::size_t>(std::max_element(values.begin(), values.end()) - values.begin());
    const auto fewest =
        static_cast<std::size_t>(std::min_element(values.begin(), values.end()) - values.begin());
    const std::string unit(scene.unit);
    Content q;
    q.text("（" + std::string(scene.title) + "）");
    switch (random_between(random, 0, 3)) {
        case 0:
            q.blank(std::string(scene.categories[most]), 4)
                .text(std::string(scene.verb) + "最多，")
                .blank(std::string(scene.categories[fewest]), 4)
                .text("最少。");
            break;
        case 1:
            q.text("最多的比最少的多")
                .blank(to_text(values[most] - values[fewest]), 3)
                .text(unit + "。");
            break;
        case 2:
            q.text("一共" + std::string(scene.verb))
                .blank(to_text(values[0] + values[1] + values[2] + values[3]), 4)
                .text(unit + "。");
            break;
        default: {
            std::size_t a = random_index(random, 4);
            // Moves 1 to 3 places on from a, wrapping round, so b is never a: with a = 3 and a
            // draw of 2, (3 + 1 + 2) % 4 = 2.
            std::size_t b = (a + 1 + random_index(random, 3)) % 4;
            // Puts the larger value first, since the sentence says 多; as the values differ, the
            // answer is at least 1.
            if (values[a] < values[b])
                std::swap(a, b);
            q.text(std::string(scene.categories[a]) + "比" + std::string(scene.categories[b]) +
                   "多")
                .blank(to_text(values[a] - values[b]), 3)
                .text(unit + "。");
            break;
        }
    }
    return fill_in(q.append(bar_chart(scene, values)));
}

Question bar_chart_judgement(RandomEngine& random) {
    const ChartScene& scene = kBarScenes[random_index(random, kBarScenes.size())];
    const std::array<int, 4> values = draw_values(random);
    const std::size_t a = random_index(random, 4);
    const std::size_t b = (a + 1 + random_index(random, 3)) % 4;
    // The true difference without its sign; a_more below chooses 多 or 少 to match.
    const int said = values[a] > values[b] ? values[a] - values[b] : values[b] - values[a];
    // A false statement overstates the difference by 5 or 10 and keeps the direction right, so the
    // pupil has to read the amounts and not just compare heights. A true difference of 12 may be
    // shown as 17 or 22.
    const int shown =
        random_between(random, 0, 1) == 0 ? said : said + 5 * random_between(random, 1, 2);
    const bool a_more = values[a] > values[b];
    return judgement(
        Content()
            .text("（" + std::string(scene.title) + "）" + std::string(scene.categories[a]) + "比" +
                  std::string(scene.categories[b]) + (a_more ? "多" : "少") + to_text(shown) +
                  std::string(scene.unit) + "。")
            .append(bar_chart(scene, values)),
        shown == said);
}

constexpr std::array<std::string_view, 6> kMonths = {"1月", "2月", "3月", "4月", "5月", "6月"};

// Six monthly temperatures rising from winter, with one month-to-month rise the largest.
std::array<int, 6> draw_temperatures(RandomEngine& random) {
    std::array<int, 6> t{};
    for (;;) {
        // Rises of 0 to 7 mean the line never falls, though it may stay level between two months.
        t[0] = random_between(random, 2, 10);
        for (std::size_t i = 1; i < 6; ++i)
            t[i] = t[i - 1] + random_between(random, 0, 7);
        std::array<int, 5> rises{};
        for (std::size_t i = 0; i < 5; ++i)
            rises[i] = t[i + 1] - t[i];
        const int largest = *std::max_element(rises.begin(), rises.end());
        // A tied largest rise would give the fastest-rise question two answers, so such a draw is
        // thrown away. Five rises of 0 count as a tie too, which leaves June at least 1 degree
        // above January. The cap of 34 is needed because 10 + 5 * 7 could reach 45.
        if (std::count(rises.begin(), rises.end(), largest) == 1 && t[5] <= 34)
            return t;
    }
}

Question line_chart_question(RandomEngine& random) {
    const std::array<int, 6> t = draw_temperatures(random);
    // Built before the wording is chosen, since all three questions show the same chart.
    std::array<FigureParameter, 6> points{};
    for (std::size_t i = 0; i < 6; ++i)
        points[i] = {kMonths[i], t[i]};
    Content q;
    q.text("（某城市1～6月的月平均气温，单位：℃）");
    switch (random_between(random, 0, 2)) {
        case 0: {
            // Index i stands for the rise from month i + 1 to month i + 2. For 4, 6, 9, 16, 18, 21
            // the rises are 2, 3, 7, 2, 3, so fastest is 2 and the blanks take 3 and 4.
            std::size_t fastest = 0;
            for (std::size_t i = 1; i < 5; ++i)
                if (t[i + 1] - t[i] > t[fastest + 1] - t[fastest])
                    fastest = i;
            q.text("气温上升得最快的是")
                .blank(to_text(static_cast<int>(fastest) + 1), 2)
                .text("月到")
                .blank(to_text(static_cast<int>(fastest) + 2), 2)
                .text("月。");
            break;
        }
        case 1:
            q.text("6月比1月高").blank(to_text(t[5] - t[0]), 3).text("℃。");
            break;
        default: {
            const std::size_t month = random_index(random, 6);
            q.text(std::string(kMonths[month]) + "的月平均气温是")
                .blank(to_text(t[month]), 3)
                .text("℃。");
            break;
        }
    }
    return fill_in(q.figure("line_chart", points));
}

// The question text puts 最喜欢 before each part itself, so the parts are bare names.
struct PieScene {
    std::string_view who;
    std::array<std::string_view, 4> parts;
};

constexpr std::array<PieScene, 2> kPieScenes = {{
    {"最喜欢的运动", {"足球", "篮球", "跳绳", "游泳"}},
    {"最喜欢的课外读物", {"童话", "科普", "漫画", "诗歌"}},
}};

Question pie_chart_question(RandomEngine& random) {
    const PieScene& scene = kPieScenes[random_index(random, kPieScenes.size())];
    constexpr std::array<int, 6> kClassSizes = {20, 40, 50, 60, 80, 100};
    for (;;) {
        // Drawn inside the loop, so a rejected attempt changes the class size as well as the
        // shares.
        const int pupils = kClassSizes[random_index(random, kClassSizes.size())];
        std::array<int, 4> percent{};
        percent[0] = 5 * random_between(random, 3, 8);
        percent[1] = 5 * random_between(random, 2, 6);
        percent[2] = 5 * random_between(random, 1, 4);
        // The last share is whatever remains, so the four always add up to 100: 30, 20 and 15
        // leave 35.
        percent[3] = 100 - percent[0] - percent[1] - percent[2];
        if (percent[3] < 5)
            continue;
        // Every part a whole number of pupils.
        if (std::any_of(percent.begin(), percent.end(),
                        [&](int p) { return pupils * p % 100 != 0; }))
            continue;
        std::array<FigureParameter, 4> parts{};
        for (std::size_t i = 0; i < 4; ++i)
            parts[i] = {scene.parts[i], percent[i]};
        Content q;
        q.text("（全班" + to_text(pupils) + "人" + std::string(scene.who) + "）");
        const std::size_t a = random_index(random, 4);
        const std::size_t b = (a + 1 + random_index(random, 3)) % 4;
        // Unlike the bar values, two shares may be equal; then neither has more, and the question
        // falls back to the size of one part.
        if (random_between(random, 0, 1) == 0 || percent[a] == percent[b]) {
            q.text("最喜欢" + std::string(scene.parts[a]) + "的有")
                .blank(to_text(pupils * percent[a] / 100), 3)
                .text("人。");
        } else {
            // Orders the pair so that the difference is positive. With 40 pupils and shares of 35
            // and 20 the answer is 40 * 15 / 100 = 6.
            const std::size_t more = percent[a] > percent[b] ? a : b;
            const std::size_t less = more == a ? b : a;
            q.text("最喜欢" + std::string(scene.parts[more]) + "的比最喜欢" +
                   std::string(scene.parts[less]) + "的多")
                .blank(to_text(pupils * (percent[more] - percent[less]) / 100), 3)
                .text("人。");
        }
        return fill_in(q.figure("pie_chart", parts));
    }
}

}  // namespace

// Both bar chart exercises draw from the same scenes and values; only the form of the question
// differs.
KnowledgeRow bar_chart_row() {
    return {.exercises = {{"填空", 3, bar_chart_question}, {"判断", 1, bar_chart_judgement}}};
}

KnowledgeRow line_chart_row() {
    return {.exercises = {{"填空", 1, line_chart_question}}};
}

KnowledgeRow pie_chart_row() {
    return {.exercises = {{"填空", 1, pie_chart_question}}};
}

}  // namespace qinghe
