// The .xls writer on its own one-sheet workbook: the container, the shared strings across
// record boundaries, the page setup records and the format's limits.
#include "worksheet/xls_workbook.h"

#include <gtest/gtest.h>

#include <cstring>

#include "worksheet/export/xls_reader.h"
#include "worksheet/xls_byte_buffer.h"
#include "worksheet/xls_compound_document.h"

namespace qinghe {
namespace {

using testing::biff_records;
using testing::BiffRecord;
using testing::le16;
using testing::workbook_stream;

// Writes small XlsSheet values with write_xls_workbook and checks the resulting bytes field by
// field. records_of takes the workbook stream out of its container and splits it into records;
// find_record and le16 then read fields at fixed payload offsets. The container is also tested
// alone on large raw streams, and the shared strings are read back through xlrd. An empty byte
// vector means failure, with the reason in error.
XlsSheet two_cell_sheet() {
    XlsSheet sheet;
    sheet.name = "练习";
    sheet.cells.push_back({0, 0, "题目", {}});
    sheet.cells.push_back({2, 3, "答案", {}});
    return sheet;
}

// Failures are only recorded here, and an unreadable stream gives an empty list, so callers have
// to check for the record they want before using it.
std::vector<BiffRecord> records_of(const XlsSheet& sheet) {
    std::string error;
    const auto file = write_xls_workbook({sheet}, &error);
    EXPECT_FALSE(file.empty()) << error;
    const auto stream = workbook_stream(file);
    EXPECT_TRUE(stream.has_value());
    return stream ? biff_records(*stream) : std::vector<BiffRecord>{};
}

// Returns the first match only, or null. The pointer leads into records, so that vector must
// outlive it.
const BiffRecord* find_record(const std::vector<BiffRecord>& records, std::uint16_t id) {
    for (const BiffRecord& record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// Copying the bytes avoids a misaligned read. The file stores little-endian IEEE doubles, so this
// expects a host of the same byte order, and at least 8 bytes from at onwards, which is not
// checked.
double double_of(const std::vector<std::uint8_t>& payload, std::size_t at) {
    double value = 0;
    std::memcpy(&value, payload.data() + at, sizeof value);
    return value;
}

TEST(XlsContainer, SameSheetGivesSameBytesInWholeSectors) {
    std::string error;
    const auto first = write_xls_workbook({two_cell_sheet()}, &error);
    // Built separately from the first, so the output may not depend on the time or on memory
    // addresses.
    const auto second = write_xls_workbook({two_cell_sheet()}, &error);
    ASSERT_FALSE(first.empty()) << error;
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size() % 512, 0u);
    const auto stream = workbook_stream(first);
    ASSERT_TRUE(stream.has_value());
    // Short streams are padded to the mini-stream cutoff so they live in regular sectors.
    EXPECT_GE(stream->size(), 4096u);
}

TEST(XlsContainer, GlobalsThenOneSheetEachFromBofToEof) {
    const auto records = records_of(two_cell_sheet());
    ASSERT_GE(records.size(), 4u);
    std::vector<std::uint16_t> substreams;
    for (const BiffRecord& record : records) {
        // Longer data has to be split into CONTINUE records, since readers reject oversized ones.
        ASSERT_LE(record.payload.size(), kMaxRecordPayload);
        // 0x0809 is BOF, whose second field gives the kind of substream: 0x0005 for the workbook
        // globals, 0x0010 for a worksheet. 0x000A, expected last, is EOF.
        if (record.id == 0x0809)
            substreams.push_back(le16(record.payload, 2));
    }
    EXPECT_EQ(substreams, (std::vector<std::uint16_t>{0x0005, 0x0010}));
    EXPECT_EQ(records.front().id, 0x0809);
    EXPECT_EQ(records.back().id, 0x000A);
}

// 6 MB needs about 96 FAT sectors, all listed in the header; 7.2 MB a few more, listed in
// one index sector; 16 MB more than one index sector holds, so they chain.
TEST(XlsContainer, LargeStreamsSpanManyFatSectorsListedInTheHeaderAndItsIndex) {
    // A FAT sector has 128 entries of one 512-byte sector each and so covers 65536 bytes. The
    // header lists 109 of them, enough for 7,143,424 bytes, which 7.2 MB exceeds. An index sector
    // lists 127 more, up to 15,466,496 bytes, so 16 MB needs a second.
    const std::pair<std::size_t, std::uint32_t> cases[] = {
        {6'000'000, 0}, {7'200'000, 1}, {16'000'000, 2}};
    for (const auto& [size, index_sectors] : cases) {
        std::vector<std::uint8_t> stream(size);
        // i * 7 alone would repeat the same bytes in each sector, because 512 * 7 is a multiple of
        // 256. Adding the sector number makes neighbouring sectors differ, so a swapped or doubled
        // one shows up.
        for (std::size_t i = 0; i < stream.size(); ++i)
            stream[i] = static_cast<std::uint8_t>(i * 7 + i / 512);
        std::string error;
        const auto file = wrap_in_compound_document(stream, &error);
        ASSERT_FALSE(file.empty()) << error;
        // Offset 0x2C counts the FAT sectors; together they must map at least the whole stream.
        EXPECT_GE(testing::le32(file, 0x2C) * 128u * 512u, size) << size;
        // Offset 0x48 counts the index sectors that continue the header's list.
        EXPECT_EQ(testing::le32(file, 0x48), index_sectors) << size;
        const auto read_back = workbook_stream(file);
        ASSERT_TRUE(read_back.has_value()) << size;
        EXPECT_TRUE(*read_back == stream) << size;
    }
}

// The first fields are what the page asks for, the setup_ fields what the record must then hold.
// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct PageCase {
    const char* name;
    bool landscape;
    int scale_percent;
    bool fit;
    std::uint16_t setup_scale;
    // Expected in both the pages-wide and the pages-high field; 0 when the sheet is scaled by
    // percentage.
    std::uint16_t setup_fit;
    std::uint16_t setup_flags;  // bit 1 portrait
};

class XlsPageSetupTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(XlsPageSetupTest, RecordsCarryOrientationScaleFitAndMargins) {
    const PageCase& c = GetParam();
    XlsSheet sheet = two_cell_sheet();
    sheet.page.landscape = c.landscape;
    sheet.page.scale_percent = c.scale_percent;
    sheet.page.fit_to_one_page = c.fit;
    sheet.page.top_margin = 0.5;
    sheet.page.left_margin = 0.25;
    sheet.page.bottom_margin = 1.0;
    sheet.page.right_margin = 0.75;
    sheet.page.copies = 2;
    const auto records = records_of(sheet);

