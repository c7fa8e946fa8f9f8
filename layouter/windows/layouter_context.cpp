// What every window of the format editor asks of its application: settings, profile name, support
// paths.
#include "layouter/windows/layouter_context.h"

namespace dw::layouter {

LayouterContext& GetLayouterContext() {
  static LayouterContext context;
  return context;
}

std::wstring LayouterAppRootKey() { return GetAppRootKey(GetLayouterContext().profile); }

}  // namespace dw::layouter
