#pragma once
// Notifications that dwwidgets controls send to their parent window. They stand for the
// private window messages of the controls: 0x401 from the colour list when the person has
// picked a new colour, 0x410 from the combo box with history when the browse item was chosen.
#include <cstdint>

#include <wx/event.h>

enum : uint32_t {
  WM_XR_COLORLIST_CHANGED = 0x401,
  WM_XR_COMBO_BROWSE = 0x410,
};

// The combo box with history: its browse item was chosen. Event object: the combo box.
wxDECLARE_EVENT(DW_EVT_COMBO_BROWSE, wxCommandEvent);

// The colour list: the person picked a new colour for a row. Its id is the list's id.
class CColorListEvent : public wxCommandEvent {
 public:
  CColorListEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
  wxEvent* Clone() const override { return new CColorListEvent(*this); }

  int32_t item = 0;         // the row
  int32_t subItem = 0;      // the colour column
  uint32_t newColor = 0;    // 0x00BBGGRR
  uint32_t oldColor = 0;
  wxPoint actionPoint;      // where the click was, in the list's client coordinates
};
wxDECLARE_EVENT(DW_EVT_COLORLIST_CHANGED, CColorListEvent);
