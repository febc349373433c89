// The picture files drawn with Qt, with the window's painter and font.
#include <QFile>
#include <QSize>
#include <QString>

#include "cli/Common.h"
#include "cli/GuiSession.h"
#include "cli/PictureFile.h"
#include "render/GraphPicture.h"

namespace rq9::cli {

namespace {

QString FileName(const std::string& path) {
#if defined(_WIN32)
  return QString::fromUtf8(path);  // the command line's words are UTF-8 there
#else
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

}  // namespace

int WriteGraphPicture(const ShownDive& shown, PictureSize size, const std::string& path) {
  const GuiSession gui("graph");
  QString error;
  if (SaveGraphPicture(shown, QSize(size.width, size.height), FileName(path), &error)) return EXIT_OK;
  return Fail(EXIT_FAILED, "graph", "cannot write " + path + (error.isEmpty() ? "" : ": " + error.toStdString()));
}

}  // namespace rq9::cli
