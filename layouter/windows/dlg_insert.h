#pragma once
// CDlgInDxf and CDlgInText: the inserted-figure ("Insert graphic settings") and inserted-text
// ("Insert text settings") dialogs of the entire-drawing dialog, template 906 with the add,
// insert and delete toolbar. Each shows the records of its list that are not logically deleted;
// OK with a modified grid replaces the list by the grid's, carrying the records an earlier run
// had already marked deleted so that the write-back still deletes them.
#include <vector>

#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_insert.h"

namespace dw::layouter {

template <class Grid, class Record>
class TDlgInsert : public CDlgTbGridAddInsDel {
 public:
  TDlgInsert(std::vector<Record>& records, const CAttributeMap& defaults, uint32_t captionId, const wchar_t* name,
             wxWindow* parent);
  Grid* GetGrid() const { return m_grid; }
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<Record>& m_records;
  Grid* m_grid = nullptr;
  const wchar_t* m_name;
  bool m_edited = false;
};

using CDlgInDxf = TDlgInsert<CGridInDxf, CHxDrawindxfdat>;
using CDlgInText = TDlgInsert<CGridInText, CHxDrawintextdat>;

// The two dialogs on the entire-drawing dialog's lists.
std::unique_ptr<CDlgInDxf> CreateInDxfDialog(std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults,
                                             wxWindow* parent = nullptr);
std::unique_ptr<CDlgInText> CreateInTextDialog(std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults,
                                               wxWindow* parent = nullptr);

}  // namespace dw::layouter
