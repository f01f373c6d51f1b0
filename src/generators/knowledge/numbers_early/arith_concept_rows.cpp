// Arithmetic concepts from 一年级 to 四年级: the first brackets, 几个几 and multiplication,
// sharing equally and division, estimating, 倍, how a product and a quotient change, the
// relations between the parts of the four operations, brackets, and the laws of addition and
// multiplication. Every question is built from its answer or computed exactly.

#include <algorithm>
#include <optional>

#include "core/rational.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {
namespace {

// Wrong options that differ from the right one and from each other, in the order given.
std::vector<std::string> wrong_options(const std::string& right,
                                       std::initializer_list<std::string> candidates,
                                       std::size_t most = 3) {
    std::vector<std::string> wrong;
    // Earlier candidates win once the limit is reached. A candidate that happens to equal the
    // right answer or one already taken is dropped, so callers list a spare; with too few left the
    // result is shorter than most.
    for (const std::string& c : candidates)
        if (c != right && std::find(wrong.begin(), wrong.end(), c) == wrong.end() &&
            wrong.size() < most)
            wrong.push_back(c);
    return wrong;
}

// 两位数减一位数、整十数(带括号): a two-digit number less a bracket of a one-digit number and
// a whole ten, or plus a bracket that takes one from the other.
struct Bracketed {
    int a, b, c;
    bool minus_sum;  // a-(b+c); else a+(b-c)
    int value() const { return minus_sum ? a - (b + c) : a + (b - c); }
    // The slip of dropping the brackets and keeping the signs. For 85-(5+30) it gives 85-5+30 =
    // 110 instead of 50. In the plus form it changes nothing: 45+30-7 and 45+(30-7) are both 68.
    int without_brackets() const { return minus_sum ? a - b + c : a + b - c; }
    std::string text() const {
        return minus_sum ? cat(a, "-(", b, "+", c, ")") : cat(a, "+(", b, "-", c, ")");
    }
};

Bracketed draw_bracketed(RandomEngine& random) {
    for (;;) {
        // b and c are placeholders here, filled in below once the form is known.
        Bracketed e{draw(random, 20, 99), 0, 0, draw(random, 0, 1) == 1};
        if (e.minus_sum) {
            e.b = draw(random, 1, 9);
            e.c = 10 * draw(random, 1, 8);
        } else {
            e.b = 10 * draw(random, 2, 9);
            e.c = draw(random, 1, 9);
        }
        // Lets the one-digit number or the whole ten come first in the bracket. In the plus form a
        // swap leaves b below c, which the next test turns away, so that form keeps the whole ten
        // in front.
        if (draw(random, 0, 1) == 1)
            std::swap(e.b, e.c);
        // Accepts only expressions whose bracket and value are not negative and whose value is at
        // most 100; anything else is drawn again from the start.
        if ((e.minus_sum || e.b > e.c) && e.value() >= 0 && e.value() <= 100)
            return e;
    }
}

Exercise bracket_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Bracketed e = draw_bracketed(random);
                // The answers follow the order of the empty （） gaps in the text, one for each. The
                // brackets of the sum itself are the plain ( and ), which are not gaps.
                return ask(cat("先算小括号里的：", e.text(), "=（）。"), {cat(e.value())});
            }};
}

// 58-（ ）=50, （ ）-30=24, 45+（ ）=49.
Exercise missing_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int a = draw(random, 21, 99);
                // b is a one-digit number or a whole ten at least one ten below that of a, so the
                // difference is 10 or more. For a = 58 the tens go up to 40; the smallest a, 21,
                // still leaves the choice of 10.
                const int b =
                    draw(random, 0, 1) == 1 ? draw(random, 1, 9) : 10 * draw(random, 1, a / 10 - 1);
                const int difference = a - b;
                switch (draw(random, 1, 3)) {
                    case 1:
                        return ask(cat("在（　）里填数：", a, "-（）=", difference), {cat(b)});
                    case 2:
                        return ask(cat("在（　）里填数：（）-", b, "=", difference), {cat(a)});
                    default:
                        return ask(cat("在（　）里填数：", difference, "+（）=", a), {cat(b)});
                }
            }};
}

Exercise bracket_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const Bracketed e = draw_bracketed(random);
                const bool holds = draw(random, 0, 1) == 1;
                const int said = holds ? e.value() : e.without_brackets();
                // The truth is tested on the numbers and not on holds, because in the plus form
                // the value without brackets is the same and the statement is then true after all.
                return judge(cat(e.text(), "=", said, "。"), said == e.value());
            }};
}

Exercise bracket_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                int a, b, c;
                do {
                    a = draw(random, 30, 99);
                    b = 10 * draw(random, 1, 5);
                    c = draw(random, 1, 9);
                } while (a - b - c < 0 || b <= c);
                // Taking away b and then c is taking away their sum. For 60-20-5 the right option
                // is 60-(20+5) = 35, while 60-(20-5) = 45 and 60+(20-5) = 75 differ since b and c
                // are not 0.
                return choose(random, cat("和", a, "-", b, "-", c, "得数相等的算式是"),
                              cat(a, "-(", b, "+", c, ")"),
                              {cat(a, "-(", b, "-", c, ")"), cat(a, "+(", b, "-", c, ")")});
            }};
}

// 乘法的初步认识: n groups of a.
struct Groups {
    int n, a;
    // Writes the addition out, starting with one a and adding n - 1 more so that no sign is left
    // over: n = 3 and a = 5 give 5+5+5.
    std::string sum() const {
        std::string text = cat(a);
        for (int i = 1; i < n; ++i)
            text += cat("+", a);
        return text;
    }
};

// The limit on n keeps the written sums short; some callers lower it to 5 or 4. Neither number is
// below 2, so each sum has at least two addends.
Groups draw_groups(RandomEngine& random, int most_groups = 6) {
    return {draw(random, 2, most_groups), draw(random, 2, 9)};
}

Exercise groups_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Groups g = draw_groups(random);
                if (draw(random, 0, 1) == 1)
                    return ask(cat(g.sum(), "=（），表示（）个（）相加。"),
                               {cat(g.n * g.a), cat(g.n), cat(g.a)});
                // n groups of a and a groups of n have the same total, so both gaps take the same
                // answer: three 5s and five 3s are both 15.
                return ask(
                    cat(g.n, "个", g.a, "相加的和是（），", g.a, "个", g.n, "相加的和是（）。"),
                    {cat(g.n * g.a), cat(g.n * g.a)});
            }};
}

// ○○○ ○○○ ○○○ 有（ ）个3，一共有（ ）个○.
Exercise groups_glyphs() {
    return {"填空", 2, [](RandomEngine& random) {
                const int n = draw(random, 2, 5), a = draw(random, 2, 5);
                const std::string_view glyph = one_of(random, kGlyphs);
                std::string row;
                for (int i = 0; i < n; ++i)
                    row += (i > 0 ? "  " : "") + glyph_row(glyph, a);
                // The picture goes in first and say_into then adds the sentence with its gaps to
                // the same content. The spaces between the groups in the row are what lets them be
                // counted.
                Content question;
                question.symbols(row);
                say_into(question, cat("  有（）个", a, "，一共有（）个", glyph, "。"),
                         {cat(n), cat(n * a)});
                return fill_in(std::move(question));
            }};
}

