/*
 * Adds up the dives of one or more logbooks and shows the totals as a table and a chart by year.
 * Everything shown follows from sources_: the methods that change it finish with Recount, which
 * merges the logbooks, computes totals_ and refills the widgets. The file list is filled in the
 * order of sources_, so a row number there is also an index into it. A source points either to an
 * open logbook that belongs to the caller or to one loaded here, which it then also owns.
 */
#include "dialogs/LogbookTotalsDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/WidgetNames.h"
#include "dialogs/UiSeams.h"
#include "render/FilePath.h"
#include "render/HoursChart.h"
#include "render/TranslatedWords.h"
#include "logbook/DiveList.h"
#include "analysis/TotalsText.h"

namespace rq9 {

namespace {

// The macro only marks the text for translation and names its context; tr(kTitle) looks it up at
// run time. The context must stay equal to the class's full name or the translation is not found.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "Logbook totals");

// The closed-circuit hours of each year, drawn by the same painter as the printed logbook.
class HoursChartWidget : public QWidget {
 public:
  // Keeps a reference to the dialog's totals, not a copy, so a new count needs only a repaint to
  // show.
  HoursChartWidget(const LogbookTotals& totals, QWidget* parent) : QWidget(parent), totals_(totals) {
    setMinimumHeight(170);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    DrawHoursPerYear(painter, QRectF(rect()), totals_, font());
  }

