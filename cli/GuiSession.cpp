#include "cli/GuiSession.h"

#include <QFile>
#include <clocale>
#include <cstdio>
#include <string>

#include "render/AppFonts.h"

namespace rq9::cli {

namespace {

std::string& CommandName() {
  static std::string name;
  return name;
}

// Qt's own notes (fonts, runtime folders) are not the tool's output.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "rq9 %s: %s\n", CommandName().c_str(), text.constData());
  }
}

}  // namespace

GuiSession::GuiSession(std::string_view command) {
  CommandName() = std::string(command);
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
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  std::setlocale(LC_NUMERIC, "C");  // the application takes the user's; no text here may
  RegisterAppFonts();
}

GuiSession::~GuiSession() = default;

}  // namespace rq9::cli
