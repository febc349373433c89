#include "app/ProgramPictures.h"

#include <QImageReader>
#include <QString>

namespace rq9 {

QIcon ProgramPicture(const char* name) {
  static const bool svg = QImageReader::supportedImageFormats().contains("svg");
  const QString base = QString(":/icons/%1").arg(QLatin1String(name));
  if (svg) return QIcon(base + ".svg");
  QIcon icon;
  icon.addFile(base + "-32.png", QSize(32, 32));
  icon.addFile(base + "-64.png", QSize(64, 64));
  return icon;
}

}  // namespace rq9
