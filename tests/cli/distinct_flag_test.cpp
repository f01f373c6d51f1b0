// --distinct of qinghe-cli generate and drill, on one sheet and on every sheet of a set.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::lines_of;
using qinghe::testing::run_cli;

// How often each question line stands on each sheet of a text output (sheets of a set
// begin with a "# " line), and whether one ever follows itself.
struct Sheets {
    std::vector<std::map<std::string, int>> times;
    bool neighbours_differ = true;
};

Sheets sheets_of(const std::string& out) {
    Sheets sheets;
    std::string last;
    for (const std::string& line : lines_of(out)) {
        if (line.starts_with("# ") || sheets.times.empty()) {
            sheets.times.emplace_back();
            last.clear();
            if (line.starts_with("# "))
                continue;
        }
        ++sheets.times.back()[line];
        sheets.neighbours_differ = sheets.neighbours_differ && line != last;
        last = line;
    }
    return sheets;
}

TEST(DistinctFlag, EverySheetDealsEachQuestionEvenly) {
    const struct {
        std::vector<std::string> args;
        std::size_t sheets;
        std::size_t questions;  // different ones the row or settings have
        int times;              // how often each stands on a sheet
    } cases[] = {
        {{"generate", "一年级", "2", "--seed", "8"}, 1, 10, 10},
        {{"generate", "一年级", "18", "--sheets", "3", "--seed", "8"}, 3, 45, 2},
        {{"drill", "--numbers", "1", "--ops", "+", "--min", "1", "--max", "5", "--seed", "8"},
         1,
         5,
         20},
        {{"drill", "--numbers", "2", "--ops", "+", "--min", "1", "--max", "10", "--count", "90",
          "--sheets", "2", "--seed", "8"},
         2,
         90,
         1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--distinct", "--format", "text"});
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        const auto run = run_cli(args);
        ASSERT_EQ(run.exit_status, 0) << run.err;
        const Sheets sheets = sheets_of(run.out);
        ASSERT_EQ(sheets.times.size(), c.sheets);
        EXPECT_TRUE(sheets.neighbours_differ);
        for (const auto& times : sheets.times) {
            EXPECT_EQ(times.size(), c.questions);
            for (const auto& [question, count] : times) {
                // 一年级 18 deals 100 of its 45: each twice, ten of them three times.
                if (c.questions == 45)
                    EXPECT_TRUE(count == 2 || count == 3) << question;
                else
                    EXPECT_EQ(count, c.times) << question;
            }
        }
    }
}

TEST(DistinctFlag, WithoutItRowsRepeatAsDrawn) {
    const auto run = run_cli({"generate", "一年级", "18", "--seed", "8", "--format", "text"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const Sheets sheets = sheets_of(run.out);
    ASSERT_EQ(sheets.times.size(), 1u);
    EXPECT_LT(sheets.times[0].size(), 45u) << "100 free draws of 45 questions miss some";
}

}  // namespace
