#pragma once
// The area rows of a method in a dialog grid, CCalcAreaGrid, in one of three forms:
//   0  additional areas with their assumed velocity ("areasupve", the assumed-velocity dialog)
//   1  river areas with their concentration time ("qrrivertime", the river flow editor)
//   2  combined-flow areas with their storm method ("qrmultidat", the combined flow editor)
// The rows belong to the owner dialog: it fills the row list with copies of the method's rows
// before setup and reads the whole list back on OK. A new row is appended to the list; a new
// row deleted again leaves the list and is freed; a stored row deleted stays in the list,
// marked logically deleted and no longer shown, so that the store learns of the deletion.
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/method/hx_rainfall.h"

namespace dw::methods {

class CCalcAreaGrid : public CZunDlgGrid {
 public:
  using RowList = std::vector<std::unique_ptr<CHxQrArea>>;
  enum Form : int { kAdditionalAreas = 0, kRiverAreas = 1, kCombinedFlowAreas = 2 };

  // The template row of the form takes the defaults file's values, treatment type "Storm",
  // the form's method id and the owning method's name.
  CCalcAreaGrid(int form, const std::wstring& ownerName);
  ~CCalcAreaGrid() override;

  int GetForm() const { return m_form; }
  // The owner's row list (not owned); set before setup.
  void SetRowList(RowList* rows) { m_rows = rows; }
  // Form 2: the storm methods the rows may apply; set before setup. With none, each row shows
  // its stored name, keeps it and offers no list.
  void SetStormMethods(std::vector<std::wstring> names);
  const CHxQrArea& GetTemplateRow() const { return *m_template; }
  // Whether the current row carries a row wrapper (the owners' Delete Row).
  bool CurrentRowHasObject();

  void OnSetup() override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  long GetRowObjectId(long row) override;
  bool SetCellDouble(int col, long row, double value, bool showMessage) override;
  bool SetCellListIndex(int col, long row, int index, bool showMessage) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetRowOrder(long row, int order) override;
  void GetDropListEntries(int col, std::wstring* entries) override;

 private:
  CHxQrArea* RowAt(long row) const { return static_cast<CHxQrArea*>(GetRowObject(row)); }
  int HeadingOf(int col) const;

  int m_form;
  std::unique_ptr<CHxQrArea> m_template;
  RowList* m_rows = nullptr;
  std::vector<std::wstring> m_stormMethods;
  std::wstring m_dropListText;
};

// The text lookup of the methods' grids: the methods' table first, then the program's chain.
std::wstring MethodGridText(int id);

}  // namespace dw::methods
