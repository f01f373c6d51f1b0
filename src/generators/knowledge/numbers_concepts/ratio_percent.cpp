// 比 and 百分数 of 六年级上册, 比例 of 六年级下册: ratios and their values, simplest ratios,
// shares by a ratio, percentages read and converted, proportions, scales and enlargements.
#include <algorithm>
#include <array>
#include <string>

#include "core/chinese_number.h"
#include "core/fraction_forms.h"
#include "core/rational.h"
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// A string_view has no plus with std::string before C++26, so the joins below wrap it in
// std::string first.
constexpr std::string_view kColon = "：";

std::string n(std::int64_t value) {
    return std::to_string(value);
}

// Writes the terms just as they come, 12 and 18 as 12：18. A caller that wants the simplest form
// passes terms it has already reduced.
std::string ratio_text(std::int64_t a, std::int64_t b) {
    return n(a) + std::string(kColon) + n(b);
}

// A ratio's value as a teacher writes it: a whole number, else a simplest fraction.
std::string value_text(Fraction value) {
    return fraction_inline_text(value);
}

// Two whole terms with a common factor: 12 and 18.
std::pair<std::int64_t, std::int64_t> terms(RandomEngine& random) {
    // Draws until the small pair is coprime and unequal, then scales both by k. The callers count
    // on the result: the two terms differ and share the factor k, so there is something to reduce,
    // and neither is above 9 × 12 = 108.
    for (;;) {
        const std::int64_t a = between(random, 1, 9), b = between(random, 1, 9);
        // Being coprime makes a：b the simplest form of the result: 2 and 3 with k = 6 give 12：18.
        // If a != b were dropped, 1：1 could come through, and judge_ratio, which swaps the terms,
        // would mark a true statement as false.
        if (a != b && gcd(a, b) == 1) {
            const std::int64_t k = between(random, 2, 12);
            return {a * k, b * k};
        }
    }
}

// Nothing is drawn when this is called. It returns the kind of question, its share and a function
// that makes a question from the engine whenever it runs; the other makers here have the same
// shape.
Exercise ratio_value(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.text(ratio_text(a, b)).text("的比值是");
                    gap(q, value_text(Fraction(a, b))).text("。");
                } else {
                    q.text("比的前项是").number(a).text("，后项是").number(b).text("，这个比是");
                    // This gap takes the ratio with its terms as given, 12：18 and not 2：3; only
                    // the value after it is reduced, to 2/3.
                    gap(q, ratio_text(a, b), 8).text("，比值是");
                    gap(q, value_text(Fraction(a, b))).text("。");
                }
                return fill_in(std::move(q));
            }};
}

// 化简比 of whole, decimal and fraction terms.
Exercise simplest(int share) {
    // The answer p：r is worked out before the form is chosen, since the whole and the decimal form
    // share it. The fraction form draws its own terms and returns early with its own answer.
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                Content q;
                q.text("化简比：");
                switch (between(random, 0, 2)) {
                    case 0:
                        q.text(ratio_text(a, b));
                        break;
                    // Taking both terms as tenths divides both by ten, which leaves the ratio as
                    // it was: for 0.6：1.5 the answer is still that of 6：15, 2：5.
                    case 1:  // the same ratio in tenths: 0.6：1.5
                        q.text(decimal_text(Decimal::of(a, 1)) + std::string(kColon) +
                               decimal_text(Decimal::of(b, 1)));
                        break;
                    default: {  // fractions: 1/2：1/3
                        // With unit fractions the ratio turns round, 1/x：1/y being y：x, so x = 4
                        // and y = 6 ask for 1/4：1/6 and the answer is 3：2.
                        const std::int64_t x = between(random, 2, 9), y = between(random, 2, 9);
                        const Fraction f(1, x), g(1, y);
                        // Equal denominators would ask for 1：1. The question falls back to the
                        // whole terms instead, and the break leaves the switch for the shared
                        // ending, where p：r is the right answer.
                        if (x == y) {
                            q.text(ratio_text(a, b));
                            break;
                        }
                        const auto [fp, fr] = simplest_ratio(f, g);
                        q.fraction(1, x).text(kColon).fraction(1, y).text("=");
                        gap(q, ratio_text(fp, fr), 8).text("。");
                        return fill_in(std::move(q));
                    }
                }
                q.text("=");
                gap(q, ratio_text(p, r), 8).text("。");
                return fill_in(std::move(q));
            }};
}

