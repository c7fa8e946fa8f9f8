// The Auto layout dialog: a layout group's profile areas, direction, options and route filter.
#include "app/shelldialogs/auto_layout_dialog.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/dialogs/wx/dialog_texts.h"
#include "app/document/doc_sheets.h"
#include "app/grids/profile_area_grid.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "app/shelldialogs/grid_dialog_buttons.h"
#include "base/app/user_interface.h"
#include "drawing/page/layout_engine.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;
using dw::dialogs::GridButtons;
using dw::outdlg::CSeekTergetValues;

namespace {

// Lets a person edit the profile areas of one layout group together with the layout options, then
// stores the areas and runs a layout over them. RunAutomaticLayout drives this: it shows
// CDlgProfileArea on copies of the stored areas, collects the rows in the grid's order and gives
// them to the document before it calls the layout function. The options travel beside the areas in
// a _DRAWLAYOUTOPTION that the dialog holds, and are converted to and from the filter dialog's
// values each time that dialog opens. Areas passed in stay owned by the caller; those made in the
// grid are taken from it afterwards.
int32_t AutoLayoutFlag(int value) { return value != 0 ? 1 : 0; }

}  // namespace

// RunAutomaticLayout calls this for each run, so no option carries over from the last one. The
// filter groups start switched off, but each on/off group already has a choice set inside it (main
// line, newly, no subsidy) for when it is switched on.
_DRAWLAYOUTOPTION InitialAutoLayoutOptions() {
  _DRAWLAYOUTOPTION options;
  options.nDir = 0;
  options.bNoSplitRoute = 0;
  options.bAppend = 1;
  options.bAnyCondition = 0;
  options.bRouteClass = 0;
  options.bMainLine = 1;
  options.bBranchLine = 0;
  options.bRouteAttrib = 0;
  options.bNewly = 1;
  options.bExisting = 0;
  options.bPlanned = 0;
  options.bSpanAttrib = 0;
  options.bNoSubsidy = 1;
  options.bSubsidy = 0;
  options.bPipeDia = 0;
  options.dNominalDia = 0;
  options.dWidth = 0;
  options.bCovering = 0;
  options.nCoveringTarget = 0;
  options.nCoveringMode = 0;
  options.dCovering = 0;
  options.bDiggingDepth = 0;
  options.nDepthTarget = 0;
  options.nDepthMode = 0;
  options.dDiggingDepth = 0;
  return options;
}

// The counterpart of TakeAutoLayoutFilterValues. A condition has to be in both: missing here, the
// filter dialog would open without the earlier choice; missing there, a new choice would be lost.
// Direction, splitting and appending are left out because the main dialog has its own controls for
// them.
CSeekTergetValues AutoLayoutFilterValues(const _DRAWLAYOUTOPTION& o) {
  CSeekTergetValues v;
  v.routeClassFilter = o.bRouteClass;
  v.mainLine = o.bMainLine;
  v.branchLine = o.bBranchLine;
  v.attributeFilter = o.bRouteAttrib;
  v.newly = o.bNewly;
  v.existing = o.bExisting;
  v.planned = o.bPlanned;
  v.spanAttributeFilter = o.bSpanAttrib;
  v.noSubsidy = o.bNoSubsidy;
  v.subsidy = o.bSubsidy;
  v.diameterFilter = o.bPipeDia;
  v.nominalDiameter = o.dNominalDia;
  v.width = o.dWidth;
  v.coverFilter = o.bCovering;
  v.coverValue = o.dCovering;
  v.depthFilter = o.bDiggingDepth;
  v.depthValue = o.dDiggingDepth;
  v.combination = o.bAnyCondition;
  v.coverTarget = o.nCoveringTarget;
  v.coverMode = o.nCoveringMode;
  v.depthTarget = o.nDepthTarget;
  v.depthMode = o.nDepthMode;
  return v;
}

// Switches are reduced to 0 or 1, so a 2 is stored as 1, while targets, modes and measures are
// copied unchanged. The remaining members of o keep their values, so o must already hold a
// complete set of options.
void TakeAutoLayoutFilterValues(const CSeekTergetValues& v, _DRAWLAYOUTOPTION& o) {
  o.bRouteClass = AutoLayoutFlag(v.routeClassFilter);
  o.bMainLine = AutoLayoutFlag(v.mainLine);
  o.bBranchLine = AutoLayoutFlag(v.branchLine);
  o.bRouteAttrib = AutoLayoutFlag(v.attributeFilter);
  o.bNewly = AutoLayoutFlag(v.newly);
  o.bExisting = AutoLayoutFlag(v.existing);
  o.bPlanned = AutoLayoutFlag(v.planned);
  o.bSpanAttrib = AutoLayoutFlag(v.spanAttributeFilter);
  o.bNoSubsidy = AutoLayoutFlag(v.noSubsidy);
  o.bSubsidy = AutoLayoutFlag(v.subsidy);
  o.bPipeDia = AutoLayoutFlag(v.diameterFilter);
  o.dNominalDia = v.nominalDiameter;
  o.dWidth = v.width;
  o.bCovering = AutoLayoutFlag(v.coverFilter);
  o.dCovering = v.coverValue;
  o.bDiggingDepth = AutoLayoutFlag(v.depthFilter);
  o.dDiggingDepth = v.depthValue;
  o.bAnyCondition = AutoLayoutFlag(v.combination);
  o.nCoveringTarget = v.coverTarget;
  o.nCoveringMode = v.coverMode;
  o.nDepthTarget = v.depthTarget;
  o.nDepthMode = v.depthMode;
}

