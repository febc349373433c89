/*
 * Builds escaped, optionally indented XML in a buffer and hands it to a stream in pieces. Open
 * leaves the start tag unfinished so that Attribute can add to it; the next child, text or Close
 * finishes it. The stack open_ holds the enclosing elements and notes whether each has child
 * elements or text, from which Close decides on line breaks. A failed write is remembered in good_
 * and reported by Flush.
 */
#include "interchange/XmlWriter.h"

#include "tables/NumberFormat.h"

namespace rq9 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the UTF-8 sequence at text[i] naming a character XML 1.0 allows, or 0.
std::size_t AllowedSequence(std::string_view text, std::size_t i) {
  // Plain char may be signed, so the bytes are compared as unsigned; otherwise those from 0x80 up
  // could turn negative.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  std::size_t length;
  char32_t c;
  if (b < 0x80) {
    length = 1;
    c = b;
  } else if (b >= 0xC2 && b <= 0xDF) {
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2.
    length = 2;
    c = b & 0x1Fu;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0Fu;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts with 0x2, grows to 0x82 and ends as
    // 0x20AC, the euro sign.
    c = (c << 6) | (byte(i + k) & 0x3Fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
  const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                       (c >= 0x10000 && c <= 0x10FFFF);
  return allowed ? length : 0;
}

// True for bytes that the plain path cannot copy as they are.
constexpr bool NeedsCare(unsigned char c) {
  // Bytes from 0x80 up are included because their whole sequence has to be checked before it is
  // copied.
  return c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
}

}  // namespace

void AppendEscapedXml(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t plain = i;
    while (plain < text.size() && !NeedsCare(static_cast<unsigned char>(text[plain]))) ++plain;
    out.append(text.data() + i, plain - i);
    i = plain;
    if (i == text.size()) break;
    switch (text[i]) {
      case '&':
        out += "&amp;";
        ++i;
        continue;
      case '<':
        out += "&lt;";
        ++i;
        continue;
      case '>':
        out += "&gt;";
        ++i;
        continue;
      case '"':
        out += "&quot;";
        ++i;
        continue;
      case '\'':
        out += "&apos;";
        ++i;
        continue;
      case '\t':
        // Tab, line feed and carriage return become character references, because a parser turns
        // literal ones in attribute values into spaces and a literal carriage return in text into
        // a line feed.
        out += "&#9;";
        ++i;
        continue;
      case '\n':
        out += "&#10;";
        ++i;
        continue;
      case '\r':
        out += "&#13;";
        ++i;
        continue;
      default:
        break;
    }
    const std::size_t length = AllowedSequence(text, i);
    if (length == 0) {
      out += kReplacement;
      // Only one byte is skipped, so reading resumes at the next possible start: E2 82 followed by
      // the letter a gives two replacement characters and then the a.
      ++i;
    } else {
      out.append(text.data() + i, length);
      i += length;
    }
  }
}

std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscapedXml(out, text);
  return out;
}

XmlWriter::XmlWriter(std::ostream& out, bool indent) : out_(&out), indent_(indent) {
  buffer_.reserve(kFlushSize + 4096);
}

XmlWriter::XmlWriter(bool indent) : indent_(indent) {}

void XmlWriter::Declaration() {
  buffer_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  // Indented, the line break comes from the next Open, which sees wroteAny_.
  if (!indent_) buffer_ += '\n';
  wroteAny_ = true;
}

void XmlWriter::NewLine(std::size_t level) {
  buffer_ += '\n';
  buffer_.append(level * 2, ' ');
}

void XmlWriter::EndStartTag() {
  if (startTagOpen_) {
    buffer_ += '>';
    startTagOpen_ = false;
  }
}

void XmlWriter::Open(std::string_view name) {
  // Has to run before the push, since it acts on the parent; the stack size is then also the new
  // element's indentation level.
  BeginChild();
  if (indent_ && wroteAny_) NewLine(open_.size());
  buffer_ += '<';
  buffer_ += name;
  open_.push_back(Level{name});
  startTagOpen_ = true;
  wroteAny_ = true;
  MaybeFlush();
}

