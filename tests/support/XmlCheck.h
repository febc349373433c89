// libxml2 and libxslt for the tests of the XML exports: parsing, walking a document, validating
// it against an XML schema, and running an importer's stylesheet on it. Header-only: only the
// tests that link libxml2 (and libxslt) include it.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rq9::test {

// A parsed document; null when the text is not well-formed XML.
using XmlDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

inline XmlDoc ParseXml(const std::string& text) {
  return XmlDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "export.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_HUGE),
                &xmlFreeDoc);
}

inline std::string Name(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

inline std::vector<const xmlNode*> Children(const xmlNode* n, const std::string& name = "") {
  std::vector<const xmlNode*> out;
  if (n == nullptr) return out;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE && (name.empty() || Name(c) == name)) out.push_back(c);
  }
  return out;
}

inline const xmlNode* Child(const xmlNode* n, const std::string& name) {
  const auto all = Children(n, name);
  return all.empty() ? nullptr : all.front();
}

inline std::string Text(const xmlNode* n) {
  if (n == nullptr) return "";
  xmlChar* content = xmlNodeGetContent(n);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

inline std::string Attr(const xmlNode* n, const char* name) {
  if (n == nullptr) return "";
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
  std::string text = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return text;
}

inline std::vector<std::string> Names(const std::vector<const xmlNode*>& nodes) {
  std::vector<std::string> out;
  for (const xmlNode* n : nodes) out.push_back(Name(n));
  return out;
}

// One line per element under n, in document order: "path[attr=value,...]=text", the text only
// for elements without child elements.
inline void Flatten(const xmlNode* n, const std::string& path, std::vector<std::string>& out) {
  std::string line = path;
  if (n->properties) {
    line += '[';
    for (const xmlAttr* a = n->properties; a; a = a->next) {
      xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
      line += reinterpret_cast<const char*>(a->name) + std::string("=") + (v ? reinterpret_cast<const char*>(v) : "");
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

inline std::vector<std::string> Flat(const xmlNode* n) {
  std::vector<std::string> out;
  if (n) Flatten(n, Name(n), out);
  return out;
}

// An XML schema loaded once; Errors() validates a document against it.
class XmlSchema {
 public:
  explicit XmlSchema(const std::filesystem::path& path) {
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(path.string().c_str());
    if (parser) {
      schema_ = xmlSchemaParse(parser);
      xmlSchemaFreeParserCtxt(parser);
    }
  }
  ~XmlSchema() {
    if (schema_) xmlSchemaFree(schema_);
  }
  XmlSchema(const XmlSchema&) = delete;
  XmlSchema& operator=(const XmlSchema&) = delete;
  bool Loaded() const { return schema_ != nullptr; }

  // The validation errors of the text ("not well-formed" when it does not parse): the first
  // few. Validation reads the document as a stream and stops once it has them, so that a fault
  // repeated at every element of a document of a million elements fails at once.
  std::vector<std::string> Errors(const std::string& text) const {
    if (!ParseXml(text)) return {"not well-formed XML"};
    std::vector<std::string> errors;
    xmlTextReaderPtr reader =
        xmlReaderForMemory(text.data(), static_cast<int>(text.size()), "export.xml", nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_HUGE);
    if (!reader) return {"cannot read"};
    xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(schema_);
    xmlSchemaSetValidStructuredErrors(
        ctxt,
        [](void* data, xmlErrorPtr error) {
          auto* list = static_cast<std::vector<std::string>*>(data);
          if (list->size() < kMostErrors)
            list->push_back("line " + std::to_string(error->line) + ": " + error->message);
        },
        &errors);
    int result = xmlTextReaderSchemaValidateCtxt(reader, ctxt, 0);
    // 1 while there is more to read, 0 at the end, -1 on an error.
    int read = result == 0 ? 1 : -1;
    while (read == 1 && errors.size() < kMostErrors) read = xmlTextReaderRead(reader);
    const bool valid = read == 0 && errors.empty() && xmlTextReaderIsValid(reader) == 1;
    if (read < 0) result = read;
    xmlFreeTextReader(reader);
    xmlSchemaFreeValidCtxt(ctxt);
    if (!valid && errors.empty()) errors.push_back("invalid (code " + std::to_string(result) + ")");
    return errors;
  }

 private:
  static constexpr std::size_t kMostErrors = 10;
  xmlSchemaPtr schema_ = nullptr;
};

// An XSLT stylesheet loaded once; Apply() transforms a document with it.
class Stylesheet {
 public:
  explicit Stylesheet(const std::filesystem::path& path) {
    style_ = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(path.string().c_str()));
  }
  ~Stylesheet() {
    if (style_) xsltFreeStylesheet(style_);
  }
  Stylesheet(const Stylesheet&) = delete;
  Stylesheet& operator=(const Stylesheet&) = delete;
  bool Loaded() const { return style_ != nullptr; }

  // The transformed document, or null. Parameters are XPath expressions (quote strings).
  XmlDoc Apply(const std::string& text, const std::vector<std::pair<std::string, std::string>>& params = {}) const {
    const XmlDoc doc = ParseXml(text);
    if (!doc) return XmlDoc(nullptr, &xmlFreeDoc);
    std::vector<const char*> list;
    for (const auto& [name, value] : params) {
      list.push_back(name.c_str());
      list.push_back(value.c_str());
    }
    list.push_back(nullptr);
    return XmlDoc(xsltApplyStylesheet(style_, doc.get(), list.data()), &xmlFreeDoc);
  }

 private:
  xsltStylesheetPtr style_ = nullptr;
};

// A file of the interchange references kept beside the project (../shared/interchange/), or an
// empty path when this clone has none.
inline std::filesystem::path InterchangeReference(const std::string& name) {
  const auto path = std::filesystem::path(RQ9_SOURCE_DIR) / ".." / "shared" / "interchange" / name;
  return std::filesystem::exists(path) ? path : std::filesystem::path();
}

}  // namespace rq9::test
