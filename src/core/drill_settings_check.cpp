// Refusal of drill settings that cannot give a worksheet, with messages for the user.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/four_ops_drill.h"
#include "core/number_text.h"

namespace qinghe {

namespace {

// random_between reaches at most 32768 values above the minimum.
constexpr std::int64_t kDrawReach = 32768;

// Taking 64 bits lets one helper print both the plain settings and the sums and products worked
// out below.
std::string num(std::int64_t value) {
    return std::to_string(value);
}

// The sign's name in the window's words and in the command line's.
struct SignName {
    const char* chinese;
    const char* english;
};

// The default branch stands for '/', since the signs passed in come from drill_operator_signs,
// which yields just + - * and /.
SignName sign_name(char sign) {
    switch (sign) {
        case '+':
            return {"加号", "plus"};
        case '-':
            return {"减号", "minus"};
        case '*':
            return {"乘号", "times"};
        default:
            return {"除号", "division"};
    }
}

// Settings under which no expression can ever be accepted, judged from the smallest numbers
// the range holds (the n numbers of a question are pairwise different): a single number
// outside the answers, or one operator whose every result misses them.
std::optional<DrillRefusal> never_acceptable(const DrillSettings& s, const std::string& signs) {
    // Both are widened to 64 bits so that the sums and products below are not worked out in a
    // narrower type.
    const std::int64_t n = s.numbers;
    const std::int64_t low = s.minimum;
    // With one number no operator is applied, so the signs are not looked at. The question is
    // impossible when the range and 0 to answer_bound do not overlap: 5 to 9 with bound 3 is
    // refused, while -5 to 2 passes because 0, 1 and 2 remain.
    if (n == 1) {
        if (low > s.answer_bound || s.maximum < 0)
            return DrillRefusal{
                "每道题只有一个数时，答案就是这个数：数字范围 " + num(low) + " 到 " +
                    num(s.maximum) + " 里没有 0 到 " + num(s.answer_bound) +
                    " 之间的数。请调整数字范围或答案范围。",
                "with one number a question its answer is that number, and the range " + num(low) +
                    " to " + num(s.maximum) + " holds none from 0 to " + num(s.answer_bound) +
                    "; change --min, --max or --bound"};
        return std::nullopt;
    }
    // Reading signs[0] needs a non-empty text, which check_drill_settings has ensured before
    // calling. A repeated sign such as "++" still counts as one operator.
    if (signs.find_first_not_of(signs[0]) != std::string::npos)
        return std::nullopt;  // mixed operators: left to the search
    const char sign = signs[0];
    // The sum and product of the k smallest numbers, capped above every bound.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    // The numbers of a question differ, so the k smallest are low, low + 1 and so on: low 5 and k
    // 3 give 5 + 6 + 7 = 18.
    auto smallest_sum = [&](std::int64_t k) {
        std::int64_t sum = 0;
        for (std::int64_t i = 0; i < k; ++i)
            sum = std::min(kCap, sum + low + i);
        return sum;
    };
    // Called just for a positive low, where the smallest factors give the smallest product. The
    // loop stops once the product passes kCap. The factors are consecutive, so two of them within
    // the cap are each about 2^20 at most, and one more multiplication still fits in 64 bits.
    auto smallest_product = [&](std::int64_t k) {
        std::int64_t product = 1;
        for (std::int64_t i = 0; i < k && product <= kCap; ++i)
            product *= low + i;
        return std::min(product, kCap);
    };
    std::optional<DrillRefusal> why;
    // The smallest possible sum decides: three numbers from 5 up reach at least 18, so a bound of
    // 15 can never be met.
    if (sign == '+' && smallest_sum(n) > s.answer_bound) {
        why = {"最小的 " + num(n) + " 个数之和是 " + num(smallest_sum(n)) + "，已超过答案范围 " +
                   num(s.answer_bound),
               "the " + num(n) + " smallest numbers add up to " + num(smallest_sum(n)) +
                   ", above the answer bound " + num(s.answer_bound)};
    } else if (sign == '*' && low >= 1 && smallest_product(n) > s.answer_bound) {
        // A low of at least 1 is required because a zero factor could bring any product down to 0,
        // and negative factors would upset the order. From 3 up, three numbers give at least 3 * 4
        // * 5 = 60.
        why = {"最小的 " + num(n) + " 个数之积已超过答案范围 " + num(s.answer_bound),
               "the product of the " + num(n) + " smallest numbers is above the answer bound " +
                   num(s.answer_bound)};
    } else if (sign == '/' && low >= 2 && smallest_product(n - 1) > s.maximum) {
        // One number is the dividend, the other n - 1 are divisors. With range 4 to 15 and n = 3
        // the divisors multiply to at least 20, so the quotient lies between 0 and 1. A zero
        // dividend, whose quotient 0 is whole, is kept out by the condition on low.
        why = {"除数之积至少是 " + num(smallest_product(n - 1)) + "，比最大的被除数 " +
                   num(s.maximum) + " 还大，商不会是整数",
               "the divisors multiply to at least " + num(smallest_product(n - 1)) +
                   ", more than the largest dividend " + num(s.maximum) +
                   ", so no quotient is whole"};
    } else if (sign == '-' && low >= 0 && smallest_sum(n - 1) > s.maximum) {
        // With range 6 to 12 and n = 3 the subtrahends total at least 13, so the best difference
        // is 12 - 13 = -1. For n = 2 the sum is just low, which cannot exceed the maximum here.
        why = {"减数之和至少是 " + num(smallest_sum(n - 1)) + "，比最大的被减数 " + num(s.maximum) +
                   " 还大，差总是负数",
               "the subtrahends add up to at least " + num(smallest_sum(n - 1)) +
                   ", more than the largest minuend " + num(s.maximum) +
                   ", so every difference is negative"};
    }
    // No reason found means only that these tests do not rule the settings out, not that a
    // question is sure to exist.
    if (!why)
        return std::nullopt;
    const SignName name = sign_name(sign);
    // The reasons above are bare clauses without closing punctuation, because the sign and the
    // advice are wrapped around them here.
    return DrillRefusal{"按当前设置出不了题：只用" + std::string(name.chinese) + "时，" +
                            why->chinese + "。请调整数字范围、答案范围、“元运算”的个数或运算符。",
                        "these settings give no question: with the " + std::string(name.english) +
                            " sign alone, " + why->english +
                            "; change --min, --max, --bound, --numbers or --ops"};
}

}  // namespace

// Turns the operators text into one char per sign, keeping order and repeats: "+×" becomes "+*".
// An empty text gives an empty string, which the caller tells apart from the nullopt of an unknown
// character.
std::optional<std::string> drill_operator_signs(std::string_view operators) {
    std::string signs;
    for (std::size_t i = 0; i < operators.size();) {
        const std::string_view rest = operators.substr(i);
        if (rest.starts_with("×")) {
            signs.push_back('*');
            // The sign takes several bytes in UTF-8, so the index moves by its whole length; a
            // single step would land inside the character.
            i += std::string_view("×").size();
        } else if (rest.starts_with("÷")) {
            signs.push_back('/');
            i += std::string_view("÷").size();
        } else if (std::string_view("+-*/").find(rest.front()) != std::string_view::npos) {
            signs.push_back(rest.front());
            ++i;
        } else {
            // Anything else refuses the whole text, separators such as spaces and commas included.
            return std::nullopt;
        }
    }
    return signs;
}

// Returns the first refusal found, or nullopt when the settings pass. The order matters, as later
// checks rely on earlier ones.
std::optional<DrillRefusal> check_drill_settings(const DrillSettings& s) {
    using R = DrillRefusal;
    const auto signs = drill_operator_signs(s.operators);
    if (!signs)
        return R{"运算符只能从 +、-、×、÷ 中选择（收到“" + s.operators + "”）。",
                 "--ops takes the signs + - * / (or × ÷), not '" + s.operators + "'"};
    if (signs->empty())
        return R{"请至少勾选一个运算符（+、-、×、÷）。",
                 "--ops needs at least one of the signs + - * /"};
    if (s.numbers < 1)
        return R{"“元运算”的个数至少为 1（现为 " + num(s.numbers) + "）。",
                 "--numbers must be at least 1, not " + num(s.numbers)};
    if (s.numbers > kMaxDrillNumbers)
        return R{
            "“元运算”的个数最多为 " + num(kMaxDrillNumbers) + "（现为 " + num(s.numbers) + "）。",
            "--numbers can be at most " + num(kMaxDrillNumbers) + ", not " + num(s.numbers)};
    // Equal ends pass here; such a range holds one number, so the next check accepts it only for
    // one number a question.
    if (s.maximum < s.minimum)
        return R{
            "数字范围的最大值（" + num(s.maximum) + "）不能小于最小值（" + num(s.minimum) + "）。",
            "--max (" + num(s.maximum) + ") cannot be below --min (" + num(s.minimum) + ")"};
    // The span is taken in 64 bits so that ends far apart cannot overflow, then capped at what a
    // draw can reach: 0 to 100000 counts as 32768 numbers, not 100001.
    const std::int64_t available =
        std::min<std::int64_t>(std::int64_t{s.maximum} - s.minimum + 1, kDrawReach);
    if (available < s.numbers)
        return R{"数字范围 " + num(s.minimum) + " 到 " + num(s.maximum) + " 只有 " +
                     num(available) + " 个不同的数，不够每道题的 " + num(s.numbers) +
                     " 个互不相同的数；请扩大数字范围或减少“元运算”的个数。",
                 "the range " + num(s.minimum) + " to " + num(s.maximum) + " holds only " +
                     num(available) + " different numbers, fewer than the " + num(s.numbers) +
                     " different numbers of a question; widen --min and --max or lower "
                     "--numbers"};
    // A bound of 0 is allowed and leaves 0 as the only answer.
    if (s.answer_bound < 0)
        return R{"答案范围（" + num(s.answer_bound) + "）不能小于 0：答案都是 0 或更大的整数。",
                 "--bound (" + num(s.answer_bound) +
                     ") cannot be below 0: answers are whole numbers from 0 up"};
    if (s.question_count < 1)
        return R{"出题数量必须大于 0（现为 " + num(s.question_count) + "）。",
                 "--count must be above 0, not " + num(s.question_count)};
    if (s.question_count > kMaxDrillQuestions)
        return R{
            "出题数量最多为 " + num(kMaxDrillQuestions) + "（现为 " + num(s.question_count) +
                "）。",
            "--count can be at most " + num(kMaxDrillQuestions) + ", not " + num(s.question_count)};
    if (s.questions_per_column < 1)
        return R{"每列显示的题目数量必须大于 0（现为 " + num(s.questions_per_column) + "）。",
                 "--per-column must be above 0, not " + num(s.questions_per_column)};
    if (s.reorder_subtractions && s.minimum < 0)
        return R{"“排除小数减大数”只适用于不小于 0 的数（最小值现为 " + num(s.minimum) +
                     "）：请把最小值设为 0 或更大，或取消勾选。",
                 "--reorder (排除小数减大数) takes numbers from 0 up, and --min is " +
                     num(s.minimum) + ": raise --min to 0 or leave --reorder out"};
    // Runs last because it needs at least one sign, at least one number, and a range wide enough
    // to hold the n smallest numbers it reckons with.
    return never_acceptable(s, *signs);
}

}  // namespace qinghe
