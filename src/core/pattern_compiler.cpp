// Parses the ECMAScript pattern subset the generators use (and a little more) into a tree
// and emits the backtracking program.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/pattern_program.h"
#include "core/utf8.h"

namespace qinghe::pattern {

namespace {

// Marks a repeat without an upper limit. Counts written in a pattern are clamped to one less, so
// they cannot be mistaken for it.
constexpr int kUnbounded = std::numeric_limits<int>::max();
// Repeats are compiled by copying their body, so a large written count means a large program;
// counts above this are refused.
constexpr int kMaxRepeat = 1000;
// Nested repeats multiply their copies, which the limit on single counts does not stop:
// (a{100}){1000} would need 100000 copies of the literal alone.
constexpr std::size_t kMaxProgram = 100000;
// Bounds the recursion of the parser and, through the tree's depth, that of the functions that
// walk the tree.
constexpr int kMaxNesting = 200;

// Both types are thrown from deep inside the parser, Unsupported from the emitter too, and are
// caught in compile_pattern, which turns them into a status. Unsupported covers refused constructs
// as well as exceeded limits.
struct SyntaxError {};
struct Unsupported {};

// One node of the parsed tree, owning its subtrees by value. Group and Repeat have exactly one
// child. An empty branch, such as the right side of "a|", is a Sequence without children.
struct Node {
    enum class Kind { Empty, Literal, Class, Any, Group, Sequence, Alternation, Repeat, Assert };
    Kind kind = Kind::Empty;
    char32_t code = 0;  // Literal
    int index = 0;      // Class: class index; Group: group number (0 = non-capturing); Assert
    int min = 1;        // Repeat
    int max = 1;
    bool greedy = true;
    std::vector<Node> children;
};

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

const Ranges kDigit = {{'0', '9'}};
const Ranges kWord = {{'0', '9'}, {'A', 'Z'}, {'_', '_'}, {'a', 'z'}};
const Ranges kSpace = {{'\t', '\r'},     {' ', ' '},       {0xA0, 0xA0},     {0x1680, 0x1680},
                       {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F},
                       {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};

// Sorts the ranges and merges those that overlap or touch, so a-c and d-f become a-f. complement
// depends on this order and on the gaps between ranges being real.
Ranges normalised(Ranges ranges) {
    std::sort(ranges.begin(), ranges.end());
    Ranges out;
    for (const auto& range : ranges) {
        if (!out.empty() && range.first <= out.back().second + 1)
            out.back().second = std::max(out.back().second, range.second);
        else
            out.push_back(range);
    }
    return out;
}

// Collects the gaps between the ranges. `next` is the first code point not yet dealt with, so the
// digits 0x30 to 0x39 give 0 to 0x2F and 0x3A to 0x10FFFF. A range starting at 0 leaves no gap
// before it, and the test keeps `first - 1` from wrapping.
Ranges complement(const Ranges& ranges) {
    Ranges out;
    char32_t next = 0;
    for (const auto& range : normalised(ranges)) {
        if (range.first > next)
            out.emplace_back(next, range.first - 1);
        next = range.second + 1;
    }
    if (next <= 0x10FFFF)
        out.emplace_back(next, 0x10FFFF);
    return out;
}

// A recursive-descent parser: alternation calls sequence, which calls term, which calls atom, and
// a bracket leads from atom back to alternation. `pos_` is the byte offset of the next unread
// character. The characters with syntactic meaning are ASCII, so single bytes are enough to
// recognise them, and take_code is used where a whole character is needed. Class nodes refer by
// index to the caller's `classes_`, which must outlive the parser.
class Parser {
  public:
    Parser(std::string_view pattern, std::vector<CharClass>& classes)
        : text_(pattern), classes_(classes) {}

    Node parse() {
        Node root = alternation();
        if (!at_end())
            throw SyntaxError{};  // an unmatched ")"
        return root;
    }

    int group_count() const { return groups_; }

  private:
    bool at_end() const { return pos_ >= text_.size(); }
    // Gives '\0' beyond the end, so callers can compare without a bounds check. Loops that must
    // tell the end from a real NUL character ask at_end() as well.
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    char32_t take_code() {
        char32_t code = 0;
        pos_ += utf8::decode(text_, pos_, code);
        return code;
    }

    // Without a "|" the single branch is returned as it is, with no Alternation node around it.
    // `depth_` counts the nested calls and is lowered on both normal exits; a throw abandons the
    // whole parser, so it needs no unwinding there.
    Node alternation() {
        if (++depth_ > kMaxNesting)
            throw Unsupported{};
        Node first = sequence();
        if (peek() != '|') {
            --depth_;
            return first;
        }
        Node alt;
        alt.kind = Node::Kind::Alternation;
        alt.children.push_back(std::move(first));
        while (peek() == '|') {
            ++pos_;
            alt.children.push_back(sequence());
        }
        --depth_;
        return alt;
    }

    // Stops in front of "|" or ")" without taking it: alternation consumes the first and group the
    // second. At the top level a stray ")" is therefore left over for parse() to reject.
    Node sequence() {
        Node seq;
        seq.kind = Node::Kind::Sequence;
        while (!at_end() && peek() != '|' && peek() != ')')
            seq.children.push_back(term());
        return seq;
    }

    // Reads an atom and wraps it in a Repeat if a quantifier follows. The loop goes round again so
    // that a second quantifier is noticed and rejected instead of being read as the start of the
    // next term.
    Node term() {
        Node atom_node = atom();
        for (;;) {
            int min = 0;
            int max = 0;
            if (!quantifier(min, max))
                return atom_node;
            if (atom_node.kind == Node::Kind::Assert || atom_node.kind == Node::Kind::Repeat)
                throw SyntaxError{};  // "^*" and "a**" are errors in the script language
            if (min > kMaxRepeat || (max != kUnbounded && max > kMaxRepeat))
                throw Unsupported{};
            Node repeat;
            repeat.kind = Node::Kind::Repeat;
            repeat.min = min;
            repeat.max = max;
            repeat.greedy = true;
            // A "?" straight after a quantifier makes it lazy, so it has to be taken here, before
            // the loop would see it as another quantifier.
            if (peek() == '?') {
                ++pos_;
                repeat.greedy = false;
            }
            repeat.children.push_back(std::move(atom_node));
            atom_node = std::move(repeat);
        }
    }

    // Reads * + ? {n} {n,} {n,m}; a "{" that does not form one is a literal brace.
    bool quantifier(int& min, int& max) {
        // `pos_` moves only on success, which lets the caller read a failed "{" as a literal.
        // `min` and `max` may already be overwritten when the result is false.
        switch (peek()) {
            case '*':
                ++pos_, min = 0, max = kUnbounded;
                return true;
            case '+':
                ++pos_, min = 1, max = kUnbounded;
                return true;
            case '?':
                ++pos_, min = 0, max = 1;
                return true;
            case '{':
                break;
            default:
                return false;
        }
        std::size_t p = pos_ + 1;
        auto number = [&](int& out) {
            const std::size_t from = p;
            long long value = 0;
            while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
                // Clamping at each digit keeps the value from overflowing however long the number
                // is, and keeps it below kUnbounded.
                value = std::min<long long>(value * 10 + (text_[p] - '0'), kUnbounded - 1);
                ++p;
            }
            out = static_cast<int>(value);
            return p > from;
        };
        if (!number(min))
            return false;
        // "{3}" keeps max equal to min. In "{3,}" no digits follow the comma, so the 0 that
        // `number` stored in `max` is replaced by kUnbounded.
        max = min;
        if (p < text_.size() && text_[p] == ',') {
            ++p;
            if (!number(max))
                max = kUnbounded;
        }
        if (p >= text_.size() || text_[p] != '}')
            return false;
        if (max < min)
            throw SyntaxError{};
        pos_ = p + 1;
        return true;
    }

    // Callers make sure that a character is left and that it is neither "|" nor ")". A "]" or "}"
    // standing alone has no case here and becomes a literal.
    Node atom() {
        Node node;
        const char c = peek();
        switch (c) {
            case '^':
            case '$':
                ++pos_;
                node.kind = Node::Kind::Assert;
                node.index = static_cast<int>(c == '^' ? Anchor::LineStart : Anchor::LineEnd);
                return node;
            case '.':
                ++pos_;
                node.kind = Node::Kind::Any;
                return node;
            case '(':
                return group();
            case '[':
                return char_class();
            case '\\':
                return escape();
            case '*':
            case '+':
            case '?':
                throw SyntaxError{};
            default:
                break;
        }
        // At the start of a term a well-formed "{2}" has nothing to repeat and is an error, while
        // "{a" is read as a literal brace.
        if (c == '{') {
            int min = 0;
            int max = 0;
            const std::size_t mark = pos_;
            if (quantifier(min, max))
                throw SyntaxError{};  // nothing to repeat
            pos_ = mark;
        }
        node.kind = Node::Kind::Literal;
        node.code = take_code();
        return node;
    }

    Node group() {
        ++pos_;
        Node node;
        node.kind = Node::Kind::Group;
        if (peek() == '?') {
            if (peek(1) != ':')
                throw Unsupported{};  // look-arounds, named groups
            pos_ += 2;
        } else {
            // The number is taken before the content is parsed, so groups count by their opening
            // bracket: in "(a(b))" the outer group is 1 and the inner one 2. group_span relies on
            // this order.
            node.index = ++groups_;
        }
        node.children.push_back(alternation());
        if (peek() != ')')
            throw SyntaxError{};
        ++pos_;
        return node;
    }

    // Stores the class and returns a node holding its position in `classes_`; entries must not be
    // removed or reordered afterwards. Negation stays a flag here, whereas \D, \W and \S are
    // expanded into complemented ranges by class_escape.
    Node class_node(Ranges ranges, bool negated) {
        CharClass cls;
        cls.ranges = normalised(std::move(ranges));
        cls.negated = negated;
        classes_.push_back(std::move(cls));
        Node node;
        node.kind = Node::Kind::Class;
        node.index = static_cast<int>(classes_.size()) - 1;
        return node;
    }

    // A class escape (\d \D \w \W \s \S) appended to `ranges`; false for other escapes.
    static bool class_escape(char c, Ranges& ranges) {
        const Ranges* set = nullptr;
        switch (c) {
            case 'd':
            case 'D':
                set = &kDigit;
                break;
            case 'w':
            case 'W':
                set = &kWord;
                break;
            case 's':
            case 'S':
                set = &kSpace;
                break;
            default:
                return false;
        }
        // The upper-case letter stands for the complement of the same set. The function does not
        // move `pos_`, so a caller that gets true still has to step over the letter.
        const Ranges add = (c >= 'A' && c <= 'Z') ? complement(*set) : *set;
        ranges.insert(ranges.end(), add.begin(), add.end());
        return true;
    }

    int hex_digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char h = peek(static_cast<std::size_t>(i));
            int digit = -1;
            if (h >= '0' && h <= '9')
                digit = h - '0';
            if (h >= 'a' && h <= 'f')
                digit = h - 'a' + 10;
            if (h >= 'A' && h <= 'F')
                digit = h - 'A' + 10;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        pos_ += static_cast<std::size_t>(count);
        return value;
    }

