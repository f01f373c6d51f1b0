// The fraction rows of 三年级 and 五年级 and the reciprocals of 六年级: each answer recomputed
// with exact fractions from the numbers the question shows.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <regex>

#include "core/chinese_number.h"
#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Whole numbers, decimals, a/b, w又a/b and p% as exact values.
Fraction parsed(const std::string& text) {
    // The order of these tests matters. In 1又3/4 the 又 must be found before the slash, or stoll
    // would stop after the 1 and the result would be 1/4 instead of 1 + 3/4 = 7/4. The + 3 skips
    // the three UTF-8 bytes of 又.
    if (text.ends_with("%"))
        return value_of(text.substr(0, text.size() - 1)) / Fraction(100);
    const std::size_t mixed = text.find("又");
    if (mixed != std::string::npos)
        return Fraction(std::stoll(text.substr(0, mixed))) + parsed(text.substr(mixed + 3));
    const std::size_t bar = text.find('/');
    if (bar != std::string::npos)
        return Fraction(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1)));
    return value_of(text);
}

// "a/b" in lowest terms, or a whole number.
bool lowest(const std::string& text) {
    const std::size_t bar = text.find('/');
    if (bar == std::string::npos)
        return text.find_first_not_of("0123456789") == std::string::npos;
    // A denominator of 1 is refused because such a value should be written as a whole number: 3/4
    // passes, 6/8 and 4/1 do not.
    return std::gcd(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1))) == 1 &&
           std::stoll(text.substr(bar + 1)) > 1;
}

// Steps through the multiples of a: 6 and 8 give 6, 12, 18, 24. Both must be positive, or the loop
// may not end.
std::int64_t own_lcm(std::int64_t a, std::int64_t b) {
    std::int64_t m = a;
    while (m % b != 0)
        m += a;
    return m;
}

// Splits at 、 and keeps the order. There is always at least one item, even for empty text.
std::vector<std::string> listed(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = list.find("、", start);
        // On the last item npos is passed as the length, which takes everything to the end.
        items.push_back(list.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos)
            return items;
        // 、 is three bytes long in UTF-8.
        start = at + 3;
    }
}

