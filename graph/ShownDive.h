// The dive a view shows of a logbook and how it draws the dive's graph: the selection and the
// graph settings of the window, a picture, a printed page or the command line, kept apart from
// the logbook, which they only read.
#pragma once

#include <cstdint>
#include <string>

#include "logbook/CLogbook.h"
#include "graph/DivePainter.h"

namespace rq9 {

class ShownDive {
 public:
  explicit ShownDive(const CLogbook& logbook) : logbook_(&logbook), generation_(logbook.Generation()) {}

  const CLogbook& Logbook() const { return *logbook_; }

  // Stores the index without a range check and shows the whole dive. A new load of the logbook
  // ends the selection (none, whole dive) until the next Select.
  void Select(std::int32_t index);
  // Shows the dive at this index of another logbook from now on (among several logbooks shown as
  // one, the one that holds the dive); `logbook` must outlive the selection.
  void Select(const CLogbook& logbook, std::int32_t index) {
    logbook_ = &logbook;
    Select(index);
  }
  std::int32_t SelectedIndex() const { return Current() ? selected_ : -1; }
  // The selected dive, or nullptr when the selected index has no dive.
  const DiveRecord* SelectedDive() const { return logbook_->DiveAt(SelectedIndex()); }

  void SetViewWindow(std::int32_t first, std::int32_t last) { Settings().view = {first, last}; }
  ViewWindow View() const { return Current() ? settings_.view : ViewWindow{}; }

  GraphSettings& Settings();
  const GraphSettings& Settings() const { return settings_; }
  void SetSeriesVisible(GraphSeries series, bool visible) { settings_.Style(series).visible = visible; }
  bool SeriesVisible(GraphSeries series) const { return settings_.Visible(series); }
  TColor SeriesColour(GraphSeries series) const { return settings_.Colour(series); }
  bool ShowGrid() const { return settings_.showGrid; }
  void SetShowGrid(bool show) { settings_.showGrid = show; }
  const std::string& DecimalSeparator() const { return settings_.decimalSeparator; }
  void SetDecimalSeparator(std::string separator) { settings_.decimalSeparator = std::move(separator); }

  // Draws the selected dive on the canvas; nothing (and no curves) with no dive selected.
  PaintedGraph Paint(Canvas& canvas) const;

 private:
  bool Current() const { return generation_ == logbook_->Generation(); }

  const CLogbook* logbook_;
  std::uint64_t generation_;
  std::int32_t selected_ = -1;
  GraphSettings settings_;
};

}  // namespace rq9
