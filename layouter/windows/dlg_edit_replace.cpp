// The modeless find and replace dialog of the format editor's grids.
#include "layouter/windows/dlg_edit_replace.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

// Edits a GridFindState and lets the owner window carry out the searches. Each button goes through
// Send, which reads the controls into m_state, updates both histories and has the owner process an
// event before it returns. The owner takes the state from the dialog and can pass it to
// HandleGridFindEvent, which works on the grid and answers with the warning text. Cancel stores
// the state for the next dialog and then destroys this one; the destructor reports the closing.
wxDEFINE_EVENT(DW_EVT_GRID_FIND_NEXT, wxCommandEvent);
wxDEFINE_EVENT(DW_EVT_GRID_REPLACE, wxCommandEvent);
wxDEFINE_EVENT(DW_EVT_GRID_REPLACE_ALL, wxCommandEvent);
wxDEFINE_EVENT(DW_EVT_GRID_REPLACE_CLOSED, wxCommandEvent);

namespace {

wxString ReplaceText(uint32_t id) { return wxString(LoadLayouterString(id)); }

// Clearing the box loses its text too, so the text is set last. It does not have to be one of the
// history entries.
void FillCombo(wxComboBox* box, const std::vector<std::wstring>& history, const std::wstring& text) {
  box->Clear();
  for (const std::wstring& item : history) box->Append(wxString(item));
  box->SetValue(wxString(text));
}

// Takes the history back from the drop-down entries in their displayed order; text typed in the
// box but not sent is not among them.
std::vector<std::wstring> ComboHistory(const wxComboBox* box) {
  std::vector<std::wstring> history;
  for (unsigned i = 0; i < box->GetCount(); ++i) history.push_back(box->GetString(i).ToStdWstring());
  return history;
}

}  // namespace

// The state is copied, so editing leaves the caller's object alone. The inSelection argument
// replaces whatever the copied options held, because it describes the grid's selection at this
// moment.
CDlgEditReplace::CDlgEditReplace(wxWindow* owner, const GridFindState& state, bool inSelection)
    : CDwlayouterDialog(984, owner), m_owner(owner), m_state(state) {
  m_state.options.inSelection = inSelection;
  SetTitle(ReplaceText(IDS_REPLACE_CAPTION));
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  grid->AddGrowableCol(1, 1);
  grid->Add(new wxStaticText(this, 10131, ReplaceText(IDS_REPLACE_FIND_WHAT)), 0, wxALIGN_CENTER_VERTICAL);
  m_search = new wxComboBox(this, 10082);
  grid->Add(m_search, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, 10132, ReplaceText(IDS_REPLACE_WITH)), 0, wxALIGN_CENTER_VERTICAL);
  m_replacement = new wxComboBox(this, 10083);
  grid->Add(m_replacement, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, 10133, ReplaceText(IDS_REPLACE_DIRECTION)), 0, wxALIGN_CENTER_VERTICAL);
  m_direction = new wxChoice(this, 10081);
  m_direction->Append(ReplaceText(IDS_FIND_DIRECTION_COL));
  m_direction->Append(ReplaceText(IDS_FIND_DIRECTION_ROW));
  grid->Add(m_direction, 0);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  m_matchWidth = new wxCheckBox(this, 10062, ReplaceText(IDS_REPLACE_MATCH_WIDTH));
  m_matchCase = new wxCheckBox(this, 10061, ReplaceText(IDS_REPLACE_MATCH_CASE));
  m_whole = new wxCheckBox(this, 10063, ReplaceText(IDS_REPLACE_WHOLE));
  m_selection = new wxCheckBox(this, 10064, ReplaceText(IDS_REPLACE_SELECTION));
  for (wxCheckBox* box : {m_matchCase, m_matchWidth, m_whole, m_selection}) checks->Add(box, 0, wxBOTTOM, 4);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(grid, 0, wxEXPAND | wxBOTTOM, 8);
  left->Add(checks, 0);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  m_findNext = new wxButton(this, 10041, ReplaceText(IDS_REPLACE_FIND_NEXT));
  m_replace = new wxButton(this, 10042, ReplaceText(IDS_REPLACE_REPLACE));
  m_replaceAll = new wxButton(this, 10043, ReplaceText(IDS_REPLACE_ALL));
  auto* cancel = new wxButton(this, wxID_CANCEL, ReplaceText(IDS_REPLACE_CANCEL));
  for (wxWindow* button : {m_findNext, m_replace, m_replaceAll, static_cast<wxWindow*>(cancel)})
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 10);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 10);
  SetSizerAndFit(top);
  m_findNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNext(); });
  m_replace->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Replace(); });
  m_replaceAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ReplaceAll(); });
  m_selection->Bind(wxEVT_CHECKBOX, &CDlgEditReplace::OnSelectionClicked, this);
}

// The event is processed while m_state still exists, so the handler can read GetState() from the
// event object, but it must not keep the pointer afterwards. After DetachOwner the owner is null
// and nothing is sent.
CDlgEditReplace::~CDlgEditReplace() {
  if (!m_owner) return;
  wxCommandEvent closed(DW_EVT_GRID_REPLACE_CLOSED);
  closed.SetEventObject(this);
  m_owner->GetEventHandler()->ProcessEvent(closed);
}

