/*
 * Answers divisor and prime questions by trial division up to the square root, leaning on gcd for
 * common factors.
 */
#include "core/number_theory.h"

#include <algorithm>

#include "core/rational.h"

namespace qinghe {

std::vector<std::int64_t> factors_of(std::int64_t n) {
    std::vector<std::int64_t> low, high;
    for (std::int64_t d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        low.push_back(d);
        // A square root is its own partner and is listed once: 36 gives 6 a single time.
        if (d != n / d)
            high.push_back(n / d);
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

std::vector<std::int64_t> multiples_of(std::int64_t n, int count) {
    std::vector<std::int64_t> multiples;
    for (int k = 1; k <= count; ++k)
        multiples.push_back(n * k);
    return multiples;
}

bool is_prime(std::int64_t n) {
    if (n < 2)
        return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

bool is_composite(std::int64_t n) {
    return n > 3 && !is_prime(n);
}

std::vector<std::int64_t> common_factors(std::int64_t a, std::int64_t b) {
    // The common factors are exactly the factors of the gcd: 12 and 18 give 6, hence 1, 2, 3, 6.
    return factors_of(gcd(a, b));
}

std::vector<std::int64_t> prime_factors(std::int64_t n) {
    std::vector<std::int64_t> primes;
    for (std::int64_t d = 2; d * d <= n; ++d)
        for (; n % d == 0; n /= d)
            primes.push_back(d);
    // What remains above 1 is itself prime: 12 leaves 3 after 2, 2.
    if (n > 1)
        primes.push_back(n);
    return primes;
}

}  // namespace qinghe
