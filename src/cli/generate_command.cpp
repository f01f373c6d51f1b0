// qinghe-cli generate: the batch of one catalog row, made by the same dispatch
// and generator a double click runs, with the print window replaced by the output.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/grade_dispatch.h"
#include "cli/class_set_output.h"
#include "cli/cli_export.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/option_table.h"
#include "cli/output_choice.h"
#include "cli/question_output.h"
#include "cli/row_batch_options.h"
#include "cli/row_choice.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "generators/seeded_generator.h"
#include "worksheet/sheet_pipeline.h"

namespace qinghe::cli {
namespace {

// Also a printf format, with two %s filled in by run_generate_command; a literal percent sign
// would need doubling.
constexpr const char* kGenerateUsage =
    "usage: qinghe-cli generate KEY [OPTIONS]\n"
    "       qinghe-cli generate GRADE SERIAL [OPTIONS]\n"
    "       qinghe-cli generate GRADE NAME [OPTIONS]\n"
    "\n"
    "Makes the worksheet of one catalog row, as a double click on the row does, and prints\n"
    "it instead of opening the print window.\n"
    "\n"
    "  KEY      the row's generator key, e.g. 一年级_上册_口算练习_5以内的数比大小_1\n"
    "           (qinghe-cli list --available shows them)\n"
    "  GRADE    the stage's tab title (一年级 … 六年级) or its number 1 … 6\n"
    "  SERIAL   the row's serial in that stage's list, e.g. 18 (full-width digits too)\n"
    "  NAME     the row's name, e.g. 20以内的进位加法; of rows sharing a name, the one\n"
    "           with a generator\n"
    "\n"
    "options:\n"
    "  --seed S          make the worksheet reproducible (unsigned 64-bit integer)\n"
    "  --count N         the sheet's 题量: 10, 20, 30, 50 or 100 questions (default the row's\n"
    "                    own number, 100, or 20 for written calculation); a row with fewer\n"
    "                    different questions deals each as evenly as it can\n"
    "  --distinct        no question twice in a sheet while the row has 100 different\n"
    "                    ones; otherwise each as evenly as it allows, never twice in a\n"
    "                    row (the main window's 题目不重复)\n"
    "  --format json     one JSON object: key, question_count and questions\n"
    "                    [{expression, question, answer, solved_line, inline,\n"
    "                    inline_answer, content, answer_content}] (default; inline and\n"
    "                    inline_answer are the question and its answer on one line,\n"
    "                    fractions as a/b, content and answer_content the same as parts)\n"
    "  --format text     one line per question: question, a tab, answer (a line break\n"
    "                    inside a text is written as \\n)\n"
    "  --xls FILE        write the worksheet, laid out as the print window lays it out, as an\n"
    "                    Excel 97-2003 workbook\n"
    "  --pdf FILE        write it as a PDF, painted as the print preview paints it\n"
    "                    (with a file the questions are printed only when --format is given;\n"
    "                    \"wrote FILE (N pages)\" on standard error names each file\n"
    "                    written)\n"
    "%s%s"
    "  -h, --help        this text\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--seed=7).\n"
    "Exit status: 0 success, 2 a bad argument or a row without a generator.\n";

// Adds the row selection to the shared batch request. Inheriting is what lets the rows from
// row_batch_options be reused: extended_options adapts them to this type, and they go on writing
// the base fields.
struct GenerateRequest : RowBatchRequest {
    std::vector<std::string> positionals;  // KEY, or GRADE and SERIAL
};

// Returns an error message, or nullopt when request is ready to use. One positional is taken as a
// key and two as a grade with a serial or name; none, or three and more, is refused. What the
// words mean is left to choose_row.
std::optional<std::string> parse_generate_args(const std::vector<std::string>& args,
                                               GenerateRequest& request) {
    static const auto options = extended_options<GenerateRequest>(row_batch_options());
    if (auto error = parse_options(args, options, "generate", request, &request.positionals,
                                   kBatchFileOptions))
        return error;
    // Help is let through without positionals, since "generate --help" names no row. The caller
    // therefore has to deal with help before it uses them.
    if (!request.help && (request.positionals.empty() || request.positionals.size() > 2)) {
        return "give a KEY, or a GRADE and a SERIAL or NAME (see qinghe-cli generate --help)";
    }
    return std::nullopt;
}

// The key is written back so that a reader of the output can tell which row the questions belong
// to, even when the row was chosen by grade and name. It is quoted through json_quoted like any
// other text.
std::string json_output(const std::string& key, const Batch& batch) {
    return "{\"key\": " + json_quoted(key) +
           ", \"question_count\": " + std::to_string(batch.question_count) + ", " +
           json_questions_member(batch.records) + "}\n";
}

// Every sheet from its own seed, through the row's generator with a record of its own, as
// `generate KEY --seed S` makes one.
int generate_class_set(const ChosenRow& chosen, const GenerateRequest& request,
                       const SetOptions& set, const ExportRequest& files,
                       const GeneratorRegistry& registry) {
    // The table is only needed to look the generator up. The generator is copied out of it, and a
    // key that is not found becomes an empty Generator, so the single test below covers both a
    // missing entry and an empty one.
    const GradeDispatchTable table(chosen.stage->tab_title, registry);
    const Generator* found = table.find(chosen.key);
    const Generator generator = found != nullptr ? *found : Generator{};
    if (!generator)
        return refuse("generate", std::string(chosen.stage->tab_title) + " row " +
                                      chosen.selection.serial + " (" + chosen.selection.name +
                                      ") has no generator");
    // The callback holds chosen by reference, which works because chosen belongs to the caller and
    // outlives this call. The batch maker receives dealing and count because this path has no
    // AppContext to carry them.
    return run_class_set(set, request.seed,
                         generator_batch_maker(generator, request.dealing, request.count), files,
                         printed_format(request.format, request.format_given, files), "generate",
                         [&](const Batch& batch) { return json_output(chosen.key, batch); });
}

}  // namespace

// Settles the options, then the row, then makes the batch, either as a class set or as one sheet
// through the dispatch table. Nothing reaches standard output on the single-sheet path until the
// row has produced questions and the requested files are written.
int run_generate_command(const std::vector<std::string>& args, const GeneratorRegistry& registry) {
    GenerateRequest request;
    // A copy, because the two take_ calls work on the list before parse_generate_args reads what
    // it then holds.
    std::vector<std::string> rest = args;
    ExportRequest export_request;
    if (auto error = take_export_options(rest, export_request))
        return refuse("generate", *error);
    SetOptions set;
    if (auto error = take_set_options(rest, set))
        return refuse("generate", *error);
    if (auto error = parse_generate_args(rest, request))
        return refuse("generate", *error);
    // Must stay ahead of choose_row, because with --help the positionals may be empty or too many.
    if (request.help) {
        std::printf(kGenerateUsage, kSheetOptionsUsage, kSetOptionsUsage);
        return 0;
    }
    // choose_row fills this in, and the code below dereferences chosen.stage without a test, so a
    // success has to leave the stage set.
    ChosenRow chosen;
    if (auto error = choose_row(request.positionals, registry, chosen))
        return refuse("generate", *error);
    // Both fields are set before the split into class set and single sheet, so the two kinds of
    // export get the same stage title and dealing.
    export_request.stage = chosen.stage->tab_title;
    export_request.distinct = request.dealing == Dealing::distinct;
    if (set.wanted())
        return generate_class_set(chosen, request, set, export_request, registry);
    // Carries the random engine, the state and the worksheet list for this one sheet. The seed and
    // the dealing have to be in place before dispatch, because the batch is made from this
    // context; set afterwards they would not affect the questions.
    AppContext context;
    if (request.seed)
        context.random.reseed(*request.seed);
    context.state.dealing = request.dealing;
    GradeDispatchTable table(chosen.stage->tab_title, registry);
    // Put together once for the two refusals below, which name the row in the form "stage row
    // serial (name)".
    const std::string row_name = std::string(chosen.stage->tab_title) + " row " +
                                 chosen.selection.serial + " (" + chosen.selection.name + ")";
    // Two kinds of failure are told apart: no batch at all means the row has no generator, while a
    // batch without records means a generator ran and made nothing. Both are refused before
    // load_batch, so an empty sheet is not exported.
    const std::optional<Batch> batch =
        table.dispatch(context, chosen.stage->tab_title, chosen.selection, request.count);
    if (!batch)
        return refuse("generate", row_name + " has no generator");
    if (batch->records.empty())
        return refuse("generate", row_name + " made no questions");
    load_batch(*batch, context.worksheet, context.state);
    // The files first: a batch is printed only when everything asked for was written.
    if (export_worksheet(context.worksheet, context.state, export_request, "qinghe-cli generate") !=
        0)
        return 2;
    // Stays empty when files were asked for without --format, and the command then ends with 0 and
    // no questions on standard output.
    const std::optional<OutputFormat> format =
        printed_format(request.format, request.format_given, export_request);
    if (format) {
        // Both formats read the batch itself and not the loaded worksheet, so laying out the files
        // has no influence on the text printed.
        const std::string output = *format == OutputFormat::Json ? json_output(chosen.key, *batch)
                                                                 : text_lines(batch->records);
        std::fputs(output.c_str(), stdout);
    }
    return 0;
}

}  // namespace qinghe::cli
