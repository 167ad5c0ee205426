#include "platform/devices/cups_printer.h"

#include <cups/cups.h>

#include <cstring>

namespace platform {

namespace {

// The printer-state of a stopped queue (IPP: idle 3, processing 4, stopped 5).
constexpr int kQueueStopped = 5;

// Every wait that outlasts the bound gives up at once.
int GiveUp(http_t*, void*) { return 0; }

// No password is ever asked for on the terminal: the job is refused instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// One connection to the print server, each wait on it bounded by
// kPrintServerWaitMs; null when the server cannot be reached in that time.
class Connection {
 public:
  Connection() {
    cupsSetPasswordCB2(NoPassword, nullptr);
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         kPrintServerWaitMs, nullptr);
    if (http_) httpSetTimeout(http_, kPrintServerWaitMs / 1000.0, GiveUp, nullptr);
  }
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* get() const { return http_; }

 private:
  http_t* http_ = nullptr;
};

struct QueueAnswer {
  QueueLookup lookup = QueueLookup::kUnreachable;
  std::string name;    // the queue's name (the default one's, when asked for it)
  bool ready = false;  // not stopped, accepting jobs
};

// Asks the server about `queue` (empty: the default destination).
QueueAnswer AskQueue(http_t* http, const std::string& queue) {
  QueueAnswer answer;
  if (!http) return answer;
  answer.name = queue;
  if (queue.empty()) {
    const char* name = cupsGetDefault2(http);
    if (!name) {
      if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) answer.lookup = QueueLookup::kUnknown;
      return answer;
    }
    answer.name = name;
    // A default of the user's options may name an instance: "queue/instance".
    answer.name = answer.name.substr(0, answer.name.find('/'));
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                   "/printers/%s", answer.name.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kAttributes[] = {"printer-state", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                kAttributes);
  ipp_t* response = cupsDoRequest(http, request, "/");
  const ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    answer.lookup = QueueLookup::kUnknown;
  } else if (response && status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    answer.lookup = QueueLookup::kFound;
    // A value the server did not give is no reason to refuse; a refused job
    // still fails at Close.
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    answer.ready = !(state && ippGetInteger(state, 0) == kQueueStopped) &&
                   !(accepting && !ippGetBoolean(accepting, 0));
  }
  ippDelete(response);
  return answer;
}

class QueuePrinter final : public GatheringPrinter {
 public:
  explicit QueuePrinter(std::string queue) : queue_(std::move(queue)) {}

  bool Ready() override {
    // During a printing its lines wait in memory: the server is asked again
    // when they are submitted at Close.
    if (Printing()) return true;
    Connection connection;
    return AskQueue(connection.get(), queue_).ready;
  }

 private:
  // Sends the printing as one text job; false, with the job cancelled, when
  // any step is refused or not answered in time. A printing with no line
  // submits nothing.
  bool Deliver(const std::string& title, const std::string& text) override {
    if (text.empty()) return true;
    Connection connection;
    http_t* http = connection.get();
    const QueueAnswer queue = AskQueue(http, queue_);
    // A stopped queue would hold the job: the pupil is told instead.
    if (queue.lookup != QueueLookup::kFound || !queue.ready) return false;
    const char* name = queue.name.c_str();
    const int job = cupsCreateJob(http, name, title.c_str(), 0, nullptr);
    if (job == 0) return false;
    bool ok =
        cupsStartDocument(http, name, job, "document", CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
    if (ok) {
      ok = cupsWriteRequestData(http, text.data(), text.size()) == HTTP_STATUS_CONTINUE;
      // The document is ended in every case: the request must be read back.
      const ipp_status_t finished = cupsFinishDocument(http, name);
      ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }
    if (!ok) cupsCancelJob2(http, name, job, 0);
    return ok;
  }

  std::string queue_;
};

}  // namespace

std::unique_ptr<PrinterDevice> CreateQueuePrinter(const std::string& queue) {
  return std::make_unique<QueuePrinter>(queue);
}

QueueLookup LookUpQueue(const std::string& queue) {
  if (queue.empty()) return QueueLookup::kUnknown;
  Connection connection;
  return AskQueue(connection.get(), queue).lookup;
}

std::unique_ptr<PrinterDevice> CreateOptionPrinter(const std::string& value, std::string& error,
                                                   std::string& warning) {
  warning.clear();
  const PrinterTarget target = ParsePrinterTarget(value);
  if (target.file) {
    std::string why;
    if (!CheckPrinterFile(target.name, why)) {
      error = "--printer " + value + " : " + why;
      return nullptr;
    }
    return CreateFilePrinter(target.name);
  }
  const std::string asFile = " (un fichier s'écrit file:" + value + " ou ./" + value + ")";
  switch (LookUpQueue(target.name)) {
    case QueueLookup::kUnknown:
      error =
          "--printer " + value + " : le serveur d'impression ne connaît pas cette file" + asFile;
      return nullptr;
    case QueueLookup::kUnreachable:
      warning = "--printer " + value +
                " : le serveur d'impression ne répond pas ; il sera demandé à chaque impression" +
                asFile;
      break;
    case QueueLookup::kFound:
      break;
  }
  return CreateQueuePrinter(target.name);
}

}  // namespace platform
