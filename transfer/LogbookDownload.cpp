#include "transfer/LogbookDownload.h"

#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#include "files/AtomicFile.h"

namespace rq9 {

void LogbookDownload::Reset() {
  readOffset_ = 0;
  link_.SetLinkStatus(STATUS_SEARCHING);
}

void LogbookDownload::Start() { link_.SetLinkStatus(STATUS_DOWNLOADING); }

void LogbookDownload::Stop() { link_.SetLinkStatus(STATUS_DONE); }

LogbookDownload::Outcome LogbookDownload::Step() {
  switch (link_.LinkStatus()) {
    case STATUS_SEARCHING:
      // The state stays "searching": the device is looked for again at every step.
      return FindDevice(link_) == DeviceSearch::Found ? Outcome::Found : Outcome::NotFound;
    case STATUS_DOWNLOADING: {
      if (readOffset_ >= static_cast<std::int32_t>(IMAGE_SIZE)) {
        link_.SetLinkStatus(STATUS_DONE);
        return Outcome::AllRead;
      }
      const auto offset = static_cast<std::uint32_t>(readOffset_);
      const RequestOutcome read = ReadBlock(link_, LOGBOOK_BASE + offset, DOWNLOAD_BLOCK_SIZE, image_.data() + offset);
      if (read != RequestOutcome::Answered) {
        link_.SetLinkStatus(STATUS_DONE);
        return Outcome::BlockFailed;
      }
      readOffset_ += DOWNLOAD_BLOCK_SIZE;
      link_.SetLinkStatus(STATUS_DOWNLOADING);
      return Outcome::BlockRead;
    }
    default:
      return Outcome::Idle;
  }
}

bool LogbookDownload::Save(const std::filesystem::path& path) const { return WriteFileAtomically(path, image_); }

}  // namespace rq9
