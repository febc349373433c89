// The main window's files: opening a logbook the user names (command line, drop, recent list),
// the title and warnings after opening, the recent-logbooks menu, the graph saved as a picture
// or printed, and the status-bar line every outcome goes through.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "app/CellHealthDialog.h"
#include "app/DivePrint.h"
#include "app/GraphArea.h"
#include "render/GraphPicture.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "files/AtomicFile.h"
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

bool RunPrintDialog(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace rq9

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

void MainWindow::SaveGraphPicture() {
  if (!HasSelectedDive()) return;
  rq9::FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = ExportFileName("png");
  request.filter = "PNG picture (*.png);;SVG picture (*.svg)";
  request.defaultSuffix = "png";
  const std::optional<QString> path = AskSavePath(request);
  if (!path) return;
  // The graph as the page shows it: its size and its view window.
  const QSize size = graphArea_->size().isEmpty() ? QSize(rq9::GRAPH_WIDTH, rq9::GRAPH_HEIGHT) : graphArea_->size();
  QString error;
  if (!rq9::SaveGraphPicture(shown_, size, *path, &error)) {
    ui_->Warn(this, kProgramName,
              QString("Cannot write the picture %1: %2").arg(QDir::toNativeSeparators(*path), error));
    return;
  }
  Say(QString("Saved the graph of dive %1 to %2")
          .arg(shown_.SelectedDive()->DiveNumber())
          .arg(QDir::toNativeSeparators(*path)));
}

void MainWindow::PrintDive() {
  if (!HasSelectedDive()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString("Dive %1").arg(shown_.SelectedDive()->DiveNumber()));
  // A PDF file is a save like any other: a file no save may write is refused first, then an
  // existing one is asked about (the print dialog does not ask); either way the print dialog
  // opens again at the file, for another name.
  QString file;
  while (true) {
    if (!AskPrinter || !AskPrinter(printer)) return;
    file = printer.outputFileName();
    if (file.isEmpty()) break;
    if (!MayWriteOutput(file)) continue;
    if (QFileInfo::exists(file) && !ui_->AskReplace(this, kProgramName, file)) continue;
    break;
  }
  const QString number = QString::number(shown_.SelectedDive()->DiveNumber());
  if (file.isEmpty()) {
    if (!rq9::PrintDive(printer, shown_, QFileInfo(logbookPath_).fileName())) {
      ui_->Warn(this, kProgramName, QString("Dive %1 could not be printed.").arg(number));
      return;
    }
    Say(QString("Printed dive %1").arg(number));
    return;
  }
  // The PDF file is written through the one atomic writer: the page goes to a file of its own
  // first and then replaces the named one whole.
  QTemporaryFile page;
  if (!page.open()) {
    ui_->Warn(this, kProgramName, QString("Dive %1 could not be printed.").arg(number));
    return;
  }
  page.close();
  printer.setOutputFileName(page.fileName());
  const bool printed = rq9::PrintDive(printer, shown_, QFileInfo(logbookPath_).fileName());
  printer.setOutputFileName(file);
  std::string why;
  if (!printed || !page.open()) {
    ui_->Warn(this, kProgramName, QString("Dive %1 could not be printed.").arg(number));
    return;
  }
  const QByteArray bytes = page.readAll();
  if (!rq9::WriteFileAtomically(rq9::ToFilePath(file),
                                {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())},
                                &why)) {
    ui_->Warn(this, kProgramName, QString::fromStdString(why));
    return;
  }
  Say(QString("Printed dive %1 to %2").arg(number, QDir::toNativeSeparators(file)));
}

void MainWindow::LogbookDownloaded(const QString& path) {
  Say(QString("Downloaded the logbook to %1").arg(QDir::toNativeSeparators(path)));
}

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
  if (!QFileInfo(path).isFile()) {
    const bool listed = recent_->Paths().contains(QFileInfo(path).absoluteFilePath());
    recent_->Remove(QFileInfo(path).absoluteFilePath());
    FillRecentMenu();
    ui_->Warn(this, kProgramName,
              QString("The logbook %1 is not there.%2")
                  .arg(QDir::toNativeSeparators(path), listed ? " It is taken off the recent logbooks." : ""));
    return false;
  }
  if (RefusedAsNoLogbook(path)) return false;
  OpenLogbookFile(*this, path);
  SayOpened();
  return true;
}

bool MainWindow::RefusedAsNoLogbook(const QString& path) {
  const QFileInfo file(path);
  // A file that cannot be read is left to the loader, which opens an empty logbook.
  if (!file.isFile() || file.size() == qint64(rq9::IMAGE_SIZE)) return false;
  // Never listed as a logbook again.
  recent_->Remove(file.absoluteFilePath());
  FillRecentMenu();
  ui_->Warn(this, kProgramName,
            QString("%1 is %2 bytes; a logbook image is %3 bytes")
                .arg(file.fileName(), QLocale().toString(file.size()), QLocale().toString(qint64(rq9::IMAGE_SIZE))));
  return true;
}

void MainWindow::SayOpened() {
  if (logbookPath_.isEmpty()) return;
  const int dives = Logbook_->DiveCount();
  Say(QString("%1: %2 %3").arg(QFileInfo(logbookPath_).fileName()).arg(dives).arg(dives == 1 ? "dive" : "dives"));
}

void MainWindow::LogbookOpened(const QString& path) {
  const QFileInfo file(path);
  SelectionChanged();
  // The cell health dialog, when open, shows the logbook now open.
  if (cellHealthDialog_->isVisible()) cellHealthDialog_->Refresh(decimalSeparator_);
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
  if (Logbook_->DiveCount() == 0) {
    ui_->Warn(this, kProgramName, QString("%1 holds no dives.").arg(file.fileName()));
  }
}