Exercise groups_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const Groups g = draw_groups(random, 5);
                switch (draw(random, 1, 3)) {
                    // The product is written with a in front, and that counts as true: either
                    // order of the factors is accepted for a repeated addition.
                    case 1:
                        return judge(cat(g.sum(), "可以写成", g.a, "×", g.n, "。"), true);
                    // n goes up by one here, so 5+5+5 is shown as 4×5, which is 20 and not 15.
                    case 2:
                        // The slip: one group too many or too few.
                        return judge(cat(g.sum(), "可以写成", g.n + 1, "×", g.a, "。"), false);
                    // The answer is computed because the slip can be right by chance: 2+2 and 2×2
                    // are both 4. For other draws, such as 3+4 and 3×4, the two values differ.
                    default:
                        // The slip: the two numbers of an addition multiplied.
                        return judge(cat(g.a, "+", g.n, "可以写成", g.a, "×", g.n, "。"),
                                     g.a * g.n == g.a + g.n);
                }
            }};
}

Exercise groups_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                Groups g = draw_groups(random, 5);
                // With n equal to a, the wrong options a×a and n×n would be right. Only a is drawn
                // again.
                while (g.n == g.a)
                    g.a = draw(random, 2, 9);
                // The right option appears in either order of the factors, so its form does not
                // give it away.
                const std::string right =
                    draw(random, 0, 1) == 1 ? cat(g.n, "×", g.a) : cat(g.a, "×", g.n);
                return choose(
                    random, cat(g.sum(), "改写成乘法算式是"), right,
                    wrong_options(right,
                                  {cat(g.a, "×", g.a), cat(g.a, "+", g.n), cat(g.n, "×", g.n)}, 2));
            }};
}

Exercise groups_match() {
    return {"连线", 1, [](RandomEngine& random) {
                std::vector<std::pair<std::string, std::string>> pairs;
                while (pairs.size() < 3) {
                    const Groups g = draw_groups(random, 4);
                    const std::string right = cat(g.n, "个", g.a);
                    // Refuses a repeated pair, which would leave two identical entries on each
                    // side with no single way to join them. 3个4 and 4个3 may both appear, since
                    // their sums are written differently.
                    if (std::none_of(pairs.begin(), pairs.end(),
                                     [&](const auto& p) { return p.second == right; }))
                        pairs.emplace_back(g.sum(), right);
                }
                return match(random, pairs);
            }};
}

// 除法的初步认识: sharing equally (平均分) and how many groups (包含).
struct Scene {
    // measure is the counting word for things, receiver_measure the one for receivers, and holder
    // is what the things are packed in. The first row thus yields peaches in 个 shared among
    // monkeys in 只, or packed by the 盘.
    std::string_view things, measure, receivers, receiver_measure, holder;
};
constexpr std::array<Scene, 4> kScenes = {{
    {"桃", "个", "小猴", "只", "盘"},
    {"苹果", "个", "小朋友", "个", "袋"},
    {"铅笔", "支", "同学", "名", "盒"},
    {"萝卜", "根", "小兔", "只", "筐"},
}};

Exercise share_fill() {
    return {
        "填空", 3, [](RandomEngine& random) {
            const Scene& s = one_of(random, kScenes);
            // The total is built as parts × each, so each division in the four forms comes out
            // without a remainder.
            const int parts = draw(random, 2, 6), each = draw(random, 2, 6);
            const int total = parts * each;
            switch (draw(random, 1, 4)) {
                case 1:
                    return ask(
                        cat("把", total, s.measure, s.things, "平均分给", parts, s.receiver_measure,
                            s.receivers, "，每", s.receiver_measure, "分（）", s.measure, "。"),
                        {cat(each)});
                case 2:
                    // Here the size of a group is given and the number of groups is asked for, the
                    // reverse of the first case: 12 things packed 3 at a time fill 4 holders.
                    return ask(cat(total, s.measure, s.things, "，每", each, s.measure, "装一",
                                   s.holder, "，可以装（）", s.holder, "。"),
                               {cat(parts)});
                case 3:
                    return ask(cat(total, "里面有（）个", each, "。"), {cat(parts)});
                default:
                    // The whole division is to be written down, so the three gaps take total,
                    // parts and each in that order.
                    return ask(cat("把", total, "平均分成", parts, "份，列式是（）÷（）=（）。"),
                               {cat(total), cat(parts), cat(each)});
            }
        }};
}

Exercise share_glyphs() {
    return {"填空", 2, [](RandomEngine& random) {
                const int each = draw(random, 2, 4), parts = draw(random, 2, 5);
                const std::string_view glyph = one_of(random, kGlyphs);
                Content question;
                // The symbols stand in one row with no spaces between groups, unlike
                // groups_glyphs, because finding the groups is the task. There are at most 4 × 5 =
                // 20 of them.
                question.symbols(glyph_row(glyph, each * parts));
                say_into(question, cat("  每", each, "个圈一圈，可以圈（）圈。"), {cat(parts)});
                return fill_in(std::move(question));
            }};
}

Exercise share_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const Scene& s = one_of(random, kScenes);
                const int first = draw(random, 2, 9);
                // Half of the draws repeat the first number. The other half can also hit it by
                // chance, so the answer compares the two heaps instead of trusting the draw.
                const int second = draw(random, 0, 1) == 1 ? first : draw(random, 2, 9);
                return judge(cat("把", first + second, s.measure, s.things, "分成两堆，一堆", first,
                                 s.measure, "，另一堆", second, s.measure, "，这是平均分。"),
                             first == second);
            }};
}

Exercise share_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int parts = draw(random, 2, 6);
                int each = draw(random, 2, 6);
                // With each equal to parts, the wrong option total ÷ each would be the same text
                // as the right one. For 12 in 3 parts the options are 12÷3, 12÷4 and 12-3.
                while (each == parts)
                    each = draw(random, 2, 6);
                const int total = parts * each;
                return choose(random, cat("表示把", total, "平均分成", parts, "份的算式是"),
                              cat(total, "÷", parts),
                              {cat(total, "÷", each), cat(total, "-", parts)});
            }};
}

// 估一估: numbers near a whole hundred (or a whole ten), each rounded to it.
struct Near {
    // round is the value exact was built from and is also what the estimate is expected to use.
    int exact, round;
};

// least and most count in hundreds. The spread must stay below 50 for round to be the nearest
// hundred to exact; the callers pass 30 at most. The offset starts at 1, so exact is not itself a
// whole hundred: 300 and -17 give 283.
Near near_hundred(RandomEngine& random, int least, int most, int spread) {
    const int round = 100 * draw(random, least, most);
    int offset = draw(random, 1, spread);
    if (draw(random, 0, 1) == 1)
        offset = -offset;
    return {round + offset, round};
}

