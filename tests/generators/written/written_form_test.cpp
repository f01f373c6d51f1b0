// Written calculation texts: digits under digits, the rule, the room below.

#include "generators/written/written_form.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/content_text.h"

namespace qinghe {
namespace {

// The one-line content of a written question: numbers and signs in turn, then "=", as
// "23+34=" reads.
Content one_line(std::string_view text) {
    Content content;
    while (!text.empty()) {
        const std::size_t digits = text.find_first_not_of("0123456789");
        if (digits != 0) {
            content.number(text.substr(0, digits));
            text.remove_prefix(digits == std::string_view::npos ? text.size() : digits);
            continue;
        }
        const std::size_t sign = static_cast<unsigned char>(text[0]) < 0x80 ? 1 : 2;
        content.op(text.substr(0, sign));
        text.remove_prefix(sign);
    }
    return content;
}

std::string written_form(std::string_view text) {
    return printed_text(qinghe::written_form(one_line(text)));
}

std::string written_answer(std::string_view text) {
    return printed_text(qinghe::written_answer(one_line(text)));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The column just past the last digit of a line, or -1 without digits.
int digits_end(const std::string& line) {
    const std::size_t last = line.find_last_of("0123456789");
    return last == std::string::npos ? -1 : text_columns(line.substr(0, last + 1));
}

TEST(WrittenForm, AdditionInTwoStepsAsOnPaper) {
    EXPECT_EQ(written_form("23+34+38="),
              "  23\r\n"
              "+ 34\r\n"
              "━━\r\n"
              "\r\n"
              "+ 38\r\n"
              "━━\r\n");
    // An odd number of digits gets one more leading column so the rule is whole.
    EXPECT_EQ(written_form("78+56="),
              "    78\r\n"
              "+   56\r\n"
              "━━━\r\n");
}

TEST(WrittenForm, LongDivisionPutsTheRuleOverTheDividend) {
    EXPECT_EQ(written_form("13÷4="),
              "\r\n"
              " ━━\r\n"
              "4) 13\r\n"
              "\r\n\r\n");
    const auto lines = lines_of(written_form("672÷21="));
    ASSERT_EQ(lines.size(), 3u + 6u);  // quotient, rule, dividend, two quotient digits of room
    EXPECT_EQ(lines[1], "  ━━");
    EXPECT_EQ(lines[2], "21)672");
}

TEST(WrittenForm, OperandsStandDigitUnderDigitOverManyDraws) {
    std::mt19937 random(7);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 2000; ++i) {
        const int a = draw(200, 999), b = draw(1, 99), c = draw(0, 99);
        for (const std::string& one_line :
             {std::to_string(a) + "+" + std::to_string(b) + "-" + std::to_string(c) + "=",
              std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c) + "=",
              std::to_string(a) + "×" + std::to_string(b) + "="}) {
            const auto lines = lines_of(written_form(one_line));
            const int width = text_columns(lines[0]);
            EXPECT_EQ(width % 2, 0) << one_line;
            int operands = 0;
            for (const std::string& line : lines) {
                if (line.empty())
                    continue;
                EXPECT_EQ(text_columns(line), width) << one_line;
                if (digits_end(line) >= 0) {
                    EXPECT_EQ(digits_end(line), width) << one_line;
                    ++operands;
                }
            }
            EXPECT_EQ(operands, one_line.find("×") != std::string::npos ? 2 : 3) << one_line;
            // Each rule is followed by room for a result.
            for (std::size_t k = 0; k + 1 < lines.size(); ++k)
                if (lines[k].starts_with("━")) {
                    EXPECT_TRUE(lines[k + 1].empty()) << one_line;
                }
        }
    }
}

TEST(WrittenForm, TheWidestNumberSetsTheColumnsEvenWhenItIsTheResult) {
    // 999×99 = 98901 needs five columns of digits, the operator field two, and one more
    // evens the rule.
    const auto lines = lines_of(written_form("999×99="));
    EXPECT_EQ(lines[0], "     999");
    EXPECT_EQ(lines[1], "×    99");
    EXPECT_EQ(text_columns(lines[2]), 8);
    EXPECT_EQ(lines.size(), 3u + 4u);  // two partial products, a rule and the product
}

TEST(WrittenForm, AnswersAreTheResultsPupilsWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"23+34+38=", "95"}, {"68-23-31=", "14"}, {"62+23-34=", "51"}, {"145×23=", "3335"},
        {"13÷4=", "3……1"},   {"672÷21=", "32"},   {"50-50=", "0"},     {"989÷11=", "89……10"},
    };
    for (const auto& [question, answer] : cases)
        EXPECT_EQ(written_answer(question), answer) << question;
}

TEST(WrittenForm, RefusesWhatIsNoWrittenCalculation) {
    for (const char* text :
         {"", "23+34", "+3=", "3+=", "12×3×4=", "7÷0=", "5-9=", "12÷3+1=", "3=+4", "3+4=5"}) {
        EXPECT_THROW(written_form(text), std::invalid_argument) << text;
        EXPECT_THROW(written_answer(text), std::invalid_argument) << text;
    }
    // Parts other than whole numbers and the four signs.
    for (const Content& content : {Content().number(2).text(" ").compare().number(3),
                                   Content().number("2.5").op("+").number(1).op("="),
                                   Content().fraction(1, 2).op("+").number(1).op("=")}) {
        EXPECT_THROW(qinghe::written_form(content), std::invalid_argument);
    }
}

}  // namespace
}  // namespace qinghe
