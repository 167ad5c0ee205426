// What the parallel and perpendicular lines exercises say of a wrong
// answer, their hints and their worked corrections, over the figures the
// exercises draw.
#include "exercises/parallels_perpendiculars/parallels_teaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "exercises/common/teaching.h"
#include "exercises/common/typed_answer.h"
#include "plane/equations.h"
#include "support/test_platform.h"

namespace {

constexpr uint32_t kDraws = 1000;

// A text with its unbreakable blanks made plain ones.
std::string Blanks(std::string text) {
  for (size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at))
    text.replace(at, 2, " ");
  return text;
}

ParallelFigure ParallelFor(int level, uint32_t seed) {
  TestPlatform t(SeededKeys(seed, ""));
  return DrawParallelFigure(level);
}

PerpendicularFigure PerpendicularFor(int level, uint32_t seed) {
  TestPlatform t(SeededKeys(seed, ""));
  return DrawPerpendicularFigure(level);
}

ExpectedLine ParallelExpected(const ParallelFigure& f) { return {f.P, f.Q, f.Tx, f.Ty}; }
ExpectedLine PerpendicularExpected(const PerpendicularFigure& f) { return {f.P, f.Q, f.Mx, f.My}; }

// ---- answers as lines ----

// A slanted line by its exact slope and intercept (n/d, d > 0), or a
// vertical one.
struct Line {
  bool vertical = false;
  long long mNum = 0, mDen = 1, pNum = 0, pDen = 1;
};

Line Slanted(long long mNum, long long mDen, long long pNum, long long pDen) {
  return {false, mNum, mDen, pNum, pDen};
}

// The line of slope mNum/mDen through (x, y): x, y and the slope as
// fractions.
Line Through(long long mNum, long long mDen, long long xNum, long long xDen, long long yNum,
             long long yDen) {
  // p = y - m x = (yNum mDen xDen - mNum xNum yDen) / (yDen mDen xDen).
  return Slanted(mNum, mDen, yNum * mDen * xDen - mNum * xNum * yDen, yDen * mDen * xDen);
}

Line Vertical(int x) { return {true, x, 1, 0, 1}; }

bool SameLine(const Line& a, const Line& b) {
  if (a.vertical || b.vertical) return a.vertical == b.vertical && a.mNum == b.mNum;
  return a.mNum * b.mDen == b.mNum * a.mDen && a.pNum * b.pDen == b.pNum * a.pDen;
}

// The answer as the reader gives it; fractions brought to positive
// denominators (the pure functions take any).
PupilAnswer AnswerOf(const Line& l) {
  PupilAnswer a;
  if (l.vertical) {
    a.leftSide = "x=";
    a.mNum = static_cast<int>(l.mNum);
    return a;
  }
  a.leftSide = "y=";
  const long long gm = std::gcd(std::llabs(l.mNum), l.mDen),
                  gp = std::gcd(std::llabs(l.pNum), l.pDen);
  a.mNum = static_cast<int>(l.mNum / gm);
  a.mDen = static_cast<int>(l.mDen / gm);
  a.pNum = static_cast<int>(l.pNum / (gp == 0 ? 1 : gp));
  a.pDen = static_cast<int>(l.pDen / (gp == 0 ? 1 : gp));
  return a;
}

// One misconception: the answer it makes of a figure (none when it does
// not apply) and what the sentence must say of it.
template <typename Figure>
struct Mistake {
  const char* name;
  std::function<bool(const Figure&, int level, Line&)> answer;
  std::function<std::string(const Figure&)> said;  // a part of the sentence
};

// A part of the sentence that is the same for every figure.
auto Says(std::string words) {
  return [words](const auto&) { return words; };
}

