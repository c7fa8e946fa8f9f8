/*
 * Draws and manages controls whose colours are chosen by the program or the person: a list with
 * colour swatches, a titled box, a coloured label, a colour combo box and a flat button. Each
 * keeps its colours as COLORREF values and converts them to toolkit colours when it applies or
 * paints them. The list and the label push their whole state to the toolkit through one apply
 * method after a change, while the box and the button read their fields at paint time. In the
 * list, a click travels from the inner rows window to the colour dialog, then to the stored row
 * colour and a notice to the parent.
 */
#include "widgets/controls/color_controls.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "widgets/app/wx_text.h"

namespace {

using dw::FromWxColour;
using dw::ToWxColour;

dw::COLORREF System(wxSystemColour which) { return FromWxColour(wxSystemSettings::GetColour(which)); }

// Paints a black-framed sample on white. A 28 by 16 bitmap gets a 22 by 12 rectangle at (3, 2),
// which leaves a white margin on each side.
wxBitmap Swatch(dw::COLORREF color, int w, int h) {
  wxBitmap bitmap(w, h, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(ToWxColour(color)));
  dc.DrawRectangle(3, 2, w - 6, h - 4);
  // The bitmap is released from the drawing context before it is returned, because a bitmap still
  // selected there must not be used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

// --- CColorListCtrl ---------------------------------------------------------------------------

wxWindow* CColorListCtrl::RowsWindow() const {
  // The generic list has a header child, recognised by its window name, and a child holding the
  // rows. Where the list has no such children, the control itself serves as the rows window.
  for (wxWindow* child : GetChildren()) {
    if (child->GetName() != "wxlistctrlcolumntitles") return child;
  }
  return const_cast<CColorListCtrl*>(this);
}

CColorListCtrl::CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_SINGLE_SEL), m_swatches(28, 16, false) {
  // SetImageList does not take ownership, so the list keeps using this member; ApplyColors changes
  // its contents and never replaces it.
  SetImageList(&m_swatches, wxIMAGE_LIST_SMALL);
  // The rows live in an inner window of the toolkit's list: clicks arrive there.
  RowsWindow()->Bind(wxEVT_LEFT_DOWN, &CColorListCtrl::OnLeftDown, this);
}

void CColorListCtrl::SetBkColorMode(int32_t mode) {
  m_mode = mode;
  ApplyColors();
}

void CColorListCtrl::SetBkColor(dw::COLORREF c) {
  m_bandB = c;
  ApplyColors();
}

void CColorListCtrl::SetTextColor(dw::COLORREF c) {
  m_text = c;
  ApplyColors();
}

void CColorListCtrl::SetColorColumn(int32_t column) {
  m_colorColumn = column;
  ApplyColors();
}

void CColorListCtrl::SetColumnColor(int32_t row, dw::COLORREF c) {
  // The colour is stored by row number, whether or not the row exists yet; it becomes visible once
  // ApplyColors runs with that row present.
  m_rowColors.Set(row, c);
  ApplyColors();
}

// Colours are attached to the rows that exist at the time of the call, so rows added later show
// theirs only after another call.
void CColorListCtrl::ApplyColors() {
  const int rows = GetItemCount();
  if (m_mode == dw::BKCOLOR_SINGLE) SetBackgroundColour(ToWxColour(m_bandB));
  // The images are rebuilt from nothing, which keeps the list from growing with each change; as
  // the indices start again at 0, the loop has to assign each row's image anew.
  m_swatches.RemoveAll();
  for (int row = 0; row < rows; ++row) {
    // Rows take their band colour; banded columns are shown by their first column's band,
    // since the toolkit's list colours whole rows.
    if (const auto band = dw::BandColor(m_mode, row, 0, m_bandA, m_bandB)) SetItemBackgroundColour(row, ToWxColour(*band));
    SetItemTextColour(row, ToWxColour(m_text));
    // An unset column (negative) or one not inserted yet gets no swatches, but the row colours
    // stay stored.
    if (m_colorColumn >= 0 && m_colorColumn < GetColumnCount()) {
      const int image = m_swatches.Add(Swatch(m_rowColors.Get(row), 28, 16));
      SetItemColumnImage(row, m_colorColumn, image);
    }
  }
  Refresh();
}

std::optional<dw::COLORREF> CColorListCtrl::ChooseColor(dw::COLORREF current) {
  wxColourData data;
  data.SetColour(ToWxColour(current));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return FromWxColour(dialog.GetColourData().GetColour());
}

// Takes a point in the control's own client coordinates and opens the colour dialog when it lies
// in the colour column of an existing row.
void CColorListCtrl::ClickAt(const wxPoint& point) {
  if (m_colorColumn < 0) return;
  // The toolkit's hit test counts from the rows' window, below the header, and finds rows
  // only: the column comes from the column widths.
  int flags = 0;
  const wxPoint inRows = RowsWindow()->ScreenToClient(ClientToScreen(point));
  const long row = HitTest(inRows, flags);
  int x = inRows.x + GetScrollPos(wxHORIZONTAL);
  long column = -1;
  for (int c = 0; c < GetColumnCount(); ++c) {
    const int w = GetColumnWidth(c);
    // x is reduced by each width passed. With widths 100 and 60, x = 130 misses column 0, becomes
    // 30 and falls in column 1; beyond the last column the result stays -1.
    if (x >= 0 && x < w) {
      column = c;
      break;
    }
    x -= w;
  }
  if (row < 0 || column != m_colorColumn) return;
  const dw::COLORREF old = m_rowColors.Get(static_cast<int32_t>(row));
  const auto chosen = ChooseColor(old);
  // A cancelled dialog or an unchanged colour sends no notice.
  if (!chosen || *chosen == old) return;
  // Stored before the notice goes out, so a handler that asks for the row's colour gets the new
  // one.
  m_rowColors.Set(static_cast<int32_t>(row), *chosen);
  CColorListEvent notice(DW_EVT_COLORLIST_CHANGED, GetId());
  notice.SetEventObject(this);
  notice.item = static_cast<int32_t>(row);
  notice.subItem = m_colorColumn;
  notice.newColor = *chosen;
  notice.oldColor = old;
  notice.actionPoint = point;
  // ProcessEvent runs the parent's handler at once; the swatches are redrawn after it returns.
  if (wxWindow* parent = GetParent()) parent->GetEventHandler()->ProcessEvent(notice);
  ApplyColors();
}

void CColorListCtrl::OnLeftDown(wxMouseEvent& event) {
  // Skipping lets the toolkit's list handle the click too, so row selection keeps working.
  event.Skip();
  // The event's position counts from the rows window, whereas ClickAt expects the control's
  // coordinates.
  ClickAt(ScreenToClient(RowsWindow()->ClientToScreen(event.GetPosition())));
}

// --- XRCGroupBox ------------------------------------------------------------------------------

XRCGroupBox::XRCGroupBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE) {
  // The parent's font, or the default GUI font; 12 when neither tells its height.
  wxFont font = parent ? parent->GetFont() : wxNullFont;
  if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  SetFont(font);
  // Measured after SetFont, so the height belongs to the font just chosen.
  const int height = font.IsOk() ? GetCharHeight() : 0;
  m_fontHeight = height > 0 ? height : 12;
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawItem(dc);
  });
}

