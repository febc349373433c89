// The main window's files: opening a logbook the user names (command line, drop, recent list),
// the title, warnings and status line after opening, the recent-logbooks menu, and the
// status-bar line every outcome goes through.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "dialogs/CellHealthDialog.h"
#include "app/MainWindow.h"
#include "dialogs/WidgetNames.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "render/FilePath.h"

namespace {

// A local file the drag carries, or empty.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

}  // namespace

namespace rq9 {

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenNamedLogbook(path);
}

void MainWindow::Say(const QString& outcome) { status_->Say(outcome); }

void MainWindow::FillRecentMenu() {
  recentLogbooksMenu_->clear();
  const QStringList paths = recent_->Paths();
  for (const QString& path : paths) {
    QAction* action = recentLogbooksMenu_->addAction(QDir::toNativeSeparators(path));
    connect(action, &QAction::triggered, this, [this, path] { OpenNamedLogbook(path); });
  }
  recentLogbooksMenu_->setEnabled(!paths.isEmpty());
}

bool MainWindow::OpenNamedLogbook(const QString& path) {
  if (!QFileInfo::exists(path)) {
    const bool listed = recent_->Paths().contains(QFileInfo(path).absoluteFilePath());
    recent_->Remove(QFileInfo(path).absoluteFilePath());
    FillRecentMenu();
    ui_->Warn(
        this, kProgramName,
        tr("The logbook %1 is not there.%2")
            .arg(QDir::toNativeSeparators(path), listed ? tr(" It is taken off the recent logbooks.") : QString()));
    return false;
  }
  if (RefusedAsNoLogbook(path)) return false;
  OpenLogbook(path);
  return true;
}

bool MainWindow::RefusedAsNoLogbook(const QString& path) {
  const QFileInfo file(path);
  // A file that is not there is left to the loader, which opens an empty logbook.
  if (!file.exists()) return false;
  const std::optional<QString> notImage = rq9::NotALogbookImage(file);
  if (!notImage) return false;
  // Never listed as a logbook again.
  recent_->Remove(file.absoluteFilePath());
  FillRecentMenu();
  ui_->Warn(this, kProgramName, *notImage);
  return true;
}

void MainWindow::ShowOpenedLogbook(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    logbookPath_.clear();
    setWindowTitle(kProgramName);
    return;
  }
  logbookPath_ = file.absoluteFilePath();
  setWindowTitle(file.fileName() + QString::fromUtf8(" \u2014 ") + kProgramName);
  // Only logbook images get this far (RefusedAsNoLogbook), so the recent list keeps logbooks.
  recent_->Add(logbookPath_);
  FillRecentMenu();
  const int dives = Logbook().DiveCount();
  if (dives == 0) ui_->Warn(this, kProgramName, tr("%1 holds no dives.").arg(file.fileName()));
  // What the user opened: "demo-logbook.bin: 12 dives".
  Say((dives == 1 ? tr("%1: %2 dive") : tr("%1: %2 dives")).arg(file.fileName()).arg(dives));
}

}  // namespace rq9
