/*
 * Turns one exercise figure and the pupil's typed line into French teaching texts: a diagnosis of
 * the mistake, graded hints, and a step-by-step correction with a small drawing. The figure's
 * integers give the expected slope and intercept as fractions, and the same values feed both the
 * comparisons and the sentences. Diagnosis compares the slope first, then the intercept, trying
 * known mistakes before a general message. Working is written with fractions as {a|b}, and the
 * spoken version is derived from that same text, so the two stay in step. The parallel and
 * perpendicular halves share the text helpers and the choice of marked points.
 */
#include "exercises/parallels_perpendiculars/parallels_teaching.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/common/worked_math.h"
#include "plane/spoken.h"

namespace {

// The intercept of the line of slope m through (x, y).
Rational InterceptThrough(Rational m, Rational x, Rational y) { return y - m * x; }

// ---- texts of the working ----

std::string Int(long long n) { return std::to_string(n); }

// A point, its blanks unbreakable so that it stays on one line: "(1 ; -2)".
constexpr const char* kNoBreak = "\u00A0";
// Meant for bracketed sums built with Plus or Minus, which contain ordinary blanks where a line
// could break. Going byte by byte is fine with UTF-8, since no byte of a multi-byte character
// equals a blank.
std::string Whole(std::string text) {
  std::string out;
  for (const char c : text) out += c == ' ' ? std::string(kNoBreak) : std::string(1, c);
  return out;
}
// Puts the unbreakable blanks in directly, so a point needs no pass through Whole.
std::string Pt(long long x, long long y) {
  return "(" + Int(x) + kNoBreak + ";" + kNoBreak + Int(y) + ")";
}

// a - b and a + b as they are written when the values are put into a
// formula: "5 - (-1)", "-2 + (-3)".
std::string Minus(long long a, long long b) { return Int(a) + " - " + FactorText(b); }
// The second operand goes through FactorText so that a negative one is bracketed; without that a
// sum would read "-2 + -3".
std::string Plus(long long a, long long b) { return Int(a) + " + " + FactorText(b); }

// "y = -{3|4} x - 2", "y = x + {1|2}", "y = 3".
std::string EquationText(Rational m, Rational p) { return SignOutsideEquationText(m, p, " "); }

// Two consecutive marked points of a line, of the five at b + k (dx, dy),
// k = -2..2: the pair nearest the origin, so that both show on the small
// figure.
struct PointPair {
  // The order of the two points matters: run and rise are always the second point minus the first,
  // in the texts as in the drawing.
  int x1, y1, x2, y2;
};

// Tries the four neighbouring pairs and keeps the one whose largest absolute coordinate is
// smallest. With B(0;1) and the step (3,2), the sizes for k = -2, -1, 0, 1 are 6, 3, 3 and 6; the
// strict comparison keeps the first of equals, so the result is (-3;-1) and (0;1).
PointPair MarkedPair(int bx, int by, int dx, int dy) {
  PointPair best{bx, by, bx + dx, by + dy};
  // Starts above the size of the coordinates in use, so that the first pair replaces the initial
  // value.
  int bestSize = 1 << 20;
  // Stops at 1 because each pair also uses point k + 1, and the last marked point is k = 2.
  for (int k = -2; k <= 1; ++k) {
    const PointPair p{bx + k * dx, by + k * dy, bx + (k + 1) * dx, by + (k + 1) * dy};
    const int size = std::max({std::abs(p.x1), std::abs(p.y1), std::abs(p.x2), std::abs(p.y2)});
    if (size < bestSize) {
      best = p;
      bestSize = size;
    }
  }
  return best;
}

// "m = {Δy|Δx} = {5 - (-1)|2 - (-2)} = {6|4} = {3|2}".
std::string SlopeWorking(const PointPair& p) {
  // The two points must have different abscissas, since dx is the denominator. Callers deal with a
  // vertical line before they get here.
  const long long dy = p.y2 - p.y1, dx = p.x2 - p.x1;
  std::string s = "m = {Δy|Δx} = {" + Minus(p.y2, p.y1) + "|" + Minus(p.x2, p.x1) + "}";
  const Rational m = MakeRational(dy, dx);
  // Leaves out the middle fraction when it would only repeat the result: when dx is 1, or when dy
  // over dx is already in lowest terms. 6 over 4 is shown before 3 over 2, whereas 2 over 3 goes
  // straight to the result.
  if (!(dx == 1 || (dx == m.d && dy == m.n))) s += " = {" + Int(dy) + "|" + Int(dx) + "}";
  return s + " = " + SignOutsideText(m);
}

// "Elle passe par A(1 ; -2) : p = yA - m xA\n= -2 - {2|3} · 1 = ...".
std::string InterceptWorking(const std::string& name, int x, int y, Rational m) {
  // The name is used both before the coordinates and as the index of x and y, so "B'" gives yB'
  // and xB'. For A(1 ; -2) and slope 2/3, mx is 2/3 and the line ends with -2 - 2/3 = -8/3. The
  // two early returns cover the cases where the product m x is zero and the full calculation would
  // teach nothing.
  const Rational p = InterceptThrough(m, MakeRational(x), MakeRational(y));
  const std::string intro = "Elle passe par " + name + Pt(x, y);
  // Tested before x == 0, so a horizontal line through a point of the y axis gets the explanation
  // about its direction.
  if (m.n == 0) return intro + " et elle est horizontale : p = y" + name + " = " + Int(y) + ".";
  if (x == 0) return intro + ", sur l'axe des ordonnées : p = y" + name + " = " + Int(y) + ".";
  const Rational mx = m * MakeRational(x);
  return intro + " : p = y" + name + " - m x" + name + "\n= " + Int(y) + " - " +
         SignOutsideFactorText(m) + " · " + FactorText(x) + " = " + Int(y) +
         SignedTermText(-mx, true) + " = " + SignOutsideText(p) + ".";
}

// The slope of d read on two of its marked points.
std::string GivenSlopeWorking(const PointPair& p) {
  // Shared by both exercises for a line d that the pupil has to read on the grid. The points named
  // in the sentence are the ones used in the calculation under it.
  return "Deux points marqués de d : " + Pt(p.x1, p.y1) + " et " + Pt(p.x2, p.y2) + ".\n" +
         SlopeWorking(p) + '.';
}

// Gives one spoken text for each written one, in the same order, so that an index means the same
// step in both lists.
std::vector<std::string> SaidAll(const std::vector<std::string>& texts) {
  std::vector<std::string> said;
  for (const std::string& t : texts) said.push_back(SpokenWorking(t));
  return said;
}

// The colours of the small figures: the given line, the line asked for,
// the run and the rise, what a transformation does.
constexpr int kGivenColour = 0, kAnswerColour = 5, kRunColour = 4, kRiseColour = 1;
// Same value as kRunColour: in the parallel figures the run along d and the mark of the
// transformation appear in one colour.
constexpr int kMoveColour = 4;

// The run and the rise from the first point of a pair to the second.
void DrawRunAndRise(const FigurePlane& plane, const PointPair& p) {
  // The corner is at (x2, y1): from (-3;-1) to (0;1) the run goes to (0;-1) and the rise climbs 2
  // from there. It matches the order of subtraction in SlopeWorking.
  plane.Segment(p.x1, p.y1, p.x2, p.y1, kRunColour);
  plane.Segment(p.x2, p.y1, p.x2, p.y2, kRiseColour);
}

// ---- the answer compared with the expected line ----

bool IsVertical(const PupilAnswer& a) { return a.leftSide == "x="; }
// Meaningful only when IsVertical is false: for an answer "x=" the number in mNum is the constant
// abscissa, not a slope.
Rational SlopeOf(const PupilAnswer& a) { return MakeRational(a.mNum, a.mDen); }
Rational InterceptOf(const PupilAnswer& a) { return MakeRational(a.pNum, a.pDen); }

// Whether the answer's line passes through (x, y).
bool PassesThrough(const PupilAnswer& a, Rational x, Rational y) {
  // A vertical answer has no slope or intercept to put into y = m x + p, so only the abscissa is
  // compared.
  if (IsVertical(a)) return x == MakeRational(a.mNum);
  return SlopeOf(a) * x + InterceptOf(a) == y;
}

// Changes only a plain a to z first letter. The phrases passed to it begin with such a letter; a
// text starting with an accented letter would come back unchanged.
std::string Capitalized(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// Used when neither half of the answer is right and the slope matches no known mistake.
constexpr const char* kBothWrong = "Le coefficient directeur et l'ordonnée à l'origine sont faux.";
// Ends in the middle of a sentence: a lower-case slope phrase and a full stop must follow.
constexpr const char* kInterceptRight = "L'ordonnée à l'origine est juste, mais ";
// Closes a sentence begun by a capitalized slope phrase, which is why the slope phrases carry no
// full stop of their own.
constexpr const char* kInterceptWrongToo = " ; l'ordonnée à l'origine est fausse aussi.";

}  // namespace

// ---- words ----

std::string SpokenWorking(const std::string& text) {
  // Unbreakable blanks have to go first. Their bytes are above 0x7F, so the letter test below
  // would take them for letters, and the minus of a sum such as "5 - 3" made by Whole would be
  // read as a hyphen.
  std::string blanks = text;
  for (size_t at = blanks.find(kNoBreak); at != std::string::npos; at = blanks.find(kNoBreak, at))
    blanks.replace(at, 2, " ");
  // SpokenStep comes before the loop, so the signs it leaves in its result are the ones turned
  // into words here.
  const std::string s = SpokenStep(blanks);
  // Bytes from 0x80 up count as letters so that accented letters do, as in "l'équation". An index
  // past the end gives false, which lets the tests below look one character ahead freely.
  auto letter = [&](size_t i) {
    if (i >= s.size()) return false;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    return std::isalpha(c) != 0 || c >= 0x80;
  };
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // The dot takes two bytes in UTF-8, so the pair is compared and the extra increment skips its
    // second byte.
    if (s.compare(i, 2, "·") == 0) {
      out += " fois ";
      ++i;
    } else if (c == '-') {
      // A hyphen needs a letter on both sides. In "1 - 2", "-3" or "-m" one side is a blank, a
      // digit or the start of the text, so the sign is spoken as a minus.
      out += i > 0 && letter(i - 1) && letter(i + 1) ? "-" : " moins ";
    } else if (c == '\'') {
      // A prime follows a letter and has none after it, as in "m' =" or "[BB']"; in "l'image" the
      // next letter shows an elision and the apostrophe stays.
      out += i > 0 && letter(i - 1) && !letter(i + 1) ? " prime" : "'";
    } else if (c == '+') {
      out += " plus ";
    } else if (c == '=') {
      out += " égale ";
    } else if (c == '/') {
      out += " sur ";
    } else if (c == '(' || c == ')') {
      out += ' ';
    } else if ((c == 'x' || c == 'y') && (i == 0 || !letter(i - 1)) && i + 1 < s.size() &&
               std::isupper(static_cast<unsigned char>(s[i + 1])) != 0) {
      // A coordinate of a point, "xA": said "x A".
      out += c;
      // Only the blank is added here; the capital is handled on the next turn of the loop, and a
      // prime after it, as in "xB'", still finds a letter before it.
      out += ' ';
    } else {
      out += c;
    }
  }
  return SpokenText(out);
}