// Over kDraws figures of each level: each mistake's answer, when it is no
// other mistake's answer too and not the right one, gets its own sentence.
template <typename Figure>
void ExpectEachMistakeItsSentence(const std::vector<Mistake<Figure>>& mistakes, int levels,
                                  Figure (*figureFor)(int, uint32_t),
                                  ExpectedLine (*expected)(const Figure&),
                                  std::string (*diagnose)(const Figure&, int, const PupilAnswer&)) {
  std::map<std::string, int> checked;
  for (int level = 0; level < levels; ++level) {
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      const Figure f = figureFor(level, seed);
      const ExpectedLine e = expected(f);
      const Line right = e.slopeDen == 0
                             ? Vertical(e.pointX)
                             : Through(e.slopeNum, e.slopeDen, e.pointX, 1, e.pointY, 1);
      std::vector<Line> answers(mistakes.size());
      std::vector<bool> applies(mistakes.size());
      for (size_t i = 0; i < mistakes.size(); ++i)
        applies[i] = mistakes[i].answer(f, level, answers[i]) && !SameLine(answers[i], right);
      for (size_t i = 0; i < mistakes.size(); ++i) {
        if (!applies[i]) continue;
        bool alone = true;
        for (size_t j = 0; j < mistakes.size(); ++j)
          alone = alone && (j == i || !applies[j] || !SameLine(answers[i], answers[j]));
        if (!alone) continue;
        const PupilAnswer a = AnswerOf(answers[i]);
        ASSERT_FALSE(TypedAnswerRight(e, a));
        const std::string sentence = diagnose(f, level, a);
        EXPECT_NE(sentence.find(mistakes[i].said(f)), std::string::npos)
            << mistakes[i].name << ", level " << level << " seed " << seed << ": " << sentence;
        ++checked[mistakes[i].name];
      }
    }
  }
  // Every mistake was met in the draws of the levels it belongs to.
  for (const Mistake<Figure>& m : mistakes) EXPECT_GT(checked[m.name], 0) << m.name << " never met";
}

// ---- the parallel lines ----

std::vector<Mistake<ParallelFigure>> ParallelMistakes() {
  using F = ParallelFigure;
  return {
      {"d kept",
       [](const F& f, int, Line& l) {
         l = Through(f.P, f.Q, f.Bx, 1, f.By, 1);
         return true;
       },
       Says("droite d elle-même")},
      {"opposite slope",
       [](const F& f, int, Line& l) {
         l = Through(-f.P, f.Q, 0, 1, f.Q * f.Ty - f.P * f.Tx, f.Q);
         return true;
       },
       Says("L'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais signe")},
      {"inverse slope",
       [](const F& f, int, Line& l) {
         l = Through(f.Q * (f.P < 0 ? -1 : 1), std::abs(f.P), 0, 1, f.Q * f.Ty - f.P * f.Tx, f.Q);
         return true;
       },
       Says("inversé : c'est Δy/Δx, et non Δx/Δy")},
      {"perpendicular slope",
       [](const F& f, int, Line& l) {
         l = Through(-f.Q * (f.P < 0 ? -1 : 1), std::abs(f.P), 0, 1, f.Q * f.Ty - f.P * f.Tx, f.Q);
         return true;
       },
       Says("L'ordonnée à l'origine est juste, mais vous avez pris le coefficient directeur d'une "
            "perpendiculaire à d")},
      {"perpendicular slope, wrong intercept",
       [](const F& f, int, Line& l) {
         l = Through(-f.Q * (f.P < 0 ? -1 : 1), std::abs(f.P), 0, 1, f.Q * f.Ty - f.P * f.Tx + f.Q,
                     f.Q);
         return true;
       },
       Says("perpendiculaire à d, alors qu'une parallèle à d a le même coefficient directeur que d "
            "; "
            "l'ordonnée à l'origine est fausse aussi")},
      {"opposite intercept",
       [](const F& f, int, Line& l) {
         l = Through(f.P, f.Q, 0, 1, -(f.Q * f.Ty - f.P * f.Tx), f.Q);
         return true;
       },
       Says("juste, mais l'ordonnée à l'origine a le mauvais signe")},
      {"intercept off by one",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, 0, 1, f.Q * f.Ty - f.P * f.Tx + f.Q, f.Q);
         return level == 0;
       },
       Says("ne passe pas par A")},
      {"image intercept off by one",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, 0, 1, f.Q * f.Ty - f.P * f.Tx + f.Q, f.Q);
         return level != 0;
       },
       Says("ne passe par aucune image d'un point de d")},
      {"translation by -u",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, f.Bx - f.ux, 1, f.By - f.uy, 1);
         return level == 1;
       },
       Says("translation de vecteur -u au lieu de u")},
      {"symmetry about the origin",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, -f.Bx, 1, -f.By, 1);
         return level == 2;
       },
       Says("par rapport à l'origine du repère")},
      {"ratio of the wrong sign",
       [](const F& f, int level, Line& l) {
         // C - k (B - C)
         l = Through(f.P, f.Q, f.centreX * f.ratioDen - f.ratioNum * (f.Bx - f.centreX), f.ratioDen,
                     f.centreY, 1);
         return level == 3;
       },
       [](const F& f) {
         return "le rapport " + RationalText(-f.ratioNum, f.ratioDen) + " au lieu de " +
                RationalText(f.ratioNum, f.ratioDen);
       }},
      {"inverse ratio",
       [](const F& f, int level, Line& l) {
         // C + (B - C) / k
         const int num = f.ratioDen * (f.ratioNum < 0 ? -1 : 1), den = std::abs(f.ratioNum);
         l = Through(f.P, f.Q, f.centreX * den + num * (f.Bx - f.centreX), den, f.centreY, 1);
         return level == 3;
       },
       [](const F& f) {
         return "le rapport " +
                RationalText(f.ratioNum < 0 ? -f.ratioDen : f.ratioDen, std::abs(f.ratioNum)) +
                " au lieu de " + RationalText(f.ratioNum, f.ratioDen);
       }},
      {"vertical",
       [](const F& f, int, Line& l) {
         l = Vertical(f.Tx);
         return true;
       },
       Says("une parallèle à d n'est pas verticale")},
      {"unrelated",
       [](const F&, int, Line& l) {
         l = Slanted(-5, 8, 12, 7);
         return true;
       },
       Says("Le coefficient directeur et l'ordonnée à l'origine sont faux.")},
  };
}

