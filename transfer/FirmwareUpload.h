// The firmware upload as a state machine of one step per timer event: search for the RQ9;
// once started, announce the image with one control request (its start address and its size
// in 2,048-byte pages), then write it block by block from the highest block down to SOFT_BASE.
// The upload dialog and the command line both drive it.
//
// Its state is a byte of its own, UploadState (STATUS_SEARCHING, STATUS_UPLOADING,
// STATUS_DONE); the requests only ever change the LinkStatus of the link it uploads over.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "device/DeviceLink.h"
#include "device/MemoryMap.h"
#include "transfer/TransferStates.h"

namespace rq9 {

inline constexpr std::uint8_t UPLOAD_BLOCK_SIZE = 128;
// The longest firmware file accepted: SoftSize (length + 1) must leave the highest block
// inside SoftImage.
inline constexpr std::int32_t SOFT_FILE_MAX = SOFT_MAX - 2;  // 245,758

class FirmwareUpload {
 public:
  // Uploads over `link`, which must outlive the upload.
  explicit FirmwareUpload(DeviceLink& link) : link_(link) {}
  FirmwareUpload(const FirmwareUpload&) = delete;
  FirmwareUpload& operator=(const FirmwareUpload&) = delete;

  enum class LoadResult {
    Loaded,
    Empty,       // no bytes at all: nothing loaded, so nothing is ever sent
    TooLong,     // SOFT_FILE_MAX + 1 bytes or more: nothing loaded
    Unreadable,  // cannot be opened or read: nothing loaded
  };

  // What one step did.
  enum class Outcome {
    Idle,          // neither searching nor uploading: nothing done
    NotFound,      // searching, no RQ9 connected
    Found,         // searching, the RQ9 is connected and selected
    BlockWritten,  // one block written; WriteOffset moved down
    BlockFailed,   // a block was not acknowledged: the upload is over (STATUS_DONE)
    AllWritten,    // the block at SOFT_BASE was the last: the upload is over (STATUS_DONE)
  };

  // A fresh start: no file loaded, searching for the device. The image keeps its bytes.
  void Reset();
  // Drops the loaded file (SoftSize 0).
  void Unload() { softSize_ = 0; }
  // Loads the firmware file whole into SoftImage and zeroes the rest of it, so that no byte of
  // an earlier, longer file is ever sent. On any failure no file is loaded.
  LoadResult Load(const std::filesystem::path& path);

  // Sends the control request; on its acknowledgement the next step writes the highest block.
  // False when no file is loaded or the device did not answer: the upload is then over
  // (STATUS_DONE).
  bool Start();
  // Ends whatever runs: no further request is made.
  void Stop() { uploadState_ = STATUS_DONE; }
  // One timer event.
  Outcome Step();

  // The loaded file's length + 1, or 0 when no file is loaded.
  std::int32_t SoftSize() const { return softSize_; }
  // The number of 2,048-byte pages the control request announces.
  std::uint8_t PageCount() const;
  // The number of blocks written, from the highest down to the one at SOFT_BASE.
  int BlockCount() const { return softSize_ / UPLOAD_BLOCK_SIZE + 1; }
  // Offset of the next block, in SoftImage and from SOFT_BASE; below 0 when all are written.
  std::int32_t WriteOffset() const { return writeOffset_; }
  std::uint8_t UploadState() const { return uploadState_; }
  const std::array<std::uint8_t, SOFT_MAX>& SoftImage() const { return softImage_; }

 private:
  DeviceLink& link_;
  std::array<std::uint8_t, SOFT_MAX> softImage_{};
  std::int32_t softSize_ = 0;
  std::int32_t writeOffset_ = -1;
  std::uint8_t uploadState_ = 0;
};

}  // namespace rq9
