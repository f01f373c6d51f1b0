#pragma once
// A question or answer of the fraction rows, built piece by piece: whole numbers, operators
// and brackets stand on the middle line, each fraction as its numerator over a bar over its
// denominator, centred in the sheet's monospace face (digits and spaces one column; "━", "×", "÷"
// two).
//
//     FractionLine().fraction({3, 4}).text("+").fraction({1, 8}).text("=")
//
// prints " 3      1\r\n━━ + ━━ =\r\n 4      8" and reads "3/4+1/8=" on one line. A line
// without fractions is printed on one line ("2"). Fractions are written as given (the
// caller draws them in simplest form); a whole-valued Fraction is written as a whole number.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/content_text.h"
#include "core/rational.h"

namespace qinghe {

class FractionLine {
  public:
    // Pieces are filled as they are added: an empty line costs nothing to make.
    FractionLine() {}

    // A text piece is at most kMaxTextBytes bytes.
    FractionLine& text(std::string_view piece);
    FractionLine& whole(std::int64_t value);
    // A whole value is written as a whole number, any other as a stacked fraction.
    FractionLine& number(Fraction value);
    // Always stacked, the parts as given (not reduced).
    FractionLine& fraction(std::int64_t numerator, std::int64_t denominator);

    // Three lines joined by CR LF, or the one middle line when no fraction stands in it.
    std::string stacked() const;
    // The same into `out`, whose storage is reused.
    void stacked_into(std::string& out) const;
    // Everything on one line without spaces: fractions as a/b.
    std::string one_line() const;

    static constexpr std::size_t kMaxTextBytes = 20;

  private:
    struct Piece {
        // A text: its bytes in `top`; a fraction: the digits of its parts and the number of
        // "━" in its bar.
        std::array<char, 20> top;
        std::array<char, 20> bottom;
        std::uint8_t top_size;
        std::uint8_t bottom_size;
        std::uint8_t bars;
        bool is_fraction;
        int columns;  // of the text, or of the bar
    };
    // A question has a dozen pieces at most; a fixed row of them needs no allocation.
    static constexpr std::size_t kMaxPieces = 16;
    Piece& add();
    std::span<const Piece> pieces() const { return {pieces_.data(), count_}; }

    std::array<Piece, kMaxPieces> pieces_;
    std::size_t count_ = 0;
};

}  // namespace qinghe
