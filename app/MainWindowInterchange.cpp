// The Tools menu's exports for general-purpose dive-log programs: the selected dive or every
// dive of the open logbook as UDDF or as a Subsurface dive log, and the selected dive's profile
// as CSV.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <span>
#include <vector>

#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "app/StringGridView.h"
#include "app/SaveRefusal.h"
#include "app/StatusLine.h"
#include "render/FilePath.h"
#include "interchange/CsvExport.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"

namespace rq9 {

// One entry of the interchange exports: its menu action's name and text, what its save dialog
// offers and the writer it runs on the selected dive or on every dive.
struct InterchangeExport {
  const char* objectName;
  const char* text;
  void (MainWindow::*slot)();
  bool everyDive;
  const char* extension;
  const char* filter;
  ExportResult (*write)(const CLogbook& store, std::span<const int> diveIndices, const std::filesystem::path& path);
};

namespace {

using Path = std::filesystem::path;

constexpr const char* kUddfFilter = QT_TRANSLATE_NOOP("rq9::MainWindow", "UDDF dive log (*.uddf)");
constexpr const char* kSubsurfaceFilter = QT_TRANSLATE_NOOP("rq9::MainWindow", "Subsurface dive log (*.ssrf *.xml)");

ExportResult Uddf(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return rq9::WriteUddfFile(store, dives, path);
}
ExportResult Subsurface(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return rq9::WriteSubsurfaceFile(store, dives, path);
}
ExportResult Csv(const CLogbook& store, std::span<const int> dives, const Path& path) {
  return rq9::WriteCsvProfileFile(store, dives.front(), path);
}

// The entries in menu order; their texts are translated where they are shown.
const rq9::InterchangeExport kExports[] = {
    {"exportDiveUddfAction", QT_TRANSLATE_NOOP("rq9::MainWindow", "Export dive to UDDF..."),
     &MainWindow::ExportDiveToUddf, false, "uddf", kUddfFilter, Uddf},
    {"exportAllUddfAction", QT_TRANSLATE_NOOP("rq9::MainWindow", "Export all dives to UDDF..."),
     &MainWindow::ExportAllDivesToUddf, true, "uddf", kUddfFilter, Uddf},
    {"exportDiveSubsurfaceAction", QT_TRANSLATE_NOOP("rq9::MainWindow", "Export dive to Subsurface..."),
     &MainWindow::ExportDiveToSubsurface, false, "ssrf", kSubsurfaceFilter, Subsurface},
    {"exportAllSubsurfaceAction", QT_TRANSLATE_NOOP("rq9::MainWindow", "Export all dives to Subsurface..."),
     &MainWindow::ExportAllDivesToSubsurface, true, "ssrf", kSubsurfaceFilter, Subsurface},
    {"exportDiveCsvAction", QT_TRANSLATE_NOOP("rq9::MainWindow", "Export dive to CSV..."), &MainWindow::ExportDiveToCsv,
     false, "csv", QT_TRANSLATE_NOOP("rq9::MainWindow", "CSV profile (*.csv)"), Csv},
};

// The entry whose menu action runs `slot`.
const rq9::InterchangeExport& EntryOf(void (MainWindow::*slot)()) {
  return *std::find_if(std::begin(kExports), std::end(kExports), [&](const auto& e) { return e.slot == slot; });
}

}  // namespace

void MainWindow::CreateInterchangeMenu(QMenu& tools) {
  for (const rq9::InterchangeExport& e : kExports) {
    QAction* action = tools.addAction(tr(e.text));
    action->setObjectName(e.objectName);
    connect(action, &QAction::triggered, this, e.slot);
  }
}

bool MainWindow::HasDiveToActOn() {
  if (Shown().SelectedDive()) return true;
  const int highlighted = divesTable_->Row() - 1;
  if (highlighted >= 0 && highlighted < open_->Count()) {
    SelectPlace(highlighted);
    SelectionChanged();
    if (Shown().SelectedDive()) return true;
  }
  Ui().Inform(this, windowTitle(), tr("Select a dive first: double-click its row in the dives table."));
  return false;
}

std::optional<QString> MainWindow::AskInterchangePath(const QString& fileName, const QString& filter,
                                                      const QString& suffix) {
  rq9::FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = fileName;
  request.filter = filter;
  request.defaultSuffix = suffix;
  return AskSavePath(request);
}

std::optional<QString> MainWindow::AskSavePath(const rq9::FileDialogRequest& request) {
  rq9::FileDialogRequest checked = request;
  checked.refusal = [this](const QString& path) { return rq9::SaveRefusal(path, LogbookPath()); };
  const std::optional<QString> path = Ui().SaveFileName(this, checked);
  // The dialog has refused what may not be written; checked again as the last guard of the files.
  if (!path || !MayWriteOutput(*path)) return std::nullopt;
  return path;
}

bool MainWindow::MayWriteOutput(const QString& path) {
  const std::optional<QString> refusal = rq9::SaveRefusal(path, LogbookPath());
  if (!refusal) return true;
  Ui().Warn(this, windowTitle(), *refusal);
  return false;
}

QString MainWindow::ExportFileName(const QString& extension, bool everyDive) const {
  QString name = open_->Merged() ? OpenLogbookName() : QFileInfo(logbookPath_).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("logbook");
  if (!everyDive && shown_.SelectedDive()) name += QString(" dive %1").arg(shown_.SelectedDive()->DiveNumber());
  return name + "." + extension;
}

namespace {

// A written file is said in the status bar with `outcome`; a file that cannot be created is
// reported in a message box naming it.
void ReportResult(MainWindow& window, rq9::ExportResult result, const QString& path, const QString& outcome) {
  if (result == rq9::ExportResult::Written) window.Say(outcome);
  if (result == rq9::ExportResult::CannotCreate) {
    window.Ui().Warn(&window, window.windowTitle(),
                     MainWindow::tr("Cannot create the file %1").arg(QDir::toNativeSeparators(path)));
  }
}

// Every dive of several logbooks, in the order given, as the entry writes them.
rq9::ExportResult WriteEveryDive(const rq9::InterchangeExport& kind, std::span<const DiveRef> dives, const Path& path) {
  if (kind.write == Uddf) return rq9::WriteUddfFile(dives, path);
  return rq9::WriteSubsurfaceFile(dives, path);
}

QString ExportedSelected(const rq9::ShownDive& shown, const QString& path) {
  return rq9::ExportedDiveText(shown.SelectedDive()->DiveNumber(), path);
}

}  // namespace

void MainWindow::ExportInterchange(const rq9::InterchangeExport& kind) {
  std::vector<int> dives;
  if (kind.everyDive && open_->Merged()) {
    // Every dive of My dives: the list as the table shows it.
    if (open_->Count() == 0) {
      Ui().Inform(this, windowTitle(), tr("Open a logbook with dives first."));
      return;
    }
    const auto path = AskInterchangePath(ExportFileName(kind.extension, true), kind.filter, kind.extension);
    if (!path) return;
    ReportResult(*this, WriteEveryDive(kind, open_->Dives(), rq9::ToFilePath(*path)), *path,
                 rq9::ExportedDivesText(open_->Dives().size(), *path));
    return;
  }
  if (kind.everyDive) {
    dives = rq9::AllDiveIndices(Logbook());
    if (dives.empty()) {
      Ui().Inform(this, windowTitle(), tr("Open a logbook with dives first."));
      return;
    }
  } else {
    if (!HasDiveToActOn()) return;
    dives = {Shown().SelectedIndex()};
  }
  const auto path = AskInterchangePath(ExportFileName(kind.extension, kind.everyDive), tr(kind.filter), kind.extension);
  if (!path) return;
  ReportResult(*this, kind.write(kind.everyDive ? Logbook() : Shown().Logbook(), dives, rq9::ToFilePath(*path)), *path,
               kind.everyDive ? rq9::ExportedDivesText(dives.size(), *path) : ExportedSelected(Shown(), *path));
}

// The menu handlers each run their own entry of the table.
void MainWindow::ExportDiveToUddf() { ExportInterchange(EntryOf(&MainWindow::ExportDiveToUddf)); }
void MainWindow::ExportAllDivesToUddf() { ExportInterchange(EntryOf(&MainWindow::ExportAllDivesToUddf)); }
void MainWindow::ExportDiveToSubsurface() { ExportInterchange(EntryOf(&MainWindow::ExportDiveToSubsurface)); }
void MainWindow::ExportAllDivesToSubsurface() { ExportInterchange(EntryOf(&MainWindow::ExportAllDivesToSubsurface)); }
void MainWindow::ExportDiveToCsv() { ExportInterchange(EntryOf(&MainWindow::ExportDiveToCsv)); }

}  // namespace rq9
