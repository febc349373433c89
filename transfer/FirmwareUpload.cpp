#include "transfer/FirmwareUpload.h"

#include <algorithm>
#include <fstream>

#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"

namespace rq9 {

void FirmwareUpload::Reset() {
  softSize_ = 0;
  writeOffset_ = -1;
  uploadState_ = STATUS_SEARCHING;
}

FirmwareUpload::LoadResult FirmwareUpload::Load(const std::filesystem::path& path) {
  softSize_ = 0;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return LoadResult::Unreadable;
  std::ifstream file(path, std::ios::binary);
  if (!file) return LoadResult::Unreadable;

  // Read at most one byte more than a file may have: getting it means the file is too long.
  constexpr std::streamsize limit = SOFT_FILE_MAX + 1;
  file.read(reinterpret_cast<char*>(softImage_.data()), limit);
  const std::streamsize length = file.gcount();
  if (file.bad() || (!file && !file.eof())) return LoadResult::Unreadable;
  if (length >= limit) return LoadResult::TooLong;
  // An empty file would still announce one page and write one block of zeros.
  if (length == 0) return LoadResult::Empty;

  std::fill(softImage_.begin() + length, softImage_.end(), std::uint8_t{0});
  softSize_ = static_cast<std::int32_t>(length) + 1;
  return LoadResult::Loaded;
}

std::uint8_t FirmwareUpload::PageCount() const {
  return static_cast<std::uint8_t>((softSize_ + SOFT_PAGE - 1) / SOFT_PAGE);
}

bool FirmwareUpload::Start() {
  if (softSize_ <= 0 || SendControl(link_, SOFT_BASE, PageCount()) != RequestOutcome::Answered) {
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
      return FindDevice(link_) == DeviceSearch::Found ? Outcome::Found : Outcome::NotFound;
    case STATUS_UPLOADING: {
      if (writeOffset_ < 0) {
        uploadState_ = STATUS_DONE;
        return Outcome::AllWritten;
      }
      const auto offset = static_cast<std::uint32_t>(writeOffset_);
      if (WriteBlock(link_, SOFT_BASE + offset, UPLOAD_BLOCK_SIZE, softImage_.data() + offset) !=
          RequestOutcome::Answered) {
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