void XmlWriter::BeginChild() {
  // Read before hasElements is set below. Unindented, only the first child needs a line break
  // after the parent's start tag, as later ones follow the break that Close wrote.
  const bool parentFresh = !open_.empty() && !open_.back().hasElements && !open_.back().hasText;
  EndStartTag();
  if (open_.empty()) return;
  open_.back().hasElements = true;
  if (!indent_ && parentFresh) buffer_ += '\n';
}

// Valid only between Open and the first child or text, while the start tag is unfinished.
void XmlWriter::Attribute(std::string_view name, std::string_view value) {
  buffer_ += ' ';
  buffer_ += name;
  buffer_ += "=\"";
  AppendEscapedXml(buffer_, value);
  buffer_ += '"';
}

void XmlWriter::Attribute(std::string_view name, long long value) {
  buffer_ += ' ';
  buffer_ += name;
  buffer_ += "=\"";
  AppendInteger(buffer_, value);
  buffer_ += '"';
}

void XmlWriter::Attribute(std::string_view name, double value, int decimals) {
  buffer_ += ' ';
  buffer_ += name;
  buffer_ += "=\"";
  AppendDecimal(buffer_, value, decimals);
  buffer_ += '"';
}

void XmlWriter::Text(std::string_view text) {
  EndStartTag();
  // Set even for empty text, so a Leaf with an empty string gets separate start and end tags, not
  // the short form.
  if (!open_.empty()) open_.back().hasText = true;
  AppendEscapedXml(buffer_, text);
}

void XmlWriter::Text(long long value) {
  EndStartTag();
  if (!open_.empty()) open_.back().hasText = true;
  AppendInteger(buffer_, value);
}

void XmlWriter::Text(double value, int decimals) {
  EndStartTag();
  if (!open_.empty()) open_.back().hasText = true;
  AppendDecimal(buffer_, value, decimals);
}

void XmlWriter::Close() {
  if (open_.empty()) return;
  const Level level = open_.back();
  open_.pop_back();
  // A start tag still open belongs to the element being closed, as a child or text would have
  // ended it.
  if (startTagOpen_) {
    buffer_ += "/>";
    startTagOpen_ = false;
  } else {
    // An element that holds text gets no break before its end tag, because the added white space
    // would become part of its content.
    if (indent_ && level.hasElements && !level.hasText) NewLine(open_.size());
    buffer_ += "</";
    buffer_ += level.name;
    buffer_ += '>';
  }
  // Unindented, every element ends its line; indented, the last one ends the document's.
  if (!indent_ || open_.empty()) buffer_ += '\n';
  MaybeFlush();
}

void XmlWriter::CloseAll() {
  while (!open_.empty()) Close();
}

void XmlWriter::Leaf(std::string_view name, std::string_view text) {
  Open(name);
  Text(text);
  Close();
}

void XmlWriter::Leaf(std::string_view name, long long value) {
  Open(name);
  Text(value);
  Close();
}

void XmlWriter::Leaf(std::string_view name, double value, int decimals) {
  Open(name);
  Text(value, decimals);
  Close();
}

void XmlWriter::Raw(std::string_view markup) {
  // The markup counts as a child element but is copied unescaped and unindented, so the caller has
  // to supply it well formed.
  BeginChild();
  buffer_ += markup;
  wroteAny_ = true;
  MaybeFlush();
}

bool XmlWriter::Flush() {
  // Without a stream the buffer is neither written nor cleared, so the text gathers there.
  if (out_ == nullptr) return good_;
  // After a failed write good_ stays false, and later text is dropped instead of piling up in
  // memory.
  if (!buffer_.empty() && good_) {
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    good_ = static_cast<bool>(*out_);
  }
  buffer_.clear();
  return good_;
}

}  // namespace rq9
