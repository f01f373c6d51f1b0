#pragma once
// --xls FILE and --pdf FILE of `qinghe-cli drill` and `qinghe-cli generate`: the batch laid
// out as the print window lays it out (its option defaults, the heading, landscape and the
// best-fit scale of its first preview), written as the .xls export and as a PDF painted by
// the preview's own page painter.

#include <optional>
#include <string>
#include <vector>

#include "core/question_model.h"
#include "worksheet/format_now.h"
#include "worksheet/sheet_set.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe::cli {

struct ExportRequest {
    std::string xls_path;
    std::string pdf_path;
    Clock clock;  // the heading's date and time; empty: the system clock
    // What the print window's orientation, font-size and hide-answers selectors say; their
    // defaults unless --orientation, --font-size or --hide-answers is given.
    SheetOptions options{};
    // --min-font-size: the smallest type the best fit sets the questions in; 0: the floor
    // of the row's stage.
    float type_floor = 0;
    // The tab title of the row the sheets come from; empty for the drill.
    std::string stage{};
    // The set was dealt without repeats (--distinct): its sheets say so.
    bool distinct = false;

    bool wanted() const { return !xls_path.empty() || !pdf_path.empty(); }
};

// The help lines of the options that shape the files' sheets.
extern const char* const kSheetOptionsUsage;

// Takes "--xls FILE", "--xls=FILE", "--pdf FILE" and "--pdf=FILE" out of `args`, and the
// options that shape the files' sheets, leaving the command's own options; an error text
// for a missing, empty or bad value, a repeated option, one file named for both, or a sheet
// option without a file to shape.
std::optional<std::string> take_export_options(std::vector<std::string>& args,
                                               ExportRequest& request);

// Lays out `list` as the print window does on opening (on the sheet of `state.shape`, the
// form's option defaults), prepares it as the window's first preview does and writes every
// requested file. Returns 0 when all were written, else 2 after a message on stderr that
// begins with `command`.
int export_worksheet(const WorksheetList& list, const WorksheetState& state,
                     const ExportRequest& request, const std::string& command);

// The set laid out as the print window lays out each of its sheets (the form's option
// defaults, the pupil's name, the sheet's number and seed at the foot of the heading; with
// `answers_apart` the answer pages after the question pages), written as one workbook of
// one worksheet per page and as one PDF. Returns 0 when all were written, else 2.
int export_class_set(const std::vector<SetSheet>& sheets, bool answers_apart,
                     const ExportRequest& request, const std::string& command);

}  // namespace qinghe::cli
