/*
 * Asks for the printer names and the default printer on a worker thread, then posts both to the
 * receiver's thread; the destructor joins, so the captured layer must stay alive until then.
 */
#include "worksheet/qt/printer_lookup.h"

#include <QMetaObject>
#include <utility>

#include "worksheet/qt/cups_printer_layer.h"

namespace qinghe {

PrinterLookup::PrinterLookup(PrinterLayer& printers, QObject* receiver,
                             std::function<void(const PrinterList&)> done) {
    thread_ = std::thread(
        [&printers, receiver, done = std::move(done), same_server = print_server_of_this_thread()] {
            same_server();
            PrinterList list;
            {
                // One bounded question to the server covers both lists when it is silent.
                const PrintServerFence fence;
                list.names = printers.printer_names();
                list.default_name = printers.default_printer();
            }
            // Queued, so `done` runs from the receiver's event loop and not on this worker.
            QMetaObject::invokeMethod(
                receiver, [done, list = std::move(list)] { done(list); }, Qt::QueuedConnection);
        });
}

PrinterLookup::~PrinterLookup() {
    thread_.join();
}

}  // namespace qinghe
