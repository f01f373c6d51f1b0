#pragma once
// The OLE2 compound document (version 3, 512-byte sectors) that carries an .xls file's
// "Workbook" stream: header, the stream's sectors, one directory sector and the FAT.

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

// The file bytes; empty with `error` set when the stream needs more FAT sectors than the
// header's table holds (about 6.8 MB). Streams shorter than 4096 bytes are padded up to
// that size so they stay in regular sectors rather than the mini stream.
std::vector<std::uint8_t> wrap_in_compound_document(std::vector<std::uint8_t> workbook_stream,
                                                    std::string* error);

// The largest file wrap_in_compound_document() writes: the header and every sector its FAT
// table can cover.
std::size_t max_compound_document_bytes();

}  // namespace qinghe
