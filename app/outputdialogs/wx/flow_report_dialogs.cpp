// The flow report and quantity ledger output dialogs with their ranges, conditions and settings.
#include "app/outputdialogs/wx/flow_report_dialogs.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <filesystem>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/doc_network.h"
#include "app/document/doc_sheets.h"
#include "app/grids/hx_grid.h"
#include "app/grids/sheet_area_grids.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "app/outputdialogs/wx/flow_report_settings_dialog.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_project.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "widgets/app/toolkit_command_ids.h"

namespace dw::outdlg {

namespace {

constexpr const wchar_t* kFlowReportFormFolder = L"Flow report format Folder";

CFlowReportSubDialogs& SubDialogs() {
  static CFlowReportSubDialogs dialogs;
  return dialogs;
}

// The grid's row commands and the line moves, by their command ids.
constexpr int kCmdAddRow = 33321, kCmdInsertRow = 33345, kCmdDeleteRow = 33190, kCmdCursorDown = 33344;
constexpr int kCmdLineUp = 32973, kCmdLineDown = 32974, kCmdLineTop = 32975, kCmdLineBottom = 32976;

// One row of labelled buttons; a button's window carries the toolkit's form of its command id.
wxSizer* CommandButtons(wxWindow* parent, std::initializer_list<std::pair<int, uint32_t>> buttons) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The buttons belong to the parent window, while the returned sizer belongs to nobody until the
  // caller adds it to another sizer.
  for (const auto& [command, label] : buttons)
    row->Add(new wxButton(parent, ToolkitCommandId(command), LoadFlowReportString(label)), 0, wxRIGHT, 4);
  return row;
}

// The grid commands of both dialogs: Add, Insert, Delete, Cursor down move and the four moves.
wxSizer* GridCommandButtons(wxWindow* parent) {
  return CommandButtons(parent, {{kCmdAddRow, IDS_FR_ADD},
                                 {kCmdInsertRow, IDS_FR_INSERT},
                                 {kCmdDeleteRow, IDS_FR_DELETE},
                                 {kCmdCursorDown, IDS_FR_CURSOR_DOWN},
                                 {kCmdLineUp, IDS_FR_LINE_UP},
                                 {kCmdLineDown, IDS_FR_LINE_DOWN},
                                 {kCmdLineTop, IDS_FR_TOP},
                                 {kCmdLineBottom, IDS_FR_BOTTOM}});
}

// Takes a function that finds the grid instead of a reference, and every handler keeps its own
// copy and calls it when the event arrives. The enabling handlers run again and again while the
// program is idle, so what they ask of the grid must have no side effects.
void BindGridCommands(wxWindow* dialog, const std::function<CHxGrid&()>& grid) {
  const auto on = [dialog](int command, std::function<void()> run) {
    dialog->Bind(wxEVT_BUTTON, [run = std::move(run)](wxCommandEvent&) { run(); }, ToolkitCommandId(command));
  };
  const auto state = [dialog](int command, std::function<bool()> enabled) {
    dialog->Bind(wxEVT_UPDATE_UI, [enabled = std::move(enabled)](wxUpdateUIEvent& e) { e.Enable(enabled()); },
                 ToolkitCommandId(command));
  };
  on(kCmdAddRow, [grid] { grid().AddRow(); });
  state(kCmdAddRow, [grid] { return grid().CanAddRow(); });
  on(kCmdInsertRow, [grid] { grid().OnInsertRow(true); });
  // The grid reports this state through a command state object and not as a return value, so the
  // handler passes a fresh one and reads the answer from it.
  state(kCmdInsertRow, [grid] {
    HxCmdState s;
    grid().OnUpdateInsertRow(&s);
    return s.enabled;
  });
  on(kCmdDeleteRow, [grid] { grid().OnDeleteRow(); });
  state(kCmdDeleteRow, [grid] { return grid().CanDeleteSelectedRows(); });
  on(kCmdCursorDown, [grid] { grid().OnMoveCursorDown(); });
  const std::pair<int, int> moves[] = {{kCmdLineUp, CHxGrid::kHxMoveUp},
                                       {kCmdLineDown, CHxGrid::kHxMoveDown},
                                       {kCmdLineTop, CHxGrid::kHxMoveTop},
                                       {kCmdLineBottom, CHxGrid::kHxMoveBottom}};
  for (const auto& [command, kind] : moves) {
    // The capture is written as kind = kind because C++17 does not allow a structured binding to
    // be captured by its plain name.
    on(command, [grid, kind = kind] { grid().OnLineMove(kind); });
    state(command, [grid, kind = kind] {
      // The two line numbers are needed for the call but not used here; the return value alone
      // tells whether the move has a target, which enables the button.
      long current = 0, target = 0;
      return grid().GetLineMoveTarget(kind, &current, &target);
    });
  }
}

// The digit settings belong to the main window: the button asks it as its menu would.
void AskMainWindowForDigits() {
  wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(32821));
  // ProcessEvent handles the event before it returns, so the output dialog continues after the
  // main window is done. With no top window the application object gets the event instead.
  wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  if (top != nullptr) top->GetEventHandler()->ProcessEvent(event);
  else if (wxTheApp != nullptr) wxTheApp->ProcessEvent(event);
}

