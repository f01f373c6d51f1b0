/*
 * Makes word problems on decimals, fractions, ratio, percent and simple equations. Each public
 * function returns a closure that draws fresh numbers from the random engine it is given, and
 * holds copies of its settings, so it can outlive the call that made it. Most closures fix the
 * answer or a convenient whole first and work back to the numbers the story tells; the others draw
 * again until the result can be written neatly. Arithmetic is done in exact Fractions or in
 * integers whose divisions leave no remainder. The story, asks and working then go to written().
 */
#include "generators/knowledge/word_problems/quantities.h"

#include <array>

#include "generators/knowledge/word_problems/problem.h"
#include "generators/knowledge/word_problems/scenes.h"
#include "generators/knowledge/word_problems/text_join.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;
using F = Fraction;

// Both ends can be drawn, and low may equal high, which proper() relies on when it is asked for
// one fixed denominator. The bounds are narrowed to 32 bits, so they must fit there.
N draw(RandomEngine& random, N low, N high) {
    return random_between(random, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
}

// A decimal of `places` places from low to high units of its last place, its last digit not
// 0 (so it shows all its places).
F decimal(RandomEngine& random, N low, N high, int places) {
    // The value is drawn as a count of its last place: 25 units at one place is 2.5. A count such
    // as 250 at two places would be printed as 2.5 and lose a place, so it is drawn again.
    N units = draw(random, low, high);
    // A range of nothing but whole tens keeps its draw rather than look on for ever.
    for (int tries = 0; places > 0 && units % 10 == 0 && tries < 64; ++tries)
        units = draw(random, low, high);
    return F(units, power_of_ten(places));
}

// These three short names choose how one and the same Fraction is printed: 3/8 is 0.375 by d, 3/8
// by f and 37.5% by p. The story and its working should use the same one for a quantity, or the
// pupil sees two forms of one number.
std::string d(F value) {
    return decimal_quantity_text(value);
}
std::string f(F value) {
    return quantity_text(value);
}
std::string p(F value) {
    return percent_text(value);
}
// Closes a working with its unit in full-width brackets, as in "2.5+1.3=3.8（米）". Workings whose
// result is a share or a percentage have no unit and are passed on without it.
std::string unit(std::string text, std::string_view u) {
    return join(text, "（", u, "）");
}

bool below(F a, F b) {
    return a < b;
}

// Cheap things priced in 元 and 角 (and 分 with two places), and lengths of things.
struct PricedThing {
    Thing thing;
    N lowest;  // 元
    N highest;
};
// The array size is written out, so a new row needs it raised as well. The bounds are whole 元 for
// any number of places; price_of scales them. Rows with a high top price also bear on priced() and
// on the notes in decimal_left.
constexpr std::array<PricedThing, 8> kPriced = {{
    {{"笔记本", "本"}, 2, 9},
    {{"钢笔", "支"}, 5, 20},
    {{"故事书", "本"}, 8, 30},
    {{"文具盒", "个"}, 10, 30},
    {{"书包", "个"}, 40, 90},
    {{"足球", "个"}, 40, 90},
    {{"水彩笔", "盒"}, 10, 30},
    {{"字典", "本"}, 20, 60},
}};

// Draws until a thing fits the limit. The limit must be at least 9, the lowest top price in the
// table; below that no row qualifies and the loop has no end.
const PricedThing& priced(RandomEngine& random, N most) {
    for (;;) {
        const PricedThing& t = kPriced[random_index(random, kPriced.size())];
        if (t.highest <= most)
            return t;
    }
}

// Scales the row's bounds to units of the last place: a notebook of 2 to 9 元 at one place is drawn
// from 20 to 90 units. As 20 and 90 end in 0 they are drawn again, which leaves 2.1 to 8.9.
F price_of(RandomEngine& random, const PricedThing& t, int places) {
    return decimal(random, t.lowest * power_of_ten(places), t.highest * power_of_ten(places),
                   places);
}

}  // namespace

// --- decimals --------------------------------------------------------------------------

ExerciseMaker decimal_sum(DecimalRange range) {
    return [=](RandomEngine& random) {
        if (random_index(random, 3) == 0) {
            const F a = decimal(random, 10, 9 * power_of_ten(range.places), range.places);
            const F b = decimal(random, 10, 9 * power_of_ten(range.places), range.places);
            return written({join("一根红绳长", d(a), "米，一根黄绳长", d(b), "米，"),
                            {{"两根绳子一共长", "多少", "米", d(a + b)}},
                            unit(join(d(a), "+", d(b), "=", d(a + b)), "米")});
        }
        const std::size_t i = random_index(random, kPriced.size());
        // The step from i is 1 to 7 places round the eight rows, so j cannot come back to i and
        // the two things differ. With i = 6 and a draw of 3, j is 10 % 8 = 2.
        const std::size_t j = (i + 1 + random_index(random, kPriced.size() - 1)) % kPriced.size();
        const PricedThing& x = kPriced[i];
        const PricedThing& y = kPriced[j];
        const F a = price_of(random, x, range.places);
        const F b = price_of(random, y, range.places);
        return written({join("一", x.thing.measure, x.thing.name, d(a), "元，一", y.thing.measure,
                             y.thing.name, d(b), "元，买这两样，"),
                        {{"一共要", "多少", "元", d(a + b)}},
                        unit(join(d(a), "+", d(b), "=", d(a + b)), "元")});
    };
}

ExerciseMaker decimal_left(DecimalRange range) {
    return [=](RandomEngine& random) {
        if (random_index(random, 3) == 0) {
            const N whole = draw(random, 5, 20);
            // At most whole − 1 metres are used, so at least one metre is left over to ask about.
            const F used =
                decimal(random, 10, (whole - 1) * power_of_ten(range.places), range.places);
            return written({join("一根绳子长", whole, "米，用去", d(used), "米，"),
                            {{"还剩", "多少", "米", d(F(whole) - used)}},
                            unit(join(whole, "-", d(used), "=", d(F(whole) - used)), "米")});
        }
        // Half of range.most is the limit on the thing's top price, so range.most has to be 18 or
        // more for priced() to find a row.
        const PricedThing& t = priced(random, range.most / 2);
        const F price = price_of(random, t, range.places);
        N paid = 10;
        // Climbs through 10, 20, 50 and 100 to the first amount above the price: 12.5 is paid with
        // 20 and 62.5 with 100. An equal amount is passed over too, since the change would be 0.
        // The climb stops at 100, so a price of 100 or more would loop for ever; the table's top
        // price is 90.
        while (F(paid) < price || F(paid) == price)
            paid = paid == 10 ? 20 : paid == 20 ? 50 : 100;
        const std::string_view child = pick(random, children());
        return written({join(child, "带了", paid, "元，买一", t.thing.measure, t.thing.name, "用去",
                             d(price), "元，"),
                        {{"还剩", "多少", "元", d(F(paid) - price)}},
                        unit(join(paid, "-", d(price), "=", d(F(paid) - price)), "元")});
    };
}

