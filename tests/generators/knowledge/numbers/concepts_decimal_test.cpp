// The decimal rows: 小数的意义、读写、性质、比较、小数点移动、近似数, 循环小数 and 负数, each
// answer recomputed with exact fractions from the question's own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "core/chinese_number.h"
#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Compiles each pattern once, as check_decimal may try dozens of them per question. The key is the
// pointer and not the text, so only string literals or other text that lives on unchanged may be
// passed. The reference stays valid because a map does not move its entries when it grows.
const std::regex& re(const char* pattern) {
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

// Names of precision and names of digit positions share one scale: 一位小数 and 十分位 both mean one
// place after the point. Lookups use at(), which throws on a name that is not listed.
const std::map<std::string, int> kPlaces = {{"整数", 0},     {"一位小数", 1}, {"两位小数", 2},
                                            {"三位小数", 3}, {"十分位", 1},   {"百分位", 2},
                                            {"千分位", 3}};

// Counts digits as written, so "3.50" has two places and "12" has none.
int places_in(const std::string& digits) {
    const std::size_t point = digits.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
}

// Gives 1 for k of 0 or less. The power is built in 64 bits, which hold it up to k = 18.
Fraction ten_to(int k) {
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return Fraction(p);
}

// Half up to k places, by the test's own floor.
std::string rounded_text(Fraction value, int k) {
    // Adding one half and dividing whole numbers rounds half up: 3.445 to two places is 344.5 +
    // 0.5 = 345, hence "3.45". The division cuts toward zero, which is a floor only for values
    // that are not negative.
    const Fraction scaled = value * ten_to(k) + Fraction(1, 2);
    const std::int64_t units = scaled.numerator() / scaled.denominator();
    std::string digits = std::to_string(units);
    if (k == 0)
        return digits;
    // Pads so that a digit remains before the point: 0.05 to two places has units 5, which becomes
    // "005" and then "0.05". Trailing zeros are kept, so callers can compare the text as well as
    // the value.
    while (static_cast<int>(digits.size()) <= k)
        digits.insert(0, "0");
    return digits.insert(digits.size() - static_cast<std::size_t>(k), ".");
}

// A dotted repeating decimal's value: the dots (U+0307) mark the repetend's ends.
Fraction dotted_value(const std::string& text) {
    // A combining character: in the text it comes after the digit it sits on.
    const std::string dot = "\xCC\x87";
    std::string plain;
    std::vector<std::size_t> marks;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, dot.size(), dot) == 0) {
            // The digit was appended just before its dot, so it is the last one in plain.
            marks.push_back(plain.size() - 1);
            i += dot.size();
        } else {
            plain += text[i++];
        }
    }
    EXPECT_FALSE(marks.empty()) << text;
    if (marks.empty())
        return Fraction(0);
    // With a single dot both marks are the same and the repetend is one digit long.
    const std::size_t start = marks.front(), end = marks.back();
    EXPECT_EQ(end + 1, plain.size()) << "the last dot stands on the last digit: " << text;
    const std::string fixed = plain.substr(0, start);
    const std::string repetend = plain.substr(start, end - start + 1);
    // The number of digits between the point and the repetend, by which the repeating part has to
    // be shifted.
    const int fixed_places = places_in(fixed + (fixed.find('.') == std::string::npos ? "" : ""));
    // A repetend of n digits is worth itself over 10^n - 1. For 0.16 with a dot on the 6, the
    // repeating part is 6/9, shifted one place to 1/15, and 1/10 + 1/15 = 1/6.
    const Fraction repeat(std::stoll(repetend),
                          (ten_to(static_cast<int>(repetend.size())) - Fraction(1)).numerator());
    return value_of(fixed) + repeat / ten_to(fixed_places);
}

// True unless s is a shorter block written several times. For "1212" the block length 2 fits, so
// it is false; "121" has no fitting length and is true.
bool primitive(const std::string& s) {
    for (std::size_t p = 1; p < s.size(); ++p)
        if (s.size() % p == 0 && std::string(s.size() / p, ' ').size() && [&] {
                // Each character equals the one p places earlier exactly when the first p
                // characters repeat to the end.
                for (std::size_t i = p; i < s.size(); ++i)
                    if (s[i] != s[i - p])
                        return false;
                return true;
            }())
            return false;
    return true;
}

