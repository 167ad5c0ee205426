/*
 * Checks the conversions between CP437 bytes, Unicode values and UTF-8 strings. The first tests
 * take all 256 codes there and back, one by one and then as a single string. Tables then pin
 * chosen characters, aliases, control characters and broken input to fixed results. Several broken
 * sequences come up again in the tests of DecodeUtf8 and IsValidUtf8, so the length skipped after
 * an error and the number of question marks have to agree.
 */
#include "platform/gfx/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Cp437Test, GivenEveryCode_WhenMappedToUnicodeAndBack_ThenTheCodeReturns) {
  // The counter is an int because a uint8_t wraps from 255 to 0 and would never end the loop.
  for (int c = 0; c < 256; ++c) {
    const char32_t u = Cp437ToUnicode(static_cast<uint8_t>(c));
    // Passing for all codes also proves that no two of them share a Unicode value, since the way
    // back can return only one code.
    EXPECT_EQ(UnicodeToCp437(u), c) << "code " << c << " U+" << std::hex << u;
  }
}

TEST(Cp437Test, GivenAllCodesAsAString_WhenConvertedToUtf8AndBack_ThenTheStringReturns) {
  std::string all;
  // Code 0 comes first, so both conversions must go by the length of the string; one that stopped
  // at a NUL would return nothing.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string utf8 = Cp437ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp437(utf8), all);
}

struct Known {
  const char* utf8;
  int code;
};

TEST(Cp437Test, GivenTheCharactersOfTheTexts_WhenMapped_ThenTheyGetTheirStandardCodes) {
  const Known cases[] = {
      // French letters
      {"é", 130},
      {"è", 138},
      {"à", 133},
      {"ù", 151},
      {"ê", 136},
      {"â", 131},
      {"ô", 147},
      {"î", 140},
      {"ç", 135},
      {"ë", 137},
      {"ï", 139},
      {"ü", 129},
      {"É", 144},
      {"Ç", 128},
      {"°", 248},
      // box drawing and blocks
      {"═", 205},
      {"║", 186},
      {"╔", 201},
      {"╗", 187},
      {"╚", 200},
      {"╝", 188},
      {"╦", 203},
      {"╬", 206},
      {"╣", 185},
      {"╠", 204},
      {"╩", 202},
      {"╟", 199},
      {"╫", 215},
      {"╢", 182},
      {"┼", 197},
      {"│", 179},
      {"─", 196},
      {"╤", 209},
      {"╪", 216},
      {"╧", 207},
      {"█", 219},
      {"▀", 223},
      {"▄", 220},
      // graphic characters of the low codes and 127
      {"☺", 1},
      {"♥", 3},
      {"♪", 13},
      {"►", 16},
      {"◄", 17},
      {"¶", 20},
      {"§", 21},
      {"↑", 24},
      {"↓", 25},
      {"→", 26},
      {"←", 27},
      {"∟", 28},
      {"▼", 31},
      {"⌂", 127},
      // others
      {"ß", 225},
      {"µ", 230},
      {"±", 241},
      {"²", 253},
      {"\u00A0", 255},
      {"A", 65},
  };
  for (const Known& k : cases) {
    const std::string cp = Utf8ToCp437(k.utf8);
    ASSERT_EQ(cp.size(), 1u) << k.utf8;
    // Where char is signed, the byte for é would read as -126 and not 130 without the cast. A
    // character without a code also gives one byte, '?', so this comparison and not the size tells
    // whether it was mapped.
    EXPECT_EQ(static_cast<uint8_t>(cp[0]), k.code) << k.utf8;
    EXPECT_EQ(Cp437ToUtf8(cp), k.utf8) << k.code;
  }
}

TEST(Cp437Test,
     GivenAnAlias_WhenMapped_ThenItTakesTheLookAlikeCodeButReadsBackAsTheTableCharacter) {
  // These cannot join the table above, which demands the same text back: β goes to 225, and 225
  // reads back as ß.
  const Known aliases[] = {{"β", 225}, {"μ", 230}, {"Ω", 234}, {"∈", 238}, {"∅", 237}};
  for (const Known& a : aliases) {
    const std::string cp = Utf8ToCp437(a.utf8);
    ASSERT_EQ(cp.size(), 1u) << a.utf8;
    EXPECT_EQ(static_cast<uint8_t>(cp[0]), a.code) << a.utf8;
  }
  EXPECT_EQ(Cp437ToUnicode(225), U'ß');
  EXPECT_EQ(Cp437ToUnicode(230), U'µ');  // the micro sign, not the Greek mu
}

TEST(Cp437Test, GivenControlCharacters_WhenMapped_ThenOnlyNulHasACode) {
  EXPECT_EQ(UnicodeToCp437(0), 0);
  // Codes 1 to 31 and 127 stand for graphic characters, so the control values of the same number
  // must not map to them: code 10 gives U+25D9, but U+000A has no code.
  for (char32_t u = 1; u < 0x20; ++u) EXPECT_EQ(UnicodeToCp437(u), -1) << u;
  EXPECT_EQ(UnicodeToCp437(0x7F), -1);
  EXPECT_EQ(Cp437ToUnicode(127), U'\u2302');
  EXPECT_EQ(Cp437ToUnicode(10), U'\u25D9');
}

