/*
 * Takes the file and sheet-shaping options out of a command line, then lays worksheets out and
 * writes them as an Excel workbook, a PDF or both. take_export_options fills an ExportRequest and
 * hands back the arguments it did not use. The two export functions turn their input into a list
 * of SetSheet and meet in export_sheets, which starts a Qt application if none runs, settles time,
 * paper and smallest type once for the whole set, lays out the pages and passes pointers to them
 * to write_requested. Errors in options come back as text, while errors in the export go to stderr
 * and yield status 2.
 */
#include "cli/cli_export.h"

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "core/ascii_width.h"
#include "core/utf8.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/locale_weekdays.h"
#include "worksheet/qt/pdf_export.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/qt/xls_figure_images.h"
#include "worksheet/selector_entries.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/staged_file.h"
#include "worksheet/xls_compound_document.h"
#include "worksheet/xls_from_sheet.h"

namespace qinghe::cli {

// The header's extern declaration gives this const pointer external linkage, so other commands can
// print it. Compose feeds it through a %s, so a percent sign in this text would need no doubling
// there.
const char* const kSheetOptionsUsage =
    "  --orientation O   the files' pages portrait or landscape (default landscape; sheets\n"
    "                    of tall questions are printed portrait, as the print window does)\n"
    "  --font-size PT    the questions' type size: 10, 12, 14, 16, 18, 20, 22 or 24\n"
    "                    (default 10)\n"
    "  --hide-answers    the files' sheets without the answer key\n"
    "  --min-font-size PT  the smallest type the best fit sets the questions in: 8, 9,\n"
    "                    10, 10.5, 11, 12, 14 or 16 (default 12 for 学龄前 to 二年级, 10.5\n"
    "                    for 三年级 to 六年级 and the drill); a sheet that does not fit one\n"
    "                    page at it is turned to the other orientation or goes on further\n"
    "                    pages\n";

namespace {

// The pointer to member ties a flag to the field it fills, so one parsing loop serves each row of
// the table and a new file kind needs only a row here and a field in ExportRequest.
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
    // Compared by equality because Qt numbers QtInfoMsg above QtFatalMsg, so a test for "critical
    // or higher" would let informational notes through.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Fonts and the default printer's paper need a GUI application; without a display the
// offscreen platform serves.
class GuiSession {
  public:
    GuiSession() {
        // A running application is used as it is. app_ then stays null, which tells the destructor
        // that there is nothing to take down and no message handler to restore.
        if (QGuiApplication::instance() != nullptr)
            return;
        // Installed before the application is built, since starting the platform is when Qt prints
        // most of its notes about the environment.
        previous_handler_ = qInstallMessageHandler(keep_only_critical);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~GuiSession() {
        if (app_ == nullptr)
            return;
        // The application goes first, while the filter is still in place, so that notes printed
        // during its shutdown are dropped too.
        app_.reset();
        qInstallMessageHandler(previous_handler_);
    }
    // argv_ points into this very object, so a copy would carry pointers to the arrays of another
    // one.
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

  private:
    // QGuiApplication keeps a reference to argc and the argv pointer for its whole life and
    // removes the arguments it recognises. They are therefore writable members, declared before
    // app_ so that they are destroyed after it.
    int argc_ = 3;
    char program_[11] = "qinghe-cli";
    char platform_flag_[10] = "-platform";
    char platform_[10] = "offscreen";
    // Three arguments and the closing null that argv needs; argc_ has to stay in step with the
    // entries before the null.
    char* argv_[4] = {program_, platform_flag_, platform_, nullptr};
    QtMessageHandler previous_handler_ = nullptr;
    std::unique_ptr<QGuiApplication> app_;
};

// Returns the exit status with the message printed, so a caller can write "return refuse(...)".
// write_requested also calls it for the printing alone, once for each failure.
int refuse(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), message.c_str());
    return 2;
}

// The print server is asked once, within its bound, for the whole export: a stuck one
// costs that bound and leaves the sheet on A4, and the user is told why.
class PrintServerQuestion {
  public:
    explicit PrintServerQuestion(const std::string& command) {
        // fence_ is a member, so it is fully constructed before this body runs and its answer is
        // already known here.
        if (fence_.server_stalled())
            std::fprintf(stderr,
                         "%s: the print server did not answer within %d s; the sheet is laid out "
                         "on A4 paper\n",
                         command.c_str(), kPrintServerTimeoutMs / 1000);
    }

