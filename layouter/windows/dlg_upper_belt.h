#pragma once
// CDlgUpperBelt: the modal range values dialog of command 32829 ("DL Upper section setting"),
// template 906, toolbar 618. It hosts the range-value grid on copies of the format's items that
// are not logically deleted; "Data View Style" (32881) and "Edit" (32872) open the option and
// detail dialogs of the current row. OK hands back the grid's whole item list when the grid
// changed (deleted stored items marked, so the write-back deletes them).
#include <cstdint>
#include <vector>

#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_upper_belt.h"

namespace dw::layouter {

constexpr int32_t ID_UPPER_DATA_VIEW_STYLE = 32881;
constexpr int32_t ID_UPPER_EDIT_DETAIL = 32872;

class CDlgUpperBelt : public CDlgTBGrid {
 public:
  // items: all range-value items of the format in store order; defaults: the default attributes
  // of "drawsecinfodat".
  CDlgUpperBelt(std::vector<CHxDrawsecinfodat>& items, const CAttributeMap& defaults, wxWindow* parent = nullptr);

  CGridUpperBelt* GetGrid() const { return m_grid; }
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;
  bool CanDataViewStyle() const;
  bool CanEditDetail() const;
  void OnDataViewStyle();
  void OnEditDetail();

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<CHxDrawsecinfodat>& m_items;
  CGridUpperBelt* m_grid = nullptr;
  bool m_edited = false;
};

// Makes command 32829 open the range values dialog.
void RegisterUpperBeltDialog();

}  // namespace dw::layouter
