// 长方体 and 正方体 (五年级下), 圆 (六年级上), 圆柱 and 圆锥 (六年级下), given by their
// numbers. π is 3.14, so every round answer is kept in hundredths and printed exactly.
#include <algorithm>
#include <string>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe::measure {

namespace {

int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}
// Makes an owning string, because a string_view cannot be joined with + to the std::string pieces
// of a sentence.
std::string text_of(std::string_view view) {
    return std::string(view);
}

// ---- 长方体 and 正方体 ----

struct Box {
    // Whole lengths in one unit, which the caller chooses and prints. For boxes from draw_box the
    // length is greater than the width, while the height is free.
    int length, width, height;
};
// most must be at least 3. Width stops at length − 1, so the base is never a square and 长 is truly
// the longer side; the height may exceed both. Length and width are drawn before the height, and
// changing that order changes which box a given engine state yields.
Box draw_box(RandomEngine& random, int most) {
    const int length = draw(random, 3, most), width = draw(random, 2, length - 1);
    return {length, width, draw(random, 2, most)};
}
// Names the edges in the fixed order 长, 宽, 高, each with its unit, as in 长8厘米，宽5厘米，高3厘米. The stem
// goes on from there with a comma.
std::string box_words(const Box& box, std::string_view unit) {
    const std::string u(unit);
    return "长" + num(box.length) + u + "，宽" + num(box.width) + u + "，高" + num(box.height) + u;
}

// Each of the three lengths occurs on 4 parallel edges. For 8, 5 and 3 the sum is 16 and the
// answer 64. The slips count each edge once, take all 12 for each length, or count each twice.
Asked cuboid_edges(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const Box box = draw_box(random, 20);
    const int sum = box.length + box.width + box.height;
    return {.stem = Content("一个长方体" + box_words(box, unit.length) + "，它的棱长总和是"),
            .answer = num(4 * sum),
            .slips = {num(sum), num(12 * sum), num(2 * sum)},
            .unit = text_of(unit.length)};
}

// Runs cuboid_edges backwards: 64 / 4 = 16, then 16 − 8 − 5 = 3. The edge sum is built from a
// drawn box, so the height is whole. The slips forget to divide by 4 (51), stop after dividing
// (16), or give all four heights together (12).
Asked cuboid_height_from_edges(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const Box box = draw_box(random, 20);
    const std::string u(unit.length);
    const int edges = 4 * (box.length + box.width + box.height);
    return {.stem = Content("一个长方体的棱长总和是" + num(edges) + u + "，长" + num(box.length) +
                            u + "，宽" + num(box.width) + u + "，高是"),
            .answer = num(box.height),
            .slips = {num(edges - box.length - box.width), num(edges / 4), num(box.height * 4)},
            .unit = u};
}

Asked cuboid_largest_face(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    Box box = draw_box(random, 15);
    // The height is drawn again below the width, so length × width is strictly the greatest face.
    // For 6 by 4 the height is at most 3, and the faces are 24 against at most 18 and 12. With the
    // free height from draw_box a side face could be larger.
    box.height = draw(random, 1, box.width - 1 > 0 ? box.width - 1 : 1);
    if (box.height >= box.width)  // width 2 leaves height 1
        box.height = 1;
    return {
        .stem = Content("一个长方体" + box_words(box, unit.length) + "，它最大的一个面的面积是"),
        .answer = num(box.length * box.width),
        .slips = {num(box.length * box.height), num(box.width * box.height),
                  num(box.length * box.width * box.height)},
        .unit = text_of(unit.area)};
}

// Braces hold the words to be filled in, and a sentence may have several. With the braces taken
// away each line must still read as a true statement.
constexpr std::string_view kBoxParts[] = {
    "长方体有{6}个面，{12}条棱，{8}个顶点。",
    "正方体有{6}个面，{12}条棱，{8}个顶点。",
    "长方体相对的面{完全相同}，相对的棱长度{相等}。",
    "正方体的{12}条棱长度都相等。",
    "长方体的12条棱可以分成{3}组，每组{4}条棱的长度相等。",
    "相交于长方体一个顶点的三条棱的长度分别叫做长方体的长、{宽}、{高}。",
};

// A cube has 12 equal edges. The slips multiply by 4, 6 or 8 instead, the last two being its
// numbers of faces and corners.
Asked cube_edges(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 20);
    return {.stem = Content("一个正方体的棱长是" + num(side) + text_of(unit.length) +
                            "，它的棱长总和是"),
            .answer = num(12 * side),
            .slips = {num(4 * side), num(6 * side), num(8 * side)},
            .unit = text_of(unit.length)};
}

// The stem shows 12 times a drawn side, so the division comes out whole: 60厘米 leads back to 5厘米.
// Dividing by 4 or by 6 instead of 12 gives the slips 3 × side and 2 × side.
Asked cube_side_from_edges(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 20);
    return {.stem = Content("一个正方体的棱长总和是" + num(12 * side) + text_of(unit.length) +
                            "，它的棱长是"),
            .answer = num(side),
            .slips = {num(3 * side), num(2 * side), num(12 * side / 6)},
            .unit = text_of(unit.length)};
}

