// With Qt: the window's own settings file and Qt's folder for the application's data, under the
// names the window gives them (app/main.cpp and its settings).
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "cli/MyDivesFolder.h"
#include "render/FilePath.h"

namespace rq9::cli {

namespace {

// The window's names: its organisation and application (its data folder), and the name of its
// settings file.
const QString kOrganisation = QStringLiteral("RQ9");
const QString kApplication = QStringLiteral("RQ9 manager");
const QString kSettingsName = QStringLiteral("rq9-manager");
const QString kFolderKey = QStringLiteral("myDives/folder");

// Qt's AppLocalDataLocation under the window's names; the process's own names are put back, so
// nothing else rq9 writes (a PDF's creator) changes.
QString AppLocalDataFolder() {
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName(kOrganisation);
  QCoreApplication::setApplicationName(kApplication);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
  return folder;
}

}  // namespace

std::optional<std::filesystem::path> MyDivesFolder() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kSettingsName);
  const QString chosen = settings.value(kFolderKey).toString();
  if (!chosen.isEmpty()) return ToFilePath(chosen);
  const QString data = AppLocalDataFolder();
  if (data.isEmpty()) return std::nullopt;
  return ToFilePath(data + QStringLiteral("/downloads"));
}

}  // namespace rq9::cli
