// What the exercise "equation of a drawn line" teaches: the diagnosis of
// each kind of mistake, the hints, the worked correction, over the family's
// own random draws; and F1 in the exercise itself.
#include "exercises/lines/find_equation_teaching.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "exercises/common/typed_diagnosis.h"
#include "support/answer_keys.h"
#include "support/test_platform.h"

namespace {

using namespace typed_diagnosis;
using namespace find_equation_diagnosis;

// Seeds run from 1 to this number inclusive. The same seed gives the same figure again, so the
// seed in a failure trace is enough to replay it.
constexpr int kDraws = 1000;

// The platform is seeded and given no keys. Nothing reads `t` afterwards, but it has to be alive
// while the figure is drawn.
FindEquationFigure FigureFor(int level, uint32_t seed) {
  TestPlatform t(SeededKeys(seed, ""));
  return DrawFindEquationFigure(level);
}

// The expected line's slope and intercept as fractions (dx > 0).
struct Line {
  // Slope mNum/mDen and intercept pNum/pDen, neither of them reduced.
  long long mNum, mDen, pNum, pDen;
};
// With p = yA - (dy/dx) xA put over dx, pNum is dx yA - dy xA. For dy 6, dx 4 and A(2 ; 1) that is
// 4 - 12 = -8, so p = -8/4 = -2. A vertical line would give zero denominators, so callers leave dx
// == 0 out first.
Line Values(const FindEquationFigure& f) {
  return {f.dy, f.dx, static_cast<long long>(f.dx) * f.yA - static_cast<long long>(f.dy) * f.xA,
          f.dx};
}

// The fractions go in as given, neither reduced nor with their signs normalised, so a denominator
// can be negative.
PupilAnswer Y(long long mNum, long long mDen, long long pNum, long long pDen) {
  // Keep the numbers small enough for the answer's ints.
  return {"y=", static_cast<int>(mNum), static_cast<int>(mDen), static_cast<int>(pNum),
          static_cast<int>(pDen)};
}

// The typed line through two points given in halves, (X1/2, Y1/2) and
// (X2/2, Y2/2); none when they are the same point.
std::optional<PupilAnswer> ThroughHalves(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return std::nullopt;
  if (x1 == x2) {
    // The remainder is compared with 0 and not with 1, because -3 % 2 is -1 in C++.
    if (x1 % 2 != 0) return std::nullopt;  // "x=" takes whole numbers
    return PupilAnswer{"x=", x1 / 2, 1, 0, 1};
  }
  // y = m x + p with m = (y2 - y1)/(x2 - x1), p = y1/2 - m x1/2.
  const int run = x2 - x1, rise = y2 - y1;
  // Both terms of p are put over 2 run, so nothing is divided here. The halves (0, -4) and (8,
  // -10) give run 8 and rise -6, so m = -6/8 and p = (-4 * 8 + 6 * 0)/16 = -32/16 = -2. The run is
  // negative when the second point lies to the left.
  return Y(rise, run, static_cast<long long>(y1) * run - static_cast<long long>(rise) * x1,
           2LL * run);
}

// ---- the diagnosis ----

TEST(DiagnoseFindEquation, GivenEachMisconceptionOverTheDrawsThenItsOwnSentence) {
  // Only the first two levels are covered here. The median level, where a wrong line may be
  // another line of the triangle, has its own test below.
  for (int level = 0; level < 2; ++level)
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      const FindEquationFigure f = FigureFor(level, seed);
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      auto diagnose = [&](const PupilAnswer& a) { return DiagnoseFindEquation(f, level, a); };
      if (f.dx == 0) {
        EXPECT_EQ(diagnose({"x=", f.xA, 1, 0, 1}), "");
        // x = 0 is its own opposite, so there is no sign mistake to make on it.
        if (f.xA != 0) {
          EXPECT_EQ(diagnose({"x=", -f.xA, 1, 0, 1}), kVerticalSign);
        }
        // xA + 1 can't be -xA for a whole xA, so this answer never counts as the sign mistake.
        EXPECT_EQ(diagnose({"x=", f.xA + 1, 1, 0, 1}), kVerticalWrong);
        EXPECT_EQ(diagnose(Y(0, 1, f.xA, 1)), kVerticalAsHorizontal);
        EXPECT_EQ(diagnose(Y(1, 1, f.xA, 1)), kVerticalExpected);
        // Values() needs a non-zero dx, so a vertical figure stops here.
        continue;
      }
      const Line e = Values(f);
      EXPECT_EQ(diagnose(Y(e.mNum, e.mDen, e.pNum, e.pDen)), "");
      // Scaling the two fractions by different factors, 2 and 3, leaves the line the same, so
      // unreduced answers must count as right.
      EXPECT_EQ(diagnose(Y(2 * e.mNum, 2 * e.mDen, 3 * e.pNum, 3 * e.pDen)), "");
      // A wrong intercept that is not the opposite one.
      const long long shift = 2 * e.pNum + e.pDen == 0 ? 2 : 1;
      // Adding 1 to p gives -p exactly when p = -1/2. With -2/4, 2 * -2 + 4 is 0, so 2 is added
      // instead and the answer has 3/2, which is neither p nor -p.
      EXPECT_EQ(diagnose(Y(e.mNum, e.mDen, e.pNum + shift * e.pDen, e.pDen)), kInterceptWrong);
      if (e.pNum != 0) {
        EXPECT_EQ(diagnose(Y(e.mNum, e.mDen, -e.pNum, e.pDen)), kInterceptSign);
      }
      if (e.mNum != 0) {
        EXPECT_EQ(diagnose(Y(-e.mNum, e.mDen, e.pNum, e.pDen)), kSlopeSign);
        // Δx/Δy: the inverse, when it differs from the slope.
        if (std::abs(e.mNum) != e.mDen) {
          // A slope of 1 or -1 is its own inverse, hence the condition. For a falling line this
          // answer has a negative denominator, which the diagnosis has to accept.
          EXPECT_EQ(diagnose(Y(e.mDen, e.mNum, e.pNum, e.pDen)), kSlopeInverse);
        }
        EXPECT_EQ(diagnose({"x=", f.xA, 1, 0, 1}), kObliqueExpected);
      } else {
        EXPECT_EQ(diagnose(Y(1, 2, e.pNum, e.pDen)), kSlopeOfHorizontal);
        EXPECT_EQ(diagnose({"x=", f.xA, 1, 0, 1}), kHorizontalExpected);
      }
    }
}

