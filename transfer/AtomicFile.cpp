#include "transfer/AtomicFile.h"

#include <QSaveFile>

namespace rq9 {

bool WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes) {
  QSaveFile file(path);
  // Never fall back to writing the target in place: a half-written logbook must not replace
  // a good one.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  // Without commit() the temporary file is discarded when `file` goes away.
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
  return file.commit();
}

}  // namespace rq9
