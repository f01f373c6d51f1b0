// Perimeter and area of the figures of 三年级 to 五年级上, and the sides and angles of a
// triangle, each figure given by its numbers in words.
#include <algorithm>
#include <string>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe::measure {

namespace {

// Both ends can be drawn; callers count on this when a range shrinks to one value, as a width from
// 2 to length - 1 does for a length of 3.
int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}

// What a rectangle or a square is in a story, with the unit it is measured in.
struct Thing {
    // The two names belong to the same sort of object, so rectangle and square questions can draw
    // from one table and share its unit.
    std::string_view rectangle, square;
    LengthUnit unit;
};
// The unit goes with the object, so a garden is measured in 米 and a sheet of paper in 厘米, whatever
// numbers are drawn.
constexpr Thing kThings[] = {
    {"一个长方形", "一个正方形", kCentimetre},        {"一张长方形纸", "一张正方形纸", kCentimetre},
    {"一块长方形桌布", "一块正方形手帕", kDecimetre}, {"一个长方形", "一个正方形", kDecimetre},
    {"一块长方形菜地", "一块正方形菜地", kMetre},     {"一个长方形花坛", "一个正方形花坛", kMetre},
};

// ---- perimeter (三年级上) ----

Asked triangle_perimeter(RandomEngine& random) {
    // Each slip leaves out one side: 3, 4 and 5 give 12 against 7, 9 and 8. When sides are equal
    // some slips coincide, and distinct_slips keeps one of them.
    const LengthUnit unit = pick(random, kChineseUnits);
    int a, b, c;
    // All three sides are drawn afresh until each pair is longer than the remaining side. The test
    // is strict: 3, 4, 7 would lie flat and is drawn again.
    do {
        a = draw(random, 3, 20), b = draw(random, 3, 20), c = draw(random, 3, 20);
    } while (a + b <= c || a + c <= b || b + c <= a);
    // The unit is copied into a std::string because the stem is joined with +, which needs strings
    // rather than views.
    const std::string u(unit.length);
    return {.stem = Content("一个三角形的三条边分别是" + num(a) + u + "、" + num(b) + u + "、" +
                            num(c) + u + "，它的周长是"),
            .answer = num(a + b + c),
            .slips = {num(a + b), num(b + c), num(a + c)},
            .unit = u};
}

// Each slip adds only three of the four sides: 5, 6, 7 and 8 give 26 against 18, 21 and 19. As the
// sides are positive, no slip can reach the answer.
Asked quadrilateral_perimeter(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    const int a = draw(random, 3, 25), b = draw(random, 3, 25), c = draw(random, 3, 25),
              d = draw(random, std::max(3, std::max({a, b, c}) - 10), 25);
    const std::string u(unit.length);
    return {.stem = Content("一个四边形的四条边分别是" + num(a) + u + "、" + num(b) + u + "、" +
                            num(c) + u + "、" + num(d) + u + "，它的周长是"),
            .answer = num(a + b + c + d),
            .slips = {num(a + b + c), num(b + c + d), num(a + b + d)},
            .unit = u};
}

// The whole triangle is drawn first and c then hidden, so the perimeter given always leaves a side
// that fits. Sides 5, 6 and 7 give a perimeter of 18, the answer 7 and the slips 13, 12 and 11.
// The last slip, a + b, can't equal c because the loop has ruled that out.
Asked triangle_third_side_from_perimeter(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    int a, b, c;
    do {
        a = draw(random, 3, 20), b = draw(random, 3, 20), c = draw(random, 3, 20);
    } while (a + b <= c || a + c <= b || b + c <= a);
    const std::string u(unit.length);
    return {.stem = Content("一个三角形的周长是" + num(a + b + c) + u + "，其中两条边分别是" +
                            num(a) + u + "和" + num(b) + u + "，第三条边长"),
            .answer = num(c),
            .slips = {num(a + b + c - a), num(a + b + c - b), num(a + b)},
            .unit = u};
}

Asked rectangle_perimeter(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    // The width stays below the length, so the rectangle is never a square. The two are declared
    // in this order because the length bounds the width.
    const int length = draw(random, 3, 30), width = draw(random, 2, length - 1);
    const std::string u(thing.unit.length);
    // The area is one of the slips and can match the perimeter: 6 by 3 gives 18 for both.
    // distinct_slips then drops it, leaving 9 and 15.
    return {.stem = Content(std::string(thing.rectangle) + "长" + num(length) + u + "，宽" +
                            num(width) + u + "，它的周长是"),
            .answer = num(2 * (length + width)),
            .slips = {num(length + width), num(length * width), num(2 * length + width)},
            .unit = u};
}

Asked square_perimeter(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    const int side = draw(random, 2, 30);
    const std::string u(thing.unit.length);
    // The slips are two sides only, the area, and 4 added instead of multiplied. A side of 5 gives
    // 20 against 10, 25 and 9; a side of 4 loses the area slip, since it is 16 as well.
    return {
        .stem = Content(std::string(thing.square) + "的边长是" + num(side) + u + "，它的周长是"),
        .answer = num(4 * side),
        .slips = {num(2 * side), num(side * side), num(side + 4)},
        .unit = u};
}

