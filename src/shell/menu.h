// The main menu under the title "VURIDI REZURUZ" and the level box of each
// exercise topic.
#pragma once

#include <cstdint>

#include "platform/gfx/graphics.h"

// Shows the menu until a choice is made: returns with `topic` and `level`
// set (level 0 for topics 7 to 10), `reopenLevelMenu` false and `page`
// naming the drawing page (the last menu picture is shown on the other).
// The pointer is hidden and pointer events are stopped on return.
void MainMenu(int16_t& topic, int16_t& level, int16_t& page, platform::Image& menuTitleImage,
              bool& menuTitleFirst, bool& reopenLevelMenu);
