// The diver's closed-circuit hours per calendar year as a bar chart, drawn with QPainter into a
// rectangle: for the logbook's summary page, the totals dialog and pictures alike.
//
// One slot per calendar year from the first year with a dive to the last; a year without dives
// between them is an empty slot (its year under it, no bar). Each year with dives has a bar as
// tall as its closed-circuit time, its time above it as H:MM and its year under it. The y axis
// runs from 0:00 to a round time with a few ticks (H:MM) and light lines across the plot. With no
// dives at all the rectangle holds only the words "No dives". Texts and axes are drawn in the
// painter's pen colour; nothing is drawn outside the rectangle.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

#include "analysis/LogbookTotals.h"

namespace rq9 {

// The bars' fill colour.
QColor HoursChartBarColour();

void DrawHoursPerYear(QPainter& painter, const QRectF& area, const LogbookTotals& totals, const QFont& font);

}  // namespace rq9
