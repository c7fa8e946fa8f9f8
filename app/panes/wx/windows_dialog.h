#pragma once
// The Windows dialog (33025): the open document windows of the main frame's tabs, with Activate
// (also a double click), Save and Close Window; no Help. Save is the document's, handed in by
// the program.
#include <wx/dialog.h>

#include <functional>

class wxAuiNotebook;
class wxListBox;

namespace dw {

class CWindowsDlg : public wxDialog {
 public:
  enum : int { IDC_WINDOWS = 10062, IDC_ACTIVATE = 10063, IDC_SAVE = 10064, IDC_CLOSE_WINDOW = 10065 };
  // save may be empty (Save then stays disabled); it gets the page's window.
  CWindowsDlg(wxWindow* parent, wxAuiNotebook& tabs, std::function<void(wxWindow*)> save);
  wxListBox* List() const { return m_list; }
  // Brings the selected window forward and ends the dialog.
  void Activate();
  void CloseSelected();

 private:
  void Fill();
  wxAuiNotebook& m_tabs;
  std::function<void(wxWindow*)> m_save;
  wxListBox* m_list = nullptr;
};

}  // namespace dw
