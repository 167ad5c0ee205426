// The machine's wall clock, for every backend that reads it from the
// operating system (the window, and a headless run without --clock).
#pragma once

#include "platform/backends/backend.h"

namespace platform {

// The local date and time now, to the hundredth of a second. A leap second
// reads as second 59.
LocalTime ReadLocalTime();

}  // namespace platform
