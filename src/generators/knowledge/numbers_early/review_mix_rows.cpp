// 六年级下 总复习: 数与代数, 图形与几何 (the formulas, in words), 统计与概率 and 数学思考 —
// mixes of what the grades have learned, every answer exact (π as 3.14 in hundredths).

#include <algorithm>
#include <numeric>

#include "core/rational.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {
namespace {

// 数与代数.
Exercise compose_big_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                struct Place {
                    std::string_view name;
                    std::int64_t value;
                };
                static constexpr std::array<Place, 9> kPlaces = {{{"亿", 100000000},
                                                                  {"千万", 10000000},
                                                                  {"百万", 1000000},
                                                                  {"十万", 100000},
                                                                  {"万", 10000},
                                                                  {"千", 1000},
                                                                  {"百", 100},
                                                                  {"十", 10},
                                                                  {"一", 1}}};
                // The highest place and two lower ones, each with a digit.
                const int first = draw(random, 0, 3);
                // draw includes both of its bounds, so stopping here at index 6 leaves at least 7
                // and 8 for the third place. The indexes rise strictly, which keeps the three
                // places different and tells them from the highest down.
                const int second = draw(random, first + 1, 6);
                const int third = draw(random, second + 1, 8);
                std::int64_t number = 0;
                std::string told;
                for (int at : {first, second, third}) {
                    const int digit = draw(random, 1, 9);
                    // Places that were not drawn stay zero in the sum: 3个亿, 5个万 and 2个十 give
                    // 300050020, so the pupil has to write the empty places as zeros.
                    number += digit * kPlaces[static_cast<std::size_t>(at)].value;
                    // The separator depends on the position: nothing before the first part, 、
                    // before the second and 和 before the last, as in 3个亿、5个万和2个十.
                    told += cat(told.empty() ? "" : (at == third ? "和" : "、"), digit, "个",
                                kPlaces[static_cast<std::size_t>(at)].name);
                }
                return ask(cat("一个数由", told, "组成，这个数写作（）。"),
                           {std::to_string(number)});
            }};
}

Exercise factors_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                int a = 0, b = 0;
                // Redraws until the numbers differ and share a factor above 1, so neither blank
                // falls to the trivial cases of equal or coprime numbers. One may still divide the
                // other. For 12 and 18 the answers are 6 and 36.
                do {
                    a = draw(random, 4, 36);
                    b = draw(random, 4, 36);
                } while (a == b || gcd(a, b) == 1);
                return ask(cat(a, "和", b, "的最大公因数是（），最小公倍数是（）。"),
                           {cat(static_cast<int>(gcd(a, b))), cat(static_cast<int>(lcm(a, b)))});
            }};
}

Exercise fraction_percent_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                // Every denominator here divides 100, which is what makes the percentage whole.
                // Adding one that does not, such as 3 or 8, would make the integer division below
                // drop a remainder.
                static constexpr std::array<int, 6> kDenominators = {2, 4, 5, 10, 20, 25};
                const int d = one_of(random, kDenominators);
                int n = draw(random, 1, d - 1);
                // Keeps n/d in lowest terms, because the reverse question gives n/d as its 最简分数
                // answer. The loop can end for each denominator, since n = 1 is within reach and
                // coprime to all of them.
                while (gcd(n, d) != 1)
                    n = draw(random, 1, d - 1);
                // Multiplying before dividing matters in integers: 7/25 gives 700 / 25 = 28,
                // whereas 7 / 25 taken first would be 0.
                const int percent = n * 100 / d;
                if (draw(random, 0, 1) == 1)
                    return ask(cat(n, "/", d, "=（）%"), {cat(percent)});
                return ask(cat(percent, "%化成最简分数是（）。"), {cat(n, "/", d)});
            }};
}

