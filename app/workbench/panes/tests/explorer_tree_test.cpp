// The explorer's tree over the in-memory control: kinds, the id index against deletions and
// the pre-order answer, the expanded ids.
#include <gtest/gtest.h>

#include "app/workbench/panes/explorer_tree.h"

namespace dw::panes {
namespace {

TEST(ExplorerTree, FindItemByIdKeepsPreOrderAndForgetsDeletedItems) {
  CMemoryTreeControl control;
  CProjectExplorerTree tree(control);
  EXPECT_EQ(tree.FindItemById(5), kNoItem);  // empty tree
  const TreeItem root = control.InsertItem(kNoItem, kInsertLast, L"P", 0);
  tree.SetItemObject(root, 1, 0);
  const TreeItem a = control.InsertItem(root, kInsertLast, L"a", 0);
  const TreeItem b = control.InsertItem(root, kInsertLast, L"b", 0);
  const TreeItem a1 = control.InsertItem(a, kInsertLast, L"a1", 0);
  const TreeItem b1 = control.InsertItem(b, kInsertLast, L"b1", 0);
  tree.SetItemObject(b1, 7, 2);  // inserted into the index first
  tree.SetItemObject(a1, 7, 2);  // but first in pre-order
  tree.SetItemObject(a, 3, 3);
  tree.SetItemObject(b, 4, 3);
  EXPECT_EQ(tree.FindItemById(7), a1);
  EXPECT_EQ(tree.FindItemById(7, b), b1);          // from b: a's branch lies before it
  EXPECT_EQ(tree.FindItemById(3, b), kNoItem);
  EXPECT_EQ(tree.FindItemById(7, a1), a1);
  EXPECT_EQ(tree.GetItemKind(a1), 2);
  const TreeItem bare = control.InsertItem(root, kInsertLast, L"bare", 0);
  EXPECT_EQ(tree.GetItemKind(bare), -1);

  control.DeleteItem(a);  // a and a1 go: the index must not name them
  EXPECT_EQ(tree.FindItemById(7), b1);
  EXPECT_EQ(tree.FindItemById(3), kNoItem);
  EXPECT_EQ(tree.GetItemKind(a1), -1);
  control.DeleteAllItems();
  EXPECT_EQ(tree.FindItemById(7), kNoItem);
}

TEST(ExplorerTree, ExpandedIdsFollowThePersonOnly) {
  CMemoryTreeControl control;
  CProjectExplorerTree tree(control);
  const TreeItem root = control.InsertItem(kNoItem, kInsertLast, L"P", 0);
  const TreeItem web = control.InsertItem(root, kInsertLast, L"W", 0);
  control.InsertItem(web, kInsertLast, L"R", 0);
  control.InsertItem(root, kInsertLast, L"zero", 0);
  tree.SetItemObject(web, 12, 4);
  control.UserExpand(root, true);  // data 0: not remembered
  EXPECT_TRUE(tree.ExpandedIds().empty());
  control.UserExpand(web, true);
  control.UserExpand(web, true);
  EXPECT_EQ(tree.ExpandedIds().size(), 1u);
  EXPECT_TRUE(tree.IsExpandedId(12));
  control.Expand(web);  // the program's own expansion is not the person's
  control.UserExpand(web, false);
  EXPECT_FALSE(tree.IsExpandedId(12));
  control.DeleteAllItems();  // the list survives a clearing
  EXPECT_FALSE(tree.IsExpandedId(12));
}

}  // namespace
}  // namespace dw::panes
