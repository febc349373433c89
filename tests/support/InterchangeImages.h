// Logbook images that stress the dive-log exports: every tag, every dive mode and every alert;
// empty, reversed and cut streams; records with values no document can hold as they are; the
// largest stream; random bytes. Each export must give a valid document for every one of them.
#pragma once

#include <string>
#include <vector>

#include "ImageBuilder.h"

namespace rq9::test {

struct NamedImage {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// The cases above, and the demo logbook when the clone has it.
std::vector<NamedImage> InterchangeImages();

// A stream with every tag, every dive mode value (named and unnamed), every alert code kind,
// cells on and off, NDL and TTS values at their edges, and bytes that carry nothing.
std::vector<std::uint8_t> EveryTagStream();

// The dive-log exports' hand-made dive, whose every value their tests work out by hand: number
// 42, started 29/11/2013 21:33:09, 1.013 bar, CNS 12.4 %, deco and PO2 warnings, 1 minute,
// 12 m deepest, 6.8 m average, 20 °C; four samples of a closed-circuit trimix dive with a
// bail-out (the stream is commented where it is made).
DiveSpec HandMadeDive();

}  // namespace rq9::test
