#pragma once
// One function per BIFF8 record kind the .xls writer emits. Each appends its record to a
// BiffStream; the few whose fields point at later stream positions return where to patch.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "worksheet/xls_byte_buffer.h"
#include "worksheet/xls_workbook.h"

namespace qinghe {

enum class BofKind : std::uint16_t { workbook_globals = 0x0005, worksheet = 0x0010 };

// One XF: a style XF (the built-in style table) or a cell XF over style 0.
struct XfEntry {
    std::uint16_t font_index = 0;
    bool is_style = false;
    XlsCellFormat format;
};

// Where the SST's string buckets start, for EXTSST.
struct SstBucket {
    std::uint32_t stream_position = 0;  // first string of the bucket
    std::uint16_t record_offset = 0;    // the same, from the start of its record's header
};

// A range block's ROW records and the start of each row's first cell, for DBCELL.
struct RowBlockPositions {
    std::size_t first_row_record = 0;
    std::vector<std::size_t> first_cell_of_rows_with_cells;
};

enum class MarginSide : std::uint16_t {
    left = 0x0026,
    right = 0x0027,
    top = 0x0028,
    bottom = 0x0029
};

// Workbook globals.
void write_bof(BiffStream& stream, BofKind kind);
void write_eof(BiffStream& stream);
void write_interface_header(BiffStream& stream);
void write_mms(BiffStream& stream);
void write_interface_end(BiffStream& stream);
void write_codepage(BiffStream& stream);
void write_dsf(BiffStream& stream);
void write_window1(BiffStream& stream);
void write_backup(BiffStream& stream);
void write_hide_objects(BiffStream& stream);
void write_date_mode(BiffStream& stream);
void write_precision(BiffStream& stream);
void write_refresh_all(BiffStream& stream);
void write_book_bool(BiffStream& stream);
void write_font(BiffStream& stream, const XlsFont& font);
void write_xf(BiffStream& stream, const XfEntry& xf);
void write_style(BiffStream& stream);
// Returns the position of the sheet-offset field, patched once the sheet's BOF is placed.
std::size_t write_boundsheet(BiffStream& stream, const std::u16string& name);
void write_country(BiffStream& stream);
// MSODRAWINGGROUP (0x00EB): the drawing group (xls_drawing.h), longer ones continued.
void write_msodrawinggroup(BiffStream& stream, const ByteBuffer& container);
std::vector<SstBucket> write_sst(BiffStream& stream, const std::vector<std::u16string>& strings,
                                 std::uint32_t total_references, std::uint16_t bucket_size);
void write_extsst(BiffStream& stream, const std::vector<SstBucket>& buckets,
                  std::uint16_t bucket_size);

// Worksheet.
// Returns the position of the INDEX payload; patch_index fills it in afterwards.
std::size_t write_index(BiffStream& stream, std::size_t block_count);
void patch_index(BiffStream& stream, std::size_t payload_at, std::uint32_t first_row,
                 std::uint32_t last_row_plus_one, std::size_t defcolwidth_at,
                 const std::vector<std::size_t>& dbcell_positions);
void write_calc_mode(BiffStream& stream);
void write_calc_count(BiffStream& stream);
void write_calc_ref_mode(BiffStream& stream);
void write_calc_iteration(BiffStream& stream);
void write_calc_delta(BiffStream& stream);
void write_save_recalc(BiffStream& stream);
void write_print_headers(BiffStream& stream);
void write_print_gridlines(BiffStream& stream, bool print);
void write_gridset(BiffStream& stream);
void write_guts(BiffStream& stream);
void write_default_row_height(BiffStream& stream, int height_twips);
void write_wsbool(BiffStream& stream, bool fit_to_page);
void write_hcenter(BiffStream& stream, bool centre);
void write_vcenter(BiffStream& stream, bool centre);
void write_row_breaks(BiffStream& stream, const std::vector<int>& rows);
void write_footer(BiffStream& stream, const std::string& footer);
void write_margin(BiffStream& stream, MarginSide side, double inches);
void write_setup(BiffStream& stream, const XlsPageSetup& page);
// Returns the record's position (INDEX points at it).
std::size_t write_defcolwidth(BiffStream& stream, int characters);
void write_colinfo(BiffStream& stream, int first_column, int last_column, int width, bool hidden);
void write_dimensions(BiffStream& stream, std::uint32_t first_row, std::uint32_t last_row_plus_one,
                      std::uint16_t first_column, std::uint16_t last_column_plus_one);
void write_row(BiffStream& stream, int row, int first_column, int last_column_plus_one,
               int height_twips, bool custom_height, bool hidden);
void write_labelsst(BiffStream& stream, int row, int column, std::uint16_t xf,
                    std::uint32_t string_index);
void write_blank(BiffStream& stream, int row, int column, std::uint16_t xf);
void write_dbcell(BiffStream& stream, const RowBlockPositions& block);
// MSODRAWING (0x00EC): one piece of a sheet's drawing (xls_drawing.h).
void write_msodrawing(BiffStream& stream, const ByteBuffer& piece);
// OBJ (0x005D) of a picture shape, `id` its number in the sheet's drawing.
void write_obj_picture(BiffStream& stream, std::uint16_t id);
void write_window2(BiffStream& stream, bool grid_lines_shown, bool selected = true);
void write_mergecells(BiffStream& stream, const std::vector<XlsMerge>& merges);

}  // namespace qinghe
