/*
 * Decides whether a batch is printed at all: asking for files silences it unless a format was
 * given explicitly.
 */
#include "cli/output_choice.h"

namespace qinghe::cli {

std::optional<OutputFormat> printed_format(OutputFormat format, bool format_given,
                                           const ExportRequest& files) {
    if (files.wanted() && !format_given)
        return std::nullopt;
    return format;
}

}  // namespace qinghe::cli
