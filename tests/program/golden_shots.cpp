// golden_shots: keeps and checks the golden pictures of a headless script.
// The golden folder holds each picture twice: as a small indexed PNG
// (NAME.png, the colours it uses as its palette, 4 bits a pixel, zlib level
// 9), for a reviewer to see what a change changes, and as a line of values
// in shots.txt, which the check compares. A 640×350 picture is cut into
// 4 × 7 parts of 160×50 pixels; the value of a part is a hash (FNV-1a,
// 32 bits) of the red, green and blue of its pixels, row by row:
//   NAME.png PART0 PART1 ... PART27      (parts left to right, top to bottom)
// so that a changed picture tells where it changed.
//
//   golden_shots write GOLDEN_FOLDER FOLDER   FOLDER's pictures become the
//                                             golden ones (a golden PNG that
//                                             shows the same is left as it is)
//   golden_shots check GOLDEN_FOLDER FOLDER   FOLDER's pictures against them
//
// check prints one line per fault: a picture that differs (the rectangle
// around the parts that changed; the new picture is copied beside it as
// NAME-ACTUAL.png), a picture with no golden value, a golden picture that
// was not taken, a golden PNG missing or showing other than its values.
// Exits 0 when all agree, 1 on a fault, 2 on a bad argument, an unreadable
// picture or golden file.
#include <dirent.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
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
using Pixels = std::vector<Rgb>;       // kScreenWidth × kScreenHeight, row by row

constexpr const char* kActualSuffix = "-ACTUAL.png";
constexpr const char* kValuesFile = "shots.txt";

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

uint32_t Packed(const Rgb& c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

bool Same(const Pixels& a, const Pixels& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](const Rgb& x, const Rgb& y) { return Packed(x) == Packed(y); });
}

bool Exists(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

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

bool ReadPicture(const std::string& path, Pixels& pixels) {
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
  return true;
}

Values ValuesOf(const Pixels& pixels) {
  Values values(static_cast<size_t>(kColumns) * kRows, 2166136261u);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      uint32_t& h = values[static_cast<size_t>(y / kPartHeight) * kColumns + x / kPartWidth];
      const Rgb& c = pixels[static_cast<size_t>(y) * kScreenWidth + x];
      for (const uint8_t byte : {c.r, c.g, c.b}) h = (h ^ byte) * 16777619u;
    }
  }
  return values;
}

