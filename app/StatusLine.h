// The main window's status bar: the selected dive on the right, on every page, and one line for
// outcomes (exports, downloads, pictures, printing). The graph's read-out has a line of its own
// under the graph, so neither cuts the other short.
#pragma once

#include <QString>
#include <cstdint>

#include "graph/ShownDive.h"

class QLabel;
class QMainWindow;

namespace rq9 {

// "Dive 49   18/5/2024 10:12   45 m   62 min", or empty with no dive selected.
QString SelectedDiveText(const ShownDive& shown);

// "Exported dive 49 to /home/me/dive-49.uddf": what an export of one dive says when done.
QString ExportedDiveText(std::uint32_t diveNumber, const QString& path);
// "Exported 12 dives to /home/me/logbook.uddf": what an export of every dive says when done.
QString ExportedDivesText(std::size_t diveCount, const QString& path);

class StatusLine {
 public:
  // Adds its label to the window's status bar; `readout` is the graph page's read-out line, which
  // the page writes.
  StatusLine(QMainWindow& window, QLabel& readout);

  // Shows what happened, until the next outcome. Every outcome goes through here.
  void Say(const QString& text);
  // The selected dive's text, refreshed from the store, naming the file the dive is shown from
  // when not empty (My dives' newest download that holds it).
  void ShowDive(const ShownDive& shown, const QString& file);
  QString Outcome() const;
  QString Readout() const;
  QString Dive() const;

 private:
  QMainWindow& window_;
  QLabel& readout_;
  QLabel* dive_;
};

}  // namespace rq9
