// The command line as the program reads it.
#include "platform/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Options;
using platform::ParseOptions;

// The whole message expected when the value does not have the form; it does not repeat the value.
// The tests compare it for equality, so rewording it in the parser breaks them.
const char kClockForm[] = "--clock : date attendue sous la forme \"AAAA-MM-JJ HH:MM\"";

// The message for a value that has the form but names no real day or time, or a year outside 1980
// to 2099. Unlike kClockForm it quotes the value back, exactly as given.
std::string NoSuchClock(const std::string& value) {
  return "--clock " + value + " : cette date ou cette heure n'existe pas (années 1980 à 2099)";
}

// The weekday is not in the argument, so it has to be worked out from the date: 2026-12-22 is a
// Tuesday and gives 2, 2099-12-31 is a Thursday and gives 4. The last two cases are the first and
// last minutes of the accepted years.
TEST(Options, ClockInItsFormIsTakenAsTheDateAndTime) {
  const struct {
    const char* value;
    int year, month, day, dayOfWeek, hour, minute;
  } cases[] = {
      {"2026-12-22 09:05", 2026, 12, 22, 2, 9, 5},
      {"2028-02-29 23:59", 2028, 2, 29, 2, 23, 59},  // a leap year
      {"2000-02-29 00:00", 2000, 2, 29, 2, 0, 0},    // every 400 years
      {"1980-01-01 00:00", 1980, 1, 1, 2, 0, 0},
      {"2099-12-31 23:59", 2099, 12, 31, 4, 23, 59},
  };
  for (const auto& c : cases) {
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"vuridi-rezuruz", "--clock", c.value}, options, error)) << error;
    EXPECT_TRUE(options.clockGiven);
    EXPECT_EQ(options.clock.year, c.year) << c.value;
    EXPECT_EQ(options.clock.month, c.month) << c.value;
    EXPECT_EQ(options.clock.day, c.day) << c.value;
    EXPECT_EQ(options.clock.dayOfWeek, c.dayOfWeek) << c.value;
    EXPECT_EQ(options.clock.hour, c.hour) << c.value;
    EXPECT_EQ(options.clock.minute, c.minute) << c.value;
    // The form has no seconds, so the clock starts on the whole minute.
    EXPECT_EQ(options.clock.second, 0) << c.value;
  }
}

// Which message comes back shows how far the value got: "2026-1-2 3:4" fails on its missing
// digits, while "2026-13-01 12:00" has the right shape and fails on its month. The case that
// starts with a full-width 2 looks like a digit but is several bytes in UTF-8, so it fails on the
// form.
TEST(Options, ClockOutOfItsFormOrNotOfTheCalendarIsRefused) {
  const struct {
    std::string value;
    std::string error;
  } cases[] = {
      // Blanks, signs or missing digits inside the numbers
      {"2026- 1- 2  3: 4", kClockForm},
      {"2026-1-2 3:4", kClockForm},
      {"2026-01-02  03:04", kClockForm},
      {"2026-01-02 3:04", kClockForm},
      {"2026-01-02 +3:04", kClockForm},
      {"+026-01-02 03:04", kClockForm},
      {"2026-01-02 03:-4", kClockForm},
      // Anything before, after or instead of the form
      {" 2026-01-02 03:04", kClockForm},
      {"2026-01-02 03:04 ", kClockForm},
      {"2026-01-02 03:04:05", kClockForm},
      {"2026-01-02T03:04", kClockForm},
      {"2026-12-22", kClockForm},
      {"22/12/2026 09:05", kClockForm},
      {"２026-01-02 03:04", kClockForm},
      // The form, but no such day or time
      {"2026-02-29 12:00", NoSuchClock("2026-02-29 12:00")},  // not a leap year
      {"2100-02-29 12:00", NoSuchClock("2100-02-29 12:00")},
      {"2026-04-31 12:00", NoSuchClock("2026-04-31 12:00")},
      {"2026-13-01 12:00", NoSuchClock("2026-13-01 12:00")},
      {"2026-00-10 12:00", NoSuchClock("2026-00-10 12:00")},
      {"2026-01-00 12:00", NoSuchClock("2026-01-00 12:00")},
      {"2026-01-01 24:00", NoSuchClock("2026-01-01 24:00")},
      {"2026-01-01 12:60", NoSuchClock("2026-01-01 12:60")},
      {"1979-12-31 23:59", NoSuchClock("1979-12-31 23:59")},
  };
  for (const auto& c : cases) {
    Options options;
    std::string error;
    EXPECT_FALSE(ParseOptions({"vuridi-rezuruz", "--headless", "--clock", c.value}, options, error))
        << c.value;
    EXPECT_EQ(error, c.error) << c.value;
    // A refused value must not leave the clock marked as given.
    EXPECT_FALSE(options.clockGiven) << c.value;
  }
}

}  // namespace

namespace {

// --speak alone asks for the voice; with file:PATH, a file of the words;
// --speech-trace puts them in the trace. A path must follow "file:".
TEST(Options, SpeakTakesTheVoiceOrAFileAndTheTraceTakesTheWordsOnlyWhenAsked) {
  // The file after --speak is optional, so the case with --headless behind it checks that the next
  // option is not taken as a path. The last case shows that --speech-trace does not turn the voice
  // on.
  const struct {
    std::vector<std::string> args;
    bool speak;
    std::string path;
    bool speechTrace;
  } cases[] = {
      {{"vuridi-rezuruz"}, false, "", false},
      {{"vuridi-rezuruz", "--speak"}, true, "", false},
      {{"vuridi-rezuruz", "--speak", "--headless"}, true, "", false},
      {{"vuridi-rezuruz", "--speak", "file:said.txt"}, true, "said.txt", false},
      {{"vuridi-rezuruz", "--speech-trace", "--trace", "t.txt"}, false, "", true},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, so that a flag set by one cannot satisfy the next.
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions(c.args, options, error)) << error;
    EXPECT_EQ(options.speak, c.speak) << c.args.size();
    EXPECT_EQ(options.speakPath, c.path);
    EXPECT_EQ(options.speechTrace, c.speechTrace);
  }
  Options options;
  std::string error;
  EXPECT_FALSE(ParseOptions({"vuridi-rezuruz", "--speak", "file:"}, options, error));
  // The first colon belongs to the argument "file:", the second to the message.
  EXPECT_EQ(error, "--speak file: : chemin manquant");
}

}  // namespace
