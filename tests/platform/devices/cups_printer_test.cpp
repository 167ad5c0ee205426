// The print queue device against a real CUPS server: tests/program/
// cups_device_test.sh starts one with the raw queue VR_CUPS_QUEUE (also the
// default destination) and keeps the submitted documents in
// VR_CUPS_REQUESTS. Run without them, the tests skip.
#include "platform/devices/cups_printer.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using platform::CreateQueuePrinter;
using platform::LookUpQueue;
using platform::PrinterDevice;
using platform::QueueLookup;

// The newest job of the queue (all states), or id 0 when there is none.
struct Job {
  int id = 0;
  std::string title;
  std::string format;
};

class CupsPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* queue = std::getenv("VR_CUPS_QUEUE");
    const char* requests = std::getenv("VR_CUPS_REQUESTS");
    if (!queue || !requests || !std::getenv("CUPS_SERVER"))
      GTEST_SKIP() << "no test print server (run through tests/program/cups_device_test.sh)";
    queue_ = queue;
    requests_ = requests;
    // Every test starts from a queue that is enabled and accepts jobs.
    ASSERT_TRUE(Admin(IPP_OP_RESUME_PRINTER));
    ASSERT_TRUE(Admin(IPP_OP_CUPS_ACCEPT_JOBS));
  }

  // Sends an administration operation on the queue to the server.
  bool Admin(ipp_op_t op) {
    ipp_t* request = ippNewRequest(op);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue_.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  }

  Job NewestJob() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue_.c_str(), 0, CUPS_WHICHJOBS_ALL);
    Job newest;
    for (int i = 0; i < count; ++i) {
      if (jobs[i].id > newest.id) {
        newest.id = jobs[i].id;
        newest.title = jobs[i].title ? jobs[i].title : "";
        newest.format = jobs[i].format ? jobs[i].format : "";
      }
    }
    cupsFreeJobs(count, jobs);
    return newest;
  }

  // The document a job submitted, as the server keeps it.
  std::string Document(int job) {
    char name[32];
    std::snprintf(name, sizeof name, "/d%05d-001", job);
    std::ifstream in(requests_ + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static bool Print(PrinterDevice& printer, const std::string& title,
                    std::initializer_list<std::string> lines) {
    if (!printer.Open(title)) return false;
    for (const std::string& line : lines)
      if (!printer.WriteLine(line)) return false;
    return printer.Close();
  }

  std::string queue_;
  std::string requests_;
};

TEST_F(CupsPrinterTest,
       GivenAnEnabledQueue_WhenAPrintingCloses_ThenItIsOneUtf8TextJobUnderItsTitle) {
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  // When: code page 437 lines, with é (0x82), box drawing (0xC9 0xCD 0xBB)
  // and a blank line.
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Bilan",
                    {"  Tamik Zidu", "\xC9\xCD\xBB r\x82ussite", "", "Taux global :"}));
  // Then: one new job, text, titled as given, holding the lines in UTF-8
  // with CR LF.
  const Job job = NewestJob();
  ASSERT_EQ(job.id, before + 1);
  EXPECT_EQ(job.title, "Tamik Zidu — Bilan");
  EXPECT_EQ(job.format, "text/plain");
  EXPECT_EQ(Document(job.id), "  Tamik Zidu\r\n╔═╗ réussite\r\n\r\nTaux global :\r\n");
}

TEST_F(CupsPrinterTest, GivenTwoPrintings_WhenEachCloses_ThenEachIsItsOwnJobWithOnlyItsLines) {
  auto printer = CreateQueuePrinter(queue_);
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Bilan", {"premier"}));
  const Job first = NewestJob();
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Informations", {"second", "fin"}));
  const Job second = NewestJob();
  ASSERT_EQ(second.id, first.id + 1);
  EXPECT_EQ(Document(first.id), "premier\r\n");
  EXPECT_EQ(Document(second.id), "second\r\nfin\r\n");
  EXPECT_EQ(second.title, "Tamik Zidu — Informations");
}

TEST_F(CupsPrinterTest, GivenNoQueueName_WhenPrinting_ThenTheDefaultDestinationGetsTheJob) {
  auto printer = CreateQueuePrinter("");
  EXPECT_TRUE(printer->Ready());
  const int before = NewestJob().id;
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Bilan",
                    {"par d\x82"
                     "faut"}));
  const Job job = NewestJob();
  ASSERT_EQ(job.id, before + 1);
  EXPECT_EQ(Document(job.id), "par défaut\r\n");
}

