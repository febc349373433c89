#include "files/MyDives.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "files/AtomicFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rq9 {

namespace {

namespace fs = std::filesystem;

// More copies of one minute than any diver downloads; past it the folder is taken as broken.
constexpr int kMaxCopies = 1000;

// Takes the name for this program alone by creating the file, empty, only when nothing of that
// name (no file, folder or link, not even a link to nothing) is there. Another program adding to
// the folder at the same moment then takes another name instead of having its file replaced.
bool ClaimName(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return false;
#ifdef _WIN32
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
#else
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
#endif
}

// True when the folder has no write permission for anyone: made read-only on purpose, which
// holds even for a user the system would let write there (root), as for files (IsReadOnlyFile).
bool IsReadOnlyFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (ec || !fs::is_directory(status)) return false;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & kAnyWrite) == fs::perms::none;
}

}  // namespace

FolderImages ListLogbookImages(const fs::path& folder) {
  FolderImages out;
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) return out;
  for (const fs::directory_iterator end; entries != end; entries.increment(ec)) {
    if (ec) break;
    const fs::path& path = entries->path();
    std::error_code entryError;
    // Through links: a link to an image is an image, a link to nothing is skipped.
    const bool regular = entries->is_regular_file(entryError);
    const bool image = !entryError && regular && entries->file_size(entryError) == IMAGE_SIZE && !entryError;
    (image ? out.images : out.skipped).push_back(path);
  }
  std::sort(out.images.begin(), out.images.end());
  std::sort(out.skipped.begin(), out.skipped.end());
  return out;
}

std::vector<std::uint8_t> ReadLogbookImage(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::vector<std::uint8_t> bytes(IMAGE_SIZE + 1);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.bad() || file.gcount() != static_cast<std::streamsize>(IMAGE_SIZE)) return {};
  bytes.resize(IMAGE_SIZE);
  return bytes;
}

std::vector<const CLogbook*> FolderLogbooks::Stores() const {
  std::vector<const CLogbook*> out;
  out.reserve(stores.size());
  for (const auto& store : stores) out.push_back(store.get());
  return out;
}

FolderLogbooks LoadLogbookImages(const fs::path& folder) {
  FolderImages listed = ListLogbookImages(folder);
  FolderLogbooks out;
  out.skipped = std::move(listed.skipped);
  for (fs::path& path : listed.images) {
    const std::vector<std::uint8_t> bytes = ReadLogbookImage(path);
    if (bytes.empty()) {
      out.skipped.push_back(std::move(path));
      continue;
    }
    auto store = std::make_unique<CLogbook>();
    store->LoadBytes(bytes.data(), bytes.size());
    out.stores.push_back(std::move(store));
    out.files.push_back(std::move(path));
  }
  std::sort(out.skipped.begin(), out.skipped.end());
  return out;
}

std::string MyDivesFileName(const CalendarDateTime& when, int copy) {
  // "2026-12-17T14:32:05" to "2026-12-17 14-32": no colon, which Windows refuses in a name.
  std::string stamp = FormatIsoDateTime(when);
  stamp.resize(stamp.rfind(':'));
  std::replace(stamp.begin(), stamp.end(), 'T', ' ');
  std::replace(stamp.begin(), stamp.end(), ':', '-');
  std::string name = "RQ9 " + stamp;
  if (copy > 1) name += " (" + std::to_string(copy) + ")";
  return name + ".bin";
}

AddedImage AddToMyDives(const fs::path& folder, std::span<const std::uint8_t> image, const CalendarDateTime& when,
                        const FolderLogbooks* known) {
  AddedImage out;
  if (image.size() != IMAGE_SIZE) {
    out.error = "not a logbook image (" + std::to_string(image.size()) + " bytes; a logbook image holds " +
                std::to_string(IMAGE_SIZE) + "); nothing was written";
    return out;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    out.error = "cannot make the folder " + PathText(folder) + "; nothing was written";
    return out;
  }
  FolderLogbooks loaded;
  if (known == nullptr) {
    loaded = LoadLogbookImages(folder);
    known = &loaded;
  }
  for (std::size_t i = 0; i < known->stores.size(); ++i) {
    if (std::equal(image.begin(), image.end(), known->stores[i]->ImageBytes())) {
      out.path = known->files[i];
      return out;
    }
  }
  if (IsReadOnlyFolder(folder)) {
    out.error = ReadOnlyText(folder);
    return out;
  }
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    const fs::path path = folder / MyDivesFileName(when, copy);  // ASCII: the same in every encoding
    if (!ClaimName(path)) {
      std::error_code taken;
      if (fs::exists(fs::symlink_status(path, taken))) continue;  // taken, maybe by another program just now
      out.error = "cannot write " + PathText(path) + "; nothing was written";
      return out;
    }
    // Only the empty file just claimed is replaced.
    if (!WriteFileAtomically(path, image, &out.error)) {
      fs::remove(path, ec);
      return out;
    }
    out.added = true;
    out.path = path;
    return out;
  }
  out.error = "too many downloads named " + MyDivesFileName(when) + " in " + PathText(folder) + "; nothing was written";
  return out;
}

std::vector<DiveRef> NewDives(std::span<const CLogbook* const> known, const CLogbook& image) {
  // Every dive seen so far, at place 0: only whether one is the same counts.
  SameDives seen;
  for (const CLogbook* store : known) {
    for (int i = 0; i < store->DiveCount(); ++i) seen.Add(DiveRef{store, i}, 0);
  }
  std::vector<DiveRef> out;
  for (int i = 0; i < image.DiveCount(); ++i) {
    const DiveRef dive{&image, i};
    if (seen.PlaceOf(dive) >= 0) continue;
    seen.Add(dive, 0);  // a dive the image holds twice is new once
    out.push_back(dive);
  }
  return out;
}

}  // namespace rq9
