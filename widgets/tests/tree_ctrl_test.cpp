// The tree control with real windows, and its paging rules.
#include "widgets/controls/tree_ctrl.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::RectL;
using dw::test::Pump;

TEST(WidgetsTreePaging, PagesFollowWidthAndHeight) {
  // Five rows 20 high; the fourth is indented deep to the right.
  const std::vector<RectL> rows{{0, 0, 50, 20}, {20, 20, 70, 40}, {40, 40, 90, 60}, {300, 60, 380, 80}, {20, 80, 60, 100}};
  const auto pages = dw::MakeTreePages(rows, 200, 1000);
  ASSERT_EQ(2u, pages.size());
  EXPECT_EQ(0, pages[0].firstItem);
  EXPECT_EQ(3, pages[0].itemCount);
  EXPECT_EQ(3, pages[1].firstItem);  // starts at the deep item, whose left is the new origin
  EXPECT_EQ(2, pages[1].itemCount);

  const auto tall = dw::MakeTreePages(rows, 1000, 45);
  ASSERT_EQ(3u, tall.size());
  EXPECT_EQ((std::vector<int32_t>{0, 2, 4}), (std::vector<int32_t>{tall[0].firstItem, tall[1].firstItem, tall[2].firstItem}));

  // An item past both limits at once makes no empty page.
  const auto both = dw::MakeTreePages({{0, 0, 10, 10}, {500, 500, 600, 520}}, 100, 100);
  ASSERT_EQ(2u, both.size());
  EXPECT_EQ(1, both[1].itemCount);
  EXPECT_TRUE(dw::MakeTreePages({}, 100, 100).empty());
}

TEST(WidgetsTreePaging, Extent) {
  EXPECT_EQ(0, dw::MeasureTree({}).width);
  const auto leaves = dw::MeasureTree({0, 1, 1});
  EXPECT_EQ(2, leaves.width);
  EXPECT_EQ(1, leaves.depth);
  const auto deep = dw::MeasureTree({0, 1, 2, 2, 1, 0});
  EXPECT_EQ(4, deep.width);
  EXPECT_EQ(2, deep.depth);
}

class WidgetsTree : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(400, 400));
    tree_ = new CTreeCtrlX(frame_, 2024);
    root_ = tree_->AddRoot("hidden");
    frame_->Show();
    Pump();
  }
  void TearDown() override {
    frame_->Destroy();
    Pump();
  }
  wxTreeItemId Add(const wxTreeItemId& parent, const wchar_t* text, uintptr_t value) {
    return tree_->AddItem(parent, text, wxTreeItemId(), 1, 0, value);
  }
  wxFrame* frame_ = nullptr;
  CTreeCtrlX* tree_ = nullptr;
  wxTreeItemId root_;
};