Asked square_side_from_wire(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    // The side is drawn and the wire made four times as long, so the division asked of the pupil
    // comes out whole. A wire of 28 gives 7, with the slips 14, 24 and 21.
    const int side = draw(random, 2, 25);
    const std::string u(unit.length);
    return {.stem = Content("用一根长" + num(4 * side) + u +
                            "的铁丝围成一个正方形（接头处不计），" + "这个正方形的边长是"),
            .answer = num(side),
            .slips = {num(2 * side), num(4 * side - 4), num(side * 3)},
            .unit = u};
}

Asked rectangle_width_from_perimeter(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    const int length = draw(random, 3, 30), width = draw(random, 2, length - 1);
    // The perimeter is built from a whole width, so the way back is exact: 8 by 5 gives 26, and 26
    // / 2 - 8 is 5. The slips stop partway: 18 takes the length off once, 13 is only the half, and
    // 10 is twice the width, not yet halved.
    const int perimeter = 2 * (length + width);
    const std::string u(thing.unit.length);
    return {.stem = Content(std::string(thing.rectangle) + "的周长是" + num(perimeter) + u +
                            "，长是" + num(length) + u + "，宽是"),
            .answer = num(width),
            .slips = {num(perimeter - length), num(perimeter / 2), num(perimeter - 2 * length)},
            .unit = u};
}

// ---- area (三年级下) ----

Asked rectangle_area(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    const int length = draw(random, 3, 20), width = draw(random, 2, length - 1);
    const std::string u(thing.unit.length);
    // Length and width are printed in the length unit, the answer in the area unit of the same
    // Thing. For 6 by 3 the perimeter slip equals the area, 18, and is left out of the choices.
    return {.stem = Content(std::string(thing.rectangle) + "长" + num(length) + u + "，宽" +
                            num(width) + u + "，它的面积是"),
            .answer = num(length * width),
            .slips = {num(2 * (length + width)), num(length + width), num(length * width * 2)},
            .unit = std::string(thing.unit.area)};
}

Asked square_area(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    const int side = draw(random, 2, 15);
    const std::string u(thing.unit.length);
    // Small sides make slips fall together. A side of 2 has the area 4 and the slips 8, 4 and 8,
    // so only 8 survives and a choice question shows two options.
    return {
        .stem = Content(std::string(thing.square) + "的边长是" + num(side) + u + "，它的面积是"),
        .answer = num(side * side),
        .slips = {num(4 * side), num(2 * side), num(side * side * 2)},
        .unit = std::string(thing.unit.area)};
}

Asked rectangle_width_from_area(RandomEngine& random) {
    const Thing& thing = pick(random, kThings);
    const int length = draw(random, 3, 20), width = draw(random, 2, length - 1);
    const int area = length * width;
    // The area is length times a whole width, so dividing by the length is exact. 8 by 5 gives 40
    // and the slips 32, 20 and 6; area / 2 rounds down when the area is odd. For 3 by 2 all three
    // slips are 3, which leaves a single wrong answer.
    return {.stem = Content(std::string(thing.rectangle) + "的面积是" + num(area) +
                            std::string(thing.unit.area) + "，长是" + num(length) +
                            std::string(thing.unit.length) + "，宽是"),
            .answer = num(width),
            .slips = {num(area - length), num(area / 2), num(width + 1)},
            .unit = std::string(thing.unit.length)};
}

Asked square_area_from_perimeter(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    const int side = draw(random, 2, 15);
    // The question takes two steps, side and then square: a perimeter of 20 gives side 5 and area
    // 25. The slips are 5, where the second step is missing, the perimeter 20, and the doubled
    // area 50.
    return {.stem = Content("一个正方形的周长是" + num(4 * side) + std::string(unit.length) +
                            "，它的面积是"),
            .answer = num(side * side),
            .slips = {num(side), num(4 * side), num(2 * side * side)},
            .unit = std::string(unit.area)};
}

Asked rectangle_area_from_perimeter(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    const int length = draw(random, 3, 15), width = draw(random, 2, length - 1);
    const std::string u(unit.length);
    // The first two slips come from a wrong width: the half perimeter taken whole, or the length
    // taken off the full perimeter. For 8 by 5 the perimeter is 26 and the area 40, against 8 × 13
    // = 104, 8 × 18 = 144 and the half perimeter 13.
    return {.stem = Content("一个长方形的周长是" + num(2 * (length + width)) + u + "，长是" +
                            num(length) + u + "，它的面积是"),
            .answer = num(length * width),
            .slips = {num(length * (length + width)), num(length * (2 * (length + width) - length)),
                      num(length + width)},
            .unit = std::string(unit.area)};
}