    // A character escape after the backslash, as one code point.
    char32_t escaped_code() {
        // The backslash must already be consumed and a character must follow it.
        const char c = peek();
        ++pos_;
        switch (c) {
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 'f':
                return '\f';
            case 'v':
                return '\v';
            case '0':
                if (peek() >= '0' && peek() <= '9')
                    throw Unsupported{};  // legacy octal
                return 0;
            case 'x':
            case 'u': {
                const int value = hex_digits(c == 'x' ? 2 : 4);
                // An incomplete escape stands for its letter: "\x4" is a literal x, and the 4 is
                // then read as ordinary text.
                return value < 0 ? static_cast<char32_t>(c) : static_cast<char32_t>(value);
            }
            case 'c':
                throw Unsupported{};
            default:
                break;
        }
        if (c >= '1' && c <= '9')
            throw Unsupported{};  // back-references
        // Goes back to the start of the character, since one byte was skipped above and an escaped
        // character may take several; take_code then reads it whole.
        --pos_;
        return take_code();  // identity escape: \+ \- \* \. and the like
    }

    Node escape() {
        ++pos_;
        if (at_end())
            throw SyntaxError{};
        const char c = peek();
        Ranges ranges;
        // Class escapes and word boundaries are tried first because they are not single
        // characters; what is left goes to escaped_code.
        if (class_escape(c, ranges)) {
            ++pos_;
            return class_node(std::move(ranges), false);
        }
        if (c == 'b' || c == 'B') {
            ++pos_;
            Node node;
            node.kind = Node::Kind::Assert;
            node.index =
                static_cast<int>(c == 'b' ? Anchor::WordBoundary : Anchor::NotWordBoundary);
            return node;
        }
        Node node;
        node.kind = Node::Kind::Literal;
        node.code = escaped_code();
        return node;
    }

