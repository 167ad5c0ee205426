/*
 * Finds a data file by name and turns its contents into screen lines before the caller reads the
 * first one. Open loads the bytes, decides once for the whole file between UTF-8 and code page
 * 437, then cuts and converts each line into lines_. ReadLine only moves next_ through that
 * vector, so a failure while reading is remembered in readError_ and reported after the last kept
 * line.
 */
#include "platform/textfile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A tab becomes the blanks up to the next tab stop, every 8 columns; a
// character takes one column, however many bytes it has in UTF-8. What lies
// past the columns a line keeps is left out.
std::string ExpandTabs(const std::string& line, bool utf8) {
  if (line.find('\t') == std::string::npos) return line;
  std::string out;
  size_t column = 0;
  for (const char c : line) {
    // The later bytes of a UTF-8 character look like 10xxxxxx: in é (C3 A9), A9 takes no column,
    // and it passes the limit below so that the 80th character is not split.
    const bool continuation = utf8 && (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (!continuation && column >= TextFile::kLineLength) break;
    if (c == '\t') {
      // From column 3 a tab gives 5 blanks, from column 8 a full 8.
      const size_t blanks = 8 - column % 8;
      out.append(blanks, ' ');
      column += blanks;
      continue;
    }
    out += c;
    if (!continuation) ++column;
  }
  return out;
}

}  // namespace

std::string FindFile(const std::string& name, const std::string& folders) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  size_t start = 0;
  for (;;) {
    const size_t end = folders.find(';', start);
    std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos
                                                                         : end - start);
    const std::string dirName = folder.empty() ? "." : folder;
    if (DIR* dir = opendir(dirName.c_str())) {
      std::string found;
      while (dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        // An exact name ends the scan and replaces a match found earlier that differs in case, but
        // only within this folder: an earlier folder wins whatever its match.
        if (entryName == name) {
          found = entryName;
          break;
        }
        if (found.empty() && SameNameIgnoringCase(entryName, name)) found = entryName;
      }
      closedir(dir);
      if (!found.empty()) {
        if (folder.empty()) return found;
        return folder.back() == '/' ? folder + found : folder + "/" + found;
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

std::string ProgramFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
#ifdef VR_DATA_FROM_PROGRAM
  const std::string program = ProgramFolder();
  if (!program.empty()) folders.push_back(program + "/" + VR_DATA_FROM_PROGRAM);
#endif
#ifdef VR_DATA_DIR
  folders.push_back(VR_DATA_DIR);
#endif
  return folders;
}

bool TextFile::Open(const std::string& path) {
  lines_.clear();
  next_ = 0;
  readError_ = false;
  ioResult_ = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ioResult_ = errno == ENOENT ? 2 : errno == EACCES ? 5 : 100;
    return false;
  }
  struct stat st {};
  // On Linux fopen can open a folder for reading, so a folder is caught here.
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    ioResult_ = 5;
    return false;
  }
  std::string data;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  readError_ = std::ferror(f) != 0;
  std::fclose(f);
  if (readError_) {
    // Only the whole lines before the failure were read.
    const size_t lastEnd = data.rfind('\n');
    data.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  // Judged after the trim above: half a character at the break would make the whole file count as
  // code page 437.
  const bool utf8 = IsValidUtf8(data);
  size_t pos = 0;
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = ExpandTabs(line, utf8);
    if (utf8) line = Utf8ToCp437(line);
    // ExpandTabs returns a line without tabs uncut, so the limit is applied here, while one byte
    // is still one character.
    if (line.size() > kLineLength) line.resize(kLineLength);
    lines_.push_back(Cp437ToUtf8(line));
    pos = end + 1;
  }
  return true;
}

bool TextFile::ReadLine(std::string& utf8) {
  if (next_ >= lines_.size()) {
    utf8.clear();
    // Eof stays false after a read error, so a loop on it calls once more and gets this 100.
    ioResult_ = readError_ ? 100 : 0;
    return false;
  }
  utf8 = lines_[next_++];
  return true;
}

void TextFile::Close() {
  lines_.clear();
  next_ = 0;
  readError_ = false;
}

}  // namespace platform
