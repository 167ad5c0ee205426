#include "platform/cups_printer.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

namespace platform {

namespace {

// The printer-state of a stopped queue (IPP: idle 3, processing 4, stopped 5).
constexpr int kQueueStopped = 5;

// The destination `queue` names (empty: the default one), or null. The
// caller frees it with cupsFreeDests.
cups_dest_t* FindDestination(const std::string& queue) {
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(),
                          nullptr);
}

class QueuePrinter : public PrinterDevice {
 public:
  explicit QueuePrinter(std::string queue) : queue_(std::move(queue)) {}

  bool Ready() override {
    cups_dest_t* dest = FindDestination(queue_);
    if (!dest) return false;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A value the server did not give is no reason to refuse; a refused job
    // still fails at Close.
    const bool ready = !(state && std::atoi(state) == kQueueStopped) &&
                       !(accepting && std::strcmp(accepting, "false") == 0);
    cupsFreeDests(1, dest);
    return ready;
  }

  bool Open(const std::string& title) override {
    title_ = title;
    text_.clear();
    open_ = true;
    return true;
  }

  bool WriteLine(const std::string& cp437) override {
    if (!open_) return false;
    text_ += Cp437ToUtf8(cp437);
    text_ += "\r\n";
    return true;
  }

  bool Close() override {
    if (!open_) return false;
    open_ = false;
    const bool ok = text_.empty() || Submit();
    text_.clear();
    return ok;
  }

 private:
  // Sends the gathered text as one job; false, with the job cancelled, when
  // any step is refused.
  bool Submit() {
    cups_dest_t* dest = FindDestination(queue_);
    if (!dest) return false;
    const std::string name = dest->name;
    cupsFreeDests(1, dest);

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title_.c_str(), 0, nullptr);
    if (job == 0) return false;
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, "document",
                                CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
    if (ok) {
      ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, text_.data(), text_.size()) ==
           HTTP_STATUS_CONTINUE;
      // The document is ended in every case: the request must be read back.
      const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
      ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }
    if (!ok) cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
    return ok;
  }

  std::string queue_;
  std::string title_;
  std::string text_;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<PrinterDevice> CreateQueuePrinter(const std::string& queue) {
  return std::make_unique<QueuePrinter>(queue);
}

bool QueueExists(const std::string& queue) {
  if (queue.empty()) return false;
  cups_dest_t* dest = FindDestination(queue);
  if (!dest) return false;
  cupsFreeDests(1, dest);
  return true;
}

}  // namespace platform