    // One class member: a code point, or a class escape (returned through `ranges`).
    bool class_atom(char32_t& code, Ranges& ranges) {
        if (peek() != '\\') {
            code = take_code();
            return true;
        }
        ++pos_;
        if (at_end())
            throw SyntaxError{};
        if (class_escape(peek(), ranges)) {
            ++pos_;
            return false;
        }
        // Within a class \b is the backspace character, unlike outside, where escape() makes it a
        // word boundary.
        if (peek() == 'b') {
            ++pos_;
            code = '\b';
            return true;
        }
        if (peek() == '-') {
            ++pos_;
            code = '-';
            return true;
        }
        code = escaped_code();
        return true;
    }

    Node char_class() {
        ++pos_;
        bool negated = false;
        if (peek() == '^') {
            ++pos_;
            negated = true;
        }
        Ranges ranges;
        while (!at_end() && peek() != ']') {
            char32_t first = 0;
            if (!class_atom(first, ranges))
                continue;
            // A "-" forms a range only when a member follows it: in "[a-]" it is a literal. After
            // a class escape, as in "[\d-x]", the loop has already gone round, so the "-" is read
            // as a member of its own.
            if (peek() == '-' && peek(1) != ']' && pos_ + 1 < text_.size()) {
                ++pos_;
                char32_t last = 0;
                Ranges escape_set;
                if (!class_atom(last, escape_set)) {
                    // [a-\d] is a literal "a", "-" and the class, as the script language reads it
                    ranges.emplace_back(first, first);
                    ranges.emplace_back('-', '-');
                    ranges.insert(ranges.end(), escape_set.begin(), escape_set.end());
                    continue;
                }
                if (last < first)
                    throw SyntaxError{};
                ranges.emplace_back(first, last);
            } else {
                ranges.emplace_back(first, first);
            }
        }
        // The loop also ends when the text runs out, so a missing "]" is detected here.
        if (at_end())
            throw SyntaxError{};
        ++pos_;
        return class_node(std::move(ranges), negated);
    }

