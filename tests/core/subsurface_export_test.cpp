#include "interchange/SubsurfaceExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>

#include "ImageBuilder.h"
#include "InterchangeImages.h"
#include "StoreTest.h"
#include "SubsurfaceReading.h"
#include "XmlCheck.h"
#include "logbook/EventNames.h"
#include "logbook/ProfileStream.h"
#include "analysis/DiveOverview.h"
#include "interchange/InterchangeSupport.h"
#include "logbook/SampleWalk.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"
#include "interchange/UddfExport.h"

namespace rq9 {
namespace {

using test::Child;
using test::Children;
using test::DiveSpec;
using test::Flat;
using test::ImageBuilder;
using test::ParseXml;
using test::XmlDoc;

class SubsurfaceExportTest : public test::StoreTest {
 protected:
  std::string Export(std::vector<int> indices) {
    std::ostringstream out;
    WriteSubsurface(store, indices, out);
    return out.str();
  }
  // The dive elements of the document.
  std::vector<std::string> FlatDive(const XmlDoc& doc, std::size_t i) {
    const auto dives = Children(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive");
    return i < dives.size() ? Flat(dives[i]) : std::vector<std::string>{};
  }
};

// A closed-circuit dive with a bail-out, every attribute worked out by hand.
TEST_F(SubsurfaceExportTest, HandMadeClosedCircuitDive) {
  Load({test::HandMadeDive()});
  const std::string text = Export({0});
  const XmlDoc doc = ParseXml(text);
  ASSERT_TRUE(doc) << text;
  EXPECT_EQ(test::Name(xmlDocGetRootElement(doc.get())), "divelog");
  EXPECT_EQ(test::Attr(xmlDocGetRootElement(doc.get()), "program"), "subsurface");
  const std::vector<std::string> expected = {
      "dive[number=42,date=2013-11-29,time=21:33:09,duration=1:00 min]",
      ("notes=CNS 12%. Warnings: deco, PO2. Gradient factors 30/85. Cell 2 off: 250 or more from 0:10 min in closed "
       "circuit."),
      "cylinder[o2=21.0%,he=20.0%,use=diluent]",
      "cylinder[o2=100.0%,use=OC-gas]",
      "divecomputer[model=RQ9,dctype=CCR,no_o2sensors=3]",
      "depth[max=12.0 m,mean=6.8 m]",
      "temperature[water=20.0 C]",
      "surface[pressure=1.013 bar]",
      "extradata[key=Deco model,value=GF 30/85]",
      "extradata[key=Generator,value=RQ9 manager 2.8]",
      "event[time=0:10 min,type=25,name=gaschange,cylinder=0,o2=21.0%,he=20.0%]",
      "event[time=0:10 min,name=cell 2 off]",
      "event[time=0:30 min,name=fast!]",
      "event[time=0:30 min,name=PO2!]",
      "event[time=0:40 min,type=8,name=modechange,divemode=OC]",
      "event[time=0:40 min,type=11,name=gaschange,cylinder=1,o2=100.0%]",
      "event[time=0:40 min,name=deco mis]",
      "sample[time=0:10 min,depth=3.0 m,temp=24.0 C,ndl=5:00 min,po2=1.30 bar,sensor1=1.21 bar,sensor2=0.001 bar,"
      "sensor3=0.99 bar]",
      "sample[time=0:20 min,depth=10.0 m]",
      "sample[time=0:30 min,depth=12.0 m,temp=20.0 C,ndl=0:00 min,tts=12:00 min,in_deco=1,stopdepth=3.0 m]",
      "sample[time=0:40 min,depth=2.0 m,temp=18.0 C,cns=12%]",
  };
  EXPECT_EQ(FlatDive(doc, 0), expected);
}

// The notes name each cell that is not ok: a cell true at 0.70 bar but capped at 1.05 while the
// loop runs at 1.30 (105/130 = 0.81), and one reading 121/130 = 0.93 of the others on two dives
// running, the second exported alone: it is judged after the first all the same.
TEST_F(SubsurfaceExportTest, NotesNameTheCellsThatAreNotOk) {
  const auto loop = [](std::uint8_t c2, std::uint8_t c3) {
    std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2, TAG_SP, 70, TAG_CELLS, 70, 70, 70};
    s.insert(s.end(), 12, 20);
    s.insert(s.end(), {TAG_SP, 130, TAG_CELLS, 130, c2, c3});
    s.insert(s.end(), 24, 20);
    return s;
  };
  Load({test::Dive(loop(130, 105), 1, 1000), test::Dive(loop(121, 130), 2, 2000), test::Dive(loop(121, 130), 3, 3000)});
  const auto notesOf = [this](std::vector<int> indices) {
    const XmlDoc doc = ParseXml(Export(std::move(indices)));
    std::vector<std::string> notes;
    if (!doc) return notes;
    for (const xmlNode* dive : Children(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive")) {
      notes.push_back(test::Text(Child(dive, "notes")));
    }
    return notes;
  };
  EXPECT_EQ(notesOf({0, 2}),
            (std::vector<std::string>{
                "CNS 0%. Cell 3 current-limited: 1.05 bar highest, 0.81 of the others above 1.2 bar.",
                "CNS 0%. Cell 2 weakening: 1.21 bar highest, 0.93 of the others above 1.2 bar, 0.93 on dive 2."}));
  EXPECT_EQ(notesOf({1}), std::vector<std::string>{"CNS 0%."});
}

// An open-circuit dive has no diluent and no dive-computer type; a dive that starts in open
// circuit and goes on the loop later changes mode by an event; a ceiling of 0 ends the deco.
TEST_F(SubsurfaceExportTest, OpenCircuitAndLaterClosedCircuit) {
  DiveSpec oc;
  oc.number = 1;
  oc.stream = {TAG_GAS, 0, 0, 32, 5, TAG_CEILING, 3, 6, TAG_CEILING, 0, 4};
  DiveSpec later;
  later.number = 2;
  later.stream = {TAG_GAS, 0, 0, 21, 5, TAG_DIVEMODE, 4, 6, TAG_DIVEMODE, 2, 7};
  Load({oc, later});
  const XmlDoc doc = ParseXml(Export({0, 1}));
  ASSERT_TRUE(doc);
  const auto first = FlatDive(doc, 0);
  EXPECT_EQ(std::vector<std::string>(first.begin() + 1, first.begin() + 4),
            (std::vector<std::string>{"notes=CNS 0%.", "cylinder[o2=32.0%]", "divecomputer[model=RQ9]"}));
  EXPECT_EQ(std::vector<std::string>(first.end() - 2, first.end()),
            (std::vector<std::string>{"sample[time=0:20 min,depth=6.0 m,in_deco=1,stopdepth=3.0 m]",
                                      "sample[time=0:30 min,depth=4.0 m,in_deco=0,stopdepth=0.0 m]"}));
  const auto second = FlatDive(doc, 1);
  EXPECT_EQ(second[2], "cylinder[o2=21.0%,use=OC-gas]");  // breathed in open circuit on a closed-circuit dive
  EXPECT_EQ(second[3], "divecomputer[model=RQ9]");
  EXPECT_NE(std::find(second.begin(), second.end(), "event[time=0:30 min,type=8,name=modechange,divemode=CCR]"),
            second.end());
  EXPECT_EQ(
      std::count_if(second.begin(), second.end(), [](const std::string& l) { return l.find("modechange") != l.npos; }),
      1);  // gauge mode has no Subsurface mode
}

// Whatever the image holds, the document is well-formed, has a dive per dive and a sample per
// depth sample.
TEST_F(SubsurfaceExportTest, EveryImageGivesAWholeDocument) {
  for (const auto& image : test::InterchangeImages()) {
    store.LoadBytes(image.bytes.data(), image.bytes.size());
    const std::string text = Export(AllDiveIndices(store));
    const XmlDoc doc = ParseXml(text);
    ASSERT_TRUE(doc) << image.name;
    const auto dives = Children(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive");
    ASSERT_EQ(dives.size(), static_cast<std::size_t>(store.DiveCount())) << image.name;
    for (int i = 0; i < store.DiveCount(); ++i) {
      std::size_t depthSamples = 0;
      const DiveRecord& r = *store.DiveAt(i);
      WalkProfile(store.ImageBytes(), r.ProfileFirst(), r.ProfileLast(),
                  [&](const StreamElement& e) { depthSamples += e.IsDepth(); });
      EXPECT_EQ(Children(Child(dives[static_cast<std::size_t>(i)], "divecomputer"), "sample").size(), depthSamples)
          << image.name << ", dive " << i;
    }
  }
}

// The dive time in both dive-log exports: the last depth sample's time when it lies within the
// record's whole minute, else the record's minutes; the samples' time when the record has none.
TEST_F(SubsurfaceExportTest, DiveTimeIsTheLastSampleWithinTheRecordsMinute) {
  struct Case {
    std::int32_t recordMinutes;
    std::size_t samples;
    long long seconds;
  };
  const Case cases[] = {
      {24, 145, 1450},                                                        // 24:10 lies within minute 24
      {24, 144, 1440},    {24, 149, 1490}, {24, 150, 1440},                   // 25:00 does not: the record's 24 minutes
      {24, 143, 1440},                                                        // 23:50 neither
      {0, 4, 40},         {1, 4, 60},      {-1, 3, 30},     {75, 450, 4500},  // past one hour: minutes go on counting
      {194, 1165, 11650},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.recordMinutes) + " min, " + std::to_string(c.samples) + " samples");
    DiveSpec d;
    d.number = 1;
    d.diveTimeMin = c.recordMinutes;
    d.stream.assign(c.samples, 5);
    Load({d});
    const XmlDoc ssrf = ParseXml(Export({0}));
    ASSERT_TRUE(ssrf);
    const xmlNode* dive = Child(Child(xmlDocGetRootElement(ssrf.get()), "dives"), "dive");
    EXPECT_EQ(test::SubsurfaceSeconds(test::Attr(dive, "duration")), c.seconds);
    std::ostringstream uddf;
    WriteUddf(store, std::vector<int>{0}, uddf);
    const XmlDoc u = ParseXml(uddf.str());
    ASSERT_TRUE(u);
    const xmlNode* udive = Child(Child(Child(xmlDocGetRootElement(u.get()), "profiledata"), "repetitiongroup"), "dive");
    EXPECT_EQ(test::Text(Child(Child(udive, "informationafterdive"), "diveduration")), std::to_string(c.seconds));
  }
}

// Subsurface keeps a sample's NDL and TTS until a later sample changes them: where one takes over
// from the other, the other is ended with a zero, so that read back every sample holds only the
// one the stream has in force.
TEST_F(SubsurfaceExportTest, NdlAndTimeToSurfaceEndEachOther) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
    std::vector<std::pair<int, int>> ndlAndTts;  // seconds, per sample as Subsurface reads it
  };
  const Case cases[] = {
      {"limit, then time to surface, then limit again",
       {10, TAG_NDL, 250, 20, TAG_NDL, 5, 15, TAG_NDL, 248, 5},
       {{600, 0}, {0, 300}, {480, 0}, {480, 0}}},
      {"time to surface first", {30, TAG_NDL, 12, 20, TAG_NDL, 3, 6, TAG_NDL, 241}, {{0, 720}, {0, 180}, {60, 0}}},
      {"time to surface of 0, then a limit", {20, TAG_NDL, 0, 6, TAG_NDL, 255}, {{0, 0}, {900, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({DiveSpec{.stream = c.stream}});
    const XmlDoc doc = ParseXml(Export({0}));
    ASSERT_TRUE(doc);
    const xmlNode* computer = Child(Child(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive"), "divecomputer");
    std::vector<std::pair<int, int>> read;
    for (const auto& s : test::ReadSubsurfaceSamples(computer)) read.emplace_back(s.ndlSeconds, s.ttsSeconds);
    EXPECT_EQ(read, c.ndlAndTts);
  }
}

// A cell that goes off is named by an event at that sample and from then on reads 0.001 bar, the
// lowest reading Subsurface keeps (it shows the last reading in place of a 0 or a missing one);
// a cell that comes back reads again.
TEST_F(SubsurfaceExportTest, CellThatGoesOffNeverKeepsItsLastReading) {
  DiveSpec d;
  d.number = 1;
  d.stream = {TAG_DIVEMODE, 2,   TAG_CELLS, 114, 115,       116, 10,  11,  TAG_CELLS, 113,
              250,          255, 12,        13,  TAG_CELLS, 112, 251, 117, 14};
  Load({d});
  const XmlDoc doc = ParseXml(Export({0}));
  ASSERT_TRUE(doc);
  const xmlNode* computer = Child(Child(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive"), "divecomputer");
  std::vector<std::string> events;
  for (const auto& e : test::ReadSubsurfaceEvents(computer)) events.push_back(std::to_string(e.seconds) + " " + e.name);
  EXPECT_EQ(events, (std::vector<std::string>{"30 cell 2 off", "30 cell 3 off"}));
  std::vector<std::array<long, 3>> sensors;
  for (const auto& s : test::ReadSubsurfaceSamples(computer)) sensors.push_back(s.sensorMbar);
  EXPECT_EQ(sensors, (std::vector<std::array<long, 3>>{
                         {1140, 1150, 1160}, {1140, 1150, 1160}, {1130, 1, 1}, {1130, 1, 1}, {1120, 1, 1170}}));
}

// What the stream records after the last depth sample belongs to that sample: read by
// Subsurface's rules, the last sample is out of deco, with the set point and cells given there.
TEST_F(SubsurfaceExportTest, ValuesAfterTheLastSampleJoinIt) {
  Load({DiveSpec{.stream = {TAG_CEILING, 6, 5, 4, TAG_CEILING, 0, TAG_SP, 130, TAG_CELLS, 120, 121, 122}}});
  const XmlDoc doc = ParseXml(Export({0}));
  ASSERT_TRUE(doc);
  const xmlNode* computer = Child(Child(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive"), "divecomputer");
  const auto samples = test::ReadSubsurfaceSamples(computer);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_TRUE(samples[0].inDeco);
  EXPECT_EQ(samples[0].stopDepthMm, 6000);
  EXPECT_FALSE(samples[1].inDeco);
  EXPECT_EQ(samples[1].stopDepthMm, 0);
  EXPECT_EQ(samples[1].setPointMbar, 1300);
  EXPECT_EQ(samples[1].sensorMbar, (std::array<long, 3>{1200, 1210, 1220}));
}

// Read by Subsurface's rules, every sample of every demo dive holds what the profile table has in
// force there: time, depth, temperature, set point, each cell (a cell that is off reads as off,
// never as its last reading), ceiling and deco state, NDL, TTS, gas, dive mode, alerts and CNS.
// The texts of the profile grid are checked where it shows them.
TEST_F(SubsurfaceExportTest, DemoReadsBackExactly) {
  const auto demo = std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin";
  if (!std::filesystem::exists(demo)) GTEST_SKIP() << "missing samples/demo-logbook.bin";
  store.Load(demo);
  ASSERT_GT(store.DiveCount(), 0);
  const XmlDoc doc = ParseXml(Export(AllDiveIndices(store)));
  ASSERT_TRUE(doc);
  const auto dives = Children(Child(xmlDocGetRootElement(doc.get()), "dives"), "dive");
  ASSERT_EQ(dives.size(), static_cast<std::size_t>(store.DiveCount()));
  constexpr long kDead = 1;  // the reading of a cell that is off, in millibar

  std::vector<std::string> differences;
  std::size_t samplesCompared = 0;
  for (int i = 0; i < store.DiveCount(); ++i) {
    const DiveRecord& record = *store.DiveAt(i);
    const xmlNode* computer = Child(dives[static_cast<std::size_t>(i)], "divecomputer");
    const auto read = test::ReadSubsurfaceSamples(computer);
    const auto events = test::ReadSubsurfaceEvents(computer);
    std::vector<std::string> cylinders;
    for (const xmlNode* c : Children(dives[static_cast<std::size_t>(i)], "cylinder")) {
      cylinders.push_back(test::Attr(c, "o2") + "/" + test::Attr(c, "he"));
    }
    std::vector<ProfileSample> expected;
    ForEachSample(
        store.ImageBytes(), record, [&](const ProfileSample& s) { expected.push_back(s); }, TrailingTags::JoinLast);
    StringGrid grid(PROFILE_COLUMNS, 2);
    FillProfileTable(store, store.DiveAt(i), grid, ".");
    if (read.size() != expected.size()) {
      differences.push_back("dive " + std::to_string(record.DiveNumber()) + ": sample count");
      continue;
    }

    std::string mode = test::Attr(computer, "dctype") == "CCR" ? "CCR" : "OC";
    std::string expectedMode = "OC";
    int cylinder = -1;
    std::optional<GasMix> gas;
    std::array<bool, 3> namedOff{};
    std::size_t nextEvent = 0;
    for (std::size_t k = 0; k < read.size(); ++k) {
      const ProfileSample& e = expected[k];
      const test::SubsurfaceSample& r = read[k];
      const int row = static_cast<int>(k) + 1;
      const auto differ = [&](bool same, const std::string& what) {
        if (!same)
          differences.push_back("dive " + std::to_string(record.DiveNumber()) + " at " + std::to_string(e.seconds) +
                                " s: " + what);
      };
      std::vector<std::string> alertsRead;
      for (; nextEvent < events.size() && events[nextEvent].seconds <= r.seconds; ++nextEvent) {
        const auto& ev = events[nextEvent];
        differ(ev.seconds == r.seconds, "event " + ev.name + " between samples");
        if (ev.name == "gaschange")
          cylinder = ev.cylinder;
        else if (ev.name == "modechange")
          mode = ev.divemode;
        else if (ev.name.rfind("cell ", 0) == 0)
          namedOff[static_cast<std::size_t>(ev.name[5] - '1') % 3] = true;
        else
          alertsRead.push_back(ev.name);
      }
      if (e.gasSwitch) gas = e.gasSwitch;
      if (e.mode == MODE_OPEN_CIRCUIT) expectedMode = "OC";
      if (e.mode == MODE_CLOSED_CIRCUIT) expectedMode = "CCR";
      std::vector<std::string> alerts;
      for (const std::uint8_t code : e.alerts) alerts.push_back(AlertName(code));

      differ(r.seconds == static_cast<int>(e.seconds), "time");
      differ(r.depthMm == e.depth * 1000L, "depth");
      differ(r.temperatureC == (e.temperature ? std::optional<double>(*e.temperature) : std::nullopt), "temperature");
      differ(r.setPointMbar == e.setPoint.value_or(0) * 10L, "set point");
      for (std::size_t c = 0; c < 3; ++c) {
        const std::string cell = "cell " + std::to_string(c + 1);
        if (!e.cells) {
          differ(r.sensorMbar[c] == 0, cell + " before any reading");
        } else if (CellIsOn((*e.cells)[c])) {
          differ(r.sensorMbar[c] == (*e.cells)[c] * 10L, cell);
          namedOff[c] = false;
        } else {
          differ(r.sensorMbar[c] == kDead && namedOff[c], cell + " off");
        }
      }
      differ(r.stopDepthMm == e.ceiling.value_or(0) * 1000L, "ceiling");
      differ(r.inDeco == (e.ceiling.value_or(0) > 0), "deco state");
      differ(r.ndlSeconds == e.NdlMinutes().value_or(0) * 60, "NDL");
      differ(r.ttsSeconds == e.TtsMinutes().value_or(0) * 60, "TTS");
      if (gas) {
        const std::string mix =
            FormatDecimal(gas->oxygen, 1) + "%/" + (gas->helium > 0 ? FormatDecimal(gas->helium, 1) + "%" : "");
        differ(cylinder >= 0 && static_cast<std::size_t>(cylinder) < cylinders.size() &&
                   cylinders[static_cast<std::size_t>(cylinder)] == mix,
               "gas");
      }
      differ(mode == expectedMode, "mode");
      differ(alertsRead == alerts, "alerts");
      differ(r.cns == (k + 1 == read.size() ? std::lround(record.CnsPercent()) : 0), "CNS");

      // The profile grid's texts of this row; for the last sample, what the grid carries and
      // shows in its closing row (the values recorded after the last sample, which the export
      // gives to the last sample).
      const bool last = k + 1 == read.size();
      const int carried = last ? row + 1 : row;
      const std::string time(grid.Cell(0, row));
      differ(time == std::to_string(r.seconds / 60) + ":" + std::to_string(r.seconds % 60), "grid time " + time);
      differ(std::string(grid.Cell(1, row)) == std::to_string(r.depthMm / 1000) + " m", "grid depth");
      differ(std::string(grid.Cell(4, carried)) == mode + " mode", "grid mode");
      if (gas) {
        const std::string mix = std::to_string(gas->oxygen) + "/" + std::to_string(gas->helium);
        differ(std::string(grid.Cell(3, carried)) == mix, "grid gas");
      }
      if (r.temperatureC) {
        differ(std::string(grid.Cell(7, carried)) == std::to_string(std::lround(*r.temperatureC)) + " 'C",
               "grid temperature");
      }
      if (e.setPoint) {
        differ(std::lround(std::strtod(std::string(grid.Cell(6, carried)).c_str(), nullptr) * 1000) == r.setPointMbar,
               "grid set point");
      }
      const bool cellsAfter = last && std::string(grid.Cell(5, carried)).find(' ') != std::string::npos;
      std::istringstream po2{std::string(grid.Cell(5, cellsAfter ? carried : row))};
      std::vector<std::string> cellTexts{std::istream_iterator<std::string>(po2), std::istream_iterator<std::string>()};
      if (cellTexts.size() == 3) {
        for (std::size_t c = 0; c < 3; ++c) {
          differ(cellTexts[c] == "off"
                     ? r.sensorMbar[c] == kDead
                     : std::lround(std::strtod(cellTexts[c].c_str(), nullptr) * 1000) == r.sensorMbar[c],
                 "grid cell " + std::to_string(c + 1));
        }
      }
      ++samplesCompared;
    }
  }
  EXPECT_GT(samplesCompared, 3000u);
  EXPECT_EQ(differences.size(), 0u);
  for (std::size_t d = 0; d < differences.size() && d < 20; ++d) ADD_FAILURE() << differences[d];

  // Dive 44: cell 3 goes off, an event says when, and no live reading of it follows.
  const auto at44 =
      std::find_if(dives.begin(), dives.end(), [](const xmlNode* d) { return test::Attr(d, "number") == "44"; });
  ASSERT_NE(at44, dives.end());
  const xmlNode* computer = Child(*at44, "divecomputer");
  const auto events = test::ReadSubsurfaceEvents(computer);
  const auto off = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "cell 3 off"; });
  ASSERT_NE(off, events.end());
  std::size_t before = 0, after = 0;
  for (const auto& s : test::ReadSubsurfaceSamples(computer)) {
    if (s.seconds < off->seconds) {
      before += s.sensorMbar[2] > kDead;
    } else {
      EXPECT_EQ(s.sensorMbar[2], kDead) << s.seconds << " s";
      ++after;
    }
  }
  EXPECT_GT(before, 0u);
  EXPECT_GT(after, 50u);
}

TEST_F(SubsurfaceExportTest, NothingToWriteWritesNothing) {
  DiveSpec d;
  d.stream = {5};
  Load({d});
  EXPECT_TRUE(Export({}).empty());
  test::TempDir dir;
  const std::vector<int> none = {3};
  EXPECT_EQ(WriteSubsurfaceFile(store, none, dir / "x.ssrf"), ExportResult::NoDive);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.ssrf"));
  const std::vector<int> all = {0};
  EXPECT_EQ(WriteSubsurfaceFile(store, all, dir / "none" / "x.ssrf"), ExportResult::CannotCreate);
  EXPECT_EQ(WriteSubsurfaceFile(store, all, dir / "x.ssrf"), ExportResult::Written);
}

}  // namespace
}  // namespace rq9
