#pragma once
// The options of a batch made from catalog rows, shared by `qinghe-cli generate` and
// `qinghe-cli compose`: --count, --distinct, --seed, --format and --help, in one table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "core/question_model.h"

namespace qinghe::cli {

struct RowBatchRequest {
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Json;
    bool format_given = false;
    Dealing dealing = Dealing::as_drawn;
    int count = kRowsOwnCount;
    bool help = false;
};

const std::vector<OptionSpec<RowBatchRequest>>& row_batch_options();

// The rows of `inner` for a request that extends its request.
template <class Outer, class Inner>
std::vector<OptionSpec<Outer>> extended_options(const std::vector<OptionSpec<Inner>>& inner) {
    std::vector<OptionSpec<Outer>> rows;
    for (const OptionSpec<Inner>& option : inner)
        rows.push_back({option.name, option.takes_value,
                        [handle = option.handle](Outer& request, const std::string& value) {
                            return handle(static_cast<Inner&>(request), value);
                        }});
    return rows;
}

}  // namespace qinghe::cli
