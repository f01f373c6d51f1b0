/*
 * Takes a written .xls file apart and returns the first fault found as a text, or an empty text
 * when there is none. The bytes pass through two layers: the compound document is followed through
 * its sector table to the Workbook stream, and that stream is then cut into records. A single walk
 * over the records checks substreams, sheet names, shared strings, text cells and drawings. Order
 * matters in that walk, since cells are checked against the number of strings read before them and
 * sheet offsets are compared only at the end.
 */
#include "fuzz/xls_structure.h"

#include <algorithm>
#include <optional>

namespace qinghe::fuzz {

namespace {

constexpr std::size_t kSector = 512;
constexpr std::size_t kMaxPayload = 8224;

// Reads through at(), so a field past the end throws std::out_of_range instead of reading foreign
// memory. Nothing here catches it, so callers that want a fault text must test the size first.
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return le16(b, at) | (std::uint32_t{le16(b, at + 2)} << 16);
}

bool is_high(std::uint16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool is_low(std::uint16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// A run of UTF-16 that a reader decodes on its own: no pair cut at either end or inside.
bool whole_utf16(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t units) {
    // Each high surrogate needs a low one right after it and each low one a high one right before
    // it, within this run. D83D DE00 passes; split over two runs, both halves fail. A run of no
    // units passes.
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint16_t unit = le16(b, at + 2 * i);
        if (is_high(unit) && (i + 1 == units || !is_low(le16(b, at + 2 * i + 2))))
            return false;
        if (is_low(unit) && (i == 0 || !is_high(le16(b, at + 2 * i - 2))))
            return false;
    }
    return true;
}

// Returns nothing when the container is broken or has no such stream. The number compared is the
// signature's first four bytes, D0 CF 11 E0, read as little-endian.
std::optional<std::vector<std::uint8_t>> workbook_stream(const std::vector<std::uint8_t>& file) {
    if (file.size() < kSector || file.size() % kSector != 0 || le32(file, 0) != 0xE011CFD0u)
        return std::nullopt;
    // The header fills the first 512 bytes and is not counted, so sector 0 starts at 512 and
    // sector 3 at 2048.
    const std::size_t sectors = file.size() / kSector - 1;
    const auto sector_at = [](std::uint32_t s) { return kSector * (s + 1); };
    // The FAT's sectors: the header's 109 slots, then the index sectors' 127 each, every
    // index sector ending with the number of the next.
    const std::uint32_t fat_sectors = le32(file, 0x2C);
    // Refusing a count larger than the file's own sectors also bounds the lists built below.
    if (fat_sectors > sectors)
        return std::nullopt;
    std::vector<std::uint32_t> listed;
    for (std::uint32_t i = 0; i < fat_sectors && i < 109; ++i)
        listed.push_back(le32(file, 0x4C + 4 * i));
    std::uint32_t index = le32(file, 0x44);
    // `left` ends the walk even if the index sectors form a ring. The inner loop stops after
    // offset 504, leaving the last four bytes for the link.
    for (std::uint32_t left = le32(file, 0x48); left > 0 && listed.size() < fat_sectors; --left) {
        if (index >= sectors)
            return std::nullopt;
        for (std::size_t k = 0; k + 4 < kSector && listed.size() < fat_sectors; k += 4)
            listed.push_back(le32(file, sector_at(index) + k));
        index = le32(file, sector_at(index) + kSector - 4);
    }
    if (listed.size() != fat_sectors)
        return std::nullopt;
    // The listed sectors joined in order, 128 entries each, so that fat[s] is the sector following
    // s. The entry for sector 130 is the third one in the second listed sector.
    std::vector<std::uint32_t> fat;
    for (const std::uint32_t s : listed) {
        if (s >= sectors)
            return std::nullopt;
        for (std::size_t k = 0; k < kSector; k += 4)
            fat.push_back(le32(file, sector_at(s) + k));
    }
    const std::uint32_t directory = le32(file, 0x30);
    if (directory >= sectors)
        return std::nullopt;
    // Only the four 128-byte entries of the first directory sector are searched, so the stream has
    // to be named there.
    for (std::size_t entry = 0; entry < 4; ++entry) {
        const std::size_t at = sector_at(directory) + 128 * entry;
        const std::u16string workbook = u"Workbook";
        // The stored length is in bytes and includes the closing zero: 2 * (8 + 1) = 18. A
        // different length skips the comparison of characters.
        bool named = le16(file, at + 64) == 2 * (workbook.size() + 1);
        for (std::size_t k = 0; named && k < workbook.size(); ++k)
            named = le16(file, at + 2 * k) == workbook[k];
        if (!named)
            continue;
        std::uint32_t sector = le32(file, at + 116);
        const std::uint32_t size = le32(file, at + 120);
        std::vector<std::uint8_t> stream;
        while (stream.size() < size) {
            // The end-of-chain mark is larger than any sector number, so a chain shorter than the
            // stated size fails here. The test against the file's size ends a chain that loops.
            if (sector >= sectors || sector >= fat.size() || stream.size() > file.size())
                return std::nullopt;
            const std::size_t from = sector_at(sector);
            stream.insert(stream.end(), file.begin() + static_cast<std::ptrdiff_t>(from),
                          file.begin() + static_cast<std::ptrdiff_t>(from + kSector));
            sector = fat[sector];
        }
        // Whole sectors were copied: a stream of 1000 bytes arrives as 1024 and is cut back.
        stream.resize(size);
        return stream;
    }
    return std::nullopt;
}

// `at` is the offset of the record's header in the stream, kept for comparison with the sheet
// offsets. The payload is a copy without the four header bytes.
struct Record {
    std::size_t at;
    std::uint16_t id;
    std::vector<std::uint8_t> payload;
};

// The shared strings as a reader takes them from the SST and its CONTINUE records.
std::string sst_fault(const std::vector<Record>& records, std::size_t first, std::uint32_t& count) {
    // `r` and `at` together mark the reading place, and `p` must move whenever `r` does. Reading
    // starts at 8, behind the two counts.
    std::size_t r = first;
    std::size_t at = 8;
    const std::vector<std::uint8_t>* p = &records[r].payload;
    if (p->size() < 8)
        return "SST shorter than its counts";
    // Set before the strings are read, and used by the caller afterwards to bound the string
    // numbers of cells.
    count = le32(*p, 4);
    for (std::uint32_t s = 0; s < count; ++s) {
        // When a record ends exactly between two strings, the next one opens with a string header
        // at offset 0. There is no flags byte here, unlike in a string continued midway.
        if (at == p->size()) {
            if (++r >= records.size() || records[r].id != 0x003C)
                return "SST ends before its strings";
            p = &records[r].payload;
            at = 0;
        }
        if (at + 3 > p->size())
            return "a string's header split across records";
        std::size_t left = le16(*p, at);
        if ((*p)[at + 2] != 0x01)
            return "a string that is not uncompressed UTF-16";
        at += 3;
        if (left > 0 && at == p->size())
            return "a string's header without its first character";
        while (true) {
            // Takes the whole units that fit. With 5000 units first in a record of 8223 bytes,
            // 8223 - 11 = 8212 bytes hold 4106 units and 894 go on in the next record. A payload
            // of 8224 would leave one byte over and be refused below.
            const std::size_t here = std::min(left, (p->size() - at) / 2);
            if (!whole_utf16(*p, at, here))
                return "a record cuts a surrogate pair, or a lone surrogate";
            at += 2 * here;
            left -= here;
            if (left == 0)
                break;
            if (at != p->size())
                return "a string's run ends inside a record";
            if (++r >= records.size() || records[r].id != 0x003C)
                return "a string goes on past the SST";
            p = &records[r].payload;
            if (p->empty() || (*p)[0] != 0x01)
                return "a continued run without its flags";
            // Skips the flags byte that a continued run repeats.
            at = 1;
        }
    }
    // The last string must use up its record, and no further CONTINUE may follow.
    if (at != p->size() || (r + 1 < records.size() && records[r + 1].id == 0x003C))
        return "bytes after the last string";
    return "";
}

}  // namespace

std::string xls_structure_fault(const std::vector<std::uint8_t>& file, std::size_t sheets) {
    const std::optional<std::vector<std::uint8_t>> stream = workbook_stream(file);
    if (!stream)
        return "no Workbook stream in the compound document";
    std::vector<Record> records;
    for (std::size_t at = 0; at < stream->size();) {
        // The stream may be padded with zeros to the container's smallest stream size.
        if (std::all_of(stream->begin() + static_cast<std::ptrdiff_t>(at), stream->end(),
                        [](std::uint8_t b) { return b == 0; }))
            break;
        if (at + 4 > stream->size())
            return "a record header cut at the end";
        const std::uint16_t id = le16(*stream, at);
        const std::size_t size = le16(*stream, at + 2);
        if (size > kMaxPayload)
            return "a record longer than BIFF8 allows";
        // Checked before the payload is copied, because the iterators below are not range-checked.
        if (at + 4 + size > stream->size())
            return "a record cut at the end";
        records.push_back({at,
                           id,
                           {stream->begin() + static_cast<std::ptrdiff_t>(at + 4),
                            stream->begin() + static_cast<std::ptrdiff_t>(at + 4 + size)}});
        at += 4 + size;
    }
    // A drawing's bytes, its records (and CONTINUE records) joined: one container whose
    // length is what they hold.
    std::vector<std::uint8_t> drawing;
    const auto drawing_fault = [&drawing]() -> const char* {
        if (drawing.empty())
            return nullptr;
        // The length at offset 4 leaves out the 8-byte header: a container stating 100 must be 108
        // bytes in all. Clearing the bytes lets the next substream start its own drawing.
        const bool whole = drawing.size() >= 8 && le32(drawing, 4) + 8 == drawing.size();
        drawing.clear();
        return whole ? nullptr : "a drawing's container is not as long as its records";
    };
    // Globals, then each sheet, each from its BOF to its EOF.
    std::vector<std::size_t> bofs;
    std::vector<std::uint32_t> sheet_offsets;
    // Stays 0 until the SST is read, so a text cell standing before it is refused.
    std::uint32_t strings = 0;
    bool in_stream = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        if (record.id == 0x0809) {
            if (in_stream)
                return "a BOF inside a substream";
            in_stream = true;
            bofs.push_back(record.at);
            const std::uint16_t kind = le16(record.payload, 2);
            // The first BOF must open the globals (0x0005) and each later one a worksheet
            // (0x0010).
            if (kind != (bofs.size() == 1 ? 0x0005 : 0x0010))
                return "a substream of the wrong kind";
            continue;
        }
        if (!in_stream)
            return "a record outside any substream";
        // A drawing is complete at the end of its substream or, in the globals, when the strings
        // begin.
        if (record.id == 0x000A || record.id == 0x00FC) {
            if (const char* fault = drawing_fault())
                return fault;
        }
        if (record.id == 0x000A) {
            in_stream = false;
        } else if (record.id == 0x00EB || record.id == 0x00EC) {
            drawing.insert(drawing.end(), record.payload.begin(), record.payload.end());
            // CONTINUE records are joined only for 0x00EB. The outer loop meets them again
            // afterwards and passes over them, as no branch takes that id.
            for (std::size_t k = i + 1;
                 record.id == 0x00EB && k < records.size() && records[k].id == 0x003C; ++k)
                drawing.insert(drawing.end(), records[k].payload.begin(), records[k].payload.end());
            if (record.id == 0x00EC && (i + 1 >= records.size() || records[i + 1].id != 0x005D))
                return "a shape without its OBJ record";
        } else if (record.id == 0x0085) {
            const std::vector<std::uint8_t>& p = record.payload;
            // Byte 6 counts UTF-16 units, so a name of 5 units needs 8 + 10 = 18 bytes.
            if (p.size() < 8 || p[6] == 0 || p[6] > 31 || p[7] != 0x01 ||
                p.size() != 8 + 2 * std::size_t{p[6]})
                return "a sheet name of the wrong shape or longer than 31 units";
            if (!whole_utf16(p, 8, p[6]))
                return "a sheet name cuts a surrogate pair";
            sheet_offsets.push_back(le32(p, 0));
        } else if (record.id == 0x00FC) {
            if (std::string fault = sst_fault(records, i, strings); !fault.empty())
                return fault;
        } else if (record.id == 0x00FD) {
            // The string number sits at offset 6 and counts from 0, so with 3 strings the highest
            // allowed is 2.
            if (record.payload.size() != 10 || le32(record.payload, 6) >= strings)
                return "a text cell refers to no shared string";
            if (le16(record.payload, 2) >= 256)
                return "a cell beyond the last column";
        }
    }
    if (in_stream)
        return "the last substream has no EOF";
    // One more BOF than sheets, as the globals have their own.
    if (sheet_offsets.size() != sheets || bofs.size() != sheets + 1)
        return "not one sheet for each sheet written";
    // bofs[0] belongs to the globals, so sheet k is compared with entry k + 1. This also requires
    // the sheets to follow in the order in which they are listed.
    for (std::size_t k = 0; k < sheets; ++k)
        if (sheet_offsets[k] != bofs[k + 1])
            return "a sheet's offset is not its BOF";
    return "";
}

}  // namespace qinghe::fuzz
