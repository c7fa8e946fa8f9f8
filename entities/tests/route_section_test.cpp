// The route wrapper, the cross-section shapes with their owning and borrowing lists, the pipe
// sections, their groups and the catalogue holder.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/text/format.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/section/hx_section.h"

namespace {

// Works on a list already fetched, so a test can check the values in it after comparing the keys.
std::vector<std::wstring> RouteKeysOf(const std::vector<CKeyValue>& list) {
  std::vector<std::wstring> keys;
  for (const CKeyValue& kv : list) keys.push_back(kv.GetKeyRef());
  return keys;
}

// ---- routes ---------------------------------------------------------------------------------

TEST(Route, StoredTypeOutsideItsListReadsAsZeroWhileItsDisplayThrows) {
  // The arguments are the record's id, web id and connect id; the last two are members of the
  // record and not attributes.
  CRoute record(5, 2, 3);
  record.WriteSubAttribute(L"rttype", L"2");
  record.WriteSubAttribute(L"rtattrib", L"2");
  // "2" is valid for the attribute but not for the type, so the first is kept and the second reads
  // as 0.
  CHxRoute route(&record);
  EXPECT_EQ(0, route.GetRttype());
  EXPECT_EQ(2, route.GetRtattrib());
  EXPECT_EQ(2, route.GetWebid());
  EXPECT_EQ(3, route.GetConnectid());
  std::vector<std::wstring> values;
  // The member already reads 0, which would have a display text. The exception shows that the
  // display works from the text stored in the record.
  EXPECT_THROW(route.GetTransformedSubAttribute(L"rttype", values), dw::CInvalidArgException);
  EXPECT_EQ(2u, values.size());  // the pane still gets the choices

  EXPECT_EQ(0, route.SetRttype(2));
  EXPECT_EQ(0, route.GetRttype());
  EXPECT_EQ(1, route.SetRtattrib(2));
  EXPECT_EQ(0, route.SetRtattrib(-1));
  EXPECT_EQ(2, route.GetRtattrib());
}

TEST(Route, FlushKeepsTheRecordsOwnKeysAndSetsBothReferences) {
  CRoute record(5, 2, 3);
  // Attributes that the wrapper does not write itself. They are set on the record beforehand so
  // that the check after the flush can prove that flushing leaves them untouched.
  const wchar_t* const own[][2] = {{L"mvwaflg", L"1"}, {L"stwalvl", L"12.5"}, {L"rtpstyle", L"a.sty"},
                                   {L"cx", L"1"},      {L"cy", L"2"},         {L"cz", L"3"}};
  for (const auto& kv : own) record.WriteSubAttribute(kv[0], kv[1]);
  CHxRoute route(&record);
  route.SetWebid(7);
  route.SetConnectid(9);
  route.SetRtpeneconi(0.5);
  // Writes the wrapper's attributes into the bound record and sets its web and connect ids
  // directly. Those two never show up as keys, which is why they are missing from the list checked
  // below.
  route.flush();
  for (const auto& kv : own) EXPECT_EQ(kv[1], record.GetSubAttribute(kv[0])) << kv[0];
  EXPECT_EQ(7u, record.GetWebId());
  EXPECT_EQ(9u, record.GetConnectId());
  EXPECT_EQ(L"0.5000000000000", record.GetSubAttribute(L"rtpeneconi"));
  EXPECT_EQ(L"", record.GetSubAttribute(L"rtcomment"));  // empty texts are written too

  std::vector<CKeyValue> list;
  route.GetSubAttrib(list);
  EXPECT_EQ((std::vector<std::wstring>{L"order", L"routenum", L"floworder", L"rttype", L"rtattrib", L"spanfigfixflg",
                                       L"subnum", L"connectnum", L"rtstate", L"rtpeneconi", L"rtpeneconh", L"rtcomment",
                                       L"rtglmode"}),
            RouteKeysOf(list));

  // A record of another kind is neither treated as a route nor written.
  CSpan span(1);
  // The target is passed in explicitly here, so its kind has to be checked first; without that
  // check a span would collect route attributes.
  route.Flush(&span);
  EXPECT_TRUE(span.GetSubAttribute().empty());
}

TEST(Route, CopyFromAnotherClassChangesNothing) {
  CRoute record(5, 2, 3);
  CHxRoute route(&record);
  route.SetRoutenum(L"R1");
  route.SetOrder(4);
  CHxSpan span;
  span.SetOrder(11);
  // Nothing may cross over from another class, not even the order that both have: 4 stays and 11
  // is not taken.
  route.Copy(&span);
  EXPECT_EQ(4, route.GetOrder());
  EXPECT_EQ(L"R1", route.GetRoutenum());
  EXPECT_EQ(&record, route.object());
  EXPECT_EQ(0, route.IsEqual(&span));

  CHxRoute copy(route);
  EXPECT_TRUE(copy == route);
  EXPECT_EQ(2, copy.GetWebid());
  copy.set_id(99);  // the id is not compared
  EXPECT_TRUE(copy == route);
  // The coefficient was 0 on both sides, so even 1e-15 makes the routes differ: this member is
  // compared without a tolerance of that size.
  copy.SetRtpeneconi(1e-15);
  EXPECT_TRUE(copy != route);
}

TEST(Route, DisplayTextsInBothLanguages) {
  CRoute record(1);
  record.WriteSubAttribute(L"rttype", L"1");
  record.WriteSubAttribute(L"rtpstyle", L"plan.sty");
  record.WriteSubAttribute(L"stwalvl", L"3");
  CHxRoute route(&record);
  std::vector<std::wstring> values;
  // The language is switched by hand in this test. Ending on Japanese matters, because the setting
  // is global and later tests expect it.
  dw::SetUiLanguage(dw::Language::English);
  stTRANSFORMEDSUBATTRIB r = route.GetTransformedSubAttribute(L"rttype", values);
  EXPECT_EQ(L"Type", r.name);
  EXPECT_EQ(L"Branch", r.dispvalue);
  r = route.GetTransformedSubAttribute(L"rtpstyle", values);
  EXPECT_EQ(2256, r.nameid);
  // The style path is marked as a file by kind 3 and the file flag, while an ordinary attribute
  // such as "stwalvl" reports kind 1.
  EXPECT_EQ(3, r.kind);
  EXPECT_EQ(1, r.fileflg);
  EXPECT_EQ(1, route.GetTransformedSubAttribute(L"stwalvl", values).kind);
  dw::SetUiLanguage(dw::Language::Japanese);
  r = route.GetTransformedSubAttribute(L"rttype", values);
  EXPECT_EQ(L"種別", r.name);
  EXPECT_EQ(L"支線", r.dispvalue);
  EXPECT_EQ(L"路線番号", route.GetTransformedSubAttribute(L"routenum", values).name);
  EXPECT_THROW(CHxRoute::GetRtattribString(3), dw::CInvalidArgException);
}

// ---- cross-sections -------------------------------------------------------------------------

TEST(CrossSection, EmptyUboxRecordHasTypeThreeAndWritesAllThirtyKeys) {
  // The record has no attributes at all, so the type and the 30 entries come from the wrapper
  // class alone.
  CUbox record(4);
  CHxUBox ubox(&record);
  EXPECT_EQ(CHxPipeParent::UBOX, ubox.GetType());
  std::vector<CKeyValue> list;
  ubox.GetSubAttrib(list);
  // Asserted before any indexing, so a shorter list ends the test and is not read out of bounds.
  // The positions checked below then pin the write order.
  ASSERT_EQ(30u, list.size());
  EXPECT_EQ(L"order", list[0].GetKeyRef());
  EXPECT_EQ(L"ubsectionkey", list[1].GetKeyRef());
  EXPECT_EQ(L"ubtwidth", list[3].GetKeyRef());
  EXPECT_EQ(L"ubbase", list[9].GetKeyRef());
  EXPECT_EQ(L"ubcomment", list[29].GetKeyRef());
  // Dimensions are written with 13 decimals even when unset, whereas "ubrate" is written as a
  // whole number.
  EXPECT_EQ(L"0.0000000000000", list[3].GetValueRef());
  EXPECT_EQ(L"0", list[12].GetValueRef());  // "ubrate"

  record.WriteSubAttribute(L"ubname", L"U-300");
  record.WriteSubAttribute(L"ubbase", L"0.1");
  record.WriteSubAttribute(L"ubpene", L"2");
  // Assigning the record reads it again into the existing wrapper; the type has to survive this,
  // since the record carries no type attribute.
  ubox = record;
  EXPECT_EQ(L"U-300", ubox.GetName());
  EXPECT_EQ(0.1, ubox.GetBase());
  EXPECT_EQ(2.0, ubox.GetPane());
  EXPECT_EQ(CHxPipeParent::UBOX, ubox.GetType());
}

TEST(CrossSection, DimensionsCompareWithinTheToleranceSharedMembersExactly) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*change)(CHxUBox&);
    bool equal;
  };
  const Case cases[] = {
      {"height 5e-6 apart", [](CHxUBox& u) { u.SetUbheight(1.0 + 5e-6); }, true},
      {"height 2e-5 apart", [](CHxUBox& u) { u.SetUbheight(1.0 + 2e-5); }, false},
      {"top width 1e-6 apart", [](CHxUBox& u) { u.SetUbtwidth(1e-6); }, true},
      {"base 1e-6 apart", [](CHxUBox& u) { u.SetBase(1e-6); }, false},
      {"comment case", [](CHxUBox& u) { u.SetComment(L"A"); }, false},
      {"state", [](CHxUBox& u) { u.SetNewFlg(true); }, false},
  };
  for (const Case& c : cases) {
    CHxUBox a, b;
    a.SetUbheight(1.0);
    b.SetUbheight(1.0);
    a.SetComment(L"a");
    b.SetComment(L"a");
    // Both sides start out identical, with a height of 1.0 and comment "a", and the change is
    // applied to b alone. The top width starts at 0, so 1e-6 is the whole difference; the base
    // rejects that same amount.
    c.change(b);
    EXPECT_EQ(c.equal, a == b) << c.what;
  }
}

