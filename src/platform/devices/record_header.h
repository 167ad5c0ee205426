// The first line of a record: the seed and the start clock of the run that
// wrote it, in a form a replay reads back, so that the record alone
// (--script RECORD) plays the same session again:
//
//   # seed 1506056 clock 2026-09-01 02:09:00.00 check 5f0e21c3 (se rejoue tel quel avec --script)
//
// The check is a hash of the seed and the clock: a header edited by hand
// (another seed, another date) no longer matches it, and is told instead of
// replayed against other exercises. The headers of earlier versions,
// "# seed N (se rejoue avec --seed N --script)" and its English form, still
// give their seed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backends/backend.h"

namespace platform {

// The header line of a record (without its line end).
std::string RecordHeaderLine(uint32_t seed, const LocalTime& clock);

struct RecordHeader {
  enum Kind {
    kNone,     // the first line is no record header: an ordinary script
    kOwn,      // the header written now: the seed and the clock
    kFormer,   // the header of an earlier version: the seed alone
    kAltered,  // a "# seed" line of no known form, or whose check fails
  };
  Kind kind = kNone;
  uint32_t seed = 0;  // kOwn, kFormer
  LocalTime clock;    // kOwn
};

// The header of the script `text`, read from its first line.
RecordHeader ReadRecordHeader(const std::string& text);

}  // namespace platform
