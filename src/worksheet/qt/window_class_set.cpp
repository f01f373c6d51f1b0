#include "worksheet/qt/window_class_set.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "worksheet/qt/sheet_painter.h"

namespace qinghe {

namespace {

constexpr int kShowProgressAfterMs = 500;

bool same_set(const SetRequest& a, const SetRequest& b) {
    return a.sheet_count() == b.sheet_count() && a.names == b.names && a.seed == b.seed;
}

// A progress dialog that appears once the work has taken half a second.
class SetProgressDialog {
  public:
    SetProgressDialog(const QString& label, QWidget* parent)
        : dialog_(label, QStringLiteral("取消"), 0, 1, parent) {
        dialog_.setObjectName(QStringLiteral("套题进度"));
        dialog_.setWindowTitle(QStringLiteral("班级套题"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(kShowProgressAfterMs);
        dialog_.setAutoReset(false);
    }
    SetProgress callback() {
        return [this](int done, int total) {
            dialog_.setMaximum(total);
            dialog_.setValue(done);
            QCoreApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

  private:
    QProgressDialog dialog_;
};

}  // namespace

WindowClassSet::WindowClassSet(SeededBatchMaker make_batch, std::uint64_t seed)
    : make_batch_(std::move(make_batch)), seed_(seed) {}

const std::vector<SetPage>* WindowClassSet::pages(SetRequest request,
                                                  const SetLayoutOptions& layout, QWidget* parent) {
    if (!available())
        return nullptr;
    request.seed = seed_;
    if (!made_for_ || !same_set(*made_for_, request)) {
        SetProgressDialog progress(QStringLiteral("正在生成套题……"), parent);
        std::optional<std::vector<SetSheet>> made =
            make_sheet_set(request, make_batch_, progress.callback());
        if (!made)
            return nullptr;
        sheets_ = std::move(*made);
        made_for_ = request;
    }
    // Laid out at every command: the options and print settings are read as they are now.
    {
        SetProgressDialog progress(QStringLiteral("正在排版套题……"), parent);
        std::vector<SetPage> laid_out = lay_out_sheet_set(
            sheets_, layout,
            [fonts = SheetFonts()] { return std::make_shared<QtTextMeasurer>(fonts); },
            progress.callback());
        if (laid_out.empty())
            return nullptr;
        pages_ = std::move(laid_out);
        for (SetPage& page : pages_)
            page.sheet.set_sheet_name(set_page_name(page, sheets_));
    }
    return &pages_;
}

}  // namespace qinghe