// Reads back the id that FillLayouts packed into the entry's client data. The pointer is a number
// in disguise and must not be dereferenced; the index must be that of an existing entry.
int32_t ChoiceId(const wxChoice* choice, int index) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(index))));
}

// Gives the grid a list of its own. The areas in it are still those of the layout, so freeing the
// layout's areas must be followed by a new list for the grid, as both SelectLayout methods do.
CHxSheetAreaList CopyOfAreas(const CHxSheetArang& layout) { return layout.GetSheetAreaList(); }

// Translates the dialog's return code for the document. A cover code of 0 means that the dialog
// has no cover output; without that test a return code of 0 would count as a cover instead of as
// kSheetDialogOther.
int SheetEndOf(int code, int outputCode, int coverCode) {
  if (code == wxID_OK) return doc::kSheetDialogOk;
  if (code == wxID_CANCEL) return doc::kSheetDialogCancel;
  if (code == outputCode) return doc::kSheetDialogOutput;
  if (coverCode != 0 && code == coverCode) return doc::kSheetDialogCover;
  return doc::kSheetDialogOther;
}

// The label and the list of one row of the dialog's head.
wxChoice* AddChoiceRow(wxWindow* parent, wxFlexGridSizer* rows, uint32_t label, int id) {
  // Fills two cells, the label and then the list, so the sizer must have two columns for the rows
  // to line up.
  rows->Add(new wxStaticText(parent, wxID_ANY, LoadFlowReportString(label)), 0, wxALIGN_CENTER_VERTICAL);
  auto* choice = new wxChoice(parent, id);
  choice->SetMinSize(wxSize(260, -1));
  rows->Add(choice, 0, wxEXPAND);
  return choice;
}

// OK and Cancel at the foot of the dialog.
wxSizer* OkCancelButtons(wxWindow* parent) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(parent, wxID_OK, LoadFlowReportString(IDS_FR_OK)), 0, wxRIGHT, 6);
  row->Add(new wxButton(parent, wxID_CANCEL, LoadFlowReportString(IDS_FR_CANCEL)));
  return row;
}

// The layouts of a kind in the store's order, each shown by its name ("Default Layout" for the
// kind's default); the id of the default layout. Names left empty are not offered.
int32_t FillLayouts(doc::CHxDoc& document, wxChoice* combo, int32_t kind, const wchar_t* defaultName) {
  combo->Clear();
  // Stays 0 when no record carries the default name. The combo is already cleared at this point,
  // so a failed read leaves it empty and also gives 0.
  int32_t defaultId = 0;
  std::vector<CSheetarang*> list;
  if (!document.Sheets().GetSheetArangList(list, kind)) return 0;
  for (const CSheetarang* record : list) {
    const std::wstring name = record->GetSubAttribute(L"sarangname");
    if (name.empty()) continue;
    const int32_t id = static_cast<int32_t>(record->GetObjectId());
    // The comparison uses the stored name, since the entry shows a translated text. Callers later
    // recognise the default by this id and not by what the list displays.
    if (name == defaultName) defaultId = id;
    combo->Append(name == defaultName ? LoadFlowReportString(IDS_FR_DEFAULT_LAYOUT) : name,
                  reinterpret_cast<void*>(static_cast<intptr_t>(id)));
  }
  return defaultId;
}

// Selects the entry of the name ("Default Layout" for the default name); the index chosen.
int SelectLayoutEntry(wxChoice* combo, const std::wstring& name, const wchar_t* defaultName) {
  const std::wstring shown = name == defaultName ? LoadFlowReportString(IDS_FR_DEFAULT_LAYOUT) : name;
  // The search respects upper and lower case. A name that is not offered gives -1, which clears
  // the selection, and callers keep that -1 as their last index, so the next choice counts as a
  // change.
  const int index = combo->FindString(shown, true);
  combo->SetSelection(index);
  return index;
}

}  // namespace

// Replaces the whole set at once; members left empty lead back to the real dialogs.
void SetFlowReportSubDialogs(CFlowReportSubDialogs dialogs) { SubDialogs() = std::move(dialogs); }

