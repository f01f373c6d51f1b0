// 小数的认识、意义、读写、性质、比较、小数点移动、近似数, 循环小数 and 负数.
#include <algorithm>
#include <string>

#include "core/chinese_number.h"
#include "core/fraction_forms.h"
#include "core/rational.h"
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// A decimal of `places` places (its last digit not 0) with a whole part below `whole_below`.
Decimal draw_decimal(RandomEngine& random, int places, int whole_below) {
    const std::int64_t scale = power_of_ten(places);
    for (;;) {
        // The part after the point runs from 1 to scale - 1, so it is never zero and the value is
        // never whole; callers that split the text at the point rely on this. With places 2 and
        // whole_below 10, a whole of 4 and a part of 25 give 425 units, which is 4.25.
        const std::int64_t units = between(random, 0, whole_below - 1) * scale +
                                   between(random, 1, static_cast<int>(scale) - 1);
        // A last digit of 0 would leave fewer real places than asked for, as 420 units at two
        // places is just 4.2, so that draw is thrown away and made again. With one place the part
        // is 1 to 9 and the first draw is kept.
        if (units % 10 != 0)
            return Decimal::of(units, places);
    }
}

// Words for a count of kept places, where 0 means a whole number. Everything past 2 falls into the
// last case, so callers must keep to 0 through 3.
std::string_view places_words(int places) {
    return places == 0 ? "整数" : places == 1 ? "一位小数" : places == 2 ? "两位小数" : "三位小数";
}

// The form for numbers shown without padding. Where zeros at the end must be seen, as in 3.50, the
// builders call fixed_text with a count of places instead.
std::string text_of(Decimal value) {
    return decimal_text(value);
}

// 元角 and 米分米 as tenths: 3元5角 = 3.5元, 8分米 = 0.8米.
Exercise tenths_of_units(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            const bool money = between(random, 0, 1) == 0;
            const std::string_view big = money ? "元" : "米";
            const std::string_view small = money ? "角" : "分米";
            // A whole of 0 is allowed, and the first two cases then leave the big unit out, so the
            // question shows 5角 and not 0元5角.
            const int whole = between(random, 0, 9);
            const int tenths = between(random, 1, 9);
            // Counting in tenths keeps the value exact: a whole of 3 and 5 tenths make 35 units at
            // one place, 3.5.
            const std::string decimal = text_of(Decimal::of(whole * 10 + tenths, 1));
            Content q;
            switch (between(random, 0, 2)) {
                case 0:
                    if (whole > 0)
                        q.number(whole).text(big);
                    q.number(tenths).text(small).text("写成用").text(big).text("作单位的小数是");
                    gap(q, decimal).text(big).text("。");
                    break;
                case 1:
                    q.number(decimal).text(big).text("=");
                    if (whole > 0) {
                        gap(q, std::to_string(whole), 4).text(big);
                    }
                    gap(q, std::to_string(tenths), 4).text(small).text("。");
                    break;
                default:
                    // This case asks about the small unit alone and ignores whole, so 8分米 gives 8
                    // units at one place, 0.8米.
                    q.number(tenths).text(small).text("=");
                    gap(q, text_of(Decimal::of(tenths, 1))).text(big).text("（填小数）。");
                    break;
            }
            return fill_in(std::move(q));
        }};
}

// "0.6里面有( )个0.1" and "7个0.01是( )", with `places` 1 or 2.
Exercise count_of_units(int share, int places) {
    // The lambda is kept in the returned Exercise and runs after this call has ended, so places is
    // captured by value; a reference to the parameter would dangle.
    return {"填空", share, [places](RandomEngine& random) {
                const int p = between(random, 1, places);
                const std::string unit = text_of(Decimal::of(1, p));
                // The upper limit keeps the value below 1, and the lower one keeps it from being
                // the unit itself. With p of 2, a count of 7 is 7 units at two places, so the pair
                // shown is 7 and 0.07.
                const int count = between(random, 2, p == 1 ? 9 : 99);
                const std::string value = text_of(Decimal::of(count, p));
                Content q;
                if (between(random, 0, 1) == 0) {
                    q.number(value).text("里面有");
                    gap(q, std::to_string(count), 4).text("个").number(unit).text("。");
                } else {
                    q.number(count).text("个").number(unit).text("是");
                    gap(q, value).text("。");
                }
                return fill_in(std::move(q));
            }};
}