Asked square_perimeter_from_area(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    const int side = draw(random, 2, 15);
    // The area is the square of a whole side, so its root is whole. Area 25 gives the perimeter 20
    // and the slips 5, 10 and 25; at side 4 the area and perimeter are both 16 and that slip drops
    // out.
    return {.stem = Content("一个正方形的面积是" + num(side * side) + std::string(unit.area) +
                            "，它的周长是"),
            .answer = num(4 * side),
            .slips = {num(side), num(2 * side), num(side * side)},
            .unit = std::string(unit.length)};
}

Asked rectangle_perimeter_from_area(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    const int length = draw(random, 3, 15), width = draw(random, 2, length - 1);
    // The area and length give the width by exact division, and the perimeter follows. 8 by 5 is
    // asked as area 40 and length 8, with the answer 26 and the slips 13, 40 and 21.
    return {.stem = Content("一个长方形的面积是" + num(length * width) + std::string(unit.area) +
                            "，长是" + num(length) + std::string(unit.length) + "，它的周长是"),
            .answer = num(2 * (length + width)),
            .slips = {num(length + width), num(length * width), num(2 * length + width)},
            .unit = std::string(unit.length)};
}

// ---- angles (四年级上) ----

std::string_view angle_kind(int degrees) {
    // Only the first character is returned, since the callers print 角 as the unit. Anything above
    // 180 comes back as 周, so this is meant for angles up to 180 and for 360 itself, not for those
    // between.
    if (degrees < 90)
        return "锐";
    if (degrees == 90)
        return "直";
    if (degrees < 180)
        return "钝";
    return degrees == 180 ? "平" : "周";
}

Asked angle_by_degrees(RandomEngine& random) {
    int degrees;
    // Of six equal chances two go to acute angles (5° to 85°), two to obtuse ones (95° to 175°)
    // and one to 90°. The last is shared by 180° and 360°, which come up once in twelve each. The
    // multipliers 17, 19 and 35 keep the first two groups clear of 90° and 180°.
    switch (random_index(random, 6)) {
        case 0:
        case 1:
            degrees = 5 * draw(random, 1, 17);
            break;
        case 2:
        case 3:
            degrees = 5 * draw(random, 19, 35);
            break;
        case 4:
            degrees = 90;
            break;
        default:
            degrees = coin(random) ? 180 : 360;
    }
    // The right kind is left in this list, because distinct_slips removes whatever equals the
    // answer.
    std::vector<std::string> slips;
    for (std::string_view kind : {"锐", "直", "钝", "平", "周"})
        slips.emplace_back(kind);
    return {.stem = Content(num(degrees) + "°的角是"),
            .answer = std::string(angle_kind(degrees)),
            .slips = std::move(slips),
            .unit = "角"};
}

// The count is the blank's answer and `right` is printed after it as the unit, so it may be a
// degree sign as well as the name of an angle.
struct AngleRelation {
    std::string_view left;
    int count;
    std::string_view right;
};
// Nine entries make at most nine different questions, so a sheet that asks for more of this kind
// gets them again from KindDealer's rounds.
constexpr AngleRelation kAngleRelations[] = {
    {"1周角=", 4, "直角"},  {"1平角=", 2, "直角"},  {"1周角=", 2, "平角"},
    {"1直角=", 90, "°"},    {"1平角=", 180, "°"},   {"1周角=", 360, "°"},
    {"2个直角=", 180, "°"}, {"3个直角=", 270, "°"}, {"4个直角=", 1, "周角"},
};

Asked angle_relation(RandomEngine& random) {
    const AngleRelation& relation = pick(random, kAngleRelations);
    return {.stem = Content(relation.left),
            .answer = num(relation.count),
            .slips = {num(relation.count * 2), num(relation.count + 1)},
            .unit = std::string(relation.right)};
}

// The smaller angle between the hands at a whole hour.
Asked clock_angle(RandomEngine& random) {
    // Twelve o'clock is left out, as the hands would then make no angle.
    const int hour = draw(random, 1, 11);
    // Each hour mark is 30° from the next, and min takes the shorter way round: at 8 the hands are
    // 4 marks apart, so 120°. The slips are then 150, the 40 minutes read off the dial, and the
    // larger angle 240. At 6 both ways round are 180°, so the last slip is dropped.
    const int degrees = 30 * std::min(hour, 12 - hour);
    return {.stem = Content("钟面上" + num(hour) + "时整，时针和分针所成的较小的角是"),
            .answer = num(degrees),
            .slips = {num(degrees + 30), num(hour * 5), num(360 - degrees)},
            .unit = "°"};
}

Asked clock_angle_kind(RandomEngine& random) {
    const int hour = draw(random, 1, 11);
    const int degrees = 30 * std::min(hour, 12 - hour);
    // The angle is at most 180°, so 周 can't occur and isn't listed. The four kinds less the right
    // one leave three slips, which gives a choice question four options at any hour.
    return {.stem = Content("钟面上" + num(hour) + "时整，时针和分针所成的较小的角是"),
            .answer = std::string(angle_kind(degrees)),
            .slips = {"锐", "直", "钝", "平"},
            .unit = "角"};
}

