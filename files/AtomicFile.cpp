#include "files/AtomicFile.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rq9 {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up on a loop.
constexpr int kMaxLinkHops = 40;

fs::path TemporaryBeside(const fs::path& path) {
  std::random_device rd;
  fs::path temporary = path;
  temporary += ".tmp-" + std::to_string(rd()) + std::to_string(rd());
  return temporary;
}

// The file `path` names once every symbolic link on the way is followed: the link itself is
// never replaced, the file it names is. The file need not exist yet (a link may name a file to
// be created). Nothing for a loop of links.
std::optional<fs::path> FileNamedBy(const fs::path& path) {
  fs::path file = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) return std::nullopt;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return std::nullopt;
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

#ifndef _WIN32
// Pushes the folder's new entry to the disk after the rename, so that after a power cut the
// name leads to the new file rather than to the old one or to nothing. Some file systems
// cannot sync a folder; the file itself is on the disk by then, so that is no failure. Windows
// does this within MoveFileEx (MOVEFILE_WRITE_THROUGH).
void SyncFolderOf(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Gives the new file what the replaced one had: its owner and group where the user may set
// them (root always; others their own file and a group they belong to), then its permission
// bits, which the change of owner may have cleared. Done before any byte is written, so the
// new contents are never readable by more people than the old ones were.
void TakeOverAttributes(const fs::path& replaced, const fs::path& temporary) {
#ifdef _WIN32
  (void)replaced;
  (void)temporary;  // the temporary file is writable like the target; no owner to keep
#else
  struct stat old {};
  if (::stat(replaced.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  // Refused for a group the user is not in: the file then has the user's group, as any new file.
  [[maybe_unused]] const int owned = ::chown(temporary.c_str(), old.st_uid, old.st_gid);
  ::chmod(temporary.c_str(), old.st_mode & 07777);
#endif
}

bool ReplaceWith(const fs::path& temporary, const fs::path& target) {
#ifdef _WIN32
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) return false;
  SyncFolderOf(target);
  return true;
#endif
}

void Tell(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

}  // namespace

bool IsReadOnlyFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);  // through symbolic links
  if (ec || !fs::is_regular_file(status)) return false;
  // No write permission for anyone: the file was made read-only on purpose, and it stays so
  // even for root, who could write it. The rename the writer ends with would not even need
  // write permission on the file, only on its folder, so asking the system is not enough.
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kAnyWrite) == fs::perms::none) return true;
#ifdef _WIN32
  return false;  // the read-only attribute is the only write permission a file has there
#else
  // Someone may write it: whether the user may is decided by the owner, the group, the mode
  // and any access list, as for writing in place; root may (unless the file system is
  // mounted read-only). The effective user decides, as for the rename itself.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return false;
  return errno == EACCES || errno == EPERM || errno == EROFS;
#endif
}

std::string PathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ReadOnlyText(const fs::path& path) { return PathText(path) + " is read-only; nothing was written"; }

bool WriteFileAtomicallyWith(const fs::path& path, const std::function<bool(std::ostream&)>& body, std::string* why) {
  std::error_code ec;
  if (path.empty()) {
    Tell(why, "no file name given; nothing was written");
    return false;
  }
  if (fs::is_directory(path, ec)) {
    Tell(why, PathText(path) + " is a folder; nothing was written");
    return false;
  }
  if (IsReadOnlyFile(path)) {
    Tell(why, ReadOnlyText(path));
    return false;
  }
  const std::optional<fs::path> target = FileNamedBy(path);
  if (!target) {
    Tell(why, PathText(path) + " is a loop of symbolic links; nothing was written");
    return false;
  }
  const std::string cannot = "cannot write " + PathText(path) + "; nothing was written";

  const fs::path temporary = TemporaryBeside(*target);
  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      Tell(why, cannot);
      return false;
    }
    TakeOverAttributes(*target, temporary);
    ok = body(out);
    out.flush();
    ok = ok && bool(out);
    out.close();
    ok = ok && !out.fail();
  }
  ok = ok && SyncToDisk(temporary) && ReplaceWith(temporary, *target);
  if (!ok) {
    fs::remove(temporary, ec);
    Tell(why, cannot);
  }
  return ok;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* why) {
  return WriteFileAtomicallyWith(
      path,
      [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bool(out);
      },
      why);
}

bool CanWriteFileAt(const fs::path& path) {
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec) || IsReadOnlyFile(path)) return false;
  const std::optional<fs::path> target = FileNamedBy(path);
  if (!target) return false;
  const fs::path temporary = TemporaryBeside(*target);
  bool ok = false;
  {
    std::ofstream probe(temporary, std::ios::binary | std::ios::trunc);
    ok = bool(probe);
  }
  fs::remove(temporary, ec);
  return ok;
}

}  // namespace rq9
