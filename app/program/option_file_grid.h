#pragma once
// The support-file grid and the two windows that host it: the File Management page of the
// Preferences sheet and the File Management dialog. The grid edits its own copy of the set;
// its rules (what an entry takes, the messages, the row heights) are in
// app/shell/model/support_file_rules.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/weakref.h>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/grids/hx_grid.h"
#include "base/support/support_file_path.h"
#include "grid/ug_window.h"
#include "widgets/dialogs/property_sheet.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticBox;

class COptionFileSelectGrid : public dw::CHxGrid {
 public:
  COptionFileSelectGrid();
  CSupportFilePath& SupportFiles() { return m_files; }
  const CSupportFilePath& SupportFiles() const { return m_files; }
  void SetHeadingText(const std::wstring& text) { m_heading = text; }
  // The entry of a data row (-1 for none).
  int32_t EntryOfRow(long row) const;
  // Rows fill the client height exactly; the heading column takes 30 % of the width.
  void LayoutRows(int32_t clientHeight);
  // widestName: the widest row name as drawn, with its margins (0: the 30 % alone).
  void LayoutColumns(int32_t clientWidth, int32_t widestName = 0);
  // Every row's path from the set.
  void RefreshPaths();
  // A path for a row, as typed or chosen: the rules decide; a refused path keeps the editor
  // open, the support-folder Cancel puts the old path back in the cell.
  bool TakePath(long row, const std::wstring& path);
  // The browse button's chooser (the set's own by default); tests script it.
  using Chooser = std::function<bool(CSupportFilePath::PathID, std::wstring&)>;
  void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }

  void OnSetup() override;
  int OnEditFinish(int col, long row, dw::CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnHint(int col, long row, int section, std::wstring* text) override;
  void OnMenuCommand(int col, long row, int section, int item) override;

 private:
  CSupportFilePath m_files;
  std::wstring m_heading;
  Chooser m_chooser;
  std::unique_ptr<dw::shell::CHxSettings> m_ownSettings;
};

// The grid in its window, laid out again on every size change.
class COptionFileGridHost {
 public:
  COptionFileGridHost(wxWindow* parent, wxWindowID id, const CSupportFilePath& files);
  // The window goes first: it reads the grid until it is gone.
  ~COptionFileGridHost();
  COptionFileSelectGrid& Grid() { return m_grid; }
  dw::CUGWindow* Window() const { return m_window.get(); }
  void Layout();
  // The widest row name in the font the row headings are drawn in, with the heading's margins.
  int WidestName() const;
  // The grid's client width that shows every row name whole beside a path column as wide.
  int WidthForNames() const;

 private:
  COptionFileSelectGrid m_grid;
  wxWeakRef<dw::CUGWindow> m_window;
  wxSize m_laidOut;
};

class ZUPageOptionFile : public CResizePropertyPage {
 public:
  enum : int { IDC_GRID = 10073, IDC_FOLDERS = 10731, IDC_OPEN = 10692, IDC_REMEMBER = 10033, IDC_RESTORE = 10724 };
  // defaults: the program's default set, for "Restore initial values"; open: hands a folder to
  // the desktop's file browser.
  ZUPageOptionFile(wxWindow* book, const CSupportFilePath& files, const CSupportFilePath& defaults,
                   std::function<void(const std::wstring&)> open);
  ~ZUPageOptionFile() override;
  const CSupportFilePath& GetSupportFiles() { return m_host->Grid().SupportFiles(); }
  int32_t GetRememberLastFolder() const { return m_remember; }
  void SetRememberLastFolder(int32_t on) { m_remember = on; }
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  COptionFileSelectGrid& Grid() { return m_host->Grid(); }
  COptionFileGridHost& GridHost() { return *m_host; }

 private:
  void OnOpen();
  void OnRestore();

  std::unique_ptr<COptionFileGridHost> m_host;
  const CSupportFilePath& m_defaults;
  std::function<void(const std::wstring&)> m_open;
  wxChoice* m_folders = nullptr;
  wxCheckBox* m_rememberBox = nullptr;
  int32_t m_remember = 1;
};

class CDlgOption : public CHxResizeDialog {
 public:
  enum : int {
    IDC_GRID = 10073, IDC_COORD_GROUP = 10732, IDC_COORD_DO = 10169, IDC_COORD_DONT = 10170,
    IDC_MOVE_GROUP = 10733, IDC_MOVE_RIGHT = 10167, IDC_MOVE_DOWN = 10168
  };
  CDlgOption(wxWindow* parent, const CSupportFilePath& files);
  ~CDlgOption() override;
  int32_t m_nCoordIndex = 0;  // 0 do, 1 do not
  int32_t m_nCellMove = 0;    // 0 to the right, 1 downward
  bool m_bShowCellMove = false;
  const CSupportFilePath& GetSupportFiles() { return m_host->Grid().SupportFiles(); }
  COptionFileSelectGrid& Grid() { return m_host->Grid(); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::unique_ptr<COptionFileGridHost> m_host;
  wxRadioButton* m_do = nullptr;
  wxRadioButton* m_dont = nullptr;
  wxRadioButton* m_right = nullptr;
  wxRadioButton* m_down = nullptr;
  wxStaticBox* m_moveGroup = nullptr;
};