TEST(CrossSection, ShapesNeverMix) {
  CCbox record(3);
  CHxCBox cbox(&record);
  EXPECT_EQ(CHxPipeParent::CBOX, cbox.GetType());
  cbox.SetOrder(2);
  cbox.SetCbwidth(1.5);
  CHxOBox obox;
  obox.SetOrder(9);
  obox.SetName(L"open");
  // An open box is not accepted as a source for a closed one: the order stays 2, the name stays
  // empty and the width keeps 1.5.
  cbox.Copy(&obox);
  EXPECT_EQ(2, cbox.GetOrder());
  EXPECT_EQ(L"", cbox.GetName());
  EXPECT_EQ(1.5, cbox.GetCbwidth());
  EXPECT_EQ(CHxPipeParent::CBOX, cbox.GetType());
  EXPECT_EQ(0, cbox.IsEqual(&obox));

  CPipe pipeRecord(8);
  EXPECT_EQ(CHxPipeParent::PIPE, CHxPipe(&pipeRecord).GetType());
}

TEST(CrossSection, CloneIsSeparateAndBoundToTheSameRecord) {
  CUbox record(6);
  CHxUBox ubox(&record);
  ubox.SetUbtwidth(0.3);
  ubox.SetXData(17);
  std::unique_ptr<CHxPipeParent> clone = ubox.Clone();
  ASSERT_NE(nullptr, dynamic_cast<CHxUBox*>(clone.get()));
  EXPECT_EQ(1, clone->IsEqual(&ubox));
  // The clone has its own values but points to the same record as the original, so flushing either
  // would reach the same place.
  EXPECT_EQ(&record, clone->object());
  EXPECT_EQ(6, clone->id());
  // The dynamic_cast assertion above has already proved the type, so a static_cast is enough here.
  // The original must still read 0.3 afterwards.
  static_cast<CHxUBox&>(*clone).SetUbtwidth(0.4);
  EXPECT_EQ(0.3, ubox.GetUbtwidth());
}

