// The transfers' state machines (transfer/LogbookDownload.h, transfer/FirmwareUpload.h) stepped
// directly against the simulated RQ9, as the dialogs' timer and the command line step them: the
// search, every block in its order with the progress counted by blocks, and each way a transfer
// ends (done, a failed block, a failed control request, stopped), after which no request is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "device/DeviceLink.h"
#include "device/SimulatedRq9.h"
#include "transfer/FirmwareUpload.h"
#include "transfer/LogbookDownload.h"

namespace rq9 {
namespace {

// A logbook memory whose every block differs from its neighbours.
LogbookImage PatternedLogbook() {
  LogbookImage image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  return image;
}

std::vector<std::uint8_t> PatternedFirmware(std::size_t length, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 13 + i / 128);
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A link to a simulated RQ9 on a clock that never waits: a request without an answer times out
// after some thirty polls of 100 ms.
struct Bench {
  SimulatedRq9 rq9;
  SteppedClock clock{0, 100};
  DeviceLink link{rq9, clock};
};

// --- the logbook download

TEST(LogbookDownload, SearchesUntilTheDeviceIsThereAndStaysSearching) {
  Bench b;
  LogbookDownload download(b.link);
  download.Reset();
  EXPECT_EQ(download.State(), STATUS_SEARCHING);
  b.rq9.SetPresent(false);
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::NotFound);
  EXPECT_EQ(download.State(), STATUS_SEARCHING);
  b.rq9.SetPresent(true);
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::Found);
  EXPECT_EQ(download.State(), STATUS_SEARCHING);  // found, but nothing is read before Start
  b.rq9.SetPresent(false);
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::NotFound);
  EXPECT_TRUE(b.rq9.Requests().empty());
  EXPECT_EQ(download.BlocksRead(), 0);
}

TEST(LogbookDownload, ReadsEveryBlockInAscendingOrderOneBlockAStep) {
  Bench b;
  const LogbookImage memory = PatternedLogbook();
  b.rq9.LoadLogbook(memory);
  LogbookDownload download(b.link);
  download.Reset();
  ASSERT_EQ(download.Step(), LogbookDownload::Outcome::Found);
  download.Start();
  EXPECT_EQ(download.State(), STATUS_DOWNLOADING);
  for (int block = 0; block < DOWNLOAD_BLOCK_COUNT; ++block) {
    ASSERT_EQ(download.Step(), LogbookDownload::Outcome::BlockRead) << block;
    ASSERT_EQ(download.BlocksRead(), block + 1);
    ASSERT_EQ(download.ReadOffset(), (block + 1) * DOWNLOAD_BLOCK_SIZE);
    ASSERT_EQ(download.State(), STATUS_DOWNLOADING);
  }
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::AllRead);
  EXPECT_EQ(download.State(), STATUS_DONE);
  EXPECT_EQ(download.BlocksRead(), DOWNLOAD_BLOCK_COUNT);
  EXPECT_TRUE(download.Image() == memory);

  const auto& requests = b.rq9.Requests();
  ASSERT_EQ(requests.size(), std::size_t(DOWNLOAD_BLOCK_COUNT));
  for (std::size_t k = 0; k < requests.size(); ++k) {
    EXPECT_EQ(requests[k].command, CMD_READ_BLOCK) << k;
    EXPECT_EQ(requests[k].address, LOGBOOK_BASE + k * DOWNLOAD_BLOCK_SIZE) << k;
    EXPECT_EQ(requests[k].countOrValue, DOWNLOAD_BLOCK_SIZE) << k;
  }
  // Over: further steps do nothing.
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::Idle);
  EXPECT_EQ(b.rq9.Requests().size(), requests.size());
}