ExerciseMaker decimal_compare(DecimalRange range) {
    return [=](RandomEngine& random) {
        const auto [first, second] = two_children(random);
        // The bounds are 1.2 to 1.6 metres in units of the last place: 12 to 16 at one place, 120
        // to 160 at two. Multiplying before dividing by 100 keeps the integer division exact for
        // both.
        const F height = decimal(random, 120 * power_of_ten(range.places) / 100,
                                 160 * power_of_ten(range.places) / 100, range.places);
        // At two places the difference is 1 to 20 units, up to 0.19 metres. One place gets its own
        // bounds below, 0.1 to 0.3 metres, because a fifth of 10 units leaves only 1 and 2 to
        // draw.
        F more = decimal(random, 1, power_of_ten(range.places) / 5, range.places);
        if (range.places == 1)
            more = decimal(random, 1, 3, 1);
        if (random_index(random, 2) == 0)
            return written(
                {join(first, "身高", d(height), "米，", second, "比", first, "高", d(more), "米，"),
                 {{join(second, "身高"), "多少", "米", d(height + more)}},
                 unit(join(d(height), "+", d(more), "=", d(height + more)), "米")});
        return written(
            {join(first, "身高", d(height), "米，", second, "比", first, "矮", d(more), "米，"),
             {{join(second, "身高"), "多少", "米", d(height - more)}},
             unit(join(d(height), "-", d(more), "=", d(height - more)), "米")});
    };
}

ExerciseMaker decimal_spent_twice(DecimalRange range) {
    return [=](RandomEngine& random) {
        const N paid = range.most;
        F a = 0, b = 0;
        // Each amount is at most half of what was paid, and the sum must stay strictly below it,
        // so the first story has something left. With 25 paid, two amounts of 12.5 add up to
        // exactly 25 and are drawn again.
        do {
            a = decimal(random, power_of_ten(range.places), paid * power_of_ten(range.places) / 2,
                        range.places);
            b = decimal(random, power_of_ten(range.places), paid * power_of_ten(range.places) / 2,
                        range.places);
        } while (!below(a + b, F(paid)));
        if (random_index(random, 2) == 0)
            return written(
                {join("妈妈带了", paid, "元，买菜用去", d(a), "元，买水果用去", d(b), "元，"),
                 {{"还剩", "多少", "元", d(F(paid) - a - b)}},
                 unit(join(paid, "-", d(a), "-", d(b), "=", d(F(paid) - a - b)), "元")});
        return written(
            {join("食堂有大米", paid, "千克，第一周吃了", d(a), "千克，又买来", d(b), "千克，"),
             {{"现在有大米", "多少", "千克", d(F(paid) - a + b)}},
             unit(join(paid, "-", d(a), "+", d(b), "=", d(F(paid) - a + b)), "千克")});
    };
}

ExerciseMaker decimal_three_prices(DecimalRange range) {
    return [=](RandomEngine& random) {
        // Two of the prices make whole 元: the addition law gathers them.
        const N scale = power_of_ten(range.places);
        const N whole = draw(random, 10, 30);
        const F a = decimal(random, scale, (whole - 1) * scale, range.places);
        // As a and b add up to a whole number, b ends in a nonzero digit just as a does. The story
        // and the working put c between them, so the pupil has to find the pair: 12.6+5.3+7.4 is
        // 20+5.3 = 25.3.
        const F b = F(whole) - a;
        const F c = decimal(random, scale, 9 * scale, 1);
        return written({join("一本书", d(a), "元，一个书包", d(c), "元，一支钢笔", d(b), "元，"),
                        {{"买这三样一共要", "多少", "元", d(a + b + c)}},
                        unit(join(d(a), "+", d(c), "+", d(b), "=", d(a + b + c)), "元")});
    };
}

ExerciseMaker decimal_used_twice(DecimalRange range) {
    return [=](RandomEngine& random) {
        const N scale = power_of_ten(range.places);
        const N whole = draw(random, 10, 30);
        // The total used is drawn before its two parts. It is at least 3, so that both parts can
        // be over one metre, and at most whole − 2, so that two metres or more remain. With 20
        // metres, 8 used and a = 3.4, b is 4.6 and the working is 20-(3.4+4.6)=12.
        const N used = draw(random, 3, whole - 2);
        const F a = decimal(random, scale, (used - 1) * scale, range.places);
        const F b = F(used) - a;
        return written(
            {join("一根绳子长", whole, "米，第一次用去", d(a), "米，第二次用去", d(b), "米，"),
             {{"还剩", "多少", "米", d(F(whole) - a - b)}},
             unit(join(whole, "-(", d(a), "+", d(b), ")=", d(F(whole) - a - b)), "米")});
    };
}

// Either a price or a weight is multiplied by a whole count. The product is exact in Fraction, and
// d drops a zero at its end: 2.5×4 is written as 10.
ExerciseMaker decimal_times_whole() {
    return [](RandomEngine& random) {
        const N count = draw(random, 2, 12);
        if (random_index(random, 2) == 0) {
            const PricedThing& t = kPriced[random_index(random, kPriced.size())];
            const F price = price_of(random, t, 1);
            return written({join("一", t.thing.measure, t.thing.name, d(price), "元，买", count,
                                 t.thing.measure, "，"),
                            {{"要", "多少", "元", d(price * F(count))}},
                            unit(join(d(price), "×", count, "=", d(price * F(count))), "元")});
        }
        const F weight = decimal(random, 105, 500, 1);
        return written({join("每袋大米重", d(weight), "千克，", count, "袋大米"),
                        {{"一共重", "多少", "千克", d(weight * F(count))}},
                        unit(join(d(weight), "×", count, "=", d(weight * F(count))), "千克")});
    };
}

