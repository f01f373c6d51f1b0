#include "worksheet/qt/print_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "worksheet/output_file.h"
#include "worksheet/printer_layer.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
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
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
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

bool paint_sheet_pages(const SheetControl& sheet, QPagedPaintDevice& device) {
    const std::vector<SheetPage> pages = sheet.print_pages();
    if (pages.empty())
        return false;
    if (!device.setPageLayout(page_layout_of(sheet)))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const SheetFonts fonts;
    const SheetPainter sheet_painter(sheet, fonts);
    const double device_per_paper_pixel = device.logicalDpiX() / kPaperPixelsPerInch;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        sheet_painter.paint_page(painter, pages[i], device_per_paper_pixel);
    }
    return painter.end();
}

void open_print_preview(SheetControl& sheet, QWidget* parent) {
    // The dialog's own buttons (page set-up, print) reach the server too.
    const PrintServerFence fence;
    const QPrinterInfo info = default_printer_info(fence);
    set_paper_of(sheet, info);
    QPrinter printer = info.isNull() ? QPrinter(QPrinter::HighResolution)
                                     : QPrinter(info, QPrinter::HighResolution);
    prepare_printer(printer, sheet);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("打印预览"));
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&sheet](QPrinter* target) {
                         target->setFullPage(true);
                         paint_sheet_pages(sheet, *target);
                     });
    dialog.exec();
}

std::string print_sheet_directly(SheetControl& sheet) {
    if (sheet.print_copies() < 1)
        return "打印数量必须是大于0的整数，没有打印。";
    const PrintServerFence fence;
    if (!fence.server_answers())
        return "打印服务没有应答，没有打印。请检查打印服务（CUPS）是否在运行。";
    const QPrinterInfo info = default_printer_info(fence);
    if (info.isNull())
        return "没有默认打印机，没有打印。请先在“打印机设置”中设置默认打印机。";
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(sheet.sheet_name()));
    printer.setCopyCount(sheet.print_copies());
    prepare_printer(printer, sheet);
    if (!paint_sheet_pages(sheet, printer))
        return "打印机“" + info.printerName().toStdString() + "”打印失败。";
    return {};
}

std::string write_sheet_xls(const SheetControl& sheet, const QString& path) {
    if (names_non_regular_file(QFile::encodeName(path).toStdString()))
        return "it is not a regular file, so it was left as it is";
    std::string error;
    const std::vector<std::uint8_t> bytes = xls_file_of(sheet, &error);
    if (bytes.empty())
        return error.empty() ? std::string("the workbook could not be built") : error;
    // Written aside and renamed at the end: a failure never leaves half a workbook.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        return file.errorString().toStdString();
    }
    return {};
}

bool export_sheet_xls(const SheetControl& sheet, const QString& path) {
    const std::string error = write_sheet_xls(sheet, path);
    if (!error.empty()) {
        std::fprintf(stderr, "qinghe: cannot export the worksheet to %s: %s\n",
                     path.toLocal8Bit().constData(), error.c_str());
    }
    return error.empty();
}

bool open_with_default_application(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace qinghe
