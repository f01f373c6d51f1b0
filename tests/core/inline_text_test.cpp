// The one-line form of the texts the sheets print, read from the rows' real texts.
#include "core/inline_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qinghe {
namespace {

struct InlineCase {
    const char* printed;
    const char* one_line;
};

TEST(InlineText, SingleLineTextsKeepNumbersAndOperators) {
    const InlineCase cases[] = {
        {"5+5=", "5+5="},
        {"3 □ 4", "3□4"},  // comparison box without its spaces
        {"849.719 □ 842.83", "849.719□842.83"},
        {"9.5□8.2", "9.5□8.2"},
        {"6+(   )=9", "6+( )=9"},  // fill-in blank of three spaces
        {"(   )×1=8", "( )×1=8"},
        {"1+()=5", "1+( )=5"},
        {"60,50,(    ),30", "60,50,( ),30"},  // sequence blank of four spaces
        {"51÷9= (  ) ·· (  )", "51÷9=( )··( )"},
        {"(39-31)÷1=", "(39-31)÷1="},  // brackets of an expression stay
        {"-3 □ -5", "-3□-5"},
        {"719.842÷1000=", "719.842÷1000="},
        {"5··6", "5··6"},
        {"＞", ">"},
        {"＜", "<"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inline_text(c.printed), c.one_line) << c.printed;
}

TEST(InlineText, StackedFractionsBecomeNumeratorOverDenominator) {
    const InlineCase cases[] = {
        // grade three: comparison, addition and the answer, bar "━"
        {" 8     1\r\n ━ □ ━ \r\n 9     5", "8/9□1/5"},
        {" 8    1\r\n ━ + ━ = \r\n 9    9", "8/9+1/9="},
        {" 9\r\n ━\r\n 9", "9/9"},
        // grade six: both layouts of each product and the answer, bar "━━"
        {"       8\r\n64 × ━━  =\r\n       28", "64×8/28="},
        {" 3\r\n━━ × 5 =\r\n 1", "3/1×5="},
        {" 8      1\r\n━━ × ━━ =\r\n 28     36", "8/28×1/36="},
        {" 8\r\n━━ × 19.9 =\r\n 39", "8/39×19.9="},
        {"         6\r\n12.6 × ━━  =\r\n        47", "12.6×6/47="},
        {" 128\r\n━━\r\n 7", "128/7"},
        // lone line feeds and longer bars read the same
        {" 12     1\n━━━━ - ━━ =\n 35     4", "12/35-1/4="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inline_text(c.printed), c.one_line) << c.printed;
}

TEST(InlineText, TextsThatDoNotPairUpAreJoinedOnOneLine) {
    // Two bars but one denominator: not a pair of fractions, so nothing is invented.
    EXPECT_EQ(inline_text(" 1    2\r\n━━ + ━━\r\n 3"), "12━━+━━3");
    // Several lines without bars (a column layout) become one line.
    EXPECT_EQ(inline_text("  23\r\n+ 34\r\n────"), "23+34────");
}

TEST(InlineText, ARecordsOwnInlineTextsWin) {
    QuestionRecord derived;
    derived.question = " 1    2\r\n ━ + ━ = \r\n 5    5";
    derived.answer = " 3\r\n ━\r\n 5";
    EXPECT_EQ(inline_question_of(derived), "1/5+2/5=");
    EXPECT_EQ(inline_answer_of(derived), "3/5");

    QuestionRecord explicit_texts = derived;
    explicit_texts.inline_question = "13÷4=";
    explicit_texts.inline_answer = "3……1";
    EXPECT_EQ(inline_question_of(explicit_texts), "13÷4=");
    EXPECT_EQ(inline_answer_of(explicit_texts), "3……1");
}

}  // namespace
}  // namespace qinghe
