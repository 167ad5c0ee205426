// The print queue device against a real CUPS server: tests/program/
// cups_device_test.sh starts one with the raw queue VR_CUPS_QUEUE (also the
// default destination) and keeps the submitted documents in
// VR_CUPS_REQUESTS. Run without them, the tests skip.
#include "platform/cups_printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using platform::CreateQueuePrinter;
using platform::PrinterDevice;
using platform::QueueExists;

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

TEST_F(CupsPrinterTest, GivenAnEnabledQueue_WhenAPrintingCloses_ThenItIsOneUtf8TextJobUnderItsTitle) {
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
  ASSERT_TRUE(Print(*printer, "Tamik Zidu — Bilan", {"par d\x82" "faut"}));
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

TEST_F(CupsPrinterTest, GivenAQueueThatRejectsJobs_WhenAPrintingCloses_ThenCloseFailsAndNothingIsQueued) {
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

TEST_F(CupsPrinterTest, GivenAStoppedQueue_WhenAPrintingIsOpenedAndClosedWithoutLines_ThenNoJobIsLeftWaiting) {
  // As the report does when the printer is found not ready after opening.
  auto printer = CreateQueuePrinter(queue_);
  const int before = NewestJob().id;
  ASSERT_TRUE(Admin(IPP_OP_PAUSE_PRINTER));
  ASSERT_TRUE(printer->Open("Tamik Zidu — Bilan"));
  EXPECT_FALSE(printer->Ready());
  printer->Close();
  EXPECT_EQ(NewestJob().id, before);
}

TEST_F(CupsPrinterTest, GivenNoQueueOfThatName_ThenItIsUnknownNeverReadyAndCannotPrint) {
  EXPECT_TRUE(QueueExists(queue_));
  EXPECT_FALSE(QueueExists("vr-no-such-queue"));
  EXPECT_FALSE(QueueExists(""));
  auto printer = CreateQueuePrinter("vr-no-such-queue");
  EXPECT_FALSE(printer->Ready());
  EXPECT_FALSE(Print(*printer, "Tamik Zidu — Bilan", {"perdu"}));
}

TEST_F(CupsPrinterTest, GivenNoOpenPrinting_ThenLinesAndCloseAreRefused) {
  auto printer = CreateQueuePrinter(queue_);
  EXPECT_FALSE(printer->WriteLine("hors impression"));
  EXPECT_FALSE(printer->Close());
}

}  // namespace
