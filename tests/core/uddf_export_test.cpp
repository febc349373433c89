#include "interchange/UddfExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "ImageBuilder.h"
#include "InterchangeImages.h"
#include "StoreTest.h"
#include "SubsurfaceReading.h"
#include "XmlCheck.h"
#include "logbook/ProfileStream.h"
#include "logbook/StreamEvents.h"
#include "logbook/CalendarDate.h"
#include "tables/NumberFormat.h"
#include "logbook/SampleWalk.h"

namespace rq9 {
namespace {

using test::Attr;
using test::Child;
using test::Children;
using test::Dive;
using test::DiveSpec;
using test::Flat;
using test::ImageBuilder;
using test::Names;
using test::ParseXml;
using test::TempDir;
using test::Text;
using test::XmlDoc;

// The schema the documents declare, from the project's test data.
const test::XmlSchema& Schema() {
  static const test::XmlSchema schema(std::filesystem::path(RQ9_SOURCE_DIR) / "tests" / "data" / "uddf_3.2.0.xsd");
  return schema;
}

class UddfExportTest : public test::StoreTest {
 protected:
  std::string Uddf(std::vector<int> indices) {
    std::ostringstream out;
    WriteUddf(store, indices, out);
    return out.str();
  }
};

// The waypoints of the document's first dive.
std::vector<const xmlNode*> FirstDiveWaypoints(const XmlDoc& doc) {
  return Children(
      Child(Child(Child(Child(xmlDocGetRootElement(doc.get()), "profiledata"), "repetitiongroup"), "dive"), "samples"),
      "waypoint");
}

// A small closed-circuit dive, every value worked out by hand, every element where the schema
// puts it.
TEST_F(UddfExportTest, HandMadeDiveElementByElement) {
  Load({test::HandMadeDive()});  // the dives table shows 29/11/2013 21:33
  const std::string text = Uddf({0});
  EXPECT_EQ(Schema().Errors(text), std::vector<std::string>{});
  const XmlDoc doc = ParseXml(text);
  ASSERT_TRUE(doc) << text;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  ASSERT_TRUE(root->ns);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.streit.cc/uddf/3.2/");
  EXPECT_EQ(Names(Children(root)), (std::vector<std::string>{"generator", "diver", "gasdefinitions", "profiledata"}));

  EXPECT_EQ(Flat(Child(root, "generator")),
            (std::vector<std::string>{"generator", "name=RQ9 manager", "type=converter", "version=2.8"}));
  EXPECT_EQ(Flat(Child(Child(Child(Child(root, "diver"), "owner"), "equipment"), "divecomputer")),
            (std::vector<std::string>{"divecomputer[id=rq9]", "name=RQ9", "model=RQ9"}));
  EXPECT_EQ(Flat(Child(root, "gasdefinitions")), (std::vector<std::string>{
                                                     "gasdefinitions",
                                                     "mix[id=mix21_20]",
                                                     "name=21/20",
                                                     "o2=0.21",
                                                     "n2=0.59",
                                                     "he=0.20",
                                                     "mix[id=mix100_0]",
                                                     "name=100/0",
                                                     "o2=1.00",
                                                     "n2=0.00",
                                                     "he=0.00",
                                                 }));

  const xmlNode* group = Child(Child(root, "profiledata"), "repetitiongroup");
  const std::vector<std::string> cells = {"measuredpo2[ref=o2sensor1]=121000", "measuredpo2[ref=o2sensor3]=99000"};
  const std::vector<std::string> expected = {
      "dive[id=dive1]",
      "informationbeforedive",
      "divenumber=42",
      "datetime=2013-11-29T21:33:09",
      "surfacepressure=101300",
      "samples",
      "waypoint",
      "depth=3",
      "divetime=10",
      "setpo2[setby=user]=130000",
      "switchmix[ref=mix21_20]",
      "temperature=297.15",
      "divemode[type=closedcircuit]",
      cells[0],
      cells[1],
      "nodecotime=300",
      "waypoint",
      "depth=10",
      "divetime=20",
      "nodecotime=300",
      "waypoint",
      "alarm[level=2]=ascent",
      "alarm[level=4]=error",
      "decostop[kind=mandatory,decodepth=3,duration=720]",
      "depth=12",
      "divetime=30",
      "temperature=293.15",
      "waypoint",
      "alarm[level=1]=deco",
      "cns=12.4",
      "decostop[kind=mandatory,decodepth=3,duration=720]",
      "depth=2",
      "divetime=40",
      "switchmix[ref=mix100_0]",
      "temperature=291.15",
      "divemode[type=opencircuit]",
      "tankdata",
      "link[ref=mix21_20]",
      "tankpressurebegin=0",
      "tankdata",
      "link[ref=mix100_0]",
      "tankpressurebegin=0",
      "informationafterdive",
      "lowesttemperature=293.15",
      "greatestdepth=12",
      "averagedepth=6.8",
      "diveduration=60",
      "equipmentused",
      "link[ref=rq9]",
      "notes",
      ("para=CNS 12%. Warnings: deco, PO2. Gradient factors 30/85. Cell 2 off: 250 or more from 0:10 min in closed "
       "circuit."),
  };
  EXPECT_EQ(Flat(Child(group, "dive")), expected);
}

// Every document validates against the UDDF schema, whatever the image holds: every tag, mode
// and alert, empty and cut streams, records with values no document can carry, the largest
// stream, random bytes and the demo logbook; all dives together and each alone.
TEST_F(UddfExportTest, EveryDocumentValidates) {
  ASSERT_TRUE(Schema().Loaded());
  for (const auto& image : test::InterchangeImages()) {
    store.LoadBytes(image.bytes.data(), image.bytes.size());
    ASSERT_GT(store.DiveCount(), 0) << image.name;
    EXPECT_EQ(Schema().Errors(Uddf(AllDiveIndices(store))), std::vector<std::string>{}) << image.name;
    if (store.DiveCount() == 1 || store.DiveCount() > 10) continue;  // random bytes: alone would take long
    for (int i = 0; i < store.DiveCount(); ++i) {
      EXPECT_EQ(Schema().Errors(Uddf({i})), std::vector<std::string>{}) << image.name << ", dive " << i;
    }
  }
}

// Where the ceiling clears, a stop of kind "safety" at 0 m says the deco has ended: read through
// Subsurface's UDDF import (which keeps a stop until a waypoint gives another), the deco is on
// exactly while the ceiling is above the surface. Each alarm keeps its alert code as its level.
TEST_F(UddfExportTest, DecoEndsWhereTheCeilingClears) {
  Load({Dive({5, TAG_CEILING, 3, 20, 18, TAG_NDL, 4, TAG_CEILING, 0, TAG_ALERT, 16, 6, 5, TAG_CEILING, 6, 21,
              TAG_CEILING, 0, 3})});
  const std::string text = Uddf({0});
  EXPECT_EQ(Schema().Errors(text), std::vector<std::string>{});
  const XmlDoc doc = ParseXml(text);
  ASSERT_TRUE(doc);
  std::vector<std::string> stops;
  for (const xmlNode* p :
       Children(Child(Child(Child(Child(xmlDocGetRootElement(doc.get()), "profiledata"), "repetitiongroup"), "dive"),
                      "samples"),
                "waypoint")) {
    std::string line = Text(Child(p, "divetime"));
    for (const xmlNode* n : Children(p)) {
      if (test::Name(n) == "decostop") line += " " + Attr(n, "kind") + "@" + Attr(n, "decodepth");
      if (test::Name(n) == "alarm") line += " " + Text(n) + "/" + Attr(n, "level");
    }
    stops.push_back(line);
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"10", "20 mandatory@3", "30 mandatory@3", "40 error/16 safety@0", "50",
                                             "60 mandatory@6", "70 safety@0"}));

