/*
 * Evaluates question text in exact fractions and uses the result to decide whether an answer is
 * right. Parser is a recursive descent: expression handles sums, term products, factor signs,
 * brackets and fractions, and decimal the digits, all moving one shared cursor through the text.
 * Errors are thrown inside the parser and come out of exact_value as an empty optional. answers
 * builds on exact_value by turning question and answer into two sides to compare.
 */
#include "exact_check.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace qinghe::testing {
namespace {

// × and ÷ take more than one byte in UTF-8, so they are matched as string tokens, not as single
// characters.
constexpr std::string_view kTimes = "×";
constexpr std::string_view kDivide = "÷";

// Good for one pass, since the cursor is not rewound. It holds only a view, so the text must
// outlive the parser.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<Fraction> whole_expression() {
        try {
            Fraction value = expression();
            // Leftover text means the input was not one expression: "3+4)" stops before the
            // bracket and yields nothing.
            if (at_ != text_.size())
                return std::nullopt;
            return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

  private:
    // Moves the cursor only on a match, so callers can try one token after another. Spaces are not
    // skipped, so a space inside an expression makes it unreadable.
    bool take(std::string_view token) {
        if (text_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }

    // Folding into value as it goes makes the operators group from the left: 10-4-3 is 3, not 9.
    Fraction expression() {
        Fraction value = term();
        for (;;) {
            if (take("+"))
                value = value + term();
            else if (take("-"))
                value = value - term();
            else
                return value;
        }
    }

    Fraction term() {
        Fraction value = factor();
        for (;;) {
            if (take(kTimes)) {
                value = value * factor();
            } else if (take(kDivide)) {
                // The divisor is read in full before the zero test, so a bracket that works out to
                // 0, as in "5÷(2-2)", is caught too.
                const Fraction divisor = factor();
                if (divisor == Fraction(0))
                    throw std::domain_error("division by 0");
                value = value / divisor;
            } else {
                return value;
            }
        }
    }

    Fraction factor() {
        if (take("(")) {
            const Fraction value = expression();
            if (!take(")"))
                throw std::invalid_argument("unclosed bracket");
            return value;
        }
        // Recursion lets a sign stand before a number, a fraction or a bracket, also right after
        // an operator: "6--2" is 8.
        if (take("-"))
            return Fraction(0) - factor();
        // The slash is bound here, tighter than × and ÷, so "1/2÷3/4" is one half divided by three
        // quarters, 2/3, and not 1/24.
        Fraction value = decimal();
        if (take("/"))
            value = value / decimal();
        return value;
    }

    // Collects all digits into one integer and counts the places after the point as a power of
    // ten: "2.5" becomes 25 over 10, with no floating point involved. A second point ends the
    // number, and whole_expression then rejects the rest.
    Fraction decimal() {
        long long units = 0;
        long long scale = 1;
        bool digits = false, point = false;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                units = units * 10 + (c - '0');
                if (point)
                    scale *= 10;
                digits = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!digits)
            throw std::invalid_argument("number expected");
        return Fraction(units, scale);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool is_simplest_text(const std::string& answer) {
    const std::size_t slash = answer.find('/');
    if (slash == std::string::npos)
        return true;
    const long long n = std::stoll(answer.substr(0, slash));
    const long long d = std::stoll(answer.substr(slash + 1));
    // A denominator of 1 would be a whole number written as a fraction, so "4/1" fails like the
    // unreduced "6/4".
    return d >= 2 && gcd(n, d) == 1;
}

}  // namespace

std::optional<Fraction> exact_value(const std::string& expression) {
    return Parser(expression).whole_expression();
}

bool answers(const std::string& question, const std::string& answer) {
    // Comparisons are settled first, because their answer is a sign and not a number: "1/2□0.5"
    // needs "=".
    const std::size_t box = question.find("□");
    if (box != std::string::npos) {
        const auto left = exact_value(question.substr(0, box));
        const auto right = exact_value(question.substr(box + std::string_view("□").size()));
        if (!left || !right)
            return false;
        const char* sign = *left < *right ? "<" : *right < *left ? ">" : "=";
        return answer == sign;
    }
    if (!is_simplest_text(answer))
        return false;
    std::string equation = question;
    // The answer goes in as text, so "6-( )=8" with "-2" becomes "6--2=8", which factor can read.
    // The blank is looked for before the trailing equals sign, so a question with a blank is
    // judged as a fill-in.
    if (const std::size_t blank = equation.find("( )"); blank != std::string::npos)
        equation.replace(blank, 3, answer);
    else if (equation.ends_with("="))
        equation += answer;
    const std::size_t equals = equation.find('=');
    if (equals == std::string::npos)
        return false;
    const auto left = exact_value(equation.substr(0, equals));
    const auto right = exact_value(equation.substr(equals + 1));
    return left && right && *left == *right;
}

std::vector<Fraction> numbers_in(const std::string& text) {
    std::vector<Fraction> numbers;
    for (std::size_t i = 0; i < text.size();) {
        // A minus directly after a digit is a subtraction, as in "12/35-1/4"; at the start or
        // after another character it belongs to the number.
        const bool negative = text[i] == '-' && i + 1 < text.size() &&
                              std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                              (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])));
        const std::size_t start = negative ? i + 1 : i;
        if (start < text.size() && std::isdigit(static_cast<unsigned char>(text[start]))) {
            std::size_t end = start;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                         text[end] == '.' || text[end] == '/'))
                ++end;
            // The run may hold points and slashes, and exact_value decides whether it is a number;
            // one that does not parse, such as "1/2/3", is skipped as a whole.
            const auto value = exact_value(text.substr(start, end - start));
            if (value)
                numbers.push_back(negative ? Fraction(0) - *value : *value);
            i = end;
        } else {
            ++i;
        }
    }
    return numbers;
}

// Works outward from each slash over the digits on both sides, so "6/8" stays 6 and 8. Both sides
// need at least one digit, since stoll throws on empty text.
std::vector<WrittenFraction> written_fractions(const std::string& text) {
    std::vector<WrittenFraction> fractions;
    for (std::size_t slash = text.find('/'); slash != std::string::npos;
         slash = text.find('/', slash + 1)) {
        std::size_t start = slash;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
            --start;
        std::size_t end = slash + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        fractions.push_back({std::stoll(text.substr(start, slash - start)),
                             std::stoll(text.substr(slash + 1, end - slash - 1))});
    }
    return fractions;
}

}  // namespace qinghe::testing
