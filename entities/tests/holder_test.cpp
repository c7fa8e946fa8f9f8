// The band-text container and its write-back, the band-text and earth-retaining holders with
// their group operations, and the row containers that borrow their rows.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_band_text.h"
#include "entities/holder/hx_span_lists.h"

namespace {

// Returns a raw pointer that the caller has to release, here through the clear functions or a
// unique_ptr. The text starts in group G, without an id.
CHxDrawbelttx* Text(int32_t span, const wchar_t* content, double start = 0.0) {
  auto* text = new CHxDrawbelttx();
  text->SetDbtspanid(span);
  text->SetDbttext(content);
  text->SetDbtstdist(start);
  text->SetDbtgrname(L"G");
  return text;
}

// Marks a logically deleted text with a trailing "-", so that one comparison covers content, order
// and deletion state.
std::vector<std::wstring> Contents(const CHxDrawbelttxPtrArray& texts) {
  std::vector<std::wstring> out;
  for (const CHxDrawbelttx* text : texts) out.push_back(text->GetDbttext() + (text->IsLogicalDelete() ? L"-" : L""));
  return out;
}

TEST(BandTexts, UpdateWritesEditsDeletesAndAddsBack) {
  CDrawbelttxContainer stored(3, L"G");
  for (const wchar_t* content : {L"a", L"b", L"c"}) stored.GetHxDrawbelttxPtrArray().push_back(Text(5, content));

  CDrawbelttxContainer work(0, L"");
  // Clone gives each copy the address of its source as XData, which ties an edited copy to the
  // stored text it came from. Texts added later by hand get no such link from Text.
  work.Clone(stored);
  ASSERT_EQ(3u, work.GetHxDrawbelttxPtrArray().size());
  EXPECT_EQ(reinterpret_cast<uintptr_t>(stored.GetHxDrawbelttxPtrArray()[0]),
            work.GetHxDrawbelttxPtrArray()[0]->GetXData());
  auto& copy = work.GetHxDrawbelttxPtrArray();
  copy[0]->SetDbttext(L"a2");               // edited
  copy[1]->SetLogicalDeleteFlg(true);      // deleted
  copy.push_back(Text(7, L"new1"));        // added
  copy.push_back(Text(7, L"gone"));        // added, then deleted
  copy.back()->SetLogicalDeleteFlg(true);
  copy.push_back(Text(9, L"new2"));        // added

  // Before this call work holds a2, b-, c, new1, gone- and new2. Edits and the deletion of b go to
  // the stored texts. "gone" was deleted before it was ever stored, so it vanishes from both
  // lists, while b stays in both with its flag.
  work.Update(stored);
  // The added texts arrive once each, last first; the deleted one stays flagged in its place.
  EXPECT_EQ((std::vector<std::wstring>{L"a2", L"b-", L"c", L"new2", L"new1"}), Contents(stored.GetHxDrawbelttxPtrArray()));
  EXPECT_EQ((std::vector<std::wstring>{L"a2", L"b-", L"c", L"new1", L"new2"}), Contents(work.GetHxDrawbelttxPtrArray()));

  // Both lists are cleared by hand, work as well as stored, because the texts were allocated with
  // new and no smart pointer holds them.
  clear_CHxDrawbelttxPtrArray(work.GetHxDrawbelttxPtrArray());
  clear_CHxDrawbelttxPtrArray(stored.GetHxDrawbelttxPtrArray());
}

TEST(BandTexts, SpanListsAndRemoval) {
  CDrawbelttxContainer container(1, L"G");
  for (int32_t span : {5, 7, 5, 9}) container.GetHxDrawbelttxPtrArray().push_back(Text(span, L"t"));
  // The 42 must disappear: GetSpanIdList replaces the caller's list rather than adding to it, and
  // span 5 is listed once although two texts have it.
  std::list<int32_t> ids = {42};
  container.GetSpanIdList(ids);
  EXPECT_EQ((std::list<int32_t>{5, 7, 9}), ids);
  EXPECT_TRUE(is_exist_CHxDrawbelttx(7, container.GetHxDrawbelttxPtrArray()));
  // Receives pointers to texts that stay in the container, so this array is not cleared at the
  // end.
  CHxDrawbelttxPtrArray found;
  EXPECT_TRUE(find_CHxDrawbelttx(5, container.GetHxDrawbelttxPtrArray(), found));
  EXPECT_EQ(2u, found.size());

  // Takes the text out of the array instead of flagging it, so the size drops from 4 to 3.
  container.RemoveSpan(7);
  container.GetSpanIdList(ids);
  EXPECT_EQ((std::list<int32_t>{5, 9}), ids);
  EXPECT_EQ(3u, container.GetHxDrawbelttxPtrArray().size());
  EXPECT_FALSE(is_exist_CHxDrawbelttx(7, container.GetHxDrawbelttxPtrArray()));
  clear_CHxDrawbelttxPtrArray(container.GetHxDrawbelttxPtrArray());
}

TEST(BandTexts, MapsSkipEmptyKeysAndClonesOwnTheirContainers) {
  CDrawbelttxContainerPtrMap stored;
  stored[L"G"] = new CDrawbelttxContainer(1, L"G");
  stored[L"G"]->GetHxDrawbelttxPtrArray().push_back(Text(5, L"t"));
  stored[L""] = new CDrawbelttxContainer(1, L"");

  CDrawbelttxContainerPtrMap shared, cloned;
  // The copy holds the same container pointers as the source, while the clone makes containers of
  // its own. That is why the end of the test clears cloned and stored but not shared: G would
  // otherwise be released twice.
  copy_CDrawbelttxContainerPtrMap(stored, shared);
  EXPECT_EQ(1u, shared.size());
  EXPECT_EQ(stored[L"G"], shared[L"G"]);
  clone_CDrawbelttxContainerPtrMap(stored, cloned);
  ASSERT_EQ(1u, cloned.size());
  EXPECT_NE(stored[L"G"], cloned[L"G"]);
  EXPECT_EQ(L"G", cloned[L"G"]->GetName());
  clear_CDrawbelttxContainerPtrMap(cloned);
  clear_CDrawbelttxContainerPtrMap(stored);
}

TEST(BandTexts, WrapperWritesEveryKeyAndComparesExactly) {
  CHxDrawbelttx text;
  std::vector<CKeyValue> list;
  text.GetSubAttrib(list);
  // Stops the test on a wrong count, before the fixed index below is used.
  ASSERT_EQ(11u, list.size());
  EXPECT_EQ(L"dbtstdist", list[4].GetKeyRef());
  EXPECT_EQ(L"0.0000000000000", list[4].GetValueRef());
  CHxDrawbelttx other(text);
  EXPECT_TRUE(text == other);
  other.SetDbttype(1);
  EXPECT_FALSE(text == other);
  // Puts the type back, so that the distance is the single remaining difference.
  other.SetDbttype(0);
  // 1e-15 disappears in the thirteen written decimals, yet the wrappers must differ: the
  // comparison works on the doubles, not on their texts.
  other.SetDbtdist(1e-15);
  EXPECT_FALSE(text == other);
}

TEST(BandTextData, GroupDeletionAndOrderedCollection) {
  // The unique_ptrs own the three texts and the holder just gets their addresses, so a text that
  // drops out of its list is still released here.
  std::unique_ptr<CHxDrawbelttx> stored(Text(4, L"s", 10.0)), fresh(Text(4, L"n", 0.0)), third(Text(4, L"m", 5.0));
  // An id makes this text count as stored; the one named fresh gets none. Group deletion below
  // treats the two differently.
  stored->set_id(12);
  third->SetDbtgrname(L"H");
  CHxDrawbelttxData data;
  data.SetListDrawbelttx({stored.get(), fresh.get(), third.get()});

  std::list<CHxDrawbelttx*> result;
  // Joins group G for the collection, so that three starts can be put in order, and goes back to H
  // before G is deleted.
  third->SetDbtgrname(L"G");
  // The texts were listed with starts 10, 0 and 5 and come back as 0, 5 and 10, so the result
  // follows the start distance and not the list order.
  EXPECT_EQ(3, data.get_LstDrawbelttx(result, 4, L"G"));
  std::vector<double> starts;
  for (const CHxDrawbelttx* text : result) starts.push_back(text->GetDbtstdist());
  EXPECT_EQ((std::vector<double>{0.0, 5.0, 10.0}), starts);
  third->SetDbtgrname(L"H");

  // The stored text stays listed with its id negated, 12 to -12, the new one leaves the list, and
  // the text of group H is untouched.
  EXPECT_TRUE(data.del_dbtxdata(L"G"));
  EXPECT_EQ(-12, stored->id());
  std::list<CHxDrawbelttx*> left;
  data.GetListDrawbelttx(left);
  EXPECT_EQ((std::list<CHxDrawbelttx*>{stored.get(), third.get()}), left);
  // The -12 text still carries the name G, but IsGrname passes over deleted texts, unlike the name
  // list below.
  EXPECT_FALSE(data.IsGrname(L"G"));
  EXPECT_TRUE(data.IsGrname(L"H"));
  std::list<std::wstring> names;
  EXPECT_EQ(2, data.get_dbtxGrnameList(names));  // deleted texts still name their group

  CHxDrawbelttxData copy;
  // Gives the target a number of its own, so that the assignment is seen to replace it with the
  // source's empty list.
  copy.SetExecutionNumList({7});
  copy = data;
  std::vector<uint32_t> numbers;
  copy.GetExecutionNumList(numbers);
  EXPECT_TRUE(numbers.empty());
}

// The id carries the state: positive for a stored rule, 0 for a new one, negative for a deleted
// one.
std::unique_ptr<CHxRetainAutoRec> Rule(int32_t id, const wchar_t* name) {
  auto rule = std::make_unique<CHxRetainAutoRec>();
  rule->SetID(id);
  rule->set_Grname(name);
  return rule;
}

TEST(RetainRules, GroupNamesFollowTheIdConvention) {
  EXPECT_EQ(1, CHxRetainAutoRec().get_Mode());
  CHxRetainAutoData data;
  // The holder takes ownership and returns a plain pointer, which is good for as long as the rule
  // stays in the holder.
  CHxRetainAutoRec* a = data.AdoptRetainAutoRec(Rule(5, L"A"));
  data.AdoptRetainAutoRec(Rule(0, L"B"));
  CHxRetainAutoRec* c = data.AdoptRetainAutoRec(Rule(-7, L"C"));
  c->set_Mode(13);
  data.AdoptRetainAutoRec(Rule(8, L"A"));

  std::list<std::wstring> names = {L"old"};
  // A counts once although rules 5 and 8 both have it, C is left out for its id -7, and the
  // earlier content "old" is replaced.
  EXPECT_EQ(2, data.get_GrnameList(names));
  EXPECT_EQ((std::list<std::wstring>{L"A", L"B"}), names);
  EXPECT_TRUE(data.IsGrname(L"B"));
  EXPECT_FALSE(data.IsGrname(L"C"));
  int32_t mode = -1, base = -1;
  // The mode lookup does find C, although IsGrname just denied it: it does not skip deleted rules.
  EXPECT_TRUE(data.get_ModeGl(L"C", mode, base));
  EXPECT_EQ(13, mode);
  EXPECT_FALSE(data.get_ModeGl(L"Z", mode, base));

  // The new rule is dropped from the list and freed (the address sanitizer sees no leak); the
  // stored ones are marked, once.
  data.del_Grname(L"B");
  data.del_Grname(L"A");
  data.del_Grname(L"A");
  // A second deletion must not flip the sign again, which would turn -5 back into the live id 5.
  EXPECT_EQ(-5, a->GetID());
  // Filled beforehand, so that a search without a hit is seen to empty the list.
  CHxRetainAutoRecList rules = {a};
  EXPECT_EQ(0, data.get_lstAutokukan(rules, L"B"));
  EXPECT_TRUE(rules.empty());
  // Both rules of group A are found although their ids are negative by now. With C that leaves
  // three rules in the full list; B is gone.
  EXPECT_EQ(2, data.get_lstAutokukan(rules, L"A"));
  data.GetRetainautolist(rules);
  EXPECT_EQ(3u, rules.size());

  // Rules the caller keeps are only unlinked.
  auto own = Rule(0, L"D");
  CHxRetainAutoData borrowed;
  borrowed.SetRetainautolist({own.get()});
  borrowed.del_Grname(L"D");
  borrowed.GetRetainautolist(rules);
  EXPECT_TRUE(rules.empty());
  // Reading the name after the deletion relies on the rule being unlinked and not freed.
  EXPECT_EQ(L"D", own->get_Grname());

  CHxRetainAutoData target;
  target.SetRetainNumList({3});
  borrowed.SetRetainNumList({1, 2});
  target = borrowed;
  std::vector<uint32_t> numbers;
  target.GetRetainNumList(numbers);
  EXPECT_EQ((std::vector<uint32_t>{1, 2}), numbers);
}

TEST(RowContainers, AssignmentAndCopiesShareRows) {
  // Owns the rows and is declared before the containers, so it is destroyed after them. The
  // containers hold plain pointers into it.
  std::vector<std::unique_ptr<CSpanDivDataRec>> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(std::make_unique<CSpanDivDataRec>());
  CSpanDivData source, target;
  source.set_id(4);
  for (int i = 0; i < 3; ++i) source.GetData().push_back(rows[i].get());
  for (int i = 0; i < 5; ++i) target.GetData().push_back(rows[i].get());
  // The five pointers of the target give way to the three of the source, and the id comes along.
  // The copy constructor below shares the rows too but leaves the id at 0.
  target = source;
  EXPECT_EQ(source.GetData(), target.GetData());
  EXPECT_EQ(4, target.id());
  CSpanDivData copy(source);
  EXPECT_EQ(0, copy.id());
  // Written through the copy and seen in the source, since both point at the same row object.
  copy.GetData().front()->SetMaxInterval(50.0);
  EXPECT_EQ(50.0, source.GetData().front()->GetMaxInterval());

  CStairsData stairs, other;
  other.set_id(9);
  other.SetMaxStep(1.5);
  // The reverse of the row container above: here assignment leaves the id at 0, while the copy
  // constructor takes over the 9.
  stairs = other;
  EXPECT_EQ(0, stairs.id());
  EXPECT_EQ(1.5, stairs.GetMaxStep());
  EXPECT_EQ(9, CStairsData(other).id());

  CHxSpdxfin figure;
  EXPECT_EQ(1.0, figure.get_Sdiscl());
  EXPECT_EQ(1, figure.get_Spno());
  CHxMinCoverData cover;
  cover.SetSpcoverflg(5);
  EXPECT_EQ(1, cover.GetSpcoverflg());
  cover.set_id(3);
  EXPECT_EQ(0, CHxMinCoverData(cover).id());
}

}  // namespace
