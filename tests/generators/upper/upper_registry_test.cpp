// The upper grades' registry against the catalog, and the batch contract of every generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "catalog/catalog.h"
#include "generators/generator_registry.h"
#include "upper_batch_support.h"

namespace qinghe::testing {
namespace {

// The mental-arithmetic rows; written calculation and unit conversion have tests of their own.
bool oral(const std::string& key) {
    // The underscores on both sides make the section match as a whole part of the key, not as a
    // piece of a longer title.
    return key.find("_口算练习_") != std::string::npos;
}

std::vector<std::string> oral_keys(const std::vector<std::string>& keys) {
    std::vector<std::string> kept;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(kept), oral);
    return kept;
}

std::vector<std::string> registered_keys_of(std::string_view tab_title) {
    GeneratorRegistry registry = make_generator_registry();
    std::vector<std::string> keys;
    // The added underscore ties the title to the whole first part of the key, so a longer title
    // with the same beginning is not taken in.
    for (const auto& key : registry.keys())
        if (key.starts_with(std::string(tab_title) + "_") && oral(key))
            keys.push_back(key);
    // Sorted because the registry's order need not be the catalog's; the test below sorts the
    // catalog side too before comparing.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> upper_catalog_keys() {
    std::vector<std::string> keys;
    for (std::string_view tab : {"三年级", "四年级", "六年级"}) {
        // Available rows come from the catalog matched with a fresh registry and stay in catalog
        // order, tab after tab.
        const auto available = oral_keys(available_generator_keys(tab, make_generator_registry()));
        keys.insert(keys.end(), available.begin(), available.end());
    }
    return keys;
}

TEST(UpperRegistry, KeysAreExactlyTheCatalogsAvailableRows) {
    struct Stage {
        std::string_view tab;
        std::size_t rows;
    };
    // The pinned counts keep the comparison meaningful, since two empty lists would also be equal.
    // They add up to the 66 keys that the batch test expects, so adding a row means changing both
    // places.
    for (const Stage& stage : {Stage{"三年级", 30}, Stage{"四年级", 24}, Stage{"六年级", 12}}) {
        std::vector<std::string> catalog =
            oral_keys(available_generator_keys(stage.tab, make_generator_registry()));
        std::sort(catalog.begin(), catalog.end());
        EXPECT_EQ(catalog.size(), stage.rows) << stage.tab;
        EXPECT_EQ(registered_keys_of(stage.tab), catalog) << stage.tab;
    }
    const GeneratorRegistry registry = make_generator_registry();
    // Some keys are written out in full, so that a renaming made on both sides alike is still
    // noticed.
    EXPECT_NE(registry.find("三年级_上册_口算练习_两位数加减两位数_1"), nullptr);
    EXPECT_NE(registry.find("三年级_下册_口算练习_简单的小数加_减法_73"), nullptr);
    EXPECT_NE(registry.find("四年级_上册_口算练习_亿以内的数比大小_1"), nullptr);
    EXPECT_NE(registry.find("四年级_下册_口算练习_小数的加法运算定律_66"), nullptr);
    EXPECT_NE(registry.find("六年级_上册_口算练习_分数乘整数_1"), nullptr);
}

TEST(UpperRegistry, EveryGeneratorReturnsOneFullBatch) {
    const auto keys = upper_catalog_keys();
    ASSERT_EQ(keys.size(), 66u);
    for (const auto& key : keys) {
        // Two seeds per key, so the contract does not rest on a single draw.
        for (std::uint64_t seed : {1u, 2u}) {
            const Batch batch = run_generator(key, seed);
            // stacked fractions: every grade-six row but the negative numbers
            const bool grade_six =
                key.starts_with("六年级") && key.find("负数比大小") == std::string::npos;
            EXPECT_EQ(batch.records.size(), 100u) << key;
            EXPECT_EQ(batch.question_count, 100) << key;
            EXPECT_EQ(batch.shape, grade_six ? SheetShape::fraction : SheetShape::grade) << key;
            for (std::size_t i = 0; i < batch.records.size(); ++i) {
                const QuestionRecord& record = batch.records[i];
                ASSERT_FALSE(record.question.empty()) << key;
                ASSERT_FALSE(record.answer.empty()) << key << ": " << record.question;
                // These rows carry just a question and an answer; the other two texts must stay
                // empty.
                ASSERT_TRUE(record.expression.empty() && record.solved_line.empty()) << key;
            }
        }
    }
}

// Class sets are made on threads, one engine each: every batch is the one its seed gives
// when made alone, whatever the other threads draw meanwhile.
TEST(UpperRegistry, BatchesMadeSideBySideOnThreadsEqualThoseMadeAlone) {
    const std::vector<std::string> keys = {
        "三年级_上册_口算练习_分数比大小_17", "四年级_下册_口算练习_小数的加法_进位__62",
        "六年级_上册_口算练习_分数乘小数_3", "二年级_上册_口算练习_7的乘加_乘减_16",
        "一年级_上册_口算练习_11_20各数的认识_14"};
    constexpr int kSeeds = 8;
    std::vector<std::vector<QuestionRecord>> alone;
    // Filled key by key and, within a key, seed by seed, which gives the batch of key k and seed s
    // the index k·8 + s - 1.
    for (const std::string& key : keys)
        for (int seed = 1; seed <= kSeeds; ++seed)
            alone.push_back(run_generator(key, seed).records);
    // Given its full size before any thread starts. Each thread then writes only its own eight
    // elements and nothing is reallocated, so no lock is needed.
    std::vector<std::vector<QuestionRecord>> threaded(alone.size());
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // k is copied because the loop goes on changing it; the rest may be held by reference
        // since the threads are joined before those variables end.
        threads.emplace_back([&, k] {
            // Writes to the index the lone run used: key 2 with seed 3 goes to 2·8 + 3 - 1 = 18.
            for (int seed = 1; seed <= kSeeds; ++seed)
                threaded[k * kSeeds + seed - 1] = run_generator(keys[k], seed).records;
        });
    }
    // All threads must have finished before the results are read.
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < alone.size(); ++i) {
        // Sizes are compared first, so the loop below cannot run past the shorter batch. On a
        // mismatch, i / kSeeds leads back to the key: 18 / 8 = 2.
        ASSERT_EQ(threaded[i].size(), alone[i].size()) << i;
        for (std::size_t q = 0; q < alone[i].size(); ++q)
            ASSERT_EQ(threaded[i][q].question, alone[i][q].question) << keys[i / kSeeds];
    }
}

}  // namespace
}  // namespace qinghe::testing
