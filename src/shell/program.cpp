// The program's entry and its outermost loop: start-up, the title and
// notice screens, the main menu and what it dispatches to, the final report.
#include "shell/program.h"

#include <utility>

#include "course/course.h"
#include "exercises/families.h"
#include "info/info.h"
#include "platform/bgi.h"
#include "results/answers.h"
#include "results/report.h"
#include "results/scorebook.h"
#include "shell/intro.h"
#include "shell/menu.h"
#include "shell/title.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

// A registration that failed: one line on the standard output, status 1.
int RegistrationFailure(const char* item) {
  ConsoleLine(std::string(item) + ": " + GraphErrorMsg(GraphResult()));
  LiftErrorTrap();
  return 1;
}

// Opens the course reminders of `topic` (0..6 from a presentation screen, 8
// from the menu) over the shown page's frame.
void OpenCourseReminders(ShellState& shell, int topic) {
  SetActivePage(1 - shell.page);
  ClearWorkArea();
  SetActivePage(shell.page);
  SetRGBPalette(4, 42, 0, 0);
  CourseReminders(topic, shell.page);
}

// The presentation screen of the topic and level, with the course reminders
// behind its C key; then the exercise when it was left with Enter.
void PresentAndRun(ShellState& shell, ScoreBook& book) {
  do {
    IntroScreen(shell.topic, shell.level, shell.page, shell.lastKey);
    shell.reopenLevelMenu = true;
    if (shell.lastKey == 'C' || shell.lastKey == 'c') {
      OpenCourseReminders(shell, shell.topic);
      SetMenuPalette();
      SetActivePage(shell.page);
      shell.lastKey = ' ';
    }
  } while (shell.lastKey != kEnter && shell.lastKey != kEsc);
  if (shell.lastKey == kEnter) kExerciseFamilies[shell.topic].run(shell, book);
}

}  // namespace

int RunProgramOn(platform::Backend& backend, platform::PlatformConfig config) {
  return platform::RunOnPlatform(backend, std::move(config), [] { return RunProgram(); });
}

int RunProgram() {
  ShellState shell;
  ScoreBook book;
  return RunProgram(shell, book);
}

int RunProgram(ShellState& shell, ScoreBook& book) {
  // A judged answer is a result to keep until the final report shows it.
  struct UnseenWatch {
    ~UnseenWatch() { WatchUnseenResults(nullptr); }
  } watch;
  WatchUnseenResults([&book] { return GlobalRate(book) >= 0; });

  // Start-up.
  InstallErrorTrap();
  if (RegisterDriver() < 0) return RegistrationFailure("EGA/VGA");
  if (RegisterFont(SmallFont) < 0) return RegistrationFailure("Small");
  if (RegisterFont(TriplexFont) < 0) return RegistrationFailure("Triplex");
  const platform::LocalTime now = ClockNow();
  shell.startDate = ClockDate{static_cast<int16_t>(now.year), static_cast<int16_t>(now.month),
                              static_cast<int16_t>(now.day), static_cast<int16_t>(now.dayOfWeek)};
  shell.startTime = ClockTime{static_cast<int16_t>(now.hour), static_cast<int16_t>(now.minute)};
  shell.menuTitleFirst = true;
  ZeroScoreBook(book);
  // An attempt a learning platform resumes goes on with its book.
  ScoreBookLink results(book);
  shell.reopenLevelMenu = false;
  shell.topic = 0;
  Randomize();
  InitGraph();
  shell.page = 1;
  SetActivePage(shell.page);
  HidePointer();
  SetPointerRangeY(5, 337);
  SetPointerRangeX(5, 630);
  SetPointer(400, 200);
  TitleScreen();
  SetVisualPage(1);
  WaitEnter(1, shell.lastKey);
  shell.page = 0;
  SetActivePage(shell.page);
  NoticeScreen(shell.page, shell.lastKey);
  SetPointer(500, 230);
  SetBkColor(0);

  // The main loop.
  for (;;) {
    SetFillStyle(SolidFill, 7);
    SetMenuPalette();
    MainMenu(shell.topic, shell.level, shell.page, shell.menuTitleImage, shell.menuTitleFirst,
             shell.reopenLevelMenu);
    SetTextStyle(DefaultFont, HorizDir, 2);
    SetColor(5);
    shell.originX = 320;
    shell.originY = 180;
    if (shell.topic <= kTopicInequalities) {
      PresentAndRun(shell, book);
    } else if (shell.topic == kTopicReport) {
      LiftErrorTrap();
      ReportScreen(shell, book);
      InstallErrorTrap();
    } else if (shell.topic == kTopicCourse) {
      OpenCourseReminders(shell, kTopicCourse);
    } else if (shell.topic == kTopicInformation) {
      LiftErrorTrap();
      InformationScreen(shell.page);
      InstallErrorTrap();
    } else {
      break;  // " Sortie et bilan final. "
    }
  }

  // Shutdown: the final report shows every result.
  LiftErrorTrap();
  WatchUnseenResults(nullptr);
  ReportScreen(shell, book);
  results.Completed();
  CloseGraph();
  return 0;
}
