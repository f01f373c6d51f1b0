#pragma once
// JSON string quoting for the command-line output (UTF-8 in, UTF-8 out).

#include <string>
#include <string_view>

namespace qinghe::cli {

// The text as a JSON string literal, quotes included; control characters (CR LF among
// them) are escaped, everything else is kept as UTF-8.
std::string json_quoted(std::string_view text);

}  // namespace qinghe::cli
