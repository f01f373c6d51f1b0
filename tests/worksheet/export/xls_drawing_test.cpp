// The pictures of a workbook: the drawing layer's containers and the records that carry
// them, byte for byte against bytes written out by hand from the format, and a workbook
// with pictures taken apart as a reader would (where each record stands, the containers'
// lengths, the store holding each PNG once) and read by python3-xlrd.
#include "worksheet/xls_drawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/xls_records.h"

namespace qinghe {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads numbers parted by any run of blanks, so the expected bytes can be grouped freely. Literals
// that are joined need a blank at the seam: "00" followed directly by "0F" would be read as the
// single number 000F and lose a byte. Reading stops at the first word that is not hexadecimal.
Bytes hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    for (unsigned value = 0; in >> std::hex >> value;)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

std::string hex_text(const Bytes& bytes) {
    std::ostringstream out;
    // The int{b} makes the stream print a number instead of a character, and the added zero keeps
    // two digits per byte, so 10 comes out as "0a".
    for (const std::uint8_t b : bytes)
        out << std::hex << (b < 16 ? "0" : "") << int{b} << ' ';
    return out.str();
}

// Empty when equal; else where the two first part.
std::string first_difference(const Bytes& got, const Bytes& want) {
    const std::size_t common = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (got[i] != want[i]) {
            std::ostringstream out;
            out << "first difference at offset " << i << ": 0x" << std::hex << int{got[i]}
                << " written, 0x" << int{want[i]} << " expected";
            return out.str();
        }
    }
    // Reached only when the shared part is equal, so a difference in length means that one run is
    // the beginning of the other.
    if (got.size() != want.size())
        return "the same up to offset " + std::to_string(common) + ", then " +
               std::to_string(got.size()) + " bytes written, " + std::to_string(want.size()) +
               " expected";
    return "";
}

// The texts run from no bytes at all to 80, which is more than MD4's 64-byte block, so the last
// case also checks that the state is carried from one block to the next.
TEST(XlsDrawing, PngsAreKnownByTheirMd4Digest) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "31 d6 cf e0 d1 6a e9 31 b7 3c 59 d7 e0 c0 89 c0"},
        {"a", "bd e5 2c b3 1d e3 3e 46 24 5e 05 fb db d6 fb 24"},
        {"abc", "a4 48 01 7a af 21 d8 52 5f c1 0a e8 7a a6 72 9d"},
        {"message digest", "d9 13 0a 81 64 54 9f e8 18 87 48 06 e1 c7 01 4b"},
        {"abcdefghijklmnopqrstuvwxyz", "d7 9e 1c 30 8a a5 bb cd ee a8 ed 63 df 41 2d a9"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "e3 3b 4d dc 9c 38 f2 19 9c 3e 7b 16 4f cc 05 36"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(first_difference(png_identifier(Bytes(text.begin(), text.end())), hex(digest)),
                  "")
            << '"' << text << '"';
    }
}

// Picture 1 of drawing 1: shape 0x401, the first PNG, over B3 into its middle.
const char* const kFirstPictureShape =
    "0F 00 04 F0 40 00 00 00"                              // its shape container, 64 bytes
    "  B2 04 0A F0 08 00 00 00  01 04 00 00  00 0A 00 00"  // a picture frame, anchored
    "  13 00 0B F0 06 00 00 00  04 41 01 00 00 00"         // PNG 1 of the store
    "  00 00 10 F0 12 00 00 00  00 00  01 00 00 00 02 00 00 00  01 00 00 02 02 00 80 00"
    "  00 00 11 F0 00 00 00 00";  // the OBJ record follows

// `bytes` is the whole expected record as hex text, including its four-byte header: "EC 00 04 00"
// is record id 0x00EC with a payload of 4 bytes, low byte first.
struct DrawingCase {
    const char* name;
    std::function<void(BiffStream&)> write;
    std::string bytes;
};

