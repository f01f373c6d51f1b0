// The ratio, percentage and proportion rows, each answer recomputed with exact fractions
// from the numbers the question shows.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <regex>

#include "core/chinese_number.h"
#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Reads each question back from its printed wording and works out what the answer has to be. The
// test hands its rows to check_row, which generates the sheets and calls check_ratio on every
// question; check_ratio tries one whole-line pattern after another, and the first that fits
// supplies the numbers as capture groups. Where a value may be a decimal, fraction or percentage
// it goes through parsed, so different notations compare as exact values, while lowest and
// expect_simplest add the demand for reduced form. Compiled patterns are kept in a static map from
// one question to the next.
const std::regex& re(const char* pattern) {
    // The key is the pointer, not the text behind it, so callers must pass string literals or
    // other pointers that stay valid. A map does not move its nodes on insertion, so references
    // handed out earlier survive later additions.
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

// Turns any notation of the rows into one exact value: "25%" is 25 / 100, "3/4" is split at the
// bar, and "0.75" goes to value_of. The percent sign is looked for first and cut off before the
// digits are read.
Fraction parsed(const std::string& text) {
    if (text.ends_with("%"))
        return value_of(text.substr(0, text.size() - 1)) / Fraction(100);
    const std::size_t bar = text.find('/');
    if (bar != std::string::npos)
        return Fraction(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1)));
    return value_of(text);
}

// For groups captured by \d+ only, since std::stoll throws when the text does not start with a
// number.
std::int64_t num(const std::ssub_match& m) {
    return std::stoll(m.str());
}

// "p：q" with p and q whole and without a common factor, of the value given.
void expect_simplest(const std::string& ratio, Fraction value, const std::string& q) {
    const std::size_t colon = ratio.find("：");
    ASSERT_NE(colon, std::string::npos) << q;
    // The full-width colon takes three bytes in UTF-8, so the second term starts at colon + 3: in
    // "4：3" the colon is at byte 1 and the 3 at byte 4.
    const std::int64_t p = std::stoll(ratio.substr(0, colon)),
                       r = std::stoll(ratio.substr(colon + 3));
    // Form and value are separate demands: 8：6 has the value 4/3 but a common factor of 2, so only
    // 4：3 passes both.
    EXPECT_EQ(std::gcd(p, r), 1) << q;
    EXPECT_EQ(Fraction(p, r), value) << q;
}

// Text without a bar passes as it stands; "6/8" fails because its greatest common divisor is 2.
bool lowest(const std::string& text) {
    const std::size_t bar = text.find('/');
    return bar == std::string::npos ||
           std::gcd(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1))) == 1;
}

