#pragma once
// A question template: text with placeholders {0}, {1}, … for the numbers of an attempt.
//
// write() makes the question's parts: each number in its place, the template's own text
// as operators ("+", "×", "(", "=", …), numbers, comparison boxes ("□"), blanks ("(   )", the
// spaces their width) and texts (spaces, words). value() reads the template as arithmetic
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

#include "core/content.h"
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
    bool has_blank() const { return has_blank_; }
    // The highest placeholder index used, or -1.
    int highest_placeholder() const { return highest_; }

    // Into `out` (cleared first); a blank takes `blank_answer`.
    void write(std::span<const Number> numbers, Content& out,
               std::string_view blank_answer = {}) const;

    // The value of the arithmetic before "=" (of the left side for a comparison). A
    // template that is no arithmetic, or a division by zero, throws std::logic_error.
    Fraction value(std::span<const Number> numbers) const;
    // The same value when it is whole and every step is whole (no fraction on the way):
    // plain integer arithmetic, the common case. Nothing otherwise.
    std::optional<std::int64_t> whole_value(std::span<const Number> numbers) const;

    // The sign comparing both sides, or the value written as answer_text writes it, into
    // `out` (cleared first).
    void answer(std::span<const Number> numbers, Content& out) const;

  private:
    struct Piece {
        Content literal;       // the template's own parts
        int placeholder = -1;  // or the number with this index
        int blank = -1;        // or a blank of this width
    };
    // The arithmetic: a number, a placeholder or one sign.
    struct Token {
        char sign = 0;  // '+', '-', '*', '/', '(', ')'; 0 for a number
        int placeholder = -1;
        std::int64_t literal = 0;
    };
    // The template's own text between placeholders, as parts.
    void add_literal(std::string_view text);
    Fraction value_of(std::span<const Token> tokens, std::span<const Number> numbers) const;

    std::vector<Piece> pieces_;
    std::vector<Token> tokens_;  // the left side, or the whole arithmetic
    std::vector<Token> right_;   // the right side of a comparison
    int box_ = -1;
    int highest_ = -1;
    bool arithmetic_ = true;  // whether the text reads as arithmetic at all
    bool has_blank_ = false;
};

// The text of an exact answer: a whole number as digits; a value with a terminating
// decimal expansion as a decimal when `as_decimal`; otherwise "n/d" in lowest terms.
std::string answer_text(Fraction value, bool as_decimal);

}  // namespace qinghe
