// 因数和倍数 of 五年级: factors, multiples, the 2, 5 and 3 tests, primes and composites,
// odd and even, greatest common factors and least common multiples.
#include <algorithm>
#include <string>

#include "core/number_theory.h"
#include "core/rational.h"
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// A number with at least four factors, so its list is worth writing.
std::int64_t with_factors(RandomEngine& random, int low, int high) {
    // Redraws until a number qualifies: 9 has only 1, 3 and 9 and is rejected, while 6 with 1, 2,
    // 3 and 6 passes. The range must contain at least one such number, or the loop never ends.
    for (;;) {
        const std::int64_t n = between(random, low, high);
        if (factors_of(n).size() >= 4)
            return n;
    }
}

Exercise factor_list(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::int64_t n = with_factors(random, 6, 72);
                Content q;
                q.number(n).text("的因数有");
                gap(q, joined_numbers(factors_of(n))).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise multiple_list(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int n = between(random, 2, 15);
                Content q;
                if (between(random, 0, 1) == 0) {
                    // The limit falls strictly between the last multiple listed and the next. With
                    // n=7, count=4 and an extra 3 it is 31, and the answer is 7, 14, 21, 28. n
                    // must be at least 2, or the range for the extra would be empty.
                    const int count = between(random, 3, 6);
                    // Never a multiple itself, so 以内 cannot be read two ways.
                    const int limit = n * count + between(random, 1, n - 1);
                    q.text("在").number(limit).text("以内，").number(n).text("的倍数有");
                    gap(q, joined_numbers(multiples_of(n, count))).text("。");
                } else {
                    // These answers need no search: the least multiple and the greatest factor of
                    // a number are both the number itself, and its least factor is 1.
                    q.number(n).text("的最小倍数是");
                    gap(q, std::to_string(n), 4).text("，").number(n).text("的最大因数是");
                    gap(q, std::to_string(n), 4).text("，最小因数是");
                    gap(q, "1", 4).text("。");
                }
                return fill_in(std::move(q));
            }};
}

// "a是b的因数" and "a是b的倍数", true in half the questions.
Exercise judge_factor(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int a = between(random, 2, 12);
                const bool divides = between(random, 0, 1) == 0;
                // Starting from a multiple and adding 1 to a-1 leaves exactly that remainder, so
                // the false case can never divide. For a=6, 24 becomes 29, with remainder 5. The
                // factor of at least 2 also keeps b larger than a.
                int b = a * between(random, 2, 9);
                if (!divides)
                    b += between(random, 1, a - 1);
                const bool factor_form = between(random, 0, 1) == 0;
                Content s;
                if (factor_form)
                    s.number(a).text("是").number(b).text("的因数。");
                else
                    s.number(b).text("是").number(a).text("的倍数。");
                return judgement(s, b % a == 0);
            }};
}

Exercise multiple_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                const int n = between(random, 3, 9);
                std::vector<Content> choices;
                choices.push_back(Content().number(n * between(random, 3, 12)));
                while (choices.size() < 4) {
                    const int m = between(random, 10, 99);
                    Content c;
                    c.number(m);
                    // Failing the divisibility test already rules out a clash with the first
                    // option, which is a multiple. The comparison with the options seen so far
                    // keeps the distractors from repeating one another.
                    bool fresh = m % n != 0;
                    for (const Content& seen : choices)
                        fresh = fresh && !(seen == c);
                    if (fresh)
                        choices.push_back(c);
                }
                return choice(random, Content().text("下面各数中，是").number(n).text("的倍数的是"),
                              choices);
            }};
}

struct Test {
    std::string_view words;
    int divisor;
};
// A combined test is stored as one divisor, the least common multiple of its parts: 10 for 2 and
// 5, 6 for 2 and 3, 30 for all three. The single tests must stay in the first three places,
// because judge_test draws only from those.
constexpr Test kTests[] = {{"2的倍数", 2},
                           {"5的倍数", 5},
                           {"3的倍数", 3},
                           {"既是2的倍数又是5的倍数", 10},
                           {"既是2的倍数又是3的倍数", 6},
                           {"同时是2、3、5的倍数", 30}};