// A fixed statement with its verdict; nothing is drawn into it, so a table offers as many
// questions as it has entries.
struct Fact {
    std::string_view statement;
    bool holds;
};
// The false entries fail on a boundary or a single counterexample: 180° is also more than 90°, and
// 30° and 40° together make only 70°. Keep `holds` in step with the wording when editing a
// statement.
constexpr Fact kAngleFacts[] = {
    {"大于90°的角叫做钝角。", false},
    {"钝角一定大于直角。", true},
    {"平角就是一条直线。", false},
    {"两个锐角的和一定是钝角。", false},
    {"1个周角等于2个平角。", true},
    {"角的两条边画得越长，角就越大。", false},
    {"把一个平角分成两个角，如果一个是锐角，另一个一定是钝角。", true},
    {"射线的一端是端点，另一端可以无限延长。", true},
};

// The table comes as a pointer and a count, so one function serves tables of different lengths.
Question judge_fact(RandomEngine& random, const Fact* facts, std::size_t count) {
    const Fact& fact = facts[random_index(random, static_cast<std::uint32_t>(count))];
    return judgement(Content(fact.statement), fact.holds);
}
// The lambda keeps a reference to the table, not a copy, so the table must outlive the generator;
// the ones used here are constants at namespace scope.
template <std::size_t N>
Exercise fact_judgements(const Fact (&facts)[N]) {
    return {"判断", 1, [&facts](RandomEngine& random) { return judge_fact(random, facts, N); }};
}

// ---- triangles (四年级下) ----

// Two sides drawn, the third side's whole lengths lie strictly between their difference and
// their sum.
Question third_side_range(RandomEngine& random) {
    const LengthUnit unit = pick(random, kChineseUnits);
    // b is larger than a, so b - a needs no absolute value and the shortest side is at least 2.
    const int a = draw(random, 2, 12), b = draw(random, a + 1, a + 10);
    const std::string u(unit.length);
    // Built directly rather than through Asked, which has room for one blank only. The two ends
    // are excluded, hence the - 1 and + 1: sides 5 and 8 allow whole lengths from 4 to 12.
    Content question("一个三角形的两条边分别是" + num(a) + u + "和" + num(b) + u +
                     "，第三条边的长度是整" + u + "数，最长是");
    gap(question, num(a + b - 1)).text(u + "，最短是");
    gap(question, num(b - a + 1)).text(u + "。");
    return fill_in(std::move(question));
}

// Strict comparisons turn away the flat case, such as 2, 3 and 5, where two sides just cover the
// third.
bool make_triangle(int a, int b, int c) {
    return a + b > c && a + c > b && b + c > a;
}

Question sticks_make_triangle(RandomEngine& random) {
    const int a = draw(random, 2, 12), b = draw(random, 2, 12);
    // The third stick as often too long as fitting.
    const int c = coin(random) ? draw(random, std::abs(a - b) + 1, a + b - 1)
                               : draw(random, a + b, a + b + 4);
    // The verdict is worked out from the lengths, not taken from the coin, so it stays right if
    // the ranges above change. For 4 and 7 the fitting sticks run from 4 to 10 and the others from
    // 11 to 15.
    return judgement(Content("用长" + num(a) + "厘米、" + num(b) + "厘米、" + num(c) +
                             "厘米的三根小棒能围成一个三角形。"),
                     make_triangle(a, b, c));
}

Question sticks_choice(RandomEngine& random) {
    std::vector<Content> choices;
    auto sides = [](int a, int b, int c) {
        return Content(num(a) + "厘米、" + num(b) + "厘米、" + num(c) + "厘米");
    };
    const int a = draw(random, 2, 10), b = draw(random, a, 12);
    // The set that fits goes in first, as the answer does in as_choice. Its third stick is at
    // least b and below a + b, so every pair is longer than the remaining stick: 3 and 5 allow 5
    // to 7.
    choices.push_back(sides(a, b, draw(random, b, a + b - 1)));
    // Wrong sets: the two shorter sticks just as long as the longest, or shorter.
    const int d = draw(random, 2, 9), e = draw(random, d, 10);
    choices.push_back(sides(d, e, d + e));
    const int f = draw(random, 1, 6), g = draw(random, f, 8);
    // The third set overshoots the sum by 1 to 5, while the second meets it exactly, as 3, 4, 7
    // does. So the three sets can't be the same, and only the first makes a triangle.
    choices.push_back(sides(f, g, f + g + draw(random, 1, 5)));
    return choice(random, Content("用下面三根小棒，能围成三角形的一组是"), choices);
}

// Two rows of 四年级 draw from this table. Among its false entries, the one on acute angles fails
// because every triangle has at least two of them, and the one on obtuse triangles because the two
// acute angles share less than 90°.
constexpr Fact kTriangleFacts[] = {
    {"三角形具有稳定性。", true},
    {"等边三角形一定是等腰三角形。", true},
    {"等腰三角形一定是等边三角形。", false},
    {"一个三角形中最多有一个钝角。", true},
    {"直角三角形中只有一个直角。", true},
    {"有一个角是锐角的三角形是锐角三角形。", false},
    {"三角形任意两边的和大于第三边。", true},
    {"钝角三角形的两个锐角之和大于90°。", false},
};

