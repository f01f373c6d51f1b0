// Tens and ones: the teens (11~20) and the numbers to 100 — how they are made of tens and
// ones, their places, their order and their comparison — and 找规律, patterns of numbers
// and of glyphs.

#include <algorithm>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {
namespace {

// Zero ones are left out of the wording: 18 becomes 1个十和8个一, 20 becomes 2个十.
std::string tens_and_ones(int tens, int ones) {
    return ones == 0 ? cat(tens, "个十") : cat(tens, "个十和", ones, "个一");
}

// 1个十和5个一组成（ ）; 18里面有（ ）个十和（ ）个一; the places of a number. The tens
// run from `least_tens` to `most_tens` (the teens: 1; to 100: 1 to 9).
Exercise compose_fill(int least_tens, int most_tens) {
    return {
        "填空", 3, [least_tens, most_tens](RandomEngine& random) {
            const int tens = draw(random, least_tens, most_tens);
            // A single ten never stands with 0 ones, so 10 is not asked, and compose_fill(1, 1)
            // covers 11 to 19. Higher tens may have 0 ones.
            const int ones = draw(random, tens == 1 ? 1 : 0, 9);
            const int n = 10 * tens + ones;
            switch (draw(random, 1, 5)) {
                case 1:
                    return ask(cat(tens_and_ones(tens, ones), "组成的数是（）。"), {cat(n)});
                case 2:
                    // 40 is asked for its tens alone, since a second blank would want 0个一.
                    if (ones == 0)
                        return ask(cat(n, "里面有（）个十。"), {cat(tens)});
                    return ask(cat(n, "里面有（）个十和（）个一。"), {cat(tens), cat(ones)});
                case 3:
                    return ask(
                        cat("一个数，十位上是", tens, "，个位上是", ones, "，这个数是（）。"),
                        {cat(n)});
                case 4:
                    return ask(cat(n, "的十位上是（），个位上是（）。"), {cat(tens), cat(ones)});
                default:
                    if (ones == 0)
                        return ask(cat(n, "里面有（）个十。"), {cat(tens)});
                    return ask(cat(ones, "个一和", tens, "个十组成的数是（）。"), {cat(n)});
            }
        }};
}

Exercise compose_judge(int least_tens, int most_tens) {
    return {
        "判断", 1, [least_tens, most_tens](RandomEngine& random) {
            const int tens = draw(random, least_tens, most_tens);
            int ones = draw(random, 1, 9);
            // Equal digits are redrawn because 33 reversed is still 33, and a statement meant to
            // be false would be true.
            while (ones == tens)
                ones = draw(random, 1, 9);
            const bool holds = draw(random, 0, 1) == 1;
            // The slip: the tens and the ones written the other way round, or (in the
            // teens, whose numbers stop at 20) one off.
            const int n = 10 * tens + ones;
            // For 35 the false number is 53. With one ten there is no reversal, so 18 becomes 19
            // and 19 becomes 18, which stays within the teens.
            const int said = holds ? n : most_tens > 1 ? 10 * ones + tens : n < 19 ? n + 1 : n - 1;
            return judge(cat(tens_and_ones(tens, ones), "组成的数是", said, "。"), holds);
        }};
}

Exercise compose_choice(int least_tens, int most_tens) {
    return {
        "选择", 1, [least_tens, most_tens](RandomEngine& random) {
            const int tens = draw(random, least_tens, most_tens);
            int ones = draw(random, 1, 9);
            while (ones == tens)
                ones = draw(random, 1, 9);
            const int n = 10 * tens + ones;
            // The first wrong choice adds the two digits and the second reverses them: 35 gets 8
            // and 53, while in the teens 19 gets 10 and 18. As both digits are at least 1 and
            // differ, the three numbers are distinct.
            std::vector<std::string> wrong{cat(tens + ones)};
            wrong.push_back(most_tens > 1 ? cat(10 * ones + tens) : cat(n < 19 ? n + 1 : n - 1));
            return choose(random, cat("由", tens_and_ones(tens, ones), "组成的数是"), cat(n),
                          wrong);
        }};
}

Exercise compose_match(int least_tens, int most_tens) {
    return {"连线", 1, [least_tens, most_tens](RandomEngine& random) {
                std::vector<std::pair<std::string, std::string>> pairs;
                std::vector<int> used;
                // There is no limit on tries, so the range must offer at least three numbers; even
                // a single ten gives ten of them.
                while (pairs.size() < 3) {
                    const int tens = draw(random, least_tens, most_tens);
                    const int ones = draw(random, 0, 9);
                    const int n = 10 * tens + ones;
                    if (std::find(used.begin(), used.end(), n) != used.end())
                        continue;
                    used.push_back(n);
                    pairs.emplace_back(tens_and_ones(tens, ones), cat(n));
                }
                return match(random, pairs);
            }};
}

// 按规律数数: five numbers counted by ones, twos, fives or tens, two of them left out.
Exercise count_on_fill(int most) {
    return {"填空", 2, [most](RandomEngine& random) {
                static constexpr std::array<int, 4> kSteps = {1, 2, 5, 10};
                const int step = one_of(random, kSteps);
                // The start is a multiple of the step, and the fifth number stays within `most`:
                // for 100 and step 10 the start goes up to 60, ending at 100. `most` must be at
                // least 40, or step 10 has no start.
                const int start = step * draw(random, 0, (most - 4 * step) / step);
                const int first_gap = draw(random, 1, 4);
                // Moving on by 1 to 3 places in a ring of five cannot return to the first gap, so
                // two blanks always result: a first gap of 4 gives 0, 1 or 2.
                const int second_gap = (first_gap + 1 + draw(random, 0, 2)) % 5;
                Content question;
                question.text("按规律填数：");
                for (int i = 0; i < 5; ++i) {
                    const int value = start + i * step;
                    if (i > 0)
                        question.text("、");
                    if (i == first_gap || i == second_gap)
                        question.blank(cat(value), blank_width(cat(value)));
                    else
                        question.number(value);
                }
                return fill_in(std::move(question));
            }};
}

// 多一些, 多得多, 少一些, 少得多: which number a story's word allows.
Exercise much_more_choice() {
    return {
        "选择", 2, [](RandomEngine& random) {
            struct Item {
                std::string_view what, unit;
            };
            static constexpr std::array<Item, 4> kItems = {
                {{"故事书", "本"}, {"彩笔", "支"}, {"邮票", "张"}, {"贴画", "张"}}};
            const Item& item = one_of(random, kItems);
            // This range keeps the values below positive and under 100: 35 - 30 is 5 and 60 + 39
            // is 99.
            const int a = draw(random, 35, 60);
            const std::array<std::string_view, 4> words = {"多一些", "多得多", "少一些", "少得多"};
            // Indexes match `words`. The four ranges cannot overlap, so the options differ and one
            // alone fits the word: for a = 50 they are 51 to 54, 80 to 89, 46 to 49 and 20 to 25.
            const std::array<int, 4> values = {a + draw(random, 1, 4), a + draw(random, 30, 39),
                                               a - draw(random, 1, 4), a - draw(random, 25, 30)};
            const int right = draw(random, 0, 3);
            const std::size_t wanted = 2 + static_cast<std::size_t>(draw(random, 0, 1));
            std::vector<std::string> wrong;
            for (int i = 0; i < 4; ++i)
                if (i != right && wrong.size() < wanted)
                    wrong.push_back(cat(values[i]));
            return choose(random,
                          cat("小明有", a, item.unit, item.what, "，小红的比小明", words[right],
                              "，小红可能有几", item.unit, "？"),
                          cat(values[right]), wrong);
        }};
}

// 6个十（ ）59: comparing a number told by its tens and ones with a number.
Exercise compare_told() {
    return {"比大小", 2, [](RandomEngine& random) {
                const int tens = draw(random, 1, 9), ones = draw(random, 0, 9);
                const int told = 10 * tens + ones;
                int other = told + draw(random, -9, 9);
                // Keeps the number to two digits at most: 95 + 9 would be 104 and becomes 99.
                other = std::clamp(other, 1, 99);
                const std::string sign(sign_of(told, other));
                const bool told_first = draw(random, 0, 1) == 1;
                // The bracket in the instruction holds a full-width space, so it is not the mark
                // that say turns into a blank; the empty （） alone receives the sign.
                if (told_first)
                    return ask(
                        cat("在（　）里填>、<或=：", tens_and_ones(tens, ones), "（）", other),
                        {sign});
                const std::string reverse(sign_of(other, told));
                return ask(cat("在（　）里填>、<或=：", other, "（）", tens_and_ones(tens, ones)),
                           {reverse});
            }};
}

Exercise order_judge_hundred() {
    return {"判断", 1, [](RandomEngine& random) {
                const int a = draw(random, 10, 99);
                const int b = 10 * (a % 10) + a / 10;  // the digits the other way round
                // Reversed digits are used when they make a different two-digit number: 35 is set
                // against 53. 33 and 40 fall back to a number at most 4 away, which may be a
                // itself.
                const int other = b != a && b >= 10 ? b : a + draw(random, 1, 9) - 5;
                if (other == a)
                    return judge(cat(a, "和", other, "同样大。"), true);
                const bool say_bigger = draw(random, 0, 1) == 1;
                // With 35 against 53, saying 大 compares true with false and the verdict is false;
                // saying 小 makes it true.
                return judge(cat(a, "比", other, say_bigger ? "大" : "小", "。"),
                             say_bigger == (a > other));
            }};
}

// Facts of the numbers to 100 a teacher asks as they are.
Exercise place_facts() {
    return {
        "填空", 1, [](RandomEngine& random) {
            struct Fact {
                std::string_view text;
                // Facts with fewer than three answers leave the rest as empty views, which the
                // loop below takes as the end.
                std::string_view answers[3];
            };
            static constexpr std::array<Fact, 8> kFacts = {{
                {"100里面有（）个十。", {"10"}},
                {"100里面有（）个一。", {"100"}},
                {"最大的两位数是（），最小的两位数是（）。", {"99", "10"}},
                {"最大的一位数是（），最小的两位数是（）。", {"9", "10"}},
                {"99再添上1是（）。", {"100"}},
                {"10个十是（）。", {"100"}},
                {"从右边起，第一位是（）位，第二位是（）位，第三位是（）位。", {"个", "十", "百"}},
                {"100是（）位数，99是（）位数。", {"三", "两"}},
            }};
            const Fact& fact = one_of(random, kFacts);
            Content question;
            std::string_view text = fact.text;
            // Blanks in order of the fact's answers.
            for (std::string_view answer : fact.answers) {
                if (answer.empty())
                    break;
                // One answer is passed at a time, with the text up to its blank, because the
                // number of answers is known only at run time. `mark` counts bytes, hence the size
                // of the literal rather than 2.
                const std::size_t mark = text.find("（）");
                say_into(question, text.substr(0, mark + std::string_view("（）").size()),
                         {std::string(answer)});
                text.remove_prefix(mark + std::string_view("（）").size());
            }
            question.text(text);
            return fill_in(std::move(question));
        }};
}

// 用3、5组成两位数，最大是（ ），最小是（ ）.
Exercise digits_fill() {
    return {"填空", 1, [](RandomEngine& random) {
                // Digits start at 1, since with 0 the smaller arrangement would not be a two-digit
                // number.
                const int a = draw(random, 1, 9);
                int b = draw(random, 1, 9);
                while (b == a)
                    b = draw(random, 1, 9);
                const int big = 10 * std::max(a, b) + std::min(a, b);
                const int small = 10 * std::min(a, b) + std::max(a, b);
                return ask(cat("用", a, "和", b, "组成两位数，最大的是（），最小的是（）。"),
                           {cat(big), cat(small)});
            }};
}

// 最接近50的数是（ ）: one near, the others farther.
Exercise nearest_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int n = 10 * draw(random, 2, 8);
                const int sign = draw(random, 0, 1) == 1 ? 1 : -1;
                const int right = n + sign * draw(random, 1, 2);
                // Distance decides it: the right number is 1 or 2 away, the wrong ones 5 to 8 on
                // the other side and 11 to 19 on the same side. For 50 and sign 1 that is 51 or 52
                // against 42 to 45 and 61 to 69. With n from 20 to 80 they stay between 1 and 99.
                std::vector<std::string> wrong{cat(n - sign * draw(random, 5, 8)),
                                               cat(n + sign * draw(random, 11, 19))};
                return choose(random, cat("下面的数中，最接近", n, "的是"), cat(right), wrong);
            }};
}

