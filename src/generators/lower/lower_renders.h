#pragma once
// Question texts of the lower grades that are no template: number order, whose four terms
// of a falling sequence have one blanked, "40,30,(    ),10".

#include <cstdint>
#include <span>

#include "generators/form_engine.h"

namespace qinghe::lower {

// The row of number order: start v ← `start` (never the previous question's start, 0
// before the first), step d ← `step`, blanked term k ← [1, 4]; the terms are v - d,
// v - 2d, v - 3d, v - 4d and the blanked one is the answer.
FormRow number_order_row(Draw start, Draw step);
// The same with the step d one of `steps` (as likely as each other before the test), the
// last term v - 4d at least 0.
FormRow number_order_row(Draw start, std::span<const std::int64_t> steps);

}  // namespace qinghe::lower
