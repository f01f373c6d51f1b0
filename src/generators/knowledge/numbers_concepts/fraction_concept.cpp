// 分数的认识 of 三年级 and 分数的意义和性质 of 五年级: 平均分, 分数单位, 分数与除法, 真分数和
// 假分数, 带分数, 基本性质, 约分, 通分, 分数和小数的互化, and 倒数.
#include <algorithm>
#include <array>
#include <string>

#include "core/chinese_number.h"
#include "core/fraction_forms.h"
#include "core/rational.h"
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// "a/b" as the answer key writes a fraction; a whole number as its digits.
std::string text_of(Fraction value) {
    // Works on the value alone, and the makers below count on a Fraction being in lowest terms.
    // Where an answer must keep its drawn parts, such as 2/8, they build the string from the two
    // integers instead of calling this.
    return fraction_inline_text(value);
}

// A fraction as a question shows it, unreduced as drawn.
Content& put(Content& q, std::int64_t numerator, std::int64_t denominator) {
    // Takes two integers rather than a Fraction so that 6/8 stays 6/8 on the page. It returns the
    // Content, so a call can be continued with text().
    return q.fraction(numerator, denominator);
}

// Chinese reads the denominator first, so 3/4 becomes 四分之三. The arguments still come numerator
// first, as in put().
std::string reading_of(std::int64_t numerator, std::int64_t denominator) {
    return chinese_reading(denominator) + "分之" + chinese_reading(numerator);
}

// Each entry has to begin with 一, because equal_parts and judge_equal_parts cut off that first
// character to say 这张纸 after 一张纸. An entry with another opening character would lose the wrong
// text.
constexpr std::array<std::string_view, 8> kWholes = {
    "一张纸", "一个蛋糕", "一根绳子", "一个西瓜", "一块月饼", "一条线段", "一块巧克力", "一张饼"};

// The returned view points into a string literal, so it and the substrings cut from it stay valid
// for as long as the program runs.
std::string_view whole_thing(RandomEngine& random) {
    return kWholes[random_index(random, kWholes.size())];
}

// 平均分: "把一张纸平均分成5份，每份是这张纸的( )", and with some of the parts taken.
Exercise equal_parts(int share, bool several) {
    // The flag is captured by value, since the lambda is stored in the Exercise and runs after
    // this function has returned. The other makers with a flag do the same.
    return {"填空", share, [several](RandomEngine& random) {
                const int parts = between(random, 2, 12);
                const std::string_view thing = whole_thing(random);
                // The cut is measured in bytes of the literal 一, not as one char, because the
                // character takes several bytes in UTF-8. 一张纸 leaves 张纸.
                const std::string_view it = thing.substr(std::string_view("一").size());
                Content q;
                q.text("把").text(thing).text("平均分成").number(parts).text("份，");
                if (!several) {
                    q.text("每份是这").text(it).text("的");
                    gap(q, text_of(Fraction(1, parts)) == "1" ? "1" : "1/" + std::to_string(parts))
                        .text("。");
                    return fill_in(std::move(q));
                }
                // At least one part is taken and at least one is left, so neither blank is 0 or
                // the whole. With 2 parts the range shrinks to 1 alone.
                const int taken = between(random, 1, parts - 1);
                q.text("取了").number(taken).text("份，取了这").text(it).text("的");
                // Both answers keep the number of parts as denominator: 2 taken from 8 gives 2/8
                // and 6/8, not 1/4 and 3/4. Going through text_of would reduce them.
                gap(q, std::to_string(taken) + "/" + std::to_string(parts)).text("，还剩");
                gap(q, std::to_string(parts - taken) + "/" + std::to_string(parts)).text("。");
                return fill_in(std::move(q));
            }};
}

// 读作 and 写作 of a fraction, and how many of its units it holds.
Exercise fraction_words(int share, bool unit_only) {
    // With unit_only the numerator is fixed at 1 and only the reading and writing forms are drawn.
    // Counting units would then have 1 as its answer every time, so those two forms are kept for
    // the general case.
    return {"填空", share, [unit_only](RandomEngine& random) {
                const int d = between(random, 2, 12);
                const int n = unit_only ? 1 : between(random, 1, d - 1);
                Content q;
                switch (between(random, 0, unit_only ? 1 : 3)) {
                    case 0:
                        put(q, n, d).text("读作");
                        gap(q, reading_of(n, d)).text("。");
                        break;
                    case 1:
                        q.text(reading_of(n, d)).text("写作");
                        gap(q, std::to_string(n) + "/" + std::to_string(d)).text("。");
                        break;
                    case 2:
                        put(q, n, d).text("里面有");
                        gap(q, std::to_string(n), 4).text("个");
                        put(q, 1, d).text("。");
                        break;
                    // Joins two facts about one unit. For 3/8 it says that 3 of 1/8 make 3/8, then
                    // asks how many of 1/8 are in 1, which is 8.
                    default:
                        q.number(n).text("个");
                        put(q, 1, d).text("是");
                        gap(q, std::to_string(n) + "/" + std::to_string(d)).text("，1里面有");
                        gap(q, std::to_string(d), 4).text("个");
                        put(q, 1, d).text("。");
                        break;
                }
                return fill_in(std::move(q));
            }};
}

