/*
 * Maps full-width input to ASCII one code point at a time, copying other characters as their
 * original bytes.
 */
#include "core/ascii_width.h"

#include "core/utf8.h"

namespace qinghe {

namespace {

constexpr char32_t kFullWidthFirst = 0xFF01;  // ！
constexpr char32_t kFullWidthLast = 0xFF5E;   // ～
constexpr char32_t kIdeographicSpace = 0x3000;

}  // namespace

std::string ascii_width(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(text, i, code);
        // The full-width range runs parallel to ASCII from ! on: ０ (U+FF10) lies 15 past its
        // start, and 15 past ! is 0.
        if (code >= kFullWidthFirst && code <= kFullWidthLast)
            out.push_back(static_cast<char>(code - kFullWidthFirst + U'!'));
        else if (code == kIdeographicSpace)
            out.push_back(' ');
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace qinghe
