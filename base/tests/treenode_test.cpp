// Tree nodes and parentage links.
#include <gtest/gtest.h>

#include <memory>

#include "base/app/tree_node.h"

namespace {

// The child is declared outside the inner block so that it outlives the parent. It is listed twice
// on purpose: a parent that deleted its children would free it twice, and the read of 7 at the end
// would touch freed memory.
TEST(TreeNode, DestroyingANodeLeavesItsChildren) {
  auto child = std::make_unique<CTreeData>();
  child->m_data = 7;
  {
    auto parent = std::unique_ptr<dw::CObject>(dw::CRuntimeClass::CreateObject("CTreeData"));
    ASSERT_NE(nullptr, parent);
    auto* node = static_cast<CTreeData*>(parent.get());
    EXPECT_EQ(0u, node->m_data);
    node->m_children.push_back(child.get());
    node->m_children.push_back(child.get());
  }
  EXPECT_EQ(7u, child->m_data);  // still alive (the sanitizer would see a use after free)
}

TEST(TreeNode, ParentageLinks) {
  CParentage link;
  uint32_t a = 9, b = 9;
  link.GetParentEx(a, b);
  EXPECT_EQ(0u, a);
  EXPECT_EQ(0u, b);
  link.SetParentEx(10, 20);
  // Replaces only the first of the two parent numbers: 10 becomes 11 and 20 stays.
  link.SetParent(11);
  link.GetParentEx(a, b);
  EXPECT_EQ(11u, a);
  EXPECT_EQ(20u, b);
  link.SetChildEx(30, 40);
  link.SetChild(31);
  link.GetChildEx(a, b);
  EXPECT_EQ(31u, a);
  EXPECT_EQ(40u, b);

  // Copying from itself or from null must leave the link as it was.
  link.Copy(&link);
  EXPECT_EQ(11u, link.GetParent());
  CParentage copy(link);
  EXPECT_EQ(31u, copy.GetChild());
  CParentage other;
  other = copy;
  other.GetChildEx(a, b);
  EXPECT_EQ(40u, b);
  other.Copy(nullptr);
  EXPECT_EQ(11u, other.GetParent());
}

}  // namespace
