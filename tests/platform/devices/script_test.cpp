// The script format: what each line plays, and the lines it refuses.
#include "platform/devices/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::KeyStroke;
using platform::ParseScript;
using platform::ScriptEvent;

TEST(Script, NamedKeysGiveTheirDosCodes) {
  struct Case {
    const char* name;
    KeyStroke key;
  } cases[] = {
      {"Enter", {13, 0}},      {"Esc", {27, 0}},         {"Backspace", {8, 0}}, {"Space", {32, 0}},
      {"Up", {0, 72}},         {"Down", {0, 80}},        {"Left", {0, 75}},     {"Right", {0, 77}},
      {"Ctrl+Left", {0, 115}}, {"Ctrl+Right", {0, 116}}, {"PgUp", {0, 73}},     {"F9", {0, 67}},
      {"x", {'x', 0}},         {"+", {'+', 0}},          {"é", {130, 0}},       {"/", {'/', 0}},
      {"F10", {0, 68}},        {"F12", {0, 134}},
  };
  for (const Case& c : cases) {
    KeyStroke k;
    ASSERT_TRUE(platform::KeyFromName(c.name, k)) << c.name;
    EXPECT_EQ(k, c.key) << c.name;
    // And the name written for the key reads back as the same key.
    KeyStroke back;
    ASSERT_TRUE(platform::KeyFromName(platform::KeyName(k), back)) << c.name;
    EXPECT_EQ(back, k) << c.name;
  }
}

TEST(Script, EachLineBecomesItsEvents) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(
      ParseScript("# a comment\n"
                  "\n"
                  "key Enter\n"
                  "type 2/3\n"
                  "burst Up Up Esc\n"
                  "click 300 120\r\n"
                  "shot out/menu.png\n"
                  "printer offline\n"
                  "printer ready\n"
                  "key F9\n",
                  events, error))
      << error;
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0].kind, ScriptEvent::kKeys);
  EXPECT_EQ(events[0].keys, (std::vector<KeyStroke>{{13, 0}}));
  EXPECT_EQ(events[0].line, 3);
  // type: one event a character, so a wait that drops keys drops none of them
  EXPECT_EQ(events[1].keys, (std::vector<KeyStroke>{{'2', 0}}));
  EXPECT_EQ(events[2].keys, (std::vector<KeyStroke>{{'/', 0}}));
  EXPECT_EQ(events[3].keys, (std::vector<KeyStroke>{{'3', 0}}));
  // burst: several keys at once
  EXPECT_EQ(events[4].keys, (std::vector<KeyStroke>{{0, 72}, {0, 72}, {27, 0}}));
  EXPECT_EQ(events[5].kind, ScriptEvent::kClick);
  EXPECT_EQ(events[5].x, 300);
  EXPECT_EQ(events[5].y, 120);
  EXPECT_EQ(events[6].kind, ScriptEvent::kShot);
  EXPECT_EQ(events[6].file, "out/menu.png");
  EXPECT_EQ(events[7].kind, ScriptEvent::kPrinterOffline);
  EXPECT_EQ(events[8].kind, ScriptEvent::kPrinterReady);
  EXPECT_EQ(events[9].keys, (std::vector<KeyStroke>{{0, 67}}));
}

TEST(Script, TypeKeepsInnerBlanksAndFrenchLetters) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseScript("type y = -x\n", events, error)) << error;
  std::string typed;
  for (const ScriptEvent& e : events) typed += static_cast<char>(e.keys[0].code);
  EXPECT_EQ(typed, "y = -x");
  ASSERT_TRUE(ParseScript("type à\n", events, error));
  EXPECT_EQ(events[0].keys[0].code, 133);
}