// The slips are the other measures of the same cube: the edge length around one face, the whole
// surface and the volume. The unit is the area unit that goes with the drawn length unit.
Asked cube_face(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 15);
    return {.stem = Content("一个正方体的棱长是" + num(side) + text_of(unit.length) +
                            "，它的一个面的面积是"),
            .answer = num(side * side),
            .slips = {num(4 * side), num(6 * side * side), num(side * side * side)},
            .unit = text_of(unit.area)};
}

struct Fact {
    std::string_view statement;
    bool holds;
};
// The false lines fail on a detail. A cuboid may have two square faces; 1000 holds between
// neighbouring volume units but not from 立方厘米 to 立方米; and for an edge of 6 both results are the
// number 216, but one is an area and the other a volume, which cannot be equal.
constexpr Fact kBoxFacts[] = {
    {"正方体是特殊的长方体。", true},
    {"长方体的6个面一定都是长方形。", false},
    {"正方体的6个面都是完全相同的正方形。", true},
    {"长方体相对的面完全相同。", true},
    {"长方体的12条棱都相等。", false},
    {"体积单位之间的进率都是1000。", false},
    {"棱长是6厘米的正方体，表面积和体积相等。", false},
};
// 直径是半径的2倍 is false because it does not say that both belong to the same circle. The 3.14 line is
// false because the exact factor is π and 3.14 is rounded. With a radius of 2 both results read
// 12.56, yet a length and an area are not equal.
constexpr Fact kRoundFacts[] = {
    {"在同一个圆里，所有的直径都相等。", true},
    {"所有圆的直径都相等。", false},
    {"圆有无数条对称轴。", true},
    {"直径是半径的2倍。", false},
    {"圆的周长是它直径的3.14倍。", false},
    {"半径是2厘米的圆，周长和面积相等。", false},
    {"圆心决定圆的位置，半径决定圆的大小。", true},
};
// The first two lines differ just in 等底等高: without equal base and height the factor 3 does not
// hold. A cone has one height, from its tip to the base, and its side unrolls to a sector and not
// a triangle.
constexpr Fact kConeFacts[] = {
    {"圆柱的体积是圆锥体积的3倍。", false},
    {"等底等高的圆柱的体积是圆锥体积的3倍。", true},
    {"圆锥有无数条高。", false},
    {"圆柱有无数条高。", true},
    {"圆柱的侧面沿高展开后是一个长方形或正方形。", true},
    {"圆锥的侧面展开后是一个三角形。", false},
};
template <std::size_t N>
Exercise fact_judgements(const Fact (&facts)[N]) {
    // The lambda keeps a reference to the array and runs after this function has returned, so the
    // facts must outlive the exercise. The constexpr tables above do, being at namespace scope; a
    // local array would leave the reference dangling. N is deduced from the table, so a new line
    // needs no count changed.
    return {"判断", 1, [&facts](RandomEngine& random) {
                const Fact& fact = pick(random, facts);
                return judgement(Content(fact.statement), fact.holds);
            }};
}

// Three pairs of equal faces: 8, 5 and 3 give 2 × (40 + 24 + 15) = 158. The slips leave out the
// doubling (79), give the volume (120), or treat all six faces like the base (240).
Asked cuboid_surface(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const Box box = draw_box(random, 15);
    const int l = box.length, w = box.width, h = box.height;
    return {.stem = Content("一个长方体" + box_words(box, unit.length) + "，它的表面积是"),
            .answer = num(2 * (l * w + l * h + w * h)),
            .slips = {num(l * w + l * h + w * h), num(l * w * h), num(6 * l * w)},
            .unit = text_of(unit.area)};
}

// Six equal squares: side 5 gives 150. The slips are the volume 125, four faces in place of six
// (100), and the edge sum 60.
Asked cube_surface(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 15);
    return {
        .stem = Content("一个正方体的棱长是" + num(side) + text_of(unit.length) + "，它的表面积是"),
        .answer = num(6 * side * side),
        .slips = {num(side * side * side), num(4 * side * side), num(12 * side)},
        .unit = text_of(unit.area)};
}

// A box without its top: the bottom and four sides.
Asked open_box_surface(RandomEngine& random) {
    const Box box = draw_box(random, 12);
    // The base counts once and the four walls in two pairs: 8, 5 and 3 give 40 + 2 × (24 + 15) =
    // 118. The slips include the closed box (158) and doubling the base but not the walls (119).
    // The unit is fixed to 分米, a fitting size for a fish tank, with edges of at most 12.
    const int l = box.length, w = box.width, h = box.height;
    return {
        .stem = Content("做一个无盖的长方体玻璃鱼缸，" + box_words(box, "分米") + "，至少需要玻璃"),
        .answer = num(l * w + 2 * (l * h + w * h)),
        .slips = {num(2 * (l * w + l * h + w * h)), num(2 * l * w + l * h + w * h), num(l * w * h)},
        .unit = "平方分米"};
}

