#pragma once
// Reads a knowledge question back the way a pupil sees it, for tests that recompute its
// answer: the words with each glyph row as "#", each blank as "( )" and each line break as
// "|", the glyph rows themselves, the answers of the key, and for a choice or a pairing its
// options.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/content_text.h"
#include "core/question_model.h"
#include "support/batch_capture.h"

namespace qinghe::testing {

struct Reading {
    std::string kind;  // "判断", "选择", "连线" or "填空"
    std::string text;
    std::vector<std::string> rows;
    std::vector<std::string> answers;
    std::map<std::string, std::string> options;  // a choice's, by letter
};

inline std::vector<std::string> split_answers(const std::string& answer) {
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

inline std::string without_spaces(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        if (text.compare(i, 3, "　") == 0) {
            i += 2;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

inline Reading read_question(const QuestionRecord& record) {
    Reading reading;
    for (const Part& part : record.content) {
        switch (part.kind) {
            case PartKind::symbols:
                reading.rows.push_back(without_spaces(std::string(part.text)));
                reading.text += "#";
                break;
            case PartKind::blank:
                reading.text += "( )";
                break;
            case PartKind::line_break:
                reading.text += "|";
                break;
            case PartKind::fraction:
                reading.text += std::string(part.numerator) + "/" + std::string(part.denominator);
                break;
            default:
                reading.text += without_spaces(std::string(part.text));
        }
    }
    reading.answers = split_answers(record.answer);
    for (std::string_view kind : {"判断", "选择", "连线"})
        if (reading.text.rfind(std::string(kind) + "：", 0) == 0)
            reading.kind = kind;
    if (reading.kind.empty())
        reading.kind = "填空";
    if (reading.kind == "选择") {
        const std::size_t bar = reading.text.rfind('|');
        const std::string tail = reading.text.substr(bar + 1);
        static const std::regex option("([A-D])\\.(.*?)(?=[A-D]\\.|$)");
        for (std::sregex_iterator it(tail.begin(), tail.end(), option), end; it != end; ++it)
            reading.options[(*it)[1]] = (*it)[2];
        // Options drawn as glyphs are the last rows, in their letters' order.
        std::size_t drawn = 0;
        for (const auto& [letter, text] : reading.options)
            drawn += text == "#";
        std::size_t first = reading.rows.size() - drawn;
        for (auto& [letter, text] : reading.options)
            if (text == "#")
                text = reading.rows[first++];
        reading.rows.resize(reading.rows.size() - drawn);
        reading.text = reading.text.substr(0, bar);
    }
    return reading;
}

// The pairs of a 连线 question: each left side with the right side its answer joins it to.
inline std::vector<std::pair<std::string, std::string>> matched_pairs(const Reading& reading) {
    static const std::regex side("(①|②|③|④|⑤|⑥)(.*?)([A-F])\\.(.*?)(?=\\||$)");
    std::map<std::string, std::string> left, right;
    for (std::sregex_iterator it(reading.text.begin(), reading.text.end(), side), end; it != end;
         ++it) {
        left[(*it)[1]] = (*it)[2];
        right[(*it)[3]] = (*it)[4];
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& join : reading.answers) {
        const std::size_t dash = join.find("—");
        pairs.emplace_back(left[join.substr(0, dash)], right[join.substr(dash + 3)]);
    }
    return pairs;
}

inline int count_of(const std::string& row, const std::string& glyph) {
    int count = 0;
    for (std::size_t at = row.find(glyph); at != std::string::npos; at = row.find(glyph, at + 1))
        ++count;
    return count;
}

inline std::vector<std::int64_t> numbers_in(const std::string& text) {
    std::vector<std::int64_t> numbers;
    static const std::regex number("[0-9]+");
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// Every batch of `key` for seeds 1 … `seeds`: 20 questions, none twice, each with its answer,
// passed to `check`.
template <typename Check>
void for_each_question(const std::string& key, int seeds, Check check) {
    for (int seed = 1; seed <= seeds; ++seed) {
        const Batch batch = run_generator(key, static_cast<std::uint64_t>(seed));
        ASSERT_EQ(batch.records.size(), 20u) << key;
        std::set<std::string> seen;
        for (const QuestionRecord& record : batch.records) {
            EXPECT_TRUE(seen.insert(content_key(record.content)).second)
                << key << " seed " << seed << ": " << record.question;
            ASSERT_FALSE(record.answer.empty()) << record.question;
            check(record, read_question(record));
        }
    }
}

}  // namespace qinghe::testing
