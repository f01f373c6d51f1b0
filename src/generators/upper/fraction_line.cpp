#include "generators/upper/fraction_line.h"

#include <algorithm>

#include "core/utf8.h"

namespace qinghe {
namespace {

// Full-width in the sheet's face: CJK, box drawing (the bar "━"), geometric shapes ("□")
// and the signs "×" and "÷".
bool is_wide(char32_t code) {
    return code >= 0x2E80 || (code >= 0x2500 && code <= 0x25FF) || code == U'×' || code == U'÷';
}

std::string spaces(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// `text` in a field of `width` columns, the spare columns split with the extra one after.
std::string centred(const std::string& text, int width) {
    const int spare = width - display_columns(text);
    return spaces(spare / 2) + text + spaces(spare - spare / 2);
}

}  // namespace

int display_columns(std::string_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        i += utf8::decode(text, i, code);
        columns += is_wide(code) ? 2 : 1;
    }
    return columns;
}

FractionLine& FractionLine::text(std::string_view piece) {
    pieces_.push_back({std::string(piece), {}, {}, false});
    return *this;
}

FractionLine& FractionLine::number(Fraction value) {
    if (value.is_whole())
        return text(std::to_string(value.numerator()));
    return fraction(value.numerator(), value.denominator());
}

FractionLine& FractionLine::fraction(std::int64_t numerator, std::int64_t denominator) {
    pieces_.push_back({{}, std::to_string(numerator), std::to_string(denominator), true});
    return *this;
}

std::string FractionLine::stacked() const {
    const bool any_fraction =
        std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.is_fraction; });
    std::string top, middle, bottom;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (i > 0) {
            top += ' ';
            middle += ' ';
            bottom += ' ';
        }
        if (piece.is_fraction) {
            // A bar of whole "━" one column wider than the longer part on each side.
            const int longer =
                std::max(display_columns(piece.numerator), display_columns(piece.denominator));
            const int bars = std::max(2, (longer + 3) / 2);
            const int width = 2 * bars;
            top += centred(piece.numerator, width);
            bottom += centred(piece.denominator, width);
            for (int b = 0; b < bars; ++b)
                middle += "━";
        } else {
            const int width = display_columns(piece.middle);
            top += spaces(width);
            middle += piece.middle;
            bottom += spaces(width);
        }
    }
    if (!any_fraction)
        return middle;
    auto trim_end = [](std::string& line) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    };
    trim_end(top);
    trim_end(bottom);
    return top + "\r\n" + middle + "\r\n" + bottom;
}

std::string FractionLine::one_line() const {
    std::string out;
    for (const Piece& piece : pieces_)
        out += piece.is_fraction ? piece.numerator + "/" + piece.denominator : piece.middle;
    return out;
}

}  // namespace qinghe
