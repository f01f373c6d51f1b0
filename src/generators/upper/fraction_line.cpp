#include "generators/upper/fraction_line.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/utf8.h"

namespace qinghe {
namespace {

// Full-width in the sheet's face: CJK, box drawing (the bar "━"), geometric shapes ("□")
// and the signs "×" and "÷".
bool is_wide(char32_t code) {
    return code >= 0x2E80 || (code >= 0x2500 && code <= 0x25FF) || code == U'×' || code == U'÷';
}

constexpr std::string_view kBar = "━";

char* spaces(char* at, int count) {
    for (int i = 0; i < count; ++i)
        *at++ = ' ';
    return at;
}

}  // namespace

int display_columns(std::string_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++columns;
            ++i;
            continue;
        }
        char32_t code = 0;
        i += utf8::decode(text, i, code);
        columns += is_wide(code) ? 2 : 1;
    }
    return columns;
}

FractionLine::Piece& FractionLine::add() {
    if (count_ == kMaxPieces)
        throw std::length_error("a fraction line of more than 16 pieces");
    return pieces_[count_++];
}

FractionLine& FractionLine::text(std::string_view piece) {
    Piece& added = add();
    added.middle = piece;
    added.columns = display_columns(piece);
    return *this;
}

FractionLine& FractionLine::number(Fraction value) {
    if (value.is_whole())
        return text(std::to_string(value.numerator()));
    return fraction(value.numerator(), value.denominator());
}

FractionLine& FractionLine::fraction(std::int64_t numerator, std::int64_t denominator) {
    Piece& added = add();
    added.is_fraction = true;
    char* top_end =
        std::to_chars(added.top.data(), added.top.data() + added.top.size(), numerator).ptr;
    char* bottom_end =
        std::to_chars(added.bottom.data(), added.bottom.data() + added.bottom.size(), denominator)
            .ptr;
    added.top_size = static_cast<std::uint8_t>(top_end - added.top.data());
    added.bottom_size = static_cast<std::uint8_t>(bottom_end - added.bottom.data());
    // A bar of whole "━" one column wider than the longer part on each side.
    const int longer = std::max(added.top_size, added.bottom_size);
    added.bars = static_cast<std::uint8_t>(std::max(2, (longer + 3) / 2));
    added.columns = 2 * added.bars;
    return *this;
}

char* FractionLine::write_line(char* at, int line) const {
    char* const start = at;
    const std::span<const Piece> all = pieces();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Piece& piece = all[i];
        if (i > 0)
            *at++ = ' ';
        if (!piece.is_fraction) {
            if (line == 1)
                at = std::copy(piece.middle.begin(), piece.middle.end(), at);
            else
                at = spaces(at, piece.columns);
            continue;
        }
        if (line == 1) {
            for (int b = 0; b < piece.bars; ++b)
                at = std::copy(kBar.begin(), kBar.end(), at);
            continue;
        }
        // The part centred over its bar, the spare column after it.
        const char* digits = line == 0 ? piece.top.data() : piece.bottom.data();
        const int size = line == 0 ? piece.top_size : piece.bottom_size;
        const int spare = piece.columns - size;
        at = spaces(at, spare / 2);
        at = std::copy(digits, digits + size, at);
        at = spaces(at, spare - spare / 2);
    }
    if (line != 1) {
        while (at > start && at[-1] == ' ')
            --at;
    }
    return at;
}

std::string FractionLine::stacked() const {
    bool any_fraction = false;
    std::size_t outer = 0, middle = 0;
    for (const Piece& piece : pieces()) {
        any_fraction = any_fraction || piece.is_fraction;
        outer += static_cast<std::size_t>(piece.columns) + 1;
        middle += (piece.is_fraction ? kBar.size() * piece.bars : piece.middle.size()) + 1;
    }
    std::string out(any_fraction ? 2 * outer + middle + 4 : middle, '\0');
    char* at = out.data();
    if (any_fraction) {
        at = write_line(at, 0);
        *at++ = '\r';
        *at++ = '\n';
        at = write_line(at, 1);
        *at++ = '\r';
        *at++ = '\n';
        at = write_line(at, 2);
    } else {
        at = write_line(at, 1);
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

std::string FractionLine::one_line() const {
    std::string out;
    for (const Piece& piece : pieces()) {
        if (piece.is_fraction) {
            out.append(piece.top.data(), piece.top_size);
            out += '/';
            out.append(piece.bottom.data(), piece.bottom_size);
        } else {
            out += piece.middle;
        }
    }
    return out;
}

}  // namespace qinghe