  private:
    PrintServerFence fence_;
};

// Both files or neither: each is written aside in full before either is put in place, so
// a PDF that cannot be written leaves no workbook behind, nor the other way round.
int write_requested(const std::vector<const SheetControl*>& sheets, const ExportRequest& request,
                    const std::string& command) {
    // A row per possible file: where it goes, what messages call it, and the function that writes
    // it aside and returns an error text, empty on success. path refers into the request, which
    // outlives the table.
    struct Output {
        const std::string& path;
        const char* what;
        std::string (*stage)(const std::vector<const SheetControl*>&, StagedFile&);
    };
    const Output outputs[] = {{request.xls_path, "the workbook", stage_sheets_xls},
                              {request.pdf_path, "the PDF", stage_sheets_pdf}};
    // staged and kept_back grow together, one entry each for every file staged without error, so
    // the same index names the same file in both when the files are put in place below.
    std::vector<std::unique_ptr<StagedFile>> staged;
    std::vector<std::string> failures;
    std::vector<std::string> kept_back;
    for (const Output& output : outputs) {
        if (output.path.empty())
            continue;
        auto file = std::make_unique<StagedFile>(output.path);
        const std::string error = output.stage(sheets, *file);
        if (error.empty()) {
            kept_back.push_back(std::string(output.what) + " " + output.path);
            staged.push_back(std::move(file));
        } else {
            failures.push_back("cannot write " + std::string(output.what) + " " + output.path +
                               ": " + error);
        }
    }
    // Tells the user about the good file that is held back as well. If the workbook was staged and
    // the PDF failed, the one line reads "cannot write the PDF b.pdf: ...; the workbook a.xls was
    // not written either".
    for (const std::string& kept : kept_back) {
        if (!failures.empty())
            failures.back() += "; " + kept + " was not written either";
    }
    for (const std::string& failure : failures)
        refuse(command, failure);
    // Leaves before the first commit, so a failure while staging changes neither of the requested
    // files.
    if (!failures.empty())
        return 2;
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (const std::string error = staged[i]->commit(); !error.empty())
            return refuse(command, "cannot write " + kept_back[i] + ": " + error);
    }
    // Both files show the same sheets, so one total serves both messages: two sheets of 1 and 2
    // printed pages are reported as 3 pages for each file. The report goes to stderr because
    // stdout carries the questions.
    int pages = 0;
    for (const SheetControl* sheet : sheets)
        pages += sheet->print_page_count();
    for (const Output& output : outputs)
        if (!output.path.empty())
            std::fprintf(stderr, "wrote %s (%d %s)\n", output.path.c_str(), pages,
                         pages == 1 ? "page" : "pages");
    return 0;
}

