/*
 * Reads a name list file into UTF-8 text, or tells which fault stopped it and, for faults in the
 * text, on which line. The path is opened once, and the kind, the size and the bytes all come from
 * that descriptor. The bytes are then decoded by their byte-order mark if they have one, otherwise
 * as UTF-8 and last as GBK, and the decoded text is searched for control characters. Faults travel
 * as values beside an empty text, and two functions word them in English and Chinese.
 */
#include "settings/name_list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "core/utf8.h"
#include "settings/gbk_text.h"

namespace qinghe {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    // Takes over the descriptor. A negative one, from a failed open, is allowed and is not closed.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

int line_at(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

NameListText refused(NameListFault fault, int line = 0) {
    return {"", fault, line};
}

// The two kinds of fault are kept apart because decoded() draws different conclusions from them:
// broken bytes may well be GBK, while forbidden values among valid sequences point to damaged
// UTF-8.
struct Utf8Scan {
    bool broken = false;     // a byte that UTF-8 cannot place at all
    bool forbidden = false;  // UTF-8's shape holding a value it forbids
    bool multibyte = false;  // at least one valid sequence beyond ASCII
    // Offset of the earliest fault of either kind; it means something only when valid() is false.
    std::size_t first_fault = 0;

    bool valid() const { return !broken && !forbidden; }
};

Utf8Scan scan_utf8(std::string_view bytes) {
    Utf8Scan scan;
    const auto fault = [&](std::size_t at, bool& kind) {
        // Tested before the flag is set, so later faults do not move the offset.
        if (scan.valid())
            scan.first_fault = at;
        kind = true;
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Stays 0 for a byte that cannot start a sequence: a stray continuation byte, or 0xF8 and
        // above.
        std::size_t length = 0;
        char32_t code = 0;
        if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            code = lead & 0x07;
        }
        // The length is checked first, so the loop below does not read past the end when the last
        // sequence is cut short.
        bool whole = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = utf8::is_continuation(bytes[i + k]);
            // Each continuation byte adds six bits: E4 BD A0 goes from 0x4 to 0x13D to 0x4F60.
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        if (!whole) {
            fault(i, scan.broken);
            // Only one byte is passed over, as the next one may start a sequence of its own.
            ++i;
            continue;
        }
        // The smallest value that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and so is overlong.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            fault(i, scan.forbidden);
        else
            scan.multibyte = true;
        i += length;
    }
    return scan;
}

// UTF-16 after its byte-order mark; a lone surrogate or a last odd byte is refused.
NameListText utf16_text(std::string_view bytes, bool big_endian) {
    // Reads two bytes, so callers must make sure that i + 1 is inside the text.
    const auto unit_at = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(big_endian ? (first << 8) | second : (second << 8) | first);
    };
    std::string text;
    int line = 1;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit_at(i);
        // A low surrogate is consumed together with its high one below, so one met here stands
        // alone.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return refused(NameListFault::BadUtf16, line);
        if (code >= 0xD800 && code <= 0xDBFF) {
            // When the text ends before the second unit, 0 takes its place and fails the range
            // test, so a cut pair is refused like a lone surrogate.
            const char32_t low = i + 3 < bytes.size() ? unit_at(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                return refused(NameListFault::BadUtf16, line);
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low surrogate; the loop's own step then passes the high one.
            i += 2;
        }
        if (code == '\n')
            ++line;
        utf8::append(text, code);
    }
    // The loop stops with one byte left when the length is odd.
    if (i < bytes.size())
        return refused(NameListFault::BadUtf16, line);
    return {text, NameListFault::None, 0};
}

NameListText decoded(std::string_view bytes) {
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with("\xFF\xFE"))
        return utf16_text(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return utf16_text(bytes.substr(2), true);
    const bool marked = bytes.starts_with(kUtf8Mark);
    // The mark is taken off so that it does not become part of the first name.
    if (marked)
        bytes.remove_prefix(kUtf8Mark.size());
    const Utf8Scan scan = scan_utf8(bytes);
    if (scan.valid())
        return {std::string(bytes), NameListFault::None, 0};
    // Bytes that are UTF-8 elsewhere are meant as UTF-8: GBK would read them as other names.
    if (marked || (scan.forbidden && !scan.broken && scan.multibyte))
        return refused(NameListFault::BadUtf8, line_at(bytes, scan.first_fault));
    // Reached with broken bytes, or with forbidden values and no valid sequence to speak for
    // UTF-8. The GBK bytes C4 E3 come here as broken, because E3 cannot continue C4.
    const GbkCodec codec;
    if (std::optional<std::string> text = codec.to_utf8(bytes))
        return {*text, NameListFault::None, 0};
    // GBK has failed as well. Broken bytes are then no text in either encoding, while merely
    // forbidden values are reported as bad UTF-8.
    return refused(scan.broken ? NameListFault::NotText : NameListFault::BadUtf8,
                   line_at(bytes, scan.first_fault));
}

