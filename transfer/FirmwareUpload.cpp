#include "transfer/FirmwareUpload.h"

#include <QFile>
#include <algorithm>

#include "device/HIDLibrary.h"

namespace rq9 {

void FirmwareUpload::Reset() {
  softSize_ = 0;
  writeOffset_ = -1;
  uploadState_ = STATUS_SEARCHING;
}

FirmwareUpload::LoadResult FirmwareUpload::Load(const QString& path) {
  softSize_ = 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;

  // Read at most one byte more than a file may have: getting it means the file is too long.
  constexpr qint64 limit = SOFT_FILE_MAX + 1;
  auto* buffer = reinterpret_cast<char*>(softImage_.data());
  qint64 length = 0;
  while (length < limit) {
    const qint64 got = file.read(buffer + length, limit - length);
    if (got < 0) return LoadResult::Unreadable;
    if (got == 0) break;
    length += got;
  }
  if (length >= limit) return LoadResult::TooLong;

  std::fill(softImage_.begin() + length, softImage_.end(), std::uint8_t{0});
  softSize_ = static_cast<std::int32_t>(length) + 1;
  return LoadResult::Loaded;
}

std::uint8_t FirmwareUpload::PageCount() const {
  return static_cast<std::uint8_t>((softSize_ + SOFT_PAGE - 1) / SOFT_PAGE);
}

bool FirmwareUpload::Start() {
  if (softSize_ <= 0 || SendControl(SOFT_BASE, PageCount()) == 0) {
    uploadState_ = STATUS_DONE;
    return false;
  }
  writeOffset_ = softSize_ / UPLOAD_BLOCK_SIZE * UPLOAD_BLOCK_SIZE;
  uploadState_ = STATUS_UPLOADING;
  return true;
}

FirmwareUpload::Outcome FirmwareUpload::Step() {
  switch (uploadState_) {
    case STATUS_SEARCHING:
      return FindDevice() != 0 ? Outcome::Found : Outcome::NotFound;
    case STATUS_UPLOADING: {
      if (writeOffset_ < 0) {
        uploadState_ = STATUS_DONE;
        return Outcome::AllWritten;
      }
      const auto offset = static_cast<std::uint32_t>(writeOffset_);
      if (WriteBlock(SOFT_BASE + offset, UPLOAD_BLOCK_SIZE, softImage_.data() + offset) == 0) {
        uploadState_ = STATUS_DONE;
        return Outcome::BlockFailed;
      }
      writeOffset_ -= UPLOAD_BLOCK_SIZE;
      return Outcome::BlockWritten;
    }
    default:
      return Outcome::Idle;
  }
}

}  // namespace rq9