// A pattern of numbers: a step up or down, or steps growing by one; one or two left out.
Exercise number_pattern(int most) {
    return {"填空", 3, [most](RandomEngine& random) {
                std::vector<int> terms(5);
                // Growing steps come only with a range of 100 or more, once in four draws, as
                // their terms can reach 35.
                const bool growing = most >= 100 && draw(random, 1, 4) == 1;
                if (growing) {
                    terms[0] = draw(random, 1, 20);
                    // The step equals the index: 3 goes on to 4, 6, 9, 13, and the sixth term adds
                    // 5 to give 18.
                    for (int i = 1; i < 5; ++i)
                        terms[i] = terms[i - 1] + i;
                    terms.push_back(terms[4] + 5);
                } else {
                    const int step = draw(random, 1, most >= 100 ? 10 : 3);
                    // The largest term stays within `most`: for 20 and step 3 the start is at most
                    // 8, and 8 + 12 = 20.
                    const int start = draw(random, 0, most - 4 * step);
                    for (int i = 0; i < 5; ++i)
                        terms[i] = start + i * step;
                    if (draw(random, 0, 1) == 1)
                        std::reverse(terms.begin(), terms.end());
                }
                const int length = static_cast<int>(terms.size());
                // The terms before the gap must show the rule: two for a steady step, three for a
                // growing one, whose first two differences are needed to see it grow.
                const int gap = draw(random, growing ? 3 : 2, length - 1);
                Content question;
                question.text("找规律填一填：");
                for (int i = 0; i < length; ++i) {
                    if (i > 0)
                        question.text("、");
                    if (i == gap)
                        question.blank(cat(terms[i]), blank_width(cat(terms[i])));
                    else
                        question.number(terms[i]);
                }
                return fill_in(std::move(question));
            }};
}

