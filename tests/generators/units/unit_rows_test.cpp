// The 单位换算 rows as the dispatch runs them: full sheets, every unit pair in use, about a
// third of the comparisons "=".

#include "generators/units/unit_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "catalog/catalog.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

std::string key_of(const UnitCatalogRow& row) {
    // A row without a catalog entry gets a readable placeholder, which then also appears in the
    // trace of the failure.
    return row_generator_key(row.tab_title, row.serial).value_or("<no catalog row>");
}

TEST(UnitRows, SheetsOfOneHundredUseEveryPairAndCompareEquallyAThirdOfTheTime) {
    ASSERT_EQ(unit_catalog_rows().size(), 22u);
    for (const UnitCatalogRow& row : unit_catalog_rows()) {
        // Adds the row's key to the failure messages inside this loop, many of which do not name
        // the row themselves.
        SCOPED_TRACE(key_of(row));
        // Counts for each pair the questions that show both its units, added up over all seeds,
        // since one sheet need not use every pair.
        std::vector<int> pair_uses(row.row.pairs.size());
        int comparisons = 0, equal = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const Batch batch = run_generator(key_of(row), seed);
            ASSERT_EQ(batch.records.size(), 100u);
            EXPECT_EQ(batch.question_count, 100);
            EXPECT_EQ(batch.shape, SheetShape::grade);
            // Every row holds more than 100 different questions: none comes twice.
            std::set<std::string> dealt;
            for (const QuestionRecord& record : batch.records)
                dealt.insert(record.question);
            EXPECT_EQ(dealt.size(), 100u) << "seed " << seed;
            for (const QuestionRecord& record : batch.records) {
                for (std::size_t p = 0; p < row.row.pairs.size(); ++p) {
                    const UnitPair& pair = unit_pair(row.row.pairs[p]);
                    // "分" is also the first character of "分米": look for the unit after a
                    // digit or a blank.
                    const auto shows = [&](std::string_view unit) {
                        // Goes through all occurrences of the unit, because the first may be part
                        // of a longer name while a later one stands alone.
                        for (std::size_t at = record.question.find(unit); at != std::string::npos;
                             at = record.question.find(unit, at + 1)) {
                            const std::string after = record.question.substr(at + unit.size());
                            // A unit at the very start of the text gets a space as its neighbour,
                            // which is neither a digit nor a bracket, so it does not count.
                            const char before = at > 0 ? record.question[at - 1] : ' ';
                            // The unit has to end here: at the end of the text, or before "=", a
                            // space, a sign or the next number, as 元 does in "1元5角". In "3分米" the
                            // 分 is followed by the first byte of 米 and is passed over.
                            const bool whole = after.empty() || after[0] == '=' ||
                                               after[0] == ' ' || after[0] == '+' ||
                                               after[0] == '-' || std::isdigit(after[0]);
                            if ((std::isdigit(before) || before == ')') && whole)
                                return true;
                        }
                        return false;
                    };
                    // Both units must show, since one alone could also come from another pair that
                    // shares it. The bool adds 0 or 1.
                    pair_uses[p] += shows(pair.large) && shows(pair.small);
                }
                if (row.row.task == UnitTask::compare) {
                    ++comparisons;
                    equal += record.answer == "=";
                }
            }
        }
        for (std::size_t p = 0; p < pair_uses.size(); ++p)
            EXPECT_GT(pair_uses[p], 0) << unit_pair(row.row.pairs[p]).large;
        // Rows of other tasks have no comparisons and skip the share check, which 0 could not
        // pass.
        if (comparisons > 0) {
            // The limits leave room around a third. A comparison row has 20 × 100 = 2000
            // questions, so more than 500 and fewer than 840 must be "=".
            EXPECT_GT(equal, comparisons / 4);
            EXPECT_LT(equal, comparisons * 42 / 100);
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
