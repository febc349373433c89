// The one XML writer of the program, behind UDDF, the Subsurface dive log and the SVG graph
// picture. Text and attribute values are escaped here and only here: & < > " ' become entities,
// tab, line feed and carriage return become character references (so they survive a parser's
// normalising of attribute values), and whatever XML 1.0 cannot carry (other control characters,
// bytes that are not UTF-8, overlong forms, surrogates, U+FFFE and U+FFFF) becomes U+FFFD. So any
// text from an image or a file name gives a well-formed document.
//
// The writer collects its output in memory and hands it to the stream in large pieces (or keeps
// it all when it has no stream), and formats numbers itself, so a document of millions of
// elements costs little more than its bytes. Element names must outlive the element: they are
// the program's own literals.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rq9 {

class XmlWriter {
 public:
  // Writes to out. With indent, each element starts a line of its own, two spaces a level;
  // without, each element ends its line and nothing is indented.
  explicit XmlWriter(std::ostream& out, bool indent = true);
  // Keeps the whole document in memory: Markup() holds it.
  explicit XmlWriter(bool indent);
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  // <?xml version="1.0" encoding="UTF-8"?>
  void Declaration();
  // An element open for as long as this object lives: attributes, text and child elements
  // written meanwhile are its own; the end tag is written when it goes out of scope.
  class [[nodiscard]] ScopedElement {
   public:
    ScopedElement(XmlWriter& writer, std::string_view name) : writer_(writer) { writer_.Open(name); }
    ~ScopedElement() { writer_.Close(); }
    ScopedElement(const ScopedElement&) = delete;
    ScopedElement& operator=(const ScopedElement&) = delete;

   private:
    XmlWriter& writer_;
  };
  // `const auto dive = x.Scoped("dive");` opens <dive> until the end of the block.
  ScopedElement Scoped(std::string_view name) { return ScopedElement(*this, name); }

  // Starts an element; attributes may follow until its content or its end.
  void Open(std::string_view name);
  void Attribute(std::string_view name, std::string_view value);
  void Attribute(std::string_view name, long long value);
  void Attribute(std::string_view name, double value, int decimals);
  // Character data of the innermost element.
  void Text(std::string_view text);
  void Text(long long value);
  void Text(double value, int decimals);
  // Ends the innermost element ("<name/>" when it has no content).
  void Close();
  // Ends every open element.
  void CloseAll();
  // <name>text</name>
  void Leaf(std::string_view name, std::string_view text);
  void Leaf(std::string_view name, long long value);
  void Leaf(std::string_view name, double value, int decimals);
  // Bytes appended as they are: well-formed markup the caller made with this writer's rules.
  void Raw(std::string_view markup);

  // Hands what is collected to the stream. False once the stream has failed.
  bool Flush();
  // The markup written so far (the whole document once it is complete), when the writer has no
  // stream.
  const std::string& Markup() const { return buffer_; }
  int Depth() const { return static_cast<int>(open_.size()); }

 private:
  void EndStartTag();
  void BeginChild();
  void NewLine(std::size_t level);
  void MaybeFlush() {
    if (out_ != nullptr && buffer_.size() >= kFlushSize) Flush();
  }

  static constexpr std::size_t kFlushSize = 1 << 16;

  struct Level {
    std::string_view name;
    bool hasElements = false;
    bool hasText = false;
  };

  std::ostream* out_ = nullptr;
  bool indent_;
  bool startTagOpen_ = false;
  bool wroteAny_ = false;
  bool good_ = true;
  std::string buffer_;
  std::vector<Level> open_;
};

// Appends text made safe for XML 1.0 character data and attribute values (rules above).
void AppendEscapedXml(std::string& out, std::string_view text);
// The same as a new string.
std::string EscapeXml(std::string_view text);

}  // namespace rq9