// A glyph pattern of one of the units AB, AAB, ABB, ABC, AABB, shown two rounds and a
// part: the glyph that comes next.
struct GlyphPattern {
    std::string shown;
    std::string next;
    std::vector<std::string> others;  // the pattern's other glyphs and one it lacks
};

GlyphPattern draw_glyph_pattern(RandomEngine& random) {
    static constexpr std::array<std::string_view, 5> kUnits = {"AB", "AAB", "ABB", "ABC", "AABB"};
    const std::string_view unit = one_of(random, kUnits);
    std::array<std::string_view, 4> glyphs = kGlyphs;
    // A Fisher-Yates shuffle; the letters of a unit then stand for the first glyphs of the
    // shuffled array, so different letters get different glyphs.
    for (std::size_t i = glyphs.size() - 1; i > 0; --i)
        std::swap(glyphs[i], glyphs[random_index(random, static_cast<std::uint32_t>(i + 1))]);
    // At least two whole rounds are shown, so the unit can be recognised, then up to one glyph
    // short of a third: ABC gives 6 to 8.
    const int length =
        2 * static_cast<int>(unit.size()) + draw(random, 0, static_cast<int>(unit.size()) - 1);
    GlyphPattern pattern;
    for (int i = 0; i < length; ++i)
        pattern.shown.append(glyphs[unit[i % unit.size()] - 'A']);
    // The position after the last one shown, wrapped into the unit: AAB with 7 glyphs shows
    // AABAABA, and index 7 % 3 = 1 gives A.
    pattern.next = glyphs[unit[length % unit.size()] - 'A'];
    // Going through the shuffled order takes the pattern's glyphs before the unused ones: for AB
    // with A next, the others are B and a glyph not shown.
    for (std::string_view glyph : glyphs)
        if (glyph != pattern.next && pattern.others.size() < 2)
            pattern.others.emplace_back(glyph);
    return pattern;
}

