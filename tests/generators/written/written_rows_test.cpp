// The 竖式计算 rows over many seeded batches: the numbers are read back from the written
// form on the sheet, and each row's carry, borrow, zero and remainder rule is checked on
// them, digit by digit.

#include "generators/written/written_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "core/content_text.h"
#include "generators/written/column_rules.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

// A question as the pupil reads it off the sheet.
struct Written {
    std::vector<std::int64_t> numbers;  // in order; a division reads dividend, divisor
    // One ASCII character stands for one sign, so that operators.size() counts signs and
    // operators[i] joins numbers[i] to numbers[i + 1]. The printed × and ÷ take more than one byte
    // and are stored as 'x' and '/'.
    std::string operators;              // '+', '-', 'x', '/'
};

// Joins the digits of a line and skips whatever lies between them, so "+   56" reads 56. The value
// starts at -1 and becomes 0 at the first digit, which keeps a line without digits (a rule or a
// blank) apart from one that reads 0. "4) 13" would read as 413, so read_written splits at the
// bracket first.
std::int64_t digits_in(const std::string& text) {
    std::int64_t value = -1;
    for (char c : text)
        if (c >= '0' && c <= '9')
            value = (value < 0 ? 0 : value * 10) + (c - '0');
    return value;
}

// Takes the sheet text line by line. "  23", "+ 34", a rule, a blank and "+ 38" give the numbers
// 23, 34, 38 and the operators "++"; lines without digits add nothing.
Written read_written(const std::string& text) {
    Written w;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        // On the last line end is npos, and substr cuts the oversized count to what is left of the
        // text.
        const std::string line = text.substr(start, end - start);
        if (const std::size_t bracket = line.find(')'); bracket != std::string::npos) {
            // The divisor stands before the bracket and the dividend after it, so the two are
            // swapped into reading order: "21)672" gives 672, 21.
            w.numbers = {digits_in(line.substr(bracket + 1)), digits_in(line.substr(0, bracket))};
            w.operators = "/";
        } else if (digits_in(line) >= 0) {
            // A sign counts only in the first column. The top operand starts with spaces and adds
            // no operator, which is why there is one number more than operators.
            if (line.starts_with("+") || line.starts_with("-"))
                w.operators.push_back(line[0]);
            else if (line.starts_with("×"))
                w.operators.push_back('x');
            w.numbers.push_back(digits_in(line));
        }
        // Tested after the line has been read, so a last line with no line break after it still
        // counts.
        if (end == std::string::npos)
            return w;
        start = end + 2;
    }
}

// Writes the numbers back as "23+34+38=", the shape that one_line_text gives for a record's
// content, so the two can be compared. A missing operand makes at() throw.
std::string one_line(const Written& w) {
    std::string text = std::to_string(w.numbers.at(0));
    for (std::size_t i = 0; i < w.operators.size(); ++i) {
        text += w.operators[i] == 'x'   ? "×"
                : w.operators[i] == '/' ? "÷"
                                        : std::string(1, w.operators[i]);
        text += std::to_string(w.numbers.at(i + 1));
    }
    return text + "=";
}

bool two_digit(std::int64_t n) {
    return n >= 10 && n <= 99;
}

// The expected answer text from the numbers read.
std::string expected_answer(const Written& w) {
    if (w.operators == "/") {
        // A remainder of zero is left out of the answer: 672 and 21 give "32", while 13 and 4 give
        // "3……1".
        const std::int64_t q = w.numbers[0] / w.numbers[1], r = w.numbers[0] % w.numbers[1];
        return std::to_string(q) + (r ? "……" + std::to_string(r) : "");
    }
    if (w.operators == "x")
        return std::to_string(w.numbers[0] * w.numbers[1]);
    // Signs are applied from left to right, enough for plus and minus alone: 62+23-34 goes 62, 85,
    // 51.
    std::int64_t value = w.numbers[0];
    for (std::size_t i = 0; i < w.operators.size(); ++i)
        value += w.operators[i] == '+' ? w.numbers[i + 1] : -w.numbers[i + 1];
    return std::to_string(value);
}

// The form a question belongs to ("" when it breaks the row's rule).
using Rule = std::function<std::string(const Written&)>;

