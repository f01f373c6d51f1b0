// 读数、写数、组成、比较、改写和近似数 of whole numbers, from 千以内 up to 千亿.
#include <algorithm>
#include <string>

#include "core/chinese_number.h"
#include "core/number_text.h"
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// The numbers of a row: from `fewest` to `most` digits.
struct Digits {
    // Both bounds are digit counts, not values, and both are inclusive, so {2, 4} covers 10 to
    // 9999. The fewest must not exceed the most, because the pair goes straight to between as a
    // range.
    int fewest = 3;
    int most = 3;
};

// Picks a length within the span first and then a number of that length, so short numbers come up
// as readily as long ones. A single draw over the whole value range would give mostly the longest
// length. The last argument is handed on to draw_digits; callers pass 2 where the question depends
// on zeros and 0 in nearest_round.
std::int64_t draw(RandomEngine& random, Digits span, int zero_in_three = 1) {
    return draw_digits(random, between(random, span.fewest, span.most), zero_in_three);
}

// Counts the characters of the decimal text, so it holds for n of zero or more; a minus sign would
// be counted as a digit. Zero itself has one digit.
int digit_count(std::int64_t n) {
    return static_cast<int>(std::to_string(n).size());
}

// Ten to the k in 64-bit integers, which is exact up to k = 18. For k of zero or less the loop
// does not run and the result is 1.
std::int64_t power(int k) {
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// Places are counted from the right starting at 0, so digit_at(5030, 1) is 5030 / 10 % 10 = 3. A
// place above the top digit gives 0. The same numbering is used for counting_unit_name and
// place_name throughout.
int digit_at(std::int64_t n, int k) {
    return static_cast<int>(n / power(k) % 10);
}

// 十万 and 十 are said without 一 in "10个十万是一百万"; every other unit with it.
std::string unit_words(int k) {
    // The prefix test also catches compound names such as 十万, and the ones unit is already 一, so
    // neither gets a second 一 in front.
    const std::string name(counting_unit_name(k));
    return name.starts_with("十") || name == "一" ? name : "一" + name;
}

// The number with one zero moved next to a digit it was beside: the readings pupils
// confuse (306 and 360). The same number when it has no zero to move.
std::int64_t zero_moved(RandomEngine& random, std::int64_t n) {
    // Works on the text because moving a zero means exchanging two neighbouring characters. In 306
    // the only usable exchange is between the 0 and the 6, which gives 360.
    std::string digits = std::to_string(n);
    std::vector<std::size_t> swaps;
    // A position qualifies when exactly one of the two neighbours is a zero, so the exchange is
    // sure to change the number. The pair at the front is left out when its second digit is 0,
    // since the exchange would put the zero first and shorten the number.
    for (std::size_t i = 1; i < digits.size(); ++i)
        if ((digits[i] == '0') != (digits[i - 1] == '0') && !(i == 1 && digits[i] == '0'))
            swaps.push_back(i);
    // This happens with zeros too: in 300 the first pair is excluded and the second is two zeros.
    // Callers therefore have to compare the result with n instead of assuming that it changed.
    if (swaps.empty())
        return n;
    const std::size_t i = pick(random, swaps);
    std::swap(digits[i], digits[i - 1]);
    return std::stoll(digits);
}

// Counts 零 in the finished reading rather than zeros among the digits, because a run of zeros is
// read once and zeros at the end of a group of four are not read. By the usual rules 5003 has two
// zeros but one 零.
int zeros_read(std::int64_t n) {
    const std::string words = chinese_reading(n);
    int count = 0;
    // Stepping on by one byte is enough: the search resumes inside the character just found, where
    // no new match can begin.
    for (std::size_t at = words.find("零"); at != std::string::npos; at = words.find("零", at + 1))
        ++count;
    return count;
}

Exercise reading(int share, Digits span) {
    // The span is captured by value because the lambda runs after this function has returned. The
    // other exercises here capture their parameters the same way.
    return {"填空", share, [span](RandomEngine& random) {
                const std::int64_t n = draw(random, span);
                Content q;
                q.number(n).text("读作");
                gap(q, chinese_reading(n)).text("。");
                return fill_in(std::move(q));
            }};
}

// The mirror of reading: the words are given and the digits are the answer. The answer is plain
// to_string text without any grouping.
Exercise writing(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                const std::int64_t n = draw(random, span);
                Content q;
                q.text(chinese_reading(n)).text("写作");
                gap(q, std::to_string(n)).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise zeros_to_read(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                // Asks for 2 instead of the default 1, as the question is about zeros. A number
                // without any is still accepted, and its answer is then 0.
                const std::int64_t n = draw(random, span, 2);
                Content q;
                q.text("读").number(n).text("时，要读出");
                gap(q, std::to_string(zeros_read(n)), 4).text("个“零”。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_reading(int share, Digits span) {
    return {"判断", share, [span](RandomEngine& random) {
                std::int64_t n = draw(random, span);
                // The false statement is made by moving a zero, so the number needs one. The loop
                // can end only if the span allows numbers of two or more digits.
                while (std::to_string(n).find('0') == std::string::npos)
                    n = draw(random, span);
                const bool holds = between(random, 0, 1) == 0;
                // The truth of the statement is taken from read == n and not from holds. When
                // zero_moved finds nothing to move, as with 300, the statement stays true although
                // a false one was wanted, and it must be marked as true.
                const std::int64_t read = holds ? n : zero_moved(random, n);
                return judgement(
                    Content().number(n).text("读作").text(chinese_reading(read)).text("。"),
                    read == n);
            }};
}

Exercise judge_writing(int share, Digits span) {
    return {"判断", share, [span](RandomEngine& random) {
                std::int64_t n = draw(random, span);
                while (std::to_string(n).find('0') == std::string::npos)
                    n = draw(random, span);
                const bool holds = between(random, 0, 1) == 0;
                // Here the words belong to n and the digits may be the altered ones, the reverse
                // of judge_reading. The answer again comes from comparing the two numbers, for the
                // same reason.
                const std::int64_t written = holds ? n : zero_moved(random, n);
                return judgement(
                    Content().text(chinese_reading(n)).text("写作").number(written).text("。"),
                    written == n);
            }};
}

// Exactly one of three numbers, each with a zero, reads no 零 (or reads them all).
Exercise no_zero_read(int share, Digits span) {
    return {"选择", share, [span](RandomEngine& random) {
                // Chooses which way the question is put: true looks for the number that reads no
                // 零, false for the one that does read it.
                const bool none = between(random, 0, 1) == 0;
                // Draws until a number falls in the requested group. With none true, the right
                // number must have zeros_read of 0 (360, for example) and the wrong ones more than
                // 0 (306); with none false the two groups change places.
                auto wanted = [&](bool right) {
                    for (;;) {
                        const std::int64_t n = draw(random, span, 2);
                        // A number without any zero digit would trivially read no 零, so it is
                        // passed over in both groups.
                        if (std::to_string(n).find('0') == std::string::npos)
                            continue;
                        if ((zeros_read(n) == 0) == (right == none))
                            return n;
                    }
                };
                const std::int64_t right = wanted(true);
                // The wrong numbers come from the opposite group to the right one, so they cannot
                // equal it. Only the two wrong ones can coincide, which the loop below rules out.
                std::int64_t a = wanted(false), b = wanted(false);
                while (b == a)
                    b = wanted(false);
                // The right option goes first in the list given to choice, as it does in
                // largest_of and units_choice. Keep that order when changing the options.
                return choice(random,
                              Content(none ? "下面各数中，读数时一个“零”也不读的是"
                                           : "下面各数中，读数时要读出“零”的是"),
                              {Content().number(right), Content().number(a), Content().number(b)});
            }};
}

// A number of two or three nonzero places: "由5个千万、3个十万和8个百组成的数是( )".
Exercise composed(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                // The top place is one less than the length, since places start at 0. It is fixed
                // first so that the number has the chosen length. The span must allow at least two
                // digits, or there would be no room for a second place.
                const int top = between(random, span.fewest, span.most) - 1;
                const int places = between(random, 2, std::min(3, top + 1));
                std::vector<int> ks = {top};
                // Fills the remaining places below the top, skipping repeats. It ends because
                // places is capped at top + 1, the number of places there are.
                while (static_cast<int>(ks.size()) < places) {
                    const int k = between(random, 0, top - 1);
                    if (std::find(ks.begin(), ks.end(), k) == ks.end())
                        ks.push_back(k);
                }
                // Reverse iterators sort from high to low, so the parts are named in the order in
                // which the number is read.
                std::sort(ks.rbegin(), ks.rend());
                std::int64_t n = 0;
                Content q;
                q.text("由");
                for (std::size_t i = 0; i < ks.size(); ++i) {
                    const int d = between(random, 1, 9);
                    // Digits run from 1 to 9, so no part is empty and the places left out become
                    // the zeros. With places 7, 5 and 2 and digits 5, 3 and 8 the sum is 50000000
                    // + 300000 + 800 = 50300800. The product is 64-bit because power returns
                    // int64_t.
                    n += d * power(ks[i]);
                    if (i > 0)
                        q.text(i + 1 == ks.size() ? "和" : "、");
                    q.number(d).text("个").text(counting_unit_name(ks[i]));
                }
                q.text("组成的数是");
                gap(q, std::to_string(n)).text("，读作");
                gap(q, chinese_reading(n)).text("。");
                return fill_in(std::move(q));
            }};
}

// "5030里面有( )个千和( )个十": the nonzero places of a number.
Exercise decomposed(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                std::int64_t n = draw(random, span, 2);
                Content q;
                q.number(n).text("是由");
                bool first = true;
                const int top = digit_count(n) - 1;
                std::vector<int> ks;
                // Collects the nonzero places from the top down before any text is written,
                // because the loop below has to know which part is the last to put 和 before it.
                // For 5030 the list is 3, 1, giving 5个千和3个十.
                for (int k = top; k >= 0; --k)
                    if (digit_at(n, k) != 0)
                        ks.push_back(k);
                for (std::size_t i = 0; i < ks.size(); ++i) {
                    if (!first)
                        q.text(i + 1 == ks.size() ? "和" : "、");
                    first = false;
                    gap(q, std::to_string(digit_at(n, ks[i])), 4)
                        .text("个")
                        .text(counting_unit_name(ks[i]));
                }
                q.text("组成的。");
                return fill_in(std::move(q));
            }};
}

