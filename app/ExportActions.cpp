#include "app/ExportActions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "app/GraphPage.h"
#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "app/SaveRefusal.h"
#include "app/StatusLine.h"
#include "interchange/CsvExport.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"
#include "render/FilePath.h"
#include "render/GraphPicture.h"

namespace rq9 {

// One entry of the interchange exports: its menu action's name and text, what its save dialog
// offers and the writer it runs on the selected dive or on every dive.
struct InterchangeExport {
  const char* objectName;
  const char* text;
  bool everyDive;
  const char* extension;
  const char* filter;
  ExportResult (*write)(const CLogbook& store, std::span<const int> diveIndices, const std::filesystem::path& path);
};

namespace {

using Path = std::filesystem::path;

constexpr const char* kUddfFilter = QT_TRANSLATE_NOOP("rq9::ExportActions", "UDDF dive log (*.uddf)");
constexpr const char* kSubsurfaceFilter = QT_TRANSLATE_NOOP("rq9::ExportActions", "Subsurface dive log (*.ssrf *.xml)");

ExportResult Uddf(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return WriteUddfFile(store, dives, path);
}
ExportResult Subsurface(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return WriteSubsurfaceFile(store, dives, path);
}
ExportResult Csv(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return WriteCsvProfileFile(store, dives.front(), path);
}

// The entries in menu order; their texts are translated where they are shown.
const InterchangeExport kExports[] = {
    {"exportDiveUddfAction", QT_TRANSLATE_NOOP("rq9::ExportActions", "Export dive to UDDF..."), false, "uddf",
     kUddfFilter, Uddf},
    {"exportAllUddfAction", QT_TRANSLATE_NOOP("rq9::ExportActions", "Export all dives to UDDF..."), true, "uddf",
     kUddfFilter, Uddf},
    {"exportDiveSubsurfaceAction", QT_TRANSLATE_NOOP("rq9::ExportActions", "Export dive to Subsurface..."), false,
     "ssrf", kSubsurfaceFilter, Subsurface},
    {"exportAllSubsurfaceAction", QT_TRANSLATE_NOOP("rq9::ExportActions", "Export all dives to Subsurface..."), true,
     "ssrf", kSubsurfaceFilter, Subsurface},
    {"exportDiveCsvAction", QT_TRANSLATE_NOOP("rq9::ExportActions", "Export dive to CSV..."), false, "csv",
     QT_TRANSLATE_NOOP("rq9::ExportActions", "CSV profile (*.csv)"), Csv},
};

// Every dive of several logbooks, in the order given, as the entry writes them.
ExportResult WriteEveryDive(const InterchangeExport& kind, std::span<const DiveRef> dives, const Path& path) {
  if (kind.write == Uddf) return WriteUddfFile(dives, path);
  return WriteSubsurfaceFile(dives, path);
}

}  // namespace

ExportActions::ExportActions(MainWindow& window) : QObject(&window), window_(window) {}

void ExportActions::AddInterchangeActions(QMenu& tools) {
  for (const InterchangeExport& e : kExports) {
    QAction* action = tools.addAction(tr(e.text));
    action->setObjectName(e.objectName);
    connect(action, &QAction::triggered, this, [this, &e] { Export(e); });
  }
}

void ExportActions::ExportDiveText() {
  // Said before asking for a file that would not be written.
  if (!window_.HasDiveToActOn()) return;
  FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = "logbook.txt";
  request.defaultSuffix = "txt";
  const std::optional<QString> path = AskSavePath(window_.Ui(), window_, request, window_.LogbookPath());
  if (!path) return;
  const ShownDive& shown = window_.Shown();
  if (WriteDiveTextFile(shown.Logbook(), shown.SelectedDive(), ToFilePath(*path)) == ExportResult::CannotCreate) {
    window_.Ui().Warn(&window_, kProgramName, tr("Cannot create the file %1").arg(QDir::toNativeSeparators(*path)));
    return;
  }
  window_.Say(ExportedDiveText(shown.SelectedDive()->DiveNumber(), *path));
}

void ExportActions::SaveGraphPicture() {
  if (!window_.HasDiveToActOn()) return;
  FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = FileName("png");
  request.filter = tr("PNG picture (*.png);;SVG picture (*.svg)");
  request.defaultSuffix = "png";
  const std::optional<QString> path = AskSavePath(window_.Ui(), window_, request, window_.LogbookPath());
  if (!path) return;
  // The graph as the page shows it: its size and its view window.
  const QSize shownSize = window_.Page().GraphSize();
  const QSize size = shownSize.isEmpty() ? QSize(GRAPH_WIDTH, GRAPH_HEIGHT) : shownSize;
  QString error;
  if (!rq9::SaveGraphPicture(window_.Shown(), size, *path, &error)) {
    window_.Ui().Warn(&window_, kProgramName,
                      tr("Cannot write the picture %1: %2").arg(QDir::toNativeSeparators(*path), error));
    return;
  }
  window_.Say(tr("Saved the graph of dive %1 to %2")
                  .arg(window_.Shown().SelectedDive()->DiveNumber())
                  .arg(QDir::toNativeSeparators(*path)));
}

std::optional<QString> ExportActions::AskPath(const QString& fileName, const QString& filter, const QString& suffix) {
  FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = fileName;
  request.filter = filter;
  request.defaultSuffix = suffix;
  return AskSavePath(window_.Ui(), window_, request, window_.LogbookPath());
}

QString ExportActions::FileName(const QString& extension, bool everyDive) const {
  QString name =
      window_.Open().Merged() ? window_.OpenLogbookName() : QFileInfo(window_.LogbookPath()).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("logbook");
  const DiveRecord* dive = window_.Shown().SelectedDive();
  if (!everyDive && dive) name += QString(" dive %1").arg(dive->DiveNumber());
  return name + "." + extension;
}

void ExportActions::Report(ExportResult result, const QString& path, const QString& outcome) {
  if (result == ExportResult::Written) window_.Say(outcome);
  if (result == ExportResult::CannotCreate) {
    window_.Ui().Warn(&window_, window_.windowTitle(),
                      tr("Cannot create the file %1").arg(QDir::toNativeSeparators(path)));
  }
}

void ExportActions::Export(const InterchangeExport& kind) {
  OpenDives& open = window_.Open();
  if (kind.everyDive && open.Merged()) {
    // Every dive of My dives: the list as the table shows it.
    if (open.Count() == 0) {
      window_.Ui().Inform(&window_, window_.windowTitle(), tr("Open a logbook with dives first."));
      return;
    }
    const auto path = AskPath(FileName(kind.extension, true), tr(kind.filter), kind.extension);
    if (!path) return;
    Report(WriteEveryDive(kind, open.Dives(), ToFilePath(*path)), *path, ExportedDivesText(open.Dives().size(), *path));
    return;
  }
  std::vector<int> dives;
  if (kind.everyDive) {
    dives = AllDiveIndices(window_.Logbook());
    if (dives.empty()) {
      window_.Ui().Inform(&window_, window_.windowTitle(), tr("Open a logbook with dives first."));
      return;
    }
  } else {
    if (!window_.HasDiveToActOn()) return;
    dives = {window_.Shown().SelectedIndex()};
  }
  const auto path = AskPath(FileName(kind.extension, kind.everyDive), tr(kind.filter), kind.extension);
  if (!path) return;
  const ShownDive& shown = window_.Shown();
  const CLogbook& store = kind.everyDive ? window_.Logbook() : shown.Logbook();
  Report(kind.write(store, dives, ToFilePath(*path)), *path,
         kind.everyDive ? ExportedDivesText(dives.size(), *path)
                        : ExportedDiveText(shown.SelectedDive()->DiveNumber(), *path));
}

}  // namespace rq9
