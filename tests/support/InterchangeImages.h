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

}  // namespace rq9::test
