/*
 * Reads the machine's clock into a LocalTime and converts calendar dates to and from a count of
 * days. ParseClock relies on the two conversions being inverses: it turns a date into days and
 * back to refuse one that does not exist, then takes the day of the week from the same count.
 */
#include "platform/devices/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace platform {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
  // Counting years from March puts the leap day last, so it shifts no month's offset.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

LocalTime ReadLocalTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.dayOfWeek = tm.tm_wday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = std::min(tm.tm_sec, 59);
  t.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  return t;
}

bool ParseClock(const std::string& text, LocalTime& time) {
  int y, mo, d, h, mi;
  char tail;
  // The %c matches only when something follows the minutes, making six conversions, so trailing
  // text is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5)
    return false;
  if (y < 1980 || y > 2099 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
      mi > 59)
    return false;
  int cy, cm, cd;
  const long days = DaysFromCivil(y, mo, d);
  CivilFromDays(days, cy, cm, cd);
  if (cy != y || cm != mo || cd != d) return false;  // 31 April and the like
  // Day 0 was a Thursday (4): 1980-01-01 is day 3652, 3652 % 7 is 5, and 16 % 7 gives 2, a
  // Tuesday.
  time = LocalTime{y, mo, d, static_cast<int>((days % 7 + 11) % 7), h, mi, 0, 0};
  return true;
}

}  // namespace platform