TEST(XlsDrawing, EachRecordIsWrittenByteForByte) {
    // The eight numbers are column, offset, row, offset for the near corner and then the same for
    // the far one, and they are written in this order as 16-bit values. Offsets count 1024ths of a
    // column's width and 256ths of a row's height, so 512 and 128 are the middle of B3, written
    // "00 02" and "80 00", while 1023 and 255 are the largest offsets.
    const XlsAnchor b3{1, 0, 2, 0, 1, 512, 2, 128};
    const XlsAnchor d5_to_e6{3, 100, 4, 10, 4, 1023, 5, 255};
    const DrawingCase cases[] = {
        {"OBJ picture", [](BiffStream& s) { write_obj_picture(s, 3); },
         "5D 00 26 00  15 00 12 00 08 00 03 00 11 00  00 00 00 00 00 00 00 00 00 00 00 00"
         "  07 00 02 00 FF FF  08 00 02 00 00 00  00 00 00 00"},
        {"MSODRAWING",
         [](BiffStream& s) {
             // The four bytes come out as 04 03 02 01, which shows both the low-byte-first order
             // of u32 and that the payload follows the record header unchanged.
             write_msodrawing(s, [] {
                 ByteBuffer b;
                 b.u32(0x01020304);
                 return b;
             }());
         },
         "EC 00 04 00  04 03 02 01"},
        {"drawing of one picture",
         [&](BiffStream& s) {
             // A single picture gives a single piece, which holds the drawing's opening and the
             // shape together. The lengths nest: the picture's shape has 64 bytes, the tree 48 +
             // 72 = 120, the drawing 16 + 128 = 144, and the record 8 + 144 = 152, or 0x98. A
             // failed ASSERT_EQ leaves only this lambda, so the comparison in the loop below still
             // runs.
             const auto pieces = drawing_container_pieces(1, {{1, b3}});
             ASSERT_EQ(pieces.size(), 1u);
             write_msodrawing(s, pieces[0]);
         },
         std::string("EC 00 98 00"
                     "  0F 00 02 F0 90 00 00 00"                           // the drawing, 144
                     "  10 00 08 F0 08 00 00 00  02 00 00 00 01 04 00 00"  // 2 shapes, last 0x401
                     "  0F 00 03 F0 78 00 00 00"                           // the shape tree, 120
                     "  0F 00 04 F0 28 00 00 00"                           // the group shape
                     "  01 00 09 F0 10 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                     "  02 00 0A F0 08 00 00 00  00 04 00 00 05 00 00 00  ") +
             kFirstPictureShape},
        {"drawing 2 of two pictures, the second in its own record",
         [&](BiffStream& s) {
             // The second piece is a bare shape container of 8 + 64 = 72 bytes (0x48) with no
             // drawing header of its own, since the first piece has already opened the drawing.
             // Its shape id is 0x802: drawing 2 counts from 0x800, which the group shape takes,
             // and this is the second picture after it.
             const auto pieces = drawing_container_pieces(2, {{1, b3}, {2, d5_to_e6}});
             ASSERT_EQ(pieces.size(), 2u);
             write_msodrawing(s, pieces[1]);
         },
         "EC 00 48 00  0F 00 04 F0 40 00 00 00"
         "  B2 04 0A F0 08 00 00 00  02 08 00 00  00 0A 00 00"
         "  13 00 0B F0 06 00 00 00  04 41 02 00 00 00"
         "  00 00 10 F0 12 00 00 00  00 00  03 00 64 00 04 00 0A 00  04 00 FF 03 05 00 FF 00"
         "  00 00 11 F0 00 00 00 00"},
        {"drawing 2 opens with three shapes, the last 0x802",
         [&](BiffStream& s) {
             // The first 24 bytes are the drawing's 8-byte header and the 16-byte record with the
             // shape count and last id. The length 0xD8 is 216, the 144 of a one-picture drawing
             // plus 72 for the second shape, so the header already counts bytes that stand in a
             // later piece. The three shapes are the group shape and two pictures.
             const auto pieces = drawing_container_pieces(2, {{1, b3}, {2, d5_to_e6}});
             ByteBuffer opening;
             opening.append(pieces[0].bytes().data(), 24);
             write_msodrawing(s, opening);
         },
         "EC 00 18 00  0F 00 02 F0 D8 00 00 00  20 00 08 F0 08 00 00 00  03 00 00 00 02 08 00 00"},
        {"drawing group of one PNG and one drawing",
         [](BiffStream& s) {
             // Each PNG is passed with its number of references, and the second list gives the
             // pictures per drawing. For this 4-byte PNG the embedded part is 8 + 16 + 1 + 4 = 29
             // bytes (0x1D), the store entry 36 + 29 = 65 (0x41), and the store 8 + 65 = 73
             // (0x49).
             const Bytes png = hex("89 50 4E 47");
             write_msodrawinggroup(s, drawing_group_container({{&png, 1}}, {1}));
         },
         "EB 00 79 00  0F 00 00 F0 71 00 00 00"
         "  00 00 06 F0 18 00 00 00  02 04 00 00 02 00 00 00 02 00 00 00 01 00 00 00"
         "  01 00 00 00 02 00 00 00"  // drawing 1 has used 2 ids
         "  1F 00 01 F0 49 00 00 00"  // a store of one
         // The PNG's MD4 digest names it.
         "  62 00 07 F0 41 00 00 00  06 06  82 F5 5A 89 E8 70 BD 79 C0 17 77 3E 65 28 69 EA"
         "  FF 00  1D 00 00 00  01 00 00 00  00 00 00 00  00 00 00 00"
         "  00 6E 1E F0 15 00 00 00  82 F5 5A 89 E8 70 BD 79 C0 17 77 3E 65 28 69 EA  FF"
         "  89 50 4E 47"},
        {"drawing group of two drawings, 5 shapes",
         [](BiffStream& s) {
             // Two pictures in drawing 1 and one in drawing 2 make 3 + 2 = 5 shapes, because each
             // drawing adds its group shape. The first number, 0x802, is one past the last id in
             // use, 0x801.
             const Bytes png = hex("01");
             const ByteBuffer group = drawing_group_container({{&png, 3}}, {2, 1});
             ByteBuffer fdgg;
             // Skips the outer container's 8-byte header and takes only the record behind it: 8
             // bytes of header, 16 of totals and 8 for each of the two drawings, 40 or 0x28 in
             // all.
             fdgg.append(group.bytes().data() + 8, 8 + 16 + 16);
             write_msodrawinggroup(s, fdgg);
         },
         "EB 00 28 00  00 00 06 F0 20 00 00 00  02 08 00 00 03 00 00 00 05 00 00 00 02 00 00 00"
         "  01 00 00 00 03 00 00 00  02 00 00 00 02 00 00 00"},
    };
    for (const DrawingCase& c : cases) {
        BiffStream stream;
        c.write(stream);
        EXPECT_EQ(first_difference(stream.buffer().bytes(), hex(c.bytes)), "")
            << c.name << "\n"
            << hex_text(stream.buffer().bytes());
    }
}

// A PNG-like run of `size` bytes, different for each `seed`.
Bytes fake_png(std::size_t size, std::uint8_t seed) {
    // Only the signature is that of a PNG; the rest is filler that no decoder would accept. At
    // offset 8 with seed 1 the filler is (56 + 1) % 251 = 57. The pattern repeats every 251 bytes,
    // so bytes lost or doubled where a long run is split over records would show up as a shift.
    Bytes png = hex("89 50 4E 47 0D 0A 1A 0A");
    for (std::size_t i = png.size(); i < size; ++i)
        png.push_back(static_cast<std::uint8_t>((i * 7 + seed) % 251));
    return png;
}

// Every sheet gets the same two cells, with text outside ASCII, so that the pictures are written
// beside ordinary content that can be read back.
XlsSheet sheet_with_pictures(const std::string& name, std::vector<XlsPicture> pictures) {
    XlsSheet sheet;
    sheet.name = name;
    sheet.cells = {{0, 0, "钟面", {}}, {2, 1, "几时？", {}}};
    sheet.pictures = std::move(pictures);
    return sheet;
}

// One record of the drawing layer without its 8-byte header. The header's first 16 bits hold the
// version in the low four and the instance in the rest: "B2 04 0A F0" is type 0xF00A with instance
// 0x4B. A nested container stays as raw bytes in `body`, ready to be passed to children() again.
struct Container {
    std::uint16_t type;
    std::uint16_t instance;
    Bytes body;
};

// The records one level down in a container's body.
std::vector<Container> children(const Bytes& body) {
    std::vector<Container> out;
    for (std::size_t at = 0; at + 8 <= body.size();) {
        const std::uint32_t length = testing::le32(body, at + 4);
        // EXPECT_LE reports the overrun but does not stop the loop; the break below keeps the copy
        // from reading beyond the body.
        EXPECT_LE(at + 8 + length, body.size()) << "a record runs past its container";
        if (at + 8 + length > body.size())
            break;
        out.push_back({testing::le16(body, at + 2),
                       static_cast<std::uint16_t>(testing::le16(body, at) >> 4),
                       Bytes(body.begin() + at + 8, body.begin() + at + 8 + length)});
        at += 8 + length;
    }
    return out;
}

// Two sheets with pictures around one without: the globals carry one store holding each PNG
// once, long enough to go on in CONTINUE records; each sheet with pictures carries its own
// drawing, an OBJ after each shape, before WINDOW2; the sheet without has none.
TEST(XlsDrawing, AWorkbookCarriesItsPicturesWhereReadersLookForThem) {
    const Bytes big = fake_png(20000, 1);
    const Bytes small = fake_png(300, 2);
    // The big PNG stands on the first and third sheets and the small one on the first only, which
    // gives the reference counts 2 and 1 checked further down.
    std::vector<XlsSheet> sheets = {
        sheet_with_pictures("一",
                            {{{1, 0, 1, 0, 2, 0, 3, 0}, big}, {{0, 0, 3, 0, 0, 500, 4, 0}, small}}),
        sheet_with_pictures("二", {}),
        sheet_with_pictures("三", {{{2, 10, 5, 20, 3, 30, 6, 40}, big}}),
    };
    std::string error;
    const Bytes file = write_xls_workbook(sheets, &error);
    ASSERT_FALSE(file.empty()) << error;
    const auto stream = testing::workbook_stream(file);
    ASSERT_TRUE(stream.has_value());
    const std::vector<testing::BiffRecord> records = testing::biff_records(*stream);

    // The globals: the drawing group after COUNTRY, continued, then the SST.
    std::size_t at = 0;
    while (at < records.size() && records[at].id != 0x008C)
        ++at;
    // Makes sure that COUNTRY was found and that a record follows it before the next line steps
    // onto that record.
    ASSERT_LT(at + 1, records.size());
    ASSERT_EQ(records[++at].id, 0x00EB);
    Bytes group = records[at].payload;
    // Joins the payloads again, since container lengths run on across record borders. A record
    // that is continued has to be full, hence the size check on the one before each CONTINUE.
    while (records[at + 1].id == 0x003C) {
        EXPECT_EQ(records[at].payload.size(), kMaxRecordPayload);
        group.insert(group.end(), records[at + 1].payload.begin(), records[at + 1].payload.end());
        ++at;
    }
    EXPECT_EQ(records[at + 1].id, 0x00FC);
    const std::vector<Container> top = children(group);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].type, 0xF000);
    // The one container has to fill the joined payload exactly; children() would pass over fewer
    // than 8 stray bytes at the end without a word.
    EXPECT_EQ(8 + top[0].body.size(), group.size());
    const std::vector<Container> parts = children(top[0].body);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[1].type, 0xF001);
    // The store's instance is its number of entries, so two PNGs are expected although the
    // workbook shows three pictures.
    EXPECT_EQ(parts[1].instance, 2);
    const std::vector<Container> entries = children(parts[1].body);
    ASSERT_EQ(entries.size(), 2u);
    // The PNGs in the order in which the sheets first use them, each with the number of pictures
    // that show it.
    const std::pair<const Bytes*, std::uint32_t> stored[] = {{&big, 2}, {&small, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Bytes& entry = entries[i].body;
        EXPECT_EQ(entries[i].type, 0xF007);
        // Offset 24 follows from the entry's layout: 2 type bytes, 16 of digest, 2 more, then 4
        // for the embedded size.
        EXPECT_EQ(testing::le32(entry, 24), stored[i].second) << "the references of PNG " << i;
        // Skips the entry's 36 fixed bytes, the embedded record's 8-byte header, and the 16-byte
        // digest with the single byte after it; from there to the end it is the PNG itself.
        const Bytes embedded(entry.begin() + 36 + 8 + 17, entry.end());
        EXPECT_EQ(embedded, *stored[i].first) << "PNG " << i;
        EXPECT_EQ(Bytes(entry.begin() + 2, entry.begin() + 18), png_identifier(*stored[i].first));
    }

    // Each sheet: its drawing's pieces joined are one container of its shapes.
    std::vector<std::size_t> shapes_per_sheet;
    for (std::size_t r = at; r < records.size(); ++r) {
        // A BOF record opens the globals as well as each sheet; the value 0x0010 at offset 2 of
        // its payload marks a worksheet.
        if (records[r].id == 0x0809 && testing::le16(records[r].payload, 2) == 0x0010) {
            shapes_per_sheet.push_back(0);
            Bytes drawing;
            // Object ids start again at 1 on each sheet, while drawing ids run on through the
            // workbook.
            std::uint16_t next_object = 1;
            // Moves the outer loop's index on to WINDOW2, so the search for the next sheet goes on
            // from there.
            for (++r; records[r].id != 0x023E; ++r) {
                if (records[r].id == 0x00EC) {
                    drawing.insert(drawing.end(), records[r].payload.begin(),
                                   records[r].payload.end());
                    ASSERT_EQ(records[r + 1].id, 0x005D) << "an OBJ after each shape";
                    // The object id stands at offset 6 of the OBJ payload, after two 16-bit words
                    // of header and the 16-bit object type.
                    EXPECT_EQ(testing::le16(records[r + 1].payload, 6), next_object++);
                }
                EXPECT_NE(records[r].id, 0x000A) << "WINDOW2 missing";
            }
            // A sheet without pictures keeps the 0 pushed above and has no containers to take
            // apart.
            if (drawing.empty())
                continue;
            const std::vector<Container> dg = children(drawing);
            ASSERT_EQ(dg.size(), 1u);
            const std::vector<Container> inside = children(dg[0].body);
            ASSERT_EQ(inside.size(), 2u);
            // Drawing ids count only sheets that have pictures: the third sheet is the second such
            // sheet and carries id 2.
            EXPECT_EQ(inside[0].instance, shapes_per_sheet.size() == 1 ? 1 : 2) << "drawing id";
            shapes_per_sheet.back() = children(inside[1].body).size();
        }
    }
    // The group shape counts too, so two pictures give 3 and one picture gives 2.
    EXPECT_EQ(shapes_per_sheet, (std::vector<std::size_t>{3, 0, 2}));

    // The outside reader comes last, so the checks on the records have already run when the skip
    // is taken for want of xlrd.
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    testing::TempDir dir;
    ASSERT_TRUE(testing::write_bytes(dir.file("pictures.xls"), file));
    const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("pictures.xls"), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    EXPECT_EQ(dump.sheet_count, 3);
    EXPECT_EQ(dump.cells.at({0, 0}).text, "钟面");
    EXPECT_EQ(dump.cells.at({2, 1}).text, "几时？");
}

