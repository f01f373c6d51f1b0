#include "generators/lower/lower_renders.h"

#include <string>

namespace qinghe::lower {

namespace {

Question falling_terms(const Attempt& a) {
    const std::int64_t start = a[0];
    const std::int64_t step = a[1];
    const std::int64_t blank = a[2];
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
            .forms = {{.draws = {step, {1, 4}}, .kept_draws = 2, .render = falling_terms}}};
}

}  // namespace qinghe::lower
