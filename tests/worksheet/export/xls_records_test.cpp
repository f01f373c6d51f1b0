// The BIFF8 record writers, byte for byte against records written out by hand from the
// format, and the shared strings and long records split over CONTINUE records as readers
// take them apart: a surrogate pair never cut in two.
#include "worksheet/xls_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace qinghe {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Any number of blanks may separate the bytes, so the cases can set the four header bytes apart
// from the payload. Reading stops at the end or at the first word that is no hex number.
Bytes hex(const char* text) {
    Bytes bytes;
    std::istringstream in(text);
    for (unsigned value = 0; in >> std::hex >> value;)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// Empty when equal; else where the two first part.
std::string first_difference(const Bytes& got, const Bytes& want) {
    const std::size_t common = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (got[i] != want[i]) {
            std::ostringstream out;
            // The offset is printed before std::hex takes effect, so in decimal; int{} keeps the
            // bytes from being printed as characters.
            out << "first difference at offset " << i << ": 0x" << std::hex << int{got[i]}
                << " written, 0x" << int{want[i]} << " expected";
            return out.str();
        }
    }
    if (got.size() != want.size())
        return "the same up to offset " + std::to_string(common) + ", then " +
               std::to_string(got.size()) + " bytes written, " + std::to_string(want.size()) +
               " expected";
    return "";
}

// One writer call and the bytes it must leave in an empty stream, header included: 09 08 10 00 is
// id 0x0809 with 16 bytes of payload.
struct RecordCase {
    const char* name;
    std::function<void(BiffStream&)> write;
    const char* bytes;
};

