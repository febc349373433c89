// devices, download and upload: the dive computer through the same device link and transfer
// state machines as the dialogs, stepped one block at a time with a progress display.
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/LogbookInputs.h"
#include "cli/MyDivesFolder.h"
#include "cli/Progress.h"
#include "cli/Simulation.h"
#include "device/DeviceLink.h"
#include "device/HIDLibrary.h"
#include "device/MemoryMap.h"
#include "files/AtomicFile.h"
#include "files/MyDives.h"
#include "transfer/FirmwareUpload.h"
#include "transfer/LogbookDownload.h"
#include "transfer/TransferTexts.h"
#include "logbook/CodePage.h"

namespace rq9::cli {

namespace {

namespace text = transfer_text;

// A dialog text on one line.
std::string Text(std::string_view text) { return OneLine(std::string(text)); }

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The dialogs' failure: "ERROR!" and the instruction under it.
int TransferFailed(std::string_view command, std::string_view label) {
  return Fail(EXIT_FAILED, command, Text(text::kError) + " " + Text(label));
}

// Asks on the terminal; anything but y or yes (or the end of input) is a no.
bool Confirm(const std::string& question) {
  std::fprintf(stderr, "%s [y/N] ", question.c_str());
  std::fflush(stderr);
  std::string answer;
  if (!std::getline(std::cin, answer)) {
    std::fputc('\n', stderr);
    return false;
  }
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer == "y" || answer == "yes";
}

// The calendar clock's date and time now, as the download's file in My dives is named.
CalendarDateTime LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// "12 dives downloaded, 3 of them new": new, the dives no image already in My dives holds.
std::string NewDivesText(int dives, std::size_t fresh) {
  if (dives == 1) return fresh ? "1 dive downloaded, new" : "1 dive downloaded, not new";
  return std::to_string(dives) + " dives downloaded, " + (fresh ? std::to_string(fresh) : std::string("none")) +
         " of them new";
}

// Adds the download to My dives and says where it went and how many of its dives are new.
std::optional<int> AddDownloadToMyDives(const std::filesystem::path& folder, const LogbookImage& image) {
  const FolderLogbooks before = LoadLogbookImages(folder);
  CLogbook downloaded;
  downloaded.LoadBytes(image.data(), image.size());
  const std::size_t fresh = NewDives(before.Stores(), downloaded).size();
  const AddedImage added = AddToMyDives(folder, image, LocalTimeNow(), &before);
  if (!added.error.empty()) return Fail(EXIT_FAILED, "download", "not added to My dives: " + added.error);
  Say((added.added ? "Added to My dives: " : "Already in My dives: ") + PathText(added.path));
  Say(NewDivesText(downloaded.DiveCount(), fresh));
  return std::nullopt;
}

}  // namespace

int RunDevices(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kSimulateOption, kFaultOption};
  CommandLine line;
  if (auto done = ParseFor("devices", words, kOptions, 0, 0, line)) return *done;
  std::string error;
  const auto session = DeviceSession::Open(line, &error);
  if (!session) return Fail(EXIT_USAGE, "devices", error);

  // FindDevice lists every interface once and leaves the dive computer selected.
  const bool found = FindDevice(session->Link()) == DeviceSearch::Found;
  const HIDLibrary<FeatureReport>& hid = session->Link().Hid();
  std::string out;
  for (const std::string& path : hid.DevicePaths) {
    const auto name = hid.DeviceNames.find(path);
    out += found && path == hid.SelectedPath ? "* " : "  ";
    out += path;
    out += '\t';
    if (name != hid.DeviceNames.end()) out += AnsiToUtf8(name->second);
    out += '\n';
  }
  if (!WriteOut(out) || !FlushOut()) return Fail(EXIT_FAILED, "devices", "cannot write to standard output");
  if (!found) return Fail(EXIT_FAILED, "devices", "no RQ9 dive computer found");
  return EXIT_OK;
}

