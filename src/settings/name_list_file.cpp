#include "settings/name_list_file.h"

#include <fstream>
#include <iterator>

#include "settings/gbk_text.h"

namespace qinghe {

namespace {

constexpr std::streamoff kMaxListBytes = 1 << 20;

bool is_utf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        if (lead < 0x80)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else
            return false;
        if (i + static_cast<std::size_t>(follow) >= bytes.size() && follow > 0)
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

}  // namespace

NameListText name_list_text(const std::string& bytes) {
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        return name_list_text(bytes.substr(kByteOrderMark.size()));
    if (is_utf8(bytes))
        return {bytes, ""};
    const GbkCodec codec;
    if (std::optional<std::string> text = codec.to_utf8(bytes))
        return {*text, ""};
    return {"", "the file is neither UTF-8 nor GBK text"};
}

NameListText read_name_list_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {"", "the file cannot be opened"};
    const std::streamoff size = in.tellg();
    if (size > kMaxListBytes)
        return {"", "the file is too large for a name list"};
    in.seekg(0);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return {"", "the file cannot be read"};
    return name_list_text(bytes);
}

}  // namespace qinghe
