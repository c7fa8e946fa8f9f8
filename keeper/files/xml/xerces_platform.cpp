#include "keeper/files/xml/xerces_platform.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>


#include "keeper/files/xml/xml_text.h"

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