// One of the options that shape the files' sheets, or nothing when `arg` is none of them.
// `value` is the next argument, when there is one.
std::optional<std::string> take_sheet_option(const std::string& arg, const std::string* next,
                                             bool& used_next, ExportRequest& request, bool& taken) {
    SheetOptions& options = request.options;
    // The caller sees three outcomes: an error text, taken set for an option that was used, or
    // neither for an argument that belongs to somebody else. The error has to be looked at first,
    // since taken may be set along with it.
    taken = false;
    used_next = false;
    // Reads both spellings and fails only when the bare name is the last argument. For
    // "--font-size=12" the name has 11 characters, so the value starts at index 12. used_next
    // tells the caller to step over a value that was an argument of its own.
    const auto value_of = [&](const std::string& name, std::string& value) -> bool {
        if (arg == name) {
            if (next == nullptr)
                return false;
            value = *next;
            used_next = true;
            return true;
        }
        value = arg.substr(name.size() + 1);
        return true;
    };
    // The "=" is part of the test so that a longer option which merely begins with this name is
    // not mistaken for it.
    const auto is = [&](const std::string& name) {
        return arg == name || arg.starts_with(name + "=");
    };
    std::string value;
    if (is("--orientation")) {
        taken = true;
        if (!value_of("--orientation", value))
            return std::string("--orientation needs a value: portrait or landscape");
        if (value == "portrait" || value == "landscape")
            options.landscape = value == "landscape";
        else
            return "--orientation takes portrait or landscape, not '" + value + "'";
    } else if (is("--font-size")) {
        taken = true;
        if (!value_of("--font-size", value))
            return std::string("--font-size needs a value");
        const std::string digits = ascii_width(value);
        int size = 0;
        // from_chars stops at the first character that is no digit, so the end pointer is compared
        // as well: "12pt" parses as 12 but leaves "pt" and is refused. A plain number must also be
        // among the selector's sizes, so 13 is refused too.
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        const std::vector<int> sizes = selector_numbers(kQuestionFontSizeEntries);
        if (digits.empty() || result.ec != std::errc{} ||
            result.ptr != digits.data() + digits.size() ||
            std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            return "--font-size takes a type size of " +
                   selector_choices_text(kQuestionFontSizeEntries) + " points, not '" + value + "'";
        options.question_font_size = size;
    } else if (is("--min-font-size")) {
        taken = true;
        if (!value_of("--min-font-size", value))
            return std::string("--min-font-size needs a value");
        // Matched against the selector's entries and not parsed as an integer, because the choices
        // include 10.5. A result of zero or less counts as no match, which also keeps 0 free to
        // mean "use the floor of the stage".
        request.type_floor = selector_entry_value(kTypeFloorEntries, ascii_width(value));
        if (request.type_floor <= 0)
            return "--min-font-size takes a type size of " +
                   selector_choices_text(kTypeFloorEntries) + " points, not '" + value + "'";
    } else if (arg == "--hide-answers") {
        taken = true;
        options.hide_answers = true;
    } else if (arg.starts_with("--hide-answers=")) {
        // Refused here by name; otherwise the argument would fall through as unknown and be left
        // for the command's own options.
        return std::string("--hide-answers takes no value");
    } else {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// On an error args is left as it was, but request may already hold values from earlier arguments,
// so the caller should give up on both.
std::optional<std::string> take_export_options(std::vector<std::string>& args,
                                               ExportRequest& request) {
    std::vector<std::string> rest;
    std::vector<std::string> sheet_options_seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool taken = false;
        bool used_next = false;
        // Points into args, which stays unchanged until the loop is over; null marks the last
        // argument.
        const std::string* next = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (auto error = take_sheet_option(arg, next, used_next, request, taken))
            return error;
        if (taken) {
            // Cut at "=" so that both spellings count as one option: "--font-size=12" followed by
            // "--font-size 14" is refused as given twice. Without "=" the find gives npos and the
            // whole argument is the name.
            const std::string name = arg.substr(0, arg.find('='));
            if (std::find(sheet_options_seen.begin(), sheet_options_seen.end(), name) !=
                sheet_options_seen.end())
                return name + " is given twice";
            sheet_options_seen.push_back(name);
            if (used_next)
                ++i;
            continue;
        }
        const ExportFlag* flag = nullptr;
        std::string value;
        bool has_value = false;
        // The loop goes on after a match. That is harmless, because arg stays bound to the flag
        // itself even when i has moved on to its value.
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
            // Unclaimed arguments keep their order, so an option of the command still stands
            // directly before its value.
            rest.push_back(arg);
            continue;
        }
        if (!has_value || value.empty())
            return std::string(flag->name) + " needs a file name";
        // The file is named through Qt, which would write another name for such bytes.
        if (!utf8::is_valid(value))
            return std::string(flag->name) + " needs a file name in UTF-8; the name given is not";
        // An empty path can stand for "not given yet" because empty file names were refused above.
        if (!(request.*flag->path).empty())
            return std::string(flag->name) + " is given twice";
        request.*flag->path = value;
    }
    if (!request.xls_path.empty() && request.xls_path == request.pdf_path) {
        return std::string("--xls and --pdf name the same file");
    }
    // Checked only after the loop, since the file option may come after the options that shape its
    // sheet. The first shaping option seen is the one named in the message.
    if (!request.wanted() && !sheet_options_seen.empty())
        return sheet_options_seen.front() +
               " shapes the sheet of the --xls or --pdf file; name one of them";
    args = std::move(rest);
    return std::nullopt;
}

namespace {

// A workbook's container holds a few megabytes. The first two sheets, laid out and written,
// tell what each further sheet adds: a set whose workbook would not fit is refused before
// the whole of it is laid out.
std::optional<std::string> workbook_size_problem(const std::vector<SetSheet>& sheets,
                                                 const SetLayoutOptions& layout,
                                                 const MeasurerFactory& measurer) {
    // Also lets the single worksheet through, which is exported as a set of one.
    if (sheets.size() < 3)
        return std::nullopt;  // two sheets are as much work as the set
    const std::vector<SetSheet> first_two(sheets.begin(), sheets.begin() + 2);
    std::vector<SetPage> pages = lay_out_sheet_set(first_two, layout, measurer);
    std::vector<const SheetControl*> first;
    std::vector<const SheetControl*> both;
    for (SetPage& page : pages) {
        // Named as the real export names them, so the measured workbooks hold the same tab names
        // as the final one.
        page.sheet.set_sheet_name(set_page_name(page, first_two));
        // The pages numbered 1 stand for the first sheet, however many pages it takes. Both lists
        // point into pages, which must not grow or shrink while they are in use.
        if (page.number == 1)
            first.push_back(&page.sheet);
        both.push_back(&page.sheet);
    }
    std::string error;
    const double one = static_cast<double>(xls_file_of(first, &error, xls_figure_image).size());
    const double two = static_cast<double>(xls_file_of(both, &error, xls_figure_image).size());
    // An empty result, or a second sheet that adds nothing, gives no growth to reckon with. The
    // error text is left unread here because the real write meets the same trouble and reports it.
    if (one == 0 || two <= one)
        return std::nullopt;  // the write itself says what is wrong
    // The first sheet carries the fixed cost of the container, and each further one adds the
    // difference. With 100 KB for one sheet and 180 KB for two, 30 sheets come to 100 + 29 * 80 =
    // 2420 KB.
    const double estimate = one + static_cast<double>(sheets.size() - 1) * (two - one);
    const double limit = static_cast<double>(max_compound_document_bytes());
    if (estimate <= limit)
        return std::nullopt;
    const auto megabytes = [](double bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", bytes / (1024.0 * 1024.0));
        return std::string(text);
    };
    return "the workbook of " + std::to_string(sheets.size()) + " sheets would take about " +
           megabytes(estimate) + " MB, more than the " + megabytes(limit) +
           " MB an Excel 97-2003 file holds here (fewer sheets or fewer questions fit)";
}

// Every page of the sheets, laid out as the print window lays out a set's, to the files.
int export_sheets(const std::vector<SetSheet>& sheets, bool answers_apart, bool numbered,
                  const ExportRequest& request, const std::string& command) {
    // Comes before anything of Qt or the print server is touched, so a command that only prints
    // questions pays for neither.
    if (!request.wanted())
        return 0;
    // Has to exist before the fonts and the printer's paper are asked for. As the first local it
    // is also destroyed last, after the pages and the measurer that depend on it.
    const GuiSession gui;
    const PrintServerQuestion server(command);
    SetLayoutOptions layout;
    layout.options = request.options;
    layout.answers_apart = answers_apart;
    layout.numbered = numbered;
    // Read once for the whole set, so a long export cannot show different times on its sheets.
    layout.now = heading_time(request.clock, locale_weekday_names());
    layout.paper = default_printer_paper();
    layout.print.type_floor =
        request.type_floor > 0 ? request.type_floor : default_type_floor(request.stage);
    layout.distinct = request.distinct;
    // The fonts are set up once, when the lambda is made, and every measurer it hands out is built
    // from that same set.
    const MeasurerFactory measurer = [fonts = SheetFonts()] {
        return std::make_shared<QtTextMeasurer>(fonts);
    };
    // Only the workbook has this size limit, so a PDF alone skips the trial layout.
    if (!request.xls_path.empty()) {
        if (auto problem = workbook_size_problem(sheets, layout, measurer))
            return refuse(command,
                          "cannot write the workbook " + request.xls_path + ": " + *problem);
    }
    // pages owns the laid-out controls and shown only points at them, so pages must stay alive and
    // unchanged until write_requested returns.
    std::vector<SetPage> pages = lay_out_sheet_set(sheets, layout, measurer);
    std::vector<const SheetControl*> shown;
    for (SetPage& page : pages) {
        // A single worksheet keeps the sheet name its layout gave it; only the sheets of a class
        // set are named by page.
        if (numbered)
            page.sheet.set_sheet_name(set_page_name(page, sheets));
        shown.push_back(&page.sheet);
    }

    return write_requested(shown, request, command);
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
