/*
 * Tries each record against each shape of its type, and fails both for records that fit nothing
 * and for shapes that no record met. The compiled patterns and the `seen` counters run parallel to
 * type.shapes, so one index serves all three.
 */
#include "question_shapes.h"

#include <gtest/gtest.h>

namespace qinghe::testing {

void expect_shapes(const TypeShapes& type, const std::vector<QuestionRecord>& records) {
    ASSERT_FALSE(records.empty()) << type.key;
    std::vector<std::regex> patterns;
    for (const Shape& shape : type.shapes)
        patterns.emplace_back(shape.pattern);
    std::vector<int> seen(type.shapes.size(), 0);
    int misfits = 0;
    for (const QuestionRecord& record : records) {
        bool fits = false;
        for (std::size_t s = 0; s < type.shapes.size(); ++s) {
            std::smatch match;
            if (!std::regex_match(record.question, match, patterns[s]))
                continue;
            std::vector<int> numbers;
            // Group 0 is the whole match, so the numbers start at group 1. Each group must capture
            // digits, since stoi throws on empty text.
            for (std::size_t g = 1; g < match.size(); ++g)
                numbers.push_back(std::stoi(match[g]));
            // The search goes on after a fit, so a record counts for each shape it satisfies when
            // shapes overlap.
            if (type.shapes[s].holds(numbers, record.answer)) {
                fits = true;
                ++seen[s];
            }
        }
        // Every misfit is counted but only the first five are printed, which keeps a broken
        // generator from flooding the log.
        if (!fits && ++misfits <= 5) {
            ADD_FAILURE() << type.key << ": " << record.question << " answered " << record.answer
                          << " fits no shape";
        }
    }
    EXPECT_EQ(misfits, 0) << type.key;
    for (std::size_t s = 0; s < type.shapes.size(); ++s) {
        EXPECT_GT(seen[s], 0) << type.key << ": shape '" << type.shapes[s].name << "' never made";
    }
}

}  // namespace qinghe::testing
