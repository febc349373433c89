#include "cli/Simulation.h"

#include "cli/Common.h"
#include "device/MemoryMap.h"

namespace rq9::cli {

std::unique_ptr<DeviceSession> DeviceSession::Open(const CommandLine& line, std::string* error) {
  std::unique_ptr<DeviceSession> session(new DeviceSession);
  const auto image = line.Last(kSimulateOption.name);
  const std::vector<std::string> faults = line.Values(kFaultOption.name);
  if (!image) {
    if (!faults.empty()) {
      *error = "--fault needs --simulate IMAGE";
      return nullptr;
    }
    session->link_ = std::make_unique<DeviceLink>();
    return session;
  }
  // A file that is there must be a whole logbook image, by the rule every command reads one by;
  // one that is missing or unreadable is told as such.
  std::error_code ec;
  if (std::filesystem::is_regular_file(PathArg(*image), ec)) {
    if (auto problem = NotALogbookImage(PathArg(*image))) {
      *error = *problem;
      return nullptr;
    }
  }
  const auto bytes = ReadSmallFile(*image, IMAGE_SIZE, error);
  if (!bytes) return nullptr;
  session->simulated_ = std::make_unique<SimulatedRq9>();
  SimulatedRq9& rq9 = *session->simulated_;
  rq9.SetLogging(false);
  rq9.LoadMemory(LOGBOOK_BASE, std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  for (const std::string& text : faults) {
    const auto fault = ParseFault(text);
    if (!fault) {
      *error = "--fault needs KIND@N (no-reply, wrong-address, wrong-code, unplug, ...; N from 1), not '" + text + "'";
      return nullptr;
    }
    rq9.AddFault(*fault);
  }
  session->link_ = std::make_unique<DeviceLink>(rq9, session->clock_);
  return session;
}

DeviceSession::~DeviceSession() = default;

std::string OneLine(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) {
      if (!out.empty()) out += ' ';
      out += part;
    }
    start = end + 1;
  }
  return out;
}

}  // namespace rq9::cli
