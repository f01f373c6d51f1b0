/*
 * Builds the sentences, glyph rows and wrong answers that the early number exercises are made of.
 * Sentences are written with an empty full-width bracket for each blank, and say_into swaps the
 * brackets for real blanks in order; say and ask wrap it for a new content and a finished
 * question. The other helpers turn plain strings into contents before handing them to the general
 * exercise forms, or draw glyphs and numbers that do not repeat. Mismatched blanks and too few
 * candidates throw std::logic_error.
 */
#include "generators/knowledge/numbers_early/early_kit.h"

#include <algorithm>
#include <stdexcept>

#include "core/content_text.h"
#include "generators/knowledge/exercise_forms.h"

namespace qinghe::early {

namespace {
constexpr std::string_view kMark = "（）";
}  // namespace

// Answers of up to two columns get the same width of 4, so the blank does not reveal whether one
// or two digits are expected. A five-column answer gets 7.
int blank_width(std::string_view answer) {
    return std::max(2, display_columns(answer)) + 2;
}

Content& say_into(Content& into, std::string_view text,
                  std::initializer_list<std::string> answers) {
    auto answer = answers.begin();
    for (;;) {
        const std::size_t mark = text.find(kMark);
        if (mark == std::string_view::npos)
            break;
        // Checked before the answer is read, as going past the list would be undefined. Text
        // before the failing mark has already been added to into.
        if (answer == answers.end())
            throw std::logic_error("a blank without its answer: " + std::string(text));
        if (mark > 0)
            into.text(text.substr(0, mark));
        into.blank(*answer, blank_width(*answer));
        ++answer;
        text.remove_prefix(mark + kMark.size());
    }
    if (answer != answers.end())
        throw std::logic_error("an answer without its blank: " + std::string(text));
    if (!text.empty())
        into.text(text);
    return into;
}

Content say(std::string_view text, std::initializer_list<std::string> answers) {
    Content content;
    say_into(content, text, answers);
    return content;
}

Question ask(std::string_view text, std::initializer_list<std::string> answers) {
    return fill_in(say(text, answers));
}

std::string glyph_row(std::string_view glyph, int count) {
    std::string row;
    for (int i = 0; i < count; ++i) {
        // A space goes in before the 11th, 21st and later glyphs, so 12 glyphs read as ten and
        // two.
        if (i > 0 && i % 10 == 0)
            row.push_back(' ');
        row.append(glyph);
    }
    return row;
}

std::array<std::string_view, 2> two_glyphs(RandomEngine& random) {
    const std::uint32_t first = random_index(random, kGlyphs.size());
    // The step from first is between 1 and size - 1, so the remainder never lands on first again.
    // No redraw is needed.
    const std::uint32_t second =
        (first + 1 + random_index(random, kGlyphs.size() - 1)) % kGlyphs.size();
    return {kGlyphs[first], kGlyphs[second]};
}

Question choose(RandomEngine& random, std::string_view stem, std::string right,
                const std::vector<std::string>& wrong) {
    std::vector<Content> choices;
    choices.emplace_back(right);
    for (const std::string& option : wrong)
        choices.emplace_back(option);
    return choice(random, Content(stem), choices);
}

std::vector<std::string> near_numbers(RandomEngine& random, std::int64_t right, int count,
                                      std::int64_t low, std::int64_t high, int spread) {
    std::vector<std::int64_t> pool;
    for (std::int64_t d = -spread; d <= spread; ++d)
        if (d != 0 && right + d >= low && right + d <= high)
            pool.push_back(right + d);
    if (static_cast<int>(pool.size()) < count)
        throw std::logic_error("too few numbers near " + std::to_string(right));
    std::vector<std::string> picked;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t at = random_index(random, static_cast<std::uint32_t>(pool.size()));
        picked.push_back(std::to_string(pool[at]));
        // A picked number leaves the pool, so the results are all different.
        pool.erase(pool.begin() + at);
    }
    return picked;
}

Question judge(std::string_view statement, bool holds) {
    return judgement(Content(statement), holds);
}

Question match(RandomEngine& random,
               const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::pair<Content, Content>> contents;
    for (const auto& [left, right] : pairs)
        contents.emplace_back(Content(left), Content(right));
    return matching(random, contents);
}

std::string_view sign_of(std::int64_t a, std::int64_t b) {
    return a > b ? ">" : a < b ? "<" : "=";
}

}  // namespace qinghe::early
