#include "plane/answer.h"

#include "platform/bgi.h"

namespace {

constexpr int kCell = 20;         // one typed position
constexpr int kRaise = 12;        // a numerator above the line, a denominator below
constexpr int kInk = 1;
constexpr int kEraseColour = 14;  // the answer box


enum EditState {
  kStart,
  kXEq,          // x=
  kXMinus,       // x=-
  kXDigit,       // x=d
  kXMinusDigit,  // x=-d
  kYEq,          // y=
  kYSign,        // y= or y=-
  kZero,         // y=0
  kSlope,        // y=d or y=-d
  kSlopeBar,     // the slope numerator over its bar
  kSlopeFraction,
  kAfterX,       // ...x
  kSign,         // ...x+ or ...x-
  kOneDigit,     // ...x+n
  kTwoDigits,    // ...x+nn
  kBarOne,       // n over a bar
  kBarTwo,       // nn over a bar
  kFracOne,      // n over d
  kFracTwo,      // nn over d
};

bool IsDigit(uint8_t k) { return k >= '0' && k <= '9'; }
bool IsNonZeroDigit(uint8_t k) { return k >= '1' && k <= '9'; }
bool IsX(uint8_t k) { return k == 'x' || k == 'X'; }
bool IsY(uint8_t k) { return k == 'y' || k == 'Y'; }

// Enter closes the entry only where the typed text is a whole equation.
bool AcceptsEnter(EditState s) {
  switch (s) {
    case kXDigit:
    case kXMinusDigit:
    case kZero:
    case kSlope:
    case kSlopeFraction:
    case kAfterX:
    case kOneDigit:
    case kTwoDigits:
    case kFracOne:
    case kFracTwo:
      return true;
    default:
      return false;
  }
}

struct Editor {
  AnswerCells& cells;
  int cx, cy;
  EditState state = kStart;

  void WriteAt(int x, int y, const std::string& text) {
    SetColor(kInk);
    OutTextXY(x, y, text);
  }
  void BlocksAt(int x, int y, int n) {
    static const char* const kBlocks[] = {"", "█", "██", "███"};
    SetColor(kEraseColour);
    OutTextXY(x, y, kBlocks[n]);
    SetColor(kInk);
  }
  // Writes at the cursor and moves on one cell.
  void Write(char c) {
    WriteAt(cx, cy, std::string(1, c));
    cx += kCell;
  }
  // Moves back n cells and blanks them.
  void Erase(int n) {
    cx -= kCell * n;
    BlocksAt(cx, cy, n);
  }

  // The state to go back to once the x is erased, from what the slope holds.
  EditState StateBeforeX() const {
    EditState s = kYEq;
    if (cells.slopeSign == ' ' && cells.slopeNum == ' ') s = kYEq;
    if (cells.slopeSign == '-' && cells.slopeNum == ' ') s = kYSign;
    if (cells.slopeNum != ' ' && cells.slopeDen == ' ') s = kSlope;
    if (cells.slopeDen != ' ') s = kSlopeFraction;
    return s;
  }

  void TypeX() {
    cells.xMark = 'x';
    Write('x');
    state = kAfterX;
  }

