// The no-repeat dealing shared by the drill and the row engine, on places alone.
#include "core/distinct_dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qinghe {
namespace {

TEST(DistinctDealing, DrawnQuestionIsRefusedOnceDealtOrJustDealt) {
    DistinctDealing dealing;
    const std::size_t first = dealing.add_found();
    const std::size_t second = dealing.add_found();
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 1u);
    EXPECT_TRUE(dealing.open(first));
    dealing.deal(first);
    EXPECT_FALSE(dealing.open(first));
    EXPECT_TRUE(dealing.just_dealt(first));
    EXPECT_TRUE(dealing.open(second));
    dealing.deal(second);
    // Once more of each is allowed, the one just dealt still waits for another.
    dealing.allow_one_more();
    EXPECT_TRUE(dealing.open(first));
    EXPECT_FALSE(dealing.open(second));
    EXPECT_TRUE(dealing.below_allowed(second));
}

TEST(DistinctDealing, RefusalsInARowEndTheSearchAndADealStartsThemAgain) {
    DistinctDealing dealing;
    dealing.deal(dealing.add_found());
    int refusals = 1;
    while (!dealing.miss())
        ++refusals;
    EXPECT_GE(refusals, 100) << "a handful of refusals is no sign the questions are all found";
    dealing.deal(dealing.add_found());
    EXPECT_FALSE(dealing.miss());
}

// The known questions are dealt in rounds: counts never differ by more than one, and no
// question follows itself.
TEST(DistinctDealing, KnownQuestionsAreDealtEvenlyAndNeverTwiceInARow) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomEngine random(seed);
        DistinctDealing dealing;
        std::vector<int> times(5, 0);
        for (std::size_t i = 0; i < times.size(); ++i)
            dealing.add_found();
        dealing.deal(2);
        times[2] = 1;
        std::size_t last = 2;
        for (int dealt = 1; dealt < 100; ++dealt) {
            const std::size_t place = dealing.deal_known(random);
            ASSERT_LT(place, times.size());
            EXPECT_NE(place, last) << "seed " << seed;
            ++times[place];
            last = place;
            const auto [fewest, most] = std::minmax_element(times.begin(), times.end());
            EXPECT_LE(*most - *fewest, 1) << "seed " << seed << " after " << dealt + 1;
        }
    }
    // A single question is all there is: it is dealt again.
    RandomEngine random(1);
    DistinctDealing single;
    single.deal(single.add_found());
    EXPECT_EQ(single.deal_known(random), 0u);
    EXPECT_EQ(single.deal_known(random), 0u);
}

}  // namespace
}  // namespace qinghe
