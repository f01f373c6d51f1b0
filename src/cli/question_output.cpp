/*
 * Turns finished question records into JSON or tab-separated text and reads option values that
 * several commands share. Both writers return a whole string and leave printing to the caller; the
 * text form escapes line ends first, so one record stays one line. The readers follow the contract
 * of parse_options: nothing on success, an error text on refusal, and the target is written only
 * once the value is accepted.
 */
#include "cli/question_output.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "cli/content_json.h"
#include "cli/json_text.h"
#include "cli/option_table.h"
#include "core/content_text.h"

namespace qinghe::cli {

std::string with_escaped_line_ends(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare clips its range at the end of the text, so a final CR counts as a lone one;
        // testing the pair first turns CR LF into one \n rather than two.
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

// Returns only the member, without enclosing braces, so it has to be placed inside an object.
std::string json_questions_member(const std::vector<QuestionRecord>& records) {
    std::string out = "\"questions\": [";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QuestionRecord& r = records[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"expression\": " + json_quoted(r.expression) +
               ", \"question\": " + json_quoted(r.question) +
               ", \"answer\": " + json_quoted(r.answer) +
               ", \"solved_line\": " + json_quoted(r.solved_line) +
               ", \"inline\": " + json_quoted(one_line_text(r.content)) +
               ", \"inline_answer\": " + json_quoted(one_line_text(r.answer_content)) +
               ", \"content\": " + json_content(r.content) +
               ", \"answer_content\": " + json_content(r.answer_content) + "}";
    }
    out += records.empty() ? "]" : "\n]";
    return out;
}

std::string text_lines(const std::vector<QuestionRecord>& records) {
    std::string out;
    for (const QuestionRecord& r : records)
        out += with_escaped_line_ends(r.question) + "\t" + with_escaped_line_ends(r.answer) + "\n";
    return out;
}

int refuse(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "qinghe-cli %s: %s\n", command.c_str(), message.c_str());
    return 2;
}

std::optional<std::string> read_seed(const std::string& value, std::optional<std::uint64_t>& seed) {
    std::uint64_t parsed = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // For an unsigned type from_chars accepts no sign and reports overflow through ec. The pointer
    // check refuses leftovers: 12x fails although 12 was read.
    if (value.empty() || result.ec != std::errc{} || result.ptr != value.data() + value.size())
        return "--seed needs an unsigned whole number, got '" + value + "'";
    seed = parsed;
    return std::nullopt;
}

std::optional<std::string> read_format(const std::string& value, OutputFormat& format) {
    if (value == "json") {
        format = OutputFormat::Json;
    } else if (value == "text") {
        format = OutputFormat::Text;
    } else {
        return "--format must be json or text, got '" + value + "'";
    }
    return std::nullopt;
}

}  // namespace qinghe::cli