TEST(Cp437Test, GivenCharactersOutsideTheCodePage_WhenConverted_ThenEachBecomesOneQuestionMark) {
  // The marks count characters, not bytes: € takes three bytes in UTF-8 and still becomes one '?'.
  EXPECT_EQ(Utf8ToCp437("x₁ = 5 €"), "x? = 5 ?");
  EXPECT_EQ(Utf8ToCp437("Δ∑"), "??");
  EXPECT_EQ(Utf8ToCp437("😀a"), "?a");
  EXPECT_EQ(UnicodeToCp437(0x2211), -1);
}

TEST(Cp437Test,
     GivenMalformedUtf8_WhenConverted_ThenTheBadBytesBecomeQuestionMarksAndTheRestSurvives) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"a\x80"
       "b",
       "a?b"},        // lone continuation byte
      {"\xC3", "?"},  // truncated at the end
      {"\xC3"
       "A",
       "?A"},  // truncated before ASCII
      {"\xE2\x94"
       "A",
       "?A"},                   // truncated three-byte form counts once
      {"\xC0\xAF", "??"},       // overlong '/'
      {"\xE0\x80\xAF", "???"},  // overlong three-byte form
      {"\xED\xA0\x80"
       "x",
       "???x"},                      // surrogate U+D800
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xFF\xFE", "??"},
      {"\xC3\xA9t\xC3\xA9", "\x82t\x82"},  // well-formed "été" for contrast
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.in), c.out) << c.in;
}

TEST(Cp437Test, GivenUtf8Text_WhenOneCharacterIsDecoded_ThenItGivesItsValueAndItsLength) {
  struct Case {
    std::string text;
    size_t at;
    bool ok;
    char32_t value;  // when ok
    // After a failure this is how far to step before decoding again, and it is at least 1, so a
    // loop over the text moves on. For C3 28 it is 1, and 28 is then read as '('.
    size_t length;
  };
  const Case cases[] = {
      {"A", 0, true, U'A', 1},
      {"a\xC3\xA9", 1, true, U'\u00E9', 2},     // é, from the middle of the text
      {"\xE2\x82\xAC", 0, true, U'\u20AC', 3},  // €
      {"\xF0\x9F\x98\x80x", 0, true, U'\U0001F600', 4},
      {"\xE2\x94"
       "A",
       0, false, 0, 2},                  // truncated: the A is not taken
      {"\xF0\x9F\x98", 0, false, 0, 3},  // truncated at the end
      {"\xC3\x28", 0, false, 0, 1},      // bad continuation, left for next
      {"\xC0\xAF", 0, false, 0, 1},      // overlong lead alone
      {"\xE0\x80\xAF", 0, false, 0, 1},  // overlong three-byte form
      {"\x80", 0, false, 0, 1},          // lone continuation
  };
  for (const Case& c : cases) {
    const Utf8Char got = DecodeUtf8(c.text, c.at);
    EXPECT_EQ(got.ok, c.ok) << c.text;
    EXPECT_EQ(got.length, c.length) << c.text;
    if (c.ok) {
      EXPECT_EQ(got.value, c.value) << c.text;
    }
  }
}

TEST(Cp437Test, GivenByteStrings_WhenCheckedForUtf8_ThenOnlyWellFormedOnesPass) {
  struct Case {
    std::string s;
    bool valid;
  };
  // The rows sit on both sides of the limits: ED 9F BF passes and ED A0 80 fails, so the second
  // byte must be judged together with the lead byte. The overlong rows C1 BF, E0 9F BF and F0 8F
  // BF BF would decode to 7F, 7FF and FFFF, the greatest values that fit a shorter form.
  const Case cases[] = {
      {"", true},
      {"Tamik Zidu", true},
      {"élève à côté", true},
      {"╔═╗ €", true},
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
      {"\xC0\xAF", false},          // overlong
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x9F\xBF", false},      // overlong
      {"\xF0\x8F\xBF\xBF", false},  // overlong
      {"\xED\xA0\x80", false},      // surrogate U+D800
      {"\xED\xBF\xBF", false},      // surrogate U+DFFF
      {"\xC3", false},              // truncated
      {"ab\xE2\x94", false},        // truncated
      {"\xF0\x9F\x98", false},      // truncated
      {"\x80", false},              // lone continuation
      {"\xC3\x28", false},          // bad continuation
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFE", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.s), c.valid) << c.s;
}

TEST(Cp437Test, GivenCp437Text_WhenConvertedToUtf8_ThenEachByteGivesItsCharacter) {
  EXPECT_EQ(Cp437ToUtf8("\x82l\x8Ave"), "élève");
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\x18\x1A"), "╔═╗↑→");
  // The length is given explicitly because a string built from the literal "\0" would be empty.
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), std::string(1, '\0'));
}

}  // namespace
}  // namespace platform