TEST(ParallelDiagnosis, GivenEachMisconceptionThenItsOwnSentence) {
  ExpectEachMistakeItsSentence<ParallelFigure>(ParallelMistakes(), 4, ParallelFor, ParallelExpected,
                                               DiagnoseParallel);
}

TEST(ParallelDiagnosis, GivenTheHomothetyRatioSwappedThenBothRatiosAreNamed) {
  // Seeds until a ratio whose inverse gives another line: the sentence
  // names the ratio taken and the right one.
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    const ParallelFigure f = ParallelFor(3, seed);
    if (f.ratioNum != 2 || f.ratioDen != 3) continue;
    const int x2 = 2 * f.centreX + 3 * (f.Bx - f.centreX);  // C + (3/2)(B - C), doubled
    const PupilAnswer a = AnswerOf(Through(f.P, f.Q, x2, 2, f.centreY, 1));
    EXPECT_NE(DiagnoseParallel(f, 3, a).find("le rapport 3/2 au lieu de 2/3"), std::string::npos)
        << DiagnoseParallel(f, 3, a);
    return;
  }
  ADD_FAILURE() << "no draw with the ratio 2/3";
}

// ---- the perpendicular lines ----

std::vector<Mistake<PerpendicularFigure>> PerpendicularMistakes() {
  using F = PerpendicularFigure;
  auto slanted = [](const F& f) { return f.P != 0 && f.Q != 0; };
  auto intercept = [](const F& f) { return f.Q * f.My - f.P * f.Mx; };
  return {
      {"parallel to the reference",
       [=](const F& f, int, Line& l) {
         l = Through(-f.Q * (f.P < 0 ? -1 : 1), std::abs(f.P), 0, 1, intercept(f), f.Q);
         return slanted(f);
       },
       Says(", et non perpendiculaire")},
      {"1/m instead of -1/m",
       [=](const F& f, int, Line& l) {
         l = Through(-f.P, f.Q, 0, 1, intercept(f), f.Q);
         return slanted(f);
       },
       Says("sans changer son signe : c'est -1/m, et non 1/m")},
      {"-m instead of -1/m",
       [=](const F& f, int, Line& l) {
         l = Through(f.Q * (f.P < 0 ? -1 : 1), std::abs(f.P), 0, 1, intercept(f), f.Q);
         return slanted(f);
       },
       Says("sans l'inverser : c'est -1/m, et non -m")},
      {"bisector through A",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, f.Ax, 1, f.Ay, 1);
         return level == 0;
       },
       Says("elle passe par A : la médiatrice passe par le milieu de [AB]")},
      {"bisector through B",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, f.Bx, 1, f.By, 1);
         return level == 0;
       },
       Says("elle passe par B : la médiatrice passe par le milieu de [AB]")},
      {"altitude through B",
       [](const F& f, int level, Line& l) {
         l = f.Q == 0 ? Vertical(f.Bx) : Through(f.P, f.Q, f.Bx, 1, f.By, 1);
         return level == 1;
       },
       Says("elle passe par B : la hauteur issue de A passe par A")},
      {"altitude through C",
       [](const F& f, int level, Line& l) {
         l = f.Q == 0 ? Vertical(f.Cx) : Through(f.P, f.Q, f.Cx, 1, f.Cy, 1);
         return level == 1;
       },
       Says("elle passe par C : la hauteur issue de A passe par A")},
      {"turned the wrong way",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, 2 * f.centreX - f.Mx, 1, 2 * f.centreY - f.My, 1);
         return level == 2;
       },
       Says("vous avez tourné dans le mauvais sens")},
      {"through the centre",
       [](const F& f, int level, Line& l) {
         l = Through(f.P, f.Q, f.centreX, 1, f.centreY, 1);
         return level == 2;
       },
       Says("elle passe par le centre A")},
      {"opposite intercept",
       [=](const F& f, int, Line& l) {
         l = Through(f.P, f.Q, 0, 1, -intercept(f), f.Q);
         return f.Q != 0;
       },
       Says("l'ordonnée à l'origine a le mauvais signe")},
      {"vertical altitude given slanted",
       [](const F& f, int, Line& l) {
         l = Slanted(1, 1, f.Mx, 1);
         return f.Q == 0;
       },
       Says("La hauteur cherchée est verticale, car (BC) est horizontale")},
      {"vertical altitude through the ordinate of A",
       [](const F& f, int, Line& l) {
         l = Vertical(f.My);
         return f.Q == 0;
       },
       Says("vous avez pris l'ordonnée de A au lieu de son abscisse")},
      {"vertical given, slanted asked",
       [](const F& f, int, Line& l) {
         l = Vertical(f.Mx);
         return f.Q != 0 && f.P != 0;
       },
       Says("mais la droite cherchée n'est pas verticale")},
      {"vertical given, horizontal asked",
       [](const F& f, int, Line& l) {
         l = Vertical(f.Mx + 1);
         return f.P == 0;
       },
       Says("une perpendiculaire à")},
      {"slope given to a horizontal line",
       [](const F& f, int, Line& l) {
         l = Through(1, 2, f.Mx, 1, f.My, 1);
         return f.P == 0;
       },
       Says("est verticale, une perpendiculaire à")},
      {"unrelated",
       [=](const F& f, int, Line& l) {
         l = Slanted(-5, 8, 12, 7);
         return slanted(f);
       },
       Says("Le coefficient directeur et l'ordonnée à l'origine sont faux.")},
  };
}

