// qinghe-cli compose: one paper of several catalog rows (组卷), made as the window's 组卷
// page makes it, with every option of generate.
#include <QString>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/data_folders.h"
#include "catalog/composition.h"
#include "cli/class_set_output.h"
#include "cli/cli_export.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/option_table.h"
#include "cli/output_choice.h"
#include "cli/question_output.h"
#include "cli/row_batch_options.h"
#include "cli/row_choice.h"
#include "core/ascii_width.h"
#include "settings/profile_file.h"
#include "settings/recipe_store.h"
#include "worksheet/format_now.h"

namespace qinghe::cli {
namespace {

// A printf format: the two %s near the end take the sheet options' help and then the set options'
// help, in that order. Any literal percent sign added to this text must be doubled.
constexpr const char* kComposeUsage =
    "usage: qinghe-cli compose --section KEY:COUNT[:POINTS] ... [OPTIONS]\n"
    "       qinghe-cli compose --recipe NAME [OPTIONS]\n"
    "\n"
    "Makes one paper of several catalog rows (组卷), as the main window's 组卷 page does:\n"
    "each section on its row's own sheet shape, headed 一、二、三、… with the row's name,\n"
    "one heading for the paper and one answer key in section order.\n"
    "\n"
    "  --section KEY:COUNT[:POINTS]\n"
    "                    a section of COUNT questions (1 to 100) of the row whose generator\n"
    "                    key is KEY (qinghe-cli list --available shows them), POINTS each;\n"
    "                    KEY alone takes --count. The drill is the key 四则运算 (or drill),\n"
    "                    its settings after commas: 四则运算,numbers=3,ops=+-,max=20:10\n"
    "                    (numbers, ops, min, max, bound, reorder, bound-steps)\n"
    "  --recipe NAME     the sections and title of the recipe saved under NAME on the 组卷\n"
    "                    page; --section adds sections after them\n"
    "  --settings FILE   the settings file the recipes are read from (default the one the\n"
    "                    program uses)\n"
    "  --title T         the paper's title (default its rows' stages and the date)\n"
    "  --points P        points per question of the sections that give none; with points the\n"
    "                    heading shows the full marks (满分)\n"
    "  --count N         the question count of a section given as KEY alone: 10, 20, 30, 50\n"
    "                    or 100\n"
    "  --distinct        no question twice on a paper, across the sections of one row too\n"
    "                    (the main window's 题目不重复)\n"
    "  --seed S          make the paper reproducible (unsigned 64-bit integer)\n"
    "  --format json     one JSON object: title and sections [{key, heading, points,\n"
    "                    questions}], each question as generate prints it (default)\n"
    "  --format text     each section's heading on a line of its own after \"# \", then one\n"
    "                    line per question: question, a tab, answer\n"
    "  --xls FILE        write the paper, laid out as the print window lays it out, as an\n"
    "                    Excel 97-2003 workbook\n"
    "  --pdf FILE        write it as a PDF, painted as the print preview paints it\n"
    "%s%s"
    "  -h, --help        this text\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--seed=7).\n"
    "Exit status: 0 success, 2 a bad argument, an unknown key or a row without a generator.\n";

// Derives from the request that generate's option rows fill, so those rows work on it unchanged
// and only the paper's own fields are added here.
struct ComposeRequest : RowBatchRequest {
    std::vector<std::string> sections;  // as typed
    std::optional<std::string> title;
    std::optional<int> points;
    std::string recipe;
    std::string settings_file;
};

// Accepts text only if the whole of it is a number within low and high: "12a", an empty text and a
// value too big for int are all refused. out may already hold the parsed number when an error is
// returned, so it counts only on success. The message quotes what was typed, not the folded
// digits.
std::optional<std::string> read_number(const std::string& option, const std::string& typed, int low,
                                       int high, int& out) {
    const std::string digits = ascii_width(typed);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size() ||
        out < low || out > high)
        return option + " takes a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not '" + typed + "'";
    return std::nullopt;
}

std::optional<std::string> once(bool given, const char* option) {
    if (given)
        return std::string(option) + " is given twice";
    return std::nullopt;
}

// The one table of compose options: generate's rows and the paper's own.
const std::vector<OptionSpec<ComposeRequest>>& compose_options() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto options = [] {
        std::vector<OptionSpec<ComposeRequest>> rows = {
            {"--section", true,
             [](ComposeRequest& r, const std::string& value) -> std::optional<std::string> {
                 // Kept as typed, because reading a section needs the registry and perhaps --count
                 // or --points, which may come later on the command line.
                 r.sections.push_back(value);
                 return std::nullopt;
             }},
            {"--title", true,
             [](ComposeRequest& r, const std::string& value) {
                 // An optional and not a plain string, so that an empty title still counts as
                 // given, both for this check and when it replaces a recipe's title.
                 auto error = once(r.title.has_value(), "--title");
                 r.title = value;
                 return error;
             }},
            {"--points", true,
             [](ComposeRequest& r, const std::string& value) {
                 // Asks has_value and not the number, since 0 is a permitted value and must count
                 // as given.
                 if (auto error = once(r.points.has_value(), "--points"))
                     return error;
                 int points = 0;
                 auto error = read_number("--points", value, 0, kMaxSectionPoints, points);
                 r.points = points;
                 return error;
             }},
            {"--recipe", true,
             [](ComposeRequest& r, const std::string& value) -> std::optional<std::string> {
                 if (auto error = once(!r.recipe.empty(), "--recipe"))
                     return error;
                 // Refusing the empty name is what lets an empty recipe field mean "no --recipe"
                 // here and in run_compose_command. --settings below follows the same rule.
                 if (value.empty())
                     return std::string("--recipe needs a name");
                 r.recipe = value;
                 return std::nullopt;
             }},
            {"--settings", true,
             [](ComposeRequest& r, const std::string& value) -> std::optional<std::string> {
                 if (auto error = once(!r.settings_file.empty(), "--settings"))
                     return error;
                 if (value.empty())
                     return std::string("--settings needs a file name");
                 r.settings_file = value;
                 return std::nullopt;
             }},
        };
        // Generate's rows are adapted to the derived request and appended, so an option added to
        // that table reaches compose without a change here.
        for (auto& option : extended_options<ComposeRequest>(row_batch_options()))
            rows.push_back(std::move(option));
        return rows;
    }();
    return options;
}

