#pragma once
// What every number-concept row's test checks, and the readers the tests recompute answers
// with: a sheet of its count, no question twice, blanks as wide as their answers, and every
// kind of exercise the row names appearing over the seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/content_text.h"
#include "core/question_model.h"
#include "core/rational.h"
#include "support/batch_capture.h"

namespace qinghe::testing {

inline constexpr int kConceptSeeds = 60;

// The kind of exercise a question is by the start of its one-line text (a stacked
// fraction's numerator may begin the printed one): 判断, 选择, 比大小, 连线 or 填空.
inline std::string kind_of(const std::string& one_line) {
    for (const char* kind : {"判断", "选择", "比大小", "连线"})
        if (one_line.starts_with(std::string(kind) + "："))
            return kind;
    return "填空";
}

// One question as its test reads it: the one-line question and answer.
struct Item {
    std::string question;
    std::string answer;
    std::string kind;
};

// Checks the sheet invariants of `key` over the seeds and calls `check` on every question.
inline void check_row(const std::string& key, const std::set<std::string>& kinds,
                      const std::function<void(const Item&)>& check) {
    std::set<std::string> seen_kinds;
    for (std::uint64_t seed = 1; seed <= kConceptSeeds; ++seed) {
        const Batch batch = run_generator(key, seed);
        ASSERT_EQ(batch.records.size(), 20u) << key;
        ASSERT_EQ(batch.question_count, 20) << key;
        std::set<std::string> questions;
        for (const QuestionRecord& record : batch.records) {
            EXPECT_TRUE(questions.insert(record.question).second)
                << key << " repeats " << record.question;
            for (const Part& part : record.content) {
                if (part.kind == PartKind::blank) {
                    EXPECT_GE(part.width, display_columns(part.answer))
                        << key << ": " << record.question;
                }
            }
            EXPECT_FALSE(record.answer.empty()) << key << ": " << record.question;
            const std::string one_line = one_line_text(record.content);
            const Item item{one_line, one_line_text(record.answer_content), kind_of(one_line)};
            seen_kinds.insert(item.kind);
            check(item);
        }
    }
    EXPECT_EQ(seen_kinds, kinds) << key;
}

// The parts of an answer, split at "；".
inline std::vector<std::string> answers_of(const std::string& answer) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = answer.find("；", start);
        parts.push_back(answer.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + std::string("；").size();
    }
}

// A decimal's exact value from its digits ("-3.05"), by the test's own reading.
inline Fraction value_of(const std::string& digits) {
    std::int64_t units = 0, scale = 1;
    bool after_point = false;
    for (char c : digits) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (c < '0' || c > '9')
            continue;
        units = units * 10 + (c - '0');
        if (after_point)
            scale *= 10;
    }
    return Fraction(digits.starts_with("-") ? -units : units, scale);
}

// The choice the answer letter names, from the one-line question's "A.x B.y" list.
inline std::string chosen(const Item& item) {
    const std::string letter = item.answer;
    const std::size_t at = item.question.find(letter + ".", item.question.find(")"));
    if (at == std::string::npos)
        return {};
    std::size_t end = at + 2;
    while (end < item.question.size() &&
           !(item.question[end] >= 'A' && item.question[end] <= 'D' &&
             end + 1 < item.question.size() && item.question[end + 1] == '.'))
        ++end;
    return item.question.substr(at + 2, end - at - 2);
}

// The choices in the order shown.
inline std::vector<std::string> choices_of(const Item& item) {
    std::vector<std::string> choices;
    const std::size_t stem_end = item.question.find(")");
    for (const char* letter : {"A", "B", "C", "D"}) {
        Item probe = item;
        probe.answer = letter;
        if (item.question.find(std::string(letter) + ".", stem_end) != std::string::npos)
            choices.push_back(chosen(probe));
    }
    return choices;
}

}  // namespace qinghe::testing
