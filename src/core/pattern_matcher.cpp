/*
 * Finds matches of a PCRE2 pattern in a subject and keeps their byte ranges, so that texts, groups
 * and replacements can be read afterwards. execute() has to run first: it takes the compiled
 * pattern from a per-thread cache, copies the subject and has State::collect() fill the range
 * table. The const accessors and replace() only cut pieces out of that copy, using the table. A
 * run that fails leaves no matches, only a reason in failure_reason().
 */
#include "core/pattern_matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/multi_replace.h"
#include "core/utf8.h"

namespace qinghe {

namespace {

// Enough backtracking for any sane pattern on a line of text, little enough that a
// pathological one such as "(a+)+b" gives up within milliseconds instead of running for
// minutes.
constexpr uint32_t kMatchLimit = 1'000'000;
// The JIT stack grows from 32 KiB to at most 4 MiB. A match that needs more returns
// PCRE2_ERROR_JIT_STACKLIMIT, which collect() answers by running the interpreter.
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 4 * 1024 * 1024;

std::string pcre2_message(int code) {
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    // A negative length means PCRE2 has no text for the code or the buffer was too small, so the
    // bare number is reported.
    if (length < 0)
        return "error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

// A pattern compiled for one set of flags, or the reason it could not be.
struct CompiledPattern {
    // Owned here and freed by the destructor. Null means compilation failed and error holds the
    // reason.
    pcre2_code* code = nullptr;
    bool jit = false;
    int group_count = 0;
    std::string error;

    CompiledPattern() = default;
    // A copy would free the same code twice, so instances are shared through CompiledPtr instead.
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;
    ~CompiledPattern() { pcre2_code_free(code); }
};

using CompiledPtr = std::shared_ptr<const CompiledPattern>;

// The options that bring PCRE2 to ECMAScript's reading of the constructs the callers use.
uint32_t compile_options(bool case_sensitive, bool multi_line) {
    // Invalid UTF-8 in the subject simply never matches instead of failing the call. An empty
    // class "[]" matches nothing, a backreference to an unset group matches the empty string, and
    // without multi_line "$" matches only at the very end, not before a final newline. \C is
    // refused because it could split a character.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_UCP |
                       PCRE2_NEVER_BACKSLASH_C | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS |
                       PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY;
    if (!case_sensitive)
        options |= PCRE2_CASELESS;
    if (multi_line)
        options |= PCRE2_MULTILINE;
    return options;
}

std::shared_ptr<CompiledPattern> compile(const std::string& pattern, bool case_sensitive,
                                         bool multi_line) {
    auto compiled = std::make_shared<CompiledPattern>();
    std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    if (!context) {
        compiled->error = "out of memory compiling the pattern";
        return compiled;
    }
    // CR, LF and CRLF each count as a line end, which decides where "^" and "$" match in
    // multi-line mode and where "." stops.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);

    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      compile_options(case_sensitive, multi_line), &error, &offset, context.get());
    if (!compiled->code) {
        compiled->error =
            "invalid pattern at byte " + std::to_string(offset) + ": " + pcre2_message(error);
        return compiled;
    }
    // Without JIT support (or on a failure to compile for it) the interpreter runs instead.
    compiled->jit = pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE) == 0;
    uint32_t groups = 0;
    // Group 0, the whole match, is not counted: "(a)(b)?" gives 2.
    pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    compiled->group_count = static_cast<int>(groups);
    return compiled;
}

// Every generator run compiles the same few patterns; keep them per thread. The cache is
// emptied when it grows beyond a sane size so stray patterns cannot pile up.
CompiledPtr cached_pattern(const std::string& pattern, bool case_sensitive, bool multi_line) {
    thread_local std::unordered_map<std::string, CompiledPtr> cache;
    thread_local std::string key;
    // The first character encodes the flags as '0' to '3', so "ab" with both flags set is stored
    // under "3ab". Without it, one pattern used with different flags would share a single entry.
    key.assign(1, static_cast<char>('0' + (case_sensitive ? 1 : 0) + (multi_line ? 2 : 0)));
    key += pattern;
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // Clearing drops only the cache's references. A State that still holds a pattern keeps it
    // alive through its shared pointer.
    if (cache.size() >= 512)
        cache.clear();
    CompiledPtr compiled = compile(pattern, case_sensitive, multi_line);
    cache.emplace(key, compiled);
    return compiled;
}

// The match limit and the JIT stack, one set per thread.
class MatchContext {
  public:
    MatchContext()
        : context_(pcre2_match_context_create(nullptr)),
          jit_stack_(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr)) {
        // If the context could not be created, get() returns null and PCRE2 matches with its
        // default settings.
        if (context_) {
            pcre2_set_match_limit(context_, kMatchLimit);
            if (jit_stack_)
                pcre2_jit_stack_assign(context_, nullptr, jit_stack_);
        }
    }
    MatchContext(const MatchContext&) = delete;
    MatchContext& operator=(const MatchContext&) = delete;
    ~MatchContext() {
        // The context refers to the stack, so it goes first. Both calls accept null.
        pcre2_match_context_free(context_);
        pcre2_jit_stack_free(jit_stack_);
    }
    pcre2_match_context* get() const { return context_; }

