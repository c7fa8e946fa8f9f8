#pragma once
// Longitudinal layout (template 806): the page-layout rows of one layout group in the page-layout
// grid over the document's output page, with the page range (Update, Justification with and
// without page breaks), the group box, Layout Management, the additional distance and the
// datum-line fix. The rows are edited in the page and reach the store only when saved (OK,
// "Longitudinal section view", Yes to "Save changes to layout?"). The additional-distance
// dialog (828) and the justification question (826) belong here too.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/layout_settings_data.h"
#include "base/app/user_interface.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"

class CObjectManager;
class CProfileDrawPage;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace dw {
class CProfileLayoutGrid;
namespace doc {
class CHxDoc;
}
}  // namespace dw

// Additional distance settings (828): addition (0) or subtraction (1).
class CDlgProfileLayoutCalleng : public CHxResizeDialog {
 public:
  enum : int { IDC_ADDITION = 10053, IDC_SUBTRACTION = 10054 };
  CDlgProfileLayoutCalleng(int32_t mode, wxWindow* parent);
  int32_t GetMode() const;

 protected:
  bool OnInitDialog() override;

 private:
  wxRadioButton* m_addition = nullptr;
  wxRadioButton* m_subtraction = nullptr;
};

// Confirm (826): the pages to lay out again and whether rows may be split (1) or not (0).
class CDlgProfileLayoutCheck : public CHxResizeDialog {
 public:
  enum : int { IDC_START = 10200, IDC_END = 10201, IDC_NOT_SPLIT = 10053, IDC_SPLIT = 10054 };
  CDlgProfileLayoutCheck(uint32_t startPage, uint32_t endPage, int32_t split, wxWindow* parent);
  int32_t GetSplit() const;

 protected:
  bool OnInitDialog() override;

 private:
  wxRadioButton* m_split = nullptr;
};

class CDlgProfileLayout : public CDlgParentGrid {
 public:
  enum : int {
    IDC_GRID = 10073, IDC_LAYOUT = 10044, IDC_START_PAGE = 10665, IDC_END_PAGE = 10671, IDC_UPDATE = 10690,
    IDC_JUSTIFY_NO_BREAK = 10689, IDC_JUSTIFY = 10686, IDC_ADD_DIST = 10192,
    // Buttons of the program's commands (ids of their own below the toolkit's limit).
    IDC_ADD = 10901, IDC_INSERT = 10902, IDC_DELETE = 10903, IDC_CURSOR = 10904, IDC_UP = 10905, IDC_DOWN = 10906,
    IDC_TOP = 10907, IDC_BOTTOM = 10908, IDC_FIX = 10909, IDC_MANAGE = 10910, IDC_SECTION_VIEW = 10911,
    IDC_AUTO_LAYOUT = 10687, IDC_SETTING = 10792, IDC_DIGITS = 12410,
  };
  // Setting Output Digits, the application's command for the current web.
  static constexpr int32_t kCommandOutputDigits = 32825;
  // Writes the page's rows as new records of the group (the document's SaveProfileLayout).
  using RowWriter = std::function<bool(CProfileDrawPage& page, int32_t groupId)>;
  // Runs the page's automatic layout of the group with the options.
  using AutoLayouter = std::function<int(CProfileDrawPage& page, int32_t groupId, const _DRAWLAYOUTOPTION& options)>;
  // Runs the layout settings (933) on the options; true for OK with the options as edited.
  using OptionsDialog = std::function<bool(dw::shell::CProfileLayoutOptionData& options)>;
  static constexpr uint32_t kMaxPage = 1000;
  // An automatic layout of more areas than this shows a progress window.
  static constexpr std::size_t kProgressAreas = 200;

  // The support folder names the folder the page's layout checks read their formats from.
  CDlgProfileLayout(CObjectManager& store, int32_t groupId, dw::doc::CHxDoc& doc, CProfileDrawPage& page,
                    const CProfileLayoutDat& defaults, std::wstring supportFolder, wxWindow* parent);