void XRCGroupBox::SetTitle(const std::wstring& title) {
  m_title = title;
  Refresh();
}
void XRCGroupBox::SetColorBorder(dw::COLORREF c) {
  m_border = c;
  Refresh();
}
void XRCGroupBox::SetColorTitle(dw::COLORREF c) {
  m_titleColor = c;
  Refresh();
}
void XRCGroupBox::SetMaxTitleHeight(int32_t h) {
  m_maxTitleHeight = h;
  Refresh();
}

void XRCGroupBox::DrawItem(wxDC& dc) {
  const wxSize size = GetClientSize();
  dc.SetPen(wxPen(ToWxColour(m_border)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, 0, size.x, size.y);
  const int band = GetTitleBandHeight();
  // The title band is filled with the border colour over the frame drawn before, so frame and band
  // look like one piece.
  dc.SetBrush(wxBrush(ToWxColour(m_border)));
  dc.DrawRectangle(0, 0, size.x, band);
  if (!m_title.empty()) {
    dc.SetFont(GetFont());
    dc.SetTextForeground(ToWxColour(m_titleColor));
    dc.SetTextBackground(ToWxColour(m_border));
    const wxSize text = dc.GetTextExtent(dw::ToWx(m_title));
    // The title starts 4 pixels from the left and is centred in the band: a 20 pixel band with 14
    // pixel text puts it at y = 3.
    dc.DrawText(dw::ToWx(m_title), 4, (band - text.y) / 2);
  }
}

// --- CColorStatic -----------------------------------------------------------------------------

CColorStatic::CColorStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size)
    : wxStaticText(parent, id, label, pos, size), m_fore(System(wxSYS_COLOUR_BTNTEXT)), m_back(System(wxSYS_COLOUR_BTNFACE)) {
  ApplyStyle();
}

