// RQ9 manager: creates the main window, opens the logbook named on the command line, if any, and runs
// the event loop until the main window closes.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <exception>

#include "rq9/Version.h"
#include "render/AppFonts.h"
#include "app/MainWindow.h"
#include "app/ProgramPictures.h"
#include "app/Translations.h"
#include "device/DeviceLink.h"
#include "files/MyDivesDefault.h"
#include "render/WindowFont.h"

namespace {

void ShowException(const QString& message) { QMessageBox::critical(nullptr, "RQ9 manager", message); }

// An exception thrown by an event handler is shown, and the window stays usable.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
      ShowException(QString());
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  Application app(argc, argv);
  // The link to the dive computer over the system's HID support, for both transfer dialogs.
  rq9::DeviceLink link;
  try {
    QApplication::setApplicationName(rq9::kApplicationName);
    QApplication::setOrganizationName(rq9::kOrganisationName);  // where the recent logbooks are kept
    QApplication::setApplicationVersion(rq9::kVersionShort);
    QApplication::setWindowIcon(rq9::ProgramPicture("rq9-manager"));
#ifdef Q_OS_WIN
    // The window is laid out in pixels for Qt's own Fusion style, which Linux desktops give it;
    // Windows' native style has wider scroll bars, which push the dives table's last column past
    // the edge and scroll the number column out of sight.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    rq9::RegisterAppFonts();
    QApplication::setFont(rq9::WindowFont());
    // The language chosen in File, "Language" (the system's when none was), before the window
    // is made: it is made in that language.
    rq9::Translations translations;
    translations.Apply(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(), rq9::kSettingsName)
            .value(rq9::kLanguageKey)
            .toString());
    rq9::MainWindow window(link);
    window.SetTranslations(translations);
    // Centred on the desktop.
    const QRect desktop = window.screen()->availableGeometry();
    window.move(desktop.center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    // A logbook named on the command line opens at start; --my-dives opens My dives.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("--my-dives")) {
      window.OpenMyDives();
    } else if (arguments.size() > 1) {
      window.OpenNamedLogbook(arguments.at(1));
    }
    QApplication::exec();
  } catch (const std::exception& e) {
    ShowException(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ShowException(QString());
  }
  return 0;
}