// The draw alone settles whether the statement holds, which works because the reduced terms
// differ: for 12：18 the swapped text is 3：2, another ratio than 2：3.
Exercise judge_ratio(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                const bool holds = between(random, 0, 1) == 0;
                // The false one swaps the terms.
                const std::string said = holds ? ratio_text(p, r) : ratio_text(r, p);
                return judgement(Content(ratio_text(a, b) + "化成最简整数比是" + said + "。"),
                                 holds);
            }};
}

// 按比分配: a whole shared by a ratio, and the angles of a triangle.
Exercise shares_by_ratio(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            Content q;
            if (between(random, 0, 1) == 0) {
                // Each row must run from the smallest part to the largest, since r[2] is read as
                // the largest angle and r[0] as the smallest. Each sum divides 180, so the answers
                // are whole: 2：3：4 has the sum 9 and gives 80 and 40. A row such as 1, 2, 4 would
                // give fractions.
                static constexpr std::array<std::array<int, 3>, 8> kAngles = {{{1, 2, 3},
                                                                               {1, 1, 2},
                                                                               {2, 3, 4},
                                                                               {1, 2, 2},
                                                                               {1, 3, 5},
                                                                               {2, 3, 5},
                                                                               {1, 4, 5},
                                                                               {3, 4, 5}}};
                const auto& r = kAngles[random_index(random, kAngles.size())];
                const int sum = r[0] + r[1] + r[2];
                q.text("一个三角形三个内角的度数比是" + n(r[0]) + std::string(kColon) + n(r[1]) +
                       std::string(kColon) + n(r[2]) + "，最大的角是");
                gap(q, value_text(Fraction(180 * r[2], sum)), 4).text("°，最小的角是");
                gap(q, value_text(Fraction(180 * r[0], sum)), 4).text("°。");
                return fill_in(std::move(q));
            }
            std::int64_t p = 1, r = 1;
            // Redraws until the parts differ, because the question speaks of a larger and a
            // smaller one. Dividing by the gcd gives lowest terms, so 6 and 4 are shown as 3：2.
            while (p == r) {
                const std::int64_t a = between(random, 1, 7), b = between(random, 1, 7);
                p = a / gcd(a, b);
                r = b / gcd(a, b);
            }
            // k is the size of one part and the total is built from it, so both shares are whole:
            // 3：2 with k = 5 splits 25 into 15 and 10.
            const std::int64_t k = between(random, 2, 20);
            const std::int64_t total = (p + r) * k;
            q.text("把").number(total).text("按" + ratio_text(p, r) + "分成两部分，较大的部分是");
            // The ratio may name the smaller part first, so the answers go by size and not by
            // position.
            gap(q, n(std::max(p, r) * k), 4).text("，较小的部分是");
            gap(q, n(std::min(p, r) * k), 4).text("。");
            return fill_in(std::move(q));
        }};
}

// A percentage of up to one place after its point.
std::string percent_number(RandomEngine& random) {
    // The first draw is the whole part and the second the tenths digit, which starts at 1 so that
    // the place after the point is not a zero: 123 and 4 make 1234 tenths, 123.4. The other branch
    // gives a whole number from 1 to 300.
    if (between(random, 0, 3) == 0)
        return decimal_text(Decimal::of(between(random, 1, 999) * 10 + between(random, 1, 9), 1));
    return n(between(random, 1, 300));
}

Exercise percent_words(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::string p = percent_number(random);
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.text(chinese_percent_reading(p)).text("写作");
                    gap(q, p + "%").text("。");
                } else {
                    q.text(p + "%").text("读作");
                    gap(q, chinese_percent_reading(p)).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_percent_words(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const std::string p = percent_number(random);
                // For 25 the true reading is 百分之二十五 and the false one 二十五分之一百, with numerator and
                // denominator changed round.
                const bool holds = between(random, 0, 1) == 0;
                // The false one reads it as a fraction's words in the wrong order.
                const std::string said =
                    holds ? chinese_percent_reading(p) : chinese_decimal_reading(p) + "分之一百";
                return judgement(Content(p + "%读作" + said + "。"), holds);
            }};
}

