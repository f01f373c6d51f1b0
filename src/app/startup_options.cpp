/*
 * Decides from the command line whether the window opens, and returns the text and exit code when
 * it does not. It prints nothing itself; the caller acts on the answer.
 */
#include "app/startup_options.h"

namespace qinghe {
namespace {

constexpr char kHelp[] =
    "Usage: qinghe-suanpan [OPTION]\n"
    "青禾算盘: arithmetic worksheets for elementary school, with answer keys, to print\n"
    "or to save as spreadsheets.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Installed (in .../bin beside .../share/qinghe-suanpan), the program keeps its\n"
    "settings in $XDG_CONFIG_HOME/qinghe-suanpan/config.abc and exports sheets to 出题记录\n"
    "in the documents folder; run from a copied folder, or with a data folder beside it,\n"
    "it keeps data/config.abc and 出题记录 beside itself.\n"
    "The same generators run without a window in qinghe-cli(1).\n";

// QINGHE_VERSION must be a string literal, since it is joined to its neighbours at compile time.
constexpr char kVersion[] = "qinghe-suanpan " QINGHE_VERSION "\n";

}  // namespace

StartupAnswer answer_startup_options(const std::vector<std::string>& arguments) {
    // The whole list is searched before anything is refused, so "-x --help" still gives the help
    // and exit code 0.
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help")
            return {false, 0, kHelp};
        if (argument == "-v" || argument == "--version")
            return {false, 0, kVersion};
    }
    // Any other argument ends with exit code 2, and only the first is named.
    if (!arguments.empty()) {
        return {false, 2,
                "qinghe-suanpan: unknown option '" + arguments.front() +
                    "'\nTry 'qinghe-suanpan --help'.\n"};
    }
    return {};
}

}  // namespace qinghe
