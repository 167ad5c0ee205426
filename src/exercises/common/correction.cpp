/*
 * Turns worked steps into a page with an optional figure, and into one spoken description of the
 * same content. ShowCorrection saves the screen and alternates the correction with its course page
 * until Esc; on each pass DrawCorrection draws the lines placed by LayOutCorrection, hands a
 * FigurePlane to the figure's callback and builds the description, using SpokenStep where no
 * wording is supplied. PiecesOf is the one parser of "{a|b}", shared by measuring, drawing and
 * speaking, so they agree on what a fraction is. FigurePlane holds no state: it maps plane units
 * to pixels and, apart from its background and texts, draws through Segment, which clips.
 */
#include "exercises/common/correction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "course/course.h"
#include "course/course_draw.h"
#include "exercises/common/teaching.h"
#include "plane/spoken.h"
#include "ui/bar.h"
#include "ui/screen.h"

namespace {

// Colour 10 shows through register 58: light grey behind a page, as the
// course pages have it, bright green again afterwards.
constexpr int kBackgroundRegister = 58;

constexpr int kTextLeft = 16;
constexpr int kFirstLineY = 50;
constexpr int kPlainStep = 12;
// The denominator starts 14 rows down and is 8 high, so a stacked line uses 22 rows and leaves two
// before the next.
constexpr int kFractionStep = 24;
// Characters of the 8x8 font on a line: beside the figure, or the whole width.
constexpr int kColumnsBeside = 47;
// From x = 16, 47 cells end at pixel 392, short of the figure's frame at 404; 76 cells end at 624
// on a page 640 wide.
constexpr int kColumnsWide = 76;

// A piece of a step's line: plain text, or a stacked fraction.
struct Piece {
  bool fraction = false;
  // In a fraction `text` is the numerator; in a plain piece `denominator` stays empty.
  std::string text, denominator;
};

// A line cut into its pieces at each "{a|b}".
std::vector<Piece> PiecesOf(const std::string& line) {
  std::vector<Piece> pieces;
  size_t at = 0;
  while (at < line.size()) {
    const size_t open = line.find('{', at);
    // A missing delimiter passes npos on to `close`, so a brace without its bar or its closing
    // brace leaves the rest of the line as plain text.
    const size_t bar = open == std::string::npos ? open : line.find('|', open);
    const size_t close = bar == std::string::npos ? bar : line.find('}', bar);
    if (close == std::string::npos) {
      pieces.push_back({false, line.substr(at), ""});
      break;
    }
    // "m = {3|4}" gives the plain piece "m = ", then the fraction; two adjacent fractions get no
    // empty piece between them.
    if (open > at) pieces.push_back({false, line.substr(at, open - at), ""});
    pieces.push_back(
        {true, line.substr(open + 1, bar - open - 1), line.substr(bar + 1, close - bar - 1)});
    at = close + 1;
  }
  return pieces;
}

// The cells a piece takes on its line.
size_t Width(const Piece& p) {
  return static_cast<size_t>(p.fraction
                                 ? std::max(CharacterCount(p.text), CharacterCount(p.denominator))
                                 : CharacterCount(p.text));
}

// The cells a word of a step takes, its fractions as wide as their longer
// part.
int StepCells(const std::string& word) {
  // "{-5 - (-2)|4 - 0}" counts for 9 cells, the width of its numerator, not for its 17 characters,
  // so lines are wrapped by what is drawn and not by the markup.
  size_t n = 0;
  for (const Piece& p : PiecesOf(word)) n += Width(p);
  return static_cast<int>(n);
}

bool HasFraction(const std::string& line) {
  for (const Piece& p : PiecesOf(line))
    if (p.fraction) return true;
  return false;
}

// A line of a step at (x, y), its fractions stacked about row y + 6.
void DrawStepLine(const CorrectionLine& line) {
  // Beside a fraction, plain text drops 8 rows to sit level with the bar at row 11.
  const int textY = line.fractions ? line.y + 8 : line.y;
  int x = line.x;
  for (const Piece& p : PiecesOf(line.text)) {
    if (!p.fraction) {
      WriteTeachingText(x, textY, p.text);
      x += 8 * CharacterCount(p.text);
      continue;
    }
    const int cells = static_cast<int>(Width(p));
    const int num = CharacterCount(p.text), den = CharacterCount(p.denominator);
    // Half the spare cells, at 4 pixels each, centre the shorter part: 5 cells under 9 start 16
    // pixels in.
    WriteTeachingText(x + 4 * (cells - num), line.y, p.text);
    Line(x, line.y + 11, x + 8 * cells - 2, line.y + 11);
    WriteTeachingText(x + 4 * (cells - den), line.y + 14, p.denominator);
    x += 8 * cells;
  }
}

// Whether a text is an integer, written with "-" or "−".
bool ReadInteger(const std::string& text, int& value) {
  std::string t;
  // With the blanks gone "- 5" reads as -5, while "3 - 1" keeps its inner sign and is refused
  // below.
  for (const char c : text)
    if (c != ' ') t += c;
  bool negative = false;
  if (t.rfind("-", 0) == 0) {
    negative = true;
    t = t.substr(1);
  } else if (t.rfind("\xE2\x88\x92", 0) == 0) {
    negative = true;
    t = t.substr(3);
  }
  // At most six digits are left once the sign is off, which keeps atoi within range. `value` is
  // written only on success.
  if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::atoi(t.c_str());
  if (negative) value = -value;
  return true;
}

// Liang-Barsky: the part of a segment inside the rectangle, or false.
bool Clip(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
          double bottom) {
  // t0 and t1 bound the visible part as fractions of the segment. A negative p means it enters
  // across that edge and can raise t0; a positive one means it leaves and can lower t1. Once they
  // cross, nothing is visible.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: the segment is either wholly outside it or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // For x from -5 to 15 in a frame 0..10, the left edge gives -5 / -20 = 0.25 and the right one
    // 15 / 20 = 0.75, so x is cut to 0..10.
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The new start waits in ax and ay because the far end is still computed from the old x1 and y1.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// ---- the small plane ----

platform::Point FigurePlane::Pixel(double x, double y) const {
  // The origin is pixel (518, 177) and screen rows grow downwards, so (1, 2) lands on (528, 157).
  // Nothing is clipped here.
  return {static_cast<int16_t>(Round(kOriginX + kUnit * x)),
          static_cast<int16_t>(Round(kOriginY - kUnit * y))};
}

void FigurePlane::DrawBackground() const {
  SetWriteMode(CopyPut);
  SetFillStyle(SolidFill, 15);
  SetColor(0);
  Bar3D(kLeft, kTop, kRight, kBottom, 0, false);
  SetColor(7);
  // Starting from the origin's remainder (518 % 10 = 8) makes a grid line fall exactly on the
  // axis; those not past the frame's left edge are skipped.
  for (int x = kOriginX % kUnit; x < kRight; x += kUnit)
    if (x > kLeft) Line(x, kTop + 1, x, kBottom - 1);
  for (int y = kOriginY % kUnit; y < kBottom; y += kUnit)
    if (y > kTop) Line(kLeft + 1, y, kRight - 1, y);
  // The axes come after the grid because they cover two of its lines.
  SetColor(12);
  Line(kLeft + 1, kOriginY, kRight - 1, kOriginY);
  Line(kOriginX, kTop + 1, kOriginX, kBottom - 1);
}

void FigurePlane::Segment(double x1, double y1, double x2, double y2, int colour) const {
  // Clipping is done on unrounded pixels, after y is flipped, and one pixel inside the frame so
  // that strokes leave its border intact. A segment wholly outside draws nothing and leaves the
  // colour as it was.
  double ax = kOriginX + kUnit * x1, ay = kOriginY - kUnit * y1;
  double bx = kOriginX + kUnit * x2, by = kOriginY - kUnit * y2;
  if (!Clip(ax, ay, bx, by, kLeft + 1, kTop + 1, kRight - 1, kBottom - 1)) return;
  SetColor(colour);
  Line(Round(ax), Round(ay), Round(bx), Round(by));
}

void FigurePlane::LineThrough(double x1, double y1, double x2, double y2, int colour) const {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  // Two equal points give no direction, and the division below would fail.
  if (len == 0) return;
  // 100 units each way from the first point outruns the plane, about 34 units corner to corner, so
  // from a point inside it both ends are cut at the frame.
  const double k = 100.0 / len;
  Segment(x1 - k * dx, y1 - k * dy, x1 + k * dx, y1 + k * dy, colour);
}

void FigurePlane::SlopeLine(double m, double p, int colour) const {
  LineThrough(0, p, 1, p + m, colour);
}

void FigurePlane::VerticalLine(double c, int colour) const { LineThrough(c, 0, c, 1, colour); }

void FigurePlane::Vector(double x, double y, double dx, double dy, int colour) const {
  Segment(x, y, x + dx, y + dy, colour);
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  // The head: two strokes of 0.6 unit back from the tip.
  const double ux = dx / len, uy = dy / len, h = 0.6;
  const double tx = x + dx, ty = y + dy;
  // (uy, -ux) is the unit vector turned a quarter turn, so the strokes end 0.3 unit either side of
  // the shaft: for (4, 0) drawn from the origin, at (3.4, -0.3) and (3.4, 0.3).
  Segment(tx, ty, tx - h * ux + 0.5 * h * uy, ty - h * uy - 0.5 * h * ux, colour);
  Segment(tx, ty, tx - h * ux - 0.5 * h * uy, ty - h * uy + 0.5 * h * ux, colour);
}

void FigurePlane::Point(double x, double y, const std::string& name, int colour) const {
  Segment(x - 0.3, y - 0.3, x + 0.3, y + 0.3, colour);
  Segment(x - 0.3, y + 0.3, x + 0.3, y - 0.3, colour);
  // The name starts 4 pixels right of the centre and 11 rows above it, clear of the cross's
  // 3-pixel arms.
  if (!name.empty()) Label(x + 0.4, y + 1.1, name, colour);
}

void FigurePlane::RightAngle(double x, double y, double ux, double uy, double vx, double vy,
                             int colour) const {
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu == 0 || lv == 0) return;
  const double s = 0.8;
  // Dividing by the lengths makes the mark the same size for any directions. With (3, 0) and (0,
  // 5) at the origin, a is (0.8, 0), b is (0, 0.8) and the strokes meet at (0.8, 0.8).
  const double ax = x + s * ux / lu, ay = y + s * uy / lu;
  const double bx = x + s * vx / lv, by = y + s * vy / lv;
  Segment(ax, ay, ax + bx - x, ay + by - y, colour);
  Segment(bx, by, ax + bx - x, ay + by - y, colour);
}

void FigurePlane::Label(double x, double y, const std::string& text, int colour) const {
  const platform::Point p = Pixel(x, y);
  const int width = 8 * CharacterCount(text);
  // A text near the edge is pushed back inside rather than cut. Both side limits hold up to 27
  // characters; beyond that the right one wins.
  const int px = std::min<int>(std::max<int>(p.x, kLeft + 2), kRight - 1 - width);
  const int py = std::min<int>(std::max<int>(p.y, kTop + 2), kBottom - 9);
  SetColor(colour);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(px, py, text);
}

// ---- the page ----

std::vector<CorrectionLine> LayOutCorrection(const Correction& c) {
  const int columns = c.figure ? kColumnsBeside : kColumnsWide;
  std::vector<CorrectionLine> lines;
  int y = kFirstLineY;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const std::string number = std::to_string(i + 1) + ". ";
    // The number's own cells come off the width, since later lines of the step are indented by as
    // many blanks. An empty step gives no line, yet the next one still counts it in its number.
    const std::vector<std::string> wrapped =
        WrapText(c.steps[i], columns - static_cast<int>(number.size()), StepCells);
    for (size_t j = 0; j < wrapped.size(); ++j) {
      CorrectionLine line;
      line.text = (j == 0 ? number : std::string(number.size(), ' ')) + wrapped[j];
      line.x = kTextLeft;
      line.y = y;
      line.fractions = HasFraction(wrapped[j]);
      // Two plain lines at 50 and 62 put the next step at 78, its 4 extra rows included. Lines
      // past the bottom of the page are still returned; DrawCorrection drops them.
      y += line.fractions ? kFractionStep : kPlainStep;
      lines.push_back(line);
    }
    y += 4;  // a little room between two steps
  }
  return lines;
}

