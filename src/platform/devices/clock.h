// The clock: the machine's wall clock, for every backend that reads it from
// the operating system (the window, and a headless run without --clock), and
// the calendar arithmetic of the virtual clocks and of the dates read back.
#pragma once

#include <string>

#include "platform/backends/backend.h"

namespace platform {

// The local date and time now, to the hundredth of a second. A leap second
// reads as second 59.
LocalTime ReadLocalTime();

// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back.
long DaysFromCivil(int y, int m, int d);
void CivilFromDays(long z, int& y, int& m, int& d);

// "YYYY-MM-DD HH:MM" into a local time (day of week computed). False when
// the text is not such a date.
bool ParseClock(const std::string& text, LocalTime& time);

}  // namespace platform