// Returns the numbers as they are written, with sign and trailing zeros, because callers count
// places and rebuild answers from the text.
std::vector<std::string> decimals_in(const std::string& list) {
    std::vector<std::string> found;
    static const std::regex number("[+-]?\\d+(\\.\\d+)?");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Sorts by value but joins the original texts, so "0.3" and "0.25" upward give "0.25<0.3". The
// signs between neighbours are strict, so the items are expected to differ in value.
std::string sorted_chain(std::vector<std::string> items, bool up) {
    std::sort(items.begin(), items.end(), [&](const std::string& a, const std::string& b) {
        return up ? value_of(a) < value_of(b) : value_of(b) < value_of(a);
    });
    std::string chain;
    for (std::size_t i = 0; i < items.size(); ++i)
        chain += (i ? (up ? "<" : ">") : "") + items[i];
    return chain;
}

// The first pattern that matches the whole question picks the rule, and the expected answer is
// worked out from the numbers it captured. Results are compared by value where any spelling will
// do, and as text where the number of places matters.
void check_decimal(const Item& item, int most_places, bool negatives) {
    const std::string& q = item.question;
    const std::vector<std::string> a = answers_of(item.answer);
    // Used only in the 判断 branches, which compare it with the mark worked out from the question.
    const char* mark = item.answer == "√" ? "√" : "×";
    std::smatch m;
    // No negatives before their unit, and no more places than the unit has.
    if (!negatives) {
        EXPECT_EQ(q.find('-'), std::string::npos) << q;
    }
    // Limits the numbers in the question; those in the answer are not counted here.
    for (const std::string& d : decimals_in(q))
        EXPECT_LE(places_in(d), most_places) << q;
    if (std::regex_match(
            q, m,
            re("(?:(\\d+)(元|米))?(\\d)(角|分米)写成用(元|米)作单位的小数是\\( \\)(元|米)。"))) {
        // The leading part is optional: "5角" alone has no whole part and gives 5/10, while "3元5角"
        // gives 3 + 5/10.
        const std::int64_t whole = m[1].matched ? std::stoll(m[1]) : 0;
        EXPECT_EQ(value_of(item.answer), Fraction(whole) + Fraction(std::stoll(m[3]), 10)) << q;
    } else if (std::regex_match(q, m,
                                re("([\\d.]+)(元|米)=(?:\\( \\)(元|米))?\\( \\)(角|分米)。"))) {
        // Two answers are whole units and tenths, 3 and 5 for 3.5; a single one is tenths alone, 5
        // for 0.5.
        const Fraction said = a.size() == 2
                                  ? Fraction(std::stoll(a[0])) + Fraction(std::stoll(a[1]), 10)
                                  : Fraction(std::stoll(a[0]), 10);
        EXPECT_EQ(said, value_of(m[1])) << q;
    } else if (std::regex_match(q, m, re("(\\d)(角|分米)=\\( \\)(元|米)（填小数）。"))) {
        EXPECT_EQ(value_of(item.answer), Fraction(std::stoll(m[1]), 10)) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)里面有\\( \\)个([\\d.]+)。"))) {
        // Checked backwards by multiplying: 3 pieces of 0.1 must make 0.3 again.
        EXPECT_EQ(Fraction(std::stoll(item.answer)) * value_of(m[2]), value_of(m[1])) << q;
    } else if (std::regex_match(q, m, re("(\\d+)个([\\d.]+)是\\( \\)。"))) {
        EXPECT_EQ(value_of(item.answer), Fraction(std::stoll(m[1])) * value_of(m[2])) << q;
    } else if (std::regex_match(q, m, re("(\\d)个1和(\\d)个([\\d.]+)组成的数是\\( \\)。"))) {
        EXPECT_EQ(value_of(item.answer),
                  Fraction(std::stoll(m[1])) + Fraction(std::stoll(m[2])) * value_of(m[3]))
            << q;
    } else if (std::regex_match(q, m,
                                re("([\\d.]+)中的“(\\d)”在\\( \\)上，表示\\( \\)个\\( \\)。"))) {
        const std::string digits = m[1];
        // The distance from the point: in 3.47 the 4 gives 1 and the 7 gives 2. find takes the
        // first occurrence, so the quoted digit must not appear earlier in the number.
        const int k = static_cast<int>(digits.find(m[2].str()) - digits.find('.'));
        // Stops this check before the parts are indexed.
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(kPlaces.at(a[0]), k) << q;
        EXPECT_EQ(a[1], m[2].str()) << q;
        EXPECT_EQ(value_of(a[2]), Fraction(1) / ten_to(k)) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)读作\\( \\)。"))) {
        // The reading is turned back into digits and compared as text, so trailing zeros must be
        // read out too.
        EXPECT_EQ(digits_of_chinese(item.answer), m[1].str()) << q;
    } else if (std::regex_match(q, m, re("(\\D+)写作\\( \\)。"))) {
        EXPECT_EQ(digits_of_chinese(m[1].str()), item.answer) << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)读作(\\D+)。\\( \\)"))) {
        EXPECT_STREQ(mark, digits_of_chinese(m[2].str()) == m[1].str() ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("不改变大小，把([\\d.]+)改写成(.+)是\\( \\)。"))) {
        // The value must stay and the places must be as asked: 3.5 as 三位小数 has to be 3.500, not
        // merely equal to it.
        EXPECT_EQ(value_of(item.answer), value_of(m[1])) << q;
        EXPECT_EQ(places_in(item.answer), kPlaces.at(m[2])) << q;
    } else if (std::regex_match(q, m, re("化简：([\\d.]+)=\\( \\)。"))) {
        EXPECT_EQ(value_of(item.answer), value_of(m[1])) << q;
        // Equal value alone would let 1.50 through as a simplification of 1.500.
        EXPECT_NE(item.answer.back(), '0') << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)和([\\d.]+)的大小相等。\\( \\)"))) {
        EXPECT_STREQ(mark, value_of(m[1]) == value_of(m[2]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：和([\\d.]+)相等的数是.*"))) {
        // Covers both directions: the chosen number must be equal, and no other choice may be.
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), value_of(c) == value_of(m[1])) << q;
    } else if (std::regex_match(q, m, re("比大小：([-\\d.]+)□([-\\d.]+)"))) {
        const Fraction x = value_of(m[1]), y = value_of(m[2]);
        // Works with less-than alone; when neither number is smaller they are equal.
        EXPECT_EQ(item.answer, y < x ? ">" : x < y ? "<" : "=") << q;
    } else if (std::regex_match(q, m, re("把(.+)按从(小到大|大到小)的顺序排列：\\( \\)。"))) {
        EXPECT_EQ(item.answer, sorted_chain(decimals_in(m[1]), m[2] == "小到大")) << q;
    } else if (std::regex_match(q, m, re("选择：下面各数中最大的是.*"))) {
        const std::vector<std::string> c = choices_of(item);
        ASSERT_GE(c.size(), 3u) << q;
        // The chosen number is compared with itself as well, which does no harm because only a
        // strictly larger choice fails.
        for (const std::string& other : c)
            EXPECT_FALSE(value_of(chosen(item)) < value_of(other)) << q;
    } else if (std::regex_match(q, m, re("把([\\d.]+)扩大到原来的(\\d+)倍是\\( \\)。"))) {
        EXPECT_EQ(value_of(item.answer), value_of(m[1]) * value_of(m[2])) << q;
    } else if (std::regex_match(q, m, re("\\( \\)扩大到原来的(\\d+)倍是([\\d.]+)。"))) {
        // The answer is the number before the change, so multiplying it must lead to the number
        // given.
        EXPECT_EQ(value_of(item.answer) * value_of(m[1]), value_of(m[2])) << q;
    } else if (std::regex_match(q, m, re("把([\\d.]+)缩小到原来的(十|百|千)分之一是\\( \\)。"))) {
        const int k = m[2] == "十" ? 1 : m[2] == "百" ? 2 : 3;
        // Multiplying the answer back avoids a division: 0.35 × 100 must be 35 again.
        EXPECT_EQ(value_of(item.answer) * ten_to(k), value_of(m[1])) << q;
    } else if (std::regex_match(q, m, re("\\( \\)缩小到原来的(十|百|千)分之一是([\\d.]+)。"))) {
        const int k = m[1] == "十" ? 1 : m[1] == "百" ? 2 : 3;
        EXPECT_EQ(value_of(item.answer), value_of(m[2]) * ten_to(k)) << q;
    } else if (std::regex_match(q, m,
                                re("判断：把([\\d.]+)扩大到原来的(\\d+)倍是([\\d.]+)。\\( \\)"))) {
        EXPECT_STREQ(mark, value_of(m[1]) * value_of(m[2]) == value_of(m[3]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)(?:精确到|保留)(.+)约是\\( \\)。"))) {
        // The number needs more places than are asked for, or there would be nothing to round.
        EXPECT_GT(places_in(m[1]), kPlaces.at(m[2])) << q;
        // Compared as text, so 3.98 to one place must be written "4.0" and not "4".
        EXPECT_EQ(item.answer, rounded_text(value_of(m[1]), kPlaces.at(m[2]))) << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)保留(.+)约是([\\d.]+)。\\( \\)"))) {
        EXPECT_STREQ(mark, rounded_text(value_of(m[1]), kPlaces.at(m[2])) == m[3].str() ? "√" : "×")
            << q;
    } else if (std::regex_match(q, m,
                                re("一个两位小数四舍五入保留一位小数后是([\\d.]+)"
                                   "，这个两位小数最大是\\( \\)，最小是\\( \\)。"))) {
        // Every two-place decimal that rounds to it, by brute force.
        std::vector<std::string> fits;
        // h counts hundredths from 0.01 to 99.99. Multiples of 10 are left out because they end in
        // 0 and need only one place.
        for (int h = 1; h < 10000; ++h)
            if (h % 10 != 0 && rounded_text(Fraction(h, 100), 1) == m[1].str())
                fits.push_back(rounded_text(Fraction(h, 100), 2));
        ASSERT_FALSE(fits.empty()) << q;
        // h rises, so the last fit is the largest, and the question asks for that one first. For
        // 3.5 the fits run from 3.45 to 3.54, which gives "3.54；3.45".
        EXPECT_EQ(item.answer, fits.back() + "；" + fits.front()) << q;
    } else if (std::regex_match(q, m,
                                re("([\\d.]+)(×|÷)([\\d.]+)的(积|商)保留(.+)约是\\( \\)。"))) {
        // Kept as an exact fraction, so the rounding below starts from the true product or
        // quotient and not from an already rounded one.
        const Fraction exact =
            m[2] == "×" ? value_of(m[1]) * value_of(m[3]) : value_of(m[1]) / value_of(m[3]);
        EXPECT_EQ(item.answer, rounded_text(exact, kPlaces.at(m[5]))) << q;
        // Something is left to round.
        EXPECT_NE(value_of(rounded_text(exact, 6)), value_of(item.answer)) << q;
    } else if (std::regex_match(
                   q, m,
                   re("(\\d+)÷(\\d+)的商用循环小数表示是\\( \\)，保留两位小数约是\\( \\)。"))) {
        const Fraction exact(std::stoll(m[1]), std::stoll(m[2]));
        ASSERT_EQ(a.size(), 2u);
        // The dotted form must equal the quotient exactly: for 1÷6 it has to be worth 1/6, while
        // the second answer is 0.17.
        EXPECT_EQ(dotted_value(a[0]), exact) << q;
        EXPECT_EQ(a[1], rounded_text(exact, 2)) << q;
    } else if (std::regex_match(q, m, re("(\\d+)÷(\\d+)的商保留三位小数约是\\( \\)。"))) {
        EXPECT_EQ(item.answer, rounded_text(Fraction(std::stoll(m[1]), std::stoll(m[2])), 3)) << q;
    } else if (std::regex_match(
                   q, m, re("循环小数([\\d.]+)…的循环节是\\( \\)，用简便写法写作\\( \\)。"))) {
        ASSERT_EQ(a.size(), 2u);
        const std::string written = m[1];
        // Together with the next line this fixes the length of the repetend: for 0.1666… "66" is
        // refused as it is "6" twice, and "6" must stand at least twice at the end.
        EXPECT_TRUE(primitive(a[0])) << q;
        EXPECT_TRUE(written.ends_with(a[0] + a[0])) << q;
        // The dotted form agrees with every digit written.
        const Fraction value = dotted_value(a[1]);
        // Two more places are computed and then cut off, so that rounding falls behind the digits
        // compared: 1/6 gives "0.166667", whose first six characters are the "0.1666" written.
        EXPECT_EQ(rounded_text(value, places_in(written) + 2).substr(0, written.size()), written)
            << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)…是(无限|有限)小数。\\( \\)"))) {
        // The "…" says that the digits go on, so 无限 is right whatever the number is.
        EXPECT_STREQ(mark, m[2] == "无限" ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)是(有限|循环)小数。\\( \\)"))) {
        // Without "…" the digits end where they stop, so only 有限 is right.
        EXPECT_STREQ(mark, m[2] == "有限" ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：([\\d.]+)…的循环节是(\\d+)。\\( \\)"))) {
        const std::string said = m[2];
        const std::string written = m[1];
        // For 0.1212… "12" is right, "1212" fails because it is itself a repetition, and "21"
        // fails because the digits do not end in it.
        EXPECT_STREQ(mark, written.ends_with(said + said) && primitive(said) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("(零下|零上)(\\d+)℃记作\\( \\)℃。"))) {
        EXPECT_EQ(item.answer, (m[1] == "零下" ? "-" : "+") + m[2].str()) << q;
    } else if (std::regex_match(
                   q, m, re("如果收入(\\d+)元记作\\+\\1元，那么支出(\\d+)元记作\\( \\)元。"))) {
        // The pattern's \1 demands the same amount twice for the income; the expense has its own
        // number and takes the minus sign.
        EXPECT_EQ(item.answer, "-" + m[2].str()) << q;
    } else if (std::regex_match(q, m, re("在(.+)中，负数有\\( \\)，正数有\\( \\)。"))) {
        std::vector<std::string> below, above;
        // A zero is first put with the negatives and then erased by the next step, so it ends up
        // in neither list: from -3, 0 and +5 come "-3" and "+5".
        for (const std::string& d : decimals_in(m[1]))
            (d.starts_with("-") ? below : value_of(d) == Fraction(0) ? below : above).push_back(d);
        std::erase_if(below, [](const std::string& d) { return !d.starts_with("-"); });
        // An empty group is answered with "无" and not left blank.
        auto list = [](const std::vector<std::string>& v) {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i)
                s += (i ? "、" : "") + v[i];
            return v.empty() ? std::string("无") : s;
        };
        EXPECT_EQ(item.answer, list(below) + "；" + list(above)) << q;
    } else if (std::regex_match(q, m, re("判断：([+-]\\d+)是(负|正)数。\\( \\)"))) {
        // True when sign and word agree, either both negative or both positive.
        EXPECT_STREQ(mark, (m[1].str()[0] == '-') == (m[2] == "负") ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：(-\\d+)比(-\\d+)大。\\( \\)"))) {
        // Compared as signed whole numbers, so -3 is larger than -5 although its digits are
        // smaller.
        EXPECT_STREQ(mark, std::stoll(m[1]) > std::stoll(m[2]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：(-\\d+)比0(小|大)。\\( \\)"))) {
        // The pattern admits only a number with a minus sign, so 小 is the right word.
        EXPECT_STREQ(mark, m[2] == "小" ? "√" : "×") << q;
    } else if (std::regex_match(
                   q, m,
                   re("判断：(\\d+)(元|米)(\\d)(角|分米)写成小数是([\\d.]+)(元|米)。\\( \\)"))) {
        EXPECT_STREQ(mark,
                     value_of(m[5]) == Fraction(std::stoll(m[1])) + Fraction(std::stoll(m[3]), 10)
                         ? "√"
                         : "×")
            << q;
    } else {
        // Question wording that no branch knows fails here, so a new kind of question needs its
        // own pattern and rule above.
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

struct Row {
    std::string key;
    std::set<std::string> kinds;
    // The most decimal places a number in the question may have; check_decimal receives it as
    // most_places.
    int places;
    // Off unless a row asks for it, and then any minus sign in a question is a failure.
    bool negatives = false;
};

TEST(DecimalRows, AnswersRecomputedAndEveryKindOverTheSeeds) {
    const std::set<std::string> fill_judge = {"填空", "判断"};
    // Each row gives a key, the kinds of question handed to check_row, and the limits for
    // check_decimal. 循环小数 allows 12 places because its questions write the repeating digits out
    // several times, and only the 负数 row permits minus signs.
    const std::vector<Row> rows = {
        {"三年级_下册_知识运用_认识小数_98", {"填空", "比大小", "判断"}, 1},
        {"三年级_下册_知识运用_小数的初步认识_100", {"填空", "比大小", "判断"}, 1},
        {"四年级_下册_知识运用_小数的意义_76", {"填空"}, 3},
        {"四年级_下册_知识运用_小数的读法和写法_77", fill_judge, 3},
        {"四年级_下册_知识运用_小数的性质_78", {"填空", "判断", "选择"}, 3},
        {"四年级_下册_知识运用_小数的大小比较_79", {"填空", "比大小", "选择"}, 3},
        {"四年级_下册_知识运用_小数点移动引起小数大小的变化_80", fill_judge, 4},
        {"四年级_下册_知识运用_求小数的近似数_82", fill_judge, 4},
        {"四年级_下册_知识运用_小数的意义和性质_84", {"填空", "比大小", "判断"}, 4},
        {"五年级_上册_知识运用_积的近似数_10", fill_judge, 4},
        {"五年级_上册_知识运用_商的近似数_16", fill_judge, 4},
        {"五年级_上册_知识运用_循环小数_17", fill_judge, 12},
        {"六年级_下册_知识运用_负数_42", {"填空", "比大小", "判断"}, 1, true},
    };
    for (const Row& row : rows)
        check_row(row.key, row.kinds,
                  [&](const Item& item) { check_decimal(item, row.places, row.negatives); });
}

}  // namespace
}  // namespace qinghe::testing
