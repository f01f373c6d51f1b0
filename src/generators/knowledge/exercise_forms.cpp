/*
 * Turns the content of an exercise into a printed question and its matching answer. Each form puts
 * the expected answer into the question's blanks or works it out from the drawn order, so both
 * come from the same data. Choices and pairs are checked before anything is drawn, and a bad set
 * throws std::logic_error. Sameness is judged by printed text, because that is what the pupil
 * sees.
 */
#include "generators/knowledge/exercise_forms.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/content_text.h"

namespace qinghe {

namespace {

constexpr std::array<std::string_view, 6> kLetters = {"A", "B", "C", "D", "E", "F"};
constexpr std::array<std::string_view, 6> kCircledNumbers = {"①", "②", "③", "④", "⑤", "⑥"};

// The widest printed line of a content, in the sheet's columns.
int printed_columns(const Content& content) {
    // Measured in display columns and not bytes, since a Chinese character takes several bytes in
    // UTF-8. Lines are split at "\r\n", and the last one ends at the end of the text.
    const std::string printed = printed_text(content);
    int widest = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = printed.find("\r\n", start);
        widest = std::max(widest, display_columns(std::string_view(printed).substr(
                                      start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos)
            return widest;
        start = end + 2;
    }
}

// Draws an order of `count` places, none left where it was (count ≥ 2).
std::vector<std::size_t> moved_order(RandomEngine& random, std::size_t count) {
    std::vector<std::size_t> order(count);
    // Shuffles afresh from the identity until no place keeps its own index. With three places 2 of
    // the 6 orders pass, so a few rounds are usual; a single place could never pass and would loop
    // forever.
    for (;;) {
        for (std::size_t i = 0; i < count; ++i)
            order[i] = i;
        for (std::size_t i = count - 1; i > 0; --i)
            std::swap(order[i], order[random_index(random, static_cast<std::uint32_t>(i + 1))]);
        bool moved = true;
        for (std::size_t i = 0; i < count && moved; ++i)
            moved = order[i] != i;
        if (moved)
            return order;
    }
}

}  // namespace

Content answers_of_blanks(const Content& question) {
    Content answers;
    bool first = true;
    for (const Part& part : question) {
        if (part.kind != PartKind::blank)
            continue;
        if (!first)
            answers.text("；");
        answers.text(part.answer);
        first = false;
    }
    return answers;
}

Question fill_in(Content question) {
    // Collected before `question` is moved into the result.
    Content answer = answers_of_blanks(question);
    if (answer.empty())
        throw std::logic_error("a fill-in question needs a blank: " + one_line_text(question));
    return {std::move(question), std::move(answer)};
}

Question judgement(const Content& statement, bool holds) {
    const std::string_view mark = holds ? "√" : "×";
    Question question;
    question.question.text("判断：").append(statement).blank(mark, 2);
    question.answer.text(mark);
    return question;
}

Question choice(RandomEngine& random, const Content& stem, const std::vector<Content>& choices) {
    if (choices.size() < 2 || choices.size() > 4)
        throw std::logic_error("a choice question takes two to four choices: " +
                               one_line_text(stem));
    for (std::size_t i = 0; i < choices.size(); ++i)
        for (std::size_t j = i + 1; j < choices.size(); ++j)
            if (printed_text(choices[i]) == printed_text(choices[j]))
                throw std::logic_error("two choices print the same: " + one_line_text(stem) + " " +
                                       printed_text(choices[i]));
    std::vector<std::size_t> order(choices.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[random_index(random, static_cast<std::uint32_t>(i + 1))]);
    // Index 0 is the right choice as given, so the place where 0 landed gives its letter: order
    // {2, 0, 1} has it at place 1, which is B.
    const std::size_t right =
        static_cast<std::size_t>(std::find(order.begin(), order.end(), 0) - order.begin());
    Question question;
    question.question.text("选择：").append(stem).blank(kLetters[right], 2).line_break();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            question.question.text("    ");
        question.question.text(kLetters[i]).text(". ").append(choices[order[i]]);
    }
    question.answer.text(kLetters[right]);
    return question;
}

Question matching(RandomEngine& random, const std::vector<std::pair<Content, Content>>& pairs) {
    // The upper bound also keeps the indexes into kLetters in range, as both tables hold six
    // entries.
    if (pairs.size() < 2 || pairs.size() > kCircledNumbers.size())
        throw std::logic_error("a matching question takes two to six pairs");
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = i + 1; j < pairs.size(); ++j)
            if (printed_text(pairs[i].second) == printed_text(pairs[j].second) ||
                printed_text(pairs[i].first) == printed_text(pairs[j].first))
                throw std::logic_error("two sides to match print the same: " +
                                       printed_text(pairs[i].second));
    int left_columns = 0;
    for (const auto& pair : pairs)
        left_columns = std::max(left_columns, printed_columns(pair.first));
    // Right side i shows the match of left side order[i].
    const std::vector<std::size_t> order = moved_order(random, pairs.size());
    std::vector<std::size_t> letter_of(pairs.size());
    // The inverse of `order`: it tells which letter stands beside the match of a left side. Order
    // {2, 0, 1} gives letter_of {1, 2, 0}, hence "①—B；②—C；③—A".
    for (std::size_t i = 0; i < order.size(); ++i)
        letter_of[order[i]] = i;
    Question question;
    question.question.text("连线：");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        question.question.line_break().text(kCircledNumbers[i]).append(pairs[i].first);
        // Fills each left side up to the widest one plus a gap of six, so the letters line up:
        // with a widest of 10 columns, a side of 4 gets 12 spaces.
        const int pad = left_columns - printed_columns(pairs[i].first) + 6;
        question.question.text(std::string(static_cast<std::size_t>(pad), ' '))
            .text(kLetters[i])
            .text(". ")
            .append(pairs[order[i]].second);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            question.answer.text("；");
        question.answer.text(kCircledNumbers[i]).text("—").text(kLetters[letter_of[i]]);
    }
    return question;
}

}  // namespace qinghe
