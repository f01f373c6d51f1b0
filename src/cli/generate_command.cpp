#include <cstdio>

#include "cli/commands.h"

namespace qinghe::cli {

// Not written yet.
int run_generate_command(const std::vector<std::string>&) {
    std::fputs("qinghe-cli: 'generate' is not available yet\n", stderr);
    return 2;
}

}  // namespace qinghe::cli