// "3个1和5个0.01组成的数是( )" and "4.25中的“2”在( )位上，表示( )个( )".
Exercise decimal_places_meaning(int share) {
    return {"填空", share, [](RandomEngine& random) {
                Content q;
                // Half the questions build a number from its parts and half take one apart. The
                // first kind returns from inside the branch, so the loop below belongs to the
                // second kind only.
                if (between(random, 0, 1) == 0) {
                    const int whole = between(random, 1, 9);
                    const int k = between(random, 1, 3);
                    const int d = between(random, 1, 9);
                    // Shifting the whole by k places leaves zeros between it and d: a whole of 3,
                    // k of 2 and d of 5 give 305 units at two places, 3.05.
                    const std::string value = text_of(Decimal::of(whole * power_of_ten(k) + d, k));
                    q.number(whole)
                        .text("个1和")
                        .number(d)
                        .text("个")
                        .number(text_of(Decimal::of(1, k)))
                        .text("组成的数是");
                    gap(q, value).text("。");
                    return fill_in(std::move(q));
                }
                // Nothing is added to q until a draw has passed the test, so a rejected draw
                // leaves no text behind for the next round.
                for (;;) {
                    const Decimal value = draw_decimal(random, between(random, 2, 3), 10);
                    const std::string digits = text_of(value);
                    const std::size_t point = digits.find('.');
                    // k counts places after the point from 1, so it can serve as the index past
                    // the point, as the negated argument of place_name and as the places of the
                    // unit in the last blank.
                    const int k = between(random, 1, static_cast<int>(digits.size() - point - 1));
                    const char d = digits[point + static_cast<std::size_t>(k)];
                    // The question names the digit by its face, so it must occur once in the whole
                    // text, the part before the point included; in 2.25 the “2” would point at two
                    // places. A 0 is passed over as well, since it would stand for no units. For
                    // 4.25 and k of 1 the digit is 2 and the unit 0.1.
                    if (d == '0' || std::count(digits.begin(), digits.end(), d) != 1)
                        continue;
                    q.number(digits).text("中的“").text(std::string(1, d)).text("”在");
                    gap(q, std::string(place_name(-k))).text("上，表示");
                    gap(q, std::string(1, d), 4).text("个");
                    gap(q, text_of(Decimal::of(1, k))).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

Exercise decimal_reading(int share, int places) {
    return {"填空", share, [places](RandomEngine& random) {
                // Rows that ask for one place also keep the whole part to a single digit; with
                // more places allowed the whole part may go up to 99.
                const Decimal value =
                    draw_decimal(random, between(random, 1, places), places == 1 ? 10 : 100);
                const std::string digits = text_of(value);
                Content q;
                // The same pair of forms serves both directions: digits shown and the reading
                // asked for, or the reading shown and the digits asked for.
                if (between(random, 0, 1) == 0) {
                    q.number(digits).text("读作");
                    gap(q, chinese_decimal_reading(digits)).text("。");
                } else {
                    q.text(chinese_decimal_reading(digits)).text("写作");
                    gap(q, digits).text("。");
                }
                return fill_in(std::move(q));
            }};
}

// A reading with one 零 dropped or one digit read as a whole number is false.
Exercise judge_decimal_reading(int share) {
    return {"判断", share, [](RandomEngine& random) {
                Decimal value = draw_decimal(random, between(random, 2, 3), 100);
                // A value without a 0 straight after the point is drawn again half the time, so
                // values such as 3.05 come up more often than plain chance would give. The coin is
                // tossed only when that 0 is absent, and the loop ends as soon as one turns up.
                while (text_of(value).find(".0") == std::string::npos && between(random, 0, 1) == 0)
                    value = draw_decimal(random, between(random, 2, 3), 100);
                const std::string digits = text_of(value);
                std::string said = chinese_decimal_reading(digits);
                const bool holds = between(random, 0, 1) == 0;
                if (!holds) {
                    // The part after the point read as a whole number: 3.25 as 三点二十五.
                    const std::size_t point = digits.find('.');
                    // Going through a number also loses zeros at the front of the part after the
                    // point: for 3.05 the text 05 becomes 5, and the statement says 三点五 where the
                    // right reading is 三点零五.
                    said = chinese_reading(std::stoll(digits.substr(0, point))) + "点" +
                           chinese_reading(std::stoll(digits.substr(point + 1)));
                }
                // The truth is found by comparing the reading shown with the right one, not taken
                // from holds, so the answer matches the text even if a misreading came out the
                // same as the right reading.
                return judgement(Content().number(digits).text("读作").text(said).text("。"),
                                 said == chinese_decimal_reading(digits));
            }};
}

// 小数的性质: add or drop zeros at the end.
Exercise decimal_property(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const Decimal value = draw_decimal(random, between(random, 1, 2), 100);
                // The draw has at most two places and does not end in 0, so places + 1 is at most
                // 3 and both ranges below hold at least one value.
                const int places = decimal_places(value);
                Content q;
                if (between(random, 0, 1) == 0) {
                    // At least one zero is always added. For 3.5 the target is two or three
                    // places, so the answer is 3.50 or 3.500.
                    const int to = between(random, places + 1, 3);
                    q.text("不改变大小，把")
                        .number(text_of(value))
                        .text("改写成")
                        .text(places_words(to))
                        .text("是");
                    gap(q, fixed_text(value, to)).text("。");
                } else {
                    q.text("化简：")
                        .number(fixed_text(value, between(random, places + 1, 3)))
                        .text("=");
                    gap(q, text_of(value)).text("。");
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_decimal_property(int share) {
    return {"判断", share, [](RandomEngine& random) {
                // One place with a digit from 1 to 9 matters here: moving that digit one place to
                // the right always changes the value, so the false statement is really false.
                const Decimal value = draw_decimal(random, 1, 10);
                const std::string digits = text_of(value);
                const bool holds = between(random, 0, 1) == 0;
                // The false one puts the zero inside: 3.5 is not 3.05.
                std::string other = holds ? fixed_text(value, between(random, 2, 3))
                                          : digits.substr(0, digits.find('.') + 1) + "0" +
                                                digits.substr(digits.find('.') + 1);
                return judgement(
                    Content().number(digits).text("和").number(other).text("的大小相等。"), holds);
            }};
}

Exercise equal_decimal_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                const Decimal value = draw_decimal(random, 1, 10);
                const std::string digits = text_of(value);
                const std::size_t point = digits.find('.');
                const std::string inner =
                    digits.substr(0, point + 1) + "0" + digits.substr(point + 1);
                // With one place, the units read as a whole number are ten times the value: 3.5
                // has 35 units, so this option is 35. It would be a different multiple if the draw
                // had more places.
                const std::string times_ten = text_of(Decimal::of(value.units, 0));
                // The right option stands first in the list, as it does in largest_decimal. For
                // 3.5 the options are 3.500, 3.05 and 35, so just the first is equal.
                return choice(random, Content().text("和").number(digits).text("相等的数是"),
                              {Content().number(fixed_text(value, 3)), Content().number(inner),
                               Content().number(times_ten)});
            }};
}

// Two decimals of up to `places` places, often with more places but smaller.
Exercise compare_decimals(int share, int places) {
    return {"比大小", share, [places](RandomEngine& random) {
                const Decimal a = draw_decimal(random, between(random, 1, places), 10);
                Decimal b = draw_decimal(random, between(random, 1, places), 10);
                // Half the time, when more than one place is allowed, b takes over the whole part
                // of a, so the places after the point decide. The integer division cuts a down to
                // its whole part: for 3.6 with places 3, 36 / 10 * 1000 is 3000, and a part of 582
                // makes b 3.582, longer than a but smaller.
                if (places > 1 && between(random, 0, 1) == 0)
                    b = Decimal::of(
                        a.units / power_of_ten(a.places) * power_of_ten(places) +
                            between(random, 1, static_cast<int>(power_of_ten(places)) - 1),
                        places);
                // The part drawn above may end in zeros and land on a again, as 600 does for 3.6.
                // Then b becomes a plus one unit of the last allowed place, 3.601 here, so the two
                // sides differ.
                if (b == a || decimal_places(b) == 0)
                    b = a + Decimal::of(1, places);
                // The sign is taken from exact fractions, so the two decimals may have different
                // numbers of places. It is positive when a is the larger, which compare_question
                // answers with a >.
                const Fraction fa = fraction_of(a), fb = fraction_of(b);
                return compare_question(Content().number(text_of(a)), Content().number(text_of(b)),
                                        fa == fb ? 0 : (fb < fa ? 1 : -1));
            }};
}

// "3元5角写成小数是3.5元".
Exercise judge_tenths(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const bool money = between(random, 0, 1) == 0;
                const int whole = between(random, 1, 9);
                int tenths = between(random, 1, 8);
                // Skips the value of whole without a second draw: for a whole of 5, draws 1 to 4
                // stay and 5 to 8 become 6 to 9. If the two were equal, swapping them would change
                // nothing and the false statement would be true.
                tenths += tenths >= whole;
                // The false one has the two numbers the wrong way round: 5元3角 as 3.5元.
                const bool holds = between(random, 0, 1) == 0;
                // For a whole of 5 and 3 tenths, the true text comes from 53 units, 5.3, and the
                // swapped one from 35 units, 3.5.
                const std::string said = holds ? text_of(Decimal::of(whole * 10 + tenths, 1))
                                               : text_of(Decimal::of(tenths * 10 + whole, 1));
                return judgement(Content()
                                     .number(whole)
                                     .text(money ? "元" : "米")
                                     .number(tenths)
                                     .text(money ? "角" : "分米")
                                     .text("写成小数是")
                                     .number(said)
                                     .text(money ? "元。" : "米。"),
                                 holds);
            }};
}

Exercise order_decimals(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // The digits of one decimal moved about: 0.56, 0.506, 0.6, 0.065.
                const int whole = between(random, 0, 5);
                const std::int64_t d1 = between(random, 1, 9);
                std::int64_t d2 = between(random, 1, 9);
                // Equal digits would make some of the forms below the same number. The step moves
                // to the next digit and wraps 9 round to 1, so d2 stays within 1 to 9 and differs
                // from d1.
                if (d2 == d1)
                    d2 = d1 % 9 + 1;
                // Everything is counted in thousandths, so the whole part is scaled by 1000 and
                // values can be compared and sorted as plain integers.
                const std::int64_t w = whole * 1000;
                std::vector<std::int64_t> thousandths = distinct(4, [&] {
                    // For 5 and 6 the forms are 560, 506, 500, 56, 650, 605, 65 and 50, eight
                    // different values. distinct needs four of them and would loop forever if
                    // fewer existed.
                    const std::vector<std::int64_t> forms = {
                        d1 * 100 + d2 * 10, d1 * 100 + d2, d1 * 100,     d1 * 10 + d2,
                        d2 * 100 + d1 * 10, d2 * 100 + d1, d2 * 10 + d1, d1 * 10};
                    return w + pick(random, forms);
                });
                std::vector<std::string> shown;
                for (std::int64_t t : thousandths)
                    shown.push_back(text_of(Decimal::of(t, 3)));
                const bool up = between(random, 0, 1) == 0;
                std::vector<std::int64_t> sorted = thousandths;
                std::sort(sorted.begin(), sorted.end());
                // The order of the list and the sign that joins it both follow up, so they must
                // change together: rising values are joined with <, falling ones with >.
                if (!up)
                    std::reverse(sorted.begin(), sorted.end());
                std::vector<std::string> in_order;
                for (std::int64_t t : sorted)
                    in_order.push_back(text_of(Decimal::of(t, 3)));
                Content q;
                q.text("把")
                    .text(joined(shown))
                    .text(up ? "按从小到大" : "按从大到小")
                    .text("的顺序排列：");
                // The whole ordered list is one answer, and gap widens the blank to fit it.
                gap(q, joined(in_order, up ? "<" : ">")).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise largest_decimal(int share) {
    return {"选择", share, [](RandomEngine& random) {
                const int whole = between(random, 0, 9);
                // The part added to the whole is at most 900 + 99, so the four values share one
                // whole part and differ only after the point. For a whole of 4, a step of 10 taken
                // 7 times plus 35 gives 4105 thousandths, 4.105.
                const std::vector<std::int64_t> units = distinct(4, [&] {
                    return whole * 1000 +
                           pick(random, std::vector<std::int64_t>{10, 100, 1, 0}) *
                               between(random, 1, 9) +
                           between(random, 0, 1) * between(random, 1, 99);
                });
                std::vector<std::int64_t> sorted = units;
                // Sorting through reverse iterators puts the largest first, and that is the place
                // the right option has to take in the list passed to choice.
                std::sort(sorted.rbegin(), sorted.rend());
                std::vector<Content> choices;
                for (std::int64_t u : sorted)
                    choices.push_back(Content().number(text_of(Decimal::of(u, 3))));
                return choice(random, Content("下面各数中最大的是"), choices);
            }};
}

// ×/÷ 10, 100, 1000 both ways, as the point moves.
Exercise point_moved(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            // Nothing past the ten-thousandths either way.
            const int k = between(random, 1, 3);
            // The places drawn and the shift k add up to at most 4, so the smaller result never
            // needs a fifth place: a shift of 1 allows up to three places, a shift of 3 just one.
            const Decimal value = draw_decimal(random, between(random, 1, std::max(1, 4 - k)), 100);
            const std::string_view times = k == 1 ? "10" : k == 2 ? "100" : "1000";
            const std::string_view tenth = k == 1 ? "十分之一" : k == 2 ? "百分之一" : "千分之一";
            const std::string bigger = text_of(value * Decimal::of(power_of_ten(k), 0));
            // Dividing by a power of ten leaves the units alone and adds k places: 3.25 with k of
            // 2 is 325 units at four places, 0.0325, while the line above gives 325.
            const std::string smaller = text_of(Decimal::of(value.units, value.places + k));
            const std::string v = text_of(value);
            Content q;
            switch (between(random, 0, 3)) {
                case 0:
                    q.text("把").number(v).text("扩大到原来的").text(times).text("倍是");
                    gap(q, bigger).text("。");
                    break;
                case 1:
                    q.text("把").number(v).text("缩小到原来的").text(tenth).text("是");
                    gap(q, smaller).text("。");
                    break;
                case 2:
                    // The last two cases turn the question round: the result is shown and the
                    // blank is the starting value, so v is the answer in both.
                    gap(q, v)
                        .text("扩大到原来的")
                        .text(times)
                        .text("倍是")
                        .number(bigger)
                        .text("。");
                    break;
                default:
                    gap(q, v)
                        .text("缩小到原来的")
                        .text(tenth)
                        .text("是")
                        .number(smaller)
                        .text("。");
                    break;
            }
            return fill_in(std::move(q));
        }};
}

