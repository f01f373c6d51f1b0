/*
 * Builds a complete .xls file in memory from sheet descriptions, gathering first and writing
 * second. Every sheet is checked and its cells placed in row order, while the font, format and
 * string tables that all sheets share fill up; the pictures are then pooled the same way. Only
 * then does output begin, because the workbook globals come first in the stream and hold those
 * finished tables. The worksheets follow in order. Fields that name later positions, such as sheet
 * offsets and INDEX entries, are reserved at first and patched once the target is placed, and the
 * finished stream is wrapped in a compound document.
 */
#include "worksheet/xls_workbook.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "worksheet/xls_byte_buffer.h"
#include "worksheet/xls_compound_document.h"
#include "worksheet/xls_drawing.h"
#include "worksheet/xls_records.h"

namespace qinghe {

namespace {

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr std::size_t kMaxCellText = 32767;  // characters a cell may hold
constexpr std::size_t kMaxSheetName = 31;
// Row r belongs to block r / 32, so rows 0 to 31 form block 0 and row 40 lies in block 1.
constexpr int kRowsPerBlock = 32;
constexpr int kStyleXfCount = 15;  // XF 0 … 14, the built-in style table
// Entry i of the format table becomes XF 16 + i. This holds only while write_globals emits exactly
// 15 style XFs and one default cell XF ahead of the table.
constexpr int kFirstCellXf = 16;   // XF 15 is the default cell format
// The four default fonts take indices 0 to 3 and 4 is skipped, so the fifth FONT record, entry 0
// of the font table, is font 5.
constexpr int kFirstOwnFont = 5;   // font index 4 does not exist in the file's numbering
constexpr int kDefaultColumnCharacters = 8;

// Sheet names may not hold : \ / ? * [ ] and are at most 31 characters.
std::u16string sheet_name_of(const std::string& name) {
    std::u16string text = utf16_from_utf8(name);
    for (char16_t& unit : text) {
        if (std::u16string_view(u":\\/?*[]").find(unit) != std::u16string_view::npos)
            unit = u'_';
    }
    text.resize(whole_units(text, kMaxSheetName));
    // Several unnamed sheets all become "Sheet1" here; unique_sheet_names then tells them apart.
    if (text.empty())
        text = u"Sheet1";
    return text;
}

std::u16string cell_text_of(const std::string& text) {
    std::u16string out = utf16_from_utf8(text);
    // Cells break lines on a bare line feed.
    std::erase(out, u'\r');
    // The cut comes after the carriage returns are gone, so they don't use up any of the limit.
    out.resize(whole_units(out, kMaxCellText));
    return out;
}

// Tables of the distinct fonts, cell formats and strings, in order of first use.
template <typename T>
class FirstUseTable {
  public:
    // A linear search that needs only operator== of T. Entries are never removed or reordered, so
    // an index once handed out stays valid.
    std::size_t index_of(const T& value) {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i] == value)
                return i;
        }
        values_.push_back(value);
        return values_.size() - 1;
    }
    const std::vector<T>& values() const { return values_; }

  private:
    std::vector<T> values_;
};

// Numbers strings by first use through a hash map and also counts every request, since the SST
// records both figures. Asking for "a", "b", "a" returns 0, 1, 0 and leaves two strings with three
// references.
class StringTable {
  public:
    std::uint32_t index_of(std::u16string text) {
        ++references_;
        // try_emplace copies text as the key, which leaves text intact to be moved into strings_
        // below. The size is read before that push, so the stored number is the position the
        // string is about to take.
        const auto [it, inserted] =
            index_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
        if (inserted)
            strings_.push_back(std::move(text));
        return it->second;
    }
    const std::vector<std::u16string>& strings() const { return strings_; }
    std::uint32_t references() const { return references_; }

  private:
    std::unordered_map<std::u16string, std::uint32_t> index_;
    std::vector<std::u16string> strings_;
    std::uint32_t references_ = 0;
};

struct PlacedCell {
    int row;
    int column;
    // Already the index used in the file, with kFirstCellXf added.
    std::uint16_t xf;
    bool has_text;
    // Meaningful only when has_text is set; otherwise it stays 0 and the cell is written as a
    // BLANK.
    std::uint32_t string_index;
};

