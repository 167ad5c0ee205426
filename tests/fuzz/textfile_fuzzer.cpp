// The INFO.DOC reader on any bytes, written to a file and read back line by
// line: every line it hands out is UTF-8 of at most 80 characters of code
// page 437, there are no more lines than the file has, and the end is
// clean.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/devices/textfile.h"
#include "platform/gfx/cp437.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& line) {
  std::fprintf(stderr, "%s: '%s'\n", what, line.c_str());
  std::abort();
}

// One file for the whole run, rewritten for each input.
const std::string& InputPath() {
  static const std::string path = [] {
    char name[] = "/tmp/vr_textfile_fuzz_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) Fail("cannot make a file", name);
    close(fd);
    return std::string(name);
  }();
  return path;
}

struct RemoveAtExit {
  ~RemoveAtExit() { std::remove(InputPath().c_str()); }
} removeAtExit;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = InputPath();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) Fail("cannot write", path);
  if (size > 0 && std::fwrite(data, 1, size, f) != size) Fail("cannot write", path);
  std::fclose(f);

  // A line ends at LF, CR LF, or a CR alone (files from old editors).
  size_t lineEnds = 0;
  for (size_t i = 0; i < size; ++i)
    lineEnds += data[i] == '\n' || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'));

  // Plain ASCII text reads back as it is, each line cut at 80 characters.
  bool plain = true;
  for (size_t i = 0; i < size && plain; ++i)
    plain = data[i] == '\n' || (data[i] >= 0x20 && data[i] < 0x7f);
  std::vector<std::string> want;
  if (plain) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      want.push_back(text.substr(pos, std::min<size_t>(end - pos, 80)));
      pos = end + 1;
    }
    // Lines past the reader's bound are as if the file ended there.
    if (want.size() > platform::TextFile::kMaxLines) want.resize(platform::TextFile::kMaxLines);
  }

  platform::TextFile doc;
  if (!doc.Open(path)) Fail("a readable file does not open", path);
  std::string line;
  size_t lines = 0;
  while (doc.ReadLine(line)) {
    if (plain && (lines >= want.size() || want[lines] != line))
      Fail("plain text reads otherwise", line);
    ++lines;
    if (!platform::IsValidUtf8(line)) Fail("a line is not UTF-8", line);
    const std::string cp = platform::Utf8ToCp437(line);
    if (cp.size() > platform::TextFile::kLineLength) Fail("a line is longer than 80", line);
    if (cp.find('\n') != std::string::npos) Fail("a line holds a line end", line);
    if (platform::Cp437ToUtf8(cp) != line) Fail("a line has no code page 437 form", line);
  }
  if (lines > lineEnds + 1) Fail("more lines than the file has", std::to_string(lines));
  if (plain && lines != want.size()) Fail("plain text has lines missing", std::to_string(lines));
  if (doc.IoResult() != 0) Fail("a whole file reads as a read error", path);
  if (!doc.Eof()) Fail("no end after the last line", path);
  doc.Close();
  return 0;
}