  private:
    pcre2_match_context* context_;
    pcre2_jit_stack* jit_stack_;
};

pcre2_match_context* thread_match_context() {
    thread_local MatchContext context;
    return context.get();
}

// Steps over one UTF-8 character: from 0 in a text starting with a two-byte character it returns
// 2. At the end of the text it returns size + 1, which is what ends the loop in collect().
std::size_t next_character(std::string_view text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && utf8::is_continuation(text[pos]))
        ++pos;
    return pos;
}

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

}  // namespace

struct PatternMatcher::State {
    // The pattern after quote marker substitution. Together with the two flags it tells execute()
    // whether compiled can be used again.
    std::string pattern;
    bool case_sensitive = false;
    bool multi_line = true;
    CompiledPtr compiled;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> match_data;
    // The number of groups match_data has room for, or -1 when there is none.
    int match_data_groups = -1;

    // True only after a successful run, even one without matches. This lets replace() tell
    // "nothing found" from "no result".
    bool has_collection = false;
    std::string failure;
    // A copy, because ranges holds offsets into it that are used long after execute() has
    // returned.
    std::string subject;
    int group_count = 0;
    int match_count = 0;
    // Per match, (group_count + 1) byte ranges: begin, end; -1 for a group that took no part.
    std::vector<std::ptrdiff_t> ranges;

    // Entries per match. With two groups it is 6, so group 2 of the second match (index 1) begins
    // at entry 1 * 6 + 4 = 10 and ends at entry 11.
    std::size_t stride() const { return 2 * static_cast<std::size_t>(group_count + 1); }
    // Matches count from 0 here. The cast turns -1 into a huge offset, so ask only for a group
    // that took part; group 0 always did.
    std::size_t begin_of(int match, int group) const {
        return static_cast<std::size_t>(ranges[static_cast<std::size_t>(match) * stride() +
                                               2 * static_cast<std::size_t>(group)]);
    }
    std::size_t end_of(int match, int group) const {
        return static_cast<std::size_t>(ranges[static_cast<std::size_t>(match) * stride() +
                                               2 * static_cast<std::size_t>(group) + 1]);
    }
    std::string piece(int match, int group) const {
        const std::size_t at =
            static_cast<std::size_t>(match) * stride() + 2 * static_cast<std::size_t>(group);
        if (ranges[at] < 0)
            return {};
        return subject.substr(static_cast<std::size_t>(ranges[at]),
                              static_cast<std::size_t>(ranges[at + 1] - ranges[at]));
    }