// ---- parallel lines ----

namespace {

// The expected line of a parallel exercise and the line d.
Rational ParallelSlope(const ParallelFigure& f) { return MakeRational(f.P, f.Q); }
// From p = Ty - (P/Q) Tx, put over the denominator Q so that the products stay whole numbers.
// Slope 2/3 through T(1;-2) gives (3 · (-2) - 2 · 1)/3 = -8/3. Q must not be 0.
Rational ParallelIntercept(const ParallelFigure& f) {
  return MakeRational(f.Q * f.Ty - f.P * f.Tx, f.Q);
}
// Same calculation with B, a point of d, in place of T. A homothety, translation or half-turn
// keeps the slope, so d and its image can differ only by this value.
Rational GivenIntercept(const ParallelFigure& f) {
  return MakeRational(f.Q * f.By - f.P * f.Bx, f.Q);
}

// The intercept of the image of d by the homothety of centre A and ratio k.
Rational HomothetyImageIntercept(const ParallelFigure& f, Rational k) {
  // Carries B to its image, then takes the line of d's slope through it. With A(1;2), B(3;2),
  // slope 1/2 and k = 3/2 the image is (4;2) and the intercept 0; with k = -3/2 it is (-2;2) and
  // the intercept 3. That difference lets a wrong ratio be recognized.
  const Rational x = MakeRational(f.centreX) + k * MakeRational(f.Bx - f.centreX);
  const Rational y = MakeRational(f.centreY) + k * MakeRational(f.By - f.centreY);
  return InterceptThrough(ParallelSlope(f), x, y);
}

// Why a slope is not that of d, from the ways it is often got wrong.
enum class SlopeSlip { kRight, kOpposite, kInverse, kPerpendicular, kOther };

// For 2/3 the recognized mistakes are -2/3, 3/2 and -3/2. The order settles the overlaps: with
// slope 1 the answer -1 is both the opposite and the perpendicular slope, and is reported as the
// opposite.
SlopeSlip ParallelSlopeSlip(Rational m, Rational given) {
  if (given == m) return SlopeSlip::kRight;
  if (given == -m) return SlopeSlip::kOpposite;
  // A zero slope has no inverse, so a horizontal d skips these two tests.
  if (m.n != 0 && given == Inverse(m)) return SlopeSlip::kInverse;
  if (m.n != 0 && given == -Inverse(m)) return SlopeSlip::kPerpendicular;
  return SlopeSlip::kOther;
}

// The slope half of a sentence, lower case.
std::string ParallelSlopeWords(SlopeSlip slip) {
  // The phrases start in lower case and have no full stop, because the caller places them either
  // after "mais" or at the head of a sentence.
  switch (slip) {
    case SlopeSlip::kOpposite:
      return "le coefficient directeur a le mauvais signe : une parallèle à d a le même "
             "coefficient directeur que d";
    case SlopeSlip::kInverse:
      return "le coefficient directeur est inversé : c'est Δy/Δx, et non Δx/Δy";
    case SlopeSlip::kPerpendicular:
      return "vous avez pris le coefficient directeur d'une perpendiculaire à d, alors qu'une "
             "parallèle à d a le même coefficient directeur que d";
    default:
      return "le coefficient directeur est faux : une parallèle à d a le même coefficient "
             "directeur que d";
  }
}

// A wrong intercept with the right slope.
std::string ParallelInterceptSlip(const ParallelFigure& f, int level, Rational p) {
  // The caller has already found p different from the expected intercept. A candidate that happens
  // to give the right line, such as the inverse of k = -1, therefore never reaches its message.
  const Rational expected = ParallelIntercept(f);
  const Rational m = ParallelSlope(f);
  // Tested first, at each level: copying the equation of d is a mistake of its own, whatever the
  // transformation.
  if (p == GivenIntercept(f))
    return level == 0 ? "C'est l'équation de la droite d elle-même : la parallèle cherchée a le "
                        "même coefficient directeur, mais elle passe par A."
                      : "C'est l'équation de la droite d elle-même : son image a le même "
                        "coefficient directeur, mais pas la même ordonnée à l'origine.";
  const std::string right = "Le coefficient directeur est juste, mais ";
  // The translation by -u sends B to B - u, so the wrong line is the one of d's slope through that
  // point.
  if (level == 1 && p == InterceptThrough(m, MakeRational(f.Bx - f.ux), MakeRational(f.By - f.uy)))
    return right + "vous avez appliqué à d la translation de vecteur -u au lieu de u.";
  // A half-turn about the origin keeps the slope and negates the intercept: y = 2/3 x + 1 becomes
  // y = 2/3 x - 1.
  if (level == 2 && p == -GivenIntercept(f))
    return right +
           "vous avez pris la symétrique de d par rapport à l'origine du repère, et non "
           "par rapport à A.";
  // Both tests redo the image with an altered ratio, its opposite and then its inverse. The ratio
  // must not be 0, since it is inverted.
  if (level == 3) {
    const Rational k = MakeRational(f.ratioNum, f.ratioDen);
    if (p == HomothetyImageIntercept(f, -k))
      return right + "vous avez pris le rapport " + InlineText(-k) + " au lieu de " +
             InlineText(k) + '.';
    if (p == HomothetyImageIntercept(f, Inverse(k)))
      return right + "vous avez pris le rapport " + InlineText(Inverse(k)) + " au lieu de " +
             InlineText(k) + '.';
  }
  // Comes after the mistakes tied to the level, which explain more. An expected intercept of 0 has
  // no sign to get wrong.
  if (expected.n != 0 && p == -expected)
    return right + "l'ordonnée à l'origine a le mauvais signe.";
  // True for whatever is left: the answer has the right slope but another intercept, so it is
  // strictly parallel to the expected line and shares no point with it.
  return right + (level == 0 ? "l'ordonnée à l'origine est fausse : votre droite ne passe pas "
                               "par A."
                             : "l'ordonnée à l'origine est fausse : votre droite ne passe par "
                               "aucune image d'un point de d.");
}

// The transformation of the level, for the sentences of the method.
const char* ParallelMove(int level) {
  // Level index 0 has no transformation and is handled apart by the callers; any value other than
  // 1 and 2 gives the homothety.
  switch (level) {
    case 1:
      return "une translation";
    case 2:
      return "une symétrie centrale";
    default:
      return "une homothétie";
  }
}

// The marked points of d nearest the origin.
PointPair ParallelPair(const ParallelFigure& f) { return MarkedPair(f.Bx, f.By, f.Q, f.P); }

// The image B' = T of the marked point B, worked out for the level.
std::string ParallelImageWorking(const ParallelFigure& f, int level) {
  // The figure must already hold T as the image of B: the sums are written from B and the
  // transformation, but the results after the equals signs are read from T.
  const std::string b = "B" + Pt(f.Bx, f.By) + ", marqué sur d, a pour image ";
  switch (level) {
    case 1:
      // For B(3;-1) and u(-2;4) the text gives B'(3 + (-2) ; -1 + 4) = B'(1 ; 3), with T holding
      // (1, 3).
      return b + "B'" + Whole("(" + Plus(f.Bx, f.ux) + " ; " + Plus(f.By, f.uy) + ")") + " = B'" +
             Pt(f.Tx, f.Ty) + '.';
    case 2:
      // Uses the midpoint relation solved for B': with xA = 1 and xB = 3, xB' = 2 · 1 - 3 = -1.
      return b + "B', A étant le milieu de [BB'] :\nxB' = 2 · xA - xB = 2 · " +
             FactorText(f.centreX) + " - " + FactorText(f.Bx) + " = " + Int(f.Tx) +
             ",\nyB' = 2 · yA - yB = 2 · " + FactorText(f.centreY) + " - " + FactorText(f.By) +
             " = " + Int(f.Ty) + '.';
    // This working relies on B having the same ordinate as A: only the abscissa is calculated, and
    // yB' is stated as yA. With xA = 1, xB = 3 and k = 3/2, xB' = 1 + 3/2 · 2 = 4. A figure with B
    // at another height would need a second calculation here.
    default: {
      const Rational k = MakeRational(f.ratioNum, f.ratioDen);
      return b +
             "B' avec vecteur AB' = k · vecteur AB :\nxB' = xA + k (xB - xA)\n= " + Int(f.centreX) +
             " + " + SignOutsideFactorText(k) + " · (" + Minus(f.Bx, f.centreX) +
             ") = " + Int(f.Tx) + ",\nyB' = yA = " + Int(f.Ty) + " (B est sur l'horizontale de A).";
    }
  }
}

}  // namespace

