// The Select Layout dialog's list: shown names, choosing, and the edits it hands back.
#include <gtest/gtest.h>

#include "app/shell/model/select_layout_rules.h"
#include "test_support/language_scope.h"

namespace dw::shell {
namespace {

using dw::doc::CSelectLayoutData;

CSelectLayoutData Stored(int32_t id, const wchar_t* name) {
  CSelectLayoutData entry;
  entry.m_id = id;
  entry.m_name = name;
  entry.m_members = {std::wstring(name) + L" page 1"};
  return entry;
}

class SelectLayoutList : public ::testing::Test {
 protected:
  dw::test::CEnglishScope m_english;
  CSelectLayoutList m_list{{Stored(5, L"OUTPROFILE"), Stored(7, L"North"), Stored(9, L"CHKPROFILE")}, L"North", 2};
};

TEST_F(SelectLayoutList, ShownNamesSortAndTheProtectedEntriesStay) {
  EXPECT_EQ((std::vector<std::wstring>{L"Confirmation Layout", L"Default Layout", L"North"}), m_list.Items());
  EXPECT_EQ(L"Select longitudinal layout", m_list.GetTitle());
  EXPECT_EQ(1, m_list.FindItem(L"OUTPROFILE"));
  for (const int32_t item : {0, 1}) {
    EXPECT_FALSE(m_list.CanDelete(item));
    EXPECT_FALSE(m_list.CanRename(item));
  }
  EXPECT_TRUE(m_list.CanDelete(2));
  CSelectLayoutList single({Stored(3, L"Only")}, L"", 2);
  EXPECT_EQ(L"Only", single.GetCurrentName());  // an empty current name takes the first item
  EXPECT_FALSE(single.CanDelete(0));
  EXPECT_TRUE(single.CanRename(0));
}

TEST_F(SelectLayoutList, ChoosingNothingKeepsTheDialogOpenWithTheDefault) {
  EXPECT_FALSE(m_list.Choose(-1));
  EXPECT_EQ(L"OUTPROFILE", m_list.GetCurrentName());
  EXPECT_TRUE(m_list.Choose(m_list.FindItem(L"North")));
  EXPECT_EQ(L"North", m_list.GetCurrentName());
}

TEST_F(SelectLayoutList, EditsComeBackMarkedAndAddedLayoutsRemovedLeaveNoTrace) {
  const int32_t added = m_list.Add(L"Temp");
  EXPECT_EQ(3, added);
  EXPECT_EQ(2, m_list.Delete(added));  // the last item goes: the new last one is selected
  // A clone of a clone that was never saved copies the stored layout.
  const int32_t first = m_list.Clone(m_list.FindItem(L"North"), L"North copy");
  const int32_t second = m_list.Clone(first, L"North copy 2");
  // The chosen layout keeps being chosen under its new name.
  const int32_t renamed = m_list.Rename(m_list.FindItem(L"North"), L"South");
  EXPECT_EQ(L"South", m_list.GetCurrentName());
  EXPECT_EQ(L"South", m_list.Items()[static_cast<std::size_t>(renamed)]);
  EXPECT_EQ(renamed, m_list.Rename(renamed, L"South"));  // the same name changes nothing
  EXPECT_EQ(4, second);
  EXPECT_EQ((std::vector<std::wstring>{L"Confirmation Layout", L"Default Layout", L"North copy", L"North copy 2"}),
            m_list.NamesExcept(renamed));
  // Removing the chosen stored layout chooses the one at its place.
  const int32_t next = m_list.Delete(m_list.FindItem(L"South"));
  EXPECT_EQ(L"North copy 2", m_list.Items()[static_cast<std::size_t>(next)]);
  EXPECT_EQ(L"North copy 2", m_list.GetCurrentName());

  std::vector<std::wstring> rows;
  for (const CSelectLayoutData& e : m_list.GetLayoutDataArray())
    rows.push_back(e.m_name + L" id" + std::to_wstring(e.m_id) + L" src" + std::to_wstring(e.m_sourceId) +
                   (e.m_deleted ? L" deleted" : L"") + (e.m_renamed ? L" renamed" : L"") + L" " +
                   (e.m_members.empty() ? L"-" : e.m_members.front()));
  EXPECT_EQ((std::vector<std::wstring>{L"OUTPROFILE id5 src0 OUTPROFILE page 1",
                                       L"South id7 src0 deleted renamed North page 1",
                                       L"CHKPROFILE id9 src0 CHKPROFILE page 1",
                                       L"North copy id0 src7 North page 1", L"North copy 2 id0 src7 North page 1"}),
            rows);
}

}  // namespace
}  // namespace dw::shell
