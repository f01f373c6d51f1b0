#pragma once
// Whole-number facts for the factor and multiple units: factors, multiples, primes,
// common factors and multiples (gcd and lcm are rational.h's).

#include <cstdint>
#include <vector>

namespace qinghe {

// The factors of n ≥ 1 in increasing order: factors_of(18) is 1, 2, 3, 6, 9, 18.
std::vector<std::int64_t> factors_of(std::int64_t n);
// The first `count` multiples of n ≥ 1: n, 2n, … count·n.
std::vector<std::int64_t> multiples_of(std::int64_t n, int count);
// 1 is neither prime nor composite; 0 and negatives are neither.
bool is_prime(std::int64_t n);
bool is_composite(std::int64_t n);
// The common factors of a and b (both ≥ 1), increasing.
std::vector<std::int64_t> common_factors(std::int64_t a, std::int64_t b);
// The prime factors of n ≥ 2 with repeats, increasing: 12 -> 2, 2, 3.
std::vector<std::int64_t> prime_factors(std::int64_t n);

}  // namespace qinghe
