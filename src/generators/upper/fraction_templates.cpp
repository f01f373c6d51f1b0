/*
 * Reduces fractions held as doubles, taking the divisor from their 64-bit integer values.
 */
#include "generators/upper/fraction_templates.h"

#include <cstdint>

#include "core/rational.h"

namespace qinghe {

FractionParts reduced(FractionParts fraction) {
    const auto divisor = static_cast<double>(gcd(static_cast<std::int64_t>(fraction.numerator),
                                                 static_cast<std::int64_t>(fraction.denominator)));
    // Dividing by 0 would give NaN or infinity, so the input returns unchanged.
    if (divisor == 0.0)
        return fraction;
    return {fraction.numerator / divisor, fraction.denominator / divisor};
}

}  // namespace qinghe
