// The image target's reader: an input of any bytes and any length loaded as a logbook image
// (CLogbook::LoadBytes, the same load as from a file: a short input leaves the rest zero, bytes
// past IMAGE_SIZE are not read) and its slot scan. The records' fields are read by the per-dive
// targets, whose one record is wholly the fuzzer's (StreamDriver.h fills the dives table).
//
// Besides the sanitizers it checks that the scan finds every slot whose first word is not
// EMPTY_SLOT, in slot order, each dive pointing at the start of its slot in the store's image,
// and no dive outside the list.
// Returns nullptr when every reader held, or the rule that one of them broke.
#pragma once

#include <cstdint>
#include <limits>

#include "logbook/CLogbook.h"

namespace rq9::fuzz {

// The first word of a slot, the image read as zero past the bytes given.
inline std::uint32_t SlotWord(const std::uint8_t* data, std::size_t size, std::uint32_t offset) {
  std::uint8_t word[4] = {};
  for (std::uint32_t i = 0; i < 4; ++i) word[i] = offset + i < size ? data[offset + i] : 0;
  return ReadU32(word);
}

inline const char* RunImageLoad(const std::uint8_t* data, std::size_t size) {
  static CLogbook store;  // the store holds the whole image: built once per process
  store.LoadBytes(data, size);

  std::int32_t index = 0;
  for (std::uint32_t offset = 0; offset < INDEX_AREA_SIZE; offset += DIVE_RECORD_SIZE) {
    if (SlotWord(data, size, offset) == EMPTY_SLOT) continue;
    const DiveRecord* dive = store.DiveAt(index++);
    if (dive == nullptr) return "the slot scan missed a dive";
    if (dive->Bytes() != store.ImageBytes() + offset) return "a dive does not point at its slot";
  }
  if (store.DiveCount() != index) return "the slot scan counted the wrong number of dives";
  for (std::int32_t outside : {-1, index, index + 1, MAX_DIVES, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()}) {
    if (store.DiveAt(outside) != nullptr) return "a dive was found outside the list";
  }
  return nullptr;
}

}  // namespace rq9::fuzz