    std::string_view text_;
    std::vector<CharClass>& classes_;
    std::size_t pos_ = 0;
    int groups_ = 0;
    int depth_ = 0;
};

// Tells whether a node can match the empty text, which decides if an unbounded loop needs its
// guard. "(a*)" can and "(a*b)" cannot. Anchors count as empty because they consume nothing, and a
// Sequence without children is empty too, since all_of over nothing is true.
bool nullable(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Literal:
        case Node::Kind::Class:
        case Node::Kind::Any:
            return false;
        case Node::Kind::Alternation:
            return std::any_of(node.children.begin(), node.children.end(), nullable);
        case Node::Kind::Repeat:
            return node.min == 0 || nullable(node.children[0]);
        case Node::Kind::Empty:
        case Node::Kind::Assert:
            return true;
        case Node::Kind::Group:
        case Node::Kind::Sequence:
            return std::all_of(node.children.begin(), node.children.end(), nullable);
    }
    return true;
}

// The capture groups inside a node, as the first and last group number (first > last: none).
void group_span(const Node& node, int& first, int& last) {
    // The caller starts with `first` at the largest int and `last` at 0, so a node without
    // captures leaves first > last. As groups are numbered by opening bracket, those inside one
    // node are consecutive and a single span describes them.
    if (node.kind == Node::Kind::Group && node.index > 0) {
        first = std::min(first, node.index);
        last = std::max(last, node.index);
    }
    for (const Node& child : node.children)
        group_span(child, first, last);
}

