// The results file of --results: one line per judged answer.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/devices/results/results.h"
#include "platform/devices/textfile.h"

namespace platform {

namespace {

// A field as RFC 4180 writes it: in double quotes, its quotes doubled, when
// it holds the separator, a quote or a line end.
std::string Field(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Tenths of seconds with a decimal comma, as a French spreadsheet reads a
// number: "12,5".
std::string Seconds(uint32_t ms) {
  const uint32_t tenths = (ms + 50) / 100;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// A line without the byte order mark an editor may have put first.
std::string StripMark(const std::string& line) {
  return line.rfind("\xEF\xBB\xBF", 0) == 0 ? line.substr(3) : line;
}

class ResultsFile final : public ResultsDevice {
 public:
  ResultsFile(std::unique_ptr<LineFile> file, std::string login)
      : file_(std::move(file)), login_(std::move(login)) {}

  void Answer(const AnswerRecord& answer) override {
    if (failed_) return;
    if (!started_) {
      std::string error;
      if (!file_->Start(error)) {
        std::fprintf(stderr, "vuridi-rezuruz: %s\n", error.c_str());
        failed_ = true;
        return;
      }
      started_ = true;
      if (file_->Empty() && !file_->Write(ResultsFileHeader())) failed_ = true;
      // A file begun in the earlier layout goes on in it.
      withTeaching_ = file_->Empty() || StripMark(file_->FirstLine()) != EarlierResultsFileHeader();
    }
    if (!failed_ && !file_->Write(ResultsFileLine(answer, login_, withTeaching_))) failed_ = true;
  }

  bool Failed() const override { return failed_; }

 private:
  std::unique_ptr<LineFile> file_;
  std::string login_;
  bool started_ = false;
  bool failed_ = false;
  bool withTeaching_ = true;
};

}  // namespace

std::string EarlierResultsFileHeader() {
  return "date;heure;identifiant;famille;niveau;exercice;essai;question;réponse;verdict;"
         "secondes";
}

std::string ResultsFileHeader() { return EarlierResultsFileHeader() + ";diagnostic;indices"; }

std::string ResultsFileLine(const AnswerRecord& a, const std::string& login, bool withTeaching) {
  const LocalTime& t = a.at;
  const std::string fields[] = {
      TwoDigits(t.day) + "/" + TwoDigits(t.month) + "/" + std::to_string(t.year),
      TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second),
      login,
      a.familyName,
      std::to_string(a.level),
      std::to_string(a.exercise),
      std::to_string(a.attempt),
      a.question,
      a.answer,
      a.right ? "juste" : "faux",
      Seconds(a.takenMs),
  };
  std::string line;
  for (const std::string& f : fields) {
    if (&f != &fields[0]) line += ';';
    line += Field(f);
  }
  if (withTeaching) line += ";" + Field(a.right ? "" : a.diagnosis) + ";" + std::to_string(a.hints);
  return line;
}

std::unique_ptr<ResultsDevice> CreateResultsFile(std::unique_ptr<LineFile> file,
                                                 const std::string& login) {
  return std::make_unique<ResultsFile>(std::move(file), login);
}

std::string LoginName() {
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr)
    return pw->pw_name;
  for (const char* name : {"LOGNAME", "USER"})
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return v;
  return "?";
}

}  // namespace platform