ExerciseMaker decimal_times_decimal() {
    return [](RandomEngine& random) {
        // Prices run from 2.5 to 14.9 元 and weights from 1.1 to 5.9 千克, each with one place. Their
        // product has at most two, so it can be paid in 分: 3.5×2.4=8.4.
        const F price = decimal(random, 25, 150, 1);
        const F weight = decimal(random, 11, 59, 1);
        static constexpr std::array<std::string_view, 5> kFruit = {"苹果", "香蕉", "橘子", "葡萄",
                                                                   "西瓜"};
        const std::string_view fruit = kFruit[random_index(random, kFruit.size())];
        return written({join("每千克", fruit, d(price), "元，买", d(weight), "千克，"),
                        {{"要", "多少", "元", d(price * weight)}},
                        unit(join(d(price), "×", d(weight), "=", d(price * weight)), "元")});
    };
}

ExerciseMaker decimal_suits() {
    return [](RandomEngine& random) {
        const N whole = draw(random, 70, 150);
        // The price of the whole suit is drawn first and then split, with at least 30 元 for each
        // piece. The bracket therefore adds up to a whole number: 62.5 and 37.5 make 100, and 12
        // suits cost 1200 元.
        const F top = decimal(random, 300, whole * 10 - 300, 1);
        const F trousers = F(whole) - top;
        const N count = draw(random, 2, 50);
        return written(
            {join("一套校服，上衣", d(top), "元，裤子", d(trousers), "元，买", count, "套，"),
             {{"一共要", "多少", "元", d(F(whole * count))}},
             unit(join("(", d(top), "+", d(trousers), ")×", count, "=", whole * count), "元")});
    };
}

ExerciseMaker decimal_journey() {
    return [](RandomEngine& random) {
        // The speed is 40.5 to 95.5 千米 an hour and the time 1.1 to 5.9 hours, both with one place,
        // so the distance needs no more than two: 60.5×1.2=72.6.
        const F v = decimal(random, 405, 955, 1);
        const F t = decimal(random, 11, 59, 1);
        return written({join("一辆汽车每小时行驶", d(v), "千米，", d(t), "小时"),
                        {{"行驶", "多少", "千米", d(v * t)}},
                        unit(join(d(v), "×", d(t), "=", d(v * t)), "千米")});
    };
}

ExerciseMaker decimal_by_whole() {
    return [](RandomEngine& random) {
        const N count = draw(random, 2, 9);
        // The quotient is drawn and the total is made from it, so the division comes out with one
        // place at most: 2.4 for each of 5 gives 12 in the story and 12÷5=2.4 in the working.
        const F each = decimal(random, 12, 150, 1);
        if (random_index(random, 2) == 0)
            return written({join("妈妈买", count, "千克苹果用了", d(each * F(count)), "元，"),
                            {{"每千克苹果", "多少", "元", d(each)}},
                            unit(join(d(each * F(count)), "÷", count, "=", d(each)), "元")});
        return written({join(count, "个同样的书包一共重", d(each * F(count)), "千克，"),
                        {{"每个书包重", "多少", "千克", d(each)}},
                        unit(join(d(each * F(count)), "÷", count, "=", d(each)), "千克")});
    };
}

ExerciseMaker whole_by_decimal() {
    return [](RandomEngine& random) {
        static constexpr std::array<N, 6> kBottles = {25, 4, 5, 75, 8, 6};  // 0.25 … 0.6 千克
        for (;;) {
            const N units = kBottles[random_index(random, kBottles.size())];
            // Entries below 10 are tenths and the rest hundredths: 4 is 0.4 and 25 is 0.25. A new
            // entry has to follow this split, or it changes its size tenfold.
            const F each = units < 10 ? F(units, 10) : F(units, 100);
            const N bottles = draw(random, 4, 40);
            const F all = each * F(bottles);
            // Only whole totals of oil are kept: 0.25×12=3 passes, 0.25×6=1.5 is drawn again. The
            // number of bottles is whole from the start, so the division has no remainder.
            if (!all.is_whole())
                continue;
            return written({join("每个瓶子装", d(each), "千克油，", d(all), "千克油"),
                            {{"可以装", "多少", "瓶", join(bottles)}},
                            unit(join(d(all), "÷", d(each), "=", bottles), "瓶")});
        }
    };
}

ExerciseMaker speed_by_decimal_time() {
    return [](RandomEngine& random) {
        for (;;) {
            const N v = draw(random, 40, 100);
            const F t = decimal(random, 12, 60, 1);
            const F all = F(v) * t;
            // The speed is drawn and the distance made from it, which has to be whole: 60×2.5=150
            // is kept, 41×2.5=102.5 is not. A speed that is a multiple of 10 passes with any time,
            // so the loop finds an end.
            if (!all.is_whole())
                continue;
            return written({join("一辆汽车", d(t), "小时行驶了", d(all), "千米，"),
                            {{"平均每小时行驶", "多少", "千米", join(v)}},
                            unit(join(d(all), "÷", d(t), "=", v), "千米")});
        }
    };
}

// --- fractions -------------------------------------------------------------------------

namespace {

// A proper fraction a/n, in lowest terms when asked.
F proper(RandomEngine& random, N low_denominator, N high_denominator, bool lowest) {
    // The low denominator must be 2 or more, since the numerator is drawn from 1 to n − 1. When
    // lowest terms are asked for, a pair such as 4/6 is thrown away whole, not reduced, so the
    // denominator stays within the range given.
    for (;;) {
        const N n = draw(random, low_denominator, high_denominator);
        const N a = draw(random, 1, n - 1);
        if (!lowest || gcd(a, n) == 1)
            return F(a, n);
    }
}

}  // namespace

ExerciseMaker fractions_of_one_whole(bool lowest_terms_only) {
    return [=](RandomEngine& random) {
        for (;;) {
            const N n = draw(random, 3, 10);
            const N a = draw(random, 1, n - 2);
            // b stops at n − 1 − a, so the two children together leave at least one piece of the
            // cake. For n = 3 both numerators can only be 1.
            const N b = draw(random, 1, n - 1 - a);
            // The flag concerns the sum only. 1/8+3/8 is 4/8, which would be written as 1/2; with
            // the flag set it is drawn again, so the answer keeps the story's denominator.
            if (lowest_terms_only && gcd(a + b, n) != 1)
                continue;
            const auto [first, second] = two_children(random);
            return written({join("一块蛋糕，", first, "吃了它的", a, "/", n, "，", second,
                                 "吃了它的", b, "/", n, "，"),
                            {{"两人一共吃了这块蛋糕的", "几分之几", "", f(F(a + b, n))}},
                            join(a, "/", n, "+", b, "/", n, "=", f(F(a + b, n)))});
        }
    };
}

