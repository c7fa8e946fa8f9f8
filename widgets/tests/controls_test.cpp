// The coloured controls, the locked splitter, the sizing bars and the dockable pane with real
// windows.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "widgets/controls/color_controls.h"
#include "widgets/controls/panes.h"
#include "widgets/controls/tree_ctrl.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

class ScriptedColorList : public CColorListCtrl {
 public:
  using CColorListCtrl::CColorListCtrl;
  std::optional<dw::COLORREF> answer;

 protected:
  std::optional<dw::COLORREF> ChooseColor(dw::COLORREF) override { return answer; }
};

class WidgetsControls : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(600, 500));
    m_frame->Show();
    Pump();
  }
  void TearDown() override {
    m_frame->Destroy();
    Pump();
  }
  wxFrame* m_frame = nullptr;
};

TEST_F(WidgetsControls, ColorListTellsTheParentOfANewColourOnly) {
  auto* list = new ScriptedColorList(m_frame, 1401, wxPoint(0, 0), wxSize(400, 300));
  list->AppendColumn("name", wxLIST_FORMAT_LEFT, 120);
  list->AppendColumn("colour", wxLIST_FORMAT_LEFT, 120);
  list->InsertItem(0, "pipe");
  list->InsertItem(1, "manhole");
  list->SetColorColumn(1);
  list->SetBkColorMode(dw::BKCOLOR_ROWS);
  list->SetColumnColor(1, 0x0000FF);
  Pump(100);

  std::vector<CColorListEvent> notices;
  m_frame->Bind(DW_EVT_COLORLIST_CHANGED, [&](CColorListEvent& e) { notices.push_back(e); });
  wxRect cell;
  ASSERT_TRUE(list->GetSubItemRect(1, 1, cell));
  const wxPoint inCell = cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2);

  list->answer = 0x0000FF;  // the same colour: no notice
  list->ClickAt(inCell);
  EXPECT_TRUE(notices.empty());
  list->answer = 0x00FF00;
  list->ClickAt(inCell);
  ASSERT_EQ(1u, notices.size());
  EXPECT_EQ(1401, notices[0].GetId());
  EXPECT_EQ(1, notices[0].item);
  EXPECT_EQ(1, notices[0].subItem);
  EXPECT_EQ(0x00FF00u, notices[0].newColor);
  EXPECT_EQ(0x0000FFu, notices[0].oldColor);
  EXPECT_EQ(inCell, notices[0].actionPoint);
  EXPECT_EQ(0x00FF00u, list->GetColumnColor(1));
  list->answer.reset();  // cancelled
  list->ClickAt(inCell);
  EXPECT_EQ(1u, notices.size());
}

TEST_F(WidgetsControls, SmallColouredControls) {
  auto* box = new XRCGroupBox(m_frame, wxID_ANY, wxPoint(10, 10), wxSize(200, 100));
  EXPECT_EQ(box->GetFontHeight() * 2, box->GetTitleBandHeight());
  box->SetMaxTitleHeight(box->GetFontHeight());
  EXPECT_EQ(box->GetFontHeight(), box->GetTitleBandHeight());
  EXPECT_EQ(L"XRCGroupBox", box->GetTitle());

  auto* combo = new CColorComboBox(m_frame, wxID_ANY, wxPoint(10, 120));
  EXPECT_EQ(0, combo->AddColor(L"赤", dw::RGB(255, 0, 0)));
  EXPECT_EQ(1, combo->AddColor(L"Blue", dw::RGB(0, 0, 255)));
  dw::COLORREF c = 0;
  EXPECT_FALSE(combo->GetSelectColor(c));
  combo->SetSelectColorname(L"blue");  // letter case counts: nothing chosen
  EXPECT_FALSE(combo->GetSelectColor(c));
  combo->SetSelectColor(dw::RGB(0, 0, 255));
  ASSERT_TRUE(combo->GetSelectColor(c));
  EXPECT_EQ(dw::RGB(0, 0, 255), c);
  std::wstring name;
  ASSERT_TRUE(combo->GetSelectColorname(name));
  EXPECT_EQ(L"Blue", name);

  auto* label = new CColorStatic(m_frame, wxID_ANY, "label", dw::RGB(1, 2, 3), dw::RGB(4, 5, 6));
  label->SetFontpointsize(14);
  label->SetFontWeight(700);
  EXPECT_EQ(14, label->GetFont().GetPointSize());
  EXPECT_EQ(wxFONTWEIGHT_BOLD, label->GetFont().GetWeight());
  EXPECT_EQ(dw::ToWxColour(dw::RGB(1, 2, 3)), label->GetForegroundColour());

  auto* button = new CFlatButton(m_frame, wxID_ANY, "flat", wxPoint(10, 200));
  button->SetCustumColorFace(0x123456);
  EXPECT_EQ(0x123456u, button->GetColorFace());
  button->SetCustumColorFace(-1);
  EXPECT_NE(0x123456u, button->GetColorFace());
  int clicks = 0;
  button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
  wxMouseEvent enter(wxEVT_ENTER_WINDOW);
  button->GetEventHandler()->ProcessEvent(enter);
  EXPECT_TRUE(button->IsHover());
  wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
  button->GetEventHandler()->ProcessEvent(leave);
  EXPECT_FALSE(button->IsHover());
  dw::test::Click(button);
  EXPECT_EQ(1, clicks);
  Pump();
}

