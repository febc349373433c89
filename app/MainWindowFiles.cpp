// The main window's files: opening a logbook the user names (command line, drop, recent list),
// the title and warnings after opening, the recent-logbooks menu, the graph saved as a picture
// or printed, and the status-bar line every outcome goes through.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "dialogs/CellHealthDialog.h"
#include "app/DivePrint.h"
#include "app/GraphArea.h"
#include "render/GraphPicture.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "dialogs/WidgetNames.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "files/AtomicFile.h"
#include "render/FilePath.h"
#include "render/PageLayout.h"
#include "render/PrintedLogbook.h"
#include "logbook/DiveList.h"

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

std::optional<QString> AskDiverNameInDialog(QWidget* owner, const QString& remembered) {
  bool ok = false;
  const QString name =
      QInputDialog::getText(owner, QStringLiteral("Print logbook"),
                            QStringLiteral("The diver's name, printed on the summary page (may be left empty):"),
                            QLineEdit::Normal, remembered, &ok);
  if (!ok) return std::nullopt;
  return name;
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

std::optional<QString> MainWindow::AskPrintTarget(QPrinter& printer) {
  // A PDF file is a save like any other: a file no save may write is refused first, then an
  // existing one is asked about (the print dialog does not ask); either way the print dialog
  // opens again at the file, for another name. The dialog opens on the one page layout of every
  // print, whatever margins the printer gives by default.
  rq9::UsePrintMargins(printer);
  while (true) {
    if (!AskPrinter || !AskPrinter(printer)) return std::nullopt;
    const QString file = printer.outputFileName();
    if (file.isEmpty()) return file;
    if (!MayWriteOutput(file)) continue;
    if (QFileInfo::exists(file) && !ui_->AskReplace(this, kProgramName, file)) continue;
    return file;
  }
}

bool MainWindow::PrintTo(QPrinter& printer, const QString& file, const std::function<bool(QPrinter&)>& print,
                         const QString& failure) {
  if (file.isEmpty()) {
    if (print(printer)) return true;
    ui_->Warn(this, kProgramName, failure);
    return false;
  }
  // The PDF file is written through the one atomic writer: the pages go to a file of their own
  // first and then replace the named one whole.
  QTemporaryFile pages;
  if (!pages.open()) {
    ui_->Warn(this, kProgramName, failure);
    return false;
  }
  pages.close();
  printer.setOutputFileName(pages.fileName());
  const bool printed = print(printer);
  printer.setOutputFileName(file);
  if (!printed || !pages.open()) {
    ui_->Warn(this, kProgramName, failure);
    return false;
  }
  const QByteArray bytes = pages.readAll();
  std::string why;
  if (!rq9::WriteFileAtomically(rq9::ToFilePath(file),
                                {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())},
                                &why)) {
    ui_->Warn(this, kProgramName, QString::fromStdString(why));
    return false;
  }
  return true;
}

void MainWindow::PrintDive() {
  if (!HasSelectedDive()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString("Dive %1").arg(shown_.SelectedDive()->DiveNumber()));
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const QString number = QString::number(shown_.SelectedDive()->DiveNumber());
  const auto print = [this](QPrinter& p) { return rq9::PrintDive(p, shown_, QFileInfo(logbookPath_).fileName()); };
  if (!PrintTo(printer, *file, print, QString("Dive %1 could not be printed.").arg(number))) return;
  Say(file->isEmpty() ? QString("Printed dive %1").arg(number)
                      : QString("Printed dive %1 to %2").arg(number, QDir::toNativeSeparators(*file)));
}

void MainWindow::PrintLogbook() {
  if (logbookPath_.isEmpty() || Logbook_->DiveCount() == 0) {
    ui_->Inform(this, windowTitle(),
                logbookPath_.isEmpty() ? QStringLiteral("Open a logbook first: File, Open Logbook...")
                                       : QString("%1 holds no dives.").arg(QFileInfo(logbookPath_).fileName()));
    return;
  }
  // The diver's name for the summary page, remembered for the next logbook.
  const QString remembered = settings_->value(kDiverNameKey).toString();
  const std::optional<QString> diver = AskDiverName ? AskDiverName(remembered) : remembered;
  if (!diver) return;
  settings_->setValue(kDiverNameKey, diver->trimmed());
  settings_->sync();

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(logbookPath_).completeBaseName());
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const rq9::CLogbook* stores[] = {Logbook_.get()};
  const std::vector<rq9::DiveRef> dives = rq9::MergeLogbooks(stores);
  const QString name = QFileInfo(logbookPath_).fileName();
  const rq9::PrintedLogbook book = rq9::MakePrintedLogbook(dives, {{Logbook_.get(), name}}, *diver, decimalSeparator_);
  const auto print = [&book](QPrinter& p) { return rq9::PaintLogbook(p, book); };
  if (!PrintTo(printer, *file, print, QString("The logbook %1 could not be printed.").arg(name))) return;
  const QString pages = QString("%1 pages").arg(rq9::PageCount(book));
  Say(file->isEmpty() ? QString("Printed the logbook %1, %2").arg(name, pages)
                      : QString("Printed the logbook %1, %2, to %3").arg(name, pages, QDir::toNativeSeparators(*file)));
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
  if (!file.isFile()) return false;
  const std::optional<QString> wrongSize = rq9::WrongSizeForLogbook(file);
  if (!wrongSize) return false;
  // Never listed as a logbook again.
  recent_->Remove(file.absoluteFilePath());
  FillRecentMenu();
  ui_->Warn(this, kProgramName, *wrongSize);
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
