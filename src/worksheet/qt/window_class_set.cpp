#include "worksheet/qt/window_class_set.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QWindow>
#include <exception>

#include "worksheet/qt/sheet_painter.h"

namespace qinghe {

namespace {

constexpr int kShowProgressAfterMs = 500;

bool same_set(const SetRequest& a, const SetRequest& b) {
    return a.sheet_count() == b.sheet_count() && a.names == b.names && a.seed == b.seed;
}

bool is_user_input(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        case QEvent::Close:  // the window manager's close button, not the program's own close()
            return event.spontaneous();
        default:
            return false;
    }
}

// The progress dialog is modal only once it shows, but the work runs the event loop from
// its first step: until then the user's input would start other commands inside it. While
// the work runs only the dialog itself hears the user.
class InputForDialogOnly : public QObject {
  public:
    explicit InputForDialogOnly(const QWidget& dialog) : dialog_(dialog) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputForDialogOnly() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!is_user_input(*event))
            return false;
        if (receiver == dialog_.windowHandle())
            return false;
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        return widget == nullptr || (widget != &dialog_ && !dialog_.isAncestorOf(widget));
    }

  private:
    const QWidget& dialog_;
};

// A progress dialog that appears once the work has taken half a second.
class SetProgressDialog {
  public:
    SetProgressDialog(const QString& label, QWidget* parent)
        : dialog_(label, QStringLiteral("取消"), 0, 1, parent), hold_(dialog_) {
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
    InputForDialogOnly hold_;
};

// Marks the set at work for as long as it lives.
class Busy {
  public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    bool& flag_;
};

}  // namespace

WindowClassSet::WindowClassSet(SeededBatchMaker make_batch, std::uint64_t seed)
    : make_batch_(std::move(make_batch)), seed_(seed) {}

const std::vector<SetPage>* WindowClassSet::pages(SetRequest request,
                                                  const SetLayoutOptions& layout, QWidget* parent) {
    // Events handled while the work runs (a focus lost, a window closed) can call in
    // again; the workers read sheets_ until the work is done, so nothing is made anew.
    if (!available() || busy_)
        return nullptr;
    const Busy busy(busy_);
    refusal_.clear();
    request.seed = seed_;
    if (!made_for_ || !same_set(*made_for_, request)) {
        SetProgressDialog progress(QStringLiteral("正在生成套题……"), parent);
        std::optional<std::vector<SetSheet>> made;
        try {
            made = make_sheet_set(request, make_batch_, progress.callback());
        } catch (const BatchRefused& refused) {
            refusal_ = "班级套题没有生成：" + refused.chinese();
            return nullptr;
        } catch (const std::exception& failure) {
            refusal_ = std::string("班级套题没有生成：") + failure.what();
            return nullptr;
        }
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
