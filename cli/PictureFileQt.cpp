// The picture files drawn with Qt, on the offscreen platform unless the user chose another, so
// that no display is needed.
#include <QFile>
#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <clocale>
#include <cstdio>

#include "render/GraphPicture.h"
#include "cli/Common.h"
#include "cli/PictureFile.h"
#include "render/AppFonts.h"

namespace rq9::cli {

namespace {

// Qt's own notes (fonts, runtime folders) are not the tool's output.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "rq9 graph: %s\n", text.constData());
  }
}

QString FileName(const std::string& path) {
#if defined(_WIN32)
  return QString::fromUtf8(path);  // the command line's words are UTF-8 there
#else
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

}  // namespace

int WriteGraphPicture(const ShownDive& shown, PictureSize size, const std::string& path) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(_WIN32)
  // The offscreen platform reads its fonts from a folder of font files, by default one inside
  // Qt's own installation, which a program linked with Qt does not have: on Windows it is the
  // system's font folder, where Tahoma is.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !qEnvironmentVariableIsEmpty("WINDIR")) {
    qputenv("QT_QPA_FONTDIR", QFile::encodeName(qEnvironmentVariable("WINDIR") + QStringLiteral("/Fonts")));
  }
#endif
  qInstallMessageHandler(QuietMessages);
  int argc = 1;
  char name[] = "rq9";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the application takes the user's; no text here may
  RegisterAppFonts();
  QString error;
  if (SaveGraphPicture(shown, QSize(size.width, size.height), FileName(path), &error)) return EXIT_OK;
  return Fail(EXIT_FAILED, "graph", "cannot write " + path + (error.isEmpty() ? "" : ": " + error.toStdString()));
}

}  // namespace rq9::cli
