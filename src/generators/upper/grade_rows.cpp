/*
 * Builds and joins form lists for whole-number rows, and tests divisibility on single-precision
 * quotients.
 */
#include "generators/upper/grade_rows.h"

#include <cmath>

#include "core/number_text.h"

namespace qinghe {

bool divides_in_single(std::int64_t dividend, std::int64_t divisor) {
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    // A zero divisor makes this difference NaN, so the test fails; 7 ÷ 2 = 3.5 lies 0.5 off and
    // fails too.
    return std::fabs(quotient - std::nearbyint(quotient)) <= kRealTolerance;
}

std::vector<Form> products_both_ways(Draw factor, Draw multiplier) {
    return {{.draws = {factor, multiplier}, .text = "{0}×{1}="},
            {.draws = {factor, multiplier}, .text = "{1}×{0}="}};
}

std::vector<Form> joined(std::initializer_list<const std::vector<Form>*> parts) {
    std::vector<Form> forms;
    // A part listed twice has its forms copied in twice.
    for (const std::vector<Form>* part : parts)
        forms.insert(forms.end(), part->begin(), part->end());
    return forms;
}

}  // namespace qinghe