// Returns an empty string for a right answer and a sentence otherwise. The vertical case comes
// first because such an answer has no slope to compare. After that, a right slope leads to the
// intercept mistakes, and a wrong one to the slope phrase, joined to a remark on the intercept.
std::string DiagnoseParallel(const ParallelFigure& f, int level, const PupilAnswer& a) {
  if (IsVertical(a))
    return "Vous avez écrit l'équation d'une droite verticale, mais une parallèle à d n'est pas "
           "verticale : son équation s'écrit y = m x + p.";
  const Rational m = ParallelSlope(f), p = ParallelIntercept(f);
  const SlopeSlip slip = ParallelSlopeSlip(m, SlopeOf(a));
  const bool interceptRight = InterceptOf(a) == p;
  if (slip == SlopeSlip::kRight)
    return interceptRight ? "" : ParallelInterceptSlip(f, level, InterceptOf(a));
  if (interceptRight) return kInterceptRight + ParallelSlopeWords(slip) + '.';
  // An unrecognized slope with a wrong intercept gets the short message; a recognized slip is
  // worth explaining even though the intercept is wrong too.
  if (slip == SlopeSlip::kOther) return kBothWrong;
  return Capitalized(ParallelSlopeWords(slip)) + kInterceptWrongToo;
}

// Gives four hints, from the general property to the figure's own numbers: equal slopes, two
// points to read, the differences worked out, then the point the line goes through. The last
// quotient and the intercept are left to the pupil.
std::vector<std::string> ParallelHints(const ParallelFigure& f, int level) {
  const PointPair pair = ParallelPair(f);
  std::vector<std::string> hints;
  hints.push_back(level == 0 ? "Deux droites parallèles ont le même coefficient directeur : lisez "
                               "celui de d."
                             : std::string("L'image d'une droite par ") + ParallelMove(level) +
                                   " lui est parallèle : elle a le même coefficient directeur "
                                   "que d.");
  hints.push_back("Lisez deux points marqués de d, " + Pt(pair.x1, pair.y1) + " et " +
                  Pt(pair.x2, pair.y2) + ", puis calculez Δy/Δx.");
  // The differences come from the same pair as the hint before, so the numbers continue what the
  // pupil has just read.
  hints.push_back("Δx = " + Minus(pair.x2, pair.x1) + " = " + Int(pair.x2 - pair.x1) +
                  " et Δy = " + Minus(pair.y2, pair.y1) + " = " + Int(pair.y2 - pair.y1) + '.');
  switch (level) {
    case 0:
      hints.push_back("La parallèle passe par A" + Pt(f.Tx, f.Ty) +
                      " : remplacez x et y par ses coordonnées dans y = m x + p pour trouver p.");
      break;
    case 1:
      // The image point is given outright for the translation, whereas the next two cases only
      // state the relation that defines B'.
      hints.push_back("Le point marqué " + Pt(f.Bx, f.By) + " de d a pour image " + Pt(f.Tx, f.Ty) +
                      " par la translation : la droite cherchée passe par ce point.");
      break;
    case 2:
      hints.push_back("Le point marqué B" + Pt(f.Bx, f.By) +
                      " de d a pour image B' : A est le milieu de [BB']. La droite cherchée "
                      "passe par B'.");
      break;
    default:
      hints.push_back("Le point marqué B" + Pt(f.Bx, f.By) +
                      " de d a pour image B' tel que vecteur AB' = k · vecteur AB. La droite "
                      "cherchée passe par B'.");
      break;
  }
  return hints;
}

