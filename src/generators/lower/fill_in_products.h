#pragma once
// Fill-in products: "7×(   )=56" or "(   )×8=56", answered with the blanked factor.

#include "generators/lower/question_forms.h"

namespace qinghe::lower {

// a, b ← [1, 9]; the equation a×b=p is taken apart with the pattern "(\d)×(\d)=\d+" and
// the factor chosen by k ← [1, 2] is blanked. The maker owns the run's pattern matcher.
QuestionMaker fill_in_product_questions();

}  // namespace qinghe::lower
