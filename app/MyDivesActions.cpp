#include "app/MyDivesActions.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "app/MainWindow.h"
#include "app/OpenDives.h"
#include "app/RecentFiles.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/WidgetNames.h"
#include "files/MyDives.h"
#include "files/MyDivesDefault.h"
#include "render/FilePath.h"

namespace rq9 {

namespace {

CalendarDateTime CalendarOf(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  return CalendarDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace

MyDivesActions::MyDivesActions(MainWindow& window, QSettings& settings)
    : QObject(&window), window_(window), settings_(settings) {}

void MyDivesActions::AddMenuEntries(QMenu& file) {
  Named(file.addSeparator(), "myDivesSeparator");
  QAction* open = Named(file.addAction(tr("My dives")), "myDivesAction");
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  QAction* add = Named(file.addAction(tr("Add to My dives...")), "addToMyDivesAction");
  QAction* addFolder = Named(file.addAction(tr("Add folder to My dives...")), "addFolderToMyDivesAction");
  QAction* folder = Named(file.addAction(tr("My dives folder...")), "myDivesFolderAction");
  QAction* show = Named(file.addAction(tr("Open My dives folder")), "showMyDivesFolderAction");
  connect(open, &QAction::triggered, this, [this] { window_.OpenMyDives(); });
  connect(add, &QAction::triggered, this, &MyDivesActions::ChooseFilesToAdd);
  connect(addFolder, &QAction::triggered, this, &MyDivesActions::ChooseFolderToAdd);
  connect(folder, &QAction::triggered, this, &MyDivesActions::ChooseFolder);
  connect(show, &QAction::triggered, this, &MyDivesActions::ShowFolder);
}

QString MyDivesActions::Folder() const {
  const QString chosen = settings_.value(kMyDivesFolderKey).toString();
  if (!chosen.isEmpty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/downloads");
}

void MyDivesActions::SetFolder(const QString& folder) {
  settings_.setValue(kMyDivesFolderKey, QDir::cleanPath(folder));
  settings_.sync();
}

void MyDivesActions::ChooseFolder() {
  FileDialogRequest request;
  request.title = tr("My dives folder");
  request.directory = Folder();
  const std::optional<QString> folder = window_.Ui().FolderName(&window_, request);
  if (!folder) return;
  SetFolder(*folder);
  window_.Say(tr("My dives are kept in %1").arg(QDir::toNativeSeparators(Folder())));
}

void MyDivesActions::ShowFolder() {
  // Made when missing, so the file manager has a folder to show.
  QDir().mkpath(Folder());
  if (!window_.Ui().OpenUrl(QUrl::fromLocalFile(Folder()))) {
    window_.Ui().Warn(&window_, kProgramName,
                      tr("The folder %1 could not be shown.").arg(QDir::toNativeSeparators(Folder())));
  }
}

void MyDivesActions::ChooseFilesToAdd() {
  FileDialogRequest request;
  request.title = tr("Add to My dives");
  request.filter = tr("Logbook Binary File (*.bin);;All files (*)");
  request.directory = window_.Recent().LastFolder();
  const QStringList files = window_.Ui().OpenFileNames(&window_, request);
  if (!files.isEmpty()) Add(files);
}

void MyDivesActions::ChooseFolderToAdd() {
  FileDialogRequest request;
  request.title = tr("Add folder to My dives");
  request.directory = window_.Recent().LastFolder();
  const std::optional<QString> folder = window_.Ui().FolderName(&window_, request);
  if (folder) Add({*folder});
}

void MyDivesActions::Add(const QStringList& paths) {
  std::vector<std::filesystem::path> candidates;
  QStringList refused;
  for (const QString& path : paths) {
    if (!QFileInfo(path).isDir()) {
      candidates.push_back(ToFilePath(path));
      continue;
    }
    const FolderImages folder = ListLogbookImages(ToFilePath(path));
    candidates.insert(candidates.end(), folder.images.begin(), folder.images.end());
    for (const std::filesystem::path& skipped : folder.skipped) {
      if (!QFileInfo(FromFilePath(skipped)).isDir()) refused << QDir::toNativeSeparators(FromFilePath(skipped));
    }
  }
  const std::filesystem::path myDives = ToFilePath(Folder());
  int added = 0;
  int images = 0;
  QStringList errors;
  for (const std::filesystem::path& file : candidates) {
    const std::vector<std::uint8_t> image = ReadLogbookImage(file);
    if (image.empty()) {
      refused << QDir::toNativeSeparators(FromFilePath(file));
      continue;
    }
    ++images;
    // Named after the file's own time, the nearest to when it was downloaded.
    const QDateTime when = QFileInfo(FromFilePath(file)).lastModified();
    const AddedImage result = AddToMyDives(myDives, image, CalendarOf(when));
    if (!result.error.empty()) errors << QString::fromStdString(result.error);
    if (result.added) ++added;
  }
  if (!refused.isEmpty()) {
    window_.Ui().Warn(
        &window_, kProgramName,
        tr("These files are not logbook images (a logbook image is 307,200 bytes) and were left out of My "
           "dives:\n%1")
            .arg(refused.join(QLatin1Char('\n'))));
  }
  if (!errors.isEmpty()) window_.Ui().Warn(&window_, kProgramName, errors.join(QLatin1Char('\n')));
  // What My dives holds now, when it is open.
  if (window_.Open().Merged()) window_.OpenMyDives();
  window_.Say(tr("Added %1 of %2 logbook images to My dives").arg(added).arg(images));
}

void MyDivesActions::OfferDownloadedLogbook(const QString& path) {
  // Yes closes the dialog and shows the downloaded dives; No leaves it open on its "Done!".
  const QString downloaded = tr("Downloaded the logbook to %1").arg(QDir::toNativeSeparators(path));
  window_.Say(downloaded);
  if (window_.RefusedAsNoLogbook(path)) return;
  // Also added to My dives, which the question then offers; the file alone when it cannot be.
  if (OfferMyDives(path)) return;
  LogbookDownloadDialog& dialog = window_.DownloadDialog();
  if (!window_.Ui().AskYesNo(&dialog, tr("Download complete"), tr("Open downloaded logbook file?"))) return;
  dialog.accept();
  window_.OpenLogbook(path);
  // The status line keeps where the download went.
  window_.Say(downloaded);
}

bool MyDivesActions::OfferMyDives(const QString& path) {
  const std::vector<std::uint8_t> image = ReadLogbookImage(ToFilePath(path));
  if (image.empty()) return false;
  CLogbook downloaded;
  downloaded.LoadBytes(image.data(), image.size());
  const std::filesystem::path folder = ToFilePath(Folder());
  // New: the dives no download already in My dives holds.
  const FolderLogbooks known = LoadLogbookImages(folder);
  const std::vector<DiveRef> fresh = NewDives(known.Stores(), downloaded);
  const AddedImage added = AddToMyDives(folder, image, CalendarOf(QDateTime::currentDateTime()), &known);
  LogbookDownloadDialog& dialog = window_.DownloadDialog();
  if (!added.error.empty()) {
    window_.Ui().Warn(&dialog, kProgramName,
                      tr("The download could not be added to My dives: %1").arg(QString::fromStdString(added.error)));
    return false;
  }
  const int count = downloaded.DiveCount();
  const QString got = count == 1 ? tr("1 dive downloaded") : tr("%1 dives downloaded").arg(count);
  const QString news = fresh.empty() ? tr("none of them new") : tr("%1 of them new").arg(fresh.size());
  if (!window_.Ui().AskYesNo(&dialog, tr("Download complete"), tr("%1, %2. Open My dives?").arg(got, news))) {
    return true;
  }
  dialog.accept();
  window_.OpenMyDives(fresh);
  window_.Say(tr("Downloaded the logbook to %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

}  // namespace rq9