Exercise judge_point_moved(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const Decimal value = draw_decimal(random, between(random, 1, 2), 100);
                const int k = between(random, 1, 3);
                // The wrong shift is a neighbour of k and stays within 1 to 3: 1 becomes 2, 2
                // becomes 1 and 3 becomes 2.
                const int said = between(random, 0, 1) == 0 ? k : (k == 1 ? 2 : k - 1);
                const std::string_view times = said == 1 ? "10" : said == 2 ? "100" : "1000";
                const std::string moved = text_of(value * Decimal::of(power_of_ten(k), 0));
                // The number shown is moved by k while the words name the factor for said. With
                // 3.25, k of 2 and said of 1 the text claims that 10 times gives 325, which is
                // false.
                return judgement(Content()
                                     .text("把")
                                     .number(text_of(value))
                                     .text("扩大到原来的")
                                     .text(times)
                                     .text("倍是")
                                     .number(moved)
                                     .text("。"),
                                 said == k);
            }};
}

// 保留…位小数 or 精确到…位 of a decimal with more places.
Exercise decimal_rounded(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const int places = between(random, 3, 4);
                const Decimal value = draw_decimal(random, places, 20);
                // At least one place is always dropped, so there is something to round, and keep
                // stays within 0 to 3 as places_words needs.
                const int keep = between(random, 0, places - 1);
                // The answer is written with exactly keep places, so zeros made by a carry stay:
                // 2.996 kept to two places is 3.00, not 3.
                const std::string answer = fixed_text(rounded(fraction_of(value), keep), keep);
                Content q;
                // The 精确到 wording needs a place after the point to name, so a keep of 0 always
                // goes to the other wording and reads 保留整数. The coin is not tossed in that case.
                if (keep > 0 && between(random, 0, 1) == 0)
                    q.number(text_of(value)).text("精确到").text(place_name(-keep)).text("约是");
                else
                    q.number(text_of(value)).text("保留").text(places_words(keep)).text("约是");
                gap(q, answer).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise judge_rounded(int share) {
    return {"判断", share, [](RandomEngine& random) {
                // Values that round up to a zero at the end, where 3.0 and 3 are told apart.
                const int keep = between(random, 1, 2);
                const std::int64_t base =
                    between(random, 1, 9) * power_of_ten(keep) +
                    between(random, 1, static_cast<int>(power_of_ten(keep)) - 1);
                // Taking 1 to 4 from ten times base leaves a last digit of 6 to 9, so the value
                // always rounds up to base. With keep of 1, base 35 and 2 taken off, 348 units at
                // two places is 3.48, which rounds to 3.5.
                const Decimal value = Decimal::of(base * 10 - between(random, 1, 4), keep + 1);
                const std::string right = fixed_text(rounded(fraction_of(value), keep), keep);
                const bool holds = between(random, 0, 1) == 0;
                // The false text cuts the last digit off instead of rounding: 348 / 10 is 34,
                // shown as 3.4. As every value here rounds up, the cut form always differs from
                // the right one.
                const std::string said =
                    holds ? right : fixed_text(Decimal::of(value.units / 10, keep), keep);
                return judgement(Content()
                                     .number(text_of(value))
                                     .text("保留")
                                     .text(places_words(keep))
                                     .text("约是")
                                     .number(said)
                                     .text("。"),
                                 said == right);
            }};
}

// 一个两位小数四舍五入后是3.5: the largest is 3.54, the smallest 3.45.
Exercise inverse_rounding(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::int64_t tenths = between(random, 11, 99);
                // The rounded number is shown with its one place forced, so 20 tenths reads 2.0
                // and the question still shows which place was kept.
                const Decimal near = Decimal::of(tenths, 1);
                Content q;
                q.text("一个两位小数四舍五入保留一位小数后是")
                    .number(fixed_text(near, 1))
                    .text("，这个两位小数最大是");
                // The largest number that still rounds down to the value has a 4 in the next
                // place, and the smallest that rounds up to it lies 5 hundredths below. For 20
                // tenths that is 204 and 195 units, so 2.04 and 1.95. Both end in a digit other
                // than 0 and are real two-place decimals.
                gap(q, text_of(Decimal::of(tenths * 10 + 4, 2))).text("，最小是");
                gap(q, text_of(Decimal::of(tenths * 10 - 5, 2))).text("。");
                return fill_in(std::move(q));
            }};
}

