/*
 * Reads the numbers in Chinese word-problem text and checks worked solutions in exact fractions,
 * with no floating point. work_out takes one line of working: a line beginning 解： goes to
 * work_out_equation, while any other is first rewritten by in_plain_numbers and then checked step
 * by step. Both cut the line up with split and hand the pieces to evaluate, which runs a
 * recursive-descent Parser over the whole string. A piece that cannot be read, or sides that
 * differ, end the work early with `failure` filled in and `holds` left false.
 */
#include "solution_check.h"

#include <cstdlib>
#include <regex>

namespace qinghe::testing {

namespace {

// Replaces every match of `pattern` by what `with` makes of it.
template <typename F>
std::string replace_all(const std::string& text, const std::regex& pattern, F with) {
    std::string out;
    // `last` is the end of the previous match, so text between matches is copied unchanged and the
    // tail follows after the loop. With no match the whole text comes back.
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += with(*it);
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

Fraction parse_decimal(const std::string& digits) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos)
        return Fraction(std::stoll(digits));
    // Dropping the point keeps the value exact: 2.5 becomes 25 over power_of_ten(1), since one
    // digit follows the point.
    const std::string whole = digits.substr(0, point) + digits.substr(point + 1);
    return Fraction(std::stoll(whole), power_of_ten(static_cast<int>(digits.size() - point - 1)));
}

// One method per level of precedence: sum calls product, product calls factor, and factor calls
// number or, inside brackets, sum again. Each starts at `at_` and leaves it just past what it
// read. Nothing skips blanks, so a space in the text makes the reading fail.
class Parser {
  public:
    explicit Parser(const std::string& text) : text_(text) {}

