// qinghe-cli drill: a four-operations worksheet from the drill settings, without a window.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/class_set_output.h"
#include "cli/cli_export.h"
#include "cli/commands.h"
#include "cli/option_table.h"
#include "cli/output_choice.h"
#include "cli/question_output.h"
#include "cli/typed_input.h"
#include "core/four_ops_drill.h"
#include "core/question_model.h"
#include "core/random_engine.h"
#include "worksheet/sheet_capacity.h"

namespace qinghe::cli {
namespace {

// A printf format: the two %s near the end take kSheetOptionsUsage and kSetOptionsUsage, in that
// order. A literal percent sign added here has to be doubled.
constexpr const char* kDrillUsage =
    "usage: qinghe-cli drill [OPTIONS]\n"
    "\n"
    "Makes a four-operations drill as the main window's 出题 button does and prints it.\n"
    "\n"
    "options (defaults are the main window's form defaults):\n"
    "  --numbers N       numbers per expression, pairwise different (default 4)\n"
    "  --ops OPS         operator signs from + - * / (× and ÷ also accepted) (default +-)\n"
    "  --min A           smallest number drawn (default 2)\n"
    "  --max B           largest number drawn (default 99)\n"
    "  --bound C         largest answer allowed, inclusive (default 1000)\n"
    "  --count Q         number of questions (default 100)\n"
    "  --per-column P    questions per printed column (default 25)\n"
    "  --reorder         move the subtractions to the end (for + and - only)\n"
    "  --bound-steps     keep every step, not only the answer, a whole number from 0 to\n"
    "                    --bound: each product, quotient, sum and difference (the main\n"
    "                    window's 每步不超过范围)\n"
    "  --distinct        no question twice in a sheet while the settings make enough\n"
    "                    different ones; otherwise each as evenly as they allow, never\n"
    "                    twice in a row (the main window's 题目不重复)\n"
    "  --seed S          make the worksheet reproducible (unsigned 64-bit integer)\n"
    "  --format json     one JSON object: question_count, questions_per_column and\n"
    "                    questions [{expression, question, answer, solved_line, inline,\n"
    "                    inline_answer, content, answer_content}] (default; inline and\n"
    "                    inline_answer are the question and its answer on one line,\n"
    "                    content and answer_content the same as parts)\n"
    "  --format text     one line per question: question, a tab, answer\n"
    "  --xls FILE        write the worksheet, laid out as the print window lays it out, as an\n"
    "                    Excel 97-2003 workbook\n"
    "  --pdf FILE        write it as a PDF, painted as the print preview paints it\n"
    "                    (with a file the questions are printed only when --format is given;\n"
    "                    \"wrote FILE (N pages)\" on standard error names each file\n"
    "                    written)\n"
    "%s%s"
    "  -h, --help        this text\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--count=50).\n"
    "Exit status: 0 success, 2 a bad option or settings that cannot give a worksheet.\n";

// Filled by the option table while the arguments are parsed. seed stays empty when none was given,
// and the random engine is then left as constructed. format_given tells an explicit choice of JSON
// from the default, which printed_format needs to decide whether anything is printed beside a
// file.
struct DrillRequest {
    DrillSettings settings;
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Json;
    bool format_given = false;
    bool help = false;
};

// Returns an error message, or nullopt when the whole text was read as a number. A parse that
// stops early counts as a failure: "12x" leaves the end pointer on the x, and 2147483648 reports
// out of range. Callers must not use out after an error, since "12x" has already stored 12 there.
std::optional<std::string> read_int(const std::string& name, const std::string& value,
                                    std::int32_t& out) {
    const char* first = value.data();
    const char* last = value.data() + value.size();
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over here and
    // "+5" reads as 5. A lone "+" leaves nothing to parse and is refused.
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, out);
    if (value.empty() || result.ec != std::errc{} || result.ptr != last)
        return name + " needs a whole number between -2147483648 and 2147483647, got '" + value +
               "'";
    return std::nullopt;
}

// Builds the row for one integer setting; the member pointer says which field to write, so the
// numeric options share one parser and one error text. The row keeps name as a view, so it must
// refer to text that outlives the table, as the string literals passed below do. The value goes
// through ascii_width before it is read, and an error quotes it in that converted form.
OptionSpec<DrillRequest> int_option(std::string_view name, std::int32_t DrillSettings::*field) {
    return {name, true, [name, field](DrillRequest& r, const std::string& value) {
                return read_int(std::string(name), ascii_width(value), r.settings.*field);
            }};
}

// The one table of drill options; a new option is one more row.
const std::vector<OptionSpec<DrillRequest>>& drill_options() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto options = [] {
        std::vector<OptionSpec<DrillRequest>> rows = {
            int_option("--numbers", &DrillSettings::numbers),
            {"--ops", true,
             [](DrillRequest& r, const std::string& value) -> std::optional<std::string> {
                 // Stored as typed, without a check in this row. Settings are judged together
                 // later, by check_drill_settings for a class set and by run_four_ops_drill for a
                 // single sheet.
                 r.settings.operators = value;
                 return std::nullopt;
             }},
            int_option("--min", &DrillSettings::minimum),
            int_option("--max", &DrillSettings::maximum),
            int_option("--bound", &DrillSettings::answer_bound),
            int_option("--count", &DrillSettings::question_count),
            int_option("--per-column", &DrillSettings::questions_per_column),
            {"--reorder", false,
             [](DrillRequest& r, const std::string&) -> std::optional<std::string> {
                 r.settings.reorder_subtractions = true;
                 return std::nullopt;
             }},
            {"--bound-steps", false,
             [](DrillRequest& r, const std::string&) -> std::optional<std::string> {
                 r.settings.bound_steps = true;
                 return std::nullopt;
             }},
            {"--distinct", false,
             [](DrillRequest& r, const std::string&) -> std::optional<std::string> {
                 r.settings.dealing = Dealing::distinct;
                 return std::nullopt;
             }},
        };
        // Options shared with other batch commands follow the drill's own rows, so a change to
        // them is made in shared_batch_options and not here.
        for (auto& option : shared_batch_options<DrillRequest>())
            rows.push_back(std::move(option));
        return rows;
    }();
    return options;
}