Exercise estimate_fill() {
    return {
        "填空", 3, [](RandomEngine& random) {
            if (draw(random, 1, 4) == 1) {
                // Two-digit numbers, each near a whole ten.
                const int a =
                    10 * draw(random, 2, 6) + (draw(random, 0, 1) ? 1 : -1) * draw(random, 1, 3);
                const int b =
                    10 * draw(random, 1, 3) + (draw(random, 0, 1) ? 1 : -1) * draw(random, 1, 3);
                // Adding 5 and cutting off the units rounds to the nearest ten: 38 becomes 43 and
                // then 40, and 42 becomes 47 and then 40. The offsets above are at most 3, so each
                // number returns to the ten it was made from.
                const int ra = (a + 5) / 10 * 10, rb = (b + 5) / 10 * 10;
                return ask(cat("估算：", a, "+", b, "≈（）"), {cat(ra + rb)});
            }
            const Near a = near_hundred(random, 2, 8, 30), b = near_hundred(random, 1, 4, 30);
            // A difference is asked for only when the first rounded number is larger, which keeps
            // the estimate above 0. Otherwise the same pair is added.
            if (draw(random, 0, 1) == 1 && a.round > b.round)
                return ask(cat("估算：", a.exact, "-", b.exact, "≈（）"), {cat(a.round - b.round)});
            return ask(cat("估算：", a.exact, "+", b.exact, "≈（）"), {cat(a.round + b.round)});
        }};
}

Exercise estimate_story() {
    return {"填空", 2, [](RandomEngine& random) {
                // The answers come from the rounded numbers and not from the exact result: 283
                // boys and 214 girls give 300 + 200 = 500, though there are 497.
                const Near a = near_hundred(random, 2, 5, 20), b = near_hundred(random, 1, 4, 20);
                if (draw(random, 0, 1) == 1)
                    return ask(
                        cat("学校有男生", a.exact, "人，女生", b.exact, "人，全校大约有（）人。"),
                        {cat(a.round + b.round)});
                const Near pages = near_hundred(random, 4, 8, 20);
                return ask(cat("一本书有", pages.exact, "页，小明看了", b.exact,
                               "页，大约还剩（）页没看。"),
                           {cat(pages.round - b.round)});
            }};
}

Exercise estimate_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const Near a = near_hundred(random, 2, 6, 30), b = near_hundred(random, 1, 3, 30);
                const int sum = a.exact + b.exact, round = a.round + b.round;
                // The two offsets can cancel, as in 317 + 183 = 500. The sum is then neither
                // larger nor smaller, so a true statement of equality takes the place of the
                // comparison.
                if (sum == round)
                    return judge(cat(a.exact, "+", b.exact, "的和等于", round, "。"), true);
                // The direction is drawn without looking at the sum, and the answer is whether it
                // fits: 312 + 195 = 507 is more than 500, so 大 is true and 小 is false.
                const bool say_more = draw(random, 0, 1) == 1;
                return judge(
                    cat(a.exact, "+", b.exact, "的和比", round, say_more ? "大" : "小", "。"),
                    say_more == (sum > round));
            }};
}

Exercise estimate_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // The target may not start lower than 400: sum_near(target - 100) draws its first
                // number from 1 up to round / 100 - 2 hundreds, and with 300 that range is just 1
                // to 1.
                const int target = 100 * draw(random, 4, 8);
                // Builds a sum close to round from two numbers that are each off by at most 15, so
                // the sum is off by at most 30.
                auto sum_near = [&random](int round) {
                    const Near a = near_hundred(random, 1, round / 100 - 2, 15);
                    const int rest = round - a.round;
                    const int b = rest + (draw(random, 0, 1) ? 1 : -1) * draw(random, 1, 15);
                    return cat(a.exact, "+", b);
                };
                // The right sum lies within 30 of the target, while the wrong ones are built
                // around a hundred less and a hundred more and stay at least 70 away, so the
                // choice is clear.
                return choose(random, cat("下面的算式中，得数最接近", target, "的是"),
                              sum_near(target), {sum_near(target - 100), sum_near(target + 100)});
            }};
}

// 倍的认识.
Exercise times_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int base = draw(random, 2, 9), k = draw(random, 2, 9);
                // The first case asks for k, the next two for the product, and the last goes back
                // from the product to the base: 12, being 3 times as many, leads to 4.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(cat(base * k, "是", base, "的（）倍。"), {cat(k)});
                    case 2:
                        return ask(cat(base, "的", k, "倍是（）。"), {cat(base * k)});
                    case 3:
                        return ask(cat("小明有", base, "本书，小红的本数是小明的", k,
                                       "倍，小红有（）本书。"),
                                   {cat(base * k)});
                    default:
                        return ask(cat("白兔有", base * k, "只，是灰兔的", k, "倍，灰兔有（）只。"),
                                   {cat(base)});
                }
            }};
}

Exercise times_glyphs() {
    return {"填空", 2, [](RandomEngine& random) {
                const int base = draw(random, 2, 4), k = draw(random, 2, 5);
                const auto [a, b] = two_glyphs(random);
                Content question;
                // The base row stands above the row that is k times as long: base = 3 and k = 4
                // draw 3 symbols over 12, and the gap takes 4.
                question.symbols(glyph_row(a, base)).line_break().symbols(glyph_row(b, base * k));
                say_into(question, cat("  ", b, "的个数是", a, "的（）倍。"), {cat(k)});
                return fill_in(std::move(question));
            }};
}

Exercise times_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int base = draw(random, 2, 9), k = draw(random, 2, 9);
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: how many more instead of how many times.
                const int said = holds ? k : base * k - base;
                // With base and k both 2 the difference 4 - 2 equals k and the slip is right by
                // chance, so the answer tests the number that was said.
                return judge(cat(base * k, "是", base, "的", said, "倍。"), said == k);
            }};
}

Exercise times_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int base = draw(random, 2, 9), k = draw(random, 2, 9);
                const std::string right = cat(k);
                // The third candidate is a spare. For 6 and 2 the right answer is 3, and both the
                // difference and k + 1 are 4, so 2 fills the second place. For 4 and 2 the
                // difference is itself the right answer and is dropped.
                return choose(
                    random, cat(base * k, "是", base, "的几倍？"), right,
                    wrong_options(right, {cat(base * k - base), cat(k + 1), cat(k - 1)}, 2));
            }};
}

// 积的变化规律 and 商的变化规律: a fact given, others found from it.
Exercise product_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int a = draw(random, 11, 99), b = draw(random, 2, 9);
                static constexpr std::array<int, 4> kTimes = {2, 3, 5, 10};
                const int k = one_of(random, kTimes), m = one_of(random, kTimes);
                const int c = a * b;
                // One draw in four asks for the rule in words. The second part uses the same k for
                // multiplying and dividing, which is why its product is unchanged.
                if (draw(random, 1, 4) == 1)
                    return ask(cat("一个因数乘", k, "，另一个因数不变，积（）；一个因数乘", k,
                                   "，另一个因数除以", k, "，积（）。"),
                               {cat("乘", k), "不变"});
                // First only the second factor grows, then both do. From 12×3=36 with k = 5 and m
                // = 2 come 12×15 = 180 and 24×15 = 360.
                return ask(cat("已知", a, "×", b, "=", c, "，那么", a, "×", b * k, "=（），", a * m,
                               "×", b * k, "=（）。"),
                           {cat(c * k), cat(c * k * m)});
            }};
}

Exercise product_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                static constexpr std::array<int, 4> kTimes = {2, 3, 5, 10};
                const int k = one_of(random, kTimes), m = one_of(random, kTimes);
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: the two factors' multipliers added.
                const int said = holds ? k * m : k + m;
                // k and m can both be 2, and then their sum equals their product. Comparing the
                // number said with k * m marks that statement as true.
                return judge(cat("一个因数乘", k, "，另一个因数乘", m, "，积就乘", said, "。"),
                             said == k * m);
            }};
}

