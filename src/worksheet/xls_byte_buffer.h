#pragma once
// Little-endian byte building for the .xls writer, BIFF record framing and the UTF-16
// text the format stores.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class ByteBuffer {
  public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void f64(double value);
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void append(const ByteBuffer& other);
    void append(const std::uint8_t* data, std::size_t size);
    // UTF-16LE code units, no length prefix.
    void utf16(std::u16string_view text);

    void patch_u16(std::size_t at, std::uint16_t value);
    void patch_u32(std::size_t at, std::uint32_t value);

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }
    void reserve(std::size_t size) { bytes_.reserve(size); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// The largest payload of one BIFF8 record; longer data goes on in CONTINUE records.
inline constexpr std::size_t kMaxRecordPayload = 8224;

// A BIFF stream: records of a 16-bit id, a 16-bit payload size and the payload.
class BiffStream {
  public:
    // Appends one record and returns the stream position of its header. A payload longer
    // than one record holds goes on in CONTINUE records.
    std::size_t record(std::uint16_t id, const ByteBuffer& payload);
    std::size_t position() const { return buffer_.size(); }
    ByteBuffer& buffer() { return buffer_; }

  private:
    ByteBuffer buffer_;
};

// UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string utf16_from_utf8(std::string_view text);

inline bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

// How many of the first `limit` units of `text` to keep so that no surrogate pair is cut.
std::size_t whole_units(std::u16string_view text, std::size_t limit);

}  // namespace qinghe
