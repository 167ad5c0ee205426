// Entry of the browser version: the options come from the page's address
// (?seed=N is --seed N), the screen is the page's canvas, and printings go to
// the browser's print dialog. The program itself is the same as in a window.
#include <iostream>
#include <memory>

#include "platform/options.h"
#include "platform/platform.h"
#include "platform/backends/web_backend.h"
#include "shell/program.h"

int main() {
  using namespace platform;
  std::vector<std::string> args = WebPageArguments();
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Options options;
  std::string error;
  std::unique_ptr<Backend> backend = CreateWebBackend();
  if (!ParseOptions(static_cast<int>(args.size()), argv.data(), options, error)) {
    std::cerr << "vuridi-rezuruz: " << error << "\n";
    WebProgramEnded(2, error);
    return 2;
  }

  PlatformConfig config;
  config.noMouse = options.noMouse;
  config.seedGiven = options.seedGiven;
  config.seed = options.seed;
  config.printer = CreateWebPrinter();

  const int status = RunProgramOn(*backend, std::move(config));
  WebProgramEnded(status, "");
  return status;
}
