#include "generators/upper/fraction_templates.h"

#include <cstdint>

#include "core/number_text.h"
#include "core/rational.h"

namespace qinghe {

std::string fill_template(std::string_view fraction_template,
                          const std::vector<PlaceholderText>& slots) {
    // Each placeholder's first occurrence in turn; the texts put in are digits, so no later
    // placeholder can be found inside an earlier replacement.
    std::string text(fraction_template);
    for (const auto& slot : slots) {
        const std::size_t at = text.find(slot.placeholder);
        if (at != std::string::npos)
            text.replace(at, slot.placeholder.size(), slot.text);
    }
    return text;
}

std::string single_fraction_text(int numerator, int denominator) {
    return fill_template(kSingleFractionTemplate, {{kNumeratorOne, to_text(numerator)},
                                                   {kDenominatorOne, to_text(denominator)}});
}

std::string fraction_text(double numerator, double denominator) {
    return fill_template(kAnswerFractionTemplate,
                         {{kNumeratorOne, to_text(to_int(numerator))},
                          {kDenominatorOne, to_text(to_int(denominator))}});
}

FractionParts reduced(FractionParts fraction) {
    const auto divisor = static_cast<double>(gcd(static_cast<std::int64_t>(fraction.numerator),
                                                 static_cast<std::int64_t>(fraction.denominator)));
    if (divisor == 0.0)
        return fraction;
    return {fraction.numerator / divisor, fraction.denominator / divisor};
}

}  // namespace qinghe
