#pragma once
// Document handlers in our own texts. CSaxHandler receives Xerces' SAX events, converts names
// and values to std::wstring at this edge and passes them on; its subclasses never see XMLCh.
// A project file has millions of elements, so the conversions reuse their texts' room instead
// of making new texts per element.
// Element-start and element-end are the only document events the readers use: text content,
// white space and processing instructions are ignored.
#include <xercesc/sax/AttributeList.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/Locator.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace dw::xml {

// The attributes of one element, fetched by name.
class CAttributes {
 public:
  explicit CAttributes(xercesc::AttributeList& list) : m_list(list) {}
  std::size_t Count() const;
  std::wstring Name(std::size_t index) const;
  std::wstring Value(std::size_t index) const;
  // The value of the attribute with exactly this name; false (value untouched) when there is
  // none. The value's text reuses the room it has.
  bool Get(std::wstring_view name, std::wstring& value) const;
  // The value of the first attribute whose name equals name without regard to ASCII case.
  bool GetNoCase(std::wstring_view name, std::wstring& value) const;

 private:
  xercesc::AttributeList& m_list;
};

class CSaxHandler : public xercesc::HandlerBase {
 public:
  virtual void OnStartElement(const std::wstring& name, const CAttributes& attributes);
  virtual void OnEndElement(const std::wstring& name);

  // Where the parser stands (line and column of the current event); zeros outside a parse.
  int64_t CurrentLine() const;
  int64_t CurrentColumn() const;

  // The parser's events; final so that subclasses work on converted texts only.
  void startElement(const XMLCh* const name, xercesc::AttributeList& attributes) final;
  void endElement(const XMLCh* const name) final;
  void setDocumentLocator(const xercesc::Locator* const locator) final;
  // External entities are never fetched: every request resolves to an empty document.
  xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) final;

 private:
  const xercesc::Locator* m_locator = nullptr;
  std::wstring m_name;  // the element name of the current event, its room reused
};

// A handler for which any problem the parser reports, a warning or a recoverable error as much as
// a fatal error, ends the parse with that report.
class CStrictSaxHandler : public CSaxHandler {
 public:
  void warning(const xercesc::SAXParseException& exc) override;
  void error(const xercesc::SAXParseException& exc) override;
  void fatalError(const xercesc::SAXParseException& exc) override;
};

}  // namespace dw::xml