std::wstring OpenWorkbookDialog(wxWindow* parent, const std::wstring& folder, const std::wstring& file,
                                const std::wstring& title) {
  // A replacement takes over completely, including the result: an empty path means that nothing
  // was chosen, just as when the real file dialog is cancelled.
  if (SubDialogs().openWorkbook) return SubDialogs().openWorkbook(parent, folder, file, title);
  wxFileDialog chooser(parent, title, folder, file, dw::dialogs::ToolkitFilter(LoadFlowReportString(IDS_FR_WORKBOOK_FILTER)),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  return chooser.ShowModal() == wxID_OK ? chooser.GetPath().ToStdWstring() : std::wstring();
}

bool EditSheetFilterDialog(wxWindow* parent, doc::CDataSheetFilter& filter, const std::wstring& name) {
  if (SubDialogs().editFilter) return SubDialogs().editFilter(parent, filter, name);
  CSeekTergetSheetDlg dialog(parent);
  // The dialog edits its own copy, and the caller's filter is overwritten after OK only. A
  // cancelled dialog therefore leaves it as it was.
  dialog.filter = filter;
  dialog.name = name;
  if (dialog.ShowModal() != wxID_OK) return false;
  filter = dialog.filter;
  return true;
}

bool EditSheetOptionDialog(wxWindow* parent, doc::CDataSheetOption& options, const std::wstring& name,
                           const std::wstring& formFolder) {
  if (SubDialogs().editOptions) return SubDialogs().editOptions(parent, options, name, formFolder);
  CDlgSheetArea3Option dialog(parent);
  // As with the filter, the options travel in by copy and come back only on OK; the name is for
  // the caption and the folder is passed on to the dialog.
  dialog.options = options;
  dialog.captionName = name;
  dialog.formFolder = formFolder;
  if (dialog.ShowModal() != wxID_OK) return false;
  options = dialog.options;
  return true;
}

std::wstring ShownLayoutName(const std::wstring& stored) {
  // Layouts of both kinds pass through here, so the default names of the flow report and of the
  // ledger are both turned into the translated text.
  return stored == doc::kDefaultSheetArang || stored == doc::kDefaultLedgerArang
             ? LoadFlowReportString(IDS_FR_DEFAULT_LAYOUT)
             : stored;
}

// ---- 931 Output Flow Report ----

CDlgSheetArea2::CDlgSheetArea2(doc::CHxDoc& document, CHxSheetArang& working, int32_t layoutId, wxWindow* parent)
    : CDlgParentGrid(IDD),
      m_doc(document),
      m_working(working),
      m_currentId(layoutId),
      m_options(document.GetObjectManager()) {
  // The window must exist before any button, list or grid is created as its child.
  Create(parent, wxID_ANY, LoadFlowReportString(IDS_FR_TITLE_FLOW_REPORT), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  // The toolbar's commands as two rows of labelled buttons: as one bar they would not fit a
  // screen.
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(GridCommandButtons(this), 0, wxLEFT | wxRIGHT | wxTOP, 6);
  top->Add(CommandButtons(this, {{ID_FILTER, IDS_FR_FILTERING},
                                 {ID_OUTPUT_COVER, IDS_FR_OUTPUT_COVER},
                                 {ID_OUTPUT_REPORT, IDS_FR_OUTPUT_FLOW_REPORT},
                                 {ID_SETTING, IDS_FR_SETTING},
                                 {ID_LAYOUT_MANAGEMENT, IDS_FR_LAYOUT_MANAGEMENT},
                                 {ID_DIGIT_SETTING, IDS_FR_DIGIT_SETTING}}),
           0, wxLEFT | wxRIGHT | wxTOP, 6);
  auto* head = new wxFlexGridSizer(2, 6, 8);
  m_layout = AddChoiceRow(this, head, IDS_FR_LAYOUT, IDC_LAYOUT);
  m_order = AddChoiceRow(this, head, IDS_FR_OUTPUT_ORDER, IDC_ORDER);
  m_unit = AddChoiceRow(this, head, IDS_FR_OUTPUT_UNIT, IDC_UNIT);
  // The entries follow consecutive string ids, and an entry's index is itself the value kept in
  // the options. Reordering the strings would change what stored layouts mean, and the counts 4
  // and 2 must agree with the limits in ShowOrderAndUnit.
  for (uint32_t id = IDS_FR_ORDER_FIRST; id < IDS_FR_ORDER_FIRST + 4; ++id) m_order->Append(LoadFlowReportString(id));
  for (uint32_t id = IDS_FR_UNIT_FIRST; id < IDS_FR_UNIT_FIRST + 2; ++id) m_unit->Append(LoadFlowReportString(id));
  m_order->SetSelection(0);
  m_unit->SetSelection(0);
  top->Add(head, 0, wxALL, 6);

  // The names are read before the grid is given the address of m_webs.
  document.Network().GetWebNameList(m_webs);
  auto grid = std::make_unique<CSheetAreaGrid>();
  grid->SetWebs(&m_webs);
  grid->SetDocument(&document);
  grid->SetAreas(CopyOfAreas(working));
  // The plain pointer is taken while the unique_ptr still owns the grid, because AttachGrid takes
  // the ownership over. The measuring function belongs to the same grid, so the pointer does not
  // outlive what it points to.
  CHxGrid* shown = grid.get();
  grid->SetTextMeasure(
      [this, shown](const std::wstring& text) { return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text); });
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(640, 220));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  top->Add(OkCancelButtons(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  // Comes after all children are added, since the dialog's size is computed from them.
  SetSizerAndFit(top);

  m_layout->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelendokLayout(); });
  m_unit->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { TakeOrderAndUnit(); });
  m_order->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { TakeOrderAndUnit(); });
  // The return type is spelled out because a lambda without it would deduce a value and not a
  // reference to the grid.
  BindGridCommands(this, [this]() -> CHxGrid& { return Grid(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFilter(); }, ID_FILTER);
  // Filtering is offered for the first output unit only; the other one disables the button as soon
  // as it is selected.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_unit->GetSelection() == 0); }, ID_FILTER);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOutputCover(); }, ID_OUTPUT_COVER);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOutputFlowReport(); }, ToolkitCommandId(ID_OUTPUT_REPORT));
  // Both outputs need at least one row, so an empty grid disables them together.
  for (const int id : {int(ID_OUTPUT_COVER), ToolkitCommandId(ID_OUTPUT_REPORT)})
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().GetNumberRows() > 0); }, id);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetting(); }, ID_SETTING);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLayoutManagement(); }, ToolkitCommandId(ID_LAYOUT_MANAGEMENT));
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { AskMainWindowForDigits(); }, ToolkitCommandId(ID_DIGIT_SETTING));
}

