// What went wrong with a typed equation, told from the answer and the
// expected line.
#include "exercises/common/typed_diagnosis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace typed_diagnosis;

// Checks the sentence a typed equation earns against the line it should describe, and whether a
// typed line goes through a given point. The expected line is a slope fraction with one point on
// it, so its intercept has to be computed, while the pupil types slope and intercept as two
// fractions. The tables expect comparison by value, so unreduced fractions count as equal, and an
// empty sentence for a right answer. The second test adds a context whose own sentences win over
// the shared ones.
TEST(DiagnoseTypedAnswer, GivenEachKindOfMistakeThenItsOwnSentence) {
  const ExpectedLine threeQuarters{-3, 4, 0, -2};  // y = -3/4 x - 2
  // The intercept follows from the point (1, 2): 2 - 2/3 * 1 = 4/3. Typing -4/3 is therefore a
  // sign mistake and not just a wrong value.
  const ExpectedLine twoThirds{2, 3, 1, 2};        // y = 2/3 x + 4/3
  const ExpectedLine two{4, 2, 1, 1};              // y = 2x - 1, slope given as 4/2
  const ExpectedLine flat{0, 3, 2, 3};             // y = 3
  // Denominator 0 marks a vertical line, so only the abscissa -4 counts. The ordinate 2 of the
  // point is typed in some rows as a wrong value.
  const ExpectedLine vertical{1, 0, -4, 2};        // x = -4
  struct Case {
    const ExpectedLine* line;
    // For "x=" the typed value is in the first fraction and the second stays 0/1.
    PupilAnswer answer;
    const char* sentence;
  } cases[] = {
      {&threeQuarters, {"y=", -3, 4, -2, 1}, ""},
      {&threeQuarters, {"y=", -6, 8, -4, 2}, ""},  // the same values
      {&threeQuarters, {"y=", -3, 4, 2, 1}, kInterceptSign},
      {&threeQuarters, {"y=", -3, 4, -5, 1}, kInterceptWrong},
      {&threeQuarters, {"y=", -3, 4, 0, 1}, kInterceptWrong},
      {&threeQuarters, {"y=", 3, 4, -2, 1}, kSlopeSign},
      {&threeQuarters, {"y=", -4, 3, -2, 1}, kSlopeInverse},
      {&threeQuarters, {"y=", 4, 3, -2, 1}, kSlopeInverseOpposite},
      {&threeQuarters, {"y=", 1, 1, -2, 1}, kSlopeWrong},
      {&threeQuarters, {"y=", 0, 1, -2, 1}, kSlopeWrong},  // "y=-2": horizontal
      {&threeQuarters, {"y=", 3, 4, 2, 1}, kBothSigns},
      {&threeQuarters, {"y=", -4, 3, 5, 1}, kInverseAndIntercept},
      {&threeQuarters, {"y=", 3, 4, 7, 1}, kSlopeSignAndIntercept},
      {&threeQuarters, {"y=", -2, 1, -3, 4}, kSwapped},
      {&threeQuarters, {"y=", 5, 1, 1, 1}, kBothWrong},
      {&threeQuarters, {"x=", -2, 1, 0, 1}, kObliqueExpected},
      // A denominator 0 is equal to no value.
      {&threeQuarters, {"y=", -3, 0, -2, 1}, kSlopeWrong},
      {&threeQuarters, {"y=", -3, 4, -2, 0}, kInterceptWrong},
      {&twoThirds, {"y=", 2, 3, -4, 3}, kInterceptSign},
      {&twoThirds, {"y=", 3, 2, 4, 3}, kSlopeInverse},
      {&twoThirds, {"y=", 6, 4, 8, 6}, kSlopeInverse},  // unreduced both
      {&twoThirds, {"y=", -3, 2, 4, 3}, kSlopeInverseOpposite},
      // 1/2 is the inverse of 2, typed 4/2 in the figure.
      {&two, {"y=", 1, 2, -1, 1}, kSlopeInverse},
      {&two, {"y=", -2, 1, -1, 1}, kSlopeSign},
      {&two, {"y=", 2, 1, 1, 1}, kInterceptSign},
      {&two, {"y=", -1, 1, 2, 1}, kSwapped},
      // A horizontal line: no slope to invert; any slope is the mistake.
      {&flat, {"y=", 1, 2, 3, 1}, kSlopeOfHorizontal},
      {&flat, {"y=", 0, 1, -3, 1}, kInterceptSign},
      {&flat, {"x=", 3, 1, 0, 1}, kHorizontalExpected},
      {&vertical, {"x=", -4, 1, 0, 1}, ""},
      {&vertical, {"x=", 4, 1, 0, 1}, kVerticalSign},
      {&vertical, {"x=", 2, 1, 0, 1}, kVerticalWrong},
      {&vertical, {"y=", 0, 1, -4, 1}, kVerticalAsHorizontal},
      {&vertical, {"y=", 0, 1, 2, 1}, kVerticalExpected},
      {&vertical, {"y=", 1, 1, -4, 1}, kVerticalExpected},
  };
  for (const Case& c : cases) {
    const PupilAnswer& a = c.answer;
    // All rows share one assertion, so the trace tells which answer failed.
    SCOPED_TRACE(testing::Message()
                 << a.leftSide << a.mNum << "/" << a.mDen << " x " << a.pNum << "/" << a.pDen);
    EXPECT_EQ(DiagnoseTypedAnswer(*c.line, a), c.sentence);
  }
}

