/*
 * Judges generated questions against tables of forms. expect_batches_fit gathers the seeded
 * batches, check_shapes joins each question and answer into one text and tries the forms in order,
 * and Captures turns the matched groups into numbers for a form's condition.
 */
#include "upper_batch_support.h"

#include <gtest/gtest.h>

#include <regex>

namespace qinghe::testing {

// Throws when the group is empty or does not start with a number, and for a group the pattern
// lacks.
std::int64_t Captures::operator[](int group) const {
    return std::stoll(text(group));
}

std::int64_t Captures::scaled(int group, int places) const {
    const std::string& value = text(group);
    const auto point = value.find('.');
    std::string digits = value.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : value.substr(point + 1);
    // Extra places throw instead of being cut off, which would hide a wrong digit.
    if (static_cast<int>(fraction.size()) > places)
        throw std::invalid_argument("more places than expected in " + value);
    // Padding and joining text avoids floating point and keeps the sign: -0.5 with places 2
    // becomes "-050", which is -50.
    fraction.append(places - fraction.size(), '0');
    return std::stoll(digits + fraction);
}

ShapeReport check_shapes(const std::vector<QuestionRecord>& records,
                         const std::vector<QuestionShape>& shapes) {
    std::vector<std::regex> patterns;
    for (const auto& shape : shapes)
        patterns.emplace_back(shape.pattern);
    ShapeReport report;
    report.seen.assign(shapes.size(), 0);
    for (const auto& record : records) {
        const std::string subject = record.question + " ⇒ " + record.answer;
        bool credited = false;
        for (std::size_t i = 0; i < shapes.size() && !credited; ++i) {
            std::smatch match;
            if (!std::regex_match(subject, match, patterns[i]))
                continue;
            std::vector<std::string> groups;
            for (std::size_t g = 1; g < match.size(); ++g)
                groups.push_back(match[g].str());
            // A matching pattern whose condition fails is not the end: later forms are still
            // tried.
            if (shapes[i].holds(Captures(std::move(groups)))) {
                ++report.seen[i];
                credited = true;
            }
        }
        // Only the first five texts are kept.
        if (!credited && report.failures.size() < 5)
            report.failures.push_back(subject);
    }
    return report;
}

void expect_batches_fit(const std::string& key, const std::vector<QuestionShape>& shapes,
                        int batches) {
    std::vector<QuestionRecord> all;
    for (int seed = 1; seed <= batches; ++seed) {
        // Seeds are fixed multiples, so a failing batch can be made again.
        Batch batch = run_generator(key, 7919u * seed);
        ASSERT_EQ(batch.records.size(), 100u) << key;
        all.insert(all.end(), batch.records.begin(), batch.records.end());
    }
    const ShapeReport report = check_shapes(all, shapes);
    for (const auto& failure : report.failures)
        ADD_FAILURE() << key << ": " << failure;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_GT(report.seen[i], 0) << key << ": never saw " << shapes[i].name;
}

bool plain_decimal_text(const std::string& text) {
    static const std::regex plain(R"(-?\d+(\.\d*[1-9])?)");
    // The pattern admits leading zeros, so they are refused here: "0" and "0.5" pass, "007" does
    // not.
    return std::regex_match(text, plain) && (text.size() == 1 || text[0] != '0' || text[1] == '.');
}

}  // namespace qinghe::testing