Exercise product_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int a = draw(random, 11, 99), b = draw(random, 2, 9), k = draw(random, 2, 5);
                const int c = a * b;
                const std::string right = cat(c * k);
                // One factor grows k times, so the product does too. From 12×3=36 with k = 4 the
                // right answer is 144; the wrong ones are 40, where k was added, and 36, where
                // nothing changed. These two differ from the right answer for all draws, as c is
                // at least 22.
                return choose(random, cat("已知", a, "×", b, "=", c, "，那么", a * k, "×", b, "="),
                              right, wrong_options(right, {cat(c + k), cat(c), cat(c * k * k)}, 2));
            }};
}

Exercise quotient_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                // The quotient is drawn as an even number because the second case halves it and
                // the dividend; an odd one would lose its remainder in the integer division.
                const int divisor = draw(random, 11, 40), q = 2 * draw(random, 3, 20);
                const int dividend = divisor * q;
                switch (draw(random, 1, 3)) {
                    case 1: {
                        const int k = draw(random, 2, 3);
                        // Scaling both numbers keeps the quotient, scaling only the dividend
                        // scales it. 120÷12=10 with k = 2 gives 240÷24 = 10 and 240÷12 = 20.
                        return ask(
                            cat("已知", dividend, "÷", divisor, "=", q, "，那么", dividend * k, "÷",
                                divisor * k, "=（），", dividend * k, "÷", divisor, "=（）。"),
                            {cat(q), cat(q * k)});
                    }
                    case 2:
                        // Doubling the divisor and halving the dividend have the same effect, so
                        // both gaps take q / 2: from 120÷12=10 come 120÷24 = 5 and 60÷12 = 5.
                        return ask(
                            cat("已知", dividend, "÷", divisor, "=", q, "，那么", dividend, "÷",
                                divisor * 2, "=（），", dividend / 2, "÷", divisor, "=（）。"),
                            {cat(q / 2), cat(q / 2)});
                    default:
                        return ask(
                            "被除数和除数同时乘或除以相同的数（0除外），商（）；被除数不变，除数乘2"
                            "，商（）。",
                            {"不变", "除以2"});
                }
            }};
}

Exercise quotient_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int divisor = draw(random, 11, 40), q = draw(random, 4, 30),
                          k = draw(random, 2, 5);
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: the quotient multiplied as a product would be.
                const int said = holds ? q : q * k;
                // Both numbers are multiplied by k, so the quotient must stay q. As k is at least
                // 2 and q at least 4, the slip q * k is a different number.
                return judge(cat(divisor * q, "÷", divisor, "=", q, "，那么", divisor * q * k, "÷",
                                 divisor * k, "=", said, "。"),
                             said == q);
            }};
}

Exercise quotient_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int divisor = draw(random, 11, 40), q = draw(random, 4, 30),
                          k = draw(random, 2, 5);
                const std::string right = cat(q * k);
                // Only the dividend grows here, so the quotient grows with it: q = 6 and k = 3
                // make 18. The options 6 and 9 come from leaving it as it was and from adding k.
                return choose(random,
                              cat("已知", divisor * q, "÷", divisor, "=", q, "，那么",
                                  divisor * q * k, "÷", divisor, "="),
                              right, wrong_options(right, {cat(q), cat(q + k), cat(q * k * k)}, 2));
            }};
}

// 加、减法的意义和各部分间的关系.
Exercise add_relation_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int a = draw(random, 101, 699), b = draw(random, 101, 299);
                const int c = a + b;
                // The forms share one fact, a + b = c. In the first the gaps take whole equations,
                // such as 500-300=200, and not single numbers.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(
                            cat("根据", a, "+", b, "=", c, "，写出两道减法算式：（），（）。"),
                            {cat(c, "-", a, "=", b), cat(c, "-", b, "=", a)});
                    case 2:
                        return ask(cat("在（　）里填数：（）+", b, "=", c), {cat(a)});
                    case 3:
                        return ask(cat("在（　）里填数：", c, "-（）=", a), {cat(b)});
                    default:
                        return ask(cat("在（　）里填数：（）-", b, "=", a), {cat(c)});
                }
            }};
}

Exercise add_names_fill() {
    return {"填空", 1, [](RandomEngine& random) {
                struct Fact {
                    std::string_view text, answer;
                };
                // Each text must contain exactly one empty （）, because a single answer goes with
                // it.
                static constexpr std::array<Fact, 6> kFacts = {{
                    {"被减数=减数+（）。", "差"},
                    {"减数=被减数-（）。", "差"},
                    {"一个加数=（）-另一个加数。", "和"},
                    {"差+减数=（）。", "被减数"},
                    {"把两个数合并成一个数的运算叫做（）法。", "加"},
                    {"已知两个数的和与其中一个加数，求另一个加数的运算叫做（）法。", "减"},
                }};
                const Fact& fact = one_of(random, kFacts);
                return ask(fact.text, {std::string(fact.answer)});
            }};
}

Exercise add_relation_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int a = draw(random, 101, 699), b = draw(random, 101, 299);
                const int c = a + b;
                // To check 500-300=200 the difference and the subtrahend are added, 200+300. The
                // false statement offers 200+500, which cannot lead back to 500.
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: checking a subtraction by adding the difference to the minuend.
                return judge(cat("验算", c, "-", a, "=", b, "，可以用",
                                 holds ? cat(b, "+", a) : cat(b, "+", c), "。"),
                             holds);
            }};
}

Exercise add_relation_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // Three of the four cases ask for the relation in words, with the right terms
                // joined by the wrong sign or in the wrong order as wrong options; the last asks
                // for it in numbers.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return choose(random, "在减法中，被减数等于", "减数+差",
                                      {"减数-差", "差-减数"});
                    case 2:
                        return choose(random, "在减法中，减数等于", "被减数-差",
                                      {"被减数+差", "差-被减数"});
                    case 3:
                        return choose(random, "在加法中，一个加数等于", "和-另一个加数",
                                      {"和+另一个加数", "另一个加数-和"});
                    default: {
                        const int a = draw(random, 101, 699), b = draw(random, 101, 299);
                        return choose(random, cat("验算", a + b, "-", a, "=", b, "，可以用"),
                                      cat(b, "+", a), {cat(a + b, "+", b), cat(a + b, "-", b)});
                    }
                }
            }};
}

// 乘、除法的意义和各部分间的关系.
Exercise mult_relation_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int a = draw(random, 12, 48), b = draw(random, 11, 40);
                const int c = a * b;
                // All from a × b = c: the first and last cases ask for c, the second for b and the
                // third for a, so each part is found from the other two.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(cat("在（　）里填数：（）÷", a, "=", b), {cat(c)});
                    case 2:
                        return ask(cat("一个因数是", a, "，积是", c, "，另一个因数是（）。"),
                                   {cat(b)});
                    case 3:
                        return ask(cat("在（　）里填数：", c, "÷（）=", b), {cat(a)});
                    default:
                        return ask(cat("除数是", a, "，商是", b, "，被除数是（）。"), {cat(c)});
                }
            }};
}

