// The content renderer given any parts: the printed text, the one-line form and the key
// of a question end, stay valid UTF-8, and the one-line form keeps to one line.
#include "core/content_text.h"
#include "core/utf8.h"
#include "fuzz/fuzz_check.h"

using namespace qinghe;

namespace {

// A content together with what is known of the texts put into it, because some checks at the end
// hold only under these conditions. `figures` tells that a figure part was added, and the key is
// then no longer compared with the printed text.
struct Built {
    Content content;
    bool valid_text = true;  // every text given is valid UTF-8
    bool line_ends = false;  // some text given holds a line end
    bool figures = false;
};

// Takes four bytes and lets bit 8 of the raw number choose the range. 1234 (0x4D2) has the bit
// clear and becomes 234; 0x7FFFFFFF has it set and stays 2147483647. With the bit clear the result
// lies from -999 to 999.
std::int64_t signed_number(fuzz::InputReader& input) {
    const std::uint32_t raw = input.number(0);
    const std::int64_t value = static_cast<std::int32_t>(raw);
    // Mostly small numbers, now and then one at the ends of the range.
    return (raw & 0x100) ? value : value % 1000;
}

Built built_of(fuzz::InputReader& input) {
    Built built;
    // Each text of a part has to be drawn through this lambda: one taken straight from the reader
    // would leave the flags untouched, and a check could then fail on input that breaks its
    // condition.
    const auto text = [&](std::size_t longest) {
        std::string piece = input.text(longest);
        built.valid_text = built.valid_text && utf8::is_valid(piece);
        built.line_ends = built.line_ends || piece.find_first_of("\r\n") != std::string::npos;
        return piece;
    };
    // At most 23 parts. When the input runs out midway, the remaining parts read as zeros and
    // become empty texts by case 0.
    const std::uint32_t parts = input.number(24);
    Content& c = built.content;
    for (std::uint32_t i = 0; i < parts; ++i) {
        switch (input.number(12)) {
            case 0:
                c.text(text(12));
                break;
            case 1:
                c.number(text(8));
                break;
            case 2:
                c.number(signed_number(input));
                break;
            case 3:
                c.fraction(text(6), text(6));
                break;
            case 4:
                c.fraction(signed_number(input), signed_number(input));
                break;
            case 5:
                c.mixed(signed_number(input), signed_number(input), signed_number(input));
                break;
            case 6:
                c.op(text(4));
                break;
            case 7:
                c.blank(text(6), static_cast<int>(input.number(256)));
                break;
            case 8:
                c.compare();
                break;
            case 9:
                // Does not set `line_ends`: a break added as a part must still leave the one-line
                // form on one line.
                c.line_break();
                break;
            case 10:
                c.symbols(text(12));
                break;
            default: {
                const std::string kind = text(8);
                const std::string name = text(6);
                c.figure(kind, {{name, signed_number(input)}, {"r", signed_number(input)}});
                built.figures = true;
            }
        }
    }
    return built;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    // Both contents come off one reader, so the order counts: a short input is used up by the
    // question and leaves the answer without parts.
    const Built question = built_of(input);
    const Built answer = built_of(input);
    const std::string printed = printed_text(question.content);
    const std::string line = one_line_text(question.content);
    const std::string key = content_key(question.content);
    const std::string solved = solved_line_text(question.content, answer.content);
    if (question.valid_text && answer.valid_text) {
        fuzz::check(utf8::is_valid(printed), "the printed text is valid UTF-8");
        fuzz::check(utf8::is_valid(line), "the one-line form is valid UTF-8");
        fuzz::check(utf8::is_valid(solved), "the solved line is valid UTF-8");
    }
    if (!question.line_ends)
        fuzz::check(line.find_first_of("\r\n") == std::string::npos,
                    "the one-line form has no line break");
    if (!question.figures)
        fuzz::check(key == printed, "without figures a question is known by its text");
    // Starts out filled, so that printing which appended to the old text instead of replacing it
    // would be caught.
    std::string reused = "left over";
    printed_into(question.content, reused);
    fuzz::check(reused == printed, "printing into used storage gives the same text");
    return 0;
}