 private:
  const LogbookTotals& totals_;
};

}  // namespace

LogbookTotalsDialog::LogbookTotalsDialog(UiSeams& ui, QWidget* parent) : QDialog(parent), ui_(&ui) {
  setObjectName("logbookTotalsDialog");
  setWindowTitle(tr(kTitle));
  auto* layout = new QVBoxLayout(this);

  layout->addWidget(new QLabel(tr("Logbooks counted (a dive that several hold counts once):"), this));
  auto* filesRow = new QHBoxLayout;
  files_ = Named(new QListWidget(this), "totalsFiles");
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setMaximumHeight(90);
  filesRow->addWidget(files_, 1);
  auto* fileButtons = new QVBoxLayout;
  auto* addButton = Named(new QPushButton(tr("Add logbooks..."), this), "addLogbooksButton");
  removeButton_ = Named(new QPushButton(tr("Remove"), this), "removeLogbooksButton");
  fileButtons->addWidget(addButton);
  fileButtons->addWidget(removeButton_);
  fileButtons->addStretch();
  filesRow->addLayout(fileButtons);
  layout->addLayout(filesRow);
  connect(addButton, &QPushButton::clicked, this, &LogbookTotalsDialog::AskForLogbooks);
  connect(removeButton_, &QPushButton::clicked, this, &LogbookTotalsDialog::RemoveSelected);
  connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
    // The open logbook stays in the merge: only added ones can be removed.
    bool removable = false;
    for (const QListWidgetItem* item : files_->selectedItems()) {
      const int row = files_->row(item);
      // One owned source in the selection is enough to enable the button, because RemoveSelected
      // passes over the others.
      removable |= row >= 0 && std::size_t(row) < sources_.size() && sources_[std::size_t(row)].owned;
    }
    removeButton_->setEnabled(removable);
  });

  summary_ = Named(new QLabel(this), "totalsSummary");
  layout->addWidget(summary_);

  table_ = Named(new QTableWidget(0, 2, this), "totalsTable");
  table_->setHorizontalHeaderLabels({tr("Total"), tr("Value")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(table_, 1);

  layout->addWidget(new QLabel(tr("Hours in closed circuit, year by year:"), this));
  chart_ = Named(new HoursChartWidget(totals_, this), "hoursChart");
  layout->addWidget(chart_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(520, 680);
  // Comes last because it writes to the list, button, summary, table and chart made above. With no
  // sources yet, it shows the "No logbook" text.
  Recount();
}

LogbookTotalsDialog::~LogbookTotalsDialog() = default;

// Starts afresh: logbooks added earlier are dropped and freed. Logbooks and paths are paired by
// position up to the shorter list, so three logbooks with two paths give two sources. The null
// owner marks a source as not removable, and the caller must keep its logbook alive while it is
// listed.
void LogbookTotalsDialog::ShowFor(std::span<const CLogbook* const> open, const QStringList& paths) {
  sources_.clear();
  for (std::size_t i = 0; i < open.size() && i < std::size_t(paths.size()); ++i) {
    sources_.push_back({paths[qsizetype(i)], open[i], nullptr});
  }
  Recount();
}

void LogbookTotalsDialog::ShowFor(const CLogbook& open, const QString& path) {
  sources_.clear();
  // An empty path leaves no source at all, so the count that follows is of nothing.
  if (!path.isEmpty()) sources_.push_back({path, &open, nullptr});
  Recount();
}

QStringList LogbookTotalsDialog::Files() const {
  QStringList files;
  for (const Source& s : sources_) files << s.path;
  return files;
}

void LogbookTotalsDialog::AskForLogbooks() {
  FileDialogRequest request;
  request.title = tr("Add logbooks");
  // The picker opens in the folder of the last source listed, or in the current folder when there
  // is none.
  request.directory = sources_.empty() ? QDir::currentPath() : QFileInfo(sources_.back().path).absolutePath();
  request.filter = tr("Logbook Binary File (*.bin)");
  AddLogbooks(ui_->OpenFileNames(this, request));
}

// Handles each path by itself, so a refused file does not hold back the rest. An empty list adds
// nothing and just recounts.
void LogbookTotalsDialog::AddLogbooks(const QStringList& paths) {
  QStringList refused;
  for (const QString& path : paths) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    // Canonical paths resolve links and "..", so one file reached by two spellings is found.
    // Sources added earlier in this same loop are compared too, which catches a file given twice
    // in one call.
    const bool listed = std::any_of(sources_.begin(), sources_.end(), [&](const Source& s) {
      return QFileInfo(s.path).canonicalFilePath() == file.canonicalFilePath();
    });
    if (listed) {
      refused << tr("%1 is counted already.").arg(name);
    } else if (!file.isDir() && (!file.isFile() || !file.isReadable())) {
      // A folder does not come here: it goes on to NotALogbookImage, whose text, if it returns
      // one, is the reason shown.
      refused << tr("%1 cannot be read.").arg(name);
    } else if (const std::optional<QString> notImage = NotALogbookImage(file)) {
      refused << *notImage + ".";
    } else {
      auto logbook = std::make_unique<CLogbook>();
      logbook->Load(ToFilePath(path));
      // The plain pointer is taken before the owner is moved into the source. The logbook itself
      // stays where it is on the heap, so the pointer holds even when sources_ grows and moves its
      // elements.
      const CLogbook* shown = logbook.get();
      sources_.push_back({file.absoluteFilePath(), shown, std::move(logbook)});
    }
  }
  // Counting first means the accepted logbooks are already in the totals when the warning appears,
  // with all refusals in one message.
  Recount();
  if (!refused.isEmpty()) ui_->Warn(this, tr(kTitle), refused.join('\n'));
}

void LogbookTotalsDialog::RemoveSelected() {
  std::vector<int> rows;
  for (const QListWidgetItem* item : files_->selectedItems()) rows.push_back(files_->row(item));
  // Sorting through reverse iterators puts the highest row first. With rows 1 and 3 selected, 3 is
  // erased first and row 1 still names the right source; the other way round, 3 would have moved
  // to 2.
  std::sort(rows.rbegin(), rows.rend());
  for (int row : rows) {
    if (row < 0 || std::size_t(row) >= sources_.size() || !sources_[std::size_t(row)].owned) continue;
    // Erasing the source also frees the logbook it owns.
    sources_.erase(sources_.begin() + row);
  }
  Recount();
}

void LogbookTotalsDialog::Recount() {
  std::vector<const CLogbook*> logbooks;
  for (const Source& s : sources_) logbooks.push_back(s.logbook);
  totals_ = TotalsOf(MergeLogbooks(logbooks));

  files_->clear();
  for (const Source& s : sources_) {
    // Giving the list as parent appends the item and hands over ownership, which keeps the rows in
    // step with sources_.
    auto* item = new QListWidgetItem(QDir::toNativeSeparators(s.path), files_);
    if (!s.owned) item->setToolTip(tr("The open logbook"));
  }
  // The refilled list has no selection, so there is nothing to remove until the user selects
  // again.
  removeButton_->setEnabled(false);

  const qsizetype dives = totals_.dives;
  const auto sourceCount = qsizetype(sources_.size());
  // Each count picks its own singular or plural, as in "1 dive in 2 logbooks". The two-text form
  // of arg fills both places in one pass, so the first text is not searched for markers.
  summary_->setText(sources_.empty() ? tr("No logbook: open one, or add logbooks.")
                                     : tr("%1 in %2.")
                                           .arg(dives == 1 ? tr("%1 dive").arg(dives) : tr("%1 dives").arg(dives),
                                                sourceCount == 1 ? tr("%1 logbook").arg(sourceCount)
                                                                 : tr("%1 logbooks").arg(sourceCount)));

  const auto lines = TotalsLines(totals_, TranslatedTotalsWords());
  // Rows beyond the new count are deleted here, and setItem deletes the item it replaces, so
  // nothing remains of the previous count.
  table_->setRowCount(int(lines.size()));
  for (int row = 0; row < int(lines.size()); ++row) {
    table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(lines[std::size_t(row)].first)));
    auto* value = new QTableWidgetItem(QString::fromStdString(lines[std::size_t(row)].second));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 1, value);
  }
  // The chart reads totals_ through its reference, so it only has to be told to repaint.
  chart_->update();
}

}  // namespace rq9
