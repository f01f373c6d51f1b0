#pragma once
// What the Tab key and a screen reader meet in a window: every control Tab can reach, on
// every tab page (hidden pages included), in focus-chain order, with its accessible name;
// and the check that the order reads as the page does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <vector>

namespace qinghe::testing {

struct FocusStop {
    QWidget* widget;
    QString name;  // what a screen reader announces
};

inline QString accessible_name(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Shown, or on a tab page that is merely not the current one.
inline bool shown_on_its_page(QWidget* widget, QWidget* window) {
    for (QWidget* up = widget; up && up != window; up = up->parentWidget()) {
        if (up->isHidden() && !qobject_cast<QStackedWidget*>(up->parentWidget()))
            return false;
    }
    return true;
}

inline std::vector<FocusStop> focus_stops(QWidget* window) {
    std::vector<FocusStop> stops;
    QSet<QWidget*> seen;
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (seen.contains(widget))
            break;
        seen.insert(widget);
        // A widget that hands its focus to another (a tab control to its tab bar) is no stop.
        if (!window->isAncestorOf(widget) || widget->focusProxy() || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus) || !shown_on_its_page(widget, window)) {
            continue;
        }
        stops.push_back({widget, accessible_name(widget)});
    }
    return stops;
}

inline QString describe(const FocusStop& stop) {
    return stop.widget->objectName() + QStringLiteral(" \"") + stop.name + u'"';
}

// Every stop has a name of its own.
inline void expect_distinct_names(const std::vector<FocusStop>& stops) {
    QSet<QString> names;
    for (const FocusStop& stop : stops) {
        EXPECT_FALSE(stop.name.trimmed().isEmpty()) << describe(stop).toStdString();
        EXPECT_FALSE(names.contains(stop.name)) << "twice: " << describe(stop).toStdString();
        names.insert(stop.name);
    }
}

// Consecutive stops read as the page does: of the two children of their nearest common
// container that hold them, the first lies in an earlier line (more than `line` pixels
// higher) or in the same line further left; on a stack of tab pages, an earlier page.
inline void expect_reading_order(const std::vector<FocusStop>& stops, int line = 8) {
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget* a = stops[i - 1].widget;
        QWidget* b = stops[i].widget;
        QWidget* common = a->parentWidget();
        while (common && !common->isAncestorOf(b))
            common = common->parentWidget();
        ASSERT_NE(common, nullptr);
        auto child_towards = [common](QWidget* widget) {
            while (widget->parentWidget() != common)
                widget = widget->parentWidget();
            return widget;
        };
        QWidget* first = child_towards(a);
        QWidget* second = child_towards(b);
        const std::string pair =
            (describe(stops[i - 1]) + QStringLiteral(" before ") + describe(stops[i]))
                .toStdString();
        if (auto* pages = qobject_cast<QStackedWidget*>(common)) {
            EXPECT_LT(pages->indexOf(first), pages->indexOf(second)) << pair;
            continue;
        }
        const QRect p = first->geometry();
        const QRect q = second->geometry();
        const bool earlier_line = p.top() + line < q.top();
        const bool same_line_left = std::abs(p.top() - q.top()) <= line && p.left() < q.left();
        EXPECT_TRUE(earlier_line || same_line_left) << pair;
    }
}

}  // namespace qinghe::testing
