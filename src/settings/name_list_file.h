#pragma once
// A class's name list read from a text file: UTF-8 (with or without its byte-order mark),
// UTF-16 with its byte-order mark (what "Unicode" text from office programs is), or, where
// the bytes are not UTF-8, GBK, as lists saved by older office programs are.

#include <string>

namespace qinghe {

// Why a name list was refused; None when its text was read.
enum class NameListFault {
    None,
    CannotOpen,
    NoSuchFile,
    NoPermission,
    Folder,
    NotRegularFile,  // a device, a pipe or a socket: never read, it may not end
    TooLarge,
    CannotRead,
    BadUtf8,  // UTF-8 bytes holding an overlong form, a surrogate or a value above U+10FFFF
    BadUtf16,
    NotText,  // neither UTF-8 nor GBK
    ControlCharacter,
};

struct NameListText {
    std::string text;  // UTF-8, every character valid; empty when refused
    NameListFault fault = NameListFault::None;
    int line = 0;  // the 1-based line at fault, for the faults found in the text
};

// A name list's size is bounded: a class list is far smaller than this.
inline constexpr std::size_t kMaxNameListBytes = 1 << 20;

// The file's text. Only a regular file is read, and at most kMaxNameListBytes of it.
NameListText read_name_list_file(const std::string& path);

// The bytes as UTF-8 text, decoded by their byte-order mark, as UTF-8, or else as GBK.
NameListText name_list_text(const std::string& bytes);

// Why the list was refused, as a clause to follow "cannot read the names in FILE: " in
// English or "无法读取名单“FILE”：" in Chinese.
std::string name_list_fault_english(const NameListText& list);
std::string name_list_fault_chinese(const NameListText& list);

}  // namespace qinghe
