#pragma once
// The automatic hydraulic values of one size of a pipe section: the water area and wetted
// perimeter at the section's full-flow depth and the gradients that give its standard, minimum
// and maximum velocities, by Manning and by Kutter. The pipe-section dialog runs it over every
// row of its dimension grid; a row keeps all its values when the calculation fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/section/hx_pipe_parent.h"

class CHxSection;

namespace dw {

// The dimension grid of a section: one row per size of the section's shape (its list entries not
// logically deleted), one column table per shape. Cells are read-only as the table says; rows
// made here are new entries of the section's list until the dialog stores the catalogue.
class CPipesecGrid2 : public CZunDlgGrid {
 public:
  // One column: heading, unit, decimals, value kind and the attribute's name after the shape's
  // prefix ("dia" of "pedia"); "order" for the row-number column.
  struct Column {
    int heading;
    int unit;
    int decimals;
    int kind;  // kHxValueInt, kHxValueReal, kHxValueText
    const wchar_t* suffix;
    bool readOnly;
  };
  static const std::vector<Column>& ColumnTable(int32_t shape);

  // Headings and units come from the data grids' table.
  CPipesecGrid2();

  // The section shown, its list of sizes and the templates of new rows (one per shape); the
  // dialog owns them and sets them before loading.
  void SetSection(CHxSection* section, CHxPipeParentList* sizes, int32_t shape);
  void SetTemplate(int32_t shape, const CHxPipeParent& templ);
  void LoadRows(bool rebuildColumns);
  void BuildColumnAttributes();
  bool SetPaneRatioOfSelection(double value);
  CHxPipeParent* RowSize(long row) const { return static_cast<CHxPipeParent*>(GetRowObject(row)); }
  int FindColumn(int headingId) const;

  void OnSetup() override;
  void OnRowChange(long oldrow, long newrow) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellInt(int col, long row, long value, bool interactive) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

  // One calculation's results; gradients in per mille.
  struct CWaWpSlant {
    double wa = 0, wp = 0;
    double stdSlantMng = 0, minSlantMng = 0, maxSlantMng = 0;
    double stdSlantKtr = 0, minSlantKtr = 0, maxSlantKtr = 0;
  };

  // Computes the values of a shape (0 pipe, 1 closed box, 2 open box, 3 U-shaped gutter, 4 egg)
  // from the section's design values and the row's dimensions; false when the shape is unknown,
  // the dimensions are refused or any step fails (whatever formula the section asks for).
  // With a message text, a refused dimension leaves the calculator's reason there.
  static bool CalcValues(int32_t shapeType, const CHxSection& section, const CHxPipeParent& row, CWaWpSlant* out,
                         std::wstring* message = nullptr);
  // Recomputes the row's automatic values as the section's flags and formula ask: true on
  // success or when no automatic value is asked for; on failure the row is not changed.
  static bool AutoCalcSectionValues(int32_t shapeType, const CHxSection& section, CHxPipeParent& row);

 private:
  bool SetValueText(long row, int col, const std::wstring& text);
  void FillRows();

  CHxSection* m_section = nullptr;
  CHxPipeParentList* m_sizes = nullptr;
  int32_t m_shape = 0;
  std::unique_ptr<CHxPipeParent> m_templates[5];
  CHxPipeParent* m_current = nullptr;
  int m_orderCol = 0;
  int m_paneCol = -1;
};

}  // namespace dw
