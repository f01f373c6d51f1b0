/*
 * Builds the number order rows: both overloads draw a start unlike the previous question's, and
 * falling_terms writes the question and its answer from start, step and blank position. They
 * differ in taking the step from a range or from a list.
 */
#include "generators/lower/lower_renders.h"

#include <string>

namespace qinghe::lower {

namespace {

// Start 50, step 10 and blank 3 show 40, 30, a blank and 10, with answer 20; the start itself is
// not shown.
Question falling_terms(std::int64_t start, std::int64_t step, std::int64_t blank) {
    Question text;
    text.answer.number(start - blank * step);
    for (int term = 1; term <= 4; ++term) {
        if (term > 1)
            text.question.text(",");
        if (term == blank)
            text.question.blank(std::to_string(start - term * step), 4);
        else
            text.question.number(start - term * step);
    }
    return text;
}

}  // namespace

FormRow number_order_row(Draw start, Draw step) {
    return {.shared_draws = {start},
            .shared_test = [](const Attempt& a) { return a[0] != a.previous(0); },
            .forms = {{.draws = {step, {1, 4}}, .kept_draws = 2, .render = [](const Attempt& a) {
                           return falling_terms(a[0], a[1], a[2]);
                       }}}};
}

FormRow number_order_row(Draw start, std::span<const std::int64_t> steps) {
    const auto last = static_cast<std::int32_t>(steps.size()) - 1;
    // The draw is an index into `steps`. Only the span is copied, so the numbers behind it must
    // outlive the row.
    const auto step = [steps](const Attempt& a) {
        return steps[static_cast<std::size_t>(std::int64_t{a[1]})];
    };
    return {
        .shared_draws = {start},
        .shared_test = [](const Attempt& a) { return a[0] != a.previous(0); },
        .forms = {
            {.draws = {{0, last}, {1, 4}},
             .kept_draws = 2,
             .test = [step](const Attempt& a) { return a[0] - 4 * step(a) >= 0; },
             .render = [step](const Attempt& a) { return falling_terms(a[0], step(a), a[2]); }}}};
}

}  // namespace qinghe::lower
