// --xls and --pdf of qinghe-cli drill and generate: the files are written before anything
// is printed, and a file that cannot be written fails the whole command.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::run_cli;
namespace fs = std::filesystem;

// Gives each test a scratch folder and removes it afterwards with whatever was written. The
// process id in the name keeps test processes that run side by side apart. Tests in one process
// reuse the same path, so the removal in TearDown is what lets the next test start from an empty
// folder, which the is_empty check below depends on.
class ExportFlags : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("qinghe-export-flags-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }

    // Returns at most the first `bytes` bytes, read in binary mode so that signatures arrive
    // unchanged. The buffer is cut to gcount(), so a short file gives a shorter string and a file
    // that cannot be opened gives an empty one. Either then fails the comparison in the caller.
    static std::string head(const std::string& file, std::size_t bytes) {
        std::ifstream in(file, std::ios::binary);
        std::string text(bytes, '\0');
        in.read(text.data(), static_cast<std::streamsize>(bytes));
        text.resize(static_cast<std::size_t>(in.gcount()));
        return text;
    }

    fs::path folder_;
};

TEST_F(ExportFlags, AFileNameThatIsNotUtf8IsRefusedAndNoFileIsWritten) {
    // Each name breaks UTF-8 in another way: FF is not a UTF-8 byte at all, C0 AF is an overlong
    // form of '/', ED A0 80 encodes the surrogate U+D800, and F4 90 80 80 encodes U+110000, one
    // past the last code point.
    const std::string names[] = {"a\xFF.pdf", "b\xC0\xAF.pdf", "c\xED\xA0\x80.pdf",
                                 "d\xF4\x90\x80\x80.pdf"};
    for (const std::string& name : names) {
        for (const char* flag : {"--pdf", "--xls"}) {
            const auto run = run_cli({"drill", "--seed", "1", flag, (folder_ / name).string()});
            EXPECT_EQ(run.exit_status, 2) << flag << " " << name;
            EXPECT_NE(run.err.find(std::string(flag) + " needs a file name in UTF-8"),
                      std::string::npos)
                << run.err;
            EXPECT_TRUE(run.out.empty());
            // The folder is shared by all rounds of both loops, so a file left by one run would
            // also show in the rounds after it.
            EXPECT_TRUE(fs::is_empty(folder_)) << flag << " " << name;
        }
    }
    // A UTF-8 name beyond ASCII is written under exactly that name.
    const std::string name = "练习 𠮷.pdf";
    // The name mixes three-byte characters, a space and 𠮷, which lies outside the Basic
    // Multilingual Plane and takes four bytes in UTF-8.
    const auto run = run_cli({"drill", "--seed", "1", "--pdf", path(name.c_str())});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(head(path(name.c_str()), 5), "%PDF-");
}

// The compound-document signature of a real .xls, and a PDF header.
const std::string kCompoundSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

TEST_F(ExportFlags, DrillAndGenerateWriteBothFiles) {
    const struct {
        std::vector<std::string> command;
    } cases[] = {
        {{"drill", "--count", "30", "--per-column", "10", "--seed", "3"}},
        {{"generate", "六年级", "2", "--seed", "3"}},
    };
    for (const auto& c : cases) {
        auto args = c.command;
        // One flag takes its file as a separate argument and the other after "=", so both
        // spellings are covered. --format has to be given here: with a file flag alone the
        // questions are not printed, and the check for non-empty output would fail.
        args.insert(args.end(),
                    {"--xls", path("sheet.xls"), "--pdf=" + path("sheet.pdf"), "--format", "text"});
        const auto run = run_cli(args);
        ASSERT_EQ(run.exit_status, 0) << c.command[0] << ": " << run.err;
        EXPECT_FALSE(run.out.empty()) << c.command[0];
        EXPECT_EQ(head(path("sheet.xls"), 8), kCompoundSignature) << c.command[0];
        EXPECT_EQ(head(path("sheet.pdf"), 5), "%PDF-") << c.command[0];
        // Both files go before the next command runs, otherwise generate could pass on the files
        // drill left behind.
        fs::remove(path("sheet.xls"));
        fs::remove(path("sheet.pdf"));
    }
}

TEST_F(ExportFlags, UnwritableFileFailsWithAMessageAndPrintsNothing) {
    // SetUp creates only the scratch folder itself, so this subfolder does not exist and the file
    // cannot be created in it.
    const auto missing_folder = path("no-such-folder/sheet.xls");
    for (const char* command : {"drill", "generate"}) {
        std::vector<std::string> args{command};
        // drill runs without positional arguments, while generate would be refused for lacking a
        // row before the file mattered.
        if (std::string(command) == "generate")
            args.insert(args.end(), {"一年级", "18"});
        args.insert(args.end(), {"--xls", missing_folder});
        const auto run = run_cli(args);
        EXPECT_EQ(run.exit_status, 2) << command;
        EXPECT_TRUE(run.out.empty()) << command;
        EXPECT_NE(run.err.find(missing_folder), std::string::npos) << run.err;
    }
}

// Covers a flag at the end of the line with no value, one flag given twice with different files,
// and two different flags that name the same file, where one export would overwrite the other.
TEST_F(ExportFlags, MissingOrRepeatedFileNamesAreRefused) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"drill", "--xls"},
          std::vector<std::string>{"drill", "--pdf", path("a.pdf"), "--pdf", path("b.pdf")},
          std::vector<std::string>{"generate", "一年级", "18", "--xls", path("same"), "--pdf",
                                   path("same")}}) {
        const auto run = run_cli(args);
        EXPECT_EQ(run.exit_status, 2) << args.back();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