// Three cross-sections of which the second is logically deleted.
CHxPipeParentList ThreeCrossSections() {
  CHxPipeParentList list;
  for (int32_t id = 1; id <= 3; ++id) {
    auto pipe = std::make_unique<CHxPipe>();
    pipe->set_id(id);
    // Gives each entry a recognisable size, so 0.2 later identifies the entry with id 2.
    pipe->SetPedia(0.1 * id);
    list.push_back(std::move(pipe));
  }
  // Index 1 is the entry with id 2; it stays in the list and is only marked.
  list[1]->SetLogicalDeleteFlg(true);
  return list;
}

TEST(CrossSectionLists, CountFindRemoveOnOwningAndBorrowingLists) {
  CHxPipeParentList owned = ThreeCrossSections();
  CHxPipeParentPtrList borrowed;
  // The type of the destination decides what copying means: a pointer list shares the wrappers,
  // while an owning list receives clones.
  CopyHxPipeParentPtrList(owned, borrowed);
  EXPECT_EQ(borrowed[2], owned[2].get());  // shared, not copied

  // The flag says whether logically deleted entries count too, giving 3 with them and 2 without.
  EXPECT_EQ(3, CountHxPipeParentPtrListItem(owned, true));
  EXPECT_EQ(2, CountHxPipeParentPtrListItem(owned, false));
  EXPECT_EQ(2, CountHxPipeParentPtrListItem(borrowed, false));
  // Searching by id ignores the deletion mark, so the marked entry is still found. An unknown id
  // gives null and no error.
  EXPECT_EQ(owned[1].get(), FindHxPipeParentPtrList(borrowed, 2));
  EXPECT_EQ(nullptr, FindHxPipeParentPtrList(owned, 7));
  EXPECT_EQ(nullptr, FindHxPipeParentPtrList(CHxPipeParentList(), 1));

  // Removing from the borrowing list never frees: the owner's wrapper is still usable.
  RemoveHxPipeParentPtrList(borrowed, int32_t{2});
  RemoveHxPipeParentPtrList(borrowed, owned[0].get());
  ASSERT_EQ(1u, borrowed.size());
  EXPECT_EQ(0.2, static_cast<CHxPipe&>(*owned[1]).GetPedia());
  ClearHxPipeParentPtrList(borrowed);
  EXPECT_EQ(3u, owned.size());

  // Taking one out of the owning list hands it over; removing by id frees it.
  std::unique_ptr<CHxPipeParent> taken = RemoveHxPipeParentPtrList(owned, owned[0].get());
  ASSERT_NE(nullptr, taken);
  EXPECT_EQ(1, taken->id());
  RemoveHxPipeParentPtrList(owned, int32_t{3});
  // An id that is not in the list is ignored, leaving only the entry with id 2.
  RemoveHxPipeParentPtrList(owned, int32_t{42});
  ASSERT_EQ(1u, owned.size());
  EXPECT_EQ(2, owned[0]->id());
}