TEST(DiagnoseTypedAnswer, GivenAFamilysKnownLinesAndSlopesThenTheyComeFirstAndRightStaysSilent) {
  const ExpectedLine parallel{1, 2, 1, 3};  // y = 1/2 x + 5/2
  TypedDiagnosisContext context;
  // This is y = 1/2 x, a parallel through the origin. Typing 2/4 must find it too.
  context.lines = {{ExpectedLine{1, 2, 0, 0}, "C'est la droite d elle-même."}};
  // Only the slope is matched, whatever the intercept: -2 is the opposite of the inverse of 1/2,
  // yet this sentence replaces the shared one. After "x=" the same -2 is no slope and must not
  // match.
  context.slopes = {{-2, 1, "C'est le coefficient directeur d'une perpendiculaire."}};
  struct Case {
    PupilAnswer answer;
    std::string sentence;
  } cases[] = {
      {{"y=", 1, 2, 0, 1}, "C'est la droite d elle-même."},
      {{"y=", 2, 4, 0, 1}, "C'est la droite d elle-même."},
      {{"y=", -2, 1, 5, 2}, "C'est le coefficient directeur d'une perpendiculaire."},
      {{"y=", -4, 2, 1, 1}, "C'est le coefficient directeur d'une perpendiculaire."},
      {{"y=", 1, 2, -5, 2}, kInterceptSign},  // no known case: the shared one
      {{"x=", -2, 1, 0, 1}, kObliqueExpected},
      {{"y=", 1, 2, 5, 2}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DiagnoseTypedAnswer(parallel, c.answer, context), c.sentence)
        << c.answer.mNum << "/" << c.answer.mDen;
}

TEST(AnswerPassesThrough, GivenPointsOnAndOffTheTypedLineThenOnlyThoseOnIt) {
  const PupilAnswer slanted{"y=", -3, 4, 5, 2};  // y = -3/4 x + 5/2
  const PupilAnswer vertical{"x=", -4, 1, 0, 1};
  EXPECT_TRUE(AnswerPassesThrough(slanted, 2, 1));
  EXPECT_TRUE(AnswerPassesThrough(slanted, -2, 4));
  // At x = 0 the line is at 5/2, so an integer division giving 2 would wrongly accept this point.
  EXPECT_FALSE(AnswerPassesThrough(slanted, 0, 2));
  // On a vertical line the ordinate plays no part.
  EXPECT_TRUE(AnswerPassesThrough(vertical, -4, 7));
  EXPECT_FALSE(AnswerPassesThrough(vertical, 4, 7));
}

}  // namespace
