#include "core/expression_evaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace qinghe {

namespace {

// Recursive descent over the arithmetic the generators build:
//   sum     := product (("+" | "-") product)*
//   product := unary (("*" | "/") unary)*
//   unary   := ("-" | "+") unary | primary
//   primary := literal | "(" sum ")"
// "--" and "++" are the script language's increment operators, which cannot follow a
// number, so "3--5" is a syntax error there and here.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<double> parse() {
        skip_space();
        if (at_end())
            return std::nullopt;
        const auto value = sum();
        skip_space();
        if (!value || !at_end())
            return std::nullopt;
        return value;
    }

  private:
    static constexpr int kMaxDepth = 200;  // nesting beyond this is refused, not recursed

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    void skip_space() {
        while (!at_end() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }
    // A sign operator; a doubled sign is the increment/decrement token and fails.
    bool take_sign(char sign, bool& error) {
        skip_space();
        if (peek() != sign)
            return false;
        ++pos_;
        if (peek() == sign)
            error = true;
        return true;
    }

    std::optional<double> sum() {
        auto left = product();
        if (!left)
            return std::nullopt;
        for (;;) {
            bool error = false;
            if (take_sign('+', error)) {
                const auto right = error ? std::nullopt : product();
                if (!right)
                    return std::nullopt;
                *left += *right;
            } else if (take_sign('-', error)) {
                const auto right = error ? std::nullopt : product();
                if (!right)
                    return std::nullopt;
                *left -= *right;
            } else {
                return left;
            }
        }
    }

    std::optional<double> product() {
        auto left = unary();
        if (!left)
            return std::nullopt;
        for (;;) {
            skip_space();
            const char op = peek();
            if (op != '*' && op != '/')
                return left;
            ++pos_;
            const auto right = unary();
            if (!right)
                return std::nullopt;
            *left = op == '*' ? *left * *right : *left / *right;
        }
    }

    std::optional<double> unary() {
        if (++depth_ > kMaxDepth)
            return std::nullopt;
        std::optional<double> value;
        bool error = false;
        if (take_sign('-', error)) {
            value = error ? std::nullopt : unary();
            if (value)
                *value = -*value;
        } else if (take_sign('+', error)) {
            value = error ? std::nullopt : unary();
        } else {
            value = primary();
        }
        --depth_;
        return value;
    }

    std::optional<double> primary() {
        skip_space();
        if (peek() == '(') {
            ++pos_;
            const auto value = sum();
            skip_space();
            if (!value || peek() != ')')
                return std::nullopt;
            ++pos_;
            return value;
        }
        return literal();
    }

    // Digits with an optional decimal point and exponent, as the script language reads them.
    std::optional<double> literal() {
        const std::size_t start = pos_;
        auto digits = [&] {
            const std::size_t from = pos_;
            while (!at_end() && text_[pos_] >= '0' && text_[pos_] <= '9')
                ++pos_;
            return pos_ - from;
        };
        std::size_t count = digits();
        if (peek() == '.') {
            ++pos_;
            count += digits();
        }
        if (count == 0)
            return std::nullopt;
        if (peek() == 'e' || peek() == 'E') {
            const std::size_t mark = pos_++;
            if (peek() == '+' || peek() == '-')
                ++pos_;
            if (digits() == 0)
                pos_ = mark;
        }
        // A literal running straight into a letter or digit ("3a", "1.2.3") is malformed.
        const char next = peek();
        if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '.' ||
            next == '_')
            return std::nullopt;
        // Up to 15 plain digits are exact in a double; the generators' numbers all are.
        if (pos_ - start <= 15 && count == pos_ - start) {
            std::int64_t whole = 0;
            for (std::size_t i = start; i < pos_; ++i)
                whole = whole * 10 + (text_[i] - '0');
            return static_cast<double>(whole);
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (result.ec == std::errc::result_out_of_range)
            return decimal_order(text_.substr(start, pos_ - start)) < 0 ? 0.0 : HUGE_VAL;
        if (result.ec != std::errc{})
            return std::nullopt;
        return value;
    }

    // The power of ten of a literal's leading digit ("0.05e3" gives 1). A literal beyond a
    // double's range becomes 0 when that power is negative and Infinity otherwise, as the
    // script language reads it, whatever letter case or digits spell it.
    static long decimal_order(std::string_view literal) {
        const std::size_t marker = literal.find_first_of("eE");
        const std::string_view mantissa = literal.substr(0, marker);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos)
            return 0;
        long order = first < point ? static_cast<long>(point - first) - 1
                                   : -static_cast<long>(first - point);
        if (marker != std::string_view::npos) {
            std::string_view exponent = literal.substr(marker + 1);
            const bool negative = !exponent.empty() && exponent.front() == '-';
            if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
                exponent.remove_prefix(1);
            long magnitude = 0;
            for (const char digit : exponent)  // saturates far beyond any double's range
                magnitude = std::min(magnitude * 10 + (digit - '0'), 1'000'000'000L);
            order += negative ? -magnitude : magnitude;
        }
        return order;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::string script_number_text(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";

    // Shortest round-trip digits s (k of them) and n with value = s * 10^(n - k).
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    if (text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            digits.push_back(text[i]);
    int exponent = 0;
    const char* exp_begin = text.data() + e + 1;
    if (*exp_begin == '+')
        ++exp_begin;
    std::from_chars(exp_begin, text.data() + text.size(), exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;

    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        out += std::to_string(n - 1 < 0 ? 1 - n : n - 1);
    }
    return out;
}

std::string ExpressionEvaluator::eval(std::string_view expression) const {
    const auto value = Parser(expression).parse();
    if (!value || !std::isfinite(*value))
        return {};
    return script_number_text(*value);
}

}  // namespace qinghe
