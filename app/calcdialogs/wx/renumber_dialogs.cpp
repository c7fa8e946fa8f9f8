// The number transfer windows for manhole numbers and for route or extra numbers, with their
// preview grid.
#include "app/calcdialogs/wx/renumber_dialogs.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/dialogs/wx/dialog_texts.h"
#include "app/macros/wx/macro_pick_dialogs.h"
#include "drawing/page/draw_page.h"
#include "app/grids/renumber_grid.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "grid/ug_window.h"
#include "records/kinds/record_classes.h"

using dw::dialogs::DialogText;

namespace dw::calcdlg {

namespace {

std::wstring RnText(const wxTextCtrl* edit) { return edit->GetValue().ToStdWstring(); }

// This entry follows the stored formats in the list. OnFormatPicked recognises it by its index,
// not by its text, so the language of the text does not matter.
wxString RnEditEntry() { return DialogText(L"<編集...>", L"<Edit...>"); }

// The message of a web whose routes flow into one another.
std::wstring RnLoopMessage() {
  // Shown when the transfer's Open or ChangeWeb returns false. The dialog stays open, and the
  // message appears only after the controls and the grid have been filled.
  return DialogText(L"この管網には接続先が循環している路線があります。接続先を修正してから番号を振り直してください。",
                    L"Some routes of this web flow into one another in a loop. Correct their destinations before "
                    L"renumbering.");
}

wxStaticText* RnLabel(wxWindow* parent, const wxString& text) { return new wxStaticText(parent, wxID_ANY, text); }

}  // namespace

// --- CDlgRenumberBase -------------------------------------------------------------------------

CDlgRenumberBase::CDlgRenumberBase(uint32_t templateId, std::unique_ptr<CRenumberTransfer> transfer, const Ids& ids)
    : CDlgParentGrid(templateId), m_transfer(std::move(transfer)), m_ids(ids) {}

CDlgRenumberBase::~CDlgRenumberBase() {
  // The controls outlive this part of the dialog and may still send their events.
  *m_alive = false;
}

// Makes the dialog window, all its controls, the grid and the event bindings. The derived
// constructors call it from their bodies, when the transfer and the ids are already in place.
// Values are not filled in here: OnInitDialog and WriteControls do that later. The bindings come
// last, when every control their handlers read exists.
void CDlgRenumberBase::BuildControls(wxWindow* parent, const wxString& caption, const std::vector<wxString>& classes,
                                     const std::vector<wxString>& attributes, const std::vector<wxString>& notes,
                                     bool editEntry, int gridMode) {
  // Kept for FillFormats, which rebuilds the format list each time and must add the edit entry
  // again.
  m_editEntry = editEntry;
  Create(parent, wxID_ANY, caption);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  top->Add(columns, 1, wxEXPAND | wxALL, 8);

  // Target and range.
  auto* left = new wxBoxSizer(wxVERTICAL);
  // Controls inside a group are made children of its static box and not of the dialog, as
  // wxWidgets advises for wxStaticBoxSizer. The nested groups below follow the same pattern.
  auto* target = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"対象", L"Target"));
  wxWindow* tb = target->GetStaticBox();
  auto* grid = new wxFlexGridSizer(2, 4, 6);
  grid->AddGrowableCol(1);
  m_web = new wxChoice(tb, m_ids.web);
  grid->Add(RnLabel(tb, DialogText(L"管網:", L"Web:")), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_web, 1, wxEXPAND);
  m_class = new wxChoice(tb, m_ids.classCombo);
  for (const wxString& c : classes) m_class->Append(c);
  grid->Add(RnLabel(tb, DialogText(L"種別:", L"Class:")), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_class, 1, wxEXPAND);
  // The manhole window passes no attributes, so m_attribute stays null there. The rest of the
  // class takes a non-null m_attribute as proof that the transfer is a CRouteRenumberTransfer and
  // casts on that basis. A new dialog that passes attributes must therefore bring that kind of
  // transfer.
  if (!attributes.empty()) {
    m_attribute = new wxChoice(tb, m_ids.attribute);
    for (const wxString& a : attributes) m_attribute->Append(a);
    grid->Add(RnLabel(tb, DialogText(L"属性:", L"Attribute:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_attribute, 1, wxEXPAND);
  }
  target->Add(grid, 0, wxEXPAND | wxALL, 4);
  auto* range = new wxStaticBoxSizer(wxVERTICAL, tb, DialogText(L"範囲", L"Range"));
  wxWindow* rb = range->GetStaticBox();
  auto* rangeGrid = new wxFlexGridSizer(2, 4, 6);
  rangeGrid->AddGrowableCol(1);
  m_lower = new wxTextCtrl(rb, m_ids.lower);
  m_upper = new wxTextCtrl(rb, m_ids.upper);
  rangeGrid->Add(RnLabel(rb, DialogText(L"下流路線番号:", L"Lower route number:")), 0, wxALIGN_CENTER_VERTICAL);
  rangeGrid->Add(m_lower, 1, wxEXPAND);
  rangeGrid->Add(RnLabel(rb, DialogText(L"上流路線番号:", L"Upper route number:")), 0, wxALIGN_CENTER_VERTICAL);
  rangeGrid->Add(m_upper, 1, wxEXPAND);
  range->Add(rangeGrid, 0, wxEXPAND | wxALL, 4);
  auto* includes = new wxBoxSizer(wxHORIZONTAL);
  m_includeBranch = new wxCheckBox(rb, m_ids.includeBranch, DialogText(L"枝線を含む", L"Include branch"));
  m_includeEdge = new wxCheckBox(rb, m_ids.includeEdge, DialogText(L"端を含む", L"Include edge"));
  includes->Add(m_includeBranch, 0, wxRIGHT, 12);
  includes->Add(m_includeEdge);
  range->Add(includes, 0, wxALL, 4);
  target->Add(range, 0, wxEXPAND | wxALL, 4);
  left->Add(target, 0, wxEXPAND);

  auto* orderBox = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"順序と方向", L"Order and Direction"));
  wxWindow* ob = orderBox->GetStaticBox();
  auto* order = new wxStaticBoxSizer(wxHORIZONTAL, ob, DialogText(L"順序", L"Order"));
  const wxString orders[] = {DialogText(L"延長検索", L"Length search"), DialogText(L"枝線検索", L"Branch search"),
                             DialogText(L"なし", L"None")};
  // The index of each radio is the value kept in the transfer's `order`, so the sequence of the
  // captions must not change: 0 is length search, 1 branch search and 2 none. wxRB_GROUP on the
  // first one starts a new group; the others join it.
  for (int i = 0; i < 3; ++i) {
    m_order[i] = new wxRadioButton(order->GetStaticBox(), IDC_ORDER_LENGTH + i, orders[i], wxDefaultPosition,
                                   wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    order->Add(m_order[i], 0, wxALL, 4);
  }
  orderBox->Add(order, 0, wxEXPAND | wxALL, 4);
  auto* dir = new wxStaticBoxSizer(wxHORIZONTAL, ob, DialogText(L"方向", L"Direction"));
  const wxString dirs[] = {DialogText(L"上流から下流", L"Upper to lower"), DialogText(L"下流から上流", L"Lower to upper")};
  const int dirIds[] = {m_ids.directionUpper, m_ids.directionLower};
  // The index is the transfer's `direction`: 0 runs from upper to lower, 1 from lower to upper.
  for (int i = 0; i < 2; ++i) {
    m_direction[i] = new wxRadioButton(dir->GetStaticBox(), dirIds[i], dirs[i], wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
    dir->Add(m_direction[i], 0, wxALL, 4);
  }
  orderBox->Add(dir, 0, wxEXPAND | wxALL, 4);
  left->Add(orderBox, 0, wxEXPAND | wxTOP, 6);
  columns->Add(left, 0, wxEXPAND);

  // Preview.
  auto* preview = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"プレビュー", L"Preview"));
  m_preview = preview;
  columns->Add(preview, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

  // Format.
  auto* right = new wxBoxSizer(wxVERTICAL);
  auto* format = new wxStaticBoxSizer(wxVERTICAL, this, DialogText(L"書式", L"Format"));
  wxWindow* fb = format->GetStaticBox();
  format->Add(RnLabel(fb, DialogText(L"表示形式", L"View type")), 0, wxLEFT | wxTOP, 4);
  // Without a read-only style the combo box also takes typed text, which is why both a pick and a
  // text change are handled below.
  m_format = new wxComboBox(fb, IDC_FORMAT, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
  format->Add(m_format, 0, wxEXPAND | wxALL, 4);
  for (const wxString& note : notes) {
    wxStaticText* text = RnLabel(fb, note);
    text->Wrap(260);
    format->Add(text, 0, wxLEFT | wxRIGHT | wxTOP, 4);
  }
  auto* numbers = new wxFlexGridSizer(2, 4, 6);
  numbers->AddGrowableCol(1);
  m_start = new wxTextCtrl(fb, m_ids.start);
  m_step = new wxTextCtrl(fb, m_ids.step);
  numbers->Add(RnLabel(fb, DialogText(L"開始番号:", L"Start number:")), 0, wxALIGN_CENTER_VERTICAL);
  numbers->Add(m_start, 1, wxEXPAND);
  format->Add(numbers, 0, wxEXPAND | wxALL, 4);
  auto* startNote = RnLabel(fb, DialogText(L"開始番号には英数字(A～Z、a～z、0～9)が使用できます。",
                                           L"Alphanumeric characters (A to Z, a to z, or 0 to 9) can be used for the "
                                           L"starting number."));
  startNote->Wrap(260);
  format->Add(startNote, 0, wxLEFT | wxRIGHT, 4);
  auto* steps = new wxFlexGridSizer(2, 4, 6);
  steps->AddGrowableCol(1);
  steps->Add(RnLabel(fb, DialogText(L"増分:", L"Variance:")), 0, wxALIGN_CENTER_VERTICAL);
  steps->Add(m_step, 1, wxEXPAND);
  format->Add(steps, 0, wxEXPAND | wxALL, 4);
  right->Add(format, 1, wxEXPAND);
  m_changeFixed = new wxCheckBox(this, m_ids.changeFixed, DialogText(L"固定値を変更する", L"Change fixed value"));
  m_contrast = new wxCheckBox(this, m_ids.contrastTable, DialogText(L"対照表を作成する", L"Create a contrast table"));
  right->Add(m_changeFixed, 0, wxTOP, 6);
  right->Add(m_contrast, 0, wxTOP, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, DialogText(L"OK", L"OK")), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"CANCEL")));
  right->Add(buttons, 0, wxALIGN_RIGHT | wxTOP, 10);
  columns->Add(right, 0, wxEXPAND);

  // The preview grid, empty until the dialog opens; there is none without a store.
  if (m_transfer->Store() != nullptr) {
    // The grid starts with no rows and a default argument. OnInitDialog gives it the real argument
    // first and then the rows.
    auto previewGrid = std::make_unique<dw::CRenumberGrid>(m_transfer->Store(), std::vector<dw::CRenumberGridData*>{},
                                                           dw::CRenumberArg{}, m_transfer->WebId(), gridMode);
    // The plain pointer is taken before the unique_ptr is moved into AttachGrid, since previewGrid
    // is empty afterwards. m_grid does not own the grid, and it is null without a store, so its
    // users test it.
    m_grid = previewGrid.get();
    wxWindow* window = AttachGrid(std::move(previewGrid), IDC_GRID);
    window->SetMinSize(wxSize(480, 400));
    preview->Add(window, 1, wxEXPAND | wxALL, 4);
  }
  SetSizer(top);
  top->SetSizeHints(this);

  // The person's changes.
  m_web->Bind(wxEVT_CHOICE, Live<wxCommandEvent>([this](wxCommandEvent&) { OnWebChanged(); }));
  m_class->Bind(wxEVT_CHOICE, Live<wxCommandEvent>([this](wxCommandEvent&) { OnClassChanged(); }));
  if (m_attribute != nullptr) m_attribute->Bind(wxEVT_CHOICE, Live<wxCommandEvent>([this](wxCommandEvent&) { OnClassChanged(); }));
  m_format->Bind(wxEVT_COMBOBOX, Live<wxCommandEvent>([this](wxCommandEvent&) { OnFormatPicked(); }));
  // m_writing marks the dialog's own writes. Without the test, refilling the list could count as
  // typing and set m_bFormatEdited.
  m_format->Bind(wxEVT_TEXT, Live<wxCommandEvent>([this](wxCommandEvent&) {
    if (!m_writing) OnFormatEdited();
  }));
  // Focus events are skipped so that the native control still does its own focus handling;
  // wxWidgets needs this for the caret and the focus state to stay right.
  m_format->Bind(wxEVT_KILL_FOCUS, Live<wxFocusEvent>([this](wxFocusEvent& event) {
    event.Skip();
    OnFormatLeft();
  }));
  m_start->Bind(wxEVT_TEXT, Live<wxCommandEvent>([this](wxCommandEvent&) {
    if (!m_writing) OnStartChanged();
  }));
  m_step->Bind(wxEVT_TEXT, Live<wxCommandEvent>([this](wxCommandEvent&) {
    if (!m_writing) OnStepChanged();
  }));
  // Leaving a route number only notes it as pending. The check itself runs when one of the
  // controls in the list below gets the focus, or when a radio or check box is clicked.
  m_lower->Bind(wxEVT_KILL_FOCUS, Live<wxFocusEvent>([this](wxFocusEvent& event) {
    event.Skip();
    OnRouteNumberLeft(true);
  }));
  m_upper->Bind(wxEVT_KILL_FOCUS, Live<wxFocusEvent>([this](wxFocusEvent& event) {
    event.Skip();
    OnRouteNumberLeft(false);
  }));
  // Entering one of these controls settles a route number that is still pending. m_attribute may
  // be null, hence the test in the loop. The OK and Cancel buttons are not in the list, so moving
  // to Cancel brings no complaint about a half-typed number.
  wxWindow* checked[] = {m_web, m_class, m_attribute, m_format, m_lower, m_upper, m_start, m_step};
  for (wxWindow* control : checked)
    if (control != nullptr)
      control->Bind(wxEVT_SET_FOCUS, Live<wxFocusEvent>([this](wxFocusEvent& event) {
        event.Skip();
        if (m_bInitialized) CheckPendingRouteNumbers();
      }));
  // Setting a radio or check box from code sends no event in wxWidgets, so WriteControls does not
  // set off these handlers; only a click does.
  for (wxRadioButton* radio : {m_order[0], m_order[1], m_order[2], m_direction[0], m_direction[1]})
    radio->Bind(wxEVT_RADIOBUTTON, Live<wxCommandEvent>([this](wxCommandEvent&) { OnOrderClicked(); }));
  m_includeBranch->Bind(wxEVT_CHECKBOX, Live<wxCommandEvent>([this](wxCommandEvent&) { OnIncludeClicked(); }));
  m_includeEdge->Bind(wxEVT_CHECKBOX, Live<wxCommandEvent>([this](wxCommandEvent&) { OnIncludeClicked(); }));
  for (wxCheckBox* check : {m_changeFixed, m_contrast})
    check->Bind(wxEVT_CHECKBOX, Live<wxCommandEvent>([this](wxCommandEvent&) {
      // These two checks do not reorder or refilter the rows. They are stored in the transfer, and
      // the preview is reloaded only if a pending route number asks for it.
      ReadControls();
      CheckPendingRouteNumbers();
    }));
  // F10 is the grid's Fix, whichever control has the focus.
  Bind(wxEVT_CHAR_HOOK, Live<wxKeyEvent>([this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F10 && !event.HasAnyModifiers()) {
      // The command is posted, not run at once, so the key event ends before the grid changes its
      // cells. The event is not skipped here, so F10 goes no further; F10 with a modifier is
      // passed on as usual.
      wxCommandEvent command(wxEVT_MENU, IDC_FIX_COMMAND);
      wxPostEvent(this, command);
      return;
    }
    event.Skip();
  }));
  Bind(wxEVT_MENU, Live<wxCommandEvent>([this](wxCommandEvent&) {
    if (m_grid != nullptr) m_grid->OnFix();
  }), IDC_FIX_COMMAND);
  // The toolkit sends this event again and again while idle. Binding it to a single id runs
  // UpdateEnabling once per round instead of once per control. It is also how typing in the route
  // number fields, which have no text handler, reaches the enabled state of the include checks.
  Bind(wxEVT_UPDATE_UI, Live<wxUpdateUIEvent>([this](wxUpdateUIEvent&) { UpdateEnabling(); }), m_ids.includeBranch);
}

