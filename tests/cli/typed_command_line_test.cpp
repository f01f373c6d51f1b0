// qinghe-cli as a person types it: hints for mistyped words, rows by name, full-width digits,
// and what the files options leave on the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using qinghe::testing::lines_of;
using qinghe::testing::occurrences;
using qinghe::testing::run_cli;
namespace fs = std::filesystem;

TEST(TypedCommandLine, AMistypedWordIsRefusedWithTheNearestKnownOne) {
    struct Case {
        std::vector<std::string> args;
        std::string hint;  // empty: nothing is near enough to suggest
    };
    // The cases cover swapped letters (lsit), a lost letter (genrate), a wrong character in a key,
    // and a serial with its digits turned round, 81 for 18. For "--formt=text" the suggestion is
    // the option's name without the value. The last three are too far from any known word and must
    // get no suggestion, since a poor guess would mislead.
    const Case cases[] = {
        {{"lsit"}, "; did you mean 'list'?"},
        {{"genrate", "1", "18"}, "; did you mean 'generate'?"},
        {{"generate", "1", "18", "--formt", "text"}, "; did you mean '--format'?"},
        {{"generate", "1", "18", "--formt=text"}, "; did you mean '--format'?"},
        {{"generate", "1", "18", "--shets", "3"}, "; did you mean '--sheets'?"},
        {{"drill", "--numbres", "3"}, "; did you mean '--numbers'?"},
        {{"drill", "--pfd", "x.pdf"}, "; did you mean '--pdf'?"},
        {{"list", "--grde", "1"}, "; did you mean '--grade'?"},
        {{"generate", "一年级_上册_口算练习_20以内的进位加发_18"},
         "; did you mean '一年级_上册_口算练习_20以内的进位加法_18'?"},
        {{"generate", "一年级_上册_口算练习_20以内的进位加法_81"},
         "; did you mean '一年级_上册_口算练习_20以内的进位加法_18'?"},
        {{"generate", "一年及", "18"}, "; did you mean '一年级'?"},
        {{"list", "--grade", "二年"}, "; did you mean '二年级'?"},
        {{"generate", "一年级", "20以内的进位加"}, "; did you mean '20以内的进位加法'?"},
        {{"frobnicate"}, ""},
        {{"generate", "1", "18", "--colour"}, ""},
        {{"generate", "totally_unknown"}, ""},
    };
    for (const Case& c : cases) {
        const auto run = run_cli(c.args);
        EXPECT_EQ(run.exit_status, 2) << c.args.front() << " " << c.args.back();
        EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
        // Only the first line of standard error is examined, so the hint has to stand in the
        // message itself. The test for empty output guards the index, because [0] on an empty
        // vector is undefined.
        const std::string first_line = lines_of(run.err).empty() ? "" : lines_of(run.err)[0];
        // A missing hint is checked by the words "did you mean" alone, so any suggestion fails the
        // case, whatever it names.
        if (c.hint.empty())
            EXPECT_EQ(first_line.find("did you mean"), std::string::npos) << first_line;
        else
            EXPECT_NE(first_line.find(c.hint), std::string::npos) << first_line;
    }
}

// Every option a command's help names is found again from its name with one letter lost,
// whichever table of the command reads it.
TEST(TypedCommandLine, EveryOptionOfTheHelpIsSuggested) {
    // An option's line of the help: "  --seed S ..." or "  -h, --help ...".
    const std::regex option(R"(^ +(-h, )?(--[a-z][a-z-]+))");
    // generate carries a valid row, so that the mistyped option is the only thing wrong with the
    // line. Help is asked for with the first word alone.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"drill"}, std::vector<std::string>{"generate", "1", "18"},
          std::vector<std::string>{"list"}}) {
        const std::string help = run_cli({command.front(), "--help"}).out;
        std::set<std::string> names;
        for (const std::string& line : lines_of(help)) {
            std::smatch match;
            // Group 2 is the long name, group 1 the optional "-h, " before it. The set keeps a
            // name once even if the help describes it on several lines, as it may for one with
            // several values.
            if (std::regex_search(line, match, option))
                names.insert(match[2].str());
        }
        // A changed help layout that the pattern no longer reads would leave no names and nothing
        // to test, so a minimum is asserted.
        ASSERT_GE(names.size(), 3u) << command.front();
        for (const std::string& name : names) {
            auto args = command;
            args.push_back(name.substr(0, name.size() - 1));  // "--forma"
            const auto run = run_cli(args);
            // The shortened word must be refused, not accepted as an abbreviation of the option.
            EXPECT_EQ(run.exit_status, 2) << name;
            // The closing quote is part of the search, so a suggestion of a longer option that
            // merely starts with the same letters does not count.
            EXPECT_NE(run.err.find("did you mean '" + name + "'"), std::string::npos)
                << command.front() << " " << name << ": " << run.err;
        }
    }
}

