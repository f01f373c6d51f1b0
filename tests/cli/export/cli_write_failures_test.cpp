// The files of qinghe-cli when writing them fails: --xls and --pdf together are written both
// or neither, an old file at either name is left as it was, and a full disk says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/export/cli_without_printer.h"
#include "worksheet/export/tool_runner.h"

namespace qinghe {
namespace {

using testing::TempDir;

std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(CliWriteFailures, TheWorkbookAndThePdfAreWrittenBothOrNeither) {
    struct Case {
        const char* flag_that_fails;
        const char* flag_that_could;
        const char* said;
    };
    const Case cases[] = {
        {"--pdf", "--xls", "the workbook"},
        {"--xls", "--pdf", "the PDF"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string kept = dir.file("kept");
        testing::write_text(kept, "old");
        for (const std::vector<std::string>& set :
             {std::vector<std::string>{}, std::vector<std::string>{"--sheets", "3"}}) {
            std::vector<std::string> args = {"drill",
                                             "--count",
                                             "20",
                                             c.flag_that_could,
                                             kept,
                                             c.flag_that_fails,
                                             dir.file("no-folder/file")};
            args.insert(args.end(), set.begin(), set.end());
            const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
            EXPECT_EQ(run.exit_status, 2) << run.output;
            EXPECT_NE(run.output.find(std::string(c.said) + " " + kept + " was not written either"),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(testing::read_text(kept), "old") << c.flag_that_could;
            EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"kept"});
        }
    }
}

// A disk of its own, full from the start: a small memory file system mounted in a user
// and mount namespace of the test's own.
TEST(CliWriteFailures, AFullDiskIsNamedAndLeavesNothing) {
    TempDir dir;
    const std::string script =
        "mount -t tmpfs -o size=8k tmpfs \"$1\" || exit 77\n"
        "\"$2\" drill --count 100 --format text \"$3\" \"$1/sheet\" > /dev/null\n"
        "status=$?\n"
        "ls -A \"$1\"\n"
        "exit $status\n";
    for (const char* flag : {"--xls", "--pdf"}) {
        const testing::ToolRun run =
            testing::run_tool({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                               script, "sh", dir.path().string(), testing::kCliBinary, flag},
                              60, {"CUPS_SERVER=" + dir.file("no-cupsd.sock")});
        if (run.exit_status == 77 || run.exit_status == -1 ||
            run.output.find("unshare:") != std::string::npos)
            GTEST_SKIP() << "no user and mount namespaces here: " << run.output;
        EXPECT_EQ(run.exit_status, 2) << run.output;
        EXPECT_NE(run.output.find(": the disk is full\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Unknown error"), std::string::npos) << run.output;
        // Nothing listed: no file, no temporary beside it.
        EXPECT_EQ(run.output.find("sheet"), run.output.rfind("sheet")) << run.output;
    }
}

}  // namespace
}  // namespace qinghe
