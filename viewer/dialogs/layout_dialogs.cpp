// The viewer's page layout dialog with its re-layout confirmation and additional-distance choice.
#include "viewer/dialogs/layout_dialogs.h"

#include <optional>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/layout_engine.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "viewer/dialogs/fig_form_dialogs.h"
#include "viewer/dialogs/range_dialogs.h"
#include "viewer/model/draw_form_model.h"
#include "viewer/model/layout_dialog_strings.h"
#include "viewer/model/ravid_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/number_field.h"

namespace vw = dw::viewer;

namespace {

wxString LayoutText(uint32_t id) { return dw::ToWx(vw::LoadRavidString(id)); }

void LayoutWarn(uint32_t id) {
  dw::GetUserInterface().MessageBox(vw::LoadRavidString(id), std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                    dw::MsgResult::Ok);
}

}  // namespace

CRvDrawLayoutDlg::CRvDrawLayoutDlg(wxWindow* parent, const std::wstring& support)
    : CRvGridParentDlg(IDD, parent, LayoutText(vw::IDS_DLG_LAYOUT_TITLE), vw::RvGridCommandMap{true, true}) {
  m_model.SetSupportFolder(support);
}

// The store is kept first because the automatic, digits and format buttons use it later. On false
// the controls are never built, so the caller must not show the dialog.
bool CRvDrawLayoutDlg::Create(CObjectManager* store) {
  m_store = store;
  if (!m_model.Create(store)) return false;
  BuildControls();
  return true;
}

// Runs once, after the model has loaded: the title takes the group's name from it, the grid window
// is attached to its grid and the page fields show its numbers.
void CRvDrawLayoutDlg::BuildControls() {
  SetTitle(LayoutText(vw::IDS_DLG_LAYOUT_TITLE) + " - " + dw::ToWx(m_model.GroupName()));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(AttachGrid(m_model.Grid(), wxSize(900, 320)), 1, wxEXPAND | wxALL, 6);

  auto* pages = new wxBoxSizer(wxHORIZONTAL);
  pages->Add(new wxStaticText(this, IDC_PAGES_LABEL, LayoutText(vw::IDS_DLG_LAYOUT_PAGES)), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // The page fields take any text: it is read whole when a button uses it (TakePages).
  m_first = new wxTextCtrl(this, IDC_FIRST_PAGE, wxString(), wxDefaultPosition, wxSize(60, -1));
  m_last = new wxTextCtrl(this, IDC_LAST_PAGE, wxString(), wxDefaultPosition, wxSize(60, -1));
  auto* first = m_first;
  auto* last = m_last;
  pages->Add(first, 0, wxALIGN_CENTER_VERTICAL);
  pages->Add(new wxStaticText(this, IDC_TILDE, LayoutText(vw::IDS_DLG_LAYOUT_TILDE)), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
  pages->Add(last, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  const std::pair<int, uint32_t> pageButtons[] = {{IDC_CONFIRM, vw::IDS_DLG_LAYOUT_CONFIRM},
                                                  {IDC_POSITION, vw::IDS_DLG_LAYOUT_POSITION},
                                                  {IDC_POSITION_BREAK, vw::IDS_DLG_LAYOUT_POSITION_BREAK}};
  for (const auto& [id, text] : pageButtons) pages->Add(new wxButton(this, id, LayoutText(text)), 0, wxRIGHT, 4);
  pages->AddStretchSpacer();
  pages->Add(new wxButton(this, IDC_AUTOMATIC, LayoutText(vw::IDS_DLG_LAYOUT_AUTOMATIC)));
  top->Add(pages, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);

  auto* rows = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, uint32_t> rowButtons[] = {
      {IDC_INSERT_ROW, vw::IDS_DLG_LAYOUT_INSERT_ROW}, {IDC_DELETE_ROW, vw::IDS_DLG_LAYOUT_DELETE_ROW},
      {IDC_ADD_DIST, vw::IDS_DLG_LAYOUT_ADD_DIST},     {IDC_DIGITS, vw::IDS_DLG_LAYOUT_DIGITS},
      {IDC_FORMAT, vw::IDS_DLG_LAYOUT_FORMAT},         {IDC_GROUP, vw::IDS_DLG_LAYOUT_GROUP}};
  for (const auto& [id, text] : rowButtons) rows->Add(new wxButton(this, id, LayoutText(text)), 0, wxRIGHT, 4);
  // Only possible after the loop above has created the button, and done before FixLayout so that
  // the row keeps no room for it; a sizer skips hidden windows.
  FindWindow(IDC_GROUP)->Hide();
  rows->AddStretchSpacer();
  rows->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  rows->Add(new wxButton(this, wxID_CANCEL, LayoutText(vw::IDS_DLG_CANCEL)));
  top->Add(rows, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  FixLayout(top);
  // The page fields were created empty; this puts the model's page numbers into them.
  TransferDataToWindow();

  AddResizeControl(0, 0, IDC_GRID, 48);
  // Counts the place within a row, from the left. In the page row the seven listed controls get 0
  // to 6 and the automatic button 7; in the next row six buttons get 0 to 5, OK 6 and Cancel 7. A
  // control added to a sizer row needs its place in these lists as well.
  int at = 0;
  for (int id : {IDC_PAGES_LABEL, IDC_FIRST_PAGE, IDC_TILDE, IDC_LAST_PAGE, IDC_CONFIRM, IDC_POSITION,
                 IDC_POSITION_BREAK})
    AddResizeControl(1, at++, id, 2);
  AddResizeControl(1, at, IDC_AUTOMATIC, 3);
  at = 0;
  for (int id : {IDC_INSERT_ROW, IDC_DELETE_ROW, IDC_ADD_DIST, IDC_DIGITS, IDC_FORMAT, IDC_GROUP})
    AddResizeControl(2, at++, id, 2);
  AddResizeControl(2, at++, wxID_OK, 3);
  AddResizeControl(2, at, wxID_CANCEL, 3);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnConfirm(); }, IDC_CONFIRM);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPosition(); }, IDC_POSITION);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPositionBreak(); }, IDC_POSITION_BREAK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAutomatic(); }, IDC_AUTOMATIC);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdditionalDistance(); }, IDC_ADD_DIST);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDigits(); }, IDC_DIGITS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFormat(); }, IDC_FORMAT);
  // Ends the dialog with the button's own id, so that the caller of ShowModal can tell it from OK
  // and Cancel. It does not pass through OnOk, so the model's Ok is not run.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDC_GROUP); }, IDC_GROUP);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_model.Grid().OnInsertRow();
    GetGridWindow()->Refresh();
  }, IDC_INSERT_ROW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_model.Grid().DeleteSelectedRows();
    GetGridWindow()->Refresh();
  }, IDC_DELETE_ROW);
  // Takes the place of wxDialog's own OK handling, which lets OnOk keep the dialog open when the
  // model refuses.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  // wxWidgets asks for this state again and again while idle, so the handlers that add or remove
  // rows need not switch the button themselves.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_model.Grid().GetNumberRows() > 0); }, IDC_DELETE_ROW);
  // The distance applies at the grid's cursor, so the button is live only with rows present, the
  // cursor off a highlight row and in the additional-distance column.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    vw::CDrawLayoutGrid& grid = m_model.Grid();
    e.Enable(grid.GetNumberRows() > 0 && !grid.IsHighlightRow() && grid.GetCurrentCol() == vw::kLayoutColAddDist);
  }, IDC_ADD_DIST);
}

