// Content: the texts printed from parts, the one-line form, the identity of a question.
#include "core/content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_text.h"

namespace qinghe {
namespace {

// One content is checked against two texts: the printed layout, with its spaces and line ends, and
// the compact single line.
struct TextCase {
    const char* what;
    Content content;
    std::string printed;
    std::string one_line;
};

// In stacked rows ━ and × each take two columns. For 64 × 8/28 the bar starts after 2 + 1 + 2 + 1
// = 6 columns and is 4 wide; 28 is centred one column in, hence its seven leading spaces. The
// one-line form drops spaces and line breaks, folds ＞ to >, and shrinks a blank of whatever width
// to "( )". A blank's answer appears in neither text.
std::vector<TextCase> text_cases() {
    return {
        {"sum", Content().number(12).op("+").number(34).op("="), "12+34=", "12+34="},
        {"negative and decimal", Content().number(-3).text(" ").compare().text(" ").number("2.5"),
         "-3 □ 2.5", "-3□2.5"},
        {"blank of three", Content().blank("4", 3).op("+").number(1).op("=").number(5), "(   )+1=5",
         "( )+1=5"},
        {"blank of four", Content().number(40).text(",").number(30).text(",").blank("20", 4),
         "40,30,(    )", "40,30,( )"},
        {"full-width signs fold", Content().op("＞"), "＞", ">"},
        {"quotient and remainder", Content().number(5).text("··").number(6), "5··6", "5··6"},
        {"text with spaces", Content().text("51÷9= ").blank("5", 2).text(" ·· ").blank("6", 2),
         "51÷9= (  ) ·· (  )", "51÷9=( )··( )"},
        {"two fractions",
         Content().fraction(3, 4).text(" ").op("+").text(" ").fraction(1, 8).text(" ").op("="),
         " 3      1\r\n━━ + ━━ =\r\n 4      8", "3/4+1/8="},
        {"whole then fraction",
         Content().number(64).text(" ").op("×").text(" ").fraction(8, 28).text(" ").text(" ").op(
             "="),
         "       8\r\n64 × ━━  =\r\n       28", "64×8/28="},
        {"long part widens its bar", Content().fraction(128, 7), " 128\r\n━━━\r\n  7", "128/7"},
        {"mixed number", Content().mixed(2, 3, 4), "  3\r\n2━━\r\n  4", "2又3/4"},
        {"line breaks",
         Content().text("  23").line_break().op("+").text(" 34").line_break().line_break(),
         "  23\r\n+ 34\r\n\r\n", "23+34"},
        {"stacked line among lines", Content().text("a").line_break().fraction(1, 2),
         "a\r\n 1\r\n━━\r\n 2", "a1/2"},
        {"symbols", Content().symbols("○△☆").text(" ").symbols("□"), "○△☆ □", "○△☆□"},
        {"figure prints nothing", Content().figure("clock", {{"hour", 3}}).text("几时?"), "几时?",
         "几时?"},
        {"empty", Content(), "", ""},
    };
}

TEST(ContentText, PrintsAndWritesOneLine) {
    for (const TextCase& c : text_cases()) {
        EXPECT_EQ(printed_text(c.content), c.printed) << c.what;
        EXPECT_EQ(one_line_text(c.content), c.one_line) << c.what;
    }
}

// A line far longer than a question's prints as a short one does.
TEST(ContentText, LongStackedLinesPrintAsShortOnes) {
    Content line;
    // The outer rows start with the first fraction's digits already in place, one column into its
    // four-column bar.
    std::string top = " 1", middle, bottom = " 2";
    for (int i = 0; i < 200; ++i) {
        line.fraction(1, 2).text(" ");
        // The space after the last bar stays in the middle row because it is a text part of its
        // own, whereas the outer rows end at their last digit.
        middle += "━━ ";
        // Each further fraction lies five columns on, four for the bar and one for the space, so
        // four spaces and a digit are added.
        if (i > 0) {
            top += "    1";
            bottom += "    2";
        }
    }
    EXPECT_EQ(printed_text(line), top + "\r\n" + middle + "\r\n" + bottom);
}

TEST(ContentText, RenderingIntoAStringReplacesWhatItHeld) {
    // The string starts with other text, so a function that appended to it would fail the next
    // check.
    std::string out = "left over from the last question";
    printed_into(Content().number(7), out);
    EXPECT_EQ(out, "7");
    one_line_into(Content().fraction(1, 2), out);
    EXPECT_EQ(out, "1/2");
    // The question and its answer are joined into one line, with the answer after the equals sign.
    EXPECT_EQ(solved_line_text(Content().number(3).op("+").number(4).op("="), Content().number(7)),
              "3+4=7");
}

TEST(ContentParts, ReadBackAsBuilt) {
    Content content;
    // Parts of every shape stand next to each other, so a part read with the wrong length would
    // also spoil those after it.
    content
        .text(std::string(300, 'x'))  // a length beyond one byte
        .fraction(-3, 40)
        .mixed(1, 2, 3)
        .blank("12", 5)
        .compare()
        .line_break()
        .figure("clock", {{"hour", 9}, {"minute", -30}});
    std::vector<Part> parts(content.begin(), content.end());
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(parts[0].kind, PartKind::text);
    EXPECT_EQ(parts[0].text.size(), 300u);
    EXPECT_EQ(parts[1].kind, PartKind::fraction);
    // Numbers given as integers come back as text, with the sign kept in the numerator.
    EXPECT_EQ(parts[1].numerator, "-3");
    EXPECT_EQ(parts[1].denominator, "40");
    EXPECT_EQ(parts[2].whole, "1");
    EXPECT_EQ(parts[2].denominator, "3");
    EXPECT_EQ(parts[3].answer, "12");
    EXPECT_EQ(parts[3].width, 5);
    EXPECT_EQ(parts[4].kind, PartKind::compare);
    EXPECT_EQ(parts[5].kind, PartKind::line_break);
    EXPECT_EQ(parts[6].text, "clock");
    std::vector<FigureParameter> parameters(parts[6].parameters.begin(), parts[6].parameters.end());
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[1].name, "minute");
    EXPECT_EQ(parameters[1].value, -30);
    EXPECT_EQ(content.part_count(), 7u);
    // The fraction and the mixed number are what make this content stacked.
    EXPECT_TRUE(content.has_stacked());

