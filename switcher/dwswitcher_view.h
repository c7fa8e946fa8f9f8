#pragma once
// The message log of the data manager: a one-column report list in which the importer and the
// exporter report, one item per line (an empty text is an empty line). Clear Message empties
// it; Output Log saves it in code page 932 with CR LF line ends. The list asks for the lines it
// paints (a city's import writes a hundred thousand of them: an item made, measured and scrolled
// to for each kept the window from answering for seconds).
#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "base/app/user_interface.h"

class CDwswitcherView : public wxListCtrl, public dw::IMessageOutput {
 public:
  explicit CDwswitcherView(wxWindow* parent);

  // Appends the text as the last line and scrolls it into view.
  void ShowMessage(const std::wstring& text) override;
  // Appends the texts in their order and scrolls the last into view, once.
  void ShowMessages(const std::vector<std::wstring>& texts) override;
  void Beep() override;

  void OnClearMessage();
  // Asks for a file and saves the log there; a file that can't be written is reported.
  void OnOutputLog();
  std::vector<std::wstring> Lines() const;

 private:
  wxString OnGetItemText(long item, long column) const override;
  void Appended();
  void OnSize(wxSizeEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  std::vector<std::wstring> m_lines;
};