CColorStatic::CColorStatic(wxWindow* parent, wxWindowID id, const wxString& label, dw::COLORREF fore, dw::COLORREF back)
    : wxStaticText(parent, id, label), m_fore(fore), m_back(back) {
  ApplyStyle();
}

void CColorStatic::SetForeColor(dw::COLORREF c) {
  m_fore = c;
  ApplyStyle();
}
void CColorStatic::SetBackColor(dw::COLORREF c) {
  m_back = c;
  ApplyStyle();
}
void CColorStatic::SetFontname(const std::wstring& name) {
  // Longer face names are cut to 32 characters.
  m_fontName = name.substr(0, 32);
  ApplyStyle();
}
void CColorStatic::SetFontpointsize(int32_t points) {
  m_pointSize = points;
  ApplyStyle();
}
void CColorStatic::SetFontWeight(int32_t weight) {
  m_weight = weight;
  ApplyStyle();
}

// The font is built afresh from the parent's font each time, and only the set attributes are laid
// over it. Going back to an empty name, or to a size or weight of 0, therefore restores the
// parent's value.
void CColorStatic::ApplyStyle() {
  SetForegroundColour(ToWxColour(m_fore));
  SetBackgroundColour(ToWxColour(m_back));
  wxFont font = GetParent() ? GetParent()->GetFont() : GetFont();
  if (!m_fontName.empty()) font.SetFaceName(dw::ToWx(m_fontName));
  if (m_pointSize > 0) font.SetPointSize(m_pointSize);
  if (m_weight > 0) font.SetNumericWeight(m_weight);
  SetFont(font);
  Refresh();
}

// --- CColorComboBox ---------------------------------------------------------------------------

CColorComboBox::CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, wxCB_READONLY) {}

int32_t CColorComboBox::AddColor(const std::wstring& name, dw::COLORREF color) {
  const int index = Append(dw::ToWx(name));
  if (index < 0) return index;  // the combo box's own error code
  // The colour itself is stored in the pointer-sized client data, not the address of one, so
  // nothing has to be freed and the value must never be dereferenced. Black (0) is stored as a
  // null pointer and is still a valid colour.
  SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(static_cast<uintptr_t>(color)));
  return index;
}

bool CColorComboBox::GetSelectColor(dw::COLORREF& color) const {
  const int sel = GetSelection();
  // With nothing selected the caller's colour stays untouched.
  if (sel < 0) return false;
  color = static_cast<dw::COLORREF>(reinterpret_cast<uintptr_t>(GetClientData(static_cast<unsigned>(sel))));
  return true;
}

bool CColorComboBox::GetSelectColorname(std::wstring& name) const {
  const int sel = GetSelection();
  if (sel < 0) return false;
  name = dw::FromWx(GetString(static_cast<unsigned>(sel)));
  return true;
}

// Selects the first entry with this colour; if several names share it, the later ones are not
// reached, and an unknown colour leaves the selection as it is.
void CColorComboBox::SetSelectColor(dw::COLORREF color) {
  for (unsigned i = 0; i < GetCount(); ++i) {
    if (static_cast<dw::COLORREF>(reinterpret_cast<uintptr_t>(GetClientData(i))) == color) {
      SetSelection(static_cast<int>(i));
      return;
    }
  }
}

