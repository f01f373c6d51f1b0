// The 总复习 rows of 六年级下: every question read back and worked out here — place values,
// common factors and multiples, percents, fractions of a number, ratios, primes, the formulas
// with π as 3.14, means, chances, patterns, the drawer principle and handshakes.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>

#include "early_reading.h"

namespace qinghe::testing {
namespace {

using Answers = std::optional<std::vector<std::string>>;

std::string str(long long n) {
    return std::to_string(n);
}
// The two signs are spelled as the answer key spells them, since the result is compared with the
// key as plain text.
std::string mark(bool holds) {
    return holds ? "√" : "×";
}
// Hundredths as a teacher writes them: 75.36, 12.5, 28.
std::string hundredths(long long units) {
    // Works on a whole count of hundredths, so no floating point rounding can creep in: 7536
    // splits into 75 and 36 and gives "75.36".
    std::string text = str(units / 100);
    long long rest = units % 100;
    // A whole number is written without a decimal point: 2800 gives "28".
    if (rest == 0)
        return text;
    // The padding keeps the tenths place: 2805 leaves a rest of 5, which must read "28.05" and not
    // "28.5".
    std::string cents = (rest < 10 ? "0" : "") + str(rest);
    // A closing zero is dropped, so 1250 gives "12.5". One step is enough, because a rest of 0 has
    // already returned and "00" can't get here.
    if (cents.back() == '0')
        cents.pop_back();
    return text + "." + cents;
}
// Divides both sides by their greatest common divisor, and writes a plain whole number when the
// denominator comes down to 1: 75 and 100 give "3/4", 6 and 3 give "2".
std::string lowest(long long n, long long d) {
    const long long g = std::gcd(n, d);
    return d / g == 1 ? str(n / g) : str(n / g) + "/" + str(d / g);
}
// Trial division up to the square root. 0 and 1 are not primes, and the bound includes equality so
// that a square such as 9 is still divided by its root 3.
bool prime(long long n) {
    if (n < 2)
        return false;
    for (long long k = 2; k * k <= n; ++k)
        if (n % k == 0)
            return false;
    return true;
}

// The value of one unit in each place. The pattern in fill_in_answers lists the same nine names,
// so its lookup with at() finds them all; a name added there must be added here too, or at()
// throws.
const std::map<std::string, long long> kPlaces = {
    {"亿", 100000000}, {"千万", 10000000}, {"百万", 1000000}, {"十万", 100000}, {"万", 10000},
    {"千", 1000},      {"百", 100},        {"十", 10},        {"一", 1}};

// Tries the known sentence shapes one after another and returns the expected answers in the order
// of the blanks. A sentence that fits no shape gives nullopt, which the test reports as unread.
// Where a shape carries a divisibility condition, a question whose result would not be whole falls
// through in the same way.
Answers fill_in_answers(const Reading& r) {
    const std::string& t = r.text;
    std::smatch m;
    // Reads a captured group of the latest match as a number. It holds m by reference, so it may
    // be used only after a successful match; this is why the numeric conditions stand behind &&
    // and after regex_match.
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (std::regex_match(t, m, std::regex("一个数由(.+)组成，这个数写作\\( \\)。"))) {
        long long number = 0;
        const std::string told = m[1];
        // The longer place names stand before their beginnings, because the first alternative that
        // fits is taken: with 千 ahead of 千万, "3个千万" would count as 3000.
        static const std::regex part("([1-9])个(亿|千万|百万|十万|万|千|百|十|一)");
        // Adds up the parts and skips the words between them: 4个万 and 5个百 make 40000 + 500 =
        // 40500. Places that are not told stay zero.
        for (std::sregex_iterator it(told.begin(), told.end(), part), end; it != end; ++it)
            number += std::stoll((*it)[1]) * kPlaces.at((*it)[2]);
        return std::vector{str(number)};
    }
    if (std::regex_match(
            t, m, std::regex("([0-9]+)和([0-9]+)的最大公因数是\\( \\)，最小公倍数是\\( \\)。")))
        return std::vector{str(std::gcd(n(1), n(2))), str(std::lcm(n(1), n(2)))};
    // Multiplies before dividing, so that 3/4 becomes 300 / 4 = 75; whole-number division of 3 by
    // 4 first would give 0.
    if (std::regex_match(t, m, std::regex("([0-9]+)/([0-9]+)=\\( \\)%")) && 100 * n(1) % n(2) == 0)
        return std::vector{str(100 * n(1) / n(2))};
    if (std::regex_match(t, m, std::regex("([0-9]+)%化成最简分数是\\( \\)。")))
        return std::vector{lowest(n(1), 100)};
    // The number plus its fraction: 1/4 more than 20 is 20 + 20 * 1 / 4 = 25.
    if (std::regex_match(t, m, std::regex("比([0-9]+)多([0-9]+)/([0-9]+)的数是\\( \\)。")) &&
        n(1) * n(2) % n(3) == 0)
        return std::vector{str(n(1) + n(1) * n(2) / n(3))};
    // Goes back from the part to the whole: if 2/3 of a number is 12, the number is 12 * 3 / 2 =
    // 18.
    if (std::regex_match(t, m,
                         std::regex("一个数的([0-9]+)/([0-9]+)是([0-9]+)，这个数是\\( \\)。")) &&
        n(3) * n(2) % n(1) == 0)
        return std::vector{str(n(3) * n(2) / n(1))};
    if (std::regex_match(
            t, m, std::regex("([0-9]+):([0-9]+)化成最简整数比是\\( \\)(，比值是\\( \\))?。"))) {
        // The ratio keeps both sides even when the second is 1, while its value is written as a
        // fraction or whole number: 6:3 gives "2:1" and "2". The second answer is added only when
        // the sentence has that optional blank.
        const long long g = std::gcd(n(1), n(2));
        std::vector<std::string> expected{str(n(1) / g) + ":" + str(n(2) / g)};
        if (m[3].matched)
            expected.push_back(lowest(n(1), n(2)));
        return expected;
    }
    // π is taken as 314 hundredths, so the whole sum stays in integers: diameter 4 and height 5
    // give 314 * 20 = 6280, written "62.8".
    if (std::regex_match(t, m,
                         std::regex("一个圆柱的底面直径是([0-9]+)厘米，高是([0-9]+)"
                                    "厘米，它的侧面积是\\( \\)平方厘米。（π取3.14）")))
        return std::vector{hundredths(314 * n(1) * n(2))};
    if (std::regex_match(t, m,
                         std::regex("一个圆的半径是([0-9]+)厘米，它的面积是\\( "
                                    "\\)平方厘米，周长是\\( \\)厘米。（π取3.14）")))
        return std::vector{hundredths(314 * n(1) * n(1)), hundredths(2 * 314 * n(1))};
    if (std::regex_match(t, m,
                         std::regex("一个长方体长([0-9]+)分米，宽([0-9]+)分米，高([0-9]+)"
                                    "分米，它的体积是\\( \\)立方分米。")))
        return std::vector{str(n(1) * n(2) * n(3))};
    if (std::regex_match(
            t, m, std::regex("一个正方体的棱长是([0-9]+)厘米，它的表面积是\\( \\)平方厘米。")))
        return std::vector{str(6 * n(1) * n(1))};
    if (std::regex_match(
            t, m,
            std::regex("一个三角形的底是([0-9]+)米，高是([0-9]+)米，它的面积是\\( \\)平方米。")) &&
        n(1) * n(2) % 2 == 0)
        return std::vector{str(n(1) * n(2) / 2)};
    // The height must be a multiple of 3 for the third to come out exactly: radius 2 and height 6
    // give 314 * 4 * 6 / 3 = 2512, written "25.12".
    if (std::regex_match(t, m,
                         std::regex("一个圆锥的底面半径是([0-9]+)厘米，高是([0-9]+)"
                                    "厘米，它的体积是\\( \\)立方厘米。（π取3.14）")) &&
        n(2) % 3 == 0)
        return std::vector{hundredths(314 * n(1) * n(1) * n(2) / 3)};
    if (std::regex_match(t, m, std::regex("([0-9]+)个数的平均数是([0-9]+)，它们的和是\\( \\)。")))
        return std::vector{str(n(1) * n(2))};
    if (std::regex_match(t, m, std::regex("一组数据(.+)的平均数是\\( \\)。"))) {
        const std::vector<std::int64_t> data = numbers_in(m[1]);
        const long long sum = std::accumulate(data.begin(), data.end(), 0LL);
        if (sum % static_cast<long long>(data.size()) == 0)
            return std::vector{str(sum / static_cast<long long>(data.size()))};
    }
    // Equal counts have no likelier colour, so such a question is left unread.
    if (std::regex_match(
            t, m,
            std::regex(
                "袋子里有([0-9]+)个红球和([0-9]+)个白球，任意摸一个，摸到\\( \\)球的可能性大。")) &&
        n(1) != n(2))
        return std::vector<std::string>{n(1) > n(2) ? "红" : "白"};
    // The blanks are filled with the key's own answers and the completed sequence is then tested
    // against the rules. The key is confirmed by the pattern it makes rather than by a recomputed
    // value.
    if (std::regex_match(t, m, std::regex("找规律填数：(.*)"))) {
        std::vector<long long> terms;
        std::size_t next = 0;
        for (const std::string& term : [&] {
                 std::vector<std::string> parts;
                 std::string list = m[1];
                 // The separator 、 takes three bytes in UTF-8, hence the step of 3.
                 for (std::size_t at; (at = list.find("、")) != std::string::npos;
                      list = list.substr(at + 3))
                     parts.push_back(list.substr(0, at));
                 parts.push_back(list);
                 return parts;
             }())
            terms.push_back(term == "( )" ? std::stoll(r.answers.at(next++)) : std::stoll(term));
        // Squares, triangular numbers or doubling.
        auto all = [&](auto rule) {
            for (std::size_t i = 1; i < terms.size(); ++i)
                if (!rule(terms[i - 1], terms[i], i))
                    return false;
            return true;
        };
        // For 4, 9, 16 the root is 2 and the following terms must be 3 * 3 and 4 * 4. Rounding
        // gives a root for a first term that is no square too, so the root is squared again below
        // to rule that out.
        const long long root = std::llround(std::sqrt(static_cast<double>(terms[0])));
        const bool squares =
            all([&](long long, long long b, std::size_t i) {
                return b == (root + static_cast<long long>(i)) * (root + static_cast<long long>(i));
            }) &&
            root * root == terms[0];
        const bool doubling = all([](long long a, long long b, std::size_t) { return b == 2 * a; });
        // Each step must be one larger than the step before, as in 1, 3, 6, 10 with steps 2, 3, 4.
        // The first step has nothing before it to compare with.
        const bool triangular = all([&](long long a, long long b, std::size_t i) {
            return i < 2 || b - a == terms[i - 1] - terms[i - 2] + 1;
        });
        // The message can't equal a numeric key, so a sequence that follows none of the rules
        // fails the comparison in the test.
        return squares || doubling || triangular ? r.answers : std::vector<std::string>{"不成规律"};
    }
    // The sum of the odd numbers from 1 to n is the square of how many there are: up to 19 there
    // are (19 + 1) / 2 = 10, so the sum is 100.
    if (std::regex_match(t, m, std::regex("1(\\+[0-9]+)*\\+…\\+([0-9]+)=\\( \\)")) && n(2) % 2 == 1)
        return std::vector{str((n(2) + 1) / 2 * ((n(2) + 1) / 2))};
    // Division rounded up: 7 books in 3 drawers give (7 + 3 - 1) / 3 = 3.
    if (std::regex_match(
            t, m,
            std::regex("把([0-9]+)本书放进([0-9]+)个抽屉里，总有一个抽屉里至少放进\\( \\)本书。")))
        return std::vector{str((n(1) + n(2) - 1) / n(2))};
    // Each pair would be counted from both sides, hence the half: 5 people make 5 * 4 / 2 = 10
    // handshakes.
    if (std::regex_match(t, m, std::regex("([0-9]+)个人每两人握一次手，一共要握\\( \\)次。")))
        return std::vector{str(n(1) * (n(1) - 1) / 2)};
    return std::nullopt;
}

Answers judgement_answers(const Reading& r) {
    // The shortened text needs a variable of its own, because the match results point into it for
    // as long as n reads them.
    const std::string t = r.text.substr(std::string("判断：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (std::regex_match(t, m, std::regex("([0-9]+)是质数。\\( \\)")))
        return std::vector{mark(prime(n(1)))};
    if (std::regex_match(t, m, std::regex("([0-9]+)/([0-9]+)是最简分数。\\( \\)")))
        return std::vector{mark(std::gcd(n(1), n(2)) == 1)};
    // 2 + 3 = 5 is already a counterexample.
    if (t == "两个质数的和一定是偶数。( )")
        return std::vector{mark(false)};
    if (std::regex_match(
            t, m,
            std::regex(
                "圆的半径扩大到原来的([0-9]+)倍，它的面积就扩大到原来的([0-9]+)倍。\\( \\)")))
        return std::vector{mark(n(2) == n(1) * n(1))};
    if (std::regex_match(
            t, m,
            std::regex(
                "正方体的棱长扩大到原来的([0-9]+)倍，它的体积就扩大到原来的([0-9]+)倍。\\( \\)")))
        return std::vector{mark(n(2) == n(1) * n(1) * n(1))};
    if (std::regex_match(t, m,
                         std::regex("袋子里只有([0-9]+)个红球，任意摸一个，一定是红球。\\( \\)")))
        return std::vector{mark(true)};
    if (std::regex_match(
            t, m,
            std::regex(
                "袋子里有([0-9]+)个红球和([0-9]+)个白球，摸到红球的可能性比摸到白球的大。\\( \\)")))
        return std::vector{mark(n(1) > n(2))};
    // "At least k" holds for any k up to the guaranteed number, so the test is <= and not ==: with
    // 7 apples on 3 plates, 2 and 3 are true and 4 is false.
    if (std::regex_match(
            t, m,
            std::regex(
                "把([0-9]+)个苹果放进([0-9]+)个盘子里，总有一个盘子里至少放([0-9]+)个。\\( \\)")))
        return std::vector{mark(n(3) <= (n(1) + n(2) - 1) / n(2))};
    return std::nullopt;
}

Answers choice_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("选择：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    // Tests the options one by one and gives the letter of the one that holds. If none or several
    // hold, the answer is a message no key letter can equal, so an ambiguous question fails as
    // well as a wrong key.
    auto one = [&r](const std::function<bool(const std::string&)>& holds) -> Answers {
        std::vector<std::string> right;
        for (const auto& [letter, option] : r.options)
            if (holds(option))
                right.push_back(letter);
        return right.size() == 1 ? Answers(right)
                                 : Answers(std::vector<std::string>{"不止一个或没有"});
    };
    if (t == "下面的数中，既是2的倍数又是3的倍数的是( )")
        return one([](const std::string& o) { return std::stoll(o) % 6 == 0; });
    if (std::regex_match(
            t, m, std::regex("一个三角形的两个内角是([0-9]+)°和([0-9]+)°，这个三角形是\\( \\)"))) {
        // The largest angle decides the kind, and it may be the one not told: 35° and 55° leave
        // 90°, a right-angled triangle.
        const long long third = 180 - n(1) - n(2), largest = std::max({n(1), n(2), third});
        const std::string kind = largest == 90  ? "直角三角形"
                                 : largest > 90 ? "钝角三角形"
                                                : "锐角三角形";
        return one([&](const std::string& o) { return o == kind; });
    }
    if (std::regex_match(t, m, std::regex("一组数据(.+)的平均数是\\( \\)"))) {
        const std::vector<std::int64_t> data = numbers_in(m[1]);
        const long long sum = std::accumulate(data.begin(), data.end(), 0LL);
        // Multiplies the option instead of dividing the sum, so a mean that is not whole can't
        // match by truncation.
        return one([&](const std::string& o) {
            return std::stoll(o) * static_cast<long long>(data.size()) == sum;
        });
    }
    // Reads the sequence as squares and works from its last term: after 16, with root 4, comes 5 *
    // 5 = 25.
    if (std::regex_match(t, m, std::regex("按规律，(.+)后面的一个数是\\( \\)"))) {
        const std::vector<std::int64_t> terms = numbers_in(m[1]);
        const long long root = std::llround(std::sqrt(static_cast<double>(terms.back())));
        return one([&](const std::string& o) { return std::stoll(o) == (root + 1) * (root + 1); });
    }
    return std::nullopt;
}

TEST(ReviewMixRows, EveryAnswerIsWorkedOutAgainAndEveryKindAppears) {
    for (const char* key :
         {"六年级_下册_知识运用_数与代数_62", "六年级_下册_知识运用_图形与几何_63",
          "六年级_下册_知识运用_统计与概率_64", "六年级_下册_知识运用_数学思考_65"}) {
        std::set<std::string> kinds;
        // The kinds are gathered over all 25 batches of a row, so the check after the loop does
        // not ask for each kind in each batch.
        for_each_question(key, 25, [&](const QuestionRecord&, const Reading& r) {
            kinds.insert(r.kind);
            Answers expected = r.kind == "填空"   ? fill_in_answers(r)
                               : r.kind == "判断" ? judgement_answers(r)
                                                  : choice_answers(r);
            // A failed ASSERT returns from this callback before the empty optional is dereferenced
            // below; the remaining questions are still visited.
            ASSERT_TRUE(expected.has_value()) << key << " unread: " << r.text;
            EXPECT_EQ(*expected, r.answers) << key << ": " << r.text;
        });
        EXPECT_TRUE(kinds.count("填空") && kinds.count("判断") && kinds.count("选择")) << key;
    }
}

}  // namespace
}  // namespace qinghe::testing
