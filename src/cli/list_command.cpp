// qinghe-cli list: the grade catalogs as the lists show them, with each row's GeneratorKey.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/option_table.h"
#include "cli/question_output.h"
#include "cli/row_choice.h"

namespace qinghe::cli {
namespace {

// Printed as plain text, through fputs or as the argument of a %s, so unlike the drill and
// generate texts it is not a format string.
constexpr const char* kListUsage =
    "usage: qinghe-cli list [--grade G] [--available] [--format tsv|json]\n"
    "\n"
    "Prints the catalog rows in catalog order.\n"
    "\n"
    "options:\n"
    "  --grade G        only the stage G: 学龄前 一年级 二年级 三年级 四年级 五年级 六年级,\n"
    "                   or a grade's number 1 … 6 as generate takes it\n"
    "  --available      only the rows marked 功能有效 (those with a generator)\n"
    "  --format tsv     one row a line, tab-separated (the default): grade, serial, semester,\n"
    "                   category, name, example (CR LF written as \\n), remark, key\n"
    "  --format json    an array of objects with the keys grade, serial, semester,\n"
    "                   category, name, example, remark, key\n"
    "  -h, --help       this text\n";

// grade_given is kept apart from grade so that an empty value given with --grade is looked up as a
// stage name and does not quietly mean every stage.
struct ListRequest {
    std::string grade;  // empty: every stage
    bool grade_given = false;
    bool available_only = false;
    bool json = false;
    bool help = false;
};

// The one table of list options; a new option is one more row.
const std::vector<OptionSpec<ListRequest>>& list_options() {
    static const std::vector<OptionSpec<ListRequest>> options = {
        {"--grade", true,
         [](ListRequest& r, const std::string& value) -> std::optional<std::string> {
             r.grade = value;
             r.grade_given = true;
             return std::nullopt;
         }},
        {"--available", false,
         [](ListRequest& r, const std::string&) -> std::optional<std::string> {
             r.available_only = true;
             return std::nullopt;
         }},
        {"--format", true,
         [](ListRequest& r, const std::string& value) -> std::optional<std::string> {
             // Refused here, while parsing, so json can be a plain flag: once parsing succeeds,
             // false can only mean tsv.
             if (value != "tsv" && value != "json")
                 return "unknown format '" + value + "' (use tsv or json)";
             r.json = value == "json";
             return std::nullopt;
         }},
        {"--help", false,
         [](ListRequest& r, const std::string&) -> std::optional<std::string> {
             r.help = true;
             return std::nullopt;
         }},
    };
    return options;
}

// Used for errors from parsing and adds the usage text after the message. An unknown grade goes
// through refuse instead. Everything goes to standard error, so a program reading the rows from
// standard output does not meet it.
int usage_error(const std::string& message) {
    std::fprintf(stderr, "qinghe-cli list: %s\n\n%s", message.c_str(), kListUsage);
    return 2;
}

// A row joined with its stage and key so that both printers can work from one list. stage is
// borrowed from the catalog, while row and key are held by value.
struct ListedRow {
    const CatalogStage* stage;
    CatalogRow row;
    std::string key;  // empty for the stages whose lists do not dispatch
};

// Eight columns in a fixed order that scripts may rely on, so a new one belongs at the end. Only
// the example has its line ends escaped; the other fields are written as they stand and must hold
// no tab or line break for a row to stay on one line.
void print_tsv(const std::vector<ListedRow>& rows) {
    for (const ListedRow& listed : rows) {
        const CatalogRow& r = listed.row;
        const std::string line = std::string(listed.stage->tab_title) + '\t' + r.serial + '\t' +
                                 r.semester + '\t' + r.category + '\t' + r.name + '\t' +
                                 with_escaped_line_ends(r.example) + '\t' + r.remark + '\t' +
                                 listed.key + '\n';
        std::fputs(line.c_str(), stdout);
    }
}

// Collects the whole array before writing it. The separator goes in front of a row, a bare newline
// for the first and a comma with a newline for later ones, so no comma is left after the last.
void print_json(const std::vector<ListedRow>& rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogRow& r = rows[i].row;
        out += i == 0 ? "\n" : ",\n";
        // The serial is the one field written without quotes, which makes it a JSON number; its
        // text therefore has to be a valid number as the catalog supplies it.
        out += "{\"grade\":" + json_quoted(rows[i].stage->tab_title) + ",\"serial\":" + r.serial +
               ",\"semester\":" + json_quoted(r.semester) +
               ",\"category\":" + json_quoted(r.category) + ",\"name\":" + json_quoted(r.name) +
               ",\"example\":" + json_quoted(r.example) + ",\"remark\":" + json_quoted(r.remark) +
               ",\"key\":" + json_quoted(rows[i].key) + "}";
    }
    // With no rows the output is [] on one line; otherwise the closing bracket gets a line of its
    // own.
    out += rows.empty() ? "]\n" : "\n]\n";
    std::fputs(out.c_str(), stdout);
}

}  // namespace

// Resolves the stage first, then gathers the matching rows and hands them to one printer. Rows
// keep the order of the stages and of the rows within them, since they are filtered but not
// sorted. A filter that leaves nothing is not an error: TSV prints no lines and the status is 0.
int run_list_command(const std::vector<std::string>& args, const GeneratorRegistry& registry) {
    ListRequest options;
    if (auto error = parse_options(args, list_options(), "list", options))
        return usage_error(*error);
    if (options.help) {
        std::fputs(kListUsage, stdout);
        return 0;
    }
    // Null means no stage filter. An unknown grade returns below, so past this block null cannot
    // stand for a failed lookup.
    const CatalogStage* only = nullptr;
    if (options.grade_given) {
        only = stage_named(options.grade);
        if (only == nullptr)
            return refuse("list", unknown_stage_message(options.grade));
    }

    std::vector<ListedRow> rows;
    for (const CatalogStage& stage : catalog_stages()) {
        // Compares addresses, not titles, so stage_named has to return a pointer to the very
        // object that catalog_stages yields here.
        if (only != nullptr && &stage != only)
            continue;
        for (CatalogRow& row : catalog_rows(stage, registry)) {
            if (options.available_only && row.remark != kRemarkAvailable)
                continue;
            // Made before the push below, because the key is built from the row's fields and the
            // row is moved from there.
            std::string key =
                generator_key(stage.tab_title, row.semester, row.category, row.name, row.serial);
            rows.push_back({&stage, std::move(row), std::move(key)});
        }
    }
    if (options.json) {
        print_json(rows);
    } else {
        print_tsv(rows);
    }
    return 0;
}

}  // namespace qinghe::cli