TEST(TypedCommandLine, ARowIsNamedByStageAndNameOrByFullWidthDigits) {
    // A name no other row of the stage has (20以内的进位加法 is also a word-problem row's).
    const std::string by_serial =
        run_cli({"generate", "一年级", "13", "--seed", "7", "--format", "text"}).out;
    // The other runs are compared with this output, so it is first shown to be a full sheet: two
    // empty outputs would be equal as well.
    ASSERT_EQ(lines_of(by_serial).size(), 100u);
    // The row is named by its title, by full-width digits for stage, serial and seed, and by
    // options joined with "=". The seed is 7 in all of them, so any difference in the output means
    // that an argument was read differently.
    const std::vector<std::vector<std::string>> same_row = {
        {"generate", "一年级", "11~20的简单加减混合", "--seed", "7", "--format", "text"},
        {"generate", "１", "１３", "--seed", "７", "--format", "text"},
        {"generate", "1", "13", "--seed=7", "--format=text"},
    };
    for (const auto& args : same_row) {
        const auto run = run_cli(args);
        EXPECT_EQ(run.exit_status, 0) << args[2] << ": " << run.err;
        EXPECT_EQ(run.out, by_serial) << args[2];
    }
    // Two rows named alike that both make sheets are told apart by their serials.
    const auto alike = run_cli({"generate", "五年级", "小数乘整数", "--seed", "3"});
    // Choosing one of the two rows silently could print the wrong sheet, so the command stops and
    // asks for the serial.
    EXPECT_EQ(alike.exit_status, 2);
    EXPECT_TRUE(alike.out.empty());
    EXPECT_NE(alike.err.find("give the serial instead of the name"), std::string::npos)
        << alike.err;
    // Full-width brackets of a Chinese input method name the row with ASCII ones.
    const auto bracketed = run_cli({"generate", "二年级", "两位数加两位数（进位）", "--seed", "3"});
    // The name is typed with full-width brackets and must reach row 2, checked by comparing the
    // whole output with that of the serial under the same seed.
    ASSERT_EQ(bracketed.exit_status, 0) << bracketed.err;
    EXPECT_EQ(bracketed.out, run_cli({"generate", "二年级", "2", "--seed", "3"}).out);
    // Full-width digits count everywhere a number is read.
    EXPECT_EQ(run_cli({"drill", "--count", "２０", "--seed", "1", "--format", "text"}).out,
              run_cli({"drill", "--count", "20", "--seed", "1", "--format", "text"}).out);
}

