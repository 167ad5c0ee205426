#include "plane/answer.h"

#include "plane/spoken.h"
#include "platform/bgi.h"

namespace {

using Stage = AnswerStage;
using Change = AnswerChange;
using Piece = AnswerPiece;

bool IsDigit(uint8_t k) { return k >= '0' && k <= '9'; }
bool IsNonZeroDigit(uint8_t k) { return k >= '1' && k <= '9'; }
bool IsX(uint8_t k) { return k == 'x' || k == 'X'; }
bool IsY(uint8_t k) { return k == 'y' || k == 'Y'; }

// A step to `stage` with `change` made to `piece`.
AnswerStep To(AnswerDraft draft, Stage stage, Change change, Piece piece) {
  draft.stage = stage;
  return {draft, change, piece};
}

// The stage to go back to once the x is erased, from what the slope holds.
Stage StageBeforeX(const AnswerCells& cells) {
  if (cells.slopeDen != ' ') return Stage::kSlopeFraction;
  if (cells.slopeNum != ' ') return Stage::kSlope;
  return cells.slopeSign == '-' ? Stage::kYSign : Stage::kYEq;
}

// The slope's digit (for "x=": the number) typed.
AnswerStep TypeSlopeDigit(AnswerDraft d, uint8_t k, Stage next) {
  d.cells.slopeNum = static_cast<char>(k);
  return To(d, next, Change::kWritten, Piece::kSlope);
}

// The slope's minus (for "x=": the number's) typed.
AnswerStep TypeMinus(AnswerDraft d, Stage next) {
  d.cells.slopeSign = '-';
  return To(d, next, Change::kWritten, Piece::kSlopeSign);
}

// Backspace before any digit: the minus if there is one (back to
// `unsignedStage`), else the left side.
AnswerStep EraseSignOrLeftSide(AnswerDraft d, Stage unsignedStage) {
  if (d.cells.slopeSign == '-') {
    d.cells.slopeSign = ' ';
    return To(d, unsignedStage, Change::kErased, Piece::kSlopeSign);
  }
  d.cells.leftSide = " ";
  return To(d, Stage::kStart, Change::kErased, Piece::kLeftSide);
}

// The left side, and the number of an "x=" answer.
AnswerStep StepVertical(AnswerDraft d, uint8_t k) {
  AnswerCells& c = d.cells;
  switch (d.stage) {
    case Stage::kStart:
      if (!IsX(k) && !IsY(k)) break;
      c.leftSide = IsX(k) ? "x=" : "y=";
      return To(d, IsX(k) ? Stage::kXEq : Stage::kYEq, Change::kWritten, Piece::kLeftSide);
    case Stage::kXEq:
    case Stage::kXMinus: {
      const bool minus = d.stage == Stage::kXMinus;
      if (IsDigit(k)) return TypeSlopeDigit(d, k, minus ? Stage::kXMinusDigit : Stage::kXDigit);
      if (k == '-' && !minus) return TypeMinus(d, Stage::kXMinus);
      if (k == kBackspace) return EraseSignOrLeftSide(d, Stage::kXEq);
      break;
    }
    case Stage::kXDigit:
    case Stage::kXMinusDigit:
      if (k != kBackspace) break;
      c.slopeNum = ' ';
      return To(d, d.stage == Stage::kXDigit ? Stage::kXEq : Stage::kXMinus, Change::kErased,
                Piece::kSlope);
    default:
      break;
  }
  return {d, Change::kNothing, Piece::kLeftSide};
}

// The slope of a "y=" answer, up to its x.
AnswerStep StepSlope(AnswerDraft d, uint8_t k) {
  AnswerCells& c = d.cells;
  const bool typeX = IsX(k) && (d.stage == Stage::kYEq || d.stage == Stage::kYSign ||
                                d.stage == Stage::kSlope || d.stage == Stage::kSlopeFraction);
  if (typeX) {
    c.xMark = 'x';
    return To(d, Stage::kAfterX, Change::kWritten, Piece::kXMark);
  }
  switch (d.stage) {
    case Stage::kYEq:
    case Stage::kYSign: {
      const bool unsignedSlope = c.slopeSign == ' ';
      if (IsNonZeroDigit(k) || (k == '0' && unsignedSlope))
        return TypeSlopeDigit(d, k, k == '0' ? Stage::kZero : Stage::kSlope);
      if (k == '-' && unsignedSlope) return TypeMinus(d, Stage::kYSign);
      if (k == kBackspace) return EraseSignOrLeftSide(d, Stage::kYEq);
      break;
    }
    case Stage::kZero:
    case Stage::kSlope:
      if (k == '/' && d.stage == Stage::kSlope)
        return To(d, Stage::kSlopeBar, Change::kBarDrawn, Piece::kSlope);
      if (k != kBackspace) break;
      c.slopeNum = ' ';
      return To(d, d.stage == Stage::kZero ? Stage::kYEq : Stage::kYSign, Change::kErased,
                Piece::kSlope);
    case Stage::kSlopeBar:
      if (IsNonZeroDigit(k)) {
        c.slopeDen = static_cast<char>(k);
        return To(d, Stage::kSlopeFraction, Change::kDenominatorWritten, Piece::kSlope);
      }
      if (k == kBackspace) return To(d, Stage::kSlope, Change::kBarErased, Piece::kSlope);
      break;
    case Stage::kSlopeFraction:
      if (k != kBackspace) break;
      c.slopeDen = ' ';
      return To(d, Stage::kSlopeBar, Change::kDenominatorErased, Piece::kSlope);
    default:
      break;
  }
  return {d, Change::kNothing, Piece::kLeftSide};
}

// After the x: the sign and the intercept, one or two digits, perhaps over
// a denominator.
AnswerStep StepIntercept(AnswerDraft d, uint8_t k) {
  AnswerCells& c = d.cells;
  const bool twoDigits = c.interceptNum.size() == 2;
  switch (d.stage) {
    case Stage::kAfterX:
      if (k == '+' || k == '-') {
        c.interceptSign = static_cast<char>(k);
        return To(d, Stage::kSign, Change::kWritten, Piece::kInterceptSign);
      }
      if (k != kBackspace) break;
      c.xMark = ' ';
      return To(d, StageBeforeX(c), Change::kErased, Piece::kXMark);
    case Stage::kSign:
      if (IsNonZeroDigit(k)) {
        c.interceptNum = std::string(1, static_cast<char>(k));
        return To(d, Stage::kOneDigit, Change::kWritten, Piece::kIntercept);
      }
      if (k != kBackspace) break;
      c.interceptSign = ' ';
      return To(d, Stage::kAfterX, Change::kErased, Piece::kInterceptSign);
    case Stage::kOneDigit:
    case Stage::kTwoDigits:
      if (IsDigit(k) && !twoDigits) {
        c.interceptNum += static_cast<char>(k);
        return To(d, Stage::kTwoDigits, Change::kWritten, Piece::kIntercept);
      }
      if (k == '/')
        return To(d, twoDigits ? Stage::kBarTwo : Stage::kBarOne, Change::kBarDrawn,
                  Piece::kIntercept);
      if (k != kBackspace) break;
      c.interceptNum = twoDigits ? c.interceptNum.substr(0, 1) : " ";
      return To(d, twoDigits ? Stage::kOneDigit : Stage::kSign, Change::kErased, Piece::kIntercept);
    case Stage::kBarOne:
    case Stage::kBarTwo:
      if (IsNonZeroDigit(k)) {
        c.interceptDen = static_cast<char>(k);
        return To(d, twoDigits ? Stage::kFracTwo : Stage::kFracOne, Change::kDenominatorWritten,
                  Piece::kIntercept);
      }
      if (k != kBackspace) break;
      return To(d, twoDigits ? Stage::kTwoDigits : Stage::kOneDigit, Change::kBarErased,
                Piece::kIntercept);
    case Stage::kFracOne:
    case Stage::kFracTwo:
      if (k != kBackspace) break;
      c.interceptDen = ' ';
      return To(d, twoDigits ? Stage::kBarTwo : Stage::kBarOne, Change::kDenominatorErased,
                Piece::kIntercept);
    default:
      break;
  }
  return {d, Change::kNothing, Piece::kLeftSide};
}

// ---- the drawing of a change ----

constexpr int kCell = 20;   // one typed position
constexpr int kRaise = 12;  // a numerator above the line, a denominator below
constexpr int kInk = 1;
constexpr int kEraseColour = 14;  // the answer box

// Where the pieces of `cells` stand, in cells from the editor's first cell:
// the left side takes two, a fraction one column per numerator digit.
int Column(const AnswerCells& cells, Piece piece) {
  const int slope = 2 + (cells.slopeSign == '-' ? 1 : 0);
  const int xMark = slope + (cells.slopeNum != ' ' ? 1 : 0);
  switch (piece) {
    case Piece::kLeftSide:
      return 0;
    case Piece::kSlopeSign:
      return 2;
    case Piece::kSlope:
      return slope;
    case Piece::kXMark:
      return xMark;
    case Piece::kInterceptSign:
      return xMark + 1;
    case Piece::kIntercept:
      return xMark + 2;
  }
  return 0;
}

// The column of a piece written or erased on the line: a number's last digit.
int LineColumn(const AnswerCells& cells, Piece piece) {
  const int lastDigit =
      piece == Piece::kIntercept ? static_cast<int>(cells.interceptNum.size()) - 1 : 0;
  return Column(cells, piece) + lastDigit;
}

// The text of a piece on the line: its last digit for a number.
std::string PieceText(const AnswerCells& cells, Piece piece) {
  switch (piece) {
    case Piece::kLeftSide:
      return cells.leftSide;
    case Piece::kSlopeSign:
      return std::string(1, cells.slopeSign);
    case Piece::kSlope:
      return std::string(1, cells.slopeNum);
    case Piece::kXMark:
      return std::string(1, cells.xMark);
    case Piece::kInterceptSign:
      return std::string(1, cells.interceptSign);
    case Piece::kIntercept:
      return cells.interceptNum.substr(cells.interceptNum.size() - 1);
  }
  return "";
}

void WriteAt(int x, int y, const std::string& text) {
  SetColor(kInk);
  OutTextXY(x, y, text);
}

// n full blocks in the colour of the box.
void BlocksAt(int x, int y, int n) {
  static const char* const kBlocks[] = {"", "█", "██", "███"};
  SetColor(kEraseColour);
  OutTextXY(x, y, kBlocks[n]);
  SetColor(kInk);
}

// Draws what `step` changed on the line at (x, y), `before` being the
// record the key found. A fraction's numerator digits stand one a column,
// its bar under them, its denominator under the bar (centred under two
// digits). A piece is erased with blocks; two digits take three, as two
// would leave the end of the second digit.
void DrawChange(const AnswerDraft& before, const AnswerStep& step, int x, int y) {
  const AnswerCells& after = step.draft.cells;
  const Piece piece = step.piece;
  const int left = x + kCell * Column(after, piece);
  const std::string numerator =
      piece == Piece::kSlope ? std::string(1, after.slopeNum) : after.interceptNum;
  const int n = static_cast<int>(numerator.size());
  const int width = n == 1 ? 1 : 3;
  const int denX = left + (n == 2 ? kCell / 2 : 0);
  const char den = piece == Piece::kSlope ? after.slopeDen : after.interceptDen;
  switch (step.change) {
    case Change::kNothing:
      break;
    case Change::kWritten:
      WriteAt(x + kCell * LineColumn(after, piece), y, PieceText(after, piece));
      break;
    case Change::kErased:
      BlocksAt(x + kCell * LineColumn(before.cells, piece), y, piece == Piece::kLeftSide ? 2 : 1);
      break;
    case Change::kBarDrawn:
      BlocksAt(left, y, width);
      for (int i = 0; i < n; ++i) WriteAt(left + kCell * i, y - kRaise, numerator.substr(i, 1));
      WriteAt(left, y, n == 1 ? "─" : "──");
      break;
    case Change::kBarErased:
      BlocksAt(left, y - kRaise, width);
      BlocksAt(left, y, width);
      for (int i = 0; i < n; ++i) WriteAt(left + kCell * i, y, numerator.substr(i, 1));
      break;
    case Change::kDenominatorWritten:
      WriteAt(denX, y + kRaise, std::string(1, den));
      break;
    case Change::kDenominatorErased:
      BlocksAt(denX, y + kRaise, 1);
      break;
  }
}

int Digit(char c) { return c - '0'; }

int Signed(char sign, int value) { return sign == '-' ? -value : value; }

// The slope of a "y=" answer that has an x: a bare x stands for 1.
void ReadSlope(const AnswerCells& cells, int& mNum, int& mDen) {
  if (cells.slopeNum == ' ') {
    mNum = Signed(cells.slopeSign, 1);
    mDen = 1;
  } else {
    mNum = Signed(cells.slopeSign, Digit(cells.slopeNum));
    mDen = cells.slopeDen == ' ' ? 1 : Digit(cells.slopeDen);
  }
}

}  // namespace

