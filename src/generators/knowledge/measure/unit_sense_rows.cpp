// 填合适的单位 from a table of everyday amounts, the units' 进率 and the stories a unit tells
// with them (二年级 to 五年级).
#include <algorithm>
#include <string>
#include <vector>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/everyday_measures.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe::measure {

namespace {

int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}

using Units = std::vector<std::string_view>;
// The unit sets below are constant arrays, so rows made while the program's statics are being
// set up (the benchmarks register theirs then) find them filled.
template <std::size_t N>
Units units_of(const std::string_view (&units)[N]) {
    // The vector copies the views, not the characters, so the names must outlive the rows, as
    // string literals do.
    return Units(std::begin(units), std::end(units));
}

bool among(const Units& units, std::string_view unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

// The table's lines whose unit is among the row's units.
std::vector<const EverydayMeasure*> measures_in(const Units& units) {
    // The question makers keep these pointers, so the table behind everyday_measures() must stay
    // in place as long as the rows are used. A unit without a line adds nothing.
    std::vector<const EverydayMeasure*> lines;
    for (const EverydayMeasure& measure : everyday_measures())
        if (among(units, measure.unit))
            lines.push_back(&measure);
    return lines;
}

// Two things in one sentence, of two units where the row has them.
Exercise unit_fill_ins(Units units, int share = 3) {
    // The table is searched once, when the row is built; the closure keeps its own copy of the
    // result for later questions.
    const std::vector<const EverydayMeasure*> lines = measures_in(units);
    return {"填空", share, [lines](RandomEngine& random) {
                const EverydayMeasure* first = pick(random, lines);
                const EverydayMeasure* second = first;
                // `second` starts equal to `first`, so at least one draw is made here. Up to 20
                // draws look for a line with another unit; if only one unit has lines, all 20 fail
                // and a line of the same unit is accepted.
                for (int tries = 0; tries < 20 && (second == first || second->unit == first->unit);
                     ++tries)
                    second = pick(random, lines);
                // After the 20 tries `second` can still be the very line of `first`, and the
                // sentence must not name one thing twice. This loop has no limit, so the units
                // need at least two lines in the table.
                while (second == first)
                    second = pick(random, lines);
                Content question("填上合适的单位：");
                question.text(std::string(first->thing) + std::string(first->amount));
                gap(question, first->unit).text("，");
                question.text(std::string(second->thing) + std::string(second->amount));
                gap(question, second->unit).text("。");
                return fill_in(std::move(question));
            }};
}

// Shared by the judgements and the choices. One line gives both the stem and the answer, and all
// units of the row go into `slips`, the answer's own among them. The unit is itself the answer
// here, so `.unit` stays empty.
Asked unit_asked(RandomEngine& random, const std::vector<const EverydayMeasure*>& lines,
                 const Units& units) {
    const EverydayMeasure* line = pick(random, lines);
    std::vector<std::string> slips;
    for (std::string_view unit : units)
        slips.emplace_back(unit);
    // The other units in a drawn order, so a false statement takes any of them.
    for (std::size_t i = slips.size(); i > 1; --i)
        std::swap(slips[i - 1], slips[random_index(random, static_cast<std::uint32_t>(i))]);
    return {.stem = Content(std::string(line->thing) + std::string(line->amount)),
            .answer = std::string(line->unit),
            .slips = std::move(slips),
            .unit = ""};
}

// Both captures are copies, because the closure is called after this function has returned.
Exercise unit_judgements(Units units) {
    const std::vector<const EverydayMeasure*> lines = measures_in(units);
    return judgement_of(
        [lines, units](RandomEngine& random) { return unit_asked(random, lines, units); });
}
Exercise unit_choices(Units units) {
    // The drawing is the same as for unit_judgements and only the wrapper differs, so a change in
    // unit_asked shows in both forms.
    const std::vector<const EverydayMeasure*> lines = measures_in(units);
    return choice_of(
        [lines, units](RandomEngine& random) { return unit_asked(random, lines, units); });
}

// Two units and how many of the smaller make the larger.
struct Step {
    // Steps are filled by position and both names have the same type, so swapping them would
    // compile and turn the questions round.
    std::string_view larger, smaller;
    // Must be at least 2, since conversions draws a part from 1 to factor - 1. Multiples of 10
    // keep the tenths used by comparisons and mixed_sums exact.
    int factor;
};

// 1米=( )厘米, 3米=( )厘米, 300厘米=( )米, 2米5厘米... as the row's steps allow.
Exercise conversions(std::vector<Step> steps, int share = 1) {
    return {"填空", share, [steps](RandomEngine& random) {
                const Step& step = pick(random, steps);
                const std::string larger(step.larger), smaller(step.smaller);
                // With the largest factor below, 10000, the biggest answer is 9 * 10000 + 9999 =
                // 99999, well inside int.
                const int count = draw(random, 1, 9);
                Content question;
                switch (random_index(random, 3)) {
                    case 0:
                        question.text(num(count) + larger + "=");
                        gap(question, num(count * step.factor)).text(smaller + "。");
                        break;
                    // The smaller amount is multiplied up from the count, so the division asked
                    // for comes out whole.
                    case 1:
                        question.text(num(count * step.factor) + smaller + "=");
                        gap(question, num(count)).text(larger + "。");
                        break;
                    default: {
                        // The part stops one short of the factor, so it never makes another whole
                        // larger unit. With 100 it is 1 to 99, and 2米5厘米 gives 2 * 100 + 5 = 205.
                        const int part = draw(random, 1, step.factor - 1);
                        question.text(num(count) + larger + num(part) + smaller + "=");
                        gap(question, num(count * step.factor + part)).text(smaller + "。");
                    }
                }
                return fill_in(std::move(question));
            }};
}

// 1米(  )90厘米: the sign between two amounts of the row's steps.
Exercise comparisons(std::vector<Step> steps, int share = 1) {
    return {"填空", share, [steps](RandomEngine& random) {
                const Step& step = pick(random, steps);
                const int count = draw(random, 1, 9);
                // The two amounts differ by tenths of the larger unit: steps of 10 for a factor of
                // 100, of 100 for 1000. For a factor below 10 the division would give 0 and make
                // every pair equal, hence the floor of 1.
                const int unit_step = std::max(1, step.factor / 10);
                // The index less 1 is -1, 0 or 1, which puts the second amount below, level with
                // or above the first. At most five tenths come off, so it stays positive even for
                // a count of 1. For 1米, a sign of -1 and a draw of 1 give 100 - 10 = 90, so the
                // answer is “>”.
                const int smaller = count * step.factor +
                                    unit_step * (static_cast<int>(random_index(random, 3)) - 1) *
                                        draw(random, 1, 5);
                const int whole = count * step.factor;
                Content question("填“>”“<”或“=”：" + num(count) + std::string(step.larger));
                // Both sides are compared as integers in the smaller unit, though the left one is
                // printed in the larger.
                gap(question, whole > smaller   ? ">"
                              : whole < smaller ? "<"
                                                : "=")
                    .text(num(smaller) + std::string(step.smaller) + "。");
                return fill_in(std::move(question));
            }};
}

// conversions, comparisons and mixed_sums take their answers straight from the factor, so a wrong
// number here spoils each row that lists the step.
constexpr Step kMetreCm = {"米", "厘米", 100};
constexpr Step kKilogram = {"千克", "克", 1000};
constexpr Step kTonne = {"吨", "千克", 1000};
constexpr Step kKilometre = {"千米", "米", 1000};
constexpr Step kDecimetreCm = {"分米", "厘米", 10};
constexpr Step kCentimetreMm = {"厘米", "毫米", 10};
constexpr Step kMetreDm = {"米", "分米", 10};
// Area factors are the length factors squared: 10 * 10 = 100 平方分米 to a 平方米.
constexpr Step kSquareMetre = {"平方米", "平方分米", 100};
constexpr Step kSquareDm = {"平方分米", "平方厘米", 100};
// A 公顷 is a square of 100米 by 100米, so 100 * 100 = 10000 平方米. Ten by ten such squares make the
// 平方千米 of the next step.
constexpr Step kHectare = {"公顷", "平方米", 10000};
constexpr Step kSquareKm = {"平方千米", "公顷", 100};
// Volume factors are the length factors cubed, 10 * 10 * 10 = 1000.
constexpr Step kCubicMetre = {"立方米", "立方分米", 1000};
constexpr Step kCubicDm = {"立方分米", "立方厘米", 1000};
// A 升 is a 立方分米 and a 毫升 a 立方厘米, so this factor equals that of kCubicDm. tank_capacity rests on
// the same equality.
constexpr Step kLitre = {"升", "毫升", 1000};

// The verdict is set by hand and nothing computes it, so a changed number in a sentence means
// working out `holds` again.
struct Fact {
    std::string_view statement;
    bool holds;
};
template <std::size_t N>
Exercise fact_judgements(const Fact (&facts)[N]) {
    // The array is captured by reference, so it must outlive the exercise. Constant arrays at
    // namespace scope do; one local to a caller would not.
    return {"判断", 1, [&facts](RandomEngine& random) {
                const Fact& fact = pick(random, facts);
                return judgement(Content(fact.statement), fact.holds);
            }};
}
constexpr Fact kWeightFacts[] = {
    {"1千克铁和1千克棉花一样重。", true},
    {"1000克的盐比1千克的棉花重。", false},
    {"称较轻的东西，常用“克”作单位。", true},
    {"一个鸡蛋约重50千克。", false},
    {"2个500克就是1千克。", true},
};
// Equal numbers do not make equal quantities: a square of 4厘米 has 16厘米 around it and 16平方厘米
// inside, a length and an area, so that line is false. The last line is false because 1平方千米 is
// 100公顷. Rows of both 三年级 and 四年级 use this list.
constexpr Fact kAreaFacts[] = {
    {"周长相等的两个长方形，面积一定相等。", false},
    {"边长是1米的正方形，面积是1平方米。", true},
    {"边长4厘米的正方形，周长和面积相等。", false},
    {"面积单位比长度单位大。", false},
    {"1平方米的地面，用边长1分米的方砖来铺，正好要100块。", true},
    {"边长是100米的正方形土地，面积是1公顷。", true},
    {"1平方千米=1000公顷。", false},
};

// 货物 of whole tonnes carried in loads of 千克 that go into it exactly.
Question tonne_loads(RandomEngine& random) {
    static constexpr int kLoads[] = {500, 1000, 2000, 2500, 4000, 5000};
    for (;;) {
        const int load = pick(random, kLoads), tonnes = draw(random, 2, 30);
        // Keeps a pair only if the loads come out even, with more than one trip and at most 30.
        // Loads of 2000千克 leave 1000 over from 3吨, carry 2吨 in a single trip and 4吨 in 2, so only
        // the last passes. Both numbers are drawn again after a miss, so loads that suit fewer
        // tonnages come up less often.
        if (tonnes * 1000 % load != 0 || tonnes * 1000 / load > 30 || tonnes * 1000 == load)
            continue;
        Content question("有货物" + num(tonnes) + "吨，一辆货车每次运" + num(load) + "千克，");
        gap(question, num(tonnes * 1000 / load)).text("次正好运完。");
        return fill_in(std::move(question));
    }
}

// So many things of a weight in 千克 make a whole number of tonnes.
Question things_per_tonne(RandomEngine& random) {
    struct Thing {
        std::string_view name, measure;
        int kilograms;
    };
    // Each weight must divide 1000, because the count below is a plain integer division with no
    // retry: 40 gives 25 bags to the 吨, while 30 would lose a remainder.
    static constexpr Thing kThings[] = {{"牛", "头", 500},  {"钢材", "捆", 250},
                                        {"大米", "袋", 50}, {"化肥", "袋", 40},
                                        {"猪", "头", 100},  {"面粉", "袋", 25}};
    const Thing& thing = pick(random, kThings);
    const int tonnes = draw(random, 1, 3);
    Content question("一" + std::string(thing.measure) + std::string(thing.name) + "重" +
                     num(thing.kilograms) + "千克，");
    gap(question, num(tonnes * 1000 / thing.kilograms))
        .text(std::string(thing.measure) + "这样的" + std::string(thing.name) + "重" + num(tonnes) +
              "吨。");
    return fill_in(std::move(question));
}

// A lap of a track, so many laps make whole 千米.
Question laps_to_kilometres(RandomEngine& random) {
    static constexpr int kLaps[] = {200, 250, 400, 500};
    const int lap = pick(random, kLaps);
    int kilometres;
    // Only the distance is drawn again, so a lap length keeps its chance however few distances
    // suit it. A lap of 400米 needs an even number of 千米: 1000 leaves 200 over, 2000 makes 5 laps.
    // A length with no match from 1 to 5 would never leave this loop.
    do {
        kilometres = draw(random, 1, 5);
    } while (kilometres * 1000 % lap != 0);
    Content question("操场跑道一圈是" + num(lap) + "米，跑");
    gap(question, num(kilometres * 1000 / lap)).text("圈是" + num(kilometres) + "千米。");
    return fill_in(std::move(question));
}

// Sums and differences of two amounts of one step, in the smaller unit.
Exercise mixed_sums(std::vector<Step> steps) {
    return {"填空", 1, [steps](RandomEngine& random) {
                const Step& step = pick(random, steps);
                const int count = draw(random, 1, 9);
                const int unit_step = std::max(1, step.factor / 10);
                // The part is a whole number of tenths and stays below one larger unit, so a
                // difference is always positive. With a factor of 1000 the step is 100 and the
                // draw runs from 1 to 9; the tightest case is 1千米-900米=100米.
                const int part = unit_step * draw(random, 1, step.factor / unit_step - 1);
                const bool sum = coin(random);
                Content question(num(count) + std::string(step.larger) + (sum ? "+" : "-") +
                                 num(part) + std::string(step.smaller) + "=");
                gap(question, num(count * step.factor + (sum ? part : -part)))
                    .text(std::string(step.smaller) + "。");
                return fill_in(std::move(question));
            }};
}

// A floor of whole 米 laid with square tiles of whole 分米 that fit exactly.
Question floor_tiles(RandomEngine& random) {
    static constexpr int kTiles[] = {1, 2, 4, 5};
    for (;;) {
        const int tile = pick(random, kTiles);
        const int length = draw(random, 2, 9), width = draw(random, 2, length);
        // The sides are compared in 分米, and both must take whole tiles. Tiles of 1, 2 and 5 fit
        // any whole 米, but 4 fits only even lengths: 3米 is 30分米 and leaves 2.
        if (length * 10 % tile != 0 || width * 10 % tile != 0)
            continue;
        Content question("一块长方形地面长" + num(length) + "米，宽" + num(width) + "米，用边长" +
                         num(tile) + "分米的正方形地砖铺满，需要");
        // Both divisions are exact after the test above. A floor of 6米 by 4米 with tiles of 4分米
        // takes 60 / 4 = 15 along and 40 / 4 = 10 across, 150 in all.
        gap(question, num((length * 10 / tile) * (width * 10 / tile))).text("块。");
        return fill_in(std::move(question));
    }
}

// A wall or a board of whole 平方米 asked in 平方分米.
Question area_in_smaller_units(RandomEngine& random) {
    // The width is drawn no further than the length, so 宽 never exceeds 长, though the two can be
    // equal.
    const int length = draw(random, 2, 9), width = draw(random, 1, length);
    Content question("一块长方形黑板长" + num(length) + "米，宽" + num(width) + "米，面积是");
    gap(question, num(length * width)).text("平方米，合");
    gap(question, num(length * width * 100)).text("平方分米。");
    return fill_in(std::move(question));
}

// A field of whole 米 whose area is a whole number of 公顷.
Question field_in_hectares(RandomEngine& random) {
    for (;;) {
        // Sides in whole hundreds make the area a multiple of 10000, so the division into 公顷 is
        // exact: 900 * 800 = 720000 gives 72.
        const int length = 100 * draw(random, 1, 12), width = 100 * draw(random, 1, 8);
        // Keeps 长 from being shorter than 宽. For a square the width has no use beyond this test.
        if (length < width)
            continue;
        const bool square = coin(random);
        const int area = square ? length * length : length * width;
        // Caps the area at 100公顷. Rectangles reach at most 1200 * 800 = 960000, so this turns away
        // only squares with sides of 1100米 or 1200米.
        if (area > 1000000)
            continue;
        Content question(square ? "一块正方形林地边长" + num(length) + "米，面积是"
                                : "一块长方形林地长" + num(length) + "米，宽" + num(width) +
                                      "米，面积是");
        gap(question, num(area / 10000)).text("公顷。");
        return fill_in(std::move(question));
    }
}

Question land_in_square_km(RandomEngine& random) {
    // Both answers come from one product: 5 by 3 gives 15平方千米 and 15 * 100 = 1500公顷.
    const int length = draw(random, 1, 9), width = draw(random, 1, length);
    Content question("一块长方形土地长" + num(length) + "千米，宽" + num(width) + "千米，面积是");
    gap(question, num(length * width)).text("平方千米，合");
    gap(question, num(length * width * 100)).text("公顷。");
    return fill_in(std::move(question));
}

// Amounts of two units written as one decimal of the larger, and back.
Question decimal_amounts(RandomEngine& random) {
    // Drawn before the form is chosen, so it uses up a draw even in the form that has only 克.
    const int whole = draw(random, 1, 9);
    Content question;
    switch (random_index(random, 4)) {
        // amount_text is handed thousandths of the larger unit in all four forms. A 厘米 is 10
        // thousandths of a 米, so 3米5厘米 goes in as 3 * 1000 + 5 * 10 = 3050.
        case 0: {
            int centimetres = draw(random, 1, 99);
            question.text(amount_text({whole * 1000 + centimetres * 10}) + "米=");
            gap(question, num(whole)).text("米");
            gap(question, num(centimetres)).text("厘米。");
            break;
        }
        case 1: {
            // A 克 is already a thousandth of a 千克, so the number goes in unscaled, and staying
            // under 1000 keeps the answer below 1千克.
            const int grams = draw(random, 1, 999);
            question.text(num(grams) + "克=");
            gap(question, amount_text({grams})).text("千克。");
            break;
        }
        case 2: {
            const int centimetres = draw(random, 1, 99);
            question.text(num(whole) + "米" + num(centimetres) + "厘米=");
            gap(question, amount_text({whole * 1000 + centimetres * 10})).text("米。");
            break;
        }
        default: {
            // A tenth of a 吨 is 100千克, so one number serves as the thousandths of the 吨 and as the
            // answer in 千克: 2 and 5 tenths make 2500.
            const int tenths = draw(random, 1, 9);
            question.text(amount_text({whole * 1000 + tenths * 100}) + "吨=");
            gap(question, num(whole * 1000 + tenths * 100)).text("千克。");
        }
    }
    return fill_in(std::move(question));
}

Question kilograms_and_grams(RandomEngine& random) {
    // The grams run in tens from 10 to 990, so the third decimal of the answer is always 0: 3千克50克
    // is 3050 thousandths.
    const int kilograms = draw(random, 1, 9), grams = 10 * draw(random, 1, 99);
    Content question(num(kilograms) + "千克" + num(grams) + "克=");
    gap(question, amount_text({kilograms * 1000 + grams})).text("千克。");
    return fill_in(std::move(question));
}

// A box measured in 米 with one decimal, its volume asked in 立方分米.
Question box_in_cubic_decimetres(RandomEngine& random) {
    // The sides are drawn in 分米 although the sentence gives them in 米: 12 goes in as 1200
    // thousandths of a 米. Their product is therefore already in 立方分米, as 12 * 5 * 4 = 240, and
    // needs no factor.
    const int length = draw(random, 5, 20), width = draw(random, 2, 10),
              height = draw(random, 2, 10);
    Content question("一个长方体木箱长" + amount_text({length * 100}) + "米，宽" +
                     amount_text({width * 100}) + "米，高" + amount_text({height * 100}) +
                     "米，它的体积是");
    gap(question, num(length * width * height)).text("立方分米。");
    return fill_in(std::move(question));
}

// A cube of whole 分米 in 立方分米 and 立方厘米, or of whole 米 in 立方米 and 立方分米.
Question cube_in_cubic_centimetres(RandomEngine& random) {
    // The largest side gives 12 * 12 * 12 = 1728 and then 1728000, which int holds. One factor of
    // 1000 serves both wordings, since each goes down a single step of 10 in length.
    const int side = draw(random, 1, 12);
    const bool metres = coin(random);
    Content question("一个正方体的棱长是" + num(side) + (metres ? "米" : "分米") + "，它的体积是");
    gap(question, num(side * side * side)).text(metres ? "立方米，合" : "立方分米，合");
    gap(question, num(side * side * side * 1000)).text(metres ? "立方分米。" : "立方厘米。");
    return fill_in(std::move(question));
}

// A tank measured inside in 分米 holds its volume in 升, a box in 厘米 in 毫升.
Question tank_capacity(RandomEngine& random) {
    const int length = draw(random, 2, 12), width = draw(random, 2, 10),
              height = draw(random, 2, 10);
    // Only the wording depends on this. The product is the answer either way, because a 立方分米 holds
    // 1升 and a 立方厘米 1毫升: 5 by 4 by 3 gives 60 of either.
    const bool litres = coin(random);
    Content question(litres ? "一个长方体油箱，从里面量长" + num(length) + "分米，宽" + num(width) +
                                  "分米，高" + num(height) + "分米，它能装油"
                            : "一个长方体盒子，从里面量长" + num(length) + "厘米，宽" + num(width) +
                                  "厘米，高" + num(height) + "厘米，它的容积是");
    gap(question, num(length * width * height)).text(litres ? "升。" : "毫升。");
    return fill_in(std::move(question));
}

Question bottles_from_a_bucket(RandomEngine& random) {
    // Each size divides 1000, so the bucket fills whole bottles with nothing left over: 3升 into
    // bottles of 250毫升 makes 3000 / 250 = 12.
    static constexpr int kBottles[] = {200, 250, 500};
    const int bottle = pick(random, kBottles), litres = draw(random, 1, 5);
    Content question("一桶水有" + num(litres) + "升，倒入容量是" + num(bottle) +
                     "毫升的瓶子里，能倒满");
    gap(question, num(litres * 1000 / bottle)).text("瓶。");
    return fill_in(std::move(question));
}

// These names are matched character for character against the table's units. A name that differs
// drops its lines without an error, yet unit_asked still puts it among the slips, so the sets and
// the table must change together.
constexpr std::string_view kMetres[] = {"厘米", "米"};
constexpr std::string_view kWeights[] = {"克", "千克"};
constexpr std::string_view kShortLengths[] = {"毫米", "厘米", "分米", "米"};
constexpr std::string_view kLongLengths[] = {"厘米", "米", "千米"};
constexpr std::string_view kHeavyWeights[] = {"克", "千克", "吨"};
constexpr std::string_view kAllLengths[] = {"毫米", "厘米", "分米", "米", "千米"};
constexpr std::string_view kSmallAreas[] = {"平方厘米", "平方分米", "平方米"};
constexpr std::string_view kHectares[] = {"平方米", "公顷"};
constexpr std::string_view kLargeAreas[] = {"平方米", "公顷", "平方千米"};
constexpr std::string_view kCapacities[] = {"毫升", "升"};

}  // namespace

