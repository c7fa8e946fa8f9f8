// The grids' modeless Replace dialog: search and replacement texts with their histories, direction
// and options.
#include "app/dialogs/wx/edit_replace_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"

// Both selection flags start from the same argument but part afterwards: m_selectionOnly follows
// the check box, while m_selectionAllowed keeps the starting state and decides in OnInitDialog
// whether the box can be used at all.
CDlgEditReplace::CDlgEditReplace(wxWindow* parent, const dw::HxSearchSettings& start, bool selectionOnly, Sink sink)
    : CHxResizeDialog(850),
      m_values(start),
      m_selectionOnly(selectionOnly),
      m_selectionAllowed(selectionOnly),
      m_sink(std::move(sink)) {
  using dw::dialogs::DialogText;
  // The window has to exist before the controls below can take it as their parent.
  Create(parent, wxID_ANY, DialogText(L"置換", L"Replace"));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  m_search = new wxComboBox(this, IDC_SEARCH_TEXT);
  m_replacement = new wxComboBox(this, IDC_REPLACEMENT);
  m_direction = new wxChoice(this, IDC_DIRECTION);
  // Both text rows use the label width 130, so that their fields line up.
  left->Add(dw::dialogs::LabelledRow(this, DialogText(L"検索する文字列", L"String to search"), m_search, 130), 0,
            wxEXPAND | wxBOTTOM, 6);
  left->Add(dw::dialogs::LabelledRow(this, DialogText(L"置換後の文字列", L"Substituted string"), m_replacement, 130),
            0, wxEXPAND | wxBOTTOM, 6);
  auto* options = new wxBoxSizer(wxHORIZONTAL);
  options->Add(dw::dialogs::LabelledRow(this, DialogText(L"検索方向", L"Direction"), m_direction, 70), 0,
               wxRIGHT, 12);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  m_case = new wxCheckBox(this, IDC_CASE, DialogText(L"大文字と小文字を区別する", L"Case sensitive"));
  m_width = new wxCheckBox(this, IDC_WIDTH, DialogText(L"全角と半角を区別する",
                                                       L"Distinguish between full-width and half-width characters"));
  m_exact = new wxCheckBox(this, IDC_EXACT, DialogText(L"完全に一致するものだけを検索する",
                                                       L"Search only for exact matches"));
  m_selection = new wxCheckBox(this, IDC_SELECTION, DialogText(L"選択範囲内のみ", L"Only within the selected range"));
  for (wxCheckBox* box : {m_case, m_width, m_exact, m_selection}) checks->Add(box, 0, wxBOTTOM, 4);
  options->Add(checks, 1);
  left->Add(options, 0, wxEXPAND);
  top->Add(left, 1, wxEXPAND | wxALL, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  m_next = new wxButton(this, IDC_SEARCH_NEXT, DialogText(L"次を検索", L"Search Next"));
  m_replace = new wxButton(this, IDC_REPLACE, DialogText(L"置換", L"Replace"));
  auto* all = new wxButton(this, IDC_REPLACE_ALL, DialogText(L"すべて置換", L"Replace all"));
  // Close carries the cancel id and is not bound to Press: closing is told to the owner by
  // OnCancel.
  auto* close = new wxButton(this, wxID_CANCEL, DialogText(L"閉じる", L"Close"));
  for (wxButton* b : {m_next, m_replace, all, close}) buttons->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
  top->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(top);
  for (int id : {IDC_SEARCH_NEXT, IDC_REPLACE, IDC_REPLACE_ALL})
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Press(id); }, id);
  // Ticking the box takes effect at once, so that Search Next and Replace are enabled or disabled
  // without waiting for a button press.
  m_selection->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    PullValues();
    UpdateButtons();
  });
}

// Moves the starting values into the controls. The lists are filled first and the current texts
// set after them, so a text shows in its field even if its history does not hold it.
bool CDlgEditReplace::OnInitDialog() {
  SetDialogName(L"CDlgEditReplace");
  CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  m_direction->Append(dw::LoadGridString(dw::IDS_GRID_DIRECTION_ROW));
  m_direction->Append(dw::LoadGridString(dw::IDS_GRID_DIRECTION_COLUMN));
  for (const auto& text : m_values.searchHistory) m_search->Append(text);
  for (const auto& text : m_values.replacementHistory) m_replacement->Append(text);
  m_selection->Enable(m_selectionAllowed);
  // An empty placement means none is held; the dialog then stays where and as large as it already
  // is.
  if (!m_values.placement.IsEmpty())
    SetSize(m_values.placement.x, m_values.placement.y, m_values.placement.width, m_values.placement.height);
  m_search->SetValue(m_values.search);
  m_replacement->SetValue(m_values.replacement);
  // The index relies on the order of the two Append calls above: 0 is row, 1 is column. A stored
  // value other than 1 shows as row.
  m_direction->SetSelection(m_values.direction == 1 ? 1 : 0);
  m_case->SetValue(m_values.caseSensitive);
  m_width->SetValue(m_values.widthSensitive);
  m_exact->SetValue(m_values.wholeCell);
  m_selection->SetValue(m_selectionOnly);
  UpdateButtons();
  return true;
}

// Copies the controls into m_values and m_selectionOnly, but leaves the histories and the
// placement alone. A choice with nothing selected reports -1, which becomes 0, the row direction.
void CDlgEditReplace::PullValues() {
  m_values.search = m_search->GetValue().ToStdWstring();
  m_values.replacement = m_replacement->GetValue().ToStdWstring();
  m_values.direction = m_direction->GetSelection() == 1 ? 1 : 0;
  m_values.caseSensitive = m_case->GetValue();
  m_values.widthSensitive = m_width->GetValue();
  m_values.wholeCell = m_exact->GetValue();
  m_selectionOnly = m_selection->GetValue();
}