// Numbers filtered by a test: at least one passes and one fails.
Exercise multiple_tests(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const Test& test = kTests[random_index(random, std::size(kTests))];
                for (;;) {
                    // The multiplier stops at 300 / divisor, so multiples stay within 300 like the
                    // plain draws. Both branches are cast to the same type so that the lambda
                    // yields std::int64_t.
                    std::vector<std::int64_t> numbers = distinct(6, [&] {
                        // Half of the draws multiples of the test, so it has answers.
                        return between(random, 0, 1) == 0
                                   ? static_cast<std::int64_t>(test.divisor) *
                                         between(random, 1, 300 / test.divisor)
                                   : static_cast<std::int64_t>(between(random, 10, 300));
                    });
                    std::vector<std::int64_t> passing;
                    // The plain draws can also happen to be multiples, so the answer is found by
                    // testing every number rather than by remembering how it was drawn.
                    for (std::int64_t n : numbers)
                        if (n % test.divisor == 0)
                            passing.push_back(n);
                    // Throws away the whole set when nothing or everything passes. The test itself
                    // was picked outside the loop and is kept.
                    if (passing.empty() || passing.size() == numbers.size())
                        continue;
                    Content q;
                    q.text("在")
                        .text(joined_numbers(numbers))
                        .text("中，")
                        .text(test.divisor < 10 ? "是" : "")  // 是5的倍数的有; 既是…又是…的有
                        .text(test.words)
                        .text("的有");
                    gap(q, joined_numbers(passing)).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

// "3□5是3的倍数，□里可以填( )": every digit that makes it so.
Exercise missing_digit(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int divisor = pick(random, std::vector<int>{3, 6, 9, 15});
                for (;;) {
                    const int hundreds = between(random, 1, 9);
                    // A multiple of 15 ends in 0 or 5, so most other endings would leave no digit
                    // to find. Fixing it at 5 leaves only the divisibility by 3 to decide.
                    const int ones = divisor == 15 ? 5 : between(random, 0, 9);
                    std::vector<std::int64_t> digits;
                    // Trying all ten digits finds every answer, including pairs such as 0 and 9.
                    // For 3□5 and divisor 3 the digits are 1, 4 and 7; for 4□5 and divisor 9 they
                    // are 0 and 9.
                    for (int d = 0; d <= 9; ++d)
                        if ((hundreds * 100 + d * 10 + ones) % divisor == 0)
                            digits.push_back(d);
                    // Happens with divisor 6 and an odd last digit, where no tens digit can help.
                    // The divisor is drawn before the loop, so redrawing does not favour divisors
                    // that succeed more often.
                    if (digits.empty())
                        continue;
                    Content q;
                    q.number(hundreds).text("□").number(ones).text("是").number(divisor).text(
                        "的倍数，□里可以填");
                    gap(q, joined_numbers(digits)).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

Exercise judge_test(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const Test& test = kTests[random_index(random, 3)];
                // The second draw may itself be a multiple, so the statement is judged by the
                // remainder and not by the branch taken. True statements therefore come up in more
                // than half of the questions.
                const int n = between(random, 0, 1) == 0 ? test.divisor * between(random, 4, 99)
                                                         : between(random, 20, 500);
                return judgement(Content().number(n).text("是").text(test.words).text("。"),
                                 n % test.divisor == 0);
            }};
}

Exercise primes_composites(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                if (between(random, 0, 3) == 0) {
                    // A whole ten, never prime, so 以内 cannot be read two ways.
                    const int limit = between(random, 1, 10) * 10;
                    std::int64_t largest_prime = limit;
                    // Walks down from the limit to the first prime. It must stop, since the
                    // smallest limit is 10 and 7 lies below it; a limit of 20 gives 19.
                    while (!is_prime(largest_prime))
                        --largest_prime;
                    q.number(limit).text("以内最大的质数是");
                    gap(q, std::to_string(largest_prime), 4).text("。");
                    return fill_in(std::move(q));
                }
                for (;;) {
                    std::vector<std::int64_t> numbers = distinct(
                        7, [&] { return static_cast<std::int64_t>(between(random, 1, 60)); });
                    std::sort(numbers.begin(), numbers.end());
                    std::vector<std::int64_t> primes, composites;
                    for (std::int64_t n : numbers) {
                        // The number 1 is neither prime nor composite, so it goes into neither
                        // list, though it may be among the numbers shown. A plain else here would
                        // wrongly count it as composite.
                        if (is_prime(n))
                            primes.push_back(n);
                        else if (is_composite(n))
                            composites.push_back(n);
                    }
                    // Both answers need at least two numbers. Nothing is written to q before this
                    // check passes, so a rejected draw leaves no text behind.
                    if (primes.size() < 2 || composites.size() < 2)
                        continue;
                    q.text("在").text(joined_numbers(numbers)).text("中，质数有");
                    gap(q, joined_numbers(primes)).text("，合数有");
                    gap(q, joined_numbers(composites)).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

Exercise judge_prime(int share) {
    return {"判断", share, [](RandomEngine& random) {
                // Odd numbers mostly: an odd composite is the one pupils take for a prime.
                int n = between(random, 1, 50) * 2 - 1;
                // One time in four the odd number is replaced by any from 1 to 100, which is the
                // only way an even number gets in.
                if (between(random, 0, 3) == 0)
                    n = between(random, 1, 100);
                const bool say_prime = between(random, 0, 1) == 0;
                // The two claims are not opposites: for 1 both are false. That is why each has its
                // own test instead of one being the negation of the other.
                return judgement(Content().number(n).text(say_prime ? "是质数。" : "是合数。"),
                                 say_prime ? is_prime(n) : is_composite(n));
            }};
}

Exercise prime_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                std::int64_t prime = between(random, 11, 97);
                while (!is_prime(prime))
                    prime = between(random, 11, 97);
                std::vector<Content> choices = {Content().number(prime)};
                while (choices.size() < 4) {
                    // 2m-1 covers the odd numbers from 5 to 97, and is_composite keeps those such
                    // as 9, 51 or 91. A composite can never equal the prime in first place, so the
                    // comparison below matters only among the distractors.
                    const int m = between(random, 3, 49) * 2 - 1;  // odd composites
                    Content c;
                    c.number(m);
                    bool fresh = is_composite(m);
                    for (const Content& seen : choices)
                        fresh = fresh && !(seen == c);
                    if (fresh)
                        choices.push_back(c);
                }
                return choice(random, Content("下面各数中，质数是"), choices);
            }};
}

// The parity of a sum or a product of three numbers, without working it out.
Exercise parity(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const bool sum = between(random, 0, 1) == 0;
                std::int64_t a = between(random, 101, 999), b = between(random, 101, 999),
                             c = between(random, 11, 99);
                Content q;
                q.text("不计算，判断")
                    .number(a)
                    .op(sum ? "+" : "×")
                    .number(b)
                    .op(sum ? "+" : "×")
                    .number(c)
                    .text(sum ? "的和是奇数还是偶数：" : "的积是奇数还是偶数：");
                // The parity is worked out from the real value. The sum is odd when an odd count
                // of its terms are odd, as in 101+203+11=315, while the product is odd only if all
                // three are. All values are positive, so the remainder is 0 or 1.
                const bool odd = sum ? (a + b + c) % 2 == 1 : (a * b * c) % 2 == 1;
                gap(q, odd ? "奇数" : "偶数").text("。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_parity(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int a = between(random, 10, 999), b = between(random, 10, 999);
                const bool sum = between(random, 0, 1) == 0;
                const bool say_odd = between(random, 0, 1) == 0;
                const std::int64_t value = sum ? a + b : static_cast<std::int64_t>(a) * b;
                // The statement is true when the actual parity and the claimed one agree,
                // including when both are even. 13×20=260 called even compares false with false
                // and gives true.
                return judgement(Content()
                                     .number(a)
                                     .op(sum ? "+" : "×")
                                     .number(b)
                                     .text(sum ? "的和是" : "的积是")
                                     .text(say_odd ? "奇数。" : "偶数。"),
                                 (value % 2 == 1) == say_odd);
            }};
}

