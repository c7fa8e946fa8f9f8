#pragma once
// The windows of Clone Web and of the web export: the copy dialog "Copy of web data" (872) over
// its rules in app/exchange/model/copy_web.h, and the export's windows (the web selection 882 of
// the web frame and the save dialog). The conversion-set (809) and data-list (810) dialogs are in
// file_command_dialogs.h.
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/exchange/model/copy_web.h"
#include "app/exchange/model/export_web.h"

class wxChoice;
class wxTextCtrl;
class CObjectManager;

namespace dw::exchange {

class CCopyWebDlg : public CHxResizeDialog {
 public:
  enum : int { IDD = 872, IDC_SOURCE = 10044, IDC_NAME = 10000, IDC_TYPE = 10045 };
  explicit CCopyWebDlg(CObjectManager& store, wxWindow* parent = nullptr);
  CCopyWebChoice m_choice;  // filled on OK
  void OnOK() override;
  wxChoice* SourceList() const { return m_source; }
  wxChoice* TypeList() const { return m_type; }
  wxTextCtrl* NameField() const { return m_name; }

 protected:
  bool OnInitDialog() override;

 private:
  CCopyWebForm m_form;
  wxChoice* m_source = nullptr;
  wxTextCtrl* m_name = nullptr;
  wxChoice* m_type = nullptr;
};

// The copy dialog run modally over the main window.
class CCopyWebWindow : public ICopyWebDialog {
 public:
  bool RunCopyWebDlg(CObjectManager& store, CCopyWebChoice& choice) override;
};

// The web selection of the web frame and the toolkit's save dialog.
class CExportWebWindows : public IExportWebDialogs {
 public:
  bool SelectWeb(const std::vector<std::wstring>& names, std::wstring& chosen, int32_t& sections,
                 int32_t& manholes) override;
  std::wstring AskSavePath(const std::wstring& defaultExtension, const std::wstring& filter) override;
};

}  // namespace dw::exchange
