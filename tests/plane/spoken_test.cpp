// The values of the plane in French words.
#include "plane/spoken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the French wording of numbers, equations, points, vectors and a half-typed answer by
// comparing whole strings. The first test is one table: the spoken form in each row is computed
// while the table is built, and a single loop then compares it with the wording beside it. The
// second test goes through the typing code first, feeding keys one by one to TypeAnswerKey before
// it asks SpokenAnswer for the sentence. No platform is set up, so both tests rest on return
// values alone.
struct Said {
  std::string said;
  std::string expected;
};

TEST(SpokenTest, ValuesAreSaidAsATeacherReadsThem) {
  // Fractions are reduced and their sign brought to the front before they are worded: -14/4
  // becomes -7/2, "moins sept demis", and 8/4 is simply "2". The rows hold both sides of the
  // choice between words and "sur": 1/10 is said in words, 5/12 in digits, and -21/2 in digits too
  // although halves have a word. A steered line takes the vector, then its start: (-2, 4) from (1,
  // 0) has slope 4/-2 = -2 and intercept 0 + 2 * 1 = 2.
  const std::vector<Said> cases = {
      {SpokenInteger(0), "0"},
      {SpokenInteger(-5), "moins 5"},
      {SpokenInteger(12), "12"},
      {SpokenFraction(1, 2), "un demi"},
      {SpokenFraction(3, 2), "trois demis"},
      {SpokenFraction(1, 3), "un tiers"},
      {SpokenFraction(2, 3), "deux tiers"},
      {SpokenFraction(-3, 4), "moins trois quarts"},
      {SpokenFraction(3, -4), "moins trois quarts"},
      {SpokenFraction(6, 8), "trois quarts"},
      {SpokenFraction(5, 6), "cinq sixièmes"},
      {SpokenFraction(1, 10), "un dixième"},
      {SpokenFraction(5, 12), "5 sur 12"},
      {SpokenFraction(12, 5), "12 sur 5"},
      {SpokenFraction(-14, 4), "moins sept demis"},
      {SpokenFraction(-21, 2), "moins 21 sur 2"},
      {SpokenFraction(8, 4), "2"},
      {SpokenFraction(0, 7), "0"},
      {SpokenDecimal("-0,75"), "moins 0 virgule 75"},
      {SpokenDecimal("1,5"), "1 virgule 5"},
      {SpokenReducedEquation(-3, 4, 2, 1), "y égale moins trois quarts x plus 2"},
      {SpokenReducedEquation(1, 1, 0, 1), "y égale x"},
      {SpokenReducedEquation(-1, 1, -1, 2), "y égale moins x moins un demi"},
      {SpokenReducedEquation(2, 1, -3, 1), "y égale 2 x moins 3"},
      {SpokenReducedEquation(0, 1, -3, 1), "y égale moins 3"},
      {SpokenReducedEquation(3, 7, 12, 5), "y égale trois septièmes x plus 12 sur 5"},
      {SpokenReducedEquation(4, -6, 5, 12), "y égale moins deux tiers x plus 5 sur 12"},
      {SpokenReducedEquation(1, 0, 0, 1, -4), "x égale moins 4"},
      {SpokenVerticalEquation(9), "x égale 9"},
      {SpokenCartesianEquation(2, -3, 3), "2 x moins 3 y plus 3 égale 0"},
      {SpokenCartesianEquation(-1, 1, 0), "moins x plus y égale 0"},
      {SpokenCartesianEquation(0, 1, -3), "y moins 3 égale 0"},
      {SpokenPoint("A", 1, -5), "A de coordonnées 1 ; moins 5"},
      {SpokenPoint("", -2, 3), "le point de coordonnées moins 2 ; 3"},
      {SpokenPoint("I", 1, 2, -7, 3), "I de coordonnées un demi ; moins sept tiers"},
      {SpokenVector("u", 2, -1), "le vecteur u de coordonnées 2 ; moins 1"},
      {SpokenSteeredLine(3, 2, 0, 1),
       "y égale deux tiers x plus 1. Vecteur 3 ; 2, depuis le point de coordonnées 0 ; 1."},
      {SpokenSteeredLine(-2, 4, 1, 0),
       "y égale moins 2 x plus 2. Vecteur moins 2 ; 4, depuis le point de coordonnées 1 ; 0."},
      {SpokenSteeredLine(0, -6, 2, 5),
       "x égale 2. Vecteur 0 ; moins 6, depuis le point de coordonnées 2 ; 5."},
      {SpokenSteeredLine(0, 0, 0, 0), "Le vecteur est nul : pas de droite."},
      {SpokenText("* Les quatre flèches de direction : ↑ ↓ → ←"),
       "Les quatre flèches de direction : flèche haut flèche bas flèche droite flèche gauche"},
      {SpokenText("   ENTREE :valider un choix.   "), "ENTREE :valider un choix."},
      {SpokenText("============="), ""},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports each wrong row, and the two strings
  // it prints tell which row it was.
  for (const Said& c : cases) EXPECT_EQ(c.said, c.expected);
}

// The answer after each key, as the screen shows it: a numerator raised
// over its bar is said with "sur" before its denominator is typed.
TEST(SpokenTest, TheTypedAnswerIsSaidAsItStandsAfterEachKey) {
  struct Typed {
    // A '\b' erases the last key: after "12/5" one takes away the 5 and leaves the bar, a second
    // takes the bar as well.
    std::string keys;
    std::string expected;
  };
  const std::vector<Typed> cases = {
      {"", "rien"},
      {"y", "y égale"},
      {"y-", "y égale moins"},
      {"y-3", "y égale moins 3"},
      {"y-3/", "y égale moins 3 sur"},
      {"y-3/4", "y égale moins 3 sur 4"},
      {"y-3/4x+", "y égale moins 3 sur 4 x plus"},
      {"y-3/4x+12", "y égale moins 3 sur 4 x plus 12"},
      {"y-3/4x+12/", "y égale moins 3 sur 4 x plus 12 sur"},
      {"y-3/4x+12/5", "y égale moins 3 sur 4 x plus 12 sur 5"},
      {"y-3/4x+12/5\b", "y égale moins 3 sur 4 x plus 12 sur"},
      {"y-3/4x+12/5\b\b", "y égale moins 3 sur 4 x plus 12"},
      {"x-4", "x égale moins 4"},
      {"x-4\b\b", "x égale"},
      {"yx-1", "y égale x moins 1"},
  };
  for (const Typed& c : cases) {
    AnswerDraft draft;
    // Each key works on the draft the previous one returned, so the result must be assigned back.
    // Only the final draft is spoken, which is why the prefixes of an answer have rows of their
    // own.
    for (char k : c.keys) draft = TypeAnswerKey(draft, static_cast<uint8_t>(k)).draft;
    EXPECT_EQ(SpokenAnswer(draft), c.expected) << "keys: " << c.keys;
  }
}

}  // namespace
