// The logbook download dialog against the simulated RQ9: every step is one call of the timer
// handler, and request time-outs run on a stepped clock.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "TransferScene.h"
#include "device/DeviceProtocol.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/TransferWidgets.h"
#include "WindowParts.h"
#include "app/MyDivesActions.h"
#include "app/OpenDives.h"
#include "app/StatusLine.h"

using rq9::MainWindow;
using rq9::test::Part;
using rq9::test::TheDivesTable;
namespace {
// The window under test, made afresh for each test (or for the whole run).
MainWindow* window = nullptr;
}  // namespace

using namespace rq9;
using test::Bytes;
using test::ReadAll;
using Kind = ScriptedUiSeams::Kind;

namespace {

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A logbook of three dives; past the streams every byte depends on its offset, so a block
// stored at the wrong place cannot go unnoticed.
LogbookImage DeviceLogbook() {
  test::ImageBuilder builder;
  builder.AddDive({.number = 11, .diveTimeMin = 20, .maxDepth = 12, .stream = {3, 6, 9, 6, 3}});
  builder.AddDive({.number = 12, .diveTimeMin = 35, .maxDepth = 25, .stream = {5, 10, TAG_TEMP, 20, 15, 5}});
  builder.AddDive({.number = 13, .diveTimeMin = 5, .maxDepth = 4, .stream = {2, 4, 2}});
  LogbookImage image{};
  std::copy(builder.Bytes().begin(), builder.Bytes().end(), image.begin());
  for (std::uint32_t n = builder.NextStreamOffset(); n < IMAGE_SIZE; ++n)
    image[n] = static_cast<std::uint8_t>(n ^ (n >> 7) ^ (n >> 13));
  return image;
}

}  // namespace

class DownloadDialogTest : public QObject {
  Q_OBJECT

 private:
  test::TransferRig rig_;
  std::unique_ptr<test::TempDir> myDives_;

  QStringList MyDivesFiles() const { return QDir(FromFilePath(myDives_->Path())).entryList(QDir::Files); }
  // One scene per test, the simulated RQ9 holding DeviceLogbook().
  struct Scene : test::TransferScene<LogbookDownloadDialog> {
    explicit Scene(test::TransferRig& rig) : TransferScene(rig, window->DownloadDialog()) {
      rq9.LoadLogbook(DeviceLogbook());
    }
    QString DefaultPath() const { return Folder() + "/logbook.bin"; }
    // Shows the dialog, finds the device and presses the start button.
    void Start() {
      form.FormShow();
      form.TimerTimer();
      QCOMPARE(form.ButtonStartDownload->text(), QString("Start download"));
      form.ButtonStartDownloadClick();
    }
    // Timer events until the dialog stops its timer; the link's state must stay "downloading"
    // or "done" after every one.
    int RunToEnd(int limit = DOWNLOAD_BLOCK_COUNT + 10) {
      return TransferScene::RunToEnd(
          limit, [this] { return link.LinkStatus() == STATUS_DOWNLOADING || link.LinkStatus() == STATUS_DONE; });
    }
  };

  static void VerifyButtons(bool select, bool start, bool exit) {
    test::VerifyButtons(window->DownloadDialog(), window->DownloadDialog().ButtonStartDownload, select, start, exit);
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    window = new MainWindow(rig_.link);
    QCOMPARE(window->DownloadDialog().parentWidget(), window);  // the window owns its dialog
  }
  void cleanupTestCase() {
    delete window;
    window = nullptr;
  }
  // Every download is also added to My dives: a folder of its own for each test.
  void init() {
    myDives_ = std::make_unique<test::TempDir>();
    window->MyDives().SetFolder(FromFilePath(myDives_->Path()));
  }
  void cleanup() { myDives_.reset(); }

  void formLayoutAndTexts() {
    const LogbookDownloadDialog& form = window->DownloadDialog();
    test::VerifyFrame(form, form.ButtonStartDownload, form.ProgressBarDownloading);
    QCOMPARE(form.windowTitle(), QString("Downloading logbook"));
    QCOMPARE(form.Label1->text(), QString("Save file path:"));
    QCOMPARE(form.Label1->geometry(), QRect(8, 8, 83, 16));
    QCOMPARE(form.SaveFileDialog.title, QString("Save logbook to..."));
    QCOMPARE(form.SaveFileDialog.filter, QString("Logbook Binary File (*.bin)"));
  }

