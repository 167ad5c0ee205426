/*
 * Translates judged answers and score book changes into SCORM data model elements, set through a
 * LearningPlatformLink under the names and formats of its edition, 1.2 or 2004. Construction reads
 * what the attempt already holds, so that answers and objectives continue at the next free index.
 * Each answer then becomes a new interaction, while a summary is compared with what this session
 * last sent and only the differences are set. Both end with a commit; completion commits once more
 * before it finishes the session.
 */
#include "platform/devices/results/scorm_results.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace platform {

namespace {

using Edition = LearningPlatformLink::Edition;

// The platforms' limits: a 1.2 response is a string of 255 characters at
// most; a 2004 description, response or pattern holds 250.
constexpr size_t kMaxResponse12 = 255;
constexpr size_t kMax2004 = 250;

// `utf8` cut to at most `count` characters.
std::string Cut(const std::string& utf8, size_t count) {
  // Counts the bytes that begin a character and skips continuation bytes (10xxxxxx), so the cut
  // falls between characters: "réponse" cut to 2 gives "ré", three bytes.
  size_t chars = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (chars++ == count) return utf8.substr(0, i);
  }
  return utf8;
}

std::string Digits(unsigned value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*u", width, value);
  return buf;
}

// A length of time as SCORM 1.2 writes it, HH:MM:SS.SS (2 to 4 digits of
// hours).
std::string Timespan12(uint32_t ms) {
  // Fractions below a hundredth are dropped, not rounded: 62509 ms gives 00:01:02.50.
  const unsigned hundredths = ms / 10 % 100, seconds = ms / 1000 % 60, minutes = ms / 60000 % 60;
  const unsigned hours = ms / 3600000 > 9999 ? 9999 : ms / 3600000;
  return Digits(hours, 2) + ":" + Digits(minutes, 2) + ":" + Digits(seconds, 2) + "." +
         Digits(hundredths, 2);
}

// A length of time as an ISO 8601 duration, PT#H#M#S, the seconds with up
// to two decimals: "PT0H1M2.5S".
std::string Duration2004(uint32_t ms) {
  std::string seconds = std::to_string(ms / 1000 % 60);
  const unsigned hundredths = ms / 10 % 100;
  if (hundredths != 0) {
    std::string decimals = Digits(hundredths, 2);
    // Hundredths are not 0 here, so at most one zero is dropped: 50 becomes ".5", while 5 is
    // padded to "05" and stays ".05".
    if (decimals.back() == '0') decimals.pop_back();
    seconds += "." + decimals;
  }
  return "PT" + std::to_string(ms / 3600000) + "H" + std::to_string(ms / 60000 % 60) + "M" +
         seconds + "S";
}

// A rate of 0..100 as a scaled score: "0.66", "1", "0".
std::string Scaled(int rate) {
  if (rate >= 100) return "1";
  if (rate <= 0) return "0";
  // Padding to two digits keeps the place of the tenths: 5 gives "0.05", 50 gives "0.5".
  std::string decimals = Digits(static_cast<unsigned>(rate), 2);
  if (decimals.back() == '0') decimals.pop_back();
  return "0." + decimals;
}

const char* TypeOf(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::kTyped:
      return "fill-in";
    case AnswerKind::kChoice:
      return "choice";
    // Steered and hatched answers, which Response writes as a step in 2004.
    default:
      return "performance";
  }
}