    bool prepare_match_data() {
        // A larger block left from an earlier pattern will do, since collect() reads only the
        // first stride() entries.
        if (match_data && match_data_groups >= group_count)
            return true;
        match_data.reset(pcre2_match_data_create(static_cast<uint32_t>(group_count + 1), nullptr));
        match_data_groups = match_data ? group_count : -1;
        return match_data != nullptr;
    }

    // Every non-overlapping match from the left, as the script language's global search
    // finds them: after an empty match the next search starts one character further on.
    bool collect(bool global) {
        pcre2_match_context* const context = thread_match_context();
        const auto* const text = reinterpret_cast<PCRE2_SPTR>(subject.data());
        std::size_t start = 0;
        // The end position itself is searched too, because an empty match can sit there. "a*" on
        // "baac" gives 0-0, 1-3, 3-3 and 4-4, and then start becomes 5 and the loop ends.
        while (start <= subject.size()) {
            // The whole subject is passed with an offset, not a shortened view, so that "^" and
            // lookbehind still see the text before start.
            int rc = compiled->jit ? pcre2_jit_match(compiled->code, text, subject.size(), start, 0,
                                                     match_data.get(), context)
                                   : pcre2_match(compiled->code, text, subject.size(), start, 0,
                                                 match_data.get(), context);
            // The interpreter keeps its backtracking on the heap, which goes further than
            // the JIT's stack on long subjects.
            if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
                rc = pcre2_match(compiled->code, text, subject.size(), start, PCRE2_NO_JIT,
                                 match_data.get(), context);
            // Running out of matches is the normal end, also when none was found.
            if (rc == PCRE2_ERROR_NOMATCH)
                return true;
            if (rc < 0) {
                failure = rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
                                  rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT
                              ? "the pattern needs more backtracking than allowed (" +
                                    pcre2_message(rc) + ")"
                              : "matching failed: " + pcre2_message(rc);
                return false;
            }
            const PCRE2_SIZE* const ovector = pcre2_get_ovector_pointer(match_data.get());
            for (std::size_t i = 0; i < stride(); ++i)
                ranges.push_back(
                    ovector[i] == PCRE2_UNSET ? -1 : static_cast<std::ptrdiff_t>(ovector[i]));
            ++match_count;
            if (!global)
                return true;
            start = ovector[1] > ovector[0] ? ovector[1] : next_character(subject, ovector[1]);
        }
        return true;
    }
};

PatternMatcher::PatternMatcher() : state_(std::make_unique<State>()) {}
PatternMatcher::~PatternMatcher() = default;
PatternMatcher::PatternMatcher(PatternMatcher&&) noexcept = default;
PatternMatcher& PatternMatcher::operator=(PatternMatcher&&) noexcept = default;

bool PatternMatcher::execute(std::string_view pattern, std::string_view subject,
                             bool case_sensitive, bool multi_line, bool global, bool quote_marker) {
    // A moved-from matcher has no state; this makes it usable again.
    if (!state_)
        state_ = std::make_unique<State>();
    State& s = *state_;
    s.has_collection = false;
    s.failure.clear();
    s.match_count = 0;
    s.ranges.clear();

    // Declared outside the block because pattern becomes a view into it and is read further down.
    std::string substituted;
    if (quote_marker) {
        substituted = multi_replace(pattern, {{"#引号", "\""}},
                                    {.count = {}, .start = 0, .case_sensitive = true});
        pattern = substituted;
    }
    // Callers run one pattern over and over; only a change of pattern or flags looks it up.
    if (!s.compiled || s.pattern != pattern || s.case_sensitive != case_sensitive ||
        s.multi_line != multi_line) {
        s.pattern.assign(pattern);
        s.case_sensitive = case_sensitive;
        s.multi_line = multi_line;
        s.compiled = cached_pattern(s.pattern, case_sensitive, multi_line);
    }
    if (!s.compiled->code) {
        s.failure = s.compiled->error;
        return false;
    }
    // Must be set before prepare_match_data() and collect(), which take their sizes from it.
    s.group_count = s.compiled->group_count;
    if (!s.prepare_match_data()) {
        s.failure = "out of memory for the match";
        return false;
    }
    s.subject.assign(subject);
    // A failure can come after some matches were stored, so the partial list is dropped.
    if (!s.collect(global)) {
        s.match_count = 0;
        s.ranges.clear();
        return false;
    }
    s.has_collection = true;
    return true;
}

