#include "app/ExportActions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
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
  ExportResult (*write)(std::span<const DiveRef> dives, const std::filesystem::path& path);
};

namespace {

using Path = std::filesystem::path;

constexpr const char* kUddfFilter = QT_TRANSLATE_NOOP("rq9::ExportActions", "UDDF dive log (*.uddf)");
constexpr const char* kSubsurfaceFilter = QT_TRANSLATE_NOOP("rq9::ExportActions", "Subsurface dive log (*.ssrf *.xml)");

ExportResult Uddf(std::span<const DiveRef> dives, const Path& path) { return WriteUddfFile(dives, path); }
ExportResult Subsurface(std::span<const DiveRef> dives, const Path& path) { return WriteSubsurfaceFile(dives, path); }
// The profile of one dive: the first given.
ExportResult Csv(std::span<const DiveRef> dives, const Path& path) {
  return WriteCsvProfileFile(*dives.front().store, dives.front().index, path);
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
  const std::optional<QString> path = AskPath(QStringLiteral("logbook.txt"), QString(), QStringLiteral("txt"));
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
  const std::optional<QString> path =
      AskPath(FileName("png"), tr("PNG picture (*.png);;SVG picture (*.svg)"), QStringLiteral("png"));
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
  std::vector<DiveRef> dives;
  if (kind.everyDive) {
    // Every dive open, one file's or My dives', as the table lists them.
    dives = window_.Open().Dives();
    if (dives.empty()) {
      window_.Ui().Inform(&window_, window_.windowTitle(), tr("Open a logbook with dives first."));
      return;
    }
  } else {
    if (!window_.HasDiveToActOn()) return;
    dives = {DiveRef{&window_.Shown().Logbook(), window_.Shown().SelectedIndex()}};
  }
  const auto path = AskPath(FileName(kind.extension, kind.everyDive), tr(kind.filter), kind.extension);
  if (!path) return;
  Report(kind.write(dives, ToFilePath(*path)), *path,
         kind.everyDive ? ExportedDivesText(dives.size(), *path)
                        : ExportedDiveText(dives.front().Record().DiveNumber(), *path));
}

}  // namespace rq9