Exercise mult_facts_fill() {
    return {"填空", 1, [](RandomEngine& random) {
                // a starts at 2 because it is used as a divisor of 0, where 0 is not allowed.
                const int a = draw(random, 2, 999);
                switch (draw(random, 1, 3)) {
                    case 1:
                        return ask(cat("0÷", a, "=（），", a, "×0=（），", a, "×1=（）。"),
                                   {"0", "0", cat(a)});
                    case 2:
                        return ask("被除数=（）×除数，除数=被除数÷（）。", {"商", "商"});
                    default:
                        return ask("一个因数=（）÷另一个因数。", {"积"});
                }
            }};
}

Exercise mult_relation_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                switch (draw(random, 1, 3)) {
                    case 1:
                        return judge("0除以任何数都得0。", false);  // 0 is no divisor
                    case 2: {
                        const int a = draw(random, 2, 99);
                        return judge(cat(a, "÷1=", a, "，", a, "×1=", a, "。"), true);
                    }
                    default: {
                        const int a = draw(random, 12, 48), b = draw(random, 11, 40);
                        // The check multiplies quotient by divisor. For 240÷12=20 that is 20×12,
                        // while the false text has 20×240; the divisor is at least 12, so the two
                        // products differ.
                        const bool holds = draw(random, 0, 1) == 1;
                        // The slip: the dividend multiplied by the quotient.
                        return judge(cat("验算", a * b, "÷", a, "=", b, "，可以用",
                                         holds ? cat(b, "×", a) : cat(b, "×", a * b), "。"),
                                     holds);
                    }
                }
            }};
}

Exercise mult_relation_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int a = draw(random, 12, 48), b = draw(random, 11, 40);
                const std::string right = cat(b);
                // The first wrong option subtracts the divisor instead of dividing: 240 and 12
                // give 228 beside the right 20. It is far above b + 2 for all draws, so the
                // options do not coincide.
                return choose(random, cat("被除数是", a * b, "，除数是", a, "，商是"), right,
                              wrong_options(right, {cat(a * b - a), cat(b + 2), cat(b - 2)}, 2));
            }};
}

// 括号: four numbers and three operations; the brackets that make the equation hold.
struct Term {
    // Nothing reduces the pair, so 6 over 4 stays as it is. Equal values can have different fields
    // and have to be compared by their quotient.
    std::int64_t n = 0, d = 1;  // an exact value, d > 0
};

std::optional<Term> apply(Term x, char op, Term y) {
    // An empty result means that the step is not allowed: a difference below 0 or a division by 0.
    // Callers must test it before they use the value.
    switch (op) {
        case '+':
            return Term{x.n * y.d + y.n * x.d, x.d * y.d};
        case '-':
            // Compares the two fractions by cross-multiplying, which is valid only because both
            // denominators are above 0.
            if (x.n * y.d < y.n * x.d)
                return std::nullopt;  // no negatives before 六年级
            return Term{x.n * y.d - y.n * x.d, x.d * y.d};
        case '*':
            return Term{x.n * y.n, x.d * y.d};
        default:
            // Apart from division by 0, this test keeps the rule d > 0: y.n becomes part of the
            // new denominator, and it is not negative since negative differences are refused
            // above.
            if (y.n == 0)
                return std::nullopt;
            return Term{x.n * y.d, x.d * y.n};
    }
}

bool is_whole(Term t) {
    return t.n % t.d == 0;
}

int priority(char op) {
    return op == '+' || op == '-' ? 1 : 2;
}

// The value of numbers[from..to] with its operations, by the order of operations; every step
// whole and not below 0.
std::optional<Term> evaluate(const std::vector<int>& numbers, const std::vector<char>& ops,
                             std::size_t from, std::size_t to) {
    // The values of the multiplications and divisions first, then the additions and subtractions.
    std::vector<Term> terms{Term{numbers[from], 1}};
    // pending[i] stands between terms[i] and terms[i + 1], so there is one sign fewer than there
    // are terms. The second loop depends on that.
    std::vector<char> pending;
    // ops[i] stands between numbers[i] and numbers[i + 1], so the loop stops before to, and to
    // must be a valid index of numbers.
    for (std::size_t i = from; i < to; ++i) {
        // A multiplication or division is folded into the last term at once, from left to right,
        // while a plus or minus opens a new term. 20-12÷3×2 keeps 20 and turns 12 into 4 and then
        // 8.
        if (priority(ops[i]) == 2) {
            const auto t = apply(terms.back(), ops[i], Term{numbers[i + 1], 1});
            // Tests the step and not just the end: 7÷2×2 is refused although it comes to 7,
            // because 7÷2 is not whole.
            if (!t || !is_whole(*t))
                return std::nullopt;
            terms.back() = Term{t->n / t->d, 1};
        } else {
            terms.push_back(Term{numbers[i + 1], 1});
            pending.push_back(ops[i]);
        }
    }
    Term value = terms[0];
    // Goes from left to right and refuses each step below 0, so 10-12+5 has no value here although
    // it would end at 3.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto t = apply(value, pending[i], terms[i + 1]);
        if (!t)
            return std::nullopt;
        value = *t;
    }
    return value;
}

// One bracket over numbers[first..last] (0-based, at least two, not all), evaluated with the
// bracket first.
std::optional<Term> evaluate_bracketed(std::vector<int> numbers, std::vector<char> ops,
                                       std::size_t first, std::size_t last) {
    // The bracket is worked out by itself and then put back as one number. The vectors are taken
    // by value, so the caller's lists stay whole for the next placement.
    const auto inner = evaluate(numbers, ops, first, last);
    if (!inner || !is_whole(*inner))
        return std::nullopt;
    // Removes the numbers after first up to last; the place at first is kept for the value of the
    // bracket. In 20-(3+5)×2 the numbers 20, 3, 5, 2 become 20, 8, 2.
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                  numbers.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    numbers[first] = static_cast<int>(inner->n / inner->d);
    // The signs inside the bracket are those from first up to, but not including, last. Taking out
    // just these keeps one sign between each two numbers: -, +, × becomes -, ×, and the value is
    // 20 - 16 = 4.
    ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(first),
              ops.begin() + static_cast<std::ptrdiff_t>(last));
    return evaluate(numbers, ops, 0, numbers.size() - 1);
}

// The signs are kept as single plain characters for the arithmetic and turned into × and ÷ only
// here, for print.
std::string sign_text(char op) {
    switch (op) {
        case '+':
            return "+";
        case '-':
            return "-";
        case '*':
            return "×";
        default:
            return "÷";
    }
}

// With a bracket from numbers[first] to numbers[last], or none (first beyond the numbers).
std::string expression_text(const std::vector<int>& numbers, const std::vector<char>& ops,
                            std::size_t first = std::string::npos,
                            std::size_t last = std::string::npos) {
    // By default first and last are npos, which no index reaches, so no bracket is written.
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += sign_text(ops[i - 1]);
        // The opening bracket goes after the sign and before its number, the closing one after its
        // number: first = 1 and last = 2 give 20-(3+5)×2.
        if (i == first)
            text += "(";
        text += cat(numbers[i]);
        if (i == last)
            text += ")";
    }
    return text;
}