struct RowEntry {
    int height = 0;
    bool custom_height = false;
    bool hidden = false;
    // The row's cells are the unbroken run of cell_count entries starting here. With a count of 0
    // this value means nothing.
    std::size_t first_cell = 0;  // into the placed cells
    std::size_t cell_count = 0;
};

// Rows and columns count from 0, so the last valid cell is row 65535, column 255.
bool valid_cell(int row, int column) {
    return row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns;
}

// The PNGs of every sheet's pictures, each distinct one once, and each sheet's pictures as
// its drawing holds them.
struct PictureStore {
    // Entry k is known to the drawings as picture k + 1. Each entry points at bytes owned by the
    // caller's sheets, which must therefore outlive the store.
    std::vector<StoredPng> pngs;
    std::vector<std::vector<DrawnPicture>> drawings;  // per sheet
};

// Shorter first, then by bytes: the same set of stores as the bytes' own order, without
// the release build's false alarm on comparing two vectors of unknown length.
struct PngLess {
    bool operator()(const std::vector<std::uint8_t>* a, const std::vector<std::uint8_t>* b) const {
        if (a->size() != b->size())
            return a->size() < b->size();
        // The sizes are equal here, so one length serves both. The empty check keeps memcmp away
        // from the data pointer of an empty vector, which may be null.
        return !a->empty() && std::memcmp(a->data(), b->data(), a->size()) < 0;
    }
};

// Offsets run from 0 to 1023 across and 0 to 255 down. Each corner is compared as a (cell, offset)
// pair, so offsets decide only within the same column or row: column 2 offset 900 to column 3
// offset 100 passes, while column 2 offset 900 to column 2 offset 100 fails. Equal corners pass.
bool valid_anchor(const XlsAnchor& a) {
    const auto within = [](int value, int limit) { return value >= 0 && value < limit; };
    return within(a.first_column, kMaxColumns) && within(a.last_column, kMaxColumns) &&
           within(a.first_row, kMaxRows) && within(a.last_row, kMaxRows) &&
           within(a.first_column_offset, 1024) && within(a.last_column_offset, 1024) &&
           within(a.first_row_offset, 256) && within(a.last_row_offset, 256) &&
           std::pair(a.first_column, a.first_column_offset) <=
               std::pair(a.last_column, a.last_column_offset) &&
           std::pair(a.first_row, a.first_row_offset) <= std::pair(a.last_row, a.last_row_offset);
}

// Returns null on success or the error text at the first bad picture, in which case the store is
// left partly filled and must not be used.
const char* store_pictures(const std::vector<XlsSheet>& sheets, PictureStore& out) {
    // The keys are pointers, but PngLess compares the bytes behind them, so two separate vectors
    // with equal content count as one picture.
    std::map<const std::vector<std::uint8_t>*, std::uint32_t, PngLess> index_of;
    out.drawings.resize(sheets.size());
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        if (sheets[s].pictures.size() > kMaxPicturesPerDrawing)
            return "a sheet has more than 1022 pictures";
        for (const XlsPicture& picture : sheets[s].pictures) {
            if (picture.png.empty())
                return "a picture has no PNG bytes";
            if (!valid_anchor(picture.anchor))
                return "a picture lies outside 65536 x 256";
            // Numbers start at 1, hence the + 1 here and the - 1 below. Pictures A, B, A get 1, 2,
            // 1, leaving two stored PNGs with 2 and 1 references.
            const auto [it, inserted] =
                index_of.try_emplace(&picture.png, static_cast<std::uint32_t>(out.pngs.size() + 1));
            if (inserted)
                out.pngs.push_back({&picture.png, 0});
            ++out.pngs[it->second - 1].references;
            out.drawings[s].push_back({it->second, picture.anchor});
        }
    }
    return nullptr;
}

// The drawing group for the sheets with pictures; drawing n is the n-th of them.
ByteBuffer drawing_group_of(const PictureStore& store) {
    std::vector<std::size_t> pictures_per_drawing;
    // Sheets without pictures are skipped, which must match how write_xls_workbook counts
    // drawing_id. Sheets with 3, 0 and 2 pictures give {3, 2}, and the third sheet owns drawing 2.
    for (const std::vector<DrawnPicture>& drawing : store.drawings) {
        if (!drawing.empty())
            pictures_per_drawing.push_back(drawing.size());
    }
    return drawing_group_container(store.pngs, pictures_per_drawing);
}