TEST(PerpendicularDiagnosis, GivenEachMisconceptionThenItsOwnSentence) {
  ExpectEachMistakeItsSentence<PerpendicularFigure>(PerpendicularMistakes(), 3, PerpendicularFor,
                                                    PerpendicularExpected, DiagnosePerpendicular);
}

// ---- no misleading sentence ----

// What a sentence claims of the answer, checked against it: a part said
// right is right, a part said wrong is wrong.
template <typename Figure>
void ExpectSentenceHolds(const Figure& f, int level, const ExpectedLine& e, const PupilAnswer& a,
                         const std::string& sentence) {
  SCOPED_TRACE(sentence);
  const bool right = TypedAnswerRight(e, a);
  EXPECT_EQ(sentence.empty(), right);
  if (right || e.slopeDen == 0 || a.leftSide == "x=") return;
  const bool slopeRight = SameRational(a.mNum, a.mDen, e.slopeNum, e.slopeDen);
  const bool interceptRight = SameRational(a.pNum, a.pDen, InterceptNumerator(e), e.slopeDen);
  auto says = [&](const char* words) { return sentence.find(words) != std::string::npos; };
  if (says("Le coefficient directeur est juste") || says("bien perpendiculaire") ||
      says("droite d elle-même")) {
    EXPECT_TRUE(slopeRight);
  }
  if (says("L'ordonnée à l'origine est juste")) {
    EXPECT_TRUE(interceptRight);
  }
  if (says("sont faux") || says("fausse aussi")) {
    EXPECT_FALSE(slopeRight || interceptRight);
  }
  if (says("l'ordonnée à l'origine est fausse") || says("ne passe pas par")) {
    EXPECT_FALSE(interceptRight);
  }
  (void)f;
  (void)level;
}

