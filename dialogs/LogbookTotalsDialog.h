// Tools, "Logbook totals...": the diver's totals over the open logbook and any logbooks added to
// it in the dialog (merged as the exports merge them: a dive several files hold counts once),
// as name and value lines, with the closed-circuit hours of each year as a chart.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "logbook/CLogbook.h"
#include "analysis/LogbookTotals.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace rq9 {

class UiSeams;

class LogbookTotalsDialog : public QDialog {
  Q_OBJECT
 public:
  // Asks the user through `ui`, which must outlive the dialog (or be replaced by SetUi).
  explicit LogbookTotalsDialog(UiSeams& ui, QWidget* parent = nullptr);
  ~LogbookTotalsDialog() override;
  void SetUi(UiSeams& ui) { ui_ = &ui; }

  // Starts over with the open logbook alone (none when path is empty); the logbook must stay
  // loaded while the dialog shows it.
  void ShowFor(const CLogbook& open, const QString& path);
  // The same with several open logbooks (My dives: every download), one file each.
  void ShowFor(std::span<const CLogbook* const> open, const QStringList& paths);

  // Adds the logbook files to the merge; a file that is not a logbook image, or is listed
  // already, is said so and left out. The totals follow.
  void AddLogbooks(const QStringList& paths);

  // What the dialog shows now.
  const LogbookTotals& Totals() const { return totals_; }
  // The files in the merge, the open logbook first.
  QStringList Files() const;

 public slots:
  // "Add logbooks...": the files the user picks.
  void AskForLogbooks();
  // "Remove": the selected added logbooks leave the merge (the open logbook stays).
  void RemoveSelected();

 private:
  struct Source {
    QString path;
    const CLogbook* logbook = nullptr;
    std::unique_ptr<CLogbook> owned;  // the added ones; the open logbook is the window's
  };

  void Recount();

  UiSeams* ui_;
  std::vector<Source> sources_;
  LogbookTotals totals_;
  QListWidget* files_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QLabel* summary_ = nullptr;
  QTableWidget* table_ = nullptr;
  QWidget* chart_ = nullptr;
};

}  // namespace rq9
