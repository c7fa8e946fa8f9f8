#pragma once
// CDlgOptGeneral: the options sheet of command 32833 ("Preferences") with its System, Grid and
// File and folder pages over the values of layouter/model/option_general.h. OK checks the pages'
// numbers, writes "Save Confirm" into every dialog's data and the folder history, and applies
// the values to the program's settings and support paths; Cancel stores nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/event.h>

#include "layouter/model/option_general.h"
#include "layouter/windows/dwlayouter_dialog.h"
#include "layouter/windows/pane_events.h"

class wxBitmapComboBox;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBitmap;
class wxTextCtrl;
class CXREditBrowseCtrl;

namespace dw::layouter {

class CPageOptSystem : public CDwlayouterPropertyPage {
 public:
  enum : int {
    IDC_AUTO_OPEN = 10061, IDC_CREATE_BACKUP = 10062, IDC_MRU = 10001, IDC_MRU_LABEL = 10132, IDC_TAB_TOOLTIP = 10064,
    IDC_LAST_TAB = 10065, IDC_CONTEXT_TAB = 10066, IDC_SAVE_POS = 10067, IDC_DISPLAY_WARNING = 10068,
    IDC_GDIPLUS = 10069, IDC_GROUP_OPEN_SAVE = 10131, IDC_GROUP_WINDOW = 10133, IDC_INIT_DIALOGS = 10041,
    IDC_USE_INITIAL = 10913
  };
  CPageOptSystem(wxWindow* book, OptionSystemValues& values);

  bool OnInitDialog() override;
  // Takes the controls, hands the save-position choice to the sheet and writes "Save Confirm"
  // into every dialog's data.
  void OnOK() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  // The MRU count read and checked; the refused range when it is not 0..15 or not a number.
  std::optional<OptionRangeError> Check();
  void OnUseInitialValue();
  // "Initialize all dialog information...": the question, then every dialog's data emptied.
  void OnInitializeDialogs();

 protected:
  OptionSystemValues& m_values;
  wxBoxSizer* m_top = nullptr;

 private:
  wxCheckBox* m_autoOpen = nullptr;
  wxCheckBox* m_backup = nullptr;
  wxTextCtrl* m_mru = nullptr;
  wxCheckBox* m_tabTooltip = nullptr;
  wxCheckBox* m_lastTab = nullptr;
  wxCheckBox* m_contextTab = nullptr;
  wxCheckBox* m_savePos = nullptr;
  wxCheckBox* m_warning = nullptr;
  wxCheckBox* m_gdiPlus = nullptr;
};

// The System page with its language list: hidden, it hands the choice back as it came.
class CPageOptSystem1 : public CPageOptSystem {
 public:
  enum : int { IDC_LANGUAGE = 10081 };
  CPageOptSystem1(wxWindow* book, OptionSystemValues& values);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  wxChoice* m_language = nullptr;
};

// A colour button of the Grid page: "Automatic..." (-1, shown in the desktop's colour) or
// "Other..." (the colour chooser).
class CGridColourButton;

class CPageOptGrid : public CDwlayouterPropertyPage {
 public:
  enum : int {
    IDC_FONT = 10910, IDC_SIZE = 10001, IDC_BOLD = 10061, IDC_TEXT_COLOR = 10911, IDC_BACK_COLOR = 10912,
    IDC_DECIMALS = 10002, IDC_CURSOR = 10081, IDC_AUTO_WIDTH = 10062, IDC_OS_GRAY = 10063, IDC_AUTO_MOVE = 10064,
    IDC_USE_INITIAL = 10913
  };
  CPageOptGrid(wxWindow* book, OptionGridValues& values, GridFontChoice initialFont);

  bool OnInitDialog() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  std::optional<OptionRangeError> Check();
  void OnUseInitialValue();