// Appends instructions to the program while walking the tree. Jump targets are absolute indices
// into `code`; forward targets are unknown when the instruction is added and are filled in later.
// Emitting a node twice yields two copies of its code that share the same capture slots.
class Emitter {
  public:
    Emitter(PatternProgram& program) : program_(program) {}

    void emit(const Node& node) {
        // Checked at each node, so the expansion of nested repeats is stopped while it is under
        // way, not after the memory has been used.
        if (program_.code.size() > kMaxProgram)
            throw Unsupported{};
        switch (node.kind) {
            case Node::Kind::Empty:
                return;
            case Node::Kind::Literal:
                return literal(node.code);
            case Node::Kind::Class:
                add(Op::Class, node.index);
                return;
            case Node::Kind::Any:
                add(Op::Any);
                return;
            case Node::Kind::Assert:
                add(Op::Assert, node.index);
                return;
            case Node::Kind::Sequence:
                for (const Node& child : node.children)
                    emit(child);
                return;
            case Node::Kind::Group:
                // Group n records its start in slot 2n and its end in slot 2n + 1, so group 1 uses
                // slots 2 and 3. Slots 0 and 1 belong to the whole match.
                if (node.index > 0)
                    add(Op::Save, 2 * node.index);
                emit(node.children[0]);
                if (node.index > 0)
                    add(Op::Save, 2 * node.index + 1);
                return;
            case Node::Kind::Alternation:
                return alternation(node);
            case Node::Kind::Repeat:
                return repeat(node);
        }
    }

    // Returns the index of the new instruction. Callers keep that index and not a reference,
    // because a later push_back may move the vector's storage.
    int add(Op op, int x = 0, int y = 0) {
        Instruction instruction;
        instruction.op = op;
        instruction.x = x;
        instruction.y = y;
        program_.code.push_back(instruction);
        return static_cast<int>(program_.code.size()) - 1;
    }

  private:
    int here() const { return static_cast<int>(program_.code.size()); }