// The product or quotient of two decimals rounded: the exact value kept as a fraction.
Exercise result_rounded(int share, bool quotient) {
    return {"填空", share, [quotient](RandomEngine& random) {
                // Each round draws everything afresh, and q is made only after the tests, so a
                // rejected draw costs nothing but the random numbers it used.
                for (;;) {
                    const Decimal a = draw_decimal(random, between(random, 1, 2), 10);
                    // A quotient has a whole divisor from 3 to 9; a product has a second decimal
                    // below 3.
                    const Decimal b = quotient ? Decimal::of(between(random, 3, 9), 0)
                                               : draw_decimal(random, between(random, 1, 2), 3);
                    // About a third of the one-place dividends are thrown back, so two-place
                    // dividends make up more of the division questions. Products are not affected.
                    if (quotient && between(random, 0, 2) == 0 && a.places == 1)
                        continue;
                    const Fraction exact = quotient ? fraction_of(a) / fraction_of(b)
                                                    : fraction_of(a) * fraction_of(b);
                    const int keep = between(random, quotient ? 1 : 0, 2);
                    // The value must have more places than kept, or there is nothing to round.
                    if (decimal_of(exact, keep))
                        continue;
                    const std::string answer = fixed_text(rounded(exact, keep), keep);
                    Content q;
                    q.number(text_of(a))
                        .op(quotient ? "÷" : "×")
                        .number(text_of(b))
                        .text(quotient ? "的商保留" : "的积保留")
                        .text(places_words(keep))
                        .text("约是");
                    gap(q, answer).text("。");
                    return fill_in(std::move(q));
                }
            }};
}

