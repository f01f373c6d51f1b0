/*
 * Reads decimal digits from the last one up by repeated division by 10, to test whether numbers
 * have a wanted shape.
 */
#include "generators/knowledge/word_problems/digits.h"

#include <array>

namespace qinghe::word_problems {

bool multiplies_without_carry(std::int64_t a, std::int64_t b) {
    std::array<std::int64_t, 24> columns{};
    int i = 0;
    for (std::int64_t x = a; x > 0; x /= 10, ++i) {
        int j = 0;
        for (std::int64_t y = b; y > 0; y /= 10, ++j) {
            const std::int64_t product = (x % 10) * (y % 10);
            if (product >= 10)
                return false;
            columns[static_cast<std::size_t>(i + j)] += product;
        }
    }
    // 12×34 passes every digit product, but its tens column collects 6+4=10 and fails here.
    for (const std::int64_t column : columns)
        if (column >= 10)
            return false;
    return true;
}

// Zero itself gives false, since the loop never starts.
bool has_zero_digit(std::int64_t n) {
    for (; n > 0; n /= 10)
        if (n % 10 == 0)
            return true;
    return false;
}

bool has_zero_inside(std::int64_t n) {
    // Dropping the last digit first keeps a trailing 0 from counting: 50 gives false, 500 true.
    for (n /= 10; n >= 10; n /= 10)
        if (n % 10 == 0)
            return true;
    return false;
}

int digit_count(std::int64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

}  // namespace qinghe::word_problems
