#include "app/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

namespace rq9 {

namespace {

// The languages the program has translations for, beside its English source.
const QStringList kTranslated = {QStringLiteral("de"), QStringLiteral("ru")};

QString Known(const QString& code) { return kTranslated.contains(code) ? code : QStringLiteral("en"); }

}  // namespace

QString LanguageForSystem(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("en") || kTranslated.contains(language)) return language;
  }
  return QStringLiteral("en");
}

// The program's translator: each text it gives is remembered with the source it came from, so
// that a text already on a widget can be translated again into another language.
class Translations::ProgramTranslator : public QTranslator {
 public:
  struct Source {
    QByteArray context, text, disambiguation;
  };

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override {
    QString shown = QTranslator::translate(context, sourceText, disambiguation, n);
    if (n == -1 && sourceText && *sourceText) {
      const QString text = shown.isEmpty() ? QString::fromUtf8(sourceText) : shown;
      sources_.insert(text, Source{context, sourceText, disambiguation});
    }
    return shown;
  }

  const Source* SourceOf(const QString& text) const {
    const auto found = sources_.constFind(text);
    return found == sources_.constEnd() ? nullptr : &*found;
  }
  void TakeSources(ProgramTranslator& before) { sources_.swap(before.sources_); }

 private:
  mutable QHash<QString, Source> sources_;
};

Translations::Translations() = default;

Translations::~Translations() {
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

QString Translations::Apply(const QString& code) {
  chosen_ = code;
  shown_ = Known(code.isEmpty() ? LanguageForSystem(QLocale::system().uiLanguages()) : code);

  auto program = std::make_unique<ProgramTranslator>();
  auto qt = std::make_unique<QTranslator>();
  if (shown_ != QLatin1String("en")) {
    (void)program->load(QStringLiteral(":/i18n/rq9_%1.qm").arg(shown_));
    (void)qt->load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(shown_));
  }
  // The texts given so far stay known, so the widgets showing them can be found again.
  if (program_) program->TakeSources(*program_);
  const std::unique_ptr<ProgramTranslator> before = std::move(program_);
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  if (before) QCoreApplication::removeTranslator(before.get());
  qt_ = std::move(qt);
  program_ = std::move(program);
  QCoreApplication::installTranslator(qt_.get());
  QCoreApplication::installTranslator(program_.get());

  for (QWidget* widget : QApplication::allWidgets()) Retranslate(*widget);
  return shown_;
}

QString Translations::Again(const QString& text) const {
  if (text.isEmpty() || !program_) return text;
  const ProgramTranslator::Source* source = program_->SourceOf(text);
  if (!source) return text;
  const ProgramTranslator::Source kept = *source;
  return QCoreApplication::translate(kept.context.constData(), kept.text.constData(),
                                     kept.disambiguation.isEmpty() ? nullptr : kept.disambiguation.constData());
}

void Translations::Retranslate(QObject& object) const {
  auto* widget = qobject_cast<QWidget*>(&object);
  if (!widget) return;
  if (widget->isWindow()) widget->setWindowTitle(Again(widget->windowTitle()));
  if (!widget->toolTip().isEmpty()) widget->setToolTip(Again(widget->toolTip()));
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(Again(label->text()));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(Again(button->text()));
  if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(Again(group->title()));
  if (auto* menu = qobject_cast<QMenu*>(widget)) menu->setTitle(Again(menu->title()));
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, Again(tabs->tabText(i)));
  }
  if (auto* table = qobject_cast<QTableWidget*>(widget)) {
    for (int c = 0; c < table->columnCount(); ++c) {
      if (QTableWidgetItem* item = table->horizontalHeaderItem(c)) item->setText(Again(item->text()));
    }
  }
  for (QAction* action : widget->actions()) {
    action->setText(Again(action->text()));
  }
  widget->updateGeometry();
  widget->update();
}

}  // namespace rq9
