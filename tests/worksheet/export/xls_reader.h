/*
 * Gives tests two separate views of a written workbook. At byte level, workbook_stream gathers the
 * FAT, walks the stream's chain of sectors and returns its bytes, which biff_records can then cut
 * into records. For the other view, read_with_xlrd runs a Python script on a file already on disk
 * and parses what it prints, one fact a line, into an XlrdDump. Failures come back as nullopt, or
 * as ok left false with the output in error, while le16 and le32 throw when a position lies past
 * the end.
 */
#pragma once
// Reads back what the .xls writer produced, for the tests: the "Workbook" stream out of
// the compound document and its BIFF records, and a dump of the file through python3-xlrd.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "worksheet/export/tool_runner.h"

namespace qinghe::testing {

inline std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Only the top byte needs the cast: the others are promoted to int, where a byte of 0x80 or
    // more shifted by 24 would not fit.
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
           (std::uint32_t{b.at(at + 3)} << 24);
}
inline std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// The "Workbook" stream, following the FAT chain as any reader would.
inline std::optional<std::vector<std::uint8_t>> workbook_stream(
    const std::vector<std::uint8_t>& file) {
    constexpr std::size_t kSector = 512;
    if (file.size() < kSector || le32(file, 0) != 0xE011CFD0u)
        return std::nullopt;
    // The header fills the first 512 bytes, so sector 0 starts at 512 and sector 3 at 2048.
    const auto sector_at = [&](std::uint32_t s) { return kSector * (s + 1); };
    // The FAT's sectors: the header lists the first 109, its index sectors the rest, each
    // index sector ending with the number of the next.
    std::vector<std::uint32_t> fat_sectors;
    const std::uint32_t fat_count = le32(file, 0x2C);
    // 109 numbers of four bytes from 0x4C on end at 76 + 436 = 512, the end of the header.
    for (std::uint32_t i = 0; i < fat_count && i < 109; ++i)
        fat_sectors.push_back(le32(file, 0x4C + 4 * i));
    for (std::uint32_t index = le32(file, 0x44), left = le32(file, 0x48); left > 0; --left) {
        const std::size_t at = sector_at(index);
        // k stops at 504, which gives 127 numbers and keeps the last four bytes for the link. The
        // count check leaves out unused slots in the last index sector.
        for (std::size_t k = 0; k + 4 < kSector && fat_sectors.size() < fat_count; k += 4)
            fat_sectors.push_back(le32(file, at + k));
        index = le32(file, at + kSector - 4);
    }
    if (fat_sectors.size() != fat_count)
        return std::nullopt;
    std::vector<std::uint32_t> fat;
    // Laid end to end in list order, 128 entries from each sector, so that fat[s] is the sector
    // that follows s.
    for (const std::uint32_t sector : fat_sectors) {
        const std::size_t at = sector_at(sector);
        for (std::size_t k = 0; k < kSector; k += 4)
            fat.push_back(le32(file, at + k));
    }
    const std::size_t directory = sector_at(le32(file, 0x30));
    // Four entries of 128 bytes make up one sector; only the directory's first sector is searched.
    for (std::size_t entry = 0; entry < 4; ++entry) {
        const std::size_t at = directory + 128 * entry;
        std::u16string name;
        // The length at offset 64 is in bytes and counts the closing null: 18 for Workbook, so k
        // runs from 0 to 14 and takes 8 units.
        for (std::size_t k = 0; k + 2 < le16(file, at + 64); k += 2)
            name.push_back(le16(file, at + k));
        if (name != u"Workbook")
            continue;
        std::uint32_t sector = le32(file, at + 116);
        const std::uint32_t size = le32(file, at + 120);
        std::vector<std::uint8_t> stream;
        // The chain's end marker is far larger than any index into the table, so it ends the loop
        // too.
        while (sector < fat.size() && stream.size() < size) {
            const std::size_t from = sector_at(sector);
            stream.insert(stream.end(), file.begin() + from, file.begin() + from + kSector);
            sector = fat[sector];
        }
        // Whole sectors were copied: a stream of 1000 bytes has 1024 here and loses the last 24.
        stream.resize(size);
        return stream;
    }
    return std::nullopt;
}

struct BiffRecord {
    std::uint16_t id;
    std::vector<std::uint8_t> payload;
};

// Records up to and including the last EOF; trailing padding is skipped.
inline std::vector<BiffRecord> biff_records(const std::vector<std::uint8_t>& stream) {
    std::vector<BiffRecord> records;
    std::size_t at = 0;
    while (at + 4 <= stream.size()) {
        const std::uint16_t id = le16(stream, at);
        const std::uint16_t size = le16(stream, at + 2);
        // Id 0 marks the padding. A record whose payload would run past the stream is dropped, and
        // nothing after it is read.
        if (id == 0 || at + 4 + size > stream.size())
            break;
        records.push_back({id, {stream.begin() + at + 4, stream.begin() + at + 4 + size}});
        at += 4 + size;
    }
    return records;
}

