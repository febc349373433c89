// The main window's printing: the selected dive on a page of its own and the open logbook as a
// book, on a printer or into a PDF file, which is written like every other save.
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "app/DivePrint.h"
#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "files/AtomicFile.h"
#include "logbook/DiveList.h"
#include "render/FilePath.h"
#include "render/PageLayout.h"
#include "render/PrintedLogbook.h"

namespace rq9 {

bool RunPrintDialog(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> AskDiverNameInDialog(QWidget* owner, const QString& remembered) {
  bool ok = false;
  const QString name =
      QInputDialog::getText(owner, MainWindow::tr("Print logbook"),
                            MainWindow::tr("The diver's name, printed on the summary page (may be left empty):"),
                            QLineEdit::Normal, remembered, &ok);
  if (!ok) return std::nullopt;
  return name;
}

std::optional<QString> MainWindow::AskPrintTarget(QPrinter& printer) {
  // A PDF file is a save like any other: a file no save may write is refused first, then an
  // existing one is asked about (the print dialog does not ask); either way the print dialog
  // opens again at the file, for another name. The dialog opens on the one page layout of every
  // print, whatever margins the printer gives by default.
  UsePrintMargins(printer);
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
  if (!HasDiveToActOn()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString("Dive %1").arg(shown_.SelectedDive()->DiveNumber()));
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const QString number = QString::number(shown_.SelectedDive()->DiveNumber());
  const auto print = [this](QPrinter& p) {
    return rq9::PrintDive(p, shown_, QFileInfo(SelectedDiveFile()).fileName());
  };
  if (!PrintTo(printer, *file, print, tr("Dive %1 could not be printed.").arg(number))) return;
  Say(file->isEmpty() ? tr("Printed dive %1").arg(number)
                      : tr("Printed dive %1 to %2").arg(number, QDir::toNativeSeparators(*file)));
}

void MainWindow::PrintLogbook() {
  if ((logbookPath_.isEmpty() && !open_->Merged()) || open_->Count() == 0) {
    ui_->Inform(this, windowTitle(),
                logbookPath_.isEmpty() ? tr("Open a logbook first: File, Open Logbook...")
                                       : tr("%1 holds no dives.").arg(OpenLogbookName()));
    return;
  }
  // The diver's name for the summary page, remembered for the next logbook.
  const QString remembered = settings_->value(kDiverNameKey).toString();
  const std::optional<QString> diver = AskDiverName ? AskDiverName(remembered) : remembered;
  if (!diver) return;
  settings_->setValue(kDiverNameKey, diver->trimmed());
  settings_->sync();

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(open_->Merged() ? OpenLogbookName() : QFileInfo(logbookPath_).completeBaseName());
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const std::vector<rq9::DiveRef> dives = rq9::MergeLogbooks(open_->Logbooks());
  const QString name = OpenLogbookName();
  std::map<const rq9::CLogbook*, QString> names;
  for (std::size_t i = 0; i < open_->Logbooks().size(); ++i) {
    names[open_->Logbooks()[i]] = open_->Merged() ? rq9::FromFilePath(open_->Files()[i].filename()) : name;
  }
  const rq9::PrintedLogbook book = rq9::MakePrintedLogbook(dives, names, *diver, decimalSeparator_);
  const auto print = [&book](QPrinter& p) { return rq9::PaintLogbook(p, book); };
  if (!PrintTo(printer, *file, print, tr("The logbook %1 could not be printed.").arg(name))) return;
  const QString pages = tr("%1 pages").arg(rq9::PageCount(book));
  Say(file->isEmpty() ? tr("Printed the logbook %1, %2").arg(name, pages)
                      : tr("Printed the logbook %1, %2, to %3").arg(name, pages, QDir::toNativeSeparators(*file)));
}

}  // namespace rq9
