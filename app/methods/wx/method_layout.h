#pragma once
// Layout pieces the method dialogs share: label, control and unit in three columns; the fitting
// of a dialog to its sizer with a least width; a read-only value text; the method name label.
#include <algorithm>

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/wx/dialog_texts.h"

namespace dw::methods {

// Label, control and unit in three columns; the controls take the width the dialog gains.
inline wxFlexGridSizer* FieldGrid() {
  auto* grid = new wxFlexGridSizer(3, 4, 6);
  grid->AddGrowableCol(1, 1);
  return grid;
}

inline void AddField(wxFlexGridSizer* grid, wxWindow* parent, const wxString& label, wxWindow* control,
                     const wxString& unit = {}) {
  grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(control, 1, wxEXPAND);
  grid->Add(new wxStaticText(parent, wxID_ANY, unit), 0, wxALIGN_CENTER_VERTICAL);
}

// A value of a read-only set text: a static text wide enough for "%f" values.
inline wxStaticText* SetValueText(wxWindow* parent, int id) {
  return new wxStaticText(parent, id, L"", wxDefaultPosition, wxSize(110, -1), wxST_NO_AUTORESIZE);
}

inline wxString MethodNameLabel() {
  return dw::dialogs::DialogText(L"流量計算方法名", L"Flow calculation method name");
}

}  // namespace dw::methods