// The fields are null until BuildControls has made them, hence the checks. ChangeValue sets the
// text without sending a text event, unlike SetValue.
bool CRvDrawLayoutDlg::TransferDataToWindow() {
  if (m_first) m_first->ChangeValue(wxString::Format("%d", m_model.m_firstPage));
  if (m_last) m_last->ChangeValue(wxString::Format("%d", m_model.m_lastPage));
  return CRvGridParentDlg::TransferDataToWindow();
}

// The page actions of the model take no page arguments but read m_firstPage and m_lastPage, so
// each of their handlers calls this first and stops on false. With pages 1 and 5 in the model and
// "3" and "x" typed, the second field is refused and the model still holds 1 and 5, not 3 and 5.
bool CRvDrawLayoutDlg::TakePages() {
  // Both are read before either is taken: a refused one leaves the two pages as they were.
  const std::optional<int32_t> first = dw::ReadWholeNumberField(m_first, vw::LoadRavidString(vw::IDS_DLG_LAYOUT_FIRST_PAGE));
  if (!first) return false;
  const std::optional<int32_t> last = dw::ReadWholeNumberField(m_last, vw::LoadRavidString(vw::IDS_DLG_LAYOUT_LAST_PAGE));
  if (!last) return false;
  m_model.m_firstPage = *first;
  m_model.m_lastPage = *last;
  return true;
}

// Repaints only: the grid window draws from the model's grid, so nothing is copied here. Every
// handler that changes the layout through the model ends with it.
void CRvDrawLayoutDlg::Reloaded() {
  if (GetGridWindow()) GetGridWindow()->Refresh();
}

void CRvDrawLayoutDlg::OnConfirm() {
  if (!TakePages()) return;
  m_model.Confirm();
  Reloaded();
}

