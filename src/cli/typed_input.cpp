/*
 * Suggests known words close to a mistyped one. The typed word is folded to ASCII width and both
 * sides are decoded to code points, so one wrong Chinese character counts as one edit instead of
 * several bytes. Each candidate is measured by edit distance, and the closest ones within a limit
 * become a phrase that callers append directly to their error text.
 */
#include "cli/typed_input.h"

#include <algorithm>
#include <cstddef>

#include "core/utf8.h"

namespace qinghe::cli {
namespace {

std::u32string code_points(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        i += utf8::decode(text, i, code);
        out.push_back(code);
    }
    return out;
}

// Optimal string alignment distance: insertions, deletions, changes and swaps of neighbours.
std::size_t edit_distance(const std::u32string& a, const std::u32string& b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b; column 0
    // holds pure deletions and row 0 pure insertions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // A swapped pair costs one edit on top of the prefixes before it, so lsit to list is 1
            // instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> nearest_words(std::string_view word,
                                       std::span<const std::string> candidates) {
    const std::u32string typed = code_points(ascii_width(word));
    std::vector<std::string> nearest;
    std::size_t best = 0;
    for (const std::string& candidate : candidates) {
        const std::u32string known = code_points(candidate);
        // Two words of seven characters may differ by 2 edits; when the shorter has fewer than
        // six, the limit is 1.
        const std::size_t limit =
            std::max<std::size_t>(1, std::min(typed.size(), known.size()) / 3);
        const std::size_t distance = edit_distance(typed, known);
        if (distance > limit)
            continue;
        // best has a meaning only once nearest holds an entry. A closer candidate discards the
        // earlier ones; a tie joins them, but once only, as the same row name can occur repeatedly
        // in the list.
        if (nearest.empty() || distance < best) {
            nearest = {candidate};
            best = distance;
        } else if (distance == best &&
                   std::find(nearest.begin(), nearest.end(), candidate) == nearest.end()) {
            nearest.push_back(candidate);
        }
    }
    return nearest;
}

std::string did_you_mean(std::string_view word, std::span<const std::string> candidates) {
    const std::vector<std::string> nearest = nearest_words(word, candidates);
    if (nearest.empty())
        return {};
    std::string out = "; did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        if (i > 0)
            out += i + 1 == nearest.size() ? " or " : ", ";
        out += "'" + nearest[i] + "'";
    }
    return out + "?";
}

}  // namespace qinghe::cli
