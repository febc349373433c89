// A window's widgets and actions, found by their object names, as a user finds them by sight:
// the tests reach the window's parts without the window handing out its members.
#pragma once

#include <QObject>
#include <QTabWidget>
#include <QString>
#include <QtGlobal>

#include "app/GraphArea.h"
#include "app/StringGridView.h"

namespace rq9::test {

// The child of `owner` named `name` (a widget, an action, a menu); a missing part stops the test
// with its name.
template <typename T>
T* Part(const QObject& owner, const char* name) {
  T* part = owner.findChild<T*>(QString::fromLatin1(name));
  if (part == nullptr) qFatal("%s has no part named %s", qPrintable(owner.objectName()), name);
  return part;
}

// The main window's parts most tests reach for.
inline QTabWidget* ThePages(const QObject& window) { return Part<QTabWidget>(window, "pages"); }
inline StringGridView* TheDivesTable(const QObject& window) { return Part<StringGridView>(window, "divesTable"); }
inline GraphArea* TheGraphArea(const QObject& window) { return Part<GraphArea>(window, "graphArea"); }

}  // namespace rq9::test
