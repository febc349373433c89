/*
 * Makes the input for the tests of the dive-log exports. InterchangeImages builds each synthetic
 * case on its own, mostly through a fresh ImageBuilder, and collects the finished bytes under a
 * name that tells the cases apart. EveryTagStream supplies the sample stream of the first case,
 * while HandMadeDive is a single dive that is not part of the list. Apart from the demo logbook,
 * which is read from disk, the images come out the same on each run.
 */
#include "InterchangeImages.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace rq9::test {

DiveSpec HandMadeDive() {
  DiveSpec d;
  d.number = 42;
  d.startTime = 123456789;  // 29/11/2013 21:33:09
  d.airPressure = 1.013f;
  d.cnsPercent = 12.4f;
  d.warningFlags = WARN_DECO | WARN_PO2;
  d.diveTimeMin = 1;
  d.maxDepth = 12;
  // In tenths of a metre, from the four samples: (3 + 10 + 12 + 2) / 4 = 6.75 m, rounded to 6.8.
  d.avgDepthDm = 68;
  d.temperature = 20;
  // The bare bytes 3, 10, 12 and 2 are the depth samples, ten seconds apart; the other bytes are
  // tags and their values.
  d.stream = {
      TAG_GF,    30,  0,           85,  TAG_DIVEMODE, 2,   TAG_GAS,   20,
      0,         21,  // closed circuit, trimix 21/20 (helium first)
      TAG_TEMP,  24,  TAG_SP,      130, TAG_CELLS,    121, 250,       99,  // cell 2 off
      3,                                                                   // 0:10
      TAG_NDL,   245,                                                      // NDL 5 min, belongs to the sample before
      10,                                                                  // 0:20
      TAG_TEMP,  20,  TAG_CEILING, 3,   TAG_ALERT,    2,   TAG_ALERT, 4,
      12,                                                 // 0:30
      TAG_NDL,   12,                                      // time to surface 12 min
      TAG_GAS,   0,   0,           100, TAG_DIVEMODE, 1,  // bail-out to open circuit
      2,                                                  // 0:40
      TAG_ALERT, 1,   TAG_TEMP,    18,                    // after the last sample: given to it
  };
  return d;
}

std::vector<std::uint8_t> EveryTagStream() {
  std::vector<std::uint8_t> s = {TAG_GF, 30, 0, 85, TAG_GAS, 35, 0, 21, TAG_NDL, 250};  // NDL before any sample
  const std::uint8_t modes[] = {2, 1, 4, 0, 3, 255, 2};
  const std::uint8_t alerts[] = {1, 2, 4, 8, 16, 0, 3, 255};
  const std::uint8_t ndl[] = {0, 240, 241, 255, 5};
  for (int i = 0; i < 40; ++i) {
    // Even steps give their own number as depth and odd ones 240, so the profile jumps between
    // shallow and 240 at each sample.
    s.push_back(static_cast<std::uint8_t>(i % 2 ? 240 : i));
    // Dividing by the tag's period walks its table in order: i = 0, 6, ... 36 uses each of the
    // seven modes once. The alerts work alike: i = 1, 6, ... 36 uses all eight. A change to the 40
    // samples, a period or a table can leave values out.
    if (i % 6 == 0) s.insert(s.end(), {TAG_DIVEMODE, modes[(i / 6) % std::size(modes)]});
    if (i % 5 == 1) s.insert(s.end(), {TAG_ALERT, alerts[(i / 5) % std::size(alerts)]});
    if (i % 4 == 2) s.insert(s.end(), {TAG_CELLS, 249, 250, static_cast<std::uint8_t>(i % 8 == 2 ? 255 : 0)});
    // Fourteen rounds over five values, so each value comes up at least twice.
    if (i % 3 == 0) s.insert(s.end(), {TAG_NDL, ndl[(i / 3) % std::size(ndl)]});
    if (i % 7 == 3) s.insert(s.end(), {TAG_CEILING, static_cast<std::uint8_t>(i % 14 == 3 ? 0 : 255)});
    if (i % 9 == 4) s.insert(s.end(), {TAG_GAS, static_cast<std::uint8_t>(i), 7, 100});  // 100/i: more than 100 %
    // Gives set points 30, 78, 126, 174 and 222 at i = 5, 13, 21, 29 and 37.
    if (i % 8 == 5) s.insert(s.end(), {TAG_SP, static_cast<std::uint8_t>(i * 6)});
    if (i % 10 == 6) s.insert(s.end(), {TAG_TEMP, static_cast<std::uint8_t>(i % 20 ? 255 : 0)});
    if (i % 11 == 7) s.insert(s.end(), {TAG_GF, 255, 9, 0});
    if (i % 13 == 8) s.insert(s.end(), {0xFA, 0xFF, 0xFC});
  }
  s.insert(s.end(), {TAG_ALERT, 2, TAG_TEMP, 9});  // after the last sample
  return s;
}

