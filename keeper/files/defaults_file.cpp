// The defaults file: read with the hardened event parser, written as a document tree by the XML
// library's serializer into memory and from there through an atomic file.
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/xml/sax_handler.h"
#include "keeper/files/xml/xerces_platform.h"
#include "keeper/files/xml/xml_text.h"
#include "records/base/object_types.h"

namespace {

using xercesc::XMLString;

// The handler of the defaults file; any problem the parser reports ends the read.
class SAXDefHandlers : public dw::xml::CStrictSaxHandler {
 public:
  explicit SAXDefHandlers(CObDefManager& manager) : m_manager(manager) {}

  void OnStartElement(const std::wstring& name, const dw::xml::CAttributes& attributes) override {
    ++m_depth;
    if (!m_inside) {
      const objectdata::OBJECTTYPE kind = objectdata::Name2Type(name);
      if (kind == objectdata::NOTYPE) return;
      m_manager.GetDefList().push_back(std::make_unique<CObDefault>(kind, name));
      m_current = m_manager.GetDefList().back().get();
      m_inside = true;
      m_setDepth = m_depth;
      return;
    }
    std::wstring value;
    if (!attributes.GetNoCase(L"contents", value)) value.clear();
    m_current->GetSubattribute().SetAt(dw::InternFileName(m_names, name), value);
  }

  // The read stands: the names it brought are the defaults' names.
  void KeepNames() noexcept { m_names.Keep(); }

  // The set ends with its own element: a pair named as a kind ("<project contents=.../>" in a
  // set) is a pair, and the pairs after it stay the set's.
  void OnEndElement(const std::wstring&) override {
    if (m_inside && m_depth == m_setDepth) m_inside = false;
    --m_depth;
  }

 private:
  CObDefManager& m_manager;
  bool m_inside = false;
  int m_depth = 0;
  int m_setDepth = 0;
  CObDefault* m_current = nullptr;
  dw::CFileAttributeNames m_names;
};

std::u16string X(std::wstring_view text) { return dw::xml::ToXmlString(text); }

template <class T>
struct Releaser {
  void operator()(T* p) const {
    if (p) p->release();
  }
};
template <class T>
using Owned = std::unique_ptr<T, Releaser<T>>;

// Ends the library use that SaveDefFile began, on every path.
struct PlatformUse {
  PlatformUse() { xercesc::XMLPlatformUtils::Initialize(); }
  ~PlatformUse() { xercesc::XMLPlatformUtils::Terminate(); }
};

// Serialises the document tree as a pretty-printed document with line feeds, in the
// serializer's default encoding.
bool SaveDomDocument(xercesc::DOMDocument* document, std::string& bytes) {
  if (document == nullptr) return false;
  xercesc::DOMImplementation* ls = xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
  if (ls == nullptr) return false;
  Owned<xercesc::DOMLSSerializer> serializer(ls->createLSSerializer());
  if (!serializer) return false;
  xercesc::DOMConfiguration* config = serializer->getDomConfig();
  if (config->canSetParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true))
    config->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
  if (config->canSetParameter(xercesc::XMLUni::fgDOMXMLDeclaration, true))
    config->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, true);
  serializer->setNewLine(u"\n");
  xercesc::MemBufFormatTarget target;
  Owned<xercesc::DOMLSOutput> output(ls->createLSOutput());
  if (!output) return false;
  output->setByteStream(&target);
  if (!serializer->write(document, output.get())) return false;
  bytes.assign(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
  return true;
}

}  // namespace

bool CObDefManager::ReadDefFile(const std::wstring& path, std::wstring& message) {
  std::error_code error;
  const std::filesystem::path file = dw::AbsolutePathFromText(path);
  if (!std::filesystem::exists(file, error) || error) {
    message = L"File(" + path + L") not found.";
    return false;
  }
  SAXDefHandlers handler(*this);
  if (!ParseWithHandlers(path, &handler, message)) return false;
  handler.KeepNames();
  m_bEdit = false;
  return true;
}

int32_t CObDefManager::SaveDefFile(const std::wstring& path, const std::wstring& version, std::wstring& message) {
  if (!m_bEdit) return kSaveDone;
  std::wstring platformError;
  if (!dw::xml::EnsureXercesPlatform(&platformError)) {
    message = L"Error Message:" + platformError;
    return kSaveXmlError;
  }
  std::string bytes;
  try {
    PlatformUse use;
    xercesc::DOMImplementation* core = xercesc::DOMImplementationRegistry::getDOMImplementation(u"core");
    if (core == nullptr) {
      message = L"Requested implementation is not supported";
      return kSaveNoImplementation;
    }
    Owned<xercesc::DOMDocument> document(core->createDocument(nullptr, u"pipedata", nullptr));
    xercesc::DOMElement* root = document->getDocumentElement();
    root->appendChild(document->createComment(X(L"Default attributes defined by DRAIN Wright " + version + L".").c_str()));
    for (const auto& set : m_listDef) {
      if (!set) continue;
      xercesc::DOMElement* element = document->createElement(X(set->GetObjName()).c_str());
      for (const auto& [key, value] : set->GetSubattribute()) {
        xercesc::DOMElement* pair = document->createElement(X(key).c_str());
        pair->setAttribute(u"contents", X(value.str()).c_str());
        element->appendChild(pair);
      }
      root->appendChild(element);
    }
    if (!SaveDomDocument(document.get(), bytes)) {
      message = L"Error Message:the document could not be serialized";
      return kSaveXmlError;
    }
  } catch (const xercesc::OutOfMemoryException&) {
    message = L"OutOfMemoryException";
    return kSaveOutOfMemory;
  } catch (const xercesc::DOMException& e) {
    message = L"DOMException code is:" + std::to_wstring(e.code);
    return kSaveDomError;
  } catch (const xercesc::XMLException& e) {
    message = L"Error Message:" + dw::xml::ToWString(e.getMessage());
    return kSaveXmlError;
  }

  // The file is replaced only by a complete document: a full disk or a protected file leave the
  // earlier defaults as they were.
  dw::CAtomicFile out;
  std::wstring reason;
  if (!out.Open(dw::AbsolutePathFromText(path), reason)) {
    message = path + L": " + reason;
    return kSaveWriteFailed;
  }
  try {
    out.WriteBytes(bytes);
  } catch (const dw::CFileWriteError&) {
    message = path + L": " + out.WriteFailure();
    out.Discard();
    return kSaveWriteFailed;
  }
  if (!out.Commit(reason)) {
    message = path + L": " + reason;
    return kSaveWriteFailed;
  }
  return kSaveDone;
}