std::vector<std::string> ParallelHintsSaid(const ParallelFigure& f, int level) {
  return SaidAll(ParallelHints(f, level));
}

// The steps go from the slope of d to that of the wanted line, then to a point of it, its
// intercept and the equation. At level index 0 the point is A itself; at the other levels it is
// the image of B, which needs one more step.
Correction ParallelCorrection(const ParallelFigure& f, int level) {
  static const char* const kTitles[] = {"Correction : parallèle à d passant par A",
                                        "Correction : image de d par une translation",
                                        "Correction : image de d par une symétrie centrale",
                                        "Correction : image de d par une homothétie"};
  const Rational m = ParallelSlope(f), p = ParallelIntercept(f);
  const PointPair pair = ParallelPair(f);
  Correction c;
  // The clamp keeps the index inside the table of titles; it does not change the level used for
  // the steps.
  c.title = kTitles[std::clamp(level, 0, 3)];
  c.coursePage = 4;
  c.steps.push_back(GivenSlopeWorking(pair));
  if (level == 0) {
    c.steps.push_back("Deux droites parallèles ont le même coefficient directeur :\ny = " +
                      SignOutsideText(m) + " x + p.");
    c.steps.push_back(InterceptWorking("A", f.Tx, f.Ty, m));
  } else {
    c.steps.push_back(std::string("L'image de d par ") + ParallelMove(level) +
                      " lui est parallèle :\ny = " + SignOutsideText(m) + " x + p.");
    c.steps.push_back(ParallelImageWorking(f, level));
    c.steps.push_back(InterceptWorking("B'", f.Tx, f.Ty, m));
  }
  c.steps.push_back("Donc " + EquationText(m, p) + '.');
  // Must come after the last step is added, or the final equation would be missing from the spoken
  // version.
  c.said = SaidAll(c.steps);
  // Captures by value because the drawing runs after this function has returned its Correction;
  // references to the local pair, m and p would no longer be valid.
  c.figure = [f, level, pair, m, p](const FigurePlane& plane) {
    plane.LineThrough(pair.x1, pair.y1, pair.x2, pair.y2, kGivenColour);
    DrawRunAndRise(plane, pair);
    plane.Point(pair.x1, pair.y1, "", kGivenColour);
    plane.Point(pair.x2, pair.y2, "", kGivenColour);
    plane.Label(pair.x1 - 0.5, pair.y1 - 0.4, "d", kGivenColour);
    // The numerator is converted before the division; dividing the integers would turn a slope of
    // 2/3 into 0.
    plane.SlopeLine(static_cast<double>(m.n) / m.d, static_cast<double>(p.n) / p.d, kAnswerColour);
    if (level == 0) {
      plane.Point(f.Tx, f.Ty, "A", kAnswerColour);
      // No B and no transformation exist at this level, so the rest of the drawing is skipped.
      return;
    }
    plane.Point(f.Bx, f.By, "B", kGivenColour);
    plane.Point(f.Tx, f.Ty, "B'", kAnswerColour);
    if (level == 1) {
      plane.Vector(f.Bx, f.By, f.ux, f.uy, kMoveColour);
    } else if (level == 2) {
      // The segment from B to B' goes through A, which shows A as the midpoint. A is drawn after
      // the segment.
      plane.Segment(f.Bx, f.By, f.Tx, f.Ty, kMoveColour);
      plane.Point(f.centreX, f.centreY, "A", kMoveColour);
    } else {
      // The vertical component is 0 for the same reason as in the working: A, B and B' lie on one
      // horizontal. The two arrows start from A, so their lengths show the ratio and their
      // directions its sign.
      plane.Vector(f.centreX, f.centreY, f.Bx - f.centreX, 0, kRiseColour);
      plane.Vector(f.centreX, f.centreY, f.Tx - f.centreX, 0, kMoveColour);
      plane.Point(f.centreX, f.centreY, "A", kMoveColour);
    }
  };
  return c;
}

