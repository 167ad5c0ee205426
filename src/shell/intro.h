// The presentation screens: one for each exercise topic and level.
#pragma once

#include <cstdint>

// Draws the screen of (topic, level) on `page`, shows it, waits, clears the
// working area of the shown page, and makes the other page the drawing page.
// Returns 13, 27, 'C' or 'c' in lastKey.
void IntroScreen(int topic, int level, int16_t& page, uint8_t& lastKey);
