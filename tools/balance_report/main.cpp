// balance_report [--png FILE]: reads the tagged summary lines of a sweep on standard input, prints the
// table of win rate, mean scores and mean margin by level and autoplayer, and with --png draws the win
// rate against the level.
#include <cstdio>
#include <iostream>
#include <string>

#include "sweep_table.h"
#include "win_rate_chart.h"

int main(int argc, char** argv) {
  std::string png;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--png" && i + 1 < argc) {
      png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: balance_report [--png FILE] < tagged summary lines\n");
      return 2;
    }
  }
  int skipped = 0;
  const balance_report::Table table = balance_report::readSweep(std::cin, skipped);
  if (table.empty()) {
    std::fprintf(stderr, "balance_report: no summary lines on standard input\n");
    return 1;
  }
  balance_report::printTable(table, std::cout);
  if (skipped > 0) std::fprintf(stderr, "balance_report: %d lines were not match summaries\n", skipped);
  if (!png.empty() && !balance_report::drawWinRateChart(table, png)) {
    std::fprintf(stderr, "balance_report: cannot write %s\n", png.c_str());
    return 1;
  }
  return 0;
}