// The builders run once here, and what they store draws the questions later. Plain functions such
// as tonne_loads are listed directly with their form and share, while the builders wrap units,
// steps or facts in a closure. Units and steps are copied into each exercise; the fact lists are
// shared by reference.
void add_unit_sense_rows(RowEntries& entries) {
    add_rows(
        entries, "二年级", "知识运用",
        {
            knowledge_entry(
                23,
                {.exercises = {unit_fill_ins(units_of(kMetres)), unit_judgements(units_of(kMetres)),
                               unit_choices(units_of(kMetres)), conversions({kMetreCm})}}),
            knowledge_entry(
                25, {.exercises = {unit_fill_ins(units_of(kMetres), 2), conversions({kMetreCm}, 2),
                                   comparisons({kMetreCm}), unit_judgements(units_of(kMetres))}}),
            knowledge_entry(
                85,
                {.exercises = {unit_fill_ins(units_of(kWeights)), conversions({kKilogram}),
                               fact_judgements(kWeightFacts), unit_choices(units_of(kWeights))}}),
        });
    add_rows(
        entries, "三年级", "知识运用",
        {
            knowledge_entry(28, {.exercises = {unit_fill_ins(units_of(kShortLengths)),
                                               conversions({kDecimetreCm, kCentimetreMm, kMetreDm}),
                                               unit_judgements(units_of(kShortLengths)),
                                               unit_choices(units_of(kShortLengths))}}),
            knowledge_entry(29, {.exercises = {unit_fill_ins(units_of(kLongLengths), 2),
                                               conversions({kKilometre}),
                                               {"填空", 1, laps_to_kilometres},
                                               unit_judgements(units_of(kLongLengths)),
                                               unit_choices(units_of(kLongLengths))}}),
            knowledge_entry(30, {.exercises = {unit_fill_ins(units_of(kHeavyWeights), 2),
                                               {"填空", 1, tonne_loads},
                                               {"填空", 1, things_per_tonne},
                                               conversions({kTonne}),
                                               unit_judgements(units_of(kHeavyWeights)),
                                               unit_choices(units_of(kHeavyWeights))}}),
            knowledge_entry(31, {.exercises = {mixed_sums({kKilometre, kMetreCm, kTonne, kKilogram,
                                                           kCentimetreMm}),
                                               unit_fill_ins(units_of(kAllLengths), 1),
                                               unit_fill_ins(units_of(kHeavyWeights), 1),
                                               comparisons({kKilometre, kTonne, kMetreCm}),
                                               unit_choices(units_of(kAllLengths))}}),
            knowledge_entry(92, {.exercises = {unit_fill_ins(units_of(kSmallAreas)),
                                               fact_judgements(kAreaFacts),
                                               unit_judgements(units_of(kSmallAreas)),
                                               unit_choices(units_of(kSmallAreas))}}),
            knowledge_entry(94, {.exercises = {{"填空", 2, floor_tiles},
                                               {"填空", 1, area_in_smaller_units},
                                               conversions({kSquareMetre, kSquareDm}),
                                               fact_judgements(kAreaFacts)}}),
        });
    // field_in_hectares serves two rows of this grade, so a change to its ranges reaches both.
    add_rows(entries, "四年级", "知识运用",
             {
                 knowledge_entry(19, {.exercises = {unit_fill_ins(units_of(kHectares), 2),
                                                    {"填空", 1, field_in_hectares},
                                                    conversions({kHectare}),
                                                    unit_judgements(units_of(kHectares)),
                                                    unit_choices(units_of(kHectares))}}),
                 knowledge_entry(20, {.exercises = {unit_fill_ins(units_of(kLargeAreas), 2),
                                                    conversions({kSquareKm, kHectare}),
                                                    unit_judgements(units_of(kLargeAreas)),
                                                    unit_choices(units_of(kLargeAreas))}}),
                 knowledge_entry(21, {.exercises = {{"填空", 2, field_in_hectares},
                                                    {"填空", 1, land_in_square_km},
                                                    conversions({kSquareKm, kHectare}),
                                                    fact_judgements(kAreaFacts)}}),
                 knowledge_entry(81, {.exercises = {{"填空", 3, decimal_amounts},
                                                    {"填空", 1, kilograms_and_grams}}}),
             });
    // The box and the tank answer with a bare product, while the cube and the conversions apply
    // the factor 1000, so the units in their sentences must change together with the arithmetic.
    add_rows(entries, "五年级", "知识运用",
             {
                 knowledge_entry(48, {.exercises = {{"填空", 2, box_in_cubic_decimetres},
                                                    {"填空", 1, cube_in_cubic_centimetres},
                                                    conversions({kCubicMetre, kCubicDm})}}),
                 knowledge_entry(49, {.exercises = {{"填空", 2, tank_capacity},
                                                    unit_fill_ins(units_of(kCapacities), 1),
                                                    {"填空", 1, bottles_from_a_bucket},
                                                    conversions({kLitre}),
                                                    unit_choices(units_of(kCapacities))}}),
             });
}

}  // namespace qinghe::measure
