/*
 * Turns question types given as data into questions. form_questions checks the type once, then for
 * each question repeats try_once until an attempt is accepted and lets texts_of write the result.
 * Shared draws fill the front of the values array and the chosen form's own draws follow, so
 * terms, tests and renders address numbers by position.
 */
#include "generators/lower/question_forms.h"

#include <stdexcept>

#include "core/number_text.h"
#include "generators/sampling.h"

namespace qinghe::lower {

namespace {

struct Attempt {
    bool accepted = false;
    int form = 0;
    Values values{};
};

// A form with its own render may have no terms, and equation_value reads the first term
// unconditionally, so the test then gets 0 as the value.
bool passes(const Form& form, const Values& values) {
    if (!form.test)
        return true;
    const int value = form.terms.empty() ? 0 : equation_value(form.terms, form.signs, values);
    return form.test(values, value);
}

// Draws the form's own numbers from position `first` on. Redrawn numbers meet the test
// here, so only a form without them can fail the attempt.
bool draw_form_numbers(RandomEngine& random, const Form& form, Values& values, int first) {
    const int count = static_cast<int>(form.draws.size());
    int at = first;
    for (int i = 0; i < form.kept_draws; ++i)
        values[at++] = draw_value(random, form.draws[i]);
    if (form.kept_draws == count)
        return passes(form, values);
    // Each redraw starts from a copy holding the shared and kept numbers and refills only the
    // positions after them, so those stay fixed while the rest change together.
    values = draw_until(
        [&] {
            Values drawn = values;
            for (int i = form.kept_draws, p = at; i < count; ++i)
                drawn[p++] = draw_value(random, form.draws[i]);
            return drawn;
        },
        [&](const Values& drawn) { return passes(form, drawn); });
    return true;
}

Attempt try_once(RandomEngine& random, const FormType& type, int turn) {
    Attempt attempt;
    int drawn = 0;
    for (const Draw& draw : type.shared_draws)
        attempt.values[drawn++] = draw_value(random, draw);
    // Returning before the form is drawn means a refused shared set uses up no random number for
    // the form.
    if (type.shared_test && !type.shared_test(attempt.values, 0))
        return attempt;
    const int forms = static_cast<int>(type.forms.size());
    if (type.alternate_forms) {
        attempt.form = turn;
    } else if (forms > 1) {
        attempt.form = random_between(random, 1, forms) - 1;
    }
    attempt.accepted = draw_form_numbers(random, type.forms[attempt.form], attempt.values, drawn);
    return attempt;
}

// Needs values that have already passed the form's test, as nothing is checked again here.
QuestionText texts_of(const Form& form, const Values& values) {
    if (form.render)
        return form.render(values);
    return {equation_text(form.terms, form.signs, values) + "=",
            to_text(equation_value(form.terms, form.signs, values))};
}

}  // namespace

void check_form_type(const FormType& type) {
    if (type.forms.empty())
        throw std::logic_error("question type without forms");
    for (const Form& form : type.forms) {
        // Values has a fixed size and is filled without bounds checks, so the draws must fit it.
        // Requiring one more term than signs also guarantees a first term to equations without a
        // render.
        if (type.shared_draws.size() + form.draws.size() > kMaxDraws ||
            form.kept_draws > static_cast<int>(form.draws.size()) ||
            (!form.render && form.terms.size() != form.signs.size() + 1)) {
            throw std::logic_error("malformed question form");
        }
    }
}

namespace {

std::string_view sign_text(Sign sign) {
    switch (sign) {
        case Sign::kPlus:
            return "+";
        case Sign::kMinus:
            return "-";
        case Sign::kTimes:
            return "×";
        case Sign::kDivide:
            return "÷";
    }
    return "";
}

}  // namespace

int draw_value(RandomEngine& random, const Draw& draw) {
    return draw.scale * random_between(random, draw.low, draw.high);
}

QuestionMaker form_questions(const FormType& type) {
    check_form_type(type);
    // The type is held by reference while `turn` belongs to the maker, so each maker starts again
    // at the first form.
    return [&type, turn = 0](RandomEngine& random) mutable {
        const Attempt attempt = draw_until([&] { return try_once(random, type, turn); },
                                           [](const Attempt& a) { return a.accepted; });
        // The turn moves on only after an accepted attempt; discarded ones retry the same form,
        // which keeps the alternation strict.
        if (type.alternate_forms)
            turn = (turn + 1) % static_cast<int>(type.forms.size());
        return texts_of(type.forms[attempt.form], attempt.values);
    };
}

FormType single_form(Form form) {
    FormType type;
    type.forms.push_back(std::move(form));
    return type;
}

std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// For 20-12÷3×2 the minus moves 20 into the sum and starts a product at 12, which becomes 4, then
// 8; the result is 20 - 8 = 12.
int equation_value(const std::vector<Term>& terms, const std::vector<Sign>& signs,
                   const Values& values) {
    // A running sum of products: × and ÷ extend the current product, + and - close it.
    int sum = 0;
    int sign = 1;
    int product = terms[0](values);
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const int next = terms[i + 1](values);
        switch (signs[i]) {
            case Sign::kTimes:
                product *= next;
                break;
            case Sign::kDivide:
                // Tests run on raw draws, so a zero divisor can get here; it makes the product 0
                // instead of dividing. Other quotients drop their remainder.
                product = next == 0 ? 0 : product / next;
                break;
            case Sign::kPlus:
            case Sign::kMinus:
                sum += sign * product;
                sign = signs[i] == Sign::kPlus ? 1 : -1;
                product = next;
                break;
        }
    }
    return sum + sign * product;
}

std::string equation_text(const std::vector<Term>& terms, const std::vector<Sign>& signs,
                          const Values& values) {
    std::string text = to_text(terms[0](values));
    for (std::size_t i = 0; i < signs.size(); ++i) {
        text += sign_text(signs[i]);
        text += to_text(terms[i + 1](values));
    }
    return text;
}

}  // namespace qinghe::lower
