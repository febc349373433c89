// What the download and upload dialog tests share: the link the window's dialogs go over, on a
// simulated RQ9 with a stepped clock for the request time-outs; one scene per test with that
// device and clock as new, a scripted user (for the dialog and for the window that owns it) and
// a scratch folder as the working directory; and the checks both make.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <span>

#include "render/FilePath.h"
#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "app/MainWindow.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/SimulatedRq9.h"
#include "dialogs/TransferDialog.h"

namespace rq9::test {

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray Bytes(std::span<const std::uint8_t> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The device, the clock and the link for a whole test case: the window takes the link.
struct TransferRig {
  SimulatedRq9 rq9;
  SteppedClock clock{0, 1};
  DeviceLink link{rq9, clock};
};

template <typename Form>
struct TransferScene {
  SimulatedRq9& rq9;
  SteppedClock& clock;
  DeviceLink& link;
  ScriptedUiSeams ui;
  TempDir dir;
  QString previousDir = QDir::currentPath();
  Form& form;

  // A fresh device, plugged in with an erased memory and no faults, a clock at 0 and a link as
  // it starts.
  TransferScene(TransferRig& rig, Form& dialog) : rq9(rig.rq9), clock(rig.clock), link(rig.link), form(dialog) {
    rq9 = SimulatedRq9();
    clock = SteppedClock(0, 1);
    link.Reset();
    QDir::setCurrent(Folder());
    form.SetUi(ui);
    Owner().SetUi(ui);  // the window asks its questions about the dialog's outcome
    form.setResult(QDialog::Rejected);
  }
  ~TransferScene() {
    form.FormClose();
    form.SetUi(DefaultUiSeams());
    Owner().SetUi(DefaultUiSeams());
    QDir::setCurrent(previousDir);
  }
  TransferScene(const TransferScene&) = delete;
  TransferScene& operator=(const TransferScene&) = delete;

  // The window the dialog belongs to.
  MainWindow& Owner() const { return *qobject_cast<MainWindow*>(form.parentWidget()); }
  QString Folder() const { return rq9::FromFilePath(dir.Path()); }
  // Writes a file of the scratch folder and gives its path.
  QString File(const QString& name, const QByteArray& bytes) const {
    const QString path = Folder() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  // Timer events until the dialog stops its timer, at most `limit`; -1 as soon as `valid`,
  // when given, finds the state broken after an event.
  int RunToEnd(int limit, const std::function<bool()>& valid = {}) {
    int events = 0;
    while (form.Timer->isActive() && events < limit) {
      form.TimerTimer();
      ++events;
      if (valid && !valid()) return -1;
    }
    return events;
  }
};

// The frame and the controls both dialogs place alike: a fixed 387 x 143 client area without
// a close box, the path label in the 13-pixel font, the read-only path box, the start button,
// the progress bar and "Return" at their places, and the 1 ms precise timer.
inline void VerifyFrame(const TransferDialog& form, const QWidget* start, const QWidget* progress) {
  QCOMPARE(form.size(), QSize(387, 143));
  QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
  QCOMPARE(form.Label1->font().pixelSize(), 13);
  QCOMPARE(form.Label2->font().pixelSize(), 13);
  QCOMPARE(form.EditLogPath->geometry(), QRect(97, 8, 250, 21));
  QVERIFY(form.EditLogPath->isReadOnly());
  QCOMPARE(form.ButtonSelectPath->geometry(), QRect(353, 8, 26, 21));
  QCOMPARE(form.ButtonSelectPath->text(), QString("..."));
  QCOMPARE(start->geometry(), QRect(8, 35, 371, 25));
  QCOMPARE(progress->geometry(), QRect(8, 66, 371, 33));
  QCOMPARE(form.ButtonExit->geometry(), QRect(306, 112, 73, 25));
  QCOMPARE(form.ButtonExit->text(), QString("Return"));
  QCOMPARE(form.Timer->interval(), 1);
  QCOMPARE(form.Timer->timerType(), Qt::PreciseTimer);
}

// Which of "...", the start button and "Return" are enabled.
inline void VerifyButtons(const TransferDialog& form, const QPushButton* start, bool select, bool startEnabled,
                          bool exit) {
  QCOMPARE(form.ButtonSelectPath->isEnabled(), select);
  QCOMPARE(start->isEnabled(), startEnabled);
  QCOMPARE(form.ButtonExit->isEnabled(), exit);
}

}  // namespace rq9::test
