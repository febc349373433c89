// File, "Language": System, English, Deutsch and Русский; the choice is remembered in the
// settings and applied at once through the program's translations.
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QSettings;

namespace rq9 {

class MainWindow;
class Translations;

class LanguageMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to `file`; `window` and `settings` must outlive it.
  LanguageMenu(MainWindow& window, QSettings& settings, QMenu& file);

  // The program's translations, which a choice applies at once; without them it takes effect at
  // the next start. They must outlive the menu.
  void SetTranslations(Translations& translations) { translations_ = &translations; }

 private:
  // The language `code` ("" the system's) remembered and applied.
  void Choose(const QString& code);

  MainWindow& window_;
  QSettings& settings_;
  Translations* translations_ = nullptr;
};

}  // namespace rq9
