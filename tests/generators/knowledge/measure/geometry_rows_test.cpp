// The perimeter, area, volume and angle rows: every answer worked out again from the numbers
// the question states, in the units it states them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "form_check.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

using V = std::vector<double>;
using S = std::vector<std::string>;
// The value the questions tell pupils to use. A more exact π would give other decimals and no
// worked answer would agree.
constexpr double kPi = 3.14;

std::string a(double value) {
    return amount(value);
}
// Meant for the named angles from above 0 up to 360: whatever exceeds 180 is answered 周. Comparing
// with == is exact here because the degrees are whole numbers. Nine o'clock gives 30 × min(9, 3) =
// 90 and so "直".
std::string angle_kind(double degrees) {
    return degrees < 90     ? "锐"
           : degrees == 90  ? "直"
           : degrees < 180  ? "钝"
           : degrees == 180 ? "平"
                            : "周";
}
// Only the largest angle decides, so the caller must find it first; passing one of the two stated
// angles could call an obtuse triangle acute.
std::string triangle_kind(double largest) {
    return largest < 90 ? "锐角" : largest == 90 ? "直角" : "钝角";
}

// Declared ahead because geometry_forms joins these forms to its own, while the sentences they are
// made from stand further down.
std::vector<Form> marked_forms();

// The complete table the checker reads, built on the first call and kept for the whole run. The
// forms are tried from the top and the first match decides, so a new pattern loose enough to match
// an older question would take it over if placed above it. Each function receives the {n} numbers
// in the order they are printed and must return one text for each asked place, also in order.
const std::vector<Form>& geometry_forms() {
    // The units are matched but not handed to the formulas, which therefore take all lengths of a
    // question to be in one unit; check_units_agree guards that assumption. Where units do change,
    // the form carries the factor itself, as with the rice field, whose square metres are divided
    // by 10000 to give 公顷. Results pass through amount, so 18.84 / 3.14 is compared as "6"
    // whatever its last binary digits are. A sector's share of its circle is the one result built
    // as a fraction: 90° gives "1/4".
    static const std::vector<Form> forms = {
        // perimeter
        {"一个三角形的三条边分别是{n}{u}、{n}{u}、{n}{u}，它的周长是{?}{u}",
         [](const V& n) { return S{a(n[0] + n[1] + n[2])}; }},
        {"一个四边形的四条边分别是{n}{u}、{n}{u}、{n}{u}、{n}{u}，它的周长是{?}{u}",
         [](const V& n) { return S{a(n[0] + n[1] + n[2] + n[3])}; }},
        {"一个三角形的周长是{n}{u}，其中两条边分别是{n}{u}和{n}{u}，第三条边长{?}{u}",
         [](const V& n) { return S{a(n[0] - n[1] - n[2])}; }},
        {"{t}长方形{t}长{n}{u}，宽{n}{u}，它的周长是{?}{u}",
         [](const V& n) { return S{a(2 * (n[0] + n[1]))}; }},
        {"{t}正方形{t}的边长是{n}{u}，它的周长是{?}{u}", [](const V& n) { return S{a(4 * n[0])}; }},
        {"用一根长{n}{u}的铁丝围成一个正方形（接头处不计），这个正方形的边长是{?}{u}",
         [](const V& n) { return S{a(n[0] / 4)}; }},
        {"{t}长方形{t}的周长是{n}{u}，长是{n}{u}，宽是{?}{u}",
         [](const V& n) { return S{a(n[0] / 2 - n[1])}; }},
        // area
        {"{t}长方形{t}长{n}{u}，宽{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] * n[1])}; }},
        {"{t}正方形{t}的边长是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] * n[0])}; }},
        {"{t}长方形{t}的面积是{n}{a}，长是{n}{u}，宽是{?}{u}",
         [](const V& n) { return S{a(n[0] / n[1])}; }},
        {"一个正方形的周长是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] / 4 * n[0] / 4)}; }},
        {"一个长方形的周长是{n}{u}，长是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[1] * (n[0] / 2 - n[1]))}; }},
        {"一个正方形的面积是{n}{a}，它的周长是{?}{u}",
         [](const V& n) { return S{a(4 * std::sqrt(n[0]))}; }},
        {"一个长方形的面积是{n}{a}，长是{n}{u}，它的周长是{?}{u}",
         [](const V& n) { return S{a(2 * (n[1] + n[0] / n[1]))}; }},
        // angles
        {"{n}°的角是{w:锐|直|钝|平|周}角", [](const V& n) { return S{angle_kind(n[0])}; }},
        {"1周角={?}直角", [](const V&) { return S{"4"}; }},
        {"1平角={?}直角", [](const V&) { return S{"2"}; }},
        {"1周角={?}平角", [](const V&) { return S{"2"}; }},
        {"1直角={?}°", [](const V&) { return S{"90"}; }},
        {"1平角={?}°", [](const V&) { return S{"180"}; }},
        {"1周角={?}°", [](const V&) { return S{"360"}; }},
        {"{n}个直角={?}°", [](const V& n) { return S{a(90 * n[0])}; }},
        {"{n}个直角={?}周角", [](const V& n) { return S{a(n[0] / 4)}; }},
        {"钟面上{n}时整，时针和分针所成的较小的角是{?}°",
         [](const V& n) { return S{a(30 * std::min(n[0], 12 - n[0]))}; }},
        {"钟面上{n}时整，时针和分针所成的较小的角是{w:锐|直|钝|平}角",
         [](const V& n) { return S{angle_kind(30 * std::min(n[0], 12 - n[0]))}; }},
        // triangles
        {"一个三角形的两条边分别是{n}{u}和{n}{u}，第三条边的长度是整{u}数，最长是{?}{u}，最短是{?}{"
         "u}",
         [](const V& n) {
             // The third side must be shorter than the sum of the others and longer than their
             // difference, strictly, so whole numbers stop one short of each limit. Sides 5 and 8
             // allow at most 12 and at least 4. The longest comes first because the question asks
             // for it first.
             return S{a(n[0] + n[1] - 1), a(std::abs(n[1] - n[0]) + 1)};
         }},
        {"用长{n}厘米、{n}厘米、{n}厘米的三根小棒能围成一个三角形",
         [](const V& n) {
             // Copied because the given numbers are const, and sorting lets one comparison replace
             // three.
             V s = n;
             std::sort(s.begin(), s.end());
             // The two shorter sticks must be strictly longer together than the longest: 3, 4 and
             // 7 lie flat and get "×". The pattern has no asked place, so the verdict itself is
             // returned.
             return S{s[0] + s[1] > s[2] ? "√" : "×"};
         }},
        {"一个三角形的两个内角分别是{n}°和{n}°，按角分它是{w:锐角|直角|钝角}三角形",
         [](const V& n) {
             // The third angle has to be worked out before the largest is known. With 50° and 30°
             // it is 100°, which makes the triangle obtuse although both stated angles are acute.
             return S{triangle_kind(std::max({n[0], n[1], 180 - n[0] - n[1]}))};
         }},
        {"一个三角形的三条边分别是{n}厘米、{n}厘米、{n}厘米，按边分它是{w:等边|等腰}三角形",
         [](const V& n) { return S{n[0] == n[1] && n[1] == n[2] ? "等边" : "等腰"}; }},
        {"一个三角形的两个内角分别是{n}°和{n}°，第三个角是{?}°",
         [](const V& n) { return S{a(180 - n[0] - n[1])}; }},
        {"一个直角三角形的一个锐角是{n}°，另一个锐角是{?}°",
         [](const V& n) { return S{a(90 - n[0])}; }},
        {"一个三角形的三个内角可以分别是{n}°、{n}°和{n}°",
         [](const V& n) { return S{n[0] + n[1] + n[2] == 180 ? "√" : "×"}; }},
        {"等腰三角形的一个底角是{n}°，它的顶角是{?}°",
         [](const V& n) { return S{a(180 - 2 * n[0])}; }},
        {"等腰三角形的顶角是{n}°，它的一个底角是{?}°",
         [](const V& n) { return S{a((180 - n[0]) / 2)}; }},
        // areas of 五年级
        {"一个平行四边形的底是{n}{u}，高是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] * n[1])}; }},
        {"一个平行四边形的面积是{n}{a}，底是{n}{u}，高是{?}{u}",
         [](const V& n) { return S{a(n[0] / n[1])}; }},
        {"一个三角形的底是{n}{u}，高是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] * n[1] / 2)}; }},
        {"一个三角形的面积是{n}{a}，高是{n}{u}，底是{?}{u}",
         [](const V& n) { return S{a(2 * n[0] / n[1])}; }},
        {"一个梯形的上底是{n}{u}，下底是{n}{u}，高是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a((n[0] + n[1]) * n[2] / 2)}; }},
        {"一个梯形的面积是{n}{a}，上底是{n}{u}，下底是{n}{u}，高是{?}{u}",
         [](const V& n) { return S{a(2 * n[0] / (n[1] + n[2]))}; }},
        {"一块梯形稻田，上底{n}米，下底{n}米，高{n}米，面积是{?}公顷",
         [](const V& n) { return S{a((n[0] + n[1]) * n[2] / 2 / 10000)}; }},
        {"从一张长{n}{u}、宽{n}{u}的长方形纸上剪下一个最大的正方形，剩下部分的面积是{?}{a}",
         [](const V& n) { return S{a((n[0] - n[1]) * n[1])}; }},
        {"一块长方形菜地长{n}米，宽{n}米，中间修一条与长平行、宽{n}米的小路，剩下种菜的面积是{?}"
         "平方米",
         [](const V& n) { return S{a(n[0] * (n[1] - n[2]))}; }},
        // 长方体 and 正方体
        {"一个长方体长{n}{u}，宽{n}{u}，高{n}{u}，它的棱长总和是{?}{u}",
         [](const V& n) { return S{a(4 * (n[0] + n[1] + n[2]))}; }},
        {"一个长方体的棱长总和是{n}{u}，长{n}{u}，宽{n}{u}，高是{?}{u}",
         [](const V& n) { return S{a(n[0] / 4 - n[1] - n[2])}; }},
        {"一个长方体长{n}{u}，宽{n}{u}，高{n}{u}，它最大的一个面的面积是{?}{a}",
         [](const V& n) {
             // The sides need not be stated in order of size, so all three different faces are
             // compared: 5, 4 and 3 give 20, 15 and 12, and the answer is 20.
             return S{a(std::max({n[0] * n[1], n[0] * n[2], n[1] * n[2]}))};
         }},
        {"一个正方体的棱长是{n}{u}，它的棱长总和是{?}{u}",
         [](const V& n) { return S{a(12 * n[0])}; }},
        {"一个正方体的棱长总和是{n}{u}，它的棱长是{?}{u}",
         [](const V& n) { return S{a(n[0] / 12)}; }},
        {"一个正方体的棱长是{n}{u}，它的一个面的面积是{?}{a}",
         [](const V& n) { return S{a(n[0] * n[0])}; }},
        {"一个长方体长{n}{u}，宽{n}{u}，高{n}{u}，它的表面积是{?}{a}",
         [](const V& n) { return S{a(2 * (n[0] * n[1] + n[0] * n[2] + n[1] * n[2]))}; }},
        {"一个正方体的棱长是{n}{u}，它的表面积是{?}{a}",
         [](const V& n) { return S{a(6 * n[0] * n[0])}; }},
        {"做一个无盖的长方体玻璃鱼缸，长{n}分米，宽{n}分米，高{n}分米，至少需要玻璃{?}平方分米",
         [](const V& n) { return S{a(n[0] * n[1] + 2 * n[2] * (n[0] + n[1]))}; }},
        {"一个长方体长{n}{u}，宽{n}{u}，高{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] * n[1] * n[2])}; }},
        {"一个正方体的棱长是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] * n[0] * n[0])}; }},
        {"一个长方体的体积是{n}{v}，底面长{n}{u}、宽{n}{u}，高是{?}{u}",
         [](const V& n) { return S{a(n[0] / n[1] / n[2])}; }},
        {"一个正方体的棱长是{n}{u}，它的表面积是{?}{a}，体积是{?}{v}",
         [](const V& n) {
             // Surface first, then volume, following the sentence; an edge of 2 gives "24" and
             // "8". The other way round, both places would be compared with the wrong amount.
             return S{a(6 * n[0] * n[0]), a(n[0] * n[0] * n[0])};
         }},
        {"把一个棱长{n}分米的正方体木块切成棱长{n}分米的小正方体，可以切成{?}个",
         [](const V& n) { return S{a(std::pow(n[0] / n[1], 3))}; }},
        // everyday volumes: a rubber is small, a container large
        {"一块橡皮的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方厘米"}; }},
        {"一个苹果的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方厘米"}; }},
        {"一个墨水瓶的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方厘米"}; }},
        {"一个粉笔盒的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方分米"}; }},
        {"一块砖的体积约是{n}{w:立方厘米|立方分米|立方米}", [](const V&) { return S{"立方分米"}; }},
        {"一个纸箱的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方分米"}; }},
        {"一间教室的体积约是{n}{w:立方厘米|立方分米|立方米}", [](const V&) { return S{"立方米"}; }},
        {"一个集装箱的体积约是{n}{w:立方厘米|立方分米|立方米}",
         [](const V&) { return S{"立方米"}; }},
        // 圆
        {"一个圆的半径是{n}{u}，它的直径是{?}{u}", [](const V& n) { return S{a(2 * n[0])}; }},
        {"一个圆的直径是{n}{u}，它的半径是{?}{u}", [](const V& n) { return S{a(n[0] / 2)}; }},
        {"在一个长{n}厘米、宽{n}厘米的长方形里画一个最大的圆，这个圆的半径是{?}厘米",
         [](const V& n) { return S{a(std::min(n[0], n[1]) / 2)}; }},
        {"用圆规画一个直径是{n}厘米的圆，圆规两脚间的距离是{?}厘米",
         [](const V& n) { return S{a(n[0] / 2)}; }},
        {"一个圆的半径是{n}{u}，它的周长是{?}{u}", [](const V& n) { return S{a(2 * kPi * n[0])}; }},
        {"一个圆的直径是{n}{u}，它的周长是{?}{u}", [](const V& n) { return S{a(kPi * n[0])}; }},
        {"一个圆的周长是{n}{u}，它的直径是{?}{u}", [](const V& n) { return S{a(n[0] / kPi)}; }},
        {"一个圆的周长是{n}{u}，它的半径是{?}{u}", [](const V& n) { return S{a(n[0] / kPi / 2)}; }},
        {"一个圆的半径是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(kPi * n[0] * n[0])}; }},
        {"一个圆的直径是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(kPi * n[0] * n[0] / 4)}; }},
        {"一个圆的周长是{n}{u}，它的面积是{?}{a}",
         [](const V& n) { return S{a(kPi * std::pow(n[0] / kPi / 2, 2))}; }},
        {"一个圆的面积是{n}平方厘米，圆心角是{n}°的扇形面积是{?}平方厘米",
         [](const V& n) { return S{a(n[0] * n[1] / 360)}; }},
        {"一个圆的半径是{n}厘米，圆心角是{n}°的扇形面积是{?}平方厘米",
         [](const V& n) { return S{a(kPi * n[0] * n[0] * n[1] / 360)}; }},
        {"圆心角是{n}°的扇形，面积是它所在圆面积的{?}",
         [](const V& n) { return S{"1/" + a(360 / n[0])}; }},
        {"一个圆环的外圆半径是{n}{u}，内圆半径是{n}{u}，圆环的面积是{?}{a}",
         [](const V& n) { return S{a(kPi * (n[0] * n[0] - n[1] * n[1]))}; }},
        {"一个半圆的半径是{n}厘米，它的周长是{?}厘米",
         [](const V& n) { return S{a(kPi * n[0] + 2 * n[0])}; }},
        // 圆柱 and 圆锥
        {"一个圆柱的底面半径是{n}{u}，高是{n}{u}，沿高剪开，侧面展开是一个长方形，这个长方形的长是{"
         "?}{u}",
         [](const V& n) { return S{a(2 * kPi * n[0])}; }},
        {"一个圆柱的底面半径是{n}{u}，高是{n}{u}，沿高剪开，侧面展开是一个长方形，这个长方形的宽是{"
         "?}{u}",
         [](const V& n) { return S{a(n[1])}; }},
        {"一个圆柱的底面半径是{n}{u}，高是{n}{u}，它的侧面积是{?}{a}",
         [](const V& n) { return S{a(2 * kPi * n[0] * n[1])}; }},
        {"一个圆柱的底面直径是{n}{u}，高是{n}{u}，它的侧面积是{?}{a}",
         [](const V& n) { return S{a(kPi * n[0] * n[1])}; }},
        {"一个圆柱的底面半径是{n}{u}，高是{n}{u}，它的表面积是{?}{a}",
         [](const V& n) { return S{a(2 * kPi * n[0] * n[0] + 2 * kPi * n[0] * n[1])}; }},
        {"做一个无盖的圆柱形水桶，底面半径是{n}分米，高是{n}分米，至少需要铁皮{?}平方分米",
         [](const V& n) { return S{a(kPi * n[0] * n[0] + 2 * kPi * n[0] * n[1])}; }},
        {"一个圆柱的底面半径是{n}{u}，高是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(kPi * n[0] * n[0] * n[1])}; }},
        {"一个圆柱的底面直径是{n}{u}，高是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(kPi * n[0] * n[0] / 4 * n[1])}; }},
        {"一个圆柱的底面积是{n}{a}，高是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] * n[1])}; }},
        {"一个圆锥的底面积是{n}{a}，高是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] * n[1] / 3)}; }},
        {"一个圆锥的底面半径是{n}{u}，高是{n}{u}，它的体积是{?}{v}",
         [](const V& n) { return S{a(kPi * n[0] * n[0] * n[1] / 3)}; }},
        {"一个圆锥的体积是{n}{v}，底面积是{n}{a}，高是{?}{u}",
         [](const V& n) { return S{a(3 * n[0] / n[1])}; }},
        {"一个圆锥的底面直径是{n}{u}，它的底面积是{?}{a}",
         [](const V& n) { return S{a(kPi * n[0] * n[0] / 4)}; }},
        {"一个圆锥的底面周长是{n}厘米，它的底面半径是{?}厘米",
         [](const V& n) { return S{a(n[0] / kPi / 2)}; }},
        {"一个圆柱和一个圆锥等底等高，圆柱的体积是{n}{v}，圆锥的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] / 3)}; }},
        {"一个圆柱和一个圆锥等底等高，圆锥的体积是{n}{v}，圆柱的体积是{?}{v}",
         [](const V& n) { return S{a(n[0] * 3)}; }},
        {"一个圆柱和一个圆锥等底等高，圆柱的体积比圆锥多{n}立方分米，圆锥的体积是{?}立方分米",
         [](const V& n) { return S{a(n[0] / 2)}; }},
        {"一个圆柱和一个圆锥的底面积和体积都相等，圆柱的高是{n}厘米，圆锥的高是{?}厘米",
         [](const V& n) { return S{a(n[0] * 3)}; }},
    };
    // Puts the sentence forms after the calculated ones, so the latter are tried first. The forms
    // are copied into a second static vector, which is what callers get a reference to. As the
    // first call comes from a test body, kMarkedSentences has been initialised by then.
    static const std::vector<Form> all = [] {
        std::vector<Form> joined = forms;
        for (const Form& form : marked_forms())
            joined.push_back(form);
        return joined;
    }();
    return all;
}

// Sentences of the solids' parts, the braced words their blanks.
const std::vector<std::string> kMarkedSentences = {
    "长方体有{6}个面，{12}条棱，{8}个顶点。",
    "正方体有{6}个面，{12}条棱，{8}个顶点。",
    "长方体相对的面{完全相同}，相对的棱长度{相等}。",
    "正方体的{12}条棱长度都相等。",
    "长方体的12条棱可以分成{3}组，每组{4}条棱的长度相等。",
    "相交于长方体一个顶点的三条棱的长度分别叫做长方体的长、{宽}、{高}。",
    "圆柱的两个底面是完全相同的{圆}形。",
    "圆柱有{2}个底面，有{无数}条高。",
    "圆柱的侧面沿高展开是一个长方形，它的长等于圆柱的底面{周长}，宽等于圆柱的{高}。",
    "圆柱两个底面之间的距离叫做圆柱的{高}。",
    "当圆柱的底面周长和高相等时，侧面沿高展开是一个{正方}形。",
    "圆柱是由{2}个底面和{1}个侧面围成的。",
    "圆锥的底面是一个{圆}形。",
    "圆锥有{1}个底面，{1}条高，{1}个顶点。",
    "圆锥的侧面展开是一个{扇}形。",
    "从圆锥的顶点到底面圆心的距离是圆锥的{高}。",
    "把圆锥沿高切开，截面是一个{等腰三角}形。",
    "圆锥的体积等于和它等底等高的圆柱体积的{1/3}。",
};

// Turns each sentence into a form whose answers are the braced words themselves.
// "圆锥有{1}个底面，{1}条高，{1}个顶点。" becomes a pattern with {w:1} in three places and the answers "1", "1",
// "1".
std::vector<Form> marked_forms() {
    std::vector<Form> forms;
    for (const std::string& sentence : kMarkedSentences) {
        Form form;
        S answers;
        // The closing full stop is cut off because the checker strips it from the question before
        // matching; a pattern that kept it would match nothing.
        std::string rest = sentence.substr(0, sentence.size() - std::string("。").size());
        // Works from the front: the text before a brace and the mark made from its word move to
        // the pattern, and rest shrinks to what follows the closing brace. The loop ends when no
        // opening brace is left, so every one in a sentence needs its partner.
        for (std::size_t open; (open = rest.find('{')) != std::string::npos;) {
            const std::size_t close = rest.find('}', open);
            answers.push_back(rest.substr(open + 1, close - open - 1));
            // The place accepts a blank or exactly the right word. A statement with a different
            // word there does not match this form.
            form.pattern += rest.substr(0, open) + "{w:" + answers.back() + "}";
            rest = rest.substr(close + 1);
        }
        // The words after the last brace still belong to the sentence, and the whole question has
        // to match.
        form.pattern += rest;
        // Captured by value, since the local vector is gone when the checker calls this. The
        // numbers are ignored: digits outside braces, such as the 12 in 长方体的12条棱, are plain text
        // of the pattern and never captured.
        form.answers = [answers](const V&) { return answers; };
        forms.push_back(form);
    }
    return forms;
}

// Statements of fact, each with the verdict a textbook gives it.
const std::map<std::string, bool>& facts() {
    // The keys are whole statements with their full stop, but without 判断： and the brackets. They
    // are looked up by exact text, so any change in a row's wording, even in punctuation, needs
    // the same change here.
    static const std::map<std::string, bool> table = {
        {"大于90°的角叫做钝角。", false},
        {"钝角一定大于直角。", true},
        {"平角就是一条直线。", false},
        {"两个锐角的和一定是钝角。", false},
        {"1个周角等于2个平角。", true},
        {"角的两条边画得越长，角就越大。", false},
        {"把一个平角分成两个角，如果一个是锐角，另一个一定是钝角。", true},
        {"射线的一端是端点，另一端可以无限延长。", true},
        {"三角形具有稳定性。", true},
        {"等边三角形一定是等腰三角形。", true},
        {"等腰三角形一定是等边三角形。", false},
        {"一个三角形中最多有一个钝角。", true},
        {"直角三角形中只有一个直角。", true},
        {"有一个角是锐角的三角形是锐角三角形。", false},
        {"三角形任意两边的和大于第三边。", true},
        {"钝角三角形的两个锐角之和大于90°。", false},
        {"正方体是特殊的长方体。", true},
        {"长方体的6个面一定都是长方形。", false},
        {"正方体的6个面都是完全相同的正方形。", true},
        {"长方体相对的面完全相同。", true},
        {"长方体的12条棱都相等。", false},
        {"体积单位之间的进率都是1000。", false},
        {"棱长是6厘米的正方体，表面积和体积相等。", false},
        {"在同一个圆里，所有的直径都相等。", true},
        {"所有圆的直径都相等。", false},
        {"圆有无数条对称轴。", true},
        {"直径是半径的2倍。", false},
        {"圆的周长是它直径的3.14倍。", false},
        {"半径是2厘米的圆，周长和面积相等。", false},
        {"圆心决定圆的位置，半径决定圆的大小。", true},
        {"圆柱的体积是圆锥体积的3倍。", false},
        {"等底等高的圆柱的体积是圆锥体积的3倍。", true},
        {"圆锥有无数条高。", false},
        {"圆柱有无数条高。", true},
        {"圆柱的侧面沿高展开后是一个长方形或正方形。", true},
        {"圆锥的侧面展开后是一个三角形。", false},
    };
    return table;
}

// The choice of three sets of sticks: exactly one set makes a triangle, the one marked.
std::string check_sticks_choice(const QuestionRecord& record) {
    // Reads the letter and three lengths of each set, and only in whole centimetres.
    const std::regex set("([A-C])\\. ([0-9]+)厘米、([0-9]+)厘米、([0-9]+)厘米");
    int right = 0;
    std::string why;
    for (auto it = std::sregex_iterator(record.question.begin(), record.question.end(), set);
         it != std::sregex_iterator(); ++it) {
        std::vector<int> s = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])};
        // Once sorted, testing the two shortest against the longest is enough. 3, 4 and 5 make a
        // triangle; 2, 3 and 5 do not, because their sum only equals the longest.
        std::sort(s.begin(), s.end());
        if (s[0] + s[1] > s[2]) {
            ++right;
            // The reason is kept rather than returned at once, since the remaining sets still have
            // to be counted.
            if ((*it)[1] != record.answer)
                why = "the set that makes a triangle is " + (*it)[1].str();
        }
    }
    // An empty text means the question is right. With no fitting set or more than one, the count
    // is reported instead of the letter, because no mark could then be correct.
    return right == 1 ? why : std::to_string(right) + " sets make a triangle";
}

// Every length unit of a question is the same one (厘米 with 平方厘米, cm with cm²).
std::string check_units_agree(const std::string& question) {
    // The compound names have to be listed, or the 米 at the end of 厘米 would be taken for metres.
    // Area and volume units need no entry: 平方厘米 and cm² are found through the length unit inside
    // them.
    static const std::regex unit("(厘米|分米|千米|米|cm|dm|km|m)");
    std::set<std::string> bases;
    for (auto it = std::sregex_iterator(question.begin(), question.end(), unit);
         it != std::sregex_iterator(); ++it) {
        const std::string u = (*it)[1];
        // Latin signs are brought to the Chinese names, so cm and 厘米 count as one unit, while cm
        // beside dm leaves two entries in the set.
        bases.insert(u == "cm" ? "厘米" : u == "dm" ? "分米" : u == "m" ? "米" : u);
    }
    // A question naming no length unit, such as one about angles, also passes.
    return bases.size() <= 1 ? "" : "units of two lengths";
}

// Each question takes one of three ways: stick choices have their own check, judgements no form
// can read are looked up among the facts, and everything else has to match a form. A question that
// fits none of them fails, so new wording in a row cannot go unchecked.
TEST(GeometryRows, EveryAnswerWorkedOutFromTheStatedNumbers) {
    for (const std::string& key : geometry_keys()) {
        // Collected across all the seeds of a row, because a single batch need not be relied on to
        // show every kind.
        std::set<std::string> kinds;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            const Batch batch = run_generator(key, seed);
            for (const QuestionRecord& record : batch.records) {
                const std::string& q = record.question;
                kinds.insert(kind_of(record));
                // Handled first because each choice here is a set of three lengths, which no form
                // in the table reads. The unit and exactness checks are skipped as well.
                if (q.find("能围成三角形的一组是") != std::string::npos) {
                    EXPECT_EQ(check_sticks_choice(record), "") << key << ": " << q;
                    continue;
                }
                const Check check = check_against_forms(record, geometry_forms());
                // Only a missing form leads to the facts. A judgement that matched a form and was
                // found wrong keeps its verdict and fails below.
                if (check.verdict == Verdict::no_form && check.kind == "判断") {
                    // Starts after the prefix and leaves off both the prefix and the closing
                    // brackets from the length, so what remains is the statement with its full
                    // stop, the way the table spells it.
                    const auto fact = facts().find(q.substr(
                        std::string("判断：").size(), q.size() - std::string("判断：(  )").size()));
                    // Asserted because the next line reads the entry, which must not be done with
                    // the end iterator.
                    ASSERT_NE(fact, facts().end()) << key << ": " << q;
                    EXPECT_EQ(record.answer, fact->second ? "√" : "×") << q;
                    continue;
                }
                // Both a missing form and a wrong answer stop the test here; for a wrong one the
                // message carries the checker's reason.
                ASSERT_EQ(check.verdict, Verdict::matched) << key << ": " << q << " " << check.why;
                // Questions in 公顷 state metres and ask for another unit on purpose, and their form
                // does the conversion.
                if (q.find("公顷") == std::string::npos) {
                    // Only the question line is examined, not the choices under it. Without a line
                    // break, find returns npos and the whole text is taken.
                    EXPECT_EQ(check_units_agree(q.substr(0, q.find("\r\n"))), "") << q;
                }
                EXPECT_EQ(check_answer_is_exact(record.answer, 2), "") << q;
            }
        }
        // Equality works both ways: every row must deal all three kinds within its seeds, and a
        // matching exercise appearing in one would fail too.
        EXPECT_EQ(kinds, (std::set<std::string>{"填空", "判断", "选择"})) << key;
    }
}

TEST(GeometryRows, RoundFiguresSayPiIsTakenAs314) {
    for (const std::string& key : geometry_keys()) {
        // Compares the start of the key, so only the rows of 六年级 are looked at.
        if (key.rfind("六年级", 0) != 0)
            continue;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                // An answer with places from whole radii or diameters reckoned with π: the
                // question says how π was taken.
                const std::string stem = record.question.substr(0, record.question.find("\r\n"));
                // Looks for a decimal answer to a question about a radius or diameter with no
                // decimal point in its own line, as when a radius of 3 gives 18.84. A line with a
                // point is passed over, whether the point belongs to a stated length, which could
                // give a decimal answer without π, or to the remark's own 3.14.
                if (record.answer.find('.') != std::string::npos &&
                    (stem.find("半径") != std::string::npos ||
                     stem.find("直径") != std::string::npos) &&
                    stem.find('.') == std::string::npos) {
                    EXPECT_NE(stem.find("π取3.14"), std::string::npos) << record.question;
                }
            }
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
