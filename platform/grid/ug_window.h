#pragma once
// The grid control's window: a wxGrid whose table answers every cell on request from the
// control's model (no attribute is kept per cell), with tabs for the sheets below it. Keys,
// characters and clicks go to the control's rules; the control's changes come back through
// IUGView.
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include <map>
#include <string>
#include <utility>

#include "platform/grid/model/ug_ctrl.h"

namespace dw {

class CUGGridTable;

class CUGWindow : public wxPanel, public IUGView {
 public:
  // Creates the window in the parent and attaches it to the control, which runs its setup.
  CUGWindow(wxWindow* parent, wxWindowID id, CUGCtrl& ctrl);
  ~CUGWindow() override;

  wxGrid* GetGrid() const { return m_grid; }
  CUGCtrl& GetCtrl() const { return m_ctrl; }

  // IUGView
  int VisibleRows() const override;
  int CellAreaWidth() const override;
  void Refresh() override;
  void RefreshCells(int col1, long row1, int col2, long row2) override;
  void ShowEditor(int col, long row, const std::wstring& text) override;
  void HideEditor() override;
  void ScrollToRow(long topRow) override;
  void TabsChanged() override;

  // The cell as the window shows it, through a small cache that a change empties: the cells
  // asked of the control are the ones drawn, once each.
  const CUGCell& ViewCell(int col, long row);

 private:
  void SyncShape();
  void OnSelectCell(wxGridEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnCellClick(wxGridEvent& event);
  void OnCellDClick(wxGridEvent& event);
  void OnLabelClick(wxGridEvent& event);
  void OnLabelDClick(wxGridEvent& event);
  void OnColSize(wxGridSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnTabChanged(wxBookCtrlEvent& event);
  void OnEditorHidden(wxGridEvent& event);

  CUGCtrl& m_ctrl;
  wxGrid* m_grid = nullptr;
  wxNotebook* m_tabs = nullptr;
  CUGGridTable* m_table = nullptr;
  std::map<std::pair<int, long>, CUGCell> m_cache;
  bool m_syncing = false;
  bool m_closingEditor = false;
};

}  // namespace dw
