#pragma once
// Whether a window's fixed-position form is seen whole: every group box inside its parent,
// every control of a group inside the group's frame and clear of its caption, as the
// widget style draws them.

#include <QFont>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <string>
#include <vector>

namespace qinghe::testing {

// The program's form face (app/main.cpp), which the forms are laid out for.
inline QFont program_form_font() {
    QFont face(QStringLiteral("Noto Sans Mono CJK SC"));
    face.setStyleHint(QFont::TypeWriter);
    face.setPixelSize(12);
    return face;
}

inline QStyleOptionGroupBox group_box_option(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.state |= QStyle::State_Enabled;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

// One line per misfit, naming the control and the frame it leaves; empty when all fit.
inline std::vector<std::string> form_misfits(const QWidget* window) {
    std::vector<std::string> misfits;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                         : w->objectName().toStdString();
    };
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        const QWidget* parent = box->parentWidget();
        if (!parent->rect().contains(box->geometry()))
            misfits.push_back(name(box) + " leaves " + name(parent) + " (" +
                              std::to_string(box->geometry().bottom()) + " of " +
                              std::to_string(parent->height()) + ")");
        // Below the caption and inside the frame's line: the style's contents of the box.
        const QStyleOptionGroupBox option = group_box_option(box);
        const QRect contents = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxContents, box);
        for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !contents.contains(control->geometry()))
                misfits.push_back(name(control) + " (" + std::to_string(control->y()) +
                                  ") crosses the caption or frame of " + name(box) + " (" +
                                  std::to_string(contents.top()) + " to " +
                                  std::to_string(contents.bottom()) + ")");
        }
    }
    return misfits;
}

}  // namespace qinghe::testing