void write_drawing(BiffStream& stream, std::uint32_t drawing_id,
                   const std::vector<DrawnPicture>& pictures) {
    const std::vector<ByteBuffer> pieces = drawing_container_pieces(drawing_id, pictures);
    // Each MSODRAWING piece is followed at once by the OBJ of its shape, so the two kinds
    // alternate. Object ids start at 1 within each sheet.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        write_msodrawing(stream, pieces[i]);
        write_obj_picture(stream, static_cast<std::uint16_t>(i + 1));
    }
}

// Writes the globals substream. format_fonts runs parallel to formats, and sheet_offset_fields
// receives one patch position per name, in sheet order. The order of the FONT and XF records
// matters because cells and formats refer to them by index alone.
void write_globals(BiffStream& stream, const std::vector<XlsFont>& fonts,
                   const std::vector<XlsCellFormat>& formats,
                   const std::vector<std::uint16_t>& format_fonts,
                   const std::vector<std::u16string>& names, const StringTable& strings,
                   const PictureStore& pictures, std::vector<std::size_t>& sheet_offset_fields) {
    write_bof(stream, BofKind::workbook_globals);
    write_interface_header(stream);
    write_mms(stream);
    write_interface_end(stream);
    write_codepage(stream);
    write_dsf(stream);
    write_window1(stream);
    write_backup(stream);
    write_hide_objects(stream);
    write_date_mode(stream);
    write_precision(stream);
    write_refresh_all(stream);
    write_book_bool(stream);
    const XlsFont default_font;
    for (int i = 0; i < 4; ++i)
        write_font(stream, default_font);
    for (const XlsFont& font : fonts)
        write_font(stream, font);
    XfEntry style_xf;
    style_xf.is_style = true;
    for (int i = 0; i < kStyleXfCount; ++i)
        write_xf(stream, style_xf);
    // XF 15: a cell format, not a style, with font 0 and default settings.
    write_xf(stream, XfEntry{});
    for (std::size_t i = 0; i < formats.size(); ++i) {
        write_xf(stream, XfEntry{format_fonts[i], false, formats[i]});
    }
    write_style(stream);
    for (const std::u16string& name : names)
        sheet_offset_fields.push_back(write_boundsheet(stream, name));
    write_country(stream);
    if (!pictures.pngs.empty())
        write_msodrawinggroup(stream, drawing_group_of(pictures));
    // Rounding up n / 128 keeps the table to at most 128 buckets, with no bucket size below 8. For
    // 100 strings the division gives 1, so 8 is used; 5000 strings give 5127 / 128 = 40, which
    // makes 125 buckets.
    const std::uint16_t bucket_size = static_cast<std::uint16_t>(
        std::max<std::size_t>(8, (strings.strings().size() + 127) / 128));
    // EXTSST lists where the buckets landed, so it can only follow the SST, and both must be given
    // the same bucket size.
    const std::vector<SstBucket> buckets =
        write_sst(stream, strings.strings(), strings.references(), bucket_size);
    write_extsst(stream, buckets, bucket_size);
    write_eof(stream);
}

// The sheet's calculation and print settings, then its page setup.
void write_sheet_settings(BiffStream& stream, const XlsSheet& sheet) {
    const XlsPageSetup& page = sheet.page;
    write_calc_mode(stream);
    write_calc_count(stream);
    write_calc_ref_mode(stream);
    write_calc_iteration(stream);
    write_calc_delta(stream);
    write_save_recalc(stream);
    write_print_headers(stream);
    // Grid lines are never printed, whatever the sheet's grid_lines_shown says; that flag reaches
    // only WINDOW2.
    write_print_gridlines(stream, false);
    write_gridset(stream);
    write_guts(stream);
    // prepare_sheet leaves out visible, empty rows of this height, so they rely on this record for
    // their size.
    write_default_row_height(stream, sheet.default_row_height);
    write_wsbool(stream, page.fit_to_one_page);
    write_row_breaks(stream, page.row_breaks);
    write_footer(stream, page.footer);
    write_hcenter(stream, page.centre_horizontally);
    write_vcenter(stream, page.centre_vertically);
    write_margin(stream, MarginSide::left, page.left_margin);
    write_margin(stream, MarginSide::right, page.right_margin);
    write_margin(stream, MarginSide::top, page.top_margin);
    write_margin(stream, MarginSide::bottom, page.bottom_margin);
    write_setup(stream, page);
}