TEST(TeachingDiagnosis, GivenAnyTypedAnswerThenTheSentenceSaysOnlyWhatHolds) {
  // Answers of every shape the editor takes, near the expected line.
  const int slopes[][2] = {{1, 2}, {-2, 3}, {3, 1}, {0, 1}, {-1, 1}, {5, 4}, {-6, 5}};
  const int intercepts[][2] = {{1, 3}, {-7, 2}, {2, 1}, {0, 1}, {-5, 6}};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    for (int level = 0; level < 4; ++level) {
      const ParallelFigure pf = ParallelFor(level, seed);
      const PerpendicularFigure qf = PerpendicularFor(level % 3, seed);
      const ExpectedLine pe = ParallelExpected(pf), qe = PerpendicularExpected(qf);
      for (const auto& s : slopes)
        for (const auto& p : intercepts) {
          PupilAnswer a;
          a.leftSide = "y=";
          a.mNum = s[0];
          a.mDen = s[1];
          a.pNum = p[0];
          a.pDen = p[1];
          ExpectSentenceHolds(pf, level, pe, a, DiagnoseParallel(pf, level, a));
          ExpectSentenceHolds(qf, level % 3, qe, a, DiagnosePerpendicular(qf, level % 3, a));
          // And the answer with the right slope or the right intercept.
          PupilAnswer b = a;
          b.mNum = pf.P;
          b.mDen = pf.Q;
          ExpectSentenceHolds(pf, level, pe, b, DiagnoseParallel(pf, level, b));
          b = a;
          b.pNum = InterceptNumerator(pe);
          b.pDen = pe.slopeDen;
          ExpectSentenceHolds(pf, level, pe, b, DiagnoseParallel(pf, level, b));
        }
    }
  }
}

TEST(TeachingDiagnosis, GivenTheRightAnswerInAnyFormThenNoSentence) {
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    for (int level = 0; level < 4; ++level) {
      const ParallelFigure f = ParallelFor(level, seed);
      PupilAnswer a;
      a.leftSide = "y=";
      a.mNum = 2 * f.P;
      a.mDen = 2 * f.Q;
      a.pNum = 3 * (f.Q * f.Ty - f.P * f.Tx);
      a.pDen = 3 * f.Q;
      EXPECT_EQ(DiagnoseParallel(f, level, a), "") << level << ' ' << seed;
    }
    for (int level = 0; level < 3; ++level) {
      const PerpendicularFigure f = PerpendicularFor(level, seed);
      PupilAnswer a;
      if (f.Q == 0) {
        a.leftSide = "x=";
        a.mNum = f.Mx;
      } else {
        a.leftSide = "y=";
        a.mNum = -f.P;
        a.mDen = -f.Q;
        a.pNum = f.Q * f.My - f.P * f.Mx;
        a.pDen = f.Q;
      }
      EXPECT_EQ(DiagnosePerpendicular(f, level, a), "") << level << ' ' << seed;
    }
  }
}

