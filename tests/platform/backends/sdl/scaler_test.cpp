// The picture's place in a window and the scaling of its pixels to the
// window's: known frames in, known pixels out.
#include "platform/backends/sdl/scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF7F7F7Fu;  // half of each, as the filter mixes them
constexpr uint32_t kUntouched = 0x12345678u;

// Index 0 black, 1 white, the others apart from both.
std::array<uint32_t, 16> Colours() {
  std::array<uint32_t, 16> c;
  for (int i = 0; i < 16; ++i) c[i] = 0xFF000000u | static_cast<uint32_t>(i) * 0x00101010u;
  c[0] = kBlack;
  c[1] = kWhite;
  return c;
}

// A surface of w×h pixels, rows two pixels longer than the picture could
// need so that the pitch counts.
struct Surface {
  int w, h, stride;
  std::vector<uint32_t> pixels;
  Surface(int w_, int h_)
      : w(w_), h(h_), stride(w_ + 2), pixels(static_cast<size_t>(stride) * h_, kUntouched) {}
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
  int Pitch() const { return stride * 4; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * stride + x]; }
  std::vector<uint32_t> Row(int y) const {
    return std::vector<uint32_t>(pixels.begin() + static_cast<long>(y) * stride,
                                 pixels.begin() + static_cast<long>(y) * stride + w);
  }
  void Reset() { std::fill(pixels.begin(), pixels.end(), kUntouched); }
};

// Scales a whole frame into a fresh surface.
std::vector<WindowRect> DrawAll(FrameScaler& s, const std::vector<uint8_t>& frame, int frameH,
                                Surface& out) {
  s.LayOut(out.w, out.h);
  const std::vector<bool> none(frameH, false);
  s.ScaleAcross(frame.data(), Colours(), none, true);
  std::vector<WindowRect> bands;
  s.Draw(out.Bytes(), out.Pitch(), none, true, bands);
  return bands;
}

TEST(Scaler, ThePictureIsTheLargestCentred4To3Rectangle) {
  struct Case {
    int w, h;
    WindowRect r;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1152, 864, {0, 0, 1152, 864}},
      {1280, 1024, {0, 32, 1280, 960}},  // bars above and below
      {1000, 480, {180, 0, 640, 480}},   // bars left and right
      {641, 481, {0, 0, 641, 481}},      // 480.75 rounds up
      {7, 3, {1, 0, 4, 3}},              // odd bars: the extra pixel on the right
      {1, 1, {0, 0, 1, 1}},              // never empty
      {0, 480, {0, 0, 0, 0}},
      {640, -1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const WindowRect r = PictureRect(c.w, c.h);
    EXPECT_TRUE(r == c.r) << c.w << "x" << c.h << " gives " << r.x << "," << r.y << " " << r.w
                          << "x" << r.h;
  }
}

TEST(Scaler, EachAxisSamplesTheSourceBlownUpByAWholeFactor) {
  struct Case {
    int from, to;
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
  } cases[] = {
      // factor 1: each pixel is its own
      {4, 4, {0, 1, 2, 3}, {1, 2, 3, 3}, {0, 0, 0, 0}},
      // a whole factor: nearest pixel, no mixing
      {3, 6, {0, 0, 1, 1, 2, 2}, {0, 1, 1, 2, 2, 2}, {0, 0, 0, 0, 0, 0}},
      // 2 to 3: blown up to 4, then the middle pixel half of each
      {2, 3, {0, 0, 1}, {0, 1, 1}, {0, 128, 0}},
      // 2 to 5: blown up to 6
      {2, 5, {0, 0, 0, 1, 1}, {0, 0, 1, 1, 1}, {0, 0, 128, 0, 0}},
      // 3 to 5: blown up to 6, so the middle pixel stays pure (filtering
      // 3 pixels straight to 5 would mix it with its neighbours)
      {3, 5, {0, 0, 1, 1, 2}, {0, 1, 1, 2, 2}, {0, 76, 0, 179, 0}},
      // smaller than the source: pairs mixed
      {4, 2, {0, 2}, {1, 3}, {128, 128}},
  };
  for (const Case& c : cases) {
    ScaleAxis axis;
    axis.Build(c.from, c.to);
    EXPECT_EQ(axis.first, c.first) << c.from << " to " << c.to;
    EXPECT_EQ(axis.second, c.second) << c.from << " to " << c.to;
    EXPECT_EQ(axis.weight, c.weight) << c.from << " to " << c.to;
  }
  EXPECT_EQ(WholeFactor(640, 1152), 2);
  EXPECT_EQ(WholeFactor(350, 864), 3);
  EXPECT_EQ(WholeFactor(640, 640), 1);
  EXPECT_EQ(WholeFactor(640, 320), 1);
}