Exercise glyph_pattern_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const GlyphPattern pattern = draw_glyph_pattern(random);
                Content question;
                question.text("找规律，接着画：").symbols(pattern.shown);
                question.blank(pattern.next, blank_width(pattern.next));
                return fill_in(std::move(question));
            }};
}

Exercise glyph_pattern_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const GlyphPattern pattern = draw_glyph_pattern(random);
                // The kit's choose takes texts only, so the options are built as Content here to
                // set the glyphs as symbols.
                std::vector<Content> choices{Content().symbols(pattern.next)};
                for (const std::string& glyph : pattern.others)
                    choices.push_back(Content().symbols(glyph));
                return choice(random, Content().symbols(pattern.shown).text("  下一个是"), choices);
            }};
}

Exercise number_pattern_judge(int most) {
    return {"判断", 1, [most](RandomEngine& random) {
                const int step = draw(random, 1, most >= 100 ? 10 : 3);
                // Room for the wrong next number one above the right one.
                const int start = draw(random, 1, most - 4 * step - 1);
                const bool holds = draw(random, 0, 1) == 1;
                // Steps of 2 from 3 show 3, 5, 7, 9; the true next number is 11, the false one 10
                // or 12.
                const int next =
                    start + 4 * step + (holds ? 0 : (draw(random, 0, 1) == 1 ? 1 : -1));
                return judge(cat("按规律，", start, "、", start + step, "、", start + 2 * step,
                                 "、", start + 3 * step, "的后面一个数是", next, "。"),
                             holds);
            }};
}

