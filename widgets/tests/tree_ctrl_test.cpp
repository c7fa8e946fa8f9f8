// The tree control with real windows, and its paging rules.
#include "widgets/controls/tree_ctrl.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "widgets/tests/gui_harness.h"

// Page breaking and tree measuring are checked first as plain functions on rectangles and depth
// lists, then through a CTreeCtrlX in a shown frame. The window tests build small branches under a
// root that is left out of the measured size, and find items again by the number stored with them.
// That number matters after a move, since the moved branch consists of new items and the old ids
// are dead. For printing, MakePaging has to run before DrawTreeCtrl, which draws one of the pages
// it made.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::RectL;
using dw::test::Pump;

TEST(WidgetsTreePaging, PagesFollowWidthAndHeight) {
  // Five rows 20 high; the fourth is indented deep to the right.
  const std::vector<RectL> rows{{0, 0, 50, 20}, {20, 20, 70, 40}, {40, 40, 90, 60}, {300, 60, 380, 80}, {20, 80, 60, 100}};
  // Rectangles are left, top, right, bottom. The fourth row ends at 380, past the width of 200, so
  // it opens page two; measured from its left edge 300 it ends at 80 and fits.
  const auto pages = dw::MakeTreePages(rows, 200, 1000);
  ASSERT_EQ(2u, pages.size());
  EXPECT_EQ(0, pages[0].firstItem);
  EXPECT_EQ(3, pages[0].itemCount);
  EXPECT_EQ(3, pages[1].firstItem);  // starts at the deep item, whose left is the new origin
  EXPECT_EQ(2, pages[1].itemCount);

  // With height 45 two rows fit (40), a third would reach 60, so pages start at items 0, 2 and 4.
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
  // The list holds item depths in display order. An item is a leaf when the next one is not
  // deeper: here the two at depth 2, the second at depth 1 and the last, which makes a width of 4.
  const auto deep = dw::MeasureTree({0, 1, 2, 2, 1, 0});
  EXPECT_EQ(4, deep.width);
  EXPECT_EQ(2, deep.depth);
}

class WidgetsTree : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(400, 400));
    m_tree = new CTreeCtrlX(m_frame, 2024);
    m_root = m_tree->AddRoot("hidden");
    m_frame->Show();
    Pump();
  }
  void TearDown() override {
    m_frame->Destroy();
    Pump();
  }
  wxTreeItemId Add(const wxTreeItemId& parent, const wchar_t* text, uintptr_t value) {
    // The 1 is the selected image and the 0 the normal one, as the image checks after the move
    // confirm.
    return m_tree->AddItem(parent, text, wxTreeItemId(), 1, 0, value);
  }
  wxFrame* m_frame = nullptr;
  CTreeCtrlX* m_tree = nullptr;
  wxTreeItemId m_root;
};

TEST_F(WidgetsTree, SearchMoveAndMeasure) {
  const wxTreeItemId net = Add(m_root, L"ネットワーク", 1);
  const wxTreeItemId route = Add(net, L"路線A", 7);
  const wxTreeItemId span = Add(route, L"スパン1", 9);
  Add(span, L"人孔", 11);
  const wxTreeItemId other = Add(m_root, L"縦断", 7);  // the value again, later in depth-first order
  const wxTreeItemId target = Add(m_root, L"保管", 3);

  EXPECT_EQ(route, m_tree->FindItemData(7));
  // The search includes its starting item: nothing after this one holds 7, yet it is found.
  EXPECT_EQ(other, m_tree->FindItemData(7, other));
  EXPECT_FALSE(m_tree->FindItemData(42).IsOk());
  EXPECT_TRUE(m_tree->IsChildNode(span, route));
  EXPECT_TRUE(m_tree->IsDescendantNode(span, net));
  // An item counts as its own descendant, while an invalid ancestor id gives false.
  EXPECT_TRUE(m_tree->IsDescendantNode(net, net));
  EXPECT_FALSE(m_tree->IsDescendantNode(net, span));
  EXPECT_FALSE(m_tree->IsDescendantNode(net, wxTreeItemId()));

  const dw::TreeExtent size = m_tree->GetSize();
  EXPECT_EQ(3, size.width);  // the leaf under the span, "縦断", "保管"
  EXPECT_EQ(3, size.depth);

  // Moving a branch three levels deep: texts, images and numbers come along, the source goes.
  const wxTreeItemId moved = m_tree->TransferItem(route, target, true);
  ASSERT_TRUE(moved.IsOk());
  EXPECT_TRUE(m_tree->IsExpanded(target));
  EXPECT_EQ(L"路線A", m_tree->GetItemText(moved));
  EXPECT_EQ(7u, m_tree->GetItemValue(moved));
  EXPECT_EQ(1, m_tree->GetItemImage(moved, wxTreeItemIcon_Selected));
  EXPECT_EQ(0, m_tree->GetItemImage(moved, wxTreeItemIcon_Normal));
  const wxTreeItemId leaf = m_tree->FindItemData(11);
  ASSERT_TRUE(leaf.IsOk());
  EXPECT_TRUE(m_tree->IsDescendantNode(leaf, target));
  EXPECT_FALSE(m_tree->ItemHasChildren(net));
  // The moved branch holds 7 as well, but it now lies under the last top-level item, so
  // depth-first order reaches this one first.
  EXPECT_EQ(other, m_tree->FindItemData(7));  // the source branch is gone

  // Copying a branch into itself would never end: refused.
  EXPECT_FALSE(m_tree->TransferItem(target, moved, false).IsOk());
}

