#include "exercises/common/typed_diagnosis.h"

#include "exercises/common/worked_math.h"
#include "plane/answer.h"

namespace {

using namespace typed_diagnosis;

bool IsZero(Rational v) { return v.n == 0; }

// The sentence for a slanted or horizontal answer against a line of the same
// kind, from its slope and intercept. The expected values have a
// denominator that is not 0, so that an answer's value of denominator 0 is
// equal to none of them.
std::string CompareSlopeAndIntercept(Rational m, Rational p, Rational am, Rational ap) {
  const bool slopeRight = am == m;
  const bool interceptRight = ap == p;
  const bool interceptOpposite = !IsZero(p) && ap == -p;
  const bool slopeOpposite = !IsZero(m) && am == -m;
  const bool slopeInverse = !IsZero(m) && am == Inverse(m);
  const bool slopeInverseOpposite = !IsZero(m) && am == -Inverse(m);
  if (slopeRight && interceptRight) return "";
  if (slopeRight) return interceptOpposite ? kInterceptSign : kInterceptWrong;
  if (interceptRight) {
    if (IsZero(m)) return kSlopeOfHorizontal;
    if (slopeOpposite) return kSlopeSign;
    if (slopeInverse) return kSlopeInverse;
    if (slopeInverseOpposite) return kSlopeInverseOpposite;
    return kSlopeWrong;
  }
  if (m != p && am == p && ap == m) return kSwapped;
  if (slopeOpposite && interceptOpposite) return kBothSigns;
  if (slopeInverse) return kInverseAndIntercept;
  if (slopeOpposite) return kSlopeSignAndIntercept;
  return kBothWrong;
}

}  // namespace

bool AnswerPassesThrough(const PupilAnswer& a, int x, int y) {
  if (a.leftSide == "x=") return a.mNum == x;
  if (a.leftSide != "y=" || a.mDen == 0 || a.pDen == 0) return false;
  // y = mNum/mDen x + pNum/pDen, times mDen pDen.
  return static_cast<long long>(y) * a.mDen * a.pDen ==
         static_cast<long long>(a.mNum) * x * a.pDen + static_cast<long long>(a.pNum) * a.mDen;
}

std::string DiagnoseTypedAnswer(const ExpectedLine& expected, const PupilAnswer& a,
                                const TypedDiagnosisContext& context) {
  if (TypedAnswerRight(expected, a)) return "";
  for (const KnownLine& known : context.lines)
    if (TypedAnswerRight(known.line, a)) return known.sentence;
  if (a.leftSide == "y=")
    for (const KnownSlope& known : context.slopes)
      if (known.den != 0 && SameRational(a.mNum, a.mDen, known.num, known.den))
        return known.sentence;

  const bool vertical = expected.slopeDen == 0;
  if (vertical) {
    if (a.leftSide == "x=") return a.mNum == -expected.pointX ? kVerticalSign : kVerticalWrong;
    // "y = c" with the abscissa of the line: x and y mixed up.
    if (a.mNum == 0 && SameRational(a.pNum, a.pDen, expected.pointX, 1))
      return kVerticalAsHorizontal;
    return kVerticalExpected;
  }
  if (a.leftSide == "x=") return expected.slopeNum == 0 ? kHorizontalExpected : kObliqueExpected;
  const Rational m = MakeRational(expected.slopeNum, expected.slopeDen);
  const Rational p = MakeRational(InterceptNumerator(expected), expected.slopeDen);
  return CompareSlopeAndIntercept(m, p, MakeRational(a.mNum, a.mDen), MakeRational(a.pNum, a.pDen));
}