  dw::CProfileLayoutGrid* LayoutGrid() const { return m_grid; }
  int32_t GetGroupId() const { return m_groupId; }
  // The number of rows after the last successful save.
  int32_t GetSavedRows() const { return m_savedRows; }
  wxChoice* LayoutBox() const { return m_layoutBox; }
  const dw::shell::CProfileLayoutOptionData& LayoutOptions() const { return m_options; }
  // Where the rows, the automatic layout and the settings dialog go instead of the document,
  // the page and dialog 933 (an empty function puts the usual one back).
  void SetRowWriter(RowWriter writer) { m_rowWriter = std::move(writer); }
  void SetAutoLayouter(AutoLayouter layouter) { m_autoLayouter = std::move(layouter); }
  void SetOptionsDialog(OptionsDialog dialog) { m_optionsDialog = std::move(dialog); }
  // The "Longitudinal format Folder": format names without a folder lie there.
  void SetFormatFolder(const std::wstring& folder) { m_options.SetFormatFolder(folder); }

  // Sorts the page's rows by page and start position (orders 1, 2, ... in that order) and
  // recomputes the pages from first to last (last below 0: up to the highest page); the grid
  // shows the rows again unless `refill` is false (it is then left empty).
  bool CheckLayout(int32_t first, int32_t last, bool refill = true);
  // Validates the grid and writes the rows as the group's records, replacing the stored ones in
  // one store transaction (a failure leaves the stored rows as they were); false with a message.
  // A progress window given moves through the deletions and the writes and is closed before
  // any message.
  bool SaveLayout(std::unique_ptr<dw::IProgress> progress = nullptr);
  void FillLayoutBox(const std::wstring& name);
  // The commands, callable by the tests as the buttons call them.
  void OnUpdatePages();
  void OnJustifyNoBreak();
  void OnJustify();
  void OnLayoutChosen();
  void OnLayoutManagement();
  void OnAdditionalDistance();
  void OnSectionView();
  // Longitudinal section view: over rows, and never in slave mode.
  bool CanShowSectionView() const;
  // Additional distance: over more than one row, with the additional-distance column alone
  // selected, or, while the grid highlights whole rows, a grid that takes no edits.
  bool CanEditAdditionalDistance() const;
  void OnAutoLayout();
  void OnLayoutSettings();
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  // The names of the webs of the group's profile areas the page's rows already show.
  std::vector<std::wstring> WebsAlreadyLaidOut() const;
  // Asks before rows are appended to a group laid out already (replace is the answer offered);
  // false when the user leaves the layout as it is.
  bool ConfirmAppend(_DRAWLAYOUTOPTION& options);
  // The start and end page from their boxes; false (with the range message) outside 0..1000.
  bool ReadPages();
  // 2395 for a page 0, 2396 for a start above the end; true when the range may be used.
  bool CheckPageRange();
  void ReloadGroup();
  void SaveAndClose(int result);

  CObjectManager& m_store;
  dw::doc::CHxDoc& m_doc;
  CProfileDrawPage& m_page;
  int32_t m_groupId;
  int32_t m_defaultGroupId = 0;
  int32_t m_savedRows = 0;
  int32_t m_split = 0;
  int m_currentIndex = -1;
  uint32_t m_startPage = 1;
  uint32_t m_endPage = 1;
  std::wstring m_entryName;
  std::wstring m_supportFolder;
  dw::shell::CProfileLayoutOptionData m_options;
  RowWriter m_rowWriter;
  AutoLayouter m_autoLayouter;
  OptionsDialog m_optionsDialog;
  dw::CProfileLayoutGrid* m_grid = nullptr;
  wxChoice* m_layoutBox = nullptr;
  wxTextCtrl* m_start = nullptr;
  wxTextCtrl* m_end = nullptr;
};