// triangle_kind picks by position, so the order must stay acute, right, obtuse.
constexpr std::string_view kTriangleKinds[] = {"锐角", "直角", "钝角"};

// Expects the largest of the three angles; given another one, an obtuse triangle could pass for an
// acute one.
std::string_view triangle_kind(int largest) {
    return largest < 90 ? kTriangleKinds[0] : largest == 90 ? kTriangleKinds[1] : kTriangleKinds[2];
}

// Two angles of a triangle, in fives, the third at least 5°; a third are right triangles.
std::pair<int, int> two_angles(RandomEngine& random) {
    // The right triangles show their right angle half the time, as 35° and 90°. Otherwise the two
    // acute angles are given, as 55° and 35°, and the pupil has to find the 90°.
    if (random_index(random, 3) == 0) {
        const int a = 5 * draw(random, 2, 16);
        return coin(random) ? std::pair{a, 90} : std::pair{90 - a, a};
    }
    const int a = 5 * draw(random, 2, 26);
    // In steps of 5° the three angles make 36, so a limit of 35 - a / 5 leaves at least one step
    // for the third. With a at 130° the second runs from 10° to 45° and the third is never below
    // 5°. Right triangles can turn up here too.
    return {a, 5 * draw(random, 2, 35 - a / 5)};
}

Asked triangle_kind_by_angles(RandomEngine& random) {
    const auto [a, b] = two_angles(random);
    // The hidden angle must take part in the comparison: 30° and 40° look acute, but the third is
    // 110° and makes the triangle obtuse.
    const int c = 180 - a - b;
    // All three kinds are listed and the right one is filtered out later, so a choice question has
    // three options.
    std::vector<std::string> slips(std::begin(kTriangleKinds), std::end(kTriangleKinds));
    return {
        .stem = Content("一个三角形的两个内角分别是" + num(a) + "°和" + num(b) + "°，按角分它是"),
        .answer = std::string(triangle_kind(std::max({a, b, c}))),
        .slips = std::move(slips),
        .unit = "三角形"};
}

Asked triangle_kind_by_sides(RandomEngine& random) {
    const int a = draw(random, 3, 12);
    const bool all_equal = coin(random);
    // Starting from c == a serves both cases: an equilateral triangle skips the loop, and the
    // other case is forced to draw at least once. The range up to 2a - 1 already keeps a + a > c,
    // so in practice only c == a causes another draw.
    int c = a;
    while (!all_equal && (c == a || !make_triangle(a, a, c)))
        c = draw(random, 2, 2 * a - 1);
    return {.stem = Content("一个三角形的三条边分别是" + num(a) + "厘米、" + num(a) + "厘米、" +
                            num(c) + "厘米，按边分它是"),
            .answer = all_equal ? "等边" : "等腰",
            .slips = {all_equal ? "等腰" : "等边"},
            .unit = "三角形"};
}

Asked third_angle(RandomEngine& random) {
    const auto [a, b] = two_angles(random);
    // 50° and 60° give 70, with the slips 110 (the sum not taken from 180), 250 (taken from 360)
    // and 130 (only one angle taken off). When the hidden angle is 90°, the sum slip is 90 too and
    // is dropped.
    return {
        .stem = Content("一个三角形的两个内角分别是" + num(a) + "°和" + num(b) + "°，第三个角是"),
        .answer = num(180 - a - b),
        .slips = {num(a + b), num(360 - a - b), num(180 - a)},
        .unit = "°"};
}

Asked right_triangle_angle(RandomEngine& random) {
    const int a = draw(random, 10, 80);
    // The right angle is known, so the two acute ones share 90°: 35° gives 55, with the slips 145,
    // 125 and 35. The range from 10 to 80 keeps the other angle within the same limits.
    return {.stem = Content("一个直角三角形的一个锐角是" + num(a) + "°，另一个锐角是"),
            .answer = num(90 - a),
            .slips = {num(180 - a), num(90 + a), num(a)},
            .unit = "°"};
}

// Three angles said to be those of one triangle: as often off by some degrees as right.
Question angles_of_a_triangle(RandomEngine& random) {
    const auto [a, b] = two_angles(random);
    int c = 180 - a - b;
    // The shift is 5°, 10° or 15° either way, so the angles stay multiples of five and a wrong set
    // can't be told by its look.
    if (coin(random))
        c += (coin(random) ? 1 : -1) * 5 * draw(random, 1, 3);
    // A downward shift can use up a small third angle: 130° and 45° leave 5°, and 10° less would
    // print -5°. It becomes 15° instead, which keeps the angle positive and the sum, 190°, still
    // wrong.
    if (c <= 0)
        c = 180 - a - b + 10;
    // The verdict is taken from the sum, so it holds for the shifted and the replaced angle alike.
    return judgement(Content("一个三角形的三个内角可以分别是" + num(a) + "°、" + num(b) + "°和" +
                             num(c) + "°。"),
                     a + b + c == 180);
}

