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
      ok_ = true;
    } catch (const xercesc::XMLException& e) {
      error_ = ToWString(e.getMessage());
    }
  }
  ~PlatformHolder() {
    if (ok_) xercesc::XMLPlatformUtils::Terminate();
  }
  bool ok() const { return ok_; }
  const std::wstring& error() const { return error_; }

 private:
  bool ok_ = false;
  std::wstring error_;
};

}  // namespace

bool EnsureXercesPlatform(std::wstring* message) {
  static PlatformHolder holder;  // thread-safe first use
  if (!holder.ok() && message) *message = holder.error();
  return holder.ok();
}

}  // namespace dw::xml
