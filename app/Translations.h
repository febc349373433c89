// The window's language: the program's own translations (translations/rq9_*.ts, built into .qm
// and embedded under ":/i18n") and Qt's for its own dialogs, installed for the language the
// diver chose (Language menu) or, by default, the system's. The command-line tool never makes
// one: its tables and messages stay English for the scripts that read them.
#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>
#include <memory>

class QObject;

namespace rq9 {

// One language the window offers: its code ("" follows the system) and its name as its own
// speakers write it (only "System" is translated).
struct WindowLanguage {
  const char* code;
  const char* name;
};
inline constexpr WindowLanguage kWindowLanguages[] = {
    {"", QT_TRANSLATE_NOOP("rq9::Translations", "System")},
    {"en", "English"},
    {"de", "Deutsch"},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
};

// Where the settings keep the chosen language's code ("" or missing: the system's).
inline constexpr char kLanguageKey[] = "window/language";

// The language shown for the system's preferred languages (QLocale::uiLanguages(), e.g.
// "de-DE"): the first the program has a translation for, English when none has one.
QString LanguageForSystem(const QStringList& uiLanguages);

class Translations {
 public:
  Translations();
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Installs the translations of `code` ("" the system's language, "en" none) in place of the
  // ones before, and retranslates every widget already made: texts set at construction take
  // the new language at once. Returns the language now shown ("en", "de", "ru").
  QString Apply(const QString& code);
  // The language chosen ("" for the system's) and the one shown.
  const QString& Chosen() const { return chosen_; }
  const QString& Shown() const { return shown_; }

 private:
  class ProgramTranslator;
  void Retranslate(QObject& object) const;
  QString Again(const QString& text) const;

  std::unique_ptr<ProgramTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
  QString chosen_;
  QString shown_ = QStringLiteral("en");
};

}  // namespace rq9