class ScormResults final : public ResultsDevice {
 public:
  explicit ScormResults(std::unique_ptr<LearningPlatformLink> link)
      : link_(std::move(link)), v12_(link_->edition() == Edition::kScorm12) {
    resumed_ = link_->Get(v12_ ? "cmi.core.entry" : "cmi.entry") == "resume";
    // A resumed attempt keeps the status it had; only a new one is marked incomplete.
    if (!resumed_) {
      link_->Set(v12_ ? "cmi.core.lesson_status" : "cmi.completion_status", "incomplete");
      link_->Commit();
    }
    // Passed from this rate on: the platform's, from the package's manifest.
    const std::string mastery =
        link_->Get(v12_ ? "cmi.student_data.mastery_score" : "cmi.scaled_passing_score");
    char* end = nullptr;
    const double value = std::strtod(mastery.c_str(), &end);
    // Kept as a percentage: a 2004 passing score of 0.6 becomes 60, a 1.2 mastery score of 60
    // stays. Empty, negative or partly numeric text leaves the default.
    if (!mastery.empty() && *end == '\0' && value >= 0) passRate_ = v12_ ? value : 100 * value;
    // What a resumed attempt holds already.
    interactions_ = std::atoi(link_->Get("cmi.interactions._count").c_str());
    const int objectives = std::atoi(link_->Get("cmi.objectives._count").c_str());
    // Known ids keep their places, so Summary updates them instead of adding them twice. Their
    // rates are not read back, so the first Summary sends them again.
    for (int i = 0; i < objectives; ++i)
      objectiveIndex_[link_->Get("cmi.objectives." + std::to_string(i) + ".id")] = i;
  }

  std::string Resumed() override { return resumed_ ? link_->Get("cmi.suspend_data") : ""; }

  void Answer(const AnswerRecord& a) override {
    // The count of interactions is also the next free index, since SCORM arrays are filled from 0
    // without gaps.
    const std::string n = "cmi.interactions." + std::to_string(interactions_++) + ".";
    // Built as in Summary, which ties the interaction to its objective: level 2 of "paralleles" is
    // "paralleles-n2", and its exercise 3, first try, "paralleles-n2-ex3-essai1".
    const std::string objective = a.family + "-n" + std::to_string(a.level);
    link_->Set(n + "id", objective + "-ex" + std::to_string(a.exercise) + "-essai" +
                             std::to_string(a.attempt));
    // SCORM 2004 wants the id first, and the type before any pattern or response, whose form
    // depends on it.
    link_->Set(n + "type", TypeOf(a.kind));
    link_->Set(n + "objectives.0.id", objective);
    const LocalTime& t = a.at;
    const std::string clock =
        Digits(t.hour, 2) + ":" + Digits(t.minute, 2) + ":" + Digits(t.second, 2);
    if (v12_) {
      link_->Set(n + "time", clock);
    } else {
      link_->Set(n + "timestamp", Digits(t.year, 4) + "-" + Digits(t.month, 2) + "-" +
                                      Digits(t.day, 2) + "T" + clock);
      // A text starting with a brace would read as a language tag.
      // The question, then what went wrong and the hints asked for.
      std::string told = a.question;
      if (!a.right && !a.diagnosis.empty()) told += " Diagnostic : " + a.diagnosis;
      if (a.hints > 0) told += " Indices : " + std::to_string(a.hints) + ".";
      // The question comes first, so a long text loses its hints and diagnosis before it.
      const std::string description = Cut(told, kMax2004);
      link_->Set(n + "description",
                 description.rfind('{', 0) == 0 ? "{lang=fr}" + description : description);
    }
    if (!a.expected.empty())
      link_->Set(n + "correct_responses.0.pattern", Response(a.kind, a.expected));
    link_->Set(n + (v12_ ? "student_response" : "learner_response"), Response(a.kind, a.answer));
    link_->Set(n + "result", a.right ? "correct" : v12_ ? "wrong" : "incorrect");
    link_->Set(n + "latency", v12_ ? Timespan12(a.takenMs) : Duration2004(a.takenMs));
    link_->Commit();
  }