TEST_F(WidgetsTree, RenamingRules) {
  const wxTreeItemId item = Add(m_root, L"人孔 MH-1", 5);
  m_tree->SelectItem(item);
  m_tree->SetFocusedItem(item);
  m_tree->SetFocus();

  wxKeyEvent seven(wxEVT_KEY_DOWN);
  seven.m_keyCode = WXK_NUMPAD7;
  seven.SetEventObject(m_tree);
  m_tree->GetEventHandler()->ProcessEvent(seven);
  Pump();
  wxTextCtrl* edit = m_tree->GetEditControl();
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ("7", edit->GetValue());
  // True discards the edit, so the typed 7 never becomes the item's text.
  m_tree->EndEditLabel(item, true);
  Pump();

  // These events are built by hand with no editor behind them: the handler just allows or vetoes
  // the name, which is why the item still reads MH-1 after MH-2 was allowed.
  wxTreeEvent empty(wxEVT_TREE_END_LABEL_EDIT, m_tree, item);
  empty.SetLabel(wxEmptyString);
  m_tree->GetEventHandler()->ProcessEvent(empty);
  EXPECT_FALSE(empty.IsAllowed());  // an empty name keeps the old text
  wxTreeEvent named(wxEVT_TREE_END_LABEL_EDIT, m_tree, item);
  named.SetLabel("MH-2");
  m_tree->GetEventHandler()->ProcessEvent(named);
  EXPECT_TRUE(named.IsAllowed());
  EXPECT_EQ(L"人孔 MH-1", m_tree->GetItemText(item));

  // Text longer than 127 characters is cut when the item is added.
  EXPECT_EQ(127u, m_tree->GetItemText(m_tree->AddItem(m_root, std::wstring(200, L'x'), wxTreeItemId(), 0, 0, 0)).size());
}

TEST_F(WidgetsTree, PrintingCoversTheExpandedItems) {
  const wxTreeItemId a = Add(m_root, L"A", 1);
  for (int i = 0; i < 30; ++i) Add(a, L"child", 100 + i);
  const wxTreeItemId b = Add(m_root, L"B", 2);
  Add(b, L"hidden child", 3);
  // Expanding comes after the children are added, since an item without children has nothing to
  // open.
  m_tree->Expand(a);
  const int32_t rows = 32;  // A, its 30 children, B (B's child is collapsed)
  const int32_t pages = m_tree->MakePaging(1000, (m_tree->GetCharHeight() + 4) * 10);
  // Ten rows fit a page, so 32 rows round up to (32 + 9) / 10 = 4 pages.
  EXPECT_EQ((rows + 9) / 10, pages);
  int32_t total = 0;
  for (const auto& p : m_tree->GetPages()) total += p.itemCount;
  EXPECT_EQ(rows, total);
  // The bitmap is declared before the memory DC so that it outlives the DC it is selected into.
  wxBitmap bitmap(600, 600);
  wxMemoryDC dc(bitmap);
  for (int32_t page = 1; page <= pages; ++page) {
    m_tree->DrawTreeCtrl(dc, page);
    // Page numbers start at 1, and the flag stays 1 until the last page has been drawn.
    EXPECT_EQ(page < pages ? 1 : 0, m_tree->GetContinuePrinting());
  }
}

}  // namespace
