// The real save dialog behind the window's seam (QtUiSeams), driven as a user would: it asks the
// platform's question before it returns an existing file, unless the request says the question
// comes later; No leaves the user in the dialog.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "render/FilePath.h"
#include "ImageBuilder.h"
#include "dialogs/UiSeams.h"

using rq9::FileDialogRequest;
using rq9::QtUiSeams;

namespace {

// Plays the user on whatever modal dialog is up: presses Save in the file dialog once, gives
// `answer` to a question (noting its text), and cancels the file dialog when it is up again.
// Each press is queued, so that the dialog it opens runs outside this timer's event.
class User {
 public:
  explicit User(QMessageBox::StandardButton answer) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box == answered_) return;
        answered_ = box;
        questions << box->text();
        // A message with OK alone is acknowledged.
        QAbstractButton* button = box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok);
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
      } else if (qobject_cast<QFileDialog*>(modal) && !saved_) {
        saved_ = true;
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
      } else if (qobject_cast<QFileDialog*>(modal) && !questions.isEmpty() && !cancelled_) {
        cancelled_ = true;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
      }
    });
    timer_.start();
  }

  QStringList questions;

 private:
  QTimer timer_;
  QMessageBox* answered_ = nullptr;
  bool saved_ = false;
  bool cancelled_ = false;
};

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void saveDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("existing file, No") << true << true << int(QMessageBox::No) << 1 << false;
    QTest::newRow("existing file, Yes") << true << true << int(QMessageBox::Yes) << 1 << true;
    QTest::newRow("new file: no question") << false << true << int(QMessageBox::No) << 0 << true;
    QTest::newRow("asked later: no question") << true << false << int(QMessageBox::No) << 0 << true;
  }
  void saveDialogAsksBeforeReplacing() {
    QFETCH(bool, exists);
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, chosen);
    rq9::test::TempDir dir;
    const QString folder = rq9::FromFilePath(dir.Path());
    if (exists) {
      QFile file(folder + "/kept.txt");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
    }
    FileDialogRequest request;
    request.directory = folder;
    request.fileName = "kept.txt";
    request.confirmReplace = confirm;
    User user(static_cast<QMessageBox::StandardButton>(answer));
    QtUiSeams seams;
    const std::optional<QString> path = seams.SaveFileName(nullptr, request);
    QCOMPARE(user.questions.size(), questions);
    if (questions > 0)
      QCOMPARE(user.questions.front(), QString("kept.txt already exists.\nDo you want to replace it?"));
    QCOMPARE(path.has_value(), chosen);
    if (chosen) QCOMPARE(*path, folder + "/kept.txt");
  }

  // A file the request refuses is told before any question, even when it exists and the user
  // would say Yes, and the dialog opens again for another name.
  void saveDialogRefusesBeforeAsking() {
    rq9::test::TempDir dir;
    const QString folder = rq9::FromFilePath(dir.Path());
    QFile file(folder + "/logbook.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    FileDialogRequest request;
    request.directory = folder;
    request.fileName = "logbook.bin";
    request.refusal = [](const QString& path) -> std::optional<QString> {
      if (path.endsWith("logbook.bin")) return QString("That is your logbook logbook.bin: choose another name.");
      return std::nullopt;
    };
    User user(QMessageBox::Yes);
    QtUiSeams seams;
    const std::optional<QString> path = seams.SaveFileName(nullptr, request);
    QCOMPARE(user.questions, QStringList{"That is your logbook logbook.bin: choose another name."});
    QVERIFY(!path);  // cancelled in the dialog that opened again
  }

  // The download's question is the same question, No by default.
  void replaceQuestionIsTheDialogsOwn() {
    QtUiSeams seams;
    QString text;
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      text = box->text();
      preset = box->standardButton(box->defaultButton());
      box->reject();  // Escape: the same as No
    });
    QVERIFY(!seams.AskReplace(nullptr, "Save logbook to...", "/somewhere/logbook.bin"));
    QCOMPARE(text, QString("logbook.bin already exists.\nDo you want to replace it?"));
    QCOMPARE(preset, QMessageBox::No);
  }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