    void literal(char32_t code) {
        // When case is ignored, ASCII letters are stored in lower case; compute_first_bytes then
        // admits both cases for them.
        if (program_.ignore_case && code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        std::string bytes;
        utf8::append(bytes, code);
        const int at = add(Op::Literal);
        // One instruction holds one code point as its UTF-8 bytes, so 中 has length 3.
        program_.code[at].length = static_cast<std::uint8_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), program_.code[at].bytes);
    }

    // Each branch but the last is preceded by a Split and followed by a Jump to the common end. In
    // a program for "a|b", where index 0 is the opening Save, 1 is Split to 2 or 4, 2 is a, 3 is
    // Jump to 5, 4 is b, and 5 is the closing Save.
    void alternation(const Node& node) {
        std::vector<int> jumps;
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i + 1 < node.children.size()) {
                const int split = add(Op::Split);
                program_.code[split].x = here();
                emit(node.children[i]);
                jumps.push_back(add(Op::Jump));
                program_.code[split].y = here();
            } else {
                emit(node.children[i]);
            }
        }
        for (const int jump : jumps)
            program_.code[jump].x = here();
    }

    // One iteration of a loop body; captures inside it start unset each time.
    void iteration(const Node& body, int first_group, int last_group) {
        // The span covers both slots of each group: groups 1 to 2 clear slots 2 to 5. A body
        // without captures has first > last and needs no instruction.
        if (first_group <= last_group)
            add(Op::ClearSaves, 2 * first_group, 2 * last_group + 1);
        emit(body);
    }

    // `x` takes the preferred way and `y` the alternative, so a lazy repeat is the same code with
    // the two swapped.
    void split_to(int split, int body, int exit, bool greedy) {
        program_.code[split].x = greedy ? body : exit;
        program_.code[split].y = greedy ? exit : body;
    }

    void repeat(const Node& node) {
        const Node& body = node.children[0];
        int first = std::numeric_limits<int>::max();
        int last = 0;
        group_span(body, first, last);
        // The required iterations are written out one after another; what follows handles the
        // optional rest.
        for (int i = 0; i < node.min; ++i)
            iteration(body, first, last);
        if (node.max == kUnbounded) {
            // An iteration that matches the empty text ends the loop, as in the script language.
            const bool check = nullable(body);
            // The guard's slot is taken from beyond the capture slots, so it cannot collide with
            // them. A nested loop that is copied gets a fresh slot for each copy.
            const int mark_slot = check ? program_.slot_count++ : -1;
            const int split = add(Op::Split);
            const int body_start = here();
            if (check)
                add(Op::LoopMark, mark_slot);
            iteration(body, first, last);
            if (check)
                add(Op::LoopCheck, mark_slot);
            add(Op::Jump, split);
            // The exit is the instruction after the Jump, so the Split can be completed only now.
            // For "a*" starting at index 1: Split to 2 or 4, a at 2, Jump to 1 at 3, exit at 4.
            split_to(split, body_start, here(), node.greedy);
            return;
        }
        std::vector<int> splits;
        // Each optional copy has its own Split, and they share one exit, so declining a copy skips
        // the later ones as well. "a{2,4}" from index 1 gives a, a, Split to 4 or 7, a, Split to 6
        // or 7, a, with the exit at 7.
        for (int i = node.min; i < node.max; ++i) {
            splits.push_back(add(Op::Split));
            program_.code[splits.back()].x = here();
            iteration(body, first, last);
        }
        // `x` has held the start of the body until now; it is read as an argument before split_to
        // overwrites it.
        for (const int split : splits)
            split_to(split, program_.code[split].x, here(), node.greedy);
    }

    PatternProgram& program_;
};

}  // namespace