void CRvDrawLayoutDlg::OnPosition() {
  if (!TakePages()) return;
  m_model.PositionWithoutBreaks();
  Reloaded();
}

// The pages are taken before the question because the check dialog shows them. Cancelling there
// leaves the rows unplaced, though the model keeps the pages just read.
void CRvDrawLayoutDlg::OnPositionBreak() {
  if (!TakePages()) return;
  // The last argument preselects "not break"; GetNoSplit later gives 1 for that choice and 0 for
  // breaking.
  CDrawLayoutCheckDlg check(this, m_model.m_firstPage, m_model.m_lastPage, 1);
  if (check.ShowModal() != wxID_OK) return;
  m_model.PositionWithBreaks(check.GetNoSplit());
  Reloaded();
}

// Runs in a fixed order: load the ranges, remember the stored ones, let the person edit them,
// settle append or replace, then lay out. A failed Load ends it before anything is shown.
void CRvDrawLayoutDlg::OnAutomatic() {
  CRvDrawLayoutRangeDlg range(this);
  if (!range.Load(m_store, m_model.GroupId())) return;
  // The range dialog stores its ranges on OK: a layout that fails puts them back as they were,
  // so that the next run does not find them beside its own and lay the routes out twice.
  std::optional<dw::drawing::ProfileAreaSnapshot> before;
  // Must be taken before ShowModal, since after OK the store already holds the new ranges. Without
  // a store the optional stays empty and the restore below is passed over.
  if (m_store) before.emplace(*m_store, m_model.GroupId());
  if (range.ShowModal() != wxID_OK) return;
  // A local copy that ConfirmAppend may change: its answer reaches AutomaticPlacement through
  // bAppend. Without append there is nothing to ask and the call is skipped.
  _DRAWLAYOUTOPTION options = range.Options();
  if (options.bAppend != 0 && !ConfirmAppend(range, options)) {
    Reloaded();
    return;
  }
  // The snapshot is put back only when the placement fails; after a success the ranges chosen in
  // the dialog stay stored.
  if (!m_model.AutomaticPlacement(options) && before) before->Restore();
  Reloaded();
}

// With "Append" ticked over a group laid out already, the new rows would come after the existing
// ones, on new pages (a web the layout shows would come twice): the person says whether to
// append, replace the rows or leave the layout as it is, replacing being what Return answers (a
// second run over the same areas means a new layout far more often than a second copy). False
// for the last.
bool CRvDrawLayoutDlg::ConfirmAppend(CRvDrawLayoutRangeDlg& range, _DRAWLAYOUTOPTION& options) {
  // The webs of the areas shown in the range grid, for the model to compare with the layout. Empty
  // entries are passed over, an area without the attribute counts as web 0, and a web with two
  // areas is listed twice.
  std::vector<int32_t> webs;
  for (const auto& area : range.Grid().Shown())
    if (area) webs.push_back(area->GetSubAttributeInt(L"pareawebid", 0));
  const std::wstring question = m_model.AppendQuestion(webs);
  // An empty question means that there is nothing to ask: the options stay as they are and the
  // rows are appended.
  if (question.empty()) return true;
  const dw::MsgResult answer = dw::GetUserInterface().MessageBox(question, GetTitle().ToStdWstring(),
                                                                 dw::MsgButtons::YesNoCancel, dw::MsgIcon::Question,
                                                                 dw::MsgResult::No);
  if (answer == dw::MsgResult::Cancel) return false;
  // Yes leaves bAppend set and No clears it, so that the rows are replaced; both go on with the
  // layout. Only Cancel, handled above, returns false.
  if (answer == dw::MsgResult::No) options.bAppend = 0;
  return true;
}

// The choice starts on adding (0). ApplyAdditionalDistance gets true for subtracting, so the value
// 1 becomes true and 0 becomes false.
void CRvDrawLayoutDlg::OnAdditionalDistance() {
  CDrawLayoutAddlengDlg choice(this, 0);
  if (choice.ShowModal() != wxID_OK) return;
  m_model.Grid().ApplyAdditionalDistance(choice.GetValue() == 1);
  Reloaded();
}

// The digits dialog does its own saving through its model, so the result of ShowModal is not
// needed here. When Create fails, the dialog is dropped without being shown.
void CRvDrawLayoutDlg::OnDigits() {
  CRvDrawFigDlg digits(this, m_store);
  if (digits.Create()) digits.ShowModal();
}

