#include "worksheet/xls_records.h"

#include <algorithm>
#include <cmath>

namespace qinghe {

namespace {

constexpr std::uint16_t kBiff8Version = 0x0600;
constexpr std::uint16_t kColourAutomatic = 0x7FFF;
constexpr std::uint16_t kColourGrey = 0x17;  // default palette entry 23, #808080
constexpr std::uint8_t kColourBlack = 0x08;
constexpr std::uint8_t kCharsetGb2312 = 0x86;
constexpr std::uint16_t kStyleParentNone = 0xFFF;

// The sheet face Chinese spreadsheets open with; readers substitute when it is missing.
constexpr char16_t kFontName[] = u"宋体";

void put_short_unicode(ByteBuffer& payload, const std::u16string& text) {
    payload.u8(static_cast<std::uint8_t>(text.size()));
    payload.u8(0x01);  // uncompressed UTF-16
    payload.utf16(text);
}

// The many records that carry one 16-bit value.
void write_u16_record(BiffStream& stream, std::uint16_t id, std::uint16_t value) {
    ByteBuffer p;
    p.u16(value);
    stream.record(id, p);
}

std::uint16_t twips_of_points(float points) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(points, 1.0f, 409.0f) * 20.0f));
}

}  // namespace

// BOF (0x0809): start of a substream.
void write_bof(BiffStream& stream, BofKind kind) {
    ByteBuffer p;
    p.u16(kBiff8Version);
    p.u16(static_cast<std::uint16_t>(kind));
    p.u16(0x0DBB);  // build
    p.u16(0x07CC);  // year
    p.u32(0);       // file history flags
    p.u32(0x06);    // lowest BIFF version that can read it
    stream.record(0x0809, p);
}

// EOF (0x000A): end of a substream.
void write_eof(BiffStream& stream) {
    stream.record(0x000A, ByteBuffer());
}

// INTERFACEHDR (0x00E1): start of the user-interface records, their code page.
void write_interface_header(BiffStream& stream) {
    write_u16_record(stream, 0x00E1, 1200);
}

// MMS (0x00C1): no menu or toolbar additions.
void write_mms(BiffStream& stream) {
    write_u16_record(stream, 0x00C1, 0);
}

// INTERFACEEND (0x00E2): end of the user-interface records.
void write_interface_end(BiffStream& stream) {
    stream.record(0x00E2, ByteBuffer());
}

// CODEPAGE (0x0042): strings are UTF-16.
void write_codepage(BiffStream& stream) {
    write_u16_record(stream, 0x0042, 1200);
}

// DSF (0x0161): no second, newer copy of the workbook in the file.
void write_dsf(BiffStream& stream) {
    write_u16_record(stream, 0x0161, 0);
}

// WINDOW1 (0x003D): the workbook window, pinned to one size.
void write_window1(BiffStream& stream) {
    ByteBuffer p;
    p.u16(0x0168);  // left, twips
    p.u16(0x001E);  // top
    p.u16(0x4000);  // width
    p.u16(0x2000);  // height
    p.u16(0x0038);  // horizontal and vertical scroll bars, sheet tabs
    p.u16(0);       // active sheet
    p.u16(0);       // first visible tab
    p.u16(1);       // selected tabs
    p.u16(600);     // tab bar width ratio, per mille
    stream.record(0x003D, p);
}

// BACKUP (0x0040): no backup copy on saving.
void write_backup(BiffStream& stream) {
    write_u16_record(stream, 0x0040, 0);
}

// HIDEOBJ (0x008D): drawing objects shown.
void write_hide_objects(BiffStream& stream) {
    write_u16_record(stream, 0x008D, 0);
}

// DATEMODE (0x0022): dates count from 1900.
void write_date_mode(BiffStream& stream) {
    write_u16_record(stream, 0x0022, 0);
}

// PRECISION (0x000E): calculate with full precision.
void write_precision(BiffStream& stream) {
    write_u16_record(stream, 0x000E, 1);
}

// REFRESHALL (0x01B7): no external data to refresh on opening.
void write_refresh_all(BiffStream& stream) {
    write_u16_record(stream, 0x01B7, 0);
}

// BOOKBOOL (0x00DA): workbook options at their defaults.
void write_book_bool(BiffStream& stream) {
    write_u16_record(stream, 0x00DA, 0);
}

