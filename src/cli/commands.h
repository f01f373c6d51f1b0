#pragma once
// The subcommands of qinghe-cli. Each takes the arguments after its name and returns the
// process exit status (0 success, 2 bad usage or a refused request).

#include <string>
#include <vector>

namespace qinghe {
class GeneratorRegistry;
}

namespace qinghe::cli {

// `registry` is the one the program made at its start; list marks and generate runs by it.
int run_drill_command(const std::vector<std::string>& args);
int run_list_command(const std::vector<std::string>& args, const GeneratorRegistry& registry);
int run_generate_command(const std::vector<std::string>& args, const GeneratorRegistry& registry);
int run_compose_command(const std::vector<std::string>& args, const GeneratorRegistry& registry);

}  // namespace qinghe::cli
