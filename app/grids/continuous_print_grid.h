#pragma once
// The grid of multiple output (dialog 3381): one row per flow-report layout to output, with
// whether its front cover goes out, its cover workbook, and two button cells that open its
// output settings and its extraction conditions. Only layouts of the kind offered that own at
// least one sheet area are offered; they are listed by their shown name ("Default Layout" for
// "DEFSHEET"), sorted.
//
// The grid owns one wrapper per offered layout. Rows hold those wrappers, so two rows of one
// layout share it: an edit in one row shows in the other. The wrappers write into their stored
// records only when the dialog collects the rows (WriteRowsBack). A layout of the given list
// that is not offered (no sheet areas any more, another kind, gone) fills no row.
//
// The windows it opens over itself (the cover's file dialog, the settings, the conditions) are
// given by its host; without them nothing opens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/flow_report_option.h"
#include "app/document/sheet_ports.h"
#include "app/grids/zun_grid.h"

class CHxSheetArang;
class CObjectManager;

namespace dw {

class CGridContinuousPrint : public CZunDlgGrid {
 public:
  enum : uint32_t {
    IDS_CP_DEFAULT_LAYOUT = 3175,
    IDS_CP_SETTING = 3003,
    IDS_CP_FILTERING = 3139,
    IDS_CP_OUTPUT_COVER = 3140,
    IDS_CP_LAYOUT_NAME = 3323,
    IDS_CP_OPTION_BUTTON = 3382,
    IDS_CP_FILTER_BUTTON = 3383,
    IDS_CP_COVER_FILE_NAME = 3385,
  };
  struct Windows {
    // The cover workbook: start folder and file; empty for Cancel.
    std::function<std::wstring(const std::wstring& folder, const std::wstring& file)> chooseCover;
    std::function<bool(doc::CDataSheetOption& options, const std::wstring& name)> editOptions;
    std::function<bool(doc::CDataSheetFilter& filter, const std::wstring& name)> editFilter;
  };

  CGridContinuousPrint();
  ~CGridContinuousPrint() override;

  // Set before setup: the store, the layouts to output (stored ids, in order), the format
  // folder (where a cover's file dialog starts when the row has none) and the windows.
  void SetStore(CObjectManager* store) { m_store = store; }
  void SetLayouts(std::vector<int32_t> ids) { m_layouts = std::move(ids); }
  void SetFormFolder(std::wstring folder) { m_formFolder = std::move(folder); }
  void SetWindows(Windows windows) { m_windows = std::move(windows); }

  // The shown names offered, sorted.
  const std::vector<std::wstring>& GetShownNames() const { return m_names; }
  bool IsOffered() const { return !m_wrappers.empty(); }
  // The wrapper of a row (null for a row without layout).
  CHxSheetArang* RowLayout(long row) const;
  // The filter cell of the row can be used (its layout's output unit is "Route unit").
  bool IsFilterEnabled(long row) const;
  // Every row's wrapper written into its record; the ids of the rows that hold a layout, in row
  // order.
  std::vector<int32_t> WriteRowsBack() const;
  // A stored name as shown; true when it is a default layout's.
  static bool GetShownLayoutName(const std::wstring& stored, std::wstring& shown);
  int ColumnOf(uint32_t heading) const;

  void OnSetup() override;
  void OnLClicked(int col, long row, int updn, bool processed) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool SetCellCheck(int col, long row, bool checked, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  void GetDropListEntries(int col, std::wstring* entries) override;
  void GetDropListItems(int col, std::wstring* items) override { GetDropListEntries(col, items); }
  // Opens the settings (column "Setting") or the conditions (column "filtering condition") of
  // the row, as a click on the cell does; true when something changed.
  bool OpenRowSetting(long row);
  bool OpenRowFilter(long row);
  bool BrowseCover(long row);

 private:
  void FreeWrappers();
  void ColourButtonCells(long row);
  std::wstring ShownNameOf(const CHxSheetArang& layout) const;

  CObjectManager* m_store = nullptr;
  std::vector<int32_t> m_layouts;
  std::wstring m_formFolder;
  Windows m_windows;
  std::vector<std::unique_ptr<CHxSheetArang>> m_wrappers;
  std::map<int32_t, CHxSheetArang*> m_byId;
  std::map<std::wstring, CHxSheetArang*> m_byName;
  std::vector<std::wstring> m_names;
  std::wstring m_dropList;
  CHxSheetArang* m_default = nullptr;
  int32_t m_kind = 0;
};

}  // namespace dw
