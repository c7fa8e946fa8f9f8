// The preview's zoom commands, the toolbar button size and the Inquiry command's mail link.
#include "layouter/model/preview_commands.h"

#include <cmath>

#include "sectionview/profile_view_model.h"
#include "platform/text/codepage.h"

namespace dw::layouter {

// Maps preview commands to zoom factors and model calls, and builds the texts of the mail link.
// PresetZoom is the one table of magnifications; its 0 for other commands lets ApplyPreviewCommand
// and IsPresetChecked tell presets from the rest. SupportMailUri assembles the link from parts
// encoded by PercentEncode.
double PresetZoom(int32_t command) {
  switch (command) {
    case ID_VIEW_ZOOM100: return 1;
    case ID_VIEW_ZOOM200: return 2;
    case ID_VIEW_ZOOM400: return 4;
    case ID_VIEW_ZOOM800: return 8;
    case ID_VIEW_ZOOM50: return 0.5;
    case ID_VIEW_ZOOM25: return 0.25;
    default: return 0;
  }
}

bool ApplyPreviewCommand(outputs::CProfileViewModel& model, int32_t command) {
  switch (command) {
    // In and out are not inverse steps: from 1, zooming in and then out gives 1.5 x 0.75 = 1.125.
    case ID_VIEW_ZOOMIN: model.SetZoom(model.GetZoom() * 1.5); model.Render(true); return true;
    case ID_VIEW_ZOOMOUT: model.SetZoom(model.GetZoom() * 0.75); model.Render(true); return true;
    case ID_VIEW_ZOOMFIT: model.ZoomToFit(); return true;
    case ID_VIEW_PAN: model.OnPanCommand(); return true;
    case ID_VIEW_ZOOMWINDOW: model.OnZoomWindowCommand(); return true;
    case ID_VIEW_AXIS: model.SetShowAxis(!model.GetShowAxis()); model.Render(true); return true;
    case ID_VIEW_FRAME: model.SetShowPaperFrame(!model.GetShowPaperFrame()); model.Render(true); return true;
    default: break;
  }
  if (const double preset = PresetZoom(command); preset > 0) {
    model.SetZoom(preset);
    model.Render(true);
    return true;
  }
  // ID_VIEW_UPDATE also ends here, so the caller has to handle it.
  return false;
}

bool IsPresetChecked(double zoom, int32_t command) {
  const double preset = PresetZoom(command);
  // Without the test for a preset, a zoom close to 0 would match every other command.
  return preset > 0 && std::fabs(zoom - preset) <= outputs::kProfileZoomTolerance;
}

ButtonSize ToolbarButtonSize(double scale) {
  if (scale <= 0) scale = 1;
  // Fractions are cut off: at scale 1.5 the size is 26 by 32. A scale of zero or less was replaced
  // by 1, which avoids a division by zero.
  return {static_cast<int32_t>(40 / scale), static_cast<int32_t>(48 / scale)};
}

std::wstring PercentEncode(const std::wstring& text) {
  static const char kHex[] = "0123456789ABCDEF";
  const std::string bytes = platform::text::ToUtf8(text);
  std::wstring out;
  // The bytes are taken as unsigned so that those above 127 give valid indexes into the hex
  // digits; "é" becomes %C3%A9 and a space %20.
  for (unsigned char c : bytes) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<wchar_t>(c);
    } else {
      out += L'%';
      out += static_cast<wchar_t>(kHex[c >> 4]);
      out += static_cast<wchar_t>(kHex[c & 15]);
    }
  }
  return out;
}

std::wstring SupportMailUri(const std::wstring& address, const std::wstring& subject,
                            const std::vector<std::wstring>& bodyLines) {
  std::wstring body;
  for (size_t i = 0; i < bodyLines.size(); ++i) {
    // Line ends go between lines only, and the encoding below turns each into %0D%0A.
    if (i) body += L"\r\n";
    body += bodyLines[i];
  }
  // The address keeps its "@"; everything else that a mail link reserves is encoded.
  std::wstring to;
  // Only the last "@" stays as the separator: "a@b@c" becomes "a%40b@c".
  const size_t at = address.rfind(L'@');
  if (at == std::wstring::npos) to = PercentEncode(address);
  else to = PercentEncode(address.substr(0, at)) + L"@" + PercentEncode(address.substr(at + 1));
  return L"mailto:" + to + L"?subject=" + PercentEncode(subject) + L"&body=" + PercentEncode(body);
}

}  // namespace dw::layouter
