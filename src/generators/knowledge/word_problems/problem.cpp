/*
 * Turns a Problem into the question a pupil reads and the answer a teacher marks by, and writes
 * quantities as text. written() first builds whole strings, then passes the question, the working
 * and the 答 sentence through with_numbers, which cuts each into text and number parts. The
 * quantity writers return plain strings, so their output can be joined into a story and cut up
 * later with the rest.
 */
#include "generators/knowledge/word_problems/problem.h"

#include <cstdlib>

namespace qinghe::word_problems {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Content with_numbers(std::string_view text) {
    Content content;
    std::size_t start = 0;
    std::size_t i = 0;
    // The scan goes byte by byte. In UTF-8 every byte of a Chinese character lies outside the
    // ASCII digits, so no cut falls inside one: "25+17=42（只）" gives 25, +, 17, =, 42, （只）.
    while (i < text.size()) {
        if (!is_digit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() &&
               (is_digit(text[end]) || ((text[end] == '.' || text[end] == '/') &&
                                        end + 1 < text.size() && is_digit(text[end + 1]))))
            ++end;
        if (i > start)
            content.text(text.substr(start, i - start));
        content.number(text.substr(i, end - i));
        start = i = end;
    }
    if (start < text.size())
        content.text(text.substr(start));
    return content;
}

std::string_view asking_word(std::int64_t largest) {
    return largest <= 20 ? "几" : "多少";
}

Question written(const Problem& problem) {
    std::string question = problem.story;
    std::string answer = "答：";
    for (std::size_t k = 0; k < problem.asks.size(); ++k) {
        const Ask& ask = problem.asks[k];
        question += ask.before;
        question += ask.word;
        question += ask.after;
        question += "？";
        if (k > 0)
            answer += "，";
        answer += ask.before + ask.result + ask.after;
    }
    question += problem.note;
    answer += "。";
    Question written{with_numbers(question), with_numbers(problem.working)};
    written.answer.line_break().append(with_numbers(answer));
    return written;
}

std::string quantity_text(Fraction value) {
    if (value.is_whole())
        return std::to_string(value.numerator());
    return std::to_string(value.numerator()) + "/" + std::to_string(value.denominator());
}

std::string decimal_quantity_text(Fraction value) {
    // The first count of places that makes the value whole is the smallest, hence no trailing
    // zeros: 5/2 stops at one place as 2.5, while 1/3 passes all six and stays a fraction.
    for (int places = 0; places <= 6; ++places) {
        const Fraction scaled = value * Fraction(power_of_ten(places));
        if (scaled.is_whole())
            return decimal_text(Decimal::of(scaled.numerator(), places));
    }
    return quantity_text(value);
}

std::string percent_text(Fraction value) {
    return decimal_quantity_text(value * Fraction(100)) + "%";
}

std::string yuan_jiao_text(Fraction value) {
    const Fraction jiao = value * Fraction(10);
    const std::int64_t all = jiao.numerator();  // whole 角 by the callers' amounts
    std::string text;
    if (all / 10 > 0)
        text += std::to_string(all / 10) + "元";
    if (all % 10 > 0 || all == 0)
        text += std::to_string(all % 10) + "角";
    return text;
}

}  // namespace qinghe::word_problems
