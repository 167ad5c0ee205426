// The course reminder viewer: the first page of each topic, the ring of
// pages, its keys and key caps, the introduction page and colour 10.
#include "course/course.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/test_platform.h"
#include "ui/screen.h"

namespace {

// The page numbers written in the footer, in drawing order, each with the
// display page it went to. The introduction page writes 0.
struct Footer {
  int page, number;
};

std::vector<Footer> Footers(const TestPlatform& t) {
  std::vector<Footer> out;
  for (const std::string& line : t.texts()) {
    int page = 0, x = 0, y = 0, number = 0, n = 0;
    if (std::sscanf(line.c_str(), "page %d at %d %d font 0 size 1 colour 0: %d%n", &page, &x, &y,
                    &number, &n) != 4 ||
        static_cast<size_t>(n) != line.size() || y != 335 || (x != 620 && x != 612))
      continue;
    out.push_back({page, number});
  }
  return out;
}

std::vector<int> Numbers(const TestPlatform& t) {
  std::vector<int> out;
  for (const Footer& f : Footers(t)) out.push_back(f.number);
  return out;
}

// The number of the page on the shown display page (-1: none).
int ShownNumber(TestPlatform& t) {
  int number = -1;
  for (const Footer& f : Footers(t))
    if (f.page == t.graphics().VisualPage()) number = f.number;
  return number;
}

// Runs the viewer as the shell opens it; 3 when the script ran out while it
// waited, -1 when it returned.
int OpenViewer(TestPlatform& t, int topic, int16_t& page) {
  SetActivePage(page);
  SetVisualPage(1 - page);
  return t.RunUntilExit([&] { CourseReminders(topic, page); });
}

TEST(CourseReminders, OpensOnTheFirstPageOfEachTopic) {
  struct Case {
    int topic, number;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 5}, {4, 7}, {5, 9}, {6, 12}};
  for (const Case& c : cases) {
    // Given the viewer opened from the presentation screen of a topic
    TestPlatform t;
    int16_t page = 0;
    EXPECT_EQ(OpenViewer(t, c.topic, page), 3);
    // Then that topic's first page is shown, its number in the footer
    EXPECT_EQ(Numbers(t), std::vector<int>{c.number}) << "topic " << c.topic;
    EXPECT_EQ(ShownNumber(t), c.number) << "topic " << c.topic;
    EXPECT_TRUE(t.DrewText(std::to_string(c.number), c.number < 10 ? 620 : 612, 335));
    // and the pointer is drawn on the shown page
    EXPECT_EQ(t.platform().PointerPage(), t.graphics().VisualPage());
  }
}

TEST(CourseReminders, TurnsPagesInARing) {
  struct Case {
    int topic;
    const char* script;
    std::vector<int> numbers;  // the footers drawn, in order
  };
  const Case cases[] = {
      // Up on page 1 gives page 15, Down on 15 gives page 1
      {0, "key Up\nkey Down\nkey Down\n", {1, 15, 1, 2}},
      {6, "key Down\nkey Down\nkey Down\nkey Down\nkey Up\n", {12, 13, 14, 15, 1, 15}},
      {2, "key Down\nkey Down\nkey Up\n", {3, 4, 5, 4}},
      // Right, Left, Enter and letters do nothing; H and P are not the arrows
      {0, "key Right\nkey Left\nkey Enter\nkey Space\nkey H\nkey P\nkey Home\n", {1}},
      // the key caps: Down, then Up; a click off the caps does nothing
      {3, "click 15 337\nclick 15 337\nclick 223 337\nclick 300 200\nclick 26 337\n", {5, 6, 7, 6}},
      // keys typed before a wait are dropped
      {0, "burst Down Down Down\n", {1, 2}},
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    int16_t page = 1;
    // When the keys are used up while the viewer waits
    EXPECT_EQ(OpenViewer(t, c.topic, page), 3) << c.script;
    // Then each key turned one page, and the last page drawn is the one shown
    EXPECT_EQ(Numbers(t), c.numbers) << c.script;
    EXPECT_EQ(ShownNumber(t), c.numbers.back()) << c.script;
  }
}

