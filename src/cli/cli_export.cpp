#include "cli/cli_export.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <memory>

#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/locale_weekdays.h"
#include "worksheet/qt/pdf_export.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"

namespace qinghe::cli {

namespace {

struct ExportFlag {
    const char* name;
    std::string ExportRequest::*path;
};
constexpr ExportFlag kExportFlags[] = {
    {"--xls", &ExportRequest::xls_path},
    {"--pdf", &ExportRequest::pdf_path},
};

// Qt's notes about the environment (no runtime folder, font fallbacks) are not the
// command's business; its own errors say what went wrong.
void keep_only_critical(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Fonts and the default printer's paper need a GUI application; without a display the
// offscreen platform serves.
class GuiSession {
  public:
    GuiSession() {
        if (QGuiApplication::instance() != nullptr)
            return;
        previous_handler_ = qInstallMessageHandler(keep_only_critical);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~GuiSession() {
        if (app_ == nullptr)
            return;
        app_.reset();
        qInstallMessageHandler(previous_handler_);
    }
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

  private:
    int argc_ = 3;
    char program_[11] = "qinghe-cli";
    char platform_flag_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {program_, platform_flag_, platform_, nullptr};
    QtMessageHandler previous_handler_ = nullptr;
    std::unique_ptr<QGuiApplication> app_;
};

QString path_of(const std::string& path) {
    return QString::fromLocal8Bit(path.c_str());
}

int refuse(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), message.c_str());
    return 2;
}

// The print server is asked once, within its bound, for the whole export: a stuck one
// costs that bound and leaves the sheet on A4, and the user is told why.
class PrintServerQuestion {
  public:
    explicit PrintServerQuestion(const std::string& command) {
        if (fence_.server_stalled())
            std::fprintf(stderr,
                         "%s: the print server did not answer within %d s; the sheet is laid out "
                         "on A4 paper\n",
                         command.c_str(), kPrintServerTimeoutMs / 1000);
    }

  private:
    PrintServerFence fence_;
};

}  // namespace

std::optional<std::string> take_export_options(std::vector<std::string>& args,
                                               ExportRequest& request) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const ExportFlag* flag = nullptr;
        std::string value;
        bool has_value = false;
        for (const ExportFlag& candidate : kExportFlags) {
            const std::string name = candidate.name;
            if (arg == name) {
                flag = &candidate;
                if (i + 1 < args.size()) {
                    value = args[++i];
                    has_value = true;
                }
            } else if (arg.starts_with(name + "=")) {
                flag = &candidate;
                value = arg.substr(name.size() + 1);
                has_value = true;
            }
        }
        if (flag == nullptr) {
            rest.push_back(arg);
            continue;
        }
        if (!has_value || value.empty())
            return std::string(flag->name) + " needs a file name";
        if (!(request.*flag->path).empty())
            return std::string(flag->name) + " is given twice";
        request.*flag->path = value;
    }
    if (!request.xls_path.empty() && request.xls_path == request.pdf_path) {
        return std::string("--xls and --pdf name the same file");
    }
    args = std::move(rest);
    return std::nullopt;
}

namespace {

// Every page of the sheets, laid out as the print window lays out a set's, to the files.
int export_sheets(const std::vector<SetSheet>& sheets, bool answers_apart, bool numbered,
                  const ExportRequest& request, const std::string& command) {
    if (!request.wanted())
        return 0;
    const GuiSession gui;
    const PrintServerQuestion server(command);
    SetLayoutOptions layout;
    layout.answers_apart = answers_apart;
    layout.numbered = numbered;
    layout.now = heading_time(request.clock, locale_weekday_names());
    layout.paper = default_printer_paper();
    std::vector<SetPage> pages = lay_out_sheet_set(
        sheets, layout, [fonts = SheetFonts()] { return std::make_shared<QtTextMeasurer>(fonts); });
    std::vector<const SheetControl*> shown;
    for (SetPage& page : pages) {
        if (numbered)
            page.sheet.set_sheet_name(set_page_name(page, sheets));
        shown.push_back(&page.sheet);
    }

    int status = 0;
    if (!request.xls_path.empty()) {
        const std::string error = write_sheets_xls(shown, path_of(request.xls_path));
        if (!error.empty())
            status =
                refuse(command, "cannot write the workbook " + request.xls_path + ": " + error);
    }
    if (!request.pdf_path.empty()) {
        if (const auto error = write_sheets_pdf(shown, request.pdf_path))
            status = refuse(command, "cannot write the PDF " + request.pdf_path + ": " + *error);
    }
    return status;
}

}  // namespace

int export_worksheet(const WorksheetList& list, const WorksheetState& state,
                     const ExportRequest& request, const std::string& command) {
    // One sheet is a set of one, without the number and seed of a class set's sheets.
    SetSheet sheet;
    sheet.number = 1;
    sheet.batch = loaded_batch(list, state);
    return export_sheets({sheet}, false, false, request, command);
}

int export_class_set(const std::vector<SetSheet>& sheets, bool answers_apart,
                     const ExportRequest& request, const std::string& command) {
    return export_sheets(sheets, answers_apart, true, request, command);
}

}  // namespace qinghe::cli