KnowledgeRow teens_row() {
    // Composing stops at 19, while order goes up to 20 and lets 10 be an answer, as the number
    // before 11.
    return {.exercises = {compose_fill(1, 1), count_fill(20, 11, 2), order_fill(10, 11, 20),
                          sequence_fill(10, 20), compose_judge(1, 1), compose_choice(1, 1)}};
}

KnowledgeRow composition_row() {
    return {.exercises = {compose_fill(1, 9), count_on_fill(100), compose_judge(1, 9),
                          compose_choice(1, 9), compose_match(1, 9)}};
}

KnowledgeRow order_row() {
    return {.exercises = {order_fill(1, 2, 100), sequence_fill(1, 100), compare_told(),
                          order_four(10, 99, 1), order_judge_hundred(), much_more_choice()}};
}

KnowledgeRow hundred_row() {
    return {.exercises = {compose_fill(1, 9), place_facts(), digits_fill(), compose_judge(1, 9),
                          nearest_choice(), compose_match(1, 9)}};
}

// `most` bounds the number patterns only; 20 also turns off growing steps and limits the steps to
// 3.
KnowledgeRow pattern_row(int most) {
    return {.exercises = {number_pattern(most), glyph_pattern_fill(), number_pattern_judge(most),
                          glyph_pattern_choice()}};
}

}  // namespace

void register_place_value_rows(RowEntries& entries) {
    add_rows(entries, "一年级", "知识运用",
             {knowledge_entry(43, teens_row()), knowledge_entry(84, composition_row()),
              knowledge_entry(85, order_row()), knowledge_entry(87, hundred_row()),
              knowledge_entry(96, pattern_row(100))});
    // 学龄前 counts and adds within 20: its patterns keep to 20.
    add_rows(entries, "学龄前", "知识运用",
             {knowledge_entry(39, teens_row()), knowledge_entry(58, composition_row()),
              knowledge_entry(59, order_row()), knowledge_entry(61, hundred_row()),
              knowledge_entry(70, pattern_row(20))});
}

}  // namespace qinghe::early
