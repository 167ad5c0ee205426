// Printing to the system's print queues through CUPS. Kept out of the
// portable platform: only the program and this device's own test link it.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"

namespace platform {

// A printer that is a print queue: `queue` names it, empty for the system's
// default destination. It is ready when the queue exists, is not stopped and
// accepts jobs, asked afresh each time. One printing is one text job: the
// lines are gathered from Open to Close (UTF-8, CR LF) and submitted at
// Close under the title given to Open; a printing with no line submits
// nothing.
std::unique_ptr<PrinterDevice> CreateQueuePrinter(const std::string& queue);

// Whether the print system knows a queue of that name.
bool QueueExists(const std::string& queue);

}  // namespace platform