void CDlgEditReplace::UpdateButtons() {
  // With a selected range only Replace all applies.
  m_next->Enable(!m_selectionOnly);
  m_replace->Enable(!m_selectionOnly);
}

// Rebuilds the drop-down list from its own entries plus the text, then copies the result to the
// history. An empty text changes neither. Clear also wipes the field, so the text is put back at
// the end.
void CDlgEditReplace::Remember(wxComboBox* box, std::vector<std::wstring>* history, const std::wstring& text) {
  if (text.empty()) return;
  std::vector<std::wstring> entries;
  for (unsigned i = 0; i < box->GetCount(); ++i) entries.push_back(box->GetString(i).ToStdWstring());
  dw::HxAddToHistory(&entries, text);
  box->Clear();
  for (const auto& entry : entries) box->Append(entry);
  box->SetValue(text);
  *history = entries;
}

// The values are pulled and the histories updated before the sink is called, so an owner that asks
// for Values() while handling the message gets what this press was made with. An empty search text
// sends nothing; an empty replacement goes through and is merely not remembered.
void CDlgEditReplace::Press(int id) {
  if (!m_sink) return;
  PullValues();
  if (m_values.search.empty()) return;
  Remember(m_search, &m_values.searchHistory, m_values.search);
  Remember(m_replacement, &m_values.replacementHistory, m_values.replacement);
  // For example, 10021 sends 0x590 and 10022 sends 0x591; whatever other id is passed sends 0x592,
  // Replace all.
  m_sink(id == IDC_SEARCH_NEXT ? kMsgFindNext : id == IDC_REPLACE ? kMsgReplace : kMsgReplaceAll);
}

// A copy as of the last PullValues, which runs on a press, on a change of the selection box and on
// closing. Text typed since then is not in it.
dw::HxSearchSettings CDlgEditReplace::Values() const { return m_values; }

// Closes once: m_closed turns a second call away, so the values are not read again and Destroy is
// not repeated.
void CDlgEditReplace::OnCancel() {
  if (m_closed) return;
  PullValues();
  // The histories come from the lists as they stand, so a text that was typed but never used with
  // a button is kept as the current text and not as a history entry.
  m_values.searchHistory.clear();
  for (unsigned i = 0; i < m_search->GetCount(); ++i) m_values.searchHistory.push_back(m_search->GetString(i).ToStdWstring());
  m_values.replacementHistory.clear();
  for (unsigned i = 0; i < m_replacement->GetCount(); ++i)
    m_values.replacementHistory.push_back(m_replacement->GetString(i).ToStdWstring());
  const wxRect r = GetRect();
  m_values.placement = {r.x, r.y, r.width, r.height, false};
  m_closed = true;
  CHxResizeDialog::OnCancel();
  Destroy();
  // Told last, when the values and m_closed are final, since the owner may read them or let go of
  // its port in reply. The toolkit deletes a destroyed top-level window later, at idle time, so
  // the members can still be used here.
  if (Sink sink = std::move(m_sink)) sink(kMsgClosed);
}

namespace dw::dialogs {

namespace {

// The grid's hold on its dialog: the window lives until it closes, or until the grid goes.
class ReplaceDialogPort : public IHxReplaceDialog {
 public:
  explicit ReplaceDialogPort(CDlgEditReplace* dialog) : m_dialog(dialog) {}
  // A dialog still open loses its sink first, so that no message reaches a grid that is going
  // away. A closed one has already called Destroy itself and is left alone.
  ~ReplaceDialogPort() override {
    if (m_dialog && !m_dialog->IsClosed()) {
      m_dialog->DropSink();
      m_dialog->Destroy();
    }
  }
  HxSearchSettings GetSettings() const override { return m_dialog->Values(); }
  bool SelectionOnly() const override { return m_dialog->SelectionOnly(); }

 private:
  CDlgEditReplace* m_dialog;
};

}  // namespace

void InstallGridReplaceDialog() {
  HxSetReplaceDialogFactory([](CHxGrid* grid, const HxSearchSettings& start, bool selectionOnly, void* owner) {
    // The cast from void* checks nothing: a non-null owner must have been handed over as a
    // wxWindow pointer.
    wxWindow* parent = owner ? static_cast<wxWindow*>(owner) : wxTheApp->GetTopWindow();
    // The sink holds the plain grid pointer, which the dialog does not keep alive; the port's
    // destructor cuts that link.
    auto* dialog = new CDlgEditReplace(parent, start, selectionOnly, [grid](int message) {
      switch (message) {
        case CDlgEditReplace::kMsgFindNext: grid->OnFindNext(); break;
        case CDlgEditReplace::kMsgReplace: grid->OnReplace(); break;
        case CDlgEditReplace::kMsgReplaceAll: grid->OnReplaceAll(); break;
        case CDlgEditReplace::kMsgClosed: grid->OnFindReplaceClose(); break;
        default: break;
      }
    });
    // Shown modeless: the call returns at once, and the grid gets its port while the dialog stays
    // open.
    dialog->Show();
    return std::unique_ptr<IHxReplaceDialog>(std::make_unique<ReplaceDialogPort>(dialog));
  });
}

}  // namespace dw::dialogs
