// Drawing the win-rate chart.
#include "win_rate_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/pixel_font.h"
#include "drawing/png_writer.h"
#include "drawing/raster.h"

namespace balance_report {
namespace {

using drawing::Rgb;

// Draws each mode's win rate as a line over a logarithmic level axis. The highest level in the
// table fixes the axis first, because grid, labels and points all go through Axes. Later painting
// covers earlier, so the order is grid, axes, titles, then data with its legend, and the PNG is
// written last.
constexpr int kWidth = 960;
constexpr int kHeight = 600;
constexpr int kLeft = 90;
constexpr int kRight = 40;
constexpr int kTop = 60;
constexpr int kBottom = 80;
constexpr int kText = 2;
constexpr Rgb kPaper{250, 250, 247};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGrid{222, 222, 216};
// One colour per autoplayer, in the table's (alphabetical) order.
constexpr Rgb kLines[] = {{40, 110, 220}, {230, 90, 40}, {60, 160, 80}, {150, 80, 190}};

struct Axes {
  double lowLevel = 1.0;
  double highLevel = 1000.0;
  float x(double level) const {
    // Equal ratios take equal widths: with highLevel 100, level 10 has share 0.5 and lands at 90 +
    // 0.5 * 830 = 505.
    const double share = (std::log10(level) - std::log10(lowLevel)) / (std::log10(highLevel) - std::log10(lowLevel));
    return static_cast<float>(kLeft + share * (kWidth - kLeft - kRight));
  }
  // Picture rows count downwards, hence 1 - rate: a rate of 1 is at y 60, a rate of 0 at 520.
  static float y(double rate) { return static_cast<float>(kTop + (1.0 - rate) * (kHeight - kTop - kBottom)); }
};

}  // namespace

bool drawWinRateChart(const Table& table, const std::string& path) {
  drawing::Image chart(kWidth, kHeight, kPaper);
  Axes axes;
  int highest = 1;
  for (const auto& [mode, byLevel] : table) {
    if (!byLevel.empty()) highest = std::max(highest, byLevel.rbegin()->first);
  }
  // At least 10, since a highest level of 1 would make the logarithmic span zero and x() divide by
  // it.
  axes.highLevel = std::max(10.0, static_cast<double>(highest));

  for (int percent = 0; percent <= 100; percent += 20) {
    const float y = Axes::y(percent / 100.0);
    chart.fillRect(kLeft, static_cast<int>(y), kWidth - kLeft - kRight, 1, kGrid);
    const std::string label = std::to_string(percent) + "%";
    // Digits are 7 * kText = 14 pixels tall, so 7 up centres the label on its grid line.
    drawing::drawText(chart, kLeft - 12 - drawing::textWidth(label, kText), static_cast<int>(y) - 7, label, kText,
                      kInk);
  }
  // One line per power of ten: a highLevel of 250 gives 1, 10 and 100.
  for (double level = 1.0; level <= axes.highLevel * 1.0001; level *= 10.0) {
    const float x = axes.x(level);
    chart.fillRect(static_cast<int>(x), kTop, 1, kHeight - kTop - kBottom, kGrid);
    const std::string label = std::to_string(static_cast<int>(level));
    drawing::drawText(chart, static_cast<int>(x) - drawing::textWidth(label, kText) / 2, kHeight - kBottom + 12, label,
                      kText, kInk);
  }
  chart.fillRect(kLeft, kTop, 2, kHeight - kTop - kBottom, kInk);
  chart.fillRect(kLeft, kHeight - kBottom, kWidth - kLeft - kRight, 2, kInk);
  drawing::drawText(chart, kLeft, 20, "PLAYER WIN RATE BY LEVEL", kText + 1, kInk);
  drawing::drawText(chart, kWidth / 2 - drawing::textWidth("LEVEL", kText) / 2, kHeight - 36, "LEVEL", kText, kInk);

  int line = 0;
  for (const auto& [mode, byLevel] : table) {
    // Colours repeat from the fifth mode on.
    const Rgb colour = kLines[line % std::size(kLines)];
    // Negative means no point yet; from level 1 up, x is at least kLeft.
    float lastX = -1.0f;
    float lastY = -1.0f;
    for (const auto& [level, cell] : byLevel) {
      const float x = axes.x(level);
      const float y = Axes::y(cell.winRate());
      if (lastX >= 0.0f) chart.fillCapsule(lastX, lastY, x, y, 2.0f, colour);
      chart.fillDisc(x, y, 5.0f, colour);
      lastX = x;
      lastY = y;
    }
    const int legendY = kTop + 10 + line * 24;
    chart.fillRect(kWidth - kRight - 170, legendY + 4, 24, 6, colour);
    drawing::drawText(chart, kWidth - kRight - 138, legendY, mode, kText, kInk);
    ++line;
  }
  return drawing::writePng(chart, path);
}

}  // namespace balance_report
