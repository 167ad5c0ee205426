// golden_shots: keeps and checks the golden values of the pictures a headless
// script takes. A 640×350 picture is cut into 4 × 7 parts of 160×50 pixels;
// the value of a part is a hash (FNV-1a, 32 bits) of the red, green and blue
// of its pixels, row by row. The golden file holds one line per picture:
//   NAME.png PART0 PART1 ... PART27      (parts left to right, top to bottom)
// so that a golden picture costs a line of text, and a changed one tells
// where it changed.
//
//   golden_shots write GOLDEN_FILE FOLDER   the values of every NAME.png of
//                                           FOLDER into GOLDEN_FILE
//   golden_shots check GOLDEN_FILE FOLDER   FOLDER's pictures against them
//
// check prints one line per fault: a picture that differs (the rectangle
// around the parts that changed; the new picture is copied beside it as
// NAME-ACTUAL.png), a picture with no golden value, a golden picture that
// was not taken. Exits 0 when all agree, 1 on a fault, 2 on a bad argument,
// an unreadable picture or golden file.
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/devices/png_image.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::Rgb;

constexpr int kPartWidth = 160, kPartHeight = 50;
constexpr int kColumns = kScreenWidth / kPartWidth, kRows = kScreenHeight / kPartHeight;
static_assert(kColumns * kPartWidth == kScreenWidth && kRows * kPartHeight == kScreenHeight,
              "the parts tile the screen");

using Values = std::vector<uint32_t>;  // kColumns × kRows, left to right, top to bottom

constexpr const char* kActualSuffix = "-ACTUAL.png";

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The pictures of a folder, by name, leaving out the copies of changed ones.
std::vector<std::string> Pictures(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (EndsWith(name, ".png") && !EndsWith(name, kActualSuffix)) names.push_back(name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ValuesOf(const std::string& path, Values& values) {
  std::vector<Rgb> pixels;
  int width = 0, height = 0;
  if (!platform::ReadPng(path, pixels, width, height)) {
    std::cerr << path << ": cannot read as PNG\n";
    return false;
  }
  if (width != kScreenWidth || height != kScreenHeight) {
    std::cerr << path << ": " << width << "x" << height << ", not a " << kScreenWidth << "x"
              << kScreenHeight << " picture of the screen\n";
    return false;
  }
  values.assign(static_cast<size_t>(kColumns) * kRows, 2166136261u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t& h = values[static_cast<size_t>(y / kPartHeight) * kColumns + x / kPartWidth];
      const Rgb& c = pixels[static_cast<size_t>(y) * width + x];
      for (const uint8_t byte : {c.r, c.g, c.b}) h = (h ^ byte) * 16777619u;
    }
  }
  return true;
}

std::string Line(const std::string& name, const Values& values) {
  std::string line = name;
  char hex[10];
  for (const uint32_t v : values) {
    std::snprintf(hex, sizeof hex, " %08x", v);
    line += hex;
  }
  return line;
}

bool ReadGolden(const std::string& path, std::map<std::string, Values>& golden) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot read the golden file (tools/update-goldens writes it)\n";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, word;
    Values values;
    words >> name;
    while (words >> word) values.push_back(static_cast<uint32_t>(std::stoul(word, nullptr, 16)));
    if (values.size() != static_cast<size_t>(kColumns) * kRows) {
      std::cerr << path << ":" << number << ": not a line of " << kColumns * kRows << " values\n";
      return false;
    }
    golden[name] = values;
  }
  return true;
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return static_cast<bool>(out);
}

// Where two pictures differ, from the parts that changed: the rectangle
// around them.
std::string WhereTheyDiffer(const Values& a, const Values& b) {
  int x0 = kColumns, y0 = kRows, x1 = -1, y1 = -1, parts = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const size_t i = static_cast<size_t>(row) * kColumns + col;
      if (a[i] == b[i]) continue;
      ++parts;
      x0 = std::min(x0, col), x1 = std::max(x1, col);
      y0 = std::min(y0, row), y1 = std::max(y1, row);
    }
  }
  std::ostringstream s;
  s << "in x " << x0 * kPartWidth << "-" << (x1 + 1) * kPartWidth - 1 << ", y " << y0 * kPartHeight
    << "-" << (y1 + 1) * kPartHeight - 1 << " (" << parts << " of its " << kColumns * kRows
    << " parts of " << kPartWidth << "x" << kPartHeight << " changed)";
  return s.str();
}

int Write(const std::string& goldenPath, const std::string& folder) {
  std::ofstream out(goldenPath);
  out << "# The golden pictures of this script: NAME.png, then a hash of each " << kPartWidth << "x"
      << kPartHeight << " part\n# of the picture, left to right and top to bottom (tests/program/"
         "golden_shots.cpp).\n";
  for (const std::string& name : Pictures(folder)) {
    Values values;
    if (!ValuesOf(folder + "/" + name, values)) return 2;
    out << Line(name, values) << "\n";
  }
  out.close();
  if (!out) {
    std::cerr << goldenPath << ": cannot be written\n";
    return 2;
  }
  return 0;
}

int Check(const std::string& goldenPath, const std::string& folder) {
  std::map<std::string, Values> golden;
  if (!ReadGolden(goldenPath, golden)) return 2;
  int status = 0;
  for (const std::string& name : Pictures(folder)) {
    const std::string path = folder + "/" + name;
    Values values;
    if (!ValuesOf(path, values)) return 2;
    const auto it = golden.find(name);
    if (it == golden.end()) {
      std::cout << name << " has no golden picture in " << goldenPath << "\n";
      status = 1;
      continue;
    }
    if (it->second != values) {
      const std::string actual = path.substr(0, path.size() - 4) + kActualSuffix;
      std::cout << name << " differs from its golden picture " << WhereTheyDiffer(it->second, values)
                << "; the new picture: " << (CopyFile(path, actual) ? actual : path) << "\n";
      status = 1;
    }
    golden.erase(it);
  }
  for (const auto& left : golden) {
    std::cout << left.first << " was not taken (it has a golden picture in " << goldenPath << ")\n";
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode == "write") return Write(argv[2], argv[3]);
  if (mode == "check") return Check(argv[2], argv[3]);
  std::cerr << "usage: golden_shots write|check GOLDEN_FILE FOLDER\n";
  return 2;
}