// The cache compares addresses, not characters, so each pattern must be a literal or live just as
// long. References stay valid as the map grows, because its nodes do not move.
const std::regex& re(const char* pattern) {
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

// Takes the numerator first. Division questions use it too, since 3÷4 and 3/4 have the same value.
Fraction f(const std::ssub_match& n, const std::ssub_match& d) {
    return Fraction(std::stoll(n.str()), std::stoll(d.str()));
}

// One chain of patterns serves all the grades; grade_three only adds limits on what a question may
// show. The function must return void, because the ASSERT macros leave it with a plain return.
void check_fraction(const Item& item, bool grade_three) {
    const std::string& q = item.question;
    // One entry for each blank. Branches that index it assert the size first, so a missing part
    // ends the check instead of reading past the end.
    const std::vector<std::string> a = answers_of(item.answer);
    const char* holds = item.answer == "√" ? "√" : "×";
    std::smatch m;
    // 三年级 knows fractions below 1 with denominators up to 12, and no decimals.
    if (grade_three) {
        EXPECT_EQ(q.find('.'), std::string::npos) << q;
        EXPECT_EQ(q.find("又"), std::string::npos) << q;
    }
    if (std::regex_match(q, m, re("把一\\D+平均分成(\\d+)份，每份是这\\D+的\\( \\)。"))) {
        EXPECT_EQ(item.answer, "1/" + m[1].str()) << q;
    } else if (std::regex_match(q, m,
                                re("把一\\D+平均分成(\\d+)份，取了(\\d+)份，取了这\\D+的\\( "
                                   "\\)，还剩\\( \\)。"))) {
        // Compared as text, so nothing is reduced: 2 of 8 parts must read 2/8；6/8, not 1/4；3/4.
        const int parts = std::stoi(m[1]), taken = std::stoi(m[2]);
        EXPECT_EQ(item.answer, m[2].str() + "/" + m[1].str() + "；" +
                                   std::to_string(parts - taken) + "/" + m[1].str())
            << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)读作\\( \\)。"))) {
        // Chinese names the denominator first: 3/8 is 八分之三. The text before 分之 is therefore
        // checked against the second capture, and + 6 skips the two characters of three bytes
        // each.
        const std::size_t at = item.answer.find("分之");
        ASSERT_NE(at, std::string::npos) << q;
        EXPECT_EQ(digits_of_chinese(item.answer.substr(0, at)), m[2].str()) << q;
        EXPECT_EQ(digits_of_chinese(item.answer.substr(at + 6)), m[1].str()) << q;
    } else if (std::regex_match(q, m, re("(\\D+)分之(\\D+)写作\\( \\)。"))) {
        // The captures swap places for the same reason: 八分之三 has 8 in the first and 3 in the
        // second.
        EXPECT_EQ(item.answer,
                  *digits_of_chinese(m[2].str()) + "/" + *digits_of_chinese(m[1].str()))
            << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)里面有\\( \\)个1/(\\d+)。"))) {
        // Counts by value, so the unit need not match the denominator: 2/3 holds four of 1/6, as
        // 4/6 = 2/3.
        EXPECT_EQ(Fraction(std::stoll(item.answer), std::stoll(m[3])), f(m[1], m[2])) << q;
    } else if (std::regex_match(q, m,
                                re("(\\d+)个1/(\\d+)是\\( \\)，1里面有\\( \\)个1/(\\d+)。"))) {
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0], m[1].str() + "/" + m[2].str()) << q;
        EXPECT_EQ(a[1], m[3].str()) << q;
    } else if (std::regex_match(q, m, re("比大小：(\\S+)□(\\S+)"))) {
        // Both sides become exact fractions, so 3/4 against 0.75 is a true = with no rounding.
        const Fraction x = parsed(m[1]), y = parsed(m[2]);
        EXPECT_EQ(item.answer, y < x ? ">" : x < y ? "<" : "=") << q;
        if (grade_three) {
            EXPECT_TRUE(x.is_proper() && y.is_proper()) << q;
        }
    } else if (std::regex_match(
                   q, m,
                   re("判断：把一\\D+?(平均分成|分成)(\\d+)份，每份是这\\D+的1/(\\d+)。\\( \\)"))) {
        // Without 平均 the parts need not be equal, so the statement is false even when the numbers
        // agree. The object is matched lazily (\D+?) because a greedy match would swallow 平均 and
        // leave only 分成 in the capture.
        EXPECT_STREQ(holds, m[1] == "平均分成" && m[2] == m[3] ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("1-(\\d+)/(\\d+)=\\( \\)。"))) {
        EXPECT_EQ(parsed(item.answer), Fraction(1) - f(m[1], m[2])) << q;
        // The value alone would accept 3/4 for 1-2/8; the denominator of the question must stay,
        // giving 6/8.
        EXPECT_TRUE(item.answer.ends_with("/" + m[2].str())) << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)([+-])(\\d+)/(\\d+)=\\( \\)。"))) {
        const Fraction x = f(m[1], m[2]), y = f(m[4], m[5]);
        const Fraction expected = m[3] == "+" ? x + y : x - y;
        // Compared by value, so a reduced and an unreduced result both pass. The next check keeps
        // the result itself a proper fraction.
        EXPECT_EQ(parsed(item.answer), expected) << q;
        EXPECT_TRUE(expected.is_proper()) << q;
    } else if (std::regex_match(q, m,
                                re("把(\\d+)(米长的绳子|千克糖)平均分成(\\d+)(段|份)，每(段|份)是("
                                   "全长|总数)的\\( \\)，每(段长|份重)\\( \\)(米|千克)。"))) {
        ASSERT_EQ(a.size(), 2u);
        // The share depends only on the number of parts, the amount also on the total: 3米 in 5
        // parts gives 1/5 of the rope but 3/5米 for each piece.
        EXPECT_EQ(a[0], "1/" + m[3].str()) << q;
        EXPECT_EQ(parsed(a[1]), f(m[1], m[3])) << q;
        EXPECT_TRUE(lowest(a[1])) << q;
    } else if (std::regex_match(q, m,
                                re("(\\d+)/(\\d+)的分数单位是\\( \\)，它有\\( "
                                   "\\)个这样的分数单位，再添上\\( \\)个这样的分数单位就是1。"))) {
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a[0], "1/" + m[2].str()) << q;
        EXPECT_EQ(a[1], m[1].str()) << q;
        // The units present and the units added must fill the whole: 5/8 has 5 and needs 3, and
        // 5+3 = 8.
        EXPECT_EQ(std::stoll(a[1]) + std::stoll(a[2]), std::stoll(m[2])) << q;
    } else if (std::regex_match(
                   q, m,
                   re("把(\\d+)个苹果平均分给(\\d+)个小朋友，每个小朋友分得这些苹果的\\( "
                      "\\)，每个小朋友分得\\( \\)个。"))) {
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0], "1/" + m[2].str()) << q;
        EXPECT_EQ(parsed(a[1]), f(m[1], m[2])) << q;
        EXPECT_TRUE(lowest(a[1])) << q;
    } else if (std::regex_match(q, m, re("选择：(\\d+)/(\\d+)的分数单位是.*"))) {
        EXPECT_EQ(chosen(item), "1/" + m[2].str()) << q;
    } else if (std::regex_match(q, m, re("(\\d+)÷(\\d+)=\\( \\)（用最简分数表示）。"))) {
        EXPECT_EQ(parsed(item.answer), f(m[1], m[2])) << q;
        // Needed beside the comparison of values, which cannot tell 6/8 from 3/4.
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)=\\( \\)÷\\( \\)。"))) {
        ASSERT_EQ(a.size(), 2u);
        // Any pair with the right quotient passes, not just the numerator and denominator shown.
        EXPECT_EQ(Fraction(std::stoll(a[0]), std::stoll(a[1])), f(m[1], m[2])) << q;
    } else if (std::regex_match(q, m, re("\\( \\)÷(\\d+)=(\\d+)/(\\d+)。"))) {
        EXPECT_EQ(Fraction(std::stoll(item.answer), std::stoll(m[1])), f(m[2], m[3])) << q;
    } else if (std::regex_match(
                   q, m,
                   re("(\\d+)(分米|厘米|分|克|秒)=\\( \\)(米|时|千克|分)（用最简分数表示）。"))) {
        // Keyed by the smaller unit alone, as that settles the larger one here: 分 goes to 时, 秒 to
        // 分. 45分 is 45/60, so the answer must be 3/4.
        const std::map<std::string, int> per = {
            {"分米", 10}, {"厘米", 100}, {"分", 60}, {"克", 1000}, {"秒", 60}};
        EXPECT_EQ(parsed(item.answer), Fraction(std::stoll(m[1]), per.at(m[2]))) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(q, m, re("在(.+)中，真分数有\\( \\)，假分数有\\( \\)。"))) {
        // Each fraction goes to one of two lists in the order of the question, with 、 put in front
        // unless that list is still empty.
        std::string proper, improper;
        for (const std::string& x : listed(m[1]))
            (parsed(x).is_proper() ? proper : improper) +=
                (parsed(x).is_proper() ? proper : improper).empty() ? x : "、" + x;
        EXPECT_EQ(item.answer, proper + "；" + improper) << q;
    } else if (std::regex_match(q, m,
                                re("分母是(\\d+)的最大真分数是\\( \\)，最小假分数是\\( \\)。"))) {
        // For 7 the answer is 6/7；7/7, because a fraction equal to 1 already counts as improper.
        const std::int64_t d = std::stoll(m[1]);
        EXPECT_EQ(item.answer,
                  std::to_string(d - 1) + "/" + m[1].str() + "；" + m[1].str() + "/" + m[1].str())
            << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)/(\\d+)是(真|假)分数。\\( \\)"))) {
        // Two truths are compared, so a correct claim of 假 earns √ as well: in 5/5 the numerator
        // is not smaller, and 真 is not claimed.
        EXPECT_STREQ(holds, (std::stoll(m[1]) < std::stoll(m[2])) == (m[3] == "真") ? "√" : "×")
            << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)=\\( \\)。"))) {
        EXPECT_EQ(Fraction(std::stoll(item.answer)), f(m[1], m[2])) << q;
    } else if (std::regex_match(q, m, re("把(\\d+)/(\\d+)化成带分数是\\( \\)。"))) {
        EXPECT_EQ(parsed(item.answer), f(m[1], m[2])) << q;
        // Must stop here when 又 is missing, because npos + 3 on the next line would wrap to a
        // small offset and check the wrong text.
        ASSERT_NE(item.answer.find("又"), std::string::npos) << q;
        // Equal value is not enough: 0又7/4 equals 7/4, but its fraction part is not proper. 1又3/4
        // passes.
        EXPECT_TRUE(parsed(item.answer.substr(item.answer.find("又") + 3)).is_proper()) << q;
    } else if (std::regex_match(q, m, re("把(\\d+)又(\\d+)/(\\d+)化成假分数是\\( \\)。"))) {
        EXPECT_EQ(parsed(item.answer), Fraction(std::stoll(m[1])) + f(m[2], m[3])) << q;
        // The denominator has to carry over, so 1又2/4 becomes 6/4 and not 3/2.
        EXPECT_TRUE(item.answer.ends_with("/" + m[3].str())) << q;
    } else if (std::regex_match(
                   q, m, re("判断：(\\d+)又(\\d+)/(\\d+)化成假分数是(\\d+)/(\\d+)。\\( \\)"))) {
        EXPECT_STREQ(holds, Fraction(std::stoll(m[1])) + f(m[2], m[3]) == f(m[4], m[5]) ? "√" : "×")
            << q;
    } else if (std::regex_match(
                   q, m,
                   re("把(\\d+)/(\\d+)的分子乘(\\d+)，要使分数的大小不变，分母应\\( \\)。"))) {
        EXPECT_EQ(item.answer, "乘" + m[3].str()) << q;
    } else if (std::regex_match(
                   q, m,
                   re("把(\\d+)/(\\d+)的分子加上(\\d+)，要使分数的大小不变，分母应\\( \\)。"))) {
        // The number starts after the six bytes of 加上, so the prefix is confirmed before it is cut
        // off.
        ASSERT_TRUE(item.answer.starts_with("加上")) << q;
        const std::int64_t added = std::stoll(item.answer.substr(6));
        // Puts the answer back instead of deriving it. For 2/5 with 4 added above, 加上10 gives
        // 6/15, which equals 2/5.
        EXPECT_EQ(Fraction(std::stoll(m[1]) + std::stoll(m[3]), std::stoll(m[2]) + added),
                  f(m[1], m[2]))
            << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)=\\( \\)/(\\d+)=(\\d+)/\\( \\)。"))) {
        ASSERT_EQ(a.size(), 2u);
        // Each blank is tested against the first fraction by itself, so a failure shows which one
        // is wrong.
        EXPECT_EQ(Fraction(std::stoll(a[0]), std::stoll(m[3])), f(m[1], m[2])) << q;
        EXPECT_EQ(Fraction(std::stoll(m[4]), std::stoll(a[1])), f(m[1], m[2])) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)/(\\d+)=(\\d+)/(\\d+)。\\( \\)"))) {
        EXPECT_STREQ(holds, f(m[1], m[2]) == f(m[3], m[4]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("约分：(\\d+)/(\\d+)=\\( \\)。"))) {
        EXPECT_EQ(parsed(item.answer), f(m[1], m[2])) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
        // The question must have something to reduce; a fraction already in lowest terms is a
        // failure.
        EXPECT_NE(std::gcd(std::stoll(m[1]), std::stoll(m[2])), 1) << q;
    } else if (std::regex_match(q, m, re("选择：下面的分数中，最简分数是.*"))) {
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), lowest(c)) << q;
    } else if (std::regex_match(q, m,
                                re("判断：(\\d+)/(\\d+)化成最简分数是(\\d+)/(\\d+)。\\( \\)"))) {
        // Both conditions count: 12/18 to 4/6 keeps the value but can still be reduced, so the
        // statement is ×.
        const bool right = f(m[1], m[2]) == f(m[3], m[4]) && lowest(m[3].str() + "/" + m[4].str());
        EXPECT_STREQ(holds, right ? "√" : "×") << q;
    } else if (std::regex_match(q, m,
                                re("把(\\d+)/(\\d+)和(\\d+)/(\\d+)通分：\\d+/\\d+=\\( "
                                   "\\)/(\\d+)，\\d+/\\d+=\\( \\)/(\\d+)。"))) {
        // The shared denominator must be the least one, not just any that works. 5/6 and 3/8 need
        // 24, with numerators 20 and 9; 48 would fail.
        const std::int64_t l = own_lcm(std::stoll(m[2]), std::stoll(m[4]));
        EXPECT_EQ(std::stoll(m[5]), l) << q;
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(Fraction(std::stoll(a[0]), l), f(m[1], m[2])) << q;
        EXPECT_EQ(Fraction(std::stoll(a[1]), l), f(m[3], m[4])) << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)和(\\d+)/(\\d+)的最小公分母是\\( \\)。"))) {
        EXPECT_EQ(std::stoll(item.answer), own_lcm(std::stoll(m[2]), std::stoll(m[4]))) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)=\\( \\)（化成最简分数）。"))) {
        EXPECT_EQ(parsed(item.answer), value_of(m[1])) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(q, m, re("(\\d+)/(\\d+)=\\( \\)（化成小数）。"))) {
        EXPECT_EQ(value_of(item.answer), f(m[1], m[2])) << q;
        // Refuses padding that the value comparison cannot see, such as 0.50 for 0.5.
        EXPECT_NE(item.answer.back(), '0') << q;
    } else if (std::regex_match(q, m, re("分母是(\\d+)的最简真分数有\\( \\)个。"))) {
        // Counts the numerators that share no factor with the denominator; each comparison adds 0
        // or 1. For 12 they are 1, 5, 7 and 11, so the answer is 4.
        int count = 0;
        for (std::int64_t k = 1; k < std::stoll(m[1]); ++k)
            count += std::gcd(k, std::stoll(m[1])) == 1;
        EXPECT_EQ(item.answer, std::to_string(count)) << q;
    } else if (std::regex_match(q, m, re("(\\S+)的倒数是\\( \\)。"))) {
        // Multiplying back covers all the notations parsed() reads: 1又1/2 is 3/2, and 3/2 × 2/3 =
        // 1. The check of form that follows wants 5, not 5/1, as the reciprocal of 1/5.
        EXPECT_EQ(parsed(m[1]) * parsed(item.answer), Fraction(1)) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(q, m, re("判断：(\\S+)和(\\S+)互为倒数。\\( \\)"))) {
        EXPECT_STREQ(holds, parsed(m[1]) * parsed(m[2]) == Fraction(1) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：(\\d+)/(\\d+)的倒数是.*"))) {
        // Exactly the chosen option may give 1, so a second correct option among the others fails
        // too.
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), f(m[1], m[2]) * parsed(c) == Fraction(1)) << q;
    } else {
        // A question that fits no pattern is reported, so a change of wording cannot slip through
        // unchecked.
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

TEST(FractionRows, AnswersRecomputedAndEveryKindOverTheSeeds) {
    struct Row {
        std::string key;
        std::set<std::string> kinds;
    };
    // Kept apart from the later rows because these run with the grade three limits switched on.
    const std::vector<Row> grade_three = {
        {"三年级_上册_知识运用_几分之一_46", {"填空", "比大小", "判断"}},
        {"三年级_上册_知识运用_几分之几_47", {"填空", "比大小", "判断"}},
        {"三年级_上册_知识运用_分数的初步认识_49", {"填空", "比大小", "判断"}},
    };
    const std::vector<Row> later = {
        {"五年级_下册_知识运用_分数的产生与意义_51", {"填空", "选择", "判断"}},
        {"五年级_下册_知识运用_分数与除法_52", {"填空", "比大小"}},
        {"五年级_下册_知识运用_真分数和假分数_53", {"填空", "判断"}},
        {"五年级_下册_知识运用_假分数化成整数或带分数_54", {"填空", "比大小", "判断"}},
        {"五年级_下册_知识运用_分数的基本性质_55", {"填空", "判断"}},
        {"五年级_下册_知识运用_约分_57", {"填空", "选择", "判断"}},
        {"五年级_下册_知识运用_通分_59", {"填空", "比大小"}},
        {"五年级_下册_知识运用_分数和小数的互化_60", {"填空", "比大小"}},
        {"五年级_下册_知识运用_分数的意义和性质_61", {"填空", "比大小", "判断"}},
        {"六年级_上册_知识运用_倒数的认识_19", {"填空", "选择", "判断"}},
    };
    // The callback takes only an item, so a lambda fixes the flag for each group of rows.
    for (const Row& row : grade_three)
        check_row(row.key, row.kinds, [](const Item& item) { check_fraction(item, true); });
    for (const Row& row : later)
        check_row(row.key, row.kinds, [](const Item& item) { check_fraction(item, false); });
}

}  // namespace
}  // namespace qinghe::testing
