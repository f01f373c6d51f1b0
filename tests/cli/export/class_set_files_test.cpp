// Class sets from the built qinghe-cli: sheets that differ and come back from their printed
// seeds, names in the headings, and answer pages that keep every answer off the question
// pages, read back with pdftotext and xlrd.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <set>
#include <sstream>

#include "cli/export/cli_without_printer.h"
#include "worksheet/export/tool_runner.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

// Sums of two three-digit numbers: every answer is a number no serial (1 … 100) can be.
const std::vector<std::string> kDrill = {"drill", "--numbers", "2",     "--ops",    "+",
                                         "--min", "100",       "--max", "999",      "--bound",
                                         "5000",  "--count",   "100",   "--format", "text"};

// One sheet as read back from the text output. The two lists run in parallel: questions[i] and
// answers[i] come from the same line.
struct Sheet {
    std::string head;  // "第1份 种子 123 张三"
    std::vector<std::string> questions;
    std::vector<std::string> answers;
};

// The text output of a set: a "# " line per sheet, then "question<TAB>answer" lines.
std::vector<Sheet> sheets_of(const std::string& out) {
    std::vector<Sheet> sheets;
    for (const std::string& line : testing::split_lines(out)) {
        if (line.starts_with("# ")) {
            // Keeps the heading without its leading "# ". Lines before the first heading are
            // dropped, so the output of a single sheet, which has none, needs one put in front
            // before it is parsed.
            sheets.push_back({line.substr(2), {}, {}});
        } else if (!sheets.empty()) {
            sheets.back().questions.push_back(line.substr(0, line.find('\t')));
            sheets.back().answers.push_back(line.substr(line.find('\t') + 1));
        }
    }
    return sheets;
}

std::set<std::string> words_of(const std::string& text) {
    // Words are split at white space and compared whole, so an answer 512 is not found inside
    // 1512.
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.insert(word);
    return words;
}

std::string seed_of(const Sheet& sheet) {
    // Takes what stands between "种子 " and the next space: "第1份 种子 123 张三" gives 123. Without a
    // name no space follows; the length is then huge and substr stops at the end of the text.
    const std::size_t at = sheet.head.find("种子 ") + std::string("种子 ").size();
    return sheet.head.substr(at, sheet.head.find(' ', at) - at);
}

TEST(ClassSetFiles, SheetsDifferAndEachComesBackFromItsPrintedSeed) {
    TempDir dir;
    auto args = kDrill;
    args.insert(args.end(), {"--sheets", "4", "--seed", "8812734"});
    const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::vector<Sheet> sheets = sheets_of(run.output);
    ASSERT_EQ(sheets.size(), 4u);
    std::set<std::vector<std::string>> distinct;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        EXPECT_TRUE(sheets[k].head.starts_with("第" + std::to_string(k + 1) + "份 种子 "));
        ASSERT_EQ(sheets[k].questions.size(), 100u);
        distinct.insert(sheets[k].questions);
        // The printed seed goes back in without --sheets, so the run makes one sheet. Seed and
        // questions must fit together for each sheet, not just for the first.
        auto again = kDrill;
        again.insert(again.end(), {"--seed", seed_of(sheets[k])});
        const testing::ToolRun single = testing::run_cli_without_printer(dir, again);
        // The "# x" line is a made-up heading, which sheets_of needs before it collects questions.
        EXPECT_EQ(sheets_of("# x\n" + single.output).front().questions, sheets[k].questions)
            << sheets[k].head;
    }
    // The set would be smaller than four if two sheets had the same questions in the same order.
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(testing::run_cli_without_printer(dir, args).output,
              run.output);  // the set's seed makes it again

    const testing::ToolRun json = testing::run_cli_without_printer(
        dir, {"generate", "一年级", "18", "--sheets", "2", "--seed", "3"});
    ASSERT_EQ(json.exit_status, 0) << json.output;
    EXPECT_TRUE(json.output.starts_with("{\"sheets\": [\n{\"seed\": "))
        << json.output.substr(0, 80);
    // A set without a list of names still writes the name field, empty.
    EXPECT_NE(json.output.find(", \"name\": \"\", \"questions\": ["), std::string::npos);
}