// ---- perpendicular lines ----

namespace {

// The line the expected one is perpendicular to: (AB), (BC) or d.
const char* ReferenceName(int level) {
  // The name is put into sentences that serve all three levels, which is why the slope phrases and
  // the correction steps mention no points of their own.
  switch (level) {
    case 0:
      return "(AB)";
    case 1:
      return "(BC)";
    default:
      return "d";
  }
}

// The slope of the expected line (Q is not 0) and its intercept.
Rational PerpendicularSlope(const PerpendicularFigure& f) { return MakeRational(f.P, f.Q); }
// Same form as for the parallels, with M as the known point of the expected line. Q = 0 stands for
// a vertical line, which callers must handle before asking for a slope or an intercept.
Rational PerpendicularIntercept(const PerpendicularFigure& f) {
  return MakeRational(f.Q * f.My - f.P * f.Mx, f.Q);
}

// Why a slope is not that of the perpendicular, the reference line's being
// -Q/P (P and Q not 0).
enum class TurnSlip { kRight, kSameAsReference, kSignKept, kNotInverted, kOther };

// With P/Q = 2/3 the reference slope is -3/2; the answer -3/2 is the reference itself, -2/3 is its
// inverse with the sign kept, and 3/2 its opposite, not inverted. When the slope is 1 or -1 the
// first two coincide, and the answer is reported as parallel to the reference.
TurnSlip PerpendicularSlopeSlip(const PerpendicularFigure& f, Rational given) {
  const Rational m = PerpendicularSlope(f);
  if (given == m) return TurnSlip::kRight;
  // P = 0 means a vertical reference line, whose slope -Q/P does not exist, so none of the known
  // slips can apply.
  if (f.P == 0) return TurnSlip::kOther;
  const Rational reference = MakeRational(-f.Q, f.P);
  if (given == reference) return TurnSlip::kSameAsReference;
  if (given == Inverse(reference)) return TurnSlip::kSignKept;
  if (given == -reference) return TurnSlip::kNotInverted;
  return TurnSlip::kOther;
}

// Like the parallel phrases, these fit inside a longer sentence: lower case at the start and no
// full stop. The default branch separates a vertical reference line, for which the rule of the
// product -1 has no meaning.
std::string PerpendicularSlopeWords(const PerpendicularFigure& f, int level, TurnSlip slip) {
  const std::string r = ReferenceName(level);
  switch (slip) {
    case TurnSlip::kSameAsReference:
      return "le coefficient directeur est celui de " + r + " : votre droite est parallèle à " + r +
             ", et non perpendiculaire";
    case TurnSlip::kSignKept:
      return "vous avez pris l'inverse du coefficient directeur m de " + r +
             " sans changer son signe : c'est -1/m, et non 1/m";
    case TurnSlip::kNotInverted:
      return "vous avez changé le signe du coefficient directeur m de " + r +
             " sans l'inverser : c'est -1/m, et non -m";
    default:
      if (f.P == 0)
        return "le coefficient directeur est faux : " + r +
               " est verticale, une perpendiculaire à " + r + " est horizontale";
      return "le coefficient directeur est faux : les coefficients directeurs de deux droites "
             "perpendiculaires ont pour produit -1";
  }
}

// A wrong intercept with the right slope.
std::string PerpendicularInterceptSlip(const PerpendicularFigure& f, int level,
                                       const PupilAnswer& a) {
  // The direction is already right at this point, so the messages look for a noticeable point the
  // pupil's line goes through instead of the one required.
  const std::string right =
      std::string("Votre droite est bien perpendiculaire à ") + ReferenceName(level) + ", mais ";
  const Rational expected = PerpendicularIntercept(f);
  if (level == 0) {
    if (PassesThrough(a, MakeRational(f.Ax), MakeRational(f.Ay)))
      return right + "elle passe par A : la médiatrice passe par le milieu de [AB].";
    if (PassesThrough(a, MakeRational(f.Bx), MakeRational(f.By)))
      return right + "elle passe par B : la médiatrice passe par le milieu de [AB].";
  } else if (level == 1) {
    if (PassesThrough(a, MakeRational(f.Bx), MakeRational(f.By)))
      return right + "elle passe par B : la hauteur issue de A passe par A.";
    if (PassesThrough(a, MakeRational(f.Cx), MakeRational(f.Cy)))
      return right + "elle passe par C : la hauteur issue de A passe par A.";
  } else {
    // The two quarter turns differ by a half-turn about A, so the wrong one sends B to the
    // symmetric of M. With A(1;1) and M(3;2) that point is (-1;0).
    if (PassesThrough(a, MakeRational(2 * f.centreX - f.Mx), MakeRational(2 * f.centreY - f.My)))
      return right + "vous avez tourné dans le mauvais sens : le quart de tour " +
             (f.direct ? "direct tourne dans le sens contraire des aiguilles d'une montre."
                       : "indirect tourne dans le sens des aiguilles d'une montre.");
    // If A were on the image of d, a line of the right slope through A would be the right answer
    // and would not get here; the statement in the message therefore holds.
    if (PassesThrough(a, MakeRational(f.centreX), MakeRational(f.centreY)))
      return right + "elle passe par le centre A, qui n'est pas sur l'image de d.";
  }
  if (!IsVertical(a) && expected.n != 0 && InterceptOf(a) == -expected)
    return right + "l'ordonnée à l'origine a le mauvais signe.";
  // Nothing was recognized, but the line is parallel to the expected one and distinct from it, so
  // it is certain to miss the midpoint, A, or the images of d.
  switch (level) {
    case 0:
      return right + "elle ne passe pas par le milieu de [AB].";
    case 1:
      return right + "elle ne passe pas par A.";
    default:
      return right + "elle ne passe par aucune image d'un point de d.";
  }
}

// The midpoint of [AB] (level index 0).
int MidX(const PerpendicularFigure& f) { return (f.Ax + f.Bx) / 2; }
// The division is a whole one, so the two ordinates, like the two abscissas above, must have an
// even sum: 1 and 4 would give 2, not 2.5, and the working would state a false midpoint.
int MidY(const PerpendicularFigure& f) { return (f.Ay + f.By) / 2; }

// The quarter turn of the level sends the vector (x, y) to this one.
void Turned(const PerpendicularFigure& f, int x, int y, int& tx, int& ty) {
  // The vector (2 ; 1) becomes (-1 ; 2) by the direct turn and (1 ; -2) by the indirect one. The
  // hint on the vector (a ; b) states this same rule and has to change with it.
  tx = f.direct ? -y : y;
  ty = f.direct ? x : -x;
}

std::string TurnName(const PerpendicularFigure& f) {
  return f.direct ? "le quart de tour direct" : "le quart de tour indirect";
}

}  // namespace

