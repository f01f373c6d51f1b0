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

// Recursive descent: sum := product {(+|-) product}; product := factor {(×|÷) factor};
// factor := "(" sum ")" | "-" factor | number.
template <typename Token>
class Reader {
  public:
    Reader(std::span<const Token> tokens, std::span<const Number> numbers)
        : tokens_(tokens), numbers_(numbers) {}

    Fraction whole() {
        Fraction value = sum();
        if (at_ != tokens_.size())
            throw std::logic_error("question template is no arithmetic");
        return value;
    }

  private:
    Fraction sum() {
        Fraction value = product();
        while (peek('+') || peek('-')) {
            const char sign = tokens_[at_++].sign;
            const Fraction next = product();
            value = sign == '+' ? value + next : value - next;
        }
        return value;
    }

    Fraction product() {
        Fraction value = factor();
        while (peek('*') || peek('/')) {
            const char sign = tokens_[at_++].sign;
            const Fraction next = factor();
            if (sign == '/' && next == Fraction(0))
                throw std::logic_error("question template divides by zero");
            value = sign == '*' ? value * next : value / next;
        }
        return value;
    }

    Fraction factor() {
        if (at_ >= tokens_.size())
            throw std::logic_error("question template is no arithmetic");
        const Token& token = tokens_[at_++];
        if (token.sign == '(') {
            const Fraction value = sum();
            if (!peek(')'))
                throw std::logic_error("question template has an open bracket");
            ++at_;
            return value;
        }
        if (token.sign == '-')
            return Fraction(0) - factor();
        if (token.sign != 0)
            throw std::logic_error("question template is no arithmetic");
        if (token.placeholder < 0)
            return Fraction(token.literal);
        return numbers_[static_cast<std::size_t>(token.placeholder)].exact();
    }

    bool peek(char sign) const { return at_ < tokens_.size() && tokens_[at_].sign == sign; }

    std::span<const Token> tokens_;
    std::span<const Number> numbers_;
    std::size_t at_ = 0;
};

// The integer reading of the same grammar: nothing as soon as a quotient is not whole or a
// number is not whole.
template <typename Token>
class WholeReader {
  public:
    WholeReader(std::span<const Token> tokens, std::span<const Number> numbers)
        : tokens_(tokens), numbers_(numbers) {}

    std::optional<std::int64_t> whole() {
        const std::int64_t value = sum();
        if (!whole_ || at_ != tokens_.size())
            return std::nullopt;
        return value;
    }

  private:
    std::int64_t sum() {
        std::int64_t value = product();
        while (whole_ && (peek('+') || peek('-'))) {
            const char sign = tokens_[at_++].sign;
            const std::int64_t next = product();
            value = sign == '+' ? value + next : value - next;
        }
        return value;
    }

    std::int64_t product() {
        std::int64_t value = factor();
        while (whole_ && (peek('*') || peek('/'))) {
            const char sign = tokens_[at_++].sign;
            const std::int64_t next = factor();
            if (sign == '*') {
                value *= next;
            } else if (next == 0 || value % next != 0) {
                whole_ = false;
            } else {
                value /= next;
            }
        }
        return value;
    }

    std::int64_t factor() {
        if (at_ >= tokens_.size()) {
            whole_ = false;
            return 0;
        }
        const Token& token = tokens_[at_++];
        if (token.sign == '(') {
            const std::int64_t value = sum();
            if (!peek(')')) {
                whole_ = false;
                return 0;
            }
            ++at_;
            return value;
        }
        if (token.sign == '-')
            return -factor();
        if (token.sign != 0) {
            whole_ = false;
            return 0;
        }
        if (token.placeholder < 0)
            return token.literal;
        const Number& number = numbers_[static_cast<std::size_t>(token.placeholder)];
        if (!number.is_whole()) {
            whole_ = false;
            return 0;
        }
        return number;
    }

    bool peek(char sign) const { return at_ < tokens_.size() && tokens_[at_].sign == sign; }

    std::span<const Token> tokens_;
    std::span<const Number> numbers_;
    std::size_t at_ = 0;
    bool whole_ = true;
};

constexpr std::string_view kOperators[] = {"+", "-", "×",  "÷",  "*",  "/", "(",
                                           ")", "=", "＞", "＜", "＝", ">", "<"};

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
    const std::size_t close = text.find_first_not_of(' ', 1);
    if (close == 1 || close == std::string_view::npos || text[close] != ')')
        return -1;
    return static_cast<int>(close - 1);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool terminates(std::int64_t denominator) {
    for (const std::int64_t factor : {2, 5}) {
        while (denominator % factor == 0)
            denominator /= factor;
    }
    return denominator == 1;
}

}  // namespace

void FormText::add_literal(std::string_view text) {
    const auto parts = [this]() -> Content& {
        if (pieces_.empty() || pieces_.back().placeholder >= 0 || pieces_.back().blank >= 0)
            pieces_.emplace_back();
        return pieces_.back().literal;
    };
    while (!text.empty()) {
        std::size_t size = 0;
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
            while (size < text.size() && text[size] != ' ' && !is_digit(text[size]) &&
                   operator_at(text.substr(size)) == 0 && blank_at(text.substr(size)) < 0 &&
                   !text.substr(size).starts_with(kBox))
                ++size;
            parts().text(text.substr(0, size));
        }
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
            for (std::size_t k = 1; digits && k < end; ++k) {
                digits = rest[k] >= '0' && rest[k] <= '9';
                index = index * 10 + (rest[k] - '0');
            }
            if (!digits)
                throw std::logic_error("malformed placeholder in a question template");
            close_literal();
            pieces_.push_back({{}, index, -1});
            highest_ = std::max(highest_, index);
            if (!ended)
                tokens->push_back({0, index, 0});
            i += end + 1;
            continue;
        }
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
            literal.append(rest.substr(1, kBox.size() - 1));
            i += kBox.size() - 1;
            if (box_ >= 0)
                arithmetic_ = false;
            box_ = static_cast<int>(tokens_.size());
            tokens = &right_;
            continue;
        }
        if (rest.front() >= '0' && rest.front() <= '9') {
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

void FormText::write(std::span<const Number> numbers, Content& out,
                     std::string_view blank_answer) const {
    out.clear();
    for (const Piece& piece : pieces_) {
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
    return Reader<Token>(tokens, numbers).whole();
}

Fraction FormText::value(std::span<const Number> numbers) const {
    if (const auto whole = whole_value(numbers))
        return Fraction(*whole);
    return value_of(tokens_, numbers);
}

std::optional<std::int64_t> FormText::whole_value(std::span<const Number> numbers) const {
    if (!arithmetic_ || is_comparison() || highest_ >= static_cast<int>(numbers.size()))
        return std::nullopt;
    return WholeReader<Token>(tokens_, numbers).whole();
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
        out.op(left < right ? "<" : right < left ? ">" : "=");
        return;
    }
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
    return fraction_inline_text(value);
}

}  // namespace qinghe
