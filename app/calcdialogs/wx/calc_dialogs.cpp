// The calculation windows over their headless forms: calculation, warnings, maximum step and
// ground-level interpolation.
#include "app/calcdialogs/wx/calc_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textcompleter.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/calcdialogs/calc_strings.h"
#include "app/dialogs/wx/dialog_layout.h"
#include "base/text/format.h"

using dw::dialogs::DialogText;

namespace dw::calcdlg {

namespace {

// One control under two types: `window` is used for layout and hiding, `entry` for getting and
// setting the text. Both pointers refer to the same object, which belongs to its parent window, so
// neither is ever deleted here. The dialogs thus work the same with a drop-down or a plain number
// entry.
struct RouteBox {
  wxWindow* window;
  wxTextEntry* entry;
};

// Searches the dialog and its children by id and does nothing when the id is not found. A text
// control also has its contents selected, so that typing replaces the refused value. A combo box
// is no wxTextCtrl and only receives the focus.
void FocusControl(wxWindow* dialog, int32_t id) {
  wxWindow* control = dialog->FindWindow(id);
  if (control == nullptr) return;
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) edit->SelectAll();
  control->SetFocus();
}

// The number entry's offer as a route number is typed: the numbers that start with it.
class CRouteNumberCompleter : public wxTextCompleterSimple {
 public:
  // Shares the list instead of copying it: the key handler in MakeRouteBox holds the same one, and
  // it lives until the last holder is gone.
  explicit CRouteNumberCompleter(std::shared_ptr<const std::vector<std::wstring>> sorted)
      : m_sorted(std::move(sorted)) {}
  void GetCompletions(const wxString& prefix, wxArrayString& found) override {
    constexpr size_t kOffered = 100;
    for (const std::wstring& number : RouteNumbersStartingWith(*m_sorted, prefix.ToStdWstring(), kOffered))
      found.push_back(number);
  }

 private:
  std::shared_ptr<const std::vector<std::wstring>> m_sorted;
};

// The start route's box: the toolkit's sorted drop-down of the web's route numbers, filled in
// one step; for a web of more than kRouteListLimit routes, a number entry (calc_forms.h).
RouteBox MakeRouteBox(wxWindow* parent, int id, const std::vector<std::wstring>& numbers) {
  // A web with exactly kRouteListLimit routes still gets the drop-down.
  if (numbers.size() <= kRouteListLimit) {
    wxArrayString items;
    items.reserve(numbers.size());
    for (const std::wstring& number : numbers) items.push_back(number);
    // Without wxCB_READONLY the text stays editable, so a number that is not in the list can be
    // typed. The form has to judge whatever comes back.
    auto* combo = new wxComboBox(parent, id, L"", wxDefaultPosition, wxDefaultSize, items, wxCB_DROPDOWN | wxCB_SORT);
    return {combo, combo};
  }
  // Sorted once, for both the completer and the arrow keys. The handler and the completer run long
  // after this function has returned, so they must hold the shared list and not refer to
  // `numbers`.
  auto sorted = std::make_shared<const std::vector<std::wstring>>(SortedRouteNumbers(numbers));
  auto* entry = new wxTextCtrl(parent, id, L"", wxDefaultPosition, wxDefaultSize);
  // The control takes ownership of the completer, hence the bare `new` without a matching delete.
  entry->AutoComplete(new CRouteNumberCompleter(sorted));
  entry->Bind(wxEVT_KEY_DOWN, [entry, sorted](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Only the unmodified Up and Down keys are handled here. Skip() passes every other key on to
    // the control; without it, nothing could be typed. Shift+Up, for example, goes through
    // untouched.
    if (event.GetModifiers() != wxMOD_NONE || (key != WXK_UP && key != WXK_DOWN)) {
      event.Skip();
      return;
    }
    // Up asks for a step of -1 in the sorted list, Down for +1. ChangeValue sends no text event,
    // and the caret is put at the end so that further typing continues the number. The event is
    // not skipped, so the control does not act on the arrow as well.
    entry->ChangeValue(SteppedRouteNumber(*sorted, entry->GetValue().ToStdWstring(), key == WXK_UP ? -1 : 1));
    entry->SetInsertionPointEnd();
  });
  return {entry, entry};
}

// The text can still be selected and copied, but the dialogs never read it back into their forms.
wxTextCtrl* ReadOnlyText(wxWindow* parent, int id, const std::wstring& text) {
  return new wxTextCtrl(parent, id, text, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
}

// A label and its control in a two-column grid; the control takes the width the dialog gains.
void AddRow(wxFlexGridSizer* grid, wxWindow* parent, int labelId, const wxString& label, wxWindow* control,
            wxWindow* unit = nullptr) {
  // `parent` must be the window that holds `control`, as the label is created as its child. For
  // controls inside a static box that is the box, not the dialog.
  grid->Add(new wxStaticText(parent, labelId, label), 0, wxALIGN_CENTER_VERTICAL);
  if (unit == nullptr) {
    grid->Add(control, 1, wxEXPAND);
    return;
  }
  // The grid has two columns, so control and unit must share one cell. Added separately, the unit
  // would take the label's place in the next row and shift all the rows after it.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(control, 1, wxEXPAND | wxRIGHT, 4);
  row->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(row, 1, wxEXPAND);
}

// Two columns with gaps of 6 between rows and 8 between columns. Only column 1, the controls,
// grows; rows are added as they are needed.
wxFlexGridSizer* TwoColumns() {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1, 1);
  return grid;
}

}  // namespace