// Same numerators or same denominators (三年级), or any two (五年级 after 通分).
Exercise compare_fractions(int share, bool any) {
    return {"比大小", share, [any](RandomEngine& random) {
                int a = 1, b = 1, c = 1, d = 1;
                // Form 2, with unrelated numerators and denominators, can be drawn only when any
                // is set. Without it the pair shares a numerator or a denominator and can be
                // ordered without a common denominator.
                const int form = any ? between(random, 0, 2) : between(random, 0, 1);
                // Draws again until both fractions are proper and not written alike. The
                // denominators have to be redrawn inside the loop: in form 1 a denominator of 2
                // allows only 1/2 against 1/2, which could never pass. Form 2 may still give equal
                // values in different writing, such as 1/2 and 2/4.
                do {
                    b = between(random, 2, 12);
                    d = between(random, 2, 12);
                    if (form == 0) {  // same numerator
                        // The shared numerator is bounded by the smaller denominator so that both
                        // fractions stay proper. With denominators 5 and 8 it runs from 1 to 4.
                        a = c = between(random, 1, std::min(b, d) - 1 > 0 ? std::min(b, d) - 1 : 1);
                    } else if (form == 1) {  // same denominator
                        d = b;
                        a = between(random, 1, b - 1);
                        c = between(random, 1, b - 1);
                    } else {
                        a = between(random, 1, b - 1);
                        c = between(random, 1, d - 1);
                    }
                } while ((a == c && b == d) || a >= b || c >= d);
                const Fraction x(a, b), y(c, d);
                Content left, right;
                put(left, a, b);
                put(right, c, d);
                // The last argument is the sign of left compared with right: 0 when equal, 1 when
                // the left is larger, -1 when it is smaller. The other comparison makers pass it
                // the same way.
                return compare_question(left, right, x == y ? 0 : (y < x ? 1 : -1));
            }};
}

// Only 平均分 makes a fraction: the false ones divide without it or count wrong.
Exercise judge_equal_parts(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int parts = between(random, 2, 10);
                const std::string_view thing = whole_thing(random);
                const std::string_view it = thing.substr(std::string_view("一").size());
                // Form 0 is the true statement. Form 1 leaves out 平均, so the parts need not be
                // equal, and form 2 keeps the wording but names one part too many, as 1/6 for 5
                // parts.
                const int form = between(random, 0, 2);
                const int said = form == 2 ? parts + 1 : parts;
                Content s;
                s.text("把")
                    .text(thing)
                    .text(form == 1 ? "分成" : "平均分成")
                    .number(parts)
                    .text("份，每份是这")
                    .text(it)
                    .text("的");
                // Form 1 shows the right-looking fraction 1/parts on purpose, so the missing word
                // is the only thing that makes it false.
                put(s, 1, said).text("。");
                return judgement(s, form == 0);
            }};
}

// Sums and differences with one shared denominator, plus 1 minus a fraction. Answers are not
// reduced, so 1/4+1/4 is answered 2/4.
Exercise simple_sums(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // The denominator starts at 3 because two positive numerators whose sum stays
                // below it need at least 1+1<3.
                const int d = between(random, 3, 12);
                Content q;
                if (between(random, 0, 2) == 0) {
                    const int a = between(random, 1, d - 1);
                    // The 1 stands for d/d, so 1-3/8 is answered 5/8. The fraction taken away is
                    // below 1, which keeps the answer above 0.
                    q.text("1-");
                    put(q, a, d).text("=");
                    gap(q, std::to_string(d - a) + "/" + std::to_string(d)).text("。");
                    return fill_in(std::move(q));
                }
                // Leaves room for b: a stops at d-2 and b at d-1-a, so the sum is a proper
                // fraction. With d at 8 and a at 5, b is 1 or 2.
                const int a = between(random, 1, d - 2);
                const int b = between(random, 1, d - 1 - a);
                const bool add = between(random, 0, 1) == 0;
                // Subtraction is the addition run backwards: it shows (a+b)/d minus b/d and the
                // answer is a/d. The result is therefore at least 1/d and never negative. For a=2,
                // b=3, d=7 it reads 5/7-3/7 and gives 2/7.
                put(q, add ? a : a + b, d).text(add ? "+" : "-");
                put(q, b, d).text("=");
                gap(q, std::to_string(add ? a + b : a) + "/" + std::to_string(d)).text("。");
                return fill_in(std::move(q));
            }};
}