TEST(Scaler, AtAWholeFactorEachPixelBecomesABlockOfItsColour) {
  const std::vector<uint8_t> frame = {0,  1,  2, 3,  //
                                      4,  5,  6, 7,  //
                                      15, 14, 1, 0};
  const std::array<uint32_t, 16> c = Colours();
  for (int f : {1, 2, 3}) {
    FrameScaler s(4, 3);
    Surface out(4 * f, 3 * f);
    const std::vector<WindowRect> bands = DrawAll(s, frame, 3, out);
    for (int y = 0; y < 3 * f; ++y)
      for (int x = 0; x < 4 * f; ++x)
        EXPECT_EQ(out.At(x, y), c[frame[(y / f) * 4 + x / f]])
            << "factor " << f << " at " << x << "," << y;
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_TRUE(bands[0] == (WindowRect{0, 0, 4 * f, 3 * f})) << f;
    EXPECT_EQ(out.At(4 * f, 0), kUntouched) << f;  // past the row's end
  }
}

TEST(Scaler, BetweenWholeFactorsTheRowInBetweenMixesItsTwoRows) {
  // 2×2 into 4×3: across a whole factor of 2, down 2 rows to 3.
  const std::vector<uint8_t> frame = {0, 1,  //
                                      1, 0};
  FrameScaler s(2, 2);
  Surface out(4, 3);
  DrawAll(s, frame, 2, out);
  EXPECT_EQ(out.Row(0), (std::vector<uint32_t>{kBlack, kBlack, kWhite, kWhite}));
  EXPECT_EQ(out.Row(1), (std::vector<uint32_t>{kGrey, kGrey, kGrey, kGrey}));
  EXPECT_EQ(out.Row(2), (std::vector<uint32_t>{kWhite, kWhite, kBlack, kBlack}));
}

TEST(Scaler, OnlyTheWindowRowsMadeFromAChangedRowAreWrittenAgain) {
  std::vector<uint8_t> frame = {0, 1,  //
                                1, 0};
  FrameScaler s(2, 2);
  Surface out(4, 3);
  DrawAll(s, frame, 2, out);
  out.Reset();
  frame = {0, 1,  //
           0, 0};
  const std::vector<bool> changed = {false, true};
  s.ScaleAcross(frame.data(), Colours(), changed, false);
  std::vector<WindowRect> bands;
  s.Draw(out.Bytes(), out.Pitch(), changed, false, bands);
  // Row 0 comes from the first frame row alone; rows 1 and 2 use the second.
  EXPECT_EQ(out.Row(0), std::vector<uint32_t>(4, kUntouched));
  EXPECT_EQ(out.Row(1), (std::vector<uint32_t>{kBlack, kBlack, kGrey, kGrey}));
  EXPECT_EQ(out.Row(2), (std::vector<uint32_t>{kBlack, kBlack, kBlack, kBlack}));
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(bands[0] == (WindowRect{0, 1, 4, 2}));
}

TEST(Scaler, TheBarsAroundThePictureAreLeftAlone) {
  const std::vector<uint8_t> frame(4 * 3, 1);
  FrameScaler s(4, 3);
  Surface out(7, 3);  // the picture 4×3 at x = 1, bars of 1 and 2
  const std::vector<WindowRect> bands = DrawAll(s, frame, 3, out);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(out.Row(y), (std::vector<uint32_t>{kUntouched, kWhite, kWhite, kWhite, kWhite,
                                                 kUntouched, kUntouched}))
        << y;
  }
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(bands[0] == (WindowRect{1, 0, 4, 3}));
}