void CRvDrawLayoutDlg::OnFormat() {
  vw::CDrawFormModel form;
  // The null check comes first because Load needs a store to refer to; both cases end in the same
  // warning.
  if (!m_store || !form.Load(*m_store)) {
    LayoutWarn(vw::IDS_NO_PROJECT);
    return;
  }
  CDrawFormDlg dialog(this, form);
  // The dialog works on its own copy, so the edited paths are in dialog.Model() while form still
  // has the loaded ones; saving form would lose the edits.
  if (dialog.ShowModal() == wxID_OK) dialog.Model().Save(*m_store);
}

// The dialog closes only when the model accepts the layout; otherwise it stays open with the
// entries as they are.
void CRvDrawLayoutDlg::OnOk() {
  if (!m_model.Ok()) {
    // The cursor went to the failing cell (or the store refused and said so).
    GetGridWindow()->Refresh();
    // The focus was on the OK button; moving it to the grid lets the person type into the failing
    // cell at once.
    GetGridWindow()->GetGrid()->SetFocus();
    return;
  }
  EndModal(wxID_OK);
}

// ---- 103

CDrawLayoutCheckDlg::CDrawLayoutCheckDlg(wxWindow* parent, int32_t firstPage, int32_t lastPage, int32_t noSplit)
    : wxDialog(parent, IDD, LayoutText(vw::IDS_DLG_CHECK_TITLE)), m_noSplit(noSplit) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  line->Add(new wxStaticText(this, wxID_ANY, LayoutText(vw::IDS_DLG_CHECK_BEFORE)), 0, wxALIGN_CENTER_VERTICAL);
  // The pages are shown as fixed text: this dialog gives back only the split choice, never other
  // pages.
  line->Add(new wxStaticText(this, IDC_FIRST, wxString::Format("%d", firstPage)), 0,
            wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  line->Add(new wxStaticText(this, wxID_ANY, LayoutText(vw::IDS_DLG_LAYOUT_TILDE)), 0,
            wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
  line->Add(new wxStaticText(this, IDC_LAST, wxString::Format("%d", lastPage)), 0, wxALIGN_CENTER_VERTICAL);
  line->Add(new wxStaticText(this, wxID_ANY, LayoutText(vw::IDS_DLG_CHECK_AFTER)), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(line, 0, wxALL, 10);
  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, LayoutText(vw::IDS_DLG_CHECK_SPLIT));
  // wxRB_GROUP starts a new group, and the next button joins it because it lacks the flag, so
  // choosing one clears the other.
  m_notBreak = new wxRadioButton(box->GetStaticBox(), IDC_NOT_BREAK, LayoutText(vw::IDS_DLG_CHECK_NOT_BREAK),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  // Needs no member: with two buttons in the group, "break" is chosen whenever m_notBreak is not.
  // A noSplit of 1 starts on m_notBreak, any other value on this one.
  auto* split = new wxRadioButton(box->GetStaticBox(), IDC_BREAK, LayoutText(vw::IDS_DLG_CHECK_BREAK));
  box->Add(m_notBreak, 0, wxALL, 6);
  box->Add(split, 0, wxALL, 6);
  (noSplit == 1 ? m_notBreak : split)->SetValue(true);
  top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, LayoutText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
}

// Called by wxDialog on OK; after Cancel, GetNoSplit would still give the value passed to the
// constructor.
bool CDrawLayoutCheckDlg::TransferDataFromWindow() {
  m_noSplit = m_notBreak->GetValue() ? 1 : 0;
  return true;
}

// ---- 104

CDrawLayoutAddlengDlg::CDrawLayoutAddlengDlg(wxWindow* parent, int32_t value)
    : wxDialog(parent, IDD, LayoutText(vw::IDS_DLG_ADDLENG_TITLE)), m_value(value) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // First of its group, and the button for the value 0; any other starting value selects the
  // subtract button.
  m_add = new wxRadioButton(this, IDC_ADD, LayoutText(vw::IDS_DLG_ADDLENG_ADD), wxDefaultPosition, wxDefaultSize,
                            wxRB_GROUP);
  auto* subtract = new wxRadioButton(this, IDC_SUBTRACT, LayoutText(vw::IDS_DLG_ADDLENG_SUBTRACT));
  (value == 0 ? m_add : subtract)->SetValue(true);
  top->Add(m_add, 0, wxALL, 8);
  top->Add(subtract, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, LayoutText(vw::IDS_DLG_CANCEL)));
  top->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(top);
}

bool CDrawLayoutAddlengDlg::TransferDataFromWindow() {
  // The first button stands for 0 here, the reverse of the split choice above, where the first
  // button gives 1; OnAdditionalDistance tests for 1 to subtract.
  m_value = m_add->GetValue() ? 0 : 1;
  return true;
}