// 五年级's meaning: part of a whole and the quantity each part is, the fraction unit.
Exercise fraction_meaning(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                switch (between(random, 0, 2)) {
                    // Sets the share of the whole against the quantity in each part, which differ
                    // as soon as length is not 1. A 6米 rope in 4 pieces gives 1/4 of the rope and
                    // 3/2米 for each piece.
                    case 0: {
                        const int length = between(random, 2, 9);
                        int parts = between(random, 2, 9);
                        // Equal numbers would make each part exactly 1 unit, so parts moves up by
                        // one and can reach 10. A whole quantity is still possible, as 8 split
                        // into 4 gives 2.
                        if (parts == length)
                            ++parts;
                        const bool rope = between(random, 0, 1) == 0;
                        q.text("把")
                            .number(length)
                            .text(rope ? "米长的绳子平均分成" : "千克糖平均分成")
                            .number(parts)
                            .text(rope ? "段，每段是全长的" : "份，每份是总数的");
                        gap(q, text_of(Fraction(1, parts))).text(rope ? "，每段长" : "，每份重");
                        gap(q, text_of(Fraction(length, parts))).text(rope ? "米。" : "千克。");
                        break;
                    }
                    // The two counts add up to d. For 5/8 the unit is 1/8, there are 5 of them,
                    // and 3 more make 1. The fraction is left as drawn, since reducing it would
                    // change its unit.
                    case 1: {
                        const int d = between(random, 3, 12);
                        const int n = between(random, 1, d - 1);
                        put(q, n, d).text("的分数单位是");
                        gap(q, "1/" + std::to_string(d)).text("，它有");
                        gap(q, std::to_string(n), 4).text("个这样的分数单位，再添上");
                        gap(q, std::to_string(d - n), 4).text("个这样的分数单位就是1。");
                        break;
                    }
                    default: {
                        const int people = between(random, 2, 9);
                        int things = between(random, 1, 12);
                        // Keeps the number of apples for each child from being whole. As people is
                        // at least 2, the number after a multiple is not a multiple: 8 apples for
                        // 4 children become 9, giving 9/4.
                        if (things % people == 0)
                            ++things;
                        q.text("把")
                            .number(things)
                            .text("个苹果平均分给")
                            .number(people)
                            .text("个小朋友，每个小朋友分得这些苹果的");
                        gap(q, text_of(Fraction(1, people))).text("，每个小朋友分得");
                        gap(q, text_of(Fraction(things, people))).text("个。");
                        break;
                    }
                }
                return fill_in(std::move(q));
            }};
}

Exercise unit_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                const int d = between(random, 3, 12);
                // Starts at 2, since a stem of 1/d would show its own answer. It also stays below
                // d, so the wrong choice 1/n cannot equal the right one 1/d.
                const int n = between(random, 2, d - 1);
                Content stem;
                put(stem, n, d).text("的分数单位是");
                Content right, wrong_a, wrong_b;
                put(right, 1, d);
                put(wrong_a, 1, n);
                put(wrong_b, n, 1 + d);
                // The right choice goes first in the list, here and in the other two choice
                // makers. Keep that place when changing the choices.
                return choice(random, stem, {right, wrong_a, wrong_b});
            }};
}