// The counts come first and json_questions_member supplies the questions member, name included, so
// only the separators and the closing brace are added here. A batch of 100 in columns of 25 starts
// {"question_count": 100, "questions_per_column": 25. The same function serves the single sheet
// and the class set, which keeps their output alike.
std::string json_of(const Batch& batch) {
    return "{\"question_count\": " + std::to_string(batch.question_count) +
           ", \"questions_per_column\": " + std::to_string(batch.questions_per_column) + ", " +
           json_questions_member(batch.records) + "}\n";
}

}  // namespace

// Parses in three passes, then makes either a class set or one sheet. The export and set options
// are handled first on rest, a copy of the arguments, and parse_options reads what rest holds
// after that. A refusal at any step returns at once, before a question is made.
int run_drill_command(const std::vector<std::string>& args) {
    DrillRequest request;
    std::vector<std::string> rest = args;
    ExportRequest export_request;
    if (auto error = take_export_options(rest, export_request))
        return refuse("drill", *error);
    SetOptions set;
    if (auto error = take_set_options(rest, set))
        return refuse("drill", *error);
    // The null pointer stands where generate passes its list of positionals: the drill has nowhere
    // to collect them.
    if (auto error =
            parse_options(rest, drill_options(), "drill", request, nullptr, kBatchFileOptions))
        return refuse("drill", *error);
    // Answered once parsing has succeeded but before the settings are looked at, so help does not
    // depend on settings that could give a worksheet.
    if (request.help) {
        std::printf(kDrillUsage, kSheetOptionsUsage, kSetOptionsUsage);
        return 0;
    }
    // A sheet to be laid out is bounded by the workbook it may become: refused before any
    // work rather than after the whole set was laid out.
    if (export_request.wanted()) {
        if (auto problem = sheet_capacity_problem(request.settings.question_count,
                                                  request.settings.questions_per_column))
            return refuse("drill", "--count " + std::to_string(request.settings.question_count) +
                                       " with --xls or --pdf: " + *problem);
    }
    // The export has its own flag for this, so it is copied once the options are known and before
    // both paths below use export_request.
    export_request.distinct = request.settings.dealing == Dealing::distinct;
    // A class set leaves here and never touches the single engine below; it gets the optional seed
    // and a batch maker instead. The settings are checked first so that bad ones are refused with
    // one message before the set is started.
    if (set.wanted()) {
        if (auto refused = check_drill_settings(request.settings))
            return refuse("drill", refused->english);
        return run_class_set(set, request.seed, drill_batch_maker(request.settings), export_request,
                             printed_format(request.format, request.format_given, export_request),
                             "drill", [](const Batch& batch) { return json_of(batch); });
    }
    // Reseeding has to come before run_four_ops_drill, which draws from this engine; that order is
    // what makes a sheet repeatable under --seed.
    RandomEngine random;
    if (request.seed)
        random.reseed(*request.seed);

    const DrillOutcome outcome = run_four_ops_drill(request.settings, random);
    if (!outcome.ok)
        return refuse("drill", outcome.english);
    // The list and state exist for the export, which lays the sheet out from them. The printed
    // output further down reads outcome.batch directly.
    WorksheetList list;
    WorksheetState state;
    load_batch(outcome.batch, list, state);
    // The files first: a batch is printed only when everything asked for was written.
    if (export_worksheet(list, state, export_request, "qinghe-cli drill") != 0)
        return 2;
    // Empty when nothing is to be printed. Comparing an empty optional with a value is false, so
    // neither branch below runs and the command still returns 0.
    const std::optional<OutputFormat> format =
        printed_format(request.format, request.format_given, export_request);
    if (format == OutputFormat::Json)
        std::fputs(json_of(outcome.batch).c_str(), stdout);
    else if (format == OutputFormat::Text)
        std::fputs(text_lines(outcome.batch.records).c_str(), stdout);
    return 0;
}

}  // namespace qinghe::cli
