// The window's exports of dives: the Tools menu's UDDF, Subsurface and CSV exports of the
// selected dive or of every dive open, the graph page's "Export data..." (the selected dive's
// samples as text) and File, "Save graph as picture...". Each asks for its file through the one
// save dialog that refuses what may not be written, and says in the status line what it wrote.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "interchange/DiveText.h"

class QMenu;

namespace rq9 {

class MainWindow;
struct InterchangeExport;

class ExportActions : public QObject {
  Q_OBJECT
 public:
  // Acts on the dives `window` shows, which must outlive it.
  explicit ExportActions(MainWindow& window);

  // The interchange exports, added to the Tools menu in their order.
  void AddInterchangeActions(QMenu& tools);

 public slots:
  void ExportDiveText();
  void SaveGraphPicture();

 private:
  // One interchange export: the dialog, the writer, the report.
  void Export(const InterchangeExport& kind);
  // The save dialog of an export, in the working folder: the chosen path, or none when cancelled.
  std::optional<QString> AskPath(const QString& fileName, const QString& filter, const QString& suffix);
  // A default file name that carries the open logbook's name and the selected dive
  // ("demo-logbook dive 49.uddf"), or the logbook's name alone for every dive.
  QString FileName(const QString& extension, bool everyDive = false) const;
  // A written file is said in the status bar with `outcome`; a file that cannot be created is
  // reported in a message box naming it.
  void Report(ExportResult result, const QString& path, const QString& outcome);

  MainWindow& window_;
};

}  // namespace rq9
