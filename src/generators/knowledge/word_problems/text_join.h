/*
 * Builds a string by appending pieces left to right; overload resolution on append_piece picks how
 * each piece is written.
 */
#pragma once
// Story texts are joined from words and numbers: join("树上有", 6, "只小鸟").

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe::word_problems {

namespace detail {
inline void append_piece(std::string& out, std::string_view piece) {
    out += piece;
}
inline void append_piece(std::string& out, const char* piece) {
    out += piece;
}
inline void append_piece(std::string& out, const std::string& piece) {
    out += piece;
}
// A char is integral too, so 'A' would come out as "65"; pass a letter as a string.
template <std::integral T>
void append_piece(std::string& out, T value) {
    out += std::to_string(value);
}
}  // namespace detail

template <typename... Pieces>
std::string join(const Pieces&... pieces) {
    std::string out;
    out.reserve(64);
    (detail::append_piece(out, pieces), ...);
    return out;
}

}  // namespace qinghe::word_problems
