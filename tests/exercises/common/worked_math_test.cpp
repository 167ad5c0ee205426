// The exact values of the worked corrections and the ways they are written.
#include "exercises/common/worked_math.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks exact fractions and their written forms, from the stored numbers up to whole equations.
// The later tests build their values with MakeRational, so they rest on its lowest terms and
// positive denominator, which the first test pins down. Texts come in two notations, inline as 3/4
// and stacked as {3|4}, and the tables fix where signs, blanks and parentheses go. Spaces are part
// of the expected strings.
TEST(MakeRational, GivenAnyFractionThenLowestTermsWithAPositiveDenominator) {
  struct Case {
    long long n, d, wantN, wantD;
  } cases[] = {
      {6, 4, 3, 2},
      {-6, 4, -3, 2},
      {6, -4, -3, 2},
      {-6, -4, 3, 2},
      {0, 5, 0, 1},
      {0, -3, 0, 1},
      {7, 1, 7, 1},
      {-14, 7, -2, 1},
      {5, 23, 5, 23},
      {-1, -1, 1, 1},
      // Beyond int: the numbers of a product of two coordinates.
      {3000000000LL, 6000000000LL, 1, 2},
  };
  for (const Case& c : cases) {
    const Rational r = MakeRational(c.n, c.d);
    // Numerator and denominator are compared apart, so a 2/4 left unreduced would fail although it
    // equals 1/2.
    EXPECT_EQ(r.n, c.wantN) << c.n << "/" << c.d;
    EXPECT_EQ(r.d, c.wantD) << c.n << "/" << c.d;
  }
}

