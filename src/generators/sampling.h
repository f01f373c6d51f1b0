#pragma once
// Rejection sampling, the one way grade generators meet their conditions.
//
// A generator states what one try draws and what makes the try acceptable; draw_until owns
// the loop. The same loop serves both ways a condition is met:
//   - discard: `draw` draws the whole attempt (the form included), so a failed test draws
//     the form again;
//   - redraw: the form is drawn once outside, `draw` draws only the operands that the test
//     looks at, so the form stays.
// There is no attempt limit: every condition of the grade tables accepts a positive share
// of the draws.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace qinghe {

// Calls `draw` until `accept(value)` holds and returns that value. `draw` is called once
// per try, in order, so the sequence of random draws is exactly the generator's own.
template <typename Draw, typename Accept>
requires std::invocable<Draw&> && std::predicate < Accept&, const std::invoke_result_t<Draw&>
& > std::invoke_result_t<Draw&> draw_until(Draw&& draw, Accept&& accept) {
    for (;;) {
        auto value = std::invoke(draw);
        if (std::invoke(accept, std::as_const(value)))
            return value;
    }
}

}  // namespace qinghe