// Also returns a pattern that failed to compile, since compiled then points to an object holding
// the error.
std::string PatternMatcher::pattern() const {
    return state_ && state_->compiled ? state_->pattern : std::string();
}

int PatternMatcher::match_count() const {
    return state_ && state_->has_collection ? state_->match_count : 0;
}

// Matches are numbered from 1 for callers and from 0 in State. A number out of range gives an
// empty string.
std::string PatternMatcher::match_text(int match) const {
    if (match < 1 || match > match_count())
        return {};
    return state_->piece(match - 1, 0);
}

std::string PatternMatcher::submatch_text(int match, int group) const {
    // The test against match_count() comes before state_ is read; with no state the count is 0, so
    // every match number is turned away there.
    if (match < 1 || match > match_count() || group < 1 || group > state_->group_count)
        return {};
    return state_->piece(match - 1, group);
}

int PatternMatcher::submatch_count() const {
    return match_count() > 0 ? state_->group_count : 0;
}

std::string PatternMatcher::failure_reason() const {
    return state_ ? state_->failure : std::string();
}

// Expands "$" sequences for each stored match: "(\w+)-(\w+)" on "ab-cd" with "$2-$1" gives
// "cd-ab". With no matches the subject comes back unchanged; without a successful run the result
// is empty.
std::string PatternMatcher::replace(std::string_view replacement) const {
    if (!state_ || !state_->has_collection)
        return {};
    const State& s = *state_;
    std::string out;
    // End of the part of the subject already dealt with; the text from here to the next match is
    // copied as it is.
    std::size_t copied = 0;
    for (int m = 0; m < s.match_count; ++m) {
        const std::size_t begin = s.begin_of(m, 0);
        const std::size_t end = s.end_of(m, 0);
        out.append(s.subject, copied, begin - copied);
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            const char c = replacement[i];
            const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
            if (c != '$' || next == '\0') {
                out.push_back(c);
            } else if (next == '$') {
                out.push_back('$');
                ++i;
            } else if (next == '&') {
                out.append(s.subject, begin, end - begin);
                ++i;
            } else if (next == '`') {
                // Taken from the original subject, not from the output built so far.
                out.append(s.subject, 0, begin);
                ++i;
            } else if (next == '\'') {
                out.append(s.subject, end);
                ++i;
            } else if (next >= '0' && next <= '9') {
                // "$nn" when that group exists, else "$n" followed by a digit.
                int group = next - '0';
                std::size_t used = 1;
                const char third = i + 2 < replacement.size() ? replacement[i + 2] : '\0';
                // With 12 groups "$12" is group 12; with one group it is group 1 followed by a
                // "2". "$01" means group 1.
                if (third >= '0' && third <= '9' && group * 10 + (third - '0') >= 1 &&
                    group * 10 + (third - '0') <= s.group_count) {
                    group = group * 10 + (third - '0');
                    used = 2;
                }
                if (group >= 1 && group <= s.group_count) {
                    // A group that took no part adds nothing, but its reference is still consumed.
                    out += s.piece(m, group);
                    i += used;
                } else {
                    // Only the "$" is written here. The digits follow as plain characters in the
                    // next rounds, so "$5" with two groups stays "$5".
                    out.push_back(c);
                }
            } else {
                out.push_back(c);
            }
        }
        copied = end;
    }
    out.append(s.subject, copied);
    return out;
}

}  // namespace qinghe