void CColorComboBox::SetSelectColorname(const std::wstring& name) {
  for (unsigned i = 0; i < GetCount(); ++i) {
    // The comparison is exact, letter case included; an unknown name changes nothing.
    if (dw::FromWx(GetString(i)) == name) {
      SetSelection(static_cast<int>(i));
      return;
    }
  }
}

void CColorComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // A negative item means there is no entry to draw, and GetClientData and GetString need a valid
  // index.
  if (item < 0) return;
  const bool enabled = IsEnabled();
  wxColour text = (flags & wxODCB_PAINTING_SELECTED) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                                     : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  wxColour swatch = ToWxColour(static_cast<dw::COLORREF>(reinterpret_cast<uintptr_t>(GetClientData(static_cast<unsigned>(item)))));
  // A disabled box shows text and swatch in the same system colour, so the entry's own colour is
  // hidden.
  if (!enabled) text = swatch = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTIONTEXT);
  const int quarter = rect.width / 4;
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(swatch));
  // The swatch takes the left quarter of the row. For a width of 100 the quarter is 25: the swatch
  // runs from 2 to 25 and the text starts at 27.
  dc.DrawRectangle(rect.x + 2, rect.y + 2, quarter - 2, rect.height - 4);
  dc.SetTextForeground(text);
  dc.DrawText(GetString(static_cast<unsigned>(item)), rect.x + quarter + 2,
              rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

wxCoord CColorComboBox::OnMeasureItem(size_t) const { return GetCharHeight() + 6; }

// --- CFlatButton ------------------------------------------------------------------------------

CFlatButton::CFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE) {
  SetLabel(label);
  SetDefaultColor();
  // wxAutoBufferedPaintDC requires this background style; DrawItem therefore has to fill the whole
  // area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    DrawItem(dc);
  });
  // Entering with a mouse button held down, as in a drag from elsewhere, does not raise the
  // button.
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& e) { SetHover(!e.ButtonIsDown(wxMOUSE_BTN_ANY)); });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetHover(false); });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    if (e.ButtonIsDown(wxMOUSE_BTN_ANY)) SetHover(false);
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
    m_bPressed = true;
    // With the mouse captured, the release arrives here even when the pointer has left the button.
    CaptureMouse();
    Refresh();
  });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    // The capture may already be gone, and releasing one that is not held is an error in the
    // toolkit.
    if (HasCapture()) ReleaseMouse();
    const bool inside = GetClientRect().Contains(e.GetPosition());
    // The pressed state ends before the click is sent, so a handler that opens a dialog does not
    // start with the button marked as pressed.
    m_bPressed = false;
    Refresh();
    // Moving off the button before letting go cancels the click.
    if (inside) {
      wxCommandEvent click(wxEVT_BUTTON, GetId());
      click.SetEventObject(this);
      ProcessWindowEvent(click);
    }
  });
  // The toolkit demands this handler from a window that captures the mouse; no release event
  // follows a lost capture, so the pressed state is ended here.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_bPressed = false; });
}

void CFlatButton::SetDefaultColor() {
  m_hilight = System(wxSYS_COLOUR_BTNHIGHLIGHT);
  m_shadow = System(wxSYS_COLOUR_BTNSHADOW);
  m_face = System(wxSYS_COLOUR_BTNFACE);
  m_textColor = System(wxSYS_COLOUR_BTNTEXT);
  m_customHilight = m_customShadow = m_customFace = m_customText = false;
}

