// The About box: its texts, Enter, Escape and "OK" close it, and the web link opens the maker's
// page through the desktop while the box stays open.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/AboutBox.h"
#include "ScriptedUiSeams.h"
#include "WindowParts.h"
#include "dialogs/UiSeams.h"

using rq9::AboutBox;
using rq9::ScriptedUiSeams;
using rq9::test::Part;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private:
  ScriptedUiSeams ui_;

  // Shows the box modally, as the Help menu's About does, and runs act inside its modal loop.
  // True when act closed it; otherwise the box is closed here so that the test goes on.
  bool ClosedBy(AboutBox& about, const std::function<void()>& act) {
    bool closed = true;
    QTimer::singleShot(0, &about, [&] {
      QVERIFY(QApplication::activeModalWidget() == &about);
      act();
      if (about.isVisible()) {
        closed = false;
        about.done(QDialog::Rejected);
      }
    });
    about.exec();
    return closed;
  }

 private slots:
  void showsNameVersionLinkAndCredit() {
    AboutBox about;
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.size(), QSize(324, 139));
    QCOMPARE(Part<QLabel>(about, "versionLabel")->text(), QString("RQ9 manager ver. 2.8"));
    QCOMPARE(Part<QLabel>(about, "makerLinkLabel")->text(), QString(AboutBox::kMakerAddress));
    QVERIFY(Part<QLabel>(about, "makerLinkLabel")->font().underline());
    QCOMPARE(Part<QLabel>(about, "makerLinkLabel")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Part<QLabel>(about, "makerLinkLabel")->palette().color(QPalette::WindowText),
             about.palette().color(QPalette::Link));
    QVERIFY(!Part<QLabel>(about, "creditLabel")->text().isEmpty());
    QCOMPARE(Part<QPushButton>(about, "okButton")->text(), QString("OK"));
    QVERIFY(Part<QPushButton>(about, "okButton")->isDefault());
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void enterEscapeAndOkCloseIt_data() {
    QTest::addColumn<int>("key");  // 0: click "OK"
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("OK") << 0;
  }

  void enterEscapeAndOkCloseIt() {
    QFETCH(int, key);
    AboutBox about;
    about.SetUi(ui_);
    // The box is shown again and again; each showing closes the same way.
    for (int showing = 0; showing < 2; ++showing) {
      const bool closed = ClosedBy(about, [&about, key] {
        if (key == 0) {
          QTest::mouseClick(Part<QPushButton>(about, "okButton"), Qt::LeftButton);
        } else {
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about, Qt::Key(key));
        }
      });
      QVERIFY(closed);
      QVERIFY(!about.isVisible());
    }
  }

  void theLinkOpensTheMakersPageAndLeavesTheBoxOpen_data() {
    QTest::addColumn<bool>("browserOpens");
    QTest::newRow("browser opens") << true;
    QTest::newRow("no browser") << false;
  }

  void theLinkOpensTheMakersPageAndLeavesTheBoxOpen() {
    QFETCH(bool, browserOpens);
    ui_ = ScriptedUiSeams();
    ui_.urlResult = browserOpens;
    AboutBox about;
    about.SetUi(ui_);
    const bool closed = ClosedBy(about, [&] {
      QTest::mouseClick(Part<QLabel>(about, "makerLinkLabel"), Qt::LeftButton, {},
                        Part<QLabel>(about, "makerLinkLabel")->rect().center());
    });
    QVERIFY(!closed);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Url), 1);
    QCOMPARE(ui_.calls.front().text, QString(AboutBox::kMakerAddress));
    QCOMPARE(ui_.calls.size(), std::size_t(1));  // nothing reported, whatever the outcome
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
