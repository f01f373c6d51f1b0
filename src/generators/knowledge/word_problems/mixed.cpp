/*
 * Makes two-step word problems whose answers are whole numbers by construction. Each maker keeps
 * its own copy of the range and returns a generator that draws the small numbers first, multiplies
 * or adds them into the larger ones, and redraws the whole set until it fits the range. Only then
 * does it choose a scene and write the story, the question with its answer, and the equation from
 * those same numbers. The redraw loops have no limit on tries, so a range must allow at least one
 * fitting set or the generator never returns.
 */
#include "generators/knowledge/word_problems/mixed.h"

#include <array>
#include <stdexcept>

#include "generators/knowledge/word_problems/problem.h"
#include "generators/knowledge/word_problems/scenes.h"
#include "generators/knowledge/word_problems/text_join.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;

// Both bounds are narrowed to 32 bits, so the ranges and the products used as bounds here must fit
// in an int32.
N draw(RandomEngine& random, N low, N high) {
    return random_between(random, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
}

std::string with_unit(N value, std::string_view unit) {
    return join(value, "（", unit, "）");
}

// Goods packed twice over: 每盒装8个鸡蛋，每箱装6盒.
struct Nested {
    Thing thing;
    std::string_view small;  // 盒
    std::string_view large;  // 箱
};
constexpr std::array<Nested, 5> kNested = {{
    {{"鸡蛋", "个"}, "盒", "箱"},
    {{"铅笔", "支"}, "盒", "箱"},
    {{"饼干", "块"}, "包", "箱"},
    {{"牛奶", "瓶"}, "排", "箱"},
    {{"乒乓球", "个"}, "袋", "箱"},
}};

// Things pupils make: 做了60朵花.
struct Made {
    Thing thing;
    // Used bare (每人每天做) and followed by 了 (同学们做了), so a new entry's verb has to read well both
    // ways.
    std::string_view verb;
};
constexpr std::array<Made, 5> kMade = {{
    {{"纸花", "朵"}, "做"},
    {{"千纸鹤", "只"}, "折"},
    {{"小红旗", "面"}, "做"},
    {{"零件", "个"}, "做"},
    {{"树", "棵"}, "种"},
}};

// Picks evenly among the wares whose price span includes `price`, both ends counted. The first
// pass counts them and the second walks to the chosen one. A price that no ware can have throws,
// so callers must use price ranges that the ware table covers without gaps.
const Ware& ware_priced(RandomEngine& random, N price) {
    std::uint32_t fitting = 0;
    for (const Ware& w : wares())
        fitting += price >= w.lowest && price <= w.highest;
    if (fitting == 0)
        throw std::logic_error("no ware costs " + std::to_string(price));
    std::uint32_t left = random_index(random, fitting);
    // The decrement comes last in the condition, so only fitting wares use up the count.
    for (const Ware& w : wares())
        if (price >= w.lowest && price <= w.highest && left-- == 0)
            return w;
    return wares().front();
}

}  // namespace

// The range's low and high bound the unit price, while `most` bounds the note paid and not just
// the cost. With 6 things at 7元 the cost is 42元, the note is 50元 and the change 8元.
ExerciseMaker change_after_buying(StepRange range) {
    return [=](RandomEngine& random) {
        N price = 0, number = 0, paid = 0;
        for (;;) {
            number = draw(random, 2, 9);
            price = draw(random, range.low, range.high);
            paid = 0;
            // The notes ascend and the first match is kept, so this is the smallest note above the
            // cost. The comparison is strict, so there is at least 1元 of change: a cost of 50元 is
            // paid with 100元. A cost of 2000元 or more leaves `paid` at 0 and is drawn again.
            for (const N note : {10, 20, 50, 100, 200, 500, 1000, 2000})
                if (note > price * number && paid == 0)
                    paid = note;
            if (paid > 0 && paid <= range.most)
                break;
        }
        const Ware& w = ware_priced(random, price);
        // Payments above 100元 are made by an adult instead of a child.
        const std::string_view who = paid <= 100 ? pick(random, children()) : "王叔叔";
        const std::string_view m = w.thing.measure;
        return written(
            {join(who, "买了", number, m, w.thing.name, "，每", m, price, "元，付了", paid, "元，"),
             {{"应找回", "多少", "元", join(paid - price * number)}},
             join(paid, "-", price, "×", number, "=", with_unit(paid - price * number, "元"))});
    };
}