Exercise fraction_story_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int d = draw(random, 2, 6), n = draw(random, 1, d - 1);
                // The whole is a multiple of d, so whole / d * n has no remainder in either story
                // below.
                const int whole = d * draw(random, 2, 8);
                switch (draw(random, 1, 3)) {
                    // With whole 20 and 3/4 the part is 20 / 4 * 3 = 15, and the number that is
                    // larger by this part is 35.
                    case 1:
                        return ask(cat("比", whole, "多", n, "/", d, "的数是（）。"),
                                   {cat(whole + whole / d * n)});
                    // The same numbers run backwards: the stem tells the part, 15 as 3/4 of the
                    // number, and the answer is the whole, 20.
                    case 2:
                        return ask(
                            cat("一个数的", n, "/", d, "是", whole / d * n, "，这个数是（）。"),
                            {cat(whole)});
                    default: {
                        // Each side is a product of two draws, which makes common factors
                        // frequent. The numbers run from 2 to 54, so neither side is zero and the
                        // division by g and the ratio's value are always defined.
                        const int a = draw(random, 2, 9) * draw(random, 1, 6),
                                  b = draw(random, 2, 9) * draw(random, 1, 6);
                        const int g = static_cast<int>(gcd(a, b));
                        // Equal sides reduce to 1:1 whatever the number, and this stem has a
                        // single blank, so it must carry a single answer.
                        if (a == b)
                            return ask(cat(a, ":", b, "化成最简整数比是（）。"), {"1:1"});
                        // Answers follow the order of the blanks: 12:18 has g = 6 and gives 2:3
                        // first, then the value of the ratio as a fraction.
                        return ask(cat(a, ":", b, "化成最简整数比是（），比值是（）。"),
                                   {cat(a / g, ":", b / g), fraction_inline_text(Fraction(a, b))});
                    }
                }
            }};
}

// Trial division by k while k * k <= n, since a composite number has a divisor no larger than its
// square root. The <= matters for squares of primes: 49 is caught at k = 7. Numbers below 2 are
// not prime.
bool is_prime(int n) {
    if (n < 2)
        return false;
    for (int k = 2; k * k <= n; ++k)
        if (n % k == 0)
            return false;
    return true;
}

Exercise number_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                switch (draw(random, 1, 3)) {
                    case 1: {
                        const int n = draw(random, 2, 60);
                        return judge(cat(n, "是质数。"), is_prime(n));
                    }
                    case 2: {
                        // n stays below d, so the fraction is a proper one. The verdict comes from
                        // the gcd rather than from a planned answer: 4/9 is true, 6/9 is false
                        // because both divide by 3.
                        const int d = draw(random, 3, 15), n = draw(random, 1, d - 1);
                        return judge(cat(n, "/", d, "是最简分数。"), gcd(n, d) == 1);
                    }
                    default:
                        return judge("两个质数的和一定是偶数。", false);  // 2 + 3
                }
            }};
}

Exercise multiple_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // A multiple of 6, from 12 to 96, is divisible by 2 and by 3. Each wrong option
                // below fails exactly one of the two tests, so the three options differ and there
                // is one right answer.
                const int right = 6 * draw(random, 2, 16);
                int even = 2 * draw(random, 5, 48);
                // Adding 2 to a multiple of 3 leaves remainder 2, so one step is enough: 96
                // becomes 98, even but not a multiple of 3.
                while (even % 3 == 0)
                    even += 2;
                int odd_three = 3 * draw(random, 4, 32);
                // An even multiple of 3 plus 3 is odd and still a multiple of 3, as 96 becomes 99.
                if (odd_three % 2 == 0)
                    odd_three += 3;
                return choose(random, "下面的数中，既是2的倍数又是3的倍数的是", cat(right),
                              {cat(even), cat(odd_three)});
            }};
}

// 图形与几何: the formulas of the grades, in words; π as 3.14.
std::string hundredths(std::int64_t units) {
    // The argument counts hundredths, so callers multiply by 314 in integers and no floating point
    // enters: 2826 stands for 28.26.
    return decimal_text(Decimal::of(units, 2));
}