// A division with a repeating quotient: n ÷ d with d of 3, 6, 7, 9, 11, 12.
Fraction repeating_value(RandomEngine& random) {
    for (;;) {
        // pick returns a reference into this temporary list, which is gone after the statement, so
        // the value has to be copied into d.
        const std::int64_t d = pick(random, std::vector<std::int64_t>{3, 6, 7, 9, 11, 12, 15});
        const std::int64_t n = between(random, 1, 40);
        const Fraction f(n, d);
        // Fractions that end are drawn again, such as 6/12, which is 0.5. Sevenths are taken only
        // below 1, so their values run from 1/7 to 6/7; the other divisors may give a whole part.
        if (!decimal_of(f, 8) && (d != 7 || n < 7))
            return f;
    }
}

// The decimal written out with its repetend at least twice and eight places or more: 0.272727….
std::string written_out(const RepeatingDecimal& r) {
    // The repetend must not be empty, or the loop below would add nothing and never end; the
    // callers take r from repeating_value, which returns only repeating values.
    std::string written = r.whole + "." + r.fixed + r.repetend + r.repetend;
    // The target length is the whole part, the point and eight places. For 3/11 the text starts as
    // 0.2727 and grows by 27 twice to 0.27272727; for 1/7 it already has twelve places and the
    // loop does not run.
    while (written.size() < r.whole.size() + 1 + 8)
        written += r.repetend;
    // The ellipsis goes on last, because size counts bytes and the mark takes several, which would
    // upset the count of places.
    return written + "…";
}