// What a sentence claims of the answer's slope and intercept: right (1),
// wrong (0), or nothing (-1).
struct Claim {
  const char* sentence;
  int slopeRight, interceptRight;
};
// The test below fails on a sentence that is missing here, so a new one needs its row. The
// sentences about vertical or horizontal expected lines are left out because that test skips
// vertical figures and types only "y=" answers.
const Claim kClaims[] = {
    {kInterceptWrong, 1, 0},
    {kInterceptSign, 1, 0},
    {kSlopeWrong, 0, 1},
    {kSlopeSign, 0, 1},
    {kSlopeInverse, 0, 1},
    {kSlopeInverseOpposite, 0, 1},
    {kSlopeOfHorizontal, 0, 1},
    {kBothSigns, 0, 0},
    {kInverseAndIntercept, 0, 0},
    {kSlopeSignAndIntercept, 0, 0},
    {kSwapped, 0, 0},
    {kBothWrong, 0, 0},
    {kThroughANotM, -1, -1},
    {kThroughMNotA, -1, -1},
    {kMedianFromB, -1, -1},
    {kMedianFromC, -1, -1},
    {kSideAB, -1, -1},
    {kSideAC, -1, -1},
    {kSideBC, -1, -1},
    {kMidpointNotHalved, -1, -1},
};

