#include "worksheet/qt/print_commands.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "worksheet/printer_layer.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/qt/xls_figure_images.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/staged_file.h"
#include "worksheet/xls_from_sheet.h"

namespace qinghe {

namespace {

constexpr double kPaperPixelsPerInch = 96.0;
constexpr double kPointsPerPaperPixel = 72.0 / 96.0;
constexpr double kMillimetresPerInch = 25.4;

QPageLayout page_layout_of(const SheetControl& sheet) {
    const PaperSize paper = sheet.paper_size();
    const QPageSize size(
        QSizeF(paper.width * kPointsPerPaperPixel, paper.height * kPointsPerPaperPixel),
        QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    const auto orientation = sheet.print_orientation() == PrintOrientation::landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    // The sheet places its pages inside its own margins; the device adds none.
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point,
                       QMarginsF(0, 0, 0, 0));
}

// The full paper, no device margins, so the painter's origin is the paper's corner.
void prepare_printer(QPrinter& printer, const SheetControl& sheet) {
    printer.setFullPage(true);
    printer.setPageLayout(page_layout_of(sheet));
}

// The system's default printer, asked over the bounded printer layer first so a missing
// or stuck print server cannot hold the window; Qt is asked only when the server answered.
QPrinterInfo default_printer_info(const PrintServerFence& fence) {
    if (!fence.server_answers())
        return QPrinterInfo();
    const std::string name = make_system_printer_layer()->default_printer();
    if (name.empty())
        return QPrinterInfo();
    return QPrinterInfo::printerInfo(QString::fromStdString(name));
}

// One job on the default printer, refused with the reason before anything reaches it when
// the copy count is below 1, the print server is silent or there is no default printer.
// `paint` sets up the job and paints it; the fence bounds the server for the whole job.
template <typename Paint>
std::string print_on_default_printer(int copies, const std::string& job_name, Paint paint) {
    if (copies < 1)
        return "打印数量必须是大于0的整数，没有打印。";
    const PrintServerFence fence;
    if (!fence.server_answers())
        return "打印服务没有应答，没有打印。请检查打印服务（CUPS）是否在运行。";
    const QPrinterInfo info = default_printer_info(fence);
    if (info.isNull())
        return "没有默认打印机，没有打印。请先在“打印机设置”中设置默认打印机。";
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job_name));
    if (!paint(printer))
        return "打印机“" + info.printerName().toStdString() + "”打印失败。";
    return {};
}

void set_paper_of(SheetControl& sheet, const QPrinterInfo& info) {
    QPageSize size = info.isNull() ? QPageSize() : info.defaultPageSize();
    if (!size.isValid())
        size = QPageSize(QPageSize::A4);
    // Millimetres are exact for the ISO sizes (inches come rounded to 0.01).
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    sheet.set_paper_size({static_cast<int>(std::lround(millimetres.width() / kMillimetresPerInch *
                                                       kPaperPixelsPerInch)),
                          static_cast<int>(std::lround(millimetres.height() / kMillimetresPerInch *
                                                       kPaperPixelsPerInch))});
}

}  // namespace

void keep_painting() {
    // Repaints only: a click taken here would start another command inside this one.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

double find_best_print_scale(SheetControl& sheet) {
    // The pages counted here are the pages the preview then shows: same paper, same
    // pagination.
    use_default_printer_paper(sheet);
    return search_best_print_scale(sheet, keep_painting);
}

void use_default_printer_paper(SheetControl& sheet) {
    if (qGuiApp == nullptr)
        return;
    const PrintServerFence fence;
    set_paper_of(sheet, default_printer_info(fence));
}

PaperSize default_printer_paper() {
    SheetControl probe;
    use_default_printer_paper(probe);
    return probe.paper_size();
}

bool paint_sheet_pages(const std::vector<const SheetControl*>& sheets, QPagedPaintDevice& device,
                       int copies_each, bool for_preview) {
    if (sheets.empty() || copies_each < 1)
        return false;
    if (!device.setPageLayout(page_layout_of(*sheets.front())))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const SheetFonts fonts;
    const double device_per_paper_pixel = device.logicalDpiX() / kPaperPixelsPerInch;
    bool first = true;
    for (const SheetControl* sheet : sheets) {
        const std::vector<SheetPage> pages = sheet->print_pages();
        if (pages.empty()) {
            painter.end();
            return false;
        }
        const SheetPainter sheet_painter(*sheet, fonts);
        for (int copy = 0; copy < copies_each; ++copy) {
            for (const SheetPage& page : pages) {
                if (!first) {
                    // Each sheet keeps its own paper and orientation where the device can
                    // change them between pages (a PDF can, a printer at work cannot).
                    const QPageLayout layout = page_layout_of(*sheet);
                    if (!device.pageLayout().isEquivalentTo(layout))
                        device.setPageLayout(layout);
                    if (!device.newPage()) {
                        painter.end();
                        return false;
                    }
                }
                first = false;
                sheet_painter.paint_page(painter, page, device_per_paper_pixel, for_preview);
            }
        }
    }
    return painter.end();
}

void open_print_preview(const std::vector<SheetControl*>& sheets, QWidget* parent) {
    if (sheets.empty())
        return;
    // The dialog's own buttons (page set-up, print) reach the server too.
    const PrintServerFence fence;
    const QPrinterInfo info = default_printer_info(fence);
    std::vector<const SheetControl*> shown;
    for (SheetControl* sheet : sheets) {
        set_paper_of(*sheet, info);
        shown.push_back(sheet);
    }
    QPrinter printer = info.isNull() ? QPrinter(QPrinter::HighResolution)
                                     : QPrinter(info, QPrinter::HighResolution);
    prepare_printer(printer, *sheets.front());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("打印预览"));
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&shown](QPrinter* target) {
                         target->setFullPage(true);
                         paint_sheet_pages(shown, *target, 1, /*for_preview=*/true);
                     });
    dialog.exec();
}

std::string print_sheets_directly(const std::vector<const SheetControl*>& sheets, int copies,
                                  const std::string& job_name) {
    if (sheets.size() == 1) {
        // The sheet keeps its count and name, and the printer makes the copies.
        auto& only = const_cast<SheetControl&>(*sheets.front());
        only.set_print_copies(static_cast<std::int16_t>(std::clamp(copies, -32768, 32767)));
        only.set_sheet_name(job_name);
        return print_on_default_printer(only.print_copies(), only.sheet_name(),
                                        [&only](QPrinter& printer) {
                                            printer.setCopyCount(only.print_copies());
                                            prepare_printer(printer, only);
                                            return paint_sheet_pages({&only}, printer);
                                        });
    }
    // One job: every sheet `copies` times over, the sheets in order.
    return print_on_default_printer(copies, job_name, [&sheets, copies](QPrinter& printer) {
        prepare_printer(printer, *sheets.front());
        return paint_sheet_pages(sheets, printer, copies);
    });
}

std::string write_sheets_xls(const std::vector<const SheetControl*>& sheets, const QString& path) {
    StagedFile file(QFile::encodeName(path).toStdString());
    const std::string error = stage_sheets_xls(sheets, file);
    return error.empty() ? file.commit() : error;
}

std::string stage_sheets_xls(const std::vector<const SheetControl*>& sheets, StagedFile& file) {
    std::string error;
    const std::vector<std::uint8_t> bytes = xls_file_of(sheets, &error, xls_figure_image);
    if (bytes.empty())
        return error.empty() ? std::string("the workbook could not be built") : error;
    return file.write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qinghe
