#pragma once
// The Preferences sheet with its four pages, and the two single-page dialogs for subsets of
// the same settings (File Read/Save, Grid Behavior). The pages show and take the values of
// app/shell/model/option_rules.h; the Preferences command applies them after OK.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "widgets/dialogs/dlg_cm_resize.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/option_rules.h"
#include "widgets/dialogs/property_sheet.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinButton;
class wxTextCtrl;
class ZUPageOptionFile;

// What the pages' immediate buttons reach in the running program.
struct OptionSheetServices {
  std::wstring appKeyPath;  // "Software\<registry key>"
  dw::shell::CHxSettings* settings = nullptr;          // the grid font
  dw::shell::CGridColumnSettingMap* columns = nullptr;  // the grid page's restore
  std::function<void()> displayItems;                  // "Display items..."
  std::function<void(const std::wstring&)> openFolder;  // File Management's "Open"
};

class ZUPageOptionGeneral : public CResizePropertyPage {
 public:
  enum : int {
    IDC_UI_MODE = 10710, IDC_LAST_TAB = 10711, IDC_CONTEXT_TAB = 10712, IDC_VIEW_SYNCHRO = 10727,
    IDC_TOOLTIP = 10728, IDC_SPAN_VIEW = 10729, IDC_SAVE_POS = 10725, IDC_GDI_PLUS = 10730,
    IDC_RESET_POS = 10726, IDC_RESTORE = 10724
  };
  ZUPageOptionGeneral(wxWindow* book, dw::shell::OptionGeneralValues& values, int32_t uiModeOfRun,
                      const OptionSheetServices& services);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 protected:
  dw::shell::OptionGeneralValues& m_values;
  wxBoxSizer* m_top = nullptr;

 private:
  const OptionSheetServices& m_services;
  wxCheckBox* m_uiMode = nullptr;
  wxCheckBox* m_lastTab = nullptr;
  wxCheckBox* m_contextTab = nullptr;
  wxCheckBox* m_synchro = nullptr;
  wxCheckBox* m_tooltip = nullptr;
  wxChoice* m_spanView = nullptr;
  wxCheckBox* m_savePos = nullptr;
  wxCheckBox* m_gdiPlus = nullptr;
};

// The General page with its language list (kept hidden; its value passes through).
class ZUPageOptionGeneral1 : public ZUPageOptionGeneral {
 public:
  enum : int { IDC_LANGUAGE = 10044 };
  ZUPageOptionGeneral1(wxWindow* book, dw::shell::OptionGeneralValues& values, int32_t uiModeOfRun,
                       const OptionSheetServices& services);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  wxChoice* m_language = nullptr;
};

class ZUPageOptionGrid : public CResizePropertyPage {
 public:
  enum : int {
    IDC_LINK_ROUTE = 10467, IDC_RATIOSET_COMMENT = 10793, IDC_AUTO_WIDTH = 10808, IDC_HEADER_UNIT = 10804,
    IDC_MOVE_RIGHT = 10167, IDC_MOVE_DOWN = 10168, IDC_DECIMAL = 10723, IDC_DECIMAL_SPIN = 10071,
    IDC_DISPLAY_ITEMS = 10709, IDC_FONT = 10722, IDC_RESET_LAYOUT = 10809, IDC_RESTORE = 10724
  };
  ZUPageOptionGrid(wxWindow* book, dw::shell::OptionGridValues& values, const OptionSheetServices& services);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void OnFont();
  void OnRestore();

  dw::shell::OptionGridValues& m_values;
  const OptionSheetServices& m_services;
  wxCheckBox* m_linkRoute = nullptr;
  wxCheckBox* m_comment = nullptr;
  wxCheckBox* m_autoWidth = nullptr;
  wxCheckBox* m_headerUnit = nullptr;
  wxRadioButton* m_right = nullptr;
  wxRadioButton* m_down = nullptr;
  wxTextCtrl* m_decimal = nullptr;
  wxSpinButton* m_spin = nullptr;
};

// The eight File Read/Save controls, shared by the page and the single-page dialog.
class COpenSaveControls {
 public:
  enum : int {
    IDC_AUTO_SAVE = 10033, IDC_INTERVAL = 10000, IDC_DISPLAY_MSG = 10035, IDC_RECOVERY = 10036,
    IDC_FILE_NAME = 10002, IDC_BACKUP = 10034, IDC_AUTO_OPEN = 10037, IDC_MRU = 10001
  };
  // Builds the controls into the window's sizer.
  void Create(wxWindow* parent, wxSizer* sizer);
  void Show(const dw::shell::OptionOpenSaveValues& values);
  // False, with the message shown and the focus on the wrong field, for a value out of range.
  bool Take(dw::shell::OptionOpenSaveValues& values);
  void EnableByAutoSave();

 private:
  wxWindow* m_parent = nullptr;
  wxCheckBox* m_autoSave = nullptr;
  wxTextCtrl* m_interval = nullptr;
  wxCheckBox* m_displayMsg = nullptr;
  wxCheckBox* m_recovery = nullptr;
  wxTextCtrl* m_fileName = nullptr;
  wxCheckBox* m_backup = nullptr;
  wxCheckBox* m_autoOpen = nullptr;
  wxTextCtrl* m_mru = nullptr;
};

class ZUPageOptionOpenSave : public CResizePropertyPage {
 public:
  enum : int { IDC_RESTORE = 10724 };
  ZUPageOptionOpenSave(wxWindow* book, dw::shell::OptionOpenSaveValues& values);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  dw::shell::OptionOpenSaveValues& m_values;
  COpenSaveControls m_controls;
};

class ZUSheetOption : public CResizePropertySheet {
 public:
  // values: the pages' values (the command loads them before showing and reads them after OK);
  // files and defaults: the program's support set and its default one.
  ZUSheetOption(wxWindow* parent, dw::shell::COptionValues& values, const CSupportFilePath& files,
                const CSupportFilePath& defaults, int32_t uiModeOfRun, OptionSheetServices services);
  ZUPageOptionFile* GetFilePage() const { return m_filePage; }
  // The File Management page's edited set.
  const CSupportFilePath& GetEditedSupportFiles() const;
  // Takes every page's values; on a refused value, shows that page and gives false.
  bool TakeAllPages();

 private:
  dw::shell::COptionValues& m_values;
  OptionSheetServices m_services;
  ZUPageOptionFile* m_filePage = nullptr;
};

// File Read/Save Settings (839).
class CDlgOptionFile : public CDlgCmResize {
 public:
  CDlgOptionFile(wxWindow* parent, bool autoSave, int32_t interval, bool displayMessage, bool recovery,
                 const std::wstring& fileName, bool createBackup, bool autoOpen, int32_t mruCount);
  const dw::shell::OptionOpenSaveValues& GetValues() const { return m_values; }
  // OK: the values are checked and taken together.
  bool TransferDataFromWindow() override { return m_controls.Take(m_values); }

 private:
  dw::shell::OptionOpenSaveValues m_values;
  COpenSaveControls m_controls;
};

// Grid Behavior Settings (853).
class CDlgOptionGrid : public wxDialog {
 public:
  enum : int { IDC_LINK_ROUTE = 10467 };
  CDlgOptionGrid(wxWindow* parent, bool linkRoute);
  bool GetLinkRoute() const { return m_linkRoute; }
  bool TransferDataFromWindow() override;

 private:
  bool m_linkRoute;
  wxCheckBox* m_box = nullptr;
};
