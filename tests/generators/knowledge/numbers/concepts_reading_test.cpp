// The whole-number reading rows: 读作 and 写作, 组成, 数位, 比较, 改写 and 近似数, each answer
// recomputed from the question's own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "core/chinese_number.h"
#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Works out the answer to each whole-number question again from its own wording. The test passes
// each row's key, kinds and number range to check_row, which calls check_reading for every
// generated question; there the first pattern that matches the whole line picks the arithmetic.
// Unit names become powers of ten through this table and place names through their position in
// kPlaces, so place value, rounding and rewriting all reduce to ten_to and integer or exact
// fraction arithmetic. Units are listed bare and with a leading 一, as questions use both, and at()
// throws for a name not listed.
const std::map<std::string, int> kUnitPowers = {
    {"一", 0},    {"十", 1},     {"百", 2},     {"千", 3},      {"万", 4},
    {"十万", 5},  {"百万", 6},   {"千万", 7},   {"亿", 8},      {"十亿", 9},
    {"百亿", 10}, {"千亿", 11},  {"一万", 4},   {"一百", 2},    {"一千", 3},
    {"一亿", 8},  {"一百万", 6}, {"一千万", 7}, {"一百亿", 10}, {"一千亿", 11}};
// The position in the list is the power of ten, 个位 at 0 and 千亿位 at 11, so the order must not
// change.
const std::vector<std::string> kPlaces = {"个位",   "十位",   "百位", "千位",   "万位",   "十万位",
                                          "百万位", "千万位", "亿位", "十亿位", "百亿位", "千亿位"};

