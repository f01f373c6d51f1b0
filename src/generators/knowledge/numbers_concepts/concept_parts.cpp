/*
 * Draws whole numbers and builds the blanks, lists and comparison questions that number exercises
 * are put together from. All randomness comes from the engine passed in, and joined_numbers turns
 * its values to text and leaves the separators and the empty list to joined.
 */
#include "generators/knowledge/numbers_concepts/concept_parts.h"

#include <algorithm>

#include "core/content_text.h"
#include "core/number_text.h"

namespace qinghe::concepts {

Content& gap(Content& content, std::string_view answer, int least) {
    return content.blank(answer, std::max(least, display_columns(answer) + 2));
}

std::int64_t draw_digits(RandomEngine& random, int digits, int zero_in_three) {
    // The first digit starts at 1, so the value keeps its full count of digits; each later digit
    // shifts it left, as 4, 0, 7 give 407.
    std::int64_t value = between(random, 1, 9);
    for (int i = 1; i < digits; ++i)
        value = value * 10 + (between(random, 1, 3) <= zero_in_three ? 0 : between(random, 1, 9));
    return value;
}

std::int64_t draw_between(RandomEngine& random, std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(
                     random_index(random, static_cast<std::uint32_t>(high - low + 1)));
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    if (items.empty())
        return "无";
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    return text;
}

std::string joined_numbers(const std::vector<std::int64_t>& numbers, std::string_view separator) {
    std::vector<std::string> items;
    for (std::int64_t n : numbers)
        items.push_back(std::to_string(n));
    return joined(items, separator);
}

Question compare_question(const Content& left, const Content& right, int order) {
    Question q;
    q.question.text("比大小：").append(left).text(" ").compare().text(" ").append(right);
    // Only the sign of order counts, so 5 answers the same as 1.
    q.answer.op(order > 0 ? ">" : order < 0 ? "<" : "=");
    return q;
}

}  // namespace qinghe::concepts
