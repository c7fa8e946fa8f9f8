#pragma once
// The resource module of dwkeeper: its string table in Japanese and English. The module is
// attached to the string search chain when the library is loaded; the parts of the library that
// add texts of their own register them with GetKeeperModule().AddStrings.
#include <cstdint>

#include "base/app/module.h"

namespace dw {

inline constexpr uint32_t kIdsFatalError = 118;     // "Fatal error occurred.\nTerminate the system."
inline constexpr uint32_t kIdsSaveCanceled = 157;   // "Saved to file has been canceled."

// The library's module; made and attached on first use (at the latest when the library loads).
CModule& GetKeeperModule();

// Makes sure the module and its base table are attached (a no-op after the first call).
void RegisterKeeperStrings();

}  // namespace dw
