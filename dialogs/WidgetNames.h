// Small helpers every part of the window uses: an object name given where a widget is made (tests
// and the picture tools find widgets by it), and the refusal of a file that is no logbook image.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <optional>

#include "logbook/LogbookImage.h"

namespace rq9 {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Why `file` is no logbook image: "empty.bin is 0 bytes; a logbook image is 307,200 bytes" for a
// file of another size, "adir.bin is a folder; a logbook image is a file of 307,200 bytes" for a
// folder; nothing for a file of a logbook image's size.
inline std::optional<QString> NotALogbookImage(const QFileInfo& file) {
  if (file.isDir()) {
    const QString name = file.fileName().isEmpty() ? QDir(file.filePath()).dirName() : file.fileName();
    return QCoreApplication::translate("rq9::LogbookImage", "%1 is a folder; a logbook image is a file of %2 bytes")
        .arg(name, QLocale().toString(qint64(IMAGE_SIZE)));
  }
  if (file.size() == qint64(IMAGE_SIZE)) return std::nullopt;
  return QCoreApplication::translate("rq9::LogbookImage", "%1 is %2 bytes; a logbook image is %3 bytes")
      .arg(file.fileName(), QLocale().toString(file.size()), QLocale().toString(qint64(IMAGE_SIZE)));
}

}  // namespace rq9
