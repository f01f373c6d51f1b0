/*
 * Turns a question template into content to print and arithmetic to answer it with. The
 * constructor reads the template once, collecting pieces_ for the printed question and tokens for
 * the calculation before the first "=". write() fills the pieces with an attempt's numbers, while
 * value() and answer() run a Reader over the tokens with the same numbers. Integer arithmetic is
 * tried first, and exact fractions take over when it gives up. A □ splits the tokens into tokens_
 * and right_, whose two values are compared. A template that is no arithmetic can still be
 * written; it throws once its value is asked for.
 */
#include "generators/form_text.h"

#include <algorithm>
#include <stdexcept>

namespace qinghe {

namespace {

constexpr std::string_view kBox = "□";

struct SignText {
    std::string_view text;
    char sign;
};
constexpr SignText kSigns[] = {{"+", '+'}, {"-", '-'}, {"×", '*'}, {"*", '*'},
                               {"÷", '/'}, {"/", '/'}, {"(", '('}, {")", ')'}};

// The exact reading: every value a fraction, and a template that is no arithmetic (or
// divides by zero) throws.
struct ExactArithmetic {
    using Value = Fraction;
    static constexpr bool kThrows = true;
    static bool number(const Number& number, Value& value) {
        value = number.exact();
        return true;
    }
    static bool divide(Value& value, const Value& divisor) {
        if (divisor == Fraction(0))
            return false;
        value = value / divisor;
        return true;
    }
};

// The integer reading: plain integer arithmetic that gives up as soon as a number or a
// quotient is not whole.
struct WholeArithmetic {
    using Value = std::int64_t;
    static constexpr bool kThrows = false;
    static bool number(const Number& number, Value& value) {
        if (!number.is_whole())
            return false;
        value = number;
        return true;
    }
    static bool divide(Value& value, const Value& divisor) {
        // Any inexact step gives up, even if the end result is whole: 6÷4×2 stops at 6÷4 and is
        // left to the exact reading, which finds 3.
        if (divisor == 0 || value % divisor != 0)
            return false;
        value /= divisor;
        return true;
    }
};

// Recursive descent: sum := product {(+|-) product}; product := factor {(×|÷) factor};
// factor := "(" sum ")" | "-" factor | number, in the values of `Arithmetic`.
template <typename Arithmetic, typename Token>
class Reader {
  public:
    using Value = typename Arithmetic::Value;

    Reader(std::span<const Token> tokens, std::span<const Number> numbers)
        : tokens_(tokens), numbers_(numbers) {}

    // Nothing when the reading gives up (an arithmetic that throws has thrown instead).
    std::optional<Value> whole() {
        const Value value = sum();
        // sum() stops at the first token it cannot use, so leftovers mean a malformed template:
        // "{0}{1}" leaves its second number unread.
        if (ok_ && at_ != tokens_.size())
            fail("question template is no arithmetic");
        if (!ok_)
            return std::nullopt;
        return value;
    }

  private:
    // Works from left to right, so 10-3-2 is 5. Checking ok_ ends the loop after a failure; the
    // value then returned is meaningless and whole() drops it.
    Value sum() {
        Value value = product();
        while (ok_ && (peek('+') || peek('-'))) {
            const char sign = tokens_[at_++].sign;
            const Value next = product();
            value = sign == '+' ? value + next : value - next;
        }
        return value;
    }

    Value product() {
        Value value = factor();
        while (ok_ && (peek('*') || peek('/'))) {
            const char sign = tokens_[at_++].sign;
            const Value next = factor();
            if (sign == '*')
                value = value * next;
            else if (!Arithmetic::divide(value, next))
                fail("question template divides by zero");
        }
        return value;
    }

    Value factor() {
        if (at_ >= tokens_.size())
            return fail("question template is no arithmetic");
        const Token& token = tokens_[at_++];
        if (token.sign == '(') {
            const Value value = sum();
            if (!peek(')'))
                return fail("question template has an open bracket");
            ++at_;
            return value;
        }
        // A sign where an operand is due negates the next factor only, so -2+5 is 3 and 3--2 is 5.
        if (token.sign == '-')
            return Value(0) - factor();
        if (token.sign != 0)
            return fail("question template is no arithmetic");
        if (token.placeholder < 0)
            return Value(token.literal);
        Value value(0);
        // The index is not checked here: whole_value() and value_of() refuse a template whose
        // highest_ is beyond the numbers before they make a Reader.
        if (!Arithmetic::number(numbers_[static_cast<std::size_t>(token.placeholder)], value))
            return fail("question template is no arithmetic");
        return value;
    }

    // Returns a Value so that callers can write `return fail(...)`; in the integer reading the 0
    // is only a filler and ok_ carries the failure.
    Value fail(const char* why) {
        if constexpr (Arithmetic::kThrows) {
            throw std::logic_error(why);
        } else {
            ok_ = false;
            return Value(0);
        }
    }

    bool peek(char sign) const { return at_ < tokens_.size() && tokens_[at_].sign == sign; }

