#include "core/random_engine.h"

#include <chrono>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace qinghe {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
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
           rotl(cycle_counter(), 32) ^ reinterpret_cast<std::uintptr_t>(this));
}

void RandomEngine::reseed(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitmix64(seed);
}

// xoshiro256**: the raw counter read of old gave correlated values for draws made a few
// cycles apart.
std::uint64_t RandomEngine::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::int32_t random_between(RandomEngine& random, std::int32_t low, std::int32_t high) {
    if (high == 0)
        high = std::numeric_limits<std::int32_t>::max();
    const auto t = static_cast<std::uint32_t>(random.next() >> 32);
    const std::uint32_t r = ((t * 214013u + 2531011u) >> 16) & 0x7FFFu;
    const std::uint32_t span =
        static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
    if (span == 0) {
        // high == low - 1 is an empty range: answer low rather than divide by zero. The
        // one other way to reach a zero span is the full 32-bit range, where r mod 2^32 is r.
        if (low != std::numeric_limits<std::int32_t>::min())
            return low;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + r);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + r % span);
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
                i = 0;
            } else {
                ++i;
            }
        }
        numbers.push_back(candidate);
    }
}

}  // namespace qinghe