CDlgSheetArea2::~CDlgSheetArea2() = default;

// The cast relies on the constructor having attached a CSheetAreaGrid, so this must not be called
// before AttachGrid.
CSheetAreaGrid& CDlgSheetArea2::Grid() const { return *static_cast<CSheetAreaGrid*>(GetGrid()); }

bool CDlgSheetArea2::OnInitDialog() {
  SetDialogName(L"CDlgSheetArea2");
  CDlgParentGrid::OnInitDialog();
  CObjectManager* store = m_doc.GetObjectManager();
  m_current = store != nullptr ? store->GetSheetarangObjectOriginal(m_currentId) : nullptr;
  if (m_current == nullptr) return true;  // no layout: an empty list and the default order and unit
  // The list is filled first, then the options and the filter are read from the record; the order
  // and unit lists come last because they show values of m_options.
  FillLayoutCombo(m_current->GetSubAttribute(L"sarangname"));
  m_options.ReadFromRecord(*m_current);
  m_filter.ReadFromRecord(*m_current);
  ShowOrderAndUnit();
  return true;
}

void CDlgSheetArea2::FillLayoutCombo(const std::wstring& name) {
  m_defaultId = FillLayouts(m_doc, m_layout, 0, doc::kDefaultSheetArang);
  // An empty name stands for the default layout. Only this branch changes m_currentId; with a name
  // the id stays and just the shown entry follows.
  if (name.empty()) {
    m_currentId = m_defaultId;
    m_comboIndex = SelectLayoutEntry(m_layout, doc::kDefaultSheetArang, doc::kDefaultSheetArang);
  } else {
    m_comboIndex = SelectLayoutEntry(m_layout, name, doc::kDefaultSheetArang);
  }
}

void CDlgSheetArea2::SelectLayout(int32_t id) {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return;
  // An id of 0 asks for the layout that the project names as its current one. If that cannot be
  // found, everything stays as it is.
  if (id == 0) {
    id = m_doc.Sheets().FindSheetArangId(m_doc.Sheets().GetCurrentSheetArangName(true, 0), 0);
    if (id == 0) return;
  }
  // Choosing the current layout again loads nothing, so the rows in the grid survive.
  // OnSelendokLayout relies on the unchanged id to notice this.
  if (id == m_currentId) return;
  CSheetarang* record = store->GetSheetarangObjectOriginal(id);
  if (record == nullptr) return;
  m_working.Copy(static_cast<CPipeObject*>(record));
  m_options.ReadFromRecord(*record);
  if (CProject* project = store->GetProjectObjectOriginal()) m_options.WriteToProjectRecord(*project, false);
  m_filter.ReadFromRecord(*record);
  // The former areas are freed before those of the new layout are read into the same list. From
  // here until SetAreas the grid must not be used, because its rows still refer to the freed
  // areas.
  doc::CDocSheets::DeleteSheetAreaList(m_working.GetSheetAreaList());
  const bool read = m_doc.Sheets().GetSheetAreaList(id, m_working);
  // The grid never keeps rows whose areas were freed above.
  Grid().SetAreas(read ? CopyOfAreas(m_working) : CHxSheetAreaList());
  // The id and the record change together after the rows are in place, so every early return above
  // leaves both on the former layout.
  m_currentId = id;
  m_current = record;
  Grid().LoadRows(true);
}