std::string SpokenStep(const std::string& text) {
  std::string said;
  for (const Piece& p : PiecesOf(text)) {
    if (!p.fraction) {
      said += p.text;
      continue;
    }
    // gcd ignores the sign, so -3 over 4 is also said by name. A denominator of 1, or 0 over 4
    // whose gcd is 4, takes the "sur" form.
    int n = 0, d = 0;
    // A fraction in lowest terms by its name ("trois quarts"); one the
    // working has not reduced yet as it is written ("6 sur 8").
    if (ReadInteger(p.text, n) && ReadInteger(p.denominator, d) && d > 0)
      said += std::gcd(n, d) == 1 && d != 1 ? SpokenFraction(n, d)
                                            : SpokenInteger(n) + " sur " + SpokenInteger(d);
    else
      said += "la fraction " + p.text + " sur " + p.denominator;
  }
  std::string oneLine;
  // DrawCorrection separates steps with line breaks, so a step must not bring its own.
  for (const char ch : said) oneLine += ch == '\n' ? ' ' : ch;
  return SpokenTeaching(oneLine);
}

void DrawCorrection(const Correction& c) {
  SetWriteMode(CopyPut);
  DrawPageBackground();
  SetColor(4);
  SetTextStyle(TriplexFont, HorizDir, 1);
  OutTextXY(20, 8, c.title);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  for (const CorrectionLine& line : LayOutCorrection(c)) {
    // Rows only grow down the list, so the first line too low ends the drawing. The description
    // below still holds every step.
    if (line.y > kCorrectionTextBottom) break;
    DrawStepLine(line);
  }
  if (c.figure) {
    const FigurePlane plane;
    plane.DrawBackground();
    c.figure(plane);
  }
  // The figure's callback may have changed the font.
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawBar(kCorrectionBar, c.coursePage + 1);

  std::string said = c.title;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    // The supplied wording wins; an entry that is absent or empty falls back to the step's own
    // text.
    const std::string step =
        i < c.said.size() && !c.said[i].empty() ? c.said[i] : SpokenStep(c.steps[i]);
    said += "\nÉtape " + std::to_string(i + 1) + " : " + step;
  }
  said += "\nVoir Rappels de cours, page " + std::to_string(c.coursePage + 1) + ".\n" +
          SpokenKeys(kCorrectionBar);
  Describe(said);
}

