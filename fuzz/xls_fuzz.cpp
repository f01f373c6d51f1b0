// The .xls writer given any sheets: it writes a workbook a strict reader takes apart
// record by record (no record too long, no surrogate pair cut, every cell's string there,
// every drawing whole), or refuses with a reason.
#include "fuzz/fuzz_check.h"
#include "fuzz/xls_structure.h"
#include "worksheet/xls_workbook.h"

using namespace qinghe;

namespace {

// One number feeds the whole format, so a format costs four input bytes. With 0x5000 (20480) the
// size is 480 / 10 = 48 points, bold is set, grey is not, and the horizontal value is 1. The size
// shares its bits with the other fields. The remainders keep both enum values in range: 0 to 3
// horizontally, 0 to 2 vertically.
XlsCellFormat format_of(fuzz::InputReader& input) {
    XlsCellFormat format;
    const std::uint32_t bits = input.number(0);
    format.font.size_points = static_cast<float>(bits % 500) / 10.0f;
    format.font.bold = bits & 0x1000;
    format.font.grey = bits & 0x2000;
    format.horizontal = static_cast<XlsHorizontal>((bits >> 14) % 4);
    format.vertical = static_cast<XlsVertical>((bits >> 16) % 3);
    format.wrap = bits & 0x40000;
    format.thin_border = bits & 0x80000;
    return format;
}

// Every field is drawn in a fixed order, so adding or moving a read changes what the rest of a
// stored input means. The name may reach 80 bytes, more than the 31 units a sheet name can hold.
XlsSheet sheet_of(fuzz::InputReader& input) {
    XlsSheet sheet;
    sheet.name = input.text(80);
    // Mostly small sheets, now and then one at or past the format's edges.
    const int row_span = input.flag() ? 70000 : 200;
    // The wide spans cross the limits of an .xls sheet, 65536 rows and 256 columns, and the text
    // span crosses the 32767 characters of a cell.
    const int column_span = input.flag() ? 300 : 20;
    const std::size_t text_span = input.flag() ? 40000 : 64;
    const std::uint32_t cells = input.number(200);
    for (std::uint32_t i = 0; i < cells; ++i) {
        XlsCell cell;
        cell.row = static_cast<int>(input.number(row_span));
        cell.column = static_cast<int>(input.number(column_span));
        cell.text = input.text(text_span);
        cell.format = format_of(input);
        sheet.cells.push_back(std::move(cell));
    }
    sheet.columns.resize(input.number(column_span));
    for (XlsColumn& column : sheet.columns) {
        // Widths up to 69999 do not all fit in 16 bits.
        column.width = static_cast<int>(input.number(70000));
        column.hidden = input.flag();
    }
    sheet.rows.resize(input.number(300));
    for (XlsRow& row : sheet.rows) {
        row.height = static_cast<int>(input.number(10000));
        row.hidden = input.flag();
    }
    sheet.default_row_height = static_cast<int>(input.number(10000));
    const std::uint32_t merges = input.number(40);
    for (std::uint32_t i = 0; i < merges; ++i) {
        // The last row and column are the first plus 0 to 3, so a range never runs backwards, but
        // it may be a single cell, overlap another or pass the sheet's edge.
        XlsMerge merge;
        merge.first_row = static_cast<int>(input.number(row_span));
        merge.last_row = merge.first_row + static_cast<int>(input.number(4));
        merge.first_column = static_cast<int>(input.number(column_span));
        merge.last_column = merge.first_column + static_cast<int>(input.number(4));
        sheet.merges.push_back(merge);
    }
    sheet.grid_lines_shown = input.flag();
    sheet.page.landscape = input.flag();
    sheet.page.scale_percent = static_cast<int>(input.number(500));
    sheet.page.fit_to_one_page = input.flag();
    sheet.page.top_margin = input.number(100) / 10.0;
    sheet.page.copies = static_cast<int>(input.number(40000));
    sheet.page.paper_size = static_cast<int>(input.number(100));
    // Pictures, now and then one long enough to go on in CONTINUE records.
    const std::uint32_t pictures = input.number(4);
    for (std::uint32_t i = 0; i < pictures; ++i) {
        XlsPicture picture;
        XlsAnchor& a = picture.anchor;
        // The end cell is the start cell plus 0 to 2 each way. The offsets are drawn
        // independently, so within one cell the end may lie before the start.
        a.first_column = static_cast<int>(input.number(column_span));
        a.first_column_offset = static_cast<int>(input.number(1100));
        a.first_row = static_cast<int>(input.number(row_span));
        a.first_row_offset = static_cast<int>(input.number(300));
        a.last_column = a.first_column + static_cast<int>(input.number(3));
        a.last_column_offset = static_cast<int>(input.number(1100));
        a.last_row = a.first_row + static_cast<int>(input.number(3));
        a.last_row_offset = static_cast<int>(input.number(300));
        // Raw input bytes, seldom a real PNG. A picture of up to 20000 bytes exceeds the 8224 that
        // one record can carry.
        const std::string png = input.text(input.flag() ? 20000 : 64);
        picture.png.assign(png.begin(), png.end());
        sheet.pictures.push_back(std::move(picture));
    }
    return sheet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    // One to three sheets, never none. They are filled in turn from the same reader, so the later
    // ones are often empty.
    std::vector<XlsSheet> sheets(1 + input.number(3));
    for (XlsSheet& sheet : sheets)
        sheet = sheet_of(input);
    // Cells are one per place: the later of two at one place is dropped.
    for (XlsSheet& sheet : sheets) {
        // Keeps the first cell at each place and the order of the rest. Comparing each cell with
        // all kept ones is affordable because a sheet has at most 199.
        std::vector<XlsCell> unique;
        for (const XlsCell& cell : sheet.cells) {
            bool taken = false;
            for (const XlsCell& kept : unique)
                taken = taken || (kept.row == cell.row && kept.column == cell.column);
            if (!taken)
                unique.push_back(cell);
        }
        sheet.cells = std::move(unique);
    }
    std::string error;
    const std::vector<std::uint8_t> file = write_xls_workbook(sheets, &error);
    // An empty result is how the writer refuses, which is a valid outcome for sheets past the
    // limits as long as a reason comes with it.
    if (file.empty()) {
        fuzz::check(!error.empty(), "a workbook refused says why");
        return 0;
    }
    // The sheet count is passed along because the file alone cannot show that a sheet was left
    // out.
    const std::string fault = fuzz::xls_structure_fault(file, sheets.size());
    if (!fault.empty())
        fuzz::fail(fault.c_str());
    return 0;
}
