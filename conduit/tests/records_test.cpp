// The value classes and the document's record operations (pipe classes, rows, groups, ranges).
#include <gtest/gtest.h>

#include "conduit/tests/conduit_fixture.h"
#include "records/base/attribute_map.h"
#include "records/base/pipe_object.h"

namespace dw::conduit::test {
namespace {

// Initialize looks values up by text key and converts each to the receiving field's type, so
// "12.7" becomes 12 in an integer field and stays 12.7 in a double, while "abc" becomes 0. Some
// keys are skipped even when the map holds them: "sedrawfile" stays empty and "order" keeps its
// value.
TEST(QcValues, InitializeTakesKnownKeysAndConvertsByFieldType) {
  CAttributeMap defaults;
  defaults.SetAt(L"seattib", L"12.7");
  defaults.SetAt(L"secvtype", L"abc");
  defaults.SetAt(L"sewdepth", L"12.7");
  defaults.SetAt(L"sedrawfile", L"ignored.dxf");
  defaults.SetAt(L"order", L"9");
  CQcSection section;
  section.SetType(3);
  section.SetSecvtype(5);
  // Set to 4 while the map offers 9, so the 4 read back shows that Initialize neither takes the
  // key nor resets the field.
  section.SetOrder(4);
  section.Initialize(defaults);
  EXPECT_EQ(section.GetType(), 0);  // always 0 after Initialize
  EXPECT_EQ(section.GetSeattib(), 12);
  EXPECT_EQ(section.GetSecvtype(), 0);  // no leading number
  EXPECT_DOUBLE_EQ(section.GetSewdepth(), 12.7);
  EXPECT_EQ(section.GetSedrawfile(), L"");
  EXPECT_EQ(section.GetOrder(), 4);

  CAttributeMap rowDefaults;
  rowDefaults.SetAt(L"cbrate", L"12.7");
  rowDefaults.SetAt(L"cbtnv", L"0.015");
  rowDefaults.SetAt(L"cbvacminq", L"3");
  rowDefaults.SetAt(L"pedia", L"9");  // another shape's key
  CQcCBox box;
  // The map offers "3" for this field. Starting from 1 rather than 0 tells a field left alone from
  // one that was reset.
  box.SetVacminq(1);
  box.Initialize(rowDefaults);
  EXPECT_DOUBLE_EQ(box.GetRate(), 12.7);
  EXPECT_DOUBLE_EQ(box.GetTnv(), 0.015);
  EXPECT_DOUBLE_EQ(box.GetVacminq(), 1);  // left alone
  EXPECT_DOUBLE_EQ(box.GetWidth(), 0);

  CQcEgg egg;
  egg.SetId(7);
  egg.SetOrder(3);
  egg.SetDia2(0.3);
  // The copy is held through the base class, so its egg diameter is reached by key with FindNumber
  // instead of a typed getter.
  const std::unique_ptr<CQcPipeParent> copy = egg.Clone();
  EXPECT_EQ(copy->GetType(), kQcShapeEgg);
  EXPECT_EQ(copy->GetId(), 7);
  EXPECT_EQ(copy->GetOrder(), 3);
  EXPECT_DOUBLE_EQ(*copy->FindNumber(L"dia2"), 0.3);
}

// Walks the new document from its lists down: the class id leads to its rows and the group id to
// its ranges. Each size is asserted before front() is called, because front() on an empty list is
// undefined.
TEST_F(ConduitDocTest, ANewCatalogueHoldsTheFirstClassRowGroupAndRange) {
  EXPECT_EQ(doc->GetTitle(), L"New");
  IdList classes;
  ASSERT_TRUE(doc->GetSortedSectionIds(classes));
  ASSERT_EQ(classes.size(), 1u);
  CQcSection section;
  ASSERT_TRUE(doc->ReadSection(classes.front(), section));
  EXPECT_EQ(section.GetSekeyword(), L"H");
  EXPECT_EQ(section.GetType(), 0);
  EXPECT_EQ(section.GetOrder(), 1);
  IdList rows;
  ASSERT_TRUE(doc->GetSortedRowIds(section.GetId(), rows));
  ASSERT_EQ(rows.size(), 1u);
  const auto row = doc->ReadRowByShape(0, rows.front());
  EXPECT_EQ(row->GetName(), L"H150");
  // Rows are listed by class id but also carry the class keyword as text, so the two must agree.
  EXPECT_EQ(row->GetSectionkey(), L"H");
  EXPECT_EQ(row->GetOrder(), 1);
  IdList groups;
  ASSERT_TRUE(doc->GetSortedGroupIds(groups));
  ASSERT_EQ(groups.size(), 1u);
  CQcSectGroup group;
  doc->ReadGroup(groups.front(), group);
  EXPECT_EQ(group.GetSgname(), L"HGROUP");
  IdList ranges;
  ASSERT_TRUE(doc->GetSortedRangeIds(groups.front(), ranges));
  ASSERT_EQ(ranges.size(), 1u);
  CQcSectGroupRec range;
  doc->ReadRange(ranges.front(), range);
  EXPECT_EQ(range.GetSrsectionkey(), L"H");
  EXPECT_EQ(range.GetSrstsecname(), L"");
  EXPECT_EQ(range.GetSrendsecname(), L"");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ConduitDocTest, RowsSortStablyByOrderAndReadAsTheEditorKeepsThem) {
  // The list gives each row's order and the names count the rows as they are created. S2 and S4
  // share order 1, so only a stable sort keeps S2 ahead of S4.
  const int32_t classId = AddClass(L"S", 0, {3, 1, 2, 1});
  IdList ids;
  ASSERT_TRUE(doc->GetSortedRowIds(classId, ids));
  std::vector<std::wstring> names;
  for (int32_t id : ids) names.push_back(doc->ReadRowByShape(0, id)->GetName());
  // A (3), B (1), C (2), D (1): B, D, C, A.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"S2", L"S4", L"S3", L"S1"}));

  // A stored rate of 12.7 reads as 12; every key the editor knows was written with 13 decimals.
  const int32_t first = ids.front();
  ASSERT_TRUE(doc->WritePipeText(first, L"perate", L"12.7"));
  EXPECT_DOUBLE_EQ(doc->ReadRowByShape(0, first)->GetRate(), 12);
  // The pointer is fetched once and read again after the later WritePipeNumber, so the last check
  // also needs that write to change this same record in place.
  const CPipeObject* record = doc->RowRecordOriginal(0, first);
  // A floating-point field is stored with 13 decimals even when it is 0, whereas the integer order
  // is stored as a plain "1".
  EXPECT_EQ(record->GetSubAttribute(L"pedia"), L"0.0000000000000");
  EXPECT_EQ(record->GetSubAttribute(L"order"), L"1");

  // The writers refuse an empty key even on a stored row, and a row the store does not hold.
  EXPECT_FALSE(doc->WritePipeNumber(first, L"", 1.0));
  EXPECT_FALSE(doc->WritePipeNumber(99999, L"pedia", 1.0));
  EXPECT_TRUE(doc->WritePipeNumber(first, L"pedia", 0.25));
  EXPECT_EQ(record->GetSubAttribute(L"pedia"), L"0.2500000000000");
}

TEST_F(ConduitDocTest, ClassUpdatesKeepTheShapeAndOutOfRangeShapesTouchNothing) {
  const int32_t classId = AddClass(L"B", 1, {1});
  CQcSection section;
  ASSERT_TRUE(doc->ReadSection(classId, section));
  // Shape 4 is asked for on a class stored with shape 1. The update succeeds and takes the new
  // name, but the stored shape stays 1.
  section.SetType(4);
  section.SetSename(L"renamed");
  ASSERT_TRUE(doc->UpdateSectionRecord(section));
  CQcSection again;
  doc->ReadSection(classId, again);
  EXPECT_EQ(again.GetType(), 1);
  EXPECT_EQ(again.GetSename(), L"renamed");
  // Looks at the store's own record as well, so the kept shape does not rest on ReadSection alone.
  EXPECT_EQ(doc->GetStore()->GetSectionObjectOriginal(classId)->GetSeType(), 1);

  // The store's current id is noted first. Finding it unchanged at the end shows that the refused
  // create used up no id.
  const int32_t before = doc->GetStore()->GetCurrentObjectId();
  CQcPipe pipe;
  EXPECT_FALSE(doc->CreateRowByShape(5, 1, pipe));
  EXPECT_EQ(doc->ReadRowByShape(5, 1), nullptr);
  EXPECT_FALSE(doc->DeleteRowByShape(5, 1));
  EXPECT_FALSE(doc->WriteRowNumber(5, 1, L"pedia", 1));
  EXPECT_EQ(doc->GetStore()->GetCurrentObjectId(), before);
}

// BuildGroupList copies the stored groups and ranges into an editable list, and ApplyGroupList
// writes that list back. An id of 0 marks an entry as removed, and entries leave the list once
// they are written, so a successful apply empties it.
TEST_F(ConduitDocTest, TheGroupListKeepsIdsWritesRangesBeforeGroupsAndFreesOnce) {
  CQcGroupList list;
  ASSERT_TRUE(doc->BuildGroupList(list));
  ASSERT_EQ(list.Groups().size(), 1u);
  CQcSectGroup& group = *list.Groups().front();
  // The ids are copied out now because the apply empties the list, after which the group reference
  // must not be used.
  const int32_t groupId = group.GetId();
  ASSERT_EQ(group.Ranges().size(), 1u);
  const int32_t rangeId = group.Ranges().front()->GetId();
  // Renamed; a range added and removed again before the write (temporary id then 0).
  group.SetSgname(L"MAIN");
  group.Ranges().front()->SetSrsecgroupname(L"MAIN");
  // The new range is handed over to the group's list and not deleted here. With id 0 it must be
  // dropped by the apply without creating a record.
  auto* added = new CQcSectGroupRec;
  added->SetId(0);
  added->SetSrsecgroupname(L"MAIN");
  group.Ranges().push_back(added);
  // Counted in a lambda that is called at once, which keeps the result const and the id list
  // local. The same count after the apply shows that the id 0 range left nothing in the store.
  const size_t rangesBefore = [&] {
    IdList all;
    doc->GetStore()->GetSectGroupRecIdList(all);
    return all.size();
  }();
  ASSERT_TRUE(doc->ApplyGroupList(list));
  EXPECT_TRUE(list.Groups().empty());
  CQcSectGroup stored;
  ASSERT_TRUE(doc->ReadGroup(groupId, stored));
  EXPECT_EQ(stored.GetSgname(), L"MAIN");
  CQcSectGroupRec range;
  ASSERT_TRUE(doc->ReadRange(rangeId, range));
  EXPECT_EQ(range.GetSrsecgroupname(), L"MAIN");
  IdList all;
  doc->GetStore()->GetSectGroupRecIdList(all);
  EXPECT_EQ(all.size(), rangesBefore);

  // A list that fails part-way keeps only the entries not yet written (freed once at the end):
  // a stored range marked for removal whose record the store no longer holds.
  CQcGroupList second;
  // The list is built while the range is still stored. Built after the deletion below, it would
  // not contain the range and there would be no removal to fail.
  ASSERT_TRUE(doc->BuildGroupList(second));
  CQcSectGroup& g = *second.Groups().front();
  g.Ranges().front()->SetId(0);
  ASSERT_TRUE(doc->GetStore()->DeleteSectGroupRecObject(rangeId));
  EXPECT_FALSE(doc->ApplyGroupList(second));
  // The group is still listed because ranges are written before groups, so the failed range stops
  // the apply before its group is reached.
  EXPECT_EQ(second.Groups().size(), 1u);
}

// The second store first gets "hgroup", which differs from the document's "HGROUP" only in case
// and is no clash. Adding "HGROUP" itself makes the search succeed and hand back the clashing
// name.
TEST_F(ConduitDocTest, GroupNamesClashOnlyWhenEqualInCase) {
  CObjectManager other;
  KeyValueArray kv{CKeyValue(L"order", L"1"), CKeyValue(L"sgname", L"hgroup")};
  ASSERT_TRUE(other.CreateSectGroup(kv, nullptr));
  std::wstring name;
  EXPECT_FALSE(doc->FindDuplicateGroupName(other, name));
  KeyValueArray same{CKeyValue(L"order", L"2"), CKeyValue(L"sgname", L"HGROUP")};
  ASSERT_TRUE(other.CreateSectGroup(same, nullptr));
  EXPECT_TRUE(doc->FindDuplicateGroupName(other, name));
  EXPECT_EQ(name, L"HGROUP");
}

}  // namespace
}  // namespace dw::conduit::test
