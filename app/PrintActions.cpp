#include "app/PrintActions.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryFile>
#include <map>
#include <vector>

#include "app/DivePrint.h"
#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "app/SaveRefusal.h"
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
      QInputDialog::getText(owner, PrintActions::tr("Print logbook"),
                            PrintActions::tr("The diver's name, printed on the summary page (may be left empty):"),
                            QLineEdit::Normal, remembered, &ok);
  if (!ok) return std::nullopt;
  return name;
}

PrintActions::PrintActions(MainWindow& window, QSettings& settings)
    : QObject(&window), window_(window), settings_(settings) {
  AskPrinter = [this](QPrinter& printer) { return RunPrintDialog(printer, &window_); };
  AskDiverName = [this](const QString& remembered) { return AskDiverNameInDialog(&window_, remembered); };
}

std::optional<QString> PrintActions::AskPrintTarget(QPrinter& printer) {
  // A PDF file is a save like any other: a file no save may write is refused first, then an
  // existing one is asked about (the print dialog does not ask); either way the print dialog
  // opens again at the file, for another name. The dialog opens on the one page layout of every
  // print, whatever margins the printer gives by default.
  UsePrintMargins(printer);
  while (true) {
    if (!AskPrinter || !AskPrinter(printer)) return std::nullopt;
    const QString file = printer.outputFileName();
    if (file.isEmpty()) return file;
    if (!MayWriteOutput(window_.Ui(), window_, file, window_.LogbookPath())) continue;
    if (QFileInfo::exists(file) && !window_.Ui().AskReplace(&window_, kProgramName, file)) continue;
    return file;
  }
}

bool PrintActions::PrintTo(QPrinter& printer, const QString& file, const std::function<bool(QPrinter&)>& print,
                           const QString& failure) {
  if (file.isEmpty()) {
    if (print(printer)) return true;
    window_.Ui().Warn(&window_, kProgramName, failure);
    return false;
  }
  // The PDF file is written through the one atomic writer: the pages go to a file of their own
  // first and then replace the named one whole.
  QTemporaryFile pages;
  if (!pages.open()) {
    window_.Ui().Warn(&window_, kProgramName, failure);
    return false;
  }
  pages.close();
  printer.setOutputFileName(pages.fileName());
  const bool printed = print(printer);
  printer.setOutputFileName(file);
  if (!printed || !pages.open()) {
    window_.Ui().Warn(&window_, kProgramName, failure);
    return false;
  }
  const QByteArray bytes = pages.readAll();
  std::string why;
  if (!WriteFileAtomically(ToFilePath(file),
                           {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())},
                           &why)) {
    window_.Ui().Warn(&window_, kProgramName, QString::fromStdString(why));
    return false;
  }
  return true;
}

void PrintActions::PrintDive() {
  if (!window_.HasDiveToActOn()) return;
  const ShownDive& shown = window_.Shown();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString("Dive %1").arg(shown.SelectedDive()->DiveNumber()));
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const QString number = QString::number(shown.SelectedDive()->DiveNumber());
  const auto print = [this, &shown](QPrinter& p) {
    return rq9::PrintDive(p, shown, QFileInfo(window_.SelectedDiveFile()).fileName());
  };
  if (!PrintTo(printer, *file, print, tr("Dive %1 could not be printed.").arg(number))) return;
  window_.Say(file->isEmpty() ? tr("Printed dive %1").arg(number)
                              : tr("Printed dive %1 to %2").arg(number, QDir::toNativeSeparators(*file)));
}

void PrintActions::PrintLogbook() {
  const OpenDives& open = window_.Open();
  const QString& logbookPath = window_.LogbookPath();
  if ((logbookPath.isEmpty() && !open.Merged()) || open.Count() == 0) {
    window_.Ui().Inform(&window_, window_.windowTitle(),
                        logbookPath.isEmpty() ? tr("Open a logbook first: File, Open Logbook...")
                                              : tr("%1 holds no dives.").arg(window_.OpenLogbookName()));
    return;
  }
  // The diver's name for the summary page, remembered for the next logbook.
  const QString remembered = settings_.value(kDiverNameKey).toString();
  const std::optional<QString> diver = AskDiverName ? AskDiverName(remembered) : remembered;
  if (!diver) return;
  settings_.setValue(kDiverNameKey, diver->trimmed());
  settings_.sync();

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(open.Merged() ? window_.OpenLogbookName() : QFileInfo(logbookPath).completeBaseName());
  const std::optional<QString> file = AskPrintTarget(printer);
  if (!file) return;
  const std::vector<DiveRef> dives = MergeLogbooks(open.Logbooks());
  const QString name = window_.OpenLogbookName();
  std::map<const CLogbook*, QString> names;
  for (std::size_t i = 0; i < open.Logbooks().size(); ++i) {
    names[open.Logbooks()[i]] = open.Merged() ? FromFilePath(open.Files()[i].filename()) : name;
  }
  const PrintedLogbook book = MakePrintedLogbook(dives, names, *diver, window_.DecimalSeparator());
  const auto print = [&book](QPrinter& p) { return PaintLogbook(p, book); };
  if (!PrintTo(printer, *file, print, tr("The logbook %1 could not be printed.").arg(name))) return;
  const QString pages = tr("%1 pages").arg(PageCount(book));
  window_.Say(file->isEmpty()
                  ? tr("Printed the logbook %1, %2").arg(name, pages)
                  : tr("Printed the logbook %1, %2, to %3").arg(name, pages, QDir::toNativeSeparators(*file)));
}

}  // namespace rq9