Exercise repeating_decimal(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const Fraction f = repeating_value(random);
                const RepeatingDecimal r = repeating_of(f);
                Content q;
                const int d = static_cast<int>(f.denominator());
                const std::int64_t scale = between(random, 1, 3);
                // Both terms are multiplied by the same scale, so the division need not be in
                // lowest terms while the quotient stays that of f: 5/6 with a scale of 2 is asked
                // as 10 ÷ 12. The answers below can therefore be worked out from f and r alone.
                const std::int64_t n = f.numerator() * scale, divisor = d * scale;
                switch (between(random, 0, 2)) {
                    case 0:
                        q.number(n).op("÷").number(divisor).text("的商用循环小数表示是");
                        gap(q, repeating_text(r)).text("，保留两位小数约是");
                        // Rounding starts from the exact fraction, not from the digits written
                        // out: 5/6 gives 0.83 here and 0.833 in the last case.
                        gap(q, fixed_text(rounded(f, 2), 2)).text("。");
                        break;
                    case 1: {
                        q.text("循环小数").number(written_out(r)).text("的循环节是");
                        // Here the question shows the digits at length and no division, so n and
                        // divisor are not used. For 5/6 the first blank is 3, without the 8 that
                        // comes before the repeating part.
                        gap(q, r.repetend).text("，用简便写法写作");
                        gap(q, repeating_text(r)).text("。");
                        break;
                    }
                    default:
                        q.number(n).op("÷").number(divisor).text("的商保留三位小数约是");
                        gap(q, fixed_text(rounded(f, 3), 3)).text("。");
                        break;
                }
                return fill_in(std::move(q));
            }};
}

