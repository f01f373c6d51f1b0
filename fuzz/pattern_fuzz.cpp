// The pattern wrapper given any pattern, subject and options: it ends (the backtracking is
// bounded), and what it reports are pieces of the subject.
#include "core/pattern_matcher.h"
#include "fuzz/fuzz_check.h"

using namespace qinghe;

// The bytes 00 00 00 05, "a+", 00, "b", 00, "caa" give options 5, pattern "a+", replacement "b"
// and subject "caa". Pattern and replacement therefore hold no zero byte, while the subject may.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const std::uint32_t options = input.number(16);
    const std::string pattern = input.up_to('\0');
    const std::string replacement = input.up_to('\0');
    const std::string subject = input.rest();
    PatternMatcher matcher;
    const bool matched =
        matcher.execute(pattern, subject, options & 1, options & 2, options & 4, options & 8);
    if (!matched) {
        fuzz::check(matcher.match_count() == 0, "a failure counts no match");
        fuzz::check(!matcher.failure_reason().empty(), "a failure says why");
        return 0;
    }
    const int count = matcher.match_count();
    fuzz::check(count >= 0, "a count is not negative");
    // Matches and groups count from 1. The caps of 50 and 10 bound the work on a subject with very
    // many matches. An empty match passes, since an empty text is found in any subject.
    for (int m = 1; m <= count && m <= 50; ++m) {
        const std::string text = matcher.match_text(m);
        fuzz::check(subject.find(text) != std::string::npos, "a match is a piece of the subject");
        for (int g = 1; g <= matcher.submatch_count() && g <= 10; ++g)
            fuzz::check(matcher.submatch_text(m, g).size() <= subject.size(),
                        "a group is no longer than the subject");
    }
    (void)matcher.replace(replacement);
    // Asked after the replacement, so the bounds must also hold once replace has run.
    fuzz::check(matcher.match_text(count + 1).empty(), "no match past the count");
    fuzz::check(matcher.match_text(0).empty() && matcher.match_text(-1).empty(),
                "no match before the first");
    return 0;
}
