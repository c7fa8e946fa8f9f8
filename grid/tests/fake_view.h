#pragma once
// A headless view of the grid control: a fixed cell area that counts what it was asked to show.
#include <string>
#include <vector>

#include "grid/model/ug_ctrl.h"

namespace dw::test {

class FakeUGView : public IUGView {
 public:
  int visibleRows = 10;
  int areaWidth = 400;
  int refreshes = 0;
  bool editorShown = false;
  std::wstring editorText;
  std::vector<std::wstring> dropList;  // the entries of the list opened last
  int dropListCurrent = -1;
  std::wstring findTitle;
  std::wstring message;
  int mouseReleases = 0;
  int VisibleRows() const override { return visibleRows; }
  int CellAreaWidth() const override { return areaWidth; }
  void Refresh() override { ++refreshes; }
  void RefreshCells(int, long, int, long) override { ++refreshes; }
  void ShowEditor(int, long, const std::wstring& text) override {
    editorShown = true;
    editorText = text;
  }
  void HideEditor() override { editorShown = false; }
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
  bool ShowDropList(int, long, const std::vector<std::wstring>& entries, int current) override {
    dropList = entries;
    dropListCurrent = current;
    return true;
  }
  bool ShowFindDialog(const std::wstring& title, int) override {
    findTitle = title;
    return true;
  }
  void ShowMessage(const std::wstring& text) override { message = text; }
  void EndMouseCapture() override { ++mouseReleases; }
};

// The contract suite's host for the fake.
struct FakeUGHost {
  FakeUGView view;
  std::wstring& message = view.message;
  void Attach(CUGCtrl& grid) { grid.AttachView(&view); }
  void Pump() {}
};

}  // namespace dw::test