// ---- hints ----

// The expected equation as a hint could give it away: "y=2/3x-1" or
// "y = 2/3 x - 1".
std::vector<std::string> GiveAways(const ExpectedLine& e) {
  const std::string packed = ExpectedEquationText(e);
  std::string spaced;
  for (size_t i = 0; i < packed.size(); ++i) {
    const char c = packed[i];
    if (c == '=' || c == '+' || (c == '-' && i > 2)) {
      spaced += std::string(" ") + c + ' ';
    } else if (c == 'x' && packed[0] == 'y') {
      spaced += " x";
    } else {
      spaced += c;
    }
  }
  return {packed, spaced};
}

template <typename Figure>
void ExpectHintsTeachWithoutTelling(const std::vector<std::string>& hints,
                                    const std::vector<std::string>& said, const ExpectedLine& e) {
  ASSERT_GE(hints.size(), 3u);
  EXPECT_EQ(said.size(), hints.size());
  HintSteps steps(hints, said);
  for (size_t i = 0; i < hints.size(); ++i) {
    for (const std::string& away : GiveAways(e))
      EXPECT_EQ(hints[i].find(away), std::string::npos) << hints[i];
    EXPECT_EQ(hints[i].find("Donc"), std::string::npos) << hints[i];
    // Each step fits in its note, its number in front.
    const std::string shown = "Indice " + std::to_string(i + 1) + " sur " +
                              std::to_string(hints.size()) + " : " + hints[i];
    EXPECT_LE(WrapText(shown, kNoteColumns).size(), static_cast<size_t>(kNoteLines)) << shown;
    // The signs are said in words.
    for (const char* sign : {"-", "+", "="})
      EXPECT_EQ(said[i].find(std::string(sign) + ' '), std::string::npos) << said[i];
    EXPECT_EQ(std::count_if(said[i].begin(), said[i].end(), [](char c) { return c == '/'; }), 0)
        << said[i];
  }
}

TEST(TeachingHints, GivenEveryDrawThenTheStepsTeachWithoutGivingTheEquation) {
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(testing::Message() << "parallel level " << level << " seed " << seed);
      const ParallelFigure f = ParallelFor(level, seed);
      ExpectHintsTeachWithoutTelling<ParallelFigure>(
          ParallelHints(f, level), ParallelHintsSaid(f, level), ParallelExpected(f));
    }
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(testing::Message() << "perpendicular level " << level << " seed " << seed);
      const PerpendicularFigure f = PerpendicularFor(level, seed);
      ExpectHintsTeachWithoutTelling<PerpendicularFigure>(
          PerpendicularHints(f, level), PerpendicularHintsSaid(f, level), PerpendicularExpected(f));
    }
  }
}

TEST(TeachingHints, GivenAParallelThroughAThenTheStepsReadTheMarkedPoints) {
  ParallelFigure f;
  f.P = -3;
  f.Q = 4;
  f.Bx = 0;
  f.By = 1;
  f.Tx = 1;
  f.Ty = 0;
  const std::vector<std::string> hints = ParallelHints(f, 0);
  ASSERT_EQ(hints.size(), 4u);
  // The crosses are at (-8 ; 7), (-4 ; 4), (0 ; 1), (4 ; -2) and (8 ; -5).
  EXPECT_EQ(Blanks(hints[1]),
            "Lisez deux points marqués de d, (-4 ; 4) et (0 ; 1), puis calculez Δy/Δx.");
  EXPECT_EQ(Blanks(hints[2]), "Δx = 0 - (-4) = 4 et Δy = 1 - 4 = -3.");
  EXPECT_EQ(ParallelHintsSaid(f, 0)[2],
            "delta x égale 0 moins moins 4 égale 4 et delta y égale 1 moins 4 égale moins 3.");
}