// Returns an empty string for a right answer. The case Q = 0 comes before the slopes, which would
// have a zero denominator, and its sentences speak of the altitude only, as at level index 1.
std::string DiagnosePerpendicular(const PerpendicularFigure& f, int level, const PupilAnswer& a) {
  const std::string r = ReferenceName(level);
  if (f.Q == 0) {
    // The altitude is vertical, BC horizontal.
    if (!IsVertical(a))
      return "La hauteur cherchée est verticale, car (BC) est horizontale : son équation "
             "s'écrit x = c.";
    // The right abscissa is tested first, so that a figure where A has equal coordinates, or where
    // B or C is on the altitude, does not turn a right answer into a mistake.
    if (a.mNum == f.Mx) return "";
    if (a.mNum == f.My)
      return "Votre droite est bien verticale, mais vous avez pris l'ordonnée de A au lieu de "
             "son abscisse.";
    if (a.mNum == f.Bx)
      return "Votre droite est bien verticale, mais elle passe par B : la hauteur issue de A "
             "passe par A.";
    if (a.mNum == f.Cx)
      return "Votre droite est bien verticale, mais elle passe par C : la hauteur issue de A "
             "passe par A.";
    return "Votre droite est bien verticale, mais elle ne passe pas par A.";
  }
  // The expected line is not vertical from here on. With P = 0 the reference is vertical itself,
  // so the pupil has written a line in its direction, and the message says so.
  if (IsVertical(a))
    return f.P == 0 ? "Vous avez écrit l'équation d'une droite verticale, parallèle à " + r +
                          " : une perpendiculaire à " + r + " est horizontale."
                    : "Vous avez écrit l'équation d'une droite verticale, mais la droite "
                      "cherchée n'est pas verticale : son équation s'écrit y = m x + p.";
  const TurnSlip slip = PerpendicularSlopeSlip(f, SlopeOf(a));
  const bool interceptRight = InterceptOf(a) == PerpendicularIntercept(f);
  if (slip == TurnSlip::kRight)
    return interceptRight ? "" : PerpendicularInterceptSlip(f, level, a);
  if (interceptRight) return kInterceptRight + PerpendicularSlopeWords(f, level, slip) + '.';
  // With a vertical reference the general message is passed over, because the slope phrase can
  // then give the exact reason: the line must be horizontal.
  if (slip == TurnSlip::kOther && f.P != 0) return kBothWrong;
  return Capitalized(PerpendicularSlopeWords(f, level, slip)) + kInterceptWrongToo;
}

