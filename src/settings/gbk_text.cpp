/*
 * Converts text between GBK and UTF-8 through two iconv handles that the codec keeps open, and
 * measures how much GBK text fits a byte limit. Decoding is strict and gives nothing on bad input,
 * while encoding puts "?" for what it cannot convert and goes on. Each conversion first resets its
 * handle, so a failed call leaves no state for the next. The const methods still change that
 * state, so two threads must not share a codec without a lock.
 */
#include "settings/gbk_text.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include "core/utf8.h"

namespace qinghe {
namespace {

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

iconv_t open_conversion(const char* to, const char* from) {
    iconv_t handle = iconv_open(to, from);
    if (handle == kNoConversion) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    return handle;
}

}  // namespace

GbkCodec::GbkCodec()
    : to_utf8_(open_conversion("UTF-8", "GBK")), from_utf8_(open_conversion("GBK", "UTF-8")) {}

GbkCodec::~GbkCodec() {
    iconv_close(to_utf8_);
    iconv_close(from_utf8_);
}

std::optional<std::string> GbkCodec::to_utf8(std::string_view gbk) const {
    iconv(to_utf8_, nullptr, nullptr, nullptr, nullptr);
    // A single byte may become three bytes of UTF-8 (the euro sign of code page 936).
    std::vector<char> buffer(gbk.size() * 3 + 4);
    char* in = const_cast<char*>(gbk.data());
    std::size_t in_left = gbk.size();
    char* cursor = buffer.data();
    std::size_t out_left = buffer.size();
    if (iconv(to_utf8_, &in, &in_left, &cursor, &out_left) == static_cast<std::size_t>(-1)) {
        return std::nullopt;  // EILSEQ or a character cut off at the end (EINVAL)
    }
    return std::string(buffer.data(), cursor);
}

std::string GbkCodec::from_utf8(std::string_view utf8) const {
    iconv(from_utf8_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(utf8.size());
    char chunk[256];
    char* in = const_cast<char*>(utf8.data());
    std::size_t in_left = utf8.size();
    while (in_left > 0) {
        char* cursor = chunk;
        std::size_t out_left = sizeof chunk;
        const std::size_t result = iconv(from_utf8_, &in, &in_left, &cursor, &out_left);
        // Appended on failure too: the characters before the bad one are already in the chunk.
        out.append(chunk, cursor);
        if (result != static_cast<std::size_t>(-1))
            continue;
        // The chunk is full. iconv has moved `in` past what it converted, so the next turn goes on
        // from there.
        if (errno == E2BIG)
            continue;
        // No GBK form, or not UTF-8 at all: one "?" for the character, then go on.
        const std::size_t skip =
            std::min(in_left, utf8::sequence_length(static_cast<unsigned char>(*in)));
        in += skip;
        in_left -= skip;
        out.push_back('?');
        iconv(from_utf8_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::size_t gbk_prefix_length(std::string_view gbk, std::size_t limit) {
    std::size_t length = 0;
    while (length < gbk.size()) {
        // With two double-byte characters and a limit of 3, the second would end at 4, so the
        // result is 2.
        const bool double_byte = static_cast<unsigned char>(gbk[length]) >= 0x81;
        const std::size_t width = double_byte ? 2 : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    // A lead byte at the very end is counted as two, one more than the text holds; this brings the
    // length back.
    return std::min(length, gbk.size());
}

}  // namespace qinghe