 private:
  OptionGridValues& m_values;
  GridFontChoice m_initialFont;
  wxChoice* m_font = nullptr;
  wxTextCtrl* m_size = nullptr;
  wxCheckBox* m_bold = nullptr;
  CGridColourButton* m_text = nullptr;
  CGridColourButton* m_back = nullptr;
  wxTextCtrl* m_decimals = nullptr;
  wxChoice* m_cursor = nullptr;
  wxCheckBox* m_autoWidth = nullptr;
  wxCheckBox* m_osGray = nullptr;
  wxCheckBox* m_autoMove = nullptr;
};

class CPageOptFolder : public CDwlayouterPropertyPage {
 public:
  enum : int {
    IDC_FOLDER_LIST = 10914, IDC_BROWSE_FORMAT = 10041, IDC_OPEN_FORMAT = 10042, IDC_SUPPORT = 10131,
    IDC_OPEN_SUPPORT = 10043, IDC_DEFAULT_FILE = 10939, IDC_DRAW_SAMPLE = 10905, IDC_VECTOR_INDEX = 10942,
    IDC_VECTOR_DATA = 10943, IDC_SYSTEM_FILE = 10944, IDC_WARN_FOLDER = 10132, IDC_WARN_DEFAULT = 10134,
    IDC_WARN_SAMPLE = 10136, IDC_WARN_INDEX = 10137, IDC_WARN_DATA = 10138, IDC_WARN_SYSTEM = 10139,
    IDC_USE_INITIAL = 10913
  };
  // Filled from the installation's values; the sheet puts the current ones in before showing.
  CPageOptFolder(wxWindow* book, OptionFolderValues& values, const OptionFolderValues& initial);

  bool OnInitDialog() override;
  // Takes the controls and stores the folder list as "FormFolderHistory".
  void OnOK() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void OnUseInitialValue();
  // "...": the folder browser; a chosen folder becomes the current format folder.
  void OnBrowseFormatFolder();
  // An entry chosen from the list, or a typed folder when the list's field loses the focus.
  void OnFolderChosen(int32_t index);
  void OnFolderTyped();
  void OnFolderEditDone();
  // "Open the folder" (the format folder) and "Browse folder" (the support folder).
  void OnOpenFolder(int32_t button);

  const std::vector<std::wstring>& FolderList() const { return m_list; }
  bool IsWarningShown(int32_t id) const;
  // The sheet is going: the focus leaving the list while its windows close changes nothing.
  void StopListening() { m_listening = false; }

 private:
  // The folder becomes the current format folder, at the top of the list and selected.
  void MakeCurrentFolder(const std::wstring& folder);
  void FillFolderList();
  void UpdateWarnings();

  OptionFolderValues& m_values;
  OptionFolderValues m_initial;
  std::vector<std::wstring> m_list;
  bool m_typed = false;
  bool m_listening = true;
  // Set while the page itself puts a text into the list (no typing then).
  bool m_filling = false;
  wxBitmapComboBox* m_folders = nullptr;
  wxTextCtrl* m_support = nullptr;
  struct FileBox {
    int32_t id;
    int32_t warning;
    std::wstring OptionFolderValues::*value;
    CXREditBrowseCtrl* box;
  };
  std::vector<FileBox> m_files;
  wxStaticBitmap* m_folderWarning = nullptr;
};

class CDlgOptGeneral : public CDwlayouterPropertySheet {
 public:
  // defaults: the installation's support paths (the File and folder page's initial values);
  // initialFont: the font the Grid page's "Use initial value" goes back to.
  CDlgOptGeneral(wxWindow* parent, const CSupportFilePath& defaults, const GridFontChoice& initialFont);
  ~CDlgOptGeneral() override;

  // Copies the program's settings and support paths in, runs the sheet, and after OK applies
  // the pages' values (posting DW_EVT_LAYOUTER_LIST_FORMATS to notify when the format folder
  // changed). Returns the sheet's result.
  int DoModal(wxEvtHandler* notify = nullptr);
  // OK: every page's numbers checked (a refused one shows its page, the message and keeps the
  // sheet open), then the pages' OK and the end.
  bool OnOkClicked();

  OptionSheetValues& Values() { return m_values; }
  CPageOptSystem1* SystemPage() const { return m_system; }
  CPageOptGrid* GridPage() const { return m_grid; }
  CPageOptFolder* FolderPage() const { return m_folder; }

 protected:
  bool OnInitDialog() override;

 private:
  OptionSheetValues m_values;
  CPageOptSystem1* m_system = nullptr;
  CPageOptGrid* m_grid = nullptr;
  CPageOptFolder* m_folder = nullptr;
};

// The desktop's icon-title font as the Grid page's initial font.
GridFontChoice DesktopGridFont();
// Command 32833: the options sheet over the program's settings, owned by parent.
void RunOptionsSheet(wxWindow* parent);

}  // namespace dw::layouter
