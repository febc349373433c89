#include "views/SubsurfaceExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ImageBuilder.h"
#include "InterchangeImages.h"
#include "NullCanvas.h"
#include "XmlCheck.h"
#include "logbook/ProfileStream.h"
#include "views/UddfExport.h"

namespace rq9 {
namespace {

using test::Child;
using test::Children;
using test::DiveSpec;
using test::Flat;
using test::ImageBuilder;
using test::ParseXml;
using test::XmlDoc;

class SubsurfaceExportTest : public ::testing::Test {
 protected:
  void Load(const std::vector<DiveSpec>& dives) {
    ImageBuilder b;
    for (const auto& d : dives) b.AddDive(d);
    store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  }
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

  test::NullCanvas canvas;
  CLogbook store{canvas};
};

// A closed-circuit dive with a bail-out, every attribute worked out by hand.
TEST_F(SubsurfaceExportTest, HandMadeClosedCircuitDive) {
  DiveSpec d;
  d.number = 42;
  d.startTime = 123456789;  // 29/11/2013 21:33:09
  d.airPressure = 1.013f;
  d.cnsPercent = 12.4f;
  d.warningFlags = WARN_DECO | WARN_PO2;
  d.diveTimeMin = 1;
  d.maxDepth = 12;
  d.avgDepthDm = 68;
  d.temperature = 20;
  d.stream = {
      TAG_GF, 30, 0, 85, TAG_DIVEMODE, 2, TAG_GAS, 20, 0, 21, TAG_TEMP, 24, TAG_SP, 130, TAG_CELLS, 121, 250, 99,
      3, TAG_NDL, 245,                                                   // 0:10, NDL 5 min
      10,                                                                // 0:20
      TAG_TEMP, 20, TAG_CEILING, 3, TAG_ALERT, 2, TAG_ALERT, 4,
      12, TAG_NDL, 12,                                                   // 0:30, time to surface 12 min
      TAG_GAS, 0, 0, 100, TAG_DIVEMODE, 1,                               // bail-out to open circuit
      2,                                                                 // 0:40
      TAG_ALERT, 1, TAG_TEMP, 18,                                        // after the last sample
  };
  Load({d});
  const std::string text = Export({0});
  const XmlDoc doc = ParseXml(text);
  ASSERT_TRUE(doc) << text;
  EXPECT_EQ(test::Name(xmlDocGetRootElement(doc.get())), "divelog");
  EXPECT_EQ(test::Attr(xmlDocGetRootElement(doc.get()), "program"), "subsurface");
  const std::vector<std::string> expected = {
      "dive[number=42,date=2013-11-29,time=21:33:09,duration=1:00 min,cns=12%]",
      "notes=Warnings: deco, PO2.",
      "cylinder[o2=21.0%,he=20.0%,use=diluent]",
      "cylinder[o2=100.0%,use=OC-gas]",
      "divecomputer[model=RQ9,dctype=CCR,no_o2sensors=3]",
      "depth[max=12.0 m,mean=6.8 m]",
      "temperature[water=20.0 C]",
      "surface[pressure=1.013 bar]",
      "extradata[key=Deco model,value=GF 30/85]",
      "extradata[key=Generator,value=RQ9 manager 2.8]",
      "event[time=0:10 min,type=25,name=gaschange,cylinder=0,o2=21.0%,he=20.0%]",
      "event[time=0:30 min,name=fast!]",
      "event[time=0:30 min,name=PO2!]",
      "event[time=0:40 min,type=8,name=modechange,divemode=OC]",
      "event[time=0:40 min,type=11,name=gaschange,cylinder=1,o2=100.0%]",
      "event[time=0:40 min,name=deco mis]",
      "sample[time=0:10 min,depth=3.0 m,temp=24.0 C,ndl=5:00 min,po2=1.30 bar,sensor1=1.21 bar,sensor3=0.99 bar]",
      "sample[time=0:20 min,depth=10.0 m]",
      "sample[time=0:30 min,depth=12.0 m,temp=20.0 C,ndl=0:00 min,tts=12:00 min,in_deco=1,stopdepth=3.0 m]",
      "sample[time=0:40 min,depth=2.0 m,temp=18.0 C]",
  };
  EXPECT_EQ(FlatDive(doc, 0), expected);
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
  EXPECT_EQ(std::vector<std::string>(first.begin() + 1, first.begin() + 3),
            (std::vector<std::string>{"cylinder[o2=32.0%]", "divecomputer[model=RQ9]"}));
  EXPECT_EQ(std::vector<std::string>(first.end() - 2, first.end()),
            (std::vector<std::string>{"sample[time=0:20 min,depth=6.0 m,in_deco=1,stopdepth=3.0 m]",
                                      "sample[time=0:30 min,depth=4.0 m,in_deco=0,stopdepth=0.0 m]"}));
  const auto second = FlatDive(doc, 1);
  EXPECT_EQ(second[1], "cylinder[o2=21.0%,use=OC-gas]");  // breathed in open circuit on a closed-circuit dive
  EXPECT_EQ(second[2], "divecomputer[model=RQ9]");
  EXPECT_NE(std::find(second.begin(), second.end(), "event[time=0:30 min,type=8,name=modechange,divemode=CCR]"),
            second.end());
  EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const std::string& l) { return l.find("modechange") != l.npos; }),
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
      WalkProfile(store.ImageBytes(), r.ProfileFirst(), r.ProfileLast(), [&](const StreamElement& e) {
        depthSamples += e.IsDepth();
      });
      EXPECT_EQ(Children(Child(dives[static_cast<std::size_t>(i)], "divecomputer"), "sample").size(), depthSamples)
          << image.name << ", dive " << i;
    }
  }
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
