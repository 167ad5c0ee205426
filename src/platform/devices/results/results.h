// What leaves the program of the pupil's work when a teacher asks for it:
// each answer the program judged, and the score book as it stands, handed
// to a results device: the results file of --results on the desktop, or the
// learning platform (Moodle, the school platforms) a browser page is played
// in. A run without one writes nothing anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"

namespace platform {

class LineFile;  // platform/devices/textfile.h

// How the pupil gave an answer.
enum class AnswerKind : uint8_t {
  kTyped,    // an equation or numbers typed
  kSteered,  // one line, or two, steered on the plane
  kHatched,  // regions of the plane hatched
  kChoice,   // one item of a list: the number of solutions of a system
};

// One judged answer, as a results device receives it.
struct AnswerRecord {
  std::string family;      // in ASCII, without blanks: "paralleles"
  std::string familyName;  // in French: "Droites parallèles"
  int level = 1;           // from 1, as the level box numbers them
  int exercise = 1;        // the exercise's number at that level, from 1
  int attempt = 1;         // the try within the exercise, from 1
  AnswerKind kind = AnswerKind::kTyped;
  std::string question;  // in French, as the screen states it
  std::string answer;    // the pupil's answer as text: "y=2x+3"
  std::string expected;  // the expected answer when it is one text, else ""
  bool right = false;
  LocalTime at;           // when it was judged, by the platform's clock
  uint32_t takenMs = 0;   // since the question was put or the try before judged
  std::string diagnosis;  // what went wrong, in one sentence; "" when right
  int hints = 0;          // the hints asked for before this answer
};

// A family and level worked, with its success rate.
struct ObjectiveScore {
  std::string family;  // as AnswerRecord::family
  int level = 1;       // from 1
  int rate = 0;        // 0..100
  bool operator==(const ObjectiveScore& o) const {
    return family == o.family && level == o.level && rate == o.rate;
  }
};

// The longest encoded score book a learning platform must keep (the
// suspend_data of SCORM 1.2).
constexpr size_t kMaxSavedBook = 4096;

// The score book as a learning platform keeps it.
struct ResultsSummary {
  int rate = -1;                           // the book's success rate, 0..100; -1 before any attempt
  std::vector<ObjectiveScore> objectives;  // in the book's order
  std::string saved;  // the whole book, encoded in at most kMaxSavedBook characters
  bool operator==(const ResultsSummary& o) const {
    return rate == o.rate && objectives == o.objectives && saved == o.saved;
  }
  bool operator!=(const ResultsSummary& o) const { return !(*this == o); }
};

class ResultsDevice {
 public:
  virtual ~ResultsDevice() = default;
  // The encoded book of the attempt this run goes on with, as a Summary
  // gave it then; empty for a new attempt.
  virtual std::string Resumed() { return ""; }
  // One judged answer.
  virtual void Answer(const AnswerRecord& answer) = 0;
  // The book changed.
  virtual void Summary(const ResultsSummary&) {}
  // The pupil left through the final report: the attempt is complete.
  virtual void Completed() {}
  // Whether keeping the results failed (the run then ends with status 4).
  virtual bool Failed() const { return false; }
};

// ---- the results file (--results) ----------------------------------------------

// Appends one line per judged answer to `file` (opened for appending), a
// table that LibreOffice Calc and Excel open as it is in a French locale:
// UTF-8, fields separated by ";", quoted as RFC 4180 says, the header line
// first when the file holds no line. `login` is the pupil's login name.
// A line that cannot be written is told once and fails the device.
std::unique_ptr<ResultsDevice> CreateResultsFile(std::unique_ptr<LineFile> file,
                                                 const std::string& login);

// The header line and the line of one answer, as the results file has them.
// A file begun by an earlier version, without the last two columns
// (diagnostic, indices), goes on in its own layout: `withTeaching` false.
std::string ResultsFileHeader();
std::string ResultsFileLine(const AnswerRecord& answer, const std::string& login,
                            bool withTeaching = true);
// The header of the earlier layout, which such a file begins with.
std::string EarlierResultsFileHeader();

// The login name of the account the program runs for ("?" when unknown).
std::string LoginName();

}  // namespace platform