namespace {

// Before another layout replaces the rows edited in the grid, asks whether to store them (Yes
// stores, No drops them); false when the person cancels and the current layout stays.
template <class AreaGrid>
bool SettleEditedLayoutRows(const std::wstring& caption, AreaGrid& grid, CHxSheetArang& working, doc::CHxDoc& doc,
                            int32_t layoutId) {
  // Rows without changes need no question, and the switch may go on.
  if (!grid.IsModified()) return true;
  const MsgResult answer = GetUserInterface().MessageBox(LoadFlowReportString(IDS_FR_SAVE_LAYOUT), caption,
                                                         MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::Yes) {
    // TakeRows moves the rows out of the grid, which is empty afterwards. If the layout then does
    // not change after all, the caller has to fill the grid again.
    working.SetSheetAreaList(grid.TakeRows());
    doc.Sheets().SetSheetAreaList(working, layoutId, false);
  }
  // Cleared after Yes and after No, so rows that were settled once do not raise the question a
  // second time.
  grid.SetModified(false);
  return true;
}

}  // namespace

void CDlgSheetArea2::OnSelendokLayout() {
  const int index = m_layout->GetSelection();
  if (index < 0) return;
  CObjectManager* store = m_doc.GetObjectManager();
  // m_comboIndex is the last accepted entry. By the time this runs the list already shows the new
  // choice, so a cancelled question has to put the old entry back; setting it in code raises no
  // further choice event.
  if (index != m_comboIndex &&
      !SettleEditedLayoutRows(GetTitle().ToStdWstring(), Grid(), m_working, m_doc, m_currentId)) {
    m_layout->SetSelection(m_comboIndex);
    return;
  }
  m_comboIndex = index;
  const std::wstring text = m_layout->GetString(static_cast<unsigned>(index)).ToStdWstring();
  if (text.empty()) return;
  const int32_t id = ChoiceId(m_layout, index);
  // The default entry shows a translated text, so it is recognised by its id and the project
  // receives the stored name. Writing the shown text would tie the project to the language of the
  // interface.
  const std::wstring name = id == m_defaultId ? std::wstring(doc::kDefaultSheetArang) : text;
  if (CProject* project = store != nullptr ? store->GetProjectObjectOriginal() : nullptr)
    project->WriteSubAttribute(L"cursarangname", name);
  m_options.name = name;
  const int32_t before = m_currentId;
  SelectLayout(id);
  // SelectLayout returns early when the id is the current one or has no record. If a Yes has
  // emptied the grid before that, the working layout still holds the rows, and all three
  // conditions together detect this case.
  if (m_currentId == before && Grid().GetRows().empty() && !m_working.GetSheetAreaList().empty()) {
    // The rows were handed to the store above and the layout did not change: show them again.
    Grid().SetAreas(CopyOfAreas(m_working));
    Grid().LoadRows(true);
  }
  ShowOrderAndUnit();
}

void CDlgSheetArea2::OnFilter() {
  doc::CDataSheetFilter copy = m_filter;
  const std::wstring name = m_current != nullptr ? ShownLayoutName(m_current->GetSubAttribute(L"sarangname")) : std::wstring();
  // A cancelled dialog and an unchanged copy both end here, so m_edited is set for real changes
  // only.
  if (!EditSheetFilterDialog(this, copy, name) || copy == m_filter) return;
  m_filter = copy;
  // The filter goes into the layout's record at once and does not wait for OK.
  if (m_current != nullptr) m_filter.WriteToRecord(*m_current);
  m_edited = true;
}

void CDlgSheetArea2::OnSetting() {
  // The two lists are taken into the options first, so that the settings dialog starts from what
  // is on the screen and the comparison below measures only what was changed in it.
  TakeOrderAndUnit();
  doc::CDataSheetOption copy = m_options;
  const std::wstring name = m_current != nullptr ? ShownLayoutName(m_current->GetSubAttribute(L"sarangname")) : std::wstring();
  const std::wstring folder =
      m_doc.Sheets().GetSheetPorts() != nullptr ? m_doc.Sheets().GetSheetPorts()->GetSupportPath(kFlowReportFormFolder) : std::wstring();
  if (!EditSheetOptionDialog(this, copy, name, folder) || copy == m_options) return;
  m_options = copy;
  if (m_current != nullptr) m_options.WriteToRecord(*m_current);
  CObjectManager* store = m_doc.GetObjectManager();
  if (CProject* project = store != nullptr ? store->GetProjectObjectOriginal() : nullptr)
    m_options.WriteToProjectRecord(*project, true);
  // The settings may have changed the order or the unit, so both lists are set again; otherwise
  // the next TakeOrderAndUnit would write their old selection back.
  ShowOrderAndUnit();
  m_edited = true;
}