// "50300800中的“3”在( )位上，表示( )个( )": a digit that stands once in the number.
Exercise place_of_digit(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                for (;;) {
                    const std::int64_t n = draw(random, span);
                    const std::string digits = std::to_string(n);
                    // The place is counted from the right while the text is indexed from the left,
                    // hence the reversed index on the next line. In 50300800 with k = 5 the index
                    // is 8 - 1 - 5 = 2, the digit 3.
                    const int k = between(random, 0, digit_count(n) - 1);
                    const char d = digits[digits.size() - 1 - static_cast<std::size_t>(k)];
                    // A repeated digit would leave it unclear which one is meant, and a zero
                    // stands for no units. In either case both the number and the place are drawn
                    // afresh.
                    if (d == '0' || std::count(digits.begin(), digits.end(), d) != 1)
                        continue;
                    Content q;
                    q.number(n).text("中的“").text(std::string(1, d)).text("”在");
                    gap(q, std::string(place_name(k))).text("上，表示");
                    gap(q, std::string(1, d), 4).text("个");
                    gap(q, std::string(counting_unit_name(k)), 4).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

// Two numbers of the span, often of the same length and differing in one place.
Exercise compare_sizes(int share, Digits span) {
    return {"比大小", share, [span](RandomEngine& random) {
                const std::int64_t a = draw(random, span);
                std::int64_t b = a;
                if (between(random, 0, 2) == 0) {
                    b = draw(random, span);
                } else {
                    // The top place is left out, so changing the digit cannot turn it into 0 and
                    // shorten the number. This needs a to have at least two digits.
                    const int k = between(random, 0, digit_count(a) - 2);
                    const int d = digit_at(a, k);
                    // Draws one of the nine digits other than d: values below d stay and the rest
                    // move up by one. With d = 4, 0 to 3 are kept and 4 to 8 become 5 to 9.
                    int e = between(random, 0, 8);
                    if (e >= d)
                        ++e;
                    // Replaces one digit by adding the difference at its place. For a = 352, k = 1
                    // and e = 7 this is 352 + 2 * 10 = 372.
                    b = a + (e - d) * power(k);
                }
                // Only the separate draw can give the same number twice. The neighbour above is
                // used unless it would have more digits than the span allows: 999 in a span of
                // three digits goes to 998. After this the two differ, so the answer needs just 1
                // or -1.
                if (b == a)
                    b = a + 1 <= power(span.most) - 1 ? a + 1 : a - 1;
                return compare_question(Content().number(a), Content().number(b), a > b ? 1 : -1);
            }};
}

// Four numbers of the same digits in different orders, to put in order.
Exercise put_in_order(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                // At least four digits are used even if the span starts lower, so span.most must
                // be 4 or more.
                const int length = between(random, std::max(span.fewest, 4), span.most);
                std::string digits = std::to_string(draw_digits(random, length, 1));
                // A zero and two different other digits give at least six orders, enough
                // for four different numbers.
                auto enough_orders = [](const std::string& d) {
                    // Gathers the different nonzero digits. The tightest case with four digits is
                    // two zeros and two others, such as 0, 0, 3, 5: 3 or 5 must lead, and the
                    // remaining digits have three orders behind each, six numbers in all.
                    std::string others;
                    for (char c : d)
                        if (c != '0' && others.find(c) == std::string::npos)
                            others += c;
                    return d.find('0') != std::string::npos && others.size() >= 2;
                };
                while (!enough_orders(digits))
                    digits = std::to_string(draw_digits(random, length, 1));
                const std::vector<std::int64_t> numbers = distinct(4, [&] {
                    // Each candidate starts from a copy of the same digits, so the numbers share
                    // both length and digits and can be told apart only by comparing place by
                    // place.
                    std::string d = digits;
                    for (;;) {
                        // Shuffles from the back, exchanging each position with one at or before
                        // it. The bound i + 1 lets a digit stay where it is. A result with a
                        // leading zero is shuffled again, as it would turn into a shorter number.
                        for (std::size_t i = d.size() - 1; i > 0; --i)
                            std::swap(d[i],
                                      d[random_index(random, static_cast<std::uint32_t>(i + 1))]);
                        if (d[0] != '0')
                            return std::stoll(d);
                    }
                });
                const bool down = between(random, 0, 1) == 0;
                // Sorts a copy, because the question shows the numbers in the order in which they
                // were drawn and only the answer is in order.
                std::vector<std::int64_t> sorted = numbers;
                std::sort(sorted.begin(), sorted.end());
                if (down)
                    std::reverse(sorted.begin(), sorted.end());
                Content q;
                q.text("把")
                    .text(joined_numbers(numbers))
                    .text(down ? "按从大到小" : "按从小到大")
                    .text("的顺序排列：");
                gap(q, joined_numbers(sorted, down ? ">" : "<")).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise largest_of(int share, Digits span) {
    return {"选择", share, [span](RandomEngine& random) {
                const bool largest = between(random, 0, 1) == 0;
                // One length is drawn for all four numbers, so counting digits does not give the
                // answer away.
                const int length = between(random, span.fewest, span.most);
                std::vector<std::int64_t> numbers =
                    distinct(4, [&] { return draw_digits(random, length, 1); });
                std::sort(numbers.begin(), numbers.end());
                // Brings the wanted number to the front, where choice takes the right option: the
                // largest after reversing, the smallest otherwise.
                if (largest)
                    std::reverse(numbers.begin(), numbers.end());
                std::vector<Content> choices;
                for (std::int64_t n : numbers)
                    choices.push_back(Content().number(n));
                return choice(random,
                              Content(largest ? "下面各数中最大的是" : "下面各数中最小的是"),
                              choices);
            }};
}

// "把2650000改写成用“万”作单位的数是( )万": n a whole number of units.
Exercise rewritten(int share, Digits span, int unit_power) {
    return {
        "填空", share, [span, unit_power](RandomEngine& random) {
            // At least one digit must stand above the unit's zeros, hence unit_power + 1. With {5,
            // 12} and unit_power 8 the lengths run from 9 to 12. The span must reach that far up.
            const int length = between(random, std::max(span.fewest, unit_power + 1), span.most);
            // Draws only the leading digits and appends the zeros by multiplying, so the division
            // by the unit comes out whole. Length 7 with unit_power 4 draws three digits, say 265,
            // and gives 2650000, that is 265万.
            const std::int64_t n = draw_digits(random, length - unit_power, 1) * power(unit_power);
            const std::string unit(counting_unit_name(unit_power));
            Content q;
            // Two questions in three go from digits to the unit; the rest give the short form and
            // ask for it to be written out in full.
            if (between(random, 0, 2) != 0) {
                q.text("把").number(n).text("改写成用“").text(unit).text("”作单位的数是");
                gap(q, in_unit_text(n, power(unit_power)) + unit, 8).text("。");
            } else {
                q.text(in_unit_text(n, power(unit_power))).text(unit).text("=");
                gap(q, std::to_string(n), 12).text("。");
            }
            return fill_in(std::move(q));
        }};
}

// The false one is off by a zero: 2650000 is not 2650万.
Exercise judge_rewritten(int share, Digits span, int unit_power) {
    return {
        "判断", share, [span, unit_power](RandomEngine& random) {
            const int length = between(random, std::max(span.fewest, unit_power + 1), span.most);
            const std::int64_t n = draw_digits(random, length - unit_power, 1) * power(unit_power);
            const bool holds = between(random, 0, 1) == 0;
            // The false value divides by a unit ten or a hundred times too small. For 2650000 and
            // 万 it divides by 1000 or 100 and says 2650万 or 26500万. This needs unit_power to be at
            // least 2.
            const std::string said = in_unit_text(
                n, power(unit_power + (holds ? 0 : pick(random, std::vector<int>{-1, -2}))));
            return judgement(Content()
                                 .number(n)
                                 .text("改写成用“")
                                 .text(counting_unit_name(unit_power))
                                 .text("”作单位的数是")
                                 .text(said)
                                 .text(counting_unit_name(unit_power))
                                 .text("。"),
                             said == in_unit_text(n, power(unit_power)));
        }};
}

// 改写 with decimals of the unit: 486000000 = 4.86亿.
Exercise rewritten_with_decimals(int share, int unit_power) {
    return {"填空", share, [unit_power](RandomEngine& random) {
                const int places = between(random, 1, 3);
                // One or two digits stand before the decimal point, and places digits at most
                // after it.
                const int length = unit_power + between(random, 1, 2);
                std::int64_t n = 0;
                // Starting from 0 makes the loop run at least once, and it repeats while the
                // number is a whole count of units. With unit_power 8, one digit in front and two
                // places, it draws three digits, say 486, times 10^6. A draw of 400 would be 4亿
                // and is drawn again; 480 is kept and has just one decimal. unit_power must be at
                // least 3, the largest value of places.
                while (n % power(unit_power) == 0)
                    n = draw_digits(random, length - unit_power + places, 1) *
                        power(unit_power - places);
                const std::string unit(counting_unit_name(unit_power));
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.text("把").number(n).text("改写成用“").text(unit).text("”作单位的数是");
                    gap(q, in_unit_text(n, power(unit_power)) + unit, 8).text("。");
                } else {
                    q.text(in_unit_text(n, power(unit_power))).text(unit).text("=");
                    gap(q, std::to_string(n), 12).text("。");
                }
                return fill_in(std::move(q));
            }};
}

// 省略万位(亿位)后面的尾数: n not a whole number of units, so the answer is an ≈.
std::int64_t not_whole_of(RandomEngine& random, Digits span, int unit_power) {
    for (;;) {
        // Keeps at least one digit above the unit, so there is something left once the tail is
        // dropped.
        const int length = between(random, std::max(span.fewest, unit_power + 1), span.most);
        const std::int64_t n = draw_digits(random, length, 1);
        if (n % power(unit_power) != 0 && round_to_place(n, power(unit_power)) != 0)
            return n;
    }
}

Exercise approximated(int share, Digits span, int unit_power) {
    return {"填空", share, [span, unit_power](RandomEngine& random) {
                const std::int64_t n = not_whole_of(random, span, unit_power);
                const std::string unit(counting_unit_name(unit_power));
                // The rounded value is still a full number, a multiple of the unit, so
                // in_unit_text writes it without decimals. 2654321 becomes 2650000 and is given as
                // 265万. Rounding may also carry: 99996000 becomes 100000000, which is 10000万.
                const std::int64_t near = round_to_place(n, power(unit_power));
                Content q;
                // Two wordings of the same question; the answer text is built identically in both,
                // with the unit inside the gap.
                if (between(random, 0, 1) == 0) {
                    q.text("把")
                        .number(n)
                        .text("省略")
                        .text(place_name(unit_power))
                        .text("后面的尾数约是");
                    gap(q, in_unit_text(near, power(unit_power)) + unit, 8).text("。");
                } else {
                    q.number(n).text("≈");
                    gap(q, in_unit_text(near, power(unit_power)) + unit, 8)
                        .text("（省略")
                        .text(place_name(unit_power))
                        .text("后面的尾数）");
                }
                return fill_in(std::move(q));
            }};
}

// 四舍五入到 a place below the number's top.
Exercise rounded_to_place(int share, Digits span, int lowest_place) {
    return {"填空", share, [span, lowest_place](RandomEngine& random) {
                for (;;) {
                    const std::int64_t n = draw(random, span);
                    // Stops one place below the top digit, so the leading part does not vanish in
                    // the rounding. For 48372 and lowest_place 2 the place is 2 or 3, with answers
                    // 48400 and 48000.
                    const int k = between(random, lowest_place, digit_count(n) - 2);
                    // A number already ending in k zeros has nothing to round, so 约是 would be
                    // wrong for it; number and place are then drawn again.
                    if (k < lowest_place || n % power(k) == 0)
                        continue;
                    Content q;
                    q.text("把").number(n).text("四舍五入到").text(place_name(k)).text("约是");
                    gap(q, std::to_string(round_to_place(n, power(k))), 10).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

Exercise judge_approximation(int share, Digits span, int unit_power) {
    return {"判断", share, [span, unit_power](RandomEngine& random) {
                const std::int64_t n = not_whole_of(random, span, unit_power);
                // Divided down to a count of units, so that it can be compared with the cut value
                // n / power(unit_power) below.
                const std::int64_t near = round_to_place(n, power(unit_power)) / power(unit_power);
                // The false one: the number cut instead of rounded, or rounded the other way.
                std::int64_t said = near;
                const bool holds = between(random, 0, 1) == 0;
                // When the number was rounded down, cutting gives the right answer, so the false
                // one is a unit higher: 2654321 gives 265 and the statement says 266. When it was
                // rounded up, the cut value is the false one: 2657000 gives 266 and the statement
                // says 265. Either way it differs from near.
                if (!holds)
                    said = n / power(unit_power) == near ? near + 1 : n / power(unit_power);
                const std::string unit(counting_unit_name(unit_power));
                return judgement(Content()
                                     .text("把")
                                     .number(n)
                                     .text("省略")
                                     .text(place_name(unit_power))
                                     .text("后面的尾数约是")
                                     .number(said)
                                     .text(unit)
                                     .text("。"),
                                 said == near);
            }};
}

// 整百数 or 整千数 nearest to a number (the units before 四舍五入 is taught).
Exercise nearest_round(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                for (;;) {
                    const std::int64_t n = draw(random, span, 0);
                    // Only 2 and 3 have a wording below, 整百数 and 整千数, so the span must stay within
                    // three and four digits.
                    const int k = between(random, 2, digit_count(n) - 1);
                    // Skips numbers that are already round and those exactly halfway, which have
                    // two nearest answers: 3450 lies as close to 3400 as to 3500. What remains has
                    // a single nearest value, so round_to_place gives it, for example 4400 or 4000
                    // for 4372.
                    if (n % power(k) == 0 || n % power(k) == power(k) / 2)
                        continue;
                    Content q;
                    q.text("与")
                        .number(n)
                        .text("最接近的")
                        .text(k == 2 ? "整百数" : "整千数")
                        .text("是");
                    gap(q, std::to_string(round_to_place(n, power(k)))).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

// The largest and smallest numbers of a length, or of four digit cards.
Exercise largest_smallest(int share, Digits span) {
    return {"填空", share, [span](RandomEngine& random) {
                // Raises the lower bound to 3, so a span of {2, 4} asks about three or four
                // digits. The cards below are different digits, which limits the length to 10.
                const int length = between(random, std::max(3, span.fewest), span.most);
                Content q;
                // One question in four asks about all numbers of a length. For four digits the
                // answers are 9999, 1000 and 8999.
                if (between(random, 0, 3) == 0) {
                    const std::int64_t largest = power(length) - 1;
                    const std::int64_t smallest = power(length - 1);
                    q.text("最大的").text(chinese_reading(length)).text("位数是");
                    gap(q, std::to_string(largest))
                        .text("，最小的")
                        .text(chinese_reading(length))
                        .text("位数是");
                    gap(q, std::to_string(smallest)).text("，它们相差");
                    gap(q, std::to_string(largest - smallest)).text("。");
                    return fill_in(std::move(q));
                }
                // Different digit cards, one of them 0 in half the questions.
                std::vector<std::int64_t> cards = distinct(
                    length, [&] { return static_cast<std::int64_t>(between(random, 0, 9)); });
                std::string high, low;
                // The cards are shown in the order drawn, so the sorting is done on a copy.
                std::vector<std::int64_t> sorted = cards;
                std::sort(sorted.rbegin(), sorted.rend());
                for (std::int64_t c : sorted)
                    high += static_cast<char>('0' + c);
                low = std::string(high.rbegin(), high.rend());
                // A number cannot begin with 0, so the smallest nonzero card takes its place and
                // the 0 moves to second. Cards 0, 3, 5, 8 give 8530 as the largest and 0358,
                // turned into 3058, as the smallest. The cards all differ, so the second digit is
                // sure not to be 0.
                if (low[0] == '0')
                    std::swap(low[0], low[1]);
                q.text("用")
                    .text(joined_numbers(cards))
                    .text("组成的")
                    .text(chinese_reading(length))
                    .text("位数中，最大的是");
                gap(q, high).text("，最小的是");
                gap(q, low).text("。");
                return fill_in(std::move(q));
            }};
}

// 计数单位 and 数位: 10个一万是十万, 一亿里面有100个一百万, 从右边起第五位是万位.
Exercise counting_units(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            Content q;
            switch (between(random, 0, 3)) {
                case 0: {
                    // Stops at 10 because the answer names the next unit up, and 11, 千亿, is the
                    // highest place used here. The default case has the same limit for the same
                    // reason.
                    const int k = between(random, 0, 10);
                    q.text("10个").text(unit_words(k)).text("是");
                    gap(q, unit_words(k + 1)).text("。");
                    break;
                }
                case 1: {
                    const int j = between(random, 2, 11);
                    // The smaller unit lies one to three places below the larger, so the answer is
                    // 10, 100 or 1000. For j = 8 and k = 6 it is 100.
                    const int k = between(random, std::max(0, j - 3), j - 1);
                    q.text(unit_words(j)).text("里面有");
                    gap(q, std::to_string(power(j - k))).text("个").text(unit_words(k)).text("。");
                    break;
                }
                case 2: {
                    // Places start at 0 in the code while pupils count from 1, hence k + 1 in the
                    // gap: k = 4 is the fifth place, 万位.
                    const int k = between(random, 0, 11);
                    q.text("从右边起，第");
                    gap(q, std::to_string(k + 1), 4).text("位是").text(place_name(k)).text("。");
                    break;
                }
                default: {
                    const int k = between(random, 0, 10);
                    q.text(place_name(k)).text("左边的一位是");
                    gap(q, std::string(place_name(k + 1))).text("，它的计数单位是");
                    gap(q, std::string(counting_unit_name(k + 1))).text("。");
                    break;
                }
            }
            return fill_in(std::move(q));
        }};
}

// Units up to 10^top.
Exercise judge_units(int share, int top) {
    return {"判断", share, [top](RandomEngine& random) {
                const int j = between(random, 1, top);
                // The units lie one or two places apart, so a true count is 10 or 100.
                const int k = between(random, std::max(0, j - 2), j - 1);
                const bool holds = between(random, 0, 1) == 0;
                // A false count has one zero too many or too few. For neighbouring units it is 100
                // or 1, for units two places apart 1000 or 10, so it cannot match the true count.
                const int said = holds ? j - k : j - k + (between(random, 0, 1) == 0 ? 1 : -1);
                const std::int64_t times = said <= 0 ? 1 : power(said);
                return judgement(Content()
                                     .text(unit_words(j))
                                     .text("里面有")
                                     .number(times)
                                     .text("个")
                                     .text(unit_words(k))
                                     .text("。"),
                                 power(j - k) == times);
            }};
}

Exercise units_choice(int share, int top) {
    return {"选择", share, [top](RandomEngine& random) {
                // Starting at 3 leaves at least three smaller units, enough for the right option
                // and two wrong ones.
                const int j = between(random, 3, top);
                const int k = j - between(random, 1, 3);
                // Prefers the unit just above the right one, as long as it is still smaller than
                // the unit in the stem; otherwise it takes the one below.
                const int other_a = k + 1 <= j - 1 ? k + 1 : k - 1;
                int other_b = k - 1 >= 0 && k - 1 != other_a ? k - 1 : k + 2;
                // Applies when k is directly below j: the first wrong option is then already k - 1
                // and k + 2 lies above j. For j = 4 and k = 3 the options become places 3, 2 and
                // 1. The result is not negative, since j is at least 3. For j = 3 and k = 0 the
                // options are 0, 1 and 2 without this step.
                if (other_b == other_a || other_b >= j)
                    other_b = k - 2;
                std::vector<Content> choices = {Content(unit_words(k)),
                                                Content(unit_words(other_a)),
                                                Content(unit_words(other_b))};
                Content stem;
                stem.text(unit_words(j)).text("是").number(power(j - k)).text("个");
                return choice(random, stem, choices);
            }};
}

constexpr Digits kHundreds{3, 3};
constexpr Digits kThousands{4, 4};
constexpr Digits kBelowWan{2, 4};
// Five to eight digits, from 10000 to 99999999, so a question in 万 has at least one digit in front
// of the unit.
constexpr Digits kBelowYi{5, 8};
// Nine to twelve digits, from 一亿 up to the 千亿 place, so 亿 can serve as the unit throughout the
// span.
constexpr Digits kAboveYi{9, 12};
constexpr Digits kLarge{5, 12};

}  // namespace

// Builds the rows for both grades. The first number in most exercise calls is the share, followed
// by the span; the spans must meet the limits of the exercises they are given to. nearest_round,
// for instance, can only word 整百数 and 整千数, so it gets four-digit numbers.
void register_number_reading(RowEntries& entries) {
    add_rows(entries, "二年级", "知识运用",
             {knowledge_entry(
                  81, {.exercises = {reading(2, kHundreds), writing(2, kHundreds),
                                     decomposed(1, kHundreds), compare_sizes(2, kHundreds),
                                     judge_reading(1, kHundreds), no_zero_read(1, kHundreds)}}),
              knowledge_entry(
                  82, {.exercises = {composed(2, kThousands), reading(2, kThousands),
                                     writing(2, kThousands), place_of_digit(1, kThousands),
                                     judge_writing(1, kThousands), no_zero_read(1, kThousands)}}),
              knowledge_entry(
                  84, {.exercises = {largest_smallest(2, kBelowWan), nearest_round(2, kThousands),
                                     compare_sizes(2, kThousands), put_in_order(1, kThousands),
                                     largest_of(1, kThousands)}})});
    // The trailing 4 and 8 are powers of ten for the unit, 万 and 亿. For judge_units and
    // units_choice the last number is the highest unit instead: 8 stops at 亿 and 11 reaches 千亿. In
    // rounded_to_place it is the lowest place, 2 for 百位 and 5 for 十万位.
    add_rows(
        entries, "四年级", "知识运用",
        {knowledge_entry(
             9, {.exercises = {composed(3, kBelowYi), place_of_digit(2, kBelowYi),
                               decomposed(1, kBelowYi), judge_units(1, 8), units_choice(1, 8)}}),
         knowledge_entry(10, {.exercises = {reading(3, kBelowYi), writing(2, kBelowYi),
                                            zeros_to_read(1, kBelowYi), judge_reading(1, kBelowYi),
                                            no_zero_read(1, kBelowYi)}}),
         knowledge_entry(11, {.exercises = {compare_sizes(3, kBelowYi), put_in_order(2, kBelowYi),
                                            largest_of(1, kBelowYi)}}),
         knowledge_entry(
             12, {.exercises = {rewritten(3, kBelowYi, 4), judge_rewritten(1, kBelowYi, 4)}}),
         knowledge_entry(
             13, {.exercises = {approximated(3, kBelowYi, 4), rounded_to_place(2, kBelowYi, 2),
                                judge_approximation(1, kBelowYi, 4)}}),
         knowledge_entry(
             14, {.exercises = {counting_units(3), judge_units(1, 11), units_choice(1, 11)}}),
         knowledge_entry(15,
                         {.exercises = {reading(3, kAboveYi), zeros_to_read(1, kAboveYi),
                                        judge_reading(1, kAboveYi), no_zero_read(1, kAboveYi)}}),
         knowledge_entry(
             16, {.exercises = {writing(3, kAboveYi), rewritten(2, kAboveYi, 8),
                                judge_writing(1, kAboveYi), judge_rewritten(1, kAboveYi, 8)}}),
         knowledge_entry(
             17, {.exercises = {approximated(3, kAboveYi, 8), rounded_to_place(1, kAboveYi, 5),
                                judge_approximation(1, kAboveYi, 8)}}),
         knowledge_entry(18,
                         {.exercises = {composed(2, kLarge), reading(1, kLarge), writing(1, kLarge),
                                        rewritten(1, kLarge, 4), approximated(1, kAboveYi, 8),
                                        compare_sizes(1, kLarge), judge_reading(1, kLarge)}}),
         knowledge_entry(
             83, {.exercises = {rewritten_with_decimals(3, 8), rewritten_with_decimals(2, 4),
                                rewritten(1, kLarge, 8), judge_approximation(1, kAboveYi, 8)}})});
}

}  // namespace qinghe::concepts