// Works backwards from the answer so that the division is exact: 6 each for 4 children with 5
// taken away gives 29 at first, and (29-5)÷4=6. `most` bounds that starting amount, the largest
// number in the story.
ExerciseMaker rest_shared(StepRange range) {
    return [=](RandomEngine& random) {
        N each = 0, count = 0, taken = 0, all = 0;
        do {
            each = draw(random, range.low, range.high);
            count = draw(random, 2, 9);
            taken = draw(random, 1, range.most);
            all = each * count + taken;
        } while (all > range.most);
        if (random_index(random, 2) == 0) {
            // The belonging is chosen by the starting amount. When none fits, exercise books with
            // the verb 用了 stand in, so the story can still be told.
            const Belonging* b = pick_fitting(random, belongings(), 0, all);
            const Thing thing = b != nullptr ? b->thing : Thing{"练习本", "本"};
            const std::string_view lose = b != nullptr ? b->lose : "用了";
            return written(
                {join("有", all, thing.measure, thing.name, "，", lose, taken, thing.measure,
                      "，剩下的平均分给", count, "个小朋友，"),
                 {{"每人分", asking_word(all), std::string(thing.measure), join(each)}},
                 join("(", all, "-", taken, ")÷", count, "=", with_unit(each, thing.measure))});
        }
        // The second telling uses the same numbers with the roles of divisor and quotient
        // exchanged: the amount per bag is given and the number of bags is asked, so 29 and 5 now
        // give (29-5)÷6=4.
        const Made& made = kMade[random_index(random, kMade.size())];
        return written({join("同学们", made.verb, "了", all, made.thing.measure, made.thing.name,
                             "，送给幼儿园", taken, made.thing.measure, "，剩下的每", each,
                             made.thing.measure, "装一袋，"),
                        {{"可以装", asking_word(all), "袋", join(count)}},
                        join("(", all, "-", taken, ")÷", each, "=", with_unit(count, "袋"))});
    };
}

// Fixes the total as each×count first and then splits it between two children, so the sum always
// divides evenly: 5×6=30 may split into 12 and 18, and (12+18)÷6=5.
ExerciseMaker together_shared(StepRange range) {
    return [=](RandomEngine& random) {
        N each = 0, count = 0, first = 0, second = 0;
        do {
            each = draw(random, range.low, range.high);
            count = draw(random, 2, 9);
            first = draw(random, 1, each * count - 1);
            // Taking the second share as the rest keeps the sum exact. A split that leaves either
            // child fewer than 2 is drawn again, so the total must be at least 4.
            second = each * count - first;
        } while (each * count > range.most || first < 2 || second < 2);
        const auto [a, b] = two_children(random);
        const Belonging* thing = pick_fitting(random, belongings(), 0, each * count);
        const Thing t = thing != nullptr ? thing->thing : Thing{"练习本", "本"};
        return written(
            {join(a, "有", first, t.measure, t.name, "，", b, "有", second, t.measure,
                  "，两人把它们合起来平均分给", count, "个小朋友，"),
             {{"每人分", asking_word(each * count), std::string(t.measure), join(each)}},
             join("(", first, "+", second, ")÷", count, "=", with_unit(each, t.measure))});
    };
}

// `most` bounds the full capacity. The number already in stops one short of it, so there is room
// for at least one more: 6 shelves of 8 hold 48, and with 30 in place 18 more fit.
ExerciseMaker room_left(StepRange range) {
    return [=](RandomEngine& random) {
        N each = 0, count = 0, in = 0;
        do {
            each = draw(random, range.low, range.high);
            count = draw(random, 2, 9);
            in = draw(random, 1, each * count - 1);
        } while (each * count > range.most);
        const bool shelf = random_index(random, 2) == 0;
        if (shelf)
            return written(
                {join("一个书架有", count, "层，每层放", each, "本书，已经放了", in, "本，"),
                 {{"还能放", asking_word(each * count), "本", join(each * count - in)}},
                 join(each, "×", count, "-", in, "=", with_unit(each * count - in, "本"))});
        return written({join("会议室有", count, "排椅子，每排", each, "把，已经坐了", in, "人，"),
                        {{"还能坐", asking_word(each * count), "人", join(each * count - in)}},
                        join(each, "×", count, "-", in, "=", with_unit(each * count - in, "人"))});
    };
}

// Only the first factor follows the range; the second is drawn from 2 to 12 and the third from 2
// to 9. `most` bounds the final product, so it must be at least four times `low`. The factors 6, 8
// and 5 make 240.
ExerciseMaker times_times(StepRange range) {
    return [=](RandomEngine& random) {
        N a = 0, b = 0, c = 0;
        do {
            a = draw(random, range.low, range.high);
            b = draw(random, 2, 12);
            c = draw(random, 2, 9);
        } while (a * b * c > range.most);
        // The factors keep their order in both tellings: things per small pack, packs per large
        // one and large ones, or things per pupil a day, pupils and days.
        if (random_index(random, 2) == 0) {
            const Nested& n = kNested[random_index(random, kNested.size())];
            const std::string_view m = n.thing.measure;
            return written({join("每", n.small, "装", a, m, n.thing.name, "，每", n.large, "装", b,
                                 n.small, "，"),
                            {{join(c, n.large, "一共装"), "多少", std::string(m), join(a * b * c)}},
                            join(a, "×", b, "×", c, "=", with_unit(a * b * c, m))});
        }
        const Made& made = kMade[random_index(random, kMade.size())];
        const std::string_view m = made.thing.measure;
        return written(
            {join(b, "个同学", made.verb, made.thing.name, "，每人每天", made.verb, a, m, "，"),
             {{join(c, "天一共", made.verb), "多少", std::string(m), join(a * b * c)}},
             join(a, "×", b, "×", c, "=", with_unit(a * b * c, m))});
    };
}

