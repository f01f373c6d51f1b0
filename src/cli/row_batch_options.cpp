/*
 * Builds the option table for batches made from catalog rows and checks the question count.
 * parse_options finds a row of this table and calls its handler, which fills the request or
 * returns an error text; the shared rows are appended after the ones defined here.
 */
#include "cli/row_batch_options.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "cli/question_output.h"
#include "core/ascii_width.h"
#include "worksheet/selector_entries.h"

namespace qinghe::cli {
namespace {

std::optional<std::string> read_question_count(const std::string& value, int& count) {
    const std::string digits = ascii_width(value);
    int read = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), read);
    const std::vector<int> counts = selector_numbers(kQuestionCountEntries);
    // The number must be fully consumed and also be one of the selector's entries, so a
    // well-formed number outside that list is refused too. The message quotes the text as typed,
    // not its ASCII form.
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size() ||
        std::find(counts.begin(), counts.end(), read) == counts.end())
        return "--count takes a number of questions of " +
               selector_choices_text(kQuestionCountEntries) + ", not '" + value + "'";
    count = read;
    return std::nullopt;
}

}  // namespace

// The one table of the row options; a new option is one more row.
const std::vector<OptionSpec<RowBatchRequest>>& row_batch_options() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto options = [] {
        std::vector<OptionSpec<RowBatchRequest>> rows = {
            {"--count", true,
             [](RowBatchRequest& r, const std::string& value) {
                 return read_question_count(value, r.count);
             }},
            {"--distinct", false,
             [](RowBatchRequest& r, const std::string&) -> std::optional<std::string> {
                 r.dealing = Dealing::distinct;
                 return std::nullopt;
             }},
        };
        for (auto& option : shared_batch_options<RowBatchRequest>())
            rows.push_back(std::move(option));
        return rows;
    }();
    return options;
}

}  // namespace qinghe::cli
