// The position fields of the workbook, which readers use to jump straight to a row or a
// string: the sheet offset of BOUNDSHEET, INDEX's DBCELL positions, each DBCELL's way back
// to its rows and cells, and EXTSST's string buckets.
#include <gtest/gtest.h>

#include <map>

#include "worksheet/export/xls_reader.h"
#include "worksheet/xls_byte_buffer.h"
#include "worksheet/xls_workbook.h"

namespace qinghe {
namespace {

using testing::le16;
using testing::le32;

// Records by their stream position.
std::map<std::size_t, std::uint16_t> record_positions(const std::vector<std::uint8_t>& stream) {
    std::map<std::size_t, std::uint16_t> records;
    std::size_t at = 0;
    while (at + 4 <= stream.size() && le16(stream, at) != 0) {
        records[at] = le16(stream, at);
        at += 4 + le16(stream, at + 2);
    }
    return records;
}

class XlsOffsetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 70 rows across three row blocks, a gap of empty rows, a hidden row without
        // cells, and enough strings for several SST buckets and a CONTINUE record.
        for (int r = 0; r < 70; ++r) {
            if (r >= 40 && r < 45)
                continue;
            for (int c = 0; c < 6; ++c) {
                sheet_.cells.push_back({r,
                                        c,
                                        "第" + std::to_string(r) + "行" + std::to_string(c) +
                                            std::string(r % 7 * 9, 'x'),
                                        {}});
            }
        }
        sheet_.rows.assign(90, XlsRow{sheet_.default_row_height, false});
        sheet_.rows[85].hidden = true;
        std::string error;
        const auto file = write_xls_workbook({sheet_}, &error);
        ASSERT_FALSE(file.empty()) << error;
        auto stream = testing::workbook_stream(file);
        ASSERT_TRUE(stream);
        stream_ = std::move(*stream);
        records_ = record_positions(stream_);
    }

    std::size_t first_of(std::uint16_t id) const {
        for (const auto& [at, record] : records_) {
            if (record == id)
                return at;
        }
        return std::string::npos;
    }
    std::uint16_t id_at(std::size_t at) const {
        const auto found = records_.find(at);
        return found == records_.end() ? 0 : found->second;
    }

    XlsSheet sheet_;
    std::vector<std::uint8_t> stream_;
    std::map<std::size_t, std::uint16_t> records_;
};

TEST_F(XlsOffsetsTest, BoundsheetPointsAtTheSheetBof) {
    const std::size_t boundsheet = first_of(0x0085);
    ASSERT_NE(boundsheet, std::string::npos);
    const std::size_t sheet_bof = le32(stream_, boundsheet + 4);
    EXPECT_EQ(id_at(sheet_bof), 0x0809);
    EXPECT_EQ(le16(stream_, sheet_bof + 4 + 2), 0x0010);
}

TEST_F(XlsOffsetsTest, IndexAndDbcellsLeadToEveryRowAndItsFirstCell) {
    const std::size_t index = first_of(0x020B);
    ASSERT_NE(index, std::string::npos);
    const std::size_t payload = index + 4;
    const std::size_t size = le16(stream_, index + 2);
    EXPECT_EQ(le32(stream_, payload + 4), 0u);              // first row
    EXPECT_EQ(le32(stream_, payload + 8), 86u);             // last row (the hidden one) + 1
    EXPECT_EQ(id_at(le32(stream_, payload + 12)), 0x0055);  // DEFCOLWIDTH

    int rows_seen = 0;
    int rows_with_cells = 0;
    for (std::size_t k = payload + 16; k < payload + size; k += 4) {
        const std::size_t dbcell = le32(stream_, k);
        ASSERT_EQ(id_at(dbcell), 0x00D7) << k;
        const std::size_t first_row = dbcell - le32(stream_, dbcell + 4);
        ASSERT_EQ(id_at(first_row), 0x0208);
        // The block's ROW records, then for each row with cells the offset to its first.
        std::size_t row_at = first_row;
        std::vector<int> block_rows;
        while (id_at(row_at) == 0x0208) {
            block_rows.push_back(le16(stream_, row_at + 4));
            row_at += 20;
        }
        rows_seen += static_cast<int>(block_rows.size());
        std::size_t cell_at = first_row + 20;
        std::size_t entry = dbcell + 8;
        const std::size_t end = dbcell + 4 + le16(stream_, dbcell + 2);
        for (; entry < end; entry += 2) {
            cell_at += le16(stream_, entry);
            ASSERT_EQ(id_at(cell_at), 0x00FD) << cell_at;
            // The first cell of a row is its column 0.
            EXPECT_EQ(le16(stream_, cell_at + 6), 0);
            ++rows_with_cells;
        }
    }
    EXPECT_EQ(rows_with_cells, 65);
    EXPECT_EQ(rows_seen, 66);
}

TEST_F(XlsOffsetsTest, ExtsstBucketsStartOnTheirStrings) {
    const std::size_t extsst = first_of(0x00FF);
    ASSERT_NE(extsst, std::string::npos);
    const std::uint16_t per_bucket = le16(stream_, extsst + 4);
    ASSERT_GE(per_bucket, 8);
    const std::size_t buckets = (le16(stream_, extsst + 2) - 2) / 8;
    EXPECT_EQ(buckets, (65 * 6 + per_bucket - 1) / per_bucket);
    EXPECT_NE(first_of(0x003C), std::string::npos) << "the strings should need a CONTINUE";
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t entry = extsst + 6 + 8 * b;
        const std::size_t at = le32(stream_, entry);
        const std::size_t record = at - le16(stream_, entry + 4);
        const std::uint16_t id = id_at(record);
        ASSERT_TRUE(id == 0x00FC || id == 0x003C) << b;
        // Strings are written in first-use order, row by row: bucket b starts with the
        // text of cell number b × per_bucket.
        const int n = static_cast<int>(b) * per_bucket;
        const std::u16string expected = utf16_from_utf8(sheet_.cells[n].text);
        ASSERT_EQ(le16(stream_, at), expected.size()) << b;
        ASSERT_EQ(stream_[at + 2], 0x01);
        // As much of it as this record holds; the rest goes on in the next one.
        const std::size_t record_end = record + 4 + le16(stream_, record + 2);
        std::u16string text;
        for (std::size_t i = 0; i < expected.size() && at + 4 + 2 * i < record_end; ++i) {
            text.push_back(static_cast<char16_t>(le16(stream_, at + 3 + 2 * i)));
        }
        EXPECT_FALSE(text.empty()) << b;
        EXPECT_EQ(text, expected.substr(0, text.size())) << b;
    }
}

}  // namespace
}  // namespace qinghe