// The slips are the surface, the edge sum and half the volume, where the integer division drops a
// remainder. For 8, 5 and 3 the answer is 120 and the slips are 158, 64 and 60.
Asked cuboid_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const Box box = draw_box(random, 15);
    const int l = box.length, w = box.width, h = box.height;
    return {.stem = Content("一个长方体" + box_words(box, unit.length) + "，它的体积是"),
            .answer = num(l * w * h),
            .slips = {num(2 * (l * w + l * h + w * h)), num(4 * (l + w + h)), num(l * w * h / 2)},
            .unit = text_of(unit.volume)};
}

// The slips stand for the usual mix-ups: the surface, side × 3 read for side³, and the square of
// the side. For side 5 the answer is 125 against 150, 15 and 25.
Asked cube_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 12);
    return {
        .stem = Content("一个正方体的棱长是" + num(side) + text_of(unit.length) + "，它的体积是"),
        .answer = num(side * side * side),
        .slips = {num(6 * side * side), num(3 * side), num(side * side)},
        .unit = text_of(unit.volume)};
}

// The volume is computed from a drawn box, so dividing it by the base is exact: 120 / (8 × 5) = 3.
// The first slip divides by the length alone and gives 15; the others are twice the height and one
// more than it.
Asked cuboid_height_from_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const Box box = draw_box(random, 15);
    const int l = box.length, w = box.width, h = box.height;
    return {.stem = Content("一个长方体的体积是" + num(l * w * h) + text_of(unit.volume) +
                            "，底面长" + num(l) + text_of(unit.length) + "、宽" + num(w) +
                            text_of(unit.length) + "，高是"),
            .answer = num(h),
            .slips = {num(l * w * h / l), num(h * 2), num(h + 1)},
            .unit = text_of(unit.length)};
}

// Everyday volumes; the other two units are far off.
struct VolumeThing {
    // The text ends with its number, because the blank for the unit comes right after it.
    std::string_view thing;
    std::string_view unit;
};
// A new line needs a number that makes sense with one unit alone. Neighbouring units differ by a
// factor of 1000, so a stone of 1.5立方分米 cannot be mistaken for one of 1.5立方厘米.
constexpr VolumeThing kVolumeThings[] = {
    {"一块橡皮的体积约是8", "立方厘米"},    {"一个集装箱的体积约是40", "立方米"},
    {"一个粉笔盒的体积约是1", "立方分米"},  {"一间教室的体积约是200", "立方米"},
    {"一个苹果的体积约是200", "立方厘米"},  {"一块砖的体积约是1.5", "立方分米"},
    {"一个墨水瓶的体积约是60", "立方厘米"}, {"一个纸箱的体积约是60", "立方分米"},
};
// The unit itself is the answer here, so .unit stays empty and nothing is printed after the blank.
// The three names are the same for every thing, and the units in kVolumeThings must be spelled
// exactly like them.
Asked volume_unit(RandomEngine& random) {
    const VolumeThing& thing = pick(random, kVolumeThings);
    std::vector<std::string> slips = {"立方厘米", "立方分米", "立方米"};
    return {.stem = Content(thing.thing),
            .answer = text_of(thing.unit),
            .slips = std::move(slips),
            .unit = ""};
}

// Two blanks in one sentence, each followed by its own unit, which is why this builds a Question
// directly and not an Asked with its single answer. At side 6 both numbers are 216 and the units
// alone tell them apart.
Question cube_surface_and_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int side = draw(random, 2, 12);
    Content question("一个正方体的棱长是" + num(side) + text_of(unit.length) + "，它的表面积是");
    gap(question, num(6 * side * side)).text(text_of(unit.area) + "，体积是");
    gap(question, num(side * side * side)).text(text_of(unit.volume) + "。");
    return fill_in(std::move(question));
}

// A cube cut into small cubes: (a ÷ b)³ of them.
Asked small_cubes(RandomEngine& random) {
    // The big edge is the product of the two draws, so the cuts always come out even. Small edge 2
    // and count 3 make a cube of edge 6 that yields 27 pieces. The slips count one row (3), one
    // layer (9), or six times the row (18).
    const int small = draw(random, 1, 3), count = draw(random, 2, 5);
    return {.stem = Content("把一个棱长" + num(small * count) + "分米的正方体木块切成棱长" +
                            num(small) + "分米的小正方体，可以切成"),
            .answer = num(count * count * count),
            .slips = {num(count), num(count * count), num(count * 6)},
            .unit = "个"};
}

// ---- 圆: lengths in whole units, answers in hundredths ----

Asked diameter_from_radius(RandomEngine& random) {
    // The slips repeat the radius, double it twice, or add 2 where it should be multiplied by 2.
    // No π enters here, so .tail keeps its default.
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 30);
    return {.stem = Content("一个圆的半径是" + num(radius) + text_of(unit.length) + "，它的直径是"),
            .answer = num(2 * radius),
            .slips = {num(radius), num(4 * radius), num(radius + 2)},
            .unit = text_of(unit.length)};
}

// The radius is drawn and its double printed, so the diameter is even and the answer whole. The
// first slip doubles the diameter instead of halving it.
Asked radius_from_diameter(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 30);
    return {
        .stem = Content("一个圆的直径是" + num(2 * radius) + text_of(unit.length) + "，它的半径是"),
        .answer = num(radius),
        .slips = {num(4 * radius), num(2 * radius + 2), num(radius + 1)},
        .unit = text_of(unit.length)};
}

