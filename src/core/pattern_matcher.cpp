#include "core/pattern_matcher.h"

#include <memory>
#include <regex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/multi_replace.h"
#include "core/pattern_program.h"
#include "core/utf8.h"

namespace qinghe {

namespace {

// A pattern compiled for one set of flags: the compact engine where it can, std::regex
// for the features it leaves out, or nothing when the pattern is malformed.
struct CompiledPattern {
    std::variant<std::monostate, pattern::PatternProgram, std::regex> engine;
    int group_count = 0;
};

using CompiledPtr = std::shared_ptr<const CompiledPattern>;

std::shared_ptr<CompiledPattern> compile(const std::string& pattern, bool case_sensitive,
                                         bool multi_line) {
    auto compiled = std::make_shared<CompiledPattern>();
    pattern::PatternProgram program;
    switch (pattern::compile_pattern(pattern, !case_sensitive, multi_line, program)) {
        case pattern::CompileStatus::Ok:
            compiled->group_count = program.group_count;
            compiled->engine = std::move(program);
            break;
        case pattern::CompileStatus::SyntaxError:
            break;
        case pattern::CompileStatus::Unsupported: {
            auto flags = std::regex::ECMAScript;
            if (!case_sensitive)
                flags |= std::regex::icase;
            if (multi_line)
                flags |= std::regex::multiline;
            try {
                std::regex regex(pattern, flags);
                compiled->group_count = static_cast<int>(regex.mark_count());
                compiled->engine = std::move(regex);
            } catch (const std::regex_error&) {
            }
            break;
        }
    }
    return compiled;
}

// Every generator run compiles the same few patterns; keep them per thread. The cache is
// emptied when it grows beyond a sane size so stray patterns cannot pile up.
CompiledPtr cached_pattern(const std::string& pattern, bool case_sensitive, bool multi_line) {
    thread_local std::unordered_map<std::string, CompiledPtr> cache;
    thread_local std::string key;
    key.assign(1, static_cast<char>('0' + (case_sensitive ? 1 : 0) + (multi_line ? 2 : 0)));
    key += pattern;
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    if (cache.size() >= 512)
        cache.clear();
    CompiledPtr compiled = compile(pattern, case_sensitive, multi_line);
    cache.emplace(key, compiled);
    return compiled;
}

std::size_t next_character(std::string_view text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && utf8::is_continuation(text[pos]))
        ++pos;
    return pos;
}

}  // namespace

struct PatternMatcher::State {
    std::string pattern;
    bool case_sensitive = false;
    bool multi_line = true;
    CompiledPtr compiled;

    bool has_collection = false;
    std::string subject;
    int group_count = 0;
    int match_count = 0;
    // Per match, (group_count + 1) byte ranges: begin, end; -1 for a group that took no part.
    std::vector<int> ranges;

    std::vector<int> slots;
    std::vector<pattern::BacktrackFrame> stack;

    int stride() const { return 2 * (group_count + 1); }
    std::string piece(int match, int group) const {
        const std::size_t at = static_cast<std::size_t>(match * stride() + 2 * group);
        if (ranges[at] < 0)
            return {};
        return subject.substr(static_cast<std::size_t>(ranges[at]),
                              static_cast<std::size_t>(ranges[at + 1] - ranges[at]));
    }

