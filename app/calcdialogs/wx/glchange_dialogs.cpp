// The change-point windows: automatic creation at an interval along routes, and the station number
// transfer.
#include "app/calcdialogs/wx/glchange_dialogs.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/calcdialogs/calc_strings.h"
#include "app/calcdialogs/wx/renumber_dialogs.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "keeper/store/object_manager.h"
#include "platform/shell/shell.h"

namespace dw::calcdlg {

using dw::dialogs::DialogText;

namespace {

// Returns the field's text exactly as typed. Nothing is trimmed here, so an empty field gives an
// empty string and any judgement of it is left to the parser or to the data's OnOK.
std::wstring GlText(const wxTextCtrl* edit) { return edit->GetValue().ToStdWstring(); }

// The framework's check of a number field: the message names the field and the dialog stays.
void GlNotANumber(const wxString& field) {
  std::wstring text = LoadCalcString(IDS_NOT_A_NUMBER);
  // Only the first %1 is replaced, and a text without the marker is shown as it is, because
  // replacing at npos would throw.
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, field.ToStdWstring());
  GetUserInterface().MessageBox(text, L"DrainWright", MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

// A field's number, its whole text read as the grids read their cells (full-width digits taken).
bool GlParseFloat(const std::wstring& text, float& value) {
  // An empty result means the text could not be read as a number. On every failure path value is
  // left untouched, so callers may rely on it only after true.
  const std::optional<double> typed = TypedFieldReal(text);
  // The value is tested both as a double and after narrowing: 1e39 is finite as a double but
  // becomes infinite as a float, so it is refused instead of being stored as infinity.
  if (!typed || !std::isfinite(*typed) || !std::isfinite(static_cast<float>(*typed))) return false;
  value = static_cast<float>(*typed);
  return true;
}

// Integer counterpart of GlParseFloat, with the same contract: value is written only when true is
// returned. No range is checked beyond what TypedFieldInt accepts, so zero or a negative count is
// not singled out here.
bool GlParseInt(const std::wstring& text, int32_t& value) {
  const std::optional<int32_t> typed = TypedFieldInt(text);
  if (!typed) return false;
  value = *typed;
  return true;
}

wxTextCtrl* GlEdit(wxWindow* parent, int id, const std::wstring& value) {
  auto* edit = new wxTextCtrl(parent, id, value);
  // A minimum width only; -1 keeps the control's natural height. The parent window owns the
  // control, so the raw pointer needs no delete.
  edit->SetMinSize(wxSize(140, -1));
  return edit;
}

// A labelled row: the label, then the control widened with the dialog.
void GlRow(wxSizer* box, wxWindow* parent, int labelId, const wxString& label, wxWindow* control,
           const wxString& unit = {}) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, labelId, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  row->Add(control, 1, wxEXPAND);
  // The unit label has one fixed id, so a dialog should have at most one row with a unit. Only the
  // interval row passes one.
  if (!unit.empty()) row->Add(new wxStaticText(parent, CGlchangeAutoDlg::IDC_UNIT, unit), 0,
                              wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  box->Add(row, 0, wxEXPAND | wxALL, 4);
}

// Controls put into the returned sizer are created as children of its GetStaticBox(), not of the
// dialog, which is why callers fetch the box first.
wxStaticBoxSizer* GlGroup(wxWindow* parent, int id, const wxString& caption, int orient) {
  return new wxStaticBoxSizer(new wxStaticBox(parent, id, caption), orient);
}

// Two radios in a group; the first starts a new radio group.
void GlRadios(wxStaticBoxSizer* group, wxRadioButton* (&radios)[2], int firstId, const wxString& a,
              const wxString& b, const std::function<void(int)>& clicked) {
  wxWindow* box = group->GetStaticBox();
  // wxRB_GROUP ends any earlier group, so the order and direction pairs switch independently. The
  // second radio has no style of its own and joins the first. Its id is firstId + 1, so the two
  // ids must be consecutive.
  radios[0] = new wxRadioButton(box, firstId, a, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  radios[1] = new wxRadioButton(box, firstId + 1, b);
  for (int i = 0; i < 2; ++i) {
    // The callback and the index are captured by value because the handler outlives this call:
    // clicked is a reference to the caller's temporary, and i is gone after the loop. SetValue
    // sends no such event, so the callback runs only on the user's clicks.
    radios[i]->Bind(wxEVT_RADIOBUTTON, [clicked, i](wxCommandEvent&) { clicked(i); });
    group->Add(radios[i], 0, wxALL, 4);
  }
}

wxSizer* GlButtons(wxWindow* parent) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(parent, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  row->Add(new wxButton(parent, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  return row;
}

// The range labels are functions and not constants, so DialogText is called when a dialog is built
// and not during static initialisation.
wxString GlLowerLabel() { return DialogText(L"下流路線番号", L"Lower route number"); }
wxString GlUpperLabel() { return DialogText(L"上流路線番号", L"Upper route number"); }

}  // namespace

// ---- both

wxStaticBoxSizer* CGlchangeRangeDlg::MakeRangeGroup(int groupId, int lowerId, int upperId, int lowerLabelId,
                                                    int upperLabelId, const std::wstring& lower,
                                                    const std::wstring& upper) {
  // Also sets m_lower and m_upper, which the OnOK of both dialogs reads, so each constructor has
  // to call this before the dialog can be confirmed.
  wxStaticBoxSizer* range = GlGroup(this, groupId, DialogText(L"範囲", L"Range"), wxVERTICAL);
  m_lower = GlEdit(range->GetStaticBox(), lowerId, lower);
  m_upper = GlEdit(range->GetStaticBox(), upperId, upper);
  GlRow(range, range->GetStaticBox(), lowerLabelId, GlLowerLabel(), m_lower);
  GlRow(range, range->GetStaticBox(), upperLabelId, GlUpperLabel(), m_upper);
  return range;
}

// Builds the two radio pairs side by side with equal width. The callbacks receive the position in
// the pair: for the order 0 is length and 1 is branch, for the direction 0 is upper to lower and 1
// is lower to upper. Those numbers go into the data as they are, so swapping the radios would
// change the meaning of stored values.
wxSizer* CGlchangeRangeDlg::MakeOrderGroups(int orderId, const wxString& orderCaption, int directionId,
                                            const std::function<void(int)>& setOrder,
                                            const std::function<void(int)>& setDirection) {
  auto* groups = new wxBoxSizer(wxHORIZONTAL);
  wxStaticBoxSizer* order = GlGroup(this, orderId, orderCaption, wxVERTICAL);
  GlRadios(order, m_order, IDC_LENGTH, DialogText(L"延長検索順", L"Length search order"),
           DialogText(L"枝線検索順", L"Branch search order"), setOrder);
  wxStaticBoxSizer* direction = GlGroup(this, directionId, DialogText(L"方向", L"Direction"), wxVERTICAL);
  GlRadios(direction, m_direction, IDC_UPPER_TO_LOWER, DialogText(L"上流から下流", L"Upper to lower"),
           DialogText(L"下流から上流", L"Lower to upper"), setDirection);
  groups->Add(order, 1, wxEXPAND | wxRIGHT, 8);
  groups->Add(direction, 1, wxEXPAND);
  return groups;
}

// Shared start-up of both dialogs. The radios must already exist, so MakeOrderGroups has to have
// run in the constructor.
bool CGlchangeRangeDlg::InitRangeDialog(const std::wstring& name, int32_t searchOrder, int32_t direction) {
  SetDialogName(name);
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // The radios are not bound to the values: each shows the value the dialog opened with.
  if (searchOrder >= 0 && searchOrder < 2) m_order[searchOrder]->SetValue(true);
  // The bounds check guards the two-element array. With a value outside 0 and 1 no radio is set
  // here, and the data keeps that value until the user clicks one.
  if (direction >= 0 && direction < 2) m_direction[direction]->SetValue(true);
  return ok;
}

// ---- 916

CGlchangeAutoDlg::CGlchangeAutoDlg(wxWindow* parent, const CObjectManager& store, int32_t webId,
                                   const CGlchangeAutoData& data)
    : CGlchangeRangeDlg(916, store, webId), m_data(data) {
  // The window has to be created before any control, since the controls below take it as their
  // parent. m_data is the dialog's own copy, so the caller's data does not change.
  Create(parent, wxID_ANY, DialogText(L"地盤高変化点自動作成", L"Ground level change point auto creation"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* range =
      MakeRangeGroup(IDC_RANGE, IDC_LOWER, IDC_UPPER, IDC_LOWER_LABEL, IDC_UPPER_LABEL, m_data.lower, m_data.upper);
  top->Add(range, 0, wxEXPAND | wxALL, 8);
  // A click writes straight into m_data, before OK. This does no harm on Cancel, because the
  // opener reads the data only after wxID_OK.
  wxSizer* groups = MakeOrderGroups(
      IDC_ORDER, DialogText(L"作成順序", L"Creation order"), IDC_DIRECTION, [this](int i) { m_data.searchOrder = i; },
      [this](int i) { m_data.direction = i; });
  top->Add(groups, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* interval = new wxBoxSizer(wxVERTICAL);
  // %g drops trailing zeros, so 20.0 is shown as 20 and 2.5 as 2.5. The text is parsed back in
  // OnOK.
  m_interval = GlEdit(this, IDC_INTERVAL, FormatW(L"%g", static_cast<double>(m_data.interval)));
  GlRow(interval, this, IDC_INTERVAL_LABEL, DialogText(L"間隔", L"Interval"), m_interval, L"m");
  top->Add(interval, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  wxStaticBoxSizer* type = GlGroup(this, IDC_TYPE, DialogText(L"種別", L"Type"), wxHORIZONTAL);
  const wxString types[] = {DialogText(L"計画", L"Planned"), DialogText(L"現況", L"Existing"),
                            DialogText(L"計画+現況", L"Planned+Existing")};
  for (int i = 0; i < 3; ++i) {
    // The loop index is both the offset from IDC_PLANNED and the stored type: 0 planned, 1
    // existing, 2 both. The ids must stay consecutive, and only the first radio opens the group.
    m_type[i] = new wxRadioButton(type->GetStaticBox(), IDC_PLANNED + i, types[i], wxDefaultPosition, wxDefaultSize,
                                  i == 0 ? wxRB_GROUP : 0);
    m_type[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_data.type = i; });
    type->Add(m_type[i], 1, wxALL, 4);
  }
  top->Add(type, 0, wxEXPAND | wxALL, 8);
  top->Add(GlButtons(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
}

bool CGlchangeAutoDlg::OnInitDialog() {
  const bool ok = InitRangeDialog(L"CGlchangeAutoDlg", m_data.searchOrder, m_data.direction);
  if (m_data.type >= 0 && m_data.type < 3) m_type[m_data.type]->SetValue(true);
  return ok;
}

// The interval is parsed first, so a bad number leaves the dialog open with none of the text
// fields copied into m_data.
void CGlchangeAutoDlg::OnOK() {
  float interval = 0;
  if (!GlParseFloat(GlText(m_interval), interval)) {
    GlNotANumber(DialogText(L"間隔", L"Interval"));
    return;
  }
  m_data.interval = interval;
  m_data.lower = GlText(m_lower);
  m_data.upper = GlText(m_upper);
  // Runs last because it works on the values just copied. Its answer alone decides how the dialog
  // goes on: kStayOpen returns without closing, so the user can correct the input, and kCancel
  // ends the dialog as if Cancel had been pressed.
  switch (m_data.OnOK(m_store, m_webId)) {
    case GlchangeOkResult::kStayOpen: return;
    case GlchangeOkResult::kCancel: CHxResizeDialog::OnCancel(); return;
    case GlchangeOkResult::kOk: CHxResizeDialog::OnOK(); return;
  }
}

// ---- 917

CGlchangeReNumberDlg::CGlchangeReNumberDlg(wxWindow* parent, const CObjectManager& store, int32_t webId,
                                           const CGlchangeReNumberData& data)
    : CGlchangeRangeDlg(917, store, webId), m_data(data) {
  Create(parent, wxID_ANY,
         DialogText(L"地盤高変化点測点番号振替", L"Ground level change point station number transfer"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* criteria =
      GlGroup(this, IDC_CRITERIA, DialogText(L"測点番号条件", L"Station number criteria"), wxHORIZONTAL);
  wxWindow* box = criteria->GetStaticBox();
  // The three fields are created in reading order, ahead of their labels, because the Tab key
  // follows creation order.
  m_prefix = GlEdit(box, IDC_PREFIX, m_data.prefix);
  m_count = GlEdit(box, IDC_COUNT, std::to_wstring(m_data.count));
  m_suffix = GlEdit(box, IDC_SUFFIX, m_data.suffix);
  const std::pair<wxTextCtrl*, std::pair<int, wxString>> fields[] = {
      {m_prefix, {IDC_PREFIX_LABEL, DialogText(L"接頭辞", L"Prefix")}},
      {m_count, {IDC_COUNT_LABEL, DialogText(L"カウント番号", L"Count number")}},
      {m_suffix, {IDC_SUFFIX_LABEL, DialogText(L"接尾辞", L"Suffix")}}};
  for (const auto& [edit, label] : fields) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(box, label.first, label.second), 0, wxBOTTOM, 2);
    column->Add(edit, 0, wxEXPAND);
    criteria->Add(column, 1, wxEXPAND | wxALL, 4);
  }
  top->Add(criteria, 0, wxEXPAND | wxALL, 8);
  wxStaticBoxSizer* range =
      MakeRangeGroup(IDC_RANGE, IDC_LOWER, IDC_UPPER, IDC_LOWER_LABEL, IDC_UPPER_LABEL, m_data.lower, m_data.upper);
  top->Add(range, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  wxSizer* groups = MakeOrderGroups(
      IDC_ORDER, DialogText(L"順序", L"Order"), IDC_DIRECTION, [this](int i) { m_data.searchOrder = i; },
      [this](int i) { m_data.direction = i; });
  top->Add(groups, 0, wxEXPAND | wxALL, 8);
  m_contrast = new wxCheckBox(this, IDC_CONTRAST, DialogText(L"対照表を作成する", L"Create a contrast table"));
  // The check box has no handler; its state reaches m_data only in OnOK, unlike the radios, which
  // write on each click.
  m_contrast->SetValue(m_data.contrastTable);
  top->Add(m_contrast, 0, wxLEFT | wxRIGHT, 12);
  top->Add(GlButtons(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 460);
}

bool CGlchangeReNumberDlg::OnInitDialog() {
  return InitRangeDialog(L"CGlchangeReNumberDlg", m_data.searchOrder, m_data.direction);
}

void CGlchangeReNumberDlg::OnOK() {
  int32_t count = 0;
  // As in the other dialog, the number is checked before anything is copied, and a failure keeps
  // the window open.
  if (!GlParseInt(GlText(m_count), count)) {
    GlNotANumber(DialogText(L"カウント番号", L"Count number"));
    return;
  }
  m_data.count = count;
  m_data.prefix = GlText(m_prefix);
  m_data.suffix = GlText(m_suffix);
  m_data.lower = GlText(m_lower);
  m_data.upper = GlText(m_upper);
  m_data.contrastTable = m_contrast->GetValue();
  // Every result other than kOk closes this dialog through Cancel; only an unreadable count keeps
  // it open.
  if (m_data.OnOK(m_store, m_webId) == GlchangeOkResult::kOk) CHxResizeDialog::OnOK();
  else CHxResizeDialog::OnCancel();
}

// ---- the openers' ports

void CRenumberWindows::OpenLog(const std::wstring& path) {
  // The path is an argument of its own, so spaces in it need no quoting. A launcher, when set,
  // receives the same list in place of the shell call.
  const std::vector<std::wstring> argv = {L"xdg-open", path};
  if (m_launcher) m_launcher(argv);
  else platform::shell::StartProgram(argv);
}

bool CRenumberWindows::GlchangeAuto(CObjectManager& store, int32_t webId, dw::doc::CGlAutoChoice& choice) {
  // Nothing survives between runs: the dialog opens with the opener's values every time.
  CGlchangeAutoDlg dialog(m_parent ? m_parent() : nullptr, store, webId, CGlchangeAutoData{});
  // On anything but OK, choice is left exactly as the caller passed it.
  if (dialog.ShowModal() != wxID_OK) return false;
  const CGlchangeAutoData& data = dialog.Data();
  choice.routeIds = data.routes;
  // Widening keeps the float's value, not the typed decimal: 2.5 stays exact, while 0.1 arrives as
  // about 0.100000001.
  choice.interval = static_cast<double>(data.interval);
  choice.type = data.type;
  choice.direction = data.direction;
  return true;
}

// Follows the same pattern as GlchangeAuto, with a fresh default data set on each run. Two fields
// change their name on the way out: count becomes start, and contrastTable becomes writeLog.
bool CRenumberWindows::GlchangeRenumber(CObjectManager& store, int32_t webId, dw::doc::CGlRenumberChoice& choice) {
  CGlchangeReNumberDlg dialog(m_parent ? m_parent() : nullptr, store, webId, CGlchangeReNumberData{});
  if (dialog.ShowModal() != wxID_OK) return false;
  const CGlchangeReNumberData& data = dialog.Data();
  choice.routeIds = data.routes;
  choice.prefix = data.prefix;
  choice.start = data.count;
  choice.suffix = data.suffix;
  choice.direction = data.direction;
  choice.writeLog = data.contrastTable;
  return true;
}

}  // namespace dw::calcdlg
