/*
 * Converts numbers to Chinese readings and back, and names counting units and places. Writing
 * splits a whole number into groups of four digits, reads each group and puts one 零 where digits
 * are skipped. Reading back parses leniently, writes the result out again and accepts it only if
 * the same text comes out, so the zero rules live in the writer alone. The writers throw on input
 * they cannot express, while digits_of_chinese returns nothing.
 */
#include "core/chinese_number.h"

#include <array>
#include <stdexcept>

namespace qinghe {

namespace {

constexpr std::array<std::string_view, 10> kDigitWords = {"零", "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 4> kInLevel = {"", "十", "百", "千"};
constexpr std::array<std::string_view, 3> kLevels = {"", "万", "亿"};

// A level's value 1 … 9999 read without leading zeros: 3006 -> 三千零六, 500 -> 五百.
void read_level(int value, std::string& out) {
    bool zero_pending = false;
    bool started = false;
    for (int place = 3; place >= 0; --place) {
        int divisor = 1;
        for (int i = 0; i < place; ++i)
            divisor *= 10;
        const int digit = value / divisor % 10;
        if (digit == 0) {
            // A zero is noted only after a digit was written and spoken only when another digit
            // follows. 4050 gives 四千零五十: the zero in the hundreds waits for the 5, and the last
            // one is never spoken.
            zero_pending = started;
            continue;
        }
        if (zero_pending)
            out += kDigitWords[0];
        zero_pending = false;
        started = true;
        out += kDigitWords[static_cast<std::size_t>(digit)];
        out += kInLevel[static_cast<std::size_t>(place)];
    }
}

void read_whole(std::int64_t value, std::string& out) {
    if (value == 0) {
        out += kDigitWords[0];
        return;
    }
    // out may already hold 负, so the 一十 test below has to look from here: -12 is 负十二.
    const std::size_t start = out.size();
    const std::array<int, 3> levels = {static_cast<int>(value / 100'000'000),
                                       static_cast<int>(value / 10'000 % 10'000),
                                       static_cast<int>(value % 10'000)};
    bool read_any = false;
    bool zero_pending = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        if (level == 0) {
            // An empty group is not named but leaves a 零 for the next one: 100000005 splits into
            // 1, 0 and 5 and reads 一亿零五. Empty groups at the front leave nothing.
            zero_pending = read_any;
            continue;
        }
        // A level below a read one that starts with zeros reads them as one 零.
        if (read_any && level < 1000)
            zero_pending = true;
        if (zero_pending)
            out += kDigitWords[0];
        zero_pending = false;
        read_level(level, out);
        out += kLevels[2 - i];
        read_any = true;
    }
    // 一十… at the very start is read from 十.
    const std::string_view one_ten = "一十";
    // 12 becomes 十二 and 100000 becomes 十万, while 110 stays 一百一十 because its 一十 is not at the
    // start.
    if (out.compare(start, one_ten.size(), one_ten) == 0)
        out.erase(start, kDigitWords[1].size());
}

bool consume(std::string_view& words, std::string_view prefix) {
    if (words.substr(0, prefix.size()) != prefix)
        return false;
    words.remove_prefix(prefix.size());
    return true;
}

// The digit a word at the start of `words` stands for, consumed; -1 for none.
int consume_digit(std::string_view& words) {
    for (std::size_t d = 0; d < kDigitWords.size(); ++d)
        if (consume(words, kDigitWords[d]))
            return static_cast<int>(d);
    return -1;
}

// The whole number words start with, up to a 点 or the end; nothing for anything else.
// Lenient: the caller checks the words against the number's own reading.
std::optional<std::int64_t> parse_whole(std::string_view& words) {
    std::int64_t below_yi = 0;  // the 万 and 个 levels
    std::int64_t total = 0;
    std::int64_t level = 0;  // the level being read
    std::int64_t digit = 0;
    bool any = false;
    // 点 takes three bytes in UTF-8, hence the length compared. It is left in words for the caller
    // to consume.
    while (!words.empty() && words.substr(0, 3) != "点") {
        const int d = consume_digit(words);
        if (d >= 0) {
            digit = d;
            any = true;
            continue;
        }
        std::int64_t unit = 0;
        if (consume(words, "十"))
            unit = 10;
        else if (consume(words, "百"))
            unit = 100;
        else if (consume(words, "千"))
            unit = 1000;
        if (unit != 0) {
            // 十 without a digit before it means one ten, so 十二 is 10 + 2. 百 or 千 without a digit
            // adds nothing, and the comparison in digits_of_chinese then refuses the text.
            level += (digit == 0 && unit == 10 ? 1 : digit) * unit;
            digit = 0;
            any = true;
            continue;
        }
        // 万 closes the group read so far: 二十三万 puts (20 + 3) * 10000 into below_yi. That stays
        // apart from total because a later 亿 multiplies it as well.
        if (consume(words, "万")) {
            below_yi += (level + digit) * 10'000;
            level = digit = 0;
            continue;
        }
        if (consume(words, "亿")) {
            total += (below_yi + level + digit) * 100'000'000;
            below_yi = level = digit = 0;
            continue;
        }
        return std::nullopt;
    }
    if (!any)
        return std::nullopt;
    return total + below_yi + level + digit;
}

// Accepts an optional minus, one to twelve whole digits and, after a point, at least one more
// digit: -0.50 passes, while .5, 5. and +5 do not. Twelve digits keep the 亿 group at four digits,
// the most read_level can read.
bool is_decimal_digits(std::string_view digits) {
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    if (whole.empty() || whole.size() > 12)
        return false;
    for (char c : whole)
        if (c < '0' || c > '9')
            return false;
    if (point == std::string_view::npos)
        return true;
    const std::string_view fraction = digits.substr(point + 1);
    if (fraction.empty())
        return false;
    for (char c : fraction)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

std::string chinese_reading(std::int64_t value) {
    // Checked before the sign is dropped, so the smallest int64, which has no positive
    // counterpart, never reaches the negation.
    if (value > kLargestChineseNumber || value < -kLargestChineseNumber)
        throw std::out_of_range("number beyond 千亿: " + std::to_string(value));
    std::string out;
    if (value < 0) {
        out += "负";
        value = -value;
    }
    read_whole(value, out);
    return out;
}

std::string chinese_decimal_reading(std::string_view digits) {
    if (!is_decimal_digits(digits))
        throw std::invalid_argument("not a number in digits: " + std::string(digits));
    std::string out;
    if (digits.front() == '-') {
        out += "负";
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    std::int64_t whole = 0;
    for (char c : digits.substr(0, point))
        whole = whole * 10 + (c - '0');
    read_whole(whole, out);
    if (point != std::string_view::npos) {
        out += "点";
        // Digits after the point are read one by one, zeros included: 3.50 is 三点五零.
        for (char c : digits.substr(point + 1))
            out += kDigitWords[static_cast<std::size_t>(c - '0')];
    }
    return out;
}

std::string chinese_percent_reading(std::string_view digits) {
    return "百分之" + chinese_decimal_reading(digits);
}

std::optional<std::string> digits_of_chinese(std::string_view words) {
    const std::string_view given = words;
    const bool percent = consume(words, "百分之");
    const bool negative = consume(words, "负");
    const std::optional<std::int64_t> whole = parse_whole(words);
    if (!whole || *whole > kLargestChineseNumber)
        return std::nullopt;
    std::string digits = negative ? "-" : "";
    digits += std::to_string(*whole);
    if (consume(words, "点")) {
        digits += '.';
        // A 点 with nothing after it has to stop here, because chinese_decimal_reading throws on
        // digits that end in a point.
        if (words.empty())
            return std::nullopt;
        while (!words.empty()) {
            const int d = consume_digit(words);
            if (d < 0)
                return std::nullopt;
            digits += static_cast<char>('0' + d);
        }
    }
    // The comparison below would let this through, since -0.0 does read as 负零点零.
    if (negative && digits.find_first_not_of("-0.") == std::string::npos)
        return std::nullopt;  // 负零 is no number's reading
    // Only a number's own reading is its 写作: the zero rule decides, not the parse.
    const std::string read =
        percent ? chinese_percent_reading(digits) : chinese_decimal_reading(digits);
    // 一百二 parses as 102, whose reading is 一百零二, so it is refused.
    if (read != given)
        return std::nullopt;
    if (percent)
        digits += '%';
    return digits;
}

std::string_view counting_unit_name(int power) {
    static constexpr std::array<std::string_view, 12> kUnits = {
        "一", "十", "百", "千", "万", "十万", "百万", "千万", "亿", "十亿", "百亿", "千亿"};
    if (power < 0 || power >= static_cast<int>(kUnits.size()))
        throw std::out_of_range("no counting unit 10^" + std::to_string(power));
    return kUnits[static_cast<std::size_t>(power)];
}

std::string_view place_name(int power) {
    static constexpr std::array<std::string_view, 12> kPlaces = {
        "个位",   "十位",   "百位", "千位",   "万位",   "十万位",
        "百万位", "千万位", "亿位", "十亿位", "百亿位", "千亿位"};
    static constexpr std::array<std::string_view, 3> kDecimalPlaces = {"十分位", "百分位",
                                                                       "千分位"};
    // Powers -1 to -3 map to indexes 0 to 2, so -2 gives 百分位; anything lower falls through to the
    // throw.
    if (power < 0 && power >= -3)
        return kDecimalPlaces[static_cast<std::size_t>(-power - 1)];
    if (power < 0 || power >= static_cast<int>(kPlaces.size()))
        throw std::out_of_range("no place 10^" + std::to_string(power));
    return kPlaces[static_cast<std::size_t>(power)];
}

// Long division, one digit at a time: 12500 in units of 10000 writes 1, leaves 2500, then adds 2
// and 5 for 1.25. The unit must be a power of ten, so that the rest is used up by the time the
// unit reaches 1, and the value must not be negative.
std::string in_unit_text(std::int64_t value, std::int64_t unit) {
    std::string text = std::to_string(value / unit);
    std::int64_t rest = value % unit;
    if (rest == 0)
        return text;
    text += '.';
    while (rest != 0) {
        unit /= 10;
        text += static_cast<char>('0' + rest / unit);
        rest %= unit;
    }
    return text;
}

// Halves round up for values from 0 on: with place 100, 1250 becomes 1300 / 100 * 100 = 1300, and
// 1249 becomes 1299 / 100 * 100 = 1200.
std::int64_t round_to_place(std::int64_t value, std::int64_t place) {
    return (value + place / 2) / place * place;
}

}  // namespace qinghe
