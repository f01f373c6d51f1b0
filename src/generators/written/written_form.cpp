/*
 * Turns a one-line calculation into a column layout with blank lines for the pupil's working, or
 * into its answer. Both entry points parse the line into numbers and operators, then choose
 * between a chain of + and -, a single × and a single ÷; other input ends in
 * std::invalid_argument. Lines collects the output line by line, and Columns adds a fixed width so
 * that operands align on the right. Widths are measured in printed columns, not bytes, because ×
 * and the rule take two columns each.
 */
#include "generators/written/written_form.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/content_text.h"
#include "generators/written/column_rules.h"

namespace qinghe {
namespace {

constexpr std::string_view kRule = "━";  // two columns wide
constexpr std::string_view kRemainderMark = "……";

// After parse there is at least one operator and exactly one number more than operators. The
// operators are views, so the parsed Content has to outlive this value.
struct OneLine {
    std::vector<std::int64_t> numbers;
    std::vector<std::string_view> operators;
};

[[noreturn]] void refuse(const Content& one_line) {
    throw std::invalid_argument("no written form for: " + printed_text(one_line));
}

bool is_whole_digits(std::string_view text) {
    // The limit of twelve digits keeps the value that parse accumulates within 64 bits. A sign or
    // a decimal point makes the text invalid.
    return !text.empty() && text.size() <= 12 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numbers and operators in turn, ended by "=".
OneLine parse(const Content& content) {
    static constexpr std::string_view kOperators[] = {"+", "-", "×", "÷"};
    OneLine parsed;
    bool ended = false;
    for (const Part& part : content) {
        // Equal counts mean a number comes next, otherwise an operator. This enforces the
        // alternation, so "3+=" is refused at the equals sign.
        const bool number_due = parsed.numbers.size() == parsed.operators.size();
        if (ended)
            refuse(content);
        if (part.kind == PartKind::number && number_due && is_whole_digits(part.text)) {
            std::int64_t value = 0;
            for (const char c : part.text)
                value = value * 10 + (c - '0');
            parsed.numbers.push_back(value);
        } else if (part.kind == PartKind::op && !number_due && part.text == "=") {
            ended = true;
        } else if (part.kind == PartKind::op && !number_due &&
                   std::find(std::begin(kOperators), std::end(kOperators), part.text) !=
                       std::end(kOperators)) {
            parsed.operators.push_back(part.text);
        } else {
            refuse(content);
        }
    }
    // Also refuses a lone number such as "5=", so later code can rely on a first operator and a
    // second number.
    if (!ended || parsed.operators.empty())
        refuse(content);
    return parsed;
}

std::string spaces(int count) {
    // A negative count has to become 0 before the cast, which would otherwise turn it into a huge
    // length.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string rule(int columns) {
    std::string text;
    // Each piece covers two columns, so an odd width is rounded up: 5 columns would get a rule 6
    // wide. The callers therefore pass even widths.
    for (int i = 0; i < columns; i += 2)
        text += kRule;
    return text;
}

// The lines of one cell; empty lines are room for the pupil's writing.
class Lines {
  public:
    // A new line, to be filled by what is added next.
    Content& line() {
        // The break goes in front of every line but the first, so the finished cell does not end
        // in a stray one.
        if (!first_)
            out_.line_break();
        first_ = false;
        return out_;
    }
    // Starts lines without filling them. If this comes first, as for the quotient in
    // long_division, the opening line stays blank and the next call to line adds the break.
    void room(int count) {
        for (int i = 0; i < count; ++i)
            line();
    }
    // Moves the content out, so this is the last call on the object.
    Content take() { return std::move(out_); }

  private:
    Content out_;
    bool first_ = true;
};

// Operand lines of one width: a two-column operator field, then the number right-aligned;
// the width is even so that the rule below is whole.
class Columns : public Lines {
  public:
    // Three digits and four digits both give width 6, as the odd count gets one column more.
    explicit Columns(int digits) : width_(2 + digits + digits % 2) {}

    void number(std::string_view op, std::int64_t value) {
        // At width 6, "×" with 58 leaves 2 spaces, while "+" with 58 leaves 3, because "+" takes
        // one column. The value must have no more digits than the width was built for, or the line
        // sticks out.
        const int padding = width_ - text_columns(op) - digit_count(value);
        Content& out = line();
        if (!op.empty())
            out.op(op);
        out.text(spaces(padding)).number(value);
    }
    void rule_line() { line().text(rule(width_)); }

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
        // Each intermediate result is checked and measured, not just the last. 3-5+4 throws
        // although it ends at 2, and 95+7 needs three digits because of 102.
        running += q.operators[i] == "+" ? q.numbers[i + 1] : -q.numbers[i + 1];
        if (running < 0)
            throw std::invalid_argument("written subtraction below zero");
        digits = std::max({digits, digit_count(q.numbers[i + 1]), digit_count(running)});
    }
    return running;
}

Content additions(const OneLine& q) {
    int digits = 0;
    // Called for the width and for its check against negative steps; the value itself is not
    // needed here.
    chain_value(q, digits);
    Columns out(digits);
    out.number("", q.numbers[0]);
    // Each operator gets its own rule and blank line. In 12+34-5 the first blank takes the
    // intermediate result, and the 5 is then written beneath it.
    for (std::size_t i = 0; i < q.operators.size(); ++i) {
        out.number(q.operators[i], q.numbers[i + 1]);
        out.rule_line();
        out.room(1);
    }
    return out.take();
}

Content multiplication(std::int64_t a, std::int64_t b) {
    // The product is usually the widest number, so it has to count towards the width even though
    // it is not printed.
    Columns out(std::max({digit_count(a), digit_count(b), digit_count(a * b)}));
    out.number("", a);
    out.number("×", b);
    // Below this rule, a factor of 58 gets 2 + 2 = 4 blank lines, and a one-digit factor gets just
    // one.
    out.rule_line();
    // One line per partial product, the pupil's second rule and the product.
    out.room(b >= 10 ? digit_count(b) + 2 : 1);
    return out.take();
}

Content long_division(std::int64_t dividend, std::int64_t divisor) {
    if (divisor <= 0)
        throw std::invalid_argument("written division by zero");
    const int divisor_columns = digit_count(divisor);
    const int dividend_columns = digit_count(dividend);
    // The rule spans the bracket and the dividend in whole "━"; a space after the bracket
    // evens it out.
    const int padding = (dividend_columns + 1) % 2;
    // The width is always even: 3 digits need no padding and give 4 columns, 4 digits take one
    // space and give 6. For 768÷4 the rule is indented by one column to start above the bracket,
    // and the quotient 192 gets 9 blank lines.
    const int bracket_columns = dividend_columns + padding + 1;
    Lines out;
    out.room(1);  // the quotient
    out.line().text(spaces(divisor_columns) + rule(bracket_columns));
    out.line().number(divisor).text(")").text(spaces(padding)).number(dividend);
    // Each quotient digit takes a product, a rule and what is left.
    out.room(3 * digit_count(dividend / divisor));
    return out.take();
}

}  // namespace

// Counts UTF-8 characters by their first byte: ASCII takes one column, any other character two,
// and continuation bytes (0x80 to 0xBF) add nothing.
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

Content written_form(const Content& one_line) {
    const OneLine q = parse(one_line);
    if (is_chain(q))
        return additions(q);
    if (is_single(q, "×"))
        return multiplication(q.numbers[0], q.numbers[1]);
    if (is_single(q, "÷"))
        return long_division(q.numbers[0], q.numbers[1]);
    // Reached by mixed lines such as 2×3+4=. Since refuse never returns, no return value is needed
    // here.
    refuse(one_line);
}

Content written_answer(const Content& one_line) {
    const OneLine q = parse(one_line);
    Content answer;
    if (is_chain(q)) {
        int digits = 0;
        return answer.number(chain_value(q, digits));
    }
    if (is_single(q, "×"))
        return answer.number(q.numbers[0] * q.numbers[1]);
    // A zero divisor fails this condition and ends in refuse, before any division is done.
    if (is_single(q, "÷") && q.numbers[1] > 0) {
        const std::int64_t remainder = q.numbers[0] % q.numbers[1];
        answer.number(q.numbers[0] / q.numbers[1]);
        // 17÷5= is answered 3……2, while 21÷7= is answered with a plain 3.
        if (remainder != 0)
            answer.text(kRemainderMark).number(remainder);
        return answer;
    }
    refuse(one_line);
}

}  // namespace qinghe
