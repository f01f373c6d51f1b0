#pragma once
// A print window opened non-modally over a temporary settings file, fake printers and a
// clock fixed at Thursday 5 December 2019, 14:03:09, under a Chinese locale.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/number_text.h"
#include "worksheet/printer_layer.h"
#include "worksheet/qt/print_settings_window.h"

namespace qinghe::testing {

struct PrinterCalls {
    std::vector<std::string> defaults_set;
};

class FakePrinters : public PrinterLayer {
  public:
    FakePrinters(std::vector<std::string> names, std::string current, bool accept,
                 PrinterCalls* calls)
        : names_(std::move(names)), current_(std::move(current)), accept_(accept), calls_(calls) {}
    std::vector<std::string> printer_names() override { return names_; }
    std::string default_printer() override { return current_; }
    bool set_default_printer(const std::string& name) override {
        if (calls_)
            calls_->defaults_set.push_back(name);
        return accept_;
    }

  private:
    std::vector<std::string> names_;
    std::string current_;
    bool accept_;
    PrinterCalls* calls_;
};

inline const LocalDateTime kThursday{2019, 12, 5, 14, 3, 9};

class PrintWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString settings_file() const {
        return settings_path.isEmpty() ? folder.filePath(QStringLiteral("config.abc"))
                                       : settings_path;
    }

    void pend_four_ops(int count, int per_column) {
        fill(count);
        context.state.questions_per_column = per_column;
        context.state.shape = SheetShape::drill;
        context.state.layout_pending = true;
    }
    void pend_grade(int count) {
        fill(count);
        context.state.shape = SheetShape::grade;
        context.state.layout_pending = true;
    }
    void fill(int count) {
        context.worksheet.clear();
        for (int i = 1; i <= count; ++i)
            context.worksheet.append(QuestionRecord{"", to_text(i) + "+1=", to_text(i + 1), ""});
        context.state.question_count = count;
    }

    std::unique_ptr<PrintSettingsWindow> open(std::vector<std::string> printers = {},
                                              std::string current = {}, bool accept = true) {
        PrintWindowServices services;
        services.printers =
            std::make_unique<FakePrinters>(std::move(printers), std::move(current), accept, &calls);
        services.clock = fixed_clock(kThursday);
        services.records_base = folder.path();
        services.open_file = [this](const QString& path) {
            opened.push_back(path);
            return opens;
        };
        services.batch_maker = batch_maker;
        services.counted_batch_maker = counted_batch_maker;
        services.set_seed = 8812734;
        auto window =
            std::make_unique<PrintSettingsWindow>(context, settings_file(), std::move(services));
        wait_for_printers(*window);
        return window;
    }

    // The printers are asked for away from the window's thread; the fakes answer at once.
    static void wait_for_printers(const PrintSettingsWindow& window) {
        while (!window.printers_listed())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
    }

    template <typename T>
    static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir folder;
    QString settings_path;  // where the window keeps its settings; empty: in `folder`
    AppContext context;
    PrinterCalls calls;
    QStringList opened;                     // the exported files handed to an application
    SeededBatchMaker batch_maker;           // how the window makes a class set; empty: it cannot
    CountedBatchMaker counted_batch_maker;  // 题量; empty: the kind counts its own
    bool opens = true;                      // whether one took them
};

// Runs `inspect` on the first application-modal widget that appears, then closes it.
inline void when_modal_appears(std::function<void(QWidget*)> inspect) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            inspect(modal);
            modal->close();
        }
    });
    timer->start(10);
}

}  // namespace qinghe::testing
