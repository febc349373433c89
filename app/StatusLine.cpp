#include "app/StatusLine.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "views/DivesTable.h"

namespace rq9 {

namespace {

// How long an outcome stays before the read-out shows again, in milliseconds.
constexpr int kOutcomeMs = 20000;

QString Cell(const DiveRecord& dive, int col) {
  return QString::fromUtf8(DiveCellText(dive, col)).simplified();
}

}  // namespace

QString SelectedDiveText(const ShownDive& shown) {
  const DiveRecord* dive = shown.SelectedDive();
  if (dive == nullptr) return QString();
  return QString("Dive %1   %2   %3 m   %4 min").arg(Cell(*dive, 0), Cell(*dive, 1), Cell(*dive, 2), Cell(*dive, 3));
}

QString ExportedDiveText(std::uint32_t diveNumber, const QString& path) {
  return QString("Exported dive %1 to %2").arg(diveNumber).arg(QDir::toNativeSeparators(path));
}

QString ExportedDivesText(std::size_t diveCount, const QString& path) {
  return QString("Exported %1 dives to %2").arg(diveCount).arg(QDir::toNativeSeparators(path));
}

StatusLine::StatusLine(QMainWindow& window)
    : window_(window), readout_(new QLabel(&window)), dive_(new QLabel(&window)) {
  readout_->setObjectName("readoutLabel");
  // A long read-out is cut at the window's edge; it never widens the window.
  readout_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  dive_->setObjectName("selectedDiveLabel");
  window.statusBar()->setObjectName("statusBar");
  window.statusBar()->addWidget(readout_, 1);
  window.statusBar()->addPermanentWidget(dive_);
}

void StatusLine::Say(const QString& text) { window_.statusBar()->showMessage(text, kOutcomeMs); }

void StatusLine::ShowDive(const ShownDive& shown) { dive_->setText(SelectedDiveText(shown)); }

void StatusLine::ShowReadout(const QString& text) {
  // The read-out takes the line back from an older outcome.
  if (!text.isEmpty()) window_.statusBar()->clearMessage();
  readout_->setText(text);
}

QString StatusLine::Outcome() const { return window_.statusBar()->currentMessage(); }
QString StatusLine::Readout() const { return readout_->text(); }
QString StatusLine::Dive() const { return dive_->text(); }

}  // namespace rq9