// Readiness follows the queue's state as it is at each call: the pupil may
// mend the printer and try again.
TEST_F(CupsPrinterTest, GivenTheQueueChangesState_WhenAskedEachTime_ThenReadyFollowsIt) {
  auto printer = CreateQueuePrinter(queue_);
  struct Step {
    ipp_op_t op;
    bool ready;
    const char* what;
  };
  const Step steps[] = {
      {IPP_OP_PAUSE_PRINTER, false, "stopped"},
      {IPP_OP_RESUME_PRINTER, true, "enabled again"},
      {IPP_OP_CUPS_REJECT_JOBS, false, "rejecting jobs"},
      {IPP_OP_CUPS_ACCEPT_JOBS, true, "accepting again"},
  };
  EXPECT_TRUE(printer->Ready());
  for (const Step& step : steps) {
    ASSERT_TRUE(Admin(step.op)) << step.what;
    EXPECT_EQ(printer->Ready(), step.ready) << step.what;
  }
}

TEST_F(CupsPrinterTest,
       GivenAQueueThatRejectsJobs_WhenAPrintingCloses_ThenCloseFailsAndNothingIsQueued) {
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  ASSERT_TRUE(Admin(IPP_OP_CUPS_REJECT_JOBS));
  EXPECT_FALSE(Print(*printer, "Tamik Zidu — Bilan", {"refus\x82"}));
  ASSERT_TRUE(Admin(IPP_OP_CUPS_ACCEPT_JOBS));
  EXPECT_EQ(NewestJob().id, before);
  // Then the same device prints again once the queue accepts jobs.
  EXPECT_TRUE(Print(*printer, "Tamik Zidu — Bilan", {"accept\x82"}));
  EXPECT_EQ(Document(NewestJob().id), "accepté\r\n");
}

TEST_F(CupsPrinterTest,
       GivenAStoppedQueue_WhenAPrintingIsOpenedAndClosedWithoutLines_ThenNoJobIsLeftWaiting) {
  // As the report does when the printer is found not ready after opening.
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  ASSERT_TRUE(Admin(IPP_OP_PAUSE_PRINTER));
  ASSERT_TRUE(printer->Open("Tamik Zidu — Bilan"));
  printer->Close();
  EXPECT_EQ(NewestJob().id, before);
}

// A queue stopped after the printing began: the job is not left held on
// the queue, the printing fails, and once the queue is enabled the same
// device prints it.
TEST_F(CupsPrinterTest,
       GivenAQueueStoppedDuringAPrinting_WhenItCloses_ThenItFailsAndNothingIsQueued) {
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  ASSERT_TRUE(printer->Ready());
  ASSERT_TRUE(printer->Open("Tamik Zidu — Bilan"));
  ASSERT_TRUE(printer->WriteLine("arr\x88t"));
  ASSERT_TRUE(Admin(IPP_OP_PAUSE_PRINTER));
  EXPECT_FALSE(printer->Close());
  EXPECT_EQ(NewestJob().id, before);
  ASSERT_TRUE(Admin(IPP_OP_RESUME_PRINTER));
  EXPECT_TRUE(Print(*printer, "Tamik Zidu — Bilan", {"repris"}));
  EXPECT_EQ(Document(NewestJob().id), "repris\r\n");
}

TEST_F(CupsPrinterTest, GivenNoQueueOfThatName_ThenItIsUnknownNeverReadyAndCannotPrint) {
  EXPECT_EQ(LookUpQueue(queue_), QueueLookup::kFound);
  EXPECT_EQ(LookUpQueue("vr-no-such-queue"), QueueLookup::kUnknown);
  EXPECT_EQ(LookUpQueue(""), QueueLookup::kUnknown);
  auto printer = CreateQueuePrinter("vr-no-such-queue");
  EXPECT_FALSE(printer->Ready());
  EXPECT_FALSE(Print(*printer, "Tamik Zidu — Bilan", {"perdu"}));
}