// Keys must equal the catalog's row names to the character, because the test looks them up with
// at(). A rule returns a label for the form it recognised, and the test counts the different
// labels.
std::map<std::string, Rule> rules() {
    // Compares the whole sign string, so "--" means exactly two subtractions. Rules that test it
    // first read n[1] and n[2] only when the signs promise that many numbers.
    const auto is = [](const Written& w, const char* ops) { return w.operators == ops; };
    std::map<std::string, Rule> r;
    r["两位数加两位数(不进位加)"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // With the units at 9 or less nothing is carried, so the tens can be added without a
        // carry: 23+34 gives 7 and 5.
        return is(w, "+") && two_digit(n[0]) && two_digit(n[1]) && n[0] % 10 + n[1] % 10 <= 9 &&
                       n[0] / 10 + n[1] / 10 <= 9
                   ? "a+b"
                   : "";
    };
    r["两位数加两位数(进位加)"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // A units carry that pushes the tens to ten is already caught by the units test, as in
        // 55+45. The tens test is there for sums such as 50+50, where only the tens reach ten. The
        // sum may be 100 but no more.
        return is(w, "+") && two_digit(n[0]) && two_digit(n[1]) &&
                       (n[0] % 10 + n[1] % 10 >= 10 || n[0] / 10 + n[1] / 10 >= 10) &&
                       n[0] + n[1] <= 100
                   ? "a+b"
                   : "";
    };
    r["两位数减两位数(不退位减)"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // The first number must be strictly larger, so 40-40 is refused although it needs no
        // borrow.
        return is(w, "-") && two_digit(n[0]) && two_digit(n[1]) && n[0] > n[1] &&
                       n[0] % 10 >= n[1] % 10
                   ? "a-b"
                   : "";
    };
    r["两位数减两位数(退位减)"] = [=](const Written& w) {
        const auto& n = w.numbers;
        return is(w, "-") && two_digit(n[0]) && two_digit(n[1]) && n[0] > n[1] &&
                       n[0] % 10 < n[1] % 10
                   ? "a-b"
                   : "";
    };
    r["连减"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // Only the final result is tested against zero. The last number is at least 10, so the
        // first difference is then at least 10 too.
        return is(w, "--") && two_digit(n[0]) && two_digit(n[1]) && two_digit(n[2]) &&
                       n[0] - n[1] - n[2] >= 0
                   ? "a-b-c"
                   : "";
    };
    r["连加"] = [=](const Written& w) {
        const auto& n = w.numbers;
        return is(w, "++") && two_digit(n[0]) && two_digit(n[1]) && two_digit(n[2]) &&
                       n[0] + n[1] + n[2] <= 100
                   ? "a+b+c"
                   : "";
    };
    r["加减混合"] = [=](const Written& w) {
        const auto& n = w.numbers;
        if (!two_digit(n[0]) || !two_digit(n[1]) || !two_digit(n[2]))
            return "";
        // Both orders bound the value reached halfway as well as the result: a sum may not pass
        // 100 before the subtraction, and a difference must be above zero before the addition.
        // 62+23-34 passes through 85 to 51.
        if (is(w, "+-") && n[0] + n[1] <= 100 && n[0] + n[1] - n[2] >= 0)
            return "a+b-c";
        if (is(w, "-+") && n[0] > n[1] && n[0] - n[1] + n[2] <= 100)
            return "a-b+c";
        return "";
    };
    r["有余数的除法"] = [=](const Written& w) {
        const auto& n = w.numbers;
        const std::int64_t d = n[1], q = n[0] / d, rest = n[0] % d;
        // 13÷4 gives 3 with 1 left and passes; 12÷4 leaves nothing and fails.
        return is(w, "/") && d >= 2 && d <= 9 && q >= 1 && q <= 9 && rest >= 1 ? "D÷d" : "";
    };
    r["三位数乘两位数"] = [=](const Written& w) {
        const auto& n = w.numbers;
        return is(w, "x") && n[0] >= 100 && n[0] <= 999 && two_digit(n[1]) ? "a×b" : "";
    };
    r["因数中含有0的乘法"] = [=](const Written& w) {
        const auto& n = w.numbers;
        if (!is(w, "x") || n[0] < 100 || n[0] > 999 || !two_digit(n[1]))
            return "";
        // The order of these tests decides the label when several fit: 350×20 counts as "b ends in
        // 0", 350×21 as "a ends in 0".
        if (n[1] % 10 == 0)
            return "b ends in 0";
        if (n[0] % 10 == 0)
            return "a ends in 0";
        // A last digit of 0 has been dealt with above and a three-digit number cannot start with
        // 0, so only the tens digit can match here, as in 305.
        return has_zero_digit(n[0]) ? "0 inside a" : "";
    };
    r["商是一位数的除法"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // The bound of 11 shuts out a divisor of 10, which two_digit alone would let through.
        return is(w, "/") && two_digit(n[1]) && n[1] >= 11 && n[0] % n[1] == 0 &&
                       n[0] / n[1] >= 2 && n[0] / n[1] <= 9
                   ? "D÷d"
                   : "";
    };
    r["商是两位数的除法"] = [=](const Written& w) {
        const auto& n = w.numbers;
        return is(w, "/") && n[1] >= 11 && n[1] <= 99 && n[0] <= 999 && n[0] % n[1] == 0 &&
                       two_digit(n[0] / n[1])
                   ? "D÷d"
                   : "";
    };
    r["笔算除法(有余数)"] = [=](const Written& w) {
        const auto& n = w.numbers;
        // The quotient may have one digit or two; 989÷11 gives 89 with 10 left. Whole-number
        // division makes 15÷11 a quotient of 1, which is refused.
        return is(w, "/") && n[1] >= 11 && n[1] <= 99 && n[0] <= 999 && n[0] / n[1] >= 2 &&
                       n[0] % n[1] >= 1
                   ? "D÷d"
                   : "";
    };
    return r;
}

