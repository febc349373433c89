// The one in-memory logbook of the running program: the loaded image, the index of its dives,
// the selected dive and the dive graph's per-series settings and working state.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "logbook/Canvas.h"
#include "logbook/LogbookImage.h"

namespace rq9 {

enum GraphSeries : int { Depth = 0, Temp = 1, Ceil = 2, C1 = 3, C2 = 4, C3 = 5, SP = 6 };
inline constexpr int GRAPH_SERIES_COUNT = 7;
inline constexpr int SERIES_SLOT_COUNT = 10;
inline constexpr int MAX_DIVES = 200;

struct GraphPoint {
  double time = 0;
  double value = 0;
};

struct SeriesStyle {
  bool visible = false;
  TColor colour = 0;
  std::int32_t penWidth = 1;
};

// The dive graph's scan results for one series.
struct SeriesRange {
  std::uint32_t firstPosition = 0;  // 0: the series has no sample yet
  std::uint32_t lastPosition = 0;
  GraphPoint low;   // time of the first sample; minimum value
  GraphPoint high;  // time of the last sample in the window; maximum value
  GraphPoint last;  // time and value of the last sample in the window
  GraphPoint pen;   // the last point drawn
};

struct SeriesSlot {
  SeriesStyle style;
  SeriesRange range;
};

// First and last sample time the dive graph takes into account.
struct ViewWindow {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

struct PlotRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

class CLogbook {
 public:
  explicit CLogbook(Canvas& canvas);
  ~CLogbook();
  CLogbook(const CLogbook&) = delete;
  CLogbook& operator=(const CLogbook&) = delete;

  // Replaces everything with the image in the file. Never fails loudly: a file that cannot be
  // opened leaves the store empty; a shorter file fills only the beginning of the image (the
  // rest reads as zero); bytes past IMAGE_SIZE are not read.
  void Load(const std::filesystem::path& path);
  // Replaces everything with these bytes, as Load does with a file's contents.
  void LoadBytes(const std::uint8_t* data, std::size_t size);
  void Reset();
  // Counts Reset (and so every Load): tells a view that the image may have changed.
  std::uint64_t Generation() const { return generation_; }

  std::int32_t DiveCount() const { return count_; }
  // The dive at this index, or nullptr when the index is outside the list.
  const DiveRecord* DiveAt(std::int32_t index) const;
  std::int32_t SelectedIndex() const { return selected_; }
  // The selected dive, or nullptr when the selected index has no dive.
  const DiveRecord* SelectedDive() const { return DiveAt(selected_); }
  // Stores the index without a range check and resets the view window.
  void Select(std::int32_t index);

  // Sets both ends of the view window. (0, 0) is the whole dive: the first paint then sets the
  // end from the dive time. A later start moves the graph's time axis to begin there.
  void SetViewWindow(std::int32_t first, std::int32_t last);
  const ViewWindow& View() const { return view_; }
  ViewWindow& View() { return view_; }

  void SetSeriesStyle(GraphSeries series, bool visible, TColor colour, std::int32_t penWidth);
  bool SeriesVisible(GraphSeries series) const { return series_[series].style.visible; }
  TColor SeriesColour(GraphSeries series) const { return series_[series].style.colour; }
  std::int32_t SeriesPenWidth(GraphSeries series) const { return series_[series].style.penWidth; }
  void SetSeriesVisible(GraphSeries series, bool visible) { series_[series].style.visible = visible; }
  void ResetSeriesRanges();

  bool ShowGrid() const { return showGrid_; }
  void SetShowGrid(bool show) { showGrid_ = show; }

  // Draws the selected dive on the canvas.
  void PaintGraph();

  // Read access for the views, and the dive graph's working state.
  const LogbookImage& Image() const { return image_; }
  const std::uint8_t* ImageBytes() const { return image_.data(); }
  const SeriesSlot& Slot(int index) const { return series_[index]; }
  SeriesSlot& Slot(int index) { return series_[index]; }
  const SeriesRange& Range(GraphSeries series) const { return series_[series].range; }
  SeriesRange& Range(GraphSeries series) { return series_[series].range; }
  const PlotRect& Plot() const { return plot_; }
  PlotRect& Plot() { return plot_; }
  Canvas& Surface() { return canvas_; }

  // The decimal separator of real numbers written on the graph (the user's, set by the window).
  const std::string& DecimalSeparator() const { return decimalSeparator_; }
  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

 private:
  void IndexDives();

  Canvas& canvas_;
  std::array<DiveRecord, MAX_DIVES> dives_{};
  std::int32_t count_ = 0;
  std::int32_t selected_ = -1;
  LogbookImage image_{};
  std::array<SeriesSlot, SERIES_SLOT_COUNT> series_{};
  ViewWindow view_;
  PlotRect plot_;
  bool showGrid_ = true;
  std::uint64_t generation_ = 0;
  std::string decimalSeparator_ = ".";
};

}  // namespace rq9
