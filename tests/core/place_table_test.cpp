/*
 * Checks a hash table that stores only positions and leaves the held values to the caller. Adding
 * takes a hash and a position; finding takes a hash and a predicate that tells whether the value
 * at a candidate position is the wanted one.
 */
#include "core/place_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {
namespace {

// Every place is found again by its own hash and holder, however the hashes collide and
// however far the table grows past the room it was given.
TEST(PlaceTable, FindsEveryPlaceThroughCollisionsAndGrowth) {
    struct Case {
        const char* name;
        std::uint64_t (*hash)(std::uint32_t);
        std::size_t reserved;
    };
    // Shifting by 40 leaves the low bits zero, so a table that picks slots by low bits gets them
    // all in one place. That case also reserves nothing and must grow from empty.
    const Case cases[] = {
        {"distinct hashes", [](std::uint32_t i) { return std::uint64_t{i} * 7919; }, 100},
        {"all one hash", [](std::uint32_t) { return std::uint64_t{42}; }, 100},
        {"low bits equal", [](std::uint32_t i) { return std::uint64_t{i} << 40; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> held;
        PlaceTable table;
        table.reserve(c.reserved);
        for (std::uint32_t i = 0; i < 1000; ++i) {
            held.push_back("q" + std::to_string(i));
            table.add(c.hash(i), i);
        }
        for (std::uint32_t i = 0; i < 1000; ++i) {
            const std::string wanted = "q" + std::to_string(i);
            const auto place =
                table.find(c.hash(i), [&](std::uint32_t p) { return held[p] == wanted; });
            ASSERT_TRUE(place.has_value()) << wanted;
            EXPECT_EQ(*place, i);
        }
        // The hash is present but the predicate refuses every candidate, so the search has to end
        // by itself.
        EXPECT_FALSE(table.find(c.hash(3), [](std::uint32_t) { return false; }).has_value());
    }
}

TEST(PlaceTable, EmptyAndClearedTablesFindNothing) {
    PlaceTable table;
    EXPECT_FALSE(table.find(1, [](std::uint32_t) { return true; }).has_value());
    table.add(1, 0);
    ASSERT_TRUE(table.find(1, [](std::uint32_t) { return true; }).has_value());
    table.clear();
    EXPECT_FALSE(table.find(1, [](std::uint32_t) { return true; }).has_value());
    // The same hash must now give 5, not the 0 stored before clearing.
    table.add(1, 5);
    EXPECT_EQ(table.find(1, [](std::uint32_t) { return true; }), 5u);
}

}  // namespace
}  // namespace qinghe
