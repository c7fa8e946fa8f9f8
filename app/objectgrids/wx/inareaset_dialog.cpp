// The area-set dialog over its grid and toolbar, and the port that opens it.
#include "app/objectgrids/wx/inareaset_dialog.h"

#include <wx/artprov.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/hx_doc.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "grid/ug_window.h"

namespace dw::objectgrids {

namespace {

// The toolbar's buttons once per program: Add, Insert, Delete, Cursor down move, OK, Cancel.
void RegisterAreaSetToolbar() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const auto image = [](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(32, 32)); };
  RegisterHxToolbarResource(CDlgInareaset::kToolbarId, {{CDlgInareaset::kAddRow, image(wxART_PLUS)},
                                                        {CDlgInareaset::kInsertRow, image(wxART_NEW)},
                                                        {kHxCmdDeleteRow, image(wxART_DELETE)},
                                                        {0, {}},
                                                        {kHxCmdMoveCursorDown, image(wxART_GO_DOWN)},
                                                        {0, {}},
                                                        {wxID_OK, image(wxART_TICK_MARK)},
                                                        {wxID_CANCEL, image(wxART_CROSS_MARK)}});
}

constexpr uint32_t kToolbarLabels[] = {IDS_OG_TOOL_ADD, IDS_OG_TOOL_INSERT, IDS_OG_TOOL_DELETE,
                                       IDS_OG_TOOL_CURSOR_DOWN, IDS_OG_TOOL_OK, IDS_OG_TOOL_CANCEL};

}  // namespace

CDlgInareaset::CDlgInareaset(int32_t ownerId, int32_t disposalType, int mode, const CObjectManager& store,
                             wxWindow* parent)
    : CDlgParentGrid(IDD) {
  RegisterAreaSetToolbar();
  Create(parent, wxID_ANY, LoadObjectGridString(IDS_OG_AREASET_DIALOG), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  SetToolbarResource(kToolbarId, kToolbarLabels, static_cast<int32_t>(std::size(kToolbarLabels)),
                     GetObjectGridModuleHandle());
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The toolbar is made when the dialog is first shown, above the grid.
  m_toolbarSpace = top->AddSpacer(64);
  wxWindow* window = AttachGrid(std::make_unique<CInareasetGrid>(ownerId, disposalType, mode, store), IDC_GRID);
  window->SetMinSize(wxSize(420, 200));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizerAndFit(top);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Grid().AddRow(); }, kAddRow);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().CanAddRow()); }, kAddRow);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

bool CDlgInareaset::OnInitDialog() {
  SetDialogName(L"CDlgInareaset");
  CDlgParentGrid::OnInitDialog();
  dw::dialogs::MakeRoomForToolbar(this, m_toolbarSpace, GetDialogToolbar());
  return true;
}

bool CAreaSetDialogs::Run(int32_t ownerId, int32_t disposalType, int mode, std::vector<CHxAreaSet*>& list) {
  CDlgInareaset dialog(ownerId, disposalType, mode, m_store, m_parent);
  dialog.SetAreaSetList(list);
  if (dialog.ShowModal() != wxID_OK) return false;
  dialog.GetAreaSetList(list);
  return true;
}

bool CAreaSetDialogs::EditInareasets(int32_t areaInqId, int32_t disposalType, std::vector<CHxAreaSet*>& list) {
  return Run(areaInqId, disposalType, CInareasetGridModel::kInArea, list);
}

bool CAreaSetDialogs::EditAreaSets(doc::CHxDoc&, int32_t outflowId, int32_t disposalType, int32_t,
                                   std::vector<std::unique_ptr<CHxOutareaset>>& sets) {
  // The sets of an outflow are out-of-area sets whatever mode the caller names: the new
  // wrappers must be of that kind.
  std::vector<CHxAreaSet*> list;
  for (const auto& set : sets) list.push_back(set.get());
  if (!Run(outflowId, disposalType, CInareasetGridModel::kOutArea, list)) return false;
  // The returned list holds the given wrappers and the dialog's new ones, which are now ours.
  std::vector<std::unique_ptr<CHxOutareaset>> result;
  for (CHxAreaSet* set : list) {
    auto given = std::find_if(sets.begin(), sets.end(), [set](const auto& owned) { return owned.get() == set; });
    if (given != sets.end()) result.push_back(std::move(*given));
    else result.emplace_back(static_cast<CHxOutareaset*>(set));
  }
  sets = std::move(result);
  return true;
}

}  // namespace dw::objectgrids