  void Summary(const ResultsSummary& s) override {
    // A rate of -1 (no attempt yet) sets neither score nor status.
    if (s.rate >= 0 && s.rate != rate_) {
      const std::string score = v12_ ? "cmi.core.score." : "cmi.score.";
      if (rate_ < 0) {
        link_->Set(score + "min", "0");
        link_->Set(score + "max", "100");
      }
      link_->Set(score + "raw", std::to_string(s.rate));
      if (!v12_) link_->Set(score + "scaled", Scaled(s.rate));
      const char* status = s.rate >= passRate_ ? "passed" : "failed";
      // In 1.2 this replaces the "incomplete" set at the start, as both share lesson_status; 2004
      // keeps success apart from completion.
      link_->Set(v12_ ? "cmi.core.lesson_status" : "cmi.success_status", status);
      rate_ = s.rate;
    }
    for (const ObjectiveScore& o : s.objectives) {
      const std::string id = o.family + "-n" + std::to_string(o.level);
      auto known = objectiveIndex_.find(id);
      const bool fresh = known == objectiveIndex_.end();
      // With places 0 to 2 taken, a fresh objective gets 3.
      const int index = fresh ? static_cast<int>(objectiveIndex_.size()) : known->second;
      auto sent = objectiveRates_.find(id);
      if (sent != objectiveRates_.end() && sent->second == o.rate) continue;
      const std::string n = "cmi.objectives." + std::to_string(index) + ".";
      if (fresh) {
        objectiveIndex_[id] = index;
        link_->Set(n + "id", id);
      }
      // Also true for an objective of a resumed attempt not yet sent this session: its bounds are
      // set again, its id is not.
      if (sent == objectiveRates_.end()) {
        link_->Set(n + "score.min", "0");
        link_->Set(n + "score.max", "100");
      }
      link_->Set(n + "score.raw", std::to_string(o.rate));
      if (!v12_) link_->Set(n + "score.scaled", Scaled(o.rate));
      objectiveRates_[id] = o.rate;
    }
    // The uncut book is remembered, so the comparison holds even if the cut shortens what is sent.
    if (s.saved != saved_) {
      saved_ = s.saved;
      link_->Set("cmi.suspend_data", Cut(saved_, kMaxSavedBook));
    }
    link_->Commit();
  }

  void Completed() override {
    if (v12_) {
      // An empty exit is the normal one in 1.2, which has no separate completion element:
      // lesson_status stays as last set.
      link_->Set("cmi.core.exit", "");
    } else {
      link_->Set("cmi.completion_status", "completed");
      link_->Set("cmi.exit", "normal");
    }
    link_->Commit();
    // Comes last, since nothing can be set once the session is finished.
    link_->FinishNormally();
  }

 private:
  // A response or pattern in the form its type takes: SCORM 2004 writes a
  // performance as steps, here one named after what the pupil did.
  std::string Response(AnswerKind kind, const std::string& text) const {
    if (v12_) return Cut(text, kMaxResponse12);
    // 8 is the length of "trace[.]", as 11 is that of "hachures[.]" below: step name and text
    // together stay within 250.
    if (kind == AnswerKind::kSteered) return "trace[.]" + Cut(text, kMax2004 - 8);
    if (kind == AnswerKind::kHatched) return "hachures[.]" + Cut(text, kMax2004 - 11);
    return Cut(text, kMax2004);
  }

  // Declared before v12_, whose initializer calls the link through this member.
  std::unique_ptr<LearningPlatformLink> link_;
  bool v12_;
  bool resumed_ = false;
  // In percent, used when the platform gives no usable passing score; a rate equal to it passes.
  double passRate_ = 50;
  int interactions_ = 0;
  std::map<std::string, int> objectiveIndex_;  // an objective's id to its place
  std::map<std::string, int> objectiveRates_;  // the rates set this session
  int rate_ = -1;                              // the score set this session
  std::string saved_;
};

}  // namespace

// `link` must not be null: the constructor queries it at once.
std::unique_ptr<ResultsDevice> CreateScormResults(std::unique_ptr<LearningPlatformLink> link) {
  return std::make_unique<ScormResults>(std::move(link));
}

}  // namespace platform
