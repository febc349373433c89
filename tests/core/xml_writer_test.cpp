// The one XML writer: escaping that makes any text safe, element nesting and indentation, and
// the same bytes whether the document is kept in memory or streamed in pieces.
#include "interchange/XmlWriter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "XmlCheck.h"

namespace rq9 {
namespace {

TEST(EscapeXml, MakesAnyTextSafe) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
      {"tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
      {std::string("nul\0bell\x07", 9),
       "nul\xEF\xBF\xBD"
       "bell\xEF\xBF\xBD"},
      {"\xD0\xA0\xD0\x9E"
       "2 \xC2\xB0"
       "C \xF0\x9F\x90\xA0",
       "\xD0\xA0\xD0\x9E"
       "2 \xC2\xB0"
       "C \xF0\x9F\x90\xA0"},
      {"\xD0\xCE"
       "2",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "2"},                                                     // code-page bytes, not UTF-8
      {"\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong '<'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE, not an XML character
      {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},          // truncated sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeXml(c.in), c.out);
    // Whatever goes in, the writer's document parses, as attribute and as text.
    XmlWriter x(false);
    x.Open("a");
    x.Attribute("b", c.in);
    x.Text(c.in);
    x.Close();
    EXPECT_TRUE(test::ParseXml(x.Markup())) << x.Markup();
  }
  XmlWriter x(false);
  x.Open("a");
  x.Attribute("b", "x\ty\"z");
  x.Close();
  const test::XmlDoc doc = test::ParseXml(x.Markup());
  ASSERT_TRUE(doc);
  EXPECT_EQ(test::Attr(xmlDocGetRootElement(doc.get()), "b"), "x\ty\"z");  // survives normalising
}

// Nesting (scoped elements too), empty elements, numbers and indentation, kept in memory and streamed in pieces.
TEST(XmlWriter, NestsIndentsAndStreamsTheSameBytes) {
  const auto write = [](XmlWriter& x) {
    x.Declaration();
    x.Open("root");
    x.Attribute("n", 3LL);
    x.Open("empty");
    x.Close();
    x.Leaf("value", 293.15, 2);
    for (int i = 0; i < 5000; ++i) x.Leaf("i", static_cast<long long>(i));  // more than one flush
    {
      const auto inner = x.Scoped("inner");  // ends with the block
      x.Leaf("text", "a & b");
    }
    x.Leaf("after", 1LL);
    x.CloseAll();
  };
  XmlWriter memory(true);
  write(memory);
  const std::string& text = memory.Markup();
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root n=\"3\">\n  <empty/>\n  <value>293.15</value>\n"
      "  <i>0</i>\n  <i>1</i>\n";
  const std::string tail =
      "  <i>4999</i>\n  <inner>\n    <text>a &amp; b</text>\n  </inner>\n  <after>1</after>\n</root>\n";
  ASSERT_GT(text.size(), head.size() + tail.size());
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  std::ostringstream out;
  XmlWriter streamed(out, true);
  write(streamed);
  EXPECT_TRUE(streamed.Flush());
  EXPECT_EQ(out.str(), text);
  EXPECT_TRUE(test::ParseXml(text));
}

}  // namespace
}  // namespace rq9
