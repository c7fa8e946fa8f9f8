// The manhole edits' windows: pipe-length reduction at a manhole and the end-point manhole, and
// their port.
#include "app/dialogs/wx/node_edit_dialogs.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cwchar>
#include <map>
#include <memory>
#include <optional>

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "app/document/hx_doc.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/grid_strings.h"
#include "app/grids/node_end_grid.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"

using dw::dialogs::DialogText;

namespace {

// Some numbers here recur in the next list, such as 10000. Each list serves a different dialog, so
// the two do not meet.
enum : int { IDC_REDUCTION = 10000, IDC_FIX = 10033, IDC_GRID = 10073 };
// The ids from IDC_CODE to IDC_OLD_DEPTH must run without a gap, 10000 to 10008: CDlgNodeEnd
// creates its text fields in a loop over them, and Text() turns an id into an index by
// subtraction. A new text field belongs inside this run.
enum : int { IDC_CODE = 10000, IDC_NUMBER, IDC_DEPTH, IDC_STATION, IDC_NEW_GL, IDC_OLD_GL, IDC_END_NAME, IDC_COMMENT,
             IDC_OLD_DEPTH, IDC_CODE_FIX = 10033, IDC_DEPTH_FIX = 10034, IDC_CLASS = 10044 };

// Four digits after the point: 1.5 gives "1.5000" and 1.23456 gives "1.2346".
std::wstring Decimal4(double value) { return dw::FormatW(L"%.*f", 4, value); }
// The number typed into a field, read whole as the grids read their cells (an empty field is
// 0). A text that is no number is told, naming the field and the text, and the field takes the
// focus to be mended: nothing, and the caller stores nothing.
std::optional<double> NumberOf(wxTextCtrl* text, const wxString& label) {
  const std::wstring typed = text->GetValue().ToStdWstring();
  double value = 0;
  // Zero is a valid entry, so failure is told by an empty optional and not by a special number.
  if (dw::ReadTypedReal(typed, value)) return value;
  dw::GetUserInterface().MessageBox(
      dw::InsertMessageArgs(dw::LoadGridString(dw::IDS_GRID_NOT_A_NUMBER), label.ToStdWstring().c_str(), typed.c_str()),
      std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
  text->SetFocus();
  text->SelectAll();
  return std::nullopt;
}

}  // namespace

// --- CSpansGridDialog -------------------------------------------------------------------------

dw::CNodeEndGrid* CSpansGridDialog::SpansGrid() const { return static_cast<dw::CNodeEndGrid*>(GetGrid()); }

// The shared end of both dialogs' constructors. It runs after Create and after the derived dialog
// has put its own rows into the sizer, because it adds the grid and the button row below them and
// then fits the window to the whole.
void CSpansGridDialog::FinishLayout(wxSizer* top, dw::doc::CHxDoc& doc, std::vector<CHxSpan> spans,
                                    const dw::shell::CHxSettings* settings, int gridHeight) {
  // Without settings the last argument is false, as it is when m_bInputCoord is off.
  auto grid = std::make_unique<dw::CNodeEndGrid>(doc, std::move(spans), settings && settings->m_bInputCoord);
  grid->SetSettings(settings);
  // The pointer is taken before the grid is moved into AttachGrid, which leaves the unique_ptr
  // empty; the measuring function below still needs the grid.
  dw::CHxGrid* shown = grid.get();
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  // The font is looked up at each call, so the measure follows the grid's normal font as it is
  // then.
  shown->SetTextMeasure([this, shown](const std::wstring& text) {
    return dw::UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text);
  });
  window->SetMinSize(wxSize(460, gridHeight));
  top->Add(window, 1, wxEXPAND | wxALL, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 6);
  // Fitting comes last, since controls added afterwards would not count in the window's size.
  SetSizerAndFit(top);
  // A value the person typed, ticked or chose (in a field or in a grid cell) makes the dialog
  // edited: Esc or Cancel then asks before the values go.
  const auto typed = [this](wxCommandEvent& event) {
    // Skipping lets other handlers still get the event.
    event.Skip();
    // Events that come before the dialog is shown, or from a control without the focus, are not
    // taken as typing. Filling a field from code therefore does not make the dialog ask on Cancel.
    if (IsShown() && event.GetEventObject() != nullptr && event.GetEventObject() == wxWindow::FindFocus())
      SetEditFlg(true);
  };
  // Command events climb from a control to its parents, so binding on the dialog covers all its
  // fields.
  for (const auto type : {wxEVT_TEXT, wxEVT_CHECKBOX, wxEVT_CHOICE}) Bind(type, typed);
}

