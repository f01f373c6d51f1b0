#pragma once
// Stacked fractions of grades three and six, placed where their sheets have always put them:
// grade three with a bar of one "━" and both parts at its start; grade six with a bar of
// "━━" and the parts one column in, except where a product's second factor keeps the
// columns of the line above it (see grade_six.cpp).

#include "core/content.h"

namespace qinghe {

inline constexpr FractionPlacement kGradeThreeFraction{1, 0, 0};
inline constexpr FractionPlacement kGradeSixFraction{2, 1, 1};

struct FractionParts {
    double numerator;
    double denominator;
};

// Both parts, positive wholes, divided by their greatest common divisor.
FractionParts reduced(FractionParts fraction);

}  // namespace qinghe