// Multiplies the answer up to the total, which makes both divisions exact: 5 a day for 4 pupils
// over 6 days is 120, and 120÷4÷6=5. `most` bounds that total.
ExerciseMaker divided_twice(StepRange range) {
    return [=](RandomEngine& random) {
        N each = 0, b = 0, c = 0;
        do {
            each = draw(random, range.low, range.high);
            b = draw(random, 2, 9);
            c = draw(random, 2, 9);
        } while (each * b * c > range.most);
        const N all = each * b * c;
        if (random_index(random, 2) == 0) {
            const Made& made = kMade[random_index(random, kMade.size())];
            const std::string_view m = made.thing.measure;
            return written(
                {join(b, "个同学", c, "天一共", made.verb, "了", all, m, made.thing.name, "，"),
                 {{join("平均每人每天", made.verb), asking_word(all), std::string(m), join(each)}},
                 join(all, "÷", b, "÷", c, "=", with_unit(each, m))});
        }
        return written({join("学校买来", all, "本书，先平均分给", b, "个年级，每个年级又平均分给",
                             c, "个班，"),
                        {{"每班分到", "多少", "本", join(each)}},
                        join(all, "÷", b, "÷", c, "=", with_unit(each, "本"))});
    };
}

// The first purchase is price×b, so dividing it by b gives back a whole price: 3 things for 24元
// make 8元 each, and 5 cost 40元.
ExerciseMaker unit_then_total(StepRange range) {
    return [=](RandomEngine& random) {
        N price = 0, b = 0, c = 0;
        do {
            price = draw(random, range.low, range.high);
            b = draw(random, 2, 9);
            // Equal counts are refused because the story would already state the answer. The bound
            // is tested on the larger purchase, so both sums of money stay within `most`.
            c = draw(random, 2, 12);
        } while (b == c || price * std::max(b, c) > range.most);
        const Ware& w = ware_priced(random, price);
        const std::string_view m = w.thing.measure;
        return written(
            {join("买", b, m, "同样的", w.thing.name, "用了", price * b, "元，照这样计算，"),
             {{join("买", c, m, "要"), "多少", "元", join(price * c)}},
             join(price * b, "÷", b, "×", c, "=", with_unit(price * c, "元"))});
    };
}

// The total is pages per day times days, and the new pace must divide it: 12 pages for 10 days is
// 120, and at 15 pages a day that takes 8 days.
ExerciseMaker total_then_unit(StepRange range) {
    return [=](RandomEngine& random) {
        N a = 0, b = 0, c = 0;
        do {
            a = draw(random, range.low, range.high);
            b = draw(random, 2, 30);
            // The new pace is always faster than the old one, so the answer is fewer days than
            // before. `high` serves twice, as the limit of the old pace and as the largest step up
            // from it. Paces that leave a remainder or finish in under 2 days are drawn again.
            c = draw(random, a + 1, a + range.high);
        } while ((a * b) % c != 0 || a * b > range.most || (a * b) / c < 2);
        const std::string_view child = pick(random, children());
        return written(
            {join(child, "看一本故事书，每天看", a, "页，", b, "天看完。如果每天看", c, "页，"),
             {{"", "几", "天能看完", join(a * b / c)}},
             join(a, "×", b, "÷", c, "=", with_unit(a * b / c, "天"))});
    };
}

// Both prices come from the same range and may be equal; `most` bounds the whole bill. For
// example, (45+35)×20=1600.
ExerciseMaker suits(StepRange range) {
    return [=](RandomEngine& random) {
        N top = 0, trousers = 0, count = 0;
        do {
            top = draw(random, range.low, range.high);
            trousers = draw(random, range.low, range.high);
            count = draw(random, 2, 50);
        } while ((top + trousers) * count > range.most);
        return written(
            {join("一套校服，上衣", top, "元，裤子", trousers, "元，学校买了", count, "套，"),
             {{"一共要", "多少", "元", join((top + trousers) * count)}},
             join("(", top, "+", trousers, ")×", count, "=",
                  with_unit((top + trousers) * count, "元"))});
    };
}

}  // namespace qinghe::word_problems