// Conversions among percentages, decimals and fractions, every one terminating.
Fraction convertible(RandomEngine& random) {
    // These denominators have no prime factors but 2 and 5. The callers dereference the results of
    // percent_text and decimal_of without a test and depend on that; a 3 here would let in 1/3,
    // which has no finite decimal.
    static constexpr std::array<int, 8> kDenominators = {2, 4, 5, 8, 10, 20, 25, 50};
    const int d = kDenominators[random_index(random, kDenominators.size())];
    // Going up to 2d - 1 keeps the value below 2 and lets percentages above 100 occur: 7/4 is
    // 175%.
    int m = between(random, 1, 2 * d - 1);
    // Redraws until the fraction is in lowest terms, which also rules out the whole number 1. The
    // loop can end because m = 1 passes for each d.
    while (gcd(m, d) != 1)
        m = between(random, 1, 2 * d - 1);
    return Fraction(m, d);
}

Exercise percent_conversion(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const Fraction f = convertible(random);
                // All three notations of one fraction are ready before the case picks which is
                // shown and which is asked for: 3/8, 0.375 and 37.5. The % sign stays in the text,
                // outside the gap.
                const std::string percent = *percent_text(f);
                const std::string decimal = decimal_text(*decimal_of(f));
                Content q;
                switch (between(random, 0, 3)) {
                    case 0:
                        q.text(decimal + "=");
                        gap(q, percent, 4).text("%。");
                        break;
                    case 1:
                        q.fraction(f.numerator(), f.denominator()).text("=");
                        gap(q, percent, 4).text("%。");
                        break;
                    case 2:
                        q.text(percent + "%=");
                        gap(q, decimal).text("（填小数）。");
                        break;
                    default:
                        q.text(percent + "%=");
                        gap(q, fraction_inline_text(f)).text("（填最简分数）。");
                        break;
                }
                return fill_in(std::move(q));
            }};
}

Exercise compare_percent(int share) {
    return {"比大小", share, [](RandomEngine& random) {
                const Fraction f = convertible(random);
                // A decimal or a fraction near the percentage, or equal to it.
                const Fraction g = f + Fraction(between(random, -2, 2), 100);
                Content left, right;
                left.text(*percent_text(f) + "%");
                // The smallest f is 1/50, which a shift of -2/100 brings to 0. The right side then
                // repeats the percentage, and shown goes back to f so that the answer is "equal".
                if (g.numerator() <= 0)
                    right.text(*percent_text(f) + "%");
                const Fraction shown = g.numerator() <= 0 ? f : g;
                // The shift can bring the denominator up to 200, as in 3/8 + 1/100 = 77/200. Above
                // 100 the number is written as a decimal, 0.385; otherwise a draw picks the
                // notation. Hundredths add no new prime factor, so the decimal still ends.
                if (g.numerator() > 0) {
                    if (between(random, 0, 1) == 0 || shown.denominator() > 100)
                        right.number(decimal_text(*decimal_of(shown)));
                    else
                        right.fraction(shown.numerator(), shown.denominator());
                }
                // The last argument is 0 for equal, 1 when the left side is greater and -1 when it
                // is smaller: 37.5% against 0.385 gives -1.
                return compare_question(left, right, f == shown ? 0 : (shown < f ? 1 : -1));
            }};
}

// Two ratios that do or do not make a proportion.
Exercise proportion_check(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                const std::int64_t k = between(random, 2, 5);
                const bool forms = between(random, 0, 1) == 0;
                // c：d is the reduced ratio scaled by k, and adding 1 to the second term alone is
                // sure to change its value. From 12：18 with k = 4 come 8：12, which matches, and
                // 8：13, which does not.
                const std::int64_t c = p * k, d = forms ? r * k : r * k + 1;
                Content q;
                q.text(ratio_text(a, b) + "和" + ratio_text(c, d) + "能组成比例吗？");
                gap(q, forms ? "能" : "不能", 6).text("。");
                return fill_in(std::move(q));
            }};
}

// 外项 and 内项 of a proportion, and x：y from ax = by.
Exercise proportion_terms(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                Content q;
                if (between(random, 0, 1) == 0) {
                    // The outer terms are the first and last of the four numbers, the inner ones
                    // the two in the middle. In 2：3=12：18 they are 2 and 18, then 3 and 12, and
                    // both pairs multiply to 36.
                    q.text("在比例" + ratio_text(p, r) + "=" + ratio_text(a, b) + "中，外项是");
                    gap(q, n(p), 4).text("和");
                    gap(q, n(b), 4).text("，内项是");
                    gap(q, n(r), 4).text("和");
                    gap(q, n(a), 4).text("。");
                } else {
                    // From px = ry follows x：y = r：p, so the coefficients change sides: 2x=3y
                    // leads to 3：2. The text rules out 0 because the ratio needs a y that can be
                    // divided by.
                    q.text("如果" + n(p) + "x=" + n(r) + "y（x、y均不为0），那么x" +
                           std::string(kColon) + "y=");
                    gap(q, ratio_text(r, p), 8).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_proportion(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                const bool holds = between(random, 0, 1) == 0;
                // The false one pairs the terms the wrong way round.
                const std::string other = holds ? ratio_text(p, r) : ratio_text(r, p);
                return judgement(Content(ratio_text(a, b) + "和" + other + "可以组成比例。"),
                                 holds || p == r);
            }};
}

