#include "logbook/AtomicFile.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rq9 {
namespace {

namespace fs = std::filesystem;

fs::path TemporaryBeside(const fs::path& path) {
  std::random_device rd;
  fs::path temporary = path;
  temporary += ".tmp-" + std::to_string(rd()) + std::to_string(rd());
  return temporary;
}

// Pushes the temporary file's bytes to the disk before the rename makes them the target, so a
// power cut cannot leave a renamed but empty file.
bool SyncToDisk(const fs::path& path) {
#ifdef _WIN32
  const int fd = _wopen(path.c_str(), _O_RDWR | _O_BINARY);
  if (fd < 0) return false;
  const bool ok = _commit(fd) == 0;
  return _close(fd) == 0 && ok;
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
#endif
}

bool ReplaceWith(const fs::path& temporary, const fs::path& target) {
#ifdef _WIN32
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code ec;
  fs::rename(temporary, target, ec);
  return !ec;
#endif
}

}  // namespace

bool WriteFileAtomicallyWith(const fs::path& path, const std::function<bool(std::ostream&)>& body) {
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return false;

  const fs::path temporary = TemporaryBeside(path);
  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    ok = body(out);
    out.flush();
    ok = ok && bool(out);
    out.close();
    ok = ok && !out.fail();
  }
  ok = ok && SyncToDisk(temporary) && ReplaceWith(temporary, path);
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomicallyWith(path, [&](std::ostream& out) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
  });
}

bool CanWriteFileAt(const fs::path& path) {
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return false;
  const fs::path temporary = TemporaryBeside(path);
  bool ok = false;
  {
    std::ofstream probe(temporary, std::ios::binary | std::ios::trunc);
    ok = bool(probe);
  }
  fs::remove(temporary, ec);
  return ok;
}

}  // namespace rq9
