// The fifteen course pages. Each draws its whole page on the drawing page;
// the viewer shows it.
#pragma once

#include <string>

void CoursePage1();
void CoursePage2();
void CoursePage3();
void CoursePage4();
void CoursePage5();
void CoursePage6();
void CoursePage7();
void CoursePage8();
void CoursePage9();
void CoursePage10();
void CoursePage11();
void CoursePage12();
void CoursePage13();
void CoursePage14();
void CoursePage15();

// The texts of a page's table in words (SpokenPageItems): pages 0 to 7,
// then 8 to 14 (index from 0).
std::string SpokenLinesPage(int index);
std::string SpokenSystemsPage(int index);
