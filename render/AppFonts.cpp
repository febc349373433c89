/*
 * Asks Qt which family a Tahoma request really resolves to, and only when that is a substitute
 * adds those Wine font files that exist.
 */
#include "render/AppFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

namespace rq9 {

void RegisterAppFonts() {
  if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() == QLatin1String("Tahoma")) return;
  for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    const QString path = QString::fromLatin1(file);
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

}  // namespace rq9
