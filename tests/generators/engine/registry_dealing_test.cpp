// 题目不重复 over every registered row: the caller's dealing reaches each generator, no
// question comes twice while the row has enough, and the row's spread of questions stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "core/content_text.h"
#include "core/question_model.h"

namespace qinghe {
namespace {

const GeneratorRegistry& registry() {
    static const GeneratorRegistry all = make_generator_registry();
    return all;
}

// Written rows print their questions in columns; their one-line form names them.
// A question as distinct dealing knows it: its words, and its pictures' parameters.
std::string question_of(const QuestionRecord& record) {
    return one_line_text(record.content) +
           content_key(record.content).substr(printed_text(record.content).size());
}

Batch batch_of(const std::string& key, std::uint64_t seed, Dealing dealing) {
    RandomEngine random(seed);
    QuestionRecord family_record;
    return (*registry().find(key))(random, family_record, dealing);
}

constexpr std::uint64_t kSeeds = 24;

// Rows made of parts deal each part on its own: the questions of each part's length.
std::size_t part_length(const std::string& key, std::size_t batch_size) {
    static const std::map<std::string, std::size_t> kParts = {
        {"二年级_下册_口算练习_表内除法_一__57", 50}};
    const auto found = kParts.find(key);
    return found == kParts.end() ? batch_size : found->second;
}

struct PartTally {
    std::map<std::string, int> times;
    bool neighbours_differ = true;
};

// A part that repeats a question must have dealt every question it has (the union over
// many seeds), each as often as any other give or take one, never twice in a row.
TEST(RegistryDealing, DistinctBatchesRepeatOnlyOnceTheRowIsDealtOut) {
    for (const std::string& key : registry().keys()) {
        SCOPED_TRACE(key);
        std::map<std::size_t, std::set<std::string>> known;  // by part
        std::vector<std::map<std::size_t, PartTally>> tallies;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const Batch batch = batch_of(key, seed, Dealing::distinct);
            ASSERT_FALSE(batch.records.empty());
            const std::size_t length = part_length(key, batch.records.size());
            std::map<std::size_t, PartTally> parts;
            for (std::size_t i = 0; i < batch.records.size(); ++i) {
                const std::string question = question_of(batch.records[i]);
                PartTally& part = parts[i / length];
                ++part.times[question];
                known[i / length].insert(question);
                if (i % length > 0 && question == question_of(batch.records[i - 1]))
                    part.neighbours_differ = false;
            }
            tallies.push_back(std::move(parts));
        }
        for (std::size_t s = 0; s < tallies.size(); ++s) {
            for (const auto& [place, part] : tallies[s]) {
                int fewest = 1 << 30;
                int most = 0;
                for (const auto& entry : part.times) {
                    fewest = std::min(fewest, entry.second);
                    most = std::max(most, entry.second);
                }
                if (most == 1)
                    continue;
                SCOPED_TRACE("seed " + std::to_string(s + 1) + ", part " + std::to_string(place));
                EXPECT_EQ(part.times.size(), known[place].size()) << "repeats too early";
                EXPECT_LE(most - fewest, 1);
                if (known[place].size() > 1) {
                    EXPECT_TRUE(part.neighbours_differ);
                }
            }
        }
    }
}

// Off by default: the batch of a seed is the one made without saying how to deal.
TEST(RegistryDealing, AsDrawnIsTheDefault) {
    for (const std::string& key : registry().keys()) {
        RandomEngine random(7);
        QuestionRecord family_record;
        const Batch plain = (*registry().find(key))(random, family_record);
        const Batch as_drawn = batch_of(key, 7, Dealing::as_drawn);
        ASSERT_EQ(plain.records.size(), as_drawn.records.size()) << key;
        for (std::size_t i = 0; i < plain.records.size(); ++i)
            ASSERT_EQ(plain.records[i].question, as_drawn.records[i].question) << key;
    }
}

// The question text without its numbers: which form a question is.
std::string shape_of(const std::string& question) {
    std::string shape;
    for (const char c : question) {
        if (c < '0' || c > '9')
            shape.push_back(c);
    }
    return shape;
}

// Where a row has questions enough, dealing distinct keeps its forms' shares: it only
// refuses repeats, which trims the few questions a row draws very often (a form with ten
// questions and a third of the draws), so the shares move by a few hundredths at most.
TEST(RegistryDealing, FormSharesStayWhereTheRowHasQuestionsEnough) {
    for (const std::string& key : registry().keys()) {
        SCOPED_TRACE(key);
        std::map<std::string, double> as_drawn;
        std::map<std::string, double> distinct;
        double questions = 0;
        bool repeats = false;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            for (const QuestionRecord& record : batch_of(key, seed, Dealing::as_drawn).records) {
                as_drawn[shape_of(question_of(record))] += 1;
                questions += 1;
            }
            std::set<std::string> seen;
            for (const QuestionRecord& record : batch_of(key, seed, Dealing::distinct).records) {
                distinct[shape_of(question_of(record))] += 1;
                repeats = !seen.insert(question_of(record)).second || repeats;
            }
        }
        if (repeats)
            continue;      // dealt out evenly instead: see the test above
        double moved = 0;  // total variation distance of the shares
        for (const auto& [shape, times] : as_drawn)
            moved += std::abs(times - distinct[shape]) / questions / 2;
        for (const auto& [shape, times] : distinct)
            moved += as_drawn.contains(shape) ? 0 : times / questions / 2;
        EXPECT_LT(moved, 0.08);
    }
}

