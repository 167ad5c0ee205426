// What a platform changes in the process's handling of signals: the stops
// noted for the run to end at its next wait, the writes that fail instead of
// ending the program, and the error trap. Each change is put back as it was
// when the record is dropped.
#pragma once

#include <csignal>

namespace platform {

class Signals {
 public:
  Signals() = default;
  ~Signals();
  Signals(const Signals&) = delete;
  Signals& operator=(const Signals&) = delete;

  // SIGTERM, SIGHUP and SIGINT noted, for the run to end at its next wait.
  // A signal ignored by whoever started the run (nohup, a background job)
  // stays ignored.
  void NoteStops();
  // The signal noted since NoteStops, 0 when none came (or the stops are
  // not noted).
  int StopSignal() const;

  // A write into a pipe whose reader has gone fails as a full disk does,
  // instead of ending the program on the spot.
  void IgnoreBrokenPipes();

  // A write past the file-size limit (ulimit -f) fails with EFBIG, told
  // as any failed write, instead of ending the program on the spot with
  // the file cut anywhere.
  void IgnoreFileSizeLimit();

  // The error trap: Ctrl-C and Ctrl-\ from a terminal ignored.
  void InstallErrorTrap();
  void LiftErrorTrap();
  bool ErrorTrapInstalled() const { return trapInstalled_; }

 private:
  bool trapInstalled_ = false;
  struct sigaction oldInt_ {
  }, oldQuit_{};
  bool stopsNoted_ = false;
  struct sigaction oldTerm_ {
  }, oldHup_{}, oldSigInt_{};
  bool pipeIgnored_ = false;
  struct sigaction oldPipe_ {};
  bool fileSizeIgnored_ = false;
  struct sigaction oldFileSize_ {};
};

}  // namespace platform
