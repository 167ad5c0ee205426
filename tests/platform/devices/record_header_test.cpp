// The header of a record: what a run writes reads back as its seed and
// start clock; the headers of earlier versions give their seed; any other
// "# seed" line is told as altered.
#include "platform/devices/record_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::LocalTime;
using platform::ReadRecordHeader;
using platform::RecordHeader;
using platform::RecordHeaderLine;

bool SameClock(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.dayOfWeek == b.dayOfWeek &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
         a.hundredths == b.hundredths;
}

TEST(RecordHeader, WhatARunWritesReadsBackAsItsSeedAndClock) {
  // Given runs started on various seeds and clocks (a Tuesday, a Sunday)
  const struct {
    uint32_t seed;
    LocalTime clock;
  } runs[] = {{0, {1980, 1, 1, 2, 0, 0, 0, 0}},
              {1506056, {2026, 12, 22, 2, 9, 5, 37, 81}},
              {4294967295u, {2099, 12, 31, 4, 23, 59, 59, 99}},
              {77, {2028, 2, 29, 2, 12, 0, 7, 3}}};
  for (const auto& run : runs) {
    const std::string line = RecordHeaderLine(run.seed, run.clock);
    // Then the header, first in a record (whatever its line ends, behind a
    // byte order mark), gives them back
    for (const std::string& text :
         {line + "\nkey Enter\n", line + "\r\nkey Enter\r\n", "\xEF\xBB\xBF" + line + "\n", line}) {
      const RecordHeader header = ReadRecordHeader(text);
      EXPECT_EQ(header.kind, RecordHeader::kOwn) << text;
      EXPECT_EQ(header.seed, run.seed) << text;
      EXPECT_TRUE(SameClock(header.clock, run.clock)) << text;
    }
  }
}

TEST(RecordHeader, EarlierHeadersGiveTheirSeedAndAnyOtherIsAltered) {
  const std::string own = RecordHeaderLine(42, LocalTime{2026, 12, 22, 2, 9, 5, 0, 0});
  auto edited = [&own](const std::string& from, const std::string& to) {
    std::string line = own;
    return line.replace(line.find(from), from.size(), to);
  };
  struct Case {
    std::string line;
    RecordHeader::Kind kind;
    uint32_t seed;
  } cases[] = {
      {"# seed 5 (se rejoue avec --seed 5 --script)", RecordHeader::kFormer, 5},
      {"# seed 5 (replay with --seed 5 --script)", RecordHeader::kFormer, 5},
      {"# seed 5 (se rejoue avec --seed 6 --script)", RecordHeader::kAltered, 0},
      {"# seed 12x", RecordHeader::kAltered, 0},
      {"# seed", RecordHeader::kAltered, 0},
      {"# seed 99999999999 (se rejoue avec --seed 99999999999 --script)", RecordHeader::kAltered,
       0},
      // The header written now, edited: its check no longer holds.
      {edited("seed 42", "seed 43"), RecordHeader::kAltered, 0},
      {edited("seed 42", "seed 042"), RecordHeader::kAltered, 0},
      {edited("2026-12-22", "2026-12-23"), RecordHeader::kAltered, 0},
      {edited("09:05:00.00", "09:05:00.01"), RecordHeader::kAltered, 0},
      {edited(" (se rejoue", "  (se rejoue"), RecordHeader::kAltered, 0},
      {own + " ", RecordHeader::kAltered, 0},
      // No header: an ordinary script.
      {"# a comment", RecordHeader::kNone, 0},
      {"#seed 5", RecordHeader::kNone, 0},
      {"key Enter", RecordHeader::kNone, 0},
      {"", RecordHeader::kNone, 0},
  };
  for (const Case& c : cases) {
    const RecordHeader header = ReadRecordHeader(c.line + "\nkey Enter\n");
    EXPECT_EQ(header.kind, c.kind) << c.line;
    if (c.kind == RecordHeader::kFormer) {
      EXPECT_EQ(header.seed, c.seed) << c.line;
    }
  }
  // A header stands first: further down it is a comment.
  EXPECT_EQ(ReadRecordHeader("key Enter\n" + own + "\n").kind, RecordHeader::kNone);
}

}  // namespace
