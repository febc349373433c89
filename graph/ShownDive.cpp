/*
 * Ties the selected dive and view window to the logbook generation they were chosen under.
 */
#include "graph/ShownDive.h"

namespace rq9 {

void ShownDive::Select(std::int32_t index) {
  generation_ = logbook_->Generation();
  selected_ = index;
  settings_.view = {};
}

GraphSettings& ShownDive::Settings() {
  // Without adopting the new generation here, a view set through the reference would stay hidden.
  if (!Current()) {
    generation_ = logbook_->Generation();
    selected_ = -1;
    settings_.view = {};
  }
  return settings_;
}

PaintedGraph ShownDive::Paint(Canvas& canvas) const {
  const DiveRecord* dive = SelectedDive();
  if (dive == nullptr) return {};
  if (Current()) return PaintDive(*logbook_, *dive, settings_, canvas);
  return {};
}

}  // namespace rq9
