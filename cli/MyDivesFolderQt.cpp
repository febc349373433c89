// With Qt: the window's own settings file and Qt's folder for the application's data, under the
// names the window gives them (app/main.cpp and its settings).
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "cli/MyDivesFolder.h"
#include "files/MyDivesDefault.h"
#include "render/FilePath.h"

namespace rq9::cli {

namespace {

// Qt's AppLocalDataLocation under the window's names; the process's own names are put back, so
// nothing else rq9 writes (a PDF's creator) changes.
QString AppLocalDataFolder() {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName(kOrganisationName);
  QCoreApplication::setApplicationName(kApplicationName);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
  return folder;
}

}  // namespace

std::optional<std::filesystem::path> MyDivesFolder() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganisationName, kSettingsName);
  const QString chosen = settings.value(kMyDivesFolderKey).toString();
  if (!chosen.isEmpty()) return ToFilePath(chosen);
  const QString data = AppLocalDataFolder();
  if (data.isEmpty()) return std::nullopt;
  return ToFilePath(data + QStringLiteral("/downloads"));
}

}  // namespace rq9::cli