Asked isosceles_apex(RandomEngine& random) {
    // Base angles stay below 90°, since two of them must leave something for the apex; 20° to 85°
    // gives an apex from 140° down to 10°.
    const int base = draw(random, 20, 85);
    // A base angle of 40° gives 100, against 140 (one base angle taken off), 40 and 70. At 60° all
    // angles are equal, so the base-angle slip drops out.
    return {.stem = Content("等腰三角形的一个底角是" + num(base) + "°，它的顶角是"),
            .answer = num(180 - 2 * base),
            .slips = {num(180 - base), num(base), num((180 - base) / 2)},
            .unit = "°"};
}

Asked isosceles_base(RandomEngine& random) {
    // The apex is even so that halving the rest gives whole degrees: 80° leaves 100° and two base
    // angles of 50°. Over the range from 10° to 160° the base angle runs from 85° down to 10°.
    const int apex = 2 * draw(random, 5, 80);
    return {.stem = Content("等腰三角形的顶角是" + num(apex) + "°，它的一个底角是"),
            .answer = num((180 - apex) / 2),
            .slips = {num(180 - apex), num(180 - 2 * apex), num(apex / 2)},
            .unit = "°"};
}

// ---- areas of 五年级上: decimals of one place in the bases ----

// A length in tenths: whole most of the time, from 五年级 a third with one decimal place.
int draw_tenths(RandomEngine& random, int low, int high) {
    // The limits are whole units but the result is in tenths: 12 comes back as 120, and 12.5 as
    // 125. Callers must bring other lengths to tenths before adding to it, while a product with a
    // whole length stays in tenths.
    if (random_index(random, 3) == 0)
        return draw(random, low * 10, high * 10);
    return draw(random, low, high) * 10;
}
// A tenth is 100 thousandths, so 125 prints as "12.5".
std::string tenths(std::int64_t value) {
    return amount_text({value * 100});
}
// Halving is done by the factor 50 instead of a division, so odd values lose nothing: 875 tenths
// become 43750 thousandths, "43.75".
std::string half_of_tenths(std::int64_t value) {
    return amount_text({value * 50});
}

Asked parallelogram_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int base = draw_tenths(random, 3, 30), height = draw(random, 2, 25);
    const std::string u(unit.length);
    // A base of 12.5 and height 4 are 125 tenths times 4, or 500 tenths: 50. The slips are the
    // triangle's half, 25, and the sums 33 and 16.5, for which the height is first multiplied by
    // 10 to match the base.
    return {.stem = Content("一个平行四边形的底是" + tenths(base) + u + "，高是" + num(height) + u +
                            "，它的面积是"),
            .answer = tenths(base * height),
            .slips = {half_of_tenths(base * height), tenths(2 * (base + height * 10)),
                      tenths(base + height * 10)},
            .unit = std::string(unit.area)};
}

Asked parallelogram_height(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int base = draw(random, 3, 30), height = draw(random, 2, 25);
    // The area is the product of two whole numbers, so the height is exact. Base 6 and area 30
    // give 5, with the slips 10, 24 (the base subtracted rather than divided) and 6.
    return {.stem = Content("一个平行四边形的面积是" + num(base * height) + std::string(unit.area) +
                            "，底是" + num(base) + std::string(unit.length) + "，高是"),
            .answer = num(height),
            .slips = {num(2 * height), num(base * height - base), num(height + 1)},
            .unit = std::string(unit.length)};
}

Asked triangle_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int base = draw_tenths(random, 3, 30), height = draw(random, 2, 25);
    const std::string u(unit.length);
    // Base 12.5 and height 6 give 750 tenths before halving and 37.5 after it. The slips are 75,
    // where the half is forgotten, the sum 18.5, and 40.5, the area for a base one unit longer.
    return {.stem = Content("一个三角形的底是" + tenths(base) + u + "，高是" + num(height) + u +
                            "，它的面积是"),
            .answer = half_of_tenths(base * height),
            .slips = {tenths(base * height), tenths(base + height * 10),
                      half_of_tenths(base * height + 10 * height)},
            .unit = std::string(unit.area)};
}

Asked triangle_base_from_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int base, height;
    // An odd product would put a half into the printed area, so 5 by 7 is drawn again while 6 by 7
    // passes with 21.
    do {
        base = draw(random, 3, 30), height = draw(random, 2, 25);
    } while (base * height % 2 != 0);
    // Going back needs the area doubled first: 21 × 2 / 7 is 6. The slips are 12, 14 (the height
    // subtracted from the area) and 7.
    return {.stem = Content("一个三角形的面积是" + num(base * height / 2) + std::string(unit.area) +
                            "，高是" + num(height) + std::string(unit.length) + "，底是"),
            .answer = num(base),
            .slips = {num(base * 2), num(base * height / 2 - height), num(base + 1)},
            .unit = std::string(unit.length)};
}

