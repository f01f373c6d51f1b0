#pragma once
// The grade-six fraction products as questions built from their drawn numbers.

#include "generators/form_engine.h"

namespace qinghe {

// Each product is answered in lowest terms, a whole one as a whole number ("2") and an
// improper one as an improper fraction.
// n/d × w (layout 1) or w × n/d (layout 2).
Question fraction_times_whole(int n, int d, int w, int layout);
// a/b × c/e.
Question fraction_times_fraction(int a, int b, int c, int e);
// n/d × x (layout 1) or x × n/d (layout 2) with x a one-place decimal: 10·x·n over 10·d.
Question fraction_times_decimal(int n, int d, float x, int layout);

}  // namespace qinghe
