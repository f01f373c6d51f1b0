/*
 * Turns pairs of numbers into addition and subtraction stories, each with its question, answer and
 * written working. The public functions wrap a number draw in an ExerciseMaker, and nothing is
 * drawn until that maker runs. Most makers then either let told try several tellings until a scene
 * fits the numbers, or take two named sides from pairing and word a comparison. The order inside a
 * Pair matters: for subtraction the first number is the one taken from. Numbers that no scene
 * holds end in a logic_error, so draws must match the ranges of the scenes.
 */
#include "generators/knowledge/word_problems/add_sub.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "generators/knowledge/word_problems/problem.h"
#include "generators/knowledge/word_problems/scenes.h"
#include "generators/knowledge/word_problems/text_join.h"

namespace qinghe::word_problems {

namespace {

// One way of telling a structure: nothing when none of its scenes holds the numbers.
using Telling = std::optional<Question> (*)(RandomEngine&, Pair);

// Tells the numbers in one of the ways whose scenes hold them, each as likely as the others.
template <std::size_t N>
Question told(RandomEngine& random, Pair p, const std::array<Telling, N>& tellings) {
    // Starts at a random telling and wraps round, so each is tried at most once: with three
    // tellings and a start of 2 the order is 2, 0, 1.
    const std::uint32_t start = random_index(random, N);
    for (std::uint32_t k = 0; k < N; ++k)
        if (std::optional<Question> question = tellings[(start + k) % N](random, p))
            return std::move(*question);
    // Reached only when every telling came back empty, which means the draw and the scenes' ranges
    // do not meet.
    throw std::logic_error("no scene holds the numbers " + std::to_string(p.a) + " and " +
                           std::to_string(p.b));
}

// Writes the working with its unit in full-width brackets: 5, +, 3, 8 and 个 give 5+3=8（个）. The
// caller supplies the result; it is not computed here.
std::string sum(std::int64_t a, std::string_view sign, std::int64_t b, std::int64_t result,
                std::string_view measure) {
    return join(a, sign, b, "=", result, "（", measure, "）");
}

// The place is chosen by the total, since that is what it holds once the second lot has come.
std::optional<Question> place_add(RandomEngine& random, Pair p) {
    const Place* place = pick_fitting(random, places(), p.a + p.b, p.a + p.b);
    if (place == nullptr)
        return std::nullopt;
    const std::string_view m = place->thing.measure;
    return written({join(place->where, "有", p.a, m, place->thing.name, "，又", place->come, "了",
                         p.b, m, "，"),
                    {{"现在一共有", asking_word(p.a + p.b), std::string(m), join(p.a + p.b)}},
                    sum(p.a, "+", p.b, p.a + p.b, m)});
}

// The scene is matched to the larger share and not to the total, because no single child holds the
// total. For 3 and 8 the bounds passed are 0 and 8.
std::optional<Question> children_together(RandomEngine& random, Pair p) {
    const Belonging* b = pick_fitting(random, belongings(), 0, std::max(p.a, p.b));
    if (b == nullptr)
        return std::nullopt;
    const auto [first, second] = two_children(random);
    const std::string_view m = b->thing.measure;
    return written({join(first, "有", p.a, m, b->thing.name, "，", second, "有", p.b, m, "，"),
                    {{"两人一共有", asking_word(p.a + p.b), std::string(m), join(p.a + p.b)}},
                    sum(p.a, "+", p.b, p.a + p.b, m)});
}

// Both group sizes have to suit the scene, so the smaller and the larger are passed as its bounds;
// the total is left unchecked.
std::optional<Question> groups_together(RandomEngine& random, Pair p) {
    const Groups* g = pick_fitting(random, groups(), std::min(p.a, p.b), std::max(p.a, p.b));
    if (g == nullptr)
        return std::nullopt;
    const std::int64_t total = p.a + p.b;
    // Groups without an activity are told as the two parts of one class. Otherwise the activity
    // follows 人 in the story and again in the unit asked for, while the working keeps plain 人.
    if (g->doing.empty())
        return written({join("一个班有", g->first, p.a, "人，", g->second, p.b, "人，"),
                        {{join(g->both, "一共有"), asking_word(total), "人", join(total)}},
                        sum(p.a, "+", p.b, total, "人")});
    return written(
        {join(g->first, "有", p.a, "人", g->doing, "，", g->second, "有", p.b, "人", g->doing,
              "，"),
         {{join(g->both, "一共有"), asking_word(total), join("人", g->doing), join(total)}},
         sum(p.a, "+", p.b, total, "人")});
}

// The bounds run from the smaller kind to the whole collection, so 4 and 9 ask for a scene that
// suits 4 to 13.
std::optional<Question> sorted_together(RandomEngine& random, Pair p) {
    const Sorted* s = pick_fitting(random, sorted_things(), std::min(p.a, p.b), p.a + p.b);
    if (s == nullptr)
        return std::nullopt;
    const std::string_view m = s->whole.measure;
    return written({join(s->where, "有", s->one, p.a, m, "，", s->other, p.b, m, "，"),
                    {{join(s->one, "和", s->other, "一共有"), asking_word(p.a + p.b),
                      std::string(m), join(p.a + p.b)}},
                    sum(p.a, "+", p.b, p.a + p.b, m)});
}

// The place is matched to the starting amount, the largest number in the story. p.b must not
// exceed p.a, or the remainder would be negative. The question word also follows p.a, a number
// already told, and not the answer.
std::optional<Question> place_remain(RandomEngine& random, Pair p) {
    const Place* place = pick_fitting(random, places(), p.a, p.a);
    if (place == nullptr)
        return std::nullopt;
    const std::string_view m = place->thing.measure;
    return written(
        {join(place->where, "有", p.a, m, place->thing.name, "，", place->go, "了", p.b, m, "，"),
         {{join(place->where, "还剩"), asking_word(p.a), std::string(m), join(p.a - p.b)}},
         sum(p.a, "-", p.b, p.a - p.b, m)});
}

// Here the count follows the lose phrase directly, with no 了 added as place_remain does after go,
// so the phrase has to read straight on into the number.
std::optional<Question> belonging_remain(RandomEngine& random, Pair p) {
    const Belonging* b = pick_fitting(random, belongings(), 0, p.a);
    if (b == nullptr)
        return std::nullopt;
    const std::string_view child = pick(random, children());
    const std::string_view m = b->thing.measure;
    return written({join(child, "有", p.a, m, b->thing.name, "，", b->lose, p.b, m, "，"),
                    {{"还剩", asking_word(p.a), std::string(m), join(p.a - p.b)}},
                    sum(p.a, "-", p.b, p.a - p.b, m)});
}

// r are left after b went: there were r+b.
std::optional<Question> place_original(RandomEngine& random, Pair p) {
    // The pair holds the two parts and not the start. With 6 left and 4 gone the story tells of a
    // taking away, but the working is 6+4=10, and the place has to hold 10.
    const auto [left, gone] = p;
    const Place* place = pick_fitting(random, places(), left + gone, left + gone);
    if (place == nullptr)
        return std::nullopt;
    const std::string_view m = place->thing.measure;
    return written(
        {join(place->where, place->go, "了", gone, m, place->thing.name, "，还剩", left, m, "，"),
         {{join(place->where, "原来有"), asking_word(left + gone), std::string(m),
           join(left + gone)}},
         sum(left, "+", gone, left + gone, m)});
}

// The same backward story as place_original told of one child's things, with the scene matched to
// the amount before the loss.
std::optional<Question> belonging_original(RandomEngine& random, Pair p) {
    const auto [left, gone] = p;
    const Belonging* b = pick_fitting(random, belongings(), 0, left + gone);
    if (b == nullptr)
        return std::nullopt;
    const std::string_view child = pick(random, children());
    const std::string_view m = b->thing.measure;
    return written(
        {join(child, b->lose, gone, m, b->thing.name, "，还剩", left, m, "，"),
         {{join(child, "原来有"), asking_word(left + gone), std::string(m), join(left + gone)}},
         sum(left, "+", gone, left + gone, m)});
}

std::optional<Question> sorted_part(RandomEngine& random, Pair p) {
    // The first number is the whole and the second one kind in it, so one must not exceed all. For
    // 12 and 5 the other kind is 7, the scene has to suit 5 to 12, and the working is 12-5=7.
    const auto [all, one] = p;
    const Sorted* s = pick_fitting(random, sorted_things(), std::min(one, all - one), all);
    if (s == nullptr)
        return std::nullopt;
    const std::string_view m = s->whole.measure;
    return written({join(s->where, "有", all, m, s->whole.name, "，其中", s->one, one, m,
                         "，其余是", s->other, "，"),
                    {{join(s->other, "有"), asking_word(all), std::string(m), join(all - one)}},
                    sum(all, "-", one, all - one, m)});
}

// Two counts of one thing held by two children or of two kinds in one place.
struct Pairing {
    // The fields are owned strings copied out of the scenes, so a Pairing can be returned and
    // reused freely.
    std::string first;   // "小明", "故事书"
    std::string second;  // "小红", "科技书"
    std::string measure;
    // The two clauses are kept apart so that a maker can tell both counts, or only the first when
    // the second is the one asked for.
    std::string told_first;   // "小明有5张画片，"
    std::string told_second;  // "小红有3张，"
};

// a always goes to the first child and b to the second. Callers rely on that order to know which
// side is larger.
std::optional<Pairing> children_pairing(RandomEngine& random, std::int64_t a, std::int64_t b) {
    const Belonging* thing = pick_fitting(random, belongings(), 0, std::max(a, b));
    if (thing == nullptr)
        return std::nullopt;
    const auto [first, second] = two_children(random);
    const std::string_view m = thing->thing.measure;
    return Pairing{std::string(first), std::string(second), std::string(m),
                   join(first, "有", a, m, thing->thing.name, "，"),
                   join(second, "有", b, m, "，")};
}

// Keeps a with the first kind and b with the second, as children_pairing does with its children.
// Only the first clause names the place; the second reads on from it.
std::optional<Pairing> sorted_pairing(RandomEngine& random, std::int64_t a, std::int64_t b) {
    const Sorted* s = pick_fitting(random, sorted_things(), std::min(a, b), std::max(a, b));
    if (s == nullptr)
        return std::nullopt;
    const std::string_view m = s->whole.measure;
    return Pairing{std::string(s->one), std::string(s->other), std::string(m),
                   join(s->where, "有", s->one, a, m, "，"), join(s->other, b, m, "，")};
}

// A coin decides whether children are tried first. If they are skipped or do not fit, sorted
// things are tried, and the last call gives the children their turn when the coin had passed them
// over and no sorted scene fits.
std::optional<Pairing> pairing(RandomEngine& random, std::int64_t a, std::int64_t b) {
    if (random_index(random, 2) == 0)
        if (std::optional<Pairing> found = children_pairing(random, a, b))
            return found;
    if (std::optional<Pairing> found = sorted_pairing(random, a, b))
        return found;
    return children_pairing(random, a, b);
}

// Lets the comparison makers use the result without a check: an empty pairing becomes an exception
// that names both counts.
Pairing pairing_or_throw(RandomEngine& random, std::int64_t a, std::int64_t b) {
    std::optional<Pairing> found = pairing(random, a, b);
    if (!found)
        throw std::logic_error("no scene holds the counts " + std::to_string(a) + " and " +
                               std::to_string(b));
    return std::move(*found);
}

}  // namespace

// Draws both numbers again until keep accepts the pair, so keep must accept at least one pair in
// the ranges or the loop never ends. An empty keep accepts everything. The bounds are narrowed to
// 32 bits and have to fit there.
PairDraw pairs(std::int64_t a_low, std::int64_t a_high, std::int64_t b_low, std::int64_t b_high,
               std::function<bool(std::int64_t, std::int64_t)> keep) {
    const DrawRange first(static_cast<std::int32_t>(a_low), static_cast<std::int32_t>(a_high));
    const DrawRange second(static_cast<std::int32_t>(b_low), static_cast<std::int32_t>(b_high));
    return [=](RandomEngine& random) {
        for (;;) {
            const Pair p{first.draw(random), second.draw(random)};
            if (!keep || keep(p.a, p.b))
                return p;
        }
    };
}

// Scales after the inner draw has finished, so a keep condition inside it sees the small numbers:
// 3 and 4 with a scale of 10 are tested as 3 and 4 and told as 30 and 40.
PairDraw tens_of(PairDraw draw, std::int64_t scale) {
    return [=](RandomEngine& random) {
        const Pair p = draw(random);
        return Pair{p.a * scale, p.b * scale};
    };
}

// Swaps the numbers half the time. It suits sums; a subtraction maker needs its larger number
// first.
PairDraw either_order(PairDraw draw) {
    return [=](RandomEngine& random) {
        const Pair p = draw(random);
        return random_index(random, 2) == 0 ? p : Pair{p.b, p.a};
    };
}

// All three tellings treat the two numbers alike, as parts that exist side by side, so either may
// be the larger.
ExerciseMaker put_together(PairDraw add) {
    return [=](RandomEngine& random) {
        return told(random, add(random),
                    std::array<Telling, 3>{children_together, groups_together, sorted_together});
    };
}

// With place_add as the only telling there is no fallback: a total that no place holds throws.
ExerciseMaker add_to(PairDraw add) {
    return [=](RandomEngine& random) {
        return told(random, add(random), std::array<Telling, 1>{place_add});
    };
}

// The draw gives the starting amount first and the amount taken second.
ExerciseMaker remain(PairDraw sub) {
    return [=](RandomEngine& random) {
        return told(random, sub(random), std::array<Telling, 2>{place_remain, belonging_remain});
    };
}

// Takes an addition draw although the story is one of loss: the first number is what is left, the
// second what went.
ExerciseMaker find_original(PairDraw add) {
    return [=](RandomEngine& random) {
        return told(random, add(random),
                    std::array<Telling, 2>{place_original, belonging_original});
    };
}

// The draw gives the whole first and the known part second; the other part is the answer.
ExerciseMaker find_part(PairDraw sub) {
    return [=](RandomEngine& random) {
        return told(random, sub(random), std::array<Telling, 1>{sorted_part});
    };
}

// The draw must give the larger count first. Two independent coins, one for the telling order and
// one for the wording of the question, give four forms with the same answer.
ExerciseMaker compare_difference(PairDraw sub) {
    return [=](RandomEngine& random) {
        const auto [more, fewer] = sub(random);
        // Told in either order; asked either way round.
        const bool more_first = random_index(random, 2) == 0;
        // pairing keeps the order it is given, so more_first alone tells which name holds more.
        // For 9 and 5 told smaller first, the call passes 5 and 9 and the second name is the
        // larger.
        const Pairing p =
            pairing_or_throw(random, more_first ? more : fewer, more_first ? fewer : more);
        const std::string& larger = more_first ? p.first : p.second;
        const std::string& smaller = more_first ? p.second : p.first;
        const bool ask_more = random_index(random, 2) == 0;
        // Both wordings ask for the same difference: for 9 and 5, how many more the one has or how
        // many fewer the other has, 4 either way.
        Ask ask{ask_more ? join(larger, "比", smaller, "多") : join(smaller, "比", larger, "少"),
                asking_word(more), p.measure, join(more - fewer)};
        return written(
            {p.told_first + p.told_second, {ask}, sum(more, "-", fewer, more - fewer, p.measure)});
    };
}

ExerciseMaker find_larger(PairDraw add) {
    return [=](RandomEngine& random) {
        const auto [known, more] = add(random);
        // The scene has to hold the unknown count too, so the sum is passed as the second count.
        // The story uses only told_first, because told_second would give the answer away.
        const Pairing p = pairing_or_throw(random, known, known + more);
        return written(
            {join(p.told_first, p.second, "比", p.first, "多", more, p.measure, "，"),
             {{join(p.second, "有"), asking_word(known + more), p.measure, join(known + more)}},
             sum(known, "+", more, known + more, p.measure)});
    };
}

ExerciseMaker find_smaller(PairDraw sub) {
    return [=](RandomEngine& random) {
        const auto [known, fewer] = sub(random);
        // fewer must not exceed known, or the second count would be negative. As in find_larger,
        // told_second is left out because it states the answer.
        const Pairing p = pairing_or_throw(random, known, known - fewer);
        return written(
            {join(p.told_first, p.second, "比", p.first, "少", fewer, p.measure, "，"),
             {{join(p.second, "有"), asking_word(known), p.measure, join(known - fewer)}},
             sum(known, "-", fewer, known - fewer, p.measure)});
    };
}

ExerciseMaker money_left(PairDraw sub) {
    return [=](RandomEngine& random) {
        const auto [had, spent] = sub(random);
        const Ware* ware = nullptr;
        // The first ware whose price range holds the sum is taken, and each later fitting one
        // replaces it on a coin toss, so any fitting ware can be chosen.
        for (const Ware& w : wares())
            if (spent >= w.lowest && spent <= w.highest &&
                (ware == nullptr || random_index(random, 2) == 0))
                ware = &w;
        // Sums up to 100元 are held by a child, larger ones by 妈妈.
        const std::string_view who = had <= 100 ? pick(random, children()) : "妈妈";
        // With no ware at that price the purchase goes unnamed, so this maker needs no scene to
        // fit and does not throw.
        const std::string bought =
            ware == nullptr ? std::string("买东西") : join("买", ware->thing.name);
        return written({join(who, "有", had, "元，", bought, "用去", spent, "元，"),
                        {{"还剩", "多少", "元", join(had - spent)}},
                        sum(had, "-", spent, had - spent, "元")});
    };
}

ExerciseMaker chain(std::initializer_list<Steps> steps_list, std::int64_t low, std::int64_t high,
                    std::int64_t most) {
    // Copied into a vector because the array behind an initializer_list need not outlive the call,
    // while the returned maker does.
    const std::vector<Steps> steps(steps_list);
    // low and high bound the two steps, and most caps the start and every later amount. A low of 0
    // is allowed for the steps, but the start is never less than 1.
    const DrawRange start(static_cast<std::int32_t>(std::max<std::int64_t>(low, 1)),
                          static_cast<std::int32_t>(most));
    const DrawRange step_size(static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    return [=](RandomEngine& random) {
        const Steps step = steps[random_index(random, static_cast<std::uint32_t>(steps.size()))];
        const bool first_adds = step == Steps::add_add || step == Steps::add_sub;
        const bool second_adds = step == Steps::add_add || step == Steps::sub_add;
        std::int64_t a = 0, b = 0, c = 0, middle = 0, end = 0;
        // All three numbers are redrawn together until the story works. The middle amount must
        // stay above zero, so 8-8+3 is rejected, while the end may be 0, as in 8-3-5. Neither may
        // pass most.
        for (;;) {
            a = start.draw(random);
            b = step_size.draw(random);
            c = step_size.draw(random);
            middle = first_adds ? a + b : a - b;
            end = second_adds ? middle + c : middle - c;
            if (middle > 0 && middle <= most && end >= 0 && end <= most)
                break;
        }
        const std::string_view s1 = first_adds ? "+" : "-";
        const std::string_view s2 = second_adds ? "+" : "-";
        const std::string working = join(a, s1, b, s2, c, "=", end);
        // The peak can fall in the middle: 20+15-10 goes 20, 35, 25, so 35 decides the question
        // word and the place, not the start or the answer.
        const std::int64_t largest = std::max({a, middle, end});
        const std::string_view ask_word = asking_word(largest);
        // A peak of up to 60 is told as a bus one time in three; larger amounts always go to a
        // place.
        if (largest <= 60 && random_index(random, 3) == 0) {
            // People getting on and off a bus.
            const auto move = [](bool on) { return on ? "上车" : "下车"; };
            return written({join("车上有", a, "人，", move(first_adds), b, "人，又",
                                 move(second_adds), c, "人，"),
                            {{"车上现在有", ask_word, "人", join(end)}},
                            working + "（人）"});
        }
        const Place* place = pick_fitting(random, places(), largest, largest);
        if (place == nullptr)
            throw std::logic_error("no place holds " + std::to_string(largest));
        const std::string_view m = place->thing.measure;
        // Uses the verbs of the chosen place, so each step is told as its own kind of coming or
        // going.
        const auto move = [&](bool comes) { return comes ? place->come : place->go; };
        return written({join(place->where, "有", a, m, place->thing.name, "，", move(first_adds),
                             "了", b, m, "，又", move(second_adds), "了", c, m, "，"),
                        {{join(place->where, "现在有"), ask_word, std::string(m), join(end)}},
                        join(working, "（", m, "）")});
    };
}

}  // namespace qinghe::word_problems