Asked trapezoid_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int top, bottom, height;
    // Redrawn until the halving is exact, which needs an even sum of the parallel sides or an even
    // height. The bottom is drawn from top + 1, so the figure can't turn into a parallelogram.
    do {
        top = draw(random, 2, 20), bottom = draw(random, top + 1, 30), height = draw(random, 2, 20);
    } while ((top + bottom) * height % 2 != 0);
    const std::string u(unit.length);
    // Sides 4 and 9 with height 6 give 13 × 6 / 2 = 39. The slips are 78 without the half, 108
    // with the sides multiplied instead of added, and the plain sum 19.
    return {.stem = Content("一个梯形的上底是" + num(top) + u + "，下底是" + num(bottom) + u +
                            "，高是" + num(height) + u + "，它的面积是"),
            .answer = num((top + bottom) * height / 2),
            .slips = {num((top + bottom) * height), num(top * bottom * height / 2),
                      num(top + bottom + height)},
            .unit = std::string(unit.area)};
}

Asked trapezoid_height(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int top, bottom, height;
    // The same condition as in trapezoid_area, here so that the area printed in the question is
    // whole.
    do {
        top = draw(random, 2, 20), bottom = draw(random, top + 1, 30), height = draw(random, 2, 20);
    } while ((top + bottom) * height % 2 != 0);
    const std::string u(unit.length);
    // The height is known from the draw, so nothing has to be divided here. The pupil doubles the
    // area and divides by the sum of the sides: 39 × 2 / 13 is 6.
    return {.stem = Content("一个梯形的面积是" + num((top + bottom) * height / 2) +
                            std::string(unit.area) + "，上底是" + num(top) + u + "，下底是" +
                            num(bottom) + u + "，高是"),
            .answer = num(height),
            .slips = {num(height * 2), num(height + 2), num(height / 2)},
            .unit = u};
}

// A field of 梯形 measured in 米 and asked in 公顷 (10000 square metres).
Asked trapezoid_field_in_hectares(RandomEngine& random) {
    int top, bottom, height;
    // Lengths in tens make the area a multiple of 50, and the loop keeps only multiples of 100, so
    // the answer has at most two decimal places. Sides 30 and 40 with height 30 give 1050 and are
    // drawn again.
    do {
        top = 10 * draw(random, 3, 20), bottom = 10 * draw(random, top / 10 + 1, 30),
        height = 10 * draw(random, 2, 15);
    } while ((top + bottom) * height / 2 % 100 != 0);
    const int square_metres = (top + bottom) * height / 2;
    // A thousandth of a 公顷 is 10 square metres, so dividing by 10 gives the thousandths that
    // amount_text wants. Sides 60 and 100 with height 50 make 4000 square metres, printed as
    // "0.4"; the slips are "0.04", "0.8" and the unconverted "4000".
    return {.stem = Content("一块梯形稻田，上底" + num(top) + "米，下底" + num(bottom) + "米，高" +
                            num(height) + "米，面积是"),
            .answer = amount_text({square_metres / 10}),
            .slips = {amount_text({square_metres / 100}), amount_text({square_metres * 2 / 10}),
                      num(square_metres)},
            .unit = "公顷"};
}

// The rectangle left when its largest square is cut off.
Asked rectangle_less_square(RandomEngine& random) {
    const LengthUnit unit = coin(random) ? kCentimetre : kDecimetre;
    // The largest square has the width as its side, and a width of at most length - 2 leaves a
    // strip at least 2 wide. From 12 by 7 a piece of 5 by 7 remains, so the answer is 35.
    const int length = draw(random, 5, 20), width = draw(random, 2, length - 2);
    const std::string u(unit.length);
    return {.stem = Content("从一张长" + num(length) + u + "、宽" + num(width) + u +
                            "的长方形纸上剪下一个最大的正方形，剩下部分的面积是"),
            .answer = num((length - width) * width),
            .slips = {num(length * width - length * length), num(width * width),
                      num(length * width - width)},
            .unit = std::string(unit.area)};
}

// A field crossed by a path as long as the field.
Asked field_less_path(RandomEngine& random) {
    const int length = draw(random, 10, 50), width = draw(random, 5, length - 1);
    // The path is kept narrower than the field, so some ground is left to plant.
    const int path = draw(random, 1, std::min(4, width - 1));
    // The path runs along the length, so its width comes off the field's width: 30 by 20 with a
    // path of 2 leaves 30 × 18 = 540. The slips are 598, 560 (taken off the length) and 600.
    return {
        .stem = Content("一块长方形菜地长" + num(length) + "米，宽" + num(width) +
                        "米，中间修一条与长平行、宽" + num(path) + "米的小路，剩下种菜的面积是"),
        .answer = num(length * (width - path)),
        .slips = {num(length * width - path), num((length - path) * width), num(length * width)},
        .unit = "平方米"};
}

}  // namespace