// COLINFO for every described column, one record per run of equal columns.
void write_columns(BiffStream& stream, const std::vector<XlsColumn>& columns) {
    const int count = std::min<int>(static_cast<int>(columns.size()), kMaxColumns);
    int first = 0;
    while (first < count) {
        int last = first;
        // Runs are compared with their first column on both width and hidden. Widths 10, 10, 12,
        // all visible, give one record for columns 0 to 1 and another for column 2.
        while (last + 1 < count && columns[last + 1].width == columns[first].width &&
               columns[last + 1].hidden == columns[first].hidden) {
            ++last;
        }
        write_colinfo(stream, first, last, columns[first].width, columns[first].hidden);
        first = last + 1;
    }
}

// A sheet's cells placed in the shared tables and its rows that need a ROW record.
struct PreparedSheet {
    // Sorted by row, then column, with no position twice; write_worksheet takes row ranges and
    // column spans straight from this order.
    std::vector<PlacedCell> placed;
    // Keyed by row number. The ascending order of the map is what lets rows be cut into blocks in
    // a single pass.
    std::map<int, RowEntry> rows;
};

// Checks the sheet against the format's limits and places its cells; the error text when
// it cannot be written.
const char* prepare_sheet(const XlsSheet& sheet, FirstUseTable<XlsFont>& fonts,
                          FirstUseTable<XlsCellFormat>& formats,
                          std::vector<std::uint16_t>& format_fonts, StringTable& strings,
                          PreparedSheet& out) {
    if (sheet.columns.size() > static_cast<std::size_t>(kMaxColumns))
        return "the sheet has more than 256 columns";
    if (sheet.rows.size() > static_cast<std::size_t>(kMaxRows))
        return "the sheet has more than 65536 rows";

    // Cells in row-major order, one per position (the first given wins).
    std::vector<const XlsCell*> ordered;
    ordered.reserve(sheet.cells.size());
    for (const XlsCell& cell : sheet.cells) {
        if (!valid_cell(cell.row, cell.column))
            return "a cell lies outside 65536 x 256";
        ordered.push_back(&cell);
    }
    // The sort must be stable: cells at the same position keep their input order, and unique below
    // keeps the first of them. The dropped duplicates never reach the shared tables.
    std::stable_sort(ordered.begin(), ordered.end(), [](const XlsCell* a, const XlsCell* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    ordered.erase(std::unique(ordered.begin(), ordered.end(),
                              [](const XlsCell* a, const XlsCell* b) {
                                  return a->row == b->row && a->column == b->column;
                              }),
                  ordered.end());

    std::vector<PlacedCell>& placed = out.placed;
    placed.reserve(ordered.size());
    for (const XlsCell* cell : ordered) {
        // The size is taken before the lookup, so an index equal to it means the format was just
        // added. Only then is a font number appended, which keeps format_fonts in step with
        // formats across all sheets.
        const std::size_t known_formats = formats.values().size();
        const std::size_t format = formats.index_of(cell->format);
        if (format == known_formats) {
            format_fonts.push_back(
                static_cast<std::uint16_t>(kFirstOwnFont + fonts.index_of(cell->format.font)));
        }
        // Narrowing to 16 bits could lose digits with a huge number of formats, but
        // write_xls_workbook refuses such a workbook before anything is written.
        PlacedCell placed_cell{cell->row, cell->column,
                               static_cast<std::uint16_t>(kFirstCellXf + format),
                               !cell->text.empty(), 0};
        if (placed_cell.has_text)
            placed_cell.string_index = strings.index_of(cell_text_of(cell->text));
        placed.push_back(placed_cell);
    }

    // Rows that need a ROW record: those with cells and those with their own size or hidden.
    std::map<int, RowEntry>& rows = out.rows;
    // The position in sheet.rows is the row number. The cell fields start at 0 and are filled in
    // by the next loop.
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        const XlsRow& row = sheet.rows[i];
        if (row.hidden || row.height != sheet.default_row_height) {
            rows[static_cast<int>(i)] = {row.height, true, row.hidden, 0, 0};
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int r = placed[i].row;
        // A row already listed keeps its own height and hidden flag; a new one takes the sheet's
        // default height. As the cells are sorted, first_cell is set once per row: two cells in
        // row 2 and one in row 5 give row 2 the range 0, count 2, and row 5 the range 2, count 1.
        auto [it, inserted] = rows.try_emplace(r);
        if (inserted)
            it->second.height = sheet.default_row_height;
        if (it->second.cell_count == 0)
            it->second.first_cell = i;
        ++it->second.cell_count;
    }
    return nullptr;
}

// The worksheet substream of one sheet.
void write_worksheet(BiffStream& stream, const XlsSheet& sheet, const PreparedSheet& prepared,
                     const std::vector<DrawnPicture>& pictures, std::uint32_t drawing_id,
                     bool selected) {
    const std::vector<PlacedCell>& placed = prepared.placed;
    const std::map<int, RowEntry>& rows = prepared.rows;
    write_bof(stream, BofKind::worksheet);
    std::vector<int> block_numbers;
    // INDEX comes before the blocks but needs room for one entry per block, so they are counted
    // ahead. Rows 0, 5, 40 and 100 fall in blocks 0, 1 and 3, so three entries are reserved and
    // the empty block 2 gets none. The count must equal the number of DBCELL records written
    // below.
    for (const auto& [r, entry] : rows) {
        if (block_numbers.empty() || block_numbers.back() != r / kRowsPerBlock) {
            block_numbers.push_back(r / kRowsPerBlock);
        }
    }
    const std::size_t index_at = write_index(stream, block_numbers.size());
    write_sheet_settings(stream, sheet);
    const std::size_t defcolwidth_at = write_defcolwidth(stream, kDefaultColumnCharacters);
    write_columns(stream, sheet.columns);

    // DIMENSIONS covers cells only, with exclusive ends; rows listed just for their height don't
    // count. Cells at row 2, column 1 and row 9, column 3 give rows 2 to 10 and columns 1 to 4. A
    // sheet without cells keeps all zeros.
    std::uint32_t first_row = 0, last_row = 0;
    std::uint16_t first_column = 0, last_column = 0;
    if (!placed.empty()) {
        first_row = static_cast<std::uint32_t>(placed.front().row);
        last_row = static_cast<std::uint32_t>(placed.back().row) + 1;
        // Starts one past the last valid column, so the first cell always lowers it.
        first_column = static_cast<std::uint16_t>(kMaxColumns);
        for (const PlacedCell& cell : placed) {
            first_column =
                std::min<std::uint16_t>(first_column, static_cast<std::uint16_t>(cell.column));
            last_column =
                std::max<std::uint16_t>(last_column, static_cast<std::uint16_t>(cell.column + 1));
        }
    }
    write_dimensions(stream, first_row, last_row, first_column, last_column);

    // Row blocks: up to 32 ROW records, their cells row by row, then a DBCELL.
    std::vector<std::size_t> dbcells;
    auto block_begin = rows.begin();
    while (block_begin != rows.end()) {
        const int block = block_begin->first / kRowsPerBlock;
        auto block_end = block_begin;
        while (block_end != rows.end() && block_end->first / kRowsPerBlock == block)
            ++block_end;
        RowBlockPositions positions;
        positions.first_row_record = stream.position();
        for (auto it = block_begin; it != block_end; ++it) {
            const RowEntry& entry = it->second;
            // The row's first and last placed cells bound its span, with the end exclusive; gaps
            // between them are included. A row without cells gets 0, 0.
            const int span_first = entry.cell_count ? placed[entry.first_cell].column : 0;
            const int span_last =
                entry.cell_count ? placed[entry.first_cell + entry.cell_count - 1].column + 1 : 0;
            write_row(stream, it->first, span_first, span_last, entry.height, entry.custom_height,
                      entry.hidden);
        }
        // A second pass, because all ROW records of a block come before its first cell record.
        for (auto it = block_begin; it != block_end; ++it) {
            const RowEntry& entry = it->second;
            if (entry.cell_count == 0)
                continue;
            positions.first_cell_of_rows_with_cells.push_back(stream.position());
            for (std::size_t i = entry.first_cell; i < entry.first_cell + entry.cell_count; ++i) {
                const PlacedCell& cell = placed[i];
                if (cell.has_text) {
                    write_labelsst(stream, cell.row, cell.column, cell.xf, cell.string_index);
                } else {
                    write_blank(stream, cell.row, cell.column, cell.xf);
                }
            }
        }
        // Taken before the write, since INDEX needs the start of the DBCELL record.
        dbcells.push_back(stream.position());
        write_dbcell(stream, positions);
        block_begin = block_end;
    }
    // Unlike DIMENSIONS, this range spans every row with a ROW record, including those without
    // cells.
    const std::uint32_t index_first =
        rows.empty() ? 0 : static_cast<std::uint32_t>(rows.begin()->first);
    const std::uint32_t index_last =
        rows.empty() ? 0 : static_cast<std::uint32_t>(rows.rbegin()->first) + 1;
    patch_index(stream, index_at, index_first, index_last, defcolwidth_at, dbcells);
    if (!pictures.empty())
        write_drawing(stream, drawing_id, pictures);

    write_window2(stream, sheet.grid_lines_shown, selected);
    std::vector<XlsMerge> merges;
    // Merges that are out of range or reversed are dropped silently, whereas a cell out of range
    // fails the whole workbook.
    for (const XlsMerge& merge : sheet.merges) {
        if (valid_cell(merge.first_row, merge.first_column) &&
            valid_cell(merge.last_row, merge.last_column) && merge.first_row <= merge.last_row &&
            merge.first_column <= merge.last_column) {
            merges.push_back(merge);
        }
    }
    write_mergecells(stream, merges);
    write_eof(stream);
}

// Sheet names as the file holds them, each one once: a repeated name gets " (2)", " (3)" ….
std::vector<std::u16string> unique_sheet_names(const std::vector<XlsSheet>& sheets) {
    std::vector<std::u16string> names;
    for (const XlsSheet& sheet : sheets) {
        const std::u16string base = sheet_name_of(sheet.name);
        std::u16string name = base;
        // Each try starts again from base, so suffixes never pile up: for a third "Data", n = 2
        // gives the taken "Data (2)" and n = 3 gives "Data (3)".
        for (int n = 2; std::find(names.begin(), names.end(), name) != names.end(); ++n) {
            const std::u16string suffix = utf16_from_utf8(" (" + std::to_string(n) + ")");
            // The base is shortened to make room for the suffix within 31 units: with " (2)",
            // which takes 4, at most 27 of the base remain.
            name = base.substr(0, whole_units(base, kMaxSheetName - suffix.size())) + suffix;
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

// Returns the bytes of the file, or an empty vector when a check fails, with the reason in error
// unless that is null. All checks on sheets and pictures finish before the first record is
// written.
std::vector<std::uint8_t> write_xls_workbook(const std::vector<XlsSheet>& sheets,
                                             std::string* error) {
    const auto fail = [error](const char* message) {
        if (error != nullptr)
            *error = message;
        return std::vector<std::uint8_t>();
    };
    if (sheets.empty())
        return fail("the workbook has no sheet");

    FirstUseTable<XlsFont> fonts;
    FirstUseTable<XlsCellFormat> formats;
    std::vector<std::uint16_t> format_fonts;
    StringTable strings;
    std::vector<PreparedSheet> prepared(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (const char* problem =
                prepare_sheet(sheets[i], fonts, formats, format_fonts, strings, prepared[i]))
            return fail(problem);
    }
    // The 16 fixed XFs count towards the limit, so up to 4034 distinct cell formats pass.
    if (kFirstCellXf + formats.values().size() > 4050)
        return fail("too many distinct cell formats");
    PictureStore pictures;
    if (const char* problem = store_pictures(sheets, pictures))
        return fail(problem);

    BiffStream stream;
    std::vector<std::size_t> sheet_offset_fields;
    write_globals(stream, fonts.values(), formats.values(), format_fonts,
                  unique_sheet_names(sheets), strings, pictures, sheet_offset_fields);
    std::uint32_t drawing_id = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The sheet's BOF is the next record written, so the current position is its offset. The
        // patch has to come before write_worksheet moves the stream on.
        stream.buffer().patch_u32(sheet_offset_fields[i],
                                  static_cast<std::uint32_t>(stream.position()));
        const std::vector<DrawnPicture>& drawing = pictures.drawings[i];
        // Counts only sheets with pictures and starts at 1, in step with drawing_group_of. A sheet
        // without pictures is passed the previous number, which write_worksheet then ignores.
        if (!drawing.empty())
            ++drawing_id;
        write_worksheet(stream, sheets[i], prepared[i], drawing, drawing_id, i == 0);
    }
    return wrap_in_compound_document(stream.buffer().take(), error);
}

}  // namespace qinghe