inline std::string hex_of(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, since UTF-8 bytes above 0x7F could be negative as plain char and give a negative
    // index.
    for (unsigned char c : text) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

inline std::string text_of_hex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// What python3-xlrd sees in a file: texts with their fonts and alignment, merges, column
// and row information, grid display.
struct XlrdCell {
    std::string text;
    bool bold = false;
    int font_height = 0;  // twips
    int horizontal = 0;   // 0 general, 1 left, 2 centre, 3 right
    bool wrapped = false;
};

struct XlrdDump {
    // Set only by the closing "end" line, so a dump cut short does not pass for a whole one.
    bool ok = false;
    std::string error;
    int sheet_count = 0;
    std::string name;
    bool grid_shown = false;
    std::map<std::pair<int, int>, XlrdCell> cells;       // (row, column), 0-based
    std::vector<std::tuple<int, int, int, int>> merges;  // rows [lo, hi), columns [lo, hi)
    std::map<int, std::pair<int, bool>> columns;         // width, hidden
    std::map<int, std::pair<int, bool>> rows;            // height, hidden
    std::vector<int> row_breaks;                         // rows a printed page starts at
};

// Texts are printed as hex so that blanks and line breaks in them cannot upset the word-by-word
// parsing, and an empty cell text as "-" so that the fields after it keep their places. xlrd needs
// formatting_info to load fonts, formats and merges. Only text cells of the first sheet are
// printed.
inline constexpr const char* kXlrdDumpScript = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
print("sheets", book.nsheets)
print("name", sh.name.encode("utf-8").hex())
print("grid", int(sh.show_grid_lines))
for r in range(sh.nrows):
    for c in range(sh.ncols):
        cell = sh.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_TEXT:
            xf = book.xf_list[cell.xf_index]
            font = book.font_list[xf.font_index]
            print("cell", r, c, cell.value.encode("utf-8").hex() or "-", int(font.bold),
                  font.height, xf.alignment.hor_align, int(xf.alignment.text_wrapped))
for rlo, rhi, clo, chi in sh.merged_cells:
    print("merge", rlo, rhi, clo, chi)
for c, info in sorted(sh.colinfo_map.items()):
    print("col", c, info.width, int(info.hidden))
for r, info in sorted(sh.rowinfo_map.items()):
    print("row", r, info.height, int(info.hidden))
for r, first, last in sh.horizontal_page_breaks:
    print("break", r)
print("end")
)";

inline XlrdDump read_with_xlrd(const std::string& python, const std::string& xls_path,
                               const TempDir& dir) {
    XlrdDump dump;
    const std::string script = dir.file("dump_xls.py");
    write_text(script, kXlrdDumpScript);
    const ToolRun run = run_tool({python, script, xls_path}, 60);
    if (run.exit_status != 0) {
        dump.error = run.output;
        return dump;
    }
    for (const std::string& line : split_lines(run.output)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "sheets") {
            in >> dump.sheet_count;
        } else if (kind == "name") {
            std::string hex;
            in >> hex;
            dump.name = text_of_hex(hex);
        } else if (kind == "grid") {
            in >> dump.grid_shown;
        } else if (kind == "cell") {
            int r = 0, c = 0, bold = 0, wrapped = 0;
            std::string hex;
            XlrdCell cell;
            in >> r >> c >> hex >> bold >> cell.font_height >> cell.horizontal >> wrapped;
            cell.text = hex == "-" ? "" : text_of_hex(hex);
            cell.bold = bold != 0;
            cell.wrapped = wrapped != 0;
            dump.cells[{r, c}] = cell;
        } else if (kind == "merge") {
            int a = 0, b = 0, c = 0, d = 0;
            in >> a >> b >> c >> d;
            dump.merges.emplace_back(a, b, c, d);
        } else if (kind == "col" || kind == "row") {
            int index = 0, size = 0, hidden = 0;
            in >> index >> size >> hidden;
            (kind == "col" ? dump.columns : dump.rows)[index] = {size, hidden != 0};
        } else if (kind == "break") {
            int row = 0;
            in >> row;
            dump.row_breaks.push_back(row);
        } else if (kind == "end") {
            dump.ok = true;
        }
    }
    if (!dump.ok)
        dump.error = run.output;
    return dump;
}

}  // namespace qinghe::testing