void EditAnswer(AnswerCells& cells, uint8_t& lastKey, int x, int y,
                const std::function<void()>& onHelp) {
  const std::string leftSide = cells.leftSide;
  cells = AnswerCells{};
  cells.leftSide = leftSide;
  SetColor(kInk);
  AnswerDraft draft{cells, Stage::kStart};
  const KeySet offered = kKeysAnswer | (onHelp ? kTakesHelp : kKeysNone);
  OfferKeys(offered);
  for (;;) {
    uint8_t k = ReadKey();
    if (k == 0) {
      // An extended key, read whole: the editor takes none but F1.
      if (ReadKey() == platform::keys::kScanF1 && onHelp) {
        onHelp();
        SetColor(kInk);
        SetTextStyle(DefaultFont, HorizDir, 2);
        OfferKeys(offered);
      }
      continue;
    }
    if (k == kEsc || (k == kEnter && AnswerComplete(draft))) {
      lastKey = k;
      return;
    }
    const AnswerStep step = TypeAnswerKey(draft, k);
    DrawChange(draft, step, x + kCell, y);
    draft = step.draft;
    cells = draft.cells;
    // The answer as the screen shows it now, for a pupil who hears it.
    if (step.change != Change::kNothing) Announce(SpokenAnswer(draft));
  }
}

