// The cell editor of the grid's window as it moves between the panes of locked and free
// columns: every key of a value, typed key by key or as one burst, reaches it in every edit,
// whichever pane the edit before it stood in. (The editor moved into another pane was kept off
// the screen until the toolkit's next idle pass; the grid then kept the keyboard, which closed
// each edit after one key.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

namespace {

struct PaneTypingGrid : dw::CUGCtrl {
  std::vector<std::wstring> finished;
  void OnCharDown(wchar_t* key, bool) override {
    if (*key >= L' ') StartEdit(*key);
  }
  int OnEditFinish(int, long, dw::CGridEdit*, const std::wstring& text, bool cancelled) override {
    if (!cancelled) finished.push_back(text);
    return true;
  }
};

TEST(UGEditorPanes, EveryKeyOfEachEditReachesTheEditorInEitherPane) {
  PaneTypingGrid grid;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(640, 480));
  auto* window = new dw::CUGWindow(frame, wxID_ANY, grid);
  window->SetMessageSink([](const std::wstring&) {});
  frame->Show();
  dw::test::Pump();
  grid.SetNumberCols(4);
  grid.SetNumberRows(4);
  grid.LockColumns(1);
  dw::test::Pump(100);
  window->GetGrid()->SetFocus();
  dw::test::Pump();

  // The locked column, a free one, the locked one again, two free ones in a row.
  struct Edit {
    int col;
    long row;
    const char* typed;
  };
  const Edit edits[] = {{0, 0, "abc"}, {2, 1, "0.95"}, {0, 2, "PQR"}, {2, 2, "1.35"}, {3, 3, "HP320"}};
  const std::vector<std::wstring> expected = {L"abc", L"0.95", L"PQR", L"1.35", L"HP320"};
  wxUIActionSimulator sim;
  // Key by key with the program's events handled between them (a person typing), then each
  // value as one burst (keys that arrive before the editor is shown).
  for (const bool burst : {false, true}) {
    SCOPED_TRACE(burst ? "burst" : "key by key");
    grid.finished.clear();
    for (const Edit& e : edits) {
      ASSERT_EQ(grid.GotoCell(e.col, e.row), dw::UG_SUCCESS);
      dw::test::Pump();
      if (burst) {
        sim.Text(e.typed);
      } else {
        for (const char* c = e.typed; *c; ++c) {
          sim.Text(std::string(1, *c).c_str());
          dw::test::Pump(40);
        }
      }
      sim.Char(WXK_RETURN);
      dw::test::Pump(150);
    }
    EXPECT_EQ(grid.finished, expected);
    EXPECT_FALSE(grid.IsEditing());
  }
  frame->Destroy();
  dw::test::Pump();
}

}  // namespace