// a ÷ b as a fraction and back, and fractions of a unit of measure.
Exercise fraction_division(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                switch (between(random, 0, 3)) {
                    case 0: {
                        const int b = between(random, 2, 15);
                        int a = between(random, 1, 14);
                        // The divisor is at least 2, so one step past a multiple never divides
                        // evenly and the quotient is never whole. 14÷7 becomes 15÷7.
                        if (a % b == 0)
                            ++a;
                        q.number(a).op("÷").number(b).text("=");
                        gap(q, text_of(Fraction(a, b))).text("（用最简分数表示）。");
                        break;
                    }
                    // The fraction keeps its drawn parts because the two blanks ask for those very
                    // numbers: 4/6 is 4÷6. Reducing it first would make the answers disagree with
                    // what is shown.
                    case 1: {
                        const int b = between(random, 2, 15);
                        const int a = between(random, 1, b - 1);
                        put(q, a, b).text("=");
                        gap(q, std::to_string(a), 4).op("÷");
                        gap(q, std::to_string(b), 4).text("。");
                        break;
                    }
                    // Asks for a missing dividend. The fraction is reduced first and then both
                    // parts are scaled by k: 4/6 becomes 2/3, and with k=3 the question is (
                    // )÷9=2/3 with the answer 6. The printed divisor leaves only one possible
                    // answer.
                    case 2: {
                        const int b = between(random, 2, 9);
                        const int a = between(random, 1, b - 1);
                        const Fraction f(a, b);
                        const int k = between(random, 2, 5);
                        gap(q, std::to_string(f.numerator() * k), 4)
                            .op("÷")
                            .number(f.denominator() * k)
                            .text("=");
                        put(q, f.numerator(), f.denominator()).text("。");
                        break;
                    }
                    default: {
                        // per is how many of the small unit make one big unit, so an amount of the
                        // small unit is amount/per of the big one.
                        struct Unit {
                            std::string_view small, big;
                            int per;
                        };
                        static constexpr std::array<Unit, 5> kUnits = {{{"分米", "米", 10},
                                                                        {"厘米", "米", 100},
                                                                        {"分", "时", 60},
                                                                        {"克", "千克", 1000},
                                                                        {"秒", "分", 60}}};
                        const Unit& u = kUnits[random_index(random, kUnits.size())];
                        int amount = between(random, 1, u.per - 1);
                        // For the larger ratios, amounts are multiples of a twentieth of the big
                        // unit: steps of 5 for 100 and of 50 for 1000. The reduced denominator
                        // then divides 20, as 35厘米 is 7/20米. The amount stays below one big unit,
                        // since the factor stops at 19.
                        if (u.per >= 100)
                            amount = between(random, 1, 19) * (u.per / 20);
                        q.number(amount).text(u.small).text("=");
                        gap(q, text_of(Fraction(amount, u.per)))
                            .text(u.big)
                            .text("（用最简分数表示）。");
                        break;
                    }
                }
                return fill_in(std::move(q));
            }};
}

// Drawn fractions, proper and improper, some equal to whole numbers.
std::vector<std::pair<int, int>> drawn_fractions(RandomEngine& random, int count) {
    std::vector<std::pair<int, int>> fractions;
    // Duplicates are judged by the written pair, so 1/2 and 2/4 may both appear but 1/2 cannot
    // appear twice. The ranges hold 154 different pairs, and a count above that would never
    // finish; the caller asks for 5.
    while (static_cast<int>(fractions.size()) < count) {
        const int d = between(random, 2, 12);
        const int n = between(random, 1, 2 * d);
        const std::pair<int, int> f{n, d};
        if (std::find(fractions.begin(), fractions.end(), f) == fractions.end())
            fractions.push_back(f);
    }
    return fractions;
}

// Writes the pairs as drawn and in the order given, without reducing, so an answer shows the same
// fractions as its question.
std::string listed(const std::vector<std::pair<int, int>>& fractions) {
    std::vector<std::string> items;
    for (auto [n, d] : fractions)
        items.push_back(std::to_string(n) + "/" + std::to_string(d));
    return joined(items);
}

Exercise proper_improper(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                if (between(random, 0, 1) == 0) {
                    std::vector<std::pair<int, int>> all, proper, improper;
                    // Draws the whole set again until both kinds occur, because an empty group
                    // would leave a blank with no answer. The two groups are cleared each time so
                    // that nothing stays from a rejected draw.
                    do {
                        all = drawn_fractions(random, 5);
                        proper.clear();
                        improper.clear();
                        // A fraction equal to 1, such as 5/5, falls into the improper group
                        // because the test is strict. Splitting in one pass keeps the order of the
                        // question in both answers.
                        for (auto f : all)
                            (f.first < f.second ? proper : improper).push_back(f);
                    } while (proper.empty() || improper.empty());
                    q.text("在").text(listed(all)).text("中，真分数有");
                    gap(q, listed(proper)).text("，假分数有");
                    gap(q, listed(improper)).text("。");
                    return fill_in(std::move(q));
                }
                const int d = between(random, 3, 15);
                q.text("分母是").number(d).text("的最大真分数是");
                gap(q, std::to_string(d - 1) + "/" + std::to_string(d)).text("，最小假分数是");
                // Written as d/d from the integers, since text_of would turn 8/8 into 1 and hide
                // the improper fraction that is asked for.
                gap(q, std::to_string(d) + "/" + std::to_string(d)).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_proper(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int d = between(random, 2, 12);
                // The range reaches 2d, so values below, equal to and above 1 all occur.
                const int n = between(random, 1, 2 * d);
                const bool say_proper = between(random, 0, 1) == 0;
                Content s;
                put(s, n, d).text(say_proper ? "是真分数。" : "是假分数。");
                // The statement holds when the fraction's kind and the kind named agree. 5/5
                // called 假分数 is true, and 7/4 called 真分数 is false.
                return judgement(s, (n < d) == say_proper);
            }};
}

