#include "app/StatusLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "tables/DivesTable.h"

namespace rq9 {

namespace {

// How long an outcome stays, in milliseconds.
constexpr int kOutcomeMs = 20000;

QString Cell(const DiveRecord& dive, int col) { return QString::fromUtf8(DiveCellText(dive, col)).simplified(); }

}  // namespace

QString SelectedDiveText(const ShownDive& shown) {
  const DiveRecord* dive = shown.SelectedDive();
  if (dive == nullptr) return QString();
  const QString start = QString::fromUtf8(DiveStartText(*dive)).simplified();
  return QCoreApplication::translate("rq9::StatusLine", "Dive %1   %2   %3 m   %4 min")
      .arg(Cell(*dive, 0), start, Cell(*dive, 2), Cell(*dive, 3));
}

QString ExportedDiveText(std::uint32_t diveNumber, const QString& path) {
  return QCoreApplication::translate("rq9::StatusLine", "Exported dive %1 to %2")
      .arg(diveNumber)
      .arg(QDir::toNativeSeparators(path));
}

QString ExportedDivesText(std::size_t diveCount, const QString& path) {
  return QCoreApplication::translate("rq9::StatusLine", "Exported %1 dives to %2")
      .arg(diveCount)
      .arg(QDir::toNativeSeparators(path));
}

StatusLine::StatusLine(QMainWindow& window, QLabel& readout)
    : window_(window), readout_(readout), dive_(new QLabel(&window)) {
  dive_->setObjectName("selectedDiveLabel");
  window.statusBar()->setObjectName("statusBar");
  window.statusBar()->addPermanentWidget(dive_);
}

void StatusLine::Say(const QString& text) { window_.statusBar()->showMessage(text, kOutcomeMs); }

void StatusLine::ShowDive(const ShownDive& shown, const QString& file) {
  const QString dive = SelectedDiveText(shown);
  dive_->setText(dive.isEmpty() || file.isEmpty()
                     ? dive
                     : QCoreApplication::translate("rq9::StatusLine", "%1   from %2").arg(dive, file));
}

QString StatusLine::Outcome() const { return window_.statusBar()->currentMessage(); }
QString StatusLine::Readout() const { return readout_.text(); }
QString StatusLine::Dive() const { return dive_->text(); }

}  // namespace rq9
