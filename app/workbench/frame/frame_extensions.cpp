// The shell's toolkit classes beyond the frame: the pipe-class combo box and two property pane
// items.
#include "app/workbench/frame/frame_extensions.h"

#include <wx/filedlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>

#include "app/shell/model/frame_rules.h"
#include "app/shell/model/frame_strings.h"
#include "app/shell/model/section_combo_rule.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

// Gives a combo box and two property-grid items their own behaviour. In the combo box, typing runs
// a search and picking an item accepts it, and both move m_current, the index from which the next
// search starts. The button item runs a stored handler and keeps its result, while its text stays
// fixed. The file item works out from its value and initial folder where its file dialog opens.
CSectionToolBarComboBoxButton::CSectionToolBarComboBoxButton(wxWindow* parent, wxWindowID id)
    : wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxSize(kWidth, -1), 0, nullptr, wxCB_DROPDOWN) {
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnEditTextChanged(); });
  Bind(wxEVT_COMBOBOX, &CSectionToolBarComboBoxButton::OnSelectionAccepted, this);
}

void CSectionToolBarComboBoxButton::OnEditTextChanged() {
  if (m_inSearch) return;
  // Text events raised by the changes below come back into this method and end at the check above
  // instead of starting another search.
  m_inSearch = true;
  const wxString typed = GetValue();
  const long insertion = GetInsertionPoint();
  m_buttonText = dw::FromWx(typed);
  std::vector<std::wstring> items;
  for (unsigned i = 0; i < GetCount(); ++i) items.push_back(dw::FromWx(GetString(i)));
  const int32_t found = dw::shell::FindSectionComboItem(items, m_current, m_buttonText);
  if (found >= 0) {
    // The overridden SetSelection also moves m_current. It puts the item's text in the edit too,
    // which is why the typed text and the caret are restored next.
    SetSelection(found);
    ChangeValue(typed);  // the list's choice moves; the text stays what was typed
    SetInsertionPoint(insertion);
  }
  m_inSearch = false;
}

// A handled choice is not skipped, so the event goes no further up the windows.
void CSectionToolBarComboBoxButton::OnSelectionAccepted(wxCommandEvent& event) {
  const int selection = GetSelection();
  if (selection == wxNOT_FOUND) {
    event.Skip();
    return;
  }
  m_current = selection;
  m_buttonText = dw::FromWx(GetString(static_cast<unsigned>(selection)));
  // ChangeValue raises no text event, so accepting an item does not start a search.
  ChangeValue(dw::ToWx(m_buttonText));
  SetFocus();
}

CXRPropertyGridButtonProperty::CXRPropertyGridButtonProperty(const wxString& name)
    : wxStringProperty(name, wxPG_LABEL, dw::ToWx(dw::shell::LoadFrameString(dw::shell::IDS_PROPERTY_COLLECTION))) {
  SetEditor(wxPGEditor_TextCtrlAndButton);
}

// The context is kept as a bare pointer and handed back on each click, so it must stay valid as
// long as the handler is set.
void CXRPropertyGridButtonProperty::SetClickHandler(ClickHandler handler, void* context, int32_t argument) {
  m_handler = std::move(handler);
  m_context = context;
  m_argument = argument;
}

void CXRPropertyGridButtonProperty::SetEnabledLook(bool enabled) {
  m_bEnabled = enabled ? 1 : 0;
  // Before the item is added to a grid there is no cell colour to take, and only the flag is
  // stored.
  if (GetGrid()) {
    SetTextColour(enabled ? GetGrid()->GetCellTextColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  }
}

// Without a handler the last result stays as it was, 0 if none has ever run.
bool CXRPropertyGridButtonProperty::RunClick() {
  if (!m_handler) return false;
  m_lastResult = m_handler(m_context, m_argument);
  return true;
}

bool CXRPropertyGridButtonProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) {
  if (event.GetEventType() == wxEVT_BUTTON && m_handler) {
    RunClick();
    // The handler may have opened a window of its own, so focus goes back to the item's editor, or
    // to the grid when there is none.
    if (primary) {
      primary->SetFocus();
    } else if (grid) {
      grid->SetFocus();
    }
    return false;  // the value itself does not change
  }
  // The value is the word "Collection": typing does not change it.
  if (event.GetEventType() == wxEVT_TEXT) return false;
  // A button click without a handler also ends up here.
  return wxStringProperty::OnEvent(grid, primary, event);
}

CXRPropertyGridFileProperty::CXRPropertyGridFileProperty(const wxString& label, const wxString& name,
                                                         const wxString& value, const std::wstring& initialFolder)
    : wxFileProperty(label, name, value), m_initialFolder(initialFolder) {}

bool CXRPropertyGridFileProperty::DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) {
  const dw::shell::FileDialogStart start = dw::shell::FileDialogStartOf(dw::FromWx(value.GetString()), m_initialFolder);
  wxFileDialog dialog(grid, dw::FileChooserTitle(GetLabel(), wxFD_OPEN), dw::ToWx(start.folder), dw::ToWx(start.file),
                      m_wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : m_wildcard,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // Cancelling leaves the value untouched; true tells the grid that value now holds a new path.
  if (dialog.ShowModal() != wxID_OK) return false;
  value = dialog.GetPath();
  return true;
}
