// 题量 over every registered row: a batch holds the count asked for, the row's own number is
// the batch as it always was, and a distinct batch deals a row's questions as evenly as the
// count allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "core/content_text.h"
#include "core/question_model.h"
#include "generators/form_engine.h"

namespace qinghe {
namespace {

const GeneratorRegistry& registry() {
    static const GeneratorRegistry all = make_generator_registry();
    return all;
}

Batch batch_of(const std::string& key, std::uint64_t seed, Dealing dealing, int count) {
    RandomEngine random(seed);
    QuestionRecord family_record;
    return (*registry().find(key))(random, family_record, dealing, count);
}

std::vector<std::string> questions_of(const Batch& batch) {
    std::vector<std::string> questions;
    for (const QuestionRecord& record : batch.records)
        // Its words and its pictures' parameters, as distinct dealing knows it.
        questions.push_back(
            one_line_text(record.content) + "\t" + record.answer +
            content_key(record.content).substr(printed_text(record.content).size()));
    return questions;
}

constexpr int kCounts[] = {10, 20, 30, 50, 100};

TEST(QuestionCount, EveryRowDealsTheCountAskedForAndItsOwnNumberUnasked) {
    for (const std::string& key : registry().keys()) {
        SCOPED_TRACE(key);
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const Batch own = batch_of(key, seed, Dealing::as_drawn, kRowsOwnCount);
            const int own_count = static_cast<int>(own.records.size());
            ASSERT_TRUE(own_count == 100 || own_count == 20) << own_count;
            // Asking for the row's own number is asking for nothing.
            EXPECT_EQ(questions_of(batch_of(key, seed, Dealing::as_drawn, own_count)),
                      questions_of(own));
            for (const int count : kCounts) {
                const Batch batch = batch_of(key, seed, Dealing::as_drawn, count);
                EXPECT_EQ(batch.records.size(), static_cast<std::size_t>(count));
                EXPECT_EQ(batch.question_count, count);
                EXPECT_EQ(batch.shape, own.shape);
            }
        }
    }
}

// The one row of two parts deals each part its half (a table of each part's length).
std::size_t part_length(const std::string& key, int count) {
    return key == "二年级_下册_口算练习_表内除法_一__57" ? static_cast<std::size_t>(count / 2)
                                                         : static_cast<std::size_t>(count);
}

// Distinct: all different while the row has that many (its distinct batch of 100 shows
// how many it has at least); else every question as often as any other give or take one,
// never twice in a row.
TEST(QuestionCount, DistinctBatchesOfEveryCountAreEvenlyDealt) {
    for (const std::string& key : registry().keys()) {
        SCOPED_TRACE(key);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            const std::vector<std::string> hundred =
                questions_of(batch_of(key, seed, Dealing::distinct, 100));
            for (const int count : {10, 30, 50}) {
                const std::vector<std::string> all =
                    questions_of(batch_of(key, seed, Dealing::distinct, count));
                ASSERT_EQ(all.size(), static_cast<std::size_t>(count));
                const std::size_t length = part_length(key, count);
                for (std::size_t start = 0; start < all.size(); start += length) {
                    const std::vector<std::string> part(all.begin() + start,
                                                        all.begin() + start + length);
                    std::map<std::string, int> times;
                    for (std::size_t i = 0; i < part.size(); ++i) {
                        ++times[part[i]];
                        if (i > 0) {
                            EXPECT_NE(part[i], part[i - 1]) << count << " at " << i;
                        }
                    }
                    const std::set<std::string> different_in_hundred(hundred.begin(),
                                                                     hundred.end());
                    if (different_in_hundred.size() == 100) {
                        EXPECT_EQ(times.size(), part.size()) << count;
                    }
                    const auto [fewest, most] = std::minmax_element(
                        times.begin(), times.end(),
                        [](const auto& a, const auto& b) { return a.second < b.second; });
                    EXPECT_LE(most->second - fewest->second, 1) << count;
                }
            }
        }
    }
}

TEST(QuestionCount, PartsKeepTheirSharesOfTheCount) {
    struct Case {
        std::vector<int> parts;
        int count;
        std::vector<int> dealt;
    };
    const Case cases[] = {
        {{100}, kRowsOwnCount, {100}},
        {{100}, 30, {30}},
        {{50, 50}, 10, {5, 5}},
        {{50, 50}, 100, {50, 50}},
        {{30, 70}, 10, {3, 7}},
        {{34, 33, 33}, 10, {4, 3, 3}},
        {{34, 33, 33}, 20, {7, 7, 6}},
        {{25, 25, 25, 25}, 30, {8, 8, 7, 7}},
        {{20}, 50, {50}},
    };
    for (const Case& c : cases) {
        std::vector<RowPart> parts;
        for (const int part : c.parts)
            parts.push_back({FormRow{}, part});
        EXPECT_EQ(part_counts(parts, c.count), c.dealt) << c.count;
    }
}

}  // namespace
}  // namespace qinghe