long LogChooserStyle() { return wxFD_SAVE | wxFD_OVERWRITE_PROMPT; }

std::wstring ChooseLogFileToSave(wxWindow* parent, const std::wstring& current) {
  std::wstring filter = LoadCalcString(IDS_LOG_FILTER);
  // A plain text replacement of the first "%s", not a printf call, so any other percent sign in
  // the filter stays as it is. A filter without the mark is used unchanged.
  if (const size_t at = filter.find(L"%s"); at != std::wstring::npos)
    filter.replace(at, 2, LoadCalcString(IDS_CALCULATION_LOG));
  // A log file is usually new: the chooser does not insist that it exists, it asks before one
  // is overwritten.
  wxFileDialog chooser(parent, LoadCalcString(IDS_LOG_CHOOSER_TITLE), wxEmptyString, current,
                       dw::dialogs::ToolkitFilter(filter), LogChooserStyle());
  // Cancelling gives an empty string, which the browse button of CDlgCalcMess takes as "keep the
  // present name".
  if (chooser.ShowModal() != wxID_OK) return {};
  std::wstring path = chooser.GetPath().ToStdWstring();
  // The dot is looked for only after the last slash, so a dot in a folder name does not count:
  // "/v1.2/run" becomes "/v1.2/run.txt", while "/v1.2/run.log" stays. Without a slash, npos + 1
  // wraps to 0 and the whole name is searched.
  if (!path.empty() && path.find(L'.', path.find_last_of(L'/') + 1) == std::wstring::npos) path += L".txt";
  return path;
}

// --- CDlgCalcMess -----------------------------------------------------------------------------