// A block that is not read ends the download at once (STATUS_DONE) with the blocks before it in
// the image; a reply that comes late but in time is no failure.
TEST(LogbookDownload, AFailedBlockEndsTheDownload) {
  const struct {
    Rq9FaultScript fault;
    int blocksRead;  // -1: every block
  } cases[] = {
      {{Rq9Fault::NoReply, 1}, 0},    {{Rq9Fault::NoReply, 5}, 4},       {{Rq9Fault::WrongAddress, 2}, 1},
      {{Rq9Fault::WrongCode, 3}, 2},  {{Rq9Fault::FailedSet, 7}, 6},     {{Rq9Fault::Unplug, 4}, 3},
      {{Rq9Fault::Held, 2400}, 2399}, {{Rq9Fault::LateReply, 3, 2}, -1},
  };
  const LogbookImage memory = PatternedLogbook();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(FaultName(c.fault.kind)) + "@" + std::to_string(c.fault.request));
    Bench b;
    b.rq9.LoadLogbook(memory);
    b.rq9.AddFault(c.fault);
    LogbookDownload download(b.link);
    download.Reset();
    ASSERT_EQ(download.Step(), LogbookDownload::Outcome::Found);
    download.Start();
    LogbookDownload::Outcome last{};
    int steps = 0;
    while (download.State() == STATUS_DOWNLOADING && steps <= DOWNLOAD_BLOCK_COUNT) {
      last = download.Step();
      ++steps;
    }
    EXPECT_EQ(download.State(), STATUS_DONE);
    if (c.blocksRead < 0) {
      EXPECT_EQ(last, LogbookDownload::Outcome::AllRead);
      EXPECT_TRUE(download.Image() == memory);
      continue;
    }
    EXPECT_EQ(last, LogbookDownload::Outcome::BlockFailed);
    EXPECT_EQ(steps, c.blocksRead + 1);
    EXPECT_EQ(download.BlocksRead(), c.blocksRead);
    const auto readBytes = std::size_t(c.blocksRead) * DOWNLOAD_BLOCK_SIZE;
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + long(readBytes), download.Image().begin()));
    const std::size_t requests = b.rq9.Requests().size();
    EXPECT_EQ(download.Step(), LogbookDownload::Outcome::Idle);
    EXPECT_EQ(b.rq9.Requests().size(), requests);
  }
}

TEST(LogbookDownload, StopEndsItAndResetStartsAfresh) {
  Bench b;
  b.rq9.LoadLogbook(PatternedLogbook());
  LogbookDownload download(b.link);
  download.Reset();
  ASSERT_EQ(download.Step(), LogbookDownload::Outcome::Found);
  download.Start();
  for (int k = 0; k < 3; ++k) ASSERT_EQ(download.Step(), LogbookDownload::Outcome::BlockRead);
  download.Stop();
  EXPECT_EQ(download.State(), STATUS_DONE);
  EXPECT_EQ(download.Step(), LogbookDownload::Outcome::Idle);
  EXPECT_EQ(b.rq9.Requests().size(), 3u);
  EXPECT_EQ(download.BlocksRead(), 3);

  // Afresh: from the first block again, over the bytes the image kept.
  b.rq9.FillMemory(0x11);
  download.Reset();
  EXPECT_EQ(download.State(), STATUS_SEARCHING);
  EXPECT_EQ(download.ReadOffset(), 0);
  EXPECT_EQ(download.Image()[0], PatternedLogbook()[0]);
  ASSERT_EQ(download.Step(), LogbookDownload::Outcome::Found);
  download.Start();
  ASSERT_EQ(download.Step(), LogbookDownload::Outcome::BlockRead);
  EXPECT_EQ(b.rq9.Requests().back().address, LOGBOOK_BASE);
  EXPECT_EQ(download.Image()[0], 0x11);
}

// --- the firmware upload