Exercise judge_repeating(int share) {
    return {"判断", share, [](RandomEngine& random) {
                Content s;
                bool holds = false;
                switch (between(random, 0, 2)) {
                    case 0: {
                        const Fraction f = repeating_value(random);
                        const RepeatingDecimal r = repeating_of(f);
                        holds = between(random, 0, 1) == 0;
                        // The number always repeats without end, so the wording alone makes the
                        // statement true or false.
                        s.number(written_out(r)).text(holds ? "是无限小数。" : "是有限小数。");
                        break;
                    }
                    case 1: {
                        // The opposite of the case above: this number always ends, so calling it
                        // repeating is the false statement.
                        const Decimal value = draw_decimal(random, between(random, 2, 3), 10);
                        holds = between(random, 0, 1) == 0;
                        s.number(text_of(value)).text(holds ? "是有限小数。" : "是循环小数。");
                        break;
                    }
                    default: {
                        const Fraction f = repeating_value(random);
                        const RepeatingDecimal r = repeating_of(f);
                        holds = between(random, 0, 1) == 0;
                        std::string said = r.repetend;
                        // A wrong repetend has to differ from the right one, so a longer one is
                        // cut to its first digit, 27 to 2, and a single digit is doubled, 6 to 66.
                        if (!holds)
                            said = r.repetend.size() > 1 ? r.repetend.substr(0, 1)
                                                         : r.repetend + r.repetend;
                        s.number(written_out(r)).text("的循环节是").number(said).text("。");
                        break;
                    }
                }
                return judgement(s, holds);
            }};
}

// 负数 in text: temperatures, incomes, and which numbers are negative.
Exercise negative_numbers(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            Content q;
            switch (between(random, 0, 2)) {
                case 0: {
                    // Starting at 1 keeps 0 out, since neither 零上 nor 零下 nor a sign would suit it.
                    const int t = between(random, 1, 30);
                    const bool below = between(random, 0, 1) == 0;
                    q.text(below ? "零下" : "零上").number(t).text("℃记作");
                    // to_string writes no plus sign, so it is added by hand; the answer expects a
                    // sign for both directions.
                    gap(q, below ? "-" + std::to_string(t) : "+" + std::to_string(t)).text("℃。");
                    break;
                }
                case 1: {
                    const int in = between(random, 2, 50) * 10;
                    const int out = between(random, 2, 50) * 10;
                    q.text("如果收入")
                        .number(in)
                        .text("元记作+")
                        .number(in)
                        .text("元，那么支出")
                        .number(out)
                        .text("元记作");
                    // The income serves as the model for the + sign, and the answer is the
                    // outgoing amount with a minus; the two amounts are drawn apart and may be
                    // equal.
                    gap(q, "-" + std::to_string(out)).text("元。");
                    break;
                }
                default: {
                    // Six different whole numbers out of the 41 from -20 to 20, so distinct always
                    // finds enough. Any mix of signs may come out, and joined writes 无 for a side
                    // that has none.
                    const std::vector<std::int64_t> picks = distinct(
                        6, [&] { return static_cast<std::int64_t>(between(random, -20, 20)); });
                    std::vector<std::string> all, negatives, positives;
                    for (std::size_t i = 0; i < picks.size(); ++i) {
                        const std::int64_t v = picks[i];
                        // Some as tenths, some with their + sign written.
                        std::string t = i % 3 == 2 && v != 0
                                            ? text_of(Decimal::of(v * 10 + (v < 0 ? -5 : 5), 1))
                                            : std::to_string(v);
                        // The second, fourth and sixth numbers show a plus when positive, so the
                        // sixth may be both a decimal and signed, such as +4.5.
                        if (v > 0 && i % 2 == 1)
                            t = "+" + t;
                        all.push_back(t);
                        // The lists take the text as shown, sign and tenths included, so the
                        // answers match the question. 0 is shown but goes into neither list.
                        if (v < 0)
                            negatives.push_back(t);
                        else if (v > 0)
                            positives.push_back(t);
                    }
                    q.text("在").text(joined(all)).text("中，负数有");
                    gap(q, joined(negatives)).text("，正数有");
                    gap(q, joined(positives)).text("。");
                    break;
                }
            }
            return fill_in(std::move(q));
        }};
}