Exercise add_brackets_fill() {
    return {
        "填空", 3, [](RandomEngine& random) {
            // Numbers and signs are drawn blindly and the whole attempt is thrown away when it
            // fails a test below, so each continue starts with new numbers.
            for (;;) {
                const std::size_t count = draw(random, 0, 2) == 0 ? 3 : 4;
                std::vector<int> numbers;
                std::vector<char> ops;
                static constexpr std::array<char, 4> kOps = {'+', '-', '*', '/'};
                for (std::size_t i = 0; i < count; ++i)
                    numbers.push_back(draw(random, 2, i == 0 ? 99 : 20));
                for (std::size_t i = 1; i < count; ++i)
                    ops.push_back(one_of(random, kOps));
                // May be empty, when the expression without brackets breaks the rules of evaluate.
                // That does not stop the question, since only the version with brackets has to
                // work.
                const auto plain = evaluate(numbers, ops, 0, count - 1);
                // Every placement of one bracket, and the values they give.
                struct Placement {
                    std::size_t first, last;
                    Term value;
                };
                std::vector<Placement> placements;
                // Goes through each run of two or more neighbouring numbers except the whole
                // expression, where a bracket would change nothing: two places for three numbers
                // and five for four.
                for (std::size_t first = 0; first < count; ++first)
                    for (std::size_t last = first + 1; last < count; ++last)
                        if (first > 0 || last < count - 1)
                            if (const auto v = evaluate_bracketed(numbers, ops, first, last);
                                v && is_whole(*v))
                                placements.push_back({first, last, *v});
                if (placements.empty())
                    continue;
                const Placement& chosen =
                    placements[random_index(random, static_cast<std::uint32_t>(placements.size()))];
                const std::int64_t target = chosen.value.n / chosen.value.d;
                // Refuses large results, and also a target that the expression reaches without
                // brackets, since nothing would then need to be added. For 20-3+5 that is 22, so
                // only 20-(3+5) = 12 can be asked for.
                if (target > 1000 || (plain && is_whole(*plain) && plain->n / plain->d == target))
                    continue;
                // The one placement that makes it: no other gives the same value.
                const auto same = std::count_if(
                    placements.begin(), placements.end(),
                    [&](const Placement& p) { return p.value.n / p.value.d == target; });
                // The chosen placement counts itself, so 1 means that no other placement in the
                // list reaches the target.
                if (same != 1)
                    continue;
                Content question;
                question
                    .text(cat("添上括号，使等式成立：", expression_text(numbers, ops), "=", target))
                    .line_break();
                say_into(
                    question, "添括号后是（）。",
                    {cat(expression_text(numbers, ops, chosen.first, chosen.last), "=", target)});
                return fill_in(std::move(question));
            }
        }};
}

Exercise bracket_order_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int a = draw(random, 2, 40), b = draw(random, 2, 40), c = draw(random, 2, 9);
                if (draw(random, 0, 1) == 1)
                    return ask(cat("计算(", a, "+", b, ")×", c, "时，先算（）法，结果是（）。"),
                               {"加", cat((a + b) * c)});
                // Made larger than a × c so that the difference stays above 0; the number added is
                // the answer. With a = 30, c = 4 and 15 added, 135-30×4 gives 15.
                const int big = a * c + draw(random, 1, 99);
                return ask(cat("计算", big, "-", a, "×", c, "时，先算（）法，结果是（）。"),
                           {"乘", cat(big - a * c)});
            }};
}

Exercise bracket_law_judge() {
    return {
        "判断", 1, [](RandomEngine& random) {
            // c stays below b so that b-c is above 0, and b starts at 3 so that c has a value to
            // take. a is at least 50, more than the largest b+c, which is 39.
            const int a = draw(random, 50, 200), b = draw(random, 3, 20),
                      c = draw(random, 2, b - 1);
            switch (draw(random, 1, 3)) {
                case 1:
                    return judge(cat(a, "-(", b, "+", c, ")与", a, "-", b, "-", c, "的结果相等。"),
                                 true);
                case 2:
                    // a-(b-c) is a-b+c: never a-b-c while c is not 0.
                    return judge(cat(a, "-(", b, "-", c, ")与", a, "-", b, "-", c, "的结果相等。"),
                                 false);
                // Without the bracket only b is multiplied, so the sides differ by a × (c - 1):
                // (50+3)×2 is 106 and 50+3×2 is 56. c is at least 2, so they do not agree.
                default:
                    return judge(
                        cat("(", a, "+", b, ")×", c, "与", a, "+", b, "×", c, "的结果相等。"),
                        (a + b) * c == a + b * c);
            }
        }};
}

Exercise bracket_place_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int a = draw(random, 20, 90), b = draw(random, 2, 9), c = draw(random, 2, 9);
                // The first wrong option brackets the multiplication, which comes first anyway, so
                // the order stays as it was. The second changes which numbers are multiplied. For
                // 20+3×4 only (20+3)×4 adds first and keeps the signs in place.
                if (draw(random, 0, 1) == 1)
                    return choose(random, cat("要使", a, "+", b, "×", c, "先算加法，应写成"),
                                  cat("(", a, "+", b, ")×", c),
                                  {cat(a, "+(", b, "×", c, ")"), cat(a, "×(", b, "+", c, ")")});
                return choose(random, cat("要使", a, "-", b, "×", c, "先算减法，应写成"),
                              cat("(", a, "-", b, ")×", c),
                              {cat(a, "-(", b, "×", c, ")"), cat(a, "×(", b, "-", c, ")")});
            }};
}

// The laws of addition and multiplication, with numbers that make a whole ten or hundred.
struct Friendly {
    int a, b;  // a + b or a × b is a whole hundred or thousand
};

Friendly friendly_sum(RandomEngine& random) {
    // The pair adds up to 100, as in 37 and 63, and both parts stay from 11 to 89.
    const int a = draw(random, 11, 89);
    return {a, 100 - a};
}

Friendly friendly_product(RandomEngine& random) {
    // The products are 100, 1000, 10, 100, 100 and 200, so multiplying by a third number
    // afterwards is easy.
    static constexpr std::array<Friendly, 6> kPairs = {
        {{25, 4}, {125, 8}, {5, 2}, {50, 2}, {20, 5}, {25, 8}}};
    return one_of(random, kPairs);
}

Exercise add_law_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Friendly f = friendly_sum(random);
                const int x = draw(random, 11, 199);
                // The pair from friendly_sum adds up to 100, which is why the results are written
                // as x + 100. With x = 58, 37 and 63, the first case gives 158.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(cat("(", x, "+", f.a, ")+", f.b, "=", x, "+(", f.a, "+", f.b,
                                       ")=", x, "+（）=（）。"),
                                   {"100", cat(x + 100)});
                    case 2:
                        return ask(cat(f.a, "+", x, "+", f.b, "=", f.a, "+（）+", x, "=（）。"),
                                   {cat(f.b), cat(x + 100)});
                    case 3:
                        return ask(cat(x, "+", f.a, "=", f.a, "+（）。"), {cat(x)});
                    default:
                        // The gap is put together from two pieces and takes a sum as its answer,
                        // not a number: 158-37-63=158-（37+63）=（58）. Starting from x + 100 makes
                        // the result x.
                        return ask(
                            cat(x + 100, "-", f.a, "-", f.b, "=", x + 100, "-（", "）=（）。"),
                            {cat(f.a, "+", f.b), cat(x)});
                }
            }};
}

