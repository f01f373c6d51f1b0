// The private-profile file: layout of written lines, lookups, the GBK boundary, damaged
// files and the atomic save.
#include "settings/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "settings/gbk_text.h"

namespace qinghe {
namespace {

namespace fs = std::filesystem;

// GBK bytes of the names the settings file uses.
constexpr std::string_view kCheckSection = "[\xD1\xA1\xD4\xF1\xBF\xF2]";   // [选择框]
// The constants hold plain bytes so that the expected GBK text does not pass through the codec
// under test. The underscore is no hex digit, so it ends the \xF2 escape and the literal needs no
// split at that point.
constexpr std::string_view kAddKey = "\xD1\xA1\xD4\xF1\xBF\xF2_\xBC\xD3";  // 选择框_加
constexpr std::string_view kTrue = "\xD5\xE6";                             // 真

// Binary mode keeps CR LF and NUL bytes as they are on disk. A file that cannot be opened gives an
// empty string, so a comparison with the expected bytes fails instead of throwing.
std::string read_bytes(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The old content is dropped first. The length comes from the view, so embedded NULs are written
// too, and the stream's destructor flushes, so the file is complete when the function returns.
void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each test works in its own folder, named after the process and the test, so test programs
// running side by side do not meet in the same files.
class ProfileFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("qinghe_profile_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run can leave a folder behind and process numbers are reused. Leftovers would
        // upset the tests that count the folder's entries.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Removing entries needs write and search permission on the folder, so the owner gets them
        // back first, in case a test took them away.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    // Only a path: SetUp does not create the file, so a test that writes nothing starts with it
    // missing.
    fs::path file() const { return folder_ / "config.abc"; }
    // The directory iterator also returns names with a leading dot, which is what lets a forgotten
    // temporary file show up in the count.
    int entries_in_folder() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder_), {}));
    }
    fs::path folder_;
};

TEST(ProfileLayout, FirstWriteMakesSectionThenKeyInGbkWithCrLf) {
    ProfileFile profile;
    // Names and values go in as UTF-8 and come out of to_bytes as GBK. A missing section is made
    // along with its first key.
    ASSERT_TRUE(profile.set_value("选择框", "选择框_加", "真"));
    EXPECT_EQ(profile.to_bytes(), std::string(kCheckSection) + "\r\n" + std::string(kAddKey) + "=" +
                                      std::string(kTrue) + "\r\n");
}

TEST(ProfileLayout, WorkedValuesComeOutByteForByte) {
    // 编辑框_自定义题型 and 编辑框_最小值 with the stored texts the store builds for them.
    ProfileFile profile;
    // The break token is ordinary text at this level: the profile stores it untouched and only
    // changes the encoding, as for × here, which becomes A1 C1.
    profile.set_value("编辑框", "编辑框_自定义题型", "1+1*3=><br><6+(  )=><br><5×23+39-10=");
    profile.set_value("编辑框", "编辑框_最小值", "2#引号3");
    // A hex escape takes in every hex digit after it, so \xC1 followed directly by 23 would be
    // read as one oversized escape. The literals are split there, and again between \xC5 and 3.
    const std::string expected =
        "[\xB1\xE0\xBC\xAD\xBF\xF2]\r\n"
        "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xD4\xB6\xA8\xD2\xE5\xCC\xE2\xD0\xCD="
        "1+1*3=><br><6+(  )=><br><5\xA1\xC1"
        "23+39-10=\r\n"
        "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xEE\xD0\xA1\xD6\xB5=2#\xD2\xFD\xBA\xC5"
        "3\r\n";
    EXPECT_EQ(profile.to_bytes(), expected);
}

