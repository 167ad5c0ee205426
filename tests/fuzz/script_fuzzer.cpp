// The script reader on any bytes: it must not fail badly, and every event
// it reads must come back the same from the line the recorder writes for it,
// so that any recorded run can be replayed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/devices/script.h"

namespace {

bool SameEvent(const platform::ScriptEvent& a, const platform::ScriptEvent& b) {
  return a.kind == b.kind && a.keys == b.keys && a.x == b.x && a.y == b.y && a.file == b.file;
}

[[noreturn]] void Fail(const char* what, const std::string& line) {
  std::fprintf(stderr, "%s: '%s'\n", what, line.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScriptEvent> events;
  std::string error;
  if (!platform::ParseScript(text, events, error)) {
    if (error.empty() || !events.empty()) Fail("a refused script without its reason", error);
    return 0;
  }
  for (const platform::ScriptEvent& ev : events) {
    const std::string line = platform::ScriptLine(ev);
    std::vector<platform::ScriptEvent> again;
    if (!platform::ParseScript(line + "\n", again, error)) Fail("a written line is refused", line);
    if (again.size() != 1 || !SameEvent(again[0], ev))
      Fail("a written line reads back otherwise", line);
  }
  return 0;
}
