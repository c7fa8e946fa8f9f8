#pragma once
// A grid view that shows nothing: the grid benchmarks run their operations as they run behind
// a window.
#include <string>

#include "grid/model/ug_ctrl.h"

namespace dw::bench {

class NullGridView : public dw::IUGView {
 public:
  int VisibleRows() const override { return 30; }
  int CellAreaWidth() const override { return 1000; }
  void Refresh() override {}
  void RefreshCells(int, long, int, long) override {}
  void ShowEditor(int, long, const std::wstring&) override {}
  void HideEditor() override {}
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
};

}  // namespace dw::bench