Exercise formula_fill() {
    return {"填空", 4, [](RandomEngine& random) {
                // All three lengths are drawn before the shape is chosen, though most shapes use
                // one or two of them.
                const int a = draw(random, 2, 10), b = draw(random, 2, 10), c = draw(random, 2, 10);
                switch (draw(random, 1, 6)) {
                    // The stem gives the diameter, so the lateral area is π × a × b with no factor
                    // of 2: diameter 4 and height 5 give 314 × 20 = 6280 hundredths, 62.8.
                    case 1:
                        return ask(cat("一个圆柱的底面直径是", a, "厘米，高是", b,
                                       "厘米，它的侧面积是（）平方厘米。（π取3.14）"),
                                   {hundredths(314LL * a * b)});
                    // Area first, then circumference, in the order of the blanks. The 628 is 2π in
                    // hundredths: radius 3 gives 28.26 and 18.84.
                    case 2:
                        return ask(cat("一个圆的半径是", a,
                                       "厘米，它的面积是（）平方厘米，周长是（）厘米。（π取3.14）"),
                                   {hundredths(314LL * a * a), hundredths(628LL * a)});
                    case 3:
                        return ask(cat("一个长方体长", a, "分米，宽", b, "分米，高", c,
                                       "分米，它的体积是（）立方分米。"),
                                   {cat(a * b * c)});
                    case 4:
                        return ask(cat("一个正方体的棱长是", a, "厘米，它的表面积是（）平方厘米。"),
                                   {cat(6 * a * a)});
                    // The base is told as 2a, so halving base times height leaves a * b exactly:
                    // base 6 and height 5 give 15.
                    case 5:
                        return ask(cat("一个三角形的底是", 2 * a, "米，高是", b,
                                       "米，它的面积是（）平方米。"),
                                   {cat(a * b)});
                    // The height is told as 3b, so the third in the cone's volume cancels. Radius
                    // 2 and height 9 give 314 × 4 × 3 = 3768 hundredths, 37.68.
                    default:
                        return ask(cat("一个圆锥的底面半径是", a, "厘米，高是", 3 * b,
                                       "厘米，它的体积是（）立方厘米。（π取3.14）"),
                                   {hundredths(314LL * a * a * b)});
                }
            }};
}

Exercise scale_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int k = draw(random, 2, 5);
                const bool holds = draw(random, 0, 1) == 1;
                // For k = 2 the slip 2k and the true factor k² are both 4, so the sentence is
                // right even when a false one was meant. The verdict therefore tests 2 * k == k *
                // k as well. For k = 3 the slip says 6 instead of 9 and is false.
                if (draw(random, 0, 1) == 1)
                    // The slip: the area taken to grow as the radius does, or twice.
                    return judge(cat("圆的半径扩大到原来的", k, "倍，它的面积就扩大到原来的",
                                     holds ? k * k : 2 * k, "倍。"),
                                 holds || 2 * k == k * k);
                // Here the slip is k² in place of k³. These differ for every k from 2 up, so the
                // coin toss alone decides the verdict.
                return judge(cat("正方体的棱长扩大到原来的", k, "倍，它的体积就扩大到原来的",
                                 holds ? k * k * k : k * k, "倍。"),
                             holds);
            }};
}

Exercise triangle_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // a runs from 20 to 70 and b from 10 to 150 − a, both in fives. This leaves the
                // third angle at least 30, so the triangle always exists.
                const int a = 5 * draw(random, 4, 14), b = 5 * draw(random, 2, 30 - a / 5);
                const int third = 180 - a - b;
                // The third angle must be tested too, since the stem does not mention it: 50 and
                // 40 leave 90, a right triangle. 20 and 130 leave 30, an obtuse one. With neither
                // a right nor an obtuse angle the triangle is acute.
                const std::string right = a == 90 || b == 90 || third == 90 ? "直角三角形"
                                          : a > 90 || b > 90 || third > 90  ? "钝角三角形"
                                                                            : "锐角三角形";
                std::vector<std::string> wrong;
                for (std::string_view kind : {"锐角三角形", "直角三角形", "钝角三角形"})
                    if (kind != right)
                        wrong.emplace_back(kind);
                return choose(random, cat("一个三角形的两个内角是", a, "°和", b, "°，这个三角形是"),
                              right, wrong);
            }};
}