CDlgCalcMess::CDlgCalcMess(wxWindow* parent, const CalcMessForm& form, const std::wstring& defaultLogFile,
                           LogFileChooser chooser)
    : CHxResizeDialog(871), m_form(form), m_chooser(std::move(chooser)) {
  // m_form is the dialog's own copy of the caller's form, so the outcome has to be fetched through
  // Form(). It is opened before any control takes a text or list from it.
  m_form.Open(defaultLogFile);
  // The form knows no windows and names a control only by its id; this hook turns the id into a
  // focus change.
  m_form.SetFocusHook([this](int32_t id) { FocusControl(this, id); });
  const bool reverse = m_form.GetKind() == CalcMessForm::Reverse;
  Create(parent, wxID_ANY,
         reverse ? wxString(DialogText(L"管底逆算", L"Calculate the bottom level in the reverse direction"))
                 : wxString(LoadCalcString(IDS_WARNING_SETTINGS)));
  auto* top = new wxBoxSizer(wxVERTICAL);
  m_warnings = new wxCheckBox(this, IDC_WARNINGS, DialogText(L"警告メッセージを表示する", L"Display warning message"));
  top->Add(m_warnings, 0, wxALL, 10);
  // The controls of the group are children of the static box itself, not of the dialog, as the
  // toolkit expects for a wxStaticBoxSizer.
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this);
  m_log = new wxCheckBox(box->GetStaticBox(), IDC_LOG, DialogText(L"ログファイルを出力する", L"Output Log file"));
  box->Add(m_log, 0, wxALL, 4);
  auto* file = new wxBoxSizer(wxHORIZONTAL);
  m_logLabel = new wxStaticText(box->GetStaticBox(), IDC_LOG_LABEL, DialogText(L"出力ファイル名:", L"Output file name:"));
  m_logFile = new wxTextCtrl(box->GetStaticBox(), IDC_LOG_FILE, L"", wxDefaultPosition, wxSize(300, -1));
  m_browse = new wxButton(box->GetStaticBox(), IDC_BROWSE, L"...", wxDefaultPosition, wxSize(36, -1));
  file->Add(m_logLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  file->Add(m_logFile, 1, wxALIGN_CENTER_VERTICAL);
  file->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
  box->Add(file, 0, wxEXPAND | wxALL, 4);
  top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* grid = TwoColumns();
  AddRow(grid, this, wxID_ANY, DialogText(L"計算管網名:", L"Calculated web name:"),
         ReadOnlyText(this, IDC_WEB, m_form.webName));
  const RouteBox route = MakeRouteBox(this, IDC_ROUTE, m_form.routeNumbers);
  m_route = route.entry;
  AddRow(grid, this, IDC_ROUTE_LABEL, DialogText(L"開始路線番号:", L"Start Route number:"), route.window);
  top->Add(grid, 0, wxEXPAND | wxALL, 10);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  // The route row is hidden, not left out, so m_route is valid in both kinds and OnInitDialog()
  // and Read() need no case of their own. This comes before the fitting because a sizer gives
  // hidden windows no room.
  if (!reverse) {
    // The warning settings of a calculation start nowhere in particular.
    FindWindow(IDC_ROUTE_LABEL)->Hide();
    route.window->Hide();
  }
  dw::dialogs::FitDialogToSizer(this, top, 460);
  // Read() must come first: Enable() asks the form, which would otherwise still hold the state
  // from before the click.
  m_log->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    Read();
    Enable();
  });
  // Without a chooser the button does nothing. A chosen name goes only into the text control and
  // reaches the form with the next Read().
  m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!m_chooser) return;
    const std::wstring chosen = m_chooser(this, m_logFile->GetValue().ToStdWstring());
    if (!chosen.empty()) m_logFile->ChangeValue(chosen);
  });
}

// Copies the form into the controls; Read() is the way back. A new field needs its line in both,
// or it is either not shown or not taken over.
bool CDlgCalcMess::OnInitDialog() {
  SetDialogName(L"CDlgCalcMess");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_warnings->SetValue(m_form.showWarnings);
  m_log->SetValue(m_form.logFlag);
  m_logFile->ChangeValue(m_form.logFile);
  m_route->SetValue(m_form.startRoute);
  Enable();
  return ok;
}

// Takes the texts as typed, without checking them; that is left to the form's OnOK().
void CDlgCalcMess::Read() {
  m_form.showWarnings = m_warnings->GetValue();
  m_form.logFlag = m_log->GetValue();
  m_form.logFile = m_logFile->GetValue().ToStdWstring();
  m_form.startRoute = m_route->GetValue().ToStdWstring();
}

void CDlgCalcMess::Enable() {
  const bool on = m_form.LogFileEnabled();
  m_logLabel->Enable(on);
  m_logFile->Enable(on);
  m_browse->Enable(on);
}

// When the form refuses, the base class is not called: the dialog stays open with everything as
// typed.
void CDlgCalcMess::OnOK() {
  Read();
  if (m_form.OnOK()) CHxResizeDialog::OnOK();
}

// --- CDlgCalcScan -----------------------------------------------------------------------------