TEST(CrossSectionLists, DeepCopiesOwnTheirClonesAndFreeRecordsOnce) {
  CHxPipeParentList owned = ThreeCrossSections();
  CHxPipeParentList deep;
  CopyHxPipeParentPtrList(owned, deep);
  ASSERT_EQ(3u, deep.size());
  EXPECT_NE(owned[0].get(), deep[0].get());
  EXPECT_EQ(1, deep[0]->IsEqual(owned[0].get()));
  CopyHxPipeParentPtrList(owned, owned);  // onto itself: nothing lost
  EXPECT_EQ(3u, owned.size());

  // Records the caller owns: a wrapper and its clone share one, which is freed once.
  auto* record = new CPipe(30);
  CHxPipeParentList withRecords;
  withRecords.push_back(std::make_unique<CHxPipe>(record));
  // The clone is finished before push_back touches the vector, so a reallocation cannot disturb
  // the element being cloned.
  withRecords.push_back(withRecords[0]->Clone());
  // With the flag set, clearing also frees the records. Two wrappers share this one, so freeing it
  // once per wrapper would be a double delete.
  ClearHxPipeParentPtrList(withRecords, true);
  EXPECT_TRUE(withRecords.empty());
}

// ---- sections -------------------------------------------------------------------------------

TEST(Section, RecordMemberWinsOverTheAttributeAndFlushWritesBoth) {
  // The second argument is the section type kept in the record itself. It is 2 while the attribute
  // says "0", so the checks below can tell which source was read.
  CSection record(1, 2);
  record.WriteSubAttribute(L"setype", L"0");
  record.WriteSubAttribute(L"sewatercale", L"5");
  record.WriteSubAttribute(L"sekeyword", L"VU");
  CHxSection section(&record);
  EXPECT_EQ(2, section.GetSetype());
  // Any such non-zero text counts as set; "5" reads as true and goes back as "1" on the flush.
  EXPECT_TRUE(section.GetSewatercaleFlg());
  section.SetSetype(3);
  // The type has two homes in the record, a member and an attribute, and the flush has to bring
  // both to 3 or they would disagree at the next read.
  section.flush();
  EXPECT_EQ(3, record.GetSeType());
  EXPECT_EQ(L"3", record.GetSubAttribute(L"setype"));
  EXPECT_EQ(L"1", record.GetSubAttribute(L"sewatercale"));
  std::vector<CKeyValue> list;
  section.GetSubAttrib(list);
  EXPECT_EQ(23u, list.size());

  CSpan span(1);
  section.Flush(&span);
  EXPECT_TRUE(span.GetSubAttribute().empty());
}

