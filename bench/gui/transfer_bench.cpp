// The transfer dialogs driven by their real 1 ms timer against a simulated RQ9 that answers at
// once, beside a bare 1 ms timer, so that what the dialog and the link add to the timer's own
// pace shows: a download is 2,400 timer events, a largest upload 1,921.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "ImageBuilder.h"
#include "app/MainWindow.h"
#include "ScriptedUiSeams.h"
#include "dialogs/UiSeams.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/SimulatedRq9.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/FirmwareUploadDialog.h"

using namespace rq9;

namespace {

// Answers No to the closing question and ends the event loop there.
class QuitOnQuestion : public ScriptedUiSeams {
 public:
  explicit QuitOnQuestion(QEventLoop& loop) : loop_(loop) {}
  bool AskYesNo(QWidget*, const QString&, const QString&) override {
    loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

// Milliseconds a bare precise 1 ms timer takes for `ticks` timeouts.
double BareTimerMs(int ticks) {
  QEventLoop loop;
  QTimer timer;
  timer.setInterval(1);
  timer.setTimerType(Qt::PreciseTimer);
  int count = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (++count == ticks) {
      timer.stop();
      loop.quit();
    }
  });
  QElapsedTimer clock;
  clock.start();
  timer.start();
  loop.exec();
  return double(clock.nsecsElapsed()) / 1e6;
}

// Runs the event loop until `timer` stops, checking every few milliseconds.
void RunUntilStopped(QEventLoop& loop, QTimer& timer) {
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!timer.isActive()) loop.quit();
  });
  watch.start();
  loop.exec();
}

// The simulated RQ9 the window's dialogs reach over their link, for the whole run.
struct Rig {
  SimulatedRq9 rq9;
  SteppedClock clock{0, 1};
  DeviceLink link{rq9, clock};
};

// One benchmark's device, fresh, and a scratch folder as the working directory.
struct Device {
  test::TempDir dir;
  QString previousDir = QDir::currentPath();
  explicit Device(Rig& rig) {
    rig.rq9 = SimulatedRq9();
    rig.rq9.SetLogging(false);
    rig.clock = SteppedClock(0, 1);
    rig.link.Reset();
    QDir::setCurrent(QString::fromStdString(dir.Path().string()));
  }
  ~Device() { QDir::setCurrent(previousDir); }
};

void BM_BareTimer2400(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BareTimerMs(DOWNLOAD_BLOCK_COUNT));
}
BENCHMARK(BM_BareTimer2400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A whole download, from the start button to the closing question, file written included.
void BM_DownloadDialog(benchmark::State& state, Rig* rig) {
  Device device(*rig);
  QEventLoop loop;
  QuitOnQuestion ui(loop);
  MainWindow window(rig->link);
  LogbookDownloadDialog& form = window.DownloadDialog();
  form.SetUi(ui);
  window.SetUi(ui);  // the window asks the closing question
  double bareMs = 0;
  double downloadMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bareMs += BareTimerMs(DOWNLOAD_BLOCK_COUNT);
    form.FormShow();
    form.TimerTimer();  // finds the device
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    form.ButtonStartDownloadClick();
    loop.exec();
    downloadMs += double(clock.nsecsElapsed()) / 1e6;
    if (form.ButtonStartDownload->text() != LogbookDownloadDialog::kTextDone) state.SkipWithError("download failed");
  }
  form.FormClose();
  form.SetUi(DefaultUiSeams());
  window.SetUi(DefaultUiSeams());
  state.counters["bare_ms"] = bareMs / double(state.iterations());
  state.counters["ratio"] = downloadMs / bareMs;
}

// A whole upload of the largest firmware file: the control request and 1,920 blocks.
void BM_UploadDialog(benchmark::State& state, Rig* rig) {
  Device device(*rig);
  ScriptedUiSeams ui;
  MainWindow window(rig->link);
  FirmwareUploadDialog& form = window.UploadDialog();
  form.SetUi(ui);
  const QString path = QDir::current().absoluteFilePath("soft.bin");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(SOFT_FILE_MAX, '\x5A')) != SOFT_FILE_MAX) {
      state.SkipWithError("cannot write the firmware file");
      return;
    }
  }
  QEventLoop loop;
  for (auto _ : state) {
    state.PauseTiming();
    form.FormShow();
    ui.fileAnswers.push_back(path);
    form.ButtonSelectPathClick();
    form.TimerTimer();  // finds the device
    state.ResumeTiming();
    form.ButtonStartUploadClick();
    RunUntilStopped(loop, *form.Timer);
    if (form.ButtonStartUpload->text() != FirmwareUploadDialog::kTextDone) state.SkipWithError("upload failed");
  }
  form.FormClose();
  form.SetUi(DefaultUiSeams());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Rig rig;
  benchmark::RegisterBenchmark("BM_DownloadDialog", BM_DownloadDialog, &rig)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(5);
  benchmark::RegisterBenchmark("BM_UploadDialog", BM_UploadDialog, &rig)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(5);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