ExerciseMaker fraction_left_of_one(bool lowest_terms_only) {
    return [=](RandomEngine& random) {
        for (;;) {
            const N n = draw(random, 3, 10);
            const N a = draw(random, 1, n - 1);
            // Tests the part that is left, not the part used: of 8 pieces with 2 used, 6/8 remain,
            // which would be written as 3/4 and is drawn again under the flag.
            if (lowest_terms_only && gcd(n - a, n) != 1)
                continue;
            static constexpr std::array<std::string_view, 3> kWholes = {"一张纸", "一个西瓜",
                                                                        "一条路"};
            const std::string_view whole = kWholes[random_index(random, kWholes.size())];
            // The verb follows from the whole picked above by its text. The last branch takes
            // everything else, so a fourth whole needs a branch of its own or it will be 修了.
            const std::string_view did = whole == "一张纸"     ? "用了"
                                         : whole == "一个西瓜" ? "吃了"
                                                               : "修了";
            return written({join(whole, "，", did, "它的", a, "/", n, "，"),
                            {{"还剩它的", "几分之几", "", f(F(n - a, n))}},
                            join("1-", a, "/", n, "=", f(F(n - a, n)))});
        }
    };
}

ExerciseMaker fraction_cups(bool same_denominator) {
    return [=](RandomEngine& random) {
        for (;;) {
            // The same denominator written as drawn (3/8+1/8), or two in lowest terms.
            const N n = draw(random, 4, 12);
            const F a =
                same_denominator ? F(draw(random, 1, n - 1), n) : proper(random, 2, 9, true);
            const F b =
                same_denominator ? F(draw(random, 1, n - 1), n) : proper(random, 2, 9, true);
            // A sum below 1 keeps both drinks inside one cup. Two different denominators are
            // required only when the caller did not ask for the same one, so that the pupil has to
            // find a common denominator.
            if (!(a + b < F(1)) || (!same_denominator && a.denominator() == b.denominator()))
                continue;
            // Fraction holds its value reduced, so the drawn denominator has to be put back for
            // the text. 2/8 is held as 1/4; with n = 8 the numerator becomes 1×(8/4) = 2 and the
            // text is "2/8" again. The result goes through f and stays in lowest terms.
            const auto text = [&](F x) {
                return same_denominator ? join(x.numerator() * (n / x.denominator()), "/", n)
                                        : f(x);
            };
            if (random_index(random, 2) == 0)
                return written(
                    {join("一杯果汁，小明第一次喝了", text(a), "杯，第二次喝了", text(b), "杯，"),
                     {{"两次一共喝了", "多少", "杯", f(a + b)}},
                     unit(join(text(a), "+", text(b), "=", f(a + b)), "杯")});
            // The subtraction story needs a strictly larger first amount. If it fails, everything
            // is drawn again, including the choice between the two stories.
            if (!(b < a))
                continue;
            return written({join("一桶水，上午用去", text(a), "桶，下午用去", text(b), "桶，"),
                            {{"上午比下午多用去", "多少", "桶", f(a - b)}},
                            unit(join(text(a), "-", text(b), "=", f(a - b)), "桶")});
        }
    };
}

ExerciseMaker fraction_of_field(bool same_denominator) {
    return [=](RandomEngine& random) {
        for (;;) {
            const F a = proper(random, 2, 9, true);
            // Passing a's denominator as both bounds fixes it for b, while b is still in lowest
            // terms. When a is 1/2, b can only be 1/2 as well; the sum is then 1 and the next
            // round starts with a new a.
            const F b = same_denominator ? proper(random, a.denominator(), a.denominator(), true)
                                         : proper(random, 2, 9, true);
            if (!(a + b < F(1)) || (!same_denominator && a.denominator() == b.denominator()))
                continue;
            return written({join("一块地，", f(a), "种玉米，", f(b), "种大豆，"),
                            {{"种玉米和大豆的面积一共占这块地的", "几分之几", "", f(a + b)}},
                            join(f(a), "+", f(b), "=", f(a + b))});
        }
    };
}

ExerciseMaker fraction_days_left() {
    return [](RandomEngine& random) {
        for (;;) {
            const F a = proper(random, 2, 8, true);
            const F b = proper(random, 2, 8, true);
            // Something must remain of the book, and the two denominators must differ: 1/2 and 1/3
            // leave 1-1/2-1/3=1/6. Here the ask has words after its result too, so the 答 reads
            // 还剩全书的1/6没看.
            if (!(a + b < F(1)) || a.denominator() == b.denominator())
                continue;
            return written(
                {join("一本书，第一天看了全书的", f(a), "，第二天看了全书的", f(b), "，"),
                 {{"还剩全书的", "几分之几", "没看", f(F(1) - a - b)}},
                 join("1-", f(a), "-", f(b), "=", f(F(1) - a - b))});
        }
    };
}

ExerciseMaker fraction_rope_left() {
    return [](RandomEngine& random) {
        for (;;) {
            const F a = proper(random, 2, 9, true);
            const F b = proper(random, 2, 12, true);
            // The piece cut off must be strictly shorter than the rope, and the denominators must
            // differ: 3/4-1/6=7/12.
            if (!(b < a) || a.denominator() == b.denominator())
                continue;
            return written({join("一根绳子长", f(a), "米，剪去", f(b), "米，"),
                            {{"还剩", "多少", "米", f(a - b)}},
                            unit(join(f(a), "-", f(b), "=", f(a - b)), "米")});
        }
    };
}

ExerciseMaker fraction_times_whole() {
    return [](RandomEngine& random) {
        // Only the fraction for one bottle or one day is below 1. The product may pass 1 and is
        // then written as an improper fraction or a whole number: 3/4×6=9/2, 5/6×6=5.
        const F a = proper(random, 3, 10, true);
        const N days = draw(random, 2, 9);
        if (random_index(random, 3) == 0)
            return written({join("每个瓶子装", f(a), "升水，", days, "个瓶子"),
                            {{"一共装", "多少", "升", f(a * F(days))}},
                            unit(join(f(a), "×", days, "=", f(a * F(days))), "升")});
        return written({join("一个小朋友每天喝", f(a), "升牛奶，", days, "天"),
                        {{"喝", "多少", "升", f(a * F(days))}},
                        unit(join(f(a), "×", days, "=", f(a * F(days))), "升")});
    };
}

