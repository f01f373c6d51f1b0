// The name-list reader given any bytes: a list it takes is valid UTF-8 without control
// characters, and its names are trimmed and whole; a list it refuses names a line it has.
#include <algorithm>

#include "core/utf8.h"
#include "fuzz/fuzz_check.h"
#include "settings/name_list_file.h"
#include "worksheet/sheet_set.h"

using namespace qinghe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const NameListText list = name_list_text(bytes);
    if (list.fault != NameListFault::None) {
        fuzz::check(list.text.empty(), "a refused list keeps no text");
        const int lines = 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        if (list.line != 0)
            fuzz::check(list.line >= 1 && list.line <= lines, "the line at fault is in the file");
        fuzz::check(!name_list_fault_english(list).empty(), "a refusal says why");
        fuzz::check(!name_list_fault_chinese(list).empty(), "a refusal says why in Chinese");
        return 0;
    }
    fuzz::check(utf8::is_valid(list.text), "the text taken is valid UTF-8");
    for (const unsigned char c : list.text)
        fuzz::check(c >= 0x20 || c == '\t' || c == '\n' || c == '\r', "no control character");
    for (const std::string& name : names_from_text(list.text)) {
        fuzz::check(!name.empty(), "no empty name");
        fuzz::check(name.find('\n') == std::string::npos, "one name a line");
        fuzz::check(name.front() != ' ' && name.back() != ' ', "names are trimmed");
        fuzz::check(utf8::is_valid(name), "a name is whole characters");
    }
    return 0;
}
