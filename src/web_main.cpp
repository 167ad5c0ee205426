// Entry of the browser version: the options come from the page's address
// (?seed=N is --seed N), the screen is the page's canvas, printings go to
// the browser's print dialog, and the results to the learning platform the
// page is played in (none: nowhere). The program itself is the same as in a
// window.
#include <memory>
#include <string>

#include "platform/backends/web/web_backend.h"
#include "platform/devices/results/scorm_results.h"
#include "platform/run_setup.h"
#include "shell/program.h"

int main() {
  using namespace platform;
  // The page is taken first: it shows why a run it asked for was refused.
  std::unique_ptr<Backend> page = CreateWebBackend();
  // The results go to the learning platform the page is played in, if any.
  const RunDevices devices{
      [](const Options&, std::string&, std::string&) { return CreateWebPrinter(); },
      [&page](const Options&, const LocalTime&, std::string&) { return std::move(page); },
      // The page says the words itself, through the pupil's screen reader.
      nullptr,
      [](const Options&) -> std::unique_ptr<ResultsDevice> {
        std::unique_ptr<LearningPlatformLink> link = FindLearningPlatform();
        return link ? CreateScormResults(std::move(link)) : nullptr;
      }};
  PreparedRun run = PrepareRun(WebPageArguments(), devices);
  const int status = run.backend ? RunProgramOn(*run.backend, std::move(run.config)) : run.status;
  WebProgramEnded(status, run.message);
  return status;
}
