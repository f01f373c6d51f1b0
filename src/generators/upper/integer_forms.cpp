/*
 * Translates layout forms into the form engine's own types and builds rows, single questions and
 * generators from them. Every route passes through as_form, so the meaning of a layout form is
 * settled in one place. The small helpers at the end produce or join lists of forms and test
 * divisibility.
 */
#include "generators/upper/integer_forms.h"

#include <cmath>

#include "core/number_text.h"

namespace qinghe {

namespace {

// Positions without a draw stay 0, and draws beyond the array's size are ignored.
FormNumbers layout_numbers(const Attempt& a, std::size_t count) {
    FormNumbers numbers{};
    for (std::size_t i = 0; i < count && i < numbers.size(); ++i)
        numbers[i] = a[static_cast<int>(i)];
    return numbers;
}

}  // namespace

Form as_form(const IntegerForm& form) {
    Form converted;
    converted.draws = form.draws;
    const std::size_t count = form.draws.size();
    if (form.redraw_while) {
        // The rule says when to redraw and the test says what to keep, hence the negation. Rule
        // and count are captured by value, so the test does not refer back to the form.
        converted.test = [rule = form.redraw_while, count](const Attempt& a) {
            return !rule(layout_numbers(a, count));
        };
    }
    if (form.shown != nullptr) {
        converted.shown = [shown = form.shown, count](const Attempt& a) {
            const FormNumbers values = shown(layout_numbers(a, count));
            Numbers numbers{};
            for (std::size_t i = 0; i < values.size(); ++i)
                numbers[i] = values[i];
            return numbers;
        };
    }
    converted.text = FormText(form.layout);
    return converted;
}

FormRow integer_row(const IntegerForms& forms) {
    FormRow row;
    for (const IntegerForm& form : forms)
        row.forms.push_back(as_form(form));
    return row;
}

Question integer_question(RandomEngine& random, const IntegerForm& form) {
    const FormRow row = integer_row({form});
    return FormDealer(row, false).next(random);
}

Generator integer_row_generator(const IntegerForms& forms) {
    return form_generator(integer_row(forms));
}

bool divides_in_single(std::int64_t dividend, std::int64_t divisor) {
    // A zero divisor gives an infinity or NaN, whose comparison fails, so the result is false.
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    return std::fabs(quotient - std::nearbyint(quotient)) <= kRealTolerance;
}

IntegerForms products_both_ways(OperandDraw factor, OperandDraw multiplier) {
    return {{"{0}×{1}=", {factor, multiplier}}, {"{1}×{0}=", {factor, multiplier}}};
}

IntegerForms joined(std::initializer_list<const IntegerForms*> parts) {
    IntegerForms forms;
    for (const IntegerForms* part : parts)
        forms.insert(forms.end(), part->begin(), part->end());
    return forms;
}

}  // namespace qinghe
