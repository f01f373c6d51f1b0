// Loaded into the installed program (LD_PRELOAD) by installed_run_test.sh: once the main
// window is up, it types a value into one box as a user would and closes the window, so
// the program saves its settings on its own way out. It gives up after ten seconds.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kAttempts = 100;
constexpr int kIntervalMs = 100;

QWidget* main_window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QString::fromUtf8("青禾算盘V1.8"))
            return widget;
    }
    return nullptr;
}

void drive_when_shown() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(kIntervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, attempts = 0]() mutable {
        QWidget* window = main_window();
        auto* box =
            window ? window->findChild<QLineEdit*>(QString::fromUtf8("编辑框_最大值")) : nullptr;
        if (!box) {
            if (++attempts == kAttempts) {
                qWarning("installed-run hook: no main window with 编辑框_最大值 appeared");
                QCoreApplication::exit(3);
            }
            return;
        }
        timer->stop();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, qEnvironmentVariable("QINGHE_TYPED_VALUE", QStringLiteral("88")));
        window->close();
    });
    timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(drive_when_shown)
