#include "render/HoursChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/TotalsText.h"

namespace rq9 {

namespace {

// The y axis: from 0 to top minutes, a tick every step minutes.
struct Axis {
  long long top = 0;
  long long step = 0;
};

inline constexpr int kMostTickSteps = 4;

// The smallest round step that reaches `minutes` in at most four steps: 1, 2, 5, 10, 15, 20 and
// 30 minutes, then 1, 2, 5 hours times a power of ten. An axis for nothing runs to one hour.
Axis AxisFor(long long minutes) {
  if (minutes <= 0) return Axis{60, 15};
  static constexpr std::array<long long, 7> kMinuteSteps = {1, 2, 5, 10, 15, 20, 30};
  auto reaches = [&](long long step) { return (minutes + step - 1) / step <= kMostTickSteps; };
  for (const long long step : kMinuteSteps) {
    if (reaches(step)) return Axis{(minutes + step - 1) / step * step, step};
  }
  for (long long decade = 60;; decade *= 10) {
    for (const long long factor : {1, 2, 5}) {
      const long long step = factor * decade;
      if (reaches(step)) return Axis{(minutes + step - 1) / step * step, step};
    }
  }
}

QString HoursText(long long seconds) { return QString::fromStdString(HoursMinutes(seconds)); }

}  // namespace

QColor HoursChartBarColour() { return QColor(0x3A, 0x6E, 0xB4); }

void DrawHoursPerYear(QPainter& painter, const QRectF& area, const LogbookTotals& totals, const QFont& font) {
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setFont(font);
  const QColor ink = painter.pen().color();
  const QFontMetricsF metrics(font, painter.device());
  if (totals.years.empty()) {
    painter.drawText(area, Qt::AlignCenter, QCoreApplication::translate("rq9::PrintedPages", "No dives"));
    painter.restore();
    return;
  }

  long long mostSeconds = 0;
  for (const auto& [year, t] : totals.years) mostSeconds = std::max(mostSeconds, t.closedCircuitSeconds);
  const Axis axis = AxisFor((mostSeconds + 59) / 60);

  // Room for the tick texts on the left, the bars' times above and the years under the plot.
  const qreal gap = metrics.height() / 3;
  qreal tickWidth = 0;
  for (long long m = 0; m <= axis.top; m += axis.step) {
    tickWidth = std::max(tickWidth, metrics.horizontalAdvance(HoursText(m * 60)));
  }
  // The last year's text may stand out past its slot by half its width.
  const qreal yearWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + gap;
  const QRectF plot =
      area.adjusted(tickWidth + 2 * gap, metrics.height() + gap, -yearWidth / 2, -(metrics.height() + gap));
  if (plot.width() <= 0 || plot.height() <= 0) {
    painter.restore();
    return;
  }
  const qreal topSeconds = static_cast<qreal>(axis.top) * 60;
  auto yOf = [&](long long seconds) {
    return plot.bottom() - plot.height() * static_cast<qreal>(seconds) / topSeconds;
  };

  // Ticks, their texts and light lines across.
  const qreal hairline = std::max<qreal>(1, metrics.height() / 16);
  QColor light = ink;
  light.setAlphaF(0.2f);
  for (long long m = 0; m <= axis.top; m += axis.step) {
    const qreal y = yOf(m * 60);
    painter.setPen(QPen(m == 0 ? ink : light, hairline));
    painter.drawLine(QPointF(plot.left() - gap, y), QPointF(plot.right(), y));
    painter.setPen(ink);
    const QRectF label(area.left(), y - metrics.height() / 2, tickWidth + gap / 2, metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, HoursText(m * 60));
  }
  painter.setPen(QPen(ink, hairline));
  painter.drawLine(plot.bottomLeft(), plot.topLeft());

  // One slot per year from the first to the last; a bar no wider than four lines of text.
  const int firstYear = totals.years.begin()->first;
  const int lastYear = totals.years.rbegin()->first;
  const int slotCount = lastYear - firstYear + 1;
  const qreal slotWidth = plot.width() / slotCount;
  const qreal barWidth = std::min(slotWidth * 0.6, metrics.height() * 4);
  // Years are labelled every `every` slots so that their texts do not run into each other, the
  // first and the last always (a label too near the last is left out).
  const int every = std::max(1, static_cast<int>(std::ceil(yearWidth / slotWidth)));
  painter.setPen(ink);
  for (int i = 0; i < slotCount; ++i) {
    const int year = firstYear + i;
    const qreal centre = plot.left() + slotWidth * (i + 0.5);
    if (year == lastYear || (i % every == 0 && slotCount - 1 - i >= every)) {
      const QRectF label(centre - yearWidth, plot.bottom() + gap, 2 * yearWidth, metrics.height());
      painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }
    const auto it = totals.years.find(year);
    if (it == totals.years.end()) continue;
    const long long seconds = it->second.closedCircuitSeconds;
    const qreal top = yOf(seconds);
    if (seconds > 0)
      painter.fillRect(QRectF(centre - barWidth / 2, top, barWidth, plot.bottom() - top), HoursChartBarColour());
    const QString time = HoursText(seconds);
    if (metrics.horizontalAdvance(time) <= slotWidth) {
      const QRectF label(centre - slotWidth / 2, top - gap - metrics.height(), slotWidth, metrics.height());
      painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, time);
    }
  }
  painter.restore();
}

}  // namespace rq9