ExerciseMaker fraction_times_fraction() {
    return [](RandomEngine& random) {
        const F a = proper(random, 2, 9, true);
        const F b = proper(random, 2, 9, true);
        // In both stories the second fraction is a share of the first quantity and carries no
        // unit, so only the product gets one. The result is reduced: 2/3×3/4=1/2.
        if (random_index(random, 2) == 0)
            return written({join("一块地", f(a), "公顷，其中", f(b), "种蔬菜，"),
                            {{"种蔬菜", "多少", "公顷", f(a * b)}},
                            unit(join(f(a), "×", f(b), "=", f(a * b)), "公顷")});
        return written({join("一根绳子长", f(a), "米，用去了它的", f(b), "，"),
                        {{"用去了", "多少", "米", f(a * b)}},
                        unit(join(f(a), "×", f(b), "=", f(a * b)), "米")});
    };
}

ExerciseMaker decimal_times_fraction() {
    return [](RandomEngine& random) {
        for (;;) {
            const F weight = decimal(random, 15, 95, 1);
            const F part = proper(random, 2, 9, true);
            const F used = weight * part;
            // A weight a pupil writes as a decimal.
            if (decimal_quantity_text(used).find('/') != std::string::npos)
                continue;
            if (random_index(random, 3) == 0)
                return written({join("一根绳子长", d(weight), "米，用去了它的", f(part), "，"),
                                {{"用去", "多少", "米", d(used)}},
                                unit(join(d(weight), "×", f(part), "=", d(used)), "米")});
            return written({join("一袋面粉重", d(weight), "千克，用去了它的", f(part), "，"),
                            {{"用去", "多少", "千克", d(used)}},
                            unit(join(d(weight), "×", f(part), "=", d(used)), "千克")});
        }
    };
}

namespace {

// A whole quantity and a fraction of it that is whole too.
struct WholePart {
    N whole;
    F part;
};
WholePart whole_and_part(RandomEngine& random, N low, N high) {
    for (;;) {
        const F part = proper(random, 2, 12, true);
        // Building the whole as a multiple of the denominator is what makes the part a whole
        // number: 3/8 with a draw of 15 gives 120, and the part is 45. With denominators from 2 to
        // 12 the whole lies between 2×low and 12×high.
        const N whole = draw(random, low, high) * part.denominator();
        if (whole >= low * 2)
            return {whole, part};
    }
}

}  // namespace

ExerciseMaker part_of_quantity() {
    return [](RandomEngine& random) {
        const auto [whole, part] = whole_and_part(random, 10, 40);
        // The numerator alone is the full value here, because whole_and_part gives a whole that
        // the denominator divides. The same holds where whole_from_rest and whole_from_part read a
        // numerator.
        const N result = (F(whole) * part).numerator();
        switch (random_index(random, 3)) {
            case 0:
                return written({join("六年级有学生", whole, "人，其中男生占", f(part), "，"),
                                {{"男生有", "多少", "人", join(result)}},
                                unit(join(whole, "×", f(part), "=", result), "人")});
            case 1:
                return written({join("一本书有", whole, "页，小明已经看了全书的", f(part), "，"),
                                {{"小明看了", "多少", "页", join(result)}},
                                unit(join(whole, "×", f(part), "=", result), "页")});
            default:
                return written(
                    {join("果园里有苹果树", whole, "棵，梨树的棵数是苹果树的", f(part), "，"),
                     {{"梨树有", "多少", "棵", join(result)}},
                     unit(join(whole, "×", f(part), "=", result), "棵")});
        }
    };
}

ExerciseMaker quantity_changed_by_fraction() {
    return [](RandomEngine& random) {
        // A price cut or a growth of a small part: 1/10 to 1/3, 2/5.
        static constexpr std::array<std::array<N, 2>, 8> kParts = {
            {{1, 10}, {1, 8}, {1, 5}, {1, 4}, {1, 3}, {2, 5}, {3, 10}, {1, 6}}};
        const auto [top, bottom] = kParts[random_index(random, kParts.size())];
        const F part(top, bottom);
        if (random_index(random, 2) == 0) {
            // The factor `bottom` makes the new price whole for every row of the table: 2/5 with a
            // draw of 6 gives 300 元, and 300×(1-2/5)=180. The trees below use the same factor with
            // 5 in place of 10.
            const N whole = draw(random, 2, 40) * bottom * 10;
            const N now = (F(whole) * (F(1) - part)).numerator();
            return written({join("一台冰箱原价", whole, "元，现在降价", f(part), "，"),
                            {{"现价", "多少", "元", join(now)}},
                            unit(join(whole, "×(1-", f(part), ")=", now), "元")});
        }
        const N whole = draw(random, 2, 50) * bottom * 5;
        const N now = (F(whole) * (F(1) + part)).numerator();
        return written({join("学校去年植树", whole, "棵，今年比去年多植树", f(part), "，"),
                        {{"今年植树", "多少", "棵", join(now)}},
                        unit(join(whole, "×(1+", f(part), ")=", now), "棵")});
    };
}

ExerciseMaker fraction_by_whole() {
    return [](RandomEngine& random) {
        // The quotient may be any fraction in lowest terms, so nothing is drawn again: 3/4÷6=1/8.
        const F all = proper(random, 2, 9, true);
        const N cups = draw(random, 2, 6);
        if (random_index(random, 3) == 0)
            return written({join("把一根", f(all), "米长的绳子平均剪成", cups, "段，"),
                            {{"每段长", "多少", "米", f(all / F(cups))}},
                            unit(join(f(all), "÷", cups, "=", f(all / F(cups))), "米")});
        return written({join("把", f(all), "升果汁平均倒入", cups, "个杯子，"),
                        {{"每杯", "多少", "升", f(all / F(cups))}},
                        unit(join(f(all), "÷", cups, "=", f(all / F(cups))), "升")});
    };
}

ExerciseMaker whole_by_fraction() {
    return [](RandomEngine& random) {
        for (;;) {
            const F time = proper(random, 2, 6, true);
            // Speeds are multiples of 5 from 20 to 100, and the distance has to be whole:
            // 75×2/3=50 is kept, 65×3/4 is not. The working then runs backwards, 50÷2/3=75.
            const N v = draw(random, 4, 20) * 5;
            const F distance = F(v) * time;
            if (!distance.is_whole())
                continue;
            // Pages read in an hour are kept to 60 or fewer. A faster draw is not lost but goes on
            // to the car story.
            if (random_index(random, 3) == 0 && v <= 60)
                return written({join("小明", f(time), "小时看了", f(distance), "页书，"),
                                {{"他每小时看", "多少", "页", join(v)}},
                                unit(join(f(distance), "÷", f(time), "=", v), "页")});
            return written({join("一辆汽车", f(time), "小时行驶", f(distance), "千米，"),
                            {{"每小时行驶", "多少", "千米", join(v)}},
                            unit(join(f(distance), "÷", f(time), "=", v), "千米")});
        }
    };
}