    // The SETUP record: paper at offset 0, scale at 2, pages wide at 6, pages high at 8, flags at
    // 10 and copies at 32.
    const BiffRecord* setup = find_record(records, 0x00A1);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(le16(setup->payload, 0), 9);  // A4
    EXPECT_EQ(le16(setup->payload, 2), c.setup_scale);
    EXPECT_EQ(le16(setup->payload, 6), c.setup_fit);
    EXPECT_EQ(le16(setup->payload, 8), c.setup_fit);
    EXPECT_EQ(le16(setup->payload, 10), c.setup_flags);
    EXPECT_EQ(le16(setup->payload, 32), 2);  // copies
    const BiffRecord* wsbool = find_record(records, 0x0081);
    ASSERT_NE(wsbool, nullptr);
    // This WSBOOL bit tells readers to use the fit fields in place of the scale, so it must agree
    // with them.
    EXPECT_EQ((le16(wsbool->payload, 0) & 0x0100) != 0, c.fit);

    // Left, right, top and bottom each have a different value, so two swapped records cannot pass.
    const std::pair<std::uint16_t, double> margins[] = {
        {0x0026, 0.25}, {0x0027, 0.75}, {0x0028, 0.5}, {0x0029, 1.0}};
    for (const auto& [id, inches] : margins) {
        const BiffRecord* margin = find_record(records, id);
        ASSERT_NE(margin, nullptr) << id;
        EXPECT_DOUBLE_EQ(double_of(margin->payload, 0), inches) << id;
    }
}

// In below_range a scale of 3 percent is raised to 10, the least the format allows. Fitting to one
// page leaves the scale at 100 and sets both page counts to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsPageSetupTest,
    ::testing::Values(PageCase{"landscape_full", true, 100, false, 100, 0, 0x0000},
                      PageCase{"portrait_half", false, 50, false, 50, 0, 0x0002},
                      PageCase{"below_range", true, 3, false, 10, 0, 0x0000},
                      PageCase{"fit_one_page", true, 100, true, 100, 1, 0x0000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XlsSharedStrings, ManyAndLongStringsSurviveRecordBoundaries) {
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    XlsSheet sheet;
    // 1500 distinct strings fill several CONTINUE records; the 9000-character one has to
    // be cut inside its characters, and a character outside the BMP must stay whole.
    for (int i = 0; i < 1500; ++i) {
        // The number makes each string unique; equal strings would share one entry and fill fewer
        // records.
        sheet.cells.push_back({i, 0, "第" + std::to_string(i) + "题：" + std::string(20, 'x'), {}});
    }
    std::string long_text;
    // The Chinese characters force two bytes per character, so the 9000 take 18000 bytes, more
    // than two full records of 8224.
    for (int i = 0; i < 4500; ++i)
        long_text += "算a";
    long_text += "\xF0\x9D\x9F\x98";  // U+1D7D8
    sheet.cells.push_back({0, 1, long_text, {}});
    std::string error;
    const auto file = write_xls_workbook({sheet}, &error);
    ASSERT_FALSE(file.empty()) << error;
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_bytes(dir.file("long.xls"), file));

    const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("long.xls"), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    EXPECT_EQ(dump.cells.size(), 1501u);
    EXPECT_EQ(dump.cells.at({0, 1}).text, long_text);
    // The last string and one from the middle: an index that slipped at a record boundary would
    // bring back a neighbour's text.
    EXPECT_EQ(dump.cells.at({1499, 0}).text, "第1499题：" + std::string(20, 'x'));
    EXPECT_EQ(dump.cells.at({733, 0}).text, "第733题：" + std::string(20, 'x'));
}

TEST(XlsLimits, CellsBeyondTheFormatAreRefusedWithAReason) {
    XlsSheet sheet = two_cell_sheet();
    // The format's rows end at index 65535.
    sheet.cells.push_back({70000, 0, "too far", {}});
    std::string error;
    EXPECT_TRUE(write_xls_workbook({sheet}, &error).empty());
    EXPECT_FALSE(error.empty());

    XlsSheet wide;
    // The format has 256 columns.
    wide.columns.resize(300);
    // Without this, the first refusal's message would satisfy the check for the second.
    error.clear();
    EXPECT_TRUE(write_xls_workbook({wide}, &error).empty());
    EXPECT_FALSE(error.empty());
}

// Reads the name from the BOUNDSHEET record: its length in UTF-16 units at offset 6, its
// characters from offset 8. Two bytes are taken per unit, so the writer must store even plain
// ASCII names in the wide form.
std::u16string sheet_name_in_file(const std::string& name) {
    XlsSheet sheet = two_cell_sheet();
    sheet.name = name;
    const auto records = records_of(sheet);
    const BiffRecord* boundsheet = find_record(records, 0x0085);
    if (boundsheet == nullptr)
        return u"(none)";
    std::u16string text;
    for (std::size_t i = 0; i < boundsheet->payload[6]; ++i) {
        text.push_back(static_cast<char16_t>(le16(boundsheet->payload, 8 + 2 * i)));
    }
    return text;
}

TEST(XlsSheetName, KeepsTheWorksheetNameWithinWhatSpreadsheetsAccept) {
    EXPECT_EQ(sheet_name_in_file("2019125_1439"), u"2019125_1439");
    // Each forbidden character becomes its own underscore, so ]?* at the end turns into three.
    EXPECT_EQ(sheet_name_in_file("一年级/上册:[练习]?*"), u"一年级_上册__练习___");
    EXPECT_EQ(sheet_name_in_file(std::string(40, 'a')), std::u16string(31, u'a'));
    EXPECT_EQ(sheet_name_in_file(""), u"Sheet1");
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(XlsSheetName, IsCutBetweenCharactersNeverInsideASurrogatePair) {
    // 31 units would end on the first half of the fourteenth 𠮷.
    EXPECT_EQ(sheet_name_in_file("第1份 " + repeated("𠮷", 14)),
              u"第1份 " + utf16_from_utf8(repeated("𠮷", 13)));
    EXPECT_EQ(sheet_name_in_file(std::string(30, 'a') + "𠮷"), std::u16string(30, u'a'));

    // A repeated name makes room for its " (2)" the same way.
    XlsSheet sheet = two_cell_sheet();
    // 1 + 15 * 2 = 31 units, exactly the limit, so the first sheet keeps the name whole. The
    // suffix needs 4, leaving 27 for the second: the letter and 13 pairs.
    sheet.name = "a" + repeated("𠮷", 15);
    std::string error;
    const auto file = write_xls_workbook(std::vector<XlsSheet>{sheet, sheet}, &error);
    ASSERT_FALSE(file.empty()) << error;
    std::vector<std::u16string> names;
    // Both sheets' records are needed, so this loops where find_record would stop at the first.
    for (const BiffRecord& record : biff_records(*workbook_stream(file))) {
        if (record.id != 0x0085)
            continue;
        std::u16string name;
        for (std::size_t i = 0; i < record.payload[6]; ++i)
            name.push_back(static_cast<char16_t>(le16(record.payload, 8 + 2 * i)));
        names.push_back(name);
    }
    const std::u16string pairs = utf16_from_utf8(repeated("𠮷", 15));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a" + pairs.substr(0, 30),
                                                  u"a" + pairs.substr(0, 26) + u" (2)"}));
}

TEST(XlsText, Utf8BecomesUtf16WithReplacementForMalformedBytes) {
    // Malformed input gives one U+FFFD per byte, not one per sequence: the two-byte overlong form
    // gives two, the three-byte surrogate three.
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"a+b=", u"a+b="},
        {"题目数：", u"题目数："},
        {"\xF0\x9D\x9F\x98", u"\U0001D7D8"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate written as UTF-8
        {"ab\xE4\xB8", u"ab\uFFFD\uFFFD"},        // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16_from_utf8(c.utf8), c.utf16) << c.utf8;
}

}  // namespace
}  // namespace qinghe