Asked largest_circle(RandomEngine& random) {
    // The width is even and always less than the length: length 5 allows 2 or 4, length 20 allows
    // up to 18. The shorter side limits the circle, so the radius is width / 2 and whole.
    const int length = draw(random, 4, 20), width = 2 * draw(random, 1, (length - 1) / 2);
    return {.stem = Content("在一个长" + num(length) + "厘米、宽" + num(width) +
                            "厘米的长方形里画一个最大的圆，这个圆的半径是"),
            .answer = num(width / 2),
            .slips = {num(width), num(length), length % 2 == 0 ? num(length / 2) : num(width * 2)},
            .unit = "厘米"};
}

// The gap between the compass legs is the radius, while the text gives the diameter. The slips
// hand back the diameter or double it again.
Asked compass_gap(RandomEngine& random) {
    const int radius = draw(random, 1, 8);
    return {
        .stem = Content("用圆规画一个直径是" + num(2 * radius) + "厘米的圆，圆规两脚间的距离是"),
        .answer = num(radius),
        .slips = {num(2 * radius), num(4 * radius)},
        .unit = "厘米"};
}

// Radius or diameter said, the circumference asked.
Asked circumference(RandomEngine& random) {
    // The radius is drawn even when the text gives the diameter, so both wordings share one
    // formula, 2πr. Radius 5 and diameter 10 both lead to 3140 hundredths, which is 31.4.
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 20);
    const bool by_diameter = coin(random);
    const std::string u(unit.length);
    const std::string given =
        by_diameter ? "直径是" + num(2 * radius) + u : "半径是" + num(radius) + u;
    return {.stem = Content("一个圆的" + given + "，它的周长是"),
            .answer = hundredths(2 * kPiHundredths * radius),
            .slips = {hundredths(kPiHundredths * radius * (by_diameter ? 4 : 1)),
                      hundredths(kPiHundredths * radius * radius), num(2 * radius)},
            .unit = u,
            .tail = std::string(kPiTail)};
}

Asked diameter_from_circumference(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int diameter = draw(random, 1, 30);
    // The radius is asked just for an even diameter, so that half of it is whole. For an odd one
    // the coin is not even tossed.
    const bool radius_asked = diameter % 2 == 0 && coin(random);
    const std::string u(unit.length);
    return {.stem = Content("一个圆的周长是" + hundredths(kPiHundredths * diameter) + u + "，它的" +
                            (radius_asked ? "半径" : "直径") + "是"),
            .answer = num(radius_asked ? diameter / 2 : diameter),
            .slips = {num(radius_asked ? diameter : 2 * diameter),
                      radius_asked ? num(diameter * 2) : num(diameter + 1)},
            .unit = u,
            .tail = std::string(kPiTail)};
}

