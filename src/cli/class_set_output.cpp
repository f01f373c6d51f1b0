/*
 * Takes the class-set options out of a command's arguments, then makes, exports and prints the
 * set. take_set_options fills the SetOptions that run_class_set reads, where a sheet count of 0
 * and an empty file name mean "not given". run_class_set settles the number of sheets and the
 * seed, has the sheets made and checked, writes the files and prints last. A failure at one step
 * returns at once, so the later steps do not run.
 */
#include "cli/class_set_output.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <system_error>

#include "cli/json_text.h"
#include "cli/output_choice.h"
#include "cli/question_output.h"
#include "cli/typed_input.h"
#include "core/random_engine.h"
#include "settings/name_list_file.h"

namespace qinghe::cli {

// The extern declaration in the header gives this constant external linkage; const alone would
// keep it private to this file.
const char* const kSetOptionsUsage =
    "  --sheets N        a class set of N different sheets (1 to 100), each a new batch of\n"
    "                    the same kind with its own seed, shown on the sheet as\n"
    "                    \"第3份 种子 8812734\" (--seed S makes the whole set reproducible;\n"
    "                    one sheet is made again with --seed and the seed it shows)\n"
    "  --names FILE      one sheet per name in FILE (one a line, at most 100; UTF-8, UTF-16\n"
    "                    with its byte-order mark, or GBK), the name printed after 姓名：;\n"
    "                    sets the number of sheets (--sheets, if given too, must agree)\n"
    "  --answers-apart   the answers leave the question pages: each sheet's answers are on\n"
    "                    a page of their own after the set\n";

namespace {

// Sets `sheets` only when the whole text is a number in range; otherwise it returns the error text
// and leaves `sheets` alone.
std::optional<std::string> read_sheet_count(const std::string& value, int& sheets) {
    int count = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
    // from_chars stops at the first character that does not fit, so the end pointer must be
    // compared: "12x" yields 12 but stops at the x and is refused. A number too large for int is
    // caught through ec.
    if (value.empty() || result.ec != std::errc{} || result.ptr != value.data() + value.size() ||
        count < 1 || count > kMaxSetSheets)
        return "--sheets takes a number of sheets from 1 to " + std::to_string(kMaxSetSheets) +
               ", not '" + value + "'";
    sheets = count;
    return std::nullopt;
}

// The text from json_members lands inside this object after seed and name, so it must be bare
// members without braces of their own.
std::string sheet_json(const SetSheet& sheet, const SheetPrinting& printing) {
    return "{\"seed\": " + std::to_string(sheet.seed) + ", \"name\": " + json_quoted(sheet.name) +
           ", " +
           (printing.json_members ? printing.json_members(sheet.batch)
                                  : json_questions_member(sheet.batch.records)) +
           "}";
}

std::string set_json(const std::vector<SetSheet>& sheets, const SheetPrinting& printing) {
    std::string out = "{\"sheets\": [";
    // The separator goes before each sheet, which leaves no comma after the last one.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        out += (i == 0 ? "\n" : ",\n") + sheet_json(sheets[i], printing);
    return out + "]}\n";
}

std::string sheet_text(const Batch& batch, const SheetPrinting& printing) {
    return printing.text ? printing.text(batch) : text_lines(batch.records);
}

std::string set_text(const std::vector<SetSheet>& sheets, const SheetPrinting& printing) {
    std::string out;
    for (const SetSheet& sheet : sheets) {
        // A heading line starts each sheet, so the sheets can be told apart in the running text.
        out += "# " + sheet_foot_text(sheet.number, sheet.seed);
        if (!sheet.name.empty())
            out += " " + sheet.name;
        out += "\n" + sheet_text(sheet.batch, printing);
    }
    return out;
}

}  // namespace

// Arguments that are not set options are collected in their order. `args` is replaced only at the
// end, so after an error it is still complete, while `options` may already hold values read
// earlier.
std::optional<std::string> take_set_options(std::vector<std::string>& args, SetOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value_of = [&](const std::string& name,
                                  std::string& value) -> std::optional<std::string> {
            // For "--sheets=5" the name has 8 characters, so the value starts at index 9.
            if (arg.starts_with(name + "=")) {
                value = arg.substr(name.size() + 1);
            } else if (i + 1 < args.size()) {
                // i is the loop's own counter, captured by reference: advancing it keeps the value
                // from being read again as an argument. Whatever follows is taken, even text that
                // starts with "--".
                value = args[++i];
            } else {
                return name + " needs a value";
            }
            return std::nullopt;
        };
        std::string value;
        if (arg == "--sheets" || arg.starts_with("--sheets=")) {
            // 0 can stand for "not given" because read_sheet_count refuses anything below 1.
            if (options.sheets != 0)
                return std::string("--sheets is given twice");
            if (auto error = value_of("--sheets", value))
                return error;
            if (auto error = read_sheet_count(ascii_width(value), options.sheets))
                return error;
        } else if (arg == "--names" || arg.starts_with("--names=")) {
            if (!options.names_file.empty())
                return std::string("--names is given twice");
            if (auto error = value_of("--names", value))
                return error;
            // "--names=" gets through value_of with an empty value, which would otherwise look as
            // if the option had not been given.
            if (value.empty())
                return std::string("--names needs a file name");
            options.names_file = value;
        } else if (arg == "--answers-apart") {
            options.answers_apart = true;
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return std::nullopt;
}

// Leaves the other two printers empty, so larger sets print their plain questions.
int run_class_set(const SetOptions& options, std::optional<std::uint64_t> seed,
                  const SeededBatchMaker& make_batch, const ExportRequest& files,
                  std::optional<OutputFormat> format, const std::string& command,
                  const std::function<std::string(const Batch&)>& one_sheet_json) {
    return run_class_set(options, seed, make_batch, files, format, command,
                         SheetPrinting{one_sheet_json, {}, {}});
}

int run_class_set(const SetOptions& options, std::optional<std::uint64_t> seed,
                  const SeededBatchMaker& make_batch, const ExportRequest& files,
                  std::optional<OutputFormat> format, const std::string& command,
                  const SheetPrinting& printing) {
    SetRequest request;
    // Without --sheets the count is 0 and becomes 1, so --answers-apart alone still asks for one
    // sheet.
    request.count = std::max(1, options.sheets);
    if (!options.names_file.empty()) {
        const NameListText list = read_name_list_file(options.names_file);
        if (list.fault != NameListFault::None)
            return refuse(command, "cannot read the names in " + options.names_file + ": " +
                                       name_list_fault_english(list));
        request.names = names_from_text(list.text);
        const int named = static_cast<int>(request.names.size());
        if (named == 0)
            return refuse(command, options.names_file + " holds no name");
        if (named > kMaxSetSheets)
            return refuse(command, options.names_file + " holds " + std::to_string(named) +
                                       " names, and a class set has at most " +
                                       std::to_string(kMaxSetSheets) + " sheets");
        // With both options given the numbers must match: --sheets 30 with 28 names is refused,
        // and --sheets 28 passes.
        if (options.sheets != 0 && options.sheets != named)
            return refuse(command, "--sheets asks for " + std::to_string(options.sheets) +
                                       " sheets but " + options.names_file + " holds " +
                                       std::to_string(named) +
                                       " names; give the same number or leave --sheets out");
    }
    // A given seed is used unchanged; a drawn one is reduced to the range from 0 to
    // kSheetSeedLimit - 1.
    request.seed = seed ? *seed : RandomEngine().next() % kSheetSeedLimit;
    std::optional<std::vector<SetSheet>> sheets;
    try {
        // The maker may refuse by throwing, and the exception's text then becomes the command's
        // error message.
        sheets = make_sheet_set(request, make_batch);
    } catch (const std::exception& failure) {
        return refuse(command, failure.what());
    }
    if (!sheets)
        return refuse(command, "the set was not made");
    // Checked before the export, so one sheet without questions stops the whole set before a file
    // is written.
    for (const SetSheet& sheet : *sheets)
        if (sheet.batch.records.empty())
            return refuse(command, "sheet " + std::to_string(sheet.number) + " (seed " +
                                       std::to_string(sheet.seed) + ") made no questions");
    // The files first: a set is printed only when everything asked for was written.
    if (export_class_set(*sheets, options.answers_apart, files, "qinghe-cli " + command) != 0)
        return 2;
    // Without a format the files are the whole result, and nothing is printed.
    if (!format)
        return 0;
    std::string out;
    // one_sheet_json has no fallback, unlike the other two printers: the caller must set it, since
    // calling an empty std::function throws, and this call is outside the try block.
    if (*format == OutputFormat::Json)
        out = sheets->size() == 1 ? printing.one_sheet_json(sheets->front().batch)
                                  : set_json(*sheets, printing);
    else
        out = sheets->size() == 1 ? sheet_text(sheets->front().batch, printing)
                                  : set_text(*sheets, printing);
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace qinghe::cli