std::string key_of(const WrittenCatalogRow& row) {
    return row_generator_key(row.tab_title, row.serial).value_or("<no catalog row>");
}

// The row's name as its catalog writes it, e.g. "两位数加两位数(进位加)".
std::string name_of(const WrittenCatalogRow& row) {
    // Serials count from 1 and the filled list from 0, hence the step down by one below; a serial
    // beyond the list makes at() throw.
    const CatalogStage& stage = *find_catalog_stage(row.tab_title);
    return fill_catalog_rows(stage.tab_title, catalog_text(stage), {})
        .at(static_cast<std::size_t>(row.serial - 1))
        .name;
}

TEST(WrittenRows, EveryQuestionKeepsItsRowsRuleAndEveryFormAppears) {
    const auto row_rules = rules();
    ASSERT_EQ(written_catalog_rows().size(), 21u);
    for (const WrittenCatalogRow& row : written_catalog_rows()) {
        SCOPED_TRACE(key_of(row));
        const Rule& rule = row_rules.at(name_of(row));
        // Gathered over the 30 seeds of a row, since a single batch need not contain every form.
        std::set<std::string> forms_seen;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            const Batch batch = run_generator(key_of(row), seed);
            ASSERT_EQ(batch.records.size(), static_cast<std::size_t>(kWrittenBatchSize));
            EXPECT_EQ(batch.question_count, kWrittenBatchSize);
            EXPECT_EQ(batch.shape, SheetShape::written);
            // Cells of one sheet are equally tall, so their first lines stand level.
            const auto lines = [](const std::string& text) {
                return std::count(text.begin(), text.end(), '\n');
            };
            // Starts afresh for each batch, so a question may return under another seed but not on
            // the same sheet.
            std::set<std::string> dealt;
            for (const QuestionRecord& record : batch.records) {
                EXPECT_EQ(lines(record.question), lines(batch.records[0].question));
                // Every row has far more than 20 questions: none comes twice.
                EXPECT_TRUE(dealt.insert(one_line_text(record.content)).second)
                    << one_line_text(record.content) << " twice";
            }
            for (const QuestionRecord& record : batch.records) {
                // The numbers come from the printed text and not from record.content, so a layout
                // that misplaces a sign or digit shows up here; the content is compared with them
                // separately below.
                const Written w = read_written(record.question);
                // Fatal on purpose: the rules index the numbers by the signs they find, and a
                // short list would be read past its end.
                ASSERT_EQ(w.numbers.size(), w.operators.size() + 1) << record.question;
                const std::string form = rule(w);
                EXPECT_NE(form, "") << one_line(w) << " breaks the rule";
                EXPECT_EQ(record.answer, expected_answer(w)) << one_line(w);
                EXPECT_EQ(one_line_text(record.content), one_line(w));
                EXPECT_EQ(one_line_text(record.answer_content), record.answer);
                forms_seen.insert(form);
            }
        }
        // The label of a broken question must not make up the count for a form that never
        // appeared.
        forms_seen.erase("");
        EXPECT_EQ(forms_seen.size(), row.row.forms.size());
    }
}

TEST(WrittenRows, PreschoolAndGradeOneShareTheirRowsAndSerials) {
    std::map<std::string, std::vector<int>> serials;
    for (const WrittenCatalogRow& row : written_catalog_rows())
        serials[name_of(row)].push_back(row.serial);
    EXPECT_EQ(serials["两位数加两位数(不进位加)"], (std::vector<int>{74, 50}));
    EXPECT_EQ(serials["有余数的除法"], (std::vector<int>{81, 57}));
    EXPECT_EQ(serials["笔算除法(有余数)"], (std::vector<int>{49}));
}

}  // namespace
}  // namespace qinghe::testing