// A server that stops answering (its process stopped): the queue is not
// ready and a printing fails, each within the bound; once it answers
// again, the same device is ready and prints, as Enter in the problem box
// then finds.
TEST_F(CupsPrinterTest, GivenTheServerStopsAnswering_WhenItAnswersAgain_ThenTheSameDevicePrints) {
  const char* pid = std::getenv("VR_CUPS_PID");
  if (!pid) GTEST_SKIP() << "the server's process is not known";
  const pid_t server = static_cast<pid_t>(std::atoi(pid));
  using Clock = std::chrono::steady_clock;
  const auto limit = std::chrono::milliseconds(platform::kPrintServerWaitMs + 3000);
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  ASSERT_EQ(kill(server, SIGSTOP), 0);
  auto start = Clock::now();
  const bool readyWhileStopped = printer->Ready();
  const auto readyTook = Clock::now() - start;
  start = Clock::now();
  const bool printedWhileStopped = Print(*printer, "Tamik Zidu — Bilan", {"perdu"});
  const auto printTook = Clock::now() - start;
  ASSERT_EQ(kill(server, SIGCONT), 0);
  EXPECT_FALSE(readyWhileStopped);
  EXPECT_LT(readyTook, limit);
  EXPECT_FALSE(printedWhileStopped);
  EXPECT_LT(printTook, limit);
  EXPECT_TRUE(printer->Ready());
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Bilan", {"repris"}));
  const Job job = NewestJob();
  EXPECT_EQ(job.id, before + 1);  // nothing of the printing that failed
  EXPECT_EQ(Document(job.id), "repris\r\n");
}

// --printer with the server answering: a known queue is taken, a mistyped
// one refused, without anything written anywhere.
TEST_F(CupsPrinterTest, GivenTheServerAnswers_WhenTheOptionNamesAQueue_ThenAnUnknownOneIsRefused) {
  struct Case {
    std::string value;
    bool taken;
    const char* error;  // a piece of the reason when refused
  };
  const Case cases[] = {
      {queue_, true, ""},
      {queue_ + "x", false, "ne connaît pas cette file"},
      {"file:", false, "vide"},
  };
  for (const Case& c : cases) {
    std::string error, warning;
    auto printer = platform::CreateOptionPrinter(c.value, error, warning);
    EXPECT_EQ(printer != nullptr, c.taken) << c.value;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.value << ": " << error;
    EXPECT_EQ(warning, "") << c.value;
  }
  EXPECT_FALSE(std::ifstream(queue_ + "x").good());  // no stray file
}

TEST_F(CupsPrinterTest, GivenNoOpenPrinting_ThenLinesAndCloseAreRefused) {
  auto printer = CreateQueuePrinter(queue_);
  EXPECT_FALSE(printer->WriteLine("hors impression"));
  EXPECT_FALSE(printer->Close());
}

// A print server that cannot be reached, or that takes the connection and
// never answers (a server stopped or hung): every question gives up within
// the bound, the queue is not ready and a printing fails. These need no
// test server: the test stands in for it.
class UnansweringServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener_, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
  }
  void TearDown() override {
    cupsSetServer(nullptr);
    if (listener_ >= 0) close(listener_);
  }
  // Points the print system at the test's socket: listening (connections
  // are taken by the system and never answered) or not (refused).
  void Serve(bool listening) {
    if (listening) {
      ASSERT_EQ(listen(listener_, 8), 0);
    }
    cupsSetServer(("127.0.0.1:" + std::to_string(port_)).c_str());
  }

  int listener_ = -1;
  int port_ = 0;
};

TEST_F(UnansweringServerTest, GivenNoAnswer_WhenAsked_ThenEachQuestionGivesUpWithinTheBound) {
  using Clock = std::chrono::steady_clock;
  // The longest one step may take: the bound, and some slack for a busy
  // machine. Without a bound a hung server holds each question for a minute.
  const auto limit = std::chrono::milliseconds(platform::kPrintServerWaitMs + 3000);
  struct Case {
    const char* what;
    bool listening;
  };
  const Case cases[] = {{"a server that never answers", true}, {"no server listening", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Serve(c.listening);
    auto start = Clock::now();
    EXPECT_EQ(LookUpQueue("vrtest"), QueueLookup::kUnreachable);
    EXPECT_LT(Clock::now() - start, limit);

    auto printer = CreateQueuePrinter("vrtest");
    start = Clock::now();
    EXPECT_FALSE(printer->Ready());
    EXPECT_LT(Clock::now() - start, limit);

    ASSERT_TRUE(printer->Open("Tamik Zidu — Bilan"));
    ASSERT_TRUE(printer->WriteLine("jamais"));
    start = Clock::now();
    EXPECT_FALSE(printer->Close());
    EXPECT_LT(Clock::now() - start, limit);

    // As --printer: the queue is kept, with a warning, never taken for a file.
    std::string error, warning;
    EXPECT_NE(platform::CreateOptionPrinter("vrtest", error, warning), nullptr);
    EXPECT_NE(warning.find("ne répond pas"), std::string::npos) << warning;
    EXPECT_FALSE(std::ifstream("vrtest").good());
  }
}

}  // namespace
