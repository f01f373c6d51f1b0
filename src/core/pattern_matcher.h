#pragma once
// Regular-expression matching for the generators (ECMAScript syntax over UTF-8 texts).
//
// execute() keeps the subject and every non-overlapping match of the last call; the read
// operations refer to that call. Indexes are 1-based. Failure gives counts of 0 and empty
// texts.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class PatternMatcher {
  public:
    PatternMatcher();
    ~PatternMatcher();
    PatternMatcher(PatternMatcher&&) noexcept;
    PatternMatcher& operator=(PatternMatcher&&) noexcept;

    // Defaults as every caller uses them: case-insensitive, multi-line, global. With
    // quote_marker every "#引号" in the pattern stands for a double quote.
    bool execute(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
                 bool multi_line = true, bool global = true, bool quote_marker = false);

    std::string pattern() const;
    int match_count() const;
    std::string match_text(int match) const;
    std::string submatch_text(int match, int group) const;
    // Groups of the first match (0 when there is none).
    int submatch_count() const;
    // The last subject with every match of the last pattern replaced.
    std::string replace(std::string_view replacement) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qinghe
