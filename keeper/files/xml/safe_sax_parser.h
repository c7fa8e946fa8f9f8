#pragma once
// The one parser setup of the data-file readers. A data file is a plain document: no grammar,
// no entities of its own, nothing to fetch. So the parser
//  - refuses any document with a document type declaration (DOCTYPE), before its internal
//    subset is read: no entity can be declared, so none can be expanded or fetched;
//  - never loads an external DTD or entity, never validates, and keeps a low entity-expansion
//    limit in case a DOCTYPE ever got through;
//  - reads only the local file it is given, by absolute path (CLocalFileInputSource), and
//    never changes the current directory.
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <string>

#include "keeper/files/xml/local_input_source.h"

namespace dw::xml {

class CSafeSaxParser : public xercesc::SAXParser {
 public:
  CSafeSaxParser();
  ~CSafeSaxParser() override;

  // Refuses the document: throws the parse error that the readers report as a malformed file.
  void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId,
                   const XMLCh* const systemId, const bool hasIntSubset, const bool hasExtSubset) override;

 private:
  xercesc::SecurityManager m_security;
};

// The text that ends a document with a DOCTYPE (after "Exception message:").
std::wstring DoctypeRefusedText();

// The two messages of a parse the parser itself gave up on, in the interface's language (the
// parser's text as it gave it). In English:
// "Error at file.\n<system id>, line L, column C\nException message:<text>"
std::wstring ParseErrorMessage(const std::wstring& systemId, int64_t line, int64_t column, const std::wstring& text);
// "An error occured during parsing.\nException message:<text>"
std::wstring LibraryErrorMessage(const std::wstring& text);

// Parses the source with the parser's handlers. True when the parse ran to its end. The parser's
// own failures (a malformed or unreadable document, a refused DOCTYPE, the expansion limit) give
// false and one of the two messages above; exceptions that the handlers throw pass through.
bool ParseLocalFile(xercesc::SAXParser& parser, const CLocalFileInputSource& source, std::wstring& message);

}  // namespace dw::xml
