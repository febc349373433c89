// The logbook download as a state machine of one step per timer event: search for the RQ9,
// then read the logbook memory block by block into the image buffer, in ascending address
// order. The download dialog and the command line both drive it.
//
// The state lives in the status byte of the link it downloads over, LinkStatus
// (STATUS_SEARCHING, STATUS_DOWNLOADING, STATUS_DONE). Every request rewrites that byte, so
// each step writes its own state back right after the request.
#pragma once

#include <cstdint>
#include <filesystem>

#include "device/DeviceLink.h"
#include "logbook/LogbookImage.h"
#include "transfer/TransferStates.h"

namespace rq9 {

inline constexpr std::uint8_t DOWNLOAD_BLOCK_SIZE = 128;
inline constexpr int DOWNLOAD_BLOCK_COUNT = IMAGE_SIZE / DOWNLOAD_BLOCK_SIZE;  // 2,400

class LogbookDownload {
 public:
  // Downloads over `link`, which must outlive the download.
  explicit LogbookDownload(DeviceLink& link) : link_(link) {}
  LogbookDownload(const LogbookDownload&) = delete;
  LogbookDownload& operator=(const LogbookDownload&) = delete;

  // What one step did.
  enum class Outcome {
    Idle,         // the state is neither searching nor downloading: nothing done
    NotFound,     // searching, no RQ9 connected
    Found,        // searching, the RQ9 is connected and selected
    BlockRead,    // one block read; ReadOffset moved on
    BlockFailed,  // a block could not be read: the download is over (STATUS_DONE)
    AllRead,      // every block is in the image: the download is over (STATUS_DONE)
  };

  // A fresh start: offset 0, searching for the device. The image keeps its old bytes until
  // they are read again.
  void Reset();
  // From the next step on, read blocks.
  void Start();
  // Ends whatever runs: no further request is made.
  void Stop();
  // One timer event.
  Outcome Step();

  // The state: the link's status byte.
  std::uint8_t State() const { return link_.LinkStatus(); }
  // Offset of the next block, in the image and from LOGBOOK_BASE.
  std::int32_t ReadOffset() const { return readOffset_; }
  int BlocksRead() const { return readOffset_ / DOWNLOAD_BLOCK_SIZE; }
  const LogbookImage& Image() const { return image_; }

  // Writes the whole image to `path` at once: a complete file or none (an existing file of
  // that name stays as it was). False when it could not be written.
  bool Save(const std::filesystem::path& path) const;

 private:
  DeviceLink& link_;
  LogbookImage image_{};
  std::int32_t readOffset_ = 0;
};

}  // namespace rq9