CDlgProfileArea::CDlgProfileArea(const CHxProfileArea& templateArea, std::vector<CHxProfileArea*> areas,
                                 dw::doc::CHxDoc& doc, const dw::KeyValueArray& webs,
                                 const _DRAWLAYOUTOPTION& options, wxWindow* parent)
    : CDlgParentGrid(807), m_options(options) {
  Create(parent, wxID_ANY, DialogText(L"自動レイアウト", L"Auto layout"));
  auto grid = std::make_unique<dw::CProfileAreaGrid>();
  // The grid itself is handed to AttachGrid further down; this plain pointer is what the dialog
  // uses from then on and it owns nothing.
  m_grid = grid.get();
  m_grid->SetTemplateArea(templateArea);
  m_grid->SetWebList(webs);
  // Only the list of pointers is moved. The areas must outlive the dialog.
  m_grid->SetRows(std::move(areas));
  m_grid->SetDocument(&doc);

  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  commands->Add(GridButtons(this, {{IDC_ADD, {L"追加", L"Add"}},
                                   {IDC_INSERT, {L"挿入", L"Insert"}},
                                   {IDC_DELETE, {L"削除", L"Delete"}},
                                   {IDC_CURSOR, {L"カーソル下移動", L"Cursor down move"}},
                                   {IDC_UP, {L"1行上へ", L"Move up one line"}},
                                   {IDC_DOWN, {L"1行下へ", L"Move down one line"}},
                                   {IDC_TOP, {L"先頭へ", L"Move to the top"}},
                                   {IDC_BOTTOM, {L"末尾へ", L"Moved to the end"}},
                                   {IDC_FILTER, {L"抽出条件", L"filtering condition"}}}));
  top->Add(commands, 0, wxLEFT | wxRIGHT | wxTOP, 8);

  auto* choices = new wxBoxSizer(wxHORIZONTAL);
  auto* direction = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(L"方向", L"Direction"));
  // wxRB_GROUP starts a new group, which the next radio button joins, so choosing one direction
  // clears the other.
  m_upperToLower = new wxRadioButton(direction->GetStaticBox(), IDC_UPPER_TO_LOWER,
                                     DialogText(L"上流から下流", L"Upper to lower"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
  m_lowerToUpper = new wxRadioButton(direction->GetStaticBox(), IDC_LOWER_TO_UPPER,
                                     DialogText(L"下流から上流", L"Lower to upper"));
  direction->Add(m_upperToLower, 0, wxALL, 4);
  direction->Add(m_lowerToUpper, 0, wxALL, 4);
  choices->Add(direction, 0, wxRIGHT, 12);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  m_noSplit = new wxCheckBox(this, IDC_NO_SPLIT, DialogText(L"ページ内で路線を分割しない", L"Do not split route in page"));
  m_append = new wxCheckBox(this, IDC_APPEND, DialogText(L"既存のレイアウトに追加", L"Append Existing Layout"));
  checks->Add(m_noSplit, 0, wxBOTTOM, 4);
  checks->Add(m_append, 0);
  choices->Add(checks, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(choices, 0, wxALL, 8);

  dw::CUGWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  // Has to be set before SetSizerAndFit, which works out the dialog's size from the minimum sizes
  // of its contents.
  window->SetMinSize(wxSize(560, 220));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);

  dw::dialogs::BindRowCommands(this, m_grid, true, IDC_ADD, IDC_INSERT, IDC_DELETE, IDC_CURSOR);
  dw::dialogs::BindLineMoves(this, m_grid, IDC_UP, IDC_DOWN, IDC_TOP, IDC_BOTTOM);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFilter(); }, IDC_FILTER);
}

bool CDlgProfileArea::OnInitDialog() {
  SetDialogName(L"CDlgProfileArea");
  // The direction always starts as upper to lower, whatever the options say.
  m_upperToLower->SetValue(true);
  m_noSplit->SetValue(m_options.bNoSplitRoute != 0);
  m_append->SetValue(m_options.bAppend != 0);
  return CDlgParentGrid::OnInitDialog();
}

// Conditions accepted here go into m_options at once and are shown again the next time the filter
// is opened. They reach the layout only if the main dialog is confirmed too.
void CDlgProfileArea::OnFilter() {
  dw::outdlg::CSeekTergetDlg target(this);
  target.values = AutoLayoutFilterValues(m_options);
  if (target.ShowModal() != wxID_OK) return;
  TakeAutoLayoutFilterValues(target.values, m_options);
}

