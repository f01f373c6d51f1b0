/*
 * Formats exact amounts as text and sets one asked quantity in three forms. A maker returns an
 * Asked; as_fill_in puts a blank where the answer belongs, while as_judgement and as_choice first
 * pass its slips through distinct_slips and print the answer or a slip there. The *_of functions
 * wrap a maker and a form into an Exercise, so the same maker can serve several kinds of one row.
 */
#include "generators/knowledge/measure/measure_kit.h"

#include <algorithm>
#include <utility>

#include "core/content_text.h"
#include "generators/knowledge/exercise_forms.h"

namespace qinghe::measure {

std::string whole_text(std::int64_t value) {
    return std::to_string(value);
}

std::string amount_text(Amount amount) {
    const std::int64_t value = amount.thousandths;
    const std::int64_t size = value < 0 ? -value : value;
    std::string text = (value < 0 ? "-" : "") + std::to_string(size / 1000);
    std::int64_t rest = size % 1000;
    if (rest == 0)
        return text;
    // Adding 1000 keeps the leading zeros that a plain conversion would lose: 45 becomes 1045,
    // then "045", giving "0.045". The loop below stops in time because rest is not 0 here.
    std::string places = std::to_string(1000 + rest).substr(1);
    while (places.back() == '0')
        places.pop_back();
    return text + "." + places;
}

LengthUnit draw_unit(RandomEngine& random, bool letters) {
    // Without letters the first draw is skipped altogether, so the flag also changes how much of
    // the random sequence is used.
    if (letters && random_index(random, 3) == 0)
        return pick(random, kLetterUnits);
    return pick(random, kChineseUnits);
}

Content& gap(Content& content, std::string_view answer) {
    return content.blank(answer, std::max(6, display_columns(answer) + 2));
}

std::vector<std::string> distinct_slips(const Asked& asked, std::size_t most) {
    std::vector<std::string> slips;
    for (const std::string& slip : asked.slips) {
        if (slips.size() == most)
            break;
        // Makers may list slips that happen to equal the answer or each other for some numbers;
        // they drop out here, so fewer than `most` can come back.
        if (slip != asked.answer && !slip.empty() &&
            std::find(slips.begin(), slips.end(), slip) == slips.end())
            slips.push_back(slip);
    }
    return slips;
}

Question as_fill_in(const Asked& asked) {
    Content question = asked.stem;
    gap(question, asked.answer).text(asked.unit).text(asked.tail);
    return fill_in(std::move(question));
}

Question fill_in_marked(std::string_view text) {
    Content question;
    for (;;) {
        const std::size_t open = text.find('{');
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('}', open);
        question.text(text.substr(0, open));
        gap(question, text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    question.text(text);
    return fill_in(std::move(question));
}

Question as_judgement(RandomEngine& random, const Asked& asked) {
    const std::vector<std::string> slips = distinct_slips(asked, 3);
    // Without slips holds is true before the coin is tossed, so pick below never meets an empty
    // list.
    const bool holds = slips.empty() || coin(random);
    Content statement = asked.stem;
    statement.text(holds ? asked.answer : pick(random, slips)).text(asked.unit).text(asked.tail);
    return judgement(statement, holds);
}

Question as_choice(RandomEngine& random, const Asked& asked) {
    std::vector<Content> choices = {Content(asked.answer + asked.unit)};
    for (const std::string& slip : distinct_slips(asked, 3))
        choices.push_back(Content(slip + asked.unit));
    // A remark of the tail (π取3.14) goes before the stem, the choices follow the blank.
    Content stem;
    // Only what follows the full stop is kept: "。（π取3.14）" gives "（π取3.14）", and a plain "。" adds
    // nothing. The length is taken in bytes, hence the size of the literal rather than 1.
    if (asked.tail.size() > std::string_view("。").size())
        stem.text(std::string_view(asked.tail).substr(std::string_view("。").size()));
    stem.append(asked.stem);
    return choice(random, stem, choices);
}

Exercise fill_in_of(AskMaker make, int share) {
    return {"填空", share, [make](RandomEngine& random) { return as_fill_in(make(random)); }};
}
Exercise judgement_of(AskMaker make, int share) {
    return {"判断", share,
            [make](RandomEngine& random) { return as_judgement(random, make(random)); }};
}
Exercise choice_of(AskMaker make, int share) {
    return {"选择", share,
            [make](RandomEngine& random) { return as_choice(random, make(random)); }};
}

}  // namespace qinghe::measure
