#include "worksheet/xls_compound_document.h"

#include <string_view>

#include "worksheet/xls_byte_buffer.h"

namespace qinghe {

namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kEntriesPerFatSector = kSectorSize / 4;
constexpr std::size_t kHeaderFatSlots = 109;
// A sector of the FAT index past the header's slots: FAT sector numbers, then the next one.
constexpr std::size_t kFatSlotsPerIndexSector = kEntriesPerFatSector - 1;
// Past a few hundred megabytes a workbook is beyond what spreadsheet programs open with ease
// and what the export should build in memory.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kFatIndexSector = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

enum class EntryType : std::uint8_t { empty = 0, stream = 2, root = 5 };

std::size_t sectors_for(std::size_t bytes) {
    return (bytes + kSectorSize - 1) / kSectorSize;
}

void put_directory_entry(ByteBuffer& out, std::u16string_view name, EntryType type,
                         std::uint32_t child, std::uint32_t start_sector, std::uint32_t size) {
    out.utf16(name);
    out.zeros(64 - 2 * name.size());
    out.u16(name.empty() ? 0 : static_cast<std::uint16_t>(2 * (name.size() + 1)));
    out.u8(static_cast<std::uint8_t>(type));
    out.u8(1);           // black: a one-node tree is trivially balanced
    out.u32(kNoStream);  // left sibling
    out.u32(kNoStream);  // right sibling
    out.u32(child);
    out.zeros(16);  // class id
    out.u32(0);     // state bits
    out.zeros(16);  // creation and modification times: left empty so output is stable
    out.u32(start_sector);
    out.u32(size);
    out.u32(0);  // high half of the size, zero in version 3
}

// The FAT covers every sector, its own and its index's too; the index holds the FAT
// sectors the header has no slot for.
struct FatSize {
    std::size_t fat_sectors = 1;
    std::size_t index_sectors = 0;
};

FatSize fat_size_for(std::size_t other_sectors) {
    FatSize size;
    while (true) {
        const std::size_t beyond_header =
            size.fat_sectors > kHeaderFatSlots ? size.fat_sectors - kHeaderFatSlots : 0;
        size.index_sectors =
            (beyond_header + kFatSlotsPerIndexSector - 1) / kFatSlotsPerIndexSector;
        if (size.fat_sectors * kEntriesPerFatSector >=
            other_sectors + size.fat_sectors + size.index_sectors)
            return size;
        ++size.fat_sectors;
    }
}

}  // namespace

std::size_t max_compound_document_bytes() {
    return kMaxFileBytes;
}

std::vector<std::uint8_t> wrap_in_compound_document(std::vector<std::uint8_t> workbook_stream,
                                                    std::string* error) {
    if (workbook_stream.size() < kMiniStreamCutoff)
        workbook_stream.resize(kMiniStreamCutoff, 0);
    const std::size_t stream_sectors = sectors_for(workbook_stream.size());
    const std::size_t directory_sectors = 1;
    const auto [fat_sectors, index_sectors] = fat_size_for(stream_sectors + directory_sectors);
    const std::size_t all_sectors =
        stream_sectors + directory_sectors + fat_sectors + index_sectors;
    if (kSectorSize * (1 + all_sectors) > kMaxFileBytes) {
        if (error != nullptr)
            *error = "the workbook is too large for the file container";
        return {};
    }
    const auto directory_start = static_cast<std::uint32_t>(stream_sectors);
    const auto fat_start = static_cast<std::uint32_t>(stream_sectors + directory_sectors);
    const auto index_start = static_cast<std::uint32_t>(fat_start + fat_sectors);

    ByteBuffer out;
    out.reserve(kSectorSize * (1 + all_sectors));

    // Header.
    static constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    out.append(kSignature, sizeof kSignature);
    out.zeros(16);    // class id
    out.u16(0x003E);  // minor version
    out.u16(0x0003);  // major version: 512-byte sectors
    out.u16(0xFFFE);  // little-endian
    out.u16(9);       // sector size 2^9
    out.u16(6);       // mini sector size 2^6
    out.zeros(6);
    out.u32(0);  // directory sector count (unused in version 3)
    out.u32(static_cast<std::uint32_t>(fat_sectors));
    out.u32(directory_start);
    out.u32(0);  // transaction signature
    out.u32(static_cast<std::uint32_t>(kMiniStreamCutoff));
    out.u32(kEndOfChain);  // no mini FAT
    out.u32(0);
    out.u32(index_sectors > 0 ? index_start : kEndOfChain);
    out.u32(static_cast<std::uint32_t>(index_sectors));
    for (std::size_t i = 0; i < kHeaderFatSlots; ++i) {
        out.u32(i < fat_sectors ? fat_start + static_cast<std::uint32_t>(i) : kFreeSector);
    }

    // The workbook stream, padded to whole sectors.
    out.append(workbook_stream.data(), workbook_stream.size());
    out.zeros(stream_sectors * kSectorSize - workbook_stream.size());

    // Directory: root, the stream, two unused entries.
    put_directory_entry(out, u"Root Entry", EntryType::root, 1, kEndOfChain, 0);
    put_directory_entry(out, u"Workbook", EntryType::stream, kNoStream, 0,
                        static_cast<std::uint32_t>(workbook_stream.size()));
    put_directory_entry(out, u"", EntryType::empty, kNoStream, 0, 0);
    put_directory_entry(out, u"", EntryType::empty, kNoStream, 0, 0);

    // FAT: the stream's chain, the directory's, the FAT's own sectors, the rest free.
    for (std::size_t i = 0; i < stream_sectors; ++i) {
        out.u32(i + 1 < stream_sectors ? static_cast<std::uint32_t>(i + 1) : kEndOfChain);
    }
    out.u32(kEndOfChain);
    for (std::size_t i = 0; i < fat_sectors; ++i)
        out.u32(kFatSector);
    for (std::size_t i = 0; i < index_sectors; ++i)
        out.u32(kFatIndexSector);
    for (std::size_t i = all_sectors; i < fat_sectors * kEntriesPerFatSector; ++i)
        out.u32(kFreeSector);

    // The FAT index: the FAT sectors after the header's 109, each sector ending with the
    // number of the next.
    for (std::size_t i = 0; i < index_sectors; ++i) {
        for (std::size_t k = 0; k < kFatSlotsPerIndexSector; ++k) {
            const std::size_t fat = kHeaderFatSlots + i * kFatSlotsPerIndexSector + k;
            out.u32(fat < fat_sectors ? fat_start + static_cast<std::uint32_t>(fat) : kFreeSector);
        }
        out.u32(i + 1 < index_sectors ? index_start + static_cast<std::uint32_t>(i + 1)
                                      : kEndOfChain);
    }
    return out.take();
}

}  // namespace qinghe