// Opens in a fixed order: base set-up, list of webs, stored settings, the transfer's rows, the
// grid, then the controls. m_bInitialized is set last, because the handlers that test it must do
// nothing while the values are still incomplete.
bool CDlgRenumberBase::OnInitDialog() {
  wxBusyCursor wait;
  SetDialogName(DialogName());
  // Sized again now that the toolkit measures the boxes as they will be shown.
  GetSizer()->SetSizeHints(this);
  const bool ok = CDlgParentGrid::OnInitDialog();
  LoadPixelData(HKEY_CURRENT_USER);
  CObjectManager* store = m_transfer->Store();
  if (store != nullptr) {
    dw::IdList webs;
    store->GetWebIdList(webs);
    // The current web's name is looked up first so that its entry can be found by name once the
    // list is filled. It stays empty if the web is not in the store.
    std::wstring current;
    if (const CWeb* web = store->GetWebObjectOriginal(m_transfer->WebId())) current = web->GetSubAttribute(L"webname");
    for (const int32_t id : webs) {
      const CWeb* web = store->GetWebObjectOriginal(id);
      if (web == nullptr) continue;
      const int item = m_web->Append(web->GetSubAttribute(L"webname"));
      // The pointer-sized client data holds the web id itself, not an address: id 12 is stored as
      // the pointer value 12, and OnWebChanged casts it back to 12. Nothing may dereference or
      // free it.
      m_web->SetClientData(static_cast<unsigned>(item), reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    }
    // The search ignores case. If the name is not found it gives wxNOT_FOUND, and SetSelection
    // then leaves the list without a selection.
    const int found = m_web->FindString(current, false);
    m_web->SetSelection(found);
  }
  LoadSettings();
  // Taken after LoadSettings, so they start from the stored values. They are the last accepted
  // state: OnStartChanged and OnStepChanged put the texts back after a refused entry,
  // OnFormatPicked returns to the last format, and OnClassChanged uses the class to see whether
  // anything changed.
  m_nLastClass = m_transfer->classIndex;
  m_nLastFormatSel = m_transfer->formatSel;
  m_strLastStart = m_transfer->start;
  m_strLastVariance = m_transfer->variance;
  if (store != nullptr) {
    // A refusal does not close the dialog. It is remembered here and reported once the controls
    // are filled.
    m_loopRefused = !m_transfer->Open();
    m_grid->SetWebId(m_transfer->WebId());
    // The web and the argument go to the grid before the rows, so the first load already works
    // with the chosen format, start and step.
    m_grid->SetRenumberArg(MakeArg(SelectedFormatText()));
    ReloadPreview(true);
  }
  WriteControls();
  // UpdateEnabling returned at once inside WriteControls because this flag was still false. The
  // enabled states follow with the first UI update.
  m_bInitialized = true;
  if (m_loopRefused) ShowCalcMessageBox(RnLoopMessage());
  return ok;
}

void CDlgRenumberBase::ShowCalcMessageBox(const std::wstring& text) {
  GetUserInterface().MessageBox(text, L"DrainWright", MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

// The focus goes to the format on the first showing only; m_firstShown keeps a later hide and show
// from taking it away from the control in use.
void CDlgRenumberBase::OnShowWindow(bool show, uint32_t status) {
  CDlgParentGrid::OnShowWindow(show, status);
  if (show && !m_firstShown) {
    m_firstShown = true;
    m_format->SetFocus();
  }
}

// Gives the stored format under formatSel, or an empty text when nothing is selected. With three
// formats the indices 0 to 2 are valid, while -1 and 3 both give an empty text.
std::wstring CDlgRenumberBase::SelectedFormatText() const {
  const int32_t sel = m_transfer->formatSel;
  if (sel < 0 || sel >= static_cast<int32_t>(m_transfer->formats.size())) return {};
  return m_transfer->formats[static_cast<std::size_t>(sel)];
}

// Rebuilds the list so that an item's index equals its index in the transfer's formats, with the
// edit entry, if there is one, after them. OnFormatPicked relies on this match. A negative
// formatSel leaves nothing selected.
void CDlgRenumberBase::FillFormats() {
  m_writing = true;
  m_format->Clear();
  for (const std::wstring& f : m_transfer->formats) m_format->Append(f);
  if (m_editEntry) m_format->Append(RnEditEntry());
  if (m_transfer->formatSel >= 0) m_format->SetSelection(m_transfer->formatSel);
  m_writing = false;
}

// Copies the transfer's values into the controls; ReadControls is the way back. Anything typed but
// not yet read is overwritten, so callers that run while the dialog is in use call ReadControls
// first.
void CDlgRenumberBase::WriteControls() {
  m_writing = true;
  CRenumberTransfer& t = *m_transfer;
  m_class->SetSelection(t.classIndex);
  if (m_attribute != nullptr) m_attribute->SetSelection(static_cast<CRouteRenumberTransfer&>(t).attribute);
  // ChangeValue, unlike SetValue, sends no text event, so writing does not look like an edit.
  m_lower->ChangeValue(t.range.lower);
  m_upper->ChangeValue(t.range.upper);
  m_includeBranch->SetValue(t.range.includeBranch);
  m_includeEdge->SetValue(t.range.includeEdge);
  // A stored order outside the three radios is brought into range: 5 selects the third radio and
  // -1 the first. Likewise a direction other than 1 counts as 0.
  m_order[std::clamp(t.order, 0, 2)]->SetValue(true);
  m_direction[t.direction == 1 ? 1 : 0]->SetValue(true);
  m_start->ChangeValue(t.start);
  m_step->ChangeValue(t.variance);
  m_changeFixed->SetValue(t.changeFixed);
  m_contrast->SetValue(t.contrastTable);
  // Cleared before FillFormats, which sets and clears the same flag itself. The flag does not
  // nest, so a block around both would end early.
  m_writing = false;
  FillFormats();
  UpdateEnabling();
}

// Copies the controls into the transfer, apart from the format and the numeric step. The format
// handlers keep formatSel, and OnStepChanged keeps the step, so a new control needs its line both
// here and in WriteControls.
void CDlgRenumberBase::ReadControls() {
  CRenumberTransfer& t = *m_transfer;
  // A list without a selection reports -1, which is read as 0, the "All" entry.
  t.classIndex = std::max(0, m_class->GetSelection());
  if (m_attribute != nullptr) static_cast<CRouteRenumberTransfer&>(t).attribute = std::max(0, m_attribute->GetSelection());
  t.range.lower = RnText(m_lower);
  t.range.upper = RnText(m_upper);
  t.range.includeBranch = m_includeBranch->GetValue();
  t.range.includeEdge = m_includeEdge->GetValue();
  for (int i = 0; i < 3; ++i)
    if (m_order[i]->GetValue()) t.order = i;
  t.direction = m_direction[1]->GetValue() ? 1 : 0;
  t.start = RnText(m_start);
  t.variance = RnText(m_step);
  t.changeFixed = m_changeFixed->GetValue();
  t.contrastTable = m_contrast->GetValue();
}

// Sets which controls can be used from what the others hold. The direction needs an order other
// than "None". Including branches needs an upper route number; including the edge needs a lower
// one and the branch check set. With lower empty and upper "12", the branch check is enabled and
// the edge check is not.
void CDlgRenumberBase::UpdateEnabling() {
  if (!m_bInitialized) return;
  const bool ordered = !m_order[2]->GetValue();
  m_direction[0]->Enable(ordered);
  m_direction[1]->Enable(ordered);
  const bool branch = !RnText(m_upper).empty();
  m_includeBranch->Enable(branch);
  // A disabled check keeps its value, which still takes part in the selection.
  m_includeEdge->Enable(!RnText(m_lower).empty() && m_includeBranch->GetValue());
}

// Gives the grid a new argument for this format text. It neither selects the format nor reloads
// the rows, so text that is still being typed can be previewed without being stored.
void CDlgRenumberBase::ApplyFormat(const std::wstring& text) {
  if (m_grid == nullptr) return;
  m_grid->SetRenumberArg(MakeArg(text));
}

// The transfer supplies the numbering values and the dialog the macro argument. For manholes that
// is a pointer to a member of the dialog, so the result must not be used after the dialog is gone.
dw::CRenumberArg CDlgRenumberBase::MakeArg(const std::wstring& format) {
  dw::CRenumberArg arg = m_transfer->MakeRenumberArg(format);
  arg.macroArg = MacroArg();
  return arg;
}

// Hands the transfer's current rows to the grid and loads them. The rows are plain pointers, so
// this must follow every change to the transfer's row list. Callers pass true after opening, a
// change of web, or a click on order or direction, and false after a change of class, attribute,
// include check or pending route number.
void CDlgRenumberBase::ReloadPreview(bool byOrder) {
  if (m_grid == nullptr) return;
  m_grid->Rows() = m_transfer->Rows();
  if (byOrder)
    m_grid->LoadRows(0, 1);
  else
    m_grid->LoadRows(-1, 0);
}

// The controls are read first because WriteControls fills them all again from the transfer after
// the change; otherwise entries not yet read would be lost.
void CDlgRenumberBase::OnWebChanged() {
  ReadControls();
  const int sel = m_web->GetSelection();
  if (sel < 0) return;
  const auto webId = static_cast<int32_t>(reinterpret_cast<intptr_t>(m_web->GetClientData(static_cast<unsigned>(sel))));
  // Picking the same web again does nothing, so the rows are not rebuilt.
  if (webId == m_transfer->WebId()) return;
  // The transfer changes first, since the controls and the grid below are filled from its new
  // state. A loop is reported only at the end, when both already show the new web.
  m_loopRefused = !m_transfer->ChangeWeb(webId);
  WriteControls();
  if (m_grid != nullptr) {
    m_grid->SetWebId(webId);
    ReloadPreview(true);
  }
  if (m_loopRefused) ShowCalcMessageBox(RnLoopMessage());
}

// Serves both the class and the attribute list. Picking the same entry again changes neither value
// and returns before the rows are filtered. Without an attribute list the attribute counts as 0.
void CDlgRenumberBase::OnClassChanged() {
  ReadControls();
  int32_t attribute = 0;
  if (m_attribute != nullptr) attribute = static_cast<CRouteRenumberTransfer&>(*m_transfer).attribute;
  if (m_transfer->classIndex == m_nLastClass && attribute == m_nLastAttribute) return;
  m_nLastClass = m_transfer->classIndex;
  m_nLastAttribute = attribute;
  m_transfer->Refilter();
  ReloadPreview(false);
}

void CDlgRenumberBase::OnOrderClicked() {
  wxBusyCursor wait;
  ReadControls();
  UpdateEnabling();
  // If a pending route number is refused, the rows stay as they are and the focus goes to the
  // wrong field. The clicked order or direction is already in the transfer by then.
  if (!CheckPendingRouteNumbers()) return;
  m_transfer->OrderRows(0);
  ReloadPreview(true);
}

// Works like OnOrderClicked, including the stop at a refused route number, but reloads the grid
// without the order flag.
void CDlgRenumberBase::OnIncludeClicked() {
  wxBusyCursor wait;
  ReadControls();
  UpdateEnabling();
  if (!CheckPendingRouteNumbers()) return;
  m_transfer->OrderRows(0);
  ReloadPreview(false);
}

// Settles the route numbers that OnRouteNumberLeft has noted. The transfer decides; this method
// shows the outcome: it empties fields, reloads the preview when the rows were reordered, and on a
// refusal beeps and selects the text of the field at fault. It returns false only for a refusal,
// and true before the dialog is filled.
bool CDlgRenumberBase::CheckPendingRouteNumbers() {
  if (!m_bInitialized) return true;
  CRenumberTransfer& t = *m_transfer;
  // The fields are read afresh because not every caller has run ReadControls; the focus handler
  // comes here directly.
  t.range.lower = RnText(m_lower);
  t.range.upper = RnText(m_upper);
  const CPendingRouteNumbers::Outcome out = t.CheckPending();
  m_writing = true;
  if (out.lowerEmptied) m_lower->ChangeValue(L"");
  if (out.upperEmptied) m_upper->ChangeValue(L"");
  m_writing = false;
  if (out.reorder) ReloadPreview(false);
  if (!out.ok) {
    GetMessageOutput().Beep();
    // The lower number comes first: if both are missing, the focus goes to the lower field. Moving
    // the focus can raise the set-focus handler, which calls this method again.
    wxTextCtrl* edit = out.lowerMissing ? m_lower : m_upper;
    edit->SetFocus();
    edit->SelectAll();
  }
  UpdateEnabling();
  return out.ok;
}

// Only notes the number as pending. Nothing is reported here, because moving the focus from inside
// a kill-focus event is unreliable in wxWidgets; CheckPendingRouteNumbers does that once the next
// control has the focus.
void CDlgRenumberBase::OnRouteNumberLeft(bool lower) {
  if (!m_bInitialized) return;
  ReadControls();
  if (lower)
    m_transfer->Pending().LowerLeft(m_transfer->range.lower);
  else
    m_transfer->Pending().UpperLeft(m_transfer->range.upper);
}

void CDlgRenumberBase::OnFormatPicked() {
  ReadControls();
  const int sel = m_format->GetSelection();
  if (sel < 0) return;
  const auto count = static_cast<int>(m_transfer->formats.size());
  // With three stored formats, indices 0 to 2 are formats and 3 is the edit entry. In a dialog
  // without that entry every index falls in this branch.
  if (sel < count) {
    m_transfer->formatSel = sel;
    ApplyFormat(m_transfer->formats[static_cast<std::size_t>(sel)]);
    m_nLastFormatSel = sel;
    return;
  }
  // "<Edit...>".
  std::wstring edited = m_nLastFormatSel >= 0 && m_nLastFormatSel < count
                            ? m_transfer->formats[static_cast<std::size_t>(m_nLastFormatSel)]
                            : std::wstring();
  // The editor starts from the last format used, or from an empty text if there was none. On OK
  // the result is entered in the list and becomes the selection.
  if (EditFormat(edited)) {
    m_transfer->formatSel = AddRenumberFormat(m_transfer->formats, edited);
    ApplyFormat(edited);
    m_nLastFormatSel = m_transfer->formatSel;
  } else {
    // After a cancel the earlier format becomes the selection again, so formatSel never points at
    // the edit entry.
    m_transfer->formatSel = m_nLastFormatSel;
  }
  // Refills the list in both cases: it shows an added format and replaces the edit entry's own
  // text in the box with the selected format.
  FillFormats();
}

// Previews the text at each keystroke and marks it as edited. It enters the list only when the box
// loses the focus, so half-typed formats are not stored.
void CDlgRenumberBase::OnFormatEdited() {
  m_bFormatEdited = true;
  ApplyFormat(m_format->GetValue().ToStdWstring());
}

// Stores a typed format when the box loses the focus. Without the edited flag, merely passing
// through the box would rewrite all the controls.
void CDlgRenumberBase::OnFormatLeft() {
  if (!m_bInitialized || !m_bFormatEdited) return;
  const std::wstring text = m_format->GetValue().ToStdWstring();
  // An empty text selects no format. With formatSel at -1, later changes to the start or the step
  // are kept but no longer sent to the grid.
  if (text.empty()) {
    m_transfer->formatSel = -1;
    return;
  }
  m_transfer->formatSel = AddRenumberFormat(m_transfer->formats, text);
  m_nLastFormatSel = m_transfer->formatSel;
  m_bFormatEdited = false;
  // WriteControls is called to refill the format list, but it writes every control, so the current
  // entries are read first to survive it.
  ReadControls();
  WriteControls();
}

// Checks the start number at each change. An accepted text goes to the transfer and becomes the
// one to return to; a refused one is replaced by the last accepted text.
void CDlgRenumberBase::OnStartChanged() {
  const std::wstring text = RnText(m_start);
  if (IsRenumberStartAccepted(text)) {
    m_transfer->start = text;
    m_strLastStart = text;
    if (m_transfer->formatSel >= 0) ApplyFormat(SelectedFormatText());
    return;
  }
  GetMessageOutput().Beep();
  long from = 0, to = 0;
  m_start->GetSelection(&from, &to);
  m_writing = true;
  m_start->ChangeValue(m_strLastStart);
  m_writing = false;
  // The cursor steps back by one, as the refused character is gone: if "A1" became "A1-", position
  // 3 turns into 2. The lower bound of 0 covers a refusal at the start of the field.
  m_start->SetSelection(std::max(0L, from - 1), std::max(0L, to - 1));
  m_start->ShowPosition(m_start->GetInsertionPoint());
}

void CDlgRenumberBase::OnStepChanged() {
  const std::wstring text = RnText(m_step);
  int32_t value = 0;
  if (ParseRenumberStep(text, value)) {
    // The transfer keeps the step twice, as the parsed number and as the typed text, and both must
    // change together. ReadControls copies only the text, so this is where the dialog sets the
    // number.
    m_transfer->step = value;
    m_transfer->variance = text;
    m_strLastVariance = text;
    if (m_transfer->formatSel >= 0) ApplyFormat(SelectedFormatText());
    return;
  }
  GetMessageOutput().Beep();
  long from = 0, to = 0;
  m_step->GetSelection(&from, &to);
  m_writing = true;
  m_step->ChangeValue(m_strLastVariance);
  m_writing = false;
  m_step->SetSelection(std::max(0L, from - 1), std::max(0L, to - 1));
}

// The controls are read before the check and the saving, which both work on the transfer. If
// ValidateRows refuses, the dialog stays open and no settings are saved.
void CDlgRenumberBase::OnOK() {
  ReadControls();
  if (!ValidateRows()) return;
  SaveSettings();
  CDlgParentGrid::OnOK();
}

void CDlgRenumberBase::OnCancel() {
  // Only the layout and the placement are kept; the values are not.
  CDlgParentGrid::OnCancel();
}

// --- CDlgRenumberMholeno ----------------------------------------------------------------------

CDlgRenumberMholeno::CDlgRenumberMholeno(int32_t webId, CObjectManager* store, wxWindow* parent,
                                         std::wstring settingsFile)
    : CDlgRenumberBase(935, std::make_unique<CManholeRenumberTransfer>(store, webId),
                       {IDC_WEB, IDC_CLASS, 0, IDC_LOWER, IDC_UPPER, IDC_INCLUDE_BRANCH, IDC_INCLUDE_EDGE,
                        IDC_DIR_UPPER, IDC_DIR_LOWER, IDC_START, IDC_STEP, IDC_CHANGE_FIXED, IDC_CONTRAST}),
      m_settingsFile(std::move(settingsFile)) {
  // The empty second list leaves out the attribute choice, and `true` adds the edit entry that
  // leads to EditFormat. The class captions are in the order of the transfer's classIndex,
  // starting with 0 for all.
  BuildControls(parent, DialogText(L"人孔番号振替", L"Manhole number transfer"),
                {DialogText(L"すべて", L"All"), DialogText(L"新設", L"New"), DialogText(L"既設", L"Existing")}, {},
                {DialogText(L"#　:連番。複数指定で桁数指定。", L"#　:Sequential number. Number of digits with multiple designations."),
                 DialogText(L"(例)### → 001", L"(Exp.)### → 001"),
                 DialogText(L"*　:現在の人孔番号", L"*　:Current manhole number"),
                 DialogText(L"[M:XXX]:マクロ", L"[M:XXX]:Macro"),
                 DialogText(L"(例)\n　[M:ROUTENUM] --> 路線番号\n　[M:SPNO] --> スパン番号\n　詳しくはコンボボックスの\n <編集...>を選択してください。",
                            L"(Exp.)\n　[M:ROUTENUM] --> Route number\n　[M:SPNO] --> Span number\n　Select the <Edit...> in "
                            L"the combo box\n for more information.")},
                true, dw::CRenumberGrid::kMholeno);
  // This has to follow BuildControls, which makes the grid. Without a store there is no grid to
  // receive the resolver.
  if (auto resolver = Resolver(); resolver && m_grid != nullptr) m_grid->SetMacroResolver(std::move(resolver));
}

void CDlgRenumberMholeno::LoadSettings() { Manholes().LoadSettings(*this); }
void CDlgRenumberMholeno::SaveSettings() { Manholes().SaveSettings(*this); }

// Fills the one member argument again at each call and returns its address, so a pointer handed
// out earlier sees the new values too. The drawing format is reset to null first; a web without
// one therefore does not keep the format of the web before it.
const XRCArgHeader* CDlgRenumberMholeno::MacroArg() {
  CObjectManager* store = m_transfer->Store();
  m_arg.SetObjMan(store);
  m_arg.SetPipeObjectType(objectdata::NODE);
  m_arg.SetInifilePath(m_settingsFile);
  m_arg.SetDir(m_transfer->direction);
  // The web's first drawing format, as the section pages of the web use it.
  m_arg.SetDrawfig(nullptr);
  dw::IdList drawfigs;
  if (store != nullptr && store->GetDrawfigIdList(m_transfer->WebId(), drawfigs) && !drawfigs.empty())
    m_arg.SetDrawfig(store->GetDrawfigObjectOriginal(drawfigs.front()));
  return &m_arg;
}

// Opens the macro editor on the data of a preview row, so that macros have a route, span and
// manhole to refer to. `format` changes only on OK. Without a store, a grid or any rows it returns
// false, which OnFormatPicked treats like a cancel.
bool CDlgRenumberMholeno::EditFormat(std::wstring& format) {
  CObjectManager* store = m_transfer->Store();
  if (store == nullptr || m_grid == nullptr || m_grid->GetNumberRows() == 0) return false;
  // The grid may have no current row and report -1; the first row is used then.
  const long row = std::max(0L, m_grid->GetCurrentRow());
  const auto* data = dynamic_cast<const dw::CRenumberMholenoGridData*>(m_grid->RowData(row));
  if (data == nullptr) return false;
  CDlgMacro editor(this);
  const CDrawfig* drawfig = nullptr;
  const CCalcfig* calcfig = nullptr;
  // The drawing format comes from the row's own span here, whereas MacroArg uses the first one of
  // the web.
  CProfileDrawPage::GetDrawFig(store, data->spanId, &drawfig, &calcfig);
  editor.m_macroManager.SetManager(store);
  editor.m_macroManager.SetDrawfig(drawfig);
  editor.m_macroManager.SetCalcfig(calcfig);
  editor.m_macroManager.SetWebId(static_cast<uint32_t>(m_transfer->WebId()));
  editor.m_macroManager.SetRouteId(static_cast<uint32_t>(data->routeId));
  editor.m_macroManager.SetSpanId(static_cast<uint32_t>(data->spanId), false);
  editor.m_macroManager.SetNodeId(static_cast<uint32_t>(data->id));
  editor.m_strFormat = format;
  // Brings m_arg up to date with the current web and direction before the editor gets its address.
  // The member outlives the editor, which is local to this method.
  MacroArg();
  editor.m_pMacroArg = &m_arg;
  if (editor.ShowModal() != wxID_OK) return false;
  format = editor.m_strFormat;
  return true;
}

dw::CRenumberGrid::MacroResolver CDlgRenumberMholeno::Resolver() {
  // The web id is read at each call: a change of web applies to the next numbers.
  auto resolver = std::make_shared<CManholeMacroResolver>(m_transfer->Store(), &m_webIdForMacros);
  // The lambda captures the dialog, so it must not be called after the dialog is destroyed.
  // Holding the resolver by shared_ptr keeps the lambda copyable, with all copies using the same
  // resolver.
  return [this, resolver](std::int32_t routeId, std::int32_t spanId, std::int32_t nodeId, const XRCArgHeader& arg,
                          std::wstring& text) {
    // The resolver was given the address of this member, so it must be refreshed before the call
    // below.
    m_webIdForMacros = m_transfer->WebId();
    return (*resolver)(routeId, spanId, nodeId, arg, text);
  };
}
// --- CDlgRenumberRoutenum ---------------------------------------------------------------------

CDlgRenumberRoutenum::CDlgRenumberRoutenum(int32_t webId, CObjectManager* store, int32_t mode, wxWindow* parent)
    : CDlgRenumberBase(934, std::make_unique<CRouteRenumberTransfer>(store, webId, mode),
                       {IDC_WEB, IDC_CLASS, IDC_ATTRIBUTE, IDC_LOWER, IDC_UPPER, IDC_INCLUDE_BRANCH, IDC_INCLUDE_EDGE,
                        IDC_DIR_UPPER, IDC_DIR_LOWER, IDC_START, IDC_STEP, IDC_CHANGE_FIXED, IDC_CONTRAST}) {
  // Mode 0 changes route numbers, any other mode extra numbers; the same value is the grid's mode.
  // The attribute list is allowed here because the transfer is a CRouteRenumberTransfer. With
  // `false` there is no edit entry, so every item in the format list is a stored format.
  BuildControls(parent, mode == 0 ? DialogText(L"路線番号の変更", L"Change Route Number")
                          : DialogText(L"付番号の変更", L"Change extra number"),
                {DialogText(L"すべて", L"All"), DialogText(L"幹線", L"Main line"), DialogText(L"枝線", L"Branch line")},
                {DialogText(L"すべて", L"All"), DialogText(L"新設", L"New"), DialogText(L"既設", L"Existing"),
                 DialogText(L"計画", L"Planned")},
                {DialogText(L"#　:連番。複数指定で桁数指定。", L"#　:Sequential number. Number of digits with multiple designations."),
                 DialogText(L"(例)### → 001", L"(Exp.)### → 001"),
                 mode == 0 ? DialogText(L"* :現在の路線番号", L"* :Current route number")
                           : DialogText(L"* :現在の付番号", L"* :Current extended number")},
                false, mode);
}

void CDlgRenumberRoutenum::LoadSettings() { Routes().LoadSettings(*this); }
void CDlgRenumberRoutenum::SaveSettings() { Routes().SaveSettings(*this); }

// Only new route numbers are checked; for extra numbers, or without a grid, the result is true.
// The grid also receives the transfer's kept route numbers for the check. A false result makes
// OnOK leave the dialog open.
bool CDlgRenumberRoutenum::ValidateRows() {
  if (Routes().Mode() != 0 || m_grid == nullptr) return true;
  wxBusyCursor wait;
  return m_grid->ValidateNewRouteNumbers(Routes().WebId(), Routes().KeptRouteNumbers());
}

// --- the ports --------------------------------------------------------------------------------

dw::doc::CRenumberChoice TakeRenumberChoice(const std::vector<dw::CRenumberGridData*>& rows, bool contrastTable) {
  // Reads each row through a plain pointer, so it must run while the dialog still exists; both
  // callers do so before their local dialog goes out of scope. The entries keep the order of the
  // rows.
  dw::doc::CRenumberChoice choice;
  choice.writeLog = contrastTable;
  for (const dw::CRenumberGridData* row : rows) choice.rows.push_back({row->id, row->current, row->newNumber, row->target});
  return choice;
}

// Runs the dialog modally and returns true only on OK. After a cancel `choice` is left as the
// caller passed it. m_parent may be unset, in which case the dialog has no parent.
bool CRenumberWindows::RenumberRoutenum(CObjectManager& store, int32_t webId, int32_t mode,
                                        dw::doc::CRenumberChoice& choice) {
  CDlgRenumberRoutenum dialog(webId, &store, mode, m_parent ? m_parent() : nullptr);
  if (dialog.ShowModal() != wxID_OK) return false;
  choice = TakeRenumberChoice(dialog.Rows(), dialog.ContrastTable());
  return true;
}

// Follows the same contract as RenumberRoutenum. The settings file is asked for at each opening
// and ends up in the macro argument.
bool CRenumberWindows::RenumberMholeno(CObjectManager& store, int32_t webId, dw::doc::CRenumberChoice& choice) {
  CDlgRenumberMholeno dialog(webId, &store, m_parent ? m_parent() : nullptr,
                             m_settingsFile ? m_settingsFile() : std::wstring());
  if (dialog.ShowModal() != wxID_OK) return false;
  choice = TakeRenumberChoice(dialog.Rows(), dialog.ContrastTable());
  return true;
}

}  // namespace dw::calcdlg
