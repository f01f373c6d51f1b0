/*
 * Makes multiplication and division stories from facts supplied by the caller. A maker draws a
 * fact, looks for a scene in which its numbers make sense, and draws a new fact if there is none;
 * it then writes story, question and equation. A division fact arrives as quotient and divisor,
 * not as dividend and divisor, and the maker multiplies them to get the dividend, so exact
 * division needs no check. Which number of the pair means what differs between makers, and the
 * order in each scene test must agree with the order in which the pair is unpacked.
 */
#include "generators/knowledge/word_problems/mul_div.h"

#include <stdexcept>
#include <vector>

#include "generators/knowledge/word_problems/problem.h"
#include "generators/knowledge/word_problems/scenes.h"
#include "generators/knowledge/word_problems/text_join.h"

namespace qinghe::word_problems {

namespace {

using N = std::int64_t;

// One entry of `table` that `fits`, each as likely; nothing when none does.
template <typename T, typename F>
const T* find_where(RandomEngine& random, std::span<const T> table, F fits) {
    // Counts the fitting entries first, then walks to the randomly chosen one. `fits` runs twice
    // on an entry, so it must give the same result both times.
    std::uint32_t fitting = 0;
    for (const T& entry : table)
        fitting += fits(entry) ? 1 : 0;
    if (fitting == 0)
        return nullptr;
    std::uint32_t left = random_index(random, fitting);
    // `left` goes down only on entries that fit, because the test before it short-circuits.
    for (const T& entry : table)
        if (fits(entry) && left-- == 0)
            return &entry;
    return nullptr;
}

// The row's numbers drawn again until a scene of `table` holds them: the row keeps its
// arithmetic, the scene its sense. No scene for thousands of draws is a programming error
// (the row's numbers and the scenes disagree).
template <typename Drawn, typename T, typename F>
std::pair<Drawn, const T*> drawn_with_scene(RandomEngine& random,
                                            const std::function<Drawn(RandomEngine&)>& draw,
                                            std::span<const T> table, F fits) {
    // The fact is drawn before the scene, so a fact that suits many scenes is no likelier than one
    // that suits a single scene. Facts without a scene simply drop out. The returned pointer
    // refers into `table`, which must stay alive while the story is written.
    for (int tries = 0; tries < 5000; ++tries) {
        const Drawn drawn = draw(random);
        if (const T* scene = find_where(random, table, [&](const T& e) { return fits(e, drawn); }))
            return {drawn, scene};
    }
    throw std::logic_error("no scene holds the row's numbers");
}

// A packing holding `each` to a holder and `holders` of them.
bool packing_holds(const Packing& p, N each, N holders, bool packing_only, bool people) {
    // Each number is passed as both ends of a span, which tests that one value. `packing_only`
    // narrows the choice to scenes marked as packs, whereas `people` must match exactly: true
    // accepts only things counted in 人, false only the others.
    return p.each.hold(each, each) && p.holders.hold(holders, holders) &&
           (!packing_only || p.packs) && (p.thing.measure == "人") == people;
}

// The verb as done: 放了, 有 (a 有 takes no 了).
std::string done(std::string_view verb) {
    return verb == "有" ? std::string(verb) : join(verb, "了");
}

std::string with_unit(N value, std::string_view unit) {
    return join(value, "（", unit, "）");
}

// The pair is the amount per holder, then the number of holders. A fact of 8 and 5 tells of 5
// holders with 8 each and asks for 40.
Question groups_story(RandomEngine& random, const PairDraw& mul, bool people) {
    const auto [p, scene] = drawn_with_scene(
        random, mul, packings(),
        [&](const Packing& k, Pair p) { return packing_holds(k, p.a, p.b, false, people); });
    const auto [each, count] = p;
    const Packing& k = *scene;
    const std::string_view m = k.thing.measure;
    return written({join("每", k.holder, k.verb, each, m, k.thing.name, "，"),
                    {{join(count, k.holder, "一共", k.verb), asking_word(each * count),
                      std::string(m), join(each * count)}},
                    join(each, "×", count, "=", with_unit(each * count, m))});
}

// Both ends of the price span count as fitting.
bool ware_costs(const Ware& w, N price) {
    return price >= w.lowest && price <= w.highest;
}

}  // namespace

// Builds the dividend from its parts, so quotient and remainder are right without dividing:
// divisor 6, quotient 7 and remainder 4 give 46. The divisor range must start at 2 or more,
// because the remainder is drawn from 1 to d-1.
DivisionDraw remainders(N d_low, N d_high, N q_low, N q_high) {
    const DrawRange divisors(static_cast<std::int32_t>(d_low), static_cast<std::int32_t>(d_high));
    const DrawRange quotients(static_cast<std::int32_t>(q_low), static_cast<std::int32_t>(q_high));
    return [=](RandomEngine& random) {
        const N d = divisors.draw(random);
        const N q = quotients.draw(random);
        // Starting at 1 rules out exact division, which the rounding-up story of `at_least`
        // depends on.
        const N r = random_between(random, 1, static_cast<std::int32_t>(d - 1));
        return Division{d * q + r, d, q, r};
    };
}

// The returned maker holds its own copy of the draw, so it stays usable after the caller's is
// gone.
ExerciseMaker equal_groups(PairDraw mul) {
    return [=](RandomEngine& random) { return groups_story(random, mul, false); };
}

ExerciseMaker equal_groups_of_people(PairDraw mul) {
    return [=](RandomEngine& random) { return groups_story(random, mul, true); };
}

// The inverse of the equal-groups story: the pair is the amount per holder (the answer) and the
// number of holders. From 8 and 5 it states 40 in 5 holders and asks for the 8.
ExerciseMaker share(PairDraw div) {
    return [=](RandomEngine& random) {
        // One time in four, scenes with people are allowed beside those with things. They are not
        // required, so a fact that fits no group of people can still find a scene without a new
        // draw.
        const bool people = random_index(random, 4) == 0;
        const auto [p, scene] =
            drawn_with_scene(random, div, packings(), [&](const Packing& k, Pair p) {
                return packing_holds(k, p.a, p.b, false, people) ||
                       packing_holds(k, p.a, p.b, false, false);
            });
        const auto [each, count] = p;
        const Packing& k = *scene;
        const std::string_view m = k.thing.measure;
        const N all = each * count;
        return written(
            {join(count, k.holder, "一共", done(k.verb), all, m, k.thing.name, "，"),
             {{join("平均每", k.holder, k.verb), asking_word(each), std::string(m), join(each)}},
             join(all, "÷", count, "=", with_unit(each, m))});
    };
}

// Only the number of sharers is tested against the scene. The thing shared is chosen afterwards by
// the total, so it cannot cause a new draw of the fact.
ExerciseMaker share_among(PairDraw div) {
    return [=](RandomEngine& random) {
        const auto [p, scene] =
            drawn_with_scene(random, div, sharers(),
                             [](const Sharers& s, Pair p) { return s.counts.hold(p.b, p.b); });
        const auto [each, count] = p;
        const N all = each * count;
        const Sharers& s = *scene;
        const Belonging* b = pick_fitting(random, belongings(), 0, all);
        // Exercise books take over when no belonging suits the total.
        const Thing thing = b != nullptr ? b->thing : Thing{"练习本", "本"};
        return written(
            {join("把", all, thing.measure, thing.name, "平均分给", count, s.counted, "，"),
             {{join("每", s.each, "分"), asking_word(each), std::string(thing.measure),
               join(each)}},
             join(all, "÷", count, "=", with_unit(each, thing.measure))});
    };
}

// The pair is read the other way round from `share`: the first number is how many holders are
// filled, the second what each holds. That is why the scene test swaps them. From 5 and 8 it asks
// how many holders 40 things fill at 8 each.
ExerciseMaker grouping(PairDraw div) {
    return [=](RandomEngine& random) {
        // The quotient counts the holders.
        const auto [p, scene] = drawn_with_scene(
            random, div, packings(),
            [](const Packing& k, Pair p) { return packing_holds(k, p.b, p.a, true, false); });
        const auto [count, each] = p;
        const Packing& k = *scene;
        const std::string_view m = k.thing.measure;
        const N all = each * count;
        return written({join("有", all, m, k.thing.name, "，每", k.holder, k.verb, each, m, "，"),
                        {{join("可以", k.verb), asking_word(count), std::string(k.holder_measure),
                          join(count)}},
                        join(all, "÷", each, "=", with_unit(count, k.holder_measure))});
    };
}

// Adds a second step to a multiplication fact, either a leftover added or a few taken away. From 6
// and 4 with 3 extra come 6×4+3=27 and 6×4-3=21.
ExerciseMaker times_then_add(PairDraw mul) {
    return [=](RandomEngine& random) {
        const auto [p, scene] = drawn_with_scene(
            random, mul, packings(),
            [](const Packing& k, Pair p) { return packing_holds(k, p.a, p.b, true, false); });
        const auto [each, count] = p;
        const Packing& k = *scene;
        const std::string_view m = k.thing.measure;
        // The extra is smaller than one holder's content, so a leftover could not have filled
        // another holder. With 1 to a holder the range would be empty, so the maximum raises its
        // upper end to 1.
        const N extra =
            random_between(random, 1, static_cast<std::int32_t>(std::max<N>(each - 1, 1)));
        if (random_index(random, 2) == 0)
            return written(
                {join("每", k.holder, k.verb, each, m, k.thing.name, "，", done(k.verb), count,
                      k.holder, "，还剩", extra, m, "，"),
                 {{join("一共有"), asking_word(each * count + extra), std::string(m),
                   join(each * count + extra)}},
                 join(each, "×", count, "+", extra, "=", with_unit(each * count + extra, m))});
        return written(
            {join("有", count, k.holder, k.thing.name, "，每", k.holder, k.verb, each, m,
                  "，拿走了", extra, m, "，"),
             {{"还剩", asking_word(each * count), std::string(m), join(each * count - extra)}},
             join(each, "×", count, "-", extra, "=", with_unit(each * count - extra, m))});
    };
}

// Asks two questions of one division, the full holders and what is left: 46 at 6 to a holder gives
// 7 and 4. The divisor is what one holder takes and the quotient is the number of holders, and the
// scene must allow both.
ExerciseMaker with_remainder(DivisionDraw draw) {
    return [=](RandomEngine& random) {
        const auto [d, scene] =
            drawn_with_scene(random, draw, packings(), [](const Packing& k, const Division& d) {
                return packing_holds(k, d.divisor, d.quotient, true, false);
            });
        const Packing& k = *scene;
        const std::string_view m = k.thing.measure;
        // Both questions use the asking word chosen for the quotient, so the pair reads alike.
        const std::string_view word = asking_word(d.quotient);
        return written(
            {join("有", d.dividend, m, k.thing.name, "，每", k.holder, k.verb, d.divisor, m, "，"),
             {{join("可以", k.verb, "满"), word, std::string(k.holder_measure), join(d.quotient)},
              {"还剩", word, std::string(m), join(d.remainder)}},
             join(d.dividend, "÷", d.divisor, "=", with_unit(d.quotient, k.holder_measure), "……",
                  with_unit(d.remainder, m))});
    };
}

// The remainder still needs a place, so the answer is one more than the quotient: 46 people at 6
// each give 7 remainder 4, so 8. The 1 is added without looking at the remainder, so the draw must
// never give a remainder of 0.
ExerciseMaker at_least(DivisionDraw draw) {
    return [=](RandomEngine& random) {
        // Only the seats per holder are matched to the scene; the number of people and of holders
        // are not tested.
        const auto [d, scene] = drawn_with_scene(
            random, draw, carriers(),
            [](const Carrier& c, const Division& d) { return c.each.hold(d.divisor, d.divisor); });
        const Carrier& c = *scene;
        return written(
            {join("有", d.dividend, c.people, "，每", c.holder, "最多坐", d.divisor, "人，"),
             {{join("至少需要", c.hire), asking_word(d.quotient + 1), std::string(c.holder),
               join(d.quotient + 1)}},
             join(d.dividend, "÷", d.divisor, "=", with_unit(d.quotient, c.measure), "……",
                  with_unit(d.remainder, "人"), "，", d.quotient,
                  "+1=", with_unit(d.quotient + 1, c.measure))});
    };
}

// Here the remainder is money too small for another purchase, so the quotient itself is the
// answer: 50元 at 8元 each buys 6 and leaves 2元. The divisor is the price and has to suit the ware.
ExerciseMaker at_most(DivisionDraw draw) {
    return [=](RandomEngine& random) {
        const auto [d, scene] = drawn_with_scene(
            random, draw, wares(),
            [](const Ware& w, const Division& d) { return ware_costs(w, d.divisor); });
        const Ware& w = *scene;
        // A sum above 100元 belongs to the school instead of a child.
        const std::string_view who = d.dividend <= 100 ? pick(random, children()) : "学校";
        return written(
            {join(who, "有", d.dividend, "元，一", w.thing.measure, w.thing.name, d.divisor,
                  "元，"),
             {{"最多能买", asking_word(d.quotient), std::string(w.thing.measure),
               join(d.quotient)}},
             join(d.dividend, "÷", d.divisor, "=", with_unit(d.quotient, w.thing.measure), "……",
                  with_unit(d.remainder, "元"))});
    };
}

// The pair is price, then number bought. Only the price is checked against the ware, so the
// caller's draw alone limits the number.
ExerciseMaker total_price(PairDraw mul) {
    return [=](RandomEngine& random) {
        const auto [p, scene] = drawn_with_scene(
            random, mul, wares(), [](const Ware& w, Pair p) { return ware_costs(w, p.a); });
        const auto [price, number] = p;
        const Ware& w = *scene;
        const std::string_view m = w.thing.measure;
        return written({join("一", m, w.thing.name, price, "元，买", number, m, "，"),
                        {{"一共要", "多少", "元", join(price * number)}},
                        join(price, "×", number, "=", with_unit(price * number, "元"))});
    };
}

// Takes the pair in the same order as `total_price`, but states the product and asks for the
// price: 8 and 7 tell of 7 things costing 56元.
ExerciseMaker unit_price(PairDraw div) {
    return [=](RandomEngine& random) {
        const auto [p, scene] = drawn_with_scene(
            random, div, wares(), [](const Ware& w, Pair p) { return ware_costs(w, p.a); });
        const auto [price, number] = p;
        const Ware& w = *scene;
        const std::string_view m = w.thing.measure;
        return written(
            {join("买", number, m, "同样的", w.thing.name, "一共用了", price * number, "元，"),
             {{join("每", m), "多少", "元", join(price)}},
             join(price * number, "÷", number, "=", with_unit(price, "元"))});
    };
}

// The quotient is now the number bought, so the price is the second of the pair and is the one
// tested against the ware. A fact of 7 and 8 gives 56÷8=7.
ExerciseMaker how_many_bought(PairDraw div) {
    return [=](RandomEngine& random) {
        const auto [p, scene] = drawn_with_scene(
            random, div, wares(), [](const Ware& w, Pair p) { return ware_costs(w, p.b); });
        const auto [number, price] = p;
        const Ware& w = *scene;
        const std::string_view m = w.thing.measure;
        return written({join("用", price * number, "元买", w.thing.name, "，每", m, price, "元，"),
                        {{"可以买", asking_word(number), std::string(m), join(number)}},
                        join(price * number, "÷", price, "=", with_unit(number, m))});
    };
}

// The pair is the distance per unit of time, then the time. The traveller must accept both
// together, so the pace and the length of the trip each suit whoever is moving.
ExerciseMaker distance(PairDraw mul) {
    return [=](RandomEngine& random) {
        const auto [p, scene] =
            drawn_with_scene(random, mul, travellers(),
                             [](const Traveller& t, Pair p) { return t.holds(p.a, p.b); });
        const auto [v, t] = p;
        const Traveller& who = *scene;
        return written(
            {join(who.who, "每", who.time, who.moves, v, who.length, "，"),
             {{join(t, who.time, who.moves), "多少", std::string(who.length), join(v * t)}},
             join(v, "×", t, "=", with_unit(v * t, who.length))});
    };
}

// Keeps the order of `distance`, with the pace as the quotient: from 60 and 3 it states 180
// covered in 3 units of time and asks for 60.
ExerciseMaker speed(PairDraw div) {
    return [=](RandomEngine& random) {
        const auto [p, scene] =
            drawn_with_scene(random, div, travellers(),
                             [](const Traveller& t, Pair p) { return t.holds(p.a, p.b); });
        const auto [v, t] = p;
        const Traveller& who = *scene;
        return written(
            {join(who.who, t, who.time, who.moves, "了", v * t, who.length, "，"),
             {{join("平均每", who.time, who.moves), "多少", std::string(who.length), join(v)}},
             join(v * t, "÷", t, "=", with_unit(v, who.length))});
    };
}

// The quotient is the time here, so the pair is time and then pace, and the test swaps them to
// hand the traveller pace first. From 3 and 60 comes 180÷60=3.
ExerciseMaker travel_time(PairDraw div) {
    return [=](RandomEngine& random) {
        const auto [p, scene] =
            drawn_with_scene(random, div, travellers(),
                             [](const Traveller& t, Pair p) { return t.holds(p.b, p.a); });
        const auto [t, v] = p;
        const Traveller& who = *scene;
        return written({join("两地相距", v * t, who.length, "，", who.who, "每", who.time,
                             who.moves, v, who.length, "，"),
                        {{"", "几", join(who.time, "能到达"), join(t)}},
                        join(v * t, "÷", v, "=", with_unit(t, who.time))});
    };
}

}  // namespace qinghe::word_problems
