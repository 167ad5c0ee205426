// The results of a run played in a learning platform that speaks SCORM
// (1.2, as Moodle implements it completely, or 2004 4th Edition): each
// judged answer one interaction, each family and level worked one
// objective, the score book's rate the score, its status, and the whole
// book in suspend_data, from which a resumed attempt goes on.
#pragma once

#include <memory>

#include "platform/devices/results/learning_platform.h"
#include "platform/devices/results/results.h"

namespace platform {

// Starts the session on `link`: on a first entry the attempt is
// incomplete; on a resumed one, Resumed gives the book it kept.
std::unique_ptr<ResultsDevice> CreateScormResults(std::unique_ptr<LearningPlatformLink> link);

}  // namespace platform
