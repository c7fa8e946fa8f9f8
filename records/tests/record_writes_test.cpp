// Writing into a record's attributes: the number writers give printf's texts exactly, a write
// over an existing value that the new text fits allocates nothing, and a record of any number
// of attributes finds each by its index.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "test_support/counted_allocations.h"
#include "records/base/attribute_map.h"
#include "records/base/key_value.h"
#include "records/base/pipe_object.h"
#include "records/kinds/record_classes.h"


namespace {

// The blocks a test's steps take, as a count that fits the tests' ints.
class AllocationCount {
 public:
  int Count() const { return static_cast<int>(m_counted.Count()); }
  std::size_t Largest() const { return m_counted.Largest(); }

 private:
  dw::test::CountedAllocations m_counted;
};

TEST(RecordNumberWriters, TextsAreThoseOfPrintfInTheCLocale) {
  const double values[] = {0.0,      -0.0,        0.5,       1.5,    2.5,    -2.5,         0.125,
                           1.0 / 3,  -1.0 / 3,    123456.789, 1e-14, 5e-14,  0.7,          1e15,
                           -1e20,    1.7976931348623157e308, 4.9e-324, 2.675, 10.0000000000005};
  const int decimals[] = {-1, 0, 1, 2, 3, 6, 13, 17};
  for (double value : values) {
    for (int digits : decimals) {
      CSpan span;
      span.WriteSubAttributeDouble(L"v", value, digits);
      EXPECT_EQ(dw::FormatW(L"%.*f", digits < 0 ? 6 : digits, value), span.GetSubAttribute(L"v"))
          << value << " at " << digits;
    }
  }
  for (int32_t value : {0, 1, -1, 42, -2147483647 - 1, 2147483647}) {
    CSpan span;
    span.WriteSubAttributeInt(L"n", value);
    EXPECT_EQ(dw::FormatW(L"%d", value), span.GetSubAttribute(L"n"));
  }
  // Not finite: no file may hold "inf", so 0 at the asked digits is stored (and the refusal noted).
  CSpan span;
  span.WriteSubAttributeDouble(L"x", std::numeric_limits<double>::infinity(), 3);
  EXPECT_EQ(L"0.000", span.GetSubAttribute(L"x"));
}

// A text written as its bytes is the record the wide write of the same characters makes: the
// same values, in the same order, over new names and existing ones, whatever the other's width.
TEST(RecordTextWriters, ATextWrittenAsBytesMakesTheRecordTheWideWriteMakes) {
  const dw::CAttributeName a = dw::InternAttributeName(L"a");
  const dw::CAttributeName b = dw::InternAttributeName(L"b");
  const dw::CAttributeName c = dw::InternAttributeName(L"c");
  struct Write {
    dw::CAttributeName name;
    const char* bytes;
    const wchar_t* wide;
  };
  const Write writes[] = {{a, "0.0000000000000", L"0.0000000000000"}, {b, "0", L"0"}, {a, "12.5", L"12.5"},
                          {c, "", L""}, {b, "\xe9t\xe9", L"\u00e9t\u00e9"}, {a, "0.0000000000000", L"0.0000000000000"}};
  CSpan narrow;
  CSpan wide;
  narrow.WriteSubAttribute(L"w", L"\u3042");  // a wide text already in the record
  wide.WriteSubAttribute(L"w", L"\u3042");
  for (const Write& w : writes) {
    narrow.WriteSubAttributeNarrow(w.name, w.bytes);
    wide.WriteSubAttribute(w.name, std::wstring_view(w.wide));
    ASSERT_EQ(narrow.GetSubAttribute(w.name), std::wstring(w.wide));
  }
  std::vector<CKeyValue> fromNarrow;
  std::vector<CKeyValue> fromWide;
  narrow.GetSubAttribute(fromNarrow);
  wide.GetSubAttribute(fromWide);
  ASSERT_EQ(fromNarrow.size(), fromWide.size());
  for (std::size_t i = 0; i < fromNarrow.size(); ++i) {
    EXPECT_EQ(fromNarrow[i].GetKeyRef(), fromWide[i].GetKeyRef()) << i;
    EXPECT_EQ(fromNarrow[i].GetValueRef(), fromWide[i].GetValueRef()) << i;
  }
  for (const dw::CAttributeName name : {a, b, c})
    EXPECT_EQ(narrow.FindSubAttribute(name)->IsNarrow(), wide.FindSubAttribute(name)->IsNarrow());
}

TEST(RecordNumberWriters, OverwritingAValueThatFitsAllocatesNothing) {
  CSpan span;
  span.WriteSubAttributeDouble(L"spslant", 12.25, 13);
  span.WriteSubAttributeInt(L"spno", 12345);
  span.WriteSubAttribute(L"spname", L"abcdefgh");
  span.WriteSubAttributeBool(L"flag", true);
  // Texts of changing lengths: a longer one goes after the others, and the storage packs itself
  // in place when its room runs out. The first round may size the storage; after it, none.
  const auto round = [&span] {
    for (int i = 0; i < 100; ++i) {
      span.WriteSubAttributeDouble(L"spslant", 1.0 + i / 7.0, 13);
      span.WriteSubAttributeInt(L"spno", i);
      span.WriteSubAttribute(L"spname", i % 2 ? L"xyz" : L"abcdefgh");
      span.WriteSubAttributeBool(L"flag", i % 2 == 0);
    }
  };
  round();
  {
    AllocationCount seen;  // the counter does see the heap
    std::wstring text(200, L'x');
    EXPECT_LT(0, seen.Count());
  }
  {
    AllocationCount count;
    round();
    round();
    EXPECT_EQ(0, count.Count());
  }
  EXPECT_EQ(L"15.1428571428571", span.GetSubAttribute(L"spslant"));
  EXPECT_EQ(L"99", span.GetSubAttribute(L"spno"));
  EXPECT_EQ(L"xyz", span.GetSubAttribute(L"spname"));
  EXPECT_EQ(L"0", span.GetSubAttribute(L"flag"));

  // A copy shares the storage: its first write takes a storage of its own, the later ones none.
  CSpan copy(span);
  copy.WriteSubAttributeInt(L"spno", 7);
  AllocationCount count;
  copy.WriteSubAttributeInt(L"spno", 8);
  copy.WriteSubAttributeDouble(L"spslant", 2.0, 13);
  EXPECT_EQ(0, count.Count());
  EXPECT_EQ(L"99", span.GetSubAttribute(L"spno"));
}

// A record made from defaults and pairs in one step keeps the room that writing the pairs one by
// one grew to (the attributes doubled from four, the text doubled): the writes that follow a
// create (covers, design results) must find it, not copy the record again.
TEST(RecordNumberWriters, ARecordMadeFromPairsHasRoomForTheWritesAfter) {
  dw::CAttributeMap defaults;
  for (int i = 0; i < 2; ++i) defaults.SetAt(L"def" + std::to_wstring(i), L"0.0000000000000");
  struct Case {
    const char* what;
    dw::CAttributeMap base;
  };
  for (const Case& c : {Case{"no defaults", {}}, Case{"defaults", defaults}}) {
    std::vector<CKeyValue> pairs;
    for (int i = 0; i < 5; ++i) pairs.emplace_back(L"p" + std::to_wstring(i), L"12.5000000000000");
    CSpan span(1);
    span.SetSubAttribute(c.base, pairs);
    // Five new names over none or two take room for eight, and as much text again as the
    // record holds.
    std::vector<dw::CAttributeName> added;
    for (std::size_t i = span.GetSubAttribute().size(); i < 8; ++i)
      added.push_back(dw::InternAttributeName(L"w" + std::to_wstring(i)));
    AllocationCount count;
    for (const dw::CAttributeName name : added) span.WriteSubAttributeDouble(name, 1.25, 13);
    for (const CKeyValue& pair : pairs) span.WriteSubAttributeDouble(pair.KeyHandle(), -2.5, 13);
    EXPECT_EQ(0, count.Count()) << c.what;
    EXPECT_EQ(L"-2.5000000000000", span.GetSubAttribute(L"p4")) << c.what;
  }
}

// A web's change point as the reader and the page set-up leave it (its span, its distance and its
// level written in, the last two with thirteen decimals; the longest texts such a web gives) is
// given back its room in one block within the allocator's class of 128 bytes, a web's 130,000 of
// them 4 MB below the class of 160 that they took with their room given back before. The next
// write takes a block with room again; a copy taken before it keeps the values it had.
TEST(RecordMap, APlacedChangePointGivenBackItsRoomFitsABlockOf128Bytes) {
  const std::wstring zero = L"0.0000000000000";
  std::vector<std::pair<std::wstring, std::wstring>> values = {
      {L"glrouteid", L"0"},   {L"glspannum", L"20"},   {L"glindist", L"28.641"},
      {L"gldist", zero},      {L"glhilevel", L"0"},    {L"glinhi", zero},
      {L"glelev", L"39.815"}, {L"gltype", L"0"},       {L"glgap", zero},
      {L"glouttext", L""},    {L"glstationno", L"No.1300+12.34"}, {L"glfixflg", L"0"},
      {L"glspanid", L"0"},    {L"glglid", L"0"},       {L"gldistdir", L"0"}};
  dw::CAttributeMap point;
  point.Reserve(values.size(), 40);
  for (const auto& [name, value] : values) point.SetAt(name, value);
  point.ShrinkToFit();
  const std::pair<std::wstring, std::wstring> placed[] = {
      {L"glspanid", L"26012"}, {L"gldist", L"28.6410000000000"}, {L"glelev", L"39.8150000000000"}};
  for (const auto& [name, value] : placed) {
    point.SetAt(name, value);
    for (auto& v : values)
      if (v.first == name) v.second = value;
  }
  const auto holds = [&values](const dw::CAttributeMap& map) {
    ASSERT_EQ(values.size(), map.size());
    std::size_t i = 0;
    for (const auto& [name, value] : map) {
      EXPECT_EQ(values[i].first, name);
      EXPECT_EQ(values[i].second, value.str()) << values[i].first;
      ++i;
    }
  };
  {
    AllocationCount count;
    point.ShrinkToFit();
    EXPECT_EQ(1, count.Count());
    EXPECT_LE(count.Largest(), 128u);
  }
  ASSERT_NO_FATAL_FAILURE(holds(point));
  {
    AllocationCount count;
    point.ShrinkToFit();  // given back already
    EXPECT_EQ(0, count.Count());
  }
  const dw::CAttributeMap before = point;
  point.SetAt(L"gldist", L"3.2500000000000");
  point.SetAt(L"glelev", L"38.1000000000000");
  {
    AllocationCount count;
    point.SetAt(L"gldist", L"3.5000000000000");
    point.SetAt(L"glouttext", L"B");
    EXPECT_EQ(0, count.Count());
  }
  ASSERT_NO_FATAL_FAILURE(holds(before));
  EXPECT_EQ(L"3.5000000000000", point.Lookup(L"gldist")->str());
  EXPECT_EQ(L"38.1000000000000", point.Lookup(L"glelev")->str());
  EXPECT_EQ(L"B", point.Lookup(L"glouttext")->str());
  EXPECT_EQ(L"26012", point.Lookup(L"glspanid")->str());
}

TEST(RecordMap, EveryAttributeOfAHugeRecordIsFoundByTheIndex) {
  // Past both slot widths of the index (16-bit up to 32,767 attributes, 32-bit above), with
  // removals across the boundary and a copy that rebuilds the storage.
  constexpr int kCount = 100000;
  dw::CAttributeMap map;
  for (int i = 0; i < kCount; ++i) map.SetAt(L"big" + std::to_wstring(i), std::to_wstring(i * 3));
  for (int i = 32000; i < 33000; i += 2) EXPECT_TRUE(map.RemoveKey(L"big" + std::to_wstring(i)));
  dw::CAttributeMap copy(map);
  copy.SetAt(L"big1", L"changed");
  for (int i = 0; i < kCount; ++i) {
    const std::wstring name = L"big" + std::to_wstring(i);
    const auto v = copy.Lookup(name);
    if (i >= 32000 && i < 33000 && i % 2 == 0) {
      EXPECT_FALSE(v) << i;
    } else {
      ASSERT_TRUE(v) << i;
      EXPECT_EQ(i == 1 ? L"changed" : std::to_wstring(i * 3), *v) << i;
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(kCount - 500), copy.size());
  // Insertion order survives it all.
  EXPECT_EQ(L"big0", copy.begin()->first);
  EXPECT_EQ(L"big99999", (*std::next(copy.begin(), kCount - 501)).first);
  EXPECT_EQ(L"6", *map.Lookup(L"big2"));
}

}  // namespace
