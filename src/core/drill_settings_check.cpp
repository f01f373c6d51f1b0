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

std::string num(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

std::optional<std::string> drill_operator_signs(std::string_view operators) {
    std::string signs;
    for (std::size_t i = 0; i < operators.size();) {
        const std::string_view rest = operators.substr(i);
        if (rest.starts_with("×")) {
            signs.push_back('*');
            i += std::string_view("×").size();
        } else if (rest.starts_with("÷")) {
            signs.push_back('/');
            i += std::string_view("÷").size();
        } else if (std::string_view("+-*/").find(rest.front()) != std::string_view::npos) {
            signs.push_back(rest.front());
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return signs;
}

std::optional<std::string> check_drill_settings(const DrillSettings& s) {
    const auto signs = drill_operator_signs(s.operators);
    if (!signs)
        return "运算符只能从 +、-、×、÷ 中选择（收到“" + s.operators + "”）。";
    if (signs->empty())
        return "请至少勾选一个运算符（+、-、×、÷）。";
    if (s.numbers < 1)
        return "“元运算”的个数至少为 1（现为 " + num(s.numbers) + "）。";
    if (s.numbers > kMaxDrillNumbers)
        return "“元运算”的个数最多为 " + num(kMaxDrillNumbers) + "（现为 " + num(s.numbers) +
               "）。";
    if (s.maximum < s.minimum)
        return "数字范围的最大值（" + num(s.maximum) + "）不能小于最小值（" + num(s.minimum) +
               "）。";
    const std::int64_t available =
        std::min<std::int64_t>(std::int64_t{s.maximum} - s.minimum + 1, kDrawReach);
    if (available < s.numbers)
        return "数字范围 " + num(s.minimum) + " 到 " + num(s.maximum) + " 只有 " + num(available) +
               " 个不同的数，不够每道题的 " + num(s.numbers) +
               " 个互不相同的数；请扩大数字范围或减少“元运算”的个数。";
    if (s.answer_bound < 0)
        return "答案范围（" + num(s.answer_bound) + "）不能小于 0：答案都是 0 或更大的整数。";
    if (s.question_count < 1)
        return "出题数量必须大于 0（现为 " + num(s.question_count) + "）。";
    if (s.question_count > kMaxDrillQuestions)
        return "出题数量最多为 " + num(kMaxDrillQuestions) + "（现为 " + num(s.question_count) +
               "）。";
    if (s.questions_per_column < 1)
        return "每列显示的题目数量必须大于 0（现为 " + num(s.questions_per_column) + "）。";
    return std::nullopt;
}

}  // namespace qinghe