TEST(CourseReminders, EscShowsTheCurrentPageOnceMoreAndLeaves) {
  for (const char* script : {"key Down\nkey Esc\n", "key Down\nclick 450 337\n"}) {
    // Given a page turned, then Esc or a click on its key cap
    TestPlatform t(script);
    int16_t page = 0;
    // Then the viewer returns by itself after drawing that page again
    EXPECT_EQ(OpenViewer(t, 4, page), -1) << script;
    EXPECT_EQ(Numbers(t), (std::vector<int>{7, 8, 8})) << script;
    const auto& g = t.graphics();
    const int shown = g.VisualPage();
    // and it leaves the drawing page on the shown page, its work area cleared,
    // with the last page still behind it on the other
    EXPECT_EQ(Footers(t).back().page, shown) << script;
    EXPECT_EQ(g.ActivePage(), shown) << script;
    EXPECT_EQ(PixelOn(g, shown, 620, 20), 7) << script;
    EXPECT_EQ(PixelOn(g, 1 - shown, 620, 20), 10) << script;
  }
}

TEST(CourseReminders, IntroductionPageComesFirstFromTheMenu) {
  struct Case {
    const char* script;
    int result;  // -1 left, 3 still waiting
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"key Esc\n", -1, {0}},                                // leaves at once: no page
      {"click 20 337\n", -1, {0}},                           // the Esc button
      {"key Enter\n", 3, {0, 1}},                            // goes on to page 1
      {"click 330 337\n", 3, {0, 1}},                        // the ENTREE button
      {"key Down\nkey Up\nkey C\nclick 200 200\n", 3, {0}},  // ignored
  };
  for (const Case& c : cases) {
    TestPlatform t(c.script);
    int16_t page = 1;
    EXPECT_EQ(OpenViewer(t, 8, page), c.result) << c.script;
    EXPECT_EQ(Numbers(t), c.numbers) << c.script;
    EXPECT_TRUE(t.DrewText("Rappels de cours", 210, 30));
    EXPECT_EQ(c.numbers.size() > 1, t.DrewText("Esc  : Quitter   Page", 440, 335)) << c.script;
  }
}

TEST(CourseReminders, IntroductionPageWhileItWaits) {
  // Given the viewer opened from the menu
  TestPlatform t;
  int16_t page = 1;
  EXPECT_EQ(OpenViewer(t, 8, page), 3);
  const auto& g = t.graphics();
  // Then the introduction page is shown on the grey of colour 10, the
  // pointer on it
  EXPECT_EQ(g.VisualPage(), 1);
  EXPECT_EQ(t.platform().PointerPage(), 1);
  EXPECT_EQ(PixelOn(g, 1, 300, 320), 10);
  const platform::Rgb grey = g.Register(58);
  EXPECT_EQ(grey.r, 50);
  EXPECT_EQ(grey.g, 50);
  EXPECT_EQ(grey.b, 50);
  EXPECT_TRUE(t.DrewText(" ENTREE  :  Pages suivantes       Page ", 301, 335));
  EXPECT_TRUE(t.DrewText(" Esc  : Quitter les rappels de cours ", 5, 335));
  EXPECT_TRUE(t.DrewText("       Toutes les coordonnées sont relatives à un repère  (O ; i ; j )",
                         20, 230));
  t.Shot("course_intro");
}

TEST(CourseReminders, FromAPresentationScreenThePagesAreOnGreyAndTheOldScreenIsCleared) {
  // Given a presentation screen shown on page 1 (red here) and colour 10
  // bright green, as the menus leave it
  TestPlatform t;
  SetRGBPalette(58, 9, 63, 9);
  SetActivePage(1);
  SetFillStyle(SolidFill, 12);
  Bar(0, 0, 640, 350);
  int16_t page = 0;
  // When the viewer opens on the topic's first page and waits
  EXPECT_EQ(OpenViewer(t, 3, page), 3);
  const auto& g = t.graphics();
  // Then page 5 is shown on the light grey of colour 10
  EXPECT_EQ(ShownNumber(t), 5);
  EXPECT_EQ(g.VisualPage(), 0);
  EXPECT_EQ(PixelOn(g, 0, 620, 20), 10);
  const platform::Rgb grey = g.Register(58);
  EXPECT_EQ(grey.r, 50);
  EXPECT_EQ(grey.g, 50);
  EXPECT_EQ(grey.b, 50);
  // and the presentation screen behind it had its work area cleared, its
  // bottom bar white, the edge outside the work area untouched
  EXPECT_EQ(PixelOn(g, 1, 620, 20), 7);
  EXPECT_EQ(PixelOn(g, 1, 300, 337), 15);
  EXPECT_EQ(PixelOn(g, 1, 1, 1), 12);
}

