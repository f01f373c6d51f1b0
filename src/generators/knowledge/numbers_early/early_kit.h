#pragma once
// The small tools the number-sense and arithmetic-concept rows are written with: sentences
// with their blanks marked where they stand, rows of glyphs to count, and draws of a value,
// an item of a table or a few different wrong choices.
//
//     say("比" + cat(3) + "大1的数是（），4的前面一个数是（）。", {"4", "3"})
//         -> "比3大1的数是(   )，4的前面一个数是(   )。"   answers "4", "3"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "core/number_text.h"
#include "core/random_engine.h"
#include "generators/form_engine.h"

namespace qinghe::early {

// The pieces written one after another: numbers as their digits, texts as they are.
inline void append_piece(std::string& out, std::string_view text) {
    out.append(text);
}
inline void append_piece(std::string& out, std::int64_t value) {
    out.append(std::to_string(value));
}
inline void append_piece(std::string& out, int value) {
    out.append(std::to_string(value));
}
inline void append_piece(std::string& out, const char* text) {
    out.append(text);
}
template <typename... Parts>
std::string cat(const Parts&... parts) {
    std::string out;
    (append_piece(out, parts), ...);
    return out;
}

// The columns a blank leaves for an answer: the answer's own and one either side.
int blank_width(std::string_view answer);

// `text` with each "（）" made a blank taking the next of `answers`, in order; appended to
// `into`. A count of answers other than the marks is a programming error.
Content& say_into(Content& into, std::string_view text, std::initializer_list<std::string> answers);
Content say(std::string_view text, std::initializer_list<std::string> answers = {});
// A fill-in question of `say`.
Question ask(std::string_view text, std::initializer_list<std::string> answers);

// Glyphs to count: ○ △ ☆ □.
inline constexpr std::array<std::string_view, 4> kGlyphs = {"○", "△", "☆", "□"};
// `count` copies of `glyph`, a space after every ten so a child counts the teens by tens.
std::string glyph_row(std::string_view glyph, int count);

inline int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}
template <typename T, std::size_t N>
const T& one_of(RandomEngine& random, const std::array<T, N>& items) {
    return items[random_index(random, static_cast<std::uint32_t>(N))];
}
template <typename T>
const T& one_of(RandomEngine& random, const std::vector<T>& items) {
    return items[random_index(random, static_cast<std::uint32_t>(items.size()))];
}
// Two different glyphs.
std::array<std::string_view, 2> two_glyphs(RandomEngine& random);

// A choice question whose stem and options are texts: `right` first, then up to three wrong
// ones; the wrong ones must differ from it and from each other.
Question choose(RandomEngine& random, std::string_view stem, std::string right,
                const std::vector<std::string>& wrong);
// Numbers near `right` (right ± 1 … ± spread, within [low, high]), `count` of them, all
// different and none equal to it, as texts, for the wrong choices.
std::vector<std::string> near_numbers(RandomEngine& random, std::int64_t right, int count,
                                      std::int64_t low, std::int64_t high, int spread = 3);
// A true-or-false question on a text statement.
Question judge(std::string_view statement, bool holds);
// Pairs to match, both sides texts.
Question match(RandomEngine& random, const std::vector<std::pair<std::string, std::string>>& pairs);

// ">", "<" or "=" for a against b.
std::string_view sign_of(std::int64_t a, std::int64_t b);

}  // namespace qinghe::early
