#pragma once
// --sheets N, --names FILE and --answers-apart of `qinghe-cli drill` and `generate`: a class
// set of sheets of one kind, each from its own seed, printed as JSON or text and written
// as one workbook and one PDF.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_export.h"
#include "cli/option_table.h"
#include "worksheet/sheet_set.h"

namespace qinghe::cli {

struct SetOptions {
    int sheets = 0;  // 0: not given
    std::string names_file;
    bool answers_apart = false;

    bool wanted() const { return sheets > 1 || !names_file.empty() || answers_apart; }
};

// The help lines of the set options.
extern const char* const kSetOptionsUsage;

// Takes the set options out of `args`, leaving the command's own; an error text for a bad
// or repeated value.
std::optional<std::string> take_set_options(std::vector<std::string>& args, SetOptions& options);

// Makes the set from `seed` (a fresh one when none is given), writes the requested files
// and prints it in `format` (nothing when none): with more than one sheet, JSON is
// {"sheets": [{"seed", "name", "questions"}, ...]}. `one_sheet_json` prints a set of one as
// the command prints a single batch. Returns the exit status.
int run_class_set(const SetOptions& options, std::optional<std::uint64_t> seed,
                  const SeededBatchMaker& make_batch, const ExportRequest& files,
                  std::optional<OutputFormat> format, const std::string& command,
                  const std::function<std::string(const Batch&)>& one_sheet_json);

// How a command prints its sheets: a set of one as its single batch is printed, and each
// sheet of a larger set after its seed and name, as JSON members and as text lines. The
// empty members print the questions.
struct SheetPrinting {
    std::function<std::string(const Batch&)> one_sheet_json;
    std::function<std::string(const Batch&)> json_members;  // default: "questions": [...]
    std::function<std::string(const Batch&)> text;          // default: text_lines
};
int run_class_set(const SetOptions& options, std::optional<std::uint64_t> seed,
                  const SeededBatchMaker& make_batch, const ExportRequest& files,
                  std::optional<OutputFormat> format, const std::string& command,
                  const SheetPrinting& printing);

}  // namespace qinghe::cli
