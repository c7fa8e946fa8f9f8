#pragma once
// The message log of the data manager: a one-column report list in which the importer and the
// exporter report, one item per line (an empty text is an empty line). Clear Message empties
// it; Output Log saves it in code page 932 with CR LF line ends.
#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "base/app/user_interface.h"

class CDwswitcherView : public wxListCtrl, public dw::IMessageOutput {
 public:
  explicit CDwswitcherView(wxWindow* parent);

  // Appends the text as the last line and scrolls it into view.
  void ShowMessage(const std::wstring& text) override;
  void Beep() override;

  void OnClearMessage();
  // Asks for a file and saves the log there; a file that can't be written is reported.
  void OnOutputLog();
  std::vector<std::wstring> Lines() const;

 private:
  void OnSize(wxSizeEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
};
