#pragma once
// Ordered replacement of up to five (find, replacement) pairs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

struct ReplacePair {
    std::string_view find;
    std::string_view replacement;
};

struct ReplaceOptions {
    std::optional<int> count;  // absent or negative: every occurrence
    int start = 0;             // 1-based character position; 0 means 1
    bool case_sensitive = false;
};

// Each pair is applied to the result of the previous one. Characters are UTF-8 code
// points, so no match can begin inside a multi-byte character; letters compare without
// regard to ASCII case unless case_sensitive is set.
std::string multi_replace(std::string_view text, const std::vector<ReplacePair>& pairs,
                          const ReplaceOptions& options = {});

}  // namespace qinghe