TEST(ProfileLayout, NewKeysGoToTheEndOfTheirSectionAndRewritesStayInPlace) {
    ProfileFile profile = ProfileFile::from_bytes("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
    profile.set_value("a", "z", "3");   // after x=1, before the blank line
    profile.set_value("B", "Y", "22");  // in place, names in another case
    profile.set_value("c", "w", "4");   // a new section at the end
    // The rewritten line takes the key's new spelling, Y, while the header keeps its old [b]. The
    // blank line still parts the sections because z went in before it.
    EXPECT_EQ(profile.to_bytes(), "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\nY=22\r\n[c]\r\nw=4\r\n");
    // A name is found as it was stored, spaces around it left out on both ways.
    ASSERT_TRUE(profile.set_value(" c ", " v\t", "5"));
    EXPECT_EQ(profile.value(" c ", " v\t"), "5");
    EXPECT_EQ(profile.value("c", "v"), "5");
}

TEST(ProfileLayout, FileWithoutFinalLineFeedGetsOneBeforeAnAppendedSection) {
    ProfileFile profile = ProfileFile::from_bytes("[a]\nx=1");
    // Loading normalises nothing: without a change, the bytes come back with their bare LF and
    // their unfinished last line.
    EXPECT_EQ(profile.to_bytes(), "[a]\nx=1");
    profile.set_value("b", "y", "2");
    // The unfinished line is closed with a bare LF, while the new lines end in CR LF. Without that
    // break the header would become part of x's value.
    EXPECT_EQ(profile.to_bytes(), "[a]\nx=1\n[b]\r\ny=2\r\n");
}

TEST(ProfileLayout, RefusesTextsThatWouldBreakTheLineStructure) {
    ProfileFile profile;
    // The NUL case gives its length, 3 + 1 + 4 = 8, because a view made from the bare literal
    // would end at the NUL and hold only "nul". The bytes C0 AF are an overlong form of '/', which
    // valid UTF-8 excludes.
    for (const auto& [section, key, value] :
         std::initializer_list<std::tuple<std::string_view, std::string_view, std::string_view>>{
             {"s", "k", "two\nlines"},
             {"s", "k", "carriage\rreturn"},
             {"s", "k", std::string_view("nul\0byte", 8)},
             {"s", "k=v", "1"},
             {"s]", "k", "1"},
             {"s=t", "k", "1"},
             {"", "k", "1"},
             {"s", " ", "1"},
             // Names that GBK cannot hold, or that are not UTF-8, would be written as others.
             {"s", "名字𠮷", "1"},
             {"节\xFF", "k", "1"},
             {"s", "\xC0\xAF", "1"}}) {
        EXPECT_FALSE(profile.set_value(section, key, value)) << key << " / " << value;
    }
    // All cases share one profile, so this also shows that a refusal leaves nothing behind, not
    // even a section header made before the key or value was rejected.
    EXPECT_EQ(profile.to_bytes(), "");
}

TEST(ProfileReading, LookupIgnoresAsciiCaseAndTrimsAndUnquotes) {
    // Both sections hold a key named plain, so a lookup that ran past the end of its section would
    // be noticed, as would one that took in the line above the first header.
    const ProfileFile profile = ProfileFile::from_bytes(
        "lost=before any section\r\n"
        "[Main]\r\n"
        "  Plain  =  spaced value \t\r\n"
        "quoted=\"kept \"\"inner\"\" quotes\"\r\n"
        "half=\"open\r\n"
        "a line without equals\r\n"
        "empty=\r\n"
        "[other]\r\n"
        "plain=wrong section\r\n");
    EXPECT_EQ(profile.value("main", "PLAIN"), "spaced value");
    // Only the outer pair of quotes is taken off. Doubled quotes inside are no escape and stay
    // doubled.
    EXPECT_EQ(profile.value("MAIN", "quoted"), "kept \"\"inner\"\" quotes");
    // A quote without its partner at the other end belongs to the value.
    EXPECT_EQ(profile.value("main", "half"), "\"open");
    // A key with nothing after '=' has an empty value, which differs from std::nullopt, the answer
    // for a key that is not there.
    EXPECT_EQ(profile.value("main", "empty"), "");
    EXPECT_EQ(profile.value("main", "a line without equals"), std::nullopt);
    EXPECT_EQ(profile.value("main", "lost"), std::nullopt);
    EXPECT_EQ(profile.value("main", "missing"), std::nullopt);
    EXPECT_EQ(profile.value("missing", "plain"), std::nullopt);
}

TEST(ProfileReading, GbkValuesComeBackAsUtf8) {
    const ProfileFile profile =
        ProfileFile::from_bytes(std::string(kCheckSection) + "\r\n" + std::string(kAddKey) + "=" +
                                std::string(kTrue) + "\r\n");
    EXPECT_EQ(profile.value("选择框", "选择框_加"), "真");
}

TEST(ProfileReading, LongValuesAreCutAt10239GbkBytesWithoutSplittingACharacter) {
    const std::string ascii(20000, 'a');
    std::string chinese_gbk;
    for (int i = 0; i < 6000; ++i)
        chinese_gbk += kTrue;  // 12 000 bytes of 真
    const ProfileFile profile = ProfileFile::from_bytes(
        "[s]\r\nascii=" + ascii + "\r\nexact=" + ascii.substr(0, 10239) +
        "\r\nchinese=" + chinese_gbk + "\r\nmixed=a" + chinese_gbk + "\r\n");
    EXPECT_EQ(profile.value("s", "ascii"), ascii.substr(0, 10239));
    // A value of exactly the limit must come back whole, which catches a cut that is one byte too
    // early.
    EXPECT_EQ(profile.value("s", "exact"), ascii.substr(0, 10239));
    std::string five_thousand_119;  // 10 238 bytes: the 10 239th would split a character
    for (int i = 0; i < 5119; ++i)
        five_thousand_119 += "真";
    EXPECT_EQ(profile.value("s", "chinese"), five_thousand_119);
    // The leading a shifts the characters by one byte: 1 + 5119 × 2 = 10 239 meets the limit
    // exactly, so as many 真 survive as without it.
    EXPECT_EQ(profile.value("s", "mixed"), "a" + five_thousand_119);
}

TEST(ProfileReading, DamagedLinesAreSkippedOnReadAndKeptByteForByteOnSave) {
    // The NUL is joined in as a std::string of length one, since a literal converted to a string
    // would end there. In the first bad line, a space cannot be a GBK trail byte, so 0x81 stays
    // without a partner.
    const std::string damaged =
        "[s]\r\n"
        "bad=\x81\x20\r\n"  // a lead byte without its trail byte
        "nul=a" +
        std::string(1, '\0') +
        "b\r\n"  // NUL inside the line
        "\xFF\xFE garbage \x80\x80\r\n"
        "good=1\r\n"
        "tail=\x81";  // cut off in the middle of a character
    ProfileFile profile = ProfileFile::from_bytes(damaged);
    // A value that cannot be decoded counts as no value at all. The caller gets no half-decoded
    // text and can keep its default.
    EXPECT_EQ(profile.value("s", "bad"), std::nullopt);
    EXPECT_EQ(profile.value("s", "nul"), std::nullopt);
    EXPECT_EQ(profile.value("s", "tail"), std::nullopt);
    EXPECT_EQ(profile.value("s", "good"), "1");

    profile.set_value("s", "good", "2");
    profile.set_value("s", "bad", "ok");  // the unreadable line stays; the key is written anew
    EXPECT_EQ(profile.value("s", "bad"), "ok");
    // The write to good replaces its line in place. The one to bad finds no readable line to
    // replace, so it goes to the end of the section, after the unfinished tail line has been
    // closed with an LF.
    EXPECT_EQ(profile.to_bytes(), "[s]\r\nbad=\x81\x20\r\nnul=a" + std::string(1, '\0') +
                                      "b\r\n\xFF\xFE garbage \x80\x80\r\ngood=2\r\ntail=\x81"
                                      "\nbad=ok\r\n");
}

TEST(ProfileReading, SectionHeaderThatIsNotGbkHidesItsKeys) {
    // 0xFF is no GBK lead byte, so the first header has no readable name. It still opens a section
    // of its own, and its k=1 must not be found under s.
    const ProfileFile profile = ProfileFile::from_bytes("[\xFF]\r\nk=1\r\n[s]\r\nk=2\r\n");
    EXPECT_EQ(profile.value("s", "k"), "2");
    // The name asked for is not valid UTF-8 either. Two unreadable names must not count as equal
    // just because their raw bytes agree.
    EXPECT_EQ(profile.value("\xFF", "k"), std::nullopt);
}

TEST(GbkBoundary, CharactersOutsideGbkAndBrokenUtf8BecomeQuestionMarks) {
    const GbkCodec codec;
    // The emoji is four bytes of UTF-8 but gives a single question mark, one for each character
    // and not for each byte.
    EXPECT_EQ(codec.from_utf8("a😀b"), "a?b");
    EXPECT_EQ(codec.from_utf8("x\xC3"), "x?");
    EXPECT_EQ(codec.from_utf8("×÷"), "\xA1\xC1\xA1\xC2");
    EXPECT_EQ(codec.to_utf8("\xA1\xC1\xA1\xC2"), "×÷");
    // The directions fail differently: towards GBK a bad character is replaced, while from GBK
    // broken input gives no text at all.
    EXPECT_EQ(codec.to_utf8("\xA1"), std::nullopt);
}

TEST_F(ProfileFolder, SaveThenLoadRoundTripsAndMissingFileIsEmpty) {
    // A missing file is no error. It loads as an empty profile that may be saved, unlike a file
    // that exists but could not be read.
    EXPECT_EQ(ProfileFile::load(file()).value("选择框", "选择框_加"), std::nullopt);
    ProfileFile profile = ProfileFile::load(file());
    profile.set_value("选择框", "选择框_加", "真");
    ASSERT_TRUE(profile.save(file()));
    EXPECT_EQ(ProfileFile::load(file()).value("选择框", "选择框_加"), "真");
    EXPECT_EQ(entries_in_folder(), 1);  // no temporary file left beside it
}

TEST_F(ProfileFolder, InterruptedReplaceLeavesTheOldFileWhole) {
    const std::string old_bytes = "[s]\r\nk=old\r\n";
    write_bytes(file(), old_bytes);
    ProfileFile profile = ProfileFile::load(file());
    profile.set_value("s", "k", "new");

    std::string temporary_bytes;
    // The callback stands in for the step that puts the temporary file in place of the real one.
    // Returning false plays an interruption at that moment, when both files exist.
    const bool saved = profile.save(file(), [&](const fs::path& temporary, const fs::path&) {
        temporary_bytes = read_bytes(temporary);  // fully written before the crash point
        return false;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(temporary_bytes, "[s]\r\nk=new\r\n");
    EXPECT_EQ(read_bytes(file()), old_bytes);
    // The failed save has removed its temporary file, so just the old file is left.
    EXPECT_EQ(entries_in_folder(), 1);
}

TEST_F(ProfileFolder, ReadOnlyFileAndMissingFolderAreNotWritten) {
    write_bytes(file(), "[s]\r\nk=old\r\n");
    // The folder stays writable, and on POSIX a rename needs only that. The refusal therefore has
    // to come from looking at the file's own permissions.
    fs::permissions(file(), fs::perms::owner_read);
    ProfileFile profile = ProfileFile::load(file());
    profile.set_value("s", "k", "new");
    if (::geteuid() != 0) {  // root may write anything
        EXPECT_FALSE(profile.save(file()));
        EXPECT_EQ(read_bytes(file()), "[s]\r\nk=old\r\n");
    }
    // Saving does not create folders on the way to the file, it just reports failure.
    EXPECT_FALSE(profile.save(folder_ / "missing" / "config.abc"));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(ProfileFolder, SaveKeepsTheFileBehindALink) {
    write_bytes(folder_ / "real.abc", "[s]\r\nk=old\r\n");
    // The link's target is relative, so it is resolved from the folder that holds the link.
    fs::create_symlink("real.abc", file());
    ProfileFile profile = ProfileFile::load(file());
    profile.set_value("s", "k", "new");
    ASSERT_TRUE(profile.save(file()));
    // Renaming a temporary file onto the link's own path would turn the link into a plain file and
    // leave real.abc with the old text. The save has to replace the file the link leads to.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(read_bytes(folder_ / "real.abc"), "[s]\r\nk=new\r\n");
}

TEST_F(ProfileFolder, FileOverTheSizeLimitIsNeitherReadNorRewritten) {
    {
        // The file begins with a readable key, so a load that took just the first part of it would
        // be noticed.
        std::ofstream stream(file(), std::ios::binary);
        stream << "[s]\r\nk=1\r\n";
        const std::string filler(1 << 20, 'x');
        // Only the filler is counted, so the loop ends once the filler alone is larger than the
        // limit.
        for (std::uintmax_t written = 0; written <= ProfileFile::kFileLimit;
             written += filler.size()) {
            stream << filler;
        }
    }
    const auto size_before = fs::file_size(file());
    ProfileFile profile = ProfileFile::load(file());
    EXPECT_EQ(profile.value("s", "k"), std::nullopt);
    profile.set_value("s", "k", "2");
    // The profile knows nothing of the file's content. Writing it would replace the whole file
    // with a single key.
    EXPECT_FALSE(profile.save(file()));
    EXPECT_EQ(fs::file_size(file()), size_before);
}

TEST_F(ProfileFolder, SomethingElseInPlaceOfTheFileIsNeitherReadNorReplaced) {
    fs::create_directory(file());
    ProfileFile folder_profile = ProfileFile::load(file());
    EXPECT_EQ(folder_profile.value("s", "k"), std::nullopt);
    folder_profile.set_value("s", "k", "1");
    EXPECT_FALSE(folder_profile.save(file()));
    EXPECT_TRUE(fs::is_directory(file()));
    // Removes the empty folder, since mkfifo fails if the path already exists.
    fs::remove(file());

    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);  // opening a pipe would wait for a writer
    ProfileFile pipe_profile = ProfileFile::load(file());
    pipe_profile.set_value("s", "k", "1");
    EXPECT_FALSE(pipe_profile.save(file()));
    // The type is checked because a rename onto the path would succeed and quietly put a regular
    // file where the pipe was.
    EXPECT_EQ(fs::status(file()).type(), fs::file_type::fifo);
}

TEST_F(ProfileFolder, FileThatCannotBeReadIsNotSavedOver) {
    const std::string kept = "[s]\r\nk=kept\r\n";
    write_bytes(file(), kept);
    // Each entry replaces the step that reads the file. The short read returns the first four
    // bytes, "[s]" and the CR, fewer than the size it was given. Taken for the whole file, they
    // would look like a section without keys, and k would be lost on the next save.
    const std::initializer_list<std::pair<const char*, ReadStep>> failures{
        {"read error", [](const fs::path&, std::uintmax_t) { return std::nullopt; }},
        {"short read",
         [](const fs::path& path, std::uintmax_t size) {
             return read_whole_file(path, size).value().substr(0, 4);
         }},
    };
    for (const auto& [what, read] : failures) {
        ProfileFile profile = ProfileFile::load(file(), read);
        EXPECT_EQ(profile.value("s", "k"), std::nullopt) << what;
        profile.set_value("s", "other", "1");
        // The file itself is in order and save is not given the failing reader, so the refusal
        // must come from what the profile remembers of its load.
        EXPECT_FALSE(profile.save(file())) << what;
        EXPECT_EQ(read_bytes(file()), kept) << what;
    }
}

TEST_F(ProfileFolder, KeysBeginningWithABracketReadBackAsKeys) {
    ProfileFile profile;
    // Written out, these lines start like section headers, for example "[closed]=[closed]". They
    // must be told apart from real headers when read back.
    for (const char* key : {"[open", "[closed]", "[选择框]", "[a]b"})
        ASSERT_TRUE(profile.set_value("s", key, key));
    // Written last on purpose: if one of the bracketed lines were taken for a header, this key
    // would end up in another section and the lookup in s would miss it.
    profile.set_value("s", "after", "still found");
    ASSERT_TRUE(profile.save(file()));
    const ProfileFile loaded = ProfileFile::load(file());
    for (const char* key : {"[open", "[closed]", "[选择框]", "[a]b"})
        EXPECT_EQ(loaded.value("s", key), key);
    EXPECT_EQ(loaded.value("s", "after"), "still found");
    EXPECT_EQ(loaded.value("选择框", "after"), std::nullopt);
}

TEST_F(ProfileFolder, HugeValueIsStoredUpToWhatCanBeReadAndKeepsTheFileReadable) {
    // Half a mebibyte pasted into one edit box must not lock every other setting out.
    std::string pasted;
    // A run is five bytes in UTF-8 but four in GBK, and the limit counts GBK bytes.
    while (pasted.size() < (1u << 19))
        pasted += "aa真";
    ProfileFile profile;
    profile.set_value("s", "before", "1");
    ASSERT_TRUE(profile.set_value("s", "pasted", pasted));
    profile.set_value("s", "after", "2");
    // Checked before saving: the cut is made when the value is set, not just when it is read, so
    // the long text never reaches the file.
    EXPECT_LE(profile.to_bytes().size(), 3 * ProfileFile::kValueLimit);
    ASSERT_TRUE(profile.save(file()));

    const ProfileFile loaded = ProfileFile::load(file());
    EXPECT_EQ(loaded.value("s", "before"), "1");
    EXPECT_EQ(loaded.value("s", "after"), "2");
    // The fallback turns a missing key into an empty text, so the checks below fail instead of
    // reading an empty optional.
    const std::string stored = loaded.value("s", "pasted").value_or("");
    EXPECT_EQ(stored, profile.value("s", "pasted"));
    // 10 239 GBK bytes end inside a 真 (four bytes a run): the cut falls before it.
    EXPECT_EQ(GbkCodec().from_utf8(stored).size(), ProfileFile::kValueLimit - 1);
    // In numbers: 2 559 runs take 10 236 bytes and another aa makes 10 238. The next 真 would end
    // at 10 240, so it is left out whole and the stored text is a true beginning of the pasted
    // one.
    EXPECT_TRUE(pasted.starts_with(stored));
}

TEST_F(ProfileFolder, TextOverTheSizeLimitIsNotWritten) {
    std::string many_lines = "[s]\r\n";
    // Each value is 1 000 bytes, far below the limit for one value, so it is the sum of the lines
    // alone that is too large.
    for (int i = 0; many_lines.size() <= ProfileFile::kFileLimit; ++i)
        many_lines += "key" + std::to_string(i) + "=" + std::string(1000, 'v') + "\r\n";
    const ProfileFile profile = ProfileFile::from_bytes(many_lines);
    // No file exists yet, so the refusal comes from the size of the text to be written, not from
    // an old file.
    EXPECT_FALSE(profile.save(file()));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(ProfileFolder, StaleTemporaryFilesOfAKilledSaveAreRemoved) {
    write_bytes(file(), "[s]\r\nk=1\r\n");
    // A leftover is named with a dot, the file's name, another dot and six letters or digits. The
    // names that must stay each miss one part: five or seven characters, a hyphen, another file's
    // name, or no leading dot.
    const std::vector<std::string> stale{".config.abc.Ab12Cd", ".config.abc.zzzzzz"};
    const std::vector<std::string> others{".config.abc.Ab12C", ".config.abc.Ab12Cde",
                                          ".config.abc.Ab-2Cd", ".setsoft.ini.Ab12Cd",
                                          "config.abc.Ab12Cd"};
    for (const std::string& name : stale)
        write_bytes(folder_ / name, "partial");
    for (const std::string& name : others)
        write_bytes(folder_ / name, "not ours");
    // "Folder" has six letters, so this name fits the pattern. Only being a directory keeps it
    // from removal.
    fs::create_directory(folder_ / ".config.abc.Folder");

    EXPECT_EQ(remove_stale_temporaries(file()), 2);
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder_ / ".config.abc.Folder"));
    EXPECT_EQ(read_bytes(file()), "[s]\r\nk=1\r\n");
    // A folder that does not exist gives a count of 0 and no exception.
    EXPECT_EQ(remove_stale_temporaries(folder_ / "missing" / "config.abc"), 0);
}

}  // namespace
}  // namespace qinghe
