// The pipe-section code selection dialog: the classes of a catalogue and the sizes of the chosen
// one.
#include "app/objectgrids/wx/pipesec_select_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "app/document/doc_ports.h"
#include "app/objectgrids/pipesec_select_strings.h"
#include "base/registry/reg_registry.h"
#include "base/text/format.h"
#include "grid/ug_window.h"

namespace dw::objectgrids {

namespace {

// Shows a catalogue's pipe classes in a drop-down list with the chosen class's sizes in a grid
// below, and gives back the code of the size the user picks. RunPipeSectionSelection runs the
// dialog modally; the constructor collects the classes and puts the first in the grid, and
// OnInitDialog fills the list. A choice goes through OnClassChosen to SelectPipeClass, which
// stores the old shape's layout before it loads the new one. The list, m_classes and m_current
// share one numbering.
wxString SelectText(uint32_t id) { return wxString(LoadPipesecSelectString(id)); }

// The entry text: each "%s" of the table's text takes the next argument as it stands, so that a
// keyword or name holding a "%" stays as typed.
std::wstring ClassText(const std::wstring& keyword, const std::wstring& name) {
  std::wstring text = LoadPipesecSelectString(IDS_PSS_CLASS_TEXT);
  std::size_t at = 0;
  for (const std::wstring* argument : {&keyword, &name}) {
    at = text.find(L"%s", at);
    if (at == std::wstring::npos) break;
    text.replace(at, 2, *argument);
    // The search resumes behind the inserted text: with "%s-%s", "A%s" and "B", the first pass
    // gives "A%s-%s" and moves at to 3, so the second finds the mark at 4 and the result is
    // "A%s-B".
    at += argument->size();
  }
  return text;
}

}  // namespace

CDlgPipesec2::CDlgPipesec2(wxWindow* parent, CHxPipeData& catalogue, const doc::CPipeTemplates& templates)
    : CDlgParentGrid(IDD), m_catalogue(catalogue) {
  // The columns differ by shape: their widths are kept per shape, never fitted.
  m_bKeepColumnWidths = true;
  // Null entries are left out here, so that an index in the list box is also an index in
  // m_classes.
  for (CHxSection* section : m_catalogue.GetSectionList())
    if (section != nullptr) m_classes.push_back(section);
  Create(parent, wxID_ANY, SelectText(IDS_PSS_CAPTION), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_combo = new wxChoice(this, IDC_CLASS);
  row->Add(m_combo, 1, wxEXPAND | wxRIGHT, 12);
  auto* select = new wxButton(this, wxID_OK, SelectText(IDS_PSS_SELECT));
  select->SetDefault();
  row->Add(select, 0, wxRIGHT, 6);
  row->Add(new wxButton(this, wxID_CANCEL, SelectText(IDS_PSS_CANCEL)), 0);
  top->Add(row, 0, wxEXPAND | wxALL, 6);
  // The grid starts on the first class; the sizes it shows are the catalogue copy's own.
  auto grid = std::make_unique<CPipesecGrid2>();
  grid->SetTemplate(CHxPipeParent::PIPE, templates.pipe);
  grid->SetTemplate(CHxPipeParent::CBOX, templates.cbox);
  grid->SetTemplate(CHxPipeParent::OBOX, templates.obox);
  grid->SetTemplate(CHxPipeParent::UBOX, templates.ubox);
  grid->SetTemplate(CHxPipeParent::EGG, templates.egg);
  CHxSection* first = ClassAt(0);
  if (first != nullptr) grid->SetSection(first, &first->GetKandanmenList(), first->GetSetype());
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(640, 300));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizerAndFit(top);
  m_combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnClassChosen(event.GetSelection()); });
}

std::wstring CDlgPipesec2::PersistenceName(int32_t shape) { return FormatW(L"CDlgPipesec2_%d", shape); }

// Out-of-range indexes are accepted: -1, as m_current starts out, or one past the end gives null,
// which the callers take as no class.
CHxSection* CDlgPipesec2::ClassAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_classes.size()) ? m_classes[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

bool CDlgPipesec2::OnInitDialog() {
  const CHxSection* first = ClassAt(0);
  // The name carries the shape, so shape 2 gives "CDlgPipesec2_2", and it is set before the base
  // class initialises; an empty catalogue uses shape 0.
  SetDialogName(PersistenceName(first != nullptr ? first->GetSetype() : 0));
  CDlgParentGrid::OnInitDialog();
  m_combo->Clear();
  for (const CHxSection* section : m_classes)
    m_combo->Append(wxString(ClassText(section->GetSekeyword(), section->GetSename())));
  if (!m_classes.empty()) {
    m_combo->SetSelection(0);
    m_current = 0;
  }
  return true;
}

void CDlgPipesec2::OnClassChosen(int index) {
  CHxSection* chosen = ClassAt(index);
  if (chosen == nullptr || index == m_current) return;
  // Read before m_current moves on, since the comparison of shapes below needs both classes.
  const CHxSection* previous = ClassAt(m_current);
  m_current = index;
  if (m_combo->GetSelection() != index) m_combo->SetSelection(index);
  SelectPipeClass(chosen, previous == nullptr || previous->GetSetype() != chosen->GetSetype());
}

// The order matters: layout and pixel data are stored while the dialog name is still the old
// shape's. Once the name has changed, the same calls would write them under the new shape.
void CDlgPipesec2::SelectPipeClass(CHxSection* section, bool rebuildColumns) {
  if (section == nullptr) return;
  SaveGridLayout();
  StorePixelData(HKEY_CURRENT_USER);
  SetDialogName(PersistenceName(section->GetSetype()));
  // Nothing of the previous shape's data may pass for this shape's.
  ClearDialogData();
  LoadPixelData(HKEY_CURRENT_USER);
  const bool stored = GetEntrySet().GetEntryNum() > 0;
  Grid().SetSection(section, &section->GetKandanmenList(), section->GetSetype());
  Grid().LoadRows(rebuildColumns);
  if (stored) RestoreGridLayout();
  else Grid().ApplyDefaultRowHeight();
  Grid().RedrawAll();
}

void CDlgPipesec2::OnOK() {
  // Without a grid, or without a size on the current row, the code is empty and the dialog still
  // ends with OK.
  const CHxPipeParent* current = GetGrid() != nullptr ? Grid().RowSize(Grid().GetCurrentRow()) : nullptr;
  m_resultCode = current != nullptr ? current->GetName() : std::wstring();
  CDlgParentGrid::OnOK();
}

int32_t RunPipeSectionSelection(CHxPipeData& catalogue, const doc::CPipeTemplates& templates, std::wstring& code,
                                bool& changed) {
  CDlgPipesec2 dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, catalogue, templates);
  const bool ok = dialog.ShowModal() == wxID_OK;
  // Both outputs are written on either outcome: Cancel gives an empty code and false, whatever the
  // caller passed in.
  code = ok ? dialog.GetResultCode() : std::wstring();
  changed = ok && dialog.IsChanged();
  return ok ? doc::kDialogOk : doc::kDialogCancel;
}

}  // namespace dw::objectgrids
