#include "keeper/files/xml/xerces_platform.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>


#include "keeper/files/xml/xml_text.h"

// Xerces makes its network accessor as its platform starts, and that accessor starts libcurl's
// process-wide state there and then: the TLS library and the SSH one, and through the SSH one
// OpenSSL's crypto library with its configuration, some 1.7 MB of code brought in and run in every
// program that reads a file. The readers never fetch anything (a document type is refused, and
// every entity resolves to nothing: safe_sax_parser.cpp, sax_handler.cpp), so the start is left
// to libcurl: these two stand in for its global start and end, and libcurl starts itself at the
// first handle a process makes when no start was asked for. This library comes before libcurl in
// every program's search order (the programs link it, libcurl comes through Xerces only), so the
// accessor's calls reach these.
extern "C" {
__attribute__((visibility("default"))) int curl_global_init(long) { return 0; }
__attribute__((visibility("default"))) void curl_global_cleanup() {}
}

namespace dw::xml {
namespace {

// Initialize/Terminate are reference counted by Xerces; this object holds one reference for the
// life of the process, so the platform is torn down at exit and leak checkers see it freed.
class PlatformHolder {
 public:
  PlatformHolder() {
    try {
      xercesc::XMLPlatformUtils::Initialize();
      m_ok = true;
    } catch (const xercesc::XMLException& e) {
      m_error = ToWString(e.getMessage());
    }
  }
  ~PlatformHolder() {
    if (m_ok) xercesc::XMLPlatformUtils::Terminate();
  }
  bool ok() const { return m_ok; }
  const std::wstring& error() const { return m_error; }

 private:
  bool m_ok = false;
  std::wstring m_error;
};

}  // namespace

bool EnsureXercesPlatform(std::wstring* message) {
  static PlatformHolder holder;  // thread-safe first use
  if (!holder.ok() && message) *message = holder.error();
  return holder.ok();
}

}  // namespace dw::xml
