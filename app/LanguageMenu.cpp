#include "app/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "app/MainWindow.h"
#include "app/Translations.h"
#include "dialogs/WidgetNames.h"

namespace rq9 {

LanguageMenu::LanguageMenu(MainWindow& window, QSettings& settings, QMenu& file)
    : QObject(&window), window_(window), settings_(settings) {
  QMenu* menu = Named(file.addMenu(tr("Language")), "languageMenu");
  auto* group = new QActionGroup(menu);
  const QString chosen = settings_.value(kLanguageKey).toString();
  for (const WindowLanguage& language : kWindowLanguages) {
    const QString code = QString::fromLatin1(language.code);
    // Only "System" is translated: each language is named as its speakers write it.
    const QString name = code.isEmpty() ? QCoreApplication::translate("rq9::Translations", language.name)
                                        : QString::fromUtf8(language.name);
    QAction* action = menu->addAction(name);
    action->setObjectName(QStringLiteral("language%1Action").arg(code.isEmpty() ? QStringLiteral("System") : code));
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(code == chosen);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { Choose(code); });
  }
}

void LanguageMenu::Choose(const QString& code) {
  settings_.setValue(kLanguageKey, code);
  if (translations_) {
    translations_->Apply(code);
    return;
  }
  // A window the program's translations were not handed to (a test) shows the language from
  // the next start.
  window_.Ui().Inform(&window_, window_.windowTitle(), tr("The language changes when RQ9 manager starts again."));
}

}  // namespace rq9