// Gives three hints when the reference line is vertical or horizontal, and four otherwise, since
// the rule m' = -1/m is then needed after the slope.
std::vector<std::string> PerpendicularHints(const PerpendicularFigure& f, int level) {
  std::vector<std::string> hints;
  const std::string rule = "Deux droites perpendiculaires : si m est le coefficient directeur de " +
                           std::string(ReferenceName(level)) +
                           ", celui de la droite cherchée est m' = -1/m (m · m' = -1).";
  if (level == 0) {
    hints.push_back(
        "La médiatrice de [AB] est la perpendiculaire à (AB) qui passe par le milieu I de [AB].");
    hints.push_back("Le milieu I de [AB] : xI = (xA + xB)/2 et yI = (yA + yB)/2, soit I" +
                    Pt(MidX(f), MidY(f)) + '.');
    // Also keeps the next branch from writing a quotient with a zero denominator, as A and B then
    // have the same abscissa.
    if (f.P == 0) {
      hints.push_back("(AB) est verticale : sa médiatrice est horizontale.");
    } else {
      hints.push_back("Le coefficient directeur de (AB) : Δy/Δx = (" + Minus(f.By, f.Ay) + ")/(" +
                      Minus(f.Bx, f.Ax) + ").");
      hints.push_back(rule);
    }
  } else if (level == 1) {
    hints.push_back("La hauteur issue de A est la perpendiculaire à (BC) qui passe par A.");
    // The only hints that lead to an equation x = c; the rule on slopes is left out because the
    // inverse of 0 does not exist.
    if (f.Q == 0) {
      hints.push_back(
          "(BC) est horizontale : la hauteur issue de A est verticale, son équation "
          "s'écrit x = c.");
    } else if (f.P == 0) {
      hints.push_back("(BC) est verticale : la hauteur issue de A est horizontale.");
    } else {
      hints.push_back("Le coefficient directeur de (BC) : Δy/Δx = (" + Minus(f.Cy, f.By) + ")/(" +
                      Minus(f.Cx, f.Bx) + ").");
      hints.push_back(rule);
    }
    hints.push_back("La hauteur passe par A" + Pt(f.Ax, f.Ay) + '.');
  } else {
    hints.push_back("L'image d'une droite par un quart de tour lui est perpendiculaire.");
    if (f.P == 0) {
      hints.push_back("d est verticale : son image est horizontale.");
    } else {
      // The expected line has direction (Q, P), so d has direction (-P, Q): their product -PQ + QP
      // is 0. With P/Q = 2/3 the marked points of d are spaced by (-2, 3).
      const PointPair pair = MarkedPair(f.Bx, f.By, -f.P, f.Q);
      hints.push_back("Lisez deux points marqués de d, " + Pt(pair.x1, pair.y1) + " et " +
                      Pt(pair.x2, pair.y2) + ", puis calculez Δy/Δx.");
      hints.push_back(rule);
    }
    // Gives the effect of the turn on any vector and a point to apply it to, without the image
    // itself.
    hints.push_back(Capitalized(TurnName(f)) +
                    " de centre A envoie le vecteur (a ; b) sur le vecteur " +
                    (f.direct ? "(-b ; a)" : "(b ; -a)") + " : cherchez l'image du point " +
                    Pt(f.Bx, f.By) + " de d.");
  }
  return hints;
}

std::vector<std::string> PerpendicularHintsSaid(const PerpendicularFigure& f, int level) {
  return SaidAll(PerpendicularHints(f, level));
}

