// Writes the seeds of the named fuzz targets (see Seeds.h), each into a folder named after it:
//   make_fuzz_seeds DIR TARGET...
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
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
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR TARGET...\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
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
  const auto dives = rq9::fuzz::DiveSeeds(logbook);

  // Every other target reads one dive.
  bool ok = true;
  for (int i = 2; i < argc; ++i) {
    const std::string_view target = argv[i];
    ok &= WriteAll(dir / target, target == "image_load_fuzz"     ? logbook
                                 : target == "device_reply_fuzz" ? device
                                                                 : dives);
  }
  return ok ? 0 : 1;
}
