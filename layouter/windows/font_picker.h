#pragma once
// The font picker of the font columns: the toolkit's font dialog cannot be limited to
// fixed-width faces, so this one lists the faces wxFontEnumerator reports as fixed-width, with
// the size in points and the four styles. It opens on a CFontPick and hands one back on OK.
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include "layouter/model/font_columns.h"

namespace dw::layouter {

class CDlgFixedFontPicker : public wxDialog {
 public:
  CDlgFixedFontPicker(wxWindow* parent, const CFontPick& initial);
  // The face, size and styles shown (the initial face stays when none is selected).
  CFontPick Pick() const;
  wxListBox* Faces() const { return m_faces; }
  wxSpinCtrlDouble* Size() const { return m_size; }

 private:
  CFontPick m_initial;
  wxListBox* m_faces = nullptr;
  wxSpinCtrlDouble* m_size = nullptr;
  wxCheckBox* m_bold = nullptr;
  wxCheckBox* m_italic = nullptr;
  wxCheckBox* m_underline = nullptr;
  wxCheckBox* m_strikeOut = nullptr;
};

// Opens the picker on initial; true with pick filled on OK.
bool PickFixedFont(wxWindow* parent, const CFontPick& initial, CFontPick& pick);

}  // namespace dw::layouter