// The settings file the program itself keeps, found from this program's folder.
std::filesystem::path program_settings_file() {
    // The link in /proc names the running executable however it was started. If it cannot be read,
    // the error code avoids an exception and locate_data_folders gets an empty folder.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString folder = error ? QString() : to_qt_path(self.parent_path());
    return locate_data_folders(folder).settings_file;
}

// Replaces the whole composition with the stored one, title included, so it has to run before any
// section is added and before --title is applied.
std::optional<std::string> add_recipe(const ComposeRequest& request, Composition& composition) {
    const std::filesystem::path file = request.settings_file.empty()
                                           ? program_settings_file()
                                           : std::filesystem::path(request.settings_file);
    std::error_code error;
    // Checked before loading so that a wrong path is reported as such and not as a missing recipe.
    // The overload with an error code returns false for an unreadable path where the other one
    // would throw.
    if (!std::filesystem::is_regular_file(file, error))
        return "no settings file " + file.string() + " to read the recipe '" + request.recipe +
               "' from";
    const ProfileFile profile = ProfileFile::load(file);
    const std::optional<Composition> recipe = stored_recipe(profile, request.recipe);
    if (!recipe) {
        // Lists the names the file does hold, joined by commas, so that a mistyped name can be put
        // right from the message alone.
        std::string known;
        for (const std::string& name : recipe_names(profile))
            known += (known.empty() ? "" : ", ") + name;
        return "no recipe '" + request.recipe + "' in " + file.string() +
               (known.empty() ? " (it keeps none)" : " (it keeps " + known + ")");
    }
    composition = *recipe;
    return std::nullopt;
}

