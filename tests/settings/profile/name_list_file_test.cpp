// Name lists: the encodings a class list comes in, the bytes no list may pass on, and files
// that are not files (a pipe with no writer, a device that never ends, a folder).
#include "settings/name_list_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/utf8.h"

namespace qinghe {
namespace {

using F = NameListFault;

// Steps through the text by the byte count that decode returns. Only the main block of CJK
// ideographs counts, so Chinese punctuation alone would not pass for a Chinese message.
bool has_cjk(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        i += utf8::decode(text, i, code);
        if (code >= 0x4E00 && code <= 0x9FFF)
            return true;
    }
    return false;
}

// The defaults describe a list that was read, so good cases give only a label, the bytes and the
// text. Lines count from 1, and 0 goes with no fault.
struct DecodeCase {
    const char* label;
    std::string bytes;
    std::string text;  // expected when read
    F fault = F::None;
    int line = 0;
};

TEST(NameListText, EncodingsAreReadAndForbiddenBytesNamedByTheirLine) {
    const std::string kGood = "张三\n李四\n";
    // Byte strings holding NULs are given an explicit length, because a plain literal would end at
    // the first NUL. Some literals are split because a hex escape swallows the hex digits after
    // it: "\xFE" followed directly by "a" would be read as one escape.
    const DecodeCase cases[] = {
        {"utf-8", kGood, kGood},
        {"utf-8 with mark", "\xEF\xBB\xBF" + kGood, kGood},
        {"gbk", "\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n", "张三\r\n李四\r\n"},
        // One GBK character whose bytes look like an overlong UTF-8 form: 兰.
        {"gbk like overlong", "\xC0\xBC\n", "兰\n"},
        {"utf-16le", std::string("\xFF\xFE\x20\x5F\x09\x4E\n\0\x42\xD8\xB7\xDF", 12), "张三\n𠮷"},
        {"utf-16be", std::string("\xFE\xFF\x5F\x20\x4E\x09\0\n\xD8\x42\xDF\xB7", 12), "张三\n𠮷"},
        {"utf-16 lone high",
         std::string("\xFF\xFE"
                     "a\0\n\0\x42\xD8"
                     "b\0",
                     10),
         "", F::BadUtf16, 2},
        {"utf-16 lone low", std::string("\xFF\xFE\xB7\xDF", 4), "", F::BadUtf16, 1},
        {"utf-16 odd byte",
         std::string("\xFF\xFE"
                     "a\0\n\0b",
                     7),
         "", F::BadUtf16, 2},
        {"overlong", kGood + "\xC0\xAF\n", "", F::BadUtf8, 3},
        {"overlong three bytes", "\xE0\x80\xAF" + kGood, "", F::BadUtf8, 1},
        {"surrogate", kGood + "王\xED\xA0\x80五\n", "", F::BadUtf8, 3},
        {"above U+10FFFF", "张三\n\xF4\x90\x80\x80\n", "", F::BadUtf8, 2},
        {"cut after a mark", "\xEF\xBB\xBF张三\n\xE5\xBC\n", "", F::BadUtf8, 2},
        {"neither", "张三\n李四\n\xFF\xFF\xFF\n", "", F::NotText, 3},
        {"control character", "张三\n李\x01四\n", "", F::ControlCharacter, 2},
        {"utf-16 without its mark", std::string("a\0b\0", 4), "", F::ControlCharacter, 1},
        {"empty", "", ""},
    };
    for (const DecodeCase& c : cases) {
        // A byte order mark is dropped from the text, while line ends stay as they came: the GBK
        // case keeps its \r\n.
        const NameListText list = name_list_text(c.bytes);
        EXPECT_EQ(list.fault, c.fault) << c.label;
        EXPECT_EQ(list.line, c.line) << c.label;
        EXPECT_EQ(list.text, c.text) << c.label;
    }
}

TEST(NameListText, EveryFaultIsSaidInEnglishAndInChineseWithItsLine) {
    // Walks the enum by value, so a fault added between these two ends is tested without a change
    // here, provided the values stay consecutive.
    for (int kind = static_cast<int>(F::CannotOpen); kind <= static_cast<int>(F::ControlCharacter);
         ++kind) {
        const NameListText list{"", static_cast<F>(kind), 7};
        const std::string english = name_list_fault_english(list);
        const std::string chinese = name_list_fault_chinese(list);
        // An empty message would pass the ASCII test below, since all_of is true of an empty
        // range.
        ASSERT_FALSE(english.empty()) << kind;
        // One language a message: the English has no character beyond ASCII.
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
            // Where char is signed, a byte from 0x80 up is negative and would pass the comparison
            // without the cast.
            return static_cast<unsigned char>(c) < 0x80;
        })) << english;
        EXPECT_TRUE(has_cjk(chinese)) << chinese;
        // Depends on the order of the enum: faults found in the text come from BadUtf8 onward,
        // faults of the file before it. A new fault has to go on the right side.
        const bool of_a_line = kind >= static_cast<int>(F::BadUtf8);
        EXPECT_EQ(english.find("line 7") != std::string::npos, of_a_line) << english;
        EXPECT_EQ(chinese.find("第7行") != std::string::npos, of_a_line) << chinese;
    }
    EXPECT_NE(name_list_fault_english({"", F::Folder, 0}).find("folder"), std::string::npos);
    EXPECT_NE(name_list_fault_chinese({"", F::Folder, 0}).find("文件夹"), std::string::npos);
}

class NameListFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time from sharing, or deleting,
        // one another's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("qinghe-names-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    std::string write(const char* name, const std::string& bytes) const {
        // The unnamed stream is closed at the end of this statement, so the bytes are written out
        // before the path is returned. Binary mode keeps line ends and NULs unchanged.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // Read on a thread of its own, so that a read that blocks fails the test instead of
    // hanging it.
    static NameListText read_within_seconds(const std::string& file, int seconds) {
        // Shared with the thread, which may still be reading after this function has given up; the
        // promise must then outlive the call. The file name is captured by copy for the same
        // reason.
        auto reading = std::make_shared<std::promise<NameListText>>();
        std::future<NameListText> result = reading->get_future();
        // Detached because joining a blocked reader would hang the test just as the read itself
        // does.
        std::thread([reading, file] { reading->set_value(read_name_list_file(file)); }).detach();
        if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
            // Records the failure without leaving the function, which still has to return a value;
            // the line of -1 matches no real result.
            ADD_FAILURE() << file << " was still being read after " << seconds << " s";
            return {"", F::None, -1};
        }
        return result.get();
    }

    std::filesystem::path folder_;
};

TEST_F(NameListFile, OnlyARegularFileIsRead) {
    // The test never opens the pipe for writing, so a reader that opened it in the usual blocking
    // way would not come back.
    const std::string fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string file;
        F fault;
    };
    const Case cases[] = {
        {fifo, F::NotRegularFile},         // no writer: opening it for reading would wait for ever
        {"/dev/zero", F::NotRegularFile},  // reports no size and never ends
        {folder_.string(), F::Folder},
        {path("missing.txt"), F::NoSuchFile},
        {path("missing/names.txt"), F::NoSuchFile},
        {write("big.txt", std::string(kMaxNameListBytes + 1, 'a')), F::TooLarge},
    };
    for (const Case& c : cases) {
        const NameListText list = read_within_seconds(c.file, 10);
        EXPECT_EQ(list.fault, c.fault) << c.file;
        // Checked apart from the fault, so that bytes taken in before a refusal cannot slip out as
        // a list.
        EXPECT_TRUE(list.text.empty()) << c.file;
    }
}

TEST_F(NameListFile, AListUpToTheBoundIsReadWhole) {
    std::string names;
    // One name with its line end takes 11 bytes. Stopping while 16 would no longer fit leaves at
    // most 15 bytes free, so the resize below only adds spaces and never cuts a character in two.
    while (names.size() + 16 <= kMaxNameListBytes)
        names += "王小明\r\n";
    names.resize(kMaxNameListBytes, ' ');
    // The file is exactly kMaxNameListBytes long and must be accepted; the test above refuses one
    // byte more.
    const NameListText list = read_within_seconds(write("names.txt", names), 10);
    EXPECT_EQ(list.fault, F::None);
    EXPECT_EQ(list.text, names);

    // The file's text is read whatever its encoding, UTF-16 among them.
    const NameListText utf16 = read_within_seconds(
        write("unicode.txt", std::string("\xFF\xFE\x20\x5F\x09\x4E\r\0\n\0", 10)), 10);
    EXPECT_EQ(utf16.fault, F::None);
    EXPECT_EQ(utf16.text, "张三\r\n");
}

}  // namespace
}  // namespace qinghe
