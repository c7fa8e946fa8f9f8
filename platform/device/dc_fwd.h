#pragma once
// The drawing device by name only, for headers that pass a device on without drawing on it.
// Like the other device names it is named in dw as well (see gdi_types.h).
namespace dw::platform::device {
class CDC;
}  // namespace dw::platform::device

namespace dw {
using platform::device::CDC;
}  // namespace dw
