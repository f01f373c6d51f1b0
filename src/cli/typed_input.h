#pragma once
// What a person types at qinghe-cli: the known word nearest to a mistyped one. Full-width
// forms of a Chinese input method are read as ASCII (core/ascii_width.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ascii_width.h"

namespace qinghe::cli {

// The candidates nearest to `word` by edit distance over characters (a swap of two
// neighbours counts as one edit), when they are near enough to be what was meant: at most
// a third of the shorter word's characters off, and at least one. Several when they tie; a
// word that only differs by its full-width forms is nearest to its ASCII self.
std::vector<std::string> nearest_words(std::string_view word,
                                       std::span<const std::string> candidates);

// "; did you mean 'list'?", "; did you mean 'a' or 'b'?", or "" when nothing is near.
std::string did_you_mean(std::string_view word, std::span<const std::string> candidates);

}  // namespace qinghe::cli