TEST(FirmwareUpload, LoadsOnlyAFileItCanSend) {
  test::TempDir dir;
  WriteFile(dir / "empty.bin", {});
  WriteFile(dir / "longest.bin", PatternedFirmware(SOFT_FILE_MAX, 1));
  WriteFile(dir / "too-long.bin", PatternedFirmware(SOFT_FILE_MAX + 1, 1));
  WriteFile(dir / "one.bin", {0x42});
  const struct {
    const char* name;
    FirmwareUpload::LoadResult result;
    std::int32_t softSize;
  } cases[] = {
      {"one.bin", FirmwareUpload::LoadResult::Loaded, 2},
      {"longest.bin", FirmwareUpload::LoadResult::Loaded, SOFT_FILE_MAX + 1},
      {"empty.bin", FirmwareUpload::LoadResult::Empty, 0},
      {"too-long.bin", FirmwareUpload::LoadResult::TooLong, 0},
      {"missing.bin", FirmwareUpload::LoadResult::Unreadable, 0},
      {"", FirmwareUpload::LoadResult::Unreadable, 0},  // the folder itself
  };
  Bench b;
  FirmwareUpload upload(b.link);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    upload.Load(dir / "one.bin");  // a file loaded before is dropped by any failure
    EXPECT_EQ(upload.Load(dir / c.name), c.result);
    EXPECT_EQ(upload.SoftSize(), c.softSize);
  }
}

// Announced with one control request (start address, pages of 2,048 bytes of length + 1), then
// written from the highest block down to SOFT_BASE, one block a step; the bytes past the file
// are zeros even where a longer file was loaded before.
TEST(FirmwareUpload, WritesEveryBlockFromTheHighestDown) {
  test::TempDir dir;
  const std::vector<std::uint8_t> firmware = PatternedFirmware(5000, 9);
  WriteFile(dir / "long.bin", PatternedFirmware(9000, 200));
  WriteFile(dir / "firmware.bin", firmware);
  Bench b;
  FirmwareUpload upload(b.link);
  upload.Reset();
  EXPECT_EQ(upload.UploadState(), STATUS_SEARCHING);
  b.rq9.SetPresent(false);
  EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::NotFound);
  b.rq9.SetPresent(true);
  EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::Found);
  EXPECT_EQ(upload.UploadState(), STATUS_SEARCHING);
  ASSERT_EQ(upload.Load(dir / "long.bin"), FirmwareUpload::LoadResult::Loaded);
  ASSERT_EQ(upload.Load(dir / "firmware.bin"), FirmwareUpload::LoadResult::Loaded);
  EXPECT_EQ(upload.SoftSize(), 5001);
  EXPECT_EQ(upload.PageCount(), 3);    // 5,001 bytes in pages of 2,048
  EXPECT_EQ(upload.BlockCount(), 40);  // 5,001 / 128 + 1
  EXPECT_TRUE(b.rq9.Requests().empty());

  ASSERT_TRUE(upload.Start());
  EXPECT_EQ(upload.UploadState(), STATUS_UPLOADING);
  ASSERT_TRUE(b.rq9.LastControl());
  EXPECT_EQ(b.rq9.LastControl()->address, SOFT_BASE);
  EXPECT_EQ(b.rq9.LastControl()->countOrValue, 3);
  EXPECT_EQ(upload.WriteOffset(), 39 * UPLOAD_BLOCK_SIZE);
  for (int written = 1; written <= upload.BlockCount(); ++written) {
    ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::BlockWritten) << written;
    ASSERT_EQ(upload.WriteOffset(), (upload.BlockCount() - written - 1) * UPLOAD_BLOCK_SIZE);
  }
  EXPECT_LT(upload.WriteOffset(), 0);
  EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::AllWritten);
  EXPECT_EQ(upload.UploadState(), STATUS_DONE);
  EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::Idle);

  const auto& requests = b.rq9.Requests();
  ASSERT_EQ(requests.size(), 41u);
  EXPECT_EQ(requests[0].command, CMD_CONTROL);
  for (std::size_t k = 1; k < requests.size(); ++k) {
    EXPECT_EQ(requests[k].command, CMD_WRITE_BLOCK) << k;
    EXPECT_EQ(requests[k].address, SOFT_BASE + (40 - k) * UPLOAD_BLOCK_SIZE) << k;
  }
  const auto memory = b.rq9.Memory(SOFT_BASE, 40 * UPLOAD_BLOCK_SIZE);
  ASSERT_EQ(memory.size(), 40u * UPLOAD_BLOCK_SIZE);
  EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), memory.begin()));
  EXPECT_TRUE(std::all_of(memory.begin() + long(firmware.size()), memory.end(), [](std::uint8_t v) { return v == 0; }));
}

