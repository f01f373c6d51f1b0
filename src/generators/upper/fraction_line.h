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

#include "core/rational.h"

namespace qinghe {

class FractionLine {
  public:
    // User-provided so that FractionLine() does not zero the whole table of pieces first.
    FractionLine() {}

    FractionLine& text(std::string_view piece);
    // A whole value is written as a whole number, any other as a stacked fraction.
    FractionLine& number(Fraction value);
    // Always stacked, the parts as given (not reduced).
    FractionLine& fraction(std::int64_t numerator, std::int64_t denominator);

    // Three lines joined by CR LF, or the one middle line when no fraction stands in it.
    std::string stacked() const;
    // Everything on one line without spaces: fractions as a/b.
    std::string one_line() const;

  private:
    struct Piece {
        std::string middle;  // the text, or empty for a fraction
        int columns = 0;     // of the text, or of the bar
        // A fraction: the digits of its parts and the number of "━" in its bar.
        std::array<char, 20> top;  // written before it is read
        std::array<char, 20> bottom;
        std::uint8_t top_size = 0;
        std::uint8_t bottom_size = 0;
        std::uint8_t bars = 0;
        bool is_fraction = false;
    };
    // Writes one line of the stacked text at `at` and returns the end: 0 the numerators, 1
    // the bars and signs, 2 the denominators (the outer lines without trailing spaces).
    char* write_line(char* at, int line) const;

    // A question has a dozen pieces at most; a fixed row of them needs no allocation.
    static constexpr std::size_t kMaxPieces = 16;
    Piece& add();
    std::span<const Piece> pieces() const { return {pieces_.data(), count_}; }

    std::array<Piece, kMaxPieces> pieces_;
    std::size_t count_ = 0;
};

// The columns a text takes in the sheet's monospace face.
int display_columns(std::string_view text);

}  // namespace qinghe
