#pragma once
// The entries of the print window's number selectors, which the command line's options that
// stand for them accept as well.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kQuestionFontSizeEntries = "10|12|14|16|18|20|22|24";
// 题量: a sheet's question count.
inline constexpr std::string_view kQuestionCountEntries = "10|20|30|50|100";

// The numbers of a "|"-separated entry list, in order.
inline std::vector<int> selector_numbers(std::string_view entries) {
    std::vector<int> numbers;
    while (!entries.empty()) {
        const std::size_t bar = entries.find('|');
        const std::string_view entry = entries.substr(0, bar);
        int number = 0;
        std::from_chars(entry.data(), entry.data() + entry.size(), number);
        numbers.push_back(number);
        entries.remove_prefix(bar == std::string_view::npos ? entries.size() : bar + 1);
    }
    return numbers;
}

// "10, 12 or 14": the entries as a message names them.
inline std::string selector_choices_text(std::string_view entries) {
    const std::vector<int> numbers = selector_numbers(entries);
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " or " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace qinghe