// "既是36的因数，又是4的倍数的数有( )".
Exercise factor_and_multiple(int share) {
    return {"填空", share, [](RandomEngine& random) {
                for (;;) {
                    const std::int64_t n = with_factors(random, 12, 72);
                    const std::vector<std::int64_t> factors = factors_of(n);
                    const std::int64_t m = factors[random_index(random, factors.size())];
                    // With m=1 the second condition would exclude nothing, and with m equal to n
                    // only n would be left. At least four factors means at least two usable ones,
                    // so retrying comes to an end.
                    if (m < 2 || m == n)
                        continue;
                    std::vector<std::int64_t> both;
                    // Both m and n always qualify, so the answer holds at least two numbers. For
                    // n=36 and m=4 it is 4, 12 and 36.
                    for (std::int64_t f : factors)
                        if (f % m == 0)
                            both.push_back(f);
                    Content q;
                    q.text("既是").number(n).text("的因数，又是").number(m).text("的倍数的数有");
                    gap(q, joined_numbers(both)).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

// Two numbers below 100 with a common factor, neither a multiple of the other mostly.
std::pair<int, int> pair_for_gcd(RandomEngine& random) {
    const int g = between(random, 1, 12);
    for (;;) {
        const int a = between(random, 1, 9), b = between(random, 1, 9);
        // Because a and b share no factor, the greatest common factor of the returned pair is
        // exactly g: g=6 with 2 and 3 gives 12 and 18. The limits keep both numbers between 2 and
        // 99. One of a and b may be 1, and then one number is a multiple of the other.
        if (a != b && gcd(a, b) == 1 && a * g < 100 && b * g < 100 && a * g > 1 && b * g > 1)
            return {a * g, b * g};
    }
}

Exercise greatest_common_factor(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = pair_for_gcd(random);
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.number(a).text("和").number(b).text("的最大公因数是");
                    gap(q, std::to_string(gcd(a, b)), 4).text("。");
                } else {
                    q.number(a).text("和").number(b).text("的公因数有");
                    // For 12 and 18 the gaps take 1, 2, 3, 6 and then 6. When the two numbers
                    // share only the factor 1, the list is just 1.
                    gap(q, joined_numbers(common_factors(a, b))).text("，最大公因数是");
                    gap(q, std::to_string(gcd(a, b)), 4).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_gcd(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const auto [a, b] = pair_for_gcd(random);
                const std::int64_t g = gcd(a, b);
                const bool holds = between(random, 0, 1) == 0;
                // The false one names a smaller common factor, or the product for a lcm.
                std::int64_t said = g;
                if (!holds) {
                    const std::vector<std::int64_t> common = common_factors(a, b);
                    // Takes the second-to-last common factor, which relies on the list being in
                    // ascending order: for 12 and 18 it is 3. If 1 is the only one, the index
                    // would wrap below zero, so the product is used, such as 72 for 8 and 9.
                    // Neither can equal g.
                    said = common.size() > 1 ? common[common.size() - 2] : std::int64_t{a} * b;
                }
                return judgement(Content()
                                     .number(a)
                                     .text("和")
                                     .number(b)
                                     .text("的最大公因数是")
                                     .number(said)
                                     .text("。"),
                                 said == g);
            }};
}

std::pair<int, int> pair_for_lcm(RandomEngine& random) {
    for (;;) {
        const int a = between(random, 2, 18), b = between(random, 2, 18);
        // The cap of 120 rejects pairs such as 17 and 18, whose least common multiple is 306.
        // Unequal numbers from 2 up give a least common multiple of at least 4, which
        // least_common_multiple needs for its range up to l-1.
        if (a != b && lcm(a, b) <= 120)
            return {a, b};
    }
}

Exercise least_common_multiple(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const auto [a, b] = pair_for_lcm(random);
                const std::int64_t l = lcm(a, b);
                Content q;
                // The listing form is used only for l up to 75; larger values go to the plain
                // question.
                if (between(random, 0, 1) == 0 || l * 2 > 150) {
                    q.number(a).text("和").number(b).text("的最小公倍数是");
                    gap(q, std::to_string(l), 4).text("。");
                } else {
                    // The limit passes two to four common multiples without landing on one, so the
                    // strict comparison in the loop below loses nothing. With l=12, a multiplier
                    // of 3 and an extra 5 it is 41, and the list is 12, 24, 36.
                    const std::int64_t limit =
                        l * between(random, 2, 4) + between(random, 1, static_cast<int>(l) - 1);
                    std::vector<std::int64_t> common;
                    for (std::int64_t m = l; m < limit; m += l)
                        common.push_back(m);
                    q.text("在").number(limit).text("以内，").number(a).text("和").number(b).text(
                        "的公倍数有");
                    gap(q, joined_numbers(common)).text("，最小公倍数是");
                    gap(q, std::to_string(l), 4).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_lcm(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const auto [a, b] = pair_for_lcm(random);
                const std::int64_t l = lcm(a, b);
                // The false one is the product where the numbers share a factor, or twice it.
                const std::int64_t wrong = gcd(a, b) > 1 ? std::int64_t{a} * b : l * 2;
                const std::int64_t said = between(random, 0, 1) == 0 ? l : wrong;
                return judgement(Content()
                                     .number(a)
                                     .text("和")
                                     .number(b)
                                     .text("的最小公倍数是")
                                     .number(said)
                                     .text("。"),
                                 said == l);
            }};
}

Exercise gcd_lcm_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                const auto [a, b] = pair_for_gcd(random);
                const std::int64_t g = gcd(a, b), l = lcm(a, b);
                const bool greatest = between(random, 0, 1) == 0;
                // The first option is the one asked for and the second is its counterpart. They
                // always differ, because the numbers of the pair are unequal.
                std::vector<Content> choices = {Content().number(greatest ? g : l),
                                                Content().number(greatest ? l : g)};
                const std::int64_t third = std::int64_t{a} * b;
                // The product equals g times l, so it matches l whenever g is 1, and the question
                // then has only two options. 12 and 18 offer 6, 36 and 216; 8 and 9 offer just 1
                // and 72.
                if (third != g && third != l)
                    choices.push_back(Content().number(third));
                return choice(random,
                              Content().number(a).text("和").number(b).text(
                                  greatest ? "的最大公因数是" : "的最小公倍数是"),
                              choices);
            }};
}

}  // namespace