// FONT (0x0031): one entry of the font table.
void write_font(BiffStream& stream, const XlsFont& font) {
    ByteBuffer p;
    p.u16(twips_of_points(font.size_points));
    // Bit 0 repeats the weight for readers of the older font layout; not italic or struck.
    p.u16(font.bold ? 0x0001 : 0x0000);
    p.u16(font.grey ? kColourGrey : kColourAutomatic);
    p.u16(font.bold ? 700 : 400);
    p.u16(0);  // no super- or subscript
    p.u8(0);   // no underline
    p.u8(0);   // family not given
    p.u8(kCharsetGb2312);
    p.u8(0);
    put_short_unicode(p, kFontName);
    stream.record(0x0031, p);
}

// XF (0x00E0): one cell or style format.
void write_xf(BiffStream& stream, const XfEntry& xf) {
    const XlsCellFormat& f = xf.format;
    ByteBuffer p;
    p.u16(xf.font_index);
    p.u16(0);  // number format "General"
    // Locked; a style XF has no parent, a cell XF inherits from style 0 (Normal).
    p.u16(xf.is_style ? static_cast<std::uint16_t>(0x0001 | 0x0004 | (kStyleParentNone << 4))
                      : std::uint16_t{0x0001});
    p.u8(static_cast<std::uint8_t>(static_cast<unsigned>(f.horizontal) | (f.wrap ? 0x08u : 0u) |
                                   (static_cast<unsigned>(f.vertical) << 4)));
    p.u8(0);  // no rotation
    p.u8(0);  // no indent, no shrink, context reading order
    // Which attribute groups this XF sets itself: none for the style table's base entries,
    // all of them for cell formats.
    p.u8(xf.is_style ? 0x00 : 0xF8);
    const std::uint32_t line = f.thin_border ? 1 : 0;
    const std::uint32_t colour = f.thin_border ? kColourBlack : 0;
    p.u32(line | (line << 4) | (line << 8) | (line << 12) | (colour << 16) | (colour << 23));
    p.u32(colour | (colour << 7));  // top and bottom colours, no diagonal, no fill
    p.u16(0x40 | (0x41 << 7));      // pattern colours: system foreground, background
    stream.record(0x00E0, p);
}

// STYLE (0x0293): the built-in "Normal" style on XF 0.
void write_style(BiffStream& stream) {
    ByteBuffer p;
    p.u16(0x8000);  // built-in, XF 0
    p.u8(0x00);     // Normal
    p.u8(0xFF);     // no outline level
    stream.record(0x0293, p);
}

// BOUNDSHEET (0x0085): the sheet's name and where its substream starts.
std::size_t write_boundsheet(BiffStream& stream, const std::u16string& name) {
    ByteBuffer p;
    p.u32(0);  // patched with the sheet BOF's position
    p.u8(0);   // visible
    p.u8(0);   // worksheet
    put_short_unicode(p, name);
    return stream.record(0x0085, p) + 4;
}

// COUNTRY (0x008C): China, for the interface and for the system settings.
void write_country(BiffStream& stream) {
    ByteBuffer p;
    p.u16(86);
    p.u16(86);
    stream.record(0x008C, p);
}

void write_msodrawinggroup(BiffStream& stream, const ByteBuffer& container) {
    stream.record(0x00EB, container);
}

// SST (0x00FC) with CONTINUE (0x003C): the shared strings. A string's length and flags
// never straddle two records; its characters may, and the next record then starts with
// the flags byte again.
std::vector<SstBucket> write_sst(BiffStream& stream, const std::vector<std::u16string>& strings,
                                 std::uint32_t total_references, std::uint16_t bucket_size) {
    std::vector<SstBucket> buckets;
    ByteBuffer payload;
    std::uint16_t id = 0x00FC;
    payload.u32(total_references);
    payload.u32(static_cast<std::uint32_t>(strings.size()));
    const auto flush = [&] {
        stream.record(id, payload);
        payload = ByteBuffer();
        id = 0x003C;
    };
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::u16string& text = strings[i];
        // The header and the first character (two units when it is a pair) share a record.
        const std::size_t first = text.empty() ? 0 : whole_units(text, 1) == 0 ? 4 : 2;
        const std::size_t header_and_first = 3 + first;
        if (payload.size() + header_and_first > kMaxRecordPayload)
            flush();
        if (i % bucket_size == 0) {
            buckets.push_back({static_cast<std::uint32_t>(stream.position() + 4 + payload.size()),
                               static_cast<std::uint16_t>(4 + payload.size())});
        }
        payload.u16(static_cast<std::uint16_t>(text.size()));
        payload.u8(0x01);
        std::size_t done = 0;
        while (done < text.size()) {
            const std::u16string_view rest = std::u16string_view(text).substr(done);
            // A surrogate pair is never cut: its two units go on together in the next record.
            const std::size_t count = whole_units(rest, (kMaxRecordPayload - payload.size()) / 2);
            if (count == 0) {
                flush();
                payload.u8(0x01);
                continue;
            }
            payload.utf16(rest.substr(0, count));
            done += count;
        }
    }
    flush();
    return buckets;
}

