// qinghe-cli generate: the 100-question batch of one catalog row, made by the same dispatch
// and generator a double click runs, with the print window replaced by the output.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/catalog/catalog.h"
#include "app/catalog/grade_dispatch.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "core/app_context.h"
#include "core/random_source.h"
#include "generators/generator_registry.h"

namespace qinghe::cli {
namespace {

constexpr const char* kGenerateUsage =
    "usage: qinghe-cli generate KEY [OPTIONS]\n"
    "       qinghe-cli generate GRADE SERIAL [OPTIONS]\n"
    "\n"
    "Makes the worksheet of one catalog row, as a double click on the row does, and prints\n"
    "it instead of opening the print window.\n"
    "\n"
    "  KEY      the row's generator key, e.g. 一年级_上册_口算练习_5以内的数比大小_1\n"
    "           (qinghe-cli list --available shows them)\n"
    "  GRADE    the stage's tab title (一年级 … 六年级) or its number 1 … 6\n"
    "  SERIAL   the row's serial in that stage's list, e.g. 18\n"
    "\n"
    "options:\n"
    "  --seed S          make the worksheet reproducible (unsigned 64-bit integer)\n"
    "  --format json     one JSON object: key, question_count and questions\n"
    "                    [{expression, question, answer, solved_line}] (default)\n"
    "  --format text     one line per question: question, a tab, answer (a line break\n"
    "                    inside a text is written as \\n)\n"
    "  -h, --help        this text\n"
    "\n"
    "Options take their value as the next argument or after \"=\" (--seed=7).\n"
    "Exit status: 0 success, 2 a bad argument or a row without a generator.\n";

enum class OutputFormat { Json, Text };

struct GenerateRequest {
    std::vector<std::string> positionals;  // KEY, or GRADE and SERIAL
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Json;
    bool help = false;
};

// Each handler reads the option's value (empty for a flag) and returns an error or nothing.
using OptionHandler =
    std::function<std::optional<std::string>(GenerateRequest&, const std::string& value)>;

struct OptionSpec {
    std::string_view name;
    bool takes_value;
    OptionHandler handle;
};

// The one table of generate options; a new option is one more row.
const std::vector<OptionSpec>& generate_options() {
    static const std::vector<OptionSpec> options = {
        {"--seed", true,
         [](GenerateRequest& r, const std::string& value) -> std::optional<std::string> {
             std::uint64_t seed = 0;
             const auto result = std::from_chars(value.data(), value.data() + value.size(), seed);
             if (value.empty() || result.ec != std::errc{} ||
                 result.ptr != value.data() + value.size()) {
                 return "--seed needs an unsigned whole number, got '" + value + "'";
             }
             r.seed = seed;
             return std::nullopt;
         }},
        {"--format", true,
         [](GenerateRequest& r, const std::string& value) -> std::optional<std::string> {
             if (value == "json") {
                 r.format = OutputFormat::Json;
             } else if (value == "text") {
                 r.format = OutputFormat::Text;
             } else {
                 return "--format must be json or text, got '" + value + "'";
             }
             return std::nullopt;
         }},
        {"--help", false,
         [](GenerateRequest& r, const std::string&) -> std::optional<std::string> {
             r.help = true;
             return std::nullopt;
         }},
    };
    return options;
}

const OptionSpec* find_option(std::string_view name) {
    if (name == "-h")
        name = "--help";
    for (const OptionSpec& spec : generate_options()) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}

std::optional<std::string> parse_generate_args(const std::vector<std::string>& args,
                                               GenerateRequest& request) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("-")) {
            request.positionals.push_back(arg);
            continue;
        }
        const auto equals = arg.find('=');
        const bool inline_value = arg.starts_with("--") && equals != std::string::npos;
        const std::string name = inline_value ? arg.substr(0, equals) : arg;
        const OptionSpec* spec = find_option(name);
        if (spec == nullptr)
            return "unknown option '" + arg + "' (see qinghe-cli generate --help)";
        std::string value;
        if (spec->takes_value) {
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
        if (auto error = spec->handle(request, value))
            return error;
    }
    if (!request.help && (request.positionals.empty() || request.positionals.size() > 2)) {
        return "give a KEY, or a GRADE and a SERIAL (see qinghe-cli generate --help)";
    }
    return std::nullopt;
}

// The catalog row a request names, with what a double click would read of it.
struct ChosenRow {
    const CatalogStage* stage = nullptr;
    CatalogSelection selection;
    std::string key;
};

