#include "generators/upper/fraction_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "core/content_text.h"

namespace qinghe {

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

namespace {

// The digits of `value` at `at`; their number. Most parts are below 100.
std::uint8_t write_number(std::array<char, 20>& at, std::int64_t value) {
    if (value >= 0 && value < 10) {
        at[0] = static_cast<char>('0' + value);
        return 1;
    }
    if (value >= 10 && value < 100) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
        return 2;
    }
    return static_cast<std::uint8_t>(std::to_chars(at.data(), at.data() + at.size(), value).ptr -
                                     at.data());
}

}  // namespace

FractionLine& FractionLine::text(std::string_view piece) {
    if (piece.size() > kMaxTextBytes)
        throw std::length_error("a fraction line's text piece of more than 20 bytes");
    Piece& added = add();
    std::memcpy(added.top.data(), piece.data(), piece.size());
    added.top_size = static_cast<std::uint8_t>(piece.size());
    added.columns = display_columns(piece);
    return *this;
}

FractionLine& FractionLine::whole(std::int64_t value) {
    Piece& added = add();
    added.top_size = write_number(added.top, value);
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
    added.top_size = write_number(added.top, numerator);
    added.bottom_size = write_number(added.bottom, denominator);
    // A bar of whole "━" one column wider than the longer part on each side.
    const int longer = std::max(added.top_size, added.bottom_size);
    added.bars = static_cast<std::uint8_t>(std::max(2, (longer + 3) / 2));
    added.columns = 2 * added.bars;
    return *this;
}

namespace {

// Pieces are written a fixed number of bytes at a time (so that the copies need no calls),
// and the line moves on by what they take; what a piece writes beyond that is written over
// by what follows. The buffer has kSlack bytes beyond the longest text.
constexpr std::size_t kSlack = 40;
constexpr auto kSpaces = [] {
    std::array<char, kSlack> spaces{};
    spaces.fill(' ');
    return spaces;
}();
// 11 bars, the most a part of 20 digits needs.
constexpr std::string_view kBars = "━━━━━━━━━━━";
static_assert(kBars.size() == 33);

}  // namespace

void FractionLine::stacked_into(std::string& out) const {
    // The three lines are written side by side in one pass, each in its own part of the
    // buffer, then closed up: at most 16 pieces of at most 33 bytes and a space per line.
    constexpr std::size_t kLine = kMaxPieces * 34 + kSlack;
    std::array<char, 3 * kLine> buffer;
    char* top = buffer.data();
    char* middle = top + kLine;
    char* bottom = middle + kLine;
    char* const middle_start = middle;
    char* const bottom_start = bottom;
    char* top_end = top;  // the outer lines end with their last part
    char* bottom_end = bottom;
    bool any_fraction = false;
    const std::span<const Piece> all = pieces();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Piece& piece = all[i];
        if (i > 0) {
            *top++ = ' ';
            *middle++ = ' ';
            *bottom++ = ' ';
        }
        std::memcpy(top, kSpaces.data(), kSlack);
        std::memcpy(bottom, kSpaces.data(), kSlack);
        if (!piece.is_fraction) {
            std::memcpy(middle, piece.top.data(), 20);
            middle += piece.top_size;
            top += piece.columns;
            bottom += piece.columns;
            continue;
        }
        any_fraction = true;
        std::memcpy(middle, kBars.data(), kBars.size());
        middle += kBars.size() / 11 * piece.bars;
        // Each part centred over its bar, the spare column after it.
        const auto write_part = [&piece](char*& at, char*& end, const std::array<char, 20>& digits,
                                         int size) {
            const int spare = piece.columns - size;
            at += spare / 2;
            std::memcpy(at, digits.data(), 20);
            at += size;
            end = at;
            std::memcpy(at, kSpaces.data(), kSlack);  // over the rest of the 20 bytes
            at += spare - spare / 2;
        };
        write_part(top, top_end, piece.top, piece.top_size);
        write_part(bottom, bottom_end, piece.bottom, piece.bottom_size);
    }
    if (!any_fraction) {
        out.assign(middle_start, middle);
        return;
    }
    char* at = top_end;
    *at++ = '\r';
    *at++ = '\n';
    std::memmove(at, middle_start, static_cast<std::size_t>(middle - middle_start));
    at += middle - middle_start;
    *at++ = '\r';
    *at++ = '\n';
    std::memmove(at, bottom_start, static_cast<std::size_t>(bottom_end - bottom_start));
    at += bottom_end - bottom_start;
    out.assign(buffer.data(), static_cast<std::size_t>(at - buffer.data()));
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
