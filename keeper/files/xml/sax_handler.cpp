/*
 * Turns the SAX callbacks of Xerces into calls that carry std::wstring names, and lets a handler
 * look up attributes without touching XMLCh. startElement and endElement convert the name into one
 * shared text, m_name, and pass it on by reference, so a subclass that needs a name after the call
 * has to copy it. The strict handler throws what the parser reports, which ends the parse;
 * ParseLocalFile catches it and builds the message.
 */
#include "keeper/files/xml/sax_handler.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "keeper/files/xml/xml_text.h"

namespace dw::xml {

std::size_t CAttributes::Count() const { return m_list.getLength(); }

std::wstring CAttributes::Name(std::size_t index) const { return ToWString(m_list.getName(index)); }

std::wstring CAttributes::Value(std::size_t index) const { return ToWString(m_list.getValue(index)); }

bool CAttributes::Get(std::wstring_view name, std::wstring& value) const {
  const XMLSize_t n = m_list.getLength();
  for (XMLSize_t i = 0; i < n; ++i) {
    if (EqualsName(m_list.getName(i), name)) {
      AssignWString(value, m_list.getValue(i));
      return true;
    }
  }
  return false;
}

bool CAttributes::GetNoCase(std::wstring_view name, std::wstring& value) const {
  const XMLSize_t n = m_list.getLength();
  for (XMLSize_t i = 0; i < n; ++i) {
    // Names that differ only in case may stand on one element; the first in list order wins.
    if (EqualsNoCase(ToWString(m_list.getName(i)), name)) {
      value = ToWString(m_list.getValue(i));
      return true;
    }
  }
  return false;
}

void CSaxHandler::OnStartElement(const std::wstring&, const CAttributes&) {}

void CSaxHandler::OnEndElement(const std::wstring&) {}

int64_t CSaxHandler::CurrentLine() const {
  return m_locator ? static_cast<int64_t>(m_locator->getLineNumber()) : 0;
}

int64_t CSaxHandler::CurrentColumn() const {
  return m_locator ? static_cast<int64_t>(m_locator->getColumnNumber()) : 0;
}

void CSaxHandler::startElement(const XMLCh* const name, xercesc::AttributeList& attributes) {
  // attrs only refers to the parser's list, so it must not be kept past this call.
  const CAttributes attrs(attributes);
  AssignWString(m_name, name);
  OnStartElement(m_name, attrs);
}

void CSaxHandler::endElement(const XMLCh* const name) {
  // Most elements end right after they start (a value element has no content): the name held
  // from the start is then the one that ends, and only a compare is needed.
  if (!EqualsName(name, m_name)) AssignWString(m_name, name);
  OnEndElement(m_name);
}

void CSaxHandler::setDocumentLocator(const xercesc::Locator* const locator) { m_locator = locator; }

xercesc::InputSource* CSaxHandler::resolveEntity(const XMLCh* const, const XMLCh* const) {
  // One byte because an array can't be empty; the length passed is 0. It is static because the
  // source only points at the bytes, while the parser takes over and deletes the source itself.
  static const XMLByte kNothing[1] = {0};
  return new xercesc::MemBufInputSource(kNothing, 0, "empty");
}

void CStrictSaxHandler::warning(const xercesc::SAXParseException& exc) { throw exc; }

void CStrictSaxHandler::error(const xercesc::SAXParseException& exc) { throw exc; }

void CStrictSaxHandler::fatalError(const xercesc::SAXParseException& exc) { throw exc; }

}  // namespace dw::xml
