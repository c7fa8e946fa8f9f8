// The editing grid's column-options command: the dialog on a copy of its columns, edits dropped.
#include <wx/window.h>

#include <cstddef>

#include "layouter/windows/dlg_opt_grid.h"
#include "layouter/windows/dwlayouter_grid.h"
#include "layouter/windows/xrc_column_ui.h"

namespace dw::layouter {

void CDwlayouterGrid::OnGridOptions(wxWindow* parent) {
  XRCColumnUIList columns;
  for (size_t i = 0; i < m_columns.size(); ++i) {
    const int col = static_cast<int>(i);
    columns.emplace_back(m_columns[i], col < GetNumberCols() ? GetColWidth(col) : 0);
  }
  CDlgOptGrid dialog(columns, 4, true, false, parent);
  dialog.ShowModal();
  // What the dialog holds is discarded with it: the grid keeps its columns as they are.
}

}  // namespace dw::layouter