TEST(RationalArithmetic, GivenTwoValuesThenTheExactResultInLowestTerms) {
  // The second value is negative, so the sum is 3/6 - 2/6 = 1/6 and the difference 5/6.
  const Rational half = MakeRational(1, 2), third = MakeRational(-1, 3);
  struct Case {
    Rational got, want;
  } cases[] = {
      {half + third, MakeRational(1, 6)},
      {half - third, MakeRational(5, 6)},
      {half * third, MakeRational(-1, 6)},
      {half + half, MakeRational(1)},
      {third * MakeRational(-3), MakeRational(1)},
      {-third, MakeRational(1, 3)},
      {Inverse(third), MakeRational(-3)},
      {Inverse(MakeRational(-4, 6)), MakeRational(-3, 2)},
      // y - m x: the intercept through (2 ; 1) of slope 2/3.
      {MakeRational(1) - MakeRational(2, 3) * MakeRational(2), MakeRational(-1, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.n, c.want.n);
    EXPECT_EQ(c.got.d, c.want.d);
  }
  EXPECT_TRUE(MakeRational(2, 4) == half);
  EXPECT_FALSE(MakeRational(-1, 2) == half);
  EXPECT_TRUE(MakeRational(-1, 2) != half);
  // 8/-4 is stored as -2/1, and the negative denominator must not hide that it is an integer.
  EXPECT_TRUE(IsInteger(MakeRational(8, -4)));
  EXPECT_FALSE(IsInteger(half));
}

TEST(ValueTexts, GivenValuesThenEachWayOfWritingThem) {
  struct Case {
    Rational r;
    // For -3/4 the minus is inside the braces when stacked and before them in the sign-outside
    // form. The signed forms carry their own operator and spaces, to be appended to a sum, and are
    // empty for 0 so that the term vanishes. The factor form wraps negatives in parentheses.
    const char *inlined, *stacked, *signOutside, *signedInline, *signedStacked, *factor;
  } cases[] = {
      {MakeRational(5), "5", "5", "5", " + 5", " + 5", "5"},
      {MakeRational(-2), "-2", "-2", "-2", " - 2", " - 2", "(-2)"},
      {MakeRational(0), "0", "0", "0", "", "", "0"},
      {MakeRational(-3, 4), "-3/4", "{-3|4}", "-{3|4}", " - 3/4", " - {3|4}", "(-{3|4})"},
      {MakeRational(6, 4), "3/2", "{3|2}", "{3|2}", " + 3/2", " + {3|2}", "{3|2}"},
      {MakeRational(7, -6), "-7/6", "{-7|6}", "-{7|6}", " - 7/6", " - {7|6}", "(-{7|6})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InlineText(c.r), c.inlined);
    EXPECT_EQ(ValueText(c.r, false), c.inlined);
    EXPECT_EQ(StackedText(c.r), c.stacked);
    EXPECT_EQ(ValueText(c.r, true), c.stacked);
    EXPECT_EQ(SignOutsideText(c.r), c.signOutside);
    EXPECT_EQ(SignedTermText(c.r, false), c.signedInline);
    EXPECT_EQ(SignedTermText(c.r, true), c.signedStacked);
    EXPECT_EQ(SignOutsideFactorText(c.r), c.factor);
  }
}

TEST(NumberTexts, GivenIntegersThenFactorsAndPoints) {
  struct Case {
    long long a, b;
    // The factor uses only the first number. A negative gets parentheses as a factor but none as a
    // coordinate.
    const char *factor, *point;
  } cases[] = {
      {3, -2, "3", "(3 ; -2)"},
      {-3, 0, "(-3)", "(-3 ; 0)"},
      {0, 11, "0", "(0 ; 11)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FactorText(c.a), c.factor);
    EXPECT_EQ(PointText(c.a, c.b), c.point);
  }
}

TEST(LinearText, GivenCoefficientsThenTheSumAsATeacherWritesIt) {
  struct Case {
    std::string got;
    // A zero term is skipped, and the first term written has its sign attached, as in "-2y" after
    // 0x. A coefficient 1 is dropped before a letter but kept for the constant, and all zeros give
    // an empty text.
    const char* want;
  } cases[] = {
      {LinearText({{7, "x"}, {6, "y"}, {17, ""}}), "7x + 6y + 17"},
      {LinearText({{-1, "x"}, {-3, ""}}), "-x - 3"},
      {LinearText({{0, "x"}, {-2, "y"}}), "-2y"},
      {LinearText({{1, "x"}, {-1, "y"}, {-1, ""}}), "x - y - 1"},
      {LinearText({{0, "x"}, {1, ""}}), "1"},
      {LinearText({{0, "x"}, {-1, ""}}), "-1"},
      {LinearText({{0, "x"}, {0, "y"}, {0, ""}}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ReducedEquationText, GivenSlopesAndInterceptsThenTheReducedForm) {
  struct Case {
    Rational m, p;
    bool stacked;
    // A fractional slope is set off from x by a space, an integer one is not. A zero intercept
    // disappears unless the slope is zero too, which leaves "y = 0". With a zero slope the
    // intercept stands alone, its minus attached.
    const char* want;
  } cases[] = {
      {MakeRational(-7, 6), MakeRational(-5), true, "y = {-7|6} x - 5"},
      {MakeRational(-7, 6), MakeRational(-5), false, "y = -7/6 x - 5"},
      {MakeRational(2), MakeRational(5, 2), true, "y = 2x + {5|2}"},
      {MakeRational(2), MakeRational(-5, 2), false, "y = 2x - 5/2"},
      {MakeRational(1), MakeRational(0), true, "y = x"},
      {MakeRational(-1), MakeRational(4), true, "y = -x + 4"},
      {MakeRational(0), MakeRational(-3), true, "y = -3"},
      {MakeRational(0), MakeRational(-3, 4), true, "y = {-3|4}"},
      {MakeRational(0), MakeRational(0), false, "y = 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReducedEquationText(c.m, c.p, c.stacked), c.want);
    EXPECT_EQ("y = " + ReducedRightText(c.m, c.p, c.stacked), c.want);
  }
}

TEST(SignOutsideEquationText, GivenSlopesAndInterceptsThenTheStackedFormWithItsBlank) {
  struct Case {
    Rational m, p;
    // The last argument goes between the slope's number and x. Slopes 1 and -1 write no number, so
    // both columns read "y = -x + 4" there.
    const char *tight, *spaced;
  } cases[] = {
      {MakeRational(-3, 4), MakeRational(-2), "y = -{3|4}x - 2", "y = -{3|4} x - 2"},
      {MakeRational(2), MakeRational(1, 2), "y = 2x + {1|2}", "y = 2 x + {1|2}"},
      {MakeRational(5, 3), MakeRational(-7, 3), "y = {5|3}x - {7|3}", "y = {5|3} x - {7|3}"},
      {MakeRational(1), MakeRational(0), "y = x", "y = x"},
      {MakeRational(-1), MakeRational(4), "y = -x + 4", "y = -x + 4"},
      {MakeRational(0), MakeRational(-3, 4), "y = -{3|4}", "y = -{3|4}"},
      {MakeRational(0), MakeRational(0), "y = 0", "y = 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignOutsideEquationText(c.m, c.p, ""), c.tight);
    EXPECT_EQ(SignOutsideEquationText(c.m, c.p, " "), c.spaced);
  }
}

}  // namespace