// 统计与概率.
Exercise mean_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                // One time in three the question runs the other way, from the mean to the sum.
                if (draw(random, 0, 2) == 0) {
                    const int count = draw(random, 3, 6), mean = draw(random, 8, 95);
                    return ask(cat(count, "个数的平均数是", mean, "，它们的和是（）。"),
                               {cat(count * mean)});
                }
                // Five numbers about a whole mean: deviations that add up to nothing.
                const int mean = draw(random, 25, 90);
                std::array<int, 5> data{};
                int rest = 0;
                for (int i = 0; i < 4; ++i) {
                    data[static_cast<std::size_t>(i)] = mean + draw(random, -5, 5);
                    rest += data[static_cast<std::size_t>(i)] - mean;
                }
                // The last number cancels the other four deviations. About 50, the numbers 53, 48,
                // 55 and 49 have rest 5, so the fifth is 45 and the sum is 250. The rest is at
                // most 20 and the mean at least 25, which keeps this number positive.
                data[4] = mean - rest;
                // The sum is five times the mean by construction, so the division leaves no
                // remainder.
                const int exact = std::accumulate(data.begin(), data.end(), 0) / 5;
                return ask(cat("一组数据", data[0], "、", data[1], "、", data[2], "、", data[3],
                               "、", data[4], "的平均数是（）。"),
                           {cat(exact)});
            }};
}

Exercise chance_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int red = draw(random, 1, 9);
                int white = draw(random, 1, 9);
                // Equal counts would make neither colour likelier and leave the blank without an
                // answer.
                while (white == red)
                    white = draw(random, 1, 9);
                return ask(cat("袋子里有", red, "个红球和", white,
                               "个白球，任意摸一个，摸到（）球的可能性大。"),
                           {red > white ? "红" : "白"});
            }};
}

Exercise chance_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                // White may be zero here, which turns the question into one about a certain event.
                // Equal counts are allowed as well, and the comparison then judges 大 false.
                const int red = draw(random, 1, 9), white = draw(random, 0, 9);
                if (white == 0)
                    return judge(cat("袋子里只有", red, "个红球，任意摸一个，一定是红球。"), true);
                return judge(cat("袋子里有", red, "个红球和", white,
                                 "个白球，摸到红球的可能性比摸到白球的大。"),
                             red > white);
            }};
}

Exercise mean_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // The deviations −d, 0, 2d and −d cancel: mean 30 and d = 4 give 26, 30, 38, 26,
                // with sum 120. d is at least 1, so the wrong options differ from the mean and
                // from each other.
                const int mean = draw(random, 10, 90), d = draw(random, 1, 6);
                // mean − d, mean, mean + 2d, mean − d: the mean, not the middle one or the largest.
                const std::array<int, 4> data = {mean - d, mean, mean + 2 * d, mean - d};
                return choose(random,
                              cat("一组数据", data[0], "、", data[1], "、", data[2], "、", data[3],
                                  "的平均数是"),
                              cat(mean), {cat(mean + 2 * d), cat(mean - d)});
            }};
}

// 数学思考.
Exercise pattern_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int start = draw(random, 1, 5);
                std::vector<long long> terms;
                // The first three cases fill terms with six numbers and go on to the shared layout
                // below: squares, triangular numbers, or start doubled again and again. The last
                // case returns its own question.
                switch (draw(random, 1, 4)) {
                    case 1:
                        for (int i = start; i < start + 6; ++i)
                            terms.push_back(1LL * i * i);
                        break;
                    case 2:
                        for (int i = start; i < start + 6; ++i)
                            terms.push_back(1LL * i * (i + 1) / 2);
                        break;
                    case 3:
                        for (int i = 0; i < 6; ++i)
                            terms.push_back(start * (1LL << i));
                        break;
                    default: {
                        // The first n odd numbers add up to n². The loop writes 3 and 5 after the
                        // 1, and n is at least 6, so the last term is 11 or more and the dots do
                        // stand for something: 1+3+5+…+15 has n = 8 and gives 64.
                        const int n = draw(random, 6, 15);
                        std::string sum = "1";
                        for (int k = 1; k < n && k < 3; ++k)
                            sum += cat("+", 2 * k + 1);
                        return ask(cat(sum, "+…+", 2 * n - 1, "=（）"), {cat(n * n)});
                    }
                }
                // An index from zero, so the fourth or fifth term is hidden. At least three terms
                // come before it to show the rule and at least one after it to check.
                const int gap = draw(random, 3, 4);
                Content question;
                question.text("找规律填数：");
                for (std::size_t i = 0; i < terms.size(); ++i) {
                    if (i > 0)
                        question.text("、");
                    // The hidden term goes in as a blank that carries its own answer, with a width
                    // taken from that answer's text. This is why the question is built piece by
                    // piece instead of with ask.
                    if (static_cast<int>(i) == gap)
                        question.blank(std::to_string(terms[i]),
                                       blank_width(std::to_string(terms[i])));
                    else
                        question.number(static_cast<std::int64_t>(terms[i]));
                }
                return fill_in(std::move(question));
            }};
}