ExerciseMaker whole_from_rest() {
    return [](RandomEngine& random) {
        // The original amount is drawn and hidden, and the story tells only what is left. With 30
        // 千克 and 2/5 used, 18 are left and the working is 18÷(1-2/5)=30.
        const auto [whole, used] = whole_and_part(random, 3, 20);
        const N left = (F(whole) * (F(1) - used)).numerator();
        return written({join("一桶油用去", f(used), "后还剩", left, "千克，"),
                        {{"这桶油原来有", "多少", "千克", join(whole)}},
                        unit(join(left, "÷(1-", f(used), ")=", whole), "千克")});
    };
}

ExerciseMaker whole_from_part() {
    return [](RandomEngine& random) {
        const auto [whole, part] = whole_and_part(random, 5, 40);
        const N known = (F(whole) * part).numerator();
        // The weight story is told only when the father has 40 to 90 千克 and the child 20 to 45,
        // for example 30÷5/12=72. Any other draw goes to the book story, which takes every pair.
        if (random_index(random, 2) == 0 && whole <= 90 && whole >= 40 && known >= 20 &&
            known <= 45)
            return written({join("小明的体重是", known, "千克，是爸爸体重的", f(part), "，"),
                            {{"爸爸体重", "多少", "千克", join(whole)}},
                            unit(join(known, "÷", f(part), "=", whole), "千克")});
        return written({join("一本书看了", known, "页，正好看了全书的", f(part), "，"),
                        {{"这本书有", "多少", "页", join(whole)}},
                        unit(join(known, "÷", f(part), "=", whole), "页")});
    };
}

// --- ratio and percent -----------------------------------------------------------------

ExerciseMaker shared_by_ratio() {
    return [](RandomEngine& random) {
        for (;;) {
            const N a = draw(random, 1, 9);
            const N b = draw(random, 1, 9);
            // The ratio must be in lowest terms, which leaves 1：1 as the one equal pair to shut
            // out by name.
            if (gcd(a, b) != 1 || a == b)
                continue;
            // The total is a multiple of a + b, so both shares are whole. For 3：2 and a draw of 10
            // the total is 50, and the first share is 50×3÷(3+2)=30.
            const N all = (a + b) * draw(random, 5, 60);
            const N part = all / (a + b) * a;
            if (random_index(random, 2) == 0)
                return written(
                    {join("一种饮料由果汁和水按", a, "：", b, "配成，配", all, "毫升饮料，"),
                     {{"需要果汁", "多少", "毫升", join(part)}},
                     unit(join(all, "×", a, "÷(", a, "+", b, ")=", part), "毫升")});
            return written({join("把", all, "本书按", a, "：", b, "分给一班和二班，"),
                            {{"一班分到", "多少", "本", join(part)}},
                            unit(join(all, "×", a, "÷(", a, "+", b, ")=", part), "本")});
        }
    };
}

namespace {

constexpr std::array<std::string_view, 10> kDigitsChinese = {"零", "一", "二", "三", "四",
                                                             "五", "六", "七", "八", "九"};

// 85 as 八五折, 90 as 九折.
std::string discount_text(N percent) {
    // The tens digit is an index into the table, so the percent must be between 0 and 99; 100
    // would read past its end. A zero in the units is left unsaid.
    std::string text(kDigitsChinese[static_cast<std::size_t>(percent / 10)]);
    if (percent % 10 != 0)
        text += kDigitsChinese[static_cast<std::size_t>(percent % 10)];
    return text + "折";
}

}  // namespace

ExerciseMaker part_by_ratio() {
    return [](RandomEngine& random) {
        for (;;) {
            const N a = draw(random, 2, 9);
            const N b = draw(random, 2, 9);
            const N each = draw(random, 2, 10);
            // A class of 20 to 50.
            if (gcd(a, b) != 1 || (a + b) * each > 50 || (a + b) * each < 20)
                continue;
            return written(
                {join("六（1）班男生和女生人数的比是", a, "：", b, "，男生有", a * each, "人，"),
                 {{"女生有", "多少", "人", join(b * each)}},
                 unit(join(a * each, "÷", a, "×", b, "=", b * each), "人")});
        }
    };
}

ExerciseMaker price_before_discount() {
    return [](RandomEngine& random) {
        for (;;) {
            const N percent = draw(random, 5, 9) * 10;
            // The price before the discount is the answer, so it is drawn first. A multiple of 20
            // times a multiple of 10 divides by 100 exactly: 320 at 70% is 224, and 224÷70%=320.
            const N price = draw(random, 5, 40) * 20;
            if ((price * percent) % 100 != 0)
                continue;
            return written(
                {join("一件衣服打", discount_text(percent), "后是", price * percent / 100, "元，"),
                 {{"这件衣服原价", "多少", "元", join(price)}},
                 unit(join(price * percent / 100, "÷", percent, "%=", price), "元")});
        }
    };
}

ExerciseMaker rate_of() {
    return [](RandomEngine& random) {
        for (;;) {
            // A `continue` inside this switch goes on with the enclosing for loop, so a failed
            // draw also picks the kind of rate anew. In all three cases `some` stays below `all`,
            // which keeps the rate under 100%.
            switch (random_index(random, 3)) {
                case 0: {
                    // A class of 20 to 50.
                    static constexpr std::array<N, 4> kClasses = {20, 25, 40, 50};
                    const N all = kClasses[random_index(random, kClasses.size())];
                    const N some = draw(random, all * 8 / 10, all - 1);
                    // Keeps whole percentages only. In a class of 40, 38 present is 95% and is
                    // kept, while 35 would be 87.5% and is drawn again.
                    if (!(F(some * 100, all)).is_whole())
                        continue;
                    return written({join("六（1）班有", all, "人，今天有", some, "人出勤，"),
                                    {{"出勤率是", "多少", "", p(F(some, all))}},
                                    join(some, "÷", all, "=", p(F(some, all)))});
                }
                case 1: {
                    const N all = draw(random, 1, 5) * 100;
                    // At least 70% of the seeds sprout, and the count must give a whole
                    // percentage: 276 of 300 is 92%. The parts in the next case start at 90%.
                    const N some = draw(random, all * 7 / 10, all - 1);
                    if ((some * 100) % all != 0)
                        continue;
                    return written({join("做发芽试验，", all, "粒种子有", some, "粒发芽了，"),
                                    {{"发芽率是", "多少", "", p(F(some, all))}},
                                    join(some, "÷", all, "=", p(F(some, all)))});
                }
                default: {
                    const N all = draw(random, 1, 10) * 100;
                    const N some = draw(random, all * 9 / 10, all - 1);
                    if ((some * 100) % all != 0)
                        continue;
                    return written({join("工厂做了", all, "个零件，合格的有", some, "个，"),
                                    {{"合格率是", "多少", "", p(F(some, all))}},
                                    join(some, "÷", all, "=", p(F(some, all)))});
                }
            }
        }
    };
}

