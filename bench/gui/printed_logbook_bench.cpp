// The printed logbook of 120 dives as a PDF document, as rq9 logbook and the window's "Print
// logbook..." make it: ten downloads of the demo's twelve dives, each copy renumbered and a year
// later than the one before, merged; the cells judged, the totals counted, the summary page and
// 120 dive pages painted with QPdfWriter. Goal: under 10 s.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <memory>
#include <vector>

#include "logbook/DeviceTime.h"
#include "logbook/LogbookImage.h"
#include "render/PrintedLogbook.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"

namespace rq9 {
namespace {

constexpr int kCopies = 10;
constexpr std::uint32_t kYear = DEVICE_YEAR_SECONDS;

void PutU32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(value >> (8 * i));
}

struct Downloads {
  std::vector<std::unique_ptr<CLogbook>> stores;
  std::vector<const CLogbook*> pointers;
  std::vector<DiveRef> dives;

  Downloads() {
    QFile demo(QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin"));
    if (!demo.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = demo.readAll();
    for (int copy = 0; copy < kCopies; ++copy) {
      std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
      for (std::uint32_t slot = 0; slot < SLOT_COUNT; ++slot) {
        std::uint8_t* record = image.data() + slot * DIVE_RECORD_SIZE;
        const std::uint32_t number = ReadU32(record + record_offset::DiveNumber);
        if (number == EMPTY_SLOT) continue;
        PutU32(record + record_offset::DiveNumber, number + std::uint32_t(copy) * 12u);
        PutU32(record + record_offset::StartTime,
               ReadU32(record + record_offset::StartTime) + std::uint32_t(copy) * kYear);
      }
      auto store = std::make_unique<CLogbook>();
      store->LoadBytes(image.data(), image.size());
      pointers.push_back(store.get());
      stores.push_back(std::move(store));
    }
    dives = MergeLogbooks(pointers);
  }
};

void PdfOf120Dives(benchmark::State& state) {
  const Downloads downloads;
  if (downloads.dives.size() != kCopies * 12u) {
    state.SkipWithError("the demo logbook could not be read");
    return;
  }
  std::map<const CLogbook*, QString> names;
  for (std::size_t i = 0; i < downloads.pointers.size(); ++i) {
    names[downloads.pointers[i]] = QStringLiteral("download-%1.bin").arg(i + 1);
  }
  qsizetype size = 0;
  for (auto _ : state) {
    const QByteArray pdf = LogbookPdf(MakePrintedLogbook(downloads.dives, names, QStringLiteral("A. Diver")));
    size = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pages"] = double(downloads.dives.size() + 1);
  state.counters["bytes"] = double(size);
}
BENCHMARK(PdfOf120Dives)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rq9
