#pragma once
// What a person types at qinghe-cli: full-width forms of a Chinese input method read as the
// ASCII they stand for, and the known word nearest to a mistyped one.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::cli {

// The text with full-width ASCII forms (０–９, Ａ–Ｚ, （）, －, ＿ …) and the ideographic space
// replaced by their ASCII characters; every other character stays.
std::string ascii_width(std::string_view text);

// The candidates nearest to `word` by edit distance over characters (a swap of two
// neighbours counts as one edit), when they are near enough to be what was meant: at most
// a third of the shorter word's characters off, and at least one. Several when they tie; a
// word that only differs by its full-width forms is nearest to its ASCII self.
std::vector<std::string> nearest_words(std::string_view word,
                                       std::span<const std::string> candidates);

// "; did you mean 'list'?", "; did you mean 'a' or 'b'?", or "" when nothing is near.
std::string did_you_mean(std::string_view word, std::span<const std::string> candidates);

}  // namespace qinghe::cli