TEST(XlsRecords, EachRecordIsWrittenByteForByte) {
    // Some cases pin a limit or a returned position along with the layout. A ROW height of 9000
    // comes out as FF 1F, which is 8191. BOUNDSHEET returns 4, the place of its sheet offset right
    // behind the header, still zero at this point.
    const RecordCase cases[] = {
        {"BOF worksheet", [](BiffStream& s) { write_bof(s, BofKind::worksheet); },
         "09 08 10 00  00 06 10 00 BB 0D CC 07 00 00 00 00 06 00 00 00"},
        {"BOF globals", [](BiffStream& s) { write_bof(s, BofKind::workbook_globals); },
         "09 08 10 00  00 06 05 00 BB 0D CC 07 00 00 00 00 06 00 00 00"},
        {"EOF", [](BiffStream& s) { write_eof(s); }, "0A 00 00 00"},
        {"CODEPAGE", [](BiffStream& s) { write_codepage(s); }, "42 00 02 00  B0 04"},
        {"FONT bold grey 12pt",
         [](BiffStream& s) {
             // 12 points are written as 240 twips (F0 00) and bold as weight 700 (BC 02). The name
             // comes last: its length in units, a flag for 16-bit text, then the units.
             XlsFont font;
             font.size_points = 12;
             font.bold = true;
             font.grey = true;
             write_font(s, font);
         },
         "31 00 14 00  F0 00 01 00 17 00 BC 02 00 00 00 00 86 00 02 01 8B 5B 53 4F"},
        {"BOUNDSHEET", [](BiffStream& s) { EXPECT_EQ(write_boundsheet(s, u"第1份"), 4u); },
         "85 00 0E 00  00 00 00 00 00 00 03 01 2C 7B 31 00 FD 4E"},
        {"LABELSST", [](BiffStream& s) { write_labelsst(s, 2, 3, 16, 5); },
         "FD 00 0A 00  02 00 03 00 10 00 05 00 00 00"},
        {"BLANK", [](BiffStream& s) { write_blank(s, 1, 0, 17); },
         "01 02 06 00  01 00 00 00 11 00"},
        {"ROW custom height", [](BiffStream& s) { write_row(s, 3, 0, 4, 300, true, false); },
         "08 02 10 00  03 00 00 00 04 00 2C 01 00 00 00 00 40 01 0F 00"},
        {"ROW hidden", [](BiffStream& s) { write_row(s, 0, 1, 2, 9000, false, true); },
         "08 02 10 00  00 00 01 00 02 00 FF 1F 00 00 00 00 20 01 0F 00"},
        {"DIMENSIONS", [](BiffStream& s) { write_dimensions(s, 0, 10, 0, 4); },
         "00 02 0E 00  00 00 00 00 0A 00 00 00 00 00 04 00 00 00"},
        {"COLINFO hidden", [](BiffStream& s) { write_colinfo(s, 1, 2, 0x0900, true); },
         "7D 00 0C 00  01 00 02 00 00 09 0F 00 01 00 00 00"},
        {"DEFAULTROWHEIGHT", [](BiffStream& s) { write_default_row_height(s, 300); },
         "25 02 04 00  01 00 2C 01"},
        {"LEFTMARGIN", [](BiffStream& s) { write_margin(s, MarginSide::left, 0.5); },
         "26 00 08 00  00 00 00 00 00 00 E0 3F"},
        {"BOTTOMMARGIN held at 49 inches",
         [](BiffStream& s) { write_margin(s, MarginSide::bottom, 60); },
         "29 00 08 00  00 00 00 00 00 80 48 40"},
        {"SETUP",
         [](BiffStream& s) {
             // Only copies is set, so this case pins the defaults of XlsPageSetup too. The copies
             // are the final 02 00, behind two doubles of 0.3.
             XlsPageSetup page;
             page.copies = 2;
             write_setup(s, page);
         },
         "A1 00 22 00  09 00 64 00 01 00 00 00 00 00 02 00 58 02 58 02"
         "  33 33 33 33 33 33 D3 3F 33 33 33 33 33 33 D3 3F 02 00"},
        {"WINDOW2 grid, selected", [](BiffStream& s) { write_window2(s, true, true); },
         "3E 02 12 00  B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
        {"WINDOW2 no grid", [](BiffStream& s) { write_window2(s, false, false); },
         "3E 02 12 00  B4 00 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
        {"MERGECELLS",
         [](BiffStream& s) {
             write_mergecells(s, {{1, 2, 3, 4}});
         },
         "E5 00 0A 00  01 00 01 00 02 00 03 00 04 00"},
        {"INDEX patched",
         [](BiffStream& s) {
             // write_index makes room for two DBCELL positions, 16 + 2 × 4 = 24 bytes, and returns
             // where the payload starts; patch_index then fills it in place.
             const std::size_t at = write_index(s, 2);
             EXPECT_EQ(at, 4u);
             patch_index(s, at, 0, 40, 0x1234, {0x500, 0x600});
         },
         "0B 02 18 00  00 00 00 00 00 00 00 00 28 00 00 00 34 12 00 00 00 05 00 00 00 06 00 00"},
        {"DBCELL",
         [](BiffStream& s) {
             // Offsets in a DBCELL are relative, so the record needs something in front of it.
             // Written at 200, it points back 200 - 100 = 100 (0x64) to the first ROW. The first
             // cell is counted from behind that 20-byte ROW, 140 - 120 = 20 (0x14), and the next
             // from the cell before it, 160 - 140 = 20.
             s.buffer().zeros(200);
             write_dbcell(s, {100, {140, 160}});
             // Only the record itself is compared.
             const Bytes all = s.buffer().bytes();
             // all is a copy of its own, so the stream can be emptied and given back just the
             // bytes from 200 on.
             s.buffer() = ByteBuffer();
             s.buffer().append(all.data() + 200, all.size() - 200);
         },
         "D7 00 08 00  64 00 00 00 14 00 14 00"},
        {"SST and EXTSST",
         [](BiffStream& s) {
             // Both strings share one bucket of up to 8. It starts at 12, behind the 4 header
             // bytes and two 4-byte counts; stream position and record offset agree only because
             // the record opens the stream. The second string is one character but two units.
             const std::vector<SstBucket> buckets = write_sst(s, {u"ab", u"𠮷"}, 3, 8);
             ASSERT_EQ(buckets.size(), 1u);
             EXPECT_EQ(buckets[0].stream_position, 12u);
             EXPECT_EQ(buckets[0].record_offset, 12u);
             write_extsst(s, buckets, 8);
         },
         "FC 00 16 00  03 00 00 00 02 00 00 00 02 00 01 61 00 62 00 02 00 01 42 D8 B7 DF"
         "  FF 00 0A 00  08 00 0C 00 00 00 0C 00 00 00"},
    };
    for (const RecordCase& c : cases) {
        BiffStream stream;
        c.write(stream);
        EXPECT_EQ(first_difference(stream.buffer().bytes(), hex(c.bytes)), "") << c.name;
    }
}

struct Record {
    std::uint16_t id;
    Bytes payload;
};

// The bytes must be records from end to end, the last one whole, as sizes are not checked against
// the stream.
std::vector<Record> records_of(const Bytes& stream) {
    std::vector<Record> records;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const auto id = static_cast<std::uint16_t>(stream[at] | stream[at + 1] << 8);
        const std::size_t size = stream[at + 2] | stream[at + 3] << 8;
        records.push_back({id, Bytes(stream.begin() + at + 4, stream.begin() + at + 4 + size)});
        at += 4 + size;
    }
    return records;
}

TEST(XlsRecords, APayloadLongerThanARecordGoesOnInContinueRecords) {
    for (const std::size_t size :
         {kMaxRecordPayload, kMaxRecordPayload + 1, 2 * kMaxRecordPayload + 10}) {
        ByteBuffer payload;
        // Counting modulo 251 does not fall in step with the record length: the second record
        // starts with 8224 % 251 = 192, not 0, so a lost or repeated piece shows.
        for (std::size_t i = 0; i < size; ++i)
            payload.u8(static_cast<std::uint8_t>(i % 251));
        BiffStream stream;
        // With bytes in front, the returned 6 shows that record gives the header's stream
        // position. They are cut off before records_of, which would take the zeros for a record.
        stream.buffer().zeros(6);
        EXPECT_EQ(stream.record(0x00EC, payload), 6u);
        const Bytes written = stream.buffer().bytes();
        const std::vector<Record> records = records_of(Bytes(written.begin() + 6, written.end()));
        ASSERT_EQ(records.size(), (size + kMaxRecordPayload - 1) / kMaxRecordPayload) << size;
        Bytes joined;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].id, i == 0 ? 0x00EC : 0x003C) << size << " " << i;
            EXPECT_LE(records[i].payload.size(), kMaxRecordPayload);
            joined.insert(joined.end(), records[i].payload.begin(), records[i].payload.end());
        }
        EXPECT_EQ(first_difference(joined, payload.bytes()), "") << size;
    }
}

