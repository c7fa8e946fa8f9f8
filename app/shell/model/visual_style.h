#pragma once
// The visual styles of the main frame (commands 33014 to 33024, stored as "AppLook"): which
// ribbon art and colour scheme each maps to, and the one corrected colour of the Windows 7
// style. Colours are COLORREF values (0x00BBGGRR).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/gdi_types.h"

namespace dw::shell {

inline constexpr int32_t kFirstVisualStyle = 33014;
inline constexpr int32_t kLastVisualStyle = 33024;
inline constexpr int32_t kWindows7VisualStyle = 33024;
inline constexpr int32_t kDefaultVisualStyle = 33023;

enum class RibbonArt { Default, Msw, Aui };

struct VisualStyle {
  int32_t command;       // the command id; 0 for "any other"
  RibbonArt art;
  bool windows7Look;     // the ribbon's Windows 7 look
  bool smartDocking;     // docking markers set again after the change (33017 and above)
};

// The style of a command; any other number gives the Office 2007 entry (command 0).
VisualStyle VisualStyleOf(int32_t command);

// A colour scheme: named colours, as a visual manager keeps them.
struct ColourEntry {
  std::wstring name;
  COLORREF colour;
};
using ColourScheme = std::vector<ColourEntry>;

// The scheme a style's manager sets up from the system colours (ours: a fixed palette per
// style, the Windows 7 one holding RGB(115,131,153) for its caption text).
ColourScheme BaseColourScheme(int32_t command);

// The Windows 7 style's own update: after the base manager's, the colour that still holds
// RGB(115,131,153) becomes RGB(58,49,44); nothing else changes.
void ApplyWindows7ColourFix(ColourScheme& scheme);

// The Windows 7 style's manager: its system-colour update is the base manager's, then the one
// corrected colour.
class ZUVisualStyleWindows7 {
 public:
  static ColourScheme OnUpdateSystemColors() {
    ColourScheme scheme = BaseColourScheme(kWindows7VisualStyle);
    ApplyWindows7ColourFix(scheme);
    return scheme;
  }
};

// The scheme of a style as the frame applies it.
ColourScheme ColourSchemeOf(int32_t command);

}  // namespace dw::shell
