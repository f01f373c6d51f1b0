// The factor and multiple rows: lists, the 2, 5 and 3 tests, primes, parity, gcd and lcm,
// each answer recomputed by trial division.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Sorts each question by a full match against a chain of patterns, turns the captured digits into
// integers and rebuilds the expected answer by plain counting loops. Most branches compare text,
// so the helpers that collect numbers keep them in the order the answer must show, and list_of
// joins them in the answer's notation. check_row receives check_factor as its callback for each
// row key. Patterns are compiled once and cached under their address, so they must be string
// literals or equally long-lived text.
const std::regex& re(const char* pattern) {
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

std::int64_t num(const std::ssub_match& m) {
    return std::stoll(m.str());
}

// Takes runs of digits and ignores whatever separates them, keeping their order and any
// duplicates: 12、15、20 gives 12, 15, 20.
std::vector<std::int64_t> numbers_in(const std::string& text) {
    std::vector<std::int64_t> numbers;
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// An empty list becomes 无, so a question that no number fits still has a definite expected answer.
std::string list_of(const std::vector<std::int64_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i ? "、" : "") + std::to_string(numbers[i]);
    return numbers.empty() ? "无" : text;
}

// Found in ascending order, which the text comparisons rely on: 12 gives 1, 2, 3, 4, 6, 12. Below
// 1 the result is empty.
std::vector<std::int64_t> divisors(std::int64_t n) {
    std::vector<std::int64_t> found;
    for (std::int64_t d = 1; d <= n; ++d)
        if (n % d == 0)
            found.push_back(d);
    return found;
}

// Exactly two divisors, so 1, which has one, is not prime.
bool prime(std::int64_t n) {
    return divisors(n).size() == 2;
}

// Not the negation of prime(): 1 fails both tests.
bool composite(std::int64_t n) {
    return divisors(n).size() > 2;
}

// d rises, so the last common divisor stored is the largest: for 12 and 18 g goes 1, 2, 3, 6.
std::int64_t greatest_common(std::int64_t a, std::int64_t b) {
    std::int64_t g = 1;
    for (std::int64_t d = 1; d <= std::min(a, b); ++d)
        if (a % d == 0 && b % d == 0)
            g = d;
    return g;
}

// Walks the multiples of a until b divides one: 4 and 6 give 4, 8, 12. Both must be positive; the
// walk then ends at a×b at the latest.
std::int64_t least_common(std::int64_t a, std::int64_t b) {
    std::int64_t m = a;
    while (m % b != 0)
        m += a;
    return m;
}

// Maps the wording of a condition to one divisor. A joint condition uses the least common multiple
// of its parts, so 2 and 3 together become 6.
const std::map<std::string, std::int64_t> kTests = {{"2的倍数", 2},
                                                    {"5的倍数", 5},
                                                    {"3的倍数", 3},
                                                    {"既是2的倍数又是5的倍数", 10},
                                                    {"既是2的倍数又是3的倍数", 6},
                                                    {"同时是2、3、5的倍数", 30}};

void check_factor(const Item& item) {
    const std::string& q = item.question;
    const std::vector<std::string> a = answers_of(item.answer);
    const char* holds = item.answer == "√" ? "√" : "×";
    std::smatch m;
    if (std::regex_match(q, m, re("(\\d+)的因数有\\( \\)。"))) {
        EXPECT_EQ(item.answer, list_of(divisors(num(m[1])))) << q;
    } else if (std::regex_match(q, m, re("在(\\d+)以内，(\\d+)的倍数有\\( \\)。"))) {
        // A bound that is itself a multiple would leave open whether 以内 includes it. With 50 and
        // 12 the remainder is 2, and the list is 12、24、36、48 either way.
        EXPECT_NE(num(m[1]) % num(m[2]), 0) << q;
        std::vector<std::int64_t> multiples;
        for (std::int64_t k = num(m[2]); k < num(m[1]); k += num(m[2]))
            multiples.push_back(k);
        EXPECT_EQ(item.answer, list_of(multiples)) << q;
    } else if (std::regex_match(
                   q, m,
                   re("(\\d+)的最小倍数是\\( \\)，\\1的最大因数是\\( \\)，最小因数是\\( \\)。"))) {
        EXPECT_EQ(item.answer, m[1].str() + "；" + m[1].str() + "；1") << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)是(\\d+)的因数。\\( \\)"))) {
        // For 因数 the second number is divided by the first; for 倍数 below it is the other way
        // round.
        EXPECT_STREQ(holds, num(m[2]) % num(m[1]) == 0 ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)是(\\d+)的倍数。\\( \\)"))) {
        EXPECT_STREQ(holds, num(m[1]) % num(m[2]) == 0 ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：下面各数中，是(\\d+)的倍数的是.*"))) {
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), std::stoll(c) % num(m[1]) == 0) << q;
    } else if (std::regex_match(q, m, re("在(.+)中，(?:是)?(.+)的有\\( \\)。"))) {
        std::vector<std::int64_t> passing;
        // The pattern keeps an optional 是 out of the capture, so that the rest is a key of kTests.
        // at() throws on wording the table lacks, which fails the test.
        for (std::int64_t n : numbers_in(m[1]))
            if (n % kTests.at(m[2]) == 0)
                passing.push_back(n);
        // Here 无 is not an acceptable answer: the question must show at least one fitting number.
        EXPECT_FALSE(passing.empty()) << q;
        EXPECT_EQ(item.answer, list_of(passing)) << q;
    } else if (std::regex_match(q, m, re("(\\d)□(\\d)是(\\d+)的倍数，□里可以填\\( \\)。"))) {
        // Tries all ten digits in the middle place. For 4□2 and 3, the numbers 402, 432, 462 and
        // 492 divide evenly, so the answer is 0、3、6、9.
        std::vector<std::int64_t> digits;
        for (int d = 0; d <= 9; ++d)
            if ((num(m[1]) * 100 + d * 10 + num(m[2])) % num(m[3]) == 0)
                digits.push_back(d);
        EXPECT_EQ(item.answer, list_of(digits)) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)是(\\d)的倍数。\\( \\)"))) {
        EXPECT_STREQ(holds, num(m[1]) % num(m[2]) == 0 ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("(\\d+)以内最大的质数是\\( \\)。"))) {
        std::int64_t p = num(m[1]);
        // The bound must not be prime, again so that 以内 has one reading. The walk down from 20
        // stops at 19.
        EXPECT_FALSE(prime(p)) << q;
        while (!prime(p))
            --p;
        EXPECT_EQ(item.answer, std::to_string(p)) << q;
    } else if (std::regex_match(q, m, re("在(.+)中，质数有\\( \\)，合数有\\( \\)。"))) {
        std::vector<std::int64_t> primes, composites;
        // Two separate tests rather than an else, because 1 belongs in neither list.
        for (std::int64_t n : numbers_in(m[1])) {
            if (prime(n))
                primes.push_back(n);
            if (composite(n))
                composites.push_back(n);
        }
        EXPECT_EQ(item.answer, list_of(primes) + "；" + list_of(composites)) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)是(质|合)数。\\( \\)"))) {
        EXPECT_STREQ(holds, (m[2] == "质" ? prime(num(m[1])) : composite(num(m[1]))) ? "√" : "×")
            << q;
    } else if (std::regex_match(q, m, re("选择：下面各数中，质数是.*"))) {
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), prime(std::stoll(c))) << q;
    } else if (std::regex_match(q, m,
                                re("不计算，判断(\\d+)(\\+|×)(\\d+)(?:\\+|×)(\\d+)的(和|积)"
                                   "是奇数还是偶数：\\( \\)。"))) {
        const std::int64_t x = num(m[1]), y = num(m[3]), z = num(m[4]);
        // The first sign is the only one captured and stands for both. 3+5+7 is 15, which leaves 1
        // and is 奇数.
        const std::int64_t value = m[2] == "+" ? x + y + z : x * y * z;
        EXPECT_EQ(item.answer, value % 2 == 1 ? "奇数" : "偶数") << q;
    } else if (std::regex_match(q, m,
                                re("判断：(\\d+)(\\+|×)(\\d+)的(和|积)是(奇|偶)数。\\( \\)"))) {
        const std::int64_t value = m[2] == "+" ? num(m[1]) + num(m[3]) : num(m[1]) * num(m[3]);
        // Compares two truths, so a correct claim of 偶 also counts as √: 3×4 = 12 is not odd, 奇 is
        // not claimed, and the two agree.
        EXPECT_STREQ(holds, (value % 2 == 1) == (m[5] == "奇") ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("既是(\\d+)的因数，又是(\\d+)的倍数的数有\\( \\)。"))) {
        std::vector<std::int64_t> both;
        // Filtering the divisors keeps them ascending: for 24 and 6 what remains is 6、12、24.
        for (std::int64_t d : divisors(num(m[1])))
            if (d % num(m[2]) == 0)
                both.push_back(d);
        EXPECT_EQ(item.answer, list_of(both)) << q;
    } else if (std::regex_match(q, m, re("(\\d+)和(\\d+)的最大公因数是\\( \\)。"))) {
        EXPECT_EQ(item.answer, std::to_string(greatest_common(num(m[1]), num(m[2])))) << q;
    } else if (std::regex_match(q, m,
                                re("(\\d+)和(\\d+)的公因数有\\( \\)，最大公因数是\\( \\)。"))) {
        // The common divisors of two numbers are exactly the divisors of their greatest one, so 12
        // and 18 give 1、2、3、6；6 from g = 6 alone.
        const std::int64_t g = greatest_common(num(m[1]), num(m[2]));
        EXPECT_EQ(item.answer, list_of(divisors(g)) + "；" + std::to_string(g)) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)和(\\d+)的最大公因数是(\\d+)。\\( \\)"))) {
        EXPECT_STREQ(holds, greatest_common(num(m[1]), num(m[2])) == num(m[3]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("(\\d+)和(\\d+)的最小公倍数是\\( \\)。"))) {
        EXPECT_EQ(item.answer, std::to_string(least_common(num(m[1]), num(m[2])))) << q;
    } else if (std::regex_match(
                   q, m,
                   re("在(\\d+)以内，(\\d+)和(\\d+)的公倍数有\\( \\)，最小公倍数是\\( \\)。"))) {
        // Likewise the common multiples are the multiples of the least one. Within 40, 4 and 6
        // give 12、24、36；12; a multiple equal to the bound is not listed.
        const std::int64_t l = least_common(num(m[2]), num(m[3]));
        std::vector<std::int64_t> common;
        for (std::int64_t k = l; k < num(m[1]); k += l)
            common.push_back(k);
        EXPECT_EQ(item.answer, list_of(common) + "；" + std::to_string(l)) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)和(\\d+)的最小公倍数是(\\d+)。\\( \\)"))) {
        EXPECT_STREQ(holds, least_common(num(m[1]), num(m[2])) == num(m[3]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：(\\d+)和(\\d+)的(最大公因数|最小公倍数)是.*"))) {
        const std::int64_t right = m[3] == "最大公因数" ? greatest_common(num(m[1]), num(m[2]))
                                                        : least_common(num(m[1]), num(m[2]));
        EXPECT_EQ(chosen(item), std::to_string(right)) << q;
    } else {
        // Keeps the chain complete: wording that no branch matches is a failure, not a skipped
        // question.
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

TEST(FactorRows, AnswersRecomputedAndEveryKindOverTheSeeds) {
    const std::vector<std::pair<std::string, std::set<std::string>>> rows = {
        {"五年级_下册_知识运用_因数和倍数_39", {"填空", "判断", "选择"}},
        {"五年级_下册_知识运用_2_5_3的倍数的特征_40", {"填空", "判断"}},
        {"五年级_下册_知识运用_质数和合数_41", {"填空", "判断", "选择"}},
        {"五年级_下册_知识运用_奇偶性_42", {"填空", "判断"}},
        {"五年级_下册_知识运用_因数与倍数_43", {"填空", "判断"}},
        {"五年级_下册_知识运用_最大公因数_56", {"填空", "判断", "选择"}},
        {"五年级_下册_知识运用_最小公倍数_58", {"填空", "判断", "选择"}},
    };
    for (const auto& [key, kinds] : rows)
        check_row(key, kinds, check_factor);
}

}  // namespace
}  // namespace qinghe::testing