// Radius 3 gives 314 × 9 = 2826 hundredths, or 28.26. The slips are the circumference (18.84), the
// area with the diameter taken for the radius (113.04), and π times the radius without squaring
// (9.42). The unit changes from the length in the text to its square in the answer.
Asked circle_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 12);
    const bool by_diameter = coin(random);
    const std::string u(unit.length);
    const std::string given =
        by_diameter ? "直径是" + num(2 * radius) + u : "半径是" + num(radius) + u;
    return {.stem = Content("一个圆的" + given + "，它的面积是"),
            .answer = hundredths(kPiHundredths * radius * radius),
            .slips = {hundredths(2 * kPiHundredths * radius),
                      hundredths(kPiHundredths * 4 * radius * radius),
                      hundredths(kPiHundredths * radius)},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// Takes two steps: the circumference 31.4 gives radius 5, and that gives 78.5. Drawing the radius
// keeps both numbers exact. The slips square the diameter, repeat the circumference, or stop at
// half of it.
Asked circle_area_from_circumference(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10);
    return {.stem = Content("一个圆的周长是" + hundredths(2 * kPiHundredths * radius) +
                            text_of(unit.length) + "，它的面积是"),
            .answer = hundredths(kPiHundredths * radius * radius),
            .slips = {hundredths(kPiHundredths * 4 * radius * radius),
                      hundredths(2 * kPiHundredths * radius), hundredths(kPiHundredths * radius)},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// Central angles whose share of 360° leaves the sector's area exact in hundredths.
Asked sector_area(RandomEngine& random) {
    static constexpr int kAngles[] = {30, 45, 60, 90, 120, 180, 270};
    for (;;) {
        const int angle = pick(random, kAngles), radius = draw(random, 1, 12);
        const std::int64_t circle = kPiHundredths * radius * radius;
        // Checks that the share is a whole number of hundredths before using it. Radius 2 with 90°
        // gives 1256 × 90 / 360 = 314 and is kept; radius 1 with 90° would give 78.5 hundredths,
        // so both values are drawn again. The loop can always end, because 180° gives 157 × r² for
        // every radius.
        if (circle * angle % 360 != 0)
            continue;
        // With the circle's area given the pupil needs no π, so the sentence then ends in a plain
        // 。 instead of kPiTail.
        const bool area_given = coin(random);
        const std::string given = area_given ? "一个圆的面积是" + hundredths(circle) + "平方厘米，"
                                             : "一个圆的半径是" + num(radius) + "厘米，";
        return {.stem = Content(given + "圆心角是" + num(angle) + "°的扇形面积是"),
                .answer = hundredths(circle * angle / 360),
                .slips = {hundredths(circle), hundredths(circle * (360 - angle) / 360),
                          hundredths(2 * kPiHundredths * radius * angle / 360)},
                .unit = "平方厘米",
                .tail = area_given ? "。" : std::string(kPiTail)};
    }
}

Asked sector_share(RandomEngine& random) {
    // Each angle here divides 360, so the share is one over a whole number: 45° gives 1/8 and 120°
    // gives 1/3. An angle such as 270° does not belong in this list, as its share is 3/4.
    static constexpr int kAngles[] = {45, 60, 90, 120, 180};
    const int angle = pick(random, kAngles);
    // The share is a pure fraction, so the unit is empty.
    return {
        .stem = Content("圆心角是" + num(angle) + "°的扇形，面积是它所在圆面积的"),
        .answer = "1/" + num(360 / angle),
        .slips = {"1/" + num(360 / angle + 1), "1/" + num(angle / 10), "1/" + num(360 / angle * 2)},
        .unit = ""};
}

Asked ring_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    // outer is drawn from inner + 1 upwards, so the ring always has a positive width and area.
    const int inner = draw(random, 1, 10), outer = draw(random, inner + 1, inner + 6);
    return {.stem = Content("一个圆环的外圆半径是" + num(outer) + text_of(unit.length) +
                            "，内圆半径是" + num(inner) + text_of(unit.length) + "，圆环的面积是"),
            .answer = hundredths(kPiHundredths * (outer * outer - inner * inner)),
            .slips = {hundredths(kPiHundredths * (outer - inner) * (outer - inner)),
                      hundredths(kPiHundredths * outer * outer),
                      hundredths(2 * kPiHundredths * (outer - inner))},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// Half the circle plus the straight edge, πr + 2r. In hundredths the diameter is 200 × r, so
// radius 4 gives 1256 + 800 = 2056, or 20.56. The slips leave out the straight edge, take the
// whole circle, or add one radius in place of two.
Asked semicircle_perimeter(RandomEngine& random) {
    const int radius = draw(random, 1, 15);
    return {.stem = Content("一个半圆的半径是" + num(radius) + "厘米，它的周长是"),
            .answer = hundredths(kPiHundredths * radius + 200 * radius),
            .slips = {hundredths(kPiHundredths * radius), hundredths(2 * kPiHundredths * radius),
                      hundredths(kPiHundredths * radius + 100 * radius)},
            .unit = "厘米",
            .tail = std::string(kPiTail)};
}

// ---- 圆柱 and 圆锥 ----

Asked cylinder_net_length(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10), height = draw(random, 2, 20);
    const std::string u(unit.length);
    // Two values in three ask for the length, the harder part, which is the circumference of the
    // base. The rest ask for the width, which is just the height.
    const bool length_asked = random_index(random, 3) != 0;
    return {.stem = Content("一个圆柱的底面半径是" + num(radius) + u + "，高是" + num(height) + u +
                            "，沿高剪开，侧面展开是一个长方形，这个长方形的" +
                            (length_asked ? "长" : "宽") + "是"),
            .answer = length_asked ? hundredths(2 * kPiHundredths * radius) : num(height),
            .slips = length_asked
                         ? std::vector<std::string>{hundredths(kPiHundredths * radius), num(height),
                                                    hundredths(kPiHundredths * radius * radius)}
                         : std::vector<std::string>{hundredths(2 * kPiHundredths * radius),
                                                    num(radius), num(2 * radius)},
            .unit = u,
            .tail = length_asked ? std::string(kPiTail) : "。"};
}

// The side unrolls to a rectangle of circumference by height, so it is a square exactly when those
// two are equal. These lines state the rule that cylinder_net_length asks with numbers.
constexpr std::string_view kCylinderParts[] = {
    "圆柱的两个底面是完全相同的{圆}形。",
    "圆柱有{2}个底面，有{无数}条高。",
    "圆柱的侧面沿高展开是一个长方形，它的长等于圆柱的底面{周长}，宽等于圆柱的{高}。",
    "圆柱两个底面之间的距离叫做圆柱的{高}。",
    "当圆柱的底面周长和高相等时，侧面沿高展开是一个{正方}形。",
    "圆柱是由{2}个底面和{1}个侧面围成的。",
};
// Braces can hold any text, as the fraction in the last line shows. The 1/3 needs equal base and
// height, which that line says.
constexpr std::string_view kConeParts[] = {
    "圆锥的底面是一个{圆}形。",
    "圆锥有{1}个底面，{1}条高，{1}个顶点。",
    "圆锥的侧面展开是一个{扇}形。",
    "从圆锥的顶点到底面圆心的距离是圆锥的{高}。",
    "把圆锥沿高切开，截面是一个{等腰三角}形。",
    "圆锥的体积等于和它等底等高的圆柱体积的{1/3}。",
};

// The side is the unrolled rectangle, 2πr × h: radius 3 and height 10 give 188.4. The slips lose
// the factor 2 (94.2), give the volume (282.6), or add both bases (244.92). Drawing the radius
// lets the diameter wording use the same formula.
Asked cylinder_side_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10), height = draw(random, 2, 20);
    const bool by_diameter = coin(random);
    const std::string u(unit.length);
    const std::string base =
        by_diameter ? "底面直径是" + num(2 * radius) + u : "底面半径是" + num(radius) + u;
    return {.stem = Content("一个圆柱的" + base + "，高是" + num(height) + u + "，它的侧面积是"),
            .answer = hundredths(2 * kPiHundredths * radius * height),
            .slips = {hundredths(kPiHundredths * radius * height),
                      hundredths(kPiHundredths * radius * radius * height),
                      hundredths(2 * kPiHundredths * radius * (radius + height))},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// Two bases and the side, 2πr² + 2πrh, drawn together as 2πr(r + h). Radius 3 and height 10 give
// 56.52 + 188.4 = 244.92. The slips leave out both bases, count one of them, or give the volume.
Asked cylinder_surface(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10), height = draw(random, 2, 20);
    const std::string u(unit.length);
    return {.stem = Content("一个圆柱的底面半径是" + num(radius) + u + "，高是" + num(height) + u +
                            "，它的表面积是"),
            .answer = hundredths(2 * kPiHundredths * radius * (radius + height)),
            .slips = {hundredths(2 * kPiHundredths * radius * height),
                      hundredths(kPiHundredths * radius * (radius + 2 * height)),
                      hundredths(kPiHundredths * radius * radius * height)},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// A bucket without a lid: one base and the side.
Asked bucket_surface(RandomEngine& random) {
    const int radius = draw(random, 1, 6), height = draw(random, 3, 12);
    return {.stem = Content("做一个无盖的圆柱形水桶，底面半径是" + num(radius) + "分米，高是" +
                            num(height) + "分米，至少需要铁皮"),
            .answer = hundredths(kPiHundredths * radius * (radius + 2 * height)),
            .slips = {hundredths(2 * kPiHundredths * radius * (radius + height)),
                      hundredths(2 * kPiHundredths * radius * height),
                      hundredths(kPiHundredths * radius * radius * height)},
            .unit = "平方分米",
            .tail = std::string(kPiTail)};
}

// Base area times height: radius 3 and height 10 give 282.6. The slips are the side area, the
// volume with the diameter taken for the radius, which is 4 times too large, and πrh with the
// radius not squared.
Asked cylinder_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10), height = draw(random, 2, 20);
    const bool by_diameter = coin(random);
    const std::string u(unit.length);
    const std::string base =
        by_diameter ? "底面直径是" + num(2 * radius) + u : "底面半径是" + num(radius) + u;
    return {.stem = Content("一个圆柱的" + base + "，高是" + num(height) + u + "，它的体积是"),
            .answer = hundredths(kPiHundredths * radius * radius * height),
            .slips = {hundredths(2 * kPiHundredths * radius * height),
                      hundredths(kPiHundredths * 4 * radius * radius * height),
                      hundredths(kPiHundredths * radius * height)},
            .unit = text_of(unit.volume),
            .tail = std::string(kPiTail)};
}

// The base area is given as a whole number, so π drops out, the answer is a plain product and no
// tail is needed. The last slip counts one base too many: 12 and 5 give 72 instead of 60.
Asked cylinder_volume_from_base(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int base = draw(random, 3, 60), height = draw(random, 2, 20);
    return {.stem = Content("一个圆柱的底面积是" + num(base) + text_of(unit.area) + "，高是" +
                            num(height) + text_of(unit.length) + "，它的体积是"),
            .answer = num(base * height),
            .slips = {num(base + height), num(base * height * 2), num(base * height + base)},
            .unit = text_of(unit.volume)};
}

// 底面积 and height of a cone whose third of S·h is whole.
Asked cone_volume_from_base(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int base, height;
    // Redraws both values until their product divides by 3, so the integer division below loses
    // nothing. 10 and 7 are rejected, while 10 and 6 give 60 / 3 = 20.
    do {
        base = draw(random, 3, 60), height = draw(random, 2, 20);
    } while (base * height % 3 != 0);
    return {.stem = Content("一个圆锥的底面积是" + num(base) + text_of(unit.area) + "，高是" +
                            num(height) + text_of(unit.length) + "，它的体积是"),
            .answer = num(base * height / 3),
            .slips = {num(base * height), num(base * height * 3), num(base + height)},
            .unit = text_of(unit.volume)};
}

Asked cone_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int radius, height;
    // r² × h must divide by 3, since 314 itself does not; otherwise the answer would be cut off in
    // the hundredths. Radius 2 and height 3 pass: 314 × 12 / 3 = 1256, or 12.56.
    do {
        radius = draw(random, 1, 10), height = draw(random, 2, 18);
    } while (radius * radius * height % 3 != 0);
    const std::string u(unit.length);
    return {.stem = Content("一个圆锥的底面半径是" + num(radius) + u + "，高是" + num(height) + u +
                            "，它的体积是"),
            .answer = hundredths(kPiHundredths * radius * radius * height / 3),
            .slips = {hundredths(kPiHundredths * radius * radius * height),
                      hundredths(kPiHundredths * radius * height),
                      hundredths(kPiHundredths * radius * radius * height * 3)},
            .unit = text_of(unit.volume),
            .tail = std::string(kPiTail)};
}

