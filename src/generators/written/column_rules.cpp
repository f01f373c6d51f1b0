/*
 * Reads numbers digit by digit from the units up, using the remainder and quotient of division by
 * ten.
 */
#include "generators/written/column_rules.h"

namespace qinghe {

int digit_count(std::int64_t number) {
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

int carry_count(std::int64_t a, std::int64_t b) {
    int carries = 0;
    int carry = 0;
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        // The carry feeds the next column: 95+7 carries at 5+7 and again at 9+0+1, giving 2.
        carry = (a % 10 + b % 10 + carry) >= 10 ? 1 : 0;
        carries += carry;
    }
    return carries;
}

int borrow_count(std::int64_t a, std::int64_t b) {
    int borrows = 0;
    int borrow = 0;
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        borrow = (a % 10 - borrow) < b % 10 ? 1 : 0;
        borrows += borrow;
    }
    return borrows;
}

bool has_zero_digit(std::int64_t number) {
    // The body runs once before the check, so 0 itself is examined.
    do {
        if (number % 10 == 0)
            return true;
        number /= 10;
    } while (number > 0);
    return false;
}

}  // namespace qinghe