// EXTSST (0x00FF): the SST's bucket index.
void write_extsst(BiffStream& stream, const std::vector<SstBucket>& buckets,
                  std::uint16_t bucket_size) {
    ByteBuffer p;
    p.u16(bucket_size);
    for (const SstBucket& bucket : buckets) {
        p.u32(bucket.stream_position);
        p.u16(bucket.record_offset);
        p.u16(0);
    }
    stream.record(0x00FF, p);
}

// INDEX (0x020B): the used rows and where each row block's DBCELL lies.
std::size_t write_index(BiffStream& stream, std::size_t block_count) {
    ByteBuffer p;
    p.zeros(16 + 4 * block_count);
    return stream.record(0x020B, p) + 4;
}

void patch_index(BiffStream& stream, std::size_t payload_at, std::uint32_t first_row,
                 std::uint32_t last_row_plus_one, std::size_t defcolwidth_at,
                 const std::vector<std::size_t>& dbcell_positions) {
    ByteBuffer& b = stream.buffer();
    b.patch_u32(payload_at + 4, first_row);
    b.patch_u32(payload_at + 8, last_row_plus_one);
    b.patch_u32(payload_at + 12, static_cast<std::uint32_t>(defcolwidth_at));
    for (std::size_t i = 0; i < dbcell_positions.size(); ++i) {
        b.patch_u32(payload_at + 16 + 4 * i, static_cast<std::uint32_t>(dbcell_positions[i]));
    }
}

// CALCMODE (0x000D): automatic calculation.
void write_calc_mode(BiffStream& stream) {
    write_u16_record(stream, 0x000D, 1);
}

// CALCCOUNT (0x000C): the iteration limit.
void write_calc_count(BiffStream& stream) {
    write_u16_record(stream, 0x000C, 100);
}

// REFMODE (0x000F): A1 references.
void write_calc_ref_mode(BiffStream& stream) {
    write_u16_record(stream, 0x000F, 1);
}

// ITERATION (0x0011): no iterative calculation.
void write_calc_iteration(BiffStream& stream) {
    write_u16_record(stream, 0x0011, 0);
}

// DELTA (0x0010): the iteration's largest change.
void write_calc_delta(BiffStream& stream) {
    ByteBuffer p;
    p.f64(0.001);
    stream.record(0x0010, p);
}

// SAVERECALC (0x005F): recalculate before saving.
void write_save_recalc(BiffStream& stream) {
    write_u16_record(stream, 0x005F, 1);
}

// PRINTHEADERS (0x002A): row and column headings are not printed.
void write_print_headers(BiffStream& stream) {
    write_u16_record(stream, 0x002A, 0);
}

// PRINTGRIDLINES (0x002B): whether the screen grid is printed.
void write_print_gridlines(BiffStream& stream, bool print) {
    write_u16_record(stream, 0x002B, print ? 1 : 0);
}

// GRIDSET (0x0082): the grid-printing choice was made by the user.
void write_gridset(BiffStream& stream) {
    write_u16_record(stream, 0x0082, 1);
}

// GUTS (0x0080): no outline gutters.
void write_guts(BiffStream& stream) {
    ByteBuffer p;
    p.zeros(8);
    stream.record(0x0080, p);
}

// DEFAULTROWHEIGHT (0x0225): the height of rows without a ROW record.
void write_default_row_height(BiffStream& stream, int height_twips) {
    ByteBuffer p;
    p.u16(0x0001);  // differs from the default font's height
    p.u16(static_cast<std::uint16_t>(std::clamp(height_twips, 0, 8191)));
    stream.record(0x0225, p);
}

// WSBOOL (0x0081): sheet options, here the fit-to-page switch.
void write_wsbool(BiffStream& stream, bool fit_to_page) {
    ByteBuffer p;
    // Automatic page breaks, outline symbols below and right, outline guts shown.
    p.u16(static_cast<std::uint16_t>(0x04C1 | (fit_to_page ? 0x0100 : 0)));
    stream.record(0x0081, p);
}

