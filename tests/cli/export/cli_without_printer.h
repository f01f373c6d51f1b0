#pragma once
// Runs the built qinghe-cli with no print server behind it, so the paper is A4 whatever the
// machine has and no job can reach a printer.

#include <string>
#include <vector>

#include "worksheet/export/tool_runner.h"

namespace qinghe::testing {

inline const std::string kCliBinary = std::string(QINGHE_BINARY_DIR) + "/src/cli/qinghe-cli";

// `environment` is set after the missing server's socket, for locale and the like. The
// output leaves out the "wrote FILE" lines, so that it is what the command printed.
inline ToolRun run_cli_without_printer(const TempDir& dir, std::vector<std::string> args,
                                       std::vector<std::string> environment = {}) {
    args.insert(args.begin(), kCliBinary);
    environment.insert(environment.begin(), "CUPS_SERVER=" + dir.file("no-cupsd.sock"));
    ToolRun run = run_tool(args, 120, environment);
    std::string printed;
    for (std::size_t start = 0; start < run.output.size();) {
        std::size_t end = run.output.find('\n', start);
        end = end == std::string::npos ? run.output.size() : end + 1;
        if (run.output.compare(start, 6, "wrote ") != 0)
            printed += run.output.substr(start, end - start);
        start = end;
    }
    run.output = std::move(printed);
    return run;
}

}  // namespace qinghe::testing