CDlgCalcScan::CDlgCalcScan(wxWindow* parent, CObjectManager& store, int32_t webId,
                           std::function<std::wstring()> defaultLogFile, LogFileChooser chooser)
    : CHxResizeDialog(812), m_form(store, webId), m_defaultLogFile(std::move(defaultLogFile)),
      m_chooser(std::move(chooser)) {
  // The form was already built from the store in the initializer list, since the read-only texts
  // below are filled from it here in the constructor.
  m_form.SetFocusHook([this](int32_t id) { FocusControl(this, id); });
  Create(parent, wxID_ANY, DialogText(L"計算", L"Calculation"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* state = new wxStaticBoxSizer(wxVERTICAL, this);
  auto* grid = TwoColumns();
  wxWindow* box = state->GetStaticBox();
  AddRow(grid, box, wxID_ANY, DialogText(L"管網:", L"Web:"), ReadOnlyText(box, IDC_WEB, m_form.webName));
  AddRow(grid, box, wxID_ANY, DialogText(L"最終計算日:", L"Last calculation date:"),
         ReadOnlyText(box, IDC_DATE, m_form.lastDate));
  AddRow(grid, box, wxID_ANY, DialogText(L"最終計算時刻:", L"Last calculation time:"),
         ReadOnlyText(box, IDC_TIME, m_form.lastTime));
  AddRow(grid, box, wxID_ANY, DialogText(L"最終計算モード:", L"Last calculation Mode:"),
         ReadOnlyText(box, IDC_MODE, m_form.modeText));
  state->Add(grid, 0, wxEXPAND | wxALL, 4);
  top->Add(state, 0, wxEXPAND | wxALL, 10);

  auto* partial = new wxStaticBoxSizer(wxVERTICAL, this);
  m_partial = new wxCheckBox(partial->GetStaticBox(), IDC_PARTIAL, DialogText(L"部分計算", L"Partial calculation"));
  partial->Add(m_partial, 0, wxALL, 4);
  auto* routeGrid = TwoColumns();
  const RouteBox route = MakeRouteBox(partial->GetStaticBox(), IDC_ROUTE, m_form.routeNumbers);
  m_route = route.entry;
  AddRow(routeGrid, partial->GetStaticBox(), IDC_ROUTE_LABEL, DialogText(L"計算開始路線:", L"Start Calculation Route:"),
         route.window);
  partial->Add(routeGrid, 0, wxEXPAND | wxALL, 4);
  top->Add(partial, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

  auto* cover = new wxStaticBoxSizer(wxVERTICAL, this);
  wxWindow* coverBox = cover->GetStaticBox();
  m_temp = new wxCheckBox(coverBox, IDC_TEMP, DialogText(L"一時最小土被りを使用する", L"Use temporarily min covering"));
  cover->Add(m_temp, 0, wxALL, 4);
  auto* coverGrid = TwoColumns();
  m_cover = new wxTextCtrl(coverBox, IDC_COVER, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  AddRow(coverGrid, coverBox, IDC_COVER_LABEL, DialogText(L"一時最小土被り:", L"Temporarily min covering:"), m_cover,
         new wxStaticText(coverBox, IDC_COVER_UNIT, L"m"));
  cover->Add(coverGrid, 0, wxEXPAND | wxALL, 4);
  top->Add(cover, 0, wxEXPAND | wxALL, 10);

  m_infiltration = new wxCheckBox(this, IDC_INFILTRATION, DialogText(L"浸透計算", L"Infiltration calculation"));
  top->Add(m_infiltration, 0, wxLEFT | wxRIGHT, 14);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IDC_WARNING_SETTINGS, DialogText(L"警告設定", L"Warning settings")), 0, wxRIGHT, 12);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, DialogText(L"計算", L"Calculate")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"Cancel")));
  top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  dw::dialogs::FitDialogToSizer(this, top, 480);
  // Calculate has both the focus and the default role, so Enter starts the calculation at once.
  // The cast relies on wxID_OK having been created as a wxButton just above.
  FindWindow(wxID_OK)->SetFocus();
  static_cast<wxButton*>(FindWindow(wxID_OK))->SetDefault();

  // These two boxes decide whether other controls are enabled, so each click updates the form and
  // then the controls. The infiltration box governs nothing else and needs no handler.
  for (wxCheckBox* box : {m_partial, m_temp})
    box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
      Read();
      Enable();
    });
  // Bound on the dialog with the button's id: command events travel up from the button, so no
  // member is kept for it.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnWarningSettings(); }, IDC_WARNING_SETTINGS);
}

