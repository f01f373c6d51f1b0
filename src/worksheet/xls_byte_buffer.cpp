/*
 * Builds the bytes of an .xls stream in memory: numbers go out low byte first, long payloads are
 * split over several records, and UTF-8 text becomes UTF-16 units. Numbers are taken apart by
 * shifts, so the result does not depend on the byte order of the machine. Appending grows the
 * buffer, while patching overwrites bytes that are already there, for values known only after what
 * follows them is written.
 */
#include "worksheet/xls_byte_buffer.h"

#include <algorithm>
#include <cstring>

namespace qinghe {

void ByteBuffer::u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteBuffer::u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteBuffer::f64(double value) {
    // The bit pattern is copied, not converted: 1.0 becomes 0x3FF0000000000000 and is written as
    // six zero bytes, then F0 3F.
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ByteBuffer::append(const ByteBuffer& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
}

void ByteBuffer::append(const std::uint8_t* data, std::size_t size) {
    bytes_.insert(bytes_.end(), data, data + size);
}

void ByteBuffer::utf16(std::u16string_view text) {
    for (char16_t unit : text)
        u16(static_cast<std::uint16_t>(unit));
}

void ByteBuffer::patch_u16(std::size_t at, std::uint16_t value) {
    // at() throws when the position has not been written yet; a patch never lengthens the buffer.
    bytes_.at(at) = static_cast<std::uint8_t>(value);
    bytes_.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void ByteBuffer::patch_u32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes_.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t BiffStream::record(std::uint16_t id, const ByteBuffer& payload) {
    constexpr std::uint16_t kContinue = 0x003C;
    const std::size_t at = buffer_.size();
    const std::uint8_t* data = payload.bytes().data();
    std::size_t left = payload.size();
    // The body runs before the test, so an empty payload still gets its header with size 0. A
    // payload of 10000 bytes gives a record of 8224 and a CONTINUE of 1776.
    do {
        const std::size_t size = std::min(left, kMaxRecordPayload);
        // The buffer has its starting size only on the first pass, so just the first piece carries
        // the caller's id.
        buffer_.u16(buffer_.size() == at ? id : kContinue);
        buffer_.u16(static_cast<std::uint16_t>(size));
        buffer_.append(data, size);
        data += size;
        left -= size;
    } while (left > 0);
    return at;
}

std::size_t whole_units(std::u16string_view text, std::size_t limit) {
    if (limit >= text.size())
        return text.size();
    // A high surrogate in the last kept place has its partner beyond the cut, so it is dropped
    // too. Testing the limit first keeps 0 from indexing before the text.
    return limit > 0 && is_high_surrogate(text[limit - 1]) ? limit - 1 : limit;
}

std::u16string utf16_from_utf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u16string out;
    // No sequence gives more units than it has bytes, so this is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
        }
        // Bytes that cannot lead a sequence left the length at 0. A sequence cut off by the end of
        // the text fails here, before the loop could read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (valid && ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
                      (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)) {
            valid = false;
        }
        if (!valid) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // Only one byte is skipped and the next is tried as a lead: E4 B8 41 gives U+FFFD
            // twice, then "A".
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

}  // namespace qinghe
