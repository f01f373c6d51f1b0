#pragma once
// The GBK code page of the settings file, met only at the file boundary.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// One pair of iconv conversions, opened once and reused for every line of a file.
class GbkCodec {
  public:
    GbkCodec();
    ~GbkCodec();
    GbkCodec(const GbkCodec&) = delete;
    GbkCodec& operator=(const GbkCodec&) = delete;

    // Nothing when `gbk` is not valid GBK.
    std::optional<std::string> to_utf8(std::string_view gbk) const;
    // Characters GBK cannot hold, and invalid UTF-8, become "?", as the platform writes them.
    std::string from_utf8(std::string_view utf8) const;

  private:
    iconv_t to_utf8_;
    iconv_t from_utf8_;
};

// The longest prefix of `gbk` of at most `limit` bytes that does not split a double-byte
// character.
std::size_t gbk_prefix_length(std::string_view gbk, std::size_t limit);

}  // namespace qinghe
