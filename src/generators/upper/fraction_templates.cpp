#include "generators/upper/fraction_templates.h"

#include <cmath>

namespace qinghe {

double greatest_common_divisor(double p, double q) {
    while (q != 0.0) {
        const double remainder = std::fmod(p, q);
        p = q;
        q = remainder;
    }
    return p;
}

FractionParts reduced(FractionParts fraction) {
    const double divisor = greatest_common_divisor(fraction.numerator, fraction.denominator);
    if (divisor == 0.0)
        return fraction;
    return {fraction.numerator / divisor, fraction.denominator / divisor};
}

}  // namespace qinghe
