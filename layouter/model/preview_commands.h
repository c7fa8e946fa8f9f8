#pragma once
// The preview's zoom commands over the section view's zoom and pan model, and the rules of the
// dialog bases that need no window: the toolbar button size at a display scale and the mail
// link of the Inquiry command.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::outputs {
class CProfileViewModel;
}

namespace dw::layouter {

enum PreviewCommand : int32_t {
  ID_VIEW_ZOOMIN = 32811,
  ID_VIEW_ZOOMOUT = 32812,
  ID_VIEW_ZOOMFIT = 32813,
  ID_VIEW_ZOOM100 = 32814,
  ID_VIEW_ZOOM200 = 32815,
  ID_VIEW_ZOOM400 = 32816,
  ID_VIEW_AXIS = 32817,
  ID_VIEW_FRAME = 32818,
  ID_VIEW_UPDATE = 32819,
  ID_VIEW_PAN = 32837,
  ID_VIEW_ZOOM800 = 32838,
  ID_VIEW_ZOOM50 = 32839,
  ID_VIEW_ZOOM25 = 32840,
  ID_VIEW_ZOOMWINDOW = 32866,
};

// The magnification a preset command sets; 0 for any other command.
double PresetZoom(int32_t command);
// Carries out a zoom command on the model (Zoom In x1.5, Zoom Out x0.75, Fit, the presets, Pan,
// Zoom Window, Axis, Frame); false for a command that is not one of them.
bool ApplyPreviewCommand(outputs::CProfileViewModel& model, int32_t command);
// A preset's item is checked when the zoom equals its value within 1e-5.
bool IsPresetChecked(double zoom, int32_t command);

// The toolbar buttons of a dialog at a display scale (DPI / 96): 40 / scale by 48 / scale.
struct ButtonSize {
  int32_t width;
  int32_t height;
};
ButtonSize ToolbarButtonSize(double scale);

// The support mail link "mailto:<address>?subject=...&body=...", every part percent-encoded
// as a mail link wants it (RFC 6068): the body's lines joined by an encoded line end.
std::wstring SupportMailUri(const std::wstring& address, const std::wstring& subject,
                            const std::vector<std::wstring>& bodyLines);
// Percent-encodes the text's UTF-8 bytes but for the unreserved characters.
std::wstring PercentEncode(const std::wstring& text);

}  // namespace dw::layouter
