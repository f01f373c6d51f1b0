/*
 * Turns the parts of a question into a JSON array by appending to one string as it walks them in
 * order. json_content opens an object with the part's kind, and the switch then adds the fields
 * that belong to that kind. Those fields go through member, which starts with a comma because the
 * kind has already been written. The pieces of fractions and mixed numbers pass through
 * json_whole, which picks a bare number or a quoted string.
 */
#include "cli/content_json.h"

#include "cli/json_text.h"

namespace qinghe::cli {

namespace {

// Accepts an optional minus and then 1 to 18 digits without a leading zero, so the text is a valid
// JSON integer and fits a signed 64-bit value. "-12" and "0" pass; "007", "+5", "-" and the empty
// text do not and end up quoted.
bool is_whole(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text.front() == '0'))
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string json_whole(std::string_view text) {
    return is_whole(text) ? std::string(text) : json_quoted(text);
}

void member(std::string& out, std::string_view name, const std::string& value) {
    out += ", \"";
    out += name;
    out += "\": ";
    out += value;
}

}  // namespace

std::string json_content(const Content& content) {
    std::string out = "[";
    bool first = true;
    for (const Part& part : content) {
        out += first ? "{\"kind\": " : ", {\"kind\": ";
        first = false;
        out += json_quoted(part_kind_name(part.kind));
        switch (part.kind) {
            case PartKind::text:
            case PartKind::number:
            case PartKind::op:
            case PartKind::symbols:
                member(out, "text", json_quoted(part.text));
                break;
            case PartKind::mixed:
                member(out, "whole", json_whole(part.whole));
                // A mixed number is a whole followed by a fraction, so it goes on to write
                // numerator and denominator below.
                [[fallthrough]];
            case PartKind::fraction:
                member(out, "numerator", json_whole(part.numerator));
                member(out, "denominator", json_whole(part.denominator));
                break;
            case PartKind::blank:
                member(out, "answer", json_quoted(part.answer));
                member(out, "width", std::to_string(part.width));
                break;
            case PartKind::compare:
            case PartKind::line_break:
                break;
            case PartKind::figure: {
                member(out, "figure", json_quoted(part.text));
                std::string parameters = "{";
                for (const FigureParameter& parameter : part.parameters) {
                    // The string starts as the brace alone, so a size above 1 means a parameter
                    // has been written and a comma is due.
                    if (parameters.size() > 1)
                        parameters += ", ";
                    parameters +=
                        json_quoted(parameter.name) + ": " + std::to_string(parameter.value);
                }
                member(out, "parameters", parameters + "}");
                break;
            }
        }
        out += '}';
    }
    out += ']';
    return out;
}

}  // namespace qinghe::cli