// 解比例, built from its x.
Exercise solve_proportion(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = terms(random);
                const auto [p, r] = simplest_ratio(Fraction(a), Fraction(b));
                const std::int64_t k = between(random, 2, 9);
                // x and known are p and r scaled by the same k, so the solution is whole: 2：3 with
                // k = 4 gives x = 8 and known = 12.
                const std::int64_t x = p * k, known = r * k;
                std::string text;
                // Each layout must keep x in the place of p and known in the place of r. The last
                // one puts known first and therefore turns the given ratio round too: 12：x=3：2.
                switch (between(random, 0, 2)) {
                    case 0:
                        text = "x" + std::string(kColon) + n(known) + "=" + ratio_text(p, r);
                        break;
                    case 1:
                        text = ratio_text(p, r) + "=x" + std::string(kColon) + n(known);
                        break;
                    default:
                        text = n(known) + std::string(kColon) + "x=" + ratio_text(r, p);
                        break;
                }
                Content q;
                q.text("解比例：" + text + "，x=");
                gap(q, n(x), 4).text("。");
                return fill_in(std::move(q));
            }};
}

// The questions take their answers from the position of the names and not from the words, so a row
// with a factor in the place of product would produce wrong answers.
struct Relation {
    std::string_view product, first, second;  // product = first × second
};
constexpr std::array<Relation, 6> kRelations = {{{"总价", "单价", "数量"},
                                                 {"路程", "速度", "时间"},
                                                 {"工作总量", "工作效率", "工作时间"},
                                                 {"长方形的面积", "长", "宽"},
                                                 {"总页数", "每天看的页数", "天数"},
                                                 {"总产量", "每公顷产量", "公顷数"}}};

// Which quantity is fixed decides: the product fixed makes 反比例, a factor fixed 正比例.
Exercise proportional(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const Relation& r = kRelations[random_index(random, kRelations.size())];
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.text(std::string(r.product) + "一定，" + std::string(r.first) + "和" +
                           std::string(r.second) + "成");
                    gap(q, "反", 4).text("比例。");
                } else {
                    // Either factor may be the fixed one with the same answer: with 单价 fixed, 总价
                    // grows with 数量, and with 数量 fixed it grows with 单价.
                    const bool first_fixed = between(random, 0, 1) == 0;
                    q.text(std::string(first_fixed ? r.first : r.second) + "一定，" +
                           std::string(r.product) + "和" +
                           std::string(first_fixed ? r.second : r.first) + "成");
                    gap(q, "正", 4).text("比例。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_proportional(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const Relation& r = kRelations[random_index(random, kRelations.size())];
                const bool product_fixed = between(random, 0, 1) == 0;
                const bool say_direct = between(random, 0, 1) == 0;
                const std::string s =
                    product_fixed ? std::string(r.product) + "一定，" + std::string(r.first) +
                                        "和" + std::string(r.second)
                                  : std::string(r.first) + "一定，" + std::string(r.product) +
                                        "和" + std::string(r.second);
                // The statement is true when exactly one of product_fixed and say_direct is set.
                // 路程一定 with 成反比例 holds; 速度一定 with 成反比例 does not.
                return judgement(Content(s + (say_direct ? "成正比例。" : "成反比例。")),
                                 product_fixed != say_direct);
            }};
}

