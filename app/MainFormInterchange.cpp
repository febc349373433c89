// The Tools menu's exports for general-purpose dive-log programs: the selected dive or every
// dive of the open logbook as UDDF or as a Subsurface dive log, and the selected dive's profile
// as CSV.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <filesystem>
#include <vector>

#include "app/MainFormSrc.h"
#include "app/StatusLine.h"
#include "logbook/SafeOutput.h"
#include "views/CsvExport.h"
#include "views/SubsurfaceExport.h"
#include "views/UddfExport.h"

namespace {

// Passes the name as UTF-16, so std::filesystem converts it to the platform's own form and a name
// outside the local code page, such as a Cyrillic one, stays whole.
std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// Shared by the two Subsurface exports. The suffix they pass along, ssrf, is the first of the two
// patterns.
const QString kSubsurfaceFilter = QStringLiteral("Subsurface dive log (*.ssrf *.xml)");

}  // namespace

// Needs Operations1 to exist: CreateMenu calls this right after adding the separator N3, so the
// exports follow that line in the order they are added here.
void TForm1::CreateInterchangeMenu() {
  ExportDiveUddf1 = Operations1->addAction("Export dive to UDDF...");
  ExportDiveUddf1->setObjectName("ExportDiveUddf1");
  ExportAllUddf1 = Operations1->addAction("Export all dives to UDDF...");
  ExportAllUddf1->setObjectName("ExportAllUddf1");
  ExportDiveSubsurface1 = Operations1->addAction("Export dive to Subsurface...");
  ExportDiveSubsurface1->setObjectName("ExportDiveSubsurface1");
  ExportAllSubsurface1 = Operations1->addAction("Export all dives to Subsurface...");
  ExportAllSubsurface1->setObjectName("ExportAllSubsurface1");
  ExportDiveCsv1 = Operations1->addAction("Export dive to CSV...");
  ExportDiveCsv1->setObjectName("ExportDiveCsv1");
  connect(ExportDiveUddf1, &QAction::triggered, this, &TForm1::ExportDiveUddf1Click);
  connect(ExportAllUddf1, &QAction::triggered, this, &TForm1::ExportAllUddf1Click);
  connect(ExportDiveSubsurface1, &QAction::triggered, this, &TForm1::ExportDiveSubsurface1Click);
  connect(ExportAllSubsurface1, &QAction::triggered, this, &TForm1::ExportAllSubsurface1Click);
  connect(ExportDiveCsv1, &QAction::triggered, this, &TForm1::ExportDiveCsv1Click);
}

// Guards the handlers that go on to dereference SelectedDive(). The user has been told by the time
// it returns false, so a caller just returns.
bool TForm1::HasSelectedDive() {
  if (Logbook().SelectedDive()) return true;
  Ui().Inform(this, windowTitle(), "Select a dive first: double-click its row in the dives table.");
  return false;
}

// Builds the request and leaves the asking to AskSavePath, so a path returned from here has also
// passed MayWriteOutput.
std::optional<QString> TForm1::AskInterchangePath(const QString& fileName, const QString& filter, const QString& suffix) {
  rq9::FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = fileName;
  request.filter = filter;
  request.defaultSuffix = suffix;
  return AskSavePath(request);
}

// An empty result means that the user cancelled or that the path was refused. MayWriteOutput has
// already shown the reason for a refusal, so callers stop without a message of their own.
std::optional<QString> TForm1::AskSavePath(const rq9::FileDialogRequest& request) {
  const std::optional<QString> path = Ui().SaveFileName(this, request);
  if (!path || !MayWriteOutput(*path)) return std::nullopt;
  return path;
}

// Keeps an export from being written over the open logbook, which is passed as an input the output
// must not touch. With no logbook path the list of inputs stays empty. OutputRefusal answers with
// a reason, so no value means the file may be written.
bool TForm1::MayWriteOutput(const QString& path) {
  std::vector<std::filesystem::path> inputs;
  if (!LogbookPath().isEmpty()) inputs.push_back(NativePath(LogbookPath()));
  const auto refusal = rq9::OutputRefusal(NativePath(path), {.inputs = inputs});
  if (!refusal) return true;
  // The reason names the path in UTF-8; the user sees it as the platform writes paths.
  QString text = QString::fromStdString(*refusal);
  // Swaps the path only where it opens the text and keeps the rest as it is: on Windows a leading
  // C:/logs/a.uddf becomes C:\logs\a.uddf.
  if (text.startsWith(path)) text = QDir::toNativeSeparators(path) + text.mid(path.size());
  Ui().Warn(this, windowTitle(), text);
  return false;
}

