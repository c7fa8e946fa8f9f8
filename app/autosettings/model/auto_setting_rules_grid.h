#pragma once
// The rules of one automatic range-data setting as a grid without a window: by limits and their
// comparisons, or by pipe class for a pipe-class setting, each with the section character
// string it writes. The grid edits copies of the setting's rules; TakeRules hands them over
// (stored rules deleted here keep their negated ids).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_auto_setting.h"

class CAutokukandatGrid : public dw::CZunDlgGrid {
 public:
  CAutokukandatGrid(const CHxRetainAutoData& data, const std::wstring& name, int32_t mode);

  bool IsPipeClassMode() const { return m_mode == 21; }
  CHxRetainAutoRec* RowRule(long row) const;
  // The setting's rules, those deleted here included, in list order.
  const std::vector<std::unique_ptr<CHxRetainAutoRec>>& Rules() const { return m_rules; }
  std::vector<std::unique_ptr<CHxRetainAutoRec>> TakeRules();

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool show) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool show) override;
  bool SetCellListIndex(int col, long row, int index, bool show) override;
  bool CanCreateRow(int, long, bool) override { return true; }
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool RowHasObject(long row) override { return RowRule(row) != nullptr; }
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

 private:
  int32_t HeadingOf(int col) const;

  std::wstring m_name;
  int32_t m_mode;
  std::vector<std::unique_ptr<CHxRetainAutoRec>> m_rules;
};