    std::optional<Fraction> all() {
        std::optional<Fraction> value = sum();
        // Stopping early counts as failure: in "3+4元" the sum 7 is read, but `at_` stands before
        // 元, so there is no value.
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

  private:
    // Moves on only when the whole sign matches. × and ÷ are two bytes each in UTF-8 and share the
    // first, so comparing a single byte would not tell them apart.
    bool take(std::string_view sign) {
        if (text_.compare(at_, sign.size(), sign) == 0) {
            at_ += sign.size();
            return true;
        }
        return false;
    }
    // Folding into `value` from the left gives the usual order: 10-3-2 is (10-3)-2 = 5. A sign
    // with nothing readable after it makes the whole sum fail.
    std::optional<Fraction> sum() {
        std::optional<Fraction> value = product();
        while (value) {
            if (take("+")) {
                const auto right = product();
                if (!right)
                    return std::nullopt;
                value = *value + *right;
            } else if (take("-")) {
                const auto right = product();
                if (!right)
                    return std::nullopt;
                value = *value - *right;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<Fraction> product() {
        std::optional<Fraction> value = factor();
        while (value) {
            if (take("×")) {
                const auto right = factor();
                if (!right)
                    return std::nullopt;
                value = *value * *right;
            } else if (take("÷")) {
                const auto right = factor();
                // The zero test comes before the division, so dividing by zero yields no value
                // instead of reaching Fraction's operator.
                if (!right || right->numerator() == 0)
                    return std::nullopt;
                value = *value / *right;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<Fraction> factor() {
        if (take("(")) {
            std::optional<Fraction> value = sum();
            if (!value || !take(")"))
                return std::nullopt;
            return value;
        }
        // A percent sign belongs to a plain number only: 15% is 15/100, while a % after a bracket
        // stays unread and all() then refuses the text.
        std::optional<Fraction> value = number();
        if (value && take("%"))
            value = *value / Fraction(100);
        return value;
    }
    // A slash fraction is read here as one number, so it binds tighter than ÷: 1÷3/8 is 1÷(3/8) =
    // 8/3, not (1÷3)/8. The part below the slash takes digits only and must not be zero.
    std::optional<Fraction> number() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
            ++at_;
        if (at_ == start)
            return std::nullopt;
        Fraction value = parse_decimal(text_.substr(start, at_ - start));
        if (at_ < text_.size() && text_[at_] == '/') {
            ++at_;
            const std::size_t below = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                ++at_;
            if (at_ == below)
                return std::nullopt;
            const long long denominator = std::stoll(text_.substr(below, at_ - below));
            if (denominator == 0)
                return std::nullopt;
            value = value / Fraction(denominator);
        }
        return value;
    }

    // Held by reference, so the string must outlive the parser.
    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

std::string in_plain_numbers(std::string text, bool in_jiao) {
    // 八五折 is 85%, 九折 90%, 二成 20%: the numbers a 列式 writes of them.
    static const std::vector<std::string> digits = {"零", "一", "二", "三", "四",
                                                    "五", "六", "七", "八", "九"};
    // 八五折 before 五折, which it holds.
    for (std::size_t ones : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        for (std::size_t tens = 1; tens < 10; ++tens) {
            // With ones = 0 the word has a single digit, so 九折 gives 90%. Were 五折 replaced first,
            // 八五折 would turn into 八50% instead of 85%.
            const std::string word = digits[tens] + (ones ? digits[ones] : "") + "折";
            for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
                text.replace(at, word.size(), std::to_string(tens * 10 + ones) + "%");
        }
    for (std::size_t tens = 1; tens < 10; ++tens) {
        const std::string tenths = digits[tens] + "成";
        for (std::size_t at = text.find(tenths); at != std::string::npos; at = text.find(tenths))
            text.replace(at, tenths.size(), std::to_string(tens * 10) + "%");
    }
    // The 3 is the byte length of ） in UTF-8. A bracket that is never closed takes the rest of the
    // text with it.
    for (std::size_t open = text.find("（"); open != std::string::npos; open = text.find("（")) {
        const std::size_t close = text.find("）", open);
        text.erase(open, close == std::string::npos ? std::string::npos : close + 3 - open);
    }
    // 元 with 角 must go first: 1元3角 gives 13, but if 元 alone were replaced first it would become
    // 103角 and then 103.
    if (in_jiao) {
        static const std::regex yuan_jiao("(\\d+)元(\\d+)角");
        static const std::regex yuan("(\\d+)元");
        static const std::regex jiao("(\\d+)角");
        text = replace_all(text, yuan_jiao, [](const std::smatch& m) {
            return std::to_string(std::stoll(m[1]) * 10 + std::stoll(m[2]));
        });
        text = replace_all(
            text, yuan, [](const std::smatch& m) { return std::to_string(std::stoll(m[1]) * 10); });
        text = std::regex_replace(text, jiao, "$1");
    }
    return text;
}

namespace {

// n separators give n+1 parts, empty ones included, so the result is never empty and callers may
// use back(). `by` must not be empty, or the search would never advance.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + by.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// The greedy pattern takes 3/8 or 2.5 as one number, and signs are left out: 5-3 gives 5 and 3. A
// match that evaluate refuses, such as 3/0, is dropped.
std::vector<Fraction> stated_numbers(const std::string& text) {
    static const std::regex number("\\d+(\\.\\d+)?(/\\d+)?%?");
    std::vector<Fraction> numbers;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        if (const auto value = evaluate((*it)[0]))
            numbers.push_back(*value);
    return numbers;
}

std::optional<Fraction> evaluate(const std::string& expression) {
    return Parser(expression).all();
}

namespace {

// 解：设每本x元，4x+30=50，x=5 — the equation with x put in holds, and x is the result.
Worked work_out_equation(const std::string& working) {
    Worked worked;
    const std::vector<std::string> steps = split(working, "，");
    const std::string& last = steps.back();
    // Three steps are the least: the 设 sentence, one equation and x=…. The loop below skips the
    // first and the last, so this makes sure that at least one equation is tested.
    if (steps.size() < 3 || !last.starts_with("x=")) {
        worked.failure = "no x=… at the end of " + working;
        return worked;
    }
    const auto x = evaluate(last.substr(2));
    if (!x) {
        worked.failure = "cannot read " + last;
        return worked;
    }
    const std::string value = "(" + fraction_inline_text(*x) + ")";
    for (std::size_t k = 1; k + 1 < steps.size(); ++k) {
        std::string equation;
        for (std::size_t i = 0; i < steps[k].size(); ++i) {
            if (steps[k][i] == 'x') {
                if (i > 0 && std::isdigit(static_cast<unsigned char>(steps[k][i - 1])))
                    equation += "×";
                // The value goes in with its brackets, so it is read as one factor: 4x+30 with x=5
                // becomes 4×(5)+30.
                equation += value;
            } else if (steps[k].compare(i, 3, "：") == 0) {
                // A ratio is worked as a division, so 3：4=x：8 with x=6 becomes 3÷4=(6)÷8. ： has
                // three bytes, two skipped here and one by the loop.
                equation += "÷";
                i += 2;
            } else {
                equation += steps[k][i];
            }
        }
        // Signs are taken from the step as written, each at most once and in this fixed order. The
        // × implied by 4x is not counted, so 4x+30=50 gives "+".
        for (const std::string_view sign : {"×", "÷", "+", "-", "："})
            if (steps[k].find(sign) != std::string::npos)
                worked.operators += sign;
        const std::vector<std::string> sides = split(equation, "=");
        const auto left = sides.size() == 2 ? evaluate(sides[0]) : std::nullopt;
        const auto right = sides.size() == 2 ? evaluate(sides[1]) : std::nullopt;
        if (!left || !right || !(*left == *right)) {
            worked.failure = "x does not solve " + steps[k];
            return worked;
        }
        // The numbers come from the step and not from `equation`, so the value put in for x is not
        // an operand: 4x+30=50 gives 4, 30 and 50.
        std::string without_x = steps[k];
        for (auto& c : without_x)
            if (c == 'x')
                c = ' ';
        for (const Fraction& n : stated_numbers(without_x))
            worked.operands.push_back(n);
    }
    worked.results.push_back(*x);
    worked.holds = true;
    return worked;
}

}  // namespace

Worked work_out(const std::string& working) {
    if (working.starts_with("解："))
        return work_out_equation(working);
    Worked worked;
    const std::string plain = in_plain_numbers(working, working.find("角") != std::string::npos);
    // std::regex works on bytes here, so × matches as two single bytes, and appending them in turn
    // spells the sign again. The minus stands outside the class so that it cannot form a range.
    static const std::regex sign("[+×÷]|-");
    bool first = true;
    for (const std::string& step : split(plain, "，")) {
        const std::vector<std::string> sides = split(step, "=");
        if (sides.size() < 2) {
            worked.failure = "no = in " + step;
            return worked;
        }
        const std::vector<Fraction> left_numbers = stated_numbers(sides[0]);
        worked.operands.insert(worked.operands.end(), left_numbers.begin(), left_numbers.end());
        if (first)
            for (std::sregex_iterator it(sides[0].begin(), sides[0].end(), sign), end; it != end;
                 ++it)
                worked.operators += (*it)[0];
        first = false;
        const std::vector<std::string> remainder = split(sides.back(), "……");
        if (remainder.size() == 2) {
            // a÷b=q……r
            const auto a_b = split(sides[0], "÷");
            const auto a = a_b.size() == 2 ? evaluate(a_b[0]) : std::nullopt;
            const auto b = a_b.size() == 2 ? evaluate(a_b[1]) : std::nullopt;
            const auto q = evaluate(remainder[0]);
            const auto r = evaluate(remainder[1]);
            // r < b is a test of its own: 17÷5=2……7 satisfies 17 = 5×2+7 and is still refused,
            // while 17÷5=3……2 holds. Only the quotient goes into the results.
            if (!a || !b || !q || !r || !(*a == *b * *q + *r) || !(Fraction(0) < *r) ||
                !(*r < *b)) {
                worked.failure = "the remainder does not hold in " + step;
                return worked;
            }
            worked.results.push_back(*q);
            continue;
        }
        std::optional<Fraction> value;
        for (const std::string& side : sides) {
            const auto here = evaluate(side);
            if (!here) {
                worked.failure = "cannot read " + side;
                return worked;
            }
            // Comparing each side with the one before covers a chain such as 2×6=3×4=12. The match
            // is exact, so 1÷3=0.33 fails.
            if (value && !(*value == *here)) {
                worked.failure = "unequal sides in " + step;
                return worked;
            }
            value = here;
        }
        worked.results.push_back(*value);
    }
    worked.holds = true;
    return worked;
}

}  // namespace qinghe::testing
