#pragma once
// The macros of a manhole's new number in the manhole-number transfer: the number text is
// resolved for the manhole's node with the drawing figures of its span, as the profile pages
// resolve their manhole texts. The renumber grid asks it through its macro resolver.
#include <cstdint>
#include <string>

class CObjectManager;
class XRCArgHeader;

namespace dw::doc {

// True with the resolved text when the argument is a pipe-object argument and the macro
// manager resolved it; false (text unchanged) otherwise.
bool ResolveManholeNumberMacros(const CObjectManager* store, int32_t webId, int32_t routeId, int32_t spanId,
                                int32_t nodeId, const XRCArgHeader& arg, std::wstring& text);

}  // namespace dw::doc