TEST(DiagnoseFindEquation, GivenUnrelatedWrongAnswersThenEverySentenceIsTrueOfThem) {
  for (int level = 0; level < 3; ++level)
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      const FindEquationFigure f = FigureFor(level, seed);
      if (f.dx == 0) continue;
      const Line e = Values(f);
      // Ten slopes from -9/3 to 9/3 and five intercepts from -12/2 to 8/2 make 50 answers for each
      // figure. The odd numerators mean that slope 0 is never typed.
      for (int mNum = -9; mNum <= 9; mNum += 2)
        for (int pNum = -12; pNum <= 12; pNum += 5) {
          const PupilAnswer a = Y(mNum, 3, pNum, 2);
          const std::string said = DiagnoseFindEquation(f, level, a);
          // Cross products compare the fractions exactly without reducing them: 3/3 against 4/4
          // gives 3 * 4 on both sides.
          const bool slopeRight = mNum * e.mDen == 3 * e.mNum;
          const bool interceptRight = pNum * e.pDen == 2 * e.pNum;
          SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed << " y=" << mNum
                                          << "/3x+" << pNum << "/2: " << said);
          if (slopeRight && interceptRight) {
            EXPECT_EQ(said, "");
            continue;
          }
          bool known = false;
          for (const Claim& c : kClaims) {
            if (said != c.sentence) continue;
            known = true;
            // A claim of -1 leaves nothing to compare; such a sentence only has to be in the
            // table.
            if (c.slopeRight >= 0) {
              EXPECT_EQ(slopeRight, c.slopeRight == 1);
            }
            if (c.interceptRight >= 0) {
              EXPECT_EQ(interceptRight, c.interceptRight == 1);
            }
          }
          // This also catches a wrong answer that got no sentence, since the empty string matches
          // no row.
          EXPECT_TRUE(known);
        }
    }
}

TEST(DiagnoseFindEquation, GivenTheOtherLinesOfTheTriangleThenTheMedianLevelNamesThem) {
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    const FindEquationFigure f = FigureFor(2, seed);
    const MedianPoints t = MedianPointsOf(f);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    auto diagnose = [&](const std::optional<PupilAnswer>& a) {
      // A line that can't be typed comes back as kMedianFromB, which known() accepts, so the
      // checks through A and through M are skipped for it.
      return a ? DiagnoseFindEquation(f, 2, *a) : std::string(kMedianFromB);
    };
    // Points in halves.
    const int ax = 2 * t.ax, ay = 2 * t.ay, bx = 2 * t.bx, by = 2 * t.by, cx = 2 * t.cx,
              cy = 2 * t.cy, mx = 2 * t.mx, my = 2 * t.my;
    EXPECT_EQ(diagnose(ThroughHalves(ax, ay, mx, my)), "");
    // The order of the cases is the precedence the diagnosis must follow when one line fits two
    // names. The last case joins A to the sum of B and C left unhalved: for B(1 ; 2) and C(3 ; 4),
    // the point (4 ; 6) instead of (2 ; 3).
    struct Case {
      std::optional<PupilAnswer> answer;
      const char* sentence;
    } cases[] = {
        {ThroughHalves(bx, by, (ax + cx) / 2, (ay + cy) / 2), kMedianFromB},
        {ThroughHalves(cx, cy, (ax + bx) / 2, (ay + by) / 2), kMedianFromC},
        {ThroughHalves(ax, ay, (ax + bx) / 2, (ay + by) / 2), kSideAB},  // A and mid [AB]
        {ThroughHalves(ax, ay, cx, cy), kSideAC},
        {ThroughHalves(bx, by, cx, cy), kSideBC},
        {ThroughHalves(ax, ay, bx + cx, by + cy), kMidpointNotHalved},
    };
    // A line that is also one named before it (or the median) is told as
    // that one.
    auto sameLine = [](const PupilAnswer& a, const PupilAnswer& b) {
      if (a.leftSide != b.leftSide) return false;
      // An "x=" answer is held by mNum alone, so its other numbers are not compared.
      if (a.leftSide == "x=") return a.mNum == b.mNum;
      return SameRational(a.mNum, a.mDen, b.mNum, b.mDen) &&
             SameRational(a.pNum, a.pDen, b.pNum, b.pDen);
    };
    // Dereferenced without a check, which relies on A and M being two different points.
    std::vector<PupilAnswer> named = {*ThroughHalves(ax, ay, mx, my)};
    for (const Case& c : cases) {
      if (!c.answer) continue;
      bool before = false;
      for (const PupilAnswer& n : named) before = before || sameLine(n, *c.answer);
      named.push_back(*c.answer);
      if (!before) {
        EXPECT_EQ(diagnose(c.answer), c.sentence);
      }
    }
    // Through A, or through M, and a point off every line of the figure.
    const std::optional<PupilAnswer> offA = ThroughHalves(ax, ay, mx, my + 2);
    // Two halves make one unit, so each line keeps one of A and M and passes one unit above the
    // other. It may still fall on another named line, which known() lets through.
    const std::optional<PupilAnswer> offM = ThroughHalves(mx, my, ax, ay + 2);
    const std::string throughA = diagnose(offA), throughM = diagnose(offM);
    auto known = [&](const std::string& s) {
      return s == kSideAB || s == kSideAC || s == kMidpointNotHalved || s == kMedianFromB ||
             s == kMedianFromC || s == kSideBC;
    };
    if (!known(throughA)) {
      EXPECT_EQ(throughA, kThroughANotM);
    }
    if (!known(throughM)) {
      EXPECT_EQ(throughM, kThroughMNotA);
    }
  }
}