// Several builders serve more than one entry: 43 mixes ones from 39, 40 and 41 with its own
// factor_and_multiple, and gcd_lcm_choice appears under both 56 and 58. Changing such a builder
// changes all the entries that list it.
void register_factor_multiple(RowEntries& entries) {
    add_rows(
        entries, "五年级", "知识运用",
        {knowledge_entry(39, {.exercises = {factor_list(2), multiple_list(2), judge_factor(1),
                                            multiple_choice(1)}}),
         knowledge_entry(40, {.exercises = {multiple_tests(3), missing_digit(1), judge_test(1)}}),
         knowledge_entry(41,
                         {.exercises = {primes_composites(3), judge_prime(1), prime_choice(1)}}),
         knowledge_entry(42, {.exercises = {parity(3), judge_parity(1)}}),
         knowledge_entry(43,
                         {.exercises = {factor_and_multiple(2), factor_list(1), multiple_tests(1),
                                        primes_composites(1), judge_factor(1), judge_prime(1)}}),
         knowledge_entry(
             56, {.exercises = {greatest_common_factor(3), judge_gcd(1), gcd_lcm_choice(1)}}),
         knowledge_entry(
             58, {.exercises = {least_common_multiple(3), judge_lcm(1), gcd_lcm_choice(1)}})});
}

}  // namespace qinghe::concepts
