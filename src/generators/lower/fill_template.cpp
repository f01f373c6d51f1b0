#include "generators/lower/fill_template.h"

#include <array>
#include <vector>

#include "core/number_text.h"
#include "core/random_source.h"

namespace qinghe::lower {

namespace {

constexpr int kLongestRun = 6;

// The draw range of a run of `length` marks: 100000–999999 … 10–99.
struct RunRange {
    int low;
    int high;
};
constexpr std::array<RunRange, kLongestRun + 1> kRunRanges = {{
    {0, 0},
    {0, 9},  // a single mark: the low end is the caller's lowest digit
    {10, 99},
    {100, 999},
    {1000, 9999},
    {10000, 99999},
    {100000, 999999},
}};

// A stretch of marks that one draw fills.
struct Piece {
    std::size_t at;
    int length;
    int value = 0;
};

// Cuts every run of marks the way filling longest runs first cuts it: a run of six or more
// gives six-mark pieces from the left, and what is left over is one shorter piece.
std::vector<Piece> pieces_of(std::string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '#') {
            ++i;
            continue;
        }
        std::size_t end = text.find_first_not_of('#', i);
        if (end == std::string_view::npos)
            end = text.size();
        for (; end - i >= kLongestRun; i += kLongestRun)
            pieces.push_back({i, kLongestRun});
        if (end > i)
            pieces.push_back({i, static_cast<int>(end - i)});
        i = end;
    }
    return pieces;
}

}  // namespace

std::string fill_template(std::string_view template_text, int lowest_digit) {
    std::vector<Piece> pieces = pieces_of(template_text);
    // Draws in the order of filling: the longest pieces first, each length from the left.
    for (int length = kLongestRun; length >= 1; --length) {
        const int low = length == 1 ? lowest_digit : kRunRanges[length].low;
        for (Piece& piece : pieces) {
            if (piece.length == length)
                piece.value = random_between(low, kRunRanges[length].high);
        }
    }
    std::string text;
    text.reserve(template_text.size() + 8);
    std::size_t copied = 0;
    for (const Piece& piece : pieces) {
        text.append(template_text.substr(copied, piece.at - copied));
        text += to_text(piece.value);
        copied = piece.at + static_cast<std::size_t>(piece.length);
    }
    text.append(template_text.substr(copied));
    return text;
}

}  // namespace qinghe::lower