// ---- the correction ----

// Reads a value as the correction writes it: "2", "-3", "{3|4}", "-{3|4}";
// moves `at` past it.
bool ReadValue(const std::string& s, size_t& at, long long& num, long long& den) {
  bool minus = false;
  if (at < s.size() && s[at] == '-') {
    minus = true;
    ++at;
  }
  char* end = nullptr;
  if (at < s.size() && s[at] == '{') {
    num = std::strtoll(s.c_str() + at + 1, &end, 10);
    if (*end != '|') return false;
    den = std::strtoll(end + 1, &end, 10);
    if (*end != '}') return false;
    at = static_cast<size_t>(end + 1 - s.c_str());
    // A stacked value is in lowest terms, its sign in front.
    EXPECT_GT(den, 1) << s;
    EXPECT_GT(num, 0) << s;
    EXPECT_EQ(std::gcd(num, den), 1) << s;
  } else {
    num = std::strtoll(s.c_str() + at, &end, 10);
    // Without digits `at` stays where it is, so the caller still finds the x, and "-x" gives -1.
    // Other words read as 1 too, and FinalEquation turns them down when it looks for the full
    // stop.
    if (end == s.c_str() + at) {
      num = 1;  // a bare x
    } else {
      at = static_cast<size_t>(end - s.c_str());
    }
    den = 1;
  }
  if (minus) num = -num;
  return true;
}

// The equation at the end of the correction's last step, as a typed answer.
std::optional<PupilAnswer> FinalEquation(const Correction& c) {
  const std::string& last = c.steps.back();
  // The search runs from the end so that the last equation in the step is the one read.
  const size_t y = last.rfind("y = "), x = last.rfind("x = ");
  if (y == std::string::npos && x == std::string::npos) return std::nullopt;
  PupilAnswer a;
  if (y == std::string::npos) {
    a.leftSide = "x=";
    a.mNum = std::atoi(last.c_str() + x + 4);
    return a;
  }
  a.leftSide = "y=";
  size_t at = y + 4;
  long long n = 0, d = 1;
  if (!ReadValue(last, at, n, d)) return std::nullopt;
  if (at < last.size() && last[at] == 'x') {
    a.mNum = static_cast<int>(n);
    a.mDen = static_cast<int>(d);
    ++at;
    a.pNum = 0;
    a.pDen = 1;
    // In "y = -{3|4}x - 2." the first value is -3/4 and `at` stops on the x. The operator's sign
    // is then read apart from its number, so 2 becomes p = -2. Without an operator, p stays 0.
    if (last.compare(at, 3, " + ") == 0 || last.compare(at, 3, " - ") == 0) {
      const bool minus = last[at + 1] == '-';
      at += 3;
      if (!ReadValue(last, at, n, d)) return std::nullopt;
      a.pNum = static_cast<int>(minus ? -n : n);
      a.pDen = static_cast<int>(d);
    }
  } else {
    // No x follows the value, so the line is horizontal and the value is its intercept.
    a.mNum = 0;
    a.pNum = static_cast<int>(n);
    a.pDen = static_cast<int>(d);
  }
  // The full stop must come straight after the equation, otherwise part of it was left unread.
  if (last.compare(at, 1, ".") != 0) return std::nullopt;
  return a;
}

