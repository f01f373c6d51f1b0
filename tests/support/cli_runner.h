#pragma once
// Runs the built qinghe-cli and captures what it prints, for the command-line tests.

#include <string>
#include <vector>

namespace qinghe::testing {

struct CliRun {
    int exit_status = -1;
    std::string out;
    std::string err;
};

// Arguments are passed without a shell; the binary is the one of this build.
CliRun run_cli(const std::vector<std::string>& args);

// The lines of a command's output, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// How often `piece` stands in `text`, overlapping runs included.
int occurrences(const std::string& text, const std::string& piece);

}  // namespace qinghe::testing
