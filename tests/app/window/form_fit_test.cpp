// The main window's form seen whole in the program's font, at any scale the tests run it
// (tests.cmake runs it at 150 % too).
#include "support/form_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"

namespace qinghe {
namespace {

TEST(MainWindowFormFit, EveryGroupShowsItsControlsInsideItsFrame) {
    QTemporaryDir folder;
    AppContext context;
    const GeneratorRegistry registry;
    QApplication::setFont(testing::program_form_font());
    MainWindow window(context, registry, folder.filePath("data/config.abc"));
    window.show();
    QApplication::processEvents();
    for (int page = 0; page < window.tabs()->count(); ++page) {
        window.tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        for (const std::string& misfit : testing::form_misfits(window.tabs()->widget(page)))
            ADD_FAILURE() << window.tabs()->tabText(page).toStdString() << ": " << misfit;
    }
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
    QApplication::setFont(QFont());
}

}  // namespace
}  // namespace qinghe
