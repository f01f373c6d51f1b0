#pragma once
// Runs the event loop for a while, so a shown window has finished its layout, its fonts and
// its first paint before a test grabs it.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qinghe::testing {

inline void settle_events(int milliseconds) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace qinghe::testing