// 假分数 → 整数 or 带分数 and back.
Exercise mixed_forms(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int d = between(random, 2, 12);
                const int whole = between(random, 1, 9);
                // A first draw of 0 selects the whole-number form. The loop below redraws from 1,
                // so it cannot turn another form into that one, and it ends because 1 is coprime
                // to every denominator.
                int n = between(random, 0, d - 1);
                while (n > 0 && gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                // As n and d have no common factor, whole*d+n and d have none either, so the
                // improper fraction is already in lowest terms. 2又3/4 gives 11/4, and the same
                // parts serve as question in one direction and answer in the other.
                const Fraction improper(whole * d + n, d);
                Content q;
                if (n == 0) {
                    // Uses whole*d and d directly, because the Fraction above has reduced to the
                    // whole number here. The question must read 12/4, not 3.
                    put(q, whole * d, d).text("=");
                    gap(q, std::to_string(whole), 4).text("。");
                } else if (between(random, 0, 1) == 0) {
                    q.text("把");
                    put(q, whole * d + n, d).text("化成带分数是");
                    gap(q, mixed_text(mixed_of(improper))).text("。");
                } else {
                    q.text("把").mixed(whole, n, d).text("化成假分数是");
                    gap(q, text_of(improper)).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise compare_mixed(int share) {
    return {"比大小", share, [](RandomEngine& random) {
                const int d = between(random, 2, 9);
                const int whole = between(random, 1, 5);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                // Puts the improper fraction at most two units from the mixed number, so comparing
                // needs the conversion. 2又3/4 is 11/4 and meets something from 9/4 to 13/4; an
                // offset of 0 gives the equal case.
                int m = whole * d + n + between(random, -2, 2);
                if (m <= 0)
                    m = 1;
                Content left, right;
                left.mixed(whole, n, d);
                put(right, m, d);
                const Fraction x(whole * d + n, d), y(m, d);
                return compare_question(left, right, x == y ? 0 : (y < x ? 1 : -1));
            }};
}

Exercise judge_mixed(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int d = between(random, 2, 9);
                const int whole = between(random, 1, 5);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                // For 2又3/4 the true statement says 11/4, from 2×4+3, and the false one says 5/4,
                // from 2+3. The verdict below is taken from the numerator shown, not from this
                // flag.
                const bool holds = between(random, 0, 1) == 0;
                // The false one adds the whole number to the numerator.
                const int said = holds ? whole * d + n : whole + n + (whole + n == whole * d + n);
                Content s;
                s.mixed(whole, n, d).text("化成假分数是");
                put(s, said, d).text("。");
                return judgement(s, said == whole * d + n);
            }};
}

// 3/4 = ( )/20 = 18/( ).
Exercise equivalent(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int d = between(random, 2, 9);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                const int k1 = between(random, 2, 6);
                // The two factors must differ, or both equal fractions in the chain would be the
                // same one. Stepping past k1 can take k2 to 7.
                int k2 = between(random, 2, 6);
                if (k2 == k1)
                    k2 = k1 + 1;
                Content q;
                // One question in three asks how the denominator must change. Adding n(k-1) to the
                // numerator multiplies it by k, so the denominator needs d(k-1) more. For 3/4 with
                // k=3, adding 6 calls for adding 8, and 9/12 is still 3/4.
                if (between(random, 0, 2) == 0) {
                    const int k = between(random, 2, 5);
                    const bool times = between(random, 0, 1) == 0;
                    q.text("把");
                    put(q, n, d)
                        .text(times ? "的分子乘" : "的分子加上")
                        .number(times ? k : n * (k - 1))
                        .text("，要使分数的大小不变，分母应");
                    gap(q, times ? "乘" + std::to_string(k) : "加上" + std::to_string(d * (k - 1)))
                        .text("。");
                    return fill_in(std::move(q));
                }
                // The blanks stand inside the fractions, so the question is written in a line.
                q.text(std::to_string(n) + "/" + std::to_string(d) + "=");
                // With 3/4, factors 5 and 6 give ( )/20=18/( ), answered 15 and 24. One part of
                // each fraction is printed, so each blank has a single answer.
                gap(q, std::to_string(n * k1), 4)
                    .text("/" + std::to_string(d * k1) + "=" + std::to_string(n * k2) + "/");
                gap(q, std::to_string(d * k2), 4).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_equivalent(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int d = between(random, 2, 9);
                const int n = between(random, 1, d - 1);
                const int k = between(random, 2, 5);
                const bool holds = between(random, 0, 1) == 0;
                // The false one adds instead of multiplying.
                const int other_n = holds ? n * k : n + k;
                // Adding the same k to both parts of a proper fraction makes it larger, so the
                // false pair can never be equal by chance. 2/3 with k=2 becomes 4/5, while
                // multiplying gives 4/6.
                const int other_d = holds ? d * k : d + k;
                Content s;
                put(s, n, d).text("=");
                put(s, other_n, other_d).text("。");
                return judgement(s, Fraction(n, d) == Fraction(other_n, other_d));
            }};
}

