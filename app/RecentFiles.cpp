#include "app/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace rq9 {

namespace {

const QString kFilesKey = QStringLiteral("recentLogbooks");
const QString kFolderKey = QStringLiteral("lastFolder");

}  // namespace

QStringList RecentFiles::Paths() const { return settings_.value(kFilesKey).toStringList().mid(0, kMaxFiles); }

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Paths();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kMaxFiles));
  settings_.setValue(kFolderKey, QFileInfo(absolute).absolutePath());
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(path);
  Store(paths);
}

QString RecentFiles::LastFolder() const { return settings_.value(kFolderKey).toString(); }

void RecentFiles::Store(const QStringList& paths) {
  settings_.setValue(kFilesKey, paths);
  settings_.sync();
}

}  // namespace rq9