TEST(TypedCommandLine, ANameSeveralRowsShareIsRefusedWithTheirSerials) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The refusal of 连加 lists each serial with semester and category, which is what lets the
    // reader choose between rows of one name. 山 gets the same message by name as by its serial 52,
    // so finding a row and having a generator for it are separate steps.
    const Case cases[] = {
        // rows 8 and 55 both have a generator
        {{"generate", "一年级", "连加"},
         "several rows of 一年级 are named '连加': 8 (上册 口算练习), 55 (上册 竖式计算); give "
         "the serial"},
        {{"generate", "学龄前", "山"}, "学龄前 row 52 (山) has no generator"},
        {{"generate", "一年级", "不存在的题型"}, "no row of 一年级 is named '不存在的题型'"},
    };
    for (const Case& c : cases) {
        const auto run = run_cli(c.args);
        EXPECT_EQ(run.exit_status, 2) << c.message;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// The listing by title is the reference, and its 101 rows show that the filter worked. An ASCII 3
// and a full-width ３ must then both give exactly the same bytes.
TEST(TypedCommandLine, ListTakesAGradeNumberAsGenerateDoes) {
    const auto by_title = run_cli({"list", "--grade", "三年级"});
    ASSERT_EQ(by_title.exit_status, 0) << by_title.err;
    EXPECT_EQ(lines_of(by_title.out).size(), 101u);
    for (const char* number : {"3", "３"}) {
        const auto run = run_cli({"list", "--grade", number});
        EXPECT_EQ(run.exit_status, 0) << number << ": " << run.err;
        EXPECT_EQ(run.out, by_title.out) << number;
    }
}

// Works like the ExportFlags fixture but under a folder prefix of its own, so the two do not share
// a path even inside one process.
class TypedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("qinghe-typed-files-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Asked for files, the files are the output: standard error names each one written, and
// the questions come on standard output only when --format asks for them.
TEST_F(TypedFiles, FilesAreNamedOnStandardErrorAndTheQuestionsPrintedOnlyWhenAskedFor) {
    struct Case {
        std::vector<std::string> args;
        bool questions_printed;
    };
    const std::string pdf = path("sheet.pdf");
    const std::string xls = path("sheet.xls");
    // The cases pair each command with and without --format, since that option alone decides
    // whether questions are printed next to the files. Where --sheets is used it must be the
    // fourth argument, because the expected page count below is read from that position.
    const Case cases[] = {
        {{"generate", "1", "18", "--pdf", pdf}, false},
        {{"generate", "1", "18", "--pdf", pdf, "--xls", xls}, false},
        {{"generate", "1", "18", "--xls=" + xls, "--format", "json"}, true},
        {{"drill", "--count", "20", "--pdf", pdf}, false},
        {{"drill", "--count", "20", "--pdf", pdf, "--format=text"}, true},
        {{"generate", "1", "18", "--sheets", "3", "--pdf", pdf}, false},
        {{"generate", "1", "18", "--sheets", "3", "--pdf", pdf, "--format", "json"}, true},
    };
    for (const Case& c : cases) {
        const std::string shown = c.args[1] + " " + c.args.back();
        const auto run = run_cli(c.args);
        ASSERT_EQ(run.exit_status, 0) << shown << ": " << run.err;
        EXPECT_EQ(!run.out.empty(), c.questions_printed) << shown;
        std::vector<std::string> written;
        // Builds the expected messages from the arguments themselves. A file counts as requested
        // when it is an argument of its own or follows "=", as in "--xls=" + xls. Three sheets are
        // announced as "(3 pages)", and without --sheets the text is "(1 page)" in the singular.
        for (const std::string& file : {xls, pdf}) {
            for (const std::string& arg : c.args) {
                if (arg == file || arg.ends_with("=" + file)) {
                    written.push_back("wrote " + file +
                                      (c.args[3] == "--sheets" ? " (3 pages)" : " (1 page)"));
                    EXPECT_TRUE(fs::exists(file)) << shown;
                }
            }
        }
        std::vector<std::string> said = lines_of(run.err);
        // Both lists are sorted because the order in which the files are announced is not part of
        // the promise. Comparing them whole still means that standard error holds nothing besides
        // these messages.
        std::sort(said.begin(), said.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(said, written) << shown;
        // Removed after each case so that the exists check of the next one cannot be met by an old
        // file. Removing a file that was not written is no error for fs::remove.
        fs::remove(pdf);
        fs::remove(xls);
    }
    // No file asked for: the questions, and nothing on standard error.
    const auto plain = run_cli({"generate", "1", "18"});
    EXPECT_EQ(occurrences(plain.out, "\"question\": "), 100);
    EXPECT_TRUE(plain.err.empty()) << plain.err;
}

}  // namespace
