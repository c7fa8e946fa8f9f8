#pragma once
// The view's commands over a headless grid, with a scripted pipe-class dialog: the grid is made
// again whenever the view asks (as after a new document).
#include <functional>
#include <memory>
#include <string>

#include "conduit/model/conduit_view.h"
#include "conduit/model/my_cug.h"
#include "conduit/tests/conduit_fixture.h"
#include "grid/ug_clipboard.h"

namespace dw::conduit::test {

class ViewCugView : public IUGView {
 public:
  int VisibleRows() const override { return 20; }
  int CellAreaWidth() const override { return 800; }
  void Refresh() override {}
  void RefreshCells(int, long, int, long) override {}
  void ShowEditor(int, long, const std::wstring&) override {}
  void HideEditor() override {}
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
};

struct ViewCommandsTest : ConduitDocTest {
  CUGFakeClipboard clipboard;
  ViewCugView window;
  std::unique_ptr<CMyCug> grid;
  std::unique_ptr<CDwconduitView> view;
  int gridsMade = 0;
  // What the scripted class dialog does: the keyword it types and its answer.
  std::wstring dialogKeyword = L"N";
  int dialogAnswer = 1;
  std::function<void(CQcSection&)> dialogEdit;
  int dialogsShown = 0;

  void MakeGrid() {
    view->SetGrid(nullptr);
    grid = std::make_unique<CMyCug>(doc.get());
    grid->SetClipboard(&clipboard);
    grid->AttachView(&window);
    view->SetGrid(grid.get());
    ++gridsMade;
  }
  void Show() {
    view = std::make_unique<CDwconduitView>(doc.get());
    view->SetRebuildGrid([this] { MakeGrid(); });
    view->SetSectDialog([this](CQcSection& section, bool) {
      ++dialogsShown;
      section.SetSekeyword(dialogKeyword);
      if (dialogEdit) dialogEdit(section);
      return dialogAnswer;
    });
    MakeGrid();
  }
  void TearDown() override {
    view.reset();
    grid.reset();
    ConduitDocTest::TearDown();
  }
  size_t ClassCount() {
    IdList ids;
    doc->GetSortedSectionIds(ids);
    return ids.size();
  }
};

}  // namespace dw::conduit::test