// Solves V = S × h / 3 for h: volume 20 on base 12 gives 3 × 20 / 12 = 5. The loop keeps the
// printed volume whole, without which the pupil could not get back to the drawn height.
Asked cone_height_from_volume(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    int base, height;
    do {
        base = draw(random, 3, 40), height = draw(random, 2, 20);
    } while (base * height % 3 != 0);
    return {.stem = Content("一个圆锥的体积是" + num(base * height / 3) + text_of(unit.volume) +
                            "，底面积是" + num(base) + text_of(unit.area) + "，高是"),
            .answer = num(height),
            .slips = {num(height * 3), num(height + 1), num(height * 9)},
            .unit = text_of(unit.length)};
}

// Divides the circumference by 2π: 25.12 gives 4. The first slip divides by π alone and so gives
// the diameter, the second doubles that, and the third is one off.
Asked cone_radius_from_circumference(RandomEngine& random) {
    const int radius = draw(random, 1, 10);
    return {.stem = Content("一个圆锥的底面周长是" + hundredths(2 * kPiHundredths * radius) +
                            "厘米，它的底面半径是"),
            .answer = num(radius),
            .slips = {num(2 * radius), num(4 * radius), num(radius + 1)},
            .unit = "厘米",
            .tail = std::string(kPiTail)};
}