// Tab order follows creation unless changed, so each control is moved behind the one before it in
// the list: for A, B, C, first B behind A, then C behind B. A list of one or none changes nothing.
void CSpansGridDialog::OrderTheTabs(const std::vector<wxWindow*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) controls[i]->MoveAfterInTabOrder(controls[i - 1]);
}

// --- CDlgTraverseMinus ------------------------------------------------------------------------

CDlgTraverseMinus::CDlgTraverseMinus(wxWindow* parent, dw::doc::CHxDoc& doc, const CHxSpan& outflow,
                                     std::vector<CHxSpan> inflows, const dw::shell::CHxSettings* settings)
    : CSpansGridDialog(888), m_outflow(outflow), m_inflows(inflows) {
  Create(parent, wxID_ANY, DialogText(L"減長設定", L"Reduction of Pipe Length Settings"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_reduction = new wxTextCtrl(this, IDC_REDUCTION);
  m_fix = new wxCheckBox(this, IDC_FIX, DialogText(L"固定", L"Fix"));
  // The label is kept because NumberOf names the field by it in its message.
  m_reductionLabel = DialogText(L"流出管の減長 [m]", L"Outflow pipe reduction [m]");
  auto* outflowRow = dw::dialogs::LabelledRow(this, m_reductionLabel, m_reduction, 190);
  outflowRow->Add(m_fix, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  top->Add(outflowRow, 0, wxEXPAND | wxALL, 6);
  top->Add(new wxStaticText(this, wxID_ANY, DialogText(L"流入管の減長", L"Inflow pipe reductions")), 0,
           wxLEFT | wxRIGHT, 6);
  // The parameter may be moved away here: m_inflows got its own copy in the initialiser list and
  // holds the starting spans until OK.
  FinishLayout(top, doc, std::move(inflows), settings, 170);
}

bool CDlgTraverseMinus::OnInitDialog() {
  SetDialogName(L"CDlgTraverseMinus");
  const bool ok = CDlgParentGrid::OnInitDialog();
  m_fix->SetValue(m_outflow.GetSpoutminusfix() != 0);
  // ChangeValue, unlike SetValue, sends no text event, so showing the stored number is not taken
  // for an edit.
  m_reduction->ChangeValue(dw::FormatW(L"%.*f", 4, m_outflow.GetSpoutminus()));
  return ok;
}

void CDlgTraverseMinus::OnOK() {
  // The whole text is read: one that is no number is told and keeps the dialog open.
  const std::optional<double> reduction = NumberOf(m_reduction, m_reductionLabel);
  // This tests whether a number was read, not its value: a typed 0 passes.
  if (!reduction) return;
  m_outflow.SetSpoutminusfix(m_fix->GetValue() ? 1 : 0);
  m_outflow.SetSpoutminus(*reduction);
  // The spans and coordinates are taken from the grid before the base closes the dialog. The
  // caller's data change only later, when the port copies these members.
  m_inflows = SpansGrid()->GetSpans();
  m_coordinates = SpansGrid()->GetCoordinates();
  CDlgParentGrid::OnOK();
}

// --- CDlgNodeEnd ------------------------------------------------------------------------------

CDlgNodeEnd::CDlgNodeEnd(wxWindow* parent, dw::doc::CHxDoc& doc, const dw::doc::CEndPointData& data,
                         const dw::shell::CHxSettings* settings)
    : CSpansGridDialog(889), m_doc(doc), m_data(data) {
  Create(parent, wxID_ANY, DialogText(L"流末マンホール", L"End point manhole"));
  // The fields are created in id order, which Text() relies on. The rows below stand in another
  // order, so the tab order is set separately.
  for (int id = IDC_CODE; id <= IDC_OLD_DEPTH; ++id) m_texts.push_back(new wxTextCtrl(this, id));
  m_codeFix = new wxCheckBox(this, IDC_CODE_FIX, DialogText(L"固定", L"Fixed"));
  m_depthFix = new wxCheckBox(this, IDC_DEPTH_FIX, DialogText(L"固定", L"Fixed"));
  m_class = new wxChoice(this, IDC_CLASS);
  const std::wstring entries = dw::LoadDataGridString(dw::IDS_DG_CLASS_ENTRIES);
  // Each entry must end with a line break: "a\nb\n" gives a and b. Text after the last break would
  // not be added.
  for (std::size_t start = 0, end; (end = entries.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    m_class->Append(entries.substr(start, end - start));
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Puts a field that already exists into a labelled row, with its fixed flag beside it if it has
  // one. The label is also stored under the control's id, so that OnOK can name the field in a
  // message about a bad number.
  const auto row = [&](const wchar_t* ja, const wchar_t* en, wxWindow* control, wxCheckBox* fix = nullptr) {
    m_labels[control->GetId()] = DialogText(ja, en);
    wxBoxSizer* line = dw::dialogs::LabelledRow(this, m_labels[control->GetId()], control, 210);
    if (fix != nullptr) line->Add(fix, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    top->Add(line, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  };
  row(L"流末名", L"End point name", Text(IDC_END_NAME));
  row(L"マンホールコード", L"Manhole code", Text(IDC_CODE), m_codeFix);
  row(L"マンホール番号", L"Manhole number", Text(IDC_NUMBER));
  row(L"計画マンホール深 [m]", L"Planned manhole depth [m]", Text(IDC_DEPTH), m_depthFix);
  row(L"現況マンホール深 [m]", L"Existing manhole depth [m]", Text(IDC_OLD_DEPTH));
  row(L"種別", L"Class", m_class);
  row(L"測点番号", L"Station number", Text(IDC_STATION));
  row(L"計画地盤高 [m]", L"Planned ground level [m]", Text(IDC_NEW_GL));
  row(L"現況地盤高 [m]", L"Existing ground level [m]", Text(IDC_OLD_GL));
  row(L"コメント", L"Comment", Text(IDC_COMMENT));
  top->Add(new wxStaticText(this, wxID_ANY, DialogText(L" 流入管の減長", L" Inflow length")), 0, wxLEFT | wxRIGHT | wxTOP, 6);
  // Tab goes down the rows as they stand (each fixed flag after its field), then to the grid.
  OrderTheTabs({Text(IDC_END_NAME), Text(IDC_CODE), m_codeFix, Text(IDC_NUMBER), Text(IDC_DEPTH), m_depthFix,
                Text(IDC_OLD_DEPTH), m_class, Text(IDC_STATION), Text(IDC_NEW_GL), Text(IDC_OLD_GL),
                Text(IDC_COMMENT)});
  // The grid and the buttons are created only now and so come after the fields in the tab order.
  // The spans are passed as a copy; m_data keeps its own until OK.
  FinishLayout(top, doc, m_data.spans, settings, 150);
}

// IDC_STATION, 10003, gives index 3. An id outside the run of text fields makes at() throw; one
// below IDC_CODE turns into a huge index and throws too.
wxTextCtrl* CDlgNodeEnd::Text(int id) const { return m_texts.at(static_cast<std::size_t>(id - IDC_CODE)); }

bool CDlgNodeEnd::OnInitDialog() {
  SetDialogName(L"CDlgNodeEnd");
  const bool ok = CDlgParentGrid::OnInitDialog();
  const CHxNode& node = m_data.node;
  Text(IDC_END_NAME)->ChangeValue(m_data.endName);
  Text(IDC_CODE)->ChangeValue(node.GetManholecode());
  m_codeFix->SetValue(node.GetMholefixflg() != 0);
  Text(IDC_NUMBER)->ChangeValue(node.GetMholeno());
  Text(IDC_DEPTH)->ChangeValue(Decimal4(node.GetMholedepth()));
  m_depthFix->SetValue(node.GetNdfixdepthflg() != 0);
  Text(IDC_OLD_DEPTH)->ChangeValue(Decimal4(node.GetOldmholedepth()));
  // Type 1 shows the second entry and any other type the first. OnOK maps back the same way, to 1
  // or 0.
  m_class->SetSelection(node.GetNdtype() == 1 ? 1 : 0);
  Text(IDC_STATION)->ChangeValue(node.GetNdstationno());
  Text(IDC_NEW_GL)->ChangeValue(Decimal4(node.GetNdnewgl()));
  Text(IDC_OLD_GL)->ChangeValue(Decimal4(node.GetNdoldgl()));
  Text(IDC_COMMENT)->ChangeValue(node.GetCommentf());
  return ok;
}

// Checks in three stages, the name, the numbers, then the node's own setters, and changes m_data
// only when all have passed. Leaving early at any stage keeps the dialog open with what was typed.
void CDlgNodeEnd::OnOK() {
  const std::wstring name = Text(IDC_END_NAME)->GetValue().ToStdWstring();
  CObjectManager* store = m_doc.GetObjectManager();
  // The tests run from left to right, so the store is asked only when there is one and the name is
  // not empty. An empty name, a missing store and a refused name all show the same message.
  if (name.empty() || store == nullptr || !store->CheckDuplicateFlowEndName(m_doc.GetCurWebId(), name)) {
    dw::GetUserInterface().MessageBox(dw::dialogs::LoadDialogString(dw::dialogs::IDS_FLOW_END_NAME_FAILED),
                                      std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
    return;
  }
  // The numbers first, each read whole: a text that is no number is told and nothing is taken.
  std::optional<double> numbers[4];
  // The order here fixes the meaning of numbers[0] to numbers[3], which the setters below use by
  // index.
  const int numberIds[4] = {IDC_DEPTH, IDC_OLD_DEPTH, IDC_NEW_GL, IDC_OLD_GL};
  // Stops at the first bad field, so one press of OK shows at most one such message.
  for (int i = 0; i < 4; ++i)
    if (!(numbers[i] = NumberOf(Text(numberIds[i]), m_labels[numberIds[i]]))) return;
  // The setters work on a copy because the chain stops at the first refusal. If SetMholeno returns
  // 0, the code and its flag are already set in the copy, but m_data.node still has the old
  // values.
  CHxNode node = m_data.node;
  // A value the node refuses keeps the dialog open; nothing has been handed back yet.
  const bool taken = node.SetManholecode(Text(IDC_CODE)->GetValue().ToStdWstring()) != 0 &&
                     node.SetMholefixflg(m_codeFix->GetValue() ? 1 : 0) != 0 &&
                     node.SetMholeno(Text(IDC_NUMBER)->GetValue().ToStdWstring()) != 0 &&
                     node.SetMholedepth(*numbers[0]) != 0 &&
                     node.SetNdfixdepthflg(m_depthFix->GetValue() ? 1 : 0) != 0 &&
                     node.SetOldmholedepth(*numbers[1]) != 0 &&
                     node.SetNdtype(m_class->GetSelection() == 1 ? 1 : 0) != 0 &&
                     node.SetNdstationno(Text(IDC_STATION)->GetValue().ToStdWstring()) != 0 &&
                     node.SetNdnewgl(*numbers[2]) != 0 &&
                     node.SetNdoldgl(*numbers[3]) != 0 &&
                     node.SetCommentf(Text(IDC_COMMENT)->GetValue().ToStdWstring()) != 0;
  if (!taken) return;
  // Past the last check, the four results are stored together, before the base closes the dialog.
  m_data.node = node;
  m_data.endName = name;
  m_data.spans = SpansGrid()->GetSpans();
  m_data.coordinates = SpansGrid()->GetCoordinates();
  CDlgParentGrid::OnOK();
}

// --- the port ----------------------------------------------------------------------------------

bool CNodeEditDialogs::EndPointManhole(dw::doc::CHxDoc& doc, dw::doc::CEndPointData& data) {
  // The dialog edits its own copy, so on any result but wxID_OK the caller's data stay as they
  // were.
  CDlgNodeEnd dialog(m_parent, doc, data, m_settings);
  if (dialog.ShowModal() != wxID_OK) return false;
  data = dialog.GetData();
  return true;
}

bool CNodeEditDialogs::PipeLengthReduction(dw::doc::CHxDoc& doc, dw::doc::CReductionData& data) {
  CDlgTraverseMinus dialog(m_parent, doc, data.outflow, data.inflows, m_settings);
  if (dialog.ShowModal() != wxID_OK) return false;
  // The results go back one by one, the grid's coordinates along with the spans, and only after
  // OK.
  data.outflow = dialog.GetOutflow();
  data.inflows = dialog.GetInflows();
  data.coordinates = dialog.GetCoordinates();
  return true;
}