namespace {

// Walks the program from its first instruction through every branch and collects the
// bytes the first consumed character can start with. Gives up (any byte) on an empty match,
// a negated class or "any character".
void compute_first_bytes(PatternProgram& program) {
    std::bitset<256> bytes;
    std::vector<int> pending{0};
    // Loops jump backwards, so visited instructions are remembered; otherwise the walk would not
    // end.
    std::vector<bool> seen(program.code.size(), false);
    auto add_code_point = [&](char32_t code) {
        if (code < 0x80) {
            bytes.set(static_cast<unsigned char>(code));
            if (program.ignore_case && code >= 'a' && code <= 'z')
                bytes.set(code - 32);
            if (program.ignore_case && code >= 'A' && code <= 'Z')
                bytes.set(code + 32);
        } else {
            // For code points beyond ASCII the whole range of lead bytes is admitted. The set may
            // be too large but must not lack a byte that can start a match.
            for (int lead = 0xC0; lead < 0x100; ++lead)
                bytes.set(static_cast<std::size_t>(lead));
        }
    };
    while (!pending.empty()) {
        const int pc = pending.back();
        pending.pop_back();
        if (pc < 0 || pc >= static_cast<int>(program.code.size()) ||
            seen[static_cast<std::size_t>(pc)])
            continue;
        seen[static_cast<std::size_t>(pc)] = true;
        const Instruction& in = program.code[static_cast<std::size_t>(pc)];
        switch (in.op) {
            case Op::Literal: {
                const auto lead = static_cast<unsigned char>(in.bytes[0]);
                if (lead < 0x80)
                    add_code_point(lead);
                else
                    bytes.set(lead);
                break;
            }
            case Op::Class: {
                const CharClass& cls = program.classes[static_cast<std::size_t>(in.x)];
                // Returning early leaves `first_bytes` and `any_first` as the fresh program had
                // them; they are set only when the walk completes.
                if (cls.negated)
                    return;
                for (const auto& [first, last] : cls.ranges) {
                    // The loop stops at the end of ASCII, so a wide range costs at most 128 steps.
                    // One call with 0x80 then stands for the rest of the range.
                    for (char32_t code = first; code <= last && code < 0x80; ++code)
                        add_code_point(code);
                    if (last >= 0x80)
                        add_code_point(0x80);
                }
                break;
            }
            case Op::Any:
            case Op::Match:
                return;
            case Op::Split:
                pending.push_back(in.x);
                pending.push_back(in.y);
                break;
            case Op::Jump:
                pending.push_back(in.x);
                break;
            // These consume no character, so the walk goes on to the next instruction. Anchors are
            // treated as if they held, which can only enlarge the set.
            case Op::Save:
            case Op::ClearSaves:
            case Op::Assert:
            case Op::LoopMark:
            case Op::LoopCheck:
                pending.push_back(pc + 1);
                break;
        }
    }
    program.first_bytes = bytes;
    program.any_first = false;
}

// Precomputes class membership for the 128 ASCII codes. It has to run after parsing, when the list
// of classes is complete.
void compute_ascii_members(PatternProgram& program) {
    for (CharClass& cls : program.classes) {
        for (char32_t code = 0; code < 0x80; ++code) {
            bool member = cls.contains(code);
            if (!member && program.ignore_case) {
                char32_t swapped = code;
                if (code >= 'a' && code <= 'z')
                    swapped = code - 32;
                if (code >= 'A' && code <= 'Z')
                    swapped = code + 32;
                member = swapped != code && cls.contains(swapped);
            }
            cls.ascii_members.set(code, member);
        }
    }
}

}  // namespace

CompileStatus compile_pattern(std::string_view pattern, bool ignore_case, bool multi_line,
                              PatternProgram& program) {
    // A reused program object is reset first, so nothing from an earlier pattern remains. The
    // flags are set before emission because the emitter reads `ignore_case`.
    program = PatternProgram{};
    program.ignore_case = ignore_case;
    program.multi_line = multi_line;
    try {
        Parser parser(pattern, program.classes);
        const Node root = parser.parse();
        program.group_count = parser.group_count();
        // Two slots for each group and two for the whole match: two groups give slots 0 to 5. This
        // must be set before emission, since guarded loops then take their slots from 6 upwards.
        program.slot_count = 2 * (program.group_count + 1);
        Emitter emitter(program);
        // Slots 0 and 1 record the bounds of the whole match around the pattern's own code.
        emitter.add(Op::Save, 0);
        emitter.emit(root);
        emitter.add(Op::Save, 1);
        emitter.add(Op::Match);
        // Walks the finished code, so it must come after Match has been added; reaching Match is
        // how it recognises a possible empty match.
        compute_first_bytes(program);
        compute_ascii_members(program);
    } catch (const SyntaxError&) {
        // A failure may leave a half-built program, which is discarded so that the caller gets an
        // empty one with the status.
        program = PatternProgram{};
        return CompileStatus::SyntaxError;
    } catch (const Unsupported&) {
        program = PatternProgram{};
        return CompileStatus::Unsupported;
    }
    return CompileStatus::Ok;
}

}  // namespace qinghe::pattern
