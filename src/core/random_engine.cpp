/*
 * Seeds the engine's four state words and draws lists of distinct numbers from it. One 64-bit seed
 * is stretched by a mixing function, so equal seeds give equal sequences of draws.
 */
#include "core/random_engine.h"

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace qinghe {

namespace {

// Advances the caller's state as well as returning a mixed value, so successive calls on one seed
// give different words.
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
std::uint64_t rotate(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t cycle_counter() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

}  // namespace

RandomEngine::RandomEngine() {
    reseed(static_cast<std::uint64_t>(
               std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
           rotate(cycle_counter(), 32) ^ reinterpret_cast<std::uintptr_t>(this));
}

void RandomEngine::reseed(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitmix64(seed);
}

void distinct_numbers(RandomEngine& random, std::vector<std::int32_t>& numbers, int count,
                      std::int32_t low, std::int32_t high) {
    numbers.clear();
    if (count <= 0)
        return;
    numbers.reserve(static_cast<std::size_t>(count));
    for (int place = 0; place < count; ++place) {
        std::int32_t candidate = random_between(random, low, high);
        for (std::size_t i = 0; i < numbers.size();) {
            if (numbers[i] == candidate) {
                candidate = random_between(random, low, high);
                // A new candidate must be checked from the beginning: with 3 and 7 held, a 7
                // redrawn as 3 would otherwise slip past the first entry. The loop ends only if
                // the range can supply another value.
                i = 0;
            } else {
                ++i;
            }
        }
        numbers.push_back(candidate);
    }
}

}  // namespace qinghe
