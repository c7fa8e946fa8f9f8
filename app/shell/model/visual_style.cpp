// The main frame's visual styles: the ribbon art and colour scheme each maps to.
#include "app/shell/model/visual_style.h"

namespace dw::shell {

// Maps a style command to its ribbon settings and to a list of named colours. ColourSchemeOf is
// the entry for colours: it sends the Windows 7 style through its own manager class, which calls
// BaseColourScheme and then ApplyWindows7ColourFix, and takes the base scheme directly for other
// commands. No state is kept, so each call builds a new scheme.
VisualStyle VisualStyleOf(int32_t command) {
  switch (command) {
    case 33014: return {command, RibbonArt::Default, true, false};
    case 33015: return {command, RibbonArt::Msw, false, false};
    case 33016: return {command, RibbonArt::Msw, true, false};
    case 33017: return {command, RibbonArt::Msw, false, true};
    case 33018: return {command, RibbonArt::Aui, false, true};
    case 33019: return {command, RibbonArt::Aui, false, true};
    case 33020:
    case 33021:
    case 33022:
    case 33023: return {command, RibbonArt::Default, false, true};
    case 33024: return {command, RibbonArt::Msw, true, true};
    default: return {0, RibbonArt::Default, false, true};
  }
}

namespace {

// The base scheme and the colour fix share this constant. The fix finds its entry by this value,
// so the two must stay equal.
constexpr COLORREF kWindows7CaptionText = RGB(115, 131, 153);
constexpr COLORREF kCorrectedCaptionText = RGB(58, 49, 44);

}  // namespace

ColourScheme BaseColourScheme(int32_t command) {
  // The primary colour of each Office 2007 scheme and of the others; the text colours follow.
  COLORREF primary = RGB(194, 216, 240);  // blue
  switch (command) {
    case 33014: primary = RGB(240, 240, 240); break;
    case 33015: primary = RGB(236, 233, 216); break;
    case 33016: primary = RGB(212, 208, 200); break;
    case 33017: primary = RGB(196, 218, 250); break;
    case 33018: primary = RGB(238, 237, 229); break;
    case 33019: primary = RGB(233, 236, 250); break;
    case 33021: primary = RGB(83, 83, 83); break;
    case 33022: primary = RGB(208, 212, 221); break;
    case 33023: primary = RGB(202, 222, 232); break;
    case 33024: primary = RGB(223, 233, 245); break;
    // 33020 and unknown commands keep the blue set above.
    default: break;
  }
  ColourScheme scheme = {
      {L"primary", primary},
      {L"panel", RGB(250, 250, 250)},
      {L"text", RGB(0, 0, 0)},
      {L"highlight", RGB(255, 226, 148)},
  };
  if (command == kWindows7VisualStyle) {
    scheme.push_back({L"caption text", kWindows7CaptionText});
    scheme.push_back({L"border", RGB(182, 186, 191)});
  } else {
    scheme.push_back({L"caption text", RGB(21, 66, 139)});
    scheme.push_back({L"border", RGB(141, 178, 227)});
  }
  return scheme;
}

void ApplyWindows7ColourFix(ColourScheme& scheme) {
  for (ColourEntry& entry : scheme) {
    // Matches by colour, not by name, so any entry holding RGB(115,131,153) changes. A second run
    // finds nothing left to replace.
    if (entry.colour == kWindows7CaptionText) entry.colour = kCorrectedCaptionText;
  }
}

ColourScheme ColourSchemeOf(int32_t command) {
  // The manager must build on BaseColourScheme; calling back into this function for the same
  // command would never end.
  if (command == kWindows7VisualStyle) return ZUVisualStyleWindows7::OnUpdateSystemColors();
  return BaseColourScheme(command);
}

}  // namespace dw::shell
