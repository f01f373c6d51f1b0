/*
 * Paints the sheets into a PDF held in memory, then hands its bytes to a StagedFile in one write;
 * one entry point also commits that file, the other leaves the commit to its caller.
 */
#include "worksheet/qt/pdf_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>
#include <string_view>

#include "worksheet/qt/print_commands.h"
#include "worksheet/sheet_control.h"
#include "worksheet/staged_file.h"

namespace qinghe {

std::optional<std::string> write_sheets_pdf(const std::vector<const SheetControl*>& sheets,
                                            const std::string& path) {
    StagedFile file(path);
    std::string error = stage_sheets_pdf(sheets, file);
    if (error.empty())
        error = file.commit();
    if (!error.empty())
        return error;
    return std::nullopt;
}

std::string stage_sheets_pdf(const std::vector<const SheetControl*>& sheets, StagedFile& file) {
    if (sheets.empty())
        return "there is no worksheet to write";
    QByteArray bytes;
    {
        // Declared in this order so the writer is destroyed before the buffer it writes to, and
        // both before `bytes` is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("青禾算盘"));
        writer.setTitle(QString::fromStdString(sheets.front()->cell_text(1, 1)));
        // Also fails when one sheet has no pages; `file` has received nothing by then.
        if (!paint_sheet_pages(sheets, writer))
            return "the pages could not be painted";
    }
    return file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace qinghe
