// The sweep as a picture: the player's win rate against the level (on a log scale), one line per
// autoplayer, with the axes labelled.
#pragma once

#include <string>

#include "sweep_table.h"

namespace balance_report {

// False when the file cannot be written.
bool drawWinRateChart(const Table& table, const std::string& path);

}  // namespace balance_report
