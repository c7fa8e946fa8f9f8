// The viewer's value-digits dialog and its format file dialog.
#include "viewer/dialogs/fig_form_dialogs.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"

namespace vw = dw::viewer;

namespace {

wxString FigText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

// Handed to the model as its warning callback, so the model can report by string id without
// holding a window; a plain function is enough because no dialog state is used.
void FigWarn(uint32_t id) {
  dw::GetUserInterface().MessageBox(vw::LoadRavidString(id), std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                    dw::MsgResult::Ok);
}

}  // namespace

// ---- 111

CRvDrawFigDlg::CRvDrawFigDlg(wxWindow* parent, CObjectManager* store)
    : CRvGridParentDlg(IDD, parent, FigText(vw::IDS_DLG_FIG_TITLE), vw::RvGridCommandMap{false, false}),
      m_store(store),
      m_model(store) {
  // Set before Create runs the model's own Create, so that a failure met there can already be
  // told.
  m_model.SetWarn(&FigWarn);
}

// Second half of the construction: on false no control has been built and m_webs is still null, so
// the caller shows the dialog only after true, as OnDigits in the layout dialog does.
bool CRvDrawFigDlg::Create() {
  if (!m_model.Create()) return false;
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* web = new wxBoxSizer(wxHORIZONTAL);
  web->Add(new wxStaticText(this, wxID_ANY, FigText(vw::IDS_DLG_FIG_WEB)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_webs = new wxChoice(this, IDC_WEB, wxDefaultPosition, wxSize(220, -1));
  // The list position is all that OnWebChanged passes on, so the entries must stay in the order of
  // WebIds. A web that is not found gets an empty name instead of being left out: with ids 7, 9,
  // 12 and 9 not found, choosing the last entry still gives index 2.
  for (int32_t id : m_model.WebIds()) {
    const CWeb* w = m_store->GetWebObjectOriginal(id);
    m_webs->Append(dw::ToWx(w ? w->GetSubAttribute(L"webname") : std::wstring()));
  }
  // Selecting from code sends no wxEVT_CHOICE, so OnWebChanged does not run here and the column
  // has to be fitted by the separate call below.
  m_webs->SetSelection(0);
  web->Add(m_webs);
  top->Add(web, 0, wxALL, 6);
  top->Add(AttachGrid(m_model.Grid(), wxSize(560, 420)), 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
  FitItemColumn();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, FigText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 6);
  FixLayout(top);
  AddResizeControl(0, 0, IDC_GRID, 48);
  AddResizeControl(1, 0, wxID_OK, 3);
  AddResizeControl(1, 1, wxID_CANCEL, 3);
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnWebChanged(e.GetSelection()); }, IDC_WEB);
  // This handler does not skip the event, so wxDialog's own handling of OK does not run and OnOk
  // must end the dialog itself.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  return true;
}

void CRvDrawFigDlg::FitItemColumn() {
  // The value kinds are read, not typed: their column shows them whole.
  vw::CDrawFigGrid& grid = m_model.Grid();
  // The loop starts from the present width and can only widen the column: 80 with texts of 60, 95
  // and 70 gives 95, while texts all below 80 leave it at 80.
  int width = grid.GetColWidth(vw::kFigColItem);
  for (long row = 0; row < grid.GetNumberRows(); ++row)
    width = std::max(width, grid.TextWidth(grid.QuickGetText(vw::kFigColItem, row)));
  grid.SetColWidth(vw::kFigColItem, width);
  if (GetGridWindow()) GetGridWindow()->Refresh();
}

// Another network can bring other texts, so the column is fitted after the model has switched;
// FitItemColumn also repaints the grid window.
void CRvDrawFigDlg::OnWebChanged(int index) {
  m_model.SelectNetwork(index);
  FitItemColumn();
}

void CRvDrawFigDlg::OnOk() {
  m_model.Ok();
  EndModal(wxID_OK);
}

// ---- 102

const std::array<int, vw::kFormatKinds>& CDrawFormDlg::EditIds() {
  // Indexed by kind, in the same order as BrowseIds, the labels, m_edits and the model's paths.
  static const std::array<int, vw::kFormatKinds> ids = {10033, 10037, 10041, 10044, 10048, 10053};
  return ids;
}

const std::array<int, vw::kFormatKinds>& CDrawFormDlg::BrowseIds() {
  // Not to be computed from the edit ids: kind 0 pairs edit 10033 with button 10035, but kind 5
  // pairs 10053 with 10052.
  static const std::array<int, vw::kFormatKinds> ids = {10035, 10039, 10043, 10046, 10050, 10052};
  return ids;
}

CDrawFormDlg::CDrawFormDlg(wxWindow* parent, const vw::CDrawFormModel& paths)
    : wxDialog(parent, IDD, FigText(vw::IDS_DLG_FORM_TITLE), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_model(paths) {
  // The position in this list is the kind, so a change of order here must be made in both id
  // tables and in the model's paths too.
  constexpr uint32_t labels[vw::kFormatKinds] = {vw::IDS_DLG_FORM_SANITARY,         vw::IDS_DLG_FORM_STORM,
                                                 vw::IDS_DLG_FORM_COMBINED,         vw::IDS_DLG_FORM_AGRICULTURAL,
                                                 vw::IDS_DLG_FORM_VACUUM_SANITARY, vw::IDS_DLG_FORM_VACUUM_AGRICULTURAL};
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* rows = new wxFlexGridSizer(3, 6, 6);
  rows->AddGrowableCol(1);
  for (int kind = 0; kind < vw::kFormatKinds; ++kind) {
    const auto k = static_cast<size_t>(kind);
    rows->Add(new wxStaticText(this, wxID_ANY, FigText(labels[k])), 0, wxALIGN_CENTER_VERTICAL);
    m_edits[k] = new wxTextCtrl(this, EditIds()[k], dw::ToWx(m_model.paths[k]), wxDefaultPosition, wxSize(420, -1));
    rows->Add(m_edits[k], 1, wxEXPAND);
    rows->Add(new wxButton(this, BrowseIds()[k], "...", wxDefaultPosition, wxSize(36, -1)));
    // The kind is captured by value: the handler runs long after the loop variable is gone.
    Bind(wxEVT_BUTTON, [this, kind](wxCommandEvent&) { OnBrowse(kind); }, BrowseIds()[k]);
  }
  top->Add(rows, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, FigText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);
}

// The model keeps the chosen path and the edit is only brought in line with it; on false neither
// the edit nor its typed text is touched.
void CDrawFormDlg::OnBrowse(int kind) {
  if (m_model.Browse(kind)) m_edits[static_cast<size_t>(kind)]->ChangeValue(dw::ToWx(m_model.paths[static_cast<size_t>(kind)]));
}

// wxDialog calls this on OK, before closing, so typed paths reach the model only then and Cancel
// leaves them behind. The texts are taken as they stand, empty ones included, and true lets the
// dialog close.
bool CDrawFormDlg::TransferDataFromWindow() {
  for (int kind = 0; kind < vw::kFormatKinds; ++kind)
    m_model.paths[static_cast<size_t>(kind)] = dw::FromWx(m_edits[static_cast<size_t>(kind)]->GetValue());
  return true;
}
