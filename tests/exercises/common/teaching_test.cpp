// The notes, hints and worked corrections the exercises teach with.
#include "exercises/common/teaching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/common/correction.h"
#include "support/test_platform.h"

namespace {

// Each page's whole picture.
std::vector<Image> BothPages() {
  // GetImage copies from the active page, so the loop has to switch it. The active page found on
  // entry is put back at the end, so that taking the pictures does not alter what the tests check.
  std::vector<Image> pages(2);
  const int drawing = GetActivePage();
  for (int p = 0; p < 2; ++p) {
    SetActivePage(p);
    GetImage(0, 0, 639, 349, pages[static_cast<size_t>(p)]);
  }
  SetActivePage(drawing);
  return pages;
}

// Two different pictures: stripes on page 0, a grey page 1.
void TwoPictures() {
  // Leaves page 0 active. Only even rows are striped, in colours 0, 2, up to 14 and round again,
  // so a patch put back one row or page off would show.
  SetActivePage(1);
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetActivePage(0);
  for (int y = 0; y < 350; y += 2) {
    SetColor(y % 16);
    Line(0, y, 639, y);
  }
}

// Compares pixels only; enough here, since every picture is taken with the same rectangle.
bool Same(const Image& a, const Image& b) { return a.pixels == b.pixels; }

// Widths count characters, not bytes: "é é é" fills 5 columns though it takes 8 bytes in UTF-8.
// The fraction is 17 characters for 12 columns, and like the long word it gets a line of its own
// rather than being cut.
TEST(WrapText, GivenLongTextsThenLinesBreakAtBlanksWithinTheWidth) {
  struct Case {
    const char* text;
    int columns;
    std::vector<std::string> lines;
  } cases[] = {
      {"Le coefficient directeur est juste.", 76, {"Le coefficient directeur est juste."}},
      {"un deux trois quatre", 9, {"un deux", "trois", "quatre"}},
      // Accented letters count once; a line break is kept.
      {"é é é é\nà", 5, {"é é é", "é", "à"}},
      // A word longer than a line stands alone.
      {"a anticonstitutionnellement b", 8, {"a", "anticonstitutionnellement", "b"}},
      // A stacked fraction of a correction is never cut at its blanks.
      {"m = {yB - yA|xB - xA} = 1", 12, {"m =", "{yB - yA|xB - xA}", "= 1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.columns), c.lines) << c.text;
}

TEST(Note, GivenEitherPageDrawnOnThenItShowsOnTheShownPageAndPutsItBack) {
  // Page 0 is shown in both rounds. With drawing at 1 the active page is the hidden one, and the
  // note must still go to page 0.
  for (const int drawing : {0, 1}) {
    TestPlatform t;
    TwoPictures();
    SetVisualPage(0);
    SetActivePage(drawing);
    const std::vector<Image> before = BothPages();
    {
      // The note lives until the closing brace; its destructor puts the page back, so the "after"
      // pictures must be taken outside this block.
      const Note note("Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.",
                      NoteKind::kDiagnosis);
      EXPECT_EQ(GetActivePage(), drawing);
      EXPECT_EQ(note.Bottom(), 314);  // just above the help tab
      EXPECT_TRUE(
          t.DrewText("Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.", 12,
                     note.Top() + 4));
      EXPECT_EQ(PixelOn(t.graphics(), 0, note.Left() + 1, note.Bottom() - 1), 12);  // red edge
      EXPECT_TRUE(Same(BothPages()[1], before[1]));  // the other page
      EXPECT_EQ(t.LastAnnounced(),
                "Le coefficient directeur est juste, l'ordonnée à l'origine est fausse.");
    }
    const std::vector<Image> after = BothPages();
    EXPECT_TRUE(Same(after[0], before[0])) << drawing;
    EXPECT_TRUE(Same(after[1], before[1])) << drawing;
  }
}

TEST(Note, GivenTooManyLinesThenTheLastIsCutAtAWordWithDots) {
  TestPlatform t;
  std::string text;
  // Ten words of 5 characters and seventy of 6, blanks included: 470 characters, more than
  // kNoteLines lines take.
  for (int i = 0; i < 80; ++i) text += "mot" + std::to_string(i) + " ";
  const Note note(text, NoteKind::kHint, NotePlace::kTop);
  EXPECT_EQ(note.Top(), 64);
  // Ten rows a line and 6 more for the whole note.
  EXPECT_EQ(note.Bottom() - note.Top(), kNoteLines * 10 + 6);
  bool dots = false;
  for (const std::string& line : t.texts())
    dots = dots || (line.size() > 3 && line.substr(line.size() - 3) == "...");
  EXPECT_TRUE(dots);
}

TEST(HintSteps, GivenEachF1ThenTheNextStepTheLastOneAgainAndNoAttemptCounted) {
  // One key for each of the three ShowNext calls. The key that removes a note is left unread, so
  // the loop takes it with ReadKey before the next hint.
  TestPlatform t("key a\nkey b\nkey c\n");
  ScoreRow row;
  // The second list holds the spoken wordings; an empty one means that the written step is spoken
  // as it stands.
  HintSteps hints({"Lisez deux points de la droite.", "Calculez Δy/Δx."},
                  {"", "Calculez delta y sur delta x, en mots."});
  // NextText only looks ahead: the first ShowNext below still gives step 1.
  EXPECT_EQ(hints.NextText(), "Indice 1 sur 2 : Lisez deux points de la droite.");
  std::vector<std::string> said;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hints.ShowNext(row));
    said.push_back(t.LastAnnounced());
    ReadKey();  // the key that took the note away
  }
  EXPECT_EQ(said,
            (std::vector<std::string>{"Indice 1 sur 2 : Lisez deux points de la droite.",
                                      "Indice 2 sur 2 : Calculez delta y sur delta x, en mots.",
                                      "Indice 2 sur 2 : Calculez delta y sur delta x, en mots."}));
  // Counts showings, not different steps: two steps, the last shown twice, make 3.
  EXPECT_EQ(hints.Shown(), 3);
  EXPECT_EQ(row.hintsTotal, 3);
  EXPECT_EQ(row.attemptsTotal, 0);
  EXPECT_EQ(row.attempts[0], 0);
  // Taking the count also resets it, so a hint is charged to one answer only and the second call
  // gives 0.
  EXPECT_EQ(hints.TakeForAnswer(), 3);
  EXPECT_EQ(hints.TakeForAnswer(), 0);
}

TEST(HintSteps, GivenNoStepsThenF1ShowsNothingAndCountsNothing) {
  TestPlatform t;
  ScoreRow row;
  HintSteps none;
  // False as after a hint that was shown, so the return value does not tell the two apart.
  EXPECT_FALSE(none.ShowNext(row));
  EXPECT_EQ(row.hintsTotal, 0);
  EXPECT_TRUE(t.texts().empty());
}

TEST(ReadKeyOrHelp, GivenF1WithAHelpThenEachCallsItAndTheNextKeyIsReturned) {
  {
    TestPlatform t("key F1\nkey F1\nkey a\n");
    int helped = 0;
    // Each F1 runs the help and the wait goes on; only 'a' ends it.
    EXPECT_EQ(ReadKeyOrHelp(kKeysContinue, [&helped] { ++helped; }).code, 'a');
    EXPECT_EQ(helped, 2);
  }
  {
    // Without a help F1 ends the wait as any key.
    TestPlatform t("key F1\n");
    const platform::KeyStroke key = ReadKeyOrHelp(kKeysContinue, {});
    EXPECT_TRUE(IsHelpKey(key));
  }
}

// Three quarters has a name of its own, while 6 over 8 is read number by number. Text outside the
// braces stays as written, so "= -2" keeps its sign while the fraction's minus becomes "moins".
TEST(SpokenStep, GivenFractionsAndDeltasThenEachIsSaidWhole) {
  struct Case {
    const char* text;
    const char* said;
  } cases[] = {
      {"m = {-3|4}", "m = moins trois quarts"},
      {"m = {6|8} = {3|4}", "m = 6 sur 8 = trois quarts"},
      {"m = {-2|1} = -2", "m = moins 2 sur 1 = -2"},
      {"m = {yB - yA|xB - xA}", "m = la fraction yB - yA sur xB - xA"},
      {"Δy = 3", "delta y = 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenStep(c.text), c.said) << c.text;
}

TEST(LayOutCorrection, GivenStepsThenNumberedLinesAFractionLineTallerAndTheFigureNarrowsThem) {
  Correction c;
  // The third step is 81 characters, 84 with its number, hence the second line, which starts with
  // three blanks to stand under the text after "3. ".
  c.steps = {"A(0 ; -2) et B(4 ; -5).", "m = {-5 - (-2)|4 - 0} = {-3|4}",
             std::string(60, 'a') + " " + std::string(20, 'b')};
  std::vector<CorrectionLine> lines = LayOutCorrection(c);
  ASSERT_EQ(lines.size(), 4u);  // the long step on two lines
  EXPECT_EQ(lines[0].text, "1. A(0 ; -2) et B(4 ; -5).");
  EXPECT_FALSE(lines[0].fractions);
  EXPECT_TRUE(lines[1].fractions);
  EXPECT_EQ(lines[2].y - lines[1].y, 24 + 4);
  EXPECT_EQ(lines[3].text.substr(0, 3), "   ");
  // A figure that draws nothing is enough: its presence alone narrows the lines.
  c.figure = [](const FigurePlane&) {};
  // With its number 64 characters, over the 47 columns, so it breaks into lines of 43 and 23.
  c.steps[2] = std::string(40, 'a') + " " + std::string(20, 'b');
  EXPECT_EQ(LayOutCorrection(c).size(), 4u);  // 47 columns beside the figure
}

TEST(ShowCorrection, GivenTheCourseKeyThenThePageOfTheMethodAndEscBackToTheExerciseAsItWas) {
  // C opens the course page, the first Esc returns to the correction and the second leaves it.
  TestPlatform t("key C\nkey Esc\nkey Esc\n");
  TwoPictures();
  // Shown and active pages differ, so that mixing them up on the way back would be caught.
  SetVisualPage(1);
  SetActivePage(0);
  SetRGBPalette(58, 9, 10, 11);  // colour 10 as the exercise set it
  SetBkColor(7);
  Describe("L'exercice.");
  const std::vector<Image> before = BothPages();
  Correction c;
  c.title = "Correction : équation de la droite tracée";
  c.steps = {"m = {-3|4}", "p = -2"};
  // Counted from 0: index 6 is the page announced as 7.
  c.coursePage = 6;
  bool drew = false;
  c.figure = [&](const FigurePlane& plane) {
    // The same line as the steps give: -3/4 is -0.75, and p is -2.
    plane.SlopeLine(-0.75, -2, 1);
    drew = true;
  };
  ShowCorrection(c);
  EXPECT_TRUE(drew);
  EXPECT_TRUE(t.DrewText("COURS : Voir Rappels de cours, page 7", 13, 334));
  bool courseDescribed = false, correctionDescribed = false;
  for (const std::string& s : t.spoken()) {
    courseDescribed =
        courseDescribed || s.find("Rappels de cours, page 7 sur 15") != std::string::npos;
    correctionDescribed =
        correctionDescribed || s.find("Étape 1 : m = moins trois quarts") != std::string::npos;
  }
  EXPECT_TRUE(courseDescribed);
  EXPECT_TRUE(correctionDescribed);
  const std::vector<Image> after = BothPages();
  EXPECT_TRUE(Same(after[0], before[0]));
  EXPECT_TRUE(Same(after[1], before[1]));
  EXPECT_EQ(GetVisualPage(), 1);
  EXPECT_EQ(GetActivePage(), 0);
  // The correction and the course page each set a description of their own, so the exercise's must
  // be put back too.
  EXPECT_EQ(CurrentDescription(), "L'exercice.");
  int r = 0, g = 0, b = 0;
  GetRGBPalette(58, r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({9, 10, 11}));
  EXPECT_EQ(GetBkColor(), 7);
}

}  // namespace
