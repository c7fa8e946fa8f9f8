// Catalogue records after a merge (duplicates, display order) and the manhole catalogue rows of
// the manhole database dialog.
#include <gtest/gtest.h>

#include "app/document/doc_catalogues.h"
#include "app/document/tests/doc_test_support.h"
#include "entities/network/hx_node.h"

namespace dw::doc::test {
namespace {

// A merge is imitated here by adding records directly to the store. The list of catalogue records
// has to be taken with Before() ahead of that, because RemoveDuplicateMasters() uses it to tell
// the older records from those that just arrived. Which side survives a clash depends on the kind
// of record, and the tests check this by id. The remaining tests renumber the display order, then
// load manhole rows, edit them as a dialog would and write them back. CheckIndexes() returning an
// empty string shows that the store's lookups still agree with its records after deletions.
class Catalogue : public DocOverStore {
 protected:
  CSection* Section(int32_t id, const wchar_t* keyword, int32_t shape = 0) {
    CSection* section = Add<CSection>(*m_store, id, shape);
    section->WriteSubAttribute(L"sekeyword", keyword);
    return section;
  }
  void Named(CPipeObject* record, const wchar_t* key, const wchar_t* value) { record->WriteSubAttribute(key, value); }
  // The id is tried in five kinds of record, so a test must not use one id for two kinds, or a
  // deleted record could seem to exist.
  bool Exists(int32_t id) {
    return m_store->GetSectionObjectOriginal(id) != nullptr || m_store->GetSectGroupObjectOriginal(id) != nullptr ||
           m_store->GetRaitoSetObjectOriginal(id) != nullptr || m_store->GetPipeObjectOriginal(id) != nullptr ||
           m_store->GetSectGroupRecObjectOriginal(id) != nullptr;
  }
  // An empty kind lists the records of all kinds, a name such as "secgroup" only those of one.
  KeyValueArray Before(const std::wstring& kind = {}) {
    KeyValueArray list;
    // EXPECT is needed here, since the ASSERT macros only work in functions that return void.
    EXPECT_TRUE(m_doc.Catalogues().GetMasterIdList(list, kind));
    return list;
  }
};

TEST_F(Catalogue, MergedSectionsAndGroupsKeepTheirOwnSurvivor) {
  Section(1, L"S1");
  Named(Add<CSectGroup>(*m_store, 2), L"sgname", L"G");
  for (int32_t id : {3, 4}) {
    CSectGroupRec* range = Add<CSectGroupRec>(*m_store, id);
    for (const wchar_t* key : {L"srsecgroupname", L"srsectionkey", L"srstsecname", L"srendsecname"})
      Named(range, key, L"x");
    // Ranges 3 and 4 differ in this one attribute only. Both must survive, which shows that all
    // four names have to match before a range counts as repeated.
    if (id == 4) Named(range, L"srendsecname", L"y");
  }
  const KeyValueArray before = Before();
  ASSERT_EQ(4u, before.size());
  // The list is grouped by kind, with the section and the group ahead of the ranges.
  EXPECT_EQ(L"secgrouprec", before[2].GetKey());
  // The merge brings the same section and group again, a range equal to the first and a new one.
  Section(10, L"S1");
  Section(11, L"s1");  // a different keyword: case counts
  Named(Add<CSectGroup>(*m_store, 12), L"sgname", L"G");
  CSectGroupRec* same = Add<CSectGroupRec>(*m_store, 13);
  for (const wchar_t* key : {L"srsecgroupname", L"srsectionkey", L"srstsecname", L"srendsecname"})
    Named(same, key, L"x");
  ASSERT_TRUE(m_doc.Catalogues().RemoveDuplicateMasters(before));
  // The older section stays, the older group gives way, the repeated range goes.
  for (auto [id, kept] : {std::pair{1, true}, {10, false}, {11, true}, {2, false}, {12, true}, {3, true},
                          {4, true}, {13, false}})
    EXPECT_EQ(kept, Exists(id)) << id;
  EXPECT_EQ("", m_store->CheckIndexes());
}

TEST_F(Catalogue, ASecondNewGroupOfTheNameFailsTheMerge) {
  Named(Add<CSectGroup>(*m_store, 1), L"sgname", L"G");
  const KeyValueArray before = Before(L"secgroup");
  Named(Add<CSectGroup>(*m_store, 2), L"sgname", L"G");
  Named(Add<CSectGroup>(*m_store, 3), L"sgname", L"G");
  // Both new groups carry the name of listed group 1, and one listed record can give way only
  // once. Failure does not undo the work: group 1 is already gone, so a caller must not take false
  // to mean an unchanged store.
  EXPECT_FALSE(m_doc.Catalogues().RemoveDuplicateMasters(before));
  EXPECT_FALSE(Exists(1));
}

TEST_F(Catalogue, NumberedRecordsGiveWayToTheSameNumberOrToNumberZero) {
  struct Case {
    const char* name;
    std::vector<int32_t> old;       // numbers of the listed sets, ids 1, 2, ...
    std::vector<int32_t> merged;    // numbers of the merged sets, ids 11, 12, ...
    bool result;
    std::vector<bool> oldKept;
  };
  const Case cases[] = {
      {"same number", {1, 2}, {1, 3}, true, {false, true}},
      {"no match", {1}, {2}, true, {true}},
      {"a set 0 matches every listed set", {5, 6}, {0}, true, {false, false}},
      {"a second match fails", {5}, {0, 5}, false, {false}},
  };
  for (const Case& c : cases) {
    // The cases use the same ids again, so the fixture is set up afresh for each one.
    SetUp();
    int32_t id = 1;
    for (int32_t number : c.old) Add<CRaitoSet>(*m_store, id++)->WriteSubAttributeInt(L"rtnumber", number);
    // The list has to be taken between the two loops; any later, and the merged sets would count
    // as listed ones too.
    const KeyValueArray before = Before(L"ratioset");
    id = 11;
    for (int32_t number : c.merged) Add<CRaitoSet>(*m_store, id++)->WriteSubAttributeInt(L"rtnumber", number);
    EXPECT_EQ(c.result, m_doc.Catalogues().RemoveDuplicateMasters(before)) << c.name;
    for (std::size_t i = 0; i < c.oldKept.size(); ++i)
      EXPECT_EQ(c.oldKept[i], Exists(static_cast<int32_t>(i) + 1)) << c.name << " set " << i + 1;
  }
}

// Pipes are numbered within their section and ranges within their group, while sections and
// manholes are numbered as a whole. A negative order marks a record for deletion.
TEST_F(Catalogue, RenumberingOrdersMembersAndDropsNegativeOnes) {
  Section(1, L"B")->WriteSubAttribute(L"order", L"2");
  Section(2, L"A")->WriteSubAttribute(L"order", L"1");
  int32_t id = 10;
  for (const wchar_t* order : {L"3", L"1", L"2", L"-1"}) {
    CPipe* pipe = Add<CPipe>(*m_store, id++);
    pipe->WriteSubAttribute(L"pesectionkey", L"A");
    pipe->WriteSubAttribute(L"order", order);
  }
  Named(Add<CSectGroup>(*m_store, 20), L"sgname", L"G");
  for (int32_t range : {21, 22}) {
    CSectGroupRec* rec = Add<CSectGroupRec>(*m_store, range);
    Named(rec, L"srsecgroupname", L"G");
    // This gives range 21 order 9 and range 22 order 8, so the higher id comes first and ends up
    // with number 1.
    rec->WriteSubAttributeInt(L"order", 30 - range);
  }
  // A single record with order 7 becomes 1: the numbers are closed up, not merely sorted.
  Add<CManHole>(*m_store, 40)->WriteSubAttribute(L"order", L"7");
  ASSERT_TRUE(m_doc.Catalogues().RenumberMasterOrder(L""));
  EXPECT_EQ(L"1", m_store->GetSectionObjectOriginal(2)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"2", m_store->GetSectionObjectOriginal(1)->GetSubAttribute(L"order"));
  // Orders 3, 1, 2 become 3, 1, 2 by position after the sort; -1 is gone from the store.
  EXPECT_EQ(L"3", m_store->GetPipeObjectOriginal(10)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"1", m_store->GetPipeObjectOriginal(11)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"2", m_store->GetPipeObjectOriginal(12)->GetSubAttribute(L"order"));
  EXPECT_EQ(nullptr, m_store->GetPipeObjectOriginal(13));
  EXPECT_EQ(L"2", m_store->GetSectGroupRecObjectOriginal(21)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"1", m_store->GetSectGroupRecObjectOriginal(22)->GetSubAttribute(L"order"));
  EXPECT_EQ(L"1", m_store->GetManHoleObjectOriginal(40)->GetSubAttribute(L"order"));
  IdList members;
  int32_t shape = -1;
  // Id 2 is section "A", which owns the pipes. The call also fills in the shape that the sort
  // below needs.
  ASSERT_TRUE(m_store->GetPipeIdListOfSection(2, members, shape));
  EXPECT_TRUE(m_doc.Catalogues().SortSectionMemberIds(shape, members));
  // The surviving pipes have the orders 1 (id 11), 2 (id 12) and 3 (id 10).
  EXPECT_EQ((IdList{11, 12, 10}), members);
}

TEST_F(Catalogue, ManholeRowsLoadByOrderAndWriteBackInOneForm) {
  CManHole* second = Add<CManHole>(*m_store, 1);
  second->WriteSubAttribute(L"order", L"2");
  second->WriteSubAttribute(L"mhcode", L"B");
  second->WriteSubAttribute(L"mhheight", L"1.5");
  CManHole* first = Add<CManHole>(*m_store, 2);
  first->WriteSubAttribute(L"order", L"1");
  first->WriteSubAttribute(L"mhcode", L"A");
  first->WriteSubAttribute(L"mhfaiflg", L"0");
  // Any value other than 0 should read as on; the 3 comes back as 1 and is also stored as 1 after
  // writing.
  first->WriteSubAttribute(L"mhdepflg", L"3");
  Add<CManHole>(*m_store, 3)->WriteSubAttribute(L"order", L"3");
  // The id counter is moved past the ids chosen by hand, so the record created below cannot
  // collide with them.
  m_store->SetCurrentObjectId(100);
  std::vector<CHxManhole*> rows;
  ASSERT_TRUE(m_doc.Catalogues().GetManholeData(rows));
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(L"A", rows[0]->GetMhcode());
  EXPECT_EQ(0, rows[0]->get_mhfaiflg());
  EXPECT_EQ(1, rows[0]->get_mhdepflg());
  EXPECT_EQ(1, rows[1]->get_mhfaiflg());  // absent reads as on
  EXPECT_DOUBLE_EQ(1.5, rows[1]->GetMhheight());
  // Row 1 stays (rewritten), row 2 is deleted, a new row is created.
  rows[2]->SetManHoleObjectID(0);
  auto added = new CHxManhole();
  added->SetManHoleObjectID(-1);
  added->SetMhcode(L"NEW");
  rows.push_back(added);
  auto dropped = new CHxManhole();  // a new row the dialog dropped: id 0, no record
  rows.push_back(dropped);
  ASSERT_TRUE(m_doc.Catalogues().SetManholeData(rows));
  const CManHole* b = m_store->GetManHoleObjectOriginal(1);
  ASSERT_NE(nullptr, b);
  // This attribute was missing before. Writing the rows back makes the default explicit, so an
  // unedited record changes as well.
  EXPECT_EQ(L"1", b->GetSubAttribute(L"mhfaiflg"));
  EXPECT_EQ(L"1.5000000000000", b->GetSubAttribute(L"mhheight"));
  EXPECT_EQ(L"0", m_store->GetManHoleObjectOriginal(2)->GetSubAttribute(L"mhfaiflg"));
  EXPECT_EQ(L"1", m_store->GetManHoleObjectOriginal(2)->GetSubAttribute(L"mhdepflg"));
  EXPECT_EQ(nullptr, m_store->GetManHoleObjectOriginal(3));
  // The new manhole can be found by its code, so the setter also keeps the lookup by code up to
  // date.
  EXPECT_NE(0u, m_store->GetManHoleId(L"NEW"));
  EXPECT_EQ("", m_store->CheckIndexes());
}

TEST_F(Catalogue, NoManholeLoadsNothing) {
  std::vector<CHxManhole*> rows;
  // An empty catalogue is reported as false, with no rows to release.
  EXPECT_FALSE(m_doc.Catalogues().GetManholeData(rows));
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace dw::doc::test