TEST(XlsDrawing, PicturesTheFileCannotCarryAreRefusedWithAReason) {
    const Bytes png = fake_png(40, 3);
    const XlsAnchor fine{0, 0, 0, 0, 1, 0, 1, 0};
    // The anchors each break one limit by the smallest step: column 256 where 255 is the last, row
    // 65536 after 65535, offset 1024 after 1023, and a near column 2 beyond the far column 1. The
    // first case has a good anchor and empty bytes.
    const std::pair<const char*, XlsSheet> cases[] = {
        {"no PNG bytes", sheet_with_pictures("a", {{fine, {}}})},
        {"past the last column", sheet_with_pictures("b", {{{0, 0, 0, 0, 256, 0, 1, 0}, png}})},
        {"past the last row", sheet_with_pictures("c", {{{0, 0, 0, 0, 1, 0, 65536, 0}, png}})},
        {"an offset past its cell", sheet_with_pictures("d", {{{0, 1024, 0, 0, 1, 0, 1, 0}, png}})},
        {"the far corner first", sheet_with_pictures("e", {{{2, 0, 0, 0, 1, 0, 1, 0}, png}})},
        {"1023 pictures", sheet_with_pictures("f", std::vector<XlsPicture>(1023, {fine, png}))},
    };
    for (const auto& [name, sheet] : cases) {
        // A new string for each case, so that a message left by an earlier refusal cannot pass for
        // this one's reason.
        std::string error;
        EXPECT_TRUE(write_xls_workbook({sheet}, &error).empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    // The other side of the picture limit: 1022 on one sheet are still written, which with the
    // group shape takes 1023 shape ids, 0x400 to 0x7FE.
    EXPECT_FALSE(write_xls_workbook(
                     {sheet_with_pictures("g", std::vector<XlsPicture>(1022, {fine, png}))}, &error)
                     .empty())
        << error;
}

}  // namespace
}  // namespace qinghe