void check_ratio(const Item& item) {
    const std::string& q = item.question;
    const std::vector<std::string> a = answers_of(item.answer);
    // Both sides of the later EXPECT_STREQ calls are char pointers, and that macro compares the
    // characters where EXPECT_EQ would compare addresses.
    const char* holds = item.answer == "√" ? "√" : "×";
    std::smatch m;
    if (std::regex_match(q, m, re("(\\d+)：(\\d+)的比值是\\( \\)。"))) {
        EXPECT_EQ(parsed(item.answer), Fraction(num(m[1]), num(m[2]))) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(
                   q, m, re("比的前项是(\\d+)，后项是(\\d+)，这个比是\\( \\)，比值是\\( \\)。"))) {
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0], m[1].str() + "：" + m[2].str()) << q;
        EXPECT_EQ(parsed(a[1]), Fraction(num(m[1]), num(m[2]))) << q;
        EXPECT_TRUE(lowest(a[1])) << q;
    } else if (std::regex_match(q, m, re("化简比：([\\d./]+)：([\\d./]+)=\\( \\)。"))) {
        // The terms may be whole numbers, decimals or fractions, so the ratio is first divided
        // out: 0.5：1/4 has the value 2, and the answer must be 2：1.
        expect_simplest(item.answer, parsed(m[1]) / parsed(m[2]), q);
    } else if (std::regex_match(
                   q, m, re("判断：(\\d+)：(\\d+)化成最简整数比是(\\d+)：(\\d+)。\\( \\)"))) {
        // The claim holds only if the new ratio is reduced and also keeps the value. For 6：8, the
        // claim 3：4 is right, while 6：8 itself keeps the value but has the common factor 2.
        const bool right = std::gcd(num(m[3]), num(m[4])) == 1 &&
                           Fraction(num(m[1]), num(m[2])) == Fraction(num(m[3]), num(m[4]));
        EXPECT_STREQ(holds, right ? "√" : "×") << q;
    } else if (std::regex_match(q, m,
                                re("一个三角形三个内角的度数比是(\\d+)：(\\d+)：(\\d+)"
                                   "，最大的角是\\( \\)°，最小的角是\\( \\)°。"))) {
        // The angles share 180° in the given parts: 1：2：3 has 6 parts, so the largest is 180 × 3 /
        // 6 = 90 and the smallest 180 × 1 / 6 = 30.
        const std::int64_t sum = num(m[1]) + num(m[2]) + num(m[3]);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(parsed(a[0]), Fraction(180 * std::max({num(m[1]), num(m[2]), num(m[3])}), sum))
            << q;
        EXPECT_EQ(parsed(a[1]), Fraction(180 * std::min({num(m[1]), num(m[2]), num(m[3])}), sum))
            << q;
    } else if (std::regex_match(q, m,
                                re("把(\\d+)按(\\d+)：(\\d+)分成两部分，较大的部分是\\( "
                                   "\\)，较小的部分是\\( \\)。"))) {
        ASSERT_EQ(a.size(), 2u);
        // Splitting 35 by 3：4 gives 35 × 4 / 7 = 20 as the larger part. The smaller is checked
        // through the sum, which must come back to 35.
        const Fraction larger =
            Fraction(num(m[1]) * std::max(num(m[2]), num(m[3])), num(m[2]) + num(m[3]));
        EXPECT_EQ(parsed(a[0]), larger) << q;
        EXPECT_EQ(parsed(a[0]) + parsed(a[1]), Fraction(num(m[1]))) << q;
    } else if (std::regex_match(q, m, re("把(\\d+)平均分成两份，每份是总数的\\( \\)。"))) {
        // The share does not depend on the number being split, so the captured total is not used.
        EXPECT_EQ(item.answer, "1/2") << q;
    } else if (std::regex_match(q, m, re("(\\D+)写作\\( \\)。"))) {
        // Words are turned into digits and not the other way round, so the percent sign has to
        // come out of the conversion too; the next line makes sure the row asks for percentages
        // only.
        EXPECT_EQ(digits_of_chinese(m[1].str()), item.answer) << q;
        EXPECT_TRUE(item.answer.ends_with("%")) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)%读作\\( \\)。"))) {
        EXPECT_EQ(digits_of_chinese(item.answer), m[1].str() + "%") << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)%读作(\\D+)。\\( \\)"))) {
        EXPECT_STREQ(holds, digits_of_chinese(m[2].str()) == m[1].str() + "%" ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("([\\d./]+)=\\( \\)%。"))) {
        // The blank stands before a printed percent sign, so the answer is a bare number that
        // still has to be divided by 100: 3/4 needs 75.
        EXPECT_EQ(value_of(item.answer) / Fraction(100), parsed(m[1])) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)%=\\( \\)（填小数）。"))) {
        EXPECT_EQ(value_of(item.answer), parsed(m[1].str() + "%")) << q;
        // value_of skips characters it does not know, a bar among them, so the demand for a
        // decimal is stated on its own.
        EXPECT_EQ(item.answer.find('/'), std::string::npos) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)%=\\( \\)（填最简分数）。"))) {
        EXPECT_EQ(parsed(item.answer), parsed(m[1].str() + "%")) << q;
        EXPECT_TRUE(lowest(item.answer)) << q;
    } else if (std::regex_match(q, m, re("比大小：(\\S+)□(\\S+)"))) {
        const Fraction x = parsed(m[1]), y = parsed(m[2]);
        // Equality is what remains when neither value is less than the other, as with 3/4 and 75%.
        EXPECT_EQ(item.answer, y < x ? ">" : x < y ? "<" : "=") << q;
    } else if (std::regex_match(q, m,
                                re("(\\d+)：(\\d+)和(\\d+)：(\\d+)能组成比例吗？\\( \\)。"))) {
        // Comparing the products of outer and inner terms avoids division: 2：3 and 4：6 form a
        // proportion because 2 × 6 = 3 × 4.
        const bool forms = num(m[1]) * num(m[4]) == num(m[2]) * num(m[3]);
        EXPECT_EQ(item.answer, forms ? "能" : "不能") << q;
    } else if (std::regex_match(q, m,
                                re("在比例(\\d+)：(\\d+)=(\\d+)：(\\d+)中，外项是\\( \\)和\\( "
                                   "\\)，内项是\\( \\)和\\( \\)。"))) {
        // The printed proportion must itself be true before its terms are named. The answer then
        // lists outer terms before inner ones, so 2：3=4：6 gives 2；6；3；4.
        EXPECT_EQ(num(m[1]) * num(m[4]), num(m[2]) * num(m[3])) << q;
        EXPECT_EQ(item.answer,
                  m[1].str() + "；" + m[4].str() + "；" + m[2].str() + "；" + m[3].str())
            << q;
    } else if (std::regex_match(q, m,
                                re("如果(\\d+)x=(\\d+)y（x、y均不为0），那么x：y=\\( \\)。"))) {
        // x：y is the value y would take for x = 1 turned round: px = ry.
        expect_simplest(item.answer, Fraction(num(m[2]), num(m[1])), q);
    } else if (std::regex_match(q, m,
                                re("判断：(\\d+)：(\\d+)和(\\d+)：(\\d+)可以组成比例。\\( \\)"))) {
        EXPECT_STREQ(holds, num(m[1]) * num(m[4]) == num(m[2]) * num(m[3]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("解比例：(.+)：(.+)=(.+)：(.+)，x=\\( \\)。"))) {
        // Substitute x and check that the outer product equals the inner one.
        auto term = [&](const std::string& t) {
            // The unknown may stand in any of the four places. In x：6=2：3 an answer of 4 gives 4 ×
            // 3 = 6 × 2.
            return t == "x" ? parsed(item.answer) : parsed(t);
        };
        EXPECT_EQ(term(m[1]) * term(m[4]), term(m[2]) * term(m[3])) << q;
    } else if (std::regex_match(q, m, re("(\\D+)一定，(\\D+)和(\\D+)成\\( \\)比例。"))) {
        // The fixed quantity is a product of the other two: 反; else a factor: 正.
        static const std::map<std::string, std::set<std::string>> products = {
            {"总价", {"单价", "数量"}},
            {"路程", {"速度", "时间"}},
            {"工作总量", {"工作效率", "工作时间"}},
            {"长方形的面积", {"长", "宽"}},
            {"总页数", {"每天看的页数", "天数"}},
            {"总产量", {"每公顷产量", "公顷数"}}};
        const auto it = products.find(m[1]);
        // Both varying quantities must be factors of the fixed one, in either order. With 路程
        // fixed, 速度 and 时间 give 反; with 速度 fixed the lookup finds nothing and the answer is 正.
        const bool product_fixed =
            it != products.end() && it->second.contains(m[2]) && it->second.contains(m[3]);
        EXPECT_EQ(item.answer, product_fixed ? "反" : "正") << q;
    } else if (std::regex_match(q, m,
                                re("判断：(\\D+)一定，(\\D+)和(\\D+)成(正|反)比例。\\( \\)"))) {
        static const std::set<std::string> products = {"总价",         "路程",   "工作总量",
                                                       "长方形的面积", "总页数", "总产量"};
        // A fixed total whose first varying quantity is not a total means an inverse relation. The
        // statement is right when this agrees with the word it uses, so a 正 claim is right exactly
        // when inverse is false.
        const bool inverse = products.contains(m[1]) && !products.contains(m[2]);
        EXPECT_STREQ(holds, inverse == (m[4] == "反") ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("x：(.+)；y：(.+)。x和y成\\( \\)比例。"))) {
        static const std::regex number("\\d+");
        auto numbers = [](const std::string& list) {
            std::vector<std::int64_t> found;
            for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
                 it != std::sregex_iterator(); ++it)
                found.push_back(std::stoll(it->str()));
            return found;
        };
        const std::string x_list = m[1], y_list = m[2];
        const std::vector<std::int64_t> xs = numbers(x_list), ys = numbers(y_list);
        // The lists are read as pairs by position, so unequal lengths would leave a value without
        // its partner.
        ASSERT_EQ(xs.size(), ys.size()) << q;
        // Each pair is compared with the first. For x 1, 2, 3 and y 4, 8, 12 the quotient stays 4,
        // so 正; for x 2, 3 and y 6, 4 the product stays 12, so 反. The quotient is asked first and
        // wins if both hold.
        bool quotient = true, product = true;
        for (std::size_t i = 1; i < xs.size(); ++i) {
            quotient = quotient && Fraction(ys[i], xs[i]) == Fraction(ys[0], xs[0]);
            product = product && xs[i] * ys[i] == xs[0] * ys[0];
        }
        EXPECT_EQ(item.answer, quotient ? "正" : product ? "反" : "不成") << q;
    } else if (std::regex_match(q, m,
                                re("在比例尺是1：(\\d+)的地图上，量得两地距离是(\\d+)"
                                   "厘米，两地实际距离是\\( \\)千米。"))) {
        // A kilometre is 100000 centimetres. On a 1：2000000 map, 3 cm stand for 6000000 cm, so the
        // answer is 60.
        EXPECT_EQ(Fraction(std::stoll(item.answer)) * Fraction(100000),
                  Fraction(num(m[1]) * num(m[2])))
            << q;
    } else if (std::regex_match(q, m,
                                re("两地实际距离是(\\d+)千米，画在比例尺是1：(\\d+)"
                                   "的地图上，图上距离是\\( \\)厘米。"))) {
        // The same relation solved for the map: 60 km is 6000000 cm, and 3 cm × 2000000 matches
        // it.
        EXPECT_EQ(Fraction(std::stoll(item.answer)) * Fraction(num(m[2])),
                  Fraction(num(m[1]) * 100000))
            << q;
    } else if (std::regex_match(q, m,
                                re("两地实际距离是(\\d+)千米，在地图上量得(\\d+)"
                                   "厘米，这幅地图的比例尺是\\( \\)。"))) {
        // Integer division drops a remainder, so the line after it requires the distance to divide
        // evenly: 6000000 / 3 gives 1：2000000.
        EXPECT_EQ(item.answer, "1：" + std::to_string(num(m[1]) * 100000 / num(m[2]))) << q;
        EXPECT_EQ(num(m[1]) * 100000 % num(m[2]), 0) << q;
    } else if (std::regex_match(q, m,
                                re("判断：在比例尺是1：(\\d+)的地图上，(\\d+)厘米表示实际距离(\\d+)"
                                   "千米。\\( \\)"))) {
        EXPECT_STREQ(holds, num(m[1]) * num(m[2]) == num(m[3]) * 100000 ? "√" : "×") << q;
    } else if (std::regex_match(
                   q, m,
                   re("一个长方形长(\\d+)厘米，宽(\\d+)厘米，按(\\d+)：(\\d+)(放大|缩小)后，长是\\("
                      " \\)厘米，宽是\\( \\)厘米，面积是原来的\\( \\)(倍)?。"))) {
        // A ratio of 3：1 makes k 3 and 1：4 makes it 1/4. Lengths scale by k and the area by k × k,
        // so a 12 by 8 rectangle at 1：4 becomes 3 by 2 with 1/16 of the area.
        const Fraction k(num(m[3]), num(m[4]));
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(parsed(a[0]), Fraction(num(m[1])) * k) << q;
        EXPECT_EQ(parsed(a[1]), Fraction(num(m[2])) * k) << q;
        EXPECT_EQ(parsed(a[2]), k * k) << q;
        EXPECT_LT(num(m[2]), num(m[1])) << q;
        EXPECT_TRUE(parsed(a[0]).is_whole() && parsed(a[1]).is_whole()) << q;
    } else if (std::regex_match(q, m,
                                re("判断：把一个正方形按(\\d+)：1放大后，它的(面积|周长)是原来的("
                                   "\\d+)倍。\\( \\)"))) {
        const std::int64_t k = num(m[1]);
        // Enlarging by 3：1 makes the perimeter 3 times and the area 9 times as large.
        EXPECT_STREQ(holds, (m[2] == "面积" ? k * k : k) == num(m[3]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m,
                                re("甲数的(\\d+)/(\\d+)等于乙数的(\\d+)/"
                                   "(\\d+)（甲、乙均不为0），甲数：乙数=\\( \\)。"))) {
        // 甲 × a/b = 乙 × c/d, so 甲 : 乙 = (c/d) : (a/b).
        expect_simplest(item.answer,
                        Fraction(num(m[3]), num(m[4])) / Fraction(num(m[1]), num(m[2])), q);
    } else {
        // A wording that no pattern fits fails the test, so new or reworded questions need a
        // branch of their own here.
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

TEST(RatioRows, AnswersRecomputedAndEveryKindOverTheSeeds) {
    // check_row compares the kinds as whole sets over all seeds, so a kind that turns up without
    // being listed fails just as a listed one that never appears.
    const std::vector<std::pair<std::string, std::set<std::string>>> rows = {
        {"六年级_上册_知识运用_比的意义_25", {"填空", "判断"}},
        {"六年级_上册_知识运用_比的基本性质_26", {"填空", "判断"}},
        {"六年级_上册_知识运用_比_28", {"填空", "判断"}},
        {"六年级_上册_知识运用_百分数的意义和读_写法_34", {"填空", "判断"}},
        {"六年级_上册_知识运用_百分数和分数_小数的互化_35", {"填空", "比大小"}},
        {"六年级_下册_知识运用_比例的意义和基本性质_54", {"填空", "判断"}},
        {"六年级_下册_知识运用_解比例_55", {"填空"}},
        {"六年级_下册_知识运用_正比例和反比例_56", {"填空", "判断"}},
        {"六年级_下册_知识运用_比例尺_57", {"填空", "判断"}},
        {"六年级_下册_知识运用_图形的放大与缩小_58", {"填空", "判断"}},
        {"六年级_下册_知识运用_比例_60", {"填空", "判断"}},
    };
    // A fatal assertion inside check_row returns from that call only, so the remaining rows still
    // run.
    for (const auto& [key, kinds] : rows)
        check_row(key, kinds, check_ratio);
}

}  // namespace
}  // namespace qinghe::testing