  // Searching: the caption follows the device at every timer event.
  void searchFollowsTheDevice() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    scene.rq9.SetPresent(false);
    form.FormShow();
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(scene.DefaultPath()));
    QVERIFY(form.Timer->isActive());
    QCOMPARE(scene.link.LinkStatus(), STATUS_SEARCHING);

    struct Case {
      bool present;
      const char* caption;
      const QString& label;
      bool startEnabled;
    };
    const Case cases[] = {
        {false, "Checking...", LogbookDownloadDialog::kTextConnect, false},
        {true, "Start download", LogbookDownloadDialog::kTextAttention, true},
        {false, "Checking...", LogbookDownloadDialog::kTextConnect, false},  // unplugged before the start
        {true, "Start download", LogbookDownloadDialog::kTextAttention, true},
    };
    for (const Case& c : cases) {
      scene.rq9.SetPresent(c.present);
      form.TimerTimer();
      QCOMPARE(form.ButtonStartDownload->text(), QString(c.caption));
      QCOMPARE(form.Label2->text(), c.label);
      VerifyButtons(true, c.startEnabled, true);
      QCOMPARE(scene.link.LinkStatus(), STATUS_SEARCHING);
    }
    QCOMPARE(scene.rq9.Counters().sets, 0u);  // searching makes no request
    QCOMPARE(LogbookDownloadDialog::kTextConnect,
             QString("Switch RQ9 to Up/Download mode \n and connect it to USB-port"));
  }

  // All 2,400 blocks, then No: a file equal to the device's logbook memory; the dialog stays.
  void wholeDownloadAnswerNo() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    WriteAll(scene.DefaultPath(), "an older logbook");
    scene.ui.replaceAnswers = {true};
    scene.Start();
    QCOMPARE(scene.ui.Count(Kind::Replace), 1);
    VerifyButtons(false, false, false);
    QCOMPARE(form.ButtonStartDownload->text(), QString("Downloading..."));
    QCOMPARE(scene.rq9.Counters().sets, 0u);  // the first block is read by the next timer event

    QCOMPARE(scene.RunToEnd(), DOWNLOAD_BLOCK_COUNT + 1);  // the event after the last block finishes
    const auto& requests = scene.rq9.Requests();
    QCOMPARE(requests.size(), std::size_t(DOWNLOAD_BLOCK_COUNT));
    for (std::size_t i = 0; i < requests.size(); ++i) {
      QCOMPARE(requests[i].command, CMD_READ_BLOCK);
      QCOMPARE(requests[i].address, LOGBOOK_BASE + 128u * static_cast<std::uint32_t>(i));
      QCOMPARE(requests[i].countOrValue, std::uint8_t(128));
    }
    QCOMPARE(form.ProgressBarDownloading->value(), int(IMAGE_SIZE));

    const QByteArray file = ReadAll(scene.DefaultPath());
    QCOMPARE(file.size(), qsizetype(IMAGE_SIZE));
    QVERIFY(file == Bytes(scene.rq9.Memory(LOGBOOK_BASE, IMAGE_SIZE)));
    QCOMPARE(QDir(scene.Folder()).entryList(QDir::Files), QStringList{"logbook.bin"});  // no temporary left

    QCOMPARE(form.ButtonStartDownload->text(), QString("Done!"));
    QCOMPARE(form.Label2->text(), QString("Disconnect USB cable and press\n two RQ9 buttons "));
    QCOMPARE(scene.ui.Count(Kind::Question), 1);
    QCOMPARE(scene.ui.calls.back().title, QString("Download complete"));
    QCOMPARE(scene.ui.calls.back().text, QString("3 dives downloaded, 3 of them new. Open My dives?"));
    QCOMPARE(MyDivesFiles().size(), 1);
    QVERIFY(ReadAll(FromFilePath(myDives_->Path()) + "/" + MyDivesFiles().front()) == file);
    VerifyButtons(false, false, true);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(scene.link.LinkStatus(), STATUS_DONE);
    QCOMPARE(form.result(), int(QDialog::Rejected));  // not closed by the answer

    form.TimerTimer();  // a stray event does nothing
    QCOMPARE(scene.rq9.Requests().size(), std::size_t(DOWNLOAD_BLOCK_COUNT));
  }

  // Yes closes the dialog and lists the downloaded dives in My dives; the download's own file is
  // the one the user picked, whatever script its name is in.
  void answerYesOpensThePickedFile() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    const QString picked = scene.Folder() + QString::fromUtf8("/журнал λ.bin");
    scene.ui.fileAnswers = {std::nullopt, picked};
    scene.ui.yesNoAnswers = {true};
    form.FormShow();

    form.ButtonSelectPathClick();  // cancelled: nothing changes
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(scene.DefaultPath()));
    form.ButtonSelectPathClick();
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(picked));
    QCOMPARE(scene.ui.calls.front().request.directory, scene.Folder());
    QCOMPARE(scene.ui.calls.front().request.fileName, QString("logbook.bin"));

    form.TimerTimer();
    form.ButtonStartDownloadClick();
    scene.RunToEnd();
    QCOMPARE(ReadAll(picked).size(), qsizetype(IMAGE_SIZE));
    QVERIFY(!QFile::exists(scene.DefaultPath()));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(window->statusBar()->currentMessage(), "Downloaded the logbook to " + QDir::toNativeSeparators(picked));
    QCOMPARE(window->Open().Count(), 3);
    QVERIFY(window->Open().Merged());
    QCOMPARE(window->windowTitle(), QString::fromUtf8("My dives \u2014 1 download, 3 dives"));
    const StringGrid& table = TheDivesTable(*window)->Cells();
    QCOMPARE(table.Cell(0, 1), std::string_view("11"));
    QCOMPARE(table.Cell(0, 3), std::string_view("13"));
    QCOMPARE(table.Cell(0, 4), std::string_view(""));
  }

  // The download is added to My dives as one new file, and the question counts the dives no
  // download there held; Yes shows My dives with the new dive selected, and the status line names
  // the newest download holding a dive. The same download again adds no file and says so.
  void downloadIsAddedToMyDivesOnce() {
    test::ImageBuilder older;  // an earlier download: dives 11 and 12 as the device still holds them
    older.AddDive({.number = 11, .diveTimeMin = 20, .maxDepth = 12, .stream = {3, 6, 9, 6, 3}});
    older.AddDive({.number = 12, .diveTimeMin = 35, .maxDepth = 25, .stream = {5, 10, TAG_TEMP, 20, 15, 5}});
    const QString olderName = "RQ9 2020-01-01 10-00.bin";
    QVERIFY(older.WriteFile(myDives_->Path() / olderName.toStdString()));
    {
      Scene scene(rig_);
      scene.ui.yesNoAnswers = {true};
      scene.Start();
      scene.RunToEnd();
      QCOMPARE(scene.ui.Count(Kind::Question), 1);
      QCOMPARE(scene.ui.calls.back().text, QString("3 dives downloaded, 1 of them new. Open My dives?"));
      QCOMPARE(MyDivesFiles().size(), 2);
      QCOMPARE(ReadAll(scene.DefaultPath()).size(), qsizetype(IMAGE_SIZE));  // the download's own file too
      QCOMPARE(scene.form.result(), int(QDialog::Accepted));
      QCOMPARE(window->windowTitle(), QString::fromUtf8("My dives \u2014 2 downloads, 3 dives"));
      // Dive 13 is new: its row is current and the only one selected.
      const StringGrid& table = TheDivesTable(*window)->Cells();
      QCOMPARE(table.Cell(0, TheDivesTable(*window)->Row()), std::string_view("13"));
      QCOMPARE(TheDivesTable(*window)->selectionModel()->selectedRows().size(), 1);
      // Dive 11 is in both downloads: the new one is the newest.
      TheDivesTable(*window)->SetCurrentCell(1, 1);
      window->ShowHighlightedDive();
      QCOMPARE(window->Shown().SelectedDive()->DiveNumber(), 11u);
      QVERIFY(!window->Status().Dive().endsWith(olderName));
      QVERIFY(window->Status().Dive().contains("   from RQ9 "));
    }
    Scene again(rig_);
    again.Start();
    again.RunToEnd();
    QCOMPARE(again.ui.calls.back().text, QString("3 dives downloaded, none of them new. Open My dives?"));
    QCOMPARE(MyDivesFiles().size(), 2);
    QCOMPARE(again.form.result(), int(QDialog::Rejected));  // No leaves the dialog open
  }

  // A failed block ends the download: "ERROR!", nothing written, the old file untouched.
  void failedBlockWritesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("request");
    QTest::newRow("first block, no reply") << int(Rq9Fault::NoReply) << 1u;
    QTest::newRow("last block, no reply") << int(Rq9Fault::NoReply) << unsigned(DOWNLOAD_BLOCK_COUNT);
    QTest::newRow("last block, not delivered") << int(Rq9Fault::FailedSet) << unsigned(DOWNLOAD_BLOCK_COUNT);
    QTest::newRow("unplugged midway") << int(Rq9Fault::Unplug) << 1200u;
  }
  void failedBlockWritesNothing() {
    QFETCH(int, kind);
    QFETCH(unsigned, request);
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    scene.rq9.AddFault({static_cast<Rq9Fault>(kind), request, 1});
    WriteAll(scene.DefaultPath(), "an older logbook");
    scene.ui.replaceAnswers = {true};
    scene.Start();
    QCOMPARE(scene.RunToEnd(), int(request));

    QCOMPARE(form.ButtonStartDownload->text(), QString("ERROR!"));
    QCOMPARE(form.Label2->text(), LogbookDownloadDialog::kTextConnect);
    VerifyButtons(false, false, true);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(scene.link.LinkStatus(), STATUS_DONE);
    QCOMPARE(form.ProgressBarDownloading->value(), int(128 * (request - 1)));
    QCOMPARE(ReadAll(scene.DefaultPath()), QByteArray("an older logbook"));
    QCOMPARE(QDir(scene.Folder()).entryList(QDir::Files).size(), 1);
    QCOMPARE(scene.ui.Count(Kind::Question), 0);
  }

  // An existing file, the default or a picked one: Start asks before the first request. No leaves
  // the file and the device alone and the dialog ready to start again; Yes downloads. The picker
  // itself does not ask, so the question comes once.
  void existingFileIsReplacedOnlyAfterYes_data() {
    QTest::addColumn<bool>("picked");
    QTest::newRow("default file") << false;
    QTest::newRow("picked file") << true;
  }
  void existingFileIsReplacedOnlyAfterYes() {
    QFETCH(bool, picked);
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    const QString path = picked ? scene.Folder() + "/earlier.bin" : scene.DefaultPath();
    WriteAll(path, "an earlier download");
    scene.ui.fileAnswers = {path};
    scene.ui.replaceAnswers = {false, true};
    form.FormShow();
    if (picked) {
      form.ButtonSelectPathClick();
      QVERIFY(!scene.ui.calls.back().request.confirmReplace);
    }
    form.TimerTimer();
    form.ButtonStartDownloadClick();
    QCOMPARE(scene.ui.Count(Kind::Replace), 1);
    QCOMPARE(scene.ui.calls.back().text, path);
    QCOMPARE(scene.ui.calls.back().title, QString("Save logbook to..."));
    for (int i = 0; i < 5; ++i) form.TimerTimer();
    QCOMPARE(scene.rq9.Counters().sets, 0u);  // no request reached the device
    QCOMPARE(ReadAll(path), QByteArray("an earlier download"));
    QCOMPARE(form.ButtonStartDownload->text(), QString("Start download"));
    VerifyButtons(true, true, true);
    QCOMPARE(scene.link.LinkStatus(), STATUS_SEARCHING);

    form.ButtonStartDownloadClick();
    QCOMPARE(scene.ui.Count(Kind::Replace), 2);
    QCOMPARE(scene.RunToEnd(), DOWNLOAD_BLOCK_COUNT + 1);
    QVERIFY(ReadAll(path) == Bytes(scene.rq9.Memory(LOGBOOK_BASE, IMAGE_SIZE)));
  }

  // A read-only file is refused when Start is pressed, before any request; it stays as it was.
  void readOnlyFileIsRefusedAtStart() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    WriteAll(scene.DefaultPath(), "kept");
    QVERIFY(QFile::setPermissions(scene.DefaultPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    scene.ui.replaceAnswers = {true};
    form.FormShow();
    form.TimerTimer();
    form.ButtonStartDownloadClick();
    QCOMPARE(form.ButtonStartDownload->text(), QString("ERROR!"));
    QCOMPARE(form.Label2->text(), LogbookDownloadDialog::kTextWriteFailed);
    VerifyButtons(false, false, true);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(scene.rq9.Counters().sets, 0u);
    QCOMPARE(ReadAll(scene.DefaultPath()), QByteArray("kept"));
  }

  // A file that cannot be written: "ERROR!" with its own label, no question, nothing replaced.
  void unwritableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/logbook.bin";
    QTest::newRow("a folder of that name") << "taken";
  }
  void unwritableFile() {
    QFETCH(QString, name);
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    QVERIFY(QDir(scene.Folder()).mkdir("taken"));
    WriteAll(scene.Folder() + "/taken/keep.bin", "kept");
    scene.ui.fileAnswers = {scene.Folder() + "/" + name};
    form.FormShow();
    form.ButtonSelectPathClick();
    form.TimerTimer();
    form.ButtonStartDownloadClick();
    scene.RunToEnd();

    QCOMPARE(form.ButtonStartDownload->text(), QString("ERROR!"));
    QCOMPARE(form.Label2->text(), LogbookDownloadDialog::kTextWriteFailed);
    VerifyButtons(false, false, true);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(scene.ui.Count(Kind::Question), 0);
    QCOMPARE(QDir(scene.Folder()).entryList(QDir::Files), QStringList{});
    QCOMPARE(ReadAll(scene.Folder() + "/taken/keep.bin"), QByteArray("kept"));
  }

  // Every showing starts afresh, whatever the last one ended with.
  void reopeningStartsAfresh() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    scene.rq9.AddFault({Rq9Fault::NoReply, 5, 1});
    scene.ui.fileAnswers = {scene.Folder() + "/other.bin"};
    form.FormShow();
    form.ButtonSelectPathClick();
    form.TimerTimer();
    form.ButtonStartDownloadClick();
    scene.RunToEnd();
    QCOMPARE(form.ButtonStartDownload->text(), QString("ERROR!"));
    form.ButtonExitClick();
    QCOMPARE(scene.link.LinkStatus(), STATUS_DONE);

    scene.rq9.ClearFaults();
    form.FormShow();
    QCOMPARE(form.ButtonStartDownload->text(), QString("Checking..."));
    QCOMPARE(form.Label2->text(), LogbookDownloadDialog::kTextConnect);
    QCOMPARE(form.EditLogPath->text(), QDir::toNativeSeparators(scene.DefaultPath()));
    QCOMPARE(form.ProgressBarDownloading->value(), 0);
    QCOMPARE(form.Download().ReadOffset(), 0);
    QCOMPARE(scene.link.LinkStatus(), STATUS_SEARCHING);
    VerifyButtons(true, false, true);
    QVERIFY(form.Timer->isActive());

    form.TimerTimer();
    form.ButtonStartDownloadClick();
    QCOMPARE(scene.RunToEnd(), DOWNLOAD_BLOCK_COUNT + 1);
    QVERIFY(ReadAll(scene.DefaultPath()) == Bytes(scene.rq9.Memory(LOGBOOK_BASE, IMAGE_SIZE)));
    QCOMPARE(scene.rq9.Requests()[5].address, LOGBOOK_BASE);  // started again at the first block
  }

  // While blocks are read, Escape does not end the download; closing anyway stops it.
  void closingWhileDownloading() {
    Scene scene(rig_);
    LogbookDownloadDialog& form = scene.form;
    scene.Start();
    form.TimerTimer();
    form.reject();
    QCOMPARE(scene.link.LinkStatus(), STATUS_DOWNLOADING);
    QVERIFY(form.Timer->isActive());

    form.done(QDialog::Accepted);
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(scene.link.LinkStatus(), STATUS_DONE);
    form.TimerTimer();
    QCOMPARE(scene.rq9.Requests().size(), std::size_t(1));
    QVERIFY(!QFile::exists(scene.DefaultPath()));
  }
};

QTEST_MAIN(DownloadDialogTest)
#include "download_dialog_test.moc"
