#pragma once
// The random source of the program: an engine object its caller seeds and passes down.
//
// random_between keeps the historical arithmetic that every generator's ranges rely on:
// r = ((T * 214013 + 2531011) mod 2^32) >> 16, low 15 bits, then low + r mod span.
// T is the next output of the engine's xoshiro256** state, so draws made in quick
// succession are independent, and two engines never share a state: batches can be made
// side by side on threads, one engine each.

#include <cstdint>
#include <limits>
#include <vector>

namespace qinghe {

class RandomEngine {
  public:
    // Seeded from the clock, the cycle counter and the object's address.
    RandomEngine();
    // Reproducible draws (tests, qinghe-cli --seed).
    explicit RandomEngine(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed);

    // The next 64 raw bits (xoshiro256**: the raw counter read of old gave correlated
    // values for draws made a few cycles apart).
    std::uint64_t next() {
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

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t s_[4];
};

// A value in [low, high] within the 15-bit reach (low .. low + 32767); high 0 means
// 2147483647; high < low - 1 gives low + r; high == low - 1 gives low. Inline: generators
// draw hundreds of thousands of times per second.
// The historical 15-bit value of one draw.
inline std::uint32_t random_bits15(RandomEngine& random) {
    const auto t = static_cast<std::uint32_t>(random.next() >> 32);
    return ((t * 214013u + 2531011u) >> 16) & 0x7FFFu;
}

inline std::int32_t random_between(RandomEngine& random, std::int32_t low, std::int32_t high) {
    if (high == 0)
        high = std::numeric_limits<std::int32_t>::max();
    const std::uint32_t r = random_bits15(random);
    const std::uint32_t span =
        static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
    if (span == 0) {
        // high == low - 1 is an empty range: answer low rather than divide by zero. The
        // one other way to reach a zero span is the full 32-bit range, where r mod 2^32 is r.
        if (low != std::numeric_limits<std::int32_t>::min())
            return low;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + r);
    }
    // r < 32768, so a wider span needs no division.
    const std::uint32_t offset = span > r ? r : r % span;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + offset);
}

// random_between(random, low, high) for a range drawn from again and again: the remainder
// by the span is found by one multiplication by its reciprocal, made once, instead of a
// division, whose cost differs several times over between processors and which the rows
// that redraw a dozen numbers per attempt pay thousands of times a batch. ceil(2^32 / span)
// gives the exact quotient of every 15-bit value by every span up to 2^15.
class DrawRange {
  public:
    DrawRange(std::int32_t low, std::int32_t high) : low_(low) {
        if (high == 0)
            high = std::numeric_limits<std::int32_t>::max();
        span_ = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
        if (span_ != 0 && span_ <= 0x8000u)
            reciprocal_ = ((std::uint64_t{1} << 32) + span_ - 1) / span_;
    }

    std::int32_t draw(RandomEngine& random) const {
        const std::uint32_t r = random_bits15(random);
        if (span_ == 0) {
            if (low_ != std::numeric_limits<std::int32_t>::min())
                return low_;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(low_) + r);
        }
        const std::uint32_t offset =
            span_ > r ? r : r - span_ * static_cast<std::uint32_t>((r * reciprocal_) >> 32);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(low_) + offset);
    }

  private:
    std::int32_t low_;
    std::uint32_t span_ = 0;
    std::uint64_t reciprocal_ = 0;  // used only for spans up to 2^15
};

// A value in [0, count), count ≥ 1, over the engine's full 32 bits: for picks among more
// values than random_between reaches.
inline std::uint32_t random_index(RandomEngine& random, std::uint32_t count) {
    return static_cast<std::uint32_t>(((random.next() >> 32) * std::uint64_t{count}) >> 32);
}

// Fills `numbers` with `count` pairwise different draws of random_between(low, high), in
// the order drawn. The caller guarantees that the range holds at least `count` values.
void distinct_numbers(RandomEngine& random, std::vector<std::int32_t>& numbers, int count,
                      std::int32_t low, std::int32_t high);

}  // namespace qinghe