    std::span<const Token> tokens_;
    std::span<const Number> numbers_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

constexpr std::string_view kOperators[] = {"+", "-", "×",  "÷",  "*",  "/", "(",
                                           ")", "=", "＞", "＜", "＝", ">", "<"};

// The size is in bytes, 2 for "×" and 3 for "＞", and 0 when no operator starts the text. No entry
// begins with another, so their order does not matter.
std::size_t operator_at(std::string_view text) {
    for (const std::string_view op : kOperators) {
        if (text.starts_with(op))
            return op.size();
    }
    return 0;
}

// The spaces of a blank "(   )" at the start of `text`, or -1.
int blank_at(std::string_view text) {
    if (!text.starts_with('('))
        return -1;
    // For "(   )" close is 4, giving 3 spaces. "()" and "(5)" stop at 1 and "( 5)" stops at a
    // digit, so their brackets stay ordinary operators.
    const std::size_t close = text.find_first_not_of(' ', 1);
    if (close == 1 || close == std::string_view::npos || text[close] != ')')
        return -1;
    return static_cast<int>(close - 1);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a reduced, nonzero denominator: 8 comes down to 1 and terminates, 6 leaves 3 and does
// not, and 0 would never leave the loop.
bool terminates(std::int64_t denominator) {
    for (const std::int64_t factor : {2, 5}) {
        while (denominator % factor == 0)
            denominator /= factor;
    }
    return denominator == 1;
}

}  // namespace

void FormText::add_literal(std::string_view text) {
    // Neighbouring literal parts share one piece; a new one is opened only at the start or after a
    // placeholder or blank, which keeps the pieces in template order.
    const auto parts = [this]() -> Content& {
        if (pieces_.empty() || pieces_.back().placeholder >= 0 || pieces_.back().blank >= 0)
            pieces_.emplace_back();
        return pieces_.back().literal;
    };
    while (!text.empty()) {
        std::size_t size = 0;
        // Blanks must be looked for before operators, or the "(" would be taken as a bracket and
        // the blank lost.
        if (const int blank = blank_at(text); blank >= 0) {
            pieces_.push_back({{}, -1, blank});
            has_blank_ = true;
            size = static_cast<std::size_t>(blank) + 2;
        } else if (text.starts_with(kBox)) {
            parts().compare();
            size = kBox.size();
        } else if ((size = operator_at(text)) > 0) {
            parts().op(text.substr(0, size));
        } else if (text.front() == ' ') {
            size = text.find_first_not_of(' ');
            parts().text(text.substr(0, size));
        } else if (is_digit(text.front())) {
            while (size < text.size() && is_digit(text[size]))
                ++size;
            parts().number(text.substr(0, size));
        } else {
            // At least one byte is taken, since the branches above have ruled out everything that
            // stops this loop at its first byte. Stepping by bytes splits no UTF-8 character,
            // because none of the stopping texts begins with a continuation byte.
            while (size < text.size() && text[size] != ' ' && !is_digit(text[size]) &&
                   operator_at(text.substr(size)) == 0 && blank_at(text.substr(size)) < 0 &&
                   !text.substr(size).starts_with(kBox))
                ++size;
            parts().text(text.substr(0, size));
        }
        // Trailing spaces leave size at npos, so it is cut to what remains.
        text.remove_prefix(std::min(size, text.size()));
    }
}

FormText::FormText(std::string_view text) {
    std::vector<Token>* tokens = &tokens_;
    bool ended = false;  // past the "=": the rest is only written
    std::string literal;
    auto close_literal = [&] {
        add_literal(literal);
        literal.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.front() == '{') {
            const std::size_t end = rest.find('}');
            int index = 0;
            bool digits = end != std::string_view::npos && end > 1;
            // Reads the index in decimal, so "{12}" gives 12. An empty "{}", a missing "}" or any
            // other character inside clears digits and throws below.
            for (std::size_t k = 1; digits && k < end; ++k) {
                digits = rest[k] >= '0' && rest[k] <= '9';
                index = index * 10 + (rest[k] - '0');
            }
            if (!digits)
                throw std::logic_error("malformed placeholder in a question template");
            close_literal();
            pieces_.push_back({{}, index, -1});
            highest_ = std::max(highest_, index);
            // A placeholder after the "=" gets no token, yet it still counts in highest_, so its
            // number must be supplied too.
            if (!ended)
                tokens->push_back({0, index, 0});
            i += end + 1;
            continue;
        }
        // Every byte outside a placeholder goes into the literal before it is interpreted, so text
        // with no arithmetic meaning is still printed.
        literal.push_back(rest.front());
        ++i;
        if (ended)
            continue;
        if (rest.front() == ' ')
            continue;
        if (rest.front() == '=') {
            ended = true;
            continue;
        }
        if (rest.starts_with(kBox)) {
            // The first byte is already in the literal and i is past it, so only the remaining
            // bytes are added and skipped; the signs below do the same.
            literal.append(rest.substr(1, kBox.size() - 1));
            i += kBox.size() - 1;
            // A comparison has just two sides, so a second □ makes the template no arithmetic.
            if (box_ >= 0)
                arithmetic_ = false;
            box_ = static_cast<int>(tokens_.size());
            tokens = &right_;
            continue;
        }
        if (rest.front() >= '0' && rest.front() <= '9') {
            // i is already past this digit, so text[i - 2] is the character before it. In "12" the
            // token 1 becomes 1 × 10 + 2 = 12, while "1 2" stays two tokens, which the Reader then
            // rejects.
            if (!tokens->empty() && tokens->back().sign == 0 && tokens->back().placeholder < 0 &&
                i >= 2 && text[i - 2] >= '0' && text[i - 2] <= '9') {
                tokens->back().literal = tokens->back().literal * 10 + (rest.front() - '0');
            } else {
                tokens->push_back({0, -1, rest.front() - '0'});
            }
            continue;
        }
        bool known = false;
        for (const SignText& sign : kSigns) {
            if (rest.starts_with(sign.text)) {
                literal.append(rest.substr(1, sign.text.size() - 1));
                i += sign.text.size() - 1;
                tokens->push_back({sign.sign, -1, 0});
                known = true;
                break;
            }
        }
        if (!known)
            arithmetic_ = false;
    }
    close_literal();
}

// `numbers` must reach at least index highest_, as it is read without a check; whatever `out` held
// before is cleared.
void FormText::write(std::span<const Number> numbers, Content& out,
                     std::string_view blank_answer) const {
    out.clear();
    for (const Piece& piece : pieces_) {
        // Blanks are tested first because they also have a negative placeholder and would
        // otherwise be written as empty literals.
        if (piece.blank >= 0) {
            out.blank(blank_answer, piece.blank);
        } else if (piece.placeholder < 0) {
            out.append(piece.literal);
        } else {
            const Number& number = numbers[static_cast<std::size_t>(piece.placeholder)];
            if (number.is_whole())
                out.number(static_cast<std::int64_t>(number));
            else
                out.number(number.text());
        }
    }
}

Fraction FormText::value_of(std::span<const Token> tokens, std::span<const Number> numbers) const {
    if (!arithmetic_ || highest_ >= static_cast<int>(numbers.size()))
        throw std::logic_error("question template is no arithmetic");
    // The result can be dereferenced unchecked, since a failure in ExactArithmetic throws instead
    // of returning nothing.
    return *Reader<ExactArithmetic, Token>(tokens, numbers).whole();
}

// For a comparison this is the value of the left side: whole_value() declines it and only tokens_
// is read.
Fraction FormText::value(std::span<const Number> numbers) const {
    if (const auto whole = whole_value(numbers))
        return Fraction(*whole);
    return value_of(tokens_, numbers);
}

std::optional<std::int64_t> FormText::whole_value(std::span<const Number> numbers) const {
    if (!arithmetic_ || is_comparison() || highest_ >= static_cast<int>(numbers.size()))
        return std::nullopt;
    return Reader<WholeArithmetic, Token>(tokens_, numbers).whole();
}

void FormText::answer(std::span<const Number> numbers, Content& out) const {
    out.clear();
    if (const auto whole = whole_value(numbers)) {
        out.number(*whole);
        return;
    }
    const Fraction left = value_of(tokens_, numbers);
    if (is_comparison()) {
        const Fraction right = value_of(right_, numbers);
        // Both sides are exact, so 3/6 against 1/2 gives "=".
        out.op(left < right ? "<" : right < left ? ">" : "=");
        return;
    }
    // One decimal among the shown numbers asks for a decimal answer: 1.5÷2 gives 0.75, while 3÷4
    // gives 3/4.
    bool decimals = false;
    for (const Piece& piece : pieces_) {
        if (piece.placeholder >= 0 &&
            numbers[static_cast<std::size_t>(piece.placeholder)].kind() == Number::Kind::decimal)
            decimals = true;
    }
    const std::string text = answer_text(left, decimals);
    // A quotient that is no decimal stays on one line, "3/2".
    if (left.is_whole() || text.find('/') == std::string::npos)
        out.number(text);
    else
        out.text(text);
}

std::string answer_text(Fraction value, bool as_decimal) {
    if (value.is_whole())
        return std::to_string(value.numerator());
    if (as_decimal && terminates(value.denominator())) {
        std::int64_t units = value.numerator();
        std::int64_t denominator = value.denominator();
        int places = 0;
        // Throughout, the value equals units / (denominator × 10^places). For 3/40 the steps are 3
        // over 4 with 1 place, 15 over 2 with 2, and 75 over 1 with 3, which is 0.075.
        while (denominator != 1) {
            // Scale to a power of ten: multiply by the missing 2s or 5s.
            if (denominator % 10 == 0) {
                denominator /= 10;
            } else if (denominator % 2 == 0) {
                units *= 5;
                denominator /= 2;
            } else {
                units *= 2;
                denominator /= 5;
            }
            ++places;
        }
        return decimal_text(Decimal::of(units, places));
    }
    // Also reached when a decimal was wanted but the expansion never ends, as with 1/3.
    return fraction_inline_text(value);
}

}  // namespace qinghe
