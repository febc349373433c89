#include "views/UddfExport.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "ImageBuilder.h"
#include "NullCanvas.h"
#include "logbook/ProfileStream.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;
using test::TempDir;

DiveSpec Dive(std::vector<std::uint8_t> stream, std::uint32_t number = 1) {
  DiveSpec d;
  d.number = number;
  d.stream = std::move(stream);
  return d;
}

using rq9::test::NullCanvas;

// A parsed document; null when the text is not well-formed XML.
using XmlDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

XmlDoc Parse(const std::string& text) {
  return XmlDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "export.uddf", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR),
                &xmlFreeDoc);
}

std::string Name(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

std::vector<const xmlNode*> Children(const xmlNode* n, const std::string& name = "") {
  std::vector<const xmlNode*> out;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE && (name.empty() || Name(c) == name)) out.push_back(c);
  }
  return out;
}

const xmlNode* Child(const xmlNode* n, const std::string& name) {
  const auto all = Children(n, name);
  return all.empty() ? nullptr : all.front();
}

std::string Text(const xmlNode* n) {
  xmlChar* content = xmlNodeGetContent(n);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

std::vector<std::string> Names(const std::vector<const xmlNode*>& nodes) {
  std::vector<std::string> out;
  for (const xmlNode* n : nodes) out.push_back(Name(n));
  return out;
}

// One line per element under n, in document order: "path[attr=value,...]=text", the text only
// for elements without child elements.
void Flatten(const xmlNode* n, const std::string& path, std::vector<std::string>& out) {
  std::string line = path;
  if (n->properties) {
    line += '[';
    for (const xmlAttr* a = n->properties; a; a = a->next) {
      xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
      line += reinterpret_cast<const char*>(a->name) + std::string("=") + reinterpret_cast<const char*>(v);
      xmlFree(v);
      if (a->next) line += ',';
    }
    line += ']';
  }
  const auto children = Children(n);
  if (children.empty() && !Text(n).empty()) line += "=" + Text(n);
  out.push_back(line);
  for (const xmlNode* c : children) Flatten(c, Name(c), out);
}

class UddfExportTest : public ::testing::Test {
 protected:
  void Load(const std::vector<DiveSpec>& dives) {
    ImageBuilder b;
    for (const auto& d : dives) b.AddDive(d);
    LoadImage(b);
  }
  void LoadImage(const ImageBuilder& b) { store.LoadBytes(b.Bytes().data(), b.Bytes().size()); }
  std::string Uddf(std::vector<int> indices) {
    std::ostringstream out;
    WriteUddf(store, indices, out);
    return out.str();
  }

  NullCanvas canvas;
  CLogbook store{canvas};
};

// A small CCR dive, every value worked out by hand.
TEST_F(UddfExportTest, HandMadeDiveElementByElement) {
  DiveSpec handMade = Dive({
             TAG_DIVEMODE, 2, TAG_GAS, 20, 0, 21,  // closed circuit, trimix 21/20 (He first)
             TAG_TEMP, 24, TAG_SP, 130, TAG_CELLS, 121, 250, 99,
             3,              // 10 s
             TAG_NDL, 245,   // NDL 5 min, belongs to the sample before
             10,             // 20 s
             TAG_TEMP, 20, TAG_CEILING, 3, TAG_ALERT, 2, TAG_ALERT, 4,
             12,             // 30 s
             TAG_NDL, 12,    // time to surface 12 min
             TAG_GAS, 0, 0, 100, TAG_DIVEMODE, 1,
             2,              // 40 s
             TAG_ALERT, 1,   // after the last sample
         }, 42);
  handMade.startTime = 123456789;  // the dives table shows 29/11/2013 21:33
  Load({handMade});
  const std::string text = Uddf({0});
  const XmlDoc doc = Parse(text);
  ASSERT_TRUE(doc) << text;
  const xmlNode* root = xmlDocGetRootElement(doc.get());

  ASSERT_TRUE(root->ns);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.streit.cc/uddf/3.2/");
  EXPECT_EQ(Names(Children(root)), (std::vector<std::string>{"generator", "diver", "gasdefinitions", "profiledata"}));

  std::vector<std::string> gases;
  Flatten(Child(root, "gasdefinitions"), "gasdefinitions", gases);
  EXPECT_EQ(gases, (std::vector<std::string>{
                       "gasdefinitions",
                       "mix[id=mix21_20]", "name=21/20", "o2=0.21", "n2=0.59", "he=0.20",
                       "mix[id=mix100_0]", "name=100/0", "o2=1.00", "n2=0.00", "he=0.00",
                   }));

  const xmlNode* group = Child(Child(root, "profiledata"), "repetitiongroup");
  ASSERT_TRUE(group);
  std::vector<std::string> dive;
  Flatten(Child(group, "dive"), "dive", dive);
  const std::vector<std::string> cells = {"measuredpo2[ref=o2sensor1]=121000", "measuredpo2[ref=o2sensor3]=99000"};
  std::vector<std::string> expected = {
      "dive[id=dive1]",
      "informationbeforedive", "divenumber=42", "datetime=2013-11-29T21:33:09",
      "samples",
      "waypoint", "depth=3.0", "divetime=10", "divemode[type=closedcircuit]", "switchmix[ref=mix21_20]",
      "setpo2=130000", cells[0], cells[1], "temperature=297.15", "nodecotime=300",
      "waypoint", "depth=10.0", "divetime=20", "setpo2=130000", cells[0], cells[1], "temperature=297.15",
      "nodecotime=300",
      "waypoint", "depth=12.0", "divetime=30", "setpo2=130000", cells[0], cells[1], "temperature=293.15",
      "decostop[kind=mandatory,decodepth=3.0,duration=720]", "alarm=ascent", "alarm[level=4]=error",
      "waypoint", "depth=2.0", "divetime=40", "divemode[type=opencircuit]", "switchmix[ref=mix100_0]",
      "setpo2=130000", cells[0], cells[1], "temperature=293.15",
      "decostop[kind=mandatory,decodepth=3.0,duration=720]",
      "informationafterdive", "greatestdepth=12.0", "averagedepth=6.75", "diveduration=40",
      "lowesttemperature=293.15",
  };
  EXPECT_EQ(dive, expected);

  // Every cell reference names a declared sensor.
  std::set<std::string> ids;
  std::vector<std::string> diver;
  Flatten(Child(root, "diver"), "diver", diver);
  for (const auto& line : diver) {
    if (line.rfind("o2sensor[id=", 0) == 0) ids.insert(line.substr(12, line.size() - 13));
  }
  EXPECT_EQ(ids, (std::set<std::string>{"o2sensor1", "o2sensor2", "o2sensor3"}));
}

// A logbook of several dives: well-formed, one dive per index asked for, in that order, one
// waypoint per depth sample, one mix per distinct gas, SI units.
TEST_F(UddfExportTest, LogbookStructureAndCounts) {
  ImageBuilder b;
  b.AddDive(Dive({TAG_GAS, 0, 0, 21, TAG_TEMP, 18, 5, 10, 15, 10, 5}, 1));
  b.AddDive(Dive({TAG_GAS, 35, 0, 18, 20, TAG_GAS, 0, 0, 21, 30, 3}, 2));
  b.AddDive(Dive({}, 3));  // no samples
  DiveSpec outside = Dive({}, 4);  // offsets outside the image: the record's summary
  outside.maxDepth = 33;
  outside.avgDepthDm = 125;
  outside.diveTimeMin = 41;
  outside.profileFirst = IMAGE_SIZE + 5;
  outside.profileLast = 0xFFFFFFFFu;
  b.AddDive(outside);
  LoadImage(b);
  ASSERT_EQ(store.DiveCount(), 4);

  const std::vector<int> order = {3, 1, 0, 2, 1, 7, -1};  // repeats and non-dives are skipped
  const std::string text = Uddf(order);
  const XmlDoc doc = Parse(text);
  ASSERT_TRUE(doc) << text;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  EXPECT_EQ(Name(root), "uddf");
  EXPECT_EQ(Names(Children(root)), (std::vector<std::string>{"generator", "diver", "gasdefinitions", "profiledata"}));
  EXPECT_EQ(Children(Child(root, "gasdefinitions"), "mix").size(), 2u);  // 21/0 and 18/35

  const auto groups = Children(Child(root, "profiledata"), "repetitiongroup");
  ASSERT_EQ(groups.size(), 1u);
  const auto dives = Children(groups[0], "dive");
  ASSERT_EQ(dives.size(), 4u);
  const std::vector<std::string> numbers = {"4", "2", "1", "3"};
  const std::vector<std::size_t> waypoints = {0, 3, 5, 0};
  for (std::size_t i = 0; i < dives.size(); ++i) {
    EXPECT_EQ(Text(Child(Child(dives[i], "informationbeforedive"), "divenumber")), numbers[i]);
    const xmlNode* samples = Child(dives[i], "samples");
    EXPECT_EQ(samples ? Children(samples, "waypoint").size() : 0u, waypoints[i]) << "dive " << numbers[i];
  }
  const xmlNode* after = Child(dives[0], "informationafterdive");
  EXPECT_EQ(Text(Child(after, "greatestdepth")), "33.0");
  EXPECT_EQ(Text(Child(after, "averagedepth")), "12.50");
  EXPECT_EQ(Text(Child(after, "diveduration")), "2460");
  EXPECT_EQ(Text(Child(Child(Child(dives[2], "samples"), "waypoint"), "temperature")), "291.15");  // 18 °C
  EXPECT_EQ(Text(Child(Child(dives[2], "informationafterdive"), "diveduration")), "50");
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
  EXPECT_TRUE(Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
}

TEST(EscapeXml, MakesAnyTextSafe) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
      {"tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
      {std::string("nul\0bell\x07", 9), "nul\xEF\xBF\xBD" "bell\xEF\xBF\xBD"},
      {"\xD0\xA0\xD0\x9E" "2 \xC2\xB0" "C \xF0\x9F\x90\xA0", "\xD0\xA0\xD0\x9E" "2 \xC2\xB0" "C \xF0\x9F\x90\xA0"},
      {"\xD0\xCE" "2", "\xEF\xBF\xBD\xEF\xBF\xBD" "2"},             // code-page bytes, not UTF-8
      {"\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},                      // overlong '<'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},      // a surrogate
      {"\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},      // U+FFFE, not an XML character
      {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},              // truncated sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeXml(c.in), c.out);
    // Whatever goes in, the result parses as attribute and text, and reads back without the
    // characters that had to be replaced.
    const std::string doc = "<a b=\"" + EscapeXml(c.in) + "\">" + EscapeXml(c.in) + "</a>";
    EXPECT_TRUE(Parse(doc)) << doc;
  }
  const XmlDoc doc = Parse("<a b=\"" + EscapeXml("x\ty\"z") + "\"/>");
  ASSERT_TRUE(doc);
  xmlChar* value = xmlGetProp(xmlDocGetRootElement(doc.get()), reinterpret_cast<const xmlChar*>("b"));
  EXPECT_STREQ(reinterpret_cast<const char*>(value), "x\ty\"z");
  xmlFree(value);
}

// The committed demo logbook, when present: every dive exported, checked as a whole.
TEST_F(UddfExportTest, DemoLogbookIsWellFormedWithCounts) {
  const std::filesystem::path demo = std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin";
  if (!std::filesystem::exists(demo)) GTEST_SKIP() << "no demo logbook yet";
  store.Load(demo);
  ASSERT_GT(store.DiveCount(), 0);
  const std::string text = Uddf(AllDiveIndices(store));
  const XmlDoc doc = Parse(text);
  ASSERT_TRUE(doc);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  const auto dives = Children(Child(Child(root, "profiledata"), "repetitiongroup"), "dive");
  ASSERT_EQ(dives.size(), static_cast<std::size_t>(store.DiveCount()));

  for (int i = 0; i < store.DiveCount(); ++i) {
    const DiveRecord& record = *store.DiveAt(i);
    std::size_t depthSamples = 0;
    std::set<std::pair<int, int>> gases;
    WalkProfile(store.ImageBytes(), record.ProfileFirst(), record.ProfileLast(), [&](const StreamElement& e) {
      if (e.IsDepth()) ++depthSamples;
    });
    const xmlNode* samples = Child(dives[static_cast<std::size_t>(i)], "samples");
    const auto points = samples ? Children(samples, "waypoint") : std::vector<const xmlNode*>{};
    EXPECT_EQ(points.size(), depthSamples) << "dive " << i;
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(std::stoul(Text(Child(points[k], "divetime"))), (k + 1) * 10);
      const double depth = std::strtod(Text(Child(points[k], "depth")).c_str(), nullptr);
      EXPECT_GE(depth, 0.0);
      EXPECT_LE(depth, 240.0);
      if (const xmlNode* t = Child(points[k], "temperature")) {
        EXPECT_GE(std::strtod(Text(t).c_str(), nullptr), 273.15);  // Kelvin
      }
    }
  }
}

}  // namespace
}  // namespace rq9