int RunDownload(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {
      kSimulateOption, kFaultOption, kOutputOption, {"replace", false}, kMyDivesOption};
  CommandLine line;
  OutputArg output;
  // With --my-dives the download goes to My dives, and to OUT.bin as well only when one is named.
  const bool myDives = AsksForMyDives(words, kOptions);
  if (auto done = ParseWriting("download", words, kOptions, 0, 0, myDives, line, output)) return *done;
  const std::string out = output.path;
  const bool toFile = !out.empty();
  // An earlier download may hold dives the device has since overwritten: it is replaced only
  // when asked to, and never when it is the simulated device's own image.
  const std::vector<std::string> inputs = line.Values(kSimulateOption.name);
  if (toFile) {
    if (auto refused = RefuseOutput("download", output, inputs, {.inputs = {}, .writesLogbook = true})) {
      return *refused;
    }
  }
  std::optional<std::filesystem::path> folder;
  if (myDives) {
    folder = MyDivesFolder();
    if (!folder) return Fail(EXIT_USAGE, "download", "no folder for My dives on this system");
  }
  std::error_code ec;
  if (toFile && !line.Has("replace") && std::filesystem::exists(PathArg(out), ec)) {
    return Fail(EXIT_USAGE, "download",
                out +
                    " already exists; nothing was written (it may hold dives the device no longer has; "
                    "--replace replaces it)");
  }
  std::string error;
  const auto session = DeviceSession::Open(line, &error);
  if (!session) return Fail(EXIT_USAGE, "download", error);
  // The logbook is written only after all 2,400 blocks: find out now, before the first
  // request, whether the file can be created there at all.
  if (toFile && !CanWriteFileAt(PathArg(out))) {
    return TransferFailed("download",
                          std::string(text::kWriteFailed) + ": " + out + " (its folder is missing or not writable)");
  }

  auto download = std::make_unique<LogbookDownload>(session->Link());
  download->Reset();
  if (download->Step() != LogbookDownload::Outcome::Found) {
    return Fail(EXIT_FAILED, "download", "no RQ9 found: " + Text(text::kConnect));
  }
  Say(Text(text::kAttention));
  download->Start();
  Progress progress(Text(text::kDownloading), DOWNLOAD_BLOCK_COUNT, Progress::StdoutIsTerminal());
  progress.Update(0);
  while (true) {
    switch (download->Step()) {
      case LogbookDownload::Outcome::BlockRead:
        progress.Update(download->BlocksRead());
        continue;
      case LogbookDownload::Outcome::AllRead:
        progress.Finish();
        if (toFile && !download->Save(PathArg(out))) {
          return TransferFailed("download", std::string(text::kWriteFailed) + ": " + out);
        }
        if (folder) {
          if (auto failed = AddDownloadToMyDives(*folder, download->Image())) return *failed;
        }
        Say(Text(text::kDone) + " " + Text(text::kDisconnect));
        return EXIT_OK;
      default:  // BlockFailed, or the state machine stopped
        progress.Finish();
        download->Stop();
        return TransferFailed("download", text::kConnect);
    }
  }
}

int RunUpload(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kSimulateOption, kFaultOption, {"yes", false}, {"device-memory", true}};
  CommandLine line;
  if (auto done = ParseFor("upload", words, kOptions, 1, 1, line)) return *done;
  const std::string firmware = line.positional[0];
  const auto memoryOut = line.Last("device-memory");
  if (memoryOut && !line.Has(kSimulateOption.name))
    return UsageError("upload", "--device-memory needs --simulate IMAGE");
  if (memoryOut) {
    std::vector<std::string> inputs = line.Values(kSimulateOption.name);
    inputs.push_back(firmware);
    if (auto refused = RefuseOutput("upload", {*memoryOut, false}, inputs)) return *refused;
  }
  std::string error;
  const auto session = DeviceSession::Open(line, &error);
  if (!session) return Fail(EXIT_USAGE, "upload", error);

  auto upload = std::make_unique<FirmwareUpload>(session->Link());
  upload->Reset();
  if (!ReadSmallFile(firmware, SOFT_FILE_MAX, &error)) return Fail(EXIT_USAGE, "upload", error);
  switch (upload->Load(PathArg(firmware))) {
    case FirmwareUpload::LoadResult::Loaded:
      break;
    case FirmwareUpload::LoadResult::Empty:
      return Fail(EXIT_USAGE, "upload", firmware + " is empty; nothing was sent");
    default:
      return Fail(EXIT_USAGE, "upload", "cannot load " + firmware);
  }
  if (upload->Step() != FirmwareUpload::Outcome::Found) {
    return Fail(EXIT_FAILED, "upload", "no RQ9 found: " + Text(text::kConnect));
  }
  const int length = upload->SoftSize() - 1;
  if (!line.Has("yes") &&
      !Confirm("Write " + firmware + " (" + std::to_string(length) + " bytes) into the RQ9's firmware memory?")) {
    upload->Stop();
    return Fail(EXIT_FAILED, "upload", "not confirmed; nothing was sent");
  }

  // The simulated memory is written out whatever the outcome, so a broken upload can be seen.
  const auto saveMemory = [&]() -> bool {
    if (!memoryOut) return true;
    const auto memory = session->Simulated()->Memory(DEVICE_MEMORY_BASE, DEVICE_MEMORY_SIZE);
    std::string why;
    if (WriteFileAtomically(PathArg(*memoryOut), memory, &why)) return true;
    Fail(EXIT_FAILED, "upload", why);
    return false;
  };

  Say(Text(text::kAttention));
  Progress progress(Text(text::kUploading), upload->BlockCount(), Progress::StdoutIsTerminal());
  if (!upload->Start()) {
    saveMemory();
    return TransferFailed("upload", text::kConnect);
  }
  progress.Update(0);
  int written = 0;
  while (true) {
    switch (upload->Step()) {
      case FirmwareUpload::Outcome::BlockWritten:
        progress.Update(++written);
        continue;
      case FirmwareUpload::Outcome::AllWritten:
        progress.Finish();
        if (!saveMemory()) return EXIT_FAILED;
        Say(Text(text::kDone) + " " + Text(text::kDisconnect));
        return EXIT_OK;
      default:  // BlockFailed, or the state machine stopped
        progress.Finish();
        upload->Stop();
        saveMemory();
        return TransferFailed("upload", text::kConnect);
    }
  }
}

}  // namespace rq9::cli