TEST(CourseReminders, ColourTenIsBrightGreenAfterLeaving) {
  struct Case {
    int topic;
    const char* script;
  };
  const Case cases[] = {{8, "key Esc\n"}, {8, "key Enter\nkey Esc\n"}, {5, "key Up\nkey Esc\n"}};
  for (const Case& c : cases) {
    // Given colour 10 set to something else before the viewer opens
    TestPlatform t(c.script);
    SetRGBPalette(58, 1, 2, 3);
    int16_t page = 0;
    EXPECT_EQ(OpenViewer(t, c.topic, page), -1) << c.script;
    // Then it is (9, 63, 9) once the viewer has returned
    const platform::Rgb green = t.graphics().Register(58);
    EXPECT_EQ(green.r, 9) << c.script;
    EXPECT_EQ(green.g, 63) << c.script;
    EXPECT_EQ(green.b, 9) << c.script;
  }
}

bool SameRgb(const platform::Rgb& a, const platform::Rgb& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(CourseReminders, PagesInExerciseColoursTheIntroductionInTheMenuColours) {
  struct Case {
    int topic;
    const char* script;
    bool exerciseColours;
  };
  const Case cases[] = {{8, "", false}, {8, "key Enter\n", true}, {3, "", true}};
  for (const Case& c : cases) {
    // Given the menu colours in force when the viewer opens
    TestPlatform t(c.script);
    SetMenuPalette();
    const platform::Rgb menu = t.graphics().Register(1);
    int16_t page = 0;
    EXPECT_EQ(OpenViewer(t, c.topic, page), 3);
    const platform::Rgb shown = t.graphics().Register(1);
    SetExercisePalette();
    const platform::Rgb exercise = t.graphics().Register(1);
    ASSERT_FALSE(SameRgb(menu, exercise));
    // Then a page is shown in the exercise colours, the introduction page in
    // the menu's
    EXPECT_TRUE(SameRgb(shown, c.exerciseColours ? exercise : menu)) << c.topic << c.script;
  }
}

TEST(CoursePages, EachPageHasItsTitleAndItsNumberInTheFooter) {
  const char* const titles[kCoursePageCount] = {
      "Equation réduite.",
      "Equation réduite. (suite)",
      "Equation cartésienne.",
      "Equation cartésienne. (suite)",
      "Droites parallèles.",
      "Droites parallèles. (Suite)",
      "Droites perpendiculaires.",
      "Droites perpendiculaires. (Suite)",
      "Système de deux équations à deux inconnues.",
      "Système de deux équations à deux inconnues.(Suite)",
      "Système de deux équations à deux inconnues.(Suite)",
      "Inéquations à deux inconnues.",
      "Inéquations à deux inconnues. (Suite)",
      "Inéquations à deux inconnues. (Suite)",
      "Inéquations à deux inconnues. (Suite)",
  };
  for (int i = 0; i < kCoursePageCount; ++i) {
    // Given page i drawn alone
    TestPlatform t;
    DrawCoursePage(i);
    const int number = i + 1;
    // Then its footer carries its number at its place, and its title is the
    // one of that place in the ring (Triplex, colour 4)
    EXPECT_EQ(Numbers(t), std::vector<int>{number}) << "page " << number;
    EXPECT_TRUE(t.DrewText(std::to_string(number), number < 10 ? 620 : 612, 335))
        << "page " << number;
    bool titled = false;
    for (const std::string& line : t.texts()) {
      const std::string tail = std::string("font 1 size 1 colour 4: ") + titles[i];
      if (line.size() >= tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        titled = true;
    }
    EXPECT_TRUE(titled) << "page " << number;
    EXPECT_TRUE(t.DrewText("Esc  : Quitter   Page", 440, 335)) << "page " << number;
  }
}

}  // namespace
