/*
 * Makes falling-sequence questions one per call. The returned maker remembers the last start,
 * draws start, step and blank position in that order, then writes the four terms and keeps the
 * blanked one as the answer.
 */
#include "generators/lower/number_order.h"

#include "core/number_text.h"
#include "generators/sampling.h"

namespace qinghe::lower {

QuestionMaker number_order_questions(NumberOrderRanges ranges) {
    return [ranges, previous_start = 0](RandomEngine& random) mutable {
        // Since previous_start begins at 0, a start of 0 is refused for the first question too.
        const int start = draw_until([&] { return draw_value(random, ranges.start); },
                                     [&](int v) { return v != previous_start; });
        previous_start = start;
        const int step = draw_value(random, ranges.step);
        const int blank = random_between(random, 1, 4);
        QuestionText text;
        for (int term = 1; term <= 4; ++term) {
            if (term > 1)
                text.question += ",";
            const std::string number = to_text(start - term * step);
            if (term == blank) {
                text.question += "(    )";
                text.answer = number;
            } else {
                text.question += number;
            }
        }
        return text;
    };
}

}  // namespace qinghe::lower