// Tabs and line ends are a list's own; any other control character is not in a name.
NameListText without_control_characters(NameListText list) {
    // An earlier fault passes through unchanged, so its kind and line reach the caller.
    if (list.fault != NameListFault::None)
        return list;
    const std::string_view text = list.text;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(text, i, code);
        // Tested on whole characters, not bytes: 0x80 to 0x9F are control codes as characters but
        // also ordinary continuation bytes inside others.
        const bool control = (code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
                             (code >= 0x7F && code <= 0x9F);
        if (control)
            return refused(NameListFault::ControlCharacter, line_at(text, i));
        i += length;
    }
    return list;
}

}  // namespace

NameListText name_list_text(const std::string& bytes) {
    return without_control_characters(decoded(bytes));
}

NameListText read_name_list_file(const std::string& path) {
    // Not blocking on the open: a pipe with no writer would wait there for ever.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // ENOTDIR means that a part of the path before the last is not a folder, so the file
        // cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return refused(NameListFault::NoSuchFile);
        if (errno == EACCES || errno == EPERM)
            return refused(NameListFault::NoPermission);
        return refused(NameListFault::CannotOpen);
    }
    // The descriptor's own kind, so the file checked is the file read.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return refused(NameListFault::CannotRead);
    if (S_ISDIR(info.st_mode))
        return refused(NameListFault::Folder);
    if (!S_ISREG(info.st_mode))
        return refused(NameListFault::NotRegularFile);
    // Refuses a file already known to be too large before the buffer is set up.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxNameListBytes)
        return refused(NameListFault::TooLarge);
    // The size may change while reading: what was read is what is bounded.
    std::string bytes(kMaxNameListBytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        // A signal interrupted the call before any byte arrived, so it is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(NameListFault::CannotRead);
        if (got == 0)
            break;
        // A read may bring fewer bytes than asked for, so the loop goes on until the end of the
        // file or a full buffer.
        size += static_cast<std::size_t>(got);
    }
    // The buffer has one byte more than the limit. A file of exactly the limit leaves it unused;
    // filling it proves the file too large.
    if (size > kMaxNameListBytes)
        return refused(NameListFault::TooLarge);
    // Cuts off the unused zeros, which would otherwise be refused as control characters.
    bytes.resize(size);
    return name_list_text(bytes);
}

// Only the faults found while decoding or checking the text use the line. There is no default
// label: a new fault without a case here would give the empty string, the same as no fault.
std::string name_list_fault_english(const NameListText& list) {
    const std::string line = "line " + std::to_string(list.line);
    switch (list.fault) {
        case NameListFault::None:
            return "";
        case NameListFault::CannotOpen:
            return "the file cannot be opened";
        case NameListFault::NoSuchFile:
            return "the file cannot be opened: there is no such file";
        case NameListFault::NoPermission:
            return "the file cannot be opened: permission denied";
        case NameListFault::Folder:
            return "it is a folder, not a file";
        case NameListFault::NotRegularFile:
            return "it is not a regular file (a device, a pipe or a socket)";
        case NameListFault::TooLarge:
            return "the file is larger than a name list can be (1 MB)";
        case NameListFault::CannotRead:
            return "the file cannot be read";
        case NameListFault::BadUtf8:
            return line +
                   " is not valid UTF-8 (an overlong form, a surrogate, a value above U+10FFFF or "
                   "a cut sequence)";
        case NameListFault::BadUtf16:
            return line + " is not valid UTF-16 (a lone surrogate or a cut character)";
        case NameListFault::NotText:
            return line + " is neither UTF-8 nor GBK text";
        case NameListFault::ControlCharacter:
            return line + " holds a control character, which no name has";
    }
    return "";
}

// Has the same cases as name_list_fault_english(), so a new fault needs a message in both.
std::string name_list_fault_chinese(const NameListText& list) {
    const std::string line = "第" + std::to_string(list.line) + "行";
    switch (list.fault) {
        case NameListFault::None:
            return "";
        case NameListFault::CannotOpen:
            return "无法打开这个文件";
        case NameListFault::NoSuchFile:
            return "没有这个文件";
        case NameListFault::NoPermission:
            return "没有读取这个文件的权限";
        case NameListFault::Folder:
            return "这是一个文件夹，不是文件";
        case NameListFault::NotRegularFile:
            return "这不是普通文件（是设备、管道或套接字）";
        case NameListFault::TooLarge:
            return "文件太大，名单文件最大 1 MB";
        case NameListFault::CannotRead:
            return "读取文件时出错";
        case NameListFault::BadUtf8:
            return line +
                   "不是有效的 UTF-8 文本（过长编码、代理码、超出 U+10FFFF 的值或不完整的字符）";
        case NameListFault::BadUtf16:
            return line + "不是有效的 UTF-16 文本（孤立的代理码或不完整的字符）";
        case NameListFault::NotText:
            return line + "既不是 UTF-8 也不是 GBK 文本";
        case NameListFault::ControlCharacter:
            return line + "含有控制字符，名字里不会有这种字符";
    }
    return "";
}

}  // namespace qinghe