// The text gives the diameter, which must be halved before squaring: diameter 6 gives 28.26. The
// first slip squares the diameter itself, the second is the circumference and the third half of
// that.
Asked cone_base_area(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    const int radius = draw(random, 1, 10);
    return {.stem = Content("一个圆锥的底面直径是" + num(2 * radius) + text_of(unit.length) +
                            "，它的底面积是"),
            .answer = hundredths(kPiHundredths * radius * radius),
            .slips = {hundredths(kPiHundredths * 4 * radius * radius),
                      hundredths(2 * kPiHundredths * radius), hundredths(kPiHundredths * radius)},
            .unit = text_of(unit.area),
            .tail = std::string(kPiTail)};
}

// A cylinder and a cone of the same base and height, one volume given.
Asked same_base_and_height(RandomEngine& random) {
    const LengthUnit unit = draw_unit(random, true);
    // The cone's volume is drawn and the cylinder's is 3 times it, so whichever of the two is
    // asked comes out whole.
    const int cone = draw(random, 2, 60);
    const std::string v(unit.volume);
    if (coin(random))
        return {.stem = Content("一个圆柱和一个圆锥等底等高，圆柱的体积是" + num(3 * cone) + v +
                                "，圆锥的体积是"),
                .answer = num(cone),
                .slips = {num(9 * cone), num(3 * cone), num(2 * cone)},
                .unit = v};
    return {.stem = Content("一个圆柱和一个圆锥等底等高，圆锥的体积是" + num(cone) + v +
                            "，圆柱的体积是"),
            .answer = num(3 * cone),
            .slips = {num(cone), num(2 * cone), num(cone * 6)},
            .unit = v};
}

// Cylinder and cone of the same base and height differ by two cones.
Asked cylinder_cone_difference(RandomEngine& random) {
    // The cylinder holds three cones, so it exceeds the cone by two, and the difference is halved:
    // 30 more means a cone of 15. The slips are the cylinder (45), the difference itself, and
    // three times the difference (90).
    const int cone = draw(random, 2, 40);
    return {.stem = Content("一个圆柱和一个圆锥等底等高，圆柱的体积比圆锥多" + num(2 * cone) +
                            "立方分米，圆锥的体积是"),
            .answer = num(cone),
            .slips = {num(3 * cone), num(2 * cone), num(6 * cone)},
            .unit = "立方分米"};
}

// A cylinder and a cone of the same base and volume: the cone three times as tall.
Asked same_base_and_volume(RandomEngine& random) {
    // From S × h = S × H / 3 it follows that H = 3h, so a cylinder 6 high matches a cone 18 high.
    // One slip turns the factor around and divides by 3; when that would not be whole, height + 3
    // is used instead.
    const int height = draw(random, 2, 20);
    return {.stem = Content("一个圆柱和一个圆锥的底面积和体积都相等，圆柱的高是" + num(height) +
                            "厘米，圆锥的高是"),
            .answer = num(3 * height),
            .slips = {num(height), num(height * 2),
                      height % 3 == 0 ? num(height / 3) : num(height + 3)},
            .unit = "厘米"};
}

}  // namespace

