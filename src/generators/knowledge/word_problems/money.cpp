/*
 * Makes shopping problems in 元 and 角. Prices come from the span of the chosen ware, so each thing
 * costs a plausible amount. Amounts that may have a 角 part are kept as whole 角 and turned into
 * text only when written, which keeps the arithmetic in integers. Where the answer is such a text,
 * the question's unit is left empty because the answer already names its units.
 */
#include "generators/knowledge/word_problems/money.h"

#include <algorithm>
#include <array>
#include <vector>

#include "generators/knowledge/word_problems/problem.h"
#include "generators/knowledge/word_problems/scenes.h"
#include "generators/knowledge/word_problems/text_join.h"

namespace qinghe::word_problems {

namespace {

struct SmallWare {
    Thing thing;
    // Both ends of the span are in 角, also for the dearer table, so 15 means 1元5角.
    int lowest;  // 角
    int highest;
};

// Things a pupil buys for less than a 元.
constexpr std::array<SmallWare, 6> kSmallWares = {{
    {{"铅笔", "支"}, 3, 9},
    {{"橡皮", "块"}, 2, 8},
    {{"练习本", "本"}, 4, 9},
    {{"气球", "个"}, 5, 9},
    {{"贴画", "张"}, 2, 6},
    {{"棒棒糖", "根"}, 3, 8},
}};

// Things a pupil buys for a few 元 and 角.
constexpr std::array<SmallWare, 5> kDearerWares = {{
    {{"笔记本", "本"}, 15, 48},
    {{"文具盒", "个"}, 35, 95},
    {{"尺子", "把"}, 12, 35},
    {{"水彩笔", "盒"}, 45, 98},
    {{"故事书", "本"}, 25, 99},
}};

// Dividing by 10 as a fraction turns 角 into 元 without rounding: 13 becomes 13/10元, written 1元3角.
std::string jiao_text(std::int64_t jiao) {
    return yuan_jiao_text(Fraction(jiao, 10));
}

// Steps forward from `first` by 1 to count-1 places and wraps round, so the result is never
// `first` and needs no redraw. It needs a count of at least 2. With first=4 and count=6, a draw of
// 2 gives (4+1+2)%6=1.
std::uint32_t other_index(RandomEngine& random, std::uint32_t first, std::uint32_t count) {
    return (first + 1 + random_index(random, count - 1)) % count;
}

}  // namespace

ExerciseMaker price_in_jiao_together() {
    return [](RandomEngine& random) {
        const auto i = random_index(random, kSmallWares.size());
        const auto j = other_index(random, i, kSmallWares.size());
        const SmallWare& x = kSmallWares[i];
        const SmallWare& y = kSmallWares[j];
        const std::int64_t a = random_between(random, x.lowest, x.highest);
        const std::int64_t b = random_between(random, y.lowest, y.highest);
        // Only a sum of 10角 or more gets the extra conversion step: 8角+5角=13角=1元3角, while 3角+4角
        // ends at 7角.
        const std::string total =
            a + b >= 10 ? join(a + b, "角=", jiao_text(a + b)) : join(a + b, "角");
        return written({join("一", x.thing.measure, x.thing.name, a, "角，一", y.thing.measure,
                             y.thing.name, b, "角，买一", x.thing.measure, x.thing.name, "和一",
                             y.thing.measure, y.thing.name, "，"),
                        {{"一共要", "多少钱", "", jiao_text(a + b)}},
                        join(a, "角+", b, "角=", total)});
    };
}

ExerciseMaker price_in_yuan_together() {
    return [](RandomEngine& random) {
        // Holds pointers into the ware table, not copies. At least two wares must pass the price
        // limit, since the second is picked from those other than the first.
        std::vector<const Ware*> cheap;
        for (const Ware& w : wares())
            if (w.highest <= 40)  // two of them within grade one's 100元
                cheap.push_back(&w);
        const auto i = random_index(random, static_cast<std::uint32_t>(cheap.size()));
        const auto j = other_index(random, i, static_cast<std::uint32_t>(cheap.size()));
        const Ware& x = *cheap[i];
        const Ware& y = *cheap[j];
        const std::int64_t a = random_between(random, x.lowest, x.highest);
        const std::int64_t b = random_between(random, y.lowest, y.highest);
        return written({join("一", x.thing.measure, x.thing.name, a, "元，一", y.thing.measure,
                             y.thing.name, b, "元，买这两样东西，"),
                        {{"一共要", "多少", "元", join(a + b)}},
                        join(a, "+", b, "=", a + b, "（元）")});
    };
}

// Picks the ware first, then a price with a 角 part, then a payment above that price.
ExerciseMaker change_from_payment() {
    return [](RandomEngine& random) {
        const SmallWare& x = kDearerWares[random_index(random, kDearerWares.size())];
        std::int64_t price = 0;
        // Whole 元 prices are drawn again so that the subtraction always involves 角.
        do
            price = random_between(random, x.lowest, x.highest);
        while (price % 10 == 0);
        // A note or two that pays it: the smallest of 5, 10, 20, 50 元 above it or the next.
        constexpr std::array<std::int64_t, 4> kNotes = {50, 100, 200, 500};
        // Notes are in 角 here, like the prices. The search has no end check: it relies on every
        // price being below the largest note, and the dearest ware costs 99.
        std::size_t first = 0;
        while (kNotes[first] <= price)
            ++first;
        // Takes the smallest sufficient note or the one after it: 35角 is paid with 5元 or 10元,
        // leaving 1元5角 or 6元5角. The minimum keeps the index inside the table if the first fit is
        // already the last note.
        const std::int64_t paid =
            kNotes[std::min<std::size_t>(first + random_index(random, 2), kNotes.size() - 1)];
        const std::string_view child = pick(random, children());
        return written({join("一", x.thing.measure, x.thing.name, jiao_text(price), "，", child,
                             "付了", paid / 10, "元，"),
                        {{"应找回", "多少钱", "", jiao_text(paid - price)}},
                        join(paid / 10, "元-", jiao_text(price), "=", jiao_text(paid - price))});
    };
}

}  // namespace qinghe::word_problems
