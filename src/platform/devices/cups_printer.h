// Printing to the system's print queues through CUPS. Kept out of the
// portable platform: only the program and this device's own test link it.
#pragma once

#include <memory>
#include <string>

#include "platform/devices/printer.h"

namespace platform {

// How long the print server is waited for at each step of a question or of
// a job (connecting, each answer, each part of the document taken; the
// print library may add up to a second): a server that does not answer
// within it makes the printer not ready, and the pupil sees the problem.
constexpr int kPrintServerWaitMs = 2000;

// A printer that is a print queue: `queue` names it, empty for the system's
// default destination. It is ready when the server answers that the queue
// exists, is not stopped and accepts jobs, asked afresh before each
// printing. One printing is one text job: the lines are gathered from Open
// to Close (UTF-8, CR LF) and submitted at Close under the title given to
// Open; a printing with no line submits nothing.
std::unique_ptr<PrinterDevice> CreateQueuePrinter(const std::string& queue);

// What the print server says of a queue name.
enum class QueueLookup {
  kFound,       // the server has that queue
  kUnknown,     // the server answered: no such queue
  kUnreachable  // no answer in time, or no server to ask
};
QueueLookup LookUpQueue(const std::string& queue);

// The printer the value of --printer names (ParsePrinterTarget): a file
// that CheckPrinterFile accepts, or a queue the server knows. A queue whose
// server does not answer now is kept, with `warning` saying so: each
// printing then shows the printer problem until the server answers. Null,
// with `error`, when the value is refused: a file that cannot take
// printings, or a queue the server does not know (a mistyped name).
std::unique_ptr<PrinterDevice> CreateOptionPrinter(const std::string& value, std::string& error,
                                                   std::string& warning);

}  // namespace platform