Exercise add_law_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int a = draw(random, 11, 99), b = draw(random, 11, 99),
                          c = draw(random, 11, 99);
                // The equation shown and the law named are drawn separately. The statement is true
                // when they match, in two of the four combinations.
                const bool associative = draw(random, 0, 1) == 1;
                const bool say_associative = draw(random, 0, 1) == 1;
                const std::string law = say_associative ? "加法结合律" : "加法交换律";
                if (associative)
                    return judge(
                        cat("(", a, "+", b, ")+", c, "=", a, "+(", b, "+", c, ")运用了", law, "。"),
                        say_associative);
                return judge(cat(a, "+", b, "=", b, "+", a, "运用了", law, "。"), !say_associative);
            }};
}

Exercise law_name_choice(bool multiplication) {
    // The flag is captured by value because the returned function runs after this call has ended
    // and its parameter is gone.
    return {"选择", 1, [multiplication](RandomEngine& random) {
                const int a = draw(random, 11, 99), b = draw(random, 11, 99),
                          c = draw(random, 2, 9);
                const std::string_view sign = multiplication ? "×" : "+";
                const std::string swap = multiplication ? "乘法交换律" : "加法交换律";
                const std::string group = multiplication ? "乘法结合律" : "加法结合律";
                const std::string third = multiplication ? "乘法分配律" : "乘法交换律";
                // The third case shows the distributive law and is only for multiplication. There
                // third would be the right answer, so swap and group serve as the wrong options.
                switch (draw(random, 1, multiplication ? 3 : 2)) {
                    case 1:
                        return choose(random, cat(a, sign, b, "=", b, sign, a, "运用了"), swap,
                                      {group, third});
                    case 2:
                        return choose(random,
                                      cat("(", a, sign, b, ")", sign, c, "=", a, sign, "(", b, sign,
                                          c, ")运用了"),
                                      group, {swap, third});
                    default:
                        return choose(
                            random,
                            cat("(", a, "+", b, ")×", c, "=", a, "×", c, "+", b, "×", c, "运用了"),
                            "乘法分配律", {swap, group});
                }
            }};
}

Exercise mult_law_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Friendly f = friendly_product(random);
                const int x = draw(random, 3, 39);
                const int a = draw(random, 11, 49), b = draw(random, 2, 9), c = draw(random, 2, 9);
                // f and x serve the two forms on regrouping, and a, b and c the two on the
                // distributive law; all of them are drawn beforehand, whichever form is picked.
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(
                            cat(f.a, "×(", f.b, "×", x, ")=(", f.a, "×", f.b, ")×（）=（）。"),
                            {cat(x), cat(f.a * f.b * x)});
                    case 2:
                        return ask(cat("(", a, "+", b, ")×", c, "=", a, "×", c, "+（）×", c, "。"),
                                   {cat(b)});
                    case 3:
                        return ask(cat(a, "×", c, "+", b, "×", c, "=(", a, "+", b, ")×（）=（）。"),
                                   {cat(c), cat((a + b) * c)});
                    default:
                        // Swapping the last two factors brings the pair together: 25×17×4 becomes
                        // 25×4×17, which is 100 × 17 = 1700.
                        return ask(cat(f.a, "×", x, "×", f.b, "=", f.a, "×（）×", x, "=（）。"),
                                   {cat(f.b), cat(f.a * f.b * x)});
                }
            }};
}

Exercise mult_law_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int a = draw(random, 11, 49), b = draw(random, 2, 9), c = draw(random, 2, 9);
                // The two sides could agree only with c = 1, and c starts at 2, so the statement
                // is false: 3×(20+4) is 72, while 3×20+4 is 64.
                if (draw(random, 0, 1) == 1)
                    // The slip: one of the two sums not multiplied.
                    return judge(cat(c, "×(", a, "+", b, ")=", c, "×", a, "+", b, "。"),
                                 c * (a + b) == c * a + b);
                return judge(cat("(", a, "+", b, ")×", c, "=", a, "×", c, "+", b, "×", c, "。"),
                             true);
            }};
}

// 运算定律: 简便计算 with the law it calls for.
Exercise easy_compute_fill() {
    return {
        "填空", 4, [](RandomEngine& random) {
            const int x = draw(random, 12, 99);
            switch (draw(random, 1, 6)) {
                // The one extra x makes 99 of them into 100, so x = 23 gives 2300. The next two
                // cases are one x more and one x less than 100 × x: 2323 and 2277.
                case 1:
                    return ask(cat("用简便方法计算：99×", x, "+", x, "=（）。"), {cat(100 * x)});
                case 2:
                    return ask(cat("用简便方法计算：101×", x, "=（）。"), {cat(101 * x)});
                case 3:
                    return ask(cat("用简便方法计算：99×", x, "=（）。"), {cat(99 * x)});
                case 4: {
                    const Friendly f = friendly_product(random);
                    return ask(cat("用简便方法计算：", f.a, "×", x, "×", f.b, "=（）。"),
                               {cat(f.a * f.b * x)});
                }
                case 5: {
                    const Friendly f = friendly_sum(random);
                    // At least 200, so that taking away the pair, 100 in all, leaves 100 or more.
                    const int big = 100 + draw(random, 100, 800);
                    return ask(cat("用简便方法计算：", big, "-", f.a, "-", f.b, "=（）。"),
                               {cat(big - 100)});
                }
                default: {
                    // The pair adds up to 100 and x is the common factor: 23×37+23×63 is 23 × 100
                    // = 2300.
                    const Friendly f = friendly_sum(random);
                    return ask(cat("用简便方法计算：", x, "×", f.a, "+", x, "×", f.b, "=（）。"),
                               {cat(100 * x)});
                }
            }
        }};
}

Exercise easy_compute_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int x = draw(random, 12, 99);
                // x is at least 12, so adding x and adding 1 give different results: for x = 23
                // they are 2323 and 2301.
                if (draw(random, 0, 1) == 1)
                    return judge(cat("101×", x, "=100×", x, "+", x, "。"), true);
                // The slip: 101 × x taken as 100 × x + 1.
                return judge(cat("101×", x, "=100×", x, "+1。"), false);
            }};
}

Exercise easy_compute_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int x = draw(random, 12, 99);
                // 101 times x is 100 times x and one more x. For 23 the wrong options give 2301
                // and 2300 instead of 2323.
                return choose(random, cat("计算", x, "×101最简便的方法是"), cat(x, "×100+", x),
                              {cat(x, "×100+1"), cat(x, "×100×1")});
            }};
}