// The libpng part of WriteIndexed, apart so that its long jump on an error
// leaves no object of C++ half-destroyed: the palette and the rows are the
// caller's.
bool WritePngFile(std::FILE* file, const png_color* palette, int colours,
                  const std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Writes the picture as a PNG of 4-bit indices into a palette of the colours
// it uses, in the order of their values (so that the same picture always
// gives the same file).
bool WriteIndexed(const std::string& path, const Pixels& pixels) {
  std::vector<uint32_t> colours;
  for (const Rgb& c : pixels) colours.push_back(Packed(c));
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  if (colours.size() > 16) {
    std::cerr << path << ": " << colours.size() << " colours, more than a palette of 16 holds\n";
    return false;
  }
  std::vector<png_color> palette;
  for (const uint32_t c : colours)
    palette.push_back(png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                                static_cast<png_byte>(c)});
  const size_t stride = (kScreenWidth + 1) / 2;
  std::vector<png_byte> packed(stride * kScreenHeight, 0);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const auto index = static_cast<png_byte>(
        std::lower_bound(colours.begin(), colours.end(), Packed(pixels[i])) - colours.begin());
    const size_t x = i % kScreenWidth, y = i / kScreenWidth;
    packed[y * stride + x / 2] |= x % 2 == 0 ? index << 4 : index;
  }
  std::vector<png_bytep> rows;
  for (int y = 0; y < kScreenHeight; ++y) rows.push_back(&packed[y * stride]);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written =
      file && WritePngFile(file, palette.data(), static_cast<int>(palette.size()), rows);
  if (!file || std::fclose(file) != 0 || !written) {
    std::cerr << path << ": cannot be written\n";
    std::remove(path.c_str());
    return false;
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

int Write(const std::string& goldenFolder, const std::string& folder) {
  const std::string valuesPath = goldenFolder + "/" + kValuesFile;
  std::ostringstream lines;
  lines << "# The golden pictures of this script: NAME.png, then a hash of each " << kPartWidth
        << "x" << kPartHeight
        << " part\n# of the picture, left to right and top to bottom "
           "(tests/program/golden_shots.cpp).\n";
  const std::vector<std::string> taken = Pictures(folder);
  for (const std::string& name : taken) {
    Pixels pixels, kept;
    if (!ReadPicture(folder + "/" + name, pixels)) return 2;
    lines << Line(name, ValuesOf(pixels)) << "\n";
    // A golden PNG that shows the same picture stays byte for byte.
    const std::string golden = goldenFolder + "/" + name;
    int width = 0, height = 0;
    if (platform::ReadPng(golden, kept, width, height) && Same(kept, pixels)) continue;
    if (!WriteIndexed(golden, pixels)) return 2;
  }
  for (const std::string& name : Pictures(goldenFolder))
    if (!std::binary_search(taken.begin(), taken.end(), name))
      std::remove((goldenFolder + "/" + name).c_str());
  std::ofstream out(valuesPath);
  out << lines.str();
  out.close();
  if (!out) {
    std::cerr << valuesPath << ": cannot be written\n";
    return 2;
  }
  return 0;
}

int Check(const std::string& goldenFolder, const std::string& folder) {
  const std::string valuesPath = goldenFolder + "/" + kValuesFile;
  std::map<std::string, Values> golden;
  if (!ReadGolden(valuesPath, golden)) return 2;
  int status = 0;
  // The golden PNGs show what their values say, and no more pictures.
  for (const auto& [name, values] : golden) {
    const std::string path = goldenFolder + "/" + name;
    Pixels pixels;
    if (!Exists(path)) {
      std::cout << "the golden picture " << path
                << " is missing (tools/update-goldens writes it)\n";
      status = 1;
    } else if (!ReadPicture(path, pixels)) {
      return 2;
    } else if (ValuesOf(pixels) != values) {
      std::cout << "the golden picture " << path << " is not the one its line of " << valuesPath
                << " keeps\n";
      status = 1;
    }
  }
  for (const std::string& name : Pictures(goldenFolder)) {
    if (golden.count(name) == 0) {
      std::cout << "the golden picture " << goldenFolder << "/" << name << " has no line in "
                << valuesPath << "\n";
      status = 1;
    }
  }
  for (const std::string& name : Pictures(folder)) {
    const std::string path = folder + "/" + name;
    Pixels pixels;
    if (!ReadPicture(path, pixels)) return 2;
    const Values values = ValuesOf(pixels);
    const auto it = golden.find(name);
    if (it == golden.end()) {
      std::cout << name << " has no golden picture in " << valuesPath << "\n";
      status = 1;
      continue;
    }
    if (it->second != values) {
      const std::string actual = path.substr(0, path.size() - 4) + kActualSuffix;
      std::cout << name << " differs from its golden picture " << goldenFolder << "/" << name << " "
                << WhereTheyDiffer(it->second, values)
                << "; the new picture: " << (CopyFile(path, actual) ? actual : path) << "\n";
      status = 1;
    }
    golden.erase(it);
  }
  for (const auto& left : golden) {
    std::cout << left.first << " was not taken (it has a golden picture in " << goldenFolder
              << ")\n";
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode == "write") return Write(argv[2], argv[3]);
  if (mode == "check") return Check(argv[2], argv[3]);
  std::cerr << "usage: golden_shots write|check GOLDEN_FOLDER FOLDER\n";
  return 2;
}