  const auto xslt = test::InterchangeReference("subsurface-xslt/uddf.xslt");
  if (xslt.empty()) GTEST_SKIP() << "missing ../shared/interchange/subsurface-xslt/uddf.xslt";
  const test::Stylesheet importer(xslt);
  const XmlDoc imported = importer.Apply(text);
  ASSERT_TRUE(imported);
  std::vector<bool> inDeco;
  for (const auto& s : test::ReadSubsurfaceSamples(
           Child(Child(Child(xmlDocGetRootElement(imported.get()), "dives"), "dive"), "divecomputer"))) {
    inDeco.push_back(s.inDeco);
  }
  EXPECT_EQ(inDeco, (std::vector<bool>{false, true, true, false, false, true, false}));
}

// What the stream records after the last depth sample belongs to that sample: a ceiling cleared
// there ends the deco at it, a set point and cells given there are written with it.
TEST_F(UddfExportTest, ValuesAfterTheLastSampleJoinIt) {
  Load({Dive({TAG_CEILING, 6, 5, 4, TAG_CEILING, 0, TAG_SP, 130, TAG_CELLS, 120, 121, 122})});
  const XmlDoc doc = ParseXml(Uddf({0}));
  ASSERT_TRUE(doc);
  const auto points = FirstDiveWaypoints(doc);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(Flat(points[1]),
            (std::vector<std::string>{"waypoint", "cns=0.0", "decostop[kind=safety,decodepth=0,duration=0]", "depth=4",
                                      "divetime=20", "setpo2[setby=user]=130000", "measuredpo2[ref=o2sensor1]=120000",
                                      "measuredpo2[ref=o2sensor2]=121000", "measuredpo2[ref=o2sensor3]=122000"}));
}

