// The firmware upload dialog against the simulated RQ9: every step is one call of the timer
// handler, and request time-outs run on a stepped clock.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "TransferScene.h"
#include "device/DeviceProtocol.h"
#include "dialogs/TransferWidgets.h"
#include "dialogs/FirmwareUploadDialog.h"

using rq9::MainWindow;

namespace {
// The window under test, made afresh for each test (or for the whole run).
MainWindow* window = nullptr;
}  // namespace

using namespace rq9;
using test::Bytes;
using Kind = ScriptedUiSeams::Kind;

namespace {

// A firmware image of `size` bytes in which every byte depends on its offset.
QByteArray Firmware(int size, int seed = 0) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int n = 0; n < size; ++n) bytes[n] = static_cast<char>((n * 31 + (n >> 8) + seed) | 1);
  return bytes;
}

}  // namespace

class UploadDialogTest : public QObject {
  Q_OBJECT

 private:
  test::TransferRig rig_;
  // One scene per test, the simulated RQ9's memory erased.
  struct Scene : test::TransferScene<FirmwareUploadDialog> {
    explicit Scene(test::TransferRig& rig) : TransferScene(rig, window->UploadDialog()) {}
    // Picks each file in turn with "...".
    void Load(std::initializer_list<std::optional<QString>> paths) {
      for (const auto& path : paths) {
        ui.fileAnswers.push_back(path);
        form.ButtonSelectPathClick();
      }
    }
    int RunToEnd(int limit = 3000) { return TransferScene::RunToEnd(limit); }
  };

  static void VerifyButtons(bool select, bool start, bool exit) {
    test::VerifyButtons(window->UploadDialog(), window->UploadDialog().ButtonStartUpload, select, start, exit);
  }

