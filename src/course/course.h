// The course reminders: fifteen fixed pages on lines, systems and
// inequalities, turned with the arrow keys in a ring, behind an
// introduction page when they are opened from the menu.
#pragma once

#include <cstdint>

// Shows the course reminders. From a presentation screen (topic 0..6) the
// first page of that topic comes first; from the menu (topic 8) the
// introduction page, then page 1. Esc leaves. `page` is the drawing page;
// on return the drawing page is the shown one and colour 10 is bright green
// again.
void CourseReminders(int topic, int16_t& page);
// The same from page index `index` (0..14), as a correction opens the page
// of its method; Esc leaves.
void CourseRemindersAt(int index, int16_t& page);

// The introduction page (page 0), drawn on the drawing page.
void CourseIntroPage();

// The number of course pages, and the routine that draws page index i
// (0..14, page number i + 1).
constexpr int kCoursePageCount = 15;
void DrawCoursePage(int index);

// The index of the first page shown for an exercise topic (0..6).
int FirstCoursePage(int topic);
