#include "generators/written/written_form.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "generators/written/column_rules.h"

namespace qinghe {
namespace {

constexpr std::string_view kRule = "━";  // two columns wide
constexpr std::string_view kLineEnd = "\r\n";

struct OneLine {
    std::vector<std::int64_t> numbers;
    std::vector<std::string_view> operators;
};

[[noreturn]] void refuse(std::string_view one_line) {
    throw std::invalid_argument("no written form for: " + std::string(one_line));
}

OneLine parse(std::string_view text) {
    static constexpr std::string_view kOperators[] = {"+", "-", "×", "÷"};
    OneLine parsed;
    const std::string_view whole = text;
    if (text.empty() || text.back() != '=')
        refuse(whole);
    text.remove_suffix(1);
    for (;;) {
        std::size_t digits = 0;
        std::int64_t number = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 12)
            number = number * 10 + (text[digits++] - '0');
        if (digits == 0)
            refuse(whole);
        parsed.numbers.push_back(number);
        text.remove_prefix(digits);
        if (text.empty())
            break;
        const auto op = std::find_if(std::begin(kOperators), std::end(kOperators),
                                     [&](std::string_view o) { return text.starts_with(o); });
        if (op == std::end(kOperators))
            refuse(whole);
        parsed.operators.push_back(*op);
        text.remove_prefix(op->size());
    }
    if (parsed.operators.empty())
        refuse(whole);
    return parsed;
}

std::string spaces(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string rule(int columns) {
    std::string text;
    for (int i = 0; i < columns; i += 2)
        text += kRule;
    return text;
}

// The lines of one cell, joined by CR LF; empty lines are room for the pupil's writing.
class Lines {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void room(int count) { lines_.insert(lines_.end(), static_cast<std::size_t>(count), ""); }

    std::string joined() const {
        std::string out;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0)
                out += kLineEnd;
            out += lines_[i];
        }
        return out;
    }

  private:
    std::vector<std::string> lines_;
};

// Operand lines of one width: a two-column operator field, then the number right-aligned;
// the width is even so that the rule below is whole.
class Columns : public Lines {
  public:
    explicit Columns(int digits) : width_(2 + digits + digits % 2) {}

    void number(std::string_view op, std::int64_t value) {
        const std::string digits = std::to_string(value);
        const int padding = width_ - text_columns(op) - static_cast<int>(digits.size());
        add(std::string(op) + spaces(padding) + digits);
    }
    void rule_line() { add(rule(width_)); }

  private:
    int width_;
};

bool is_chain(const OneLine& q) {
    return std::all_of(q.operators.begin(), q.operators.end(),
                       [](std::string_view o) { return o == "+" || o == "-"; });
}

bool is_single(const OneLine& q, std::string_view op) {
    return q.operators.size() == 1 && q.operators[0] == op;
}

// The value of a chain, with the widest of its numbers and steps in `digits`.
std::int64_t chain_value(const OneLine& q, int& digits) {
    digits = digit_count(q.numbers[0]);
    std::int64_t running = q.numbers[0];
    for (std::size_t i = 0; i < q.operators.size(); ++i) {
        running += q.operators[i] == "+" ? q.numbers[i + 1] : -q.numbers[i + 1];
        if (running < 0)
            throw std::invalid_argument("written subtraction below zero");
        digits = std::max({digits, digit_count(q.numbers[i + 1]), digit_count(running)});
    }
    return running;
}

std::string additions(const OneLine& q) {
    int digits = 0;
    chain_value(q, digits);
    Columns out(digits);
    out.number("", q.numbers[0]);
    for (std::size_t i = 0; i < q.operators.size(); ++i) {
        out.number(q.operators[i], q.numbers[i + 1]);
        out.rule_line();
        out.room(1);
    }
    return out.joined();
}

std::string multiplication(std::int64_t a, std::int64_t b) {
    Columns out(std::max({digit_count(a), digit_count(b), digit_count(a * b)}));
    out.number("", a);
    out.number("×", b);
    out.rule_line();
    // One line per partial product, the pupil's second rule and the product.
    out.room(b >= 10 ? digit_count(b) + 2 : 1);
    return out.joined();
}

std::string long_division(std::int64_t dividend, std::int64_t divisor) {
    if (divisor <= 0)
        throw std::invalid_argument("written division by zero");
    const std::string divisor_text = std::to_string(divisor);
    std::string dividend_text = std::to_string(dividend);
    // The rule spans the bracket and the dividend in whole "━"; a space after the bracket
    // evens it out.
    if ((dividend_text.size() + 1) % 2 == 1)
        dividend_text.insert(0, " ");
    const int bracket_columns = static_cast<int>(dividend_text.size()) + 1;
    Lines out;
    out.room(1);  // the quotient
    out.add(spaces(static_cast<int>(divisor_text.size())) + rule(bracket_columns));
    out.add(divisor_text + ")" + dividend_text);
    // Each quotient digit takes a product, a rule and what is left.
    out.room(3 * digit_count(dividend / divisor));
    return out.joined();
}

}  // namespace

int text_columns(std::string_view line) {
    int columns = 0;
    for (unsigned char byte : line) {
        if (byte < 0x80)
            ++columns;
        else if (byte >= 0xC0)
            columns += 2;
    }
    return columns;
}

std::string written_form(std::string_view one_line) {
    const OneLine q = parse(one_line);
    if (is_chain(q))
        return additions(q);
    if (is_single(q, "×"))
        return multiplication(q.numbers[0], q.numbers[1]);
    if (is_single(q, "÷"))
        return long_division(q.numbers[0], q.numbers[1]);
    refuse(one_line);
}

std::string written_answer(std::string_view one_line) {
    const OneLine q = parse(one_line);
    if (is_chain(q)) {
        int digits = 0;
        return std::to_string(chain_value(q, digits));
    }
    if (is_single(q, "×"))
        return std::to_string(q.numbers[0] * q.numbers[1]);
    if (is_single(q, "÷") && q.numbers[1] > 0)
        return quotient_text(q.numbers[0], q.numbers[1]);
    refuse(one_line);
}

}  // namespace qinghe