// "KEY:COUNT[:POINTS]", the key checked against the catalog with the nearest one named.
std::optional<std::string> add_section(const std::string& typed, int number,
                                       const ComposeRequest& request,
                                       const GeneratorRegistry& registry,
                                       Composition& composition) {
    // The number is the section's place in the finished paper: after a recipe of three sections,
    // the first --section is reported as number 4.
    const std::string label = "--section " + std::to_string(number) + " ('" + typed + "')";
    const std::string text = ascii_width(typed);
    // The first colon ends the key, and a drill's settings belong to the key.
    // "四则运算,numbers=3,ops=+-,max=20:10" gives the key up to "max=20" and the count 10.
    const std::size_t colon = text.find(':');
    CompositionSection section;
    section.key = text.substr(0, colon);
    // Swaps the five letters of "drill" for the key used inside and keeps what follows, so
    // "drill,numbers=3" becomes the drill key followed by ",numbers=3". The comma in the test
    // stops a catalog key that merely starts with these letters from being changed.
    if (section.key == "drill" || section.key.starts_with("drill,"))
        section.key = std::string(kDrillSectionKey) + section.key.substr(5);
    if (section.key.empty())
        return label + ": give a catalog key before the ':'";
    // Drill keys skip the catalog lookup, as they may carry settings after the name. For other
    // keys the lookup serves as a check alone: the chosen row is dropped and the section keeps its
    // key as written.
    if (!section.key.starts_with(kDrillSectionKey)) {
        ChosenRow chosen;
        if (auto error = choose_row({section.key}, registry, chosen))
            return label + ": " + *error;
    }
    // What follows the key splits once more: "20:5" gives the count 20 and the points 5, while
    // "20" alone leaves second at npos and count as the whole text.
    std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    const std::size_t second = rest.find(':');
    const std::string count = rest.substr(0, second);
    // Asks for the colon and not for an empty count, so "KEY:" is refused as a bad number and does
    // not quietly fall back to --count.
    if (colon == std::string::npos) {
        // This value of request.count means that no --count was given, and a paper's section has
        // no count of its own to use instead.
        if (request.count == kRowsOwnCount)
            return label + ": give the question count as KEY:COUNT, or --count";
        section.count = request.count;
    } else if (auto error =
                   read_number(label + " count", count, 1, kMaxSectionQuestions, section.count)) {
        return error;
    }
    if (second != std::string::npos) {
        if (auto error = read_number(label + " points", rest.substr(second + 1), 0,
                                     kMaxSectionPoints, section.points))
            return error;
    } else {
        // --points is only a fallback here: a section typed as KEY:10:0 keeps its 0 even when
        // --points 5 is given. With neither, the points are 0.
        section.points = request.points.value_or(0);
    }
    // Reached only when every part was read, so a refused section never enters the composition.
    composition.sections.push_back(std::move(section));
    return std::nullopt;
}

// Returns members without the enclosing braces, so that a caller can put them into an object of
// its own; paper_printing adds the braces for a single paper.
std::string sections_json(const Batch& paper) {
    std::string out = "\"title\": " + json_quoted(paper.title) + ", \"sections\": [";
    for (std::size_t i = 0; i < paper.sections.size(); ++i) {
        const BatchSection& section = paper.sections[i];
        // All sections share one list of records, and each covers a stretch of it: first 10 and
        // count 5 mean the records at index 10 to 14. The stretch is copied because the printing
        // function takes a vector.
        const auto first = paper.records.begin() + section.first;
        const std::vector<QuestionRecord> records(first, first + section.count);
        out += (i == 0 ? "\n" : ",\n") + std::string("{\"key\": ") + json_quoted(section.key) +
               ", \"heading\": " + json_quoted(section.heading) +
               ", \"points\": " + std::to_string(section.points) + ", " +
               json_questions_member(records) + "}";
    }
    return out + "]";
}

// Walks the same stretches as sections_json but marks each with a "# " heading line, which is what
// tells the sections apart in plain text.
std::string sections_text(const Batch& paper) {
    std::string out;
    for (const BatchSection& section : paper.sections) {
        const auto first = paper.records.begin() + section.first;
        out += "# " + section.heading + "\n" +
               text_lines(std::vector<QuestionRecord>(first, first + section.count));
    }
    return out;
}