TEST_F(WidgetsControls, LockedSplitterIgnoresDrags) {
  auto* splitter = new CLockSplitterWnd(m_frame);
  splitter->SetSize(0, 0, 500, 400);
  splitter->SplitVertically(new wxPanel(splitter), new wxPanel(splitter), 200);
  Pump();
  EXPECT_EQ(1, splitter->GetLock());
  wxSplitterEvent changing(wxEVT_SPLITTER_SASH_POS_CHANGING, splitter);
  changing.SetSashPosition(300);
  splitter->GetEventHandler()->ProcessEvent(changing);
  EXPECT_FALSE(changing.IsAllowed());
  splitter->ToggleLock();
  EXPECT_EQ(0, splitter->GetLock());
  wxSplitterEvent again(wxEVT_SPLITTER_SASH_POS_CHANGING, splitter);
  splitter->GetEventHandler()->ProcessEvent(again);
  EXPECT_TRUE(again.IsAllowed());
  splitter->ToggleLock();
  EXPECT_EQ(1, splitter->GetLock());
}

TEST_F(WidgetsControls, TopBarGrowsByItsDraggedEdge) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* bar = new COutputBar(m_frame, 5950, dw::DockSide::Top, wxSize(600, 100));
  column->Add(bar, 0, wxEXPAND);
  column->Add(new wxPanel(m_frame), 1, wxEXPAND);
  m_frame->SetSizer(column);
  m_frame->Layout();
  Pump(100);
  ASSERT_EQ(100, bar->GetBarExtent());
  EXPECT_TRUE(bar->IsHorzDocked());
  EXPECT_EQ(bar->GetClientSize().y - CResizeBar::kEdgeWidth, bar->GetEdgeRect().y);
  bar->TrackEdge(0, 50);
  EXPECT_EQ(150, bar->GetBarExtent());
  bar->TrackEdge(0, -1000);
  EXPECT_EQ(32, bar->GetBarExtent());
  EXPECT_NE(nullptr, bar->GetListBox());
  EXPECT_EQ(COutputBar::IDC_LIST, bar->GetListBox()->GetId());
  ASSERT_NE(nullptr, bar->GetCloseButton());
  EXPECT_TRUE(bar->GetCloseButton()->IsShown());
  dw::test::Click(bar->GetCloseButton());
  EXPECT_FALSE(bar->IsShown());

  auto* treeBar = new CTreeBar(m_frame, 5951, dw::DockSide::Left);
  EXPECT_EQ(CTreeBar::IDC_TREE, treeBar->GetTreeCtrl()->GetId());
  EXPECT_TRUE(treeBar->IsVertDocked());
}

TEST_F(WidgetsControls, FloatingPaneOffScreenComesBack) {
  wxAuiManager manager(m_frame);
  auto* pane = new CXRDockablePane(m_frame);
  manager.AddPane(pane, wxAuiPaneInfo().Name("network").Float().FloatingPosition(100, 100).FloatingSize(200, 150));
  manager.Update();
  Pump(100);
  wxAuiPaneInfo& info = manager.GetPane(pane);
  ASSERT_TRUE(info.IsFloating());
  ASSERT_NE(nullptr, info.frame);
  pane->ShowPane(false, false, false);
  info.frame->SetPosition(wxPoint(5000, 5000));  // where a monitor used to be
  Pump(100);
  pane->ShowPane(true, false, true);
  Pump(100);
  const wxRect r = manager.GetPane(pane).frame->GetScreenRect();
  EXPECT_LT(r.x, 1280);
  EXPECT_LT(r.y, 1024);
  manager.UnInit();
}

}  // namespace