  void VerifyFailed(Scene& scene) {
    FirmwareUploadDialog& form = scene.form;
    QCOMPARE(form.ButtonStartUpload->text(), QString("ERROR!"));
    QCOMPARE(form.Label2->text(), QString("Switch RQ9 to Up/Download mode \n and connect it to USB-port"));
    VerifyButtons(false, false, true);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(form.Upload().UploadState(), STATUS_DONE);
    const std::size_t sent = scene.rq9.Requests().size();
    form.TimerTimer();  // a stray event sends nothing more
    QCOMPARE(scene.rq9.Requests().size(), sent);
    form.ButtonExit->click();  // "Return" leaves the dialog
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

 private slots:
  void initTestCase() {
    window = new MainWindow(rig_.link);
    QCOMPARE(window->UploadDialog().parentWidget(), window);  // the window owns its dialog
  }
  void cleanupTestCase() {
    delete window;
    window = nullptr;
  }

  void formLayoutAndTexts() {
    const FirmwareUploadDialog& form = window->UploadDialog();
    test::VerifyFrame(form, form.ButtonStartUpload, form.ProgressBarUploading);
    QCOMPARE(form.windowTitle(), QString("UpLoad Soft"));
    QCOMPARE(form.Label1->text(), QString("From file :"));
    QCOMPARE(form.Label1->geometry(), QRect(8, 8, 60, 16));
    QCOMPARE(form.ButtonSelectPath->toolTip(), QString("Select file"));
    QCOMPARE(form.Label2->geometry(), QRect(8, 105, 249, 32));
    QCOMPARE(form.Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(form.LoadFileDialog.title, QString("Load file..."));
    QCOMPARE(form.LoadFileDialog.filter, QString("Software File (*.bin)"));
    QCOMPARE(form.LoadFileDialog.defaultSuffix, QString("bin"));
  }

  // Searching: the caption follows the device and whether a file is loaded.
  void searchFollowsDeviceAndFile() {
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    const QString good = scene.File("soft.bin", Firmware(1000));
    scene.rq9.SetPresent(false);
    form.FormShow();
    QCOMPARE(form.Upload().UploadState(), STATUS_SEARCHING);
    QCOMPARE(form.ProgressBarUploading->maximum(), 1);

    struct Case {
      bool present;
      std::optional<QString> pick;  // "..." pressed first with this answer (nothing: cancel)
      bool pickFirst;
      const char* caption;
      bool startEnabled;
    };
    const Case cases[] = {
        {false, {}, false, "Checking...", false},
        {true, {}, false, "Select file to load...", false},
        {true, good, true, "Start Upload", true},
        {false, {}, false, "Checking...", false},
        {true, {}, false, "Start Upload", true},
        {true, std::nullopt, true, "Select file to load...", false},  // cancelled: the file is dropped
    };
    for (const Case& c : cases) {
      scene.rq9.SetPresent(c.present);
      if (c.pickFirst) scene.Load({c.pick});
      form.TimerTimer();
      QCOMPARE(form.ButtonStartUpload->text(), QString(c.caption));
      QCOMPARE(form.Label2->text(),
               c.present ? FirmwareUploadDialog::kTextAttention : FirmwareUploadDialog::kTextConnect);
      VerifyButtons(true, c.startEnabled, true);
      QCOMPARE(form.Upload().UploadState(), STATUS_SEARCHING);
    }
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(good));  // kept after the cancel
    QCOMPARE(scene.rq9.Counters().sets, 0u);
  }

  // The worked examples: control request, blocks from the highest down, and the bytes that
  // reach the device, zeros past the file's end though a longer file was loaded before.
  void uploadReachesTheDevice_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("softSize");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("blocks");
    QTest::newRow("1,000 bytes") << 1000 << 1001 << 1 << 896 << 8;
    QTest::newRow("1,024 bytes") << 1024 << 1025 << 1 << 1024 << 9;
    QTest::newRow("1,023 bytes, SoftSize a multiple of 128") << 1023 << 1024 << 1 << 1024 << 9;
    QTest::newRow("245,758 bytes") << 245758 << 245759 << 120 << 245632 << 1920;
  }
  void uploadReachesTheDevice() {
    QFETCH(int, length);
    QFETCH(int, softSize);
    QFETCH(int, pages);
    QFETCH(int, firstOffset);
    QFETCH(int, blocks);
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    const QByteArray firmware = Firmware(length);
    form.FormShow();
    scene.Load({scene.File("long.bin", QByteArray(SOFT_FILE_MAX, '\xEE')), scene.File("soft.bin", firmware)});
    QCOMPARE(form.Upload().SoftSize(), softSize);
    QCOMPARE(form.ProgressBarUploading->maximum(), softSize);
    form.TimerTimer();
    form.ButtonStartUpload->click();

    QCOMPARE(form.ButtonStartUpload->text(), QString("Uploading..."));
    QCOMPARE(form.Label2->text(), QString("ATTENTION: Do not stop the program\n do not disconnect RQ9"));
    VerifyButtons(false, false, false);
    QCOMPARE(form.Upload().UploadState(), STATUS_UPLOADING);
    QCOMPARE(scene.rq9.Requests().size(), std::size_t(1));
    QVERIFY(scene.rq9.LastControl().has_value());
    QCOMPARE(scene.rq9.LastControl()->address, SOFT_BASE);
    QCOMPARE(int(scene.rq9.LastControl()->countOrValue), pages);

    QCOMPARE(scene.RunToEnd(), blocks + 1);  // "Done!" at the event after the last block
    const auto& requests = scene.rq9.Requests();
    QCOMPARE(requests.size(), std::size_t(blocks + 1));
    for (int i = 0; i < blocks; ++i) {
      const Rq9Request& r = requests[std::size_t(i) + 1];
      QCOMPARE(r.command, CMD_WRITE_BLOCK);
      QCOMPARE(r.address, SOFT_BASE + std::uint32_t(firstOffset - 128 * i));
      QCOMPARE(int(r.countOrValue), 128);
      QVERIFY(!r.rejected);
    }

    const int written = blocks * 128;
    QByteArray expected = firmware;
    expected.append(QByteArray(written - length, '\0'));
    QVERIFY(Bytes(scene.rq9.Memory(SOFT_BASE, std::size_t(written))) == expected);
    const auto above = scene.rq9.Memory(SOFT_BASE + std::uint32_t(written), 128);
    QVERIFY(std::all_of(above.begin(), above.end(), [](std::uint8_t b) { return b == 0xFF; }));

    QCOMPARE(form.ButtonStartUpload->text(), QString("Done!"));
    QCOMPARE(form.Label2->text(), QString("Disconnect USB cable and press\n two RQ9 buttons "));
    VerifyButtons(false, false, true);
    QCOMPARE(form.ProgressBarUploading->value(), softSize);
    QCOMPARE(form.Upload().UploadState(), STATUS_DONE);
  }

  // A file that cannot be used loads nothing; the progress bar keeps its maximum. The
  // instruction line says why, whether the device is there or not, until another file loads;
  // shown again, the dialog offers the refused file no more.
  void unusableFileLoadsNothing_data() {
    QTest::addColumn<int>("size");  // -1: no such file, -2: a folder
    QTest::addColumn<QString>("why");
    const QString tooLong = QStringLiteral("Not loaded: the file is longer than\n 245,758 bytes");
    const QString unreadable = QStringLiteral("Not loaded: the file cannot be read");
    QTest::newRow("empty") << 0 << QStringLiteral("Not loaded: the file is empty");
    QTest::newRow("245,759 bytes") << 245759 << tooLong;
    QTest::newRow("a logbook image") << int(IMAGE_SIZE) << tooLong;
    QTest::newRow("no such file") << -1 << unreadable;
    QTest::newRow("a folder") << -2 << unreadable;
  }
  void unusableFileLoadsNothing() {
    QFETCH(int, size);
    QFETCH(QString, why);
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    QString path = scene.Folder() + "/bad.bin";
    if (size >= 0) scene.File("bad.bin", Firmware(size));
    if (size == -2) QVERIFY(QDir(scene.Folder()).mkdir("bad.bin"));
    form.FormShow();
    scene.Load({scene.File("good.bin", Firmware(1000)), path});
    QCOMPARE(form.Upload().SoftSize(), 0);
    QCOMPARE(form.ProgressBarUploading->maximum(), 1001);
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(path));
    QCOMPARE(form.Label2->text(), why);
    form.TimerTimer();
    QCOMPARE(form.ButtonStartUpload->text(), QString("Select file to load..."));
    QCOMPARE(form.Label2->text(), why);
    VerifyButtons(true, false, true);
    QCOMPARE(scene.rq9.Requests().size(), std::size_t(0));  // nothing can be sent
    QCOMPARE(scene.ui.Count(Kind::OpenFile), 2);            // picked with the open-file dialog
    scene.rq9.SetPresent(false);
    form.TimerTimer();
    QCOMPARE(form.Label2->text(), why);