Exercise counting_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int n = draw(random, 4, 12);
                if (draw(random, 0, 1) == 1) {
                    const int k = draw(random, 2, n - 1);
                    // Division rounded up, with k below n so the answer is at least 2: 7 books in
                    // 3 drawers give (7 + 2) / 3 = 3.
                    return ask(
                        cat("把", n, "本书放进", k, "个抽屉里，总有一个抽屉里至少放进（）本书。"),
                        {cat((n + k - 1) / k)});
                }
                // Each of n people meets n − 1 others, which counts every handshake twice: 5
                // people give 5 × 4 / 2 = 10.
                return ask(cat(n, "个人每两人握一次手，一共要握（）次。"), {cat(n * (n - 1) / 2)});
            }};
}

Exercise pigeon_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int k = draw(random, 2, 8), n = draw(random, k + 1, 3 * k);
                // The same rounding up as in counting_fill: 10 apples on 4 plates give 13 / 4 = 3.
                // The false sentence claims one more, which an even spread such as 3, 3, 2, 2
                // disproves.
                const int least = (n + k - 1) / k;
                const bool holds = draw(random, 0, 1) == 1;
                return judge(cat("把", n, "个苹果放进", k, "个盘子里，总有一个盘子里至少放",
                                 holds ? least : least + 1, "个。"),
                             holds);
            }};
}

Exercise pattern_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int start = draw(random, 1, 6);
                const int next = (start + 4) * (start + 4);
                // The wrong options extend the gaps badly. From 4, 9, 16, 25 the right number is
                // 36; 34 repeats the last gap of 9, and 35 adds 2 × 5 without the final 1.
                return choose(random,
                              cat("按规律，", start * start, "、", (start + 1) * (start + 1), "、",
                                  (start + 2) * (start + 2), "、", (start + 3) * (start + 3),
                                  "后面的一个数是"),
                              cat(next),
                              {cat((start + 3) * (start + 3) + 2 * start + 5),
                               cat((start + 3) * (start + 3) + 2 * (start + 3))});
            }};
}

KnowledgeRow number_review_row() {
    return {.exercises = {compose_big_fill(), factors_fill(), fraction_percent_fill(),
                          fraction_story_fill(), number_judge(), multiple_choice()}};
}

KnowledgeRow shape_review_row() {
    return {.exercises = {formula_fill(), scale_judge(), triangle_choice()}};
}

KnowledgeRow statistics_review_row() {
    return {.exercises = {mean_fill(), chance_fill(), chance_judge(), mean_choice()}};
}

KnowledgeRow thinking_review_row() {
    return {.exercises = {pattern_fill(), counting_fill(), pigeon_judge(), pattern_choice()}};
}

}  // namespace

// The one function here visible outside the unnamed namespace. It builds the four rows on the call
// and hands them to entries; the exercises draw their numbers later, when their lambdas run.
void register_review_mix_rows(RowEntries& entries) {
    add_rows(
        entries, "六年级", "知识运用",
        {knowledge_entry(62, number_review_row()), knowledge_entry(63, shape_review_row()),
         knowledge_entry(64, statistics_review_row()), knowledge_entry(65, thinking_review_row())});
}

}  // namespace qinghe::early