TEST(Section, CopyClonesTheCrossSectionsAndEachSideFreesItsOwn) {
  // Allocated by hand so that the test decides the order of destruction: the copy goes first, and
  // the source is then read to prove that it lost nothing.
  auto* source = new CHxSection;
  source->SetSekeyword(L"VU");
  for (int32_t id = 1; id <= 3; ++id) {
    auto pipe = std::make_unique<CHxPipe>();
    pipe->set_id(id);
    source->GetKandanmenList().push_back(std::move(pipe));
  }
  auto* copy = new CHxSection(*source);
  ASSERT_EQ(3u, copy->GetKandanmenList().size());
  for (std::size_t i = 0; i < 3; ++i) {
    // Different pointers with equal content: the copy holds clones and does not share the source's
    // wrappers.
    EXPECT_NE(source->GetKandanmenList()[i].get(), copy->GetKandanmenList()[i].get());
    EXPECT_EQ(1, copy->GetKandanmenList()[i]->IsEqual(source->GetKandanmenList()[i].get()));
  }
  *copy = *copy;  // self-assignment keeps them
  EXPECT_EQ(3u, copy->GetKandanmenList().size());
  delete copy;  // the source's wrappers stay intact
  EXPECT_EQ(2, source->GetKandanmenList()[1]->id());
  EXPECT_TRUE(*source == CHxSection(*source));
  delete source;  // under the sanitizer: no leak, no double free
}

TEST(Section, ToleranceOnHydraulicValuesAndCrossSectionsNotCompared) {
  CHxSection a, b;
  // 0.000005 lies inside the tolerance and 0.00002 outside it, measured against the default of 0.
  b.SetSemincover(0.000005);
  EXPECT_TRUE(a == b);
  b.SetSemincover(0.00002);
  EXPECT_TRUE(a != b);
  // Resets the value first, so that the added cross-section is the only difference left when
  // equality is checked again.
  b.SetSemincover(0.0);
  b.GetKandanmenList().push_back(std::make_unique<CHxCBox>());
  EXPECT_TRUE(a == b);
}

TEST(Section, UpdateSectionKeywordWritesEveryCrossSectionIntoItsRecord) {
  CPipe r1(1);
  CCbox r2(2);
  CHxSection section;
  section.GetKandanmenList().push_back(std::make_unique<CHxPipe>(&r1));
  section.GetKandanmenList().push_back(std::make_unique<CHxCBox>(&r2));
  // Each shape stores the keyword under its own key, so the call has to reach the records through
  // the individual wrappers. The section's own keyword is not changed by it.
  section.UpdateSectionKeyword(L"HP");
  EXPECT_EQ(L"HP", r1.GetSubAttribute(L"pesectionkey"));
  EXPECT_EQ(L"HP", r2.GetSubAttribute(L"cbsectionkey"));
  EXPECT_EQ(L"", section.GetSekeyword());
  CSection record(3);
  section = record;  // re-reading frees the cross-sections
  EXPECT_TRUE(section.GetKandanmenList().empty());
}

