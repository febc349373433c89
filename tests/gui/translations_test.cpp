// The window's languages: every text the window and its dialogs show goes through Qt's
// translation (a translator that marks every text it is asked for finds none unmarked); started
// in Russian or German the window shows its menus, tabs, table headers and About box in that
// language; File, "Language" changes the language at once and back to the exact English; the
// system's language is the one shown when none is chosen.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "ImageBuilder.h"
#include "PdfText.h"
#include "ScriptedUiSeams.h"
#include "WindowParts.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "app/MyDivesActions.h"
#include "app/PrintActions.h"
#include "app/StringGridView.h"
#include "app/Translations.h"
#include "device/DeviceLink.h"
#include "dialogs/AboutBox.h"
#include "dialogs/CellHealthDialog.h"
#include "dialogs/FirmwareUploadDialog.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "render/FilePath.h"
#include "render/GraphPicture.h"
#include "analysis/CellHealth.h"
#include "app/StatusLine.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"
#include "transfer/TransferTexts.h"

using rq9::MainWindow;
using rq9::test::Part;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
const QString kOpen = QStringLiteral("\u27E6");
const QString kClose = QStringLiteral("\u27E7");

// Marks every text it is asked to translate: a text shown without the mark never went through
// the translation.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    if (source == nullptr || *source == '\0') return QString();
    return kOpen + QString::fromUtf8(source) + kClose;
  }
};

// A text that needs no translation: no word in it (numbers, "..."), the program's name, a web
// address, a language named in its own words, a file name.
bool Untranslatable(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z\u0400-\u04FF]{2}"));
  if (!word.match(text).hasMatch()) return true;
  return text == QLatin1String("RQ9 manager") || text.endsWith(QLatin1String(" RQ9 manager")) ||
         text.startsWith(QLatin1String("http")) || text.contains(QLatin1String(".bin"));
}

// Every text `root` and its children show that did not go through the translation.
QStringList Unmarked(QWidget& root) {
  QStringList found;
  const auto check = [&](const QObject& where, const QString& what, const QString& text) {
    if (!text.isEmpty() && !text.contains(kOpen) && !Untranslatable(text))
      found << QStringLiteral("%1 %2: %3").arg(where.objectName(), what, text);
  };
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    if (w->isWindow()) check(*w, "title", w->windowTitle());
    check(*w, "tool tip", w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) check(*w, "label", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) check(*w, "button", button->text());
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      check(*w, "menu", menu->title());
      if (menu->objectName() == QLatin1String("recentLogbooksMenu")) continue;  // file paths
      for (QAction* action : menu->actions()) {
        // Each language is named in its own words.
        if (action->objectName().startsWith(QLatin1String("language")) && !action->data().toString().isEmpty())
          continue;
        if (!action->isSeparator()) check(*action, "action", action->text());
      }
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) check(*w, "tab", tabs->tabText(i));
    }
    if (auto* view = qobject_cast<QTableView*>(w)) {
      for (int c = 0; c < view->model()->columnCount(); ++c)
        check(*w, "header", view->model()->headerData(c, Qt::Horizontal).toString());
    }
  }
  for (QAction* action : root.findChildren<QAction*>()) {
    if (qobject_cast<QMenu*>(action->parent()) || action->isSeparator()) continue;
    if (action->objectName().startsWith(QLatin1String("language"))) continue;
    if (!action->objectName().isEmpty()) check(*action, "action", action->text());
  }
  return found;
}

QString ShownHeader(MainWindow& window, const char* table, int col) {
  return Part<QTableView>(window, table)->model()->headerData(col, Qt::Horizontal).toString();
}

// The demo's dives the read-out and legend tests show (rows of its dives table, from 0).
constexpr int kCellOffDive = 3;   // dive 44: cell 3 off
constexpr int kBailOutDive = 6;   // dive 47: an alert, a switch to 50 %, a switch to open circuit
constexpr int kLongDecoDive = 8;  // dive 49: an alert at its last stop
constexpr int kAlertTime = 1120;  // dive 49's sample with the alert "Hi CNS" in force

