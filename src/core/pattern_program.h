#pragma once
// The compact backtracking engine behind PatternMatcher.
//
// compile_pattern() turns an ECMAScript pattern into a small instruction program;
// PatternProgram::match_at() runs it at one subject position with an explicit backtrack
// stack. Subjects and patterns are UTF-8 and one character is one code point, so "×" in a
// pattern matches "×" in a subject. Back-references and look-arounds are not compiled
// here: they report Unsupported and PatternMatcher hands those patterns to std::regex.

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qinghe::pattern {

enum class Op : std::uint8_t {
    Literal,     // one code point, bytes[0 .. length)
    Class,       // x: index into classes
    Any,         // any code point but a line terminator
    Split,       // try x first, then y
    Jump,        // continue at x
    Save,        // slot x := position
    ClearSaves,  // slots x .. y := unset (captures restart in each loop iteration)
    Assert,      // x: an Anchor
    LoopMark,    // slot x := position (start of an iteration of a nullable loop body)
    LoopCheck,   // fail when the iteration begun at slot x consumed nothing
    Match,
};

enum class Anchor : int { LineStart, LineEnd, WordBoundary, NotWordBoundary };

struct Instruction {
    Op op = Op::Match;
    std::uint8_t length = 0;
    char bytes[4] = {};
    int x = 0;
    int y = 0;
};

struct CharClass {
    std::vector<std::pair<char32_t, char32_t>> ranges;  // inclusive, sorted, disjoint
    bool negated = false;
    // Membership of the ASCII characters, case folding included, filled once the program
    // is compiled: the digit classes the generators use are tested without a range walk.
    std::bitset<128> ascii_members;
    bool contains(char32_t code) const;
};

struct BacktrackFrame {
    int pc;
    int position;
    int slot;  // -1: a branch to resume; otherwise restore this slot to `position`
};

struct PatternProgram {
    std::vector<Instruction> code;
    std::vector<CharClass> classes;
    int group_count = 0;  // capture groups, numbered by their opening parenthesis
    int slot_count = 0;   // 2 per group (the whole match included) plus loop marks
    bool ignore_case = false;
    bool multi_line = false;
    // Bytes a match can begin with; a search skips every other start position. Unset
    // (any_first) when the pattern can match empty or begin with an open class.
    std::bitset<256> first_bytes;
    bool any_first = true;

    bool may_start_with(unsigned char byte) const { return any_first || first_bytes.test(byte); }

    // Runs the program with the match starting at `start`; on success slots[2g], slots[2g+1]
    // hold the byte range of group g (-1 when it did not take part).
    bool match_at(std::string_view subject, int start, std::vector<int>& slots,
                  std::vector<BacktrackFrame>& stack) const;
};

enum class CompileStatus { Ok, SyntaxError, Unsupported };

CompileStatus compile_pattern(std::string_view pattern, bool ignore_case, bool multi_line,
                              PatternProgram& program);

}  // namespace qinghe::pattern