// Shares are weighed within one row only. Row 43 has 2, 1, 1, 1, 1, so twelve questions split into
// 4, 2, 2, 2, 2. fill_in_of defaults to a share of 3, so each call here states its own;
// judgement_of and choice_of rely on their default of 1.
void add_plane_figure_rows(RowEntries& entries) {
    add_rows(
        entries, "三年级", "知识运用",
        {
            knowledge_entry(43, {.exercises = {fill_in_of(triangle_perimeter, 2),
                                               fill_in_of(quadrilateral_perimeter, 1),
                                               fill_in_of(triangle_third_side_from_perimeter, 1),
                                               judgement_of(triangle_perimeter),
                                               choice_of(quadrilateral_perimeter)}}),
            knowledge_entry(
                44,
                {.exercises = {fill_in_of(rectangle_perimeter, 2), fill_in_of(square_perimeter, 2),
                               judgement_of(rectangle_perimeter), choice_of(square_perimeter)}}),
            knowledge_entry(45, {.exercises = {fill_in_of(square_side_from_wire, 2),
                                               fill_in_of(rectangle_width_from_perimeter, 2),
                                               fill_in_of(rectangle_perimeter, 1),
                                               judgement_of(rectangle_width_from_perimeter),
                                               choice_of(square_side_from_wire)}}),
            knowledge_entry(
                93, {.exercises = {fill_in_of(rectangle_area, 2), fill_in_of(square_area, 1),
                                   fill_in_of(rectangle_width_from_area, 1),
                                   judgement_of(square_area), choice_of(rectangle_area)}}),
            knowledge_entry(95, {.exercises = {fill_in_of(square_area_from_perimeter, 1),
                                               fill_in_of(rectangle_area_from_perimeter, 1),
                                               fill_in_of(square_perimeter_from_area, 1),
                                               fill_in_of(rectangle_perimeter_from_area, 1),
                                               judgement_of(square_area_from_perimeter),
                                               choice_of(rectangle_perimeter_from_area)}}),
        });
    // Kinds written as plain braces have makers that return a finished Question, so they can't go
    // through the *_of wrappers, which expect an Asked.
    add_rows(
        entries, "四年级", "知识运用",
        {
            knowledge_entry(
                24, {.exercises = {fill_in_of(angle_by_degrees, 2), fill_in_of(angle_relation, 1),
                                   fill_in_of(clock_angle, 1), fact_judgements(kAngleFacts),
                                   choice_of(clock_angle_kind)}}),
            knowledge_entry(85, {.exercises = {{"填空", 2, third_side_range},
                                               {"判断", 2, sticks_make_triangle},
                                               fact_judgements(kTriangleFacts),
                                               {"选择", 1, sticks_choice}}}),
            knowledge_entry(86, {.exercises = {fill_in_of(triangle_kind_by_angles, 2),
                                               fill_in_of(triangle_kind_by_sides, 1),
                                               fact_judgements(kTriangleFacts),
                                               choice_of(triangle_kind_by_angles)}}),
            knowledge_entry(87, {.exercises = {fill_in_of(third_angle, 3),
                                               fill_in_of(right_triangle_angle, 1),
                                               {"判断", 1, angles_of_a_triangle},
                                               choice_of(third_angle)}}),
            knowledge_entry(88, {.exercises = {fill_in_of(isosceles_apex, 1),
                                               fill_in_of(isosceles_base, 1),
                                               fill_in_of(third_angle, 1),
                                               {"填空", 1, third_side_range},
                                               {"判断", 1, angles_of_a_triangle},
                                               choice_of(triangle_kind_by_angles)}}),
        });
    // Row 30 gives seven kinds one share each. Ten questions leave three over after one apiece,
    // and on equal remainders these go to the earliest kinds: 2, 2, 2, 1, 1, 1, 1. The order of
    // the table therefore decides which kinds get more.
    add_rows(
        entries, "五年级", "知识运用",
        {
            knowledge_entry(26, {.exercises = {fill_in_of(parallelogram_area, 2),
                                               fill_in_of(parallelogram_height, 1),
                                               judgement_of(parallelogram_area),
                                               choice_of(parallelogram_area)}}),
            knowledge_entry(
                27,
                {.exercises = {fill_in_of(triangle_area, 2), fill_in_of(triangle_base_from_area, 1),
                               judgement_of(triangle_area), choice_of(triangle_area)}}),
            knowledge_entry(
                28, {.exercises = {fill_in_of(trapezoid_area, 2), fill_in_of(trapezoid_height, 1),
                                   judgement_of(trapezoid_area), choice_of(trapezoid_area)}}),
            knowledge_entry(
                30,
                {.exercises = {fill_in_of(trapezoid_field_in_hectares, 1),
                               fill_in_of(rectangle_less_square, 1), fill_in_of(field_less_path, 1),
                               fill_in_of(parallelogram_area, 1), fill_in_of(triangle_area, 1),
                               judgement_of(triangle_area), choice_of(trapezoid_area)}}),
        });
}

}  // namespace qinghe::measure