    // Clearing must also reset the stacked state, not just remove the parts, or a reused content
    // would still report a fraction it no longer holds.
    content.clear();
    EXPECT_TRUE(content.empty());
    EXPECT_FALSE(content.has_stacked());
    EXPECT_EQ(content.begin(), content.end());
    // 255 is the largest value one byte can hold, so a width of 256 is the first beyond it; it is
    // refused with an exception and not cut down to 0.
    EXPECT_THROW(content.blank("1", 256), std::length_error);
}

// Contents short enough to be held inside the object and long ones alike come through
// copies, moves and appends (to themselves too) with every part, and the one copied from
// or moved into keeps its own parts.
TEST(ContentParts, CopiesAndMovesKeepEveryPart) {
    // Each round adds two parts, a number and a sign. Numbers from 1000 up keep four digits for
    // all counts used here, so the size grows evenly.
    const auto of_numbers = [](int count) {
        Content content;
        for (int i = 0; i < count; ++i)
            content.number(1000 + i).op("+");
        return content;
    };
    // The expected text is built without Content, so a fault in printing cannot hide in both sides
    // of the comparison.
    const auto printed_numbers = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::to_string(1000 + i) + "+";
        return text;
    };
    // Neighbouring counts move the size in small steps, and 0 and 40 add the empty and the clearly
    // long content.
    for (const int count : {0, 1, 9, 10, 11, 40}) {  // 6 bytes a number and sign
        SCOPED_TRACE(count);
        const Content original = of_numbers(count);
        const std::string printed = printed_numbers(count);
        ASSERT_EQ(printed_text(original), printed);

        // The move takes from this copy, never from the original, which has to stay whole for the
        // rest of the round.
        Content copy = original;
        EXPECT_EQ(copy, original);
        Content moved = std::move(copy);
        EXPECT_EQ(printed_text(moved), printed);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): left empty

        // The target already holds nothing, a few parts or many, so assignment is tried from short
        // to long and back, and none of the old parts may remain.
        for (const int other : {0, 3, 40}) {
            Content assigned = of_numbers(other);
            assigned = original;
            EXPECT_EQ(printed_text(assigned), printed);
            Content move_assigned = of_numbers(other);
            // The temporary makes this a move assignment while the original is only copied.
            move_assigned = Content(original);
            EXPECT_EQ(printed_text(move_assigned), printed);
            // Adding a part afterwards shows that the target can still grow, not just be read.
            move_assigned.number(7);
            EXPECT_EQ(printed_text(move_assigned), printed + "7");
        }

        // The source is also the target here, so it grows while being read. The result must be the
        // old parts exactly twice, even if growing moves the storage.
        Content doubled = original;
        doubled.append(doubled);
        EXPECT_EQ(printed_text(doubled), printed + printed);
        // Going through a reference makes this a self-assignment without the compiler warning
        // about it.
        Content& alias = doubled;
        doubled = alias;
        EXPECT_EQ(printed_text(doubled), printed + printed);
        EXPECT_EQ(printed_text(original), printed);
    }
}

TEST(ContentKey, IsThePrintedTextUnlessFiguresDiffer) {
    const Content sum = Content().number(2).op("+").number(3).op("=");
    // Without a figure the key is simply the printed text, so how the text was split into parts
    // plays no role.
    EXPECT_EQ(content_key(sum), "2+3=");
    // The same print from other parts is the same question.
    EXPECT_EQ(content_key(Content("2+3=")), content_key(sum));
    EXPECT_NE(content_key(sum), content_key(Content().number(3).op("+").number(2).op("=")));

    // A figure prints nothing, so all these contents print just 几时? and only the figure's name and
    // parameter values can keep their keys apart.
    const auto clock = [](std::int64_t hour, std::int64_t minute) {
        return Content().figure("clock", {{"hour", hour}, {"minute", minute}}).text("几时?");
    };
    EXPECT_EQ(content_key(clock(3, 0)), content_key(clock(3, 0)));
    EXPECT_NE(content_key(clock(3, 0)), content_key(clock(4, 0)));
    EXPECT_NE(content_key(clock(3, 0)), content_key(clock(3, 30)));
    // The parameters are the same here and only the figure's name differs.
    EXPECT_NE(content_key(clock(3, 0)),
              content_key(Content().figure("coins", {{"hour", 3}, {"minute", 0}}).text("几时?")));
    EXPECT_NE(content_key(clock(3, 0)), content_key(Content("几时?")));

    // With no figure in the content nothing is appended, so a key already holding the printed text
    // stays as it is.
    std::string key = "2+3=";
    append_figure_key(sum, key);
    EXPECT_EQ(key, "2+3=");
}

}  // namespace
}  // namespace qinghe