    // Shown again: the folder, not the refused file, and the usual instructions.
    form.FormShow();
    QCOMPARE(form.EditLogPath->text(), rq9::JoinPathForDisplay(QDir::currentPath(), QString()));
    form.TimerTimer();
    QCOMPARE(form.Label2->text(), FirmwareUploadDialog::kTextConnect);

    // A good file after a refused one: the line is the device's again.
    scene.rq9.SetPresent(true);
    scene.Load({path, scene.File("good.bin", Firmware(1000))});
    form.TimerTimer();
    QCOMPARE(form.Label2->text(), FirmwareUploadDialog::kTextAttention);
    QCOMPARE(form.ButtonStartUpload->text(), QString("Start Upload"));
  }

  // Shown, the dialog gives "Return" the focus: the progress bar, first in the tab order, takes
  // none. Tab then goes to the start button, "..." and the path box.
  void focusFollowsTheTabOrder() {
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    form.show();
    QCOMPARE(form.focusWidget(), form.ButtonExit);
    QCOMPARE(form.ProgressBarUploading->focusPolicy(), Qt::NoFocus);
    // The controls Tab visits from "Return", once round.
    QList<QWidget*> visited;
    for (QWidget* w = form.ButtonExit->nextInFocusChain(); w != form.ButtonExit && visited.size() < 20;
         w = w->nextInFocusChain()) {
      if (w->focusPolicy() & Qt::TabFocus) visited.append(w);
    }
    QCOMPARE(visited, (QList<QWidget*>{form.ButtonStartUpload, form.ButtonSelectPath, form.EditLogPath}));
    form.done(QDialog::Accepted);
  }

  // A request that fails ends the upload with "ERROR!"; only "Return" is left.
  void failedRequestEndsTheUpload_data() {
    QTest::addColumn<unsigned>("request");  // 1: the control request, 2 to 9: the eight blocks
    QTest::addColumn<int>("kind");
    QTest::newRow("control, no reply") << 1u << int(Rq9Fault::NoReply);
    QTest::newRow("control, not delivered") << 1u << int(Rq9Fault::FailedSet);
    QTest::newRow("highest block") << 2u << int(Rq9Fault::NoReply);
    QTest::newRow("lowest block") << 9u << int(Rq9Fault::NoReply);
    QTest::newRow("lowest block, wrong code") << 9u << int(Rq9Fault::WrongCode);
  }
  void failedRequestEndsTheUpload() {
    QFETCH(unsigned, request);
    QFETCH(int, kind);
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    scene.rq9.AddFault({static_cast<Rq9Fault>(kind), request, 1});
    form.FormShow();
    scene.Load({scene.File("soft.bin", Firmware(1000))});
    form.TimerTimer();
    form.ButtonStartUploadClick();
    const int events = scene.RunToEnd();
    QCOMPARE(events, request == 1 ? 0 : int(request) - 1);
    QCOMPARE(form.ProgressBarUploading->value(), request == 1 ? 0 : 128 * (int(request) - 2));
    VerifyFailed(scene);

    // Reopened, the dialog wants the file again.
    scene.rq9.ClearFaults();
    form.FormShow();
    QCOMPARE(form.Upload().SoftSize(), 0);
    QCOMPARE(form.Upload().UploadState(), STATUS_SEARCHING);
    QCOMPARE(form.ButtonStartUpload->text(), QString("Checking..."));
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(scene.Folder() + "/soft.bin"));
    form.TimerTimer();
    QCOMPARE(form.ButtonStartUpload->text(), QString("Select file to load..."));
    VerifyButtons(true, false, true);
  }

  // While blocks are written, Escape does not end the upload; closing anyway stops it.
  void closingWhileUploading() {
    Scene scene(rig_);
    FirmwareUploadDialog& form = scene.form;
    form.FormShow();
    scene.Load({scene.File("soft.bin", Firmware(1000))});
    form.TimerTimer();
    form.ButtonStartUploadClick();
    form.TimerTimer();
    form.reject();
    QCOMPARE(form.Upload().UploadState(), STATUS_UPLOADING);
    QVERIFY(form.Timer->isActive());
    form.done(QDialog::Accepted);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(form.Upload().UploadState(), STATUS_DONE);
    form.TimerTimer();
    QCOMPARE(scene.rq9.Requests().size(), std::size_t(2));
  }
};

QTEST_MAIN(UploadDialogTest)
#include "upload_dialog_test.moc"