TEST_F(WidgetsTree, SearchMoveAndMeasure) {
  const wxTreeItemId net = Add(root_, L"ネットワーク", 1);
  const wxTreeItemId route = Add(net, L"路線A", 7);
  const wxTreeItemId span = Add(route, L"スパン1", 9);
  Add(span, L"人孔", 11);
  const wxTreeItemId other = Add(root_, L"縦断", 7);  // the value again, later in depth-first order
  const wxTreeItemId target = Add(root_, L"保管", 3);

  EXPECT_EQ(route, tree_->FindItemData(7));
  EXPECT_EQ(other, tree_->FindItemData(7, other));
  EXPECT_FALSE(tree_->FindItemData(42).IsOk());
  EXPECT_TRUE(tree_->IsChildNode(span, route));
  EXPECT_TRUE(tree_->IsDescendantNode(span, net));
  EXPECT_TRUE(tree_->IsDescendantNode(net, net));
  EXPECT_FALSE(tree_->IsDescendantNode(net, span));
  EXPECT_FALSE(tree_->IsDescendantNode(net, wxTreeItemId()));

  const dw::TreeExtent size = tree_->GetSize();
  EXPECT_EQ(3, size.width);  // the leaf under the span, "縦断", "保管"
  EXPECT_EQ(3, size.depth);

  // Moving a branch three levels deep: texts, images and numbers come along, the source goes.
  const wxTreeItemId moved = tree_->TransferItem(route, target, true);
  ASSERT_TRUE(moved.IsOk());
  EXPECT_TRUE(tree_->IsExpanded(target));
  EXPECT_EQ(L"路線A", tree_->GetItemText(moved));
  EXPECT_EQ(7u, tree_->GetItemValue(moved));
  EXPECT_EQ(1, tree_->GetItemImage(moved, wxTreeItemIcon_Selected));
  EXPECT_EQ(0, tree_->GetItemImage(moved, wxTreeItemIcon_Normal));
  const wxTreeItemId leaf = tree_->FindItemData(11);
  ASSERT_TRUE(leaf.IsOk());
  EXPECT_TRUE(tree_->IsDescendantNode(leaf, target));
  EXPECT_FALSE(tree_->ItemHasChildren(net));
  EXPECT_EQ(other, tree_->FindItemData(7));  // the source branch is gone

  // Copying a branch into itself would never end: refused.
  EXPECT_FALSE(tree_->TransferItem(target, moved, false).IsOk());
}

TEST_F(WidgetsTree, RenamingRules) {
  const wxTreeItemId item = Add(root_, L"人孔 MH-1", 5);
  tree_->SelectItem(item);
  tree_->SetFocusedItem(item);
  tree_->SetFocus();

  wxKeyEvent seven(wxEVT_KEY_DOWN);
  seven.m_keyCode = WXK_NUMPAD7;
  seven.SetEventObject(tree_);
  tree_->GetEventHandler()->ProcessEvent(seven);
  Pump();
  wxTextCtrl* edit = tree_->GetEditControl();
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ("7", edit->GetValue());
  tree_->EndEditLabel(item, true);
  Pump();

  wxTreeEvent empty(wxEVT_TREE_END_LABEL_EDIT, tree_, item);
  empty.SetLabel(wxEmptyString);
  tree_->GetEventHandler()->ProcessEvent(empty);
  EXPECT_FALSE(empty.IsAllowed());  // an empty name keeps the old text
  wxTreeEvent named(wxEVT_TREE_END_LABEL_EDIT, tree_, item);
  named.SetLabel("MH-2");
  tree_->GetEventHandler()->ProcessEvent(named);
  EXPECT_TRUE(named.IsAllowed());
  EXPECT_EQ(L"人孔 MH-1", tree_->GetItemText(item));

  EXPECT_EQ(127u, tree_->GetItemText(tree_->AddItem(root_, std::wstring(200, L'x'), wxTreeItemId(), 0, 0, 0)).size());
}

TEST_F(WidgetsTree, PrintingCoversTheExpandedItems) {
  const wxTreeItemId a = Add(root_, L"A", 1);
  for (int i = 0; i < 30; ++i) Add(a, L"child", 100 + i);
  const wxTreeItemId b = Add(root_, L"B", 2);
  Add(b, L"hidden child", 3);
  tree_->Expand(a);
  const int32_t rows = 32;  // A, its 30 children, B (B's child is collapsed)
  const int32_t pages = tree_->MakePaging(1000, (tree_->GetCharHeight() + 4) * 10);
  EXPECT_EQ((rows + 9) / 10, pages);
  int32_t total = 0;
  for (const auto& p : tree_->GetPages()) total += p.itemCount;
  EXPECT_EQ(rows, total);
  wxBitmap bitmap(600, 600);
  wxMemoryDC dc(bitmap);
  for (int32_t page = 1; page <= pages; ++page) {
    tree_->DrawTreeCtrl(dc, page);
    EXPECT_EQ(page < pages ? 1 : 0, tree_->GetContinuePrinting());
  }
}

}  // namespace