// A table of x and y: y = kx (正), xy = k (反) or y = x + k (不成比例).
Exercise proportional_table(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // 0 stands for 正, 1 for 反 and 2 for 不成. Form 1 returns from its own branch with
                // its own product, so k serves only the other two.
                const int form = between(random, 0, 2);
                const std::int64_t k = between(random, 2, 9);
                std::vector<std::int64_t> xs;
                if (form == 1) {
                    // Three different factors of a product with many of them.
                    const std::int64_t product =
                        pick(random, std::vector<std::int64_t>{12, 18, 24, 30, 36, 48, 60, 72});
                    std::vector<std::int64_t> factors;
                    for (std::int64_t d = 1; d <= product; ++d)
                        if (product % d == 0)
                            factors.push_back(d);
                    // Picking x from the divisors keeps each y whole, and each product in the list
                    // has at least six of them, enough for three different ones. Product 24 with x
                    // = 2, 3, 8 gives y = 12, 8, 3.
                    xs = distinct(3, [&] { return pick(random, factors); });
                    std::sort(xs.begin(), xs.end());
                    std::string xt, yt;
                    for (std::size_t i = 0; i < xs.size(); ++i) {
                        xt += (i ? "、" : "") + n(xs[i]);
                        yt += (i ? "、" : "") + n(product / xs[i]);
                    }
                    Content q;
                    q.text("x：" + xt + "；y：" + yt + "。x和y成");
                    gap(q, "反", 4).text("比例。");
                    return fill_in(std::move(q));
                }
                xs = distinct(3, [&] { return static_cast<std::int64_t>(between(random, 1, 12)); });
                std::sort(xs.begin(), xs.end());
                std::string xt, yt;
                for (std::size_t i = 0; i < xs.size(); ++i) {
                    xt += (i ? "、" : "") + n(xs[i]);
                    // In form 2, x = 1, 4, 6 with k = 3 gives y = 4, 7, 9, where neither y ÷ x nor
                    // x × y stays the same.
                    yt += (i ? "、" : "") + n(form == 0 ? k * xs[i] : xs[i] + k);
                }
                Content q;
                q.text("x：" + xt + "；y：" + yt + "。x和y成");
                gap(q, form == 0 ? "正" : "不成", 4).text("比例。");
                return fill_in(std::move(q));
            }};
}

// 比例尺: map distance in 厘米, actual distance in 千米, scale 1：n.
Exercise scale(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // Each scale is a multiple of 100000, the number of centimetres in a kilometre, so
                // one centimetre on the map is a whole number of kilometres. At 1：500000, 6
                // centimetres are 30 kilometres.
                static constexpr std::array<std::int64_t, 6> kScales = {100000,  200000,  500000,
                                                                        1000000, 2000000, 5000000};
                const std::int64_t s = kScales[random_index(random, kScales.size())];
                const std::int64_t map_cm = between(random, 2, 15);
                const std::int64_t actual_km = map_cm * s / 100000;
                Content q;
                switch (between(random, 0, 2)) {
                    case 0:
                        q.text("在比例尺是" + ratio_text(1, s) + "的地图上，量得两地距离是" +
                               n(map_cm) + "厘米，两地实际距离是");
                        gap(q, n(actual_km), 4).text("千米。");
                        break;
                    case 1:
                        q.text("两地实际距离是" + n(actual_km) + "千米，画在比例尺是" +
                               ratio_text(1, s) + "的地图上，图上距离是");
                        gap(q, n(map_cm), 4).text("厘米。");
                        break;
                    default:
                        q.text("两地实际距离是" + n(actual_km) + "千米，在地图上量得" + n(map_cm) +
                               "厘米，这幅地图的比例尺是");
                        gap(q, ratio_text(1, s), 10).text("。");
                        break;
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_scale(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const std::int64_t s =
                    pick(random, std::vector<std::int64_t>{100000, 200000, 500000, 1000000});
                const std::int64_t map_cm = between(random, 2, 12);
                const std::int64_t km = map_cm * s / 100000;
                // The distance is at least 2 kilometres, so ten times it is a different number and
                // holds alone decides the answer.
                const bool holds = between(random, 0, 1) == 0;
                // The false one forgets the change of unit by a factor of ten.
                const std::int64_t said = holds ? km : km * 10;
                return judgement(Content("在比例尺是" + ratio_text(1, s) + "的地图上，" +
                                         n(map_cm) + "厘米表示实际距离" + n(said) + "千米。"),
                                 holds);
            }};
}

