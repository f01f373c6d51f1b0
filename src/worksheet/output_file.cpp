#include "worksheet/output_file.h"

#include <filesystem>
#include <system_error>

namespace qinghe {

bool names_non_regular_file(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return false;  // nothing there (or a dangling link): writing creates the file
    return !std::filesystem::is_regular_file(status);
}

}  // namespace qinghe
