// The export and the best-fit search on a 100-question grade worksheet: what a click on
// "导出为EXECL文件" and the scale search of "打印预览" cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <string>

#include "core/question_model.h"
#include "worksheet/format_now.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/sheet_control.h"
#include "worksheet/worksheet_layout.h"
#include "worksheet/xls_from_sheet.h"

namespace {

using namespace qinghe;

// As the print window lays out a grade batch: 60 × 101 sheet, options at their defaults,
// the heading, then the preview's print settings.
void lay_out_hundred(SheetControl& sheet) {
    WorksheetList list;
    for (int i = 1; i <= 100; ++i) {
        // Keeps the second number between 0 and 49: i = 8 gives 56 % 50 = 6, so the question is "8
        // + 6 =" and its answer 14.
        const int b = i * 7 % 50;
        list.append(
            {"", std::to_string(i) + " + " + std::to_string(b) + " =", std::to_string(i + b), ""});
    }
    sheet.create_in_frame(5);
    sheet.set_column_count(kSheetColumns);
    sheet.set_row_count(kSheetRows);
    LayoutLists lists;
    // The questions per column come from the grade shape itself, so the sheet follows that shape
    // if its figures change.
    lay_out_worksheet(sheet, list, sheet_shape(SheetShape::grade).per_column, SheetShape::grade,
                      SheetOptions{}, lists);
    // The fixed clock keeps the heading, and with it the exported text, the same in every run.
    write_heading(sheet, heading_text(100, format_now("yyyy/M/d dddd", " hh:mm:ss",
                                                      fixed_clock({2019, 12, 5, 14, 3, 9}),
                                                      chinese_weekday_names())));
    sheet.set_print_option(true, false);
}

// The sheet is laid out once before the loop, so the time is that of turning a finished sheet into
// workbook bytes, without the disk.
void BM_ExportHundredQuestionsToBytes(benchmark::State& state) {
    SheetControl sheet;
    lay_out_hundred(sheet);
    std::string error;
    for (auto _ : state) {
        const auto bytes = xls_file_of({&sheet}, &error);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ExportHundredQuestionsToBytes)->Unit(benchmark::kMillisecond);

void BM_ExportHundredQuestionsToFile(benchmark::State& state) {
    SheetControl sheet;
    lay_out_hundred(sheet);
    // mkstemp writes the chosen name over the six X's, so this has to be a writable array and not
    // a pointer to a literal. It also creates and opens the file; the descriptor is closed at once
    // because the export goes by path.
    char path[] = "/tmp/qinghe-export-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0)
        close(fd);
    for (auto _ : state)
        benchmark::DoNotOptimize(write_sheets_xls({&sheet}, QString::fromLocal8Bit(path)).empty());
    // Removed after the loop, outside the timing.
    std::remove(path);
}
BENCHMARK(BM_ExportHundredQuestionsToFile)->Unit(benchmark::kMillisecond);

void BM_BestFitSearchHundredQuestions(benchmark::State& state) {
    SheetControl sheet;
    lay_out_hundred(sheet);
    // Declared outside the loop so that the last scale found can be reported as a counter beside
    // the time.
    double scale = 0;
    for (auto _ : state) {
        scale = find_best_print_scale(sheet);
        benchmark::DoNotOptimize(scale);
    }
    state.counters["scale"] = scale;
}
BENCHMARK(BM_BestFitSearchHundredQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
