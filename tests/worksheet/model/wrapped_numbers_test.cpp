// A wrapped cell breaks its lines between characters, but never inside a number: a story's
// 1950元 or 1/5 stays on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worksheet/sheet_control.h"

namespace qinghe {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

TEST(WrappedNumbers, NoLineEndsInsideANumber) {
    SheetControl sheet;
    sheet.create_in_frame(5);
    sheet.set_column_count(4);
    sheet.set_row_count(4);
    const std::vector<std::string> texts = {
        "一台冰箱原价1950元，现在降价1/5，现价多少元？",
        "学校去年植树2300棵，今年比去年多植树1/10，今年植树多少棵？",
        "饭店八月份营业额是38万元，按营业额的12.5%缴纳税款，应缴税多少万元？",
        "王叔叔把50000元存入银行，定期3年，年利率是2.75%，到期可得利息多少元？",
    };
    int lines_seen = 0;
    for (int width = 90; width <= 260; width += 7) {
        sheet.set_column_width(2, width);
        for (const std::string& text : texts) {
            sheet.set_cell_text(2, 2, text);
            sheet.set_cell_wrap(2, 2, true);
            const std::vector<std::string> lines = sheet.cell_lines(2, 2);
            std::string joined;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                joined += lines[i];
                if (i + 1 == lines.size())
                    continue;
                const std::string& next = lines[i + 1];
                const char last = lines[i].back();
                const char first = next.front();
                // A digit, point, bar or % on both sides of a break would cut a number.
                EXPECT_FALSE((is_digit(last) || last == '.' || last == '/') &&
                             (is_digit(first) || first == '.' || first == '/' || first == '%'))
                    << width << ": " << lines[i] << " | " << next;
            }
            EXPECT_EQ(joined, text) << width;  // every character kept, in order
            lines_seen += static_cast<int>(lines.size());
        }
    }
    EXPECT_GT(lines_seen, 4 * 25);  // the narrow widths did break the texts
}

}  // namespace
}  // namespace qinghe
