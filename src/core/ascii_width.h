#pragma once
// Full-width forms, as a Chinese input method types them, read as the ASCII they stand for.

#include <string>
#include <string_view>

namespace qinghe {

// The text with full-width ASCII forms (０–９, Ａ–Ｚ, （）, －, ＿ …) and the ideographic space
// replaced by their ASCII characters; every other character stays.
std::string ascii_width(std::string_view text);

}  // namespace qinghe
