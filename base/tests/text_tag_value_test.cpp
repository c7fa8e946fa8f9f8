/*
 * Checks that pairs of a tag, a text value and an integer of extra data sort, compare, copy and
 * reset as expected, for integer tags and for text tags. The helpers near the top pull just the
 * tags or just the values out of a sorted array, so one expected list states the whole order.
 * Digits inside texts compare as numbers, which puts x9 before x10. The later tests hand one kind
 * of pair to the other and create pairs by class name.
 */
#include "base/text/tag_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> Tags(const std::vector<CTagValueInt>& pairs) {
  std::vector<int32_t> out;
  for (const auto& p : pairs) out.push_back(p.GetTag());
  return out;
}

std::vector<std::wstring> Tags(const std::vector<CTagValueStr>& pairs) {
  std::vector<std::wstring> out;
  for (const auto& p : pairs) out.push_back(p.GetTag());
  return out;
}

// One template serves both kinds of pair because their values are wide texts either way; the tags
// differ in type and need an overload each.
template <typename Pair>
std::vector<std::wstring> Values(const std::vector<Pair>& pairs) {
  std::vector<std::wstring> out;
  for (const auto& p : pairs) out.push_back(p.GetValue());
  return out;
}

TEST(TextTagValue, IntegerTagSorts) {
  std::vector<CTagValueInt> pairs = {{10, L"x10", 1}, {2, L"x9", 2}, {33, L"x1", 3}};
  SortCTagValueIntArray(pairs, CTagValueBase::SORT_TAG);
  EXPECT_EQ((std::vector<int32_t>{2, 10, 33}), Tags(pairs));
  EXPECT_EQ(2, pairs[0].GetExData());  // the whole pair moves

  // Starts from x9, x10, x1, the order the tag sort left. Comparing character by character would
  // give x1, x10, x9.
  SortCTagValueIntArray(pairs, CTagValueBase::SORT_VALUE);
  EXPECT_EQ((std::vector<std::wstring>{L"x1", L"x9", L"x10"}), Values(pairs));

  std::vector<CTagValueInt> mixed = {{5, L"x10", 0}, {1, L"z", 0}, {5, L"x9", 0}, {-3, L"a", 0}};
  // The two pairs tagged 5 are settled by value, while z stays ahead of both because its tag 1 is
  // smaller.
  SortCTagValueIntArray(mixed, CTagValueBase::SORT_TAG_VALUE);
  EXPECT_EQ((std::vector<int32_t>{-3, 1, 5, 5}), Tags(mixed));
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"z", L"x9", L"x10"}), Values(mixed));

  // Any key other than 1 and 2 sorts by tag, then value.
  std::vector<CTagValueInt> other = {{5, L"x10", 0}, {5, L"x9", 0}};
  SortCTagValueIntArray(other, static_cast<CTagValueBase::SORTKEY>(0));
  EXPECT_EQ((std::vector<std::wstring>{L"x9", L"x10"}), Values(other));
}

TEST(TextTagValue, TextTagSorts) {
  // Plain comparison would put b10 before b2 and v10 before v2, so both sorts below depend on the
  // digit order.
  std::vector<CTagValueStr> pairs = {{L"b10", L"v3", 0}, {L"b2", L"v10", 0}, {L"a", L"v2", 0}};
  SortCTagValueStrArray(pairs, CTagValueBase::SORT_TAG);
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"b2", L"b10"}), Tags(pairs));

  SortCTagValueStrArray(pairs, CTagValueBase::SORT_VALUE);
  EXPECT_EQ((std::vector<std::wstring>{L"v2", L"v3", L"v10"}), Values(pairs));

  std::vector<CTagValueStr> mixed = {
      {L"管路", L"x10", 0}, {L"MH", L"x9", 0}, {L"管路", L"x9", 0}, {L"MH", L"x10", 0}};
  SortCTagValueStrArray(mixed, static_cast<CTagValueBase::SORTKEY>(7));
  EXPECT_EQ((std::vector<std::wstring>{L"管路", L"管路", L"MH", L"MH"}), Tags(mixed));  // Japanese first
  EXPECT_EQ((std::vector<std::wstring>{L"x9", L"x10", L"x9", L"x10"}), Values(mixed));
}

TEST(TextTagValue, SmallArraysAreLeftAlone) {
  std::vector<CTagValueInt> none;
  SortCTagValueIntArray(none, CTagValueBase::SORT_TAG);
  EXPECT_TRUE(none.empty());
  std::vector<CTagValueStr> one = {{L"t", L"v", 4}};
  SortCTagValueStrArray(one, CTagValueBase::SORT_VALUE);
  ASSERT_EQ(1u, one.size());
  EXPECT_EQ(CTagValueStr(L"t", L"v", 4), one[0]);
}

TEST(TextTagValue, EqualityCopyAndInit) {
  CTagValueStr a(L"Tag", L"value", 1);
  // Each right-hand pair differs from a in exactly one field, so equality has to look at all
  // three.
  EXPECT_NE(a, CTagValueStr(L"tag", L"value", 1));   // tags compare case-sensitively
  EXPECT_NE(a, CTagValueStr(L"Tag", L"Value", 1));
  EXPECT_NE(a, CTagValueStr(L"Tag", L"value", 2));
  EXPECT_EQ(a, CTagValueStr(a));

  CTagValueStr b;
  b = a;
  EXPECT_EQ(a, b);
  b.Init();
  EXPECT_EQ(CTagValueStr(), b);
  EXPECT_EQ(L"", b.GetTag());

  CTagValueInt n(7, L"seven", 3);
  n.Init();
  EXPECT_EQ(CTagValueInt(), n);
  n.Set(9, L"nine", 5);
  EXPECT_EQ(CTagValueInt(9, L"nine", 5), n);

  // A pair of the other kind is never equal, and copying from it takes only value and data.
  CTagValueInt fromText(1, L"", 0);
  // An integer tag can't take over a text tag, so the 1 has to survive the copy.
  fromText.Copy(&a);
  EXPECT_EQ(1, fromText.GetTag());
  EXPECT_EQ(L"value", fromText.GetValue());
  EXPECT_EQ(1, fromText.GetExData());
  EXPECT_FALSE(fromText.IsEqual(&a));
  EXPECT_FALSE(a.IsEqual(&fromText));
  EXPECT_FALSE(a.IsEqual(nullptr));
  EXPECT_EQ(&fromText, fromText.Copy(nullptr));
}

TEST(TextTagValue, CreatedByClassName) {
  // The caller owns the created object, hence the unique_ptr.
  std::unique_ptr<dw::CObject> o(dw::CRuntimeClass::CreateObject("CTagValueStr"));
  ASSERT_NE(nullptr, o);
  EXPECT_TRUE(o->IsKindOf(DW_RUNTIME_CLASS(CTagValueBase)));
  auto* pair = dynamic_cast<CTagValueStr*>(o.get());
  ASSERT_NE(nullptr, pair);
  EXPECT_EQ(CTagValueStr(), *pair);
  std::unique_ptr<dw::CObject> i(dw::CRuntimeClass::CreateObject("CTagValueInt"));
  EXPECT_TRUE(i && i->IsKindOf(DW_RUNTIME_CLASS(CTagValueInt)));
}

}  // namespace
