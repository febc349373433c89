// Writes the seed corpora of the two fuzz targets (see Seeds.h):
//   make_fuzz_seeds LOGBOOK_DIR DEVICE_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/Seeds.h"

namespace {

bool WriteAll(const std::filesystem::path& dir, const std::vector<rq9::fuzz::Seed>& seeds) {
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (const rq9::fuzz::Seed& seed : seeds) {
    std::ofstream out(dir / seed.name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
    ok &= bool(out);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds LOGBOOK_DIR DEVICE_DIR\n");
    return 2;
  }
  const auto logbook = rq9::fuzz::LogbookSeeds(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  if (logbook.front().bytes.empty()) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot read samples/demo-logbook.bin\n");
    return 1;
  }
  // The device target's first byte chooses the platform: 0 the scripted one, 1 the hidapi
  // backend on the stand-in library.
  std::vector<rq9::fuzz::Seed> device;
  for (const rq9::fuzz::Seed& seed : rq9::fuzz::DeviceSeeds()) {
    for (const std::uint8_t platform : {0, 1}) {
      rq9::fuzz::Seed prefixed{(platform ? "hidapi-" : "scripted-") + seed.name, {platform}};
      prefixed.bytes.insert(prefixed.bytes.end(), seed.bytes.begin(), seed.bytes.end());
      device.push_back(std::move(prefixed));
    }
  }
  return WriteAll(argv[1], logbook) && WriteAll(argv[2], device) ? 0 : 1;
}
