// Small helpers every part of the window uses: an object name given where a widget is made (tests
// and the picture tools find widgets by it), and the refusal of a file that is no logbook image.
#pragma once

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

// "empty.bin is 0 bytes; a logbook image is 307,200 bytes" for a file of another size than a
// logbook image; nothing for a logbook image.
inline std::optional<QString> WrongSizeForLogbook(const QFileInfo& file) {
  if (file.size() == qint64(IMAGE_SIZE)) return std::nullopt;
  return QString("%1 is %2 bytes; a logbook image is %3 bytes")
      .arg(file.fileName(), QLocale().toString(file.size()), QLocale().toString(qint64(IMAGE_SIZE)));
}

}  // namespace rq9