TEST(Scaler, TheScreenInAWindowKeepsItsEdgesAndPlainAreasExact) {
  // The screen with a white frame round a plain area of colour 9, in the
  // window sizes of the window test (1152×864, and 1280×1024 full screen).
  std::vector<uint8_t> frame(static_cast<size_t>(kScreenWidth) * kScreenHeight, 9);
  for (int x = 0; x < kScreenWidth; ++x)
    frame[x] = frame[(kScreenHeight - 1) * kScreenWidth + x] = 1;
  for (int y = 0; y < kScreenHeight; ++y)
    frame[y * kScreenWidth] = frame[y * kScreenWidth + kScreenWidth - 1] = 1;
  const uint32_t plain = Colours()[9];
  for (const auto& size : {std::pair<int, int>{1152, 864}, {1280, 1024}}) {
    FrameScaler s;
    Surface out(size.first, size.second);
    DrawAll(s, frame, kScreenHeight, out);
    const WindowRect p = s.Picture();
    const int left = p.x, right = p.x + p.w - 1, top = p.y, bottom = p.y + p.h - 1;
    for (int x = left; x <= right; ++x) {
      EXPECT_EQ(out.At(x, top), kWhite) << x;
      EXPECT_EQ(out.At(x, bottom), kWhite) << x;
    }
    for (int y = top; y <= bottom; ++y) {
      EXPECT_EQ(out.At(left, y), kWhite) << y;
      EXPECT_EQ(out.At(right, y), kWhite) << y;
    }
    // Well inside, the plain colour only: mixing a colour with itself
    // changes nothing.
    for (int y = top + 8; y <= bottom - 8; y += 7)
      for (int x = left + 8; x <= right - 8; x += 5)
        ASSERT_EQ(out.At(x, y), plain) << x << "," << y;
    if (p.y > 0) {
      EXPECT_EQ(out.At(0, 0), kUntouched);
      EXPECT_EQ(out.At(size.first - 1, size.second - 1), kUntouched);
    }
  }
}

TEST(Scaler, EachScreenPixelMapsToAWindowPointAndBack) {
  for (const WindowRect& r : {WindowRect{0, 0, 640, 480}, WindowRect{0, 0, 1152, 864},
                              WindowRect{0, 32, 1280, 960}, WindowRect{180, 0, 641, 481}}) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        int wx = 0, wy = 0, sx = -1, sy = -1;
        ScreenToWindow(r, x, y, wx, wy);
        WindowToScreen(r, wx, wy, sx, sy);
        ASSERT_TRUE(sx == x && sy == y) << x << "," << y << " in " << r.w << "x" << r.h;
      }
    }
  }
}

TEST(Scaler, PointsOutsideThePictureGoToItsNearestEdge) {
  const WindowRect r{0, 32, 1280, 960};
  struct Case {
    int wx, wy, sx, sy;
  } cases[] = {
      {5, 0, 2, 0},            // the bar above
      {1279, 1023, 639, 349},  // the bar below, far right
      {-40, 500, 0, 170},      // left of the window
      {640, 512, 320, 175},    // the middle
  };
  for (const Case& c : cases) {
    int sx = -1, sy = -1;
    WindowToScreen(r, c.wx, c.wy, sx, sy);
    EXPECT_EQ(sx, c.sx) << c.wx << "," << c.wy;
    EXPECT_EQ(sy, c.sy) << c.wx << "," << c.wy;
  }
  int wx = 0, wy = 0;
  ScreenToWindow(r, 700, -3, wx, wy);  // clamped to pixel 639, 0 first
  EXPECT_EQ(wx, 1279);
  EXPECT_EQ(wy, 33);
  int sx = -1, sy = -1;
  WindowToScreen(WindowRect{}, 10, 10, sx, sy);  // no picture at all
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
}

}  // namespace
}  // namespace platform
