// Writes the seed corpora of the two fuzz targets (see Seeds.h):
//   make_fuzz_seeds LOGBOOK_DIR DEVICE_DIR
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
  return WriteAll(argv[1], logbook) && WriteAll(argv[2], rq9::fuzz::DeviceSeeds()) ? 0 : 1;
}