void ShowCorrection(const Correction& c) {
  const int drawing = GetActivePage();
  const int shown = GetVisualPage();
  const std::string description = CurrentDescription();
  Image saved[2];
  // Both pages are saved because the correction and the course page are drawn over them in turn.
  for (int p = 0; p < 2; ++p) {
    SetActivePage(p);
    GetImage(0, 0, 639, 349, saved[p]);
  }
  // The palette as the exercise has it, put back on leaving; the page is
  // drawn in the exercises' own colours whatever the exercise changed.
  constexpr int kRegisters = 64;
  int registers[kRegisters][3];
  // Read before SetBkColor and SetExercisePalette below change the colours.
  for (int r = 0; r < kRegisters; ++r)
    GetRGBPalette(r, registers[r][0], registers[r][1], registers[r][2]);
  const int background = GetBkColor();
  SetBkColor(0);
  SetExercisePalette();
  // Drawing starts on the hidden page, so the exercise stays in view until the correction is
  // complete.
  int16_t page = static_cast<int16_t>(1 - shown);
  for (;;) {
    SetActivePage(page);
    // Set on every pass, so the grey holds whatever the course page left in this register.
    SetRGBPalette(kBackgroundRegister, 50, 50, 50);
    DrawCorrection(c);
    SetVisualPage(page);
    uint8_t key = 0;
    WaitCorrectionKey(page, key);
    // Any other key that WaitCorrectionKey hands back goes on to the course page.
    if (key == kEsc) break;
    // The course page of the method, drawn on the other page.
    page = static_cast<int16_t>(1 - page);
    CourseRemindersAt(c.coursePage, page);
    // Asks which page is shown instead of flipping `page`, since the course may have ended on
    // either one.
    page = static_cast<int16_t>(1 - GetVisualPage());
  }
  for (int p = 0; p < 2; ++p) {
    SetActivePage(p);
    SetWriteMode(CopyPut);
    PutImage(0, 0, saved[p]);
  }
  for (int r = 0; r < kRegisters; ++r)
    SetRGBPalette(r, registers[r][0], registers[r][1], registers[r][2]);
  SetBkColor(background);
  SetVisualPage(shown);
  // Comes after the restoring loop, which leaves page 1 as the drawing page.
  SetActivePage(drawing);
  Describe(description);
}
