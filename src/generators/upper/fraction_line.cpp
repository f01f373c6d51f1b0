#include "generators/upper/fraction_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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
    Piece& added = pieces_[count_++];
    added.top_size = 0;
    added.bottom_size = 0;
    added.bars = 0;
    added.is_fraction = false;
    added.columns = 0;
    return added;
}

FractionLine& FractionLine::text(std::string_view piece) {
    if (piece.size() > kMaxTextBytes)
        throw std::length_error("a fraction line's text piece of more than 20 bytes");
    Piece& added = add();
    std::copy(piece.begin(), piece.end(), added.top.begin());
    added.top_size = static_cast<std::uint8_t>(piece.size());
    added.columns = display_columns(piece);
    return *this;
}

FractionLine& FractionLine::whole(std::int64_t value) {
    Piece& added = add();
    char* end = std::to_chars(added.top.data(), added.top.data() + added.top.size(), value).ptr;
    added.top_size = static_cast<std::uint8_t>(end - added.top.data());
    added.columns = added.top_size;
    return *this;
}

FractionLine& FractionLine::number(Fraction value) {
    if (value.is_whole())
        return whole(value.numerator());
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
    char* written_end = at;  // the end of the last piece that is not blank on this line
    const std::span<const Piece> all = pieces();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Piece& piece = all[i];
        if (i > 0)
            ++at;
        if (!piece.is_fraction) {
            if (line == 1)
                at = std::copy(piece.top.data(), piece.top.data() + piece.top_size, at);
            else
                at += piece.columns;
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
        at = std::copy(digits, digits + size, at + spare / 2);
        written_end = at;
        at += spare - spare / 2;
    }
    return line == 1 ? at : std::max(start, written_end);
}

void FractionLine::stacked_into(std::string& out) const {
    bool any_fraction = false;
    std::size_t outer = 0, middle = 0;
    for (const Piece& piece : pieces()) {
        any_fraction = any_fraction || piece.is_fraction;
        outer += static_cast<std::size_t>(piece.columns) + 1;
        middle += (piece.is_fraction ? kBar.size() * piece.bars : piece.top_size) + 1;
    }
    // At most 16 pieces of 20 bytes or of 2 × 11 bars of 3 bytes, on three lines.
    std::array<char, 3 * kMaxPieces * 67 + 4> buffer;
    const std::size_t size = any_fraction ? 2 * outer + middle + 4 : middle;
    if (size > buffer.size())
        throw std::length_error("a fraction line too long to write");
    std::memset(buffer.data(), ' ', size);
    char* at = buffer.data();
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
    out.assign(buffer.data(), at);
}

std::string FractionLine::stacked() const {
    std::string out;
    stacked_into(out);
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
            out.append(piece.top.data(), piece.top_size);
        }
    }
    return out;
}

}  // namespace qinghe
