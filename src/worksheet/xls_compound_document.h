#pragma once
// The OLE2 compound document (version 3, 512-byte sectors) that carries an .xls file's
// "Workbook" stream: header, the stream's sectors, one directory sector, the FAT and, for
// a FAT of more than the header's 109 sectors (a file past about 6.8 MB), the FAT index
// sectors that list the rest.

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

// The file bytes; empty with `error` set when the file would pass
// max_compound_document_bytes(). Streams shorter than 4096 bytes are padded up to
// that size so they stay in regular sectors rather than the mini stream.
std::vector<std::uint8_t> wrap_in_compound_document(std::vector<std::uint8_t> workbook_stream,
                                                    std::string* error);

// The largest file wrap_in_compound_document() writes (256 MB).
std::size_t max_compound_document_bytes();

}  // namespace qinghe