void CDlgSheetArea2::OnLayoutManagement() {
  std::wstring name;
  if (!m_doc.Sheets().SelectSheetLayoutGroup(0, name)) return;
  m_options.name = name;
  // Comes before FillLayoutCombo on purpose: with an empty name that method already sets
  // m_currentId to the default, and SelectLayout would then take the default layout for the
  // current one and load no rows.
  SelectLayout(0);
  FillLayoutCombo(name);
  ShowOrderAndUnit();
  m_doc.SetModifiedFlag();
}

bool CDlgSheetArea2::CheckRows() {
  // Data still held by the window is transferred before the rows are checked, and the focus goes
  // back to the grid after a message so that the row can be corrected.
  TransferDataFromWindow();
  std::wstring message;
  if (!Grid().ValidateRows(&message)) {
    GetUserInterface().MessageBox(message, GetTitle().ToStdWstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    if (GetGridWindow() != nullptr) GetGridWindow()->SetFocus();
    return false;
  }
  return true;
}

void CDlgSheetArea2::StoreOptionsAndRows() {
  // Callers run CheckRows first. The lists are taken before the options are stored in the layout
  // and in the project. Without a store the method stops before the rows are moved.
  TakeOrderAndUnit();
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return;
  m_options.Store(*store, m_currentId);
  if (CProject* project = store->GetProjectObjectOriginal()) {
    m_options.WriteToProjectRecord(*project, false);
    m_working.SetProject(doc::GetCurrentProjectWrapper(*store));
  }
  // Moves the rows out of the grid, so this belongs on a path that closes the dialog.
  m_working.SetSheetAreaList(Grid().TakeRows());
}

void CDlgSheetArea2::OnOK() {
  if (!CheckRows()) return;
  StoreOptionsAndRows();
  CDlgParentGrid::OnOK();
}

void CDlgSheetArea2::OnOutputFlowReport() {
  if (!CheckRows()) return;
  StoreOptionsAndRows();
  StorePixelData(HKEY_CURRENT_USER);
  // The command id becomes the return code, from which Result later reports kSheetDialogOutput.
  EndWith(ID_OUTPUT_REPORT);
}

void CDlgSheetArea2::OnOutputCover() {
  // Wrong rows are reported before a file is asked for. The rows are stored only after a file is
  // chosen, because storing empties the grid and a cancelled choice returns to the open dialog.
  if (!CheckRows()) return;
  std::wstring folder, file;
  const std::wstring cover = m_working.GetSarangcovername();
  if (!cover.empty()) {
    // The former cover sets the start of the choice: "/forms/cover.xlsx" gives the folder "/forms"
    // and the file "cover.xlsx". Without a cover the folder of the report forms is proposed, or
    // none if there are no ports.
    const std::filesystem::path path = PathFromText(cover);
    folder = TextFromPath(path.parent_path());
    file = TextFromPath(path.filename());
  } else if (doc::ISheetPorts* ports = m_doc.Sheets().GetSheetPorts()) {
    folder = ports->GetSupportPath(kFlowReportFormFolder);
  }
  const std::wstring chosen = OpenWorkbookDialog(this, folder, file, LoadFlowReportString(IDS_FR_OPEN_COVER));
  if (chosen.empty()) return;  // the dialog stays open
  m_coverPath = chosen;
  m_working.SetSarangcovername(chosen);
  // The layout remembers its cover, so that the next choice starts there.
  if (m_current != nullptr) m_current->WriteSubAttribute(L"sarangcovername", chosen);
  StoreOptionsAndRows();
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(ID_OUTPUT_COVER);
}

void CDlgSheetArea2::OnCancel() {
  CObjectManager* store = m_doc.GetObjectManager();
  // Choosing a layout writes its name into the project immediately, so Cancel has to put the
  // former name back.
  if (CProject* project = store != nullptr ? store->GetProjectObjectOriginal() : nullptr)
    project->WriteSubAttribute(L"cursarangname", restoreName);
  CDlgParentGrid::OnCancel();
}

doc::CSheetDialogResult CDlgSheetArea2::Result() const {
  // Meant to be read after the dialog has ended, since the end comes from the return code. The
  // cover path is empty unless a cover was chosen.
  doc::CSheetDialogResult result;
  result.end = SheetEndOf(GetReturnCode(), ID_OUTPUT_REPORT, ID_OUTPUT_COVER);
  result.arrangementId = m_currentId;
  result.filter = m_filter;
  result.coverPath = m_coverPath;
  return result;
}

void CDlgSheetArea2::ShowOrderAndUnit() {
  const int order = m_options.values[doc::CDataSheetOption::kOutputOrder];
  const int unit = m_options.values[doc::CDataSheetOption::kOutputUnit];
  // A stored value outside the list shows the first entry: an order of 7 selects entry 0. The next
  // TakeOrderAndUnit then puts that 0 into the options.
  m_order->SetSelection(order >= 0 && order < 4 ? order : 0);
  m_unit->SetSelection(unit >= 0 && unit < 2 ? unit : 0);
}

void CDlgSheetArea2::TakeOrderAndUnit() {
  // A list without a selection gives -1, which must not reach the options, so the former value
  // stays.
  if (m_order->GetSelection() >= 0) m_options.values[doc::CDataSheetOption::kOutputOrder] = m_order->GetSelection();
  if (m_unit->GetSelection() >= 0) m_options.values[doc::CDataSheetOption::kOutputUnit] = m_unit->GetSelection();
}

// ---- 868 Output Quantity Ledger Sheet ----

CDlgVolcArea::CDlgVolcArea(doc::CHxDoc& document, CHxSheetArang& working, int32_t layoutId, const std::wstring& name,
                           wxWindow* parent)
    : CDlgParentGrid(IDD), m_doc(document), m_working(working), m_currentId(layoutId), m_name(name) {
  Create(parent, wxID_ANY, LoadFlowReportString(IDS_FR_TITLE_LEDGER), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(GridCommandButtons(this), 0, wxLEFT | wxRIGHT | wxTOP, 6);
  top->Add(CommandButtons(this, {{ID_OUTPUT_LEDGER, IDS_FR_OUTPUT_LEDGER},
                                 {ID_LAYOUT_MANAGEMENT, IDS_FR_LEDGER_LAYOUT_MANAGEMENT},
                                 {ID_DIGIT_SETTING, IDS_FR_DIGIT_SETTING}}),
           0, wxLEFT | wxRIGHT | wxTOP, 6);
  auto* head = new wxFlexGridSizer(2, 6, 8);
  m_layout = AddChoiceRow(this, head, IDS_FR_LAYOUT, IDC_LAYOUT);
  top->Add(head, 0, wxALL, 6);
  document.Network().GetWebNameList(m_webs);
  auto grid = std::make_unique<CVolcAreaGrid>();
  grid->SetWebs(&m_webs);
  grid->SetDocument(&document);
  // The ledger grid also receives the id of its layout. SelectLayout must renew both the areas and
  // this id when the layout changes.
  grid->SetSheetAreaList(CopyOfAreas(working));
  grid->SetArrangementId(layoutId);
  CHxGrid* shown = grid.get();
  grid->SetTextMeasure(
      [this, shown](const std::wstring& text) { return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text); });
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(560, 220));
  top->Add(window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  top->Add(OkCancelButtons(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  SetSizerAndFit(top);

  m_layout->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelendokLayout(); });
  BindGridCommands(this, [this]() -> CHxGrid& { return Grid(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOutputLedger(); }, ToolkitCommandId(ID_OUTPUT_LEDGER));
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Grid().GetNumberRows() > 0); },
       ToolkitCommandId(ID_OUTPUT_LEDGER));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLayoutManagement(); }, ToolkitCommandId(ID_LAYOUT_MANAGEMENT));
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { AskMainWindowForDigits(); }, ToolkitCommandId(ID_DIGIT_SETTING));
}