    void collect_program(const pattern::PatternProgram& program, bool global) {
        std::size_t start = 0;
        while (start <= subject.size()) {
            std::size_t at = start;
            bool found = false;
            for (; at <= subject.size(); at = next_character(subject, at)) {
                if (at < subject.size() &&
                    !program.may_start_with(static_cast<unsigned char>(subject[at])))
                    continue;
                if (at == subject.size() && !program.any_first)
                    break;
                if (program.match_at(subject, static_cast<int>(at), slots, stack)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return;
            ranges.insert(ranges.end(), slots.begin(), slots.begin() + stride());
            ++match_count;
            if (!global)
                return;
            const auto end = static_cast<std::size_t>(slots[1]);
            start = end > at ? end : next_character(subject, end);
        }
    }

    void collect_regex(const std::regex& regex, bool global) {
        const char* const begin = subject.data();
        const char* const end = begin + subject.size();
        const char* from = begin;
        std::cmatch m;
        auto flags = std::regex_constants::match_default;
        while (from <= end && std::regex_search(from, end, m, regex, flags)) {
            for (int g = 0; g <= group_count; ++g) {
                const bool took_part = m[static_cast<std::size_t>(g)].matched;
                ranges.push_back(took_part ? static_cast<int>(m[g].first - begin) : -1);
                ranges.push_back(took_part ? static_cast<int>(m[g].second - begin) : -1);
            }
            ++match_count;
            if (!global)
                return;
            const auto match_end = static_cast<std::size_t>(m[0].second - begin);
            from = m[0].length() > 0 ? m[0].second : begin + next_character(subject, match_end);
            flags = std::regex_constants::match_prev_avail;
        }
    }
};

PatternMatcher::PatternMatcher() : state_(std::make_unique<State>()) {}
PatternMatcher::~PatternMatcher() = default;
PatternMatcher::PatternMatcher(PatternMatcher&&) noexcept = default;
PatternMatcher& PatternMatcher::operator=(PatternMatcher&&) noexcept = default;

bool PatternMatcher::execute(std::string_view pattern, std::string_view subject,
                             bool case_sensitive, bool multi_line, bool global, bool quote_marker) {
    if (!state_)
        state_ = std::make_unique<State>();
    State& s = *state_;
    s.has_collection = false;
    s.match_count = 0;
    s.ranges.clear();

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
    const CompiledPattern& compiled = *s.compiled;
    if (std::holds_alternative<std::monostate>(compiled.engine))
        return false;

    s.subject.assign(subject);
    s.group_count = compiled.group_count;
    if (const auto* program = std::get_if<pattern::PatternProgram>(&compiled.engine))
        s.collect_program(*program, global);
    else
        s.collect_regex(std::get<std::regex>(compiled.engine), global);
    s.has_collection = true;
    return true;
}

std::string PatternMatcher::pattern() const {
    return state_ && state_->compiled ? state_->pattern : std::string();
}

int PatternMatcher::match_count() const {
    return state_ && state_->has_collection ? state_->match_count : 0;
}

std::string PatternMatcher::match_text(int match) const {
    if (match < 1 || match > match_count())
        return {};
    return state_->piece(match - 1, 0);
}

std::string PatternMatcher::submatch_text(int match, int group) const {
    if (match < 1 || match > match_count() || group < 1 || group > state_->group_count)
        return {};
    return state_->piece(match - 1, group);
}

int PatternMatcher::submatch_count() const {
    return match_count() > 0 ? state_->group_count : 0;
}

std::string PatternMatcher::replace(std::string_view replacement) const {
    if (!state_ || !state_->has_collection)
        return {};
    const State& s = *state_;
    std::string out;
    std::size_t copied = 0;
    for (int m = 0; m < s.match_count; ++m) {
        const auto at = static_cast<std::size_t>(m * s.stride());
        const auto begin = static_cast<std::size_t>(s.ranges[at]);
        const auto end = static_cast<std::size_t>(s.ranges[at + 1]);
        out.append(s.subject, copied, begin - copied);
        // "$$", "$&" and "$1".."$99" as the script language's replace reads them.
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            const char c = replacement[i];
            const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
            if (c != '$' || next == '\0') {
                out.push_back(c);
            } else if (next == '$') {
                out.push_back('$');
                ++i;
            } else if (next == '&') {
                out += s.piece(m, 0);
                ++i;
            } else if (next >= '0' && next <= '9') {
                int group = next - '0';
                std::size_t used = 1;
                const char third = i + 2 < replacement.size() ? replacement[i + 2] : '\0';
                if (third >= '0' && third <= '9' && group * 10 + (third - '0') <= s.group_count) {
                    group = group * 10 + (third - '0');
                    used = 2;
                }
                if (group >= 1 && group <= s.group_count) {
                    out += s.piece(m, group);
                    i += used;
                } else {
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