// A control request that is not answered, or a Start without a file, ends the upload like a
// failed block: STATUS_DONE, and no block is ever written.
TEST(FirmwareUpload, AFailedControlRequestEndsTheUpload) {
  test::TempDir dir;
  WriteFile(dir / "firmware.bin", PatternedFirmware(300, 3));
  const struct {
    const char* what;
    bool load;
    Rq9FaultScript fault;
    std::size_t requests;
  } cases[] = {
      {"no file loaded", false, {}, 0},
      {"no answer", true, {Rq9Fault::NoReply, 1}, 1},
      {"wrong reply code", true, {Rq9Fault::WrongCode, 1}, 1},
      {"failed set", true, {Rq9Fault::FailedSet, 1}, 1},
      {"unplugged", true, {Rq9Fault::Unplug, 1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b;
    b.rq9.AddFault(c.fault);
    FirmwareUpload upload(b.link);
    upload.Reset();
    ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::Found);
    if (c.load) {
      ASSERT_EQ(upload.Load(dir / "firmware.bin"), FirmwareUpload::LoadResult::Loaded);
    }
    EXPECT_FALSE(upload.Start());
    EXPECT_EQ(upload.UploadState(), STATUS_DONE);
    EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::Idle);
    EXPECT_EQ(b.rq9.Requests().size(), c.requests);
  }
}

// A block that is not acknowledged ends the upload at once; the blocks above it are written.
TEST(FirmwareUpload, AFailedBlockEndsTheUpload) {
  test::TempDir dir;
  WriteFile(dir / "firmware.bin", PatternedFirmware(1000, 5));  // 8 blocks
  for (const Rq9Fault kind : {Rq9Fault::NoReply, Rq9Fault::WrongAddress, Rq9Fault::FailedSet}) {
    for (const unsigned request : {2u, 5u, 9u}) {  // request 1 is the control request
      SCOPED_TRACE(std::string(FaultName(kind)) + "@" + std::to_string(request));
      Bench b;
      b.rq9.AddFault({kind, request});
      FirmwareUpload upload(b.link);
      upload.Reset();
      ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::Found);
      ASSERT_EQ(upload.Load(dir / "firmware.bin"), FirmwareUpload::LoadResult::Loaded);
      ASSERT_TRUE(upload.Start());
      for (unsigned block = 2; block < request; ++block) {
        ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::BlockWritten);
      }
      EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::BlockFailed);
      EXPECT_EQ(upload.UploadState(), STATUS_DONE);
      EXPECT_EQ(upload.WriteOffset(), int(upload.BlockCount() - (request - 1)) * UPLOAD_BLOCK_SIZE);
      EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::Idle);
      EXPECT_EQ(b.rq9.Requests().size(), request);
    }
  }
}

TEST(FirmwareUpload, StopEndsIt) {
  test::TempDir dir;
  WriteFile(dir / "firmware.bin", PatternedFirmware(1000, 5));
  Bench b;
  FirmwareUpload upload(b.link);
  upload.Reset();
  ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::Found);
  ASSERT_EQ(upload.Load(dir / "firmware.bin"), FirmwareUpload::LoadResult::Loaded);
  ASSERT_TRUE(upload.Start());
  ASSERT_EQ(upload.Step(), FirmwareUpload::Outcome::BlockWritten);
  upload.Stop();
  EXPECT_EQ(upload.UploadState(), STATUS_DONE);
  EXPECT_EQ(upload.Step(), FirmwareUpload::Outcome::Idle);
  EXPECT_EQ(b.rq9.Requests().size(), 2u);
}

}  // namespace
}  // namespace rq9