// HCENTER (0x0083): centre the printout across the page.
void write_hcenter(BiffStream& stream, bool centre) {
    ByteBuffer p;
    p.u16(centre ? 1 : 0);
    stream.record(0x0083, p);
}

// HORIZONTALPAGEBREAKS (0x001B): each break across every column, above its row; nothing
// without breaks.
void write_row_breaks(BiffStream& stream, const std::vector<int>& rows) {
    if (rows.empty())
        return;
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(rows.size()));
    for (int row : rows) {
        p.u16(static_cast<std::uint16_t>(row));
        p.u16(0);
        p.u16(255);
    }
    stream.record(0x001B, p);
}

// FOOTER (0x0015): the page footer; nothing without one.
void write_footer(BiffStream& stream, const std::string& footer) {
    if (footer.empty())
        return;
    ByteBuffer p;
    const std::u16string text = utf16_from_utf8(footer);
    p.u16(static_cast<std::uint16_t>(text.size()));
    p.u8(1);  // two bytes a character
    p.utf16(text);
    stream.record(0x0015, p);
}

// VCENTER (0x0084): centre the printout down the page.
void write_vcenter(BiffStream& stream, bool centre) {
    ByteBuffer p;
    p.u16(centre ? 1 : 0);
    stream.record(0x0084, p);
}

// LEFTMARGIN (0x0026), RIGHTMARGIN (0x0027), TOPMARGIN (0x0028), BOTTOMMARGIN (0x0029):
// one page margin in inches; the record id names the side.
void write_margin(BiffStream& stream, MarginSide side, double inches) {
    ByteBuffer p;
    p.f64(std::clamp(inches, 0.0, 49.0));
    stream.record(static_cast<std::uint16_t>(side), p);
}

// SETUP (0x00A1): paper, scale, fit-to-page pages, orientation and copies.
void write_setup(BiffStream& stream, const XlsPageSetup& page) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(page.paper_size));
    p.u16(static_cast<std::uint16_t>(std::clamp(page.scale_percent, 10, 400)));
    p.u16(1);                             // first page number
    p.u16(page.fit_to_one_page ? 1 : 0);  // pages across
    p.u16(page.fit_to_one_page ? 1 : 0);  // pages down
    // Pages run down then across; orientation, paper and scale are valid.
    p.u16(page.landscape ? 0x0000 : 0x0002);
    p.u16(600);  // horizontal resolution, dpi
    p.u16(600);  // vertical resolution
    p.f64(0.3);  // header margin, inches
    p.f64(0.3);  // footer margin
    p.u16(static_cast<std::uint16_t>(std::clamp(page.copies, 1, 32767)));
    stream.record(0x00A1, p);
}

// DEFCOLWIDTH (0x0055): the width of columns without COLINFO, in characters.
std::size_t write_defcolwidth(BiffStream& stream, int characters) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(characters));
    return stream.record(0x0055, p);
}

// COLINFO (0x007D): width and visibility of a run of columns.
void write_colinfo(BiffStream& stream, int first_column, int last_column, int width, bool hidden) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(first_column));
    p.u16(static_cast<std::uint16_t>(last_column));
    p.u16(static_cast<std::uint16_t>(std::clamp(width, 0, 65535)));
    p.u16(15);  // the default cell XF
    p.u16(hidden ? 0x0001 : 0x0000);
    p.u16(0);
    stream.record(0x007D, p);
}

// DIMENSIONS (0x0200): the bounds of the cells present.
void write_dimensions(BiffStream& stream, std::uint32_t first_row, std::uint32_t last_row_plus_one,
                      std::uint16_t first_column, std::uint16_t last_column_plus_one) {
    ByteBuffer p;
    p.u32(first_row);
    p.u32(last_row_plus_one);
    p.u16(first_column);
    p.u16(last_column_plus_one);
    p.u16(0);
    stream.record(0x0200, p);
}

// ROW (0x0208): one row's height, visibility and cell span.
void write_row(BiffStream& stream, int row, int first_column, int last_column_plus_one,
               int height_twips, bool custom_height, bool hidden) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(row));
    p.u16(static_cast<std::uint16_t>(first_column));
    p.u16(static_cast<std::uint16_t>(last_column_plus_one));
    p.u16(static_cast<std::uint16_t>(std::clamp(height_twips, 0, 8191)));
    p.u16(0);  // no optimisation hint
    p.u16(0);
    std::uint32_t flags = 0x0100;  // always set
    if (hidden)
        flags |= 0x0020;
    if (custom_height)
        flags |= 0x0040;
    flags |= std::uint32_t{15} << 16;  // the default cell XF
    p.u32(flags);
    stream.record(0x0208, p);
}

