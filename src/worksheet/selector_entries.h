#pragma once
// The entries of the print window's number selectors, which the command line's options that
// stand for them accept as well.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kQuestionFontSizeEntries = "10|12|14|16|18|20|22|24";
// 最小字号: the smallest type the best fit sets the questions in, in points.
inline constexpr std::string_view kTypeFloorEntries = "8|9|10|10.5|11|12|14|16";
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

// The entry of `entries` that `text` names, as a number; 0 when it names none.
inline float selector_entry_value(std::string_view entries, std::string_view text) {
    while (!entries.empty()) {
        const std::size_t bar = entries.find('|');
        const std::string_view entry = entries.substr(0, bar);
        if (!text.empty() && entry == text) {
            float value = 0;
            std::from_chars(entry.data(), entry.data() + entry.size(), value);
            return value;
        }
        entries.remove_prefix(bar == std::string_view::npos ? entries.size() : bar + 1);
    }
    return 0;
}

// "10, 12 or 14": the entries as a message names them.
inline std::string selector_choices_text(std::string_view entries) {
    std::vector<std::string_view> texts;
    while (!entries.empty()) {
        const std::size_t bar = entries.find('|');
        texts.push_back(entries.substr(0, bar));
        entries.remove_prefix(bar == std::string_view::npos ? entries.size() : bar + 1);
    }
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            text += i + 1 == texts.size() ? " or " : ", ";
        text += texts[i];
    }
    return text;
}

}  // namespace qinghe
