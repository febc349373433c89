// The window's printing: the selected dive on a page of its own and the open logbook as a book
// (a summary page and a page per dive), on a printer or into a PDF file, which is written like
// every other save.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QSettings;
class QWidget;

namespace rq9 {

class MainWindow;

// Where the settings keep the diver's name the printed logbook was last made for.
inline constexpr char kDiverNameKey[] = "logbook/diver";

class PrintActions : public QObject {
  Q_OBJECT
 public:
  // Prints what `window` shows and remembers the diver's name in `settings`; both must outlive it.
  PrintActions(MainWindow& window, QSettings& settings);

  // Asks where to print; the print dialog unless a test sets its own answer.
  std::function<bool(QPrinter&)> AskPrinter;
  // Asks the diver's name for the printed logbook, starting from the one given last time;
  // nothing when the user cancels. A small dialog unless a test sets its own answer.
  std::function<std::optional<QString>(const QString& remembered)> AskDiverName;

 public slots:
  void PrintDive();
  // The open logbook printed, or made a PDF of: a summary page and a page per dive.
  void PrintLogbook();

 private:
  // The print dialog until it names a printer, or a PDF file that a save may write and the user
  // would replace (refused files and a No open it again). The PDF file, empty for a printer;
  // nothing when cancelled.
  std::optional<QString> AskPrintTarget(QPrinter& printer);
  // Prints with `print` on the printer, or into the PDF file through the atomic writer; warns
  // with `failure` (or why the file could not be written) and returns false when it fails.
  bool PrintTo(QPrinter& printer, const QString& file, const std::function<bool(QPrinter&)>& print,
               const QString& failure);

  MainWindow& window_;
  QSettings& settings_;
};

// The print dialog over the window; false when the user cancels.
bool RunPrintDialog(QPrinter& printer, QWidget* owner);
// The dialog that asks the diver's name for the printed logbook; nothing when cancelled.
std::optional<QString> AskDiverNameInDialog(QWidget* owner, const QString& remembered);

}  // namespace rq9
