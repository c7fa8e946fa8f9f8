#pragma once
// CDlgPen: the modal "Pen settings" dialog of command 32826 (template 906, toolbar 122): the pen
// grid in one of three views. OK saves the tree into the pen list and stores the view as the
// dialog data "view mode", so the next opening starts in it; Cancel keeps the view stored before.
#include <vector>

#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_grid.h"
#include "layouter/windows/grid_pen.h"

namespace dw::layouter {

constexpr int32_t ID_PEN_VIEW_SIMPLE = 32878;
constexpr int32_t ID_PEN_VIEW_NORMAL = 32879;
constexpr int32_t ID_PEN_VIEW_DETAIL = 32880;

class CDlgPen : public CDlgTBGrid {
 public:
  CDlgPen(std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, wxWindow* parent = nullptr);

  CGridPen* GetGrid() const { return m_grid; }
  bool IsEdited() const { return m_edited; }
  void OnOK() override;
  void OnCancel() override;
  void OnViewMode(CDispPen::VIEWMODE mode);

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<CHxDrawpendat>& m_pens;
  CAttributeMap m_defaults;
  CGridPen* m_grid = nullptr;
  bool m_edited = false;
};

// Makes command 32826 open the pen dialog.
void RegisterPenDialog();

}  // namespace dw::layouter