// A zero or negative k gives 1, and the result fits 64 bits up to k = 18.
std::int64_t ten_to(int k) {
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// An unknown name gives 12, one past the last place.
int place_index(const std::string& name) {
    return static_cast<int>(std::find(kPlaces.begin(), kPlaces.end(), name) - kPlaces.begin());
}

// Returns how many units, not the rounded number itself; callers that need the number multiply by
// unit again. Half a unit rounds up: with unit 10000, 45000 gives 5 and 44999 gives 4. It is meant
// for n that is not negative.
std::int64_t rounded_to(std::int64_t n, std::int64_t unit) {
    return n % unit * 2 >= unit ? n / unit + 1 : n / unit;
}

// Collects every run of digits in the order shown, so separators and choice letters fall away.
std::vector<std::int64_t> numbers_in(const std::string& list) {
    std::vector<std::int64_t> numbers;
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// A pattern made once: the rows' questions are matched against dozens of them.
const std::regex& re(const char* pattern) {
    // Entries are found by the pointer, not the text, which suits string literals because they
    // live as long as the program. Adding a pattern does not move the others, so earlier
    // references stay good.
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

bool has_zero_read(std::int64_t n) {
    return chinese_reading(n).find("零") != std::string::npos;
}

// Every question of the family, answered by the test's own arithmetic.
void check_reading(const Item& item, std::int64_t low, std::int64_t high) {
    const std::string& q = item.question;
    const std::vector<std::string> answers = answers_of(item.answer);
    std::smatch m;
    // Only branches that call this hold a question to its row's range, and both ends are allowed.
    auto in_range = [&](std::int64_t n) {
        EXPECT_GE(n, low) << q;
        EXPECT_LE(n, high) << q;
    };
    if (std::regex_match(q, m, re("(\\d+)读作\\( \\)。"))) {
        in_range(std::stoll(m[1]));
        // The words are turned back into digits, so this does not compare them with the output of
        // chinese_reading.
        EXPECT_EQ(digits_of_chinese(item.answer), m[1].str()) << q;
    } else if (std::regex_match(q, m, re("(\\D+)写作\\( \\)。"))) {
        in_range(std::stoll(item.answer));
        EXPECT_EQ(digits_of_chinese(m[1].str()), item.answer) << q;
    } else if (std::regex_match(q, m, re("读(\\d+)时，要读出\\( \\)个“零”。"))) {
        // Counts 零 in the full reading, not the zeros among the digits: 10205 reads 一万零二百零五 and
        // needs 2, while 3500 reads 三千五百 and needs 0.
        const std::string words = chinese_reading(std::stoll(m[1]));
        int zeros = 0;
        for (std::size_t at = words.find("零"); at != std::string::npos;
             at = words.find("零", at + 1))
            ++zeros;
        EXPECT_EQ(item.answer, std::to_string(zeros)) << q;
    } else if (std::regex_match(q, m, re("由(.+)组成的数是\\( \\)，读作\\( \\)。"))) {
        const std::string parts = m[1];
        std::int64_t n = 0;
        // The characters are alternatives and not a bracket class, because this regex works on
        // bytes and each character is three of them. The repeat takes 千万 as one unit, so 3个千万 and
        // 5个百 add up to 30000500.
        static const std::regex part("(\\d)个((?:一|十|百|千|万|亿)+)");
        for (auto it = std::sregex_iterator(parts.begin(), parts.end(), part);
             it != std::sregex_iterator(); ++it)
            n += std::stoll((*it)[1]) * ten_to(kUnitPowers.at((*it)[2]));
        in_range(n);
        ASSERT_EQ(answers.size(), 2u) << q;
        EXPECT_EQ(answers[0], std::to_string(n)) << q;
        EXPECT_EQ(digits_of_chinese(answers[1]), answers[0]) << q;
    } else if (std::regex_match(q, m, re("(\\d+)是由(.+)组成的。"))) {
        const std::string parts = m[2];
        std::vector<std::string> units;
        // Here the question prints the units and leaves the digits blank, so units are collected
        // first and paired with the answers by position.
        static const std::regex part("\\( \\)个((?:一|十|百|千|万|亿)+)");
        for (auto it = std::sregex_iterator(parts.begin(), parts.end(), part);
             it != std::sregex_iterator(); ++it)
            units.push_back((*it)[1]);
        ASSERT_EQ(units.size(), answers.size()) << q;
        std::int64_t n = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // A unit that contributes nothing must not be listed: 3050 is 3个千 and 5个十, with no
            // part for the hundreds.
            EXPECT_GE(std::stoll(answers[i]), 1) << q;
            n += std::stoll(answers[i]) * ten_to(kUnitPowers.at(units[i]));
        }
        EXPECT_EQ(std::to_string(n), m[1].str()) << q;
    } else if (std::regex_match(q, m, re("(\\d+)中的“(\\d)”在\\( \\)上，表示\\( \\)个\\( \\)。"))) {
        const std::string digits = m[1];
        // Counts places from the right: in 52736 the 7 is at index 2 of 5 digits, so k = 5 - 1 - 2
        // = 2, which is 百位 and the unit 百.
        const int k = static_cast<int>(digits.size() - 1 - digits.find(m[2].str()));
        // The digit must occur once, or the question would have more than one place as its answer
        // and find would settle on the leftmost.
        EXPECT_EQ(std::count(digits.begin(), digits.end(), m[2].str()[0]), 1) << q;
        ASSERT_EQ(answers.size(), 3u) << q;
        EXPECT_EQ(place_index(answers[0]), k) << q;
        EXPECT_EQ(answers[1], m[2].str()) << q;
        EXPECT_EQ(kUnitPowers.at(answers[2]), k) << q;
    } else if (std::regex_match(q, m, re("比大小：(\\d+)□(\\d+)"))) {
        const std::int64_t a = std::stoll(m[1]), b = std::stoll(m[2]);
        in_range(a);
        // Equal numbers are ruled out, which leaves only > and < as answers.
        EXPECT_NE(a, b) << q;
        EXPECT_EQ(item.answer, a > b ? ">" : "<") << q;
    } else if (std::regex_match(q, m, re("把(.+)按从(大到小|小到大)的顺序排列：\\( \\)。"))) {
        std::vector<std::int64_t> numbers = numbers_in(m[1]);
        EXPECT_EQ(numbers.size(), 4u) << q;
        std::sort(numbers.begin(), numbers.end());
        // The direction sets both the order and the sign between the numbers, so a descending
        // answer is joined by > and an ascending one by <.
        const bool down = m[2] == "大到小";
        if (down)
            std::reverse(numbers.begin(), numbers.end());
        std::string expected;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            expected += (i ? (down ? ">" : "<") : "") + std::to_string(numbers[i]);
        EXPECT_EQ(item.answer, expected) << q;
    } else if (std::regex_match(q, m, re("选择：下面各数中最(大|小)的是.*"))) {
        // Reading starts at the first closing bracket, the end of the blank, so only the choices
        // are collected.
        const std::vector<std::int64_t> choices = numbers_in(q.substr(q.find(")")));
        ASSERT_GE(choices.size(), 3u) << q;
        const std::int64_t right = m[1] == "大" ? *std::max_element(choices.begin(), choices.end())
                                                : *std::min_element(choices.begin(), choices.end());
        EXPECT_EQ(chosen(item), std::to_string(right)) << q;
    } else if (std::regex_match(q, m,
                                re("选择：下面各数中，读数时(一个“零”也不读|要读出“零”)的是.*"))) {
        const bool none = m[1] == "一个“零”也不读";
        for (const std::string& c : choices_of(item)) {
            // A choice without a 0 would give away that no 零 is read, so each must contain one.
            EXPECT_NE(c.find('0'), std::string::npos) << q;
            // Each choice must have the wanted property exactly when it is the chosen one, which
            // also proves the others wrong. Asked for no 零, 3500 fits and 3050, read 三千零五十, does
            // not.
            EXPECT_EQ(c == chosen(item), has_zero_read(std::stoll(c)) != none) << q;
        }
    } else if (std::regex_match(q, m, re("把(\\d+)改写成用“(万|亿)”作单位的数是\\( \\)。"))) {
        const std::int64_t unit = ten_to(kUnitPowers.at(m[2]));
        ASSERT_TRUE(item.answer.ends_with(m[2].str())) << q;
        // 万 and 亿 each take three bytes in UTF-8, so cutting three leaves the number. For 345000
        // the answer 34.5万 gives 34.5 × 10000 with no rounding.
        const Fraction said = value_of(item.answer.substr(0, item.answer.size() - 3));
        EXPECT_EQ(said * Fraction(unit), Fraction(std::stoll(m[1]))) << q;
    } else if (std::regex_match(q, m, re("([\\d.]+)(万|亿)=\\( \\)。"))) {
        const std::int64_t unit = ten_to(kUnitPowers.at(m[2]));
        EXPECT_EQ(value_of(m[1]) * Fraction(unit), Fraction(std::stoll(item.answer))) << q;
    } else if (std::regex_match(q, m, re("把(\\d+)省略(万|亿)位后面的尾数约是\\( \\)。")) ||
               std::regex_match(q, m, re("(\\d+)≈\\( \\)（省略(万|亿)位后面的尾数）"))) {
        // Both wordings put the number in group 1 and the unit in group 2, and m holds whichever
        // match succeeded, so one branch serves them.
        const std::int64_t unit = ten_to(kUnitPowers.at(m[2]));
        // Something must be cut off, or the result would be exact and not an approximation. With
        // 万, 345000 leaves 5000 and rounds to 35万.
        EXPECT_NE(std::stoll(m[1]) % unit, 0) << q;
        EXPECT_EQ(item.answer, std::to_string(rounded_to(std::stoll(m[1]), unit)) + m[2].str())
            << q;
    } else if (std::regex_match(q, m, re("把(\\d+)四舍五入到(.+位)约是\\( \\)。"))) {
        // The place name gives the power of ten, and the count of units is scaled back to a full
        // number: 34567 to 千位 is 35 × 1000 = 35000.
        const std::int64_t unit = ten_to(place_index(m[2]));
        EXPECT_EQ(item.answer, std::to_string(rounded_to(std::stoll(m[1]), unit) * unit)) << q;
    } else if (std::regex_match(q, m, re("与(\\d+)最接近的整(百|千)数是\\( \\)。"))) {
        const std::int64_t unit = m[2] == "百" ? 100 : 1000;
        EXPECT_EQ(item.answer, std::to_string(rounded_to(std::stoll(m[1]), unit) * unit)) << q;
    } else if (std::regex_match(
                   q, m,
                   re("最大的(\\D+?)位数是\\( \\)，最小的\\D+?位数是\\( \\)，它们相差\\( \\)。"))) {
        // The length is written in Chinese, so it is read as a number first. For 三 the answers are
        // 1000 - 1 = 999, 100 and their difference 899.
        const int length = static_cast<int>(std::stoll(*digits_of_chinese(m[1].str())));
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_EQ(std::stoll(answers[0]), ten_to(length) - 1) << q;
        EXPECT_EQ(std::stoll(answers[1]), ten_to(length - 1)) << q;
        EXPECT_EQ(std::stoll(answers[2]), ten_to(length) - 1 - ten_to(length - 1)) << q;
    } else if (std::regex_match(
                   q, m, re("用(.+)组成的(\\D+?)位数中，最大的是\\( \\)，最小的是\\( \\)。"))) {
        // Every arrangement of the cards, by brute force.
        std::string cards;
        for (std::int64_t c : numbers_in(m[1]))
            cards += static_cast<char>('0' + c);
        // next_permutation returns false after the last arrangement in sorted order, so starting
        // from anything but the smallest would miss some.
        std::sort(cards.begin(), cards.end());
        std::int64_t largest = 0, smallest = -1;
        do {
            // A number cannot begin with 0. The continue still runs the loop condition, so the
            // next arrangement follows; cards 0, 2 and 5 give 520 and 205.
            if (cards[0] == '0')
                continue;
            const std::int64_t n = std::stoll(cards);
            largest = std::max(largest, n);
            // -1 marks that no number has been seen yet, since the arrangements themselves are
            // never negative.
            smallest = smallest < 0 ? n : std::min(smallest, n);
        } while (std::next_permutation(cards.begin(), cards.end()));
        EXPECT_EQ(item.answer, std::to_string(largest) + "；" + std::to_string(smallest)) << q;
    } else if (std::regex_match(q, m, re("10个(.+)是\\( \\)。"))) {
        // Ten of one unit make the next one up, so the powers differ by one: 千 is 3 and 万 is 4.
        EXPECT_EQ(kUnitPowers.at(item.answer), kUnitPowers.at(m[1]) + 1) << q;
    } else if (std::regex_match(q, m, re("(.+)里面有\\( \\)个(.+)。"))) {
        // The quotient of two units is ten to the difference of their powers: 一百万 holds 10 to the
        // 6 - 4, or 100, 一万.
        EXPECT_EQ(std::stoll(item.answer), ten_to(kUnitPowers.at(m[1]) - kUnitPowers.at(m[2])))
            << q;
    } else if (std::regex_match(q, m, re("从右边起，第\\( \\)位是(.+)。"))) {
        // Places are counted from 1 and the list from 0, so 千位 at index 3 is the fourth.
        EXPECT_EQ(std::stoll(item.answer), place_index(m[1]) + 1) << q;
    } else if (std::regex_match(q, m, re("(.+位)左边的一位是\\( \\)，它的计数单位是\\( \\)。"))) {
        ASSERT_EQ(answers.size(), 2u);
        // One step left raises the power by one, and the unit asked for belongs to that new place:
        // left of 千位 is 万位 with the unit 万.
        EXPECT_EQ(place_index(answers[0]), place_index(m[1]) + 1) << q;
        EXPECT_EQ(kUnitPowers.at(answers[1]), place_index(m[1]) + 1) << q;
    } else if (std::regex_match(q, m, re("选择：(.+)是(\\d+)个\\( \\).*"))) {
        // The count is a 1 followed by zeros, so its length less one is its power. 一百万 as 100 of a
        // unit gives 6 - 3 + 1 = 4, which is 万.
        const int k = kUnitPowers.at(m[1]) - static_cast<int>(m[2].length()) + 1;
        EXPECT_EQ(kUnitPowers.at(chosen(item)), k) << q;
    } else if (std::regex_match(q, m, re("判断：(\\d+)读作(\\D+)。\\( \\)"))) {
        EXPECT_EQ(item.answer, digits_of_chinese(m[2].str()) == m[1].str() ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("判断：(\\D+)写作(\\d+)。\\( \\)"))) {
        EXPECT_EQ(item.answer, digits_of_chinese(m[1].str()) == m[2].str() ? "√" : "×") << q;
    } else if (std::regex_match(
                   q, m, re("判断：把(\\d+)省略(万|亿)位后面的尾数约是(\\d+)(万|亿)。\\( \\)"))) {
        const std::int64_t unit = ten_to(kUnitPowers.at(m[2]));
        // The claimed number is compared as a count of units: 345000 with 万 must say 35.
        EXPECT_EQ(item.answer, rounded_to(std::stoll(m[1]), unit) == std::stoll(m[3]) ? "√" : "×")
            << q;
    } else if (std::regex_match(
                   q, m,
                   re("判断：(\\d+)改写成用“(万|亿)”作单位的数是([\\d.]+)(万|亿)。\\( \\)"))) {
        const std::int64_t unit = ten_to(kUnitPowers.at(m[2]));
        EXPECT_EQ(item.answer,
                  value_of(m[3]) * Fraction(unit) == Fraction(std::stoll(m[1])) ? "√" : "×")
            << q;
    } else if (std::regex_match(q, m, re("判断：(.+)里面有(\\d+)个(.+)。\\( \\)"))) {
        // A claim such as 1000个十万 in 一亿 is right because 8 - 5 = 3 and ten to the 3 is 1000.
        const bool holds = std::stoll(m[2]) == ten_to(kUnitPowers.at(m[1]) - kUnitPowers.at(m[3]));
        EXPECT_EQ(item.answer, holds ? "√" : "×") << q;
    } else {
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

// key names the generator to run and kinds the exact set its questions must show; the bounds are
// inclusive and reach check_reading through the test's lambda.
struct Row {
    std::string key;
    std::set<std::string> kinds;
    std::int64_t low, high;  // the row's numbers
};

TEST(NumberReadingRows, AnswersRecomputedAndEveryKindOverTheSeeds) {
    // The row with bounds 0 and 0 must not produce questions that reach in_range with another
    // number, since only 0 would pass there.
    const std::vector<Row> rows = {
        {"二年级_下册_知识运用_1000以内数的认识_81", {"填空", "比大小", "判断", "选择"}, 100, 1000},
        {"二年级_下册_知识运用_10000以内数的认识_82", {"填空", "判断", "选择"}, 1000, 10000},
        {"二年级_下册_知识运用_万以内数的认识_84", {"填空", "比大小", "选择"}, 1000, 10000},
        {"四年级_上册_知识运用_亿以内数的认识_9", {"填空", "判断", "选择"}, 10000, 99999999},
        {"四年级_上册_知识运用_亿以内数的读法与写法_10", {"填空", "判断", "选择"}, 10000, 99999999},
        {"四年级_上册_知识运用_亿以内数的大小比较_11", {"填空", "比大小", "选择"}, 10000, 99999999},
        {"四年级_上册_知识运用_亿以内数的改写_12", {"填空", "判断"}, 10000, 99999999},
        {"四年级_上册_知识运用_求亿以内数的近似数_13", {"填空", "判断"}, 10000, 99999999},
        {"四年级_上册_知识运用_数的产生和十进制计数法_14", {"填空", "判断", "选择"}, 0, 0},
        {"四年级_上册_知识运用_亿以上数的认识和读法_15",
         {"填空", "判断", "选择"},
         100000000,
         999999999999},
        {"四年级_上册_知识运用_亿以上数的写法及改写_16", {"填空", "判断"}, 100000000, 999999999999},
        {"四年级_上册_知识运用_求亿以上数的近似数_17", {"填空", "判断"}, 100000000, 999999999999},
        {"四年级_上册_知识运用_大数的认识_18", {"填空", "比大小", "判断"}, 10000, 999999999999},
        {"四年级_下册_知识运用_把较大数改写成用“万或亿作单位的数_83",
         {"填空", "判断"},
         10000,
         999999999999},
    };
    // The lambda holds row by reference, which is sound because check_row finishes with it before
    // the loop moves on.
    for (const Row& row : rows)
        check_row(row.key, row.kinds,
                  [&](const Item& item) { check_reading(item, row.low, row.high); });
}

}  // namespace
}  // namespace qinghe::testing