bool CDlgCalcScan::OnInitDialog() {
  SetDialogName(L"CDlgCalcScan");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_partial->SetValue(m_form.partial);
  m_route->SetValue(m_form.startRoute);
  m_temp->SetValue(m_form.useTempCover);
  m_cover->ChangeValue(m_form.tempCoverText);
  m_infiltration->SetValue(m_form.infiltration);
  // Set once at opening; Enable() does not touch this box.
  m_infiltration->Enable(m_form.infiltrationEnabled);
  Enable();
  return ok;
}

// Disabled controls are read too. A cover typed before its box is unticked stays in the greyed
// field and is still handed to the form.
void CDlgCalcScan::Read() {
  m_form.partial = m_partial->GetValue();
  m_form.startRoute = m_route->GetValue().ToStdWstring();
  m_form.useTempCover = m_temp->GetValue();
  m_form.tempCoverText = m_cover->GetValue().ToStdWstring();
  m_form.infiltration = m_infiltration->GetValue();
}

void CDlgCalcScan::Enable() {
  // The controls are found by id because m_route is only a text entry, which cannot be enabled or
  // disabled itself. Label and unit follow the state of their control.
  for (int id : {IDC_ROUTE_LABEL, IDC_ROUTE}) FindWindow(id)->Enable(m_form.StartRouteEnabled());
  for (int id : {IDC_COVER_LABEL, IDC_COVER, IDC_COVER_UNIT}) FindWindow(id)->Enable(m_form.TempCoverEnabled());
}

// Read() first, so that the warning settings start from what is on the screen now. The default log
// name is asked for at each opening and is empty without a callback. Cancelling the inner dialog
// leaves m_form as it was.
void CDlgCalcScan::OnWarningSettings() {
  Read();
  CDlgCalcMess settings(this, m_form.WarningSettings(), m_defaultLogFile ? m_defaultLogFile() : std::wstring(),
                        m_chooser);
  if (settings.ShowModal() == wxID_OK) m_form.TakeWarningSettings(settings.Form());
}

// The form's Calculate() runs while the dialog is still open. If it returns false, the window
// stays for another try.
void CDlgCalcScan::OnOK() {
  Read();
  if (m_form.Calculate()) CHxResizeDialog::OnOK();
}

// --- CDlgStairsSet ----------------------------------------------------------------------------

