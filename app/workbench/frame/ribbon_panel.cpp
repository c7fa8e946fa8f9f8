// A ribbon panel whose every size leaves room for its caption.
#include "app/workbench/frame/ribbon_panel.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/ribbon/art.h>

namespace {
// The art draws the caption inside the panel's border with a few pixels on each side; these
// cover the widest of the toolkit's art providers.
constexpr int kCaptionMargins = 2 * 6;
}  // namespace

CCaptionedRibbonPanel::CCaptionedRibbonPanel(wxRibbonPage* parent, const wxString& caption, const wxBitmap& icon)
    : wxRibbonPanel(parent, wxID_ANY, caption, icon, wxDefaultPosition, wxDefaultSize, wxRIBBON_PANEL_DEFAULT_STYLE) {}

int CCaptionedRibbonPanel::GetCaptionWidth() const {
  const wxString caption = GetLabel();
  if (caption.empty()) return 0;
  wxClientDC dc(const_cast<CCaptionedRibbonPanel*>(this));
  wxRibbonArtProvider* art = GetArtProvider();
  if (art) dc.SetFont(art->GetFont(wxRIBBON_ART_PANEL_LABEL_FONT));
  return dc.GetTextExtent(caption).GetWidth() + kCaptionMargins;
}

wxSize CCaptionedRibbonPanel::Widened(wxSize size) const {
  if (size.IsFullySpecified()) size.SetWidth(std::max(size.GetWidth(), GetCaptionWidth()));
  return size;
}

wxSize CCaptionedRibbonPanel::GetMinSize() const { return Widened(wxRibbonPanel::GetMinSize()); }

wxSize CCaptionedRibbonPanel::GetBestSizeForParentSize(const wxSize& parentSize) const {
  return Widened(wxRibbonPanel::GetBestSizeForParentSize(parentSize));
}

wxSize CCaptionedRibbonPanel::DoGetBestSize() const { return Widened(wxRibbonPanel::DoGetBestSize()); }

wxSize CCaptionedRibbonPanel::DoGetNextSmallerSize(wxOrientation direction, wxSize relative_to) const {
  // A size the caption does not fit is no smaller step: the buttons shrink no further.
  const wxSize smaller = wxRibbonPanel::DoGetNextSmallerSize(direction, relative_to);
  const wxSize widened = Widened(smaller);
  if ((direction & wxHORIZONTAL) && widened.GetWidth() >= relative_to.GetWidth() &&
      widened.GetHeight() >= relative_to.GetHeight()) {
    return relative_to;
  }
  return widened;
}

wxSize CCaptionedRibbonPanel::DoGetNextLargerSize(wxOrientation direction, wxSize relative_to) const {
  return Widened(wxRibbonPanel::DoGetNextLargerSize(direction, relative_to));
}