TEST(PipeData, SharedSectionListsAndGroupsClearedByTheirHolder) {
  CHxPipeData data;
  for (int i = 0; i < 3; ++i) data.GetSectionList().push_back(new CHxSection);
  data.GetSectionList()[0]->SetLogicalDeleteFlg(true);
  // The marked section is left out of the count unless the flag asks for everything.
  EXPECT_EQ(2, data.GetSectionListItemCount(false));
  EXPECT_EQ(3, data.GetSectionListItemCount(true));

  CHxPipeData view(data);  // shares
  EXPECT_EQ(data.GetSectionList(), view.GetSectionList());
  // Removes the pointer from the view's list only. The section itself must live on, because the
  // other holder still lists it.
  view.RemoveSectionList(view.GetSectionList()[1]);
  EXPECT_EQ(2u, view.GetSectionList().size());
  EXPECT_EQ(3u, data.GetSectionList().size());

  CSectGroup groupRecord(5);
  groupRecord.WriteSubAttribute(L"sgname", L"main");
  groupRecord.WriteSubAttribute(L"order", L"2");
  auto* group = new CHxSectGroup;
  group->Initialize(&groupRecord);
  EXPECT_EQ(5, group->GetID());
  EXPECT_EQ(2, group->GetOrder());
  EXPECT_EQ(L"main", group->GetSgname());
  group->GetSectGroupRec().push_back(new CHxSectGroupRec);
  data.GetSecgroupList().push_back(group);
  // A group that never received an id counts as deleted, so it adds to the full count only.
  data.GetSecgroupList().push_back(new CHxSectGroup);  // id 0: to be deleted
  EXPECT_EQ(1, data.GetSecgroupListItemCount(false));
  EXPECT_EQ(2, data.GetSecgroupListItemCount(true));

  // The view is emptied before the owner is cleared, so it is not left holding pointers to
  // sections that are gone.
  view = CHxPipeData();  // the view only borrowed: nothing freed
  data.Clear(false);
  EXPECT_EQ(0, data.GetSectionListItemCount(true));
  EXPECT_EQ(0, data.GetSecgroupListItemCount(true));
  EXPECT_EQ(L"main", groupRecord.GetSubAttribute(L"sgname"));  // the store's record stays
}

TEST(SectGroup, InitFreesTheRangeRowsAndWithTheFlagTheirRecords) {
  CHxSectGroup group;
  group.SetSgname(L"g");
  group.SetID(4);
  auto* rowRecord = new CSectGroupRec(9);
  auto* row = new CHxSectGroupRec;
  row->Initialize(rowRecord);
  row->SetSrsecgroupname(L"g");
  row->SetSrsectionkey(L"VU");
  std::vector<CKeyValue> list;
  // Unset section names are listed with an empty text and not skipped, so the row always gives
  // these five keys.
  row->get_attrib(list);
  EXPECT_EQ((std::vector<std::wstring>{L"order", L"srsecgroupname", L"srsectionkey", L"srstsecname", L"srendsecname"}),
            RouteKeysOf(list));
  EXPECT_EQ(L"", list[3].GetValueRef());
  // Until this call the values exist only in the wrapper; it carries them over into the row's
  // record.
  row->updateobject();
  EXPECT_EQ(L"VU", rowRecord->GetSubAttribute(L"srsectionkey"));

  group.GetSectGroupRec().push_back(row);
  CHxSectGroup copy(group);  // shares the row
  // Checked before Init, because that call frees the row both groups point to.
  EXPECT_EQ(row, copy.GetSectGroupRec().front());
  group.SetSectGroupObject(new CSectGroup(4));
  group.Init(true);
  EXPECT_EQ(0, group.GetID());
  EXPECT_EQ(nullptr, group.GetSectGroupObject());
  // Init clears the id, the record pointer and the rows but leaves the name, so a group reused
  // afterwards still carries its old name.
  EXPECT_EQ(L"g", group.GetSgname());
  EXPECT_TRUE(group.GetSectGroupRec().empty());
}

}  // namespace