// 整数乘法运算定律推广到分数: fractions whose denominators divide the whole number.
Question fraction_law(RandomEngine& random) {
    static constexpr std::array<int, 6> kDenominators = {2, 3, 4, 5, 6, 8};
    Content question;
    const int form = draw(random, 1, 3);
    if (form == 1) {
        // (1/a + 1/b) × m = 1/a × m + 1/b × m = ( ).
        const int a = one_of(random, kDenominators);
        // Redrawn until the denominators differ; with equal ones the sum in the bracket would not
        // need the law.
        int b = one_of(random, kDenominators);
        while (b == a)
            b = one_of(random, kDenominators);
        // Numerators below the denominators give proper fractions, and the loops redraw them until
        // they are in lowest terms. Denominators start at 2, so 1 can be drawn and the loops can
        // end.
        int p = draw(random, 1, a - 1), q = draw(random, 1, b - 1);
        while (gcd(p, a) != 1)
            p = draw(random, 1, a - 1);
        while (gcd(q, b) != 1)
            q = draw(random, 1, b - 1);
        // A common multiple of both denominators makes each product whole, which is what makes the
        // law worth using: (3/4+1/6)×12 is 9 + 2 = 11.
        const int m = static_cast<int>(lcm(a, b)) * draw(random, 1, 2);
        const Fraction value = Fraction(p, a) * m + Fraction(q, b) * m;
        question.text("(").fraction(p, a).op("+").fraction(q, b).text(")×").number(m).text("=");
        question.fraction(p, a).text("×").number(m).op("+").fraction(q, b).text("×").number(m).text(
            "=");
        const std::string answer = fraction_inline_text(value);
        return fill_in(question.blank(answer, blank_width(answer)));
    }
    if (form == 2) {
        // a/b × c/d × b/a = ( ): the commutative law pairs a fraction with its reciprocal.
        const int b = one_of(random, kDenominators);
        int a = draw(random, 1, b - 1);
        while (gcd(a, b) != 1)
            a = draw(random, 1, b - 1);
        const int d = one_of(random, kDenominators);
        int c = draw(random, 1, d - 1);
        while (gcd(c, d) != 1)
            c = draw(random, 1, d - 1);
        // The first and last fractions multiply to 1, so the middle one is the answer: 2/3×3/8×3/2
        // is 3/8.
        const std::string answer = fraction_inline_text(Fraction(c, d));
        question.fraction(a, b).text("×").fraction(c, d).text("×");
        // The reciprocal of 1/b is written as the whole number b and not as a fraction over 1.
        if (a == 1)
            question.number(b);
        else
            question.fraction(b, a);
        question.text("=");
        return fill_in(question.blank(answer, blank_width(answer)));
    }
    // m × (p/a − q/b) with the distributive law.
    int a = one_of(random, kDenominators);
    int b = one_of(random, kDenominators);
    while (b == a)
        b = one_of(random, kDenominators);
    int p = draw(random, 1, a - 1), q = draw(random, 1, b - 1);
    while (gcd(p, a) != 1)
        p = draw(random, 1, a - 1);
    while (gcd(q, b) != 1)
        q = draw(random, 1, b - 1);
    // Puts the larger fraction first so that the difference is above 0. Numerators and
    // denominators must be swapped together, or the fractions themselves would change.
    if (Fraction(p, a) < Fraction(q, b)) {
        std::swap(a, b);
        std::swap(p, q);
    }
    // Both in lowest terms over different denominators: never equal.
    const int m = static_cast<int>(lcm(a, b));
    const Fraction value = (Fraction(p, a) - Fraction(q, b)) * m;
    const std::string answer = fraction_inline_text(value);
    question.number(m).text("×(").fraction(p, a).op("-").fraction(q, b).text(")=");
    return fill_in(question.blank(answer, blank_width(answer)));
}

Exercise fraction_law_fill() {
    // fraction_law has the shape of the functions used for the other kinds, so it is given by name
    // without a lambda.
    return {"填空", 4, fraction_law};
}

Exercise fraction_law_judge() {
    return {
        "判断", 1, [](RandomEngine& random) {
            const int a = draw(random, 2, 6), m = a * draw(random, 2, 4);
            Content statement;
            statement.text("(").fraction(1, a).op("+").fraction(1, 2 * a).text(")×").number(m).text(
                "=");
            const bool holds = draw(random, 0, 1) == 1;
            statement.fraction(1, a).text("×").number(m).op("+").fraction(1, 2 * a);
            // The false statement leaves the second fraction without its ×m. m is at least 4, so
            // that changes the value: (1/3+1/6)×6 is 3, while 1/3×6+1/6 is 2 and 1/6.
            if (holds)
                statement.text("×").number(m);
            statement.text("。");
            return judgement(statement, holds);
        }};
}

KnowledgeRow first_brackets_row() {
    return {.exercises = {bracket_fill(), missing_fill(), bracket_judge(), bracket_choice()}};
}

KnowledgeRow groups_row() {
    return {.exercises = {groups_fill(), groups_glyphs(), groups_judge(), groups_choice(),
                          groups_match()}};
}

KnowledgeRow share_row() {
    return {.exercises = {share_fill(), share_glyphs(), share_judge(), share_choice()}};
}

KnowledgeRow estimate_row() {
    return {.exercises = {estimate_fill(), estimate_story(), estimate_judge(), estimate_choice()}};
}

KnowledgeRow times_row() {
    return {.exercises = {times_fill(), times_glyphs(), times_judge(), times_choice()}};
}

KnowledgeRow product_row() {
    return {.exercises = {product_fill(), product_judge(), product_choice()}};
}

KnowledgeRow quotient_row() {
    return {.exercises = {quotient_fill(), quotient_judge(), quotient_choice()}};
}

KnowledgeRow add_relation_row() {
    return {.exercises = {add_relation_fill(), add_names_fill(), add_relation_judge(),
                          add_relation_choice()}};
}

KnowledgeRow mult_relation_row() {
    return {.exercises = {mult_relation_fill(), mult_facts_fill(), mult_relation_judge(),
                          mult_relation_choice()}};
}

KnowledgeRow brackets_row() {
    return {.exercises = {add_brackets_fill(), bracket_order_fill(), bracket_law_judge(),
                          bracket_place_choice()}};
}

KnowledgeRow add_law_row() {
    // The argument false asks for the laws of addition; the rows on multiplication below pass
    // true.
    return {.exercises = {add_law_fill(), add_law_judge(), law_name_choice(false)}};
}

KnowledgeRow mult_law_row() {
    return {.exercises = {mult_law_fill(), mult_law_judge(), law_name_choice(true)}};
}

KnowledgeRow laws_row() {
    // The mixed row takes the fill-in questions of both the addition and the multiplication row
    // and adds the easy-computation ones to them.
    return {.exercises = {easy_compute_fill(), add_law_fill(), mult_law_fill(),
                          easy_compute_judge(), law_name_choice(true), easy_compute_choice()}};
}

KnowledgeRow fraction_laws_row() {
    return {.exercises = {fraction_law_fill(), fraction_law_judge(), law_name_choice(true)}};
}

}  // namespace

void register_arith_concept_rows(RowEntries& entries) {
    // The same row goes in under two grades with a number for each. The row function builds a new
    // one on each call, so the two entries do not share it.
    add_rows(entries, "学龄前", "知识运用", {knowledge_entry(67, first_brackets_row())});
    add_rows(entries, "一年级", "知识运用", {knowledge_entry(93, first_brackets_row())});
    add_rows(entries, "二年级", "知识运用",
             {knowledge_entry(38, groups_row()), knowledge_entry(68, share_row())});
    add_rows(entries, "三年级", "知识运用",
             {knowledge_entry(26, estimate_row()), knowledge_entry(35, times_row())});
    add_rows(entries, "四年级", "知识运用",
             {knowledge_entry(28, product_row()), knowledge_entry(41, quotient_row()),
              knowledge_entry(67, add_relation_row()), knowledge_entry(68, mult_relation_row()),
              knowledge_entry(69, brackets_row()), knowledge_entry(73, add_law_row()),
              knowledge_entry(74, mult_law_row()), knowledge_entry(75, laws_row())});
    add_rows(entries, "六年级", "知识运用", {knowledge_entry(15, fraction_laws_row())});
}

}  // namespace qinghe::early