// A fraction that reduces, with its parts below 100.
std::pair<int, int> reducible(RandomEngine& random) {
    // Starts from a fraction in lowest terms and scales it up, so the common factor of the result
    // is exactly k. Drawing the two parts directly would often give nothing to reduce.
    const int d = between(random, 2, 12);
    int n = between(random, 1, d - 1);
    while (gcd(n, d) != 1)
        n = between(random, 1, d - 1);
    // k is at least 2, which guarantees a common factor, and at most 96/d rounded down, which
    // holds the denominator to 96. For d=7 the limit is 13, giving at most 91.
    const int k = between(random, 2, std::max(2, 96 / d));
    return {n * k, d * k};
}

Exercise reduce(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [n, d] = reducible(random);
                Content q;
                q.text("约分：");
                put(q, n, d).text("=");
                // Building the Fraction does the reducing: 18/24 is shown as drawn by put and
                // answered 3/4.
                gap(q, text_of(Fraction(n, d))).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise simplest_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                int d = between(random, 5, 15);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                // The first slot holds the only fraction in lowest terms. The rest come from
                // reducible(), so no second choice can be right, even one of equal value such as
                // 6/10 beside 3/5.
                std::vector<Content> choices(1);
                put(choices[0], n, d);
                while (choices.size() < 3) {
                    const auto [a, b] = reducible(random);
                    Content c;
                    put(c, a, b);
                    bool fresh = true;
                    // Choices are compared as they appear, because reducible() may return the same
                    // pair twice. Equal values in different writing are allowed.
                    for (const Content& seen : choices)
                        fresh = fresh && !(seen == c);
                    if (fresh)
                        choices.push_back(c);
                }
                return choice(random, Content("下面的分数中，最简分数是"), choices);
            }};
}

Exercise judge_reduce(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const auto [n, d] = reducible(random);
                const Fraction lowest(n, d);
                const bool holds = between(random, 0, 1) == 0;
                // The false one stops halfway, or divides the parts by different numbers.
                std::int64_t sn = lowest.numerator(), sd = lowest.denominator();
                if (!holds) {
                    const std::int64_t g = gcd(n, d);
                    // Halving needs an even common factor above 2. 12/16 has 4 and becomes 6/8,
                    // equal in value but not finished, whereas with a factor of 2 halving would
                    // give the lowest terms and make the statement true.
                    if (g > 2 && g % 2 == 0) {
                        sn = n / 2;
                        sd = d / 2;
                    } else {
                        // For other common factors the reduced denominator goes up by 1, which
                        // changes the value: 6/9 is 2/3 and is shown as 2/4.
                        sd += 1;
                    }
                }
                Content s;
                put(s, n, d).text("化成最简分数是");
                put(s, sn, sd).text("。");
                // Compares the parts and not the values. As Fractions, 6/8 and 3/4 are equal, so
                // the unfinished reduction would pass as true.
                return judgement(s, sn == lowest.numerator() && sd == lowest.denominator());
            }};
}

// Two fractions in simplest form with different denominators, their lcm at most 60.
std::array<int, 4> two_fractions(RandomEngine& random) {
    // Draws until the conditions are met and returns the parts as a, b, c, d for a/b and c/d.
    // Denominators 10 and 12 pass with 60, while 11 and 12 are refused with 132.
    for (;;) {
        const int b = between(random, 2, 12);
        const int d = between(random, 2, 12);
        if (b == d || lcm(b, d) > 60)
            continue;
        const int a = between(random, 1, b - 1);
        const int c = between(random, 1, d - 1);
        if (gcd(a, b) == 1 && gcd(c, d) == 1)
            return {a, b, c, d};
    }
}

Exercise common_denominator(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b, c, d] = two_fractions(random);
                const std::int64_t l = lcm(b, d);
                Content q;
                const std::string first = std::to_string(a) + "/" + std::to_string(b);
                const std::string second = std::to_string(c) + "/" + std::to_string(d);
                q.text("把" + first + "和" + second + "通分：" + first + "=");
                // Multiplies before dividing. As l is a multiple of both denominators the division
                // is exact: 5/6 and 3/8 have l=24 and give 20 and 9. The least common denominator
                // is printed, so only the numerators are asked for.
                gap(q, std::to_string(a * l / b), 4)
                    .text("/" + std::to_string(l) + "，" + second + "=");
                gap(q, std::to_string(c * l / d), 4).text("/" + std::to_string(l) + "。");
                return fill_in(std::move(q));
            }};
}

Exercise common_denominator_of(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b, c, d] = two_fractions(random);
                Content q;
                put(q, a, b).text("和");
                put(q, c, d).text("的最小公分母是");
                // The least common multiple of the denominators is the answer, so 5/6 and 3/8 give
                // 24 and not their product 48.
                gap(q, std::to_string(lcm(b, d)), 4).text("。");
                return fill_in(std::move(q));
            }};
}