CDlgStairsSet::CDlgStairsSet(wxWindow* parent, CObjectManager& store, int32_t webId)
    : CHxResizeDialog(913), m_form(store, webId) {
  Create(parent, wxID_ANY, DialogText(L"段差接合設定", L"Set stepped junction"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = TwoColumns();
  m_step = new wxTextCtrl(this, IDC_STEP, L"", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  AddRow(grid, this, wxID_ANY, DialogText(L"最大段差:", L"Max step:"), m_step, new wxStaticText(this, wxID_ANY, L"m"));
  top->Add(grid, 0, wxEXPAND | wxALL, 10);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 300);
}

bool CDlgStairsSet::OnInitDialog() {
  SetDialogName(L"CDlgStairsSet");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_step->ChangeValue(m_form.maxStepText);
  return ok;
}

// Unlike the two dialogs above, no focus hook is installed here, so a refused value is selected
// and focused directly in this method.
void CDlgStairsSet::OnOK() {
  m_form.maxStepText = m_step->GetValue().ToStdWstring();
  if (m_form.OnOK()) {
    CHxResizeDialog::OnOK();
    return;
  }
  FocusControl(this, IDC_STEP);
}

// --- CDlgSupplementGl -------------------------------------------------------------------------

CDlgSupplementGl::CDlgSupplementGl(wxWindow* parent) : CHxResizeDialog(820) {
  Create(parent, wxID_ANY, DialogText(L"地盤高補間", L"Ground Level Interpolation"));
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(L"対象地盤高", L"Target ground level"));
  const wchar_t* labels[][2] = {{L"計画地盤高", L"Planned ground level"},
                                {L"現況地盤高", L"Existing ground level"},
                                {L"計画＋現況地盤高", L"Planned＋Existing ground level"}};
  // The ids are counted up from IDC_PLANNED, so the three ids must be consecutive and in the order
  // of `labels`. The index is also the value of m_type: 0 planned, 1 existing, 2 both.
  for (int i = 0; i < 3; ++i) {
    // Only the first button carries wxRB_GROUP; the next ones join its group. The flag on a later
    // button would start a second group and allow two choices at once.
    m_buttons[i] = new wxRadioButton(box->GetStaticBox(), IDC_PLANNED + i, DialogText(labels[i][0], labels[i][1]),
                                     wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    box->Add(m_buttons[i], 1, wxALL, 6);
  }
  top->Add(box, 0, wxEXPAND | wxALL, 10);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 360);
}

bool CDlgSupplementGl::OnInitDialog() {
  SetDialogName(L"CDlgSupplementGl");
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // Used as an index, so m_type must be within 0 to 2 when the dialog opens.
  m_buttons[m_type]->SetValue(true);
  return ok;
}

void CDlgSupplementGl::OnOK() {
  // m_type changes only here, so cancelling keeps the former choice. With the second button set,
  // the loop leaves 1.
  for (int i = 0; i < 3; ++i)
    if (m_buttons[i]->GetValue()) m_type = i;
  CHxResizeDialog::OnOK();
}

// --- CCalcWindows -----------------------------------------------------------------------------

bool CCalcWindows::CalcScan(CObjectManager& store, int32_t webId, dw::doc::CCalcScanOptions& options) {
  // The parent is asked for at each opening; without a callback the dialog has none.
  CDlgCalcScan dialog(m_parent ? m_parent() : nullptr, store, webId, m_defaultLogFile);
  // On cancel the caller's options are left untouched; they are filled only after the dialog has
  // been accepted.
  if (dialog.ShowModal() != wxID_OK) return false;
  const CalcScanForm& form = dialog.Form();
  options.partial = form.partial;
  options.startRoutenum = form.startRoute;
  // This is the state of the check box, not the cover that was typed.
  options.tempMinCover = form.useTempCover;
  options.infiltration = form.infiltration;
  options.logOutput = form.logFlag;
  options.logFile = form.EngineLogFile();
  options.messageFlags = form.warningFlags;
  return true;
}

bool CCalcWindows::CalcReverse(CObjectManager& store, int32_t webId, dw::doc::CCalcReverseOptions& options) {
  CalcMessForm form(store, webId, CalcMessForm::Reverse);
  // The caller's flags must be in the form before the dialog is constructed, because the dialog
  // copies it there. Later changes to `form` would not be seen.
  form.warningFlags = options.messageFlags;
  CDlgCalcMess dialog(m_parent ? m_parent() : nullptr, form, m_defaultLogFile ? m_defaultLogFile() : std::wstring());
  if (dialog.ShowModal() != wxID_OK) return false;
  options.messageFlags = dialog.Form().warningFlags;
  // The start is handed over as a route id here, whereas CalcScan() passes the route number as
  // text.
  options.startRouteId = dialog.Form().startRouteId;
  options.logFile = dialog.Form().EngineLogFile();
  return true;
}

bool CCalcWindows::StairsSet(CObjectManager& store, int32_t webId) {
  CDlgStairsSet dialog(m_parent ? m_parent() : nullptr, store, webId);
  return dialog.ShowModal() == wxID_OK;
}

int32_t CCalcWindows::SupplementGl() {
  CDlgSupplementGl dialog(m_parent ? m_parent() : nullptr);
  // Gives 0, 1 or 2 for the chosen ground level and -1 for cancel, so a caller must test for -1
  // before using the result.
  return dialog.ShowModal() == wxID_OK ? dialog.GetType() : -1;
}

}  // namespace dw::calcdlg
