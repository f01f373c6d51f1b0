#pragma once
// Regular-expression matching for the generators: ECMAScript syntax over UTF-8 texts, run
// by PCRE2 (UTF mode, JIT where the library has it, a bounded amount of backtracking).
//
// execute() keeps the subject and every non-overlapping match of the last call; the read
// operations refer to that call. Indexes are 1-based. Failure gives counts of 0 and empty
// texts, and failure_reason() says why.
//
// The system's own patterns (digit classes, escaped signs, literal characters such as "×"
// and "=", groups, alternation, "+") and the common ECMAScript constructs (classes, counted
// and lazy repeats, anchors, \b, look-ahead, back-references, non-capturing groups) give
// ECMAScript's results: one character is one code point, \d \w \b are ASCII, "^" and "$"
// in multi-line mode stop at "\n" and "\r", an empty match moves the next search one
// character on, a back-reference to a group that took no part matches the empty text.
// Outside them the results are PCRE2's:
// - captures inside a repeated group keep their last value that took part: "(?:(a)|b)+" on
//   "ab" gives group 1 "a" (ECMAScript: empty);
// - an iteration of a repeat that matches the empty text is kept: "(|a)?" on "a" gives ""
//   first (ECMAScript: "a");
// - look-behind must have a bounded length; repeat counts stop at 65535;
// - "\r\n" is one line end, U+2028 and U+2029 are none; \s is ASCII white space;
// - PCRE2's own syntax is accepted: possessive "a++", atomic "(?>...)", inline options
//   "(?i)", "\A" "\Z" "\z" "\h" "\R" "\K" "\Q...\E" "\p{...}", "(*VERB)" (ECMAScript reads
//   most of these as errors or as the plain letter);
// - case-insensitive matching folds with Unicode's rules (the Kelvin sign matches "k").

#include <memory>
#include <string>
#include <string_view>

namespace qinghe {

class PatternMatcher {
  public:
    PatternMatcher();
    ~PatternMatcher();
    PatternMatcher(PatternMatcher&&) noexcept;
    PatternMatcher& operator=(PatternMatcher&&) noexcept;

    // Defaults as every caller uses them: case-insensitive, multi-line, global. With
    // quote_marker every "#引号" in the pattern stands for a double quote. False when the
    // pattern is malformed or a match needed more backtracking than the bound allows.
    bool execute(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
                 bool multi_line = true, bool global = true, bool quote_marker = false);

    std::string pattern() const;
    int match_count() const;
    std::string match_text(int match) const;
    std::string submatch_text(int match, int group) const;
    // Groups of the first match (0 when there is none).
    int submatch_count() const;
    // The last subject with every match of the last pattern replaced. "$1".."$99", "$&",
    // "$`", "$'" and "$$" are read as the script language's replace reads them.
    std::string replace(std::string_view replacement) const;
    // Why the last execute() failed, empty after a success.
    std::string failure_reason() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qinghe
