// The dives the main window shows, one file's or My dives', as one list: My dives opened into the
// dives table, the place of the selected dive in the list, and the dive a dive's command acts on.
#include <QFileInfo>
#include <QItemSelectionModel>
#include <algorithm>
#include <filesystem>

#include "app/MainWindow.h"
#include "app/MyDivesActions.h"
#include "app/OpenDives.h"
#include "app/StringGridView.h"
#include "files/MyDives.h"
#include "render/FilePath.h"

namespace rq9 {

void MainWindow::OpenMyDives(const std::vector<DiveRef>& select) {
  const FolderImages folder = ListLogbookImages(ToFilePath(myDives_->Folder()));
  // The selection leaves the stores before they are loaded again.
  shown_.Select(Logbook(), -1);
  open_->OpenMerged(folder.images);
  logbookPath_.clear();
  ShowDivesList();

  const int files = int(open_->Files().size());
  const int dives = open_->Count();
  const QString downloads = files == 1 ? tr("1 download") : tr("%1 downloads").arg(files);
  const QString count = dives == 1 ? tr("1 dive") : tr("%1 dives").arg(dives);
  setWindowTitle(tr("My dives \u2014 %1, %2").arg(downloads, count));
  Say(tr("My dives: %1, %2").arg(downloads, count));

  // The dives asked for, selected in the table; the first of them current.
  bool first = true;
  for (const DiveRef& wanted : select) {
    for (int place = 0; place < open_->Count(); ++place) {
      if (!SameDive(*open_->At(place), wanted)) continue;
      if (first) divesTable_->SetCurrentCell(std::max(divesTable_->Col(), 0), place + 1);
      if (!first) {
        divesTable_->selectionModel()->select(divesTable_->Model().index(place, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
      first = false;
      break;
    }
  }
}

int MainWindow::SelectedPlace() const {
  // A place of the table without a dive is kept on the single file's store, as an index.
  if (&shown_.Logbook() == &open_->Single()) return shown_.SelectedIndex();
  if (shown_.SelectedIndex() < 0) return -1;
  return open_->PlaceOf(shown_.Logbook(), shown_.SelectedIndex());
}

void MainWindow::SelectPlace(int place) {
  // A place without a dive is kept on the single file's store, as SelectedPlace reads it.
  if (const DiveRef* dive = open_->At(place)) {
    shown_.Select(*dive->store, dive->index);
  } else {
    shown_.Select(open_->Single(), place);
  }
}

QString MainWindow::SelectedDiveFile() const {
  if (!open_->Merged()) return logbookPath_;
  return FromFilePath(open_->NewestFileOf(SelectedPlace()));
}

QString MainWindow::OpenLogbookName() const {
  if (open_->Merged()) return tr("My dives");
  return QFileInfo(logbookPath_).fileName();
}

bool MainWindow::HasDiveToActOn() {
  if (Shown().SelectedDive()) return true;
  const int highlighted = divesTable_->Row() - 1;
  if (highlighted >= 0 && highlighted < open_->Count()) {
    SelectPlace(highlighted);
    SelectionChanged();
    if (Shown().SelectedDive()) return true;
  }
  Ui().Inform(this, windowTitle(), tr("Select a dive first: double-click its row in the dives table."));
  return false;
}

}  // namespace rq9