  // One key in the current state; keys that do not fit change nothing.
  void Key(uint8_t k) {
    switch (state) {
      case kStart:
        if (IsX(k) || IsY(k)) {
          cells.leftSide = IsX(k) ? "x=" : "y=";
          WriteAt(cx, cy, cells.leftSide);
          cx += 2 * kCell;
          state = IsX(k) ? kXEq : kYEq;
        }
        break;
      case kXEq:
        if (IsDigit(k)) {
          cells.slopeNum = static_cast<char>(k);
          Write(cells.slopeNum);
          state = kXDigit;
        } else if (k == '-') {
          cells.slopeSign = '-';
          Write('-');
          state = kXMinus;
        } else if (k == kBackspace) {
          Erase(2);
          cells.leftSide = " ";
          state = kStart;
        }
        break;
      case kXMinus:
        if (IsDigit(k)) {
          cells.slopeNum = static_cast<char>(k);
          Write(cells.slopeNum);
          state = kXMinusDigit;
        } else if (k == kBackspace) {
          Erase(1);
          cells.slopeSign = ' ';
          state = kXEq;
        }
        break;
      case kXDigit:
      case kXMinusDigit:
        if (k == kBackspace) {
          Erase(1);
          cells.slopeNum = ' ';
          state = state == kXDigit ? kXEq : kXMinus;
        }
        break;
      case kYEq:
      case kYSign: {
        const bool unsignedSlope = cells.slopeSign == ' ';
        if (IsNonZeroDigit(k)) {
          cells.slopeNum = static_cast<char>(k);
          Write(cells.slopeNum);
          state = kSlope;
        } else if (k == '0' && unsignedSlope) {
          cells.slopeNum = '0';
          Write('0');
          state = kZero;
        } else if (k == '-' && unsignedSlope) {
          cells.slopeSign = '-';
          Write('-');
          state = kYSign;
        } else if (IsX(k)) {
          TypeX();
        } else if (k == kBackspace) {
          if (cells.slopeSign == '-') {
            Erase(1);
            cells.slopeSign = ' ';
            state = kYEq;
          } else {
            Erase(2);
            cells.leftSide = " ";
            state = kStart;
          }
        }
        break;
      }
      case kZero:
        if (k == kBackspace) {
          Erase(1);
          cells.slopeNum = ' ';
          state = kYEq;
        }
        break;
      case kSlope:
        if (k == '/') {
          cx -= kCell;
          BlocksAt(cx, cy, 1);
          WriteAt(cx, cy - kRaise, std::string(1, cells.slopeNum));
          WriteAt(cx, cy, "─");
          state = kSlopeBar;
        } else if (IsX(k)) {
          TypeX();
        } else if (k == kBackspace) {
          Erase(1);
          cells.slopeNum = ' ';
          state = kYSign;
        }
        break;
      case kSlopeBar:
        if (IsNonZeroDigit(k)) {
          cells.slopeDen = static_cast<char>(k);
          WriteAt(cx, cy + kRaise, std::string(1, cells.slopeDen));
          cx += kCell;
          state = kSlopeFraction;
        } else if (k == kBackspace) {
          BlocksAt(cx, cy - kRaise, 1);
          BlocksAt(cx, cy, 1);
          WriteAt(cx, cy, std::string(1, cells.slopeNum));
          cx += kCell;
          state = kSlope;
        }
        break;
      case kSlopeFraction:
        if (IsX(k)) {
          TypeX();
        } else if (k == kBackspace) {
          cells.slopeDen = ' ';
          cx -= kCell;
          BlocksAt(cx, cy + kRaise, 1);
          state = kSlopeBar;
        }
        break;
      case kAfterX:
        if (k == '+' || k == '-') {
          cells.interceptSign = static_cast<char>(k);
          Write(cells.interceptSign);
          state = kSign;
        } else if (k == kBackspace) {
          Erase(1);
          cells.xMark = ' ';
          state = StateBeforeX();
        }
        break;
      case kSign:
        if (IsNonZeroDigit(k)) {
          cells.interceptNum = std::string(1, static_cast<char>(k));
          Write(static_cast<char>(k));
          state = kOneDigit;
        } else if (k == kBackspace) {
          Erase(1);
          cells.interceptSign = ' ';
          state = kAfterX;
        }
        break;
      case kOneDigit:
        if (IsDigit(k)) {
          cells.interceptNum += static_cast<char>(k);
          Write(static_cast<char>(k));
          state = kTwoDigits;
        } else if (k == '/') {
          cx -= kCell;
          BlocksAt(cx, cy, 1);
          WriteAt(cx, cy - kRaise, cells.interceptNum);
          WriteAt(cx, cy, "─");
          state = kBarOne;
        } else if (k == kBackspace) {
          Erase(1);
          cells.interceptNum = " ";
          state = kSign;
        }
        break;
      case kTwoDigits:
        if (k == '/') {
          cx -= 2 * kCell;
          BlocksAt(cx, cy, 3);
          WriteAt(cx, cy - kRaise, cells.interceptNum.substr(0, 1));
          WriteAt(cx + kCell, cy - kRaise, cells.interceptNum.substr(1, 1));
          WriteAt(cx, cy, "──");
          state = kBarTwo;
        } else if (k == kBackspace) {
          Erase(1);
          cells.interceptNum = cells.interceptNum.substr(0, 1);
          state = kOneDigit;
        }
        break;
      case kBarOne:
        if (IsNonZeroDigit(k)) {
          cells.interceptDen = static_cast<char>(k);
          WriteAt(cx, cy + kRaise, std::string(1, cells.interceptDen));
          cx += kCell;
          state = kFracOne;
        } else if (k == kBackspace) {
          BlocksAt(cx, cy - kRaise, 1);
          BlocksAt(cx, cy, 1);
          WriteAt(cx, cy, cells.interceptNum);
          cx += kCell;
          state = kOneDigit;
        }
        break;
      case kBarTwo:
        if (IsNonZeroDigit(k)) {
          cells.interceptDen = static_cast<char>(k);
          cx += kCell / 2;  // centred under the two digits
          WriteAt(cx, cy + kRaise, std::string(1, cells.interceptDen));
          state = kFracTwo;
        } else if (k == kBackspace) {
          BlocksAt(cx, cy - kRaise, 3);
          BlocksAt(cx, cy, 3);
          WriteAt(cx, cy, cells.interceptNum.substr(0, 1));
          WriteAt(cx + kCell, cy, cells.interceptNum.substr(1, 1));
          cx += 2 * kCell;
          state = kTwoDigits;
        }
        break;
      case kFracOne:
        if (k == kBackspace) {
          cx -= kCell;
          cells.interceptDen = ' ';
          BlocksAt(cx, cy + kRaise, 1);
          state = kBarOne;
        }
        break;
      case kFracTwo:
        if (k == kBackspace) {
          cells.interceptDen = ' ';
          BlocksAt(cx, cy + kRaise, 1);
          cx -= kCell / 2;
          state = kBarTwo;
        }
        break;
    }
  }
};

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

void EditAnswer(AnswerCells& cells, uint8_t& lastKey, int x, int y) {
  const std::string leftSide = cells.leftSide;
  cells = AnswerCells{};
  cells.leftSide = leftSide;
  SetColor(kInk);
  Editor editor{cells, x + kCell, y};
  for (;;) {
    uint8_t k = ReadKey();
    if (k == 0) {
      ReadKey();  // the scan code of an extended key, which the editor ignores
      continue;
    }
    if (k == kEsc || (k == kEnter && AcceptsEnter(editor.state))) {
      lastKey = k;
      return;
    }
    editor.Key(k);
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

bool SameRational(long long aNum, long long aDen, long long bNum, long long bDen) {
  if (aDen == 0 || bDen == 0) return false;
  return aNum * bDen == bNum * aDen;
}
