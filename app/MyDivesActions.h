// My dives' entries of the File menu and what they do: the folder of every download chosen and
// shown, the diver's own logbook images and folders added to it, and each download added to it
// and offered to open with its new dives selected. The window opens My dives itself
// (MainWindow::OpenMyDives), as it opens a file.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QSettings;

namespace rq9 {

class MainWindow;

class MyDivesActions : public QObject {
  Q_OBJECT
 public:
  // Acts for `window` and keeps the folder in `settings`; both must outlive it.
  MyDivesActions(MainWindow& window, QSettings& settings);

  // "My dives", "Add to My dives...", "Add folder to My dives...", "My dives folder..." and
  // "Open My dives folder", added to the File menu.
  void AddMenuEntries(QMenu& file);

  // The My dives folder: the one the diver chose (remembered), or the platform's application
  // data folder's "downloads".
  QString Folder() const;
  void SetFolder(const QString& folder);
  // Copies the logbook images among these files and folders into My dives; anything else is
  // named in one warning and left out.
  void Add(const QStringList& paths);

 public slots:
  // A logbook the download dialog has saved: said in the status bar, added to My dives and
  // opened (My dives, or the file alone when it could not be added) if the user wants it.
  void OfferDownloadedLogbook(const QString& path);
  void ChooseFolder();
  void ShowFolder();
  void ChooseFilesToAdd();
  void ChooseFolderToAdd();

 private:
  // "12 dives downloaded, 3 of them new. Open My dives?" for the download at `path`, after adding
  // it to My dives; false when it could not be added.
  bool OfferMyDives(const QString& path);

  MainWindow& window_;
  QSettings& settings_;
};

}  // namespace rq9
