// The main window's My dives: the folder of every download read as one logbook, its menu
// entries, the downloads and the diver's own files added to it, and the place of each dive of
// the list the window shows (one file's or My dives') in the views.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>
#include <filesystem>

#include "app/GraphPage.h"
#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "app/StringGridView.h"
#include "dialogs/CellHealthDialog.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/WidgetNames.h"
#include "files/MyDives.h"
#include "render/FilePath.h"
#include "tables/DivesTable.h"

namespace rq9 {

namespace {

// Added to the number column's widest text, as after opening a file.
constexpr int kNumberPadding = 12;

// Splits a Qt time into plain fields, in the time's own zone and without its milliseconds: 9 March
// 2024, 14:05:59.800 becomes {2024, 3, 9, 14, 5, 59}.
CalendarDateTime CalendarOf(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  return CalendarDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace

void MainWindow::CreateMyDivesMenu(QMenu& file) {
  Named(file.addSeparator(), "myDivesSeparator");
  QAction* open = Named(file.addAction(tr("My dives")), "myDivesAction");
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  QAction* add = Named(file.addAction(tr("Add to My dives...")), "addToMyDivesAction");
  QAction* addFolder = Named(file.addAction(tr("Add folder to My dives...")), "addFolderToMyDivesAction");
  QAction* folder = Named(file.addAction(tr("My dives folder...")), "myDivesFolderAction");
  QAction* show = Named(file.addAction(tr("Open My dives folder")), "showMyDivesFolderAction");
  // triggered passes a checked flag, which does not fit the dive list OpenMyDives takes, so the
  // lambda calls it with its empty default: no dives asked for.
  connect(open, &QAction::triggered, this, [this] { OpenMyDives(); });
  connect(add, &QAction::triggered, this, &MainWindow::ChooseFilesForMyDives);
  connect(addFolder, &QAction::triggered, this, &MainWindow::ChooseFolderForMyDives);
  connect(folder, &QAction::triggered, this, &MainWindow::ChooseMyDivesFolder);
  connect(show, &QAction::triggered, this, &MainWindow::ShowMyDivesFolder);
}

// The folder the user chose wins; without one it is "downloads" in the program's local data. The
// setting is read at each call, so a new choice holds from the next call on. Nothing is created
// here, so the folder may not exist yet.
QString MainWindow::MyDivesFolder() const {
  const QString chosen = settings_->value(kMyDivesFolderKey).toString();
  if (!chosen.isEmpty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/downloads");
}

// The path is stored tidied: "/logs/old/../dives/" becomes "/logs/dives". An empty path stays
// empty, which MyDivesFolder reads as the default folder.
void MainWindow::SetMyDivesFolder(const QString& folder) {
  settings_->setValue(kMyDivesFolderKey, QDir::cleanPath(folder));
  // Writes the choice out at once instead of at a later moment of QSettings' choosing.
  settings_->sync();
}

// Changes the setting only: no file is moved, and a My dives list on show stays until OpenMyDives
// reads the folder again.
void MainWindow::ChooseMyDivesFolder() {
  FileDialogRequest request;
  request.title = tr("My dives folder");
  request.directory = MyDivesFolder();
  const std::optional<QString> folder = Ui().FolderName(this, request);
  if (!folder) return;
  SetMyDivesFolder(*folder);
  Say(tr("My dives are kept in %1").arg(QDir::toNativeSeparators(MyDivesFolder())));
}

void MainWindow::ShowMyDivesFolder() {
  // Made when missing, so the file manager has a folder to show.
  QDir().mkpath(MyDivesFolder());
  if (!Ui().OpenUrl(QUrl::fromLocalFile(MyDivesFolder()))) {
    Ui().Warn(this, kProgramName,
              tr("The folder %1 could not be shown.").arg(QDir::toNativeSeparators(MyDivesFolder())));
  }
}

void MainWindow::ChooseFilesForMyDives() {
  FileDialogRequest request;
  request.title = tr("Add to My dives");
  request.filter = tr("Logbook Binary File (*.bin);;All files (*)");
  request.directory = recent_->LastFolder();
  const QStringList files = Ui().OpenFileNames(this, request);
  if (!files.isEmpty()) AddToMyDives(files);
}

void MainWindow::ChooseFolderForMyDives() {
  FileDialogRequest request;
  request.title = tr("Add folder to My dives");
  request.directory = recent_->LastFolder();
  const std::optional<QString> folder = Ui().FolderName(this, request);
  // The folder goes in as a list of one path; AddToMyDives sees that it is a folder and takes the
  // images in it.
  if (folder) AddToMyDives({*folder});
}

// Works in two passes: the paths are first flattened into candidate files, then each file is read
// and added by itself. A file that fails does not stop the rest; refusals and errors are gathered
// and shown in one box each at the end.
void MainWindow::AddToMyDives(const QStringList& paths) {
  std::vector<std::filesystem::path> candidates;
  QStringList refused;
  for (const QString& path : paths) {
    // Whatever is not a folder becomes a candidate unchecked, even a path that does not exist;
    // reading it below decides.
    if (!QFileInfo(path).isDir()) {
      candidates.push_back(ToFilePath(path));
      continue;
    }
    const FolderImages folder = ListLogbookImages(ToFilePath(path));
    candidates.insert(candidates.end(), folder.images.begin(), folder.images.end());
    for (const std::filesystem::path& skipped : folder.skipped) {
      // A folder inside the chosen folder is passed over silently, as the warning is about files.
      if (!QFileInfo(FromFilePath(skipped)).isDir()) refused << QDir::toNativeSeparators(FromFilePath(skipped));
    }
  }
  const std::filesystem::path myDives = ToFilePath(MyDivesFolder());
  int added = 0;
  int images = 0;
  QStringList errors;
  for (const std::filesystem::path& file : candidates) {
    const std::vector<std::uint8_t> image = ReadLogbookImage(file);
    // An empty result means the file did not read as a logbook image. It is reported as refused
    // and not counted in images.
    if (image.empty()) {
      refused << QDir::toNativeSeparators(FromFilePath(file));
      continue;
    }
    ++images;
    // Named after the file's own time, the nearest to when it was downloaded.
    const QDateTime when = QFileInfo(FromFilePath(file)).lastModified();
    // The rq9:: is needed: inside the class the plain name finds this member function, not the
    // free function that stores one image.
    const AddedImage result = rq9::AddToMyDives(myDives, image, CalendarOf(when));
    if (!result.error.empty()) errors << QString::fromStdString(result.error);
    if (result.added) ++added;
  }
  if (!refused.isEmpty()) {
    Ui().Warn(this, kProgramName,
              tr("These files are not logbook images (a logbook image is 307,200 bytes) and were left out of My "
                 "dives:\n%1")
                  .arg(refused.join(QLatin1Char('\n'))));
  }
  if (!errors.isEmpty()) Ui().Warn(this, kProgramName, errors.join(QLatin1Char('\n')));
  // What My dives holds now, when it is open.
  if (open_->Merged()) OpenMyDives();
  // Said after OpenMyDives, which says an outcome of its own. With five files, one refused and one
  // not added, it reads "Added 3 of 4".
  Say(tr("Added %1 of %2 logbook images to My dives").arg(added).arg(images));
}

void MainWindow::OpenMyDives(const std::vector<DiveRef>& select) {
  const FolderImages folder = ListLogbookImages(ToFilePath(MyDivesFolder()));
  // The selection leaves the stores before they are loaded again.
  shown_.Select(Logbook(), -1);
  open_->OpenMerged(folder.images);
  FillDivesTable(open_->Dives(), divesTable_->Cells(), decimalSeparator_);
  divesTable_->Refresh();
  divesTable_->FitColWidthToTexts(0, kNumberPadding);
  pages_->setCurrentIndex(0);
  divesTable_->setFocus();
  logbookPath_.clear();
  ShowDivesList();
  SelectionChanged();
  if (cellHealthDialog_->isVisible()) cellHealthDialog_->Refresh(decimalSeparator_);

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
      // Matched with SameDive, not by store, because a dive asked for may sit in another store
      // than the list's, as OfferMyDives' do. A dive not found is passed over, and the next one
      // found becomes current.
      if (!SameDive(*open_->At(place), wanted)) continue;
      // Cell rows count the header, so place 4 is row 5 here but row 4 in the model below. A
      // current column below 0 becomes column 0.
      if (first) divesTable_->SetCurrentCell(std::max(divesTable_->Col(), 0), place + 1);
      if (!first) {
        // Select without Clear adds this row to those already selected.
        divesTable_->selectionModel()->select(divesTable_->Model().index(place, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
      first = false;
      break;
    }
  }
}

// False when the file is no logbook image or could not be added; true once it is stored, even if
// the user declines to open My dives.
bool MainWindow::OfferMyDives(const QString& path) {
  const std::vector<std::uint8_t> image = ReadLogbookImage(ToFilePath(path));
  if (image.empty()) return false;
  // Must live until OpenMyDives returns, as the dives in fresh point into this store.
  CLogbook downloaded;
  downloaded.LoadBytes(image.data(), image.size());
  const std::filesystem::path folder = ToFilePath(MyDivesFolder());
  // New: the dives no download already in My dives holds.
  const FolderLogbooks known = LoadLogbookImages(folder);
  // Compared before the image is added; afterwards the download itself would count as known and no
  // dive would be new. With 12 dives, 9 of them known, the question says "3 of them new".
  const std::vector<DiveRef> fresh = NewDives(known.Stores(), downloaded);
  const AddedImage added = rq9::AddToMyDives(folder, image, CalendarOf(QDateTime::currentDateTime()));
  if (!added.error.empty()) {
    Ui().Warn(downloadDialog_, kProgramName,
              tr("The download could not be added to My dives: %1").arg(QString::fromStdString(added.error)));
    return false;
  }
  const int count = downloaded.DiveCount();
  const QString got = count == 1 ? tr("1 dive downloaded") : tr("%1 dives downloaded").arg(count);
  const QString news = fresh.empty() ? tr("none of them new") : tr("%1 of them new").arg(fresh.size());
  if (!Ui().AskYesNo(downloadDialog_, tr("Download complete"), tr("%1, %2. Open My dives?").arg(got, news))) {
    return true;
  }
  downloadDialog_->accept();
  OpenMyDives(fresh);
  Say(tr("Downloaded the logbook to %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

void MainWindow::ShowDivesList() {
  cells_.Judge(open_->Logbooks());
  // Copies the pointers, not the logbooks, into the const form the dialog takes; open_ keeps the
  // stores. The lambda asks open_ for a place when it is called, so it follows the list open at
  // that moment.
  const std::vector<const CLogbook*> logbooks(open_->Logbooks().begin(), open_->Logbooks().end());
  cellHealthDialog_->SetLogbooks(logbooks,
                                 [this](const DiveRef& dive) { return open_->PlaceOf(*dive.store, dive.index); });
}

int MainWindow::SelectedPlace() const {
  // A place of the table without a dive is kept on the single file's store, as an index.
  if (&shown_.Logbook() == &open_->Single()) return shown_.SelectedIndex();
  // Keeps PlaceOf from being asked about a dive when none is selected.
  if (shown_.SelectedIndex() < 0) return -1;
  return open_->PlaceOf(shown_.Logbook(), shown_.SelectedIndex());
}

void MainWindow::SelectPlace(int place) {
  const DiveRef* dive = open_->At(place);
  if (open_->Merged() && dive != nullptr) {
    shown_.Select(*dive->store, dive->index);
  } else if (open_->Merged()) {
    // Here place may be -1 or past the end; SelectedPlace hands the same number back.
    shown_.Select(open_->Single(), place);
  } else {
    // With a single file, the place in the list is the dive's index in its store.
    shown_.Select(place);
  }
}

QString MainWindow::SelectedDiveFile() const {
  if (!open_->Merged()) return logbookPath_;
  return FromFilePath(open_->NewestFileOf(SelectedPlace()));
}

// "/logs/demo-logbook.bin" gives "demo-logbook.bin"; with no file open the name is empty.
QString MainWindow::OpenLogbookName() const {
  if (open_->Merged()) return tr("My dives");
  return QFileInfo(logbookPath_).fileName();
}

}  // namespace rq9
