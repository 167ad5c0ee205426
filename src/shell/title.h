// The two screens shown once at start-up.
#pragma once

#include <cstdint>

// Draws the title screen on the drawing page (the caller shows it and waits).
void TitleScreen();
// Draws the legal notice on `page`, shows it, waits for Enter or a click,
// and makes the other page the drawing page.
void NoticeScreen(int16_t& page, uint8_t& lastKey);
