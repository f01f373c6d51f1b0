#pragma once
// Small UTF-8 helpers for the core: one character is one code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace qinghe::utf8 {

inline bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the sequence a lead byte announces, without looking further; 1 for an ASCII,
// continuation or stray byte. Callers that cut text keep whole characters with it.
inline std::size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Decodes the code point starting at text[i] and returns its byte length. A stray or
// truncated byte counts as one character standing for itself, so no input is refused.
inline std::size_t decode(std::string_view text, std::size_t i, char32_t& code) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    auto tail = [&](std::size_t k) { return i + k < text.size() && is_continuation(text[i + k]); };
    auto bits = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[i + k]) & 0x3F);
    };
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 < 0xE0 && tail(1)) {
        code = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
        return 2;
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && tail(1) && tail(2)) {
        code = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        return 3;
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && tail(1) && tail(2) && tail(3)) {
        code =
            (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        return 4;
    }
    code = b0;
    return 1;
}

// Whether every byte belongs to a well-formed character: no stray or cut byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
inline bool is_valid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = decode(text, i, code);
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if ((length == 1 && code >= 0x80) || overlong || (code >= 0xD800 && code < 0xE000) ||
            code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

inline void append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace qinghe::utf8
