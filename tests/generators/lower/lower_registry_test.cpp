// The lower grades' registry against the catalog, and the batch every generator hands to
// the print window.

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/catalog.h"
#include "lower_batch_support.h"

namespace qinghe::testing {
namespace {

// The mental-arithmetic rows; written calculation and unit conversion have tests of their own.
bool oral(const std::string& key) {
    // Both the catalog list and the registry list go through this filter, so a key it rejects
    // drops out of the comparison on both sides.
    return key.find("_口算练习_") != std::string::npos;
}

std::vector<std::string> registered_keys_of(const std::string& tab_title) {
    std::vector<std::string> keys;
    for (const std::string& key : all_generators().keys()) {
        // rfind starting at position 0 can match only at the very beginning, which makes this a
        // prefix test. The underscore ends the title, so a longer title that merely starts with
        // the same characters does not match.
        if (key.rfind(tab_title + "_", 0) == 0 && oral(key))
            keys.push_back(key);
    }
    return keys;
}

TEST(LowerRegistry, KeysAreExactlyTheCatalogsAvailableRows) {
    for (const std::string tab : {"一年级", "二年级"}) {
        std::vector<std::string> catalog = available_generator_keys(tab, all_generators());
        std::erase_if(catalog, [](const std::string& key) { return !oral(key); });
        std::vector<std::string> registered = registered_keys_of(tab);
        // set_difference needs both ranges sorted. It also pairs equal elements one to one, so a
        // key listed twice on one side and once on the other shows up as a difference.
        std::sort(catalog.begin(), catalog.end());
        std::sort(registered.begin(), registered.end());
        std::vector<std::string> missing, extra;
        std::set_difference(catalog.begin(), catalog.end(), registered.begin(), registered.end(),
                            std::back_inserter(missing));
        std::set_difference(registered.begin(), registered.end(), catalog.begin(), catalog.end(),
                            std::back_inserter(extra));
        EXPECT_TRUE(missing.empty())
            << tab << " has no generator for " << ::testing::PrintToString(missing);
        EXPECT_TRUE(extra.empty())
            << tab << " registers keys no row has: " << ::testing::PrintToString(extra);
    }
    // The comparison above still passes when a row vanishes from catalog and registry together, or
    // when both lists are empty; the fixed counts catch that. They have to change whenever an oral
    // row is added or removed.
    EXPECT_EQ(registered_keys_of("一年级").size(), 31u);
    EXPECT_EQ(registered_keys_of("二年级").size(), 33u);
}

// Picks the keys whose records must carry a solved line; for the remaining keys the batch test
// demands an empty one.
bool in_first_semester_of_grade_two(const std::string& key) {
    return key.rfind("二年级_上册_", 0) == 0;
}
class LowerBatch : public ::testing::TestWithParam<std::string> {};

TEST_P(LowerBatch, ReturnsOneHundredQuestionsOnTheGradeLayout) {
    const std::string& key = GetParam();
    const Batch batch = run_generator(key, 7);
    EXPECT_EQ(batch.shape, SheetShape::grade);
    EXPECT_EQ(batch.question_count, 100);
    ASSERT_EQ(batch.records.size(), 100u);
    for (std::size_t i = 0; i < batch.records.size(); ++i) {
        const QuestionRecord& record = batch.records[i];
        EXPECT_TRUE(record.expression.empty()) << key;
        EXPECT_FALSE(record.question.empty()) << key;
        EXPECT_FALSE(record.answer.empty()) << key << ": " << record.question;
        if (in_first_semester_of_grade_two(key)) {
            // The kept expression in evaluation form is shown with × for *.
            std::string kept = record.question.substr(0, record.question.size() - 1);
            // × takes several bytes in UTF-8, so it is replaced as a string over its full length.
            // The character check that follows works byte by byte and could not accept it
            // otherwise: "3×5+47" becomes "3*5+47".
            for (auto at = kept.find("×"); at != std::string::npos; at = kept.find("×"))
                kept.replace(at, std::string("×").size(), "*");
            EXPECT_EQ(kept.find_first_not_of("0123456789+-*"), std::string::npos) << kept;
            EXPECT_TRUE(record.question.ends_with("=")) << record.question;
            // For the question "3×5+47=" with answer "62" the solved line has to be "3×5+47=62".
            EXPECT_EQ(record.solved_line, record.question + record.answer);
        } else {
            EXPECT_TRUE(record.solved_line.empty()) << key;
        }
    }
}

// Evaluated while gtest registers the parameterized tests, before any test runs, so the registry
// must already be able to list its keys then.
std::vector<std::string> lower_keys() {
    std::vector<std::string> keys = registered_keys_of("一年级");
    for (std::string& key : registered_keys_of("二年级"))
        keys.push_back(std::move(key));
    return keys;
}

INSTANTIATE_TEST_SUITE_P(AllLowerTypes, LowerBatch, ::testing::ValuesIn(lower_keys()),
                         [](const auto& info) {
                             // gtest accepts only ASCII letters, digits and underscores in these
                             // names, and they must be unique. The name is therefore built from
                             // grade, semester and the key's last segment: a second-grade 上册 key
                             // ending in "_11" becomes "grade2_first_11". Two keys that agree in
                             // all three would clash.
                             const std::string& key = info.param;
                             const bool first = key.find("上册") != std::string::npos;
                             return std::string(key.rfind("一年级", 0) == 0 ? "grade1_"
                                                                            : "grade2_") +
                                    (first ? "first_" : "second_") + key.substr(key.rfind('_') + 1);
                         });

TEST(LowerBatch, SameSeedSameBatch) {
    const std::string key = "二年级_上册_口算练习_2_5的乘加_乘减_11";
    const Batch a = run_generator(key, 42);
    const Batch b = run_generator(key, 42);
    // Has to stop the test on a mismatch, because the loop indexes b by the length of a.
    ASSERT_EQ(a.records.size(), b.records.size());
    for (std::size_t i = 0; i < a.records.size(); ++i)
        EXPECT_EQ(a.records[i].question, b.records[i].question);
}

}  // namespace
}  // namespace qinghe::testing
