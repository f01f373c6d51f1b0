#pragma once
// What drill and generate print once the batch is made: asked for files, the files are the
// output and standard error names each one written; the questions go to standard output
// only when no file was asked for or --format asks for them as well. The export names
// each file it writes ("wrote FILE (N pages)").

#include <optional>

#include "cli/cli_export.h"
#include "cli/option_table.h"

namespace qinghe::cli {

// The format to print the batch in, or nothing to print.
std::optional<OutputFormat> printed_format(OutputFormat format, bool format_given,
                                           const ExportRequest& files);

}  // namespace qinghe::cli
