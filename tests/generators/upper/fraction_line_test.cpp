// Stacked fraction questions: the bars line up under their numbers, and the one-line form
// says the same as the three lines.
#include "generators/upper/fraction_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inline_text.h"

namespace qinghe {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

// The display columns a line takes before byte position `at`.
int column_of(const std::string& line, std::size_t at) {
    return display_columns(std::string_view(line).substr(0, at));
}

TEST(FractionLine, NumbersStandOverTheirBars) {
    FractionLine line;
    line.fraction(3, 4).text("+").fraction(11, 12).text("×").text("24").text("=");
    const std::string text = line.stacked();
    const auto parts = lines(text);
    ASSERT_EQ(parts.size(), 3u) << text;
    EXPECT_EQ(text, " 3      11\r\n━━ + ━━ × 24 =\r\n 4      12");
    // Each number's columns lie inside the columns of its bar.
    const std::string& bars = parts[1];
    const int second_bar = column_of(bars, bars.find("━━", bars.find('+')));
    const int second_top = column_of(parts[0], parts[0].find("11"));
    EXPECT_GE(second_top, second_bar);
    EXPECT_LE(second_top + 2, second_bar + 4);
    EXPECT_EQ(line.one_line(), "3/4+11/12×24=");
    EXPECT_EQ(inline_text(text), line.one_line());
}

TEST(FractionLine, TimesAndDivideSignsTakeTwoColumns) {
    FractionLine line;
    line.text("2").text("×").fraction(3, 4).text("÷").fraction(1, 2);
    // "2 × " is five columns wide, so the first bar starts in column 5 and its numerator,
    // one column in, in column 6; "━━ ÷ " adds eight more columns.
    EXPECT_EQ(line.stacked(), "      3       1\r\n2 × ━━ ÷ ━━\r\n      4       2");
}

TEST(FractionLine, LongPartsGetALongerBar) {
    FractionLine line;
    line.fraction(125, 1000);
    const auto parts = lines(line.stacked());
    ASSERT_EQ(parts.size(), 3u);
    // Four digits need five columns at least: three bars of two columns each.
    EXPECT_EQ(parts[1], "━━━");
    EXPECT_EQ(parts[0], " 125");
    EXPECT_EQ(parts[2], " 1000");
}

TEST(FractionLine, WholeValuesAndPlainLinesStayOnOneLine) {
    FractionLine whole;
    whole.number(Fraction(6, 3));
    EXPECT_EQ(whole.stacked(), "2");
    EXPECT_EQ(whole.one_line(), "2");
    FractionLine mixed;
    mixed.text("(").number(Fraction(1, 2)).text("-").number(Fraction(3, 9)).text(")").text("=");
    EXPECT_EQ(mixed.one_line(), "(1/2-1/3)=");
    EXPECT_EQ(inline_text(mixed.stacked()), mixed.one_line());
}

}  // namespace
}  // namespace qinghe
