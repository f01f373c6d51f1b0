#include "worksheet/qt/pdf_export.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include "worksheet/output_file.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/sheet_control.h"

namespace qinghe {

std::optional<std::string> write_sheets_pdf(const std::vector<const SheetControl*>& sheets,
                                            const std::string& path) {
    if (sheets.empty())
        return std::string("there is no worksheet to write");
    if (names_non_regular_file(path))
        return std::string("it is not a regular file, so it was left as it is");
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("青禾算盘"));
        writer.setTitle(QString::fromStdString(sheets.front()->cell_text(1, 1)));
        if (!paint_sheet_pages(sheets, writer)) {
            file.cancelWriting();
            return std::string("the pages could not be painted");
        }
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace qinghe
