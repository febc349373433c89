// The logbooks opened last and the folder the open dialog starts in, kept between runs in the
// program's settings. Nothing else is kept: series and grid start from their defaults.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace rq9 {

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  explicit RecentFiles(QSettings& settings) : settings_(settings) {}

  // Most recent first.
  QStringList Paths() const;
  // Puts the path first (once), keeps the list at kMaxFiles, and remembers its folder.
  void Add(const QString& path);
  void Remove(const QString& path);

  // The folder of the last logbook opened, or empty.
  QString LastFolder() const;

 private:
  void Store(const QStringList& paths);

  QSettings& settings_;
};

}  // namespace rq9
