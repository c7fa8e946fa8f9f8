#pragma once
// The range rows of one pipe-section group (pipe code, first and end section code) in the
// section-group dialog, one group shown at a time. Stored rows the user removes stay in the
// group's list with id 0 and are not shown again; rows made here number -1, -2, ... and are
// the grid's until the dialog takes them.
#include <memory>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/section/hx_section.h"

namespace dw {

class CSectGroupGrid2 : public CZunDlgGrid {
 public:
  CSectGroupGrid2();
  // Frees the rows made here that the dialog has not taken (a cancelled dialog).
  ~CSectGroupGrid2() override;

  // The group shown before setup and the values of every new row.
  void SetGroup(CHxSectGroup* group) { m_group = group; }
  CHxSectGroup* GetGroup() const { return m_group; }
  void SetTemplateRec(const CHxSectGroupRec& rec) { m_templateRec = rec; }
  // Shows another group (chosen, created or after the shown one was deleted).
  void LoadRows(CHxSectGroup* group);
  // The dialog's OK: the rows made here become the groups' (their lists already hold them).
  void ReleaseMadeRows();
  int FindColumn(int headingId) const;

  void OnSetup() override;
  bool CanProcessRows(const std::vector<long>& rows) override;
  bool IsRowProcessable(long row) override;
  void* CreateRowObject(int col, long row, bool inserting) override;
  int DeleteRowObject(long row) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;

 private:
  CHxSectGroupRec* RowRec(long row) const { return static_cast<CHxSectGroupRec*>(GetRowObject(row)); }
  void FillRows();

  CHxSectGroup* m_group = nullptr;
  CHxSectGroupRec m_templateRec;
  std::vector<std::unique_ptr<CHxSectGroupRec>> m_made;
  int m_orderCol = 0;
};

}  // namespace dw
