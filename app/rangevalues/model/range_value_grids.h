#pragma once
// The grids of the range-value editor, without windows: the groups of a web (setting name and
// item number) and one group's ranges (route and span, start and end distance on the span, draw
// mode, fix flag and text). The group grid edits the document's list of groups in place
// (states, names, numbers, new groups); the range grid edits the group it is given.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_band_text.h"

class CObjectManager;

namespace dw::doc {
class CHxDoc;
}

// The groups, one row per live group (not deleted), sorted by item number.
class CKukanGrnameGrid : public dw::CZunDlgGrid {
 public:
  CKukanGrnameGrid(dw::doc::CHxDoc& doc, int32_t webId, CDrawbelttxGroupList& groups);

  // Asks for the name of a new group that is none of `taken`; empty when cancelled. The group
  // dialog gives the name dialog (849); without it no group is added.
  std::function<std::wstring(const std::vector<std::wstring>& taken)> askName;

  CDrawbelttxContainer* RowGroup(long row) const;

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellInt(int col, long row, long value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool RowHasObject(long row) override { return RowGroup(row) != nullptr; }
  bool IsCellClearableAt(int col, long row) override { return col == 0 && CZunDlgGrid::IsCellClearableAt(col, row); }

 private:
  std::vector<CDrawbelttxContainer*> LiveGroups() const;
  bool Refuse(const std::wstring& text, bool show);

  dw::doc::CHxDoc& m_doc;
  int32_t m_webId;
  CDrawbelttxGroupList& m_groups;
  std::wstring m_newName;
};

// The ranges of one group, one row per range not deleted, in the group's order.
class CDbtxGrid : public dw::CZunDlgGrid {
 public:
  enum : int { kOrder, kRoute, kSpan, kStart, kEnd, kMode, kFix, kText };
  CDbtxGrid(CObjectManager& store, CDrawbelttxContainer& group);

  CHxDrawbelttx* RowRange(long row) const;
  // True when every row's start lies below its end (by more than 1e-5); otherwise the start
  // cell of the first row that fails is selected.
  bool CheckRanges();
  // A pasted distance must lie on its range's span: a start before the span's end, an end not
  // beyond it (both by more than 1e-5).
  bool IsValidDouble(int col, long row, double value) const;

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  bool SetCellCheck(int col, long row, bool checked, bool show) override;
  bool CanCreateRow(int col, long row, bool inserting) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool CanProcessRows(const std::vector<long>& rows) override;
  bool RowHasObject(long row) override { return RowRange(row) != nullptr; }
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

 private:
  double SpanLength(const CHxDrawbelttx& range) const;
  bool Refuse(bool show);

  CObjectManager& m_store;
  CDrawbelttxContainer& m_group;
};