AnswerStep TypeAnswerKey(const AnswerDraft& draft, uint8_t key) {
  if (draft.stage <= Stage::kXMinusDigit) return StepVertical(draft, key);
  if (draft.stage <= Stage::kSlopeFraction) return StepSlope(draft, key);
  return StepIntercept(draft, key);
}

bool AnswerComplete(const AnswerDraft& draft) {
  switch (draft.stage) {
    case Stage::kXDigit:
    case Stage::kXMinusDigit:
    case Stage::kZero:
    case Stage::kSlope:
    case Stage::kSlopeFraction:
    case Stage::kAfterX:
    case Stage::kOneDigit:
    case Stage::kTwoDigits:
    case Stage::kFracOne:
    case Stage::kFracTwo:
      return true;
    default:
      return false;
  }
}

void ReadAnswer(const AnswerCells& cells, int& mNum, int& mDen, int& pNum, int& pDen) {
  if (cells.leftSide == "x=") {
    mNum = cells.slopeNum == ' ' ? 0 : Signed(cells.slopeSign, Digit(cells.slopeNum));
    mDen = 1;
    pDen = 1;
    return;
  }
  if (cells.leftSide != "y=") return;
  const bool hasIntercept = cells.interceptNum != " " && !cells.interceptNum.empty();
  if (hasIntercept) {
    int value = 0;
    for (char c : cells.interceptNum) value = 10 * value + Digit(c);
    pNum = Signed(cells.interceptSign, value);
    pDen = cells.interceptDen == ' ' ? 1 : Digit(cells.interceptDen);
    ReadSlope(cells, mNum, mDen);
  } else if (cells.xMark == ' ') {
    // A horizontal line: what was typed is the ordinate.
    mNum = 0;
    mDen = 1;
    pNum = cells.slopeNum == ' ' ? 0 : Signed(cells.slopeSign, Digit(cells.slopeNum));
    pDen = cells.slopeDen == ' ' ? 1 : Digit(cells.slopeDen);
  } else {
    ReadSlope(cells, mNum, mDen);
    pNum = 0;
    pDen = 1;
  }
}

std::string AnswerCellsText(const AnswerCells& c) {
  std::string text = c.leftSide == " " ? "" : c.leftSide;
  auto add = [&text](char cell) {
    if (cell != ' ') text += cell;
  };
  auto addFraction = [&](const std::string& num, char den) {
    if (num != " ") text += num;
    if (den != ' ') text += std::string("/") + den;
  };
  add(c.slopeSign);
  addFraction(std::string(1, c.slopeNum), c.slopeDen);
  add(c.xMark);
  add(c.interceptSign);
  addFraction(c.interceptNum, c.interceptDen);
  return text;
}

bool SameRational(long long aNum, long long aDen, long long bNum, long long bDen) {
  if (aDen == 0 || bDen == 0) return false;
  return aNum * bDen == bNum * aDen;
}