TEST(FindEquationCorrection, GivenTheDrawsThenItsNumbersGiveTheEquationAndItFitsThePage) {
  for (int level = 0; level < 3; ++level)
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      const FindEquationFigure f = FigureFor(level, seed);
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      const Correction c = FindEquationCorrection(f, level);
      // FinalEquation takes the last step unchecked, so this has to stop the test first.
      ASSERT_GE(c.steps.size(), 3u);
      const std::optional<PupilAnswer> final = FinalEquation(c);
      ASSERT_TRUE(final.has_value()) << c.steps.back();
      EXPECT_TRUE(TypedAnswerRight(FindEquationLine(f), *final)) << c.steps.back();
      // The vertical case is tested before the level, so a vertical line expects page 3 on both of
      // the first two levels.
      EXPECT_EQ(c.coursePage, level == 2 ? 0 : f.dx == 0 ? 3 : level == 0 ? 0 : 1);
      EXPECT_TRUE(static_cast<bool>(c.figure));
      // A line with fractions is counted as 24 deep and a plain one as 12.
      for (const CorrectionLine& line : LayOutCorrection(c))
        EXPECT_LE(line.y + (line.fractions ? 24 : 12), kCorrectionTextBottom) << line.text;
      // Signs as a teacher writes them.
      for (const std::string& step : c.steps)
        for (const char* bad : {"+-", "--", "- -", "+ -", "+ +"})
          EXPECT_EQ(step.find(bad), std::string::npos) << step;
      EXPECT_EQ(c.said.size(), c.steps.size());
    }
}

TEST(FindEquationCorrection, GivenTheExampleLineThenTheStepsAreTheTeachersOnes) {
  // A(0 ; -2) and B(4 ; -5): the line y = -3/4 x - 2.
  const FindEquationFigure f{-3, 4, 0, -2, 0, 0};
  const Correction c = FindEquationCorrection(f, 0);
  EXPECT_EQ(c.steps, (std::vector<std::string>{
                         "Deux points marqués de la droite : A(0 ; -2) et B(4 ; -5).",
                         "Coefficient directeur :\nm = {yB - yA|xB - xA} = {-5 - (-2)|4 - 0} = "
                         "-{3|4}.",
                         "Ordonnée à l'origine : la droite coupe l'axe des ordonnées en A, donc "
                         "p = -2.",
                         "L'équation réduite de la droite est :\ny = -{3|4}x - 2.",
                     }));
  // Through (2 ; 1) with the vector (4 ; 6): the intercept from the point.
  const Correction worked = FindEquationCorrection(FindEquationFigure{6, 4, 2, 1, 0, 0}, 1);
  EXPECT_EQ(worked.steps[1],
            "Coefficient directeur :\nm = {yB - yA|xB - xA} = {7 - 1|6 - 2} = {6|4} = {3|2}.");
  EXPECT_EQ(worked.steps[2],
            "Ordonnée à l'origine : A est sur la droite, donc yA = m xA + p, d'où\np = yA - m xA "
            "= 1 - {3|2} · 2 = -2.");
  // The written step has the multiplication dot, and its spoken form must not.
  EXPECT_EQ(worked.said[2].find("·"), std::string::npos);
}

// ---- the hints ----

TEST(FindEquationHints, GivenTheDrawsThenStepsOfTheMethodAndNeverTheEquation) {
  for (int level = 0; level < 3; ++level)
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      const FindEquationFigure f = FigureFor(level, seed);
      const std::vector<std::string> hints = FindEquationHints(f, level);
      ASSERT_GE(hints.size(), 2u);
      const std::string equation = FindEquationCorrection(f, level).steps.back();
      const size_t y = equation.rfind("y = ");
      const std::string answerText =
          equation.substr(y != std::string::npos ? y : equation.rfind("x = "));
      for (const std::string& hint : hints) {
        // The space put in front lets the search also catch a hint that begins with "y = ".
        EXPECT_EQ((" " + hint).find(" y = "), std::string::npos) << hint;
        // The closing full stop is cut off, so the equation would also be found in the middle of a
        // sentence.
        EXPECT_EQ(hint.find(answerText.substr(0, answerText.size() - 1)), std::string::npos)
            << hint;
      }
    }
}

// ---- in the exercise ----

