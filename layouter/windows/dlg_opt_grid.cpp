// The grids' column-options dialog: columns, decimals, fit to window and the read-only colour.
#include "layouter/windows/dlg_opt_grid.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>
#include <string>

#include "base/files/message_box.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/option_general.h"
#include "layouter/model/option_sheet_strings.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "grid/ug_window.h"
#include "base/text/number_text.h"
#include "widgets/controls/number_field.h"

namespace dw::layouter {

// Builds the dialog around a CGridOpt made from the caller's columns and carries the other options
// between members and controls. The constructor keeps the decimals and the fit choice twice, as
// working values and as the starting values that OnCancel compares against. OnInitDialog puts the
// working values into the controls, and ReadControls brings them back for both ways of closing.
// OnOK ends the dialog only once the decimals are accepted, while OnCancel reads without checking
// the range.
CDlgOptGrid::CDlgOptGrid(const XRCColumnUIList& columns, int32_t decimals, bool fitToWindow, bool osReadOnly,
                         wxWindow* parent)
    : CDlgGrid(985, parent),
      m_decimals(decimals),
      m_fitToWindow(fitToWindow),
      m_osReadOnly(osReadOnly),
      m_initialDecimals(decimals),
      m_initialFit(fitToWindow) {
  SetTitle(wxString(LoadLayouterString(IDS_OPT_GRID_SETTINGS)));
  auto grid = std::make_unique<CGridOpt>(columns);
  // The plain pointer is taken before the move below, which hands over ownership and leaves the
  // unique_ptr empty.
  m_grid = grid.get();
  dw::CUGWindow* gridWindow = AttachGrid(std::move(grid));
  auto* decimalsRow = new wxBoxSizer(wxHORIZONTAL);
  decimalsRow->Add(new wxStaticText(this, IDC_DECIMALS_LABEL, wxString(LoadLayouterString(IDS_OPT_COLUMN_DECIMALS))), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_decimalsEdit = new wxTextCtrl(this, IDC_DECIMALS, wxString(), wxDefaultPosition, FromDIP(wxSize(60, -1)));
  decimalsRow->Add(m_decimalsEdit, 0);
  m_fitBox = new wxCheckBox(this, IDC_FIT_TO_WINDOW, wxString(LoadLayouterString(IDS_OPT_FIT_TO_WINDOW)));
  m_osBox = new wxCheckBox(this, IDC_OS_READ_ONLY, wxString(LoadLayouterString(IDS_OPT_OS_READ_ONLY)));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(gridWindow, 1, wxEXPAND | wxALL, 10);
  top->Add(decimalsRow, 0, wxLEFT | wxRIGHT, 10);
  top->Add(m_fitBox, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(m_osBox, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(MakeOkCancelRow(this), 0, wxEXPAND | wxALL, 10);
  SetSizer(top);
  SetSize(FromDIP(wxSize(560, 480)));
}

bool CDlgOptGrid::OnInitDialog() {
  SetDialogName(L"CDlgOptGrid");
  const bool result = CDlgGrid::OnInitDialog();
  m_decimalsEdit->ChangeValue(std::to_wstring(m_decimals));
  m_fitBox->SetValue(m_fitToWindow);
  m_osBox->SetValue(m_osReadOnly);
  return result;
}

// Returns false when the decimals text is no number; m_decimals then keeps its last value, while
// both check boxes are still taken.
bool CDlgOptGrid::ReadControls() {
  // Read as the grids read their cells; an empty field is no number.
  const std::optional<int32_t> value = dw::TypedFieldInt(m_decimalsEdit->GetValue().ToStdWstring());
  const bool number = value.has_value();
  if (number) m_decimals = *value;
  m_fitToWindow = m_fitBox->GetValue();
  m_osReadOnly = m_osBox->GetValue();
  return number;
}

void CDlgOptGrid::OnOK() {
  m_bCancel = false;
  const bool number = ReadControls();
  std::optional<OptionRangeError> refused = CheckColumnOptionDecimals(m_decimals);
  // With 2 kept from before and the field emptied, the check above sees only the 2, so the missing
  // number is refused here with the range 0 to 8.
  if (!number && !refused) refused = OptionRangeError{IDC_DECIMALS, 0, 8};
  if (refused) {
    ShowMessage(NamedFieldMessage(NumberFieldLabel(m_decimalsEdit), refused->Message()), std::wstring(),
                MB_OK | MB_ICONWARNING);
    m_decimalsEdit->SetFocus();
    m_decimalsEdit->SelectAll();
    // Leaves the dialog open, with neither the edit flag set nor the layout saved.
    return;
  }
  if (m_grid->IsModified()) SetEditFlg(true);
  SaveGridLayout();
  EndWith(wxID_OK);
}

void CDlgOptGrid::OnCancel() {
  m_bCancel = true;
  ReadControls();
  // Opened with 2 decimals, a typed 3 counts as an edit, but typing 3 and then 2 again does not.
  const bool edited = m_grid->IsModified() || m_decimals != m_initialDecimals || m_fitToWindow != m_initialFit;
  // The layout is kept whichever way the dialog closes.
  SaveGridLayout();
  CloseByCancel(*this, edited);
}

}  // namespace dw::layouter
