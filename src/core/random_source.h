#pragma once
// The only random source of the program.
//
// random_between keeps the historical arithmetic that every generator's ranges rely on:
// r = ((T * 214013 + 2531011) mod 2^32) >> 16, low 15 bits, then low + r mod span.
// Only T differs from a raw counter read: it is the next output of a per-thread
// xoshiro-style generator, so draws made in quick succession are independent.

#include <cstdint>
#include <vector>

namespace qinghe {

// A value in [low, high] within the 15-bit reach (low .. low + 32767); high 0 means
// 2147483647; high < low - 1 gives low + r; high == low - 1 gives low.
std::int32_t random_between(std::int32_t low, std::int32_t high);

// Makes the calling thread's draws reproducible (tests, qinghe-cli --seed).
void seed_random(std::uint64_t seed);

// Fills `numbers` with `count` pairwise different draws of random_between(low, high), in
// the order drawn. The caller guarantees that the range holds at least `count` values.
void distinct_numbers(std::vector<std::int32_t>& numbers, int count, std::int32_t low,
                      std::int32_t high);

}  // namespace qinghe
