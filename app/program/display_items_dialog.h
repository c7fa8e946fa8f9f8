#pragma once
// Grid View Display Item Settings (862) over the rules of app/shell/model/grid_display_items.h,
// and the runoff analysis file dialog (869) in its two modes.
#include <cstdint>
#include <memory>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/grid_display_items.h"

class wxButton;
class wxChoice;
class wxListBox;
class wxStaticText;
class CXREditBrowseCtrl;

// The grid views' string tables as the texts of the dialog's grid kinds and column headings:
// the tables of the data grids and of the object grids, the first that has the id.
std::wstring GridViewItemText(int32_t id);
void InstallGridViewItemTexts();

class CDlgGridSetting : public CHxResizeDialog {
 public:
  enum : int {
    IDC_DOWN = 10025, IDC_UP = 10024, IDC_DELETE = 10022, IDC_ADD = 10021, IDC_RESET = 10023,
    IDC_DISPLAYED = 10063, IDC_DISPLAYABLE = 10062, IDC_VIEW = 10044
  };
  CDlgGridSetting(wxWindow* parent, const dw::shell::CGridColumnSettingMap& settings, bool inputCoord);
  ~CDlgGridSetting() override;
  // The view shown first (the program remembers the last one), by grid id.
  void SetViewGridId(int32_t gridId) { m_firstGridId = gridId; }
  int32_t GetViewGridId() const;
  dw::shell::CGridDisplayItems& Items() { return *m_items; }
  // The copies over the program's settings (after OK or "Update without saving").
  void CopyTablesBack(dw::shell::CGridColumnSettingMap& settings) const { m_items->CopyTablesBack(settings); }
  // Shows the lists as the rules hold them and enables the buttons.
  void ShowLists();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Finish(int code);

  std::unique_ptr<dw::shell::CGridDisplayItems> m_items;
  int32_t m_firstGridId = 0;
  wxChoice* m_view = nullptr;
  wxListBox* m_displayed = nullptr;
  wxListBox* m_displayable = nullptr;
};

class CSwmmOptDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_LABEL = 10012, IDC_FILE = 10790 };
  explicit CSwmmOptDlg(wxWindow* parent = nullptr);
  int32_t m_nMode = 0;  // 0 analysis tool, 1 water elevation profile
  std::wstring m_strFilePath;
  CXREditBrowseCtrl* FileEdit() const { return m_file; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxStaticText* m_label = nullptr;
  CXREditBrowseCtrl* m_file = nullptr;
};