// Proposes a name from the logbook's. With trip.may.bin open and dive 12 selected, "uddf" gives
// "trip.may dive 12.uddf", and "trip.may.uddf" for all dives, since completeBaseName drops just
// the last suffix. Without a logbook path the name starts with "logbook".
QString TForm1::ExportFileName(const QString& extension, bool everyDive) const {
  QString name = QFileInfo(logbookPath_).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("logbook");
  if (!everyDive && Logbook_->SelectedDive()) name += QString(" dive %1").arg(Logbook_->SelectedDive()->DiveNumber());
  return name + "." + extension;
}

namespace {

// A written file is said in the status bar with `outcome`; a file that cannot be created is
// reported in a message box naming it.
void ReportResult(TForm1& form, rq9::ExportResult result, const QString& path, const QString& outcome) {
  if (result == rq9::ExportResult::Written) form.Say(outcome);
  if (result == rq9::ExportResult::CannotCreate) {
    form.Ui().Warn(&form, form.windowTitle(), QString("Cannot create the file %1").arg(QDir::toNativeSeparators(path)));
  }
}

// Needs a selected dive, which the handlers make sure of with HasSelectedDive. The text is built
// as an argument of ReportResult, so also when the write fails; it is then not shown.
QString ExportedSelected(const rq9::CLogbook& store, const QString& path) {
  return rq9::ExportedDiveText(store.SelectedDive()->DiveNumber(), path);
}

}  // namespace

void TForm1::ExportDiveUddf1Click() {
  if (!HasSelectedDive()) return;
  const auto path = AskInterchangePath(ExportFileName("uddf"), "UDDF dive log (*.uddf)", "uddf");
  if (!path) return;
  // The writer takes a list of indices, so one dive goes in as a span of length 1 over this local,
  // which lives until the call is done.
  const int index = Logbook().SelectedIndex();
  ReportResult(*this, rq9::WriteUddfFile(Logbook(), std::span<const int>(&index, 1), NativePath(*path)), *path,
               ExportedSelected(Logbook(), *path));
}

void TForm1::ExportAllUddf1Click() {
  // One list serves the test for dives, the export and the count in the message. The test comes
  // before the dialog, so nobody picks a name for an export without dives.
  const std::vector<int> dives = rq9::AllDiveIndices(Logbook());
  if (dives.empty()) {
    Ui().Inform(this, windowTitle(), "Open a logbook with dives first.");
    return;
  }
  const auto path = AskInterchangePath(ExportFileName("uddf", true), "UDDF dive log (*.uddf)", "uddf");
  if (!path) return;
  ReportResult(*this, rq9::WriteUddfFile(Logbook(), dives, NativePath(*path)), *path,
               rq9::ExportedDivesText(dives.size(), *path));
}

void TForm1::ExportDiveSubsurface1Click() {
  if (!HasSelectedDive()) return;
  const auto path = AskInterchangePath(ExportFileName("ssrf"), kSubsurfaceFilter, "ssrf");
  if (!path) return;
  // As for UDDF, a span of one index over a local variable.
  const int index = Logbook().SelectedIndex();
  ReportResult(*this, rq9::WriteSubsurfaceFile(Logbook(), std::span<const int>(&index, 1), NativePath(*path)), *path,
               ExportedSelected(Logbook(), *path));
}

void TForm1::ExportAllSubsurface1Click() {
  // Collected before the dialog for the same reasons as in the UDDF export of all dives.
  const std::vector<int> dives = rq9::AllDiveIndices(Logbook());
  if (dives.empty()) {
    Ui().Inform(this, windowTitle(), "Open a logbook with dives first.");
    return;
  }
  const auto path = AskInterchangePath(ExportFileName("ssrf", true), kSubsurfaceFilter, "ssrf");
  if (!path) return;
  ReportResult(*this, rq9::WriteSubsurfaceFile(Logbook(), dives, NativePath(*path)), *path,
               rq9::ExportedDivesText(dives.size(), *path));
}

void TForm1::ExportDiveCsv1Click() {
  if (!HasSelectedDive()) return;
  const auto path = AskInterchangePath(ExportFileName("csv"), "CSV profile (*.csv)", "csv");
  if (!path) return;
  // A CSV profile holds a single dive, so this writer takes the index itself and not a span.
  ReportResult(*this, rq9::WriteCsvProfileFile(Logbook(), Logbook().SelectedIndex(), NativePath(*path)), *path,
               ExportedSelected(Logbook(), *path));
}