CDlgVolcArea::~CDlgVolcArea() = default;

// Valid once the constructor has attached a CVolcAreaGrid.
CVolcAreaGrid& CDlgVolcArea::Grid() const { return *static_cast<CVolcAreaGrid*>(GetGrid()); }

bool CDlgVolcArea::OnInitDialog() {
  SetDialogName(L"CDlgVolcArea");
  CDlgParentGrid::OnInitDialog();
  // Saved before FillLayoutCombo, which replaces an empty m_name by the default name. Cancel thus
  // gives the project back exactly the name the dialog was opened with, even an empty one.
  restoreName = m_name;
  m_comboIndex = FillLayoutCombo(m_name);
  return true;
}

int CDlgVolcArea::FillLayoutCombo(const std::wstring& name) {
  m_defaultId = FillLayouts(m_doc, m_layout, 1, doc::kDefaultLedgerArang);
  // Unlike its counterpart in the flow report dialog, this leaves m_currentId alone and returns
  // the index, which the caller has to keep in m_comboIndex.
  m_name = name.empty() ? std::wstring(doc::kDefaultLedgerArang) : name;
  return SelectLayoutEntry(m_layout, m_name, doc::kDefaultLedgerArang);
}

void CDlgVolcArea::SelectLayout() {
  // Takes no id: the layout is found by the name the project holds as current for kind 1. A caller
  // that changes the layout must have that name written first.
  const int32_t id = m_doc.Sheets().FindSheetArangId(m_doc.Sheets().GetCurrentSheetArangName(false, 1), 1);
  if (id == 0 || id == m_currentId) return;
  doc::CDocSheets::DeleteSheetAreaList(m_working.GetSheetAreaList());
  const bool read = m_doc.Sheets().GetSheetAreaList(id, m_working);
  // After a failed read the grid gets an empty list, so it does not keep rows whose areas were
  // freed just before.
  Grid().SetSheetAreaList(read ? CopyOfAreas(m_working) : CHxSheetAreaList());
  Grid().SetArrangementId(id);
  m_currentId = id;
  Grid().LoadRows(true);
}