bool CDlgEditReplace::OnInitDialog() {
  SetDialogName(L"CDlgEditReplace");
  const bool result = CDwlayouterDialog::OnInitDialog();
  LockDialogHeight();
  FillCombo(m_search, m_state.searchHistory, m_state.searchText);
  FillCombo(m_replacement, m_state.replacementHistory, m_state.replacement);
  // The box can be used only if the dialog was opened on several selected cells. That is decided
  // once: OnSelectionClicked never disables the box, so a user who clears it can tick it again.
  m_selection->Enable(m_state.options.inSelection);
  // While the work is limited to the selection, stepping from cell to cell is switched off and
  // only Replace All stays available.
  m_findNext->Enable(!m_state.options.inSelection);
  m_replace->Enable(!m_state.options.inSelection);
  // An empty placement means none has been remembered yet, and the size fitted in the constructor
  // stays.
  if (!m_state.placement.IsEmpty())
    SetSize(m_state.placement.x, m_state.placement.y, m_state.placement.width, m_state.placement.height);
  ShowMembers();
  return result;
}

void CDlgEditReplace::ShowMembers() {
  m_matchCase->SetValue(m_state.options.matchCase);
  m_matchWidth->SetValue(m_state.options.matchWidth);
  m_whole->SetValue(m_state.options.wholeCell);
  m_selection->SetValue(m_state.options.inSelection);
  // Choice entry 0 is by column and 1 by row. A stored direction other than 1 is shown as by
  // column, and ReadControls likewise turns anything but entry 1 into 0.
  m_direction->SetSelection(m_state.options.direction == 1 ? 1 : 0);
}

void CDlgEditReplace::ReadControls() {
  m_state.options.matchCase = m_matchCase->GetValue();
  m_state.options.matchWidth = m_matchWidth->GetValue();
  m_state.options.wholeCell = m_whole->GetValue();
  m_state.options.inSelection = m_selection->GetValue();
  m_state.options.direction = m_direction->GetSelection() == 1 ? 1 : 0;
  m_state.searchText = m_search->GetValue().ToStdWstring();
  m_state.replacement = m_replacement->GetValue().ToStdWstring();
}

// The state has to be complete before the event goes out, since the event carries only the dialog
// and the owner looks up the rest there. ProcessEvent returns after the owner's handler has
// finished.
void CDlgEditReplace::Send(const wxEventType& type) {
  if (!m_owner) return;
  ReadControls();
  // An empty search text sends nothing and leaves the histories alone. An empty replacement is let
  // through, so matched text can be deleted.
  if (m_state.searchText.empty()) return;
  AddToFindHistory(m_state.searchHistory, m_state.searchText);
  AddToFindHistory(m_state.replacementHistory, m_state.replacement);
  // Refilling shows the updated histories in the drop-downs and puts back the texts that clearing
  // the boxes removed.
  FillCombo(m_search, m_state.searchHistory, m_state.searchText);
  FillCombo(m_replacement, m_state.replacementHistory, m_state.replacement);
  wxCommandEvent event(type);
  event.SetEventObject(this);
  m_owner->GetEventHandler()->ProcessEvent(event);
}

void CDlgEditReplace::OnSelectionClicked(wxCommandEvent&) {
  ReadControls();
  m_findNext->Enable(!m_state.options.inSelection);
  m_replace->Enable(!m_state.options.inSelection);
}

void CDlgEditReplace::OnCancel() {
  ReadControls();
  m_state.searchHistory = ComboHistory(m_search);
  m_state.replacementHistory = ComboHistory(m_replacement);
  // The rectangle is taken while the window still exists, so that OnInitDialog of the next dialog
  // can restore position and size.
  const wxRect rect = GetRect();
  m_state.placement = {rect.x, rect.y, rect.width, rect.height};
  // The state outlives the dialog: the next one opens with it.
  RememberedGridFindState() = m_state;
  // Whether several cells are selected belongs to this opening of the dialog, so it is not carried
  // to the next one.
  RememberedGridFindState().options.inSelection = false;
  // The dialog is modeless and lives on the heap, so it ends with Destroy. The remembered state is
  // stored before that and is therefore current when the closed event reaches the owner.
  Destroy();
}

std::wstring HandleGridFindEvent(CDwlayouterGrid& grid, const wxEventType& type, const GridFindState& state) {
  // The grid keeps the options itself: FindCell and ReplaceAll are called without them, so they
  // must be in place before either runs.
  grid.FindOptions() = state.options;
  const std::wstring notFound = FormatLayouterString(IDS_STRING_NOT_FOUND, state.searchText);
  int col = grid.GetCurrentCol();
  long row = grid.GetCurrentRow();
  if (type == DW_EVT_GRID_FIND_NEXT) {
    if (!grid.FindCell(state.searchText, &col, &row, col, row, true)) return notFound;
    grid.GotoCell(col, row);
    return {};
  }
  if (type == DW_EVT_GRID_REPLACE) {
    if (!grid.FindCell(state.searchText, &col, &row, col, row, false)) return notFound;
    std::wstring replaced;
    // If the cell text cannot be replaced or the grid refuses the new value, the cursor stays
    // where it was. The answer is still empty, because the text was found and a not-found warning
    // would be wrong.
    if (ReplaceInCellText(grid.QuickGetText(col, row), state.searchText, state.replacement, state.options, replaced) &&
        grid.SetCellValueFromText(col, row, replaced))
      grid.GotoCell(col, row);
    return {};
  }
  if (type == DW_EVT_GRID_REPLACE_ALL) {
    const GridReplaceAllResult result = grid.ReplaceAll(state.searchText, state.replacement);
    // The warning depends on the number of matches, so it appears only if no cell matched.
    return result.matches == 0 ? notFound : std::wstring();
  }
  return {};
}

}  // namespace dw::layouter