// ---- corrections ----

struct Parsed {
  bool ok = false;
  PupilAnswer answer;
  std::string why;
};

// The equation of the correction's last step, "Donc y = -{3|4} x - 2." or
// "Donc x = 4.", each fraction required in lowest terms.
Parsed ParseFinalEquation(const std::string& step) {
  Parsed r;
  std::string s;
  for (const char c : step)
    if (c != ' ') s += c;
  if (s.rfind("Donc", 0) != 0 || s.back() != '.') {
    r.why = "no final equation";
    return r;
  }
  s = s.substr(4, s.size() - 5);
  if (s.rfind("x=", 0) == 0) {
    r.answer.leftSide = "x=";
    r.answer.mNum = std::stoi(s.substr(2));
    r.ok = std::to_string(r.answer.mNum) == s.substr(2);
    return r;
  }
  if (s.rfind("y=", 0) != 0) return r;
  r.answer.leftSide = "y=";
  r.answer.mNum = 0;
  r.answer.pNum = 0;
  size_t i = 2;
  bool any = false;
  while (i < s.size()) {
    int sign = 1;
    if (s[i] == '-' || s[i] == '+') sign = s[i++] == '-' ? -1 : 1;
    int num = 1, den = 1;
    if (i < s.size() && s[i] == '{') {
      const size_t bar = s.find('|', i), close = s.find('}', i);
      num = std::stoi(s.substr(i + 1, bar - i - 1));
      den = std::stoi(s.substr(bar + 1, close - bar - 1));
      if (num <= 0 || den <= 1 || std::gcd(num, den) != 1) {
        r.why = "fraction not in lowest terms: " + s;
        return r;
      }
      i = close + 1;
    } else if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      size_t used = 0;
      num = std::stoi(s.substr(i), &used);
      i += used;
    } else if (i >= s.size() || s[i] != 'x') {
      r.why = "unreadable: " + s;
      return r;
    }
    if (i < s.size() && s[i] == 'x') {
      r.answer.mNum = sign * num;
      r.answer.mDen = den;
      ++i;
    } else {
      r.answer.pNum = sign * num;
      r.answer.pDen = den;
    }
    any = true;
  }
  r.ok = any;
  return r;
}

// The correction's steps lie above its bar, its signs are written as a
// teacher writes them, and its last step gives back the expected line.
void ExpectCorrectionWorksOut(const Correction& c, const ExpectedLine& e) {
  ASSERT_GE(c.steps.size(), 3u);
  EXPECT_GE(c.coursePage, 0);
  EXPECT_LT(c.coursePage, 15);
  EXPECT_TRUE(static_cast<bool>(c.figure));
  EXPECT_EQ(c.said.size(), c.steps.size());
  for (const CorrectionLine& line : LayOutCorrection(c))
    EXPECT_LE(line.y + (line.fractions ? 24 : 12), kCorrectionTextBottom) << line.text;
  for (const std::string& text : c.steps) {
    const std::string step = Blanks(text);
    for (const char* slip : {"+ -", "- -", "+-", "--", "· -", "= +"})
      EXPECT_EQ(step.find(slip), std::string::npos) << step;
  }
  const Parsed parsed = ParseFinalEquation(c.steps.back());
  ASSERT_TRUE(parsed.ok) << c.steps.back() << ' ' << parsed.why;
  EXPECT_TRUE(TypedAnswerRight(e, parsed.answer)) << c.steps.back();
}

TEST(TeachingCorrection, GivenEveryDrawThenTheWorkingGivesBackTheExpectedLine) {
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(testing::Message() << "parallel level " << level << " seed " << seed);
      const ParallelFigure f = ParallelFor(level, seed);
      ExpectCorrectionWorksOut(ParallelCorrection(f, level), ParallelExpected(f));
    }
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(testing::Message() << "perpendicular level " << level << " seed " << seed);
      const PerpendicularFigure f = PerpendicularFor(level, seed);
      ExpectCorrectionWorksOut(PerpendicularCorrection(f, level), PerpendicularExpected(f));
    }
  }
}