std::vector<NamedImage> InterchangeImages() {
  std::vector<NamedImage> out;

  {
    ImageBuilder b;
    DiveSpec every;
    every.number = 7;
    every.startTime = 123456789;
    every.warningFlags = 0xFF;
    every.cnsPercent = 112.5f;
    every.diveTimeMin = 7;
    every.maxDepth = 240;
    every.avgDepthDm = 65535;
    every.temperature = 0xFFFFFFFFu;
    every.stream = EveryTagStream();
    b.AddDive(every);
    // The slot is unset, so AddDive gives this dive the next slot and its own copy of the stream.
    DiveSpec second = every;  // a second dive sharing mixes with the first
    second.number = 8;
    b.AddDive(second);
    out.push_back({"every tag, mode and alert", b.Bytes()});
  }
  {
    ImageBuilder b;
    DiveSpec odd;  // no number, values no document can carry
    odd.number = 0;
    odd.startTime = 0xFFFFFFFFu;
    odd.airPressure = std::numeric_limits<float>::quiet_NaN();
    odd.cnsPercent = std::numeric_limits<float>::infinity();
    odd.diveTimeMin = -5;
    // With no bytes to place, AddDive writes a last offset one below the first.
    odd.stream = {};
    b.AddDive(odd);
    DiveSpec reversed;
    reversed.number = 2;
    reversed.airPressure = -std::numeric_limits<float>::max();
    reversed.cnsPercent = std::numeric_limits<float>::denorm_min();
    // The first offset lies after the last, and no stream is placed for this dive.
    reversed.profileFirst = 30000;
    reversed.profileLast = 20;
    b.AddDive(reversed);
    DiveSpec tagsOnly;  // tags but not one depth sample
    tagsOnly.number = 3;
    tagsOnly.stream = {TAG_GAS, 0, 0, 21, TAG_DIVEMODE, 2, TAG_ALERT, 1, TAG_CELLS, 100, 101, 102};
    b.AddDive(tagsOnly);
    out.push_back({"empty, reversed and tag-only streams, odd records", b.Bytes()});
  }
  {
    ImageBuilder b;
    DiveSpec cut;  // runs to the image end and beyond; its last tag is cut off
    cut.number = 4;
    cut.profileFirst = IMAGE_SIZE - 6;
    cut.profileLast = 0xFFFFFFFFu;
    b.AddDive(cut);
    // The stream was left empty in the record above, so its bytes are placed by hand: a
    // temperature, depths 12 and 13, then a cells tag with one of its three readings.
    b.Put(IMAGE_SIZE - 6, {TAG_TEMP, 20, 12, 13, TAG_CELLS, 99});
    DiveSpec outside;
    outside.number = 5;
    outside.profileFirst = IMAGE_SIZE + 100;
    outside.profileLast = IMAGE_SIZE + 200;
    b.AddDive(outside);
    out.push_back({"streams cut at or outside the image end", b.Bytes()});
  }
  {
    ImageBuilder b;
    DiveSpec largest;
    largest.number = 9;
    largest.stream = {TAG_GAS, 0, 0, 32, TAG_SP, 130, TAG_TEMP, 12, TAG_CELLS, 128, 131, 129};
    // Fills the data area to its last byte, which AddDive still accepts; one byte more would
    // throw. Depths rise to 60 and start again at 0.
    while (largest.stream.size() < IMAGE_SIZE - INDEX_AREA_SIZE) {
      largest.stream.push_back(static_cast<std::uint8_t>(largest.stream.size() % 61));
    }
    b.AddDive(largest);
    out.push_back({"largest stream", b.Bytes()});
  }
  {
    // The fixed seed makes the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(14);
    std::vector<std::uint8_t> bytes(IMAGE_SIZE);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    // Streams that start inside the data area, so that the random bytes are walked.
    for (std::uint32_t slot = 0; slot < SLOT_COUNT; slot += 3) {
      // At most 279,999 + 2,999 = 282,998 bytes into the data area of 286,720, so these streams
      // end inside the image. The two slots after each patched one keep their random offsets.
      const std::uint32_t first = INDEX_AREA_SIZE + static_cast<std::uint32_t>(random() % 280000);
      const std::uint32_t last = first + static_cast<std::uint32_t>(random() % 3000);
      for (int k = 0; k < 4; ++k) {
        bytes[slot * DIVE_RECORD_SIZE + record_offset::ProfileFirst + k] = static_cast<std::uint8_t>(first >> (8 * k));
        bytes[slot * DIVE_RECORD_SIZE + record_offset::ProfileLast + k] = static_cast<std::uint8_t>(last >> (8 * k));
      }
    }
    out.push_back({"random bytes", bytes});
  }
  const auto demo = std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin";
  // If the file can't be opened the case is left out, and the list has five entries instead of
  // six.
  if (std::ifstream in{demo, std::ios::binary}) {
    out.push_back({"demo logbook", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
  }
  return out;
}

}  // namespace rq9::test
