/*
 * Reads the system's real-time clock and converts it to local calendar fields.
 */
#include "platform/backends/clock.h"

#include <algorithm>
#include <ctime>

namespace platform {

LocalTime ReadLocalTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  LocalTime t;
  // The C library counts years from 1900 and months from 0.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.dayOfWeek = tm.tm_wday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = std::min(tm.tm_sec, 59);
  // A hundredth is 10,000,000 ns, giving 0..99.
  t.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  return t;
}

}  // namespace platform
