// Runs a compiled pattern program: a depth-first backtracking search with an explicit stack,
// so long subjects cannot exhaust the call stack.

#include "core/pattern_program.h"
#include "core/utf8.h"

namespace qinghe::pattern {

namespace {

// Folds A to Z alone and returns other bytes as they are, so the bytes of a multi-byte character
// pass through unchanged.
char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

char32_t other_case(char32_t code) {
    if (code >= 'a' && code <= 'z')
        return code - ('a' - 'A');
    if (code >= 'A' && code <= 'Z')
        return code + ('a' - 'A');
    return code;
}

// Bytes from 0x80 up fall outside these ranges, so a character such as "×" counts as a non-word
// character on either side of a boundary.
bool is_word(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Line terminators: LF, CR, and U+2028 / U+2029 (E2 80 A8 / A9).
bool line_terminator_at(std::string_view s, int pos) {
    const auto p = static_cast<std::size_t>(pos);
    if (p >= s.size())
        return false;
    if (s[p] == '\n' || s[p] == '\r')
        return true;
    // The bound on p + 2 comes first, so a subject cut off after E2 80 is not read past its end.
    return p + 2 < s.size() && s[p] == '\xE2' && s[p + 1] == '\x80' &&
           (s[p + 2] == '\xA8' || s[p + 2] == '\xA9');
}

bool line_terminator_before(std::string_view s, int pos) {
    if (pos <= 0)
        return false;
    const char last = s[static_cast<std::size_t>(pos) - 1];
    if (last == '\n' || last == '\r')
        return true;
    return pos >= 3 && line_terminator_at(s, pos - 3);
}

}  // namespace

// The walk may stop at the first range that begins beyond the code because the ranges are sorted.
// With no ranges at all a negated class contains every code.
bool CharClass::contains(char32_t code) const {
    bool inside = false;
    for (const auto& [first, last] : ranges) {
        if (code < first)
            break;
        if (code <= last) {
            inside = true;
            break;
        }
    }
    return inside != negated;
}

// Interprets the program with two registers: pc, the instruction, and sp, the byte position. An
// instruction that fails sends control to the backtrack loop at the bottom, which restores the
// last saved branch. Since each slot write leaves an undo frame, a false result also leaves the
// slots at -1.
bool PatternProgram::match_at(std::string_view subject, int start, std::vector<int>& slots,
                              std::vector<BacktrackFrame>& stack) const {
    slots.assign(static_cast<std::size_t>(slot_count), -1);
    stack.clear();
    const int end = static_cast<int>(subject.size());
    int pc = 0;
    int sp = start;

    auto class_match = [&](const CharClass& cls, char32_t code) {
        if (cls.contains(code))
            return true;
        if (!ignore_case)
            return false;
        const char32_t swapped = other_case(code);
        return swapped != code && cls.contains(swapped);
    };

    for (;;) {
        const Instruction& in = code[static_cast<std::size_t>(pc)];
        bool ok = true;
        switch (in.op) {
            case Op::Literal:
                if (in.length == 1) {
                    // Only the subject's byte is folded, so under ignore_case a one-byte literal
                    // must be stored in lower case: "Q" in the subject is compared as "q". Longer
                    // literals are compared byte for byte in either mode.
                    ok = sp < end &&
                         (ignore_case ? ascii_lower(subject[sp]) : subject[sp]) == in.bytes[0];
                } else {
                    ok = end - sp >= in.length &&
                         subject.compare(static_cast<std::size_t>(sp), in.length,
                                         std::string_view(in.bytes, in.length)) == 0;
                }
                if (ok)
                    sp += in.length, ++pc;
                break;
            case Op::Class:
            case Op::Any: {
                // Both operations consume a character, so the end of the subject fails them, even
                // for a negated class.
                if (sp >= end) {
                    ok = false;
                    break;
                }
                // The bitset already includes case folding, so ignore_case is not consulted on
                // this path.
                if (in.op == Op::Class && static_cast<unsigned char>(subject[sp]) < 0x80) {
                    const auto byte = static_cast<unsigned char>(subject[sp]);
                    ok = classes[static_cast<std::size_t>(in.x)].ascii_members.test(byte);
                    if (ok)
                        ++sp, ++pc;
                    break;
                }
                char32_t cp = 0;
                // sp counts bytes, so it moves by the decoded length: "×" takes two bytes and
                // advances it by 2.
                const int length =
                    static_cast<int>(utf8::decode(subject, static_cast<std::size_t>(sp), cp));
                ok = in.op == Op::Class
                         ? class_match(classes[static_cast<std::size_t>(in.x)], cp)
                         : !(cp == '\n' || cp == '\r' || cp == 0x2028 || cp == 0x2029);
                if (ok)
                    sp += length, ++pc;
                break;
            }
            case Op::Split:
                // The frame keeps y and the present position for later. If x leads to a literal
                // "a" and y to a literal "b", the subject "b" fails at x, and the popped frame
                // resumes at y from the same sp.
                stack.push_back({in.y, sp, -1});
                pc = in.x;
                break;
            case Op::Jump:
                pc = in.x;
                break;
            case Op::Save:
            case Op::LoopMark:
                // The old value must be pushed before it is overwritten. In a frame with a slot
                // number, position carries that old value and pc is unused: with slot 2 at 0, a
                // Save at sp 3 pushes {0, 0, 2}.
                stack.push_back({0, slots[static_cast<std::size_t>(in.x)], in.x});
                slots[static_cast<std::size_t>(in.x)] = sp;
                ++pc;
                break;
            case Op::ClearSaves:
                for (int slot = in.x; slot <= in.y; ++slot) {
                    auto& value = slots[static_cast<std::size_t>(slot)];
                    // A slot already unset needs no undo frame, which keeps the stack shorter in
                    // long loops.
                    if (value == -1)
                        continue;
                    stack.push_back({0, value, slot});
                    value = -1;
                }
                ++pc;
                break;
            case Op::LoopCheck:
                // An iteration that consumed nothing would otherwise repeat forever at the same
                // position. With the mark at 4 and sp still 4 this fails, and backtracking looks
                // for another way on.
                ok = slots[static_cast<std::size_t>(in.x)] != sp;
                if (ok)
                    ++pc;
                break;
            case Op::Assert:
                switch (static_cast<Anchor>(in.x)) {
                    case Anchor::LineStart:
                        ok = sp == 0 || (multi_line && line_terminator_before(subject, sp));
                        break;
                    case Anchor::LineEnd:
                        // Looks at the terminator without consuming it, so the next instruction
                        // still finds it at sp.
                        ok = sp == end || (multi_line && line_terminator_at(subject, sp));
                        break;
                    case Anchor::WordBoundary:
                    case Anchor::NotWordBoundary: {
                        // The bounds are tested before the bytes are read, and both ends of the
                        // subject count as non-word. In "ab" position 0 gives false and true, a
                        // boundary; position 1 gives true and true, none.
                        const bool before = sp > 0 && is_word(subject[sp - 1]);
                        const bool after = sp < end && is_word(subject[sp]);
                        ok = (before != after) ==
                             (static_cast<Anchor>(in.x) == Anchor::WordBoundary);
                        break;
                    }
                }
                if (ok)
                    ++pc;
                break;
            case Op::Match:
                // Frames may remain on the stack here; the next call clears them.
                return true;
        }
        if (ok)
            continue;
        // Backtrack: undo slot writes down to the most recent branch, then resume it.
        for (;;) {
            // With no branch left, each alternative from this start has been tried.
            if (stack.empty())
                return false;
            const BacktrackFrame frame = stack.back();
            stack.pop_back();
            if (frame.slot >= 0) {
                // Undoing newest first matters when a slot was written twice after a branch:
                // changes from -1 to 1 and then to 2 are undone to 1, then to -1, the value the
                // branch saw.
                slots[static_cast<std::size_t>(frame.slot)] = frame.position;
                continue;
            }
            pc = frame.pc;
            sp = frame.position;
            break;
        }
    }
}

}  // namespace qinghe::pattern