// Each level builds its own first steps and sets the point the line goes through; the ending is
// then shared. The figure must be consistent: M is a point of the expected line, and the reference
// line has direction (-P, Q).
Correction PerpendicularCorrection(const PerpendicularFigure& f, int level) {
  static const char* const kTitles[] = {"Correction : médiatrice du segment [AB]",
                                        "Correction : hauteur issue de A",
                                        "Correction : image de d par un quart de tour"};
  Correction c;
  c.title = kTitles[std::clamp(level, 0, 2)];
  c.coursePage = 6;
  const std::string r = ReferenceName(level);
  const bool vertical = f.Q == 0;
  // The zeros only fill m and p when the line is vertical, to avoid a division by Q = 0. The steps
  // and the drawing then test the flag and use the abscissa instead.
  const Rational m = vertical ? MakeRational(0) : PerpendicularSlope(f);
  const Rational p = vertical ? MakeRational(0) : PerpendicularIntercept(f);
  // The perpendicular's slope from the reference's.
  const std::string perpendicular = "m · m' = -1, donc m' = {-1|m} = ";
  // Explains the move from the reference's slope to the expected one, or states it directly when
  // the reference is vertical and has no slope to invert. It captures by reference, which suits
  // its use inside this function only.
  auto slopeStep = [&](const std::string& subject) {
    if (f.P == 0)
      return subject + " est perpendiculaire à " + r + ", qui est verticale : elle est " +
             "horizontale, m' = 0.";
    return subject + " est perpendiculaire à " + r + " :\n" + perpendicular + SignOutsideText(m) +
           '.';
  };

  std::string throughName;
  int throughX = 0, throughY = 0;
  if (level == 0) {
    throughName = "I";
    throughX = MidX(f);
    throughY = MidY(f);
    // The sums are written from A and B, and the results come from MidX and MidY, whose whole
    // division must be exact for the equality to hold.
    c.steps.push_back("Le milieu I de [AB] : xI = {" + Plus(f.Ax, f.Bx) + "|2} = " + Int(throughX) +
                      ",\nyI = {" + Plus(f.Ay, f.By) + "|2} = " + Int(throughY) + '.');
    if (f.P == 0)
      c.steps.push_back("(AB) est verticale : xA = xB = " + Int(f.Ax) + '.');
    else
      c.steps.push_back("Le coefficient directeur de (AB) :\nm = {yB - yA|xB - xA} = {" +
                        Minus(f.By, f.Ay) + "|" + Minus(f.Bx, f.Ax) +
                        "} = " + SignOutsideText(MakeRational(f.By - f.Ay, f.Bx - f.Ax)) + '.');
    c.steps.push_back(slopeStep("La médiatrice"));
  } else if (level == 1) {
    throughName = "A";
    throughX = f.Ax;
    throughY = f.Ay;
    // The horizontal case comes first because slopeStep and the expected slope make no sense for a
    // vertical altitude; it gets its own two sentences here and its own ending below.
    if (vertical)
      c.steps.push_back("(BC) est horizontale : yB = yC = " + Int(f.By) + '.');
    else if (f.P == 0)
      c.steps.push_back("(BC) est verticale : xB = xC = " + Int(f.Bx) + '.');
    else
      c.steps.push_back("Le coefficient directeur de (BC) :\nm = {yC - yB|xC - xB} = {" +
                        Minus(f.Cy, f.By) + "|" + Minus(f.Cx, f.Bx) +
                        "} = " + SignOutsideText(MakeRational(f.Cy - f.By, f.Cx - f.Bx)) + '.');
    if (vertical)
      c.steps.push_back(
          "La hauteur issue de A est perpendiculaire à (BC), qui est horizontale : "
          "elle est verticale.");
    else
      c.steps.push_back(slopeStep("La hauteur issue de A"));
  } else {
    throughName = "B'";
    throughX = f.Mx;
    throughY = f.My;
    if (f.P == 0) {
      c.steps.push_back("La droite d est verticale : x = " + Int(f.Bx) + '.');
    } else {
      // Same direction and starting point as in the hints, so the correction uses the points the
      // pupil was told to read.
      const PointPair pair = MarkedPair(f.Bx, f.By, -f.P, f.Q);
      c.steps.push_back(GivenSlopeWorking(pair));
    }
    c.steps.push_back(slopeStep("L'image de d par un quart de tour"));
    const int vx = f.Bx - f.centreX, vy = f.By - f.centreY;
    int tx = 0, ty = 0;
    // The turned vector is needed for the text only; adding it to the centre must give M. With
    // A(1;1) and B(2;-1), the vector (1 ; -2) becomes (2 ; 1) by the direct turn, and B' is (3 ;
    // 2).
    Turned(f, vx, vy, tx, ty);
    // When B is the centre its vector is zero and turning it shows nothing, so a sentence replaces
    // the calculation.
    if (vx == 0 && vy == 0)
      c.steps.push_back("Le point B" + Pt(f.Bx, f.By) +
                        " de d est le centre A : il est sa propre image B'.");
    else
      c.steps.push_back("B" + Pt(f.Bx, f.By) + " est sur d ; vecteur AB" +
                        Whole("(" + Minus(f.Bx, f.centreX) + " ; " + Minus(f.By, f.centreY) + ")") +
                        " = " + Pt(vx, vy) + ".\n" + Capitalized(TurnName(f)) +
                        " l'envoie sur vecteur AB'" + Pt(tx, ty) + " :\nB'" +
                        Whole("(" + Plus(f.centreX, tx) + " ; " + Plus(f.centreY, ty) + ")") +
                        " = B'" + Pt(f.Mx, f.My) + '.');
  }
  if (vertical) {
    c.steps.push_back("Elle passe par A" + Pt(f.Ax, f.Ay) +
                      " : tous ses points ont pour abscisse " + Int(f.Ax) + '.');
    // Reads M while the sentence before reads A: at this level the two must have the same
    // abscissa.
    c.steps.push_back("Donc x = " + Int(f.Mx) + '.');
  } else {
    c.steps.push_back(InterceptWorking(throughName, throughX, throughY, m));
    c.steps.push_back("Donc " + EquationText(m, p) + '.');
  }
  c.said = SaidAll(c.steps);
  // Copies all it needs, since it is called after the function has returned; throughX and throughY
  // spare the drawing a second calculation of the midpoint.
  c.figure = [f, level, vertical, m, p, throughX, throughY](const FigurePlane& plane) {
    const double mv = static_cast<double>(m.n) / m.d, pv = static_cast<double>(p.n) / p.d;
    if (vertical)
      plane.VerticalLine(f.Mx, kAnswerColour);
    else
      plane.SlopeLine(mv, pv, kAnswerColour);
    if (level == 0) {
      plane.Segment(f.Ax, f.Ay, f.Bx, f.By, kGivenColour);
      plane.Point(f.Ax, f.Ay, "A", kGivenColour);
      plane.Point(f.Bx, f.By, "B", kGivenColour);
      plane.Point(throughX, throughY, "I", kAnswerColour);
      plane.RightAngle(throughX, throughY, f.Bx - f.Ax, f.By - f.Ay, f.Q, f.P, kMoveColour);
    } else if (level == 1) {
      plane.Segment(f.Ax, f.Ay, f.Bx, f.By, kGivenColour);
      plane.Segment(f.Bx, f.By, f.Cx, f.Cy, kGivenColour);
      plane.Segment(f.Cx, f.Cy, f.Ax, f.Ay, kGivenColour);
      // The line is drawn in addition to the side because the foot of the altitude falls outside
      // [BC] when the angle at B or at C is obtuse.
      plane.LineThrough(f.Bx, f.By, f.Cx, f.Cy, 8);
      // The foot H of the altitude on (BC).
      const double ux = f.Cx - f.Bx, uy = f.Cy - f.By;
      // Projects A on (BC): t is 0 at B and 1 at C. With B(0;0), C(4;0) and A(1;3), t = 4/16 =
      // 0.25 and H is (1;0). The real type of ux and uy keeps the fraction, and B and C must be
      // distinct or the divisor is 0.
      const double t = ((f.Ax - f.Bx) * ux + (f.Ay - f.By) * uy) / (ux * ux + uy * uy);
      const double hx = f.Bx + t * ux, hy = f.By + t * uy;
      plane.RightAngle(hx, hy, ux, uy, f.Ax - hx, f.Ay - hy, kMoveColour);
      plane.Point(f.Ax, f.Ay, "A", kGivenColour);
      plane.Point(f.Bx, f.By, "B", kGivenColour);
      plane.Point(f.Cx, f.Cy, "C", kGivenColour);
    } else {
      if (f.P == 0)
        plane.VerticalLine(f.Bx, kGivenColour);
      else
        plane.LineThrough(f.Bx, f.By, f.Bx - f.P, f.By + f.Q, kGivenColour);
      // Placed beside the point of d two steps from B, shifted to the right so that the letter
      // does not sit on the line.
      plane.Label(f.Bx - f.P * 2 + 0.4, f.By + f.Q * 2, "d", kGivenColour);
      const int vx = f.Bx - f.centreX, vy = f.By - f.centreY;
      plane.Vector(f.centreX, f.centreY, vx, vy, kRiseColour);
      plane.Vector(f.centreX, f.centreY, f.Mx - f.centreX, f.My - f.centreY, kMoveColour);
      // Marks the quarter turn at the centre, between the vector to B and the vector to its image
      // M.
      plane.RightAngle(f.centreX, f.centreY, vx, vy, f.Mx - f.centreX, f.My - f.centreY,
                       kMoveColour);
      plane.Point(f.centreX, f.centreY, "A", kGivenColour);
      // B on the centre is its own image: A names the point.
      if (vx != 0 || vy != 0) {
        plane.Point(f.Bx, f.By, "B", kGivenColour);
        plane.Point(f.Mx, f.My, "B'", kAnswerColour);
      }
    }
  };
  return c;
}
