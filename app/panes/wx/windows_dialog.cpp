// The Windows dialog: the main frame's open document windows with Activate, Save and Close Window.
#include "app/panes/wx/windows_dialog.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/panes/web_frame_strings.h"

namespace dw {

// Lists the notebook's tabs by their titles and lets the person activate, save or close the
// selected one. A list row's number is used directly as the notebook's page index, so Fill must
// keep both in the same order and run again after a page goes. Activating ends the dialog, while
// saving and closing leave it open for another choice.
CWindowsDlg::CWindowsDlg(wxWindow* parent, wxAuiNotebook& tabs, std::function<void(wxWindow*)> save)
    : wxDialog(parent, wxID_ANY, LoadWebFrameString(IDS_WF_WINDOWS_TITLE), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_tabs(tabs),
      m_save(std::move(save)) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  m_list = new wxListBox(this, IDC_WINDOWS, wxDefaultPosition, wxSize(320, 200));
  top->Add(m_list, 1, wxEXPAND | wxALL, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  // The last button carries wxID_CANCEL, which wxDialog itself handles by closing, so it has no
  // Bind below.
  const std::pair<int, uint32_t> rows[] = {{IDC_ACTIVATE, IDS_WF_WINDOWS_ACTIVATE},
                                           {IDC_SAVE, IDS_WF_WINDOWS_SAVE},
                                           {IDC_CLOSE_WINDOW, IDS_WF_WINDOWS_CLOSE},
                                           {wxID_CANCEL, IDS_WF_WINDOWS_OK}};
  for (const auto& [id, text] : rows) buttons->Add(new wxButton(this, id, LoadWebFrameString(text)), 0, wxEXPAND | wxBOTTOM, 6);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 8);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Activate(); }, IDC_ACTIVATE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseSelected(); }, IDC_CLOSE_WINDOW);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const int at = m_list->GetSelection();
    if (at != wxNOT_FOUND && m_save) m_save(m_tabs.GetPage(static_cast<size_t>(at)));
  }, IDC_SAVE);
  m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Activate(); });
  // The toolkit asks for these states repeatedly, so the buttons follow the selection without
  // being updated by hand.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list->GetSelection() != wxNOT_FOUND); }, IDC_ACTIVATE);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_list->GetSelection() != wxNOT_FOUND); },
       IDC_CLOSE_WINDOW);
  // An empty save callback keeps Save disabled even with a row selected.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_save && m_list->GetSelection() != wxNOT_FOUND); },
       IDC_SAVE);
  Fill();
}

void CWindowsDlg::Fill() {
  m_list->Clear();
  for (size_t i = 0; i < m_tabs.GetPageCount(); ++i) m_list->Append(m_tabs.GetPageText(i));
  // With no tabs open this is wxNOT_FOUND, and the list stays without a selection.
  const int current = m_tabs.GetSelection();
  if (current != wxNOT_FOUND) m_list->SetSelection(current);
}

void CWindowsDlg::Activate() {
  const int at = m_list->GetSelection();
  if (at == wxNOT_FOUND) return;
  m_tabs.SetSelection(static_cast<size_t>(at));
  m_tabs.GetPage(static_cast<size_t>(at))->SetFocus();
  // EndModal needs the dialog to have been shown with ShowModal.
  EndModal(wxID_OK);
}

void CWindowsDlg::CloseSelected() {
  const int at = m_list->GetSelection();
  if (at == wxNOT_FOUND) return;
  m_tabs.DeletePage(static_cast<size_t>(at));
  // Later pages move down: after page 1 of 0 to 2 closes, the old page 2 is page 1, so the rows
  // are rebuilt.
  Fill();
}

}  // namespace dw
