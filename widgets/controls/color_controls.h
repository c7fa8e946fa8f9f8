#pragma once
// Controls that add colour to standard ones.
//
//   CColorListCtrl  a report list with banded rows and one colour column whose cells show a
//                   swatch the person changes by clicking (DW_EVT_COLORLIST_CHANGED).
//   XRCGroupBox     a titled group frame with a coloured title band.
//   CColorStatic    a label with its own colours and font.
//   CColorComboBox  a combo box of named colours with swatches.
//   CFlatButton     a flat button that shows its border while the mouse is over it.
#include <cstdint>
#include <optional>
#include <string>

#include <wx/control.h>
#include <wx/icon.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "widgets/controls/color_rules.h"
#include "widgets/controls/control_events.h"

namespace dw {
inline wxColour ToWxColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromWxColour(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }
}  // namespace dw

class CColorListCtrl : public wxListCtrl {
 public:
  CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

  int32_t GetBkColorMode() const { return m_mode; }
  void SetBkColorMode(int32_t mode);
  dw::COLORREF GetBkColor() const { return m_bandB; }
  void SetBkColor(dw::COLORREF c);
  dw::COLORREF GetTextColor() const { return m_text; }
  void SetTextColor(dw::COLORREF c);
  int32_t GetColorColumn() const { return m_colorColumn; }
  void SetColorColumn(int32_t column);
  dw::COLORREF GetDefaultColumnColor() const { return m_rowColors.GetDefault(); }
  void SetDefaultColumnColor(dw::COLORREF c) { m_rowColors.SetDefault(c); }
  dw::COLORREF GetColumnColor(int32_t row) const { return m_rowColors.Get(row); }
  void SetColumnColor(int32_t row, dw::COLORREF c);

  // Paints the rows and swatches again (after rows were added).
  void ApplyColors();
  // A click at a point of the list's client area (header included): on a cell of the colour
  // column it opens the colour chooser and, for a different colour, stores it and tells the
  // parent.
  void ClickAt(const wxPoint& point);

 protected:
  // The colour chooser; nothing when the person cancelled.
  virtual std::optional<dw::COLORREF> ChooseColor(dw::COLORREF current);

 private:
  void OnLeftDown(wxMouseEvent& event);
  // The window of the rows (the toolkit's list keeps its header apart).
  wxWindow* RowsWindow() const;

  int32_t m_mode = dw::BKCOLOR_NONE;
  dw::COLORREF m_bandA = 0xFFFFFF;
  dw::COLORREF m_bandB = 0xF7F7F7;
  dw::COLORREF m_text = 0;
  int32_t m_colorColumn = -1;
  dw::CRowColors m_rowColors;
  wxImageList m_swatches;
};

class XRCGroupBox : public wxPanel {
 public:
  XRCGroupBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

  const std::wstring& GetTitle() const { return m_title; }
  void SetTitle(const std::wstring& title);
  dw::COLORREF GetColorBorder() const { return m_border; }
  void SetColorBorder(dw::COLORREF c);
  dw::COLORREF GetColorTitle() const { return m_titleColor; }
  void SetColorTitle(dw::COLORREF c);
  int32_t GetMaxTitleHeight() const { return m_maxTitleHeight; }
  void SetMaxTitleHeight(int32_t h);
  // Height of the copied font (12 without one).
  int32_t GetFontHeight() const { return m_fontHeight; }
  int32_t GetTitleBandHeight() const { return dw::GroupBoxTitleHeight(m_fontHeight, m_maxTitleHeight); }

  void DrawItem(wxDC& dc);

 private:
  std::wstring m_title = L"XRCGroupBox";
  dw::COLORREF m_border = dw::RGB(0x47, 0x5B, 0x7E);
  dw::COLORREF m_titleColor = dw::RGB(255, 255, 255);
  int32_t m_maxTitleHeight = -1;
  int32_t m_fontHeight = 12;
};

class CColorStatic : public wxStaticText {
 public:
  CColorStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
  CColorStatic(wxWindow* parent, wxWindowID id, const wxString& label, dw::COLORREF fore, dw::COLORREF back);

  dw::COLORREF GetForeColor() const { return m_fore; }
  void SetForeColor(dw::COLORREF c);
  dw::COLORREF GetBackColor() const { return m_back; }
  void SetBackColor(dw::COLORREF c);
  const std::wstring& GetFontname() const { return m_fontName; }
  void SetFontname(const std::wstring& name);
  int32_t GetFontpointsize() const { return m_pointSize; }
  void SetFontpointsize(int32_t points);
  int32_t GetFontWeight() const { return m_weight; }
  void SetFontWeight(int32_t weight);

 private:
  // The parent's font with the set face (up to 32 characters), size and weight.
  void ApplyStyle();

  dw::COLORREF m_fore;
  dw::COLORREF m_back;
  std::wstring m_fontName;
  int32_t m_pointSize = 0;
  int32_t m_weight = 0;
};

class CColorComboBox : public wxOwnerDrawnComboBox {
 public:
  CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

  // The new item's index, or the combo box's error code (-1) when the name could not be added.
  int32_t AddColor(const std::wstring& name, dw::COLORREF color);
  bool GetSelectColor(dw::COLORREF& color) const;
  bool GetSelectColorname(std::wstring& name) const;
  // Selects the first item of that colour / that name (letter case counts).
  void SetSelectColor(dw::COLORREF color);
  void SetSelectColorname(const std::wstring& name);

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;
};

class CFlatButton : public wxControl {
 public:
  CFlatButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void SetFlat(bool flat);
  bool IsFlat() const { return m_bFlat; }
  void SetDrawFocus(bool on) { m_bDrawFocus = on; }
  bool IsDrawFocus() const { return m_bDrawFocus; }
  void SetDrawText(bool on) { m_bDrawText = on; }
  bool IsDrawText() const { return m_bDrawText; }
  bool IsHover() const { return m_bHover; }
  void SetDefaultColor();
  // -1 restores the system colour.
  void SetCustumColorHilight(int64_t color);
  void SetCustumColorShadow(int64_t color);
  void SetCustumColorFace(int64_t color);
  void SetCustumColorText(int64_t color);
  dw::COLORREF GetColorHilight() const { return m_hilight; }
  dw::COLORREF GetColorShadow() const { return m_shadow; }
  dw::COLORREF GetColorFace() const { return m_face; }
  dw::COLORREF GetColorText() const { return m_textColor; }
  // Sets the icon and makes the button the icon's size plus twice the margin plus one.
  void SetIconWithSize(const wxIcon& icon, const wxSize& size);

  void DrawItem(wxDC& dc);
  // The mouse came over the button or left it (and whether a button is held).
  void SetHover(bool hover);

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void ResizeToIcon();

  dw::COLORREF m_hilight, m_shadow, m_face, m_textColor;
  bool m_customHilight = false, m_customShadow = false, m_customFace = false, m_customText = false;
  bool m_bFlat = true;
  bool m_bHover = false;
  bool m_bPressed = false;
  bool m_bDrawFocus = false;
  bool m_bDrawText = true;
  wxIcon m_icon;
  wxSize m_iconSize;
  int32_t m_margin = 2;
};