namespace {

// A whole amount and a percentage of it that is a whole number.
struct WholePercent {
    N whole;
    N percent;
};
WholePercent whole_and_percent(RandomEngine& random, N low, N high) {
    for (;;) {
        // Percentages go from 5 to 50 in fives and wholes in steps of 20, and 5×20 is 100, so a
        // percentage of the whole is a whole number. The bounds are in twenties: low 5 means an
        // amount of at least 100.
        const N percent = draw(random, 1, 10) * 5;
        const N whole = draw(random, low, high) * 20;
        if ((whole * percent) % 100 == 0)
            return {whole, percent};
    }
}

}  // namespace

ExerciseMaker percent_of_quantity() {
    return [](RandomEngine& random) {
        const auto [whole, percent] = whole_and_percent(random, 5, 50);
        // Multiplying comes before dividing: percent / 100 on its own would be 0 in integers. For
        // 240 and 35% this is 8400 / 100 = 84.
        const N part = whole * percent / 100;
        return written({join("学校有学生", whole, "人，其中", percent, "%参加了兴趣小组，"),
                        {{"参加兴趣小组的有", "多少", "人", join(part)}},
                        unit(join(whole, "×", percent, "%=", part), "人")});
    };
}

ExerciseMaker quantity_changed_by_percent() {
    return [](RandomEngine& random) {
        const auto [whole, percent] = whole_and_percent(random, 5, 100);
        if (random_index(random, 2) == 0) {
            // Uses the percentage that remains, or below the one grown to, in a single exact
            // division: 400 less 15% is 400×85/100 = 340, and 15% more is 460.
            const N now = whole * (100 - percent) / 100;
            return written({join("一件衣服原价", whole, "元，现价比原价降低了", percent, "%，"),
                            {{"现价", "多少", "元", join(now)}},
                            unit(join(whole, "×(1-", percent, "%)=", now), "元")});
        }
        const N now = whole * (100 + percent) / 100;
        return written({join("某校去年植树", whole, "棵，今年比去年多植树", percent, "%，"),
                        {{"今年植树", "多少", "棵", join(now)}},
                        unit(join(whole, "×(1+", percent, "%)=", now), "棵")});
    };
}

ExerciseMaker percent_more_than() {
    return [](RandomEngine& random) {
        const auto [whole, percent] = whole_and_percent(random, 5, 50);
        // The percentage is the answer, so the new amount is made from it and the pupil goes back:
        // 400 and 15% give 460 in the story, and the working is (460-400)÷400=15%.
        const N now = whole * (100 + percent) / 100;
        return written({join("某校去年植树", whole, "棵，今年植树", now, "棵，"),
                        {{"今年比去年多植树", "百分之几", "", join(percent, "%")}},
                        join("(", now, "-", whole, ")÷", whole, "=", percent, "%")});
    };
}

ExerciseMaker discount() {
    return [](RandomEngine& random) {
        for (;;) {
            // One branch gives the round discounts from 50 to 90, the other steps of five from 60
            // to 95, which brings in two-digit names such as 八五折. The percent must stay below 100
            // for discount_text. 240 元 at 85% is 204 元.
            const N percent =
                random_index(random, 2) == 0 ? draw(random, 5, 9) * 10 : draw(random, 12, 19) * 5;
            const N price = draw(random, 5, 40) * 20;
            if ((price * percent) % 100 != 0 || percent >= 100)
                continue;
            return written(
                {join("一件上衣原价", price, "元，现在打", discount_text(percent), "出售，"),
                 {{"现价", "多少", "元", join(price * percent / 100)}},
                 unit(join(price, "×", percent, "%=", price * percent / 100), "元")});
        }
    };
}

ExerciseMaker harvest_by_tenths() {
    return [](RandomEngine& random) {
        const N tenths = draw(random, 1, 4);
        // A multiple of 10, so that a change by tenths stays whole: 250 with 二成 more is 250×12/10
        // = 300. The story says 成, and the working writes the same change as a percentage, 20%.
        const N last = draw(random, 10, 300) * 10;
        const std::string word = join(kDigitsChinese[static_cast<std::size_t>(tenths)], "成");
        if (random_index(random, 2) == 0)
            return written(
                {join("某村去年小麦产量是", last, "吨，今年比去年增产", word, "，"),
                 {{"今年产量是", "多少", "吨", join(last * (10 + tenths) / 10)}},
                 unit(join(last, "×(1+", tenths * 10, "%)=", last * (10 + tenths) / 10), "吨")});
        return written(
            {join("某村去年用电", last, "千瓦时，今年比去年节约", word, "，"),
             {{"今年用电", "多少", "千瓦时", join(last * (10 - tenths) / 10)}},
             unit(join(last, "×(1-", tenths * 10, "%)=", last * (10 - tenths) / 10), "千瓦时")});
    };
}

ExerciseMaker interest() {
    return [](RandomEngine& random) {
        static constexpr std::array<N, 5> kRates = {150, 175, 225, 275, 300};  // hundredths of %
        for (;;) {
            const N principal = draw(random, 1, 50) * 1000;
            const N years = draw(random, 1, 5);
            const N rate = kRates[random_index(random, kRates.size())];
            // The divisor 10000 takes off both the percent and the hundredths in which the rates
            // are held. 3000 元 at 275, that is 2.75%, for 2 years gives 3000×275×2/10000 = 165 元.
            const F interest_value = F(principal * rate * years, 10000);
            if (!(interest_value * F(100)).is_whole())
                continue;
            return written(
                {join("王叔叔把", principal, "元存入银行，定期", years, "年，年利率是",
                      d(F(rate, 100)), "%，"),
                 {{"到期可得利息", "多少", "元", d(interest_value)}},
                 unit(join(principal, "×", d(F(rate, 100)), "%×", years, "=", d(interest_value)),
                      "元")});
        }
    };
}

