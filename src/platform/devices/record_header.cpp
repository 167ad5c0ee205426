#include "platform/devices/record_header.h"

#include <cstdio>

#include "platform/devices/clock.h"

namespace platform {

namespace {

constexpr char kStart[] = "# seed ";

// The clock as "YYYY-MM-DD HH:MM:SS.CC".
std::string ClockText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.hundredths);
  return text;
}

// A 32-bit FNV-1a hash of `text`, in 8 hexadecimal digits.
std::string Check(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
  return digits;
}

// The first line of a script, as the script reader cuts it.
std::string FirstLine(const std::string& text) {
  const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The seed that follows "# seed " in `line`: 1 to 10 digits, at most
// 4294967295. False when there is none.
bool LeadingSeed(const std::string& line, uint32_t& seed, size_t& end) {
  const size_t start = sizeof kStart - 1;
  end = start;
  unsigned long long value = 0;
  while (end < line.size() && end - start < 10 && line[end] >= '0' && line[end] <= '9')
    value = value * 10 + static_cast<unsigned>(line[end++] - '0');
  if (end == start || value > 0xFFFFFFFFull) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

// The clock written after the seed, when the line holds one the program
// could have written; the line is then rebuilt and compared whole.
bool ClockAfterSeed(const std::string& line, size_t at, LocalTime& clock) {
  int year, month, day, hour, minute, second, hundredths;
  if (std::sscanf(line.c_str() + at, " clock %4d-%2d-%2d %2d:%2d:%2d.%2d", &year, &month, &day,
                  &hour, &minute, &second, &hundredths) != 7)
    return false;
  char minuteText[32];
  std::snprintf(minuteText, sizeof minuteText, "%04d-%02d-%02d %02d:%02d", year, month, day, hour,
                minute);
  if (!ParseClock(minuteText, clock) || second < 0 || second > 59 || hundredths < 0 ||
      hundredths > 99)
    return false;
  clock.second = second;
  clock.hundredths = hundredths;
  return true;
}

}  // namespace

std::string RecordHeaderLine(uint32_t seed, const LocalTime& clock) {
  const std::string values = "seed " + std::to_string(seed) + " clock " + ClockText(clock);
  return "# " + values + " check " + Check(values) + " (se rejoue tel quel avec --script)";
}

RecordHeader ReadRecordHeader(const std::string& text) {
  RecordHeader header;
  const std::string line = FirstLine(text);
  // "# seed" alone, or followed by a blank, is meant as a header.
  if (line != "# seed" && line.compare(0, sizeof kStart - 1, kStart) != 0) return header;
  header.kind = RecordHeader::kAltered;
  size_t end = 0;
  if (!LeadingSeed(line, header.seed, end)) return header;
  const std::string seed = std::to_string(header.seed);
  if (line == kStart + seed + " (se rejoue avec --seed " + seed + " --script)" ||
      line == kStart + seed + " (replay with --seed " + seed + " --script)") {
    header.kind = RecordHeader::kFormer;
    return header;
  }
  if (ClockAfterSeed(line, end, header.clock) &&
      line == RecordHeaderLine(header.seed, header.clock))
    header.kind = RecordHeader::kOwn;
  return header;
}

}  // namespace platform
