#pragma once
// A class's name list read from a text file: UTF-8 (with or without its byte-order mark)
// or, where the bytes are not UTF-8, GBK, as lists saved by older office programs are.

#include <string>

namespace qinghe {

struct NameListText {
    std::string text;   // UTF-8
    std::string error;  // why the file could not be read; empty when it was
};

// The file's text; a file larger than a class list could be (1 MB) is refused.
NameListText read_name_list_file(const std::string& path);

// The bytes as UTF-8 text, decoded as UTF-8 or else GBK; empty error when they were either.
NameListText name_list_text(const std::string& bytes);

}  // namespace qinghe
