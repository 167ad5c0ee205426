// The browser backend: the page's canvas showing the 640×350 picture at 4:3,
// the keyboard and pointer (mouse or touch) as DOS codes, the page's clock,
// a square wave through Web Audio, and printings laid out for the browser's
// print dialog. Built only for the browser (emscripten).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/devices/printer.h"
#include "platform/devices/results/learning_platform.h"

namespace platform {

// Takes the page's canvas and listens to its keyboard and pointer. Only one
// may exist at a time.
std::unique_ptr<Backend> CreateWebBackend();

// Printings shown as a printable page (monospace, the printed lines, a page
// break every 66 lines) and handed to the browser's print dialog.
std::unique_ptr<PrinterDevice> CreateWebPrinter();

// The learning platform the page is played in, when a SCORM API is found
// up its frames or its opener's (web/scorm.js), its session started; null
// for a page on its own, which then gives its results to nobody.
std::unique_ptr<LearningPlatformLink> FindLearningPlatform();

// The page address's query as command-line arguments, program name first:
// "?seed=N" gives --seed N, "?no-mouse" gives --no-mouse. Other names are
// reported on the console and left out.
std::vector<std::string> WebPageArguments();

// Tells the page that the program has ended (closing note on the canvas),
// with a message when it could not run; a learning platform's session not
// yet finished is finished as suspended.
void WebProgramEnded(int status, const std::string& message);

}  // namespace platform