void CFlatButton::SetCustumColorHilight(int64_t color) {
  // -1 means back to the system colour. The 64-bit parameter keeps it apart from the 32-bit colour
  // values, which are never negative. The same rule holds for the three setters below.
  m_customHilight = color != -1;
  m_hilight = m_customHilight ? static_cast<dw::COLORREF>(color) : System(wxSYS_COLOUR_BTNHIGHLIGHT);
}
void CFlatButton::SetCustumColorShadow(int64_t color) {
  m_customShadow = color != -1;
  m_shadow = m_customShadow ? static_cast<dw::COLORREF>(color) : System(wxSYS_COLOUR_BTNSHADOW);
}
void CFlatButton::SetCustumColorFace(int64_t color) {
  m_customFace = color != -1;
  m_face = m_customFace ? static_cast<dw::COLORREF>(color) : System(wxSYS_COLOUR_BTNFACE);
}
void CFlatButton::SetCustumColorText(int64_t color) {
  m_customText = color != -1;
  m_textColor = m_customText ? static_cast<dw::COLORREF>(color) : System(wxSYS_COLOUR_BTNTEXT);
}

void CFlatButton::SetFlat(bool flat) {
  m_bFlat = flat;
  // The margin enters the icon size, so ResizeToIcon must follow. A 16 by 16 icon gives a 21 by 21
  // button when flat (16 + 2 * 2 + 1) and 27 by 27 otherwise (16 + 2 * 5 + 1).
  m_margin = flat ? 2 : 5;
  ResizeToIcon();
  Refresh();
}

void CFlatButton::SetIconWithSize(const wxIcon& icon, const wxSize& size) {
  m_icon = icon;
  m_iconSize = size;
  ResizeToIcon();
  Refresh();
}

void CFlatButton::ResizeToIcon() {
  // Without an icon the size given by the caller or the layout is kept.
  if (!m_icon.IsOk()) return;
  const wxSize s(m_iconSize.x + 2 * m_margin + 1, m_iconSize.y + 2 * m_margin + 1);
  SetMinSize(s);
  SetSize(s);
}

wxSize CFlatButton::DoGetBestSize() const {
  // Has to stay the same formula as in ResizeToIcon, or a layout would ask for another size than
  // the one set there.
  if (m_icon.IsOk()) return wxSize(m_iconSize.x + 2 * m_margin + 1, m_iconSize.y + 2 * m_margin + 1);
  const wxSize text = GetTextExtent(GetLabel());
  return wxSize(text.x + 12, text.y + 8);
}

void CFlatButton::SetHover(bool hover) {
  // Motion events arrive in quick succession; repainting only on a real change avoids needless
  // drawing.
  if (hover == m_bHover) return;
  m_bHover = hover;
  Refresh();
}

void CFlatButton::DrawItem(wxDC& dc) {
  const wxRect r = GetClientRect();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(ToWxColour(m_face)));
  dc.DrawRectangle(r);
  // Sunken while pressed, raised while the mouse is over it, flat otherwise.
  if (m_bPressed || m_bHover || !m_bFlat) {
    // Light from the top left makes the button look raised; exchanging the two colours while it is
    // pressed makes it look sunken.
    const wxColour topLeft = ToWxColour(m_bPressed ? m_shadow : m_hilight);
    const wxColour bottomRight = ToWxColour(m_bPressed ? m_hilight : m_shadow);
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft(), r.GetBottom());
  }
  if (m_icon.IsOk()) {
    wxBitmap bitmap(m_icon);
    if (!IsEnabled()) bitmap = bitmap.ConvertToDisabled();
    // Centred by the size passed with the icon, not by the bitmap's own: a 16 pixel wide icon in a
    // 21 pixel wide button starts at x = 2.
    dc.DrawBitmap(bitmap, (r.width - m_iconSize.x) / 2, (r.height - m_iconSize.y) / 2, true);
  }
  if (m_bDrawText && !GetLabel().empty()) {
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? ToWxColour(m_textColor) : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    const wxSize t = dc.GetTextExtent(GetLabel());
    dc.DrawText(GetLabel(), (r.width - t.x) / 2, (r.height - t.y) / 2);
  }
  if (m_bDrawFocus && HasFocus()) {
    dc.SetPen(wxPen(ToWxColour(m_textColor), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The dotted focus frame lies 2 pixels inside the edge, clear of the edge lines, and is drawn
    // last so that icon and text do not cover it.
    dc.DrawRectangle(wxRect(r).Deflate(2));
  }
}
