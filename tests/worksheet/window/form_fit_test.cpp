// The print window's form seen whole in the program's font, at any scale the tests run it
// (tests.cmake runs it at 150 % too), at its first size and made smaller or larger.
#include "support/form_fit.h"

#include <QFrame>
#include <QGroupBox>

#include "window_fixture.h"

namespace qinghe::testing {
namespace {

class PrintWindowFormFit : public PrintWindowTest {};

TEST_F(PrintWindowFormFit, EveryGroupShowsItsControlsInsideItsFrameAtEverySize) {
    QApplication::setFont(program_form_font());
    pend_grade(30);
    auto window = open();
    window->show();
    QApplication::processEvents();
    for (const QSize size : {QSize(900, 750), QSize(900, 600), QSize(1200, 900)}) {
        window->resize(size);
        QApplication::processEvents();
        const std::string shown =
            std::to_string(size.width()) + "x" + std::to_string(size.height());
        for (const std::string& misfit : form_misfits(window.get()))
            ADD_FAILURE() << shown << ": " << misfit;
        // The sheet above the set's group, both above the window's lower edge.
        const QRect sheet = window->findChild<QFrame*>(QStringLiteral("外形框1"))->geometry();
        const QRect set = window->findChild<QGroupBox*>(QStringLiteral("班级套题"))->geometry();
        EXPECT_LT(sheet.bottom(), set.top()) << shown;
        EXPECT_GE(sheet.height(), 150) << shown;
        for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(window->rect().contains(child->geometry()))
                << shown << ": " << child->objectName().toStdString();
    }
    QApplication::setFont(QFont());
}

}  // namespace
}  // namespace qinghe::testing