ExerciseMaker tax() {
    return [](RandomEngine& random) {
        // The turnover is in 万元, and so is the tax. Dividing by 100 gives at most two places:
        // 35×4%=1.4.
        const N turnover = draw(random, 5, 90);
        const N percent = draw(random, 1, 6);
        return written(
            {join("饭店八月份营业额是", turnover, "万元，按营业额的", percent, "%缴纳税款，"),
             {{"应缴税", "多少", "万元", d(F(turnover * percent, 100))}},
             unit(join(turnover, "×", percent, "%=", d(F(turnover * percent, 100))), "万元")});
    };
}

ExerciseMaker two_percent_steps() {
    return [](RandomEngine& random) {
        const N price = draw(random, 10, 80) * 100;
        const N first = draw(random, 1, 3) * 10;
        const N second = draw(random, 8, 9) * 10;
        // Evaluated from left to right, with both divisions exact: the price is a multiple of 100,
        // and both remaining percentages are multiples of 10. 3000 元 less 20% is 2400, and 九折 of
        // that is 2160.
        const N now = price * (100 - first) / 100 * second / 100;
        return written({join("一台电脑原价", price, "元，先降价", first, "%，再打",
                             discount_text(second), "，"),
                        {{"现价", "多少", "元", join(now)}},
                        unit(join(price, "×(1-", first, "%)×", second, "%=", now), "元")});
    };
}

ExerciseMaker gear_turns() {
    return [](RandomEngine& random) {
        // The front gear is made as a multiple of the back one, so one turn of the pedals gives a
        // whole number of wheel turns: 48÷16=3.
        const N back = draw(random, 12, 24);
        const N turns = draw(random, 2, 4);
        return written(
            {join("自行车前齿轮有", back * turns, "个齿，后齿轮有", back, "个齿，蹬一圈，"),
             {{"后轮转", "几", "圈", join(turns)}},
             unit(join(back * turns, "÷", back, "=", turns), "圈")});
    };
}

ExerciseMaker times_as_long() {
    return [](RandomEngine& random) {
        // The longer rope is built from the shorter one and the answer, so the division has no
        // remainder: 7 metres and 4 times give 28÷7=4.
        const N short_one = draw(random, 2, 20);
        const N times = draw(random, 2, 9);
        return written({join("一根绳子长", short_one * times, "米，另一根长", short_one, "米，"),
                        {{"长的是短的", "几", "倍", join(times)}},
                        unit(join(short_one * times, "÷", short_one, "=", times), "倍")});
    };
}

// --- equations -------------------------------------------------------------------------

ExerciseMaker equation_change() {
    return [](RandomEngine& random) {
        for (;;) {
            const N count = draw(random, 2, 6);
            const N price = draw(random, 2, 9);
            // Costs under 20 are paid with 20, all others with 50. The one product above 50,
            // 6×9=54, is drawn again. Four notebooks at 3 元 give 8 元 change and the equation
            // 4x+8=20.
            const N paid = price * count < 20 ? 20 : 50;
            if (paid <= price * count)
                continue;
            const N change = paid - price * count;
            return written(
                {join("小明买了", count, "本同样的笔记本，付了", paid, "元，找回", change, "元，"),
                 {{"每本笔记本", "多少", "元", join(price)}},
                 join("解：设每本x元，", count, "x+", change, "=", paid, "，x=", price),
                 "（列方程解）"});
        }
    };
}

ExerciseMaker equation_times_sum() {
    return [](RandomEngine& random) {
        // x is the smaller group and the answer. The total is (times + 1)×x, so the equation
        // solves in whole numbers: 30 peach trees and 3 times as many pear trees make 120,
        // x+3x=120.
        const N x = draw(random, 10, 90);
        const N times = draw(random, 2, 5);
        return written(
            {join("果园里有桃树和梨树共", x * (times + 1), "棵，梨树的棵数是桃树的", times, "倍，"),
             {{"桃树有", "多少", "棵", join(x)}},
             join("解：设桃树有x棵，x+", times, "x=", x * (times + 1), "，x=", x),
             "（列方程解）"});
    };
}

ExerciseMaker equation_age() {
    return [](RandomEngine& random) {
        // The child's age is the answer, and the mother's is built from it: 9 years, 4 times and 2
        // more give 38, so 4x+2=38.
        const N x = draw(random, 6, 12);
        const N times = draw(random, 3, 4);
        const N more = draw(random, 1, 5);
        return written(
            {join("妈妈今年", x * times + more, "岁，比小明年龄的", times, "倍多", more, "岁，"),
             {{"小明今年", "多少", "岁", join(x)}},
             join("解：设小明今年x岁，", times, "x+", more, "=", x * times + more, "，x=", x),
             "（列方程解）"});
    };
}

ExerciseMaker proportion_direct() {
    return [](RandomEngine& random) {
        N v = 0, t = 0, u = 0;
        do {
            v = draw(random, 8, 20) * 5;
            t = draw(random, 2, 6);
            u = draw(random, 2, 9);
        } while (t == u);
        return written(
            {join("一辆汽车", t, "小时行驶", v * t, "千米，照这样的速度，", u, "小时"),
             {{"行驶", "多少", "千米", join(v * u)}},
             join("解：设", u, "小时行驶x千米，", v * t, "：", t, "=x：", u, "，x=", v * u),
             "（用比例解）"});
    };
}

ExerciseMaker proportion_inverse() {
    return [](RandomEngine& random) {
        for (;;) {
            const N a = draw(random, 2, 12) * 5;
            const N days = draw(random, 4, 20);
            const N b = draw(random, 2, 12) * 5;
            // The daily amounts must differ, and the second must divide the whole job: 30 a day
            // for 12 days is 360, which at 20 a day takes 18 days. The ask has nothing before its
            // result, so the 答 begins with the number itself.
            if (a == b || (a * days) % b != 0)
                continue;
            return written({join("工人加工一批零件，每天加工", a, "个，", days,
                                 "天完成。如果每天加工", b, "个，"),
                            {{"", "几", "天完成", join(a * days / b)}},
                            join("解：设x天完成，", b, "x=", a, "×", days, "，x=", a * days / b),
                            "（用比例解）"});
        }
    };
}

}  // namespace qinghe::word_problems