// LABELSST (0x00FD): a text cell referring to the shared strings.
void write_labelsst(BiffStream& stream, int row, int column, std::uint16_t xf,
                    std::uint32_t string_index) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(row));
    p.u16(static_cast<std::uint16_t>(column));
    p.u16(xf);
    p.u32(string_index);
    stream.record(0x00FD, p);
}

// BLANK (0x0201): an empty cell that carries a format (borders).
void write_blank(BiffStream& stream, int row, int column, std::uint16_t xf) {
    ByteBuffer p;
    p.u16(static_cast<std::uint16_t>(row));
    p.u16(static_cast<std::uint16_t>(column));
    p.u16(xf);
    stream.record(0x0201, p);
}

// DBCELL (0x00D7): the offsets of one row block, ending it.
void write_dbcell(BiffStream& stream, const RowBlockPositions& block) {
    constexpr std::size_t kRowRecordSize = 20;
    const std::size_t here = stream.position();
    ByteBuffer p;
    p.u32(static_cast<std::uint32_t>(here - block.first_row_record));
    std::size_t from = block.first_row_record + kRowRecordSize;
    for (std::size_t cell_at : block.first_cell_of_rows_with_cells) {
        p.u16(static_cast<std::uint16_t>(cell_at - from));
        from = cell_at;
    }
    stream.record(0x00D7, p);
}

// WINDOW2 (0x023E): the sheet window, with or without the grid.
void write_window2(BiffStream& stream, bool grid_lines_shown, bool selected) {
    ByteBuffer p;
    // Headers, zeros, automatic grid colour, outline symbols; the selected sheet is the one
    // shown.
    std::uint16_t flags = 0x0004 | 0x0010 | 0x0020 | 0x0080;
    if (selected)
        flags |= 0x0200 | 0x0400;
    if (grid_lines_shown)
        flags |= 0x0002;
    p.u16(flags);
    p.u16(0);     // top row
    p.u16(0);     // left column
    p.u16(0x40);  // grid colour: system window text
    p.u16(0);
    p.u16(0);  // page-break preview zoom: default
    p.u16(0);  // normal zoom: default
    p.u32(0);
    stream.record(0x023E, p);
}

void write_msodrawing(BiffStream& stream, const ByteBuffer& piece) {
    stream.record(0x00EC, piece);
}

// The common part, then the picture's clipboard format and flags, then the end.
void write_obj_picture(BiffStream& stream, std::uint16_t id) {
    constexpr std::uint16_t kObjectPicture = 0x0008;
    constexpr std::uint16_t kLockedAndPrinted = 0x0011;
    constexpr std::uint16_t kFormatNeitherMetafileNorBitmap = 0xFFFF;
    ByteBuffer p;
    p.u16(0x0015);
    p.u16(0x0012);
    p.u16(kObjectPicture);
    p.u16(id);
    p.u16(kLockedAndPrinted);
    p.zeros(12);
    p.u16(0x0007);
    p.u16(0x0002);
    p.u16(kFormatNeitherMetafileNorBitmap);
    p.u16(0x0008);
    p.u16(0x0002);
    p.u16(0x0000);
    p.u32(0);
    stream.record(0x005D, p);
}

// MERGECELLS (0x00E5): merged ranges, at most 1026 per record.
void write_mergecells(BiffStream& stream, const std::vector<XlsMerge>& merges) {
    constexpr std::size_t kPerRecord = 1026;
    for (std::size_t start = 0; start < merges.size(); start += kPerRecord) {
        const std::size_t count = std::min(kPerRecord, merges.size() - start);
        ByteBuffer p;
        p.u16(static_cast<std::uint16_t>(count));
        for (std::size_t i = start; i < start + count; ++i) {
            p.u16(static_cast<std::uint16_t>(merges[i].first_row));
            p.u16(static_cast<std::uint16_t>(merges[i].last_row));
            p.u16(static_cast<std::uint16_t>(merges[i].first_column));
            p.u16(static_cast<std::uint16_t>(merges[i].last_column));
        }
        stream.record(0x00E5, p);
    }
}

}  // namespace qinghe
