// The sounds a run played, as its log tells them with SEESAW_SOUND_LOG set: one line per sound played or
// stopped, on the machine's clock (which the recording keeps).
#pragma once

#include <string>
#include <vector>

namespace capture_report {

struct LoggedSound {
  std::string name;  // as the game plays it ("Combo 3")
  std::string clip;  // the file it plays ("Combo")
  double pitch = 1.0;
  double volume = 1.0;
  double at = 0.0;    // seconds on the machine's clock
  bool stop = false;  // a stop has only its name and time
};

// The sound lines of a log, in order; every other line is passed over.
std::vector<LoggedSound> readSoundLog(const std::string& logText);

}  // namespace capture_report
