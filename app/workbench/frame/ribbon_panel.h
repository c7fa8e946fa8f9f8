#pragma once
// A ribbon panel whose every size leaves room for its caption. The toolkit's panel sizes itself
// from its buttons alone, so a panel of two short buttons under a long caption draws the caption
// cut ("Clipboa"); the ribbon page then lays out panels of the widened sizes, shrinking their
// buttons (large, medium, small) and then folding the largest panels into one button each (its
// icon over its caption, its buttons dropping down) until the page fits its window: on a narrow
// screen every panel stays in reach without scrolling.
#include <wx/bitmap.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

class CCaptionedRibbonPanel : public wxRibbonPanel {
 public:
  // `icon` stands for the panel when it is folded.
  CCaptionedRibbonPanel(wxRibbonPage* parent, const wxString& caption, const wxBitmap& icon);

  // The width the caption needs, with the art's margins on both sides.
  int GetCaptionWidth() const;

  wxSize GetMinSize() const override;
  wxSize GetBestSizeForParentSize(const wxSize& parentSize) const override;

 protected:
  wxSize DoGetBestSize() const override;
  wxSize DoGetNextSmallerSize(wxOrientation direction, wxSize relative_to) const override;
  wxSize DoGetNextLargerSize(wxOrientation direction, wxSize relative_to) const override;

 private:
  wxSize Widened(wxSize size) const;
};