// 放大 and 缩小 of a rectangle: lengths by the ratio, area by its square.
Exercise enlarge(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::int64_t k = between(random, 2, 5);
                const bool bigger = between(random, 0, 1) == 0;
                // For a reduction the sides are drawn as multiples of k, so that dividing by k
                // stays whole.
                const std::int64_t length = between(random, 2, 9) * (bigger ? 1 : k);
                std::int64_t width = between(random, 1, 8) * (bigger ? 1 : k);
                // Puts the width one step below the length, a step being 1 when enlarging and k
                // when reducing. The length has at least two steps, so the width stays above 0:
                // with k = 3, a reduction of 6 by 12 becomes 6 by 3 and shrinks to 2 by 1.
                if (width >= length)
                    width = length - (bigger ? 1 : k);
                Content q;
                q.text("一个长方形长" + n(length) + "厘米，宽" + n(width) + "厘米，按" +
                       (bigger ? ratio_text(k, 1) + "放大" : ratio_text(1, k) + "缩小") +
                       "后，长是");
                gap(q, n(bigger ? length * k : length / k), 4).text("厘米，宽是");
                gap(q, n(bigger ? width * k : width / k), 4).text("厘米，面积是原来的");
                gap(q, bigger ? n(k * k) : "1/" + n(k * k), 6).text(bigger ? "倍。" : "。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_enlarge(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const std::int64_t k = between(random, 2, 5);
                const bool area = between(random, 0, 1) == 0;
                const bool holds = between(random, 0, 1) == 0;
                const std::int64_t right = area ? k * k : k;
                // The false statement gives the area the factor of the perimeter, or the other way
                // round. As k is at least 2, k and k × k differ, so it is false: at k = 3 the area
                // is said to grow 3 times and not 9.
                const std::int64_t said = holds ? right : (area ? k : k * k);
                return judgement(Content("把一个正方形按" + ratio_text(k, 1) + "放大后，它的" +
                                         (area ? "面积" : "周长") + "是原来的" + n(said) + "倍。"),
                                 said == right);
            }};
}

// 甲数的2/3等于乙数的3/4: 甲：乙 is 3/4 : 2/3.
Exercise ratio_of_parts(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            for (;;) {
                const std::int64_t a = between(random, 1, 5), b = between(random, 2, 6);
                const std::int64_t c = between(random, 1, 5), d = between(random, 2, 6);
                const Fraction f(a, b), g(c, d);
                // Keeps only proper fractions in lowest terms that differ from each other; equal
                // ones would make the answer 1：1.
                if (a >= b || c >= d || f == g || gcd(a, b) != 1 || gcd(c, d) != 1)
                    continue;
                // As f of the first number equals g of the second, the numbers are in the ratio
                // g：f, with the fractions changed round. For 2/3 and 3/4 that is 3/4：2/3, which
                // reduces to 9：8.
                const auto [p, r] = simplest_ratio(g, f);
                Content q;
                q.text("甲数的");
                q.fraction(a, b).text("等于乙数的");
                q.fraction(c, d).text("（甲、乙均不为0），甲数" + std::string(kColon) + "乙数=");
                gap(q, ratio_text(p, r), 8).text("。");
                return fill_in(std::move(q));
            }
        }};
}

}  // namespace

void register_ratio_percent(RowEntries& entries) {
    // The makers take their share as an argument because one kind serves several entries with
    // different shares: scale has 3 under entry 57 and 1 under entry 60.
    add_rows(
        entries, "六年级", "知识运用",
        {knowledge_entry(25, {.exercises = {ratio_value(3), judge_ratio(1)}}),
         knowledge_entry(26, {.exercises = {simplest(3), judge_ratio(1)}}),
         knowledge_entry(
             28, {.exercises = {shares_by_ratio(2), ratio_value(1), simplest(1), judge_ratio(1)}}),
         knowledge_entry(34, {.exercises = {percent_words(3), judge_percent_words(1)}}),
         knowledge_entry(35, {.exercises = {percent_conversion(3), compare_percent(2)}}),
         knowledge_entry(
             54, {.exercises = {proportion_check(2), proportion_terms(2), judge_proportion(1)}}),
         knowledge_entry(55, {.exercises = {solve_proportion(3), proportion_terms(1)}}),
         knowledge_entry(
             56, {.exercises = {proportional(2), proportional_table(2), judge_proportional(1)}}),
         knowledge_entry(57, {.exercises = {scale(3), judge_scale(1)}}),
         knowledge_entry(58, {.exercises = {enlarge(3), judge_enlarge(1)}}),
         knowledge_entry(60,
                         {.exercises = {ratio_of_parts(2), solve_proportion(1), proportion_check(1),
                                        scale(1), proportional(1), judge_proportional(1)}})});
}

}  // namespace qinghe::concepts
