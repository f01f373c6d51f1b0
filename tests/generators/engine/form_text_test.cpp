// Question templates: their texts, their arithmetic and their answers.
#include "generators/form_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/content_text.h"

namespace qinghe {
namespace {

// Templates such as "{0}+{1}=" are filled with numbers, printed, and evaluated as arithmetic. Two
// helpers each start from empty content, one taking the question and the other its answer, and
// turn it into plain text for comparison. Further tests look at templates that can be written but
// not evaluated, at the parts a template is split into, and at how an exact result is worded.
std::string written(const FormText& text, const std::vector<Number>& numbers) {
    Content content;
    text.write(numbers, content);
    return printed_text(content);
}

std::string answered(const FormText& text, const std::vector<Number>& numbers) {
    Content content;
    text.answer(numbers, content);
    return printed_text(content);
}

TEST(FormText, WritesNumbersInPlaceAndAnswersWithTheValue) {
    struct Case {
        const char* text;
        std::vector<Number> numbers;
        const char* written;
        const char* answer;
    };
    // A placeholder is an index into the numbers, in any order and repeatable: {3}÷({2}-{4})=
    // skips the two leading zeros and gives 96 ÷ 12 = 8. {10} is read with both digits. Numbers
    // are written as given, so 2/4 stays 2/4 in the question while the answer is reduced. Around a
    // box the answer is the sign that compares both sides.
    const Case cases[] = {
        {"{0}+{1}=", {23, 45}, "23+45=", "68"},
        {"{0}-{1}-{2}=", {20, 5, 3}, "20-5-3=", "12"},  // left to right
        {"{0}×{1}+{2}=", {7, 8, 9}, "7×8+9=", "65"},
        {"{2}+{0}×{1}=", {7, 8, 9}, "9+7×8=", "65"},  // × before +
        {"({0}-{1})×{2}=", {50, 20, 3}, "(50-20)×3=", "90"},
        {"{3}÷({2}-{4})=", {0, 0, 40, 96, 28}, "96÷(40-28)=", "8"},
        {"{0}×11=", {23}, "23×11=", "253"},
        {"0÷{0}=", {17}, "0÷17=", "0"},
        {"{0}×{0}=", {25}, "25×25=", "625"},
        {"({0}+{1})÷{2}=", {-379, 500, 11}, "(-379+500)÷11=", "11"},
        {"{1}÷{0}=", {4, 6}, "6÷4=", "3/2"},  // exact: a fraction, not 1
        {"{0}+{1}=", {Number::decimal(125, 2), Number::decimal(25, 1)}, "1.25+2.5=", "3.75"},
        {"{0}×{1}=", {Number::decimal(25, 1), 4}, "2.5×4=", "10"},
        {"{0}+{1}=", {Number::fraction(1, 4), Number::fraction(2, 4)}, "1/4+2/4=", "3/4"},
        {"{0} □ {1}", {9, 12}, "9 □ 12", "<"},
        {"{0} □ {1}", {12, 9}, "12 □ 9", ">"},
        {"{0}×{1} □ {2}", {3, 4, 12}, "3×4 □ 12", "="},
        {"{10}-{11}=", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 12}, "90-12=", "78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FormText text(c.text);
        EXPECT_EQ(written(text, c.numbers), c.written);
        EXPECT_EQ(answered(text, c.numbers), c.answer);
    }
}

TEST(FormText, TextsThatAreNoArithmeticStillWriteButHaveNoValue) {
    const std::vector<Number> numbers{7, 56};
    const FormText blank("{0}×(   )={1}");
    EXPECT_EQ(written(blank, numbers), "7×(   )=56");
    // Writing and evaluating are separate steps: a blank inside the text leaves writing intact and
    // makes only the value throw.
    EXPECT_THROW(blank.value(numbers), std::logic_error);
    EXPECT_THROW(FormText("{0}个{1}").value(numbers), std::logic_error);
    // The divisor is 56 - 56 = 0, which is reported as an exception and not as a number.
    EXPECT_THROW(FormText("{0}÷({1}-{1})=").value(numbers), std::logic_error);
    // A placeholder that is not a number is refused on construction, before any numbers are
    // supplied.
    EXPECT_THROW(FormText("{x}+1="), std::logic_error);
    // This is the highest index, not the number of placeholders, so the template needs a list of
    // two numbers.
    EXPECT_EQ(FormText("{0}+{1}={1}").highest_placeholder(), 1);
}

// A template's own text becomes operators, numbers, boxes, blanks and words, so its
// one-line form and its parts need no reading of the printed text.
TEST(FormText, WritesItsTextAsParts) {
    struct Case {
        const char* text;
        std::vector<Number> numbers;
        std::vector<PartKind> kinds;
        const char* one_line;
    };
    using K = PartKind;
    // A blank takes in its parentheses and is one part, whereas parentheses around arithmetic are
    // operators of their own. A literal 10 is a number like a filled placeholder. The spaces
    // around a box are text parts that the one-line form drops.
    const Case cases[] = {
        {"{0}×(   )={1}", {7, 56}, {K::number, K::op, K::blank, K::op, K::number}, "7×( )=56"},
        {"{0} □ {1}",
         {-3, Number::decimal(25, 1)},
         {K::number, K::text, K::compare, K::text, K::number},
         "-3□2.5"},
        {"({0}-{1})×10=",
         {5, 2},
         {K::op, K::number, K::op, K::number, K::op, K::op, K::number, K::op},
         "(5-2)×10="},
        {"{0}元=(   )角", {3}, {K::number, K::text, K::op, K::blank, K::text}, "3元=( )角"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Content content;
        // The third argument is the answer stored in the blank, as 8 completes 7×(   )=56.
        FormText(c.text).write(c.numbers, content, "8");
        std::vector<PartKind> kinds;
        for (const Part& part : content) {
            kinds.push_back(part.kind);
            if (part.kind == PartKind::blank) {
                EXPECT_EQ(part.answer, "8");
                // The width is the three spaces between the parentheses, kept in the part although
                // the one-line form shows a single space.
                EXPECT_EQ(part.width, 3);
            }
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(one_line_text(content), c.one_line);
    }
}

TEST(AnswerText, WholeDecimalOrLowestTerms) {
    // The flag asks for a decimal where one exists. Whole results ignore it, 3/8 becomes 0.375
    // only with it, and 1/3 remains a fraction even so.
    EXPECT_EQ(answer_text(Fraction(12, 4), false), "3");
    EXPECT_EQ(answer_text(Fraction(3, 8), true), "0.375");
    EXPECT_EQ(answer_text(Fraction(1, 20), true), "0.05");
    EXPECT_EQ(answer_text(Fraction(3, 8), false), "3/8");
    EXPECT_EQ(answer_text(Fraction(1, 3), true), "1/3");  // does not terminate
    EXPECT_EQ(answer_text(Fraction(-5, 2), true), "-2.5");
}

}  // namespace
}  // namespace qinghe