void CDlgVolcArea::OnSelendokLayout() {
  const int index = m_layout->GetSelection();
  if (index < 0) return;
  if (index != m_comboIndex &&
      !SettleEditedLayoutRows(GetTitle().ToStdWstring(), Grid(), m_working, m_doc, m_currentId)) {
    m_layout->SetSelection(m_comboIndex);
    return;
  }
  m_comboIndex = index;
  const std::wstring text = m_layout->GetString(static_cast<unsigned>(index)).ToStdWstring();
  if (text.empty()) return;
  // The stored name replaces the translated text of the default entry, as the project is searched
  // by stored names.
  m_name = ChoiceId(m_layout, index) == m_defaultId ? std::wstring(doc::kDefaultLedgerArang) : text;
  CObjectManager* store = m_doc.GetObjectManager();
  if (CProject* project = store != nullptr ? store->GetProjectObjectOriginal() : nullptr)
    project->WriteSubAttribute(L"curvarangname", m_name);
  const int32_t before = m_currentId;
  SelectLayout();
  // The id is unchanged but the grid was emptied when its rows were stored, so the rows are shown
  // again from the working layout.
  if (m_currentId == before && Grid().GetRows().empty() && !m_working.GetSheetAreaList().empty()) {
    Grid().SetSheetAreaList(CopyOfAreas(m_working));
    Grid().LoadRows(true);
  }
}

void CDlgVolcArea::OnLayoutManagement() {
  std::wstring name;
  if (!m_doc.Sheets().SelectSheetLayoutGroup(1, name)) return;
  m_name = name;
  SelectLayout();
  // The layouts may have been added, renamed or removed meanwhile, so the list is built anew and
  // the remembered index with it.
  m_comboIndex = FillLayoutCombo(name);
  m_doc.SetModifiedFlag();
}

bool CDlgVolcArea::FinishRows() {
  TransferDataFromWindow();
  std::wstring message;
  if (!Grid().ValidateRows(&message)) {
    GetUserInterface().MessageBox(message, GetTitle().ToStdWstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    if (GetGridWindow() != nullptr) GetGridWindow()->SetFocus();
    return false;
  }
  // A ledger always lists its routes by their length upstream.
  m_working.GetProject().SetSheetrorder(1);
  m_working.SetSheetAreaList(Grid().TakeRows());
  // Tells OnCancel that the grid has already given its rows away.
  m_rowsTaken = true;
  return true;
}

void CDlgVolcArea::OnOK() {
  // With a wrong row the dialog stays open and nothing has been taken from the grid.
  if (!FinishRows()) return;
  CDlgParentGrid::OnOK();
}

void CDlgVolcArea::OnOutputLedger() {
  if (!FinishRows()) return;
  StorePixelData(HKEY_CURRENT_USER);
  EndWith(ID_OUTPUT_LEDGER);
}

void CDlgVolcArea::OnCancel() {
  // The rows return to the working layout on Cancel too. The flag keeps this from happening twice:
  // a second TakeRows would come from an emptied grid and overwrite the rows already handed over.
  if (!m_rowsTaken) {
    m_working.SetSheetAreaList(Grid().TakeRows());
    m_rowsTaken = true;
  }
  CObjectManager* store = m_doc.GetObjectManager();
  if (CProject* project = store != nullptr ? store->GetProjectObjectOriginal() : nullptr)
    project->WriteSubAttribute(L"curvarangname", restoreName);
  CDlgParentGrid::OnCancel();
}

doc::CSheetDialogResult CDlgVolcArea::Result() const {
  doc::CSheetDialogResult result;
  // The ledger has no cover output, hence the 0; filter and cover path keep their initial values
  // in the result.
  result.end = SheetEndOf(GetReturnCode(), ID_OUTPUT_LEDGER, 0);
  result.arrangementId = m_currentId;
  return result;
}

}  // namespace dw::outdlg