// The strings of an SST as a reader takes them: each record's run of characters is decoded
// on its own, so a run that ends inside a surrogate pair is a broken string.
std::vector<std::u16string> sst_strings(const std::vector<Record>& records) {
    std::vector<std::u16string> strings;
    std::size_t r = 0;
    // The two counts fill the first 8 bytes; the second, at 4, is the number of strings in the
    // table.
    std::size_t at = 8;
    const auto count = records.at(0).payload[4] | records.at(0).payload[5] << 8;
    for (int s = 0; s < count; ++s) {
        // A string that begins where a record ends starts the next one with its own header and no
        // extra flags byte, unlike a continued run, so at is 0 here and 1 below.
        if (at >= records.at(r).payload.size()) {
            ++r;
            at = 0;
        }
        const Bytes* p = &records.at(r).payload;
        EXPECT_LE(at + 3, p->size()) << "a string's header split, string " << s;
        std::size_t left = (*p)[at] | (*p)[at + 1] << 8;
        EXPECT_EQ((*p)[at + 2], 0x01);
        at += 3;
        std::u16string text;
        while (true) {
            // Whole units only. This may be 0, when a header still fits but the pair after it does
            // not.
            const std::size_t here = std::min(left, (p->size() - at) / 2);
            std::u16string run;
            for (std::size_t k = 0; k < here; ++k)
                run.push_back(static_cast<char16_t>((*p)[at + 2 * k] | (*p)[at + 2 * k + 1] << 8));
            EXPECT_FALSE(!run.empty() && is_high_surrogate(run.back()))
                << "record " << r << " ends inside a pair, string " << s;
            EXPECT_FALSE(!run.empty() && run.front() >= 0xDC00 && run.front() < 0xE000)
                << "record " << r << " starts inside a pair, string " << s;
            text += run;
            at += 2 * here;
            left -= here;
            if (left == 0)
                break;
            // left carries on, as the length in the header covers all runs of the string.
            ++r;
            p = &records.at(r).payload;
            EXPECT_EQ(records[r].id, 0x003C);
            EXPECT_EQ((*p)[0], 0x01) << "a continued run starts with its flags";
            at = 1;
        }
        strings.push_back(text);
    }
    return strings;
}

TEST(XlsRecords, SharedStringsNeverCutASurrogatePair) {
    const std::u16string pair = u"𠮷";
    std::u16string pairs;
    // 10 000 units are 20 000 bytes, more than two records hold. A CONTINUE has 8 223 bytes after
    // its flags, room for 4 111 units, an odd number, so a run of pairs must stop one unit short.
    for (int i = 0; i < 5000; ++i)
        pairs += pair;
    // 4 104 units leave room for one unit after the next string's header; 4 105 put a pair
    // across the record's end within one string.
    const std::vector<std::vector<std::u16string>> tables = {
        {std::u16string(4104, u'a'), pair},
        {std::u16string(4104, u'a'), pair + u"b"},
        {std::u16string(4105, u'a') + pair + u"b"},
        {std::u16string(4103, u'a'), pair, u"c"},
        {u"x", pairs, std::u16string(1, u'a') + pairs},
    };
    // With 4 103 letters the pair fits exactly, 8 + 3 + 8 206 + 3 + 4 = 8 224, so the string after
    // it has to begin a new record.
    for (const auto& strings : tables) {
        BiffStream stream;
        write_sst(stream, strings, static_cast<std::uint32_t>(strings.size()), 8);
        const std::vector<Record> records = records_of(stream.buffer().bytes());
        // A table that fitted in one record would not test a split.
        ASSERT_GT(records.size(), 1u) << strings.front().size();
        EXPECT_EQ(records[0].id, 0x00FC);
        for (const Record& record : records)
            EXPECT_LE(record.payload.size(), kMaxRecordPayload);
        EXPECT_EQ(sst_strings(records), strings) << strings.front().size();
    }
}

}  // namespace
}  // namespace qinghe