std::vector<CHxProfileArea*> CDlgProfileArea::GetAreas() const {
  std::vector<CHxProfileArea*> areas;
  for (long row = 0; row < m_grid->GetNumberRows(); ++row)
    if (auto* area = static_cast<CHxProfileArea*>(m_grid->GetRowObject(row))) areas.push_back(area);
  // Adds areas that the grid holds but no row shows, if their ID is negative. With A and B in rows
  // and C only in GetRows, C follows them when its ID is -1 and is left out when it is 7.
  for (CHxProfileArea* area : m_grid->GetRows())
    if (area->GetID() < 0 && std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
  return areas;
}

std::vector<std::unique_ptr<CHxProfileArea>> CDlgProfileArea::TakeMadeAreas() { return m_grid->TakeMadeRows(); }

// Validation comes before any change, so a refused OK leaves orders and options as they were and
// the dialog stays open.
void CDlgProfileArea::OnOK() {
  std::wstring message;
  if (!m_grid->ValidateRows(&message)) {
    dw::GetUserInterface().MessageBox(message, GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    return;
  }
  // Orders count from 1 by row position: the first row gets 1. A row without an object still uses
  // up its number, so an empty second row leaves the orders 1 and 3.
  for (long row = 0; row < m_grid->GetNumberRows(); ++row)
    if (auto* area = static_cast<CHxProfileArea*>(m_grid->GetRowObject(row))) area->SetOrder(static_cast<int32_t>(row + 1));
  m_options.nDir = m_upperToLower->GetValue() ? 0 : 1;
  m_options.bNoSplitRoute = m_noSplit->GetValue() ? 1 : 0;
  m_options.bAppend = m_append->GetValue() ? 1 : 0;
  CDlgParentGrid::OnOK();
}

// Returns whether the dialog was confirmed, not whether the layout worked: a layout that returns 0
// still gives true here.
bool RunAutomaticLayout(dw::doc::CHxDoc& doc, int32_t groupId, const CHxProfileArea& templateArea,
                        const dw::KeyValueArray& webs, wxWindow* parent,
                        const std::function<int(const _DRAWLAYOUTOPTION&)>& layout) {
  std::vector<std::unique_ptr<CHxProfileArea>> stored;
  doc.Sheets().GetProfileAreaList(groupId, stored);
  // The dialog edits copies: a cancelled run leaves the document's areas as they were read.
  std::vector<std::unique_ptr<CHxProfileArea>> owned;
  std::vector<CHxProfileArea*> shown;
  for (const auto& area : stored) {
    owned.push_back(std::make_unique<CHxProfileArea>());
    owned.back()->Copy(*area);
    // The pointer stays valid while owned grows, because the vector moves its unique_ptrs and not
    // the areas they point to.
    shown.push_back(owned.back().get());
  }
  // Declared after owned, so the dialog is destroyed first, while the areas its grid points to
  // still exist.
  CDlgProfileArea dialog(templateArea, shown, doc, webs, InitialAutoLayoutOptions(), parent);
  const bool ok = dialog.ShowModal() == wxID_OK;
  // Read before the made rows are taken out, while the grid still has them all.
  std::vector<CHxProfileArea*> edited = dialog.GetAreas();
  for (auto& made : dialog.TakeMadeAreas()) owned.push_back(std::move(made));
  if (!ok) return false;
  // The areas in the dialog's order, each with its owner.
  std::map<const CHxProfileArea*, std::unique_ptr<CHxProfileArea>*> owners;
  // The map stores addresses of elements of owned, so it can be built only once nothing more is
  // added; a later push_back could move the elements.
  for (auto& area : owned) owners[area.get()] = &area;
  std::vector<std::unique_ptr<CHxProfileArea>> list;
  // The test of *it->second skips an area whose owner was already moved out, so one listed twice
  // is passed on once. Copies no longer in the dialog's list stay in owned and are freed with it.
  for (CHxProfileArea* area : edited)
    if (auto it = owners.find(area); it != owners.end() && *it->second) list.push_back(std::move(*it->second));
  // A layout that fails leaves the areas as they were before the dialog: the next run must not
  // find this run's areas beside its own and lay the same routes out twice.
  std::optional<dw::drawing::ProfileAreaSnapshot> before;
  // Has to be taken before SetProfileAreaList replaces the group's areas. Without an object
  // manager it stays empty and the restore below is skipped.
  if (CObjectManager* store = doc.GetObjectManager()) before.emplace(*store, groupId);
  // Ownership leaves this function here, so the pointers in edited are not to be used from this
  // point on.
  doc.Sheets().SetProfileAreaList(std::move(list), groupId);
  // The layout runs after the areas are stored. Any result but 0 counts as done and marks the
  // document as modified; 0 brings the snapshot back.
  if (layout(dialog.GetOptions()) != 0) {
    doc.SetModifiedFlag(true);
  } else if (before) {
    before->Restore();
  }
  return true;
}
