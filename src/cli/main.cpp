// qinghe-cli: worksheets without a window, built from the same core as the program.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "cli/commands.h"
#include "cli/typed_input.h"

namespace {

constexpr const char* kUsage =
    "usage: qinghe-cli COMMAND [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  drill      a four-operations drill (qinghe-cli drill --help)\n"
    "  list       the grade catalogs (qinghe-cli list --help)\n"
    "  generate   a 100-question batch of one catalog row (qinghe-cli generate --help)\n"
    "  compose    one paper of several catalog rows, 组卷 (qinghe-cli compose --help)\n";

}  // namespace

// Picks the command by its first argument and returns that command's status. A missing or unknown
// command gives 2, and a registry that cannot be built gives 1.
int main(int argc, char** argv) {
    // The usage goes to standard error here because a command was required; asked for with --help,
    // the same text goes to standard output with status 0.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Handled before the registry is built, so a drill does not depend on the catalog and its
    // generators being in order.
    if (command == "drill")
        return qinghe::cli::run_drill_command(args);
    if (command == "list" || command == "generate" || command == "compose") {
        // Declared outside the try block so that it is still there for the command that runs
        // afterwards; exceptions thrown by the command itself are not caught here.
        qinghe::GeneratorRegistry registry;
        try {
            registry = qinghe::make_generator_registry();
        } catch (const std::logic_error& error) {
            // A generator without its catalog row: this build is broken, and says so.
            std::fprintf(stderr, "qinghe-cli: %s\n", error.what());
            return 1;
        }
        if (command == "compose")
            return qinghe::cli::run_compose_command(args, registry);
        return command == "list" ? qinghe::cli::run_list_command(args, registry)
                                 : qinghe::cli::run_generate_command(args, registry);
    }
    // Used only for the spelling hint, separately from the tests above, so a new command has to be
    // added in both places. The hint is printed straight after the quoted name and has to bring
    // its own spacing.
    const std::vector<std::string> commands = {"drill", "list", "generate", "compose", "help"};
    std::fprintf(stderr, "qinghe-cli: unknown command '%s'%s\n\n%s", command.c_str(),
                 qinghe::cli::did_you_mean(command, commands).c_str(), kUsage);
    return 2;
}