TEST(Script, LinesEndAsATextEditorEndsThemAndAByteOrderMarkIsPassedOver) {
  // Given the same script as an older editor (CR alone) and a newer one (a
  // byte order mark first, CR LF or LF) may save it
  const char* texts[] = {
      "key Enter\rtype x\r\rkey Esc\r", "\xEF\xBB\xBFkey Enter\r\ntype x\r\n\r\nkey Esc\r\n",
      "\xEF\xBB\xBFkey Enter\ntype x\n\nkey Esc",
      "key Enter\r\ntype x\r\rkey Esc\n",  // mixed
  };
  for (const char* text : texts) {
    std::vector<ScriptEvent> events;
    std::string error;
    // Then each reads as the same events, on the same lines
    ASSERT_TRUE(ParseScript(text, events, error)) << text << ": " << error;
    ASSERT_EQ(events.size(), 3u) << text;
    EXPECT_EQ(events[0].keys, (std::vector<KeyStroke>{{13, 0}})) << text;
    EXPECT_EQ(events[1].keys, (std::vector<KeyStroke>{{'x', 0}})) << text;
    EXPECT_EQ(events[2].keys, (std::vector<KeyStroke>{{27, 0}})) << text;
    EXPECT_EQ(events[2].line, 4) << text;
  }
  // A byte order mark stands only first: elsewhere it is no event.
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_FALSE(ParseScript("key Enter\n\xEF\xBB\xBFkey Esc\n", events, error));
}

TEST(Script, MalformedLinesAreRefusedWithTheirNumber) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {"key Enter\nkey Entr\n", "ligne 2 : touche inconnue « Entr »"},
      {"keys Enter\n", "ligne 1 : événement inconnu « keys »"},
      {"click 10\n", "ligne 1 : click demande deux nombres entiers X Y"},
      {"click 10 abc\n", "ligne 1 : click demande deux nombres entiers X Y"},
      {"shot\n", "ligne 1 : shot demande un nom de fichier"},
      {"shot picture.bmp\n", "ligne 1 : shot demande un nom de fichier en .png"},
      {"printer maybe\n", "ligne 1 : printer demande « ready » ou « offline »"},
      {"burst\n", "ligne 1 : burst demande des touches"},
      {"burst Up Nope\n", "ligne 1 : touche inconnue « Nope »"},
      {"type\n", "ligne 1 : type demande un texte"},
      {"\n\n\nkey ab\n", "ligne 4 : touche inconnue « ab »"},
      {"type \xff\xfe\n", "ligne 1 : le texte n'est pas en UTF-8"},
      // Characters without a key: refused by type as by key.
      {"type 2€\n", "ligne 1 : aucune touche ne tape « € »"},
      {"type x ≠ y\n", "ligne 1 : aucune touche ne tape « ≠ »"},
      {"key €\n", "ligne 1 : touche inconnue « € »"},
      // The system would write "keep" for the first.
      {"shot keep\0.png\n"s, "ligne 1 : shot demande un nom de fichier sans caractère nul"},
      {"shot a\0b/c.png\n"s, "ligne 1 : shot demande un nom de fichier sans caractère nul"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, events, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_TRUE(events.empty());
  }
}

TEST(Script, TypeRefusesControlCodesWhichGoByTheirNames) {
  // Given texts to type holding a control code (a NUL would type an
  // extended key without a scan code, which no line can write back), as a
  // byte or as a character whose code page 437 code is one: ♪ is Enter,
  // ← Esc, ◘ Backspace, ○ Tab, ⌂ code 127
  const std::string texts[] = {std::string("type y=\0\0x\n", 12),
                               "type a\x01\n",
                               "type 1\x7f\n",
                               "type \t2\n",
                               "type \x1b\n",
                               "type 2♪\n",
                               "type ←\n",
                               "type x◘y\n",
                               "type ○\n",
                               "type ⌂\n"};
  for (const std::string& text : texts) {
    std::vector<ScriptEvent> events;
    std::string error;
    // Then the line is refused, with its number
    EXPECT_FALSE(ParseScript(text, events, error)) << text;
    EXPECT_EQ(
        error,
        "ligne 1 : type ne tape aucun caractère de commande (ceux-ci s'écrivent key et leur nom)");
    EXPECT_TRUE(events.empty());
  }
}

TEST(Script, WrittenLinesReadBackAsTheSameEvents) {
  const char* text = "key Enter\nkey é\nburst Up Space x\nclick 5 330\nshot a.png\nprinter ready\n";
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(ParseScript(text, events, error)) << error;
  std::string written;
  for (const ScriptEvent& e : events) written += platform::ScriptLine(e) + "\n";
  EXPECT_EQ(written, text);
}

}  // namespace