void ShowDemoDive(MainWindow& window, int index) {
  rq9::test::TheDivesTable(window)->SetCurrentCell(1, index + 1);
  window.ShowHighlightedDive();
}

// The read-out with the mouse at `at` on the graph, after a move from elsewhere.
QString ReadoutAt(MainWindow& window, QPoint at) {
  QTest::mouseMove(rq9::test::TheGraphArea(window), at + QPoint(9, 9));
  QTest::mouseMove(rq9::test::TheGraphArea(window), at);
  return window.Status().Readout();
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Under a translator that marks every text, the window, its menus, pages and dialogs show no
  // text without the mark, with a logbook open and its dialogs filled.
  void everyShownTextGoesThroughTheTranslation() {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    {
      MainWindow window(link_);
      rq9::ScriptedUiSeams ui;
      window.SetUi(ui);
      window.OpenLogbook(kDemo);
      rq9::test::TheDivesTable(window)->SetCurrentCell(1, 3);
      window.ShowHighlightedDive();
      window.ShowLogbookTotals();
      window.ShowCellHealth();
      QStringList unmarked = Unmarked(window);
      for (QWidget* dialog :
           std::initializer_list<QWidget*>{&window.About(), &window.DownloadDialog(), &window.UploadDialog(),
                                           &window.TotalsDialog(), &window.CellHealth()})
        unmarked << Unmarked(*dialog);
      // The totals' names and the cells' verdicts as the dialogs show them.
      auto* totals = Part<QTableWidget>(window.TotalsDialog(), "totalsTable");
      for (int r = 0; r < totals->rowCount(); ++r) {
        if (!totals->item(r, 0)->text().contains(kOpen)) unmarked << "total: " + totals->item(r, 0)->text();
      }
      auto* cells = Part<QTableWidget>(window.CellHealth(), "cellTable");
      for (int r = 0; r < cells->rowCount(); ++r) {
        for (int c = 2; c < cells->columnCount(); ++c)
          if (!cells->item(r, c)->text().contains(kOpen)) unmarked << "verdict: " + cells->item(r, c)->text();
      }
      if (!window.Status().Outcome().contains(kOpen)) unmarked << "status: " + window.Status().Outcome();
      if (!window.Status().Dive().contains(kOpen)) unmarked << "status dive: " + window.Status().Dive();
      window.CellHealth().close();
      window.TotalsDialog().close();
      QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }
    QCoreApplication::removeTranslator(&marking);
  }

  // Under a translator that marks every text, each file dialog the window's commands open shows
  // its title and filter marked: the saves of one file's dives and of My dives', the picture,
  // My dives' own dialogs and Open Logbook.
  void everyFileDialogSpeaksTheTranslation() {
    QTemporaryDir myDives;
    QVERIFY(QFile::copy(kDemo, myDives.filePath(QStringLiteral("RQ9 2026-01-01 10-00.bin"))));
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    rq9::ScriptedUiSeams ui;
    {
      MainWindow window(link_);
      window.SetUi(ui);
      window.MyDives().SetFolder(myDives.path());
      for (const bool merged : {false, true}) {
        if (merged) {
          window.OpenMyDives();
        } else {
          window.OpenLogbook(kDemo);
        }
        ShowDemoDive(window, 1);
        for (const char* name :
             {"openLogbookAction", "saveGraphAction", "addToMyDivesAction", "addFolderToMyDivesAction",
              "myDivesFolderAction", "exportDiveUddfAction", "exportAllUddfAction", "exportDiveSubsurfaceAction",
              "exportAllSubsurfaceAction", "exportDiveCsvAction"})
          Part<QAction>(window, name)->trigger();
      }
    }
    QCoreApplication::removeTranslator(&marking);
    QStringList unmarked;
    for (const rq9::ScriptedUiSeams::Call& call : ui.calls) {
      for (const QString& text : {call.request.title, call.request.filter})
        if (!text.isEmpty() && !text.contains(kOpen)) unmarked << text;
    }
    QCOMPARE(ui.Count(rq9::ScriptedUiSeams::Kind::SaveFile), 12);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
  }

  // Started in a language, the window shows its menus, tabs, the dives table's headers and the
  // About box in it.
  void theWindowStartsInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("depthHeader");
    QTest::addColumn<QString>("about");
    QTest::newRow("de") << "de" << QStringList{"&Datei", "&Werkzeuge", "&Hilfe"}
                        << QStringList{"Tauchgänge", "Tauchprofil", "Profildaten"} << "Maximaltiefe, m"
                        << QString("Über");
    QTest::newRow("ru") << "ru" << QStringList{"&Файл", "&Инструменты", "&Справка"}
                        << QStringList{"Погружения", "График погружения", "Профиль погружения"} << "Макс. глубина, м"
                        << QString("О программе");
  }
  void theWindowStartsInTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, tabs);
    QFETCH(QString, depthHeader);
    QFETCH(QString, about);
    rq9::Translations translations;
    QCOMPARE(translations.Apply(language), language);
    MainWindow window(link_);
    window.SetTranslations(translations);
    QCOMPARE(Part<QMenu>(window, "fileMenu")->title(), menus[0]);
    QCOMPARE(Part<QMenu>(window, "toolsMenu")->title(), menus[1]);
    QCOMPARE(Part<QMenu>(window, "helpMenu")->title(), menus[2]);
    auto* pages = rq9::test::ThePages(window);
    for (int i = 0; i < 3; ++i) QCOMPARE(pages->tabText(i), tabs[i]);
    QCOMPARE(ShownHeader(window, "divesTable", 2), depthHeader);
    QCOMPARE(window.About().windowTitle(), about);
    QCOMPARE(Part<QPushButton>(window, "nextDiveButton")->text(),
             QCoreApplication::translate("rq9::GraphPage", "Next"));
    QVERIFY(Part<QPushButton>(window, "nextDiveButton")->text() != QLatin1String("Next"));
  }

  // Every header text the tables write, every transfer text and every verdict word is in each
  // language's translation, exactly as the core layers spell it; Qt's own texts are embedded too.
  void everyCoreTextHasItsTranslation_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
  }
  void everyCoreTextHasItsTranslation() {
    QFETCH(QString, language);
    QTranslator program;
    QVERIFY(program.load(QStringLiteral(":/i18n/rq9_%1.qm").arg(language)));
    QTranslator qt;
    QVERIFY2(qt.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)), "Qt's own translation is embedded");
    rq9::StringGrid dives(rq9::DIVES_COLUMNS, 2);
    rq9::WriteDivesHeader(dives);
    rq9::StringGrid profile(rq9::PROFILE_COLUMNS, 2);
    rq9::WriteProfileHeader(profile);
    QStringList missing;
    const auto check = [&](const char* context, const std::string& text) {
      if (!text.empty() && text != " " && program.translate(context, text.c_str()).isEmpty())
        missing << QStringLiteral("%1: \"%2\"").arg(context, QString::fromStdString(text));
    };
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c) check("rq9::GridHeader", std::string(dives.Cell(c, 0)));
    for (int c = 0; c < rq9::PROFILE_COLUMNS; ++c) check("rq9::GridHeader", std::string(profile.Cell(c, 0)));
    namespace t = rq9::transfer_text;
    for (const char* text : {t::kChecking, t::kDone, t::kError, t::kConnect, t::kAttention, t::kDisconnect,
                             t::kStartDownload, t::kDownloading, t::kWriteFailed, t::kSelectFile, t::kStartUpload,
                             t::kUploading, t::kFileEmpty, t::kFileTooLong, t::kFileUnreadable})
      check("rq9::TransferTexts", text);
    for (const rq9::CellVerdict verdict :
         {rq9::CellVerdict::Ok, rq9::CellVerdict::Off, rq9::CellVerdict::CurrentLimited, rq9::CellVerdict::Diverging,
          rq9::CellVerdict::Weakening, rq9::CellVerdict::NoData})
      check("rq9::CellVerdict", std::string(rq9::VerdictWord(verdict)));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
  }

  // File, "Language" applies the choice at once, remembers it, and English comes back exactly,
  // column widths included.
  void theLanguageMenuRetranslatesAtOnce() {
    rq9::Translations translations;
    translations.Apply(QStringLiteral("en"));
    MainWindow window(link_);
    window.SetTranslations(translations);
    window.OpenLogbook(kDemo);
    auto* table = rq9::test::TheDivesTable(window);
    QList<int> widths;
    for (int c = 0; c < table->model()->columnCount(); ++c) widths << table->columnWidth(c);

    Part<QAction>(window, "languagedeAction")->trigger();
    QCOMPARE(translations.Shown(), QString("de"));
    QCOMPARE(Part<QMenu>(window, "fileMenu")->title(), QString("&Datei"));
    QCOMPARE(Part<QAction>(window, "openLogbookAction")->text(), QString("Logbuch öffnen..."));
    QCOMPARE(rq9::test::ThePages(window)->tabText(0), QString("Tauchgänge"));
    QCOMPARE(Part<QPushButton>(window, "previousDiveButton")->text(), QString("Zurück"));
    QCOMPARE(ShownHeader(window, "divesTable", 2), QString("Maximaltiefe, m"));
    QCOMPARE(window.About().windowTitle(), QString("Über"));
    QCOMPARE(Part<QMenu>(window, "languageMenu")->title(), QString("Sprache"));
    QVERIFY(table->columnWidth(2) >= table->fontMetrics().horizontalAdvance("Maximaltiefe, m"));

    Part<QAction>(window, "languageruAction")->trigger();
    QCOMPARE(Part<QMenu>(window, "fileMenu")->title(), QString("&Файл"));
    QCOMPARE(Part<QAction>(window, "languageSystemAction")->text(), QString("Системный"));

    Part<QAction>(window, "languageenAction")->trigger();
    QCOMPARE(Part<QMenu>(window, "fileMenu")->title(), QString("&File"));
    QCOMPARE(Part<QAction>(window, "openLogbookAction")->text(), QString("Open Logbook..."));
    QCOMPARE(rq9::test::ThePages(window)->tabText(2), QString("Dive profile"));
    QCOMPARE(ShownHeader(window, "divesTable", 1), QString(" Dive Start Time   "));
    for (int c = 0; c < table->model()->columnCount(); ++c) QCOMPARE(table->columnWidth(c), widths[c]);
    QVERIFY(Part<QAction>(window, "languageenAction")->isChecked());
  }

  // A window the program's translations were not handed to keeps the choice for the next start
  // and says so.
  void aChoiceWithoutTranslationsWaitsForTheNextStart() {
    MainWindow window(link_);
    rq9::ScriptedUiSeams ui;
    window.SetUi(ui);
    Part<QAction>(window, "languageruAction")->trigger();
    QCOMPARE(ui.calls.size(), std::size_t(1));
    QVERIFY(ui.calls.front().text.contains("starts again"));
    QCOMPARE(Part<QMenu>(window, "fileMenu")->title(), QString("&File"));
  }

  // The system's preferred languages: the first the program has a translation for, English
  // when it comes first or none has one.
  void theSystemLanguageIsTheFirstTranslated_data() {
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("Russian, underscore") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("French, then Russian") << QStringList{"fr-FR", "ru-RU"} << "ru";
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("none translated") << QStringList{"fr", "it"} << "en";
    QTest::newRow("none at all") << QStringList{} << "en";
  }
  void theSystemLanguageIsTheFirstTranslated() {
    QFETCH(QStringList, system);
    QFETCH(QString, shown);
    QCOMPARE(rq9::LanguageForSystem(system), shown);
  }

  // Started with LANGUAGE set (ctest runs the program so once, RQ9_EXPECT_SYSTEM_LANGUAGE naming
  // the language it should show), "System" follows it.
  void theSystemChoiceFollowsTheEnvironment() {
    const QString expected = qEnvironmentVariable("RQ9_EXPECT_SYSTEM_LANGUAGE");
    if (expected.isEmpty()) QSKIP("run with LANGUAGE and RQ9_EXPECT_SYSTEM_LANGUAGE set");
#ifdef Q_OS_WIN
    QSKIP("Windows takes the language from its own settings, not from LANGUAGE");
#endif
    rq9::Translations translations;
    QCOMPARE(translations.Apply(QString()), expected);
    MainWindow window(link_);
    QCOMPARE(Part<QMenu>(window, "helpMenu")->title(), QCoreApplication::translate("rq9::MainWindow", "&Help"));
    QVERIFY(Part<QMenu>(window, "helpMenu")->title() != QLatin1String("&Help"));
  }

  // The graph's read-out under the mouse in the window's language: the values' words, the
  // dive mode, the alert, the cells not ok and the markers' names; English exactly as before.
  void theReadoutSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("cellOff");
    QTest::addColumn<QString>("markedGas");
    QTest::newRow("en") << "en"
                        << QString::fromUtf8(
                               "186'40''  depth 3 m  ceiling 3 m  temp 16 \u00B0C  SP 1.3  cells 1.25 1.25 "
                               "1.21  TTS 8 min  O2 21% He 25%  CCR mode  alert Hi CNS")
                        << "  cell 3 off"
                        << "marked: gas O2 %1% He %2%";
    QTest::newRow("de") << "de"
                        << QString::fromUtf8(
                               "186'40''  Tiefe 3 m  Deko-Ceiling 3 m  Temp. 16 \u00B0C  Setpoint 1.3  "
                               "Zellen 1.25 1.25 1.21  TTS 8 min  O2 21% He 25%  CCR-Modus  Alarm Hi CNS")
                        << "  Zelle 3 aus"
                        << "markiert: Gas O2 %1% He %2%";
    QTest::newRow("ru") << "ru"
                        << QString::fromUtf8(
                               "186'40''  глубина 3 м  потолок 3 м  темп. 16 \u00B0C  уставка 1.3  "
                               "сенс. 1.25 1.25 1.21  TTS 8 мин  O2 21% He 25%  "
                               "режим CCR  тревога Hi CNS")
                        << "  сенсор 3 выкл."
                        << "метка: газ O2 %1% He %2%";
  }
  void theReadoutSpeaksTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, readout);
    QFETCH(QString, cellOff);
    QFETCH(QString, markedGas);
    rq9::Translations translations;
    translations.Apply(language);
    MainWindow window(link_);
    window.SetTranslations(translations);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OpenLogbook(kDemo);

    ShowDemoDive(window, kLongDecoDive);
    window.Shown().SetViewWindow(kAlertTime - 40, kAlertTime + 40);  // a column for every sample
    rq9::test::TheGraphArea(window)->repaint();
    QCOMPARE(ReadoutAt(window, QPoint(window.Graph().Axis()->ColumnOf(kAlertTime), 200)), readout);

    ShowDemoDive(window, kCellOffDive);
    rq9::test::TheGraphArea(window)->repaint();
    QVERIFY2(ReadoutAt(window, QPoint(220, 200)).contains(cellOff), qPrintable(window.Status().Readout()));

    ShowDemoDive(window, kBailOutDive);
    rq9::test::TheGraphArea(window)->repaint();
    const std::vector<rq9::DiveEvent>& events = window.Graph().Moments().Events();
    const auto gas = std::find_if(events.begin(), events.end(),
                                  [](const rq9::DiveEvent& e) { return e.kind == rq9::DiveEvent::Kind::Gas; });
    QVERIFY(gas != events.end());
    const QPoint marker(window.Graph().Axis()->ColumnOf(gas->time) + 1, int(window.Graph().Painted().plot.top) + 3);
    const QString marked = ReadoutAt(window, marker);
    QVERIFY2(marked.startsWith(markedGas.arg(gas->code).arg(gas->helium)), qPrintable(marked));
  }

  // The legend of the saved picture names every series and kind of marker in the window's
  // language, each entry whole on the picture's row: the series shown at start with the
  // markers, then the loop's series on their own.
  void thePicturesLegendSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("loop");
    QTest::newRow("en") << "en" << QStringList{"Depth (m)", "Deco Ceiling (m)", "Temp (\u00B0C)",
                                               "Alert",     "Gas change",       "Mode change"}
                        << QStringList{"Set Point (bar)", "Cell 1 (bar)", "Cell 2 (bar)", "Cell 3 (bar)"};
    QTest::newRow("de") << "de" << QStringList{"Tiefe (m)", "Deko-Ceiling (m)", "Temperatur (\u00B0C)",
                                               "Alarm",     "Gaswechsel",       "Moduswechsel"}
                        << QStringList{"Setpoint (bar)", "Zelle 1 (bar)", "Zelle 2 (bar)", "Zelle 3 (bar)"};
    QTest::newRow("ru")
        << "ru"
        << QStringList{"Глубина (м)", "Потолок декомпрессии (м)", "Температура (\u00B0C)", "Тревога", "Смена газа",
                       "Смена режима"}
        << QStringList{"Уставка (бар)", "Сенсор 1 (бар)", "Сенсор 2 (бар)", "Сенсор 3 (бар)"};
  }
  void thePicturesLegendSpeaksTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, loop);
    rq9::Translations translations;
    translations.Apply(language);
    MainWindow window(link_);
    window.SetTranslations(translations);
    window.OpenLogbook(kDemo);
    ShowDemoDive(window, kBailOutDive);
    // A picture wide enough for every entry in any font the platform has: which entries fit the
    // design width is the legend's own test, the words are this one's.
    const auto legendHolds = [&window](const QStringList& names) {
      const QString svg = QString::fromStdString(rq9::RenderGraphSvg(window.Shown(), QSize(1600, 492)));
      QStringList missing;
      for (const QString& name : names)
        if (!svg.contains(">" + name + "<")) missing << name;
      return missing.join(", ");
    };
    QCOMPARE(legendHolds(atStart), QString());
    for (const rq9::GraphSeries series : rq9::ALL_GRAPH_SERIES) {
      window.Shown().SetSeriesVisible(series, series == rq9::GraphSeries::SP || series == rq9::GraphSeries::C1 ||
                                                  series == rq9::GraphSeries::C2 || series == rq9::GraphSeries::C3);
    }
    QCOMPARE(legendHolds(loop), QString());
  }

  // The printed logbook in German, printed through the window's print dialog to a PDF file:
  // the summary page's heading, totals and footer, a dive page's header names, summary, record
  // lines, legend, signature boxes and footer.
  void thePrintedLogbookSpeaksTheWindowsLanguage() {
    if (!rq9::test::CanReadPdfText()) QSKIP("pdftotext (poppler-utils) is not installed");
    rq9::Translations translations;
    translations.Apply(QStringLiteral("de"));
    MainWindow window(link_);
    window.SetTranslations(translations);
    rq9::ScriptedUiSeams ui;
    window.SetUi(ui);
    window.OpenLogbook(kDemo);
    rq9::test::TempDir dir;
    const QString pdf = rq9::FromFilePath(dir / "logbuch.pdf");
    window.Printing().AskDiverName = [](const QString&) {
      return std::optional<QString>(QStringLiteral("A. Taucher"));
    };
    window.Printing().AskPrinter = [&pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    Part<QAction>(window, "printLogbookAction")->trigger();
    const std::optional<QStringList> pages = rq9::test::PdfPages(pdf);
    QVERIFY(pages);
    QCOMPARE(pages->size(), 13);
    const QString summary = pages->at(0);
    for (const char* text : {"Tauchlogbuch", "Taucher: A. Taucher", " bis ", "Summen", "Tauchzeit",
                             "\u00DCbersicht \u2014 Seite 1 von 13"})
      QVERIFY2(summary.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + "\n" + summary));
    const QString dive49 = pages->at(9);
    for (const char* text : {"Tauchgang 49 \u2014 Seite 10 von 13", "Maximaltiefe, m:", "Temperatur ",
                             "Tiefstes Deko-Ceiling", "Setpoints ", "Gradientenfaktoren", "CCR-Zeit", "Zellen ok",
                             "Tiefe (m)", "Deko-Ceiling (m)", "Alarm", "Tauchlehrer", "Brevet-Nr.", "Unterschrift"})
      QVERIFY2(dive49.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + "\n" + dive49));
    for (const char* english : {"Summary", "page", "Temperature", "Cells ok", "Depth (m)", "Signature"})
      QVERIFY2(!dive49.contains(QLatin1String(english)) && !summary.contains(QLatin1String(english)), english);
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
