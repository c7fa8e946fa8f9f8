#pragma once
// Two dialog grids over calculation parameters that their dialogs own: the minimum covers of the
// spans (CMinCoverParamGrid, one CHxMinCoverData per row) and the starting water levels of the
// hydraulic gradeline (CMvWaterGrid, one CHxMvWater per row, each route at most once, chosen from
// the web's routes). The dialogs copy their lists in before setup and take them back on OK.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_auto_setting.h"

class CRoute;

namespace dw {

class CMinCoverParamGrid : public CZunDlgGrid {
 public:
  CMinCoverParamGrid();
  // The rows; the grid keeps the copies, whose edit flags tell the dialog what changed.
  void SetRows(std::vector<std::unique_ptr<CHxMinCoverData>> rows) { m_rows = std::move(rows); }
  const std::vector<std::unique_ptr<CHxMinCoverData>>& GetRows() const { return m_rows; }

  void OnSetup() override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellCheck(int col, long row, bool value, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

 private:
  CHxMinCoverData* RowData(long row) const { return static_cast<CHxMinCoverData*>(GetRowObject(row)); }
  std::vector<std::unique_ptr<CHxMinCoverData>> m_rows;
};

class CMvWaterGrid : public CZunDlgGrid {
 public:
  // One candidate route: its stored record (not owned) and whether a row has it.
  struct ROUTENUMCOMBODATA {
    CRoute* route = nullptr;
    bool used = false;
  };

  CMvWaterGrid();
  ~CMvWaterGrid() override;
  // The candidates (one per route of the web, by route number) and the rows; the grid owns the
  // row objects from here on and gives them back with TakeRows.
  void SetData(const std::map<std::wstring, CHxMvWater>& candidates, std::vector<std::unique_ptr<CHxMvWater>> rows);
  // The rows, objects whose id a deletion set to 0 included (the dialog deletes their records).
  std::vector<std::unique_ptr<CHxMvWater>> TakeRows();
  const std::vector<ROUTENUMCOMBODATA>& GetEntries() const { return m_entries; }
  const std::vector<std::unique_ptr<CHxMvWater>>& GetRowObjects() const { return m_rows; }

  void OnSetup() override;
  void OnUpdateAddRow(HxCmdState* state) override;
  void OnUpdateInsertRow(HxCmdState* state) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  void GetDropListItems(int col, std::wstring* items) override;
  void GetDropListEntries(int col, std::wstring* entries) override { GetDropListItems(col, entries); }

 private:
  CHxMvWater* RowData(long row) const { return static_cast<CHxMvWater*>(GetRowObject(row)); }
  int FindEntry(const std::wstring& routenum) const;
  bool Refuse(const std::wstring& text, bool interactive);

  std::map<std::wstring, CHxMvWater> m_candidates;
  std::vector<std::unique_ptr<CHxMvWater>> m_rows;
  std::vector<ROUTENUMCOMBODATA> m_entries;
  int32_t m_nextId = -1;
  int m_routeCol = 0;
};

}  // namespace dw
