// The learning platform a browser page may be played in (Moodle, the
// school platforms): the page finds the SCORM API the platform offers, and
// the program reads and writes the platform's data model through this link.
#pragma once

#include <string>

namespace platform {

class LearningPlatformLink {
 public:
  enum class Edition { kScorm12, kScorm2004 };

  virtual ~LearningPlatformLink() = default;
  virtual Edition edition() const = 0;
  // An element's value; "" when the platform has none. A refusal is told
  // on the console; it never stops the program.
  virtual std::string Get(const std::string& element) = 0;
  // Sets an element; a refusal is told on the console with the element and
  // the value, and the program goes on.
  virtual void Set(const std::string& element, const std::string& value) = 0;
  // Asks the platform to keep what was set.
  virtual void Commit() = 0;
  // The attempt ended normally (the pupil left through the final report):
  // the session is finished now. Otherwise the page finishes it itself when
  // it is left, as suspended. Only the first finish counts.
  virtual void FinishNormally() = 0;
};

}  // namespace platform