// The rows with fewer than 100 different questions (the README lists them): each figure is
// every question the row can make, and every other row has at least 100.
TEST(RegistryDealing, RowsWithFewerThanAHundredQuestions) {
    const std::map<std::string, std::size_t> kFewer = {
        {"一年级_上册_口算练习_10以内减法_6", 55},
        {"一年级_上册_口算练习_1_5的认识和加减法_4", 40},
        {"一年级_上册_口算练习_20以内的进位加法_18", 45},
        {"一年级_上册_口算练习_5_4_3_2加几_17", 56},
        {"一年级_上册_口算练习_5以内的减法_3", 15},
        {"一年级_上册_口算练习_5以内的加法_2", 10},
        {"一年级_上册_口算练习_5以内的数比大小_1", 25},
        {"一年级_上册_口算练习_6_10的加法_5", 35},
        {"一年级_上册_口算练习_8_7_6加几_16", 45},
        {"一年级_上册_口算练习_9加几_15", 17},
        {"一年级_上册_口算练习_十加几与相应的减法_11", 28},
        {"一年级_上册_口算练习_十几加几与相应的减法_12", 90},
        {"一年级_下册_口算练习_20以内的退位减法_64", 45},
        {"一年级_下册_口算练习_十几减5_4_3_2_63", 14},
        {"一年级_下册_口算练习_十几减8_7_6_62", 30},
        {"一年级_下册_口算练习_十几减9_61", 10},
        {"一年级_下册_口算练习_整十数加_减整十数_68", 81},
        {"三年级_下册_口算练习_与11的乘法_70", 89},
        {"三年级_下册_口算练习_几十五的乘法_71", 9},
        {"二年级_上册_口算练习_2_3_4的乘法口诀_10", 16},
        {"二年级_上册_口算练习_5的乘法口诀_9", 9},
        {"二年级_上册_口算练习_6的乘法口诀_12", 11},
        {"二年级_上册_口算练习_7的乘法口诀_15", 13},
        {"二年级_上册_口算练习_8的乘法口诀_17", 15},
        {"二年级_上册_口算练习_9的乘法口诀_19", 17},
        {"二年级_上册_口算练习_表内乘法_一__14", 36},
        {"二年级_上册_口算练习_表内乘法_二__21", 81},
        {"二年级_下册_口算练习_用2_6的乘法口诀求商_56", 36},
        {"二年级_下册_口算练习_用7_8的乘法口诀求商_58", 16},
        {"二年级_下册_口算练习_用9的乘法口诀求商_59", 9},
        {"二年级_下册_口算练习_表内除法_二__60", 81},
        {"四年级_上册_口算练习_口算除法_5", 64},
        {"学龄前_学龄前_口算练习_5以内的减法_3", 15},
        {"学龄前_学龄前_口算练习_5以内的加减法_4", 45},
        {"学龄前_学龄前_口算练习_5以内的加法_2", 10},
        {"学龄前_学龄前_口算练习_5以内的数比大小_1", 36},
        {"学龄前_学龄前_口算练习_6_10的减法_6", 40},
        {"学龄前_学龄前_口算练习_6_10的加法_5", 35},
        {"学龄前_学龄前_口算练习_十加几与相应的减法_11", 36},
    };
    for (const std::string& key : registry().keys()) {
        std::set<std::string> questions;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            for (const QuestionRecord& record : batch_of(key, seed, Dealing::distinct).records)
                questions.insert(question_of(record));
        }
        const auto listed = kFewer.find(key);
        if (listed == kFewer.end())
            EXPECT_GE(questions.size(), 100u) << key;
        else
            EXPECT_EQ(questions.size(), listed->second) << key;
    }
}

}  // namespace
}  // namespace qinghe