std::string Keys(const std::string& keys) {
  std::string script;
  // '?' stands for F1 here, so it can't be typed as a character. In these scripts "!" submits an
  // answer and "~" is Esc.
  for (const char c : keys) script += c == '?' ? "key F1\n" : KeyScript(std::string(1, c));
  return script;
}

struct Played {
  ScoreRow row;
  std::vector<platform::AnswerRecord> told;
  std::vector<std::string> texts, spoken;
  int status = 0;
};

Played Play(uint32_t seed, int level, const std::string& keys) {
  TestPlatform::Settings s;
  s.seed = seed;
  s.script = Keys(keys);
  s.keepResults = true;
  TestPlatform t(s);
  ScoreBook book;
  ShellState shell;
  shell.topic = kTopicFindEquation;
  shell.level = static_cast<int16_t>(level);
  shell.page = 1;
  Played p;
  // The status is -1 when the exercise returns by itself, here after Esc at the prompt.
  p.status = t.RunUntilExit([&] { RunFindEquation(shell, book); });
  // The results are copied out because the book and the platform end with this function.
  p.row = book.rows[kTopicFindEquation];
  p.told = t.results().answers;
  p.texts = t.texts();
  p.spoken = t.spoken();
  return p;
}

TEST(FindEquationExercise, GivenHintsAskedThenTheCountsAndTheRateStayAsWithout) {
  // A vertical figure has no slope to type, so the first seed with a slanted or horizontal line is
  // taken.
  uint32_t seed = 1;
  while (FigureFor(1, seed).dx == 0) ++seed;
  const FindEquationFigure f = FigureFor(1, seed);
  const std::string right = answer_keys::RightKeys(f.dy, f.dx, f.xA, f.yA).front();
  // A wrong answer, then the right one; then Esc at the prompt.
  const Played plain = Play(seed, 1, "x9! " + right + "!~");
  // The same with F1 typing, three at FAUX, and one more typing.
  const Played helped = Play(seed, 1, "x?9!??? ?" + right + "!~");
  for (const Played* p : {&plain, &helped}) EXPECT_EQ(p->status, -1);
  EXPECT_EQ(helped.row.attempts[1], plain.row.attempts[1]);
  EXPECT_EQ(helped.row.successes[1], plain.row.successes[1]);
  EXPECT_EQ(helped.row.exercises[1], plain.row.exercises[1]);
  EXPECT_EQ(helped.row.attemptsTotal, 2);
  EXPECT_EQ(helped.row.successesTotal, 1);
  EXPECT_EQ(plain.row.hintsTotal, 0);
  // One hint while typing the first answer, three at FAUX and one while typing the second: 1 + 3 +
  // 1 = 5.
  EXPECT_EQ(helped.row.hintsTotal, 5);
  ASSERT_EQ(helped.told.size(), 2u);
  EXPECT_EQ(helped.told[0].hints, 1);
  // The three hints at FAUX come after the first answer was recorded, so they count towards the
  // second: 3 + 1 = 4.
  EXPECT_EQ(helped.told[1].hints, 4);
  EXPECT_EQ(helped.told[0].diagnosis, DiagnoseFindEquation(f, 1, {"x=", 9, 1, 0, 1}));
  EXPECT_NE(helped.told[0].diagnosis, "");
  EXPECT_EQ(helped.told[1].diagnosis, "");
}

TEST(FindEquationExercise, GivenF1AtThePromptThenTheCorrectionAndEscBackToTheSameWait) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    const uint32_t seed = 5;
    // Three wrong answers, F1 at the prompt, Esc from the correction, Esc.
    const Played p = Play(seed, level, "x9! x8! x7! ?~~");
    EXPECT_EQ(p.status, -1);
    // Going to the correction and back must not count the exercise twice.
    EXPECT_EQ(p.row.exercises[level], 1);
    // The same seed and level give the figure that was played, so this is the correction F1 should
    // have shown.
    const Correction c = FindEquationCorrection(FigureFor(level, seed), level);
    bool titled = false;
    for (const std::string& line : p.texts)
      titled = titled || line.find(c.title) != std::string::npos;
    EXPECT_TRUE(titled);
    bool described = false;
    for (const std::string& line : p.spoken)
      described = described || (line.rfind("describe: " + c.title, 0) == 0);
    EXPECT_TRUE(described);
  }
}

}  // namespace
