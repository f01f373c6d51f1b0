/*
 * Checks the random draws behind the questions: one number from a range, the same from a prepared
 * range, and lists of distinct numbers. A draw adds to the low end a 15-bit value r, 0 to 32767,
 * reduced modulo the span, so wide ranges are reached only in part. The engine is the only state:
 * equal seeds give equal sequences, and separate engines do not affect one another. Fixed seeds
 * keep the statistical checks repeatable.
 */
#include "core/random_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/param_name.h"

namespace qinghe {
namespace {

// For 100000 to 99999999 the span exceeds the reach, so r is added unreduced and the highest draw
// is 100000 + 32767 = 132767.
struct RangeCase {
    std::int32_t low;
    std::int32_t high;
    std::int32_t min_seen;  // every draw lies in [min_seen, max_seen]
    std::int32_t max_seen;
};

class RandomBetweenRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomBetweenRange, StaysWithinTheFifteenBitReach) {
    const RangeCase c = GetParam();
    RandomEngine random(7);
    // The two start at the opposite ends, so the final checks pass only if real draws moved them
    // there.
    std::int32_t lowest = c.max_seen;
    std::int32_t highest = c.min_seen;
    for (int i = 0; i < 200000; ++i) {
        const std::int32_t v = random_between(random, c.low, c.high);
        ASSERT_GE(v, c.min_seen);
        ASSERT_LE(v, c.max_seen);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // The ends of the reach are actually attained, so the 15 bits are all in use.
    EXPECT_EQ(lowest, c.min_seen);
    EXPECT_EQ(highest, c.max_seen);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomBetweenRange,
    ::testing::Values(RangeCase{5, 5, 5, 5}, RangeCase{1, 9, 1, 9},
                      RangeCase{1, 0, 1, 32768},                    // high 0 means 2147483647
                      RangeCase{100000, 99999999, 100000, 132767},  // span beyond reach
                      RangeCase{10, 3, 10, 32777},                  // high < low - 1: low + r
                      RangeCase{-20, -10, -20, -10}),
    [](const auto& info) {
        return testing::param_name(
            info.index, std::to_string(info.param.low) + " " + std::to_string(info.param.high));
    });

// Here high is low - 1, so the span is 0 and a remainder by it would divide by zero.
TEST(RandomBetween, EmptySpanReturnsLow) {
    RandomEngine random;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random_between(random, 8, 7), 8);
        EXPECT_EQ(random_between(random, -3, -4), -3);
    }
}

// The span of 2^32 values wraps to 0 in 32 bits. The draw then has to be low + r, which the upper
// bound checks.
TEST(RandomBetween, FullRangeDoesNotDivideByZero) {
    RandomEngine random;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = random_between(random, INT32_MIN, INT32_MAX);
        EXPECT_LE(v, INT32_MIN + 32767);
    }
}

// A prepared range draws what random_between draws from the same engine state, edges
// included: spans of one, spans around the 15-bit reach, high 0, empty and full ranges.
TEST(RandomBetween, PreparedRangesDrawTheSame) {
    struct Range {
        std::int32_t low, high;
    };
    for (const Range& c : {Range{1, 1}, Range{0, 1}, Range{1, 9}, Range{10, 99}, Range{2, 81},
                           Range{-20, -1}, Range{-99, 99}, Range{1, 32767}, Range{0, 32767},
                           Range{1, 32769}, Range{100000, 99999999}, Range{5, 0}, Range{8, 7},
                           Range{9, 2}, Range{INT32_MIN, INT32_MAX}, Range{INT32_MIN, -1}}) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        // Both engines start from one seed and must stay in step, so a prepared draw that used up
        // more or fewer engine values would fail on a later draw as well.
        RandomEngine plain(20261219), prepared(20261219);
        const DrawRange range(c.low, c.high);
        for (int i = 0; i < 20000; ++i)
            ASSERT_EQ(range.draw(prepared), random_between(plain, c.low, c.high)) << "draw " << i;
    }
    // Every remainder by every span up to the reach, against the division.
    for (std::uint32_t span = 1; span <= 0x8000u; span += span < 300 ? 1 : 97) {
        // Spans below 300 are tried one by one and larger ones in steps of 97, which keeps the run
        // short.
        RandomEngine plain(span), prepared(span);
        const DrawRange range(0, static_cast<std::int32_t>(span - 1));
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(range.draw(prepared),
                      random_between(plain, 0, static_cast<std::int32_t>(span - 1)))
                << "span " << span;
    }
}