// Cells: an off reading (250 and more) is left out, never written as 2.5 bar; 249 is 2.49 bar.
TEST_F(UddfExportTest, CellsThatAreOffAreLeftOut) {
  Load({Dive({TAG_CELLS, 249, 250, 255, 5, TAG_CELLS, 255, 0, 251, 6})});
  const XmlDoc doc = ParseXml(Uddf({0}));
  ASSERT_TRUE(doc);
  const auto points = FirstDiveWaypoints(doc);
  ASSERT_EQ(points.size(), 2u);
  std::vector<std::string> readings;
  for (const xmlNode* p : points) {
    for (const xmlNode* m : Children(p, "measuredpo2")) readings.push_back(Attr(m, "ref") + "=" + Text(m));
    readings.push_back("|");
  }
  EXPECT_EQ(readings, (std::vector<std::string>{"o2sensor1=249000", "|", "o2sensor2=0", "|"}));
}

// The notes name each cell that is not ok. In the demo logbook only dive 44's cell 3 is (it goes
// off at 14:40); exported alone it is judged as among all the dives.
TEST_F(UddfExportTest, NotesNameTheCellsThatAreNotOk) {
  store.Load(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  ASSERT_EQ(store.DiveCount(), 12);
  const auto notesOf = [](const std::string& text) {
    const XmlDoc doc = ParseXml(text);
    std::vector<std::string> notes;
    if (!doc) return notes;
    for (const xmlNode* dive :
         Children(Child(Child(xmlDocGetRootElement(doc.get()), "profiledata"), "repetitiongroup"), "dive")) {
      notes.push_back(Text(Child(Child(Child(dive, "informationafterdive"), "notes"), "para")));
    }
    return notes;
  };
  const std::string dive44 =
      "CNS 13%. Warnings: PO2. Gradient factors 30/85. Cell 3 off: 250 or more from 14:40 min in closed circuit, "
      "1.27 bar highest.";
  const auto all = notesOf(Uddf(AllDiveIndices(store)));
  ASSERT_EQ(all.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const std::string& notes = all[std::size_t(i)];
    EXPECT_EQ(notes.find("Cell") != std::string::npos, store.DiveAt(i)->DiveNumber() == 44) << notes;
  }
  EXPECT_EQ(all[3], dive44);
  EXPECT_EQ(notesOf(Uddf({3})), std::vector<std::string>{dive44});
}

// Several dives: one dive per index asked for, in that order, one waypoint per depth sample,
// one mix per distinct gas; a dive without samples has no samples element.
TEST_F(UddfExportTest, LogbookStructureAndCounts) {
  ImageBuilder b;
  b.AddDive(Dive({TAG_GAS, 0, 0, 21, TAG_TEMP, 18, 5, 10, 15, 10, 5}, 1));
  b.AddDive(Dive({TAG_GAS, 35, 0, 18, 20, TAG_GAS, 0, 0, 21, 30, 3}, 2));
  b.AddDive(Dive({}, 3));
  DiveSpec outside = Dive({}, 4);  // offsets outside the image: the record's summary only
  outside.maxDepth = 33;
  outside.avgDepthDm = 125;
  outside.diveTimeMin = 41;
  outside.profileFirst = IMAGE_SIZE + 5;
  outside.profileLast = 0xFFFFFFFFu;
  b.AddDive(outside);
  store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  ASSERT_EQ(store.DiveCount(), 4);

  const std::vector<int> order = {3, 1, 0, 2, 1, 7, -1};  // repeats and non-dives are skipped
  const std::string text = Uddf(order);
  EXPECT_EQ(Schema().Errors(text), std::vector<std::string>{});
  const XmlDoc doc = ParseXml(text);
  ASSERT_TRUE(doc) << text;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  EXPECT_EQ(Children(Child(root, "gasdefinitions"), "mix").size(), 2u);  // 21/0 and 18/35

  const auto dives = Children(Child(Child(root, "profiledata"), "repetitiongroup"), "dive");
  ASSERT_EQ(dives.size(), 4u);
  const std::vector<std::string> numbers = {"4", "2", "1", "3"};
  const std::vector<std::size_t> waypoints = {0, 3, 5, 0};
  const std::vector<std::size_t> tanks = {0, 2, 1, 0};
  for (std::size_t i = 0; i < dives.size(); ++i) {
    EXPECT_EQ(Text(Child(Child(dives[i], "informationbeforedive"), "divenumber")), numbers[i]);
    EXPECT_EQ(Children(Child(dives[i], "samples"), "waypoint").size(), waypoints[i]) << "dive " << numbers[i];
    EXPECT_EQ(Children(dives[i], "tankdata").size(), tanks[i]) << "dive " << numbers[i];
  }
  const xmlNode* after = Child(dives[0], "informationafterdive");
  EXPECT_EQ(Text(Child(after, "greatestdepth")), "33");
  EXPECT_EQ(Text(Child(after, "averagedepth")), "12.5");
  EXPECT_EQ(Text(Child(after, "diveduration")), "2460");
}

TEST_F(UddfExportTest, NothingToWriteWritesNothing) {
  Load({Dive({5})});
  EXPECT_TRUE(Uddf({}).empty());
  EXPECT_TRUE(Uddf({1, -1}).empty());

  TempDir dir;
  const std::vector<int> none = {4};
  EXPECT_EQ(WriteUddfFile(store, none, dir / "x.uddf"), ExportResult::NoDive);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.uddf"));
  const std::vector<int> all = AllDiveIndices(store);
  EXPECT_EQ(WriteUddfFile(store, all, dir / "no-such-folder" / "x.uddf"), ExportResult::CannotCreate);
  ASSERT_EQ(WriteUddfFile(store, all, dir / "x.uddf"), ExportResult::Written);
  std::ifstream in(dir / "x.uddf", std::ios::binary);
  EXPECT_EQ(Schema().Errors({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}),
            std::vector<std::string>{});
}

// Subsurface's own UDDF import (its stylesheet, run as Subsurface runs it) gives every dive of
// the demo logbook its date and time, number, duration, depths, temperature, notes, a cylinder
// per gas, and every sample with its depth, temperature and set point.
TEST_F(UddfExportTest, SubsurfaceImportKeepsEveryDive) {
  const auto xslt = test::InterchangeReference("subsurface-xslt/uddf.xslt");
  if (xslt.empty()) GTEST_SKIP() << "missing ../shared/interchange/subsurface-xslt/uddf.xslt";
  const test::Stylesheet importer(xslt);
  ASSERT_TRUE(importer.Loaded());
  const auto demo = std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin";
  store.Load(demo);
  ASSERT_GT(store.DiveCount(), 0);
  const std::string uddf = Uddf(AllDiveIndices(store));
  const XmlDoc imported = importer.Apply(uddf);
  ASSERT_TRUE(imported);
  const auto dives = Children(Child(xmlDocGetRootElement(imported.get()), "dives"), "dive");
  ASSERT_EQ(dives.size(), static_cast<std::size_t>(store.DiveCount()));

  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  for (int i = 0; i < store.DiveCount(); ++i) {
    SCOPED_TRACE("dive " + std::to_string(i));
    const DiveRecord& record = *store.DiveAt(i);
    const xmlNode* dive = dives[static_cast<std::size_t>(i)];
    const CalendarDateTime when = DeviceTimeToCalendar(record.StartTime());
    EXPECT_EQ(Attr(dive, "date"), std::to_string(when.year) + "-" + two(when.month) + "-" + two(when.day));
    EXPECT_EQ(Attr(dive, "time"), two(when.hour) + ":" + two(when.minute) + ":" + two(when.second));
    EXPECT_EQ(Attr(dive, "number"), std::to_string(record.DiveNumber()));
    std::size_t sampleCount = 0;
    WalkProfile(store.ImageBytes(), record.ProfileFirst(), record.ProfileLast(),
                [&](const StreamElement& e) { sampleCount += e.IsDepth(); });
    // The last sample's time when it lies within the record's whole minute.
    const int lastSample = static_cast<int>(sampleCount) * 10;
    EXPECT_EQ(test::SubsurfaceSeconds(Attr(dive, "duration")),
              lastSample / 60 == record.DiveTimeMin() ? lastSample : record.DiveTimeMin() * 60);
    EXPECT_EQ(Attr(Child(dive, "temperature"), "water"), std::to_string(record.Temperature()) + ".0 C");
    EXPECT_EQ(Text(Child(dive, "notes")).rfind("CNS " + FormatFixed0(record.CnsPercent()) + "%.", 0), 0u)
        << Text(Child(dive, "notes"));  // as the dives table shows it

    std::set<std::pair<int, int>> gases;
    std::size_t depthSamples = 0, setPoints = 0, temperatures = 0;
    DecodeStream(store.ImageBytes(), record, [&](const StreamEvent& e) {
      if (e.kind == StreamEvent::Kind::Depth) ++depthSamples;
      if (e.kind == StreamEvent::Kind::Gas) gases.insert({e.oxygen(), e.helium()});
      if (e.kind == StreamEvent::Kind::SetPoint) ++setPoints;
      if (e.kind == StreamEvent::Kind::Temperature) ++temperatures;
    });
    const auto cylinders = Children(dive, "cylinder");
    ASSERT_EQ(cylinders.size(), gases.size());
    for (const xmlNode* c : cylinders) EXPECT_FALSE(Attr(c, "o2").empty());

    const xmlNode* computer = Child(dive, "divecomputer");
    EXPECT_EQ(Attr(computer, "model"), "RQ9");
    EXPECT_EQ(Attr(Child(computer, "depth"), "max"), std::to_string(record.MaxDepth()) + ".00 m");
    const auto samples = Children(computer, "sample");
    ASSERT_EQ(samples.size(), depthSamples);
    std::size_t withPo2 = 0, withTemp = 0;
    for (std::size_t k = 0; k < samples.size(); ++k) {
      EXPECT_EQ(Attr(samples[k], "time"),
                std::to_string((k + 1) * 10 / 60) + ":" + two(int((k + 1) * 10 % 60)) + " min");
      EXPECT_FALSE(Attr(samples[k], "depth").empty());
      withPo2 += !Attr(samples[k], "po2").empty();
      withTemp += !Attr(samples[k], "temp").empty();
    }
    EXPECT_EQ(withPo2, setPoints);  // set points recorded between samples, each at its sample
    EXPECT_EQ(withTemp, temperatures);

    // Read as Subsurface reads the import, the deco is on exactly while a ceiling above the
    // surface is in force, the stop at the ceiling, and the NDL in force is kept.
    const auto read = test::ReadSubsurfaceSamples(computer);
    std::size_t k = 0, decoSamples = 0;
    ForEachSample(
        store.ImageBytes(), record,
        [&](const ProfileSample& s) {
          if (k >= read.size()) return;
          const bool deco = s.ceiling.value_or(0) > 0;
          decoSamples += deco;
          EXPECT_EQ(read[k].inDeco, deco) << "at " << s.seconds << " s";
          if (deco) {
            EXPECT_EQ(read[k].stopDepthMm, *s.ceiling * 1000L) << "at " << s.seconds << " s";
          }
          if (const auto ndl = s.NdlMinutes()) {
            EXPECT_EQ(read[k].ndlSeconds, *ndl * 60) << "at " << s.seconds << " s";
          }
          ++k;
        },
        TrailingTags::JoinLast);
    if (record.DiveNumber() == 49) {
      EXPECT_GT(decoSamples, 0u);
    }

    // What the stylesheet loses, as docs/interchange.md says: it reads cells only from a `ppo2`
    // child that UDDF does not have, looks a gas up without the namespace (the switch arrives
    // without its oxygen fraction: Subsurface takes it for air) and the dive mode likewise
    // (every dive arrives as open circuit), and names an alarm by its kind only.
    for (const xmlNode* s : samples) EXPECT_TRUE(Attr(s, "sensor1").empty());
    EXPECT_EQ(Attr(computer, "dctype"), "OC");
    for (const xmlNode* e : Children(computer, "event")) {
      const std::string name = Attr(e, "name");
      if (name == "gaschange") {
        EXPECT_EQ(Attr(e, "o2"), "");
      } else {
        EXPECT_TRUE(name == "deco" || name == "ascent" || name == "error") << name;
      }
    }
  }
}

}  // namespace
}  // namespace rq9
