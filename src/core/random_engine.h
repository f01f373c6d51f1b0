#pragma once
// The random source of the program: an engine object its caller seeds and passes down.
//
// random_between keeps the historical arithmetic that every generator's ranges rely on:
// r = ((T * 214013 + 2531011) mod 2^32) >> 16, low 15 bits, then low + r mod span.
// T is the next output of the engine's xoshiro256** state, so draws made in quick
// succession are independent, and two engines never share a state: batches can be made
// side by side on threads, one engine each.

#include <cstdint>
#include <vector>

namespace qinghe {

class RandomEngine {
  public:
    // Seeded from the clock, the cycle counter and the object's address.
    RandomEngine();
    // Reproducible draws (tests, qinghe-cli --seed).
    explicit RandomEngine(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed);

    // The next 64 raw bits.
    std::uint64_t next();

  private:
    std::uint64_t s_[4];
};

// A value in [low, high] within the 15-bit reach (low .. low + 32767); high 0 means
// 2147483647; high < low - 1 gives low + r; high == low - 1 gives low.
std::int32_t random_between(RandomEngine& random, std::int32_t low, std::int32_t high);

// Fills `numbers` with `count` pairwise different draws of random_between(low, high), in
// the order drawn. The caller guarantees that the range holds at least `count` values.
void distinct_numbers(RandomEngine& random, std::vector<std::int32_t>& numbers, int count,
                      std::int32_t low, std::int32_t high);

}  // namespace qinghe
