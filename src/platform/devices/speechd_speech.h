// The system's speech service (speech-dispatcher), in French, for --speak.
#pragma once

#include <memory>
#include <string>

#include "platform/devices/speech.h"

namespace platform {

// A connection to speech-dispatcher (started by the library when it is not
// running). Null with `warning`, in French, when there is none: the run
// then goes on silently.
std::unique_ptr<SpeechDevice> CreateSpeechDispatcher(std::string& warning);

// A description's lines joined into one text to say: a line without a
// final stop gets one, so that the voice pauses between them.
std::string SpeakableText(const std::string& lines);

}  // namespace platform
