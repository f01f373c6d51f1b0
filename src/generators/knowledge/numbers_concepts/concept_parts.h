#pragma once
// What the number-concept rows share: drawing numbers with the zeros their units are about,
// blanks as wide as their answers, lists joined as a 练习册 joins them, and the one place
// the family files register through.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"

namespace qinghe::concepts {

// A blank for `answer`, at least `least` columns wide and two wider than the answer.
Content& gap(Content& content, std::string_view answer, int least = 6);

// A value in [low, high] (high ≥ low), drawn evenly; unlike random_between, a high of 0 is 0.
inline std::int32_t between(RandomEngine& random, std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(
                     random_index(random, static_cast<std::uint32_t>(high - low) + 1u));
}

// A whole number of exactly `digits` digits (1 … 12); each digit after the first is 0 with
// odds `zero_in_three` in three, as the zero rule's questions need.
std::int64_t draw_digits(RandomEngine& random, int digits, int zero_in_three = 1);
// A whole number in [low, high] over the engine's full 32 bits (high - low < 2^32).
std::int64_t draw_between(RandomEngine& random, std::int64_t low, std::int64_t high);
// `count` different values drawn by `draw`; the caller's range holds enough of them.
template <typename Draw>
std::vector<std::int64_t> distinct(int count, Draw draw) {
    std::vector<std::int64_t> values;
    while (static_cast<int>(values.size()) < count) {
        const std::int64_t value = draw();
        bool fresh = true;
        for (std::int64_t seen : values)
            fresh = fresh && seen != value;
        if (fresh)
            values.push_back(value);
    }
    return values;
}
// Picks one of the given values.
template <typename T>
const T& pick(RandomEngine& random, const std::vector<T>& values) {
    return values[random_index(random, static_cast<std::uint32_t>(values.size()))];
}

// "a、b、c"; "无" for none.
std::string joined(const std::vector<std::string>& items, std::string_view separator = "、");
std::string joined_numbers(const std::vector<std::int64_t>& numbers,
                           std::string_view separator = "、");

// A 比大小 question: a □ b answered by its sign.
Question compare_question(const Content& left, const Content& right, int order);

// The rows of one family, registered under their stages.
void register_number_reading(RowEntries& entries);
void register_decimal_sense(RowEntries& entries);
void register_fraction_concept(RowEntries& entries);
void register_ratio_percent(RowEntries& entries);
void register_factor_multiple(RowEntries& entries);
void register_equation(RowEntries& entries);

}  // namespace qinghe::concepts