TEST(ClassSetFiles, AnswersApartKeepEveryAnswerOffTheQuestionPages) {
    TempDir dir;
    // A GBK list: 张三, 李四, 王五.
    ASSERT_TRUE(testing::write_text(
        dir.file("names.txt"), "\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n\r\n\xCD\xF5\xCE\xE5\r\n"));
    // There is no --sheets here: the number of sheets has to come from the list. One run writes
    // the text, the PDF and the workbook, so the sheets parsed from the text can be looked up in
    // both files.
    auto args = kDrill;
    args.insert(args.end(), {"--names", dir.file("names.txt"), "--answers-apart", "--seed", "5",
                             "--pdf", dir.file("set.pdf"), "--xls", dir.file("set.xls")});
    const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::vector<Sheet> sheets = sheets_of(run.output);
    // The list has four lines, one of them blank; the blank one makes no sheet.
    ASSERT_EQ(sheets.size(), 3u);
    // The name was read as GBK and must come out as UTF-8.
    EXPECT_TRUE(sheets[1].head.ends_with(" 李四")) << sheets[1].head;

    const testing::ToolRun info = run_tool({"pdfinfo", dir.file("set.pdf")}, 30);
    // A status of -1 is taken to mean that the tool could not be run. The skip leaves the whole
    // test, so the workbook checks further down do not run either.
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    // The match holds iterators into info.output, not copies, so info has to stay alive and
    // unchanged as long as pages is used.
    const std::smatch pages = [&] {
        std::smatch match;
        std::regex_search(info.output, match, std::regex(R"(Pages:\s+(\d+))"));
        return match;
    }();
    ASSERT_FALSE(pages.empty()) << info.output;
    const int page_count = std::stoi(pages[1].str());
    // The pupils' sheets, then the keys of all three: "答案（共3份）" opens them.
    std::vector<std::string> texts;
    // Pages count from 1, so 0 means that the keys have not been found yet. Only the first page
    // with the heading is kept.
    int keys_start = 0;
    for (int page = 1; page <= page_count; ++page) {
        const std::string number = std::to_string(page);
        texts.push_back(
            run_tool({"pdftotext", "-f", number, "-l", number, dir.file("set.pdf"), "-"}, 30)
                .output);
        if (keys_start == 0 && texts.back().find("答案（共3份）") != std::string::npos)
            keys_start = page;
    }
    // Three sheets take at least three pages, so the keys cannot open before page 4.
    ASSERT_GT(keys_start, 3) << "every sheet before the keys";
    const char* const pupils[] = {"张三", "李四", "王五"};
    std::string question_text;
    std::set<std::string> question_words;
    std::set<std::string> key_words;
    std::string key_text;
    for (int page = 1; page <= page_count; ++page) {
        // Pages count from 1 but texts from 0. Each page's text and words go to the question side
        // before keys_start and to the key side from there on, so the page that opens the keys
        // already counts as a key page.
        const std::set<std::string> words = words_of(texts[page - 1]);
        (page < keys_start ? question_text : key_text) += texts[page - 1];
        (page < keys_start ? question_words : key_words).insert(words.begin(), words.end());
    }
    for (std::size_t k = 0; k < 3; ++k) {
        // The head ends with the name, which stands elsewhere on the page. Cutting at the last
        // space turns "第1份 种子 123 张三" into "第1份 种子 123", and the name is looked for on its own.
        const Sheet& sheet = sheets[k];
        // "第k份 种子 S" at the foot of its heading, the name after 姓名：.
        EXPECT_NE(question_text.find(sheet.head.substr(0, sheet.head.rfind(' '))),
                  std::string::npos)
            << k;
        EXPECT_NE(question_text.find(std::string("姓名：") + pupils[k]), std::string::npos) << k;
        EXPECT_NE(key_text.find("第" + std::to_string(k + 1) + "份 答案 姓名：" + pupils[k]),
                  std::string::npos)
            << k;
        for (const std::string& answer : sheet.answers) {
            // The words of all three sheets are pooled, so an answer may not stand on another
            // pupil's question page either.
            EXPECT_FALSE(question_words.count(answer)) << "answer " << answer << " on a sheet";
            EXPECT_TRUE(key_words.count(answer)) << "answer " << answer << " missing";
        }
    }

    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    // Prints a tagged line for each sheet and each filled cell, with line breaks inside a cell
    // turned into spaces. A cell therefore stays on one line, and the loop below can sort the
    // lines by their tags.
    ASSERT_TRUE(testing::write_text(dir.file("dump.py"), R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
for sh in book.sheets():
    print("SHEET\t" + sh.name)
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            v = sh.cell_value(r, c)
            if v != "":
                print("CELL\t" + str(v).replace("\n", " "))
)"));
    const testing::ToolRun dump = run_tool({python, dir.file("dump.py"), dir.file("set.xls")}, 60);
    ASSERT_EQ(dump.exit_status, 0) << dump.output;
    std::vector<std::string> names;
    std::vector<std::set<std::string>> cells;
    // The tags are cut off by length, 6 for "SHEET" and its tab, 5 for "CELL" and its tab. Cells
    // go to the sheet named last, so the order of the dump matters.
    for (const std::string& line : testing::split_lines(dump.output)) {
        if (line.starts_with("SHEET\t")) {
            names.push_back(line.substr(6));
            cells.emplace_back();
        } else if (line.starts_with("CELL\t") && !cells.empty()) {
            cells.back().insert(line.substr(5));
        }
    }
    // The order counts as well as the names: cells[0] to cells[2] are the pupils' sheets and
    // cells[3] is the answer sheet.
    EXPECT_EQ(names,
              (std::vector<std::string>{"第1份 张三", "第2份 李四", "第3份 王五", "答案"}));
    ASSERT_EQ(cells.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        const Sheet& sheet = sheets[k];
        for (std::size_t i = 0; i < sheet.answers.size(); ++i) {
            // Hidden columns count: the question pages hold no answer at all.
            EXPECT_FALSE(cells[k].count(sheet.answers[i])) << k << " " << sheet.answers[i];
            EXPECT_TRUE(cells[k].count(sheet.questions[i])) << k;
            // xlrd returns a number cell as a float, which would print as 579.0 for 579. The
            // answers match only because they are stored as text.
            EXPECT_TRUE(cells[3].count(sheet.answers[i])) << k << " " << sheet.answers[i];
            EXPECT_FALSE(cells[3].count(sheet.questions[i])) << k;
        }
    }
}

TEST(ClassSetFiles, BadSetOptionsAreRefusedWithAReason) {
    TempDir dir;
    ASSERT_TRUE(testing::write_text(dir.file("empty.txt"), "\n  \n"));
    ASSERT_TRUE(testing::write_text(dir.file("three.txt"), "张三\n李四\n王五\n"));
    ASSERT_TRUE(testing::write_text(dir.file("overlong.txt"), "张三\n李\xC0\xAF四\n"));
    std::string many;
    // 101 names, one more than a set may have.
    for (int i = 1; i <= 101; ++i)
        many += "学生" + std::to_string(i) + "\n";
    ASSERT_TRUE(testing::write_text(dir.file("many.txt"), many));
    // Opening a pipe for reading normally waits until somebody opens it for writing, and here
    // nobody does, so it has to be refused before it is opened that way.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--sheets", "0"}, "--sheets takes a number of sheets from 1 to 100"},
        {{"--sheets=101"}, "--sheets takes"},
        {{"--sheets", "x"}, "not 'x'"},
        {{"--sheets"}, "--sheets needs a value"},
        {{"--sheets", "2", "--sheets", "3"}, "given twice"},
        {{"--sheets", "2", "--names", dir.file("three.txt")},
         "--sheets asks for 2 sheets but " + dir.file("three.txt") + " holds 3 names"},
        {{"--names", dir.file("missing.txt")}, "cannot be opened: there is no such file"},
        {{"--names", dir.file("empty.txt")}, "holds no name"},
        {{"--names", dir.file("many.txt")}, "holds 101 names, and a class set has at most 100"},
        {{"--names", dir.file("overlong.txt")}, "line 2 is not valid UTF-8"},
        // Neither may hang the program or fill its memory.
        {{"--names", dir.file("pipe")}, "it is not a regular file"},
        {{"--names", "/dev/zero"}, "it is not a regular file"},
        {{"--names", dir.path().string()}, "it is a folder"},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"drill"};
        // The options go at the end, so in the case of a lone "--sheets" nothing follows that
        // could be taken for its value.
        args.insert(args.end(), options.begin(), options.end());
        const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
        EXPECT_EQ(run.exit_status, 2) << options.back();
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

// --sheets may stand beside --names when the two agree, here 2 and 2. The list is built with its
// length because it holds zero bytes, at which a plain C string would end: 2 bytes of mark, two
// names of 4 and two line ends of 4 make 18.
TEST(ClassSetFiles, SheetsThatAgreeWithTheNamesAndAUnicodeListAreTaken) {
    TempDir dir;
    // What a "Unicode" text file of an office program holds: UTF-16 after its mark.
    ASSERT_TRUE(testing::write_text(
        dir.file("unicode.txt"),
        std::string("\xFF\xFE\x20\x5F\x09\x4E\r\0\n\0\x4E\x67\xDB\x56\r\0\n\0", 18)));
    auto args = kDrill;
    args.insert(args.end(), {"--sheets", "2", "--names", dir.file("unicode.txt")});
    const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::vector<Sheet> sheets = sheets_of(run.output);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(sheets[0].head.ends_with(" 张三")) << sheets[0].head;
    EXPECT_TRUE(sheets[1].head.ends_with(" 李四")) << sheets[1].head;
}

TEST(ClassSetFiles, NamesBeyondTheBasicPlaneComeBackWholeFromTheWorkbook) {
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    TempDir dir;
    std::string list;
    std::vector<std::string> names;
    // Each name has twelve characters outside the basic plane, which take two UTF-16 units apiece,
    // then "a" and its number. "a7" makes 24 + 2 = 26 units, "a40" 27. The numbers keep the names
    // different, so a name put on the wrong sheet is noticed.
    for (int k = 1; k <= 40; ++k) {
        std::string name;
        for (int i = 0; i < 12; ++i)
            name += "𠮷";
        names.push_back(name + "a" + std::to_string(k));
        list += names.back() + "\n";
    }
    ASSERT_TRUE(testing::write_text(dir.file("names.txt"), list));
    // Prints the number of sheets, then the first cell of each sheet, then the name lines of the
    // last sheet, which holds the keys. Row 0 of that sheet is left out of the last part because
    // the loop over the sheets has already printed it.
    ASSERT_TRUE(testing::write_text(dir.file("dump.py"), R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
print(book.nsheets)
for sh in book.sheets():
    print(sh.cell_value(0, 0))
keys = book.sheets()[-1]
for r in range(1, keys.nrows):
    if str(keys.cell_value(r, 0)).startswith("第"):
        print(keys.cell_value(r, 0))
)"));
    // The seeds put a pair across a record's end in the shared strings.
    for (const char* seed : {"1", "3", "4"}) {
        // Each round overwrites set.xls, so the dump that follows reads the workbook of this seed.
        const testing::ToolRun run = testing::run_cli_without_printer(
            dir, {"generate", "一年级", "18", "--names", dir.file("names.txt"), "--answers-apart",
                  "--seed", seed, "--format", "text", "--xls", dir.file("set.xls")});
        ASSERT_EQ(run.exit_status, 0) << run.output;
        const testing::ToolRun dump =
            run_tool({python, dir.file("dump.py"), dir.file("set.xls")}, 60);
        // If xlrd cannot decode a string it raises, and Python ends with a status other than 0.
        // This check therefore catches a broken name before the lines are compared.
        ASSERT_EQ(dump.exit_status, 0) << "seed " << seed << ": " << dump.output;
        const std::vector<std::string> lines = testing::split_lines(dump.output);
        // The forty sheets, then their keys, each key under its line with the name.
        ASSERT_EQ(lines.size(), 1u + 41u + 40u) << seed;
        // 41 sheets are the forty pupils' sheets and the one with the keys.
        EXPECT_EQ(lines[0], "41");
        for (std::size_t k = 0; k < names.size(); ++k) {
            // The space after the name is part of the search, so that "a1" is not found in a
            // heading with "a10".
            EXPECT_NE(lines[1 + k].find("姓名：" + names[k] + " "), std::string::npos)
                << "seed " << seed << ": " << lines[1 + k];
            EXPECT_EQ(lines[42 + k],
                      "第" + std::to_string(k + 1) + "份 答案 姓名：" + names[k])
                << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace qinghe
