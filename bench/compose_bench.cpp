// A composed paper (组卷) of four sections from different rows for a class of 40 with the
// answers apart: the papers made on every core and laid out, then written as one PDF and
// as one workbook of a worksheet per page (budget for the whole: 1 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "catalog/catalog.h"
#include "catalog/composition.h"
#include "worksheet/qt/pdf_export.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/sheet_set.h"
#include "worksheet/xls_from_sheet.h"

namespace {

using namespace qinghe;

// Qt allows one application object per process, so a second call finds the instance and does
// nothing. QGuiApplication keeps references to argc and argv for its whole life, which is why both
// are static here and not locals of a single call.
void ensure_gui() {
    static int argc = 1;
    static char name[] = "compose_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        // Must come before the constructor below, which reads the variable to pick its platform
        // plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

// Oral sums, written calculation, a word problem with room to write and stacked fractions:
// four shapes of sheet.
SeededBatchMaker unit_test_paper() {
    // Filled on the first call and kept until the program ends, so it outlives every maker built
    // from it.
    static const GeneratorRegistry registry = make_generator_registry();
    const Composition composition{"单元测验",
                                  {{"一年级_上册_口算练习_20以内的进位加法_18", 20, 2},
                                   {"一年级_上册_竖式计算_两位数加两位数_进位加__51", 4, 5},
                                   {"一年级_下册_知识运用_两位数减一位数_整十数的应用_94", 3, 10},
                                   {"六年级_上册_口算练习_分数乘整数_1", 5, 2}}};
    return paper_maker(composition, registry, Dealing::distinct, composition.title);
}

SetRequest forty_pupils() {
    SetRequest request;
    // The request states its size through the names, 学生1 to 学生40; no count is set here.
    for (int i = 1; i <= 40; ++i)
        request.names.push_back("学生" + std::to_string(i));
    // A fixed seed makes every iteration ask for the same forty papers.
    request.seed = 8812734;
    return request;
}

SetLayoutOptions answers_apart() {
    SetLayoutOptions layout;
    layout.answers_apart = true;
    // A fixed text in place of the clock, so the pages carry the same time in every run.
    layout.now = "2019/12/5 星期四 14:03:09";
    return layout;
}

MeasurerFactory qt_measurer() {
    // The fonts are looked up once, when the factory is made, and captured by value; each call
    // then builds a separate measurer from them.
    return [fonts = SheetFonts()] { return std::make_shared<QtTextMeasurer>(fonts); };
}

void BM_FortyPapersMadeAndLaidOut(benchmark::State& state) {
    ensure_gui();
    // Made before the loop, so filling the registry is not part of the measured time.
    const SeededBatchMaker maker = unit_test_paper();
    for (auto _ : state) {
        const auto papers = make_sheet_set(forty_pupils(), maker);
        const std::vector<SetPage> pages =
            lay_out_sheet_set(*papers, answers_apart(), qt_measurer());
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_FortyPapersMadeAndLaidOut)->Unit(benchmark::kMillisecond);

// Shared set-up of the two export benchmarks below, which call it before their loops so that only
// the writing is timed.
std::vector<SetPage> forty_papers_laid_out() {
    ensure_gui();
    const auto papers = make_sheet_set(forty_pupils(), unit_test_paper());
    return lay_out_sheet_set(*papers, answers_apart(), qt_measurer());
}

void BM_FortyPapersAsOnePdf(benchmark::State& state) {
    const std::vector<SetPage> pages = forty_papers_laid_out();
    // These pointers lead into `pages`, which must stay alive and unchanged in size while they are
    // used.
    std::vector<const SheetControl*> shown;
    for (const SetPage& page : pages)
        shown.push_back(&page.sheet);
    // The process id keeps two runs at the same time from writing to one file.
    const std::string path = "/tmp/qinghe-compose-bench-" + std::to_string(getpid()) + ".pdf";
    for (auto _ : state) {
        const auto error = write_sheets_pdf(shown, path);
        if (error)
            state.SkipWithError(error->c_str());
    }
    unlink(path.c_str());
}
BENCHMARK(BM_FortyPapersAsOnePdf)->Unit(benchmark::kMillisecond);

void BM_FortyPapersAsOneWorkbook(benchmark::State& state) {
    const std::vector<SetPage> pages = forty_papers_laid_out();
    std::vector<const SheetControl*> shown;
    for (const SetPage& page : pages)
        shown.push_back(&page.sheet);
    for (auto _ : state) {
        std::string error;
        const std::vector<std::uint8_t> bytes = xls_file_of(shown, &error);
        // An empty result counts as failure, and `error` then holds the reason.
        if (bytes.empty())
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FortyPapersAsOneWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
