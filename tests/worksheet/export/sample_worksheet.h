/*
 * Builds sample worksheets whose content follows from the question number alone, under a heading
 * whose time comes from a fixed clock, so that repeated runs start from the same input. The sheet
 * and the lists handed to the layout stay together in one struct, which the caller owns and passes
 * in to be filled.
 */
#pragma once
// A laid-out worksheet as the print window builds one: a sheet of 60 columns and 101 rows,
// the layout with its options, then the heading dated 5 December 2019, 14:03:09.

#include <memory>
#include <string>

#include "core/question_model.h"
#include "worksheet/format_now.h"
#include "worksheet/sheet_control.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe::testing {

// The second number is i * 7 % 50, so question 8 reads "8 + 6 =".
inline std::string sample_question(int i) {
    return std::to_string(i) + " + " + std::to_string(i * 7 % 50) + " =";
}
// The product and remainder bind before the sum: for 8 this is 8 + (56 % 50) = 14, the answer to
// the question above.
inline std::string sample_answer(int i) {
    return std::to_string(i + i * 7 % 50);
}

inline WorksheetList sample_questions(int count) {
    WorksheetList list;
    for (int i = 1; i <= count; ++i)
        list.append({"", sample_question(i), sample_answer(i), ""});
    return list;
}

inline constexpr LocalDateTime kSampleTime{2019, 12, 5, 14, 3, 9};

struct SampleWorksheet {
    explicit SampleWorksheet(std::shared_ptr<const TextMeasurer> measurer = nullptr)
        : sheet(std::move(measurer)) {}
    SheetControl sheet;
    LayoutLists lists;
};

inline void lay_out_sample(SampleWorksheet& sample, int count, int per_column, SheetShape kind,
                           const SheetOptions& options = {}) {
    // The sheet gets its columns and rows before the layout runs on it; the heading is written
    // last, with the same `count` as the questions.
    sample.sheet.create_in_frame(5);
    sample.sheet.set_column_count(kSheetColumns);
    sample.sheet.set_row_count(kSheetRows);
    lay_out_worksheet(sample.sheet, sample_questions(count), per_column, kind, options,
                      sample.lists);
    write_heading(sample.sheet, heading_text(count, format_now("yyyy/M/d dddd", " hh:mm:ss",
                                                               fixed_clock(kSampleTime),
                                                               chinese_weekday_names())));
}

}  // namespace qinghe::testing