// One Asked generator can feed several forms: fill_in_of, judgement_of and choice_of all take the
// same function, so changing its ranges or slips affects each form it appears in. marked_fill_ins
// and fact_judgements work from the text tables, and cube_surface_and_volume is listed with its
// label by hand because it returns a Question.
void add_solid_and_round_rows(RowEntries& entries) {
    // Goes from edges to faces to volumes, and entry 50 draws on the earlier ones again, with
    // kBoxFacts shared by 44 and 50.
    add_rows(
        entries, "五年级", "知识运用",
        {
            knowledge_entry(
                44,
                {.exercises = {fill_in_of(cuboid_edges, 2), fill_in_of(cuboid_height_from_edges, 1),
                               fill_in_of(cuboid_largest_face, 1), marked_fill_ins(kBoxParts),
                               fact_judgements(kBoxFacts), choice_of(cuboid_edges)}}),
            knowledge_entry(
                45, {.exercises = {fill_in_of(cube_edges, 1), fill_in_of(cube_side_from_edges, 2),
                                   fill_in_of(cube_face, 1), judgement_of(cube_edges),
                                   choice_of(cube_side_from_edges)}}),
            knowledge_entry(
                46, {.exercises = {fill_in_of(cuboid_surface, 2), fill_in_of(cube_surface, 1),
                                   fill_in_of(open_box_surface, 1), judgement_of(cube_surface),
                                   choice_of(cuboid_surface)}}),
            knowledge_entry(
                47,
                {.exercises = {fill_in_of(cuboid_volume, 2), fill_in_of(cube_volume, 1),
                               fill_in_of(cuboid_height_from_volume, 1), fill_in_of(volume_unit, 1),
                               judgement_of(cube_volume), choice_of(volume_unit)}}),
            knowledge_entry(50, {.exercises = {{"填空", 2, cube_surface_and_volume},
                                               fill_in_of(cuboid_volume, 1),
                                               fill_in_of(small_cubes, 1),
                                               fact_judgements(kBoxFacts),
                                               choice_of(cuboid_surface)}}),
        });
    // The circle entries. Entry 33 mixes ring and semicircle with the plain circumference and
    // area, and 29 and 33 share kRoundFacts.
    add_rows(
        entries, "六年级", "知识运用",
        {
            knowledge_entry(
                29, {.exercises = {fill_in_of(diameter_from_radius, 1),
                                   fill_in_of(radius_from_diameter, 1),
                                   fill_in_of(largest_circle, 1), fill_in_of(compass_gap, 1),
                                   fact_judgements(kRoundFacts), choice_of(radius_from_diameter)}}),
            knowledge_entry(30,
                            {.exercises = {fill_in_of(circumference, 3),
                                           fill_in_of(diameter_from_circumference, 1),
                                           judgement_of(circumference), choice_of(circumference)}}),
            knowledge_entry(31, {.exercises = {fill_in_of(circle_area, 3),
                                               fill_in_of(circle_area_from_circumference, 1),
                                               judgement_of(circle_area), choice_of(circle_area)}}),
            knowledge_entry(32,
                            {.exercises = {fill_in_of(sector_area, 3), fill_in_of(sector_share, 1),
                                           judgement_of(sector_area), choice_of(sector_area)}}),
            knowledge_entry(
                33, {.exercises = {fill_in_of(ring_area, 2), fill_in_of(semicircle_perimeter, 1),
                                   fill_in_of(circumference, 1), fill_in_of(circle_area, 1),
                                   fact_judgements(kRoundFacts), choice_of(ring_area)}}),
        });
    // The cylinder and cone entries, under the same grade as the circles. An entry number is not
    // unique by itself, since 50 is also used under 五年级 above; within one grade the numbers here
    // do not repeat. kConeFacts serves 48, 51 and 53, so its lines have to suit all three.
    add_rows(
        entries, "六年级", "知识运用",
        {
            knowledge_entry(
                48,
                {.exercises = {fill_in_of(cylinder_net_length, 3), marked_fill_ins(kCylinderParts),
                               fact_judgements(kConeFacts), choice_of(cylinder_net_length)}}),
            knowledge_entry(
                49, {.exercises = {fill_in_of(cylinder_surface, 2),
                                   fill_in_of(cylinder_side_area, 1), fill_in_of(bucket_surface, 1),
                                   judgement_of(cylinder_side_area), choice_of(cylinder_surface)}}),
            knowledge_entry(
                50, {.exercises = {fill_in_of(cylinder_volume, 3),
                                   fill_in_of(cylinder_volume_from_base, 1),
                                   judgement_of(cylinder_volume), choice_of(cylinder_volume)}}),
            knowledge_entry(
                51, {.exercises = {marked_fill_ins(kConeParts, 1),
                                   fill_in_of(cone_radius_from_circumference, 2),
                                   fill_in_of(cone_base_area, 1), fact_judgements(kConeFacts),
                                   choice_of(cone_radius_from_circumference)}}),
            knowledge_entry(
                52, {.exercises = {fill_in_of(cone_volume_from_base, 2), fill_in_of(cone_volume, 1),
                                   fill_in_of(cone_height_from_volume, 1),
                                   judgement_of(cone_volume), choice_of(cone_volume_from_base)}}),
            knowledge_entry(
                53, {.exercises = {fill_in_of(same_base_and_height, 2),
                                   fill_in_of(cylinder_cone_difference, 1),
                                   fill_in_of(same_base_and_volume, 1), fact_judgements(kConeFacts),
                                   choice_of(same_base_and_height)}}),
        });
}

}  // namespace qinghe::measure