TEST(RandomBetween, SpanNotDividingTheReachLeansToLowValues) {
    // Span 20000: r mod span hits 0 .. 12767 twice and 12768 .. 19999 once, so the low part
    // gets 25536 of 32768 r values (78 %) instead of its fair 64 %.
    RandomEngine random(11);
    int low_part = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        low_part += random_between(random, 0, 19999) < 12768 ? 1 : 0;
    // With 100000 draws the standard deviation is about 0.0013, so the margin of 0.01 leaves room
    // for chance and still rules out the even share of 0.64.
    EXPECT_NEAR(static_cast<double>(low_part) / draws, 25536.0 / 32768.0, 0.01);
}

// The expected list comes from the first engine. The second must repeat it although another engine
// has drawn in between, and reseeding the first must start its sequence again.
TEST(RandomBetween, SeedMakesDrawsReproducibleAndEnginesIndependent) {
    auto draws = [](RandomEngine& random) {
        std::vector<std::int32_t> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(random_between(random, 1, 1000));
        return v;
    };
    RandomEngine first(42);
    RandomEngine second(42);
    const auto expected = draws(first);
    // Draws from another engine in between do not move this one's sequence.
    RandomEngine other(42);
    draws(other);
    EXPECT_EQ(draws(second), expected);
    first.reseed(42);
    EXPECT_EQ(draws(first), expected);
    RandomEngine different(43);
    EXPECT_NE(draws(different), expected);
    RandomEngine unseeded_a;
    RandomEngine unseeded_b;
    // Engines made without a seed must not share a default one, or two of them would produce the
    // same questions.
    EXPECT_NE(draws(unseeded_a), draws(unseeded_b));
}

// The mended fault: back-to-back draws used to be correlated, so some pairs never showed.
TEST(RandomBetween, RedrawLoopReachesEveryPairWithCarry) {
    // For a given x, the y values from 10 - x to 9 qualify, which is x of them, so there are 1 + 2
    // + ... + 9 = 45 pairs. With 1000 accepted draws, missing one by chance is practically
    // impossible.
    RandomEngine random(2024);
    std::set<std::pair<int, int>> pairs;
    for (int question = 0; question < 1000; ++question) {
        int x = 0;
        int y = 0;
        do {
            x = random_between(random, 1, 9);
            y = random_between(random, 1, 9);
        } while (x + y < 10);
        pairs.emplace(x, y);
    }
    EXPECT_EQ(pairs.size(), 45u);
}

// The 25 pairs share 100000 draws, 4000 each on average. The limits lie 400 away, more than six
// standard deviations, so only a real dependence between neighbouring draws should cross them.
TEST(RandomBetween, ConsecutivePairsAreUniform) {
    RandomEngine random(99);
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < 100000; ++i) {
        const int x = random_between(random, 1, 5);
        const int y = random_between(random, 1, 5);
        ++counts[{x, y}];
    }
    ASSERT_EQ(counts.size(), 25u);
    for (const auto& [pair, count] : counts) {
        EXPECT_GT(count, 3600) << pair.first << "," << pair.second;
        EXPECT_LT(count, 4400) << pair.first << "," << pair.second;
    }
}

TEST(DistinctNumbers, FullRangeGivesAPermutation) {
    RandomEngine random(5);
    // The old contents must be replaced, not added to.
    std::vector<std::int32_t> numbers{99, 98};
    std::set<std::vector<std::int32_t>> orders;
    for (int i = 0; i < 500; ++i) {
        distinct_numbers(random, numbers, 4, 1, 4);
        // Sorting a copy leaves the drawn order in numbers, which is what the set of orders
        // records.
        std::vector<std::int32_t> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<std::int32_t>{1, 2, 3, 4}));
        orders.insert(numbers);
    }
    // Four numbers have 4! = 24 orders.
    EXPECT_EQ(orders.size(), 24u);  // every order is drawn
}

TEST(DistinctNumbers, PairwiseDifferentWithinRange) {
    RandomEngine random(6);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 1000; ++i) {
        distinct_numbers(random, numbers, 5, 2, 9);
        ASSERT_EQ(numbers.size(), 5u);
        // A set drops duplicates, so a size of five proves that the numbers differ.
        EXPECT_EQ(std::set<std::int32_t>(numbers.begin(), numbers.end()).size(), 5u);
        for (auto n : numbers) {
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 9);
        }
    }
}

// Zero and negative counts must clear what the list held before, so a caller cannot mistake old
// numbers for new ones.
TEST(DistinctNumbers, NonPositiveCountEmptiesTheList) {
    RandomEngine random;
    std::vector<std::int32_t> numbers{1, 2, 3};
    distinct_numbers(random, numbers, 0, 1, 9);
    EXPECT_TRUE(numbers.empty());
    numbers = {4};
    distinct_numbers(random, numbers, -2, 1, 9);
    EXPECT_TRUE(numbers.empty());
}

}  // namespace
}  // namespace qinghe
