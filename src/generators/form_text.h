#pragma once
// A question template: text with placeholders {0}, {1}, … for the numbers of an attempt.
//
// write() puts each number's text in its place. value() reads the template as arithmetic
// up to its "=": numbers, placeholders, + - × ÷ (also * /), brackets and spaces, × and ÷
// before + and -, left to right, exact (fractions where a quotient is not whole). A
// template with "□" compares its two sides; answer() is then ">", "<" or "=", otherwise
// the value's text. Templates are taken apart once, when the table is built.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rational.h"
#include "generators/form_number.h"

namespace qinghe {

class FormText {
  public:
    FormText() = default;
    // Implicit, so a table row reads {.text = "{0}+{1}="}.
    FormText(std::string_view text);  // NOLINT(google-explicit-constructor)
    FormText(const char* text) : FormText(std::string_view(text)) {}  // NOLINT

    bool empty() const { return pieces_.empty(); }
    bool is_comparison() const { return box_ >= 0; }
    // The highest placeholder index used, or -1.
    int highest_placeholder() const { return highest_; }

    std::string write(std::span<const Number> numbers) const;

    // The value of the arithmetic before "=" (of the left side for a comparison). A
    // template that is no arithmetic, or a division by zero, throws std::logic_error.
    Fraction value(std::span<const Number> numbers) const;
    // The same value when it is whole and every step is whole (no fraction on the way):
    // plain integer arithmetic, the common case. Nothing otherwise.
    std::optional<std::int64_t> whole_value(std::span<const Number> numbers) const;

    // The sign comparing both sides, or the value written as answer_text writes it.
    std::string answer(std::span<const Number> numbers) const;

  private:
    struct Piece {
        std::string literal;   // written as it is
        int placeholder = -1;  // or the number with this index
    };
    // The arithmetic: a number, a placeholder or one sign.
    struct Token {
        char sign = 0;  // '+', '-', '*', '/', '(', ')'; 0 for a number
        int placeholder = -1;
        std::int64_t literal = 0;
    };
    Fraction value_of(std::span<const Token> tokens, std::span<const Number> numbers) const;

    std::vector<Piece> pieces_;
    std::vector<Token> tokens_;  // the left side, or the whole arithmetic
    std::vector<Token> right_;   // the right side of a comparison
    int box_ = -1;
    int highest_ = -1;
    bool arithmetic_ = true;  // whether the text reads as arithmetic at all
};

// The text of an exact answer: a whole number as digits; a value with a terminating
// decimal expansion as a decimal when `as_decimal`; otherwise "n/d" in lowest terms.
std::string answer_text(Fraction value, bool as_decimal);

}  // namespace qinghe