Exercise compare_negatives(int share) {
    return {"比大小", share, [](RandomEngine& random) {
                const int a = between(random, -20, 10);
                int b = between(random, -20, 10);
                // Equal draws are parted first, so the order passed on below needs just two cases
                // and never an equals sign.
                if (b == a)
                    b = a - 1;
                // Two numbers from 0 up would leave no negative to compare, so b is turned
                // negative; the extra 1 makes even 0 negative. For 3 and 7 the pair becomes 3 and
                // -8. It cannot meet a again, because a is at least 0 here.
                if (a >= 0 && b >= 0)
                    b = -b - 1;
                return compare_question(Content().number(a), Content().number(b), a > b ? 1 : -1);
            }};
}

Exercise judge_negatives(int share) {
    return {"判断", share, [](RandomEngine& random) {
                switch (between(random, 0, 2)) {
                    case 0: {
                        const int a = between(random, 1, 50);
                        const bool sign = between(random, 0, 1) == 0;
                        const bool negative = between(random, 0, 1) == 0;
                        return judgement(Content()
                                             .number((sign ? "+" : "-") + std::to_string(a))
                                             .text(negative ? "是负数。" : "是正数。"),
                                         sign != negative);
                    }
                    // sign means a plus is written and negative means the text claims a negative
                    // number, so the statement is true when the two differ: +5 called positive or
                    // -5 called negative.
                    case 1: {
                        const int a = between(random, 1, 20);
                        int b = between(random, 1, 19);
                        // Steps over a as in judge_tenths, so b covers 1 to 20 without a and the
                        // two negatives are never equal.
                        b += b >= a;
                        // For negatives the smaller absolute value is the larger number, so the
                        // test runs on a and b without their signs: -3 is greater than -7 because
                        // 3 < 7.
                        return judgement(Content().number(-a).text("比").number(-b).text("大。"),
                                         a < b);
                    }
                    default: {
                        // a starts at 1, so the number is truly below 0 and the wording alone
                        // decides the answer.
                        const int a = between(random, 1, 20);
                        const bool holds = between(random, 0, 1) == 0;
                        return judgement(Content().number(-a).text(holds ? "比0小。" : "比0大。"),
                                         holds);
                    }
                }
            }};
}

}  // namespace

void register_decimal_sense(RowEntries& entries) {
    // These rows pass 1 wherever a builder takes a number of places, so their decimals stay at
    // tenths and compare_decimals never uses its shared whole part.
    add_rows(entries, "三年级", "知识运用",
             {knowledge_entry(98, {.exercises = {tenths_of_units(3), count_of_units(1, 1),
                                                 decimal_reading(1, 1), compare_decimals(1, 1),
                                                 judge_tenths(1)}}),
              knowledge_entry(100, {.exercises = {count_of_units(2, 1), tenths_of_units(1),
                                                  decimal_reading(1, 1), compare_decimals(2, 1),
                                                  judge_tenths(1)}})});
    // Here the limits go up to two or three places. Each call makes its own Exercise, so one
    // builder can stand in several rows with a different first argument or limit.
    add_rows(
        entries, "四年级", "知识运用",
        {knowledge_entry(76, {.exercises = {count_of_units(2, 2), decimal_places_meaning(3),
                                            decimal_property(1)}}),
         knowledge_entry(77, {.exercises = {decimal_reading(3, 3), judge_decimal_reading(1)}}),
         knowledge_entry(78, {.exercises = {decimal_property(3), judge_decimal_property(1),
                                            equal_decimal_choice(1)}}),
         knowledge_entry(
             79, {.exercises = {compare_decimals(3, 3), order_decimals(2), largest_decimal(1)}}),
         knowledge_entry(80, {.exercises = {point_moved(3), judge_point_moved(1)}}),
         knowledge_entry(82, {.exercises = {decimal_rounded(3), judge_rounded(1)}}),
         knowledge_entry(
             84, {.exercises = {inverse_rounding(1), decimal_places_meaning(1), decimal_property(1),
                                decimal_rounded(1), compare_decimals(1, 3), judge_rounded(1)}})});
    // The flag of result_rounded separates the two rounding rows: false asks for products, true
    // for quotients. judge_rounded goes with both, since it works on a plain decimal and needs no
    // operation.
    add_rows(entries, "五年级", "知识运用",
             {knowledge_entry(10, {.exercises = {result_rounded(3, false), judge_rounded(1)}}),
              knowledge_entry(16, {.exercises = {result_rounded(3, true), judge_rounded(1)}}),
              knowledge_entry(17, {.exercises = {repeating_decimal(3), judge_repeating(1)}})});
    add_rows(entries, "六年级", "知识运用",
             {knowledge_entry(42, {.exercises = {negative_numbers(3), compare_negatives(2),
                                                 judge_negatives(1)}})});
}

}  // namespace qinghe::concepts