SheetPrinting paper_printing() {
    // The members are filled by position, so their order must follow SheetPrinting. The first
    // makes the complete JSON text of one paper, the second gives the bare members and the third
    // the text form.
    return {[](const Batch& paper) { return "{" + sections_json(paper) + "}\n"; }, sections_json,
            sections_text};
}

}  // namespace

int run_compose_command(const std::vector<std::string>& args, const GeneratorRegistry& registry) {
    ComposeRequest request;
    std::vector<std::string> rest = args;
    ExportRequest files;
    // Each parser removes what it knows from rest and leaves the remainder to the next.
    // parse_options comes last, when the file and set options are already gone.
    if (auto error = take_export_options(rest, files))
        return refuse("compose", *error);
    SetOptions set;
    if (auto error = take_set_options(rest, set))
        return refuse("compose", *error);
    if (auto error =
            parse_options(rest, compose_options(), "compose", request, nullptr, kBatchFileOptions))
        return refuse("compose", *error);
    // Comes after the parsing, so a bad option on the same line is reported in place of the help.
    if (request.help) {
        std::printf(kComposeUsage, kSheetOptionsUsage, kSetOptionsUsage);
        return 0;
    }
    if (request.sections.empty() && request.recipe.empty())
        return refuse("compose",
                      "give the paper's sections with --section KEY:COUNT, or --recipe NAME (see "
                      "qinghe-cli compose --help)");
    if (!request.settings_file.empty() && request.recipe.empty())
        return refuse("compose", "--settings names the file of a --recipe; give one");
    Composition composition;
    // The recipe goes in first, so the typed sections follow its own and are numbered after them.
    if (!request.recipe.empty())
        if (auto error = add_recipe(request, composition))
            return refuse("compose", *error);
    for (std::size_t i = 0; i < request.sections.size(); ++i)
        if (auto error =
                add_section(request.sections[i], static_cast<int>(composition.sections.size()) + 1,
                            request, registry, composition))
            return refuse("compose", *error);
    // Applied after the recipe is loaded, since loading replaces the title along with everything
    // else.
    if (request.title)
        composition.title = *request.title;
    // Judges the finished composition, recipe and typed sections together, before any question is
    // made.
    if (auto problem = composition_problem(composition, registry))
        return refuse("compose", problem->english);

    const Clock clock = files.clock ? files.clock : system_clock();
    // The title is settled once, before any paper is made, so the papers of a class set all carry
    // the same one.
    const std::string title = paper_title(composition, format_now("yyyy/M/d", "", clock, {}));
    const SeededBatchMaker make_paper = paper_maker(composition, registry, request.dealing, title);
    const std::optional<OutputFormat> format =
        printed_format(request.format, request.format_given, files);
    // A class set makes its own papers through make_paper, so neither the single paper nor its
    // export below takes place.
    if (set.wanted())
        return run_class_set(set, request.seed, make_paper, files, format, "compose",
                             paper_printing());

    Batch paper;
    try {
        // The same maker serves a given seed and a random one; only a given --seed makes the paper
        // repeatable.
        paper = make_paper(request.seed ? *request.seed : RandomEngine().next());
    } catch (const BatchRefused& refused) {
        return refuse("compose", refused.what());
    }
    WorksheetList list;
    WorksheetState state;
    // Fills list and state from the finished paper. export_worksheet reads the questions back from
    // these two, whereas the printing below uses paper directly.
    load_batch(paper, list, state);
    // The files first: a paper is printed only when everything asked for was written.
    if (export_worksheet(list, state, files, "qinghe-cli compose") != 0)
        return 2;
    // format may be empty, in which case neither branch runs and nothing is printed to stdout.
    if (format == OutputFormat::Json)
        std::fputs(paper_printing().one_sheet_json(paper).c_str(), stdout);
    else if (format == OutputFormat::Text)
        std::fputs(sections_text(paper).c_str(), stdout);
    return 0;
}

}  // namespace qinghe::cli