TEST(TeachingCorrection, GivenATranslationThenTheStepsWorkWithTheFigureNumbers) {
  // d through B(-2 ; 1) with the slope -3/4 (P/Q = -3/4), u = (3 ; -2):
  // B' = (1 ; -1).
  ParallelFigure f;
  f.P = -3;
  f.Q = 4;
  f.ux = 3;
  f.uy = -2;
  f.Tx = 1;
  f.Ty = -1;
  f.Bx = -2;
  f.By = 1;
  const Correction c = ParallelCorrection(f, 1);
  ASSERT_EQ(c.steps.size(), 5u);
  EXPECT_EQ(Blanks(c.steps[0]),
            "Deux points marqués de d : (-2 ; 1) et (2 ; -2).\nm = {Δy|Δx} = {-2 - 1|2 - (-2)} = "
            "-{3|4}.");
  EXPECT_EQ(Blanks(c.steps[2]),
            "B(-2 ; 1), marqué sur d, a pour image B'(-2 + 3 ; 1 + (-2)) = B'(1 ; -1).");
  EXPECT_EQ(Blanks(c.steps[3]),
            "Elle passe par B'(1 ; -1) : p = yB' - m xB'\n= -1 - (-{3|4}) · 1 = -1 + {3|4} = "
            "-{1|4}.");
  EXPECT_EQ(c.steps[4], "Donc y = -{3|4} x - {1|4}.");
  EXPECT_EQ(c.said[4], "Donc y égale moins trois quarts x moins un quart.");
  EXPECT_EQ(c.coursePage, 4);
}

TEST(TeachingCorrection, GivenAQuarterTurnThenTheVectorIsTurnedInItsSense) {
  // Centre A(1 ; 1), B(3 ; 2): AB = (2 ; 1); direct: AB' = (-1 ; 2), B'(0 ; 3);
  // d has the direction (-P, Q) = (-1, 2), the image the slope 1/2.
  PerpendicularFigure f;
  f.P = 1;
  f.Q = 2;
  f.centreX = 1;
  f.centreY = 1;
  f.Bx = 3;
  f.By = 2;
  f.Mx = 0;
  f.My = 3;
  f.direct = true;
  const Correction c = PerpendicularCorrection(f, 2);
  ASSERT_EQ(c.steps.size(), 5u);
  EXPECT_EQ(Blanks(c.steps[2]),
            "B(3 ; 2) est sur d ; vecteur AB(3 - 1 ; 2 - 1) = (2 ; 1).\nLe quart de tour direct "
            "l'envoie sur vecteur AB'(-1 ; 2) :\nB'(1 + (-1) ; 1 + 2) = B'(0 ; 3).");
  EXPECT_EQ(Blanks(c.steps[3]), "Elle passe par B'(0 ; 3), sur l'axe des ordonnées : p = yB' = 3.");
  EXPECT_EQ(c.steps[4], "Donc y = {1|2} x + 3.");
  EXPECT_EQ(c.coursePage, 6);
}

// ---- words ----

TEST(TeachingWords, GivenTheWorkingThenItIsReadAsATeacherReadsIt) {
  const struct {
    const char* text;
    const char* said;
  } cases[] = {
      {"p = -2 - {2|3} · 1", "p égale moins 2 moins deux tiers fois 1"},
      {"m = {Δy|Δx}", "m égale la fraction delta y sur delta x"},
      {"p = yB' - m xB'", "p égale y B prime moins m x B prime"},
      {"B'(1 ; -2)", "B prime 1 ; moins 2"},
      {"la droite d elle-même", "la droite d elle-même"},
      {"l'ordonnée à l'origine", "l'ordonnée à l'origine"},
      {"m' = -1/m", "m prime égale moins 1 sur m"},
      {"y = -{3|4} x + 2", "y égale moins trois quarts x plus 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenWorking(c.text), c.said) << c.text;
}

}  // namespace
