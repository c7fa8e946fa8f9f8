#include "keeper/files/xml/safe_sax_parser.h"

#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "base/text/format.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/files/xml/xml_text.h"

namespace dw::xml {
namespace {

// The files the system writes use no entities beyond the five predefined ones, which do not
// count towards this limit.
constexpr XMLSize_t kEntityExpansionLimit = 1000;

int32_t Clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v); }

}  // namespace

CSafeSaxParser::CSafeSaxParser() {
  setValidationScheme(Val_Never);
  setDoNamespaces(false);
  setDoSchema(false);
  setValidationSchemaFullChecking(false);
  setLoadExternalDTD(false);
  setSkipDTDValidation(true);
  setDisableDefaultEntityResolution(true);
  setExitOnFirstFatalError(true);
  m_security.setEntityExpansionLimit(kEntityExpansionLimit);
  setSecurityManager(&m_security);
  // The parser does not report document type declarations to itself unless asked to; this makes
  // the scanner call doctypeDecl below as soon as it has read the DOCTYPE's name, before any of
  // its internal or external subset.
  const_cast<xercesc::XMLScanner&>(getScanner()).setDocTypeHandler(this);
}

CSafeSaxParser::~CSafeSaxParser() = default;

void CSafeSaxParser::doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh* const, const XMLCh* const,
                                 const bool, const bool) {
  const std::u16string text = ToXmlString(DoctypeRefusedText());
  const xercesc::Locator* locator = getScanner().getLocator();
  throw xercesc::SAXParseException(text.c_str(), *locator);
}

std::wstring DoctypeRefusedText() { return LoadFileString(kIdsDoctypeRefused); }

std::wstring ParseErrorMessage(const std::wstring& systemId, int64_t line, int64_t column, const std::wstring& text) {
  // In the interface's language; the parser's own words follow as it gave them.
  return FormatFileString(kIdsParseErrorAt,
                          {systemId, FormatW(L"%d", Clamp32(line)), FormatW(L"%d", Clamp32(column)), text});
}

std::wstring LibraryErrorMessage(const std::wstring& text) {
  return FormatFileString(kIdsParseLibraryError, {text});
}

bool ParseLocalFile(xercesc::SAXParser& parser, const CLocalFileInputSource& source, std::wstring& message) {
  if (!source.IsOpen() && !source.OpenMessage().empty()) {
    message = source.OpenMessage();
    return false;
  }
  try {
    parser.parse(source);
    return true;
  } catch (const xercesc::SAXParseException& e) {
    const XMLCh* id = e.getSystemId();
    message = ParseErrorMessage(id ? ToWString(id) : source.DisplayName(), static_cast<int64_t>(e.getLineNumber()),
                                static_cast<int64_t>(e.getColumnNumber()), ToWString(e.getMessage()));
  } catch (const xercesc::OutOfMemoryException&) {
    message = LibraryErrorMessage(L"out of memory");
  } catch (const xercesc::XMLException& e) {
    message = LibraryErrorMessage(ToWString(e.getMessage()));
  }
  return false;
}

}  // namespace dw::xml