// Fractions whose decimals terminate, and decimals of up to three places.
Exercise fraction_decimal(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                if (between(random, 0, 1) == 0) {
                    const int places = between(random, 1, 2);
                    std::int64_t units =
                        between(random, 1, static_cast<int>(power_of_ten(places)) - 1);
                    // A last digit of 0 would give a decimal with a needless zero, so 40
                    // hundredths become 41. One-place values run from 1 to 9 and are not affected.
                    if (units % 10 == 0)
                        ++units;
                    const Decimal value = Decimal::of(units, places);
                    q.number(decimal_text(value)).text("=");
                    gap(q, text_of(fraction_of(value))).text("（化成最简分数）。");
                } else {
                    // Each denominator has only 2 and 5 as prime factors, so its decimals end,
                    // within three places at most. The dereference of decimal_of below depends on
                    // this: an entry such as 3 would have no finite decimal to read.
                    static constexpr std::array<int, 9> kDenominators = {2,  4,  5,  8, 10,
                                                                         20, 25, 40, 50};
                    const int d = kDenominators[random_index(random, kDenominators.size())];
                    int n = between(random, 1, d - 1);
                    while (gcd(n, d) != 1)
                        n = between(random, 1, d - 1);
                    put(q, n, d).text("=");
                    gap(q, decimal_text(*decimal_of(Fraction(n, d)))).text("（化成小数）。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise compare_fraction_decimal(int share) {
    return {"比大小", share, [](RandomEngine& random) {
                const int d = between(random, 2, 12);
                const int n = between(random, 1, d - 1);
                const Fraction f(n, d);
                // A decimal near it: its value to two places, moved by up to 0.02.
                const Decimal near = rounded(f, 2) + Decimal::of(between(random, -2, 2), 2);
                const Decimal value = near.units <= 0 ? Decimal::of(1, 2) : near;
                // The decimal is turned into an exact fraction for the comparison. Comparing
                // rounded values would call 1/3 and 0.33 equal, while 33/100 is in fact smaller.
                const Fraction g = fraction_of(value);
                Content left, right;
                put(left, n, d);
                right.number(decimal_text(value));
                return compare_question(left, right, f == g ? 0 : (g < f ? 1 : -1));
            }};
}

// 分母是8的最简真分数有( )个: the numerators below it with no common factor.
Exercise simplest_count(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int d = between(random, 3, 20);
                int count = 0;
                // Each comparison adds 1 or 0. For a denominator of 8 the numerators 1, 3, 5 and 7
                // count, so the answer is 4.
                for (int n = 1; n < d; ++n)
                    count += gcd(n, d) == 1;
                Content q;
                q.text("分母是").number(d).text("的最简真分数有");
                gap(q, std::to_string(count), 4).text("个。");
                return fill_in(std::move(q));
            }};
}

// 倒数 of fractions, whole numbers, mixed numbers and decimals.
Exercise reciprocal(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                // Each case both shows a number and stores its exact value here, and the answer is
                // worked out once at the end. A new case must set both, and never to 0, since the
                // value becomes a divisor.
                Fraction value(1);
                switch (between(random, 0, 3)) {
                    case 0: {
                        const int d = between(random, 2, 12);
                        int n = between(random, 1, 2 * d);
                        // A numerator of 1 is left out because its reciprocal would be a whole
                        // number. Redrawing starts at 2 and can always succeed: for d=2 the range
                        // 2 to 4 still holds 3.
                        while (gcd(n, d) != 1 || n == 1)
                            n = between(random, 2, 2 * d);
                        value = Fraction(n, d);
                        put(q, n, d);
                        break;
                    }
                    case 1: {
                        const int n = between(random, 2, 30);
                        value = Fraction(n);
                        q.number(n);
                        break;
                    }
                    case 2: {
                        // The digits get their decimal places in the next step: 0.25, 0.5, 0.2,
                        // 0.75, 0.125 and 0.4. Their reciprocals are 4, 2, 5, 4/3, 8 and 5/2. A
                        // new entry has to fit the rule for places as well.
                        static constexpr std::array<int, 6> kHundredths = {25, 5, 2, 75, 125, 4};
                        const int u = kHundredths[random_index(random, kHundredths.size())];
                        const Decimal d = Decimal::of(u, u >= 100                     ? 3
                                                         : u == 5 || u == 2 || u == 4 ? 1
                                                                                      : 2);
                        value = fraction_of(d);
                        q.number(decimal_text(d));
                        break;
                    }
                    default: {
                        const int d = between(random, 2, 9);
                        const int w = between(random, 1, 4);
                        int n = between(random, 1, d - 1);
                        while (gcd(n, d) != 1)
                            n = between(random, 1, d - 1);
                        // The mixed number is made improper before it is inverted, as 2又1/3 is 7/3
                        // and gives 3/7. Turning over only the fraction part would be wrong.
                        value = Fraction(w * d + n, d);
                        q.mixed(w, n, d);
                        break;
                    }
                }
                q.text("的倒数是");
                gap(q, text_of(Fraction(1) / value)).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_reciprocal(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int d = between(random, 2, 12);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                // Form 0 turns the fraction over, form 1 raises the denominator by 1, and form 2
                // gives what is missing to 1. For 2/5 these are 5/2, 2/6 and 3/5.
                const int form = between(random, 0, 2);
                Content s;
                put(s, n, d).text("和");
                if (form == 0)
                    put(s, d, n);  // reciprocals
                else if (form == 1)
                    put(s, n, d + 1);
                else
                    put(s, d - n, d);  // adds to 1, not multiplies
                s.text("互为倒数。");
                // Repeats the choice made for display, so the two must be changed together or the
                // verdict will not fit the fraction shown.
                const Fraction other = form == 0   ? Fraction(d, n)
                                       : form == 1 ? Fraction(n, d + 1)
                                                   : Fraction(d - n, d);
                // The product decides. Forms 1 and 2 multiply two fractions below 1, so they can
                // never reach 1, and only form 0 is true.
                return judgement(s, Fraction(n, d) * other == Fraction(1));
            }};
}

