// What every row of measure, space, data and the puzzles keeps: its sheet full, in its
// shape, no question twice, each answer in the form its question asks for.
#include <gtest/gtest.h>

#include <set>

#include "core/content_text.h"
#include "form_check.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

// Counts the brackets that hold nothing but spaces, and at least two of them: "(  )" is a blank,
// while "( )", "()" and "(3,4)" are not.
int blanks_in(const std::string& printed) {
    int count = 0;
    for (std::size_t at = 0; (at = printed.find('(', at)) != std::string::npos; ++at) {
        const std::size_t close = printed.find(')', at);
        // Without the npos test an unclosed bracket followed only by spaces would count, because
        // both searches would then return npos and compare equal.
        if (close != std::string::npos && printed.find_first_not_of(' ', at + 1) == close &&
            close - at > 2)
            ++count;
    }
    return count;
}

TEST(MeasureRows, FullSheetsWithoutRepeatsAndAnAnswerForEveryBlank) {
    for (const std::string& key : measure_keys()) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const Batch batch = run_generator(key, seed);
            // These two are ASSERTs because the checks below need a full sheet; a short one ends
            // the whole test at its first key and seed.
            ASSERT_EQ(batch.question_count, 20) << key;
            ASSERT_EQ(batch.records.size(), 20u) << key;
            // Made anew for each batch, so a question may come again under another seed but not
            // twice on one sheet.
            std::set<std::string> seen;
            for (const QuestionRecord& record : batch.records) {
                EXPECT_TRUE(seen.insert(record.question).second) << key << ": " << record.question;
                EXPECT_FALSE(record.answer.empty()) << record.question;
                EXPECT_EQ(one_line_text(record.answer_content), record.answer);
                const std::string kind = kind_of(record);
                if (kind == "判断") {
                    EXPECT_TRUE(record.answer == "√" || record.answer == "×") << record.answer;
                } else if (kind == "选择") {
                    EXPECT_NE(record.question.find("\r\n"), std::string::npos);
                    // The answer is the letter of a choice, so the question has to print that
                    // letter followed by a point and a space.
                    EXPECT_NE(record.question.find(record.answer + ". "), std::string::npos);
                } else if (batch.shape == SheetShape::fill_in && kind == "填空") {
                    // One answer for each blank, in order.
                    int parts = 1;
                    // Parts are one more than the separators: "12；5" has one separator, so two
                    // blanks are expected in the question.
                    for (std::size_t at = 0;
                         (at = record.answer.find("；", at)) != std::string::npos; ++at)
                        ++parts;
                    EXPECT_EQ(blanks_in(record.question), parts)
                        << key << ": " << record.question << " => " << record.answer;
                }
                EXPECT_EQ(check_answer_is_exact(record.answer, 3), "") << record.question;
            }
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
