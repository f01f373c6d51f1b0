#pragma once
// The option tables of the qinghe-cli commands: each command lists its options as rows
// (name, whether a value follows, a handler) and parse_options reads the arguments.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/typed_input.h"

namespace qinghe::cli {

// A handler reads the option's value (empty for a flag) and returns an error or nothing.
template <class Request>
struct OptionSpec {
    std::string_view name;
    bool takes_value;
    std::function<std::optional<std::string>(Request&, const std::string& value)> handle;
};

// The options drill and generate take out of the arguments before their table is read
// (cli_export.h, class_set_output.h); a mistyped one is pointed to them as well.
inline constexpr std::string_view kBatchFileOptions[] = {
    "--xls",          "--pdf",    "--orientation", "--font-size",    "--min-font-size",
    "--hide-answers", "--sheets", "--names",       "--answers-apart"};

// Reads "--name value", "--name=value" and flags; "-h" stands for "--help". Arguments not
// starting with "-" go to `positionals` when it is given, else they are unknown options.
// An unknown option is refused with the nearest of the table's names and `also_known`.
template <class Request>
std::optional<std::string> parse_options(const std::vector<std::string>& args,
                                         const std::vector<OptionSpec<Request>>& options,
                                         std::string_view command, Request& request,
                                         std::vector<std::string>* positionals = nullptr,
                                         std::span<const std::string_view> also_known = {}) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (positionals != nullptr && !arg.starts_with("-")) {
            positionals->push_back(arg);
            continue;
        }
        const auto equals = arg.find('=');
        const bool inline_value = arg.starts_with("--") && equals != std::string::npos;
        std::string name = inline_value ? arg.substr(0, equals) : arg;
        if (name == "-h")
            name = "--help";
        const OptionSpec<Request>* option = nullptr;
        for (const auto& candidate : options) {
            if (candidate.name == name)
                option = &candidate;
        }
        if (option == nullptr) {
            std::vector<std::string> known(also_known.begin(), also_known.end());
            for (const auto& candidate : options)
                known.emplace_back(candidate.name);
            return "unknown option '" + arg + "'" + did_you_mean(name, known) +
                   " (see qinghe-cli " + std::string(command) + " --help)";
        }
        std::string value;
        if (option->takes_value) {
            if (inline_value) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return name + " needs a value";
            }
        } else if (inline_value) {
            return name + " takes no value";
        }
        if (auto error = option->handle(request, value))
            return error;
    }
    return std::nullopt;
}

enum class OutputFormat { Json, Text };

// The values shared by several commands; each returns an error text or nothing.
std::optional<std::string> read_seed(const std::string& value, std::optional<std::uint64_t>& seed);
std::optional<std::string> read_format(const std::string& value, OutputFormat& format);

// The rows every batch command shares, for a request with `seed`, `format`, `format_given`
// and `help`.
template <class Request>
std::vector<OptionSpec<Request>> shared_batch_options() {
    return {
        {"--seed", true,
         [](Request& r, const std::string& value) {
             return read_seed(ascii_width(value), r.seed);
         }},
        {"--format", true,
         [](Request& r, const std::string& value) {
             r.format_given = true;
             return read_format(value, r.format);
         }},
        {"--help", false,
         [](Request& r, const std::string&) -> std::optional<std::string> {
             r.help = true;
             return std::nullopt;
         }},
    };
}

}  // namespace qinghe::cli