Exercise reciprocal_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                // Starts at 3 because for 1/2 the wrong choice (d-n)/d would be 1/2, the stem
                // itself.
                const int d = between(random, 3, 12);
                int n = between(random, 1, d - 1);
                while (gcd(n, d) != 1)
                    n = between(random, 1, d - 1);
                Content stem;
                put(stem, n, d).text("的倒数是");
                Content right, a, b;
                put(right, d, n);
                // Both wrong choices are below 1 while the reciprocal of a proper fraction is
                // above 1, so neither can be right. For 2/5 the choices are 5/2, 3/5 and 2/7.
                put(a, d - n, d);
                put(b, n, d + n);
                return choice(random, stem, {right, a, b});
            }};
}

}  // namespace

void register_fraction_concept(RowEntries& entries) {
    // The flags widen from entry to entry: 46 has single parts and unit fractions, while 47 and 49
    // add several parts and other numerators. Comparisons stay with a shared numerator or
    // denominator throughout this grade.
    add_rows(
        entries, "三年级", "知识运用",
        {knowledge_entry(46, {.exercises = {equal_parts(3, false), fraction_words(2, true),
                                            compare_fractions(2, false), judge_equal_parts(1)}}),
         knowledge_entry(47, {.exercises = {equal_parts(2, true), fraction_words(2, false),
                                            compare_fractions(2, false), judge_equal_parts(1)}}),
         knowledge_entry(
             49, {.exercises = {equal_parts(1, true), fraction_words(1, false), simple_sums(2),
                                compare_fractions(2, false), judge_equal_parts(1)}})});
    // Comparing any two fractions is switched on only from entry 59, next to the common
    // denominator exercises; entry 52 still passes false. Entry 61 draws again on makers used in
    // the entries before it.
    add_rows(
        entries, "五年级", "知识运用",
        {knowledge_entry(
             51, {.exercises = {fraction_meaning(3), unit_choice(1), judge_equal_parts(1)}}),
         knowledge_entry(52, {.exercises = {fraction_division(4), compare_fractions(1, false)}}),
         knowledge_entry(53, {.exercises = {proper_improper(3), judge_proper(1)}}),
         knowledge_entry(54, {.exercises = {mixed_forms(3), compare_mixed(1), judge_mixed(1)}}),
         knowledge_entry(55, {.exercises = {equivalent(3), judge_equivalent(1)}}),
         knowledge_entry(57, {.exercises = {reduce(3), simplest_choice(1), judge_reduce(1)}}),
         knowledge_entry(59, {.exercises = {common_denominator(2), common_denominator_of(1),
                                            compare_fractions(2, true)}}),
         knowledge_entry(60, {.exercises = {fraction_decimal(3), compare_fraction_decimal(2)}}),
         knowledge_entry(61, {.exercises = {fraction_meaning(1), simplest_count(1), mixed_forms(1),
                                            reduce(1), proper_improper(1),
                                            compare_fractions(1, true), judge_reduce(1)}})});
    // All three reciprocal makers go into this one entry, and none of them is used in the two
    // grades above.
    add_rows(entries, "六年级", "知识运用",
             {knowledge_entry(
                 19, {.exercises = {reciprocal(3), judge_reciprocal(1), reciprocal_choice(1)}})});
}

}  // namespace qinghe::concepts
