#include "cli/output_choice.h"

#include <cstdio>

namespace qinghe::cli {

std::optional<OutputFormat> printed_format(OutputFormat format, bool format_given,
                                           const ExportRequest& files) {
    if (files.wanted() && !format_given)
        return std::nullopt;
    return format;
}

void tell_written(const ExportRequest& files) {
    for (const std::string* path : {&files.xls_path, &files.pdf_path})
        if (!path->empty())
            std::fprintf(stderr, "wrote %s\n", path->c_str());
}

}  // namespace qinghe::cli