const CatalogStage* stage_named(const std::string& grade) {
    static constexpr std::string_view kNumbered[] = {"一年级", "二年级", "三年级",
                                                     "四年级", "五年级", "六年级"};
    if (grade.size() == 1 && grade[0] >= '1' && grade[0] <= '6') {
        return find_catalog_stage(kNumbered[grade[0] - '1']);
    }
    return find_catalog_stage(grade);
}

ChosenRow row_of(const CatalogStage& stage, const CatalogRow& row) {
    return {&stage,
            {row.serial, row.semester, row.category, row.name},
            generator_key(stage.tab_title, row.semester, row.category, row.name, row.serial)};
}

std::optional<std::string> choose_by_serial(const std::string& grade, const std::string& serial,
                                            ChosenRow& chosen) {
    const CatalogStage* stage = stage_named(grade);
    if (stage == nullptr) {
        return "no stage '" + grade + "' (use 学龄前, 一年级 … 六年级, or 1 … 6)";
    }
    int number = 0;
    const auto result = std::from_chars(serial.data(), serial.data() + serial.size(), number);
    if (serial.empty() || result.ec != std::errc{} || result.ptr != serial.data() + serial.size() ||
        number < 1 || number > stage->row_count) {
        return "no row '" + serial + "' in " + std::string(stage->tab_title) +
               " (its serials are 1 to " + std::to_string(stage->row_count) + ")";
    }
    chosen = row_of(*stage, catalog_rows(*stage).at(static_cast<std::size_t>(number - 1)));
    return std::nullopt;
}

std::optional<std::string> choose_by_key(const std::string& key, ChosenRow& chosen) {
    for (const CatalogStage& stage : catalog_stages()) {
        if (!key.starts_with(std::string(stage.tab_title) + "_"))
            continue;
        for (const CatalogRow& row : catalog_rows(stage)) {
            ChosenRow candidate = row_of(stage, row);
            if (candidate.key == key) {
                chosen = std::move(candidate);
                return std::nullopt;
            }
        }
    }
    return "no catalog row has the key '" + key + "' (qinghe-cli list shows the keys)";
}

std::string with_escaped_line_ends(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += "\\n";
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            out += "\\n";
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string json_output(const std::string& key, const AppContext& context) {
    std::string out = "{\"key\": " + json_quoted(key) +
                      ", \"question_count\": " + std::to_string(context.state.question_count) +
                      ", \"questions\": [";
    const auto& records = context.worksheet.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QuestionRecord& r = records[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"expression\": " + json_quoted(r.expression) +
               ", \"question\": " + json_quoted(r.question) +
               ", \"answer\": " + json_quoted(r.answer) +
               ", \"solved_line\": " + json_quoted(r.solved_line) + "}";
    }
    out += records.empty() ? "]}\n" : "\n]}\n";
    return out;
}

std::string text_output(const AppContext& context) {
    std::string out;
    for (const QuestionRecord& r : context.worksheet.records()) {
        out += with_escaped_line_ends(r.question) + "\t" + with_escaped_line_ends(r.answer) + "\n";
    }
    return out;
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "qinghe-cli generate: %s\n", message.c_str());
    return 2;
}

}  // namespace

int run_generate_command(const std::vector<std::string>& args) {
    GenerateRequest request;
    if (auto error = parse_generate_args(args, request))
        return refuse(*error);
    if (request.help) {
        std::fputs(kGenerateUsage, stdout);
        return 0;
    }
    ChosenRow chosen;
    const auto& p = request.positionals;
    if (auto error =
            p.size() == 1 ? choose_by_key(p[0], chosen) : choose_by_serial(p[0], p[1], chosen)) {
        return refuse(*error);
    }
    if (request.seed)
        seed_random(*request.seed);

    // The print window's place: the batch is written out when the generator opens it.
    AppContext context;
    std::string output;
    bool opened = false;
    context.set_print_window_opener([&](AppContext& ready) {
        opened = true;
        output = request.format == OutputFormat::Json ? json_output(chosen.key, ready)
                                                      : text_output(ready);
    });
    const GeneratorRegistry registry = make_generator_registry();
    const GradeDispatchTable table(chosen.stage->tab_title, registry);
    const std::string row_name = std::string(chosen.stage->tab_title) + " row " +
                                 chosen.selection.serial + " (" + chosen.selection.name + ")";
    if (!table.dispatch(context, chosen.stage->tab_title, chosen.selection)) {
        return refuse(row_name + " has no generator");
    }
    if (!opened)
        return refuse(row_name + " made no questions");
    std::fputs(output.c_str(), stdout);
    return 0;
}

}  // namespace qinghe::cli
