/*
 * Swaps process-wide signal actions and keeps each former one in the object, so that the
 * destructor can put it back. A caught stop only sets a flag, which StopSignal hands to whoever
 * polls it. NoteStops has to come before InstallErrorTrap, since both save SIGINT and the
 * destructor undoes the trap first.
 */
#include "platform/signals.h"

namespace platform {

namespace {

// The signal that asked a headless run to stop, 0 when none did. Set by
// the handler only; each platform that catches signals clears it when built.
volatile std::sig_atomic_t gStopSignal = 0;

// Only stores the number, as little else is allowed in a handler; a later signal replaces an
// earlier one.
void NoteStopSignal(int signal) { gStopSignal = signal; }

const struct sigaction& Ignore() {
  static const struct sigaction ignore = [] {
    struct sigaction a {};
    a.sa_handler = SIG_IGN;
    sigemptyset(&a.sa_mask);
    return a;
  }();
  return ignore;
}

}  // namespace

Signals::~Signals() {
  LiftErrorTrap();
  if (stopsNoted_) {
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGHUP, &oldHup_, nullptr);
    sigaction(SIGINT, &oldSigInt_, nullptr);
  }
  if (pipeIgnored_) sigaction(SIGPIPE, &oldPipe_, nullptr);
  if (fileSizeIgnored_) sigaction(SIGXFSZ, &oldFileSize_, nullptr);
}

void Signals::NoteStops() {
  stopsNoted_ = true;
  gStopSignal = 0;
  struct sigaction note {};
  note.sa_handler = NoteStopSignal;
  sigemptyset(&note.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  note.sa_flags = SA_RESTART;
  auto catchIt = [&note](int signal, struct sigaction& old) {
    // The old action is read first and saved even when ignored, so the destructor can restore all
    // three alike.
    sigaction(signal, nullptr, &old);
    if (old.sa_handler != SIG_IGN) sigaction(signal, &note, nullptr);
  };
  catchIt(SIGTERM, oldTerm_);
  catchIt(SIGHUP, oldHup_);
  catchIt(SIGINT, oldSigInt_);
}

int Signals::StopSignal() const { return stopsNoted_ ? gStopSignal : 0; }

void Signals::IgnoreBrokenPipes() {
  pipeIgnored_ = true;
  sigaction(SIGPIPE, &Ignore(), &oldPipe_);
}

void Signals::IgnoreFileSizeLimit() {
  fileSizeIgnored_ = true;
  sigaction(SIGXFSZ, &Ignore(), &oldFileSize_);
}

void Signals::InstallErrorTrap() {
  // A second install would save SIG_IGN as the old action, and lifting would then leave Ctrl-C
  // ignored.
  if (trapInstalled_) return;
  sigaction(SIGINT, &Ignore(), &oldInt_);
  sigaction(SIGQUIT, &Ignore(), &oldQuit_);
  trapInstalled_ = true;
}

void Signals::LiftErrorTrap() {
  if (!trapInstalled_) return;
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGQUIT, &oldQuit_, nullptr);
  trapInstalled_ = false;
}

}  // namespace platform
