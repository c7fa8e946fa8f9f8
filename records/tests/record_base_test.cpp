// The record base: typed accessors, whole-map access, copying, the attribute map's order and
// shared storage, the container's kind test, and the bound on the names failed reads leave.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "records/base/file_attribute_names.h"
#include "records/base/key_value.h"
#include "records/base/pipe_object.h"
#include "records/base/record_text.h"
#include "records/base/refused_numbers.h"
#include "records/kinds/record_classes.h"

namespace {

TEST(RecordAccessors, IntegerReadsLeadingNumberOrDefault) {
  struct Case {
    const wchar_t* stored;  // null: attribute missing
    int32_t expected;
  };
  const Case cases[] = {
      {nullptr, 7},      {L"", 0},           {L"  -42x", -42},        {L"12.7", 12},
      {L"abc", 0},       {L"+5", 5},         {L"99999999999", INT32_MAX}, {L"-99999999999", INT32_MIN},
      {L"0x1F", 0},      {L"\t 3", 3},
  };
  for (const Case& c : cases) {
    CNode node;
    if (c.stored) node.WriteSubAttribute(L"v", c.stored);
    EXPECT_EQ(c.expected, node.GetSubAttributeInt(L"v", 7)) << (c.stored ? c.stored : L"(missing)");
  }
}

TEST(RecordAccessors, DoubleReadsLeadingDecimalNumberOrDefault) {
  struct Case {
    const wchar_t* stored;
    double expected;
  };
  const Case cases[] = {
      {nullptr, 2.5}, {L"", 0.0},    {L" 1.25e2m", 125.0}, {L"-.5", -0.5}, {L"x1", 0.0},
      {L"inf", 0.0},  {L"nan", 0.0}, {L"0x10", 0.0},       {L"7", 7.0},   {L"abc", 0.0},
      // Beyond the range of a double: no stored text may bring an infinity into a calculation.
      {L"1e999", 0.0}, {L"-1e999", 0.0}, {L"1e308", 1e308}, {L"-inf", 0.0}, {L"-nan", 0.0},
  };
  for (const Case& c : cases) {
    CNode node;
    if (c.stored) node.WriteSubAttribute(L"v", c.stored);
    EXPECT_DOUBLE_EQ(c.expected, node.GetSubAttributeDouble(L"v", 2.5)) << (c.stored ? c.stored : L"(missing)");
  }
}

// Stored numbers of one byte a character are read by a short cut; every text reads to the very
// same bits as the general rules give (ties of rounding, range edges, partial exponents, what
// follows the number, long integers that clamp).
TEST(RecordAccessors, TheShortCutReadsEveryNumberAsTheGeneralRules) {
  std::vector<std::wstring> texts = {
      L"0",         L"-0",          L"1.",          L"-.5",        L".5e1",        L"1e",          L"1e+",
      L"1e-400",    L"4.9e-324",    L"2.2250738585072011e-308",   L"1.7976931348623157e308", L"1e309",
      L"0.1",       L"1,5",         L"1.5e3x",      L"000123",     L"-",           L"-x",          L"0x1F",
      L"123456789", L"1234567890",  L"-2147483648", L"2147483647", L"2147483648",  L"-999999999",  L"12.7",
      L"9007199254740993",          L"0.30000000000000004441",    L"5e-1",        L"-1E+2"};
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int i = 0; i < 400; ++i) {
    const double v = spread(random) / static_cast<double>(1 + random() % 1000);
    char text[64];
    std::snprintf(text, sizeof text, i % 2 ? "%.13f" : "%.17g", v);
    texts.emplace_back(text, text + std::strlen(text));
    texts.push_back(std::to_wstring(static_cast<int64_t>(random() % 20000000000) - 10000000000));
  }
  for (const std::wstring& text : texts) {
    CNode node;
    node.WriteSubAttribute(L"v", text);
    const double general = dw::ReadLeadingDouble(text.c_str());
    const double read = node.GetSubAttributeDouble(L"v", 2.5);
    EXPECT_EQ(0, std::memcmp(&general, &read, sizeof read)) << text << ": " << general << " against " << read;
    EXPECT_EQ(dw::ReadLeadingInt32(text.c_str()), node.GetSubAttributeInt(L"v", 7)) << text;
  }
}

// The leading readers take the decimal texts without the C library; every text that starts a
// decimal number reads to the very bits the C library's reading gives (C locale, a non-finite
// result as 0, integers clamped to 32 bits), whatever white space, sign or tail surrounds it.
TEST(RecordAccessors, TheLeadingReadersAgreeWithTheCLibrary) {
  std::vector<std::wstring> texts = {
      L"0", L"-0", L"+0", L"1.", L"-.5", L"+.5e1", L"1e", L"1e+", L"1e-400", L"4.9e-324", L"2.4e-324",
      L"1.7976931348623157e308", L"1e309", L"-1e309", L" \t\n12.5", L"  +7", L"\v-3e2", L"1.5e3x", L"1.5\u5186",
      L"000123", L"0000000000123", L"1234567890", L"999999999", L"-2147483648", L"2147483647", L"2147483648",
      L"-2147483649", L"99999999999999999999", L"1.2.3", L"1e5e5", L"5-3", L"0.30000000000000004441",
      L"0." + std::wstring(80, L'0') + L"1", L"1" + std::wstring(70, L'0'), L"3.14159265358979323846264338327950288"};
  std::mt19937_64 random(23);
  for (int i = 0; i < 400; ++i) {
    const double v = std::ldexp(static_cast<double>(random() % 100000000) - 50000000.0, static_cast<int>(random() % 80) - 60);
    char text[64];
    std::snprintf(text, sizeof text, i % 3 == 0 ? "%.13f" : i % 3 == 1 ? "%.17g" : "%a", v);
    texts.emplace_back(text, text + std::strlen(text));
  }
  for (const std::wstring& text : texts) {
    const wchar_t* p = text.c_str();
    while (*p == L' ' || (*p >= L'\t' && *p <= L'\r')) ++p;
    if (*p == L'+' || *p == L'-') ++p;
    const bool decimal = (std::iswdigit(p[0]) || (p[0] == L'.' && std::iswdigit(p[1]))) &&
                         !(p[0] == L'0' && (p[1] == L'x' || p[1] == L'X'));
    const double library = dw::WcstodC(text.c_str(), nullptr);
    const double expected = decimal && std::isfinite(library) ? library : 0.0;
    const double read = dw::ReadLeadingDouble(text.c_str());
    EXPECT_EQ(0, std::memcmp(&expected, &read, sizeof read)) << text << ": " << read << " against " << expected;
    const long long whole = dw::WcstollC(text.c_str(), nullptr, 10);
    const auto clamped = static_cast<int32_t>(std::clamp<long long>(whole, INT32_MIN, INT32_MAX));
    EXPECT_EQ(clamped, dw::ReadLeadingInt32(text.c_str())) << text;
  }
}

TEST(RecordAccessors, BooleanIsLeadingIntegerNotZero) {
  struct Case {
    const wchar_t* stored;
    bool expected;
  };
  const Case cases[] = {{nullptr, true}, {L"1", true},    {L"-1", true},  {L"2", true},   {L"0", false},
                        {L"true", false}, {L"yes", false}, {L"", false}, {L"3abc", true}};
  for (const Case& c : cases) {
    CNode node;
    if (c.stored) node.WriteSubAttribute(L"flag", c.stored);
    EXPECT_EQ(c.expected, node.GetSubAttributeBool(L"flag", true)) << (c.stored ? c.stored : L"(missing)");
  }
}

TEST(RecordAccessors, WritersFormatInTheCNumericConventions) {
  CSpan span;
  span.WriteSubAttributeDouble(L"a", 3.14159, 2);
  span.WriteSubAttributeDouble(L"b", 3.0, 0);
  span.WriteSubAttributeDouble(L"c", 0.5, 3);
  span.WriteSubAttributeDouble(L"d", 1.0, -1);
  span.WriteSubAttributeDouble(L"e", 0.7, 13);
  span.WriteSubAttributeInt(L"f", -5);
  span.WriteSubAttributeBool(L"g", true);
  span.WriteSubAttributeBool(L"h", false);
  span.WriteSubAttribute(L"i", static_cast<const wchar_t*>(nullptr));
  EXPECT_EQ(L"3.14", span.GetSubAttribute(L"a"));
  EXPECT_EQ(L"3", span.GetSubAttribute(L"b"));
  EXPECT_EQ(L"0.500", span.GetSubAttribute(L"c"));
  EXPECT_EQ(L"1.000000", span.GetSubAttribute(L"d"));
  EXPECT_EQ(L"0.7000000000000", span.GetSubAttribute(L"e"));
  EXPECT_EQ(L"-5", span.GetSubAttribute(L"f"));
  EXPECT_EQ(L"1", span.GetSubAttribute(L"g"));
  EXPECT_EQ(L"0", span.GetSubAttribute(L"h"));
  EXPECT_TRUE(span.IsSubAttribute(L"i"));
  EXPECT_EQ(L"", span.GetSubAttribute(L"i"));
}

TEST(RecordAccessors, NonFiniteNumbersAreWrittenAsZeroAndReportedOncePerAttribute) {
  dw::CScriptedMessageOutput pane;
  dw::SetMessageOutput(&pane);
  CSpan span;
  span.SetObjectId(12);
  {
    dw::CRefusedNumbers refused;
    span.WriteSubAttributeDouble(L"rainqrall", std::numeric_limits<double>::quiet_NaN(), 13);
    span.WriteSubAttributeDouble(L"rainqrall", -std::numeric_limits<double>::quiet_NaN(), 13);
    span.WriteSubAttributeDouble(L"sptimeinref", std::numeric_limits<double>::infinity(), 3);
    span.WriteSubAttributeDouble(L"splength", 1e308, 0);
    CKeyValue pair;
    pair.SetDbl(L"gldist", -std::numeric_limits<double>::infinity(), 2);
    EXPECT_EQ(L"0.00", pair.GetValue());
    ASSERT_EQ(3u, refused.Refused().size());
    EXPECT_EQ(L"span", refused.Refused()[0].kind);
    EXPECT_EQ(12u, refused.Refused()[0].objectId);
    EXPECT_EQ(L"rainqrall", refused.Refused()[0].attribute);
    EXPECT_EQ(2u, refused.Refused()[0].count);
    EXPECT_EQ(L"sptimeinref", refused.Refused()[1].attribute);
    EXPECT_EQ(L"gldist", refused.Refused()[2].attribute);
    EXPECT_EQ(0u, refused.Refused()[2].objectId);  // a loose pair has no record
    const std::vector<std::wstring> lines = refused.MessageLines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_NE(std::wstring::npos, lines[0].find(L"rainqrall")) << lines[0];
    EXPECT_NE(std::wstring::npos, lines[0].find(L"ID=12")) << lines[0];
    EXPECT_TRUE(pane.shownTexts.empty());  // the collector holds them for its run
  }
  EXPECT_EQ(L"0.0000000000000", span.GetSubAttribute(L"rainqrall"));
  EXPECT_EQ(L"0.000", span.GetSubAttribute(L"sptimeinref"));
  EXPECT_EQ(1e308, span.GetSubAttributeDouble(L"splength", 0.0));
  // Without a collector a refusal is shown at once.
  span.WriteSubAttributeDouble(L"spve", std::numeric_limits<double>::infinity(), 3);
  EXPECT_EQ(L"0.000", span.GetSubAttribute(L"spve"));
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"spve"));
  dw::SetMessageOutput(nullptr);
}

TEST(RecordAccessors, TextFormsDistinguishMissingFromEmpty) {
  CNode node;
  node.WriteSubAttribute(L"empty", L"");
  EXPECT_EQ(L"", node.GetSubAttribute(L"empty", L"dflt"));
  EXPECT_EQ(L"dflt", node.GetSubAttribute(L"missing", L"dflt"));
  EXPECT_EQ(L"", node.GetSubAttribute(L"missing", nullptr));
  EXPECT_EQ(L"", node.GetSubAttribute(L"missing"));

  std::wstring value = L"untouched";
  EXPECT_FALSE(node.GetSubAttribute(L"missing", value));
  EXPECT_EQ(L"untouched", value);
  EXPECT_TRUE(node.GetSubAttribute(L"empty", value));
  EXPECT_EQ(L"", value);

  // Names are exact and case-sensitive.
  node.WriteSubAttribute(L"ndName", L"A");
  EXPECT_FALSE(node.IsSubAttribute(L"ndname"));

  EXPECT_FALSE(node.DeleteSubAttribute(L"missing"));
  EXPECT_EQ(2u, node.GetSubAttribute().size());
  EXPECT_TRUE(node.DeleteSubAttribute(L"empty"));
  EXPECT_FALSE(node.IsSubAttribute(L"empty"));
}

TEST(RecordAccessors, ValidateAcceptsOnlyNonEmptyValues) {
  CNode node;
  EXPECT_FALSE(node.ValidateSubAttribute(L"anything", L""));
  EXPECT_TRUE(node.ValidateSubAttribute(L"anything", L"0"));
}

TEST(RecordMap, KeyValueArraysInAndOut) {
  CNode node;
  node.WriteSubAttribute(L"a", L"1");
  node.AddSubAttribute({CKeyValue(L"b", L"first"), CKeyValue(L"c", L"x"), CKeyValue(L"b", L"second")});
  EXPECT_EQ(L"1", node.GetSubAttribute(L"a"));  // not named: left alone
  EXPECT_EQ(L"second", node.GetSubAttribute(L"b"));

  std::vector<CKeyValue> pairs{CKeyValue(L"stale", L"1"), CKeyValue(L"stale2", L"2"), CKeyValue(L"s3", L"3"),
                               CKeyValue(L"s4", L"4")};
  node.GetSubAttribute(pairs);
  ASSERT_EQ(3u, pairs.size());
  EXPECT_EQ(CKeyValue(L"a", L"1"), pairs[0]);
  EXPECT_EQ(CKeyValue(L"b", L"second"), pairs[1]);
  EXPECT_EQ(CKeyValue(L"c", L"x"), pairs[2]);
}

TEST(RecordMap, KeepsInsertionOrderThroughChangesAndRemovals) {
  dw::CAttributeMap map;
  const wchar_t* names[] = {L"zeta", L"alpha", L"mid", L"beta", L"omega"};
  for (const wchar_t* n : names) map.SetAt(n, L"v");
  map.SetAt(L"alpha", L"changed");  // keeps its place
  EXPECT_TRUE(map.RemoveKey(L"mid"));
  map.SetAt(L"mid", L"again");  // a new key goes to the end
  std::vector<std::wstring> order;
  for (const auto& [name, value] : map) order.push_back(name);
  EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"beta", L"omega", L"mid"}), order);
  EXPECT_EQ(L"changed", *map.Lookup(L"alpha"));
  EXPECT_FALSE(map.Lookup(L"gamma"));
}

TEST(RecordMap, ManyAttributesStayFindable) {
  // Enough names to grow the index several times, with removals in between.
  dw::CAttributeMap map;
  for (int i = 0; i < 500; ++i) map.SetAt(L"attr" + std::to_wstring(i), std::to_wstring(i));
  for (int i = 0; i < 500; i += 3) EXPECT_TRUE(map.RemoveKey(L"attr" + std::to_wstring(i)));
  for (int i = 0; i < 500; ++i) {
    const auto v = map.Lookup(L"attr" + std::to_wstring(i));
    if (i % 3 == 0) {
      EXPECT_FALSE(v) << i;
    } else {
      ASSERT_TRUE(v) << i;
      EXPECT_EQ(std::to_wstring(i), *v);
    }
  }
  EXPECT_EQ(333u, map.size());
}

TEST(RecordMap, ValuesOfEveryWidthSurviveReplacementGrowthAndPacking) {
  // Values are kept a byte a character when they can be; each change below moves a value
  // between the two widths, to a longer or a shorter text, or onto a neighbour's old room.
  const std::wstring longText(300, L'x');
  const std::wstring values[] = {L"",           L"12.5000000000000", L"caf\u00e9 \u00ff", L"人孔 No.1",
                                 L"\U0001F600",  longText,             std::wstring(L"a\0b", 3), L"0"};
  constexpr std::size_t kCount = sizeof values / sizeof values[0];
  dw::CAttributeMap map;
  for (std::size_t round = 0; round < kCount; ++round) {
    for (std::size_t i = 0; i < 20; ++i) map.SetAt(L"v" + std::to_wstring(i), values[(i + round) % kCount]);
    for (std::size_t i = 0; i < 20; ++i) {
      const auto v = map.Lookup(L"v" + std::to_wstring(i));
      ASSERT_TRUE(v);
      EXPECT_EQ(values[(i + round) % kCount], v->str()) << round << " " << i;
    }
  }
  dw::CAttributeMap copy = map;
  copy.ShrinkToFit();  // shared: stays as it is
  EXPECT_TRUE(copy.SharesStorageWith(map));
  copy.SetAt(L"v0", L"own");
  copy.SetAt(L"v0", *map.Lookup(L"v0"));
  copy.ShrinkToFit();
  EXPECT_EQ(map, copy);
  std::size_t i = 0;
  for (const auto& [name, value] : copy) {
    EXPECT_EQ(L"v" + std::to_wstring(i), name);
    EXPECT_EQ(*map.Lookup(name), value);
    ++i;
  }
  EXPECT_EQ(20u, i);
}

TEST(RecordMap, NamesAreExactAndAValueCanComeFromTheSameMap) {
  dw::CAttributeMap map;
  map.SetAt(L"Name", L"upper");
  map.SetAt(L"name", L"lower");
  EXPECT_EQ(L"upper", *map.Lookup(L"Name"));
  EXPECT_EQ(L"lower", *map.Lookup(L"name"));
  EXPECT_FALSE(map.Lookup(L"NAME"));
  // Copying a value of the map onto a new name makes it grow; the value must not be read from
  // the room it left.
  for (int k = 0; k < 40; ++k) map.SetAt(L"n" + std::to_wstring(k), *map.Lookup(L"Name"));
  EXPECT_EQ(L"upper", *map.Lookup(L"n39"));
  map.SetAt(L"n0", L"\u4eba\u5b54");
  map.SetAt(L"name", *map.Lookup(L"n0"));
  EXPECT_EQ(L"\u4eba\u5b54", *map.Lookup(L"name"));
}

// Expects the map to hold exactly the pairs, in their order, each found by its name too.
void ExpectHolds(const dw::CAttributeMap& map, const std::vector<std::pair<std::wstring, std::wstring>>& expected,
                 const std::string& what) {
  ASSERT_EQ(expected.size(), map.size()) << what;
  std::size_t i = 0;
  for (const auto& [name, value] : map) {
    EXPECT_EQ(expected[i].first, name) << what;
    EXPECT_EQ(expected[i].second, value.str()) << what << " " << i;
    EXPECT_EQ(expected[i].second, map.Lookup(expected[i].first)->str()) << what << " " << i;
    ++i;
  }
}

// Sets each write into the map and into the pairs the map is expected to hold (a new name at the
// end, a known one in its place).
void WriteAndExpect(dw::CAttributeMap& map, const std::vector<std::pair<std::wstring, std::wstring>>& writes,
                    std::vector<std::pair<std::wstring, std::wstring>>& expected) {
  for (const auto& write : writes) {
    map.SetAt(write.first, write.second);
    auto at = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == write.first; });
    if (at == expected.end()) {
      expected.push_back(write);
    } else {
      at->second = write.second;
    }
  }
}

// The attributes of a map with a few of them are held in small entries (16-bit name, place and
// length) while they fit; each way out of them below rebuilds the map, which must keep every
// value, its order and its width.
TEST(RecordMap, ASmallMapOutgrowingItsEntriesKeepsEveryValue) {
  const std::wstring longText(20000, L'y');  // 20,000 bytes narrow; 80,000 wide
  const std::wstring wideLong = L"\u4eba" + std::wstring(9000, L'z');
  struct Case {
    const char* what;
    std::vector<std::pair<std::wstring, std::wstring>> writes;
  };
  // As many attributes as a small map holds (a change point's fifteen among them), each text of
  // the room-filling case near the most their room takes together.
  const int most = static_cast<int>(dw::attribute_block::kSmallLimit);
  const std::size_t fill = dw::attribute_block::kSmallRoomLimit / dw::attribute_block::kSmallLimit - 40;
  const Case cases[] = {
      {"one attribute more than a small map holds", {{L"s" + std::to_wstring(most), L"13"}}},
      {"a long text", {{L"s3", longText}, {L"s4", longText}}},
      {"a long wide text", {{L"s1", wideLong}}},
      {"a long text that is shortened again", {{L"s2", longText}, {L"s2", L"short"}}},
      // Every text grown to near the most a small map's room holds, then each shortened and
      // grown again: the room, the bytes taken and those left behind near their limit.
      {"texts filling the room of a small map", [] {
         std::vector<std::pair<std::wstring, std::wstring>> writes;
         for (int i = 0; i < most; ++i) writes.emplace_back(L"s" + std::to_wstring(i), std::wstring(fill, L'a' + i));
         for (int i = 0; i < most; ++i) writes.emplace_back(L"s" + std::to_wstring(i), std::wstring(fill * 3 / 4 + i, L'A' + i));
         for (int i = 0; i < most; ++i) writes.emplace_back(L"s" + std::to_wstring(i), std::wstring(fill + 10, L'0' + i));
         return writes;
       }()},
  };
  for (const Case& c : cases) {
    dw::CAttributeMap map;
    std::vector<std::pair<std::wstring, std::wstring>> expected;
    for (int i = 0; i < most; ++i) expected.emplace_back(L"s" + std::to_wstring(i), std::to_wstring(i * 7));
    expected[5].second = L"\u5b54";
    for (const auto& [name, value] : expected) map.SetAt(name, value);
    const dw::CAttributeMap before = map;
    WriteAndExpect(map, c.writes, expected);
    for (int round = 0; round < 2; ++round) {  // as written, then given back its room
      ASSERT_NO_FATAL_FAILURE(ExpectHolds(map, expected, c.what));
      EXPECT_FALSE(map.Lookup(L"s99")) << c.what;
      map.ShrinkToFit();
    }
    // The copy taken before the writes shares nothing the writes changed.
    EXPECT_EQ(static_cast<std::size_t>(most), before.size()) << c.what;
    EXPECT_EQ(L"\u5b54", *before.Lookup(L"s5")) << c.what;
    EXPECT_EQ(L"7", *before.Lookup(L"s1")) << c.what;
  }
}

// The zero with thirteen decimals that the defaults give distances, levels and gaps is kept once
// for every small map; each way a value leaves it or comes to it, and each rebuild of the map
// (growing, packing, taking full entries), must keep every value, its order and the copies.
TEST(RecordMap, TheSharedZeroBehavesAsAnyOtherValue) {
  const std::wstring zero = L"0.0000000000000";
  struct Case {
    const char* what;
    std::vector<std::pair<std::wstring, std::wstring>> writes;
  };
  const int most = static_cast<int>(dw::attribute_block::kSmallLimit);
  std::vector<std::pair<std::wstring, std::wstring>> beyond;
  for (int i = 0; i < most; ++i) beyond.emplace_back(L"x" + std::to_wstring(i), i % 2 ? zero : L"7");
  const Case cases[] = {
      {"a zero written over by a number", {{L"gldist", L"12.5000000000000"}}},
      {"a zero written over by a shorter and an empty text", {{L"glinhi", L"1"}, {L"glgap", L""}}},
      {"a number written over by the zero", {{L"glelev", zero}, {L"glelev", zero}}},
      {"a zero written over by a wide text", {{L"glgap", L"\u4eba"}}},
      {"a new name with the zero", {{L"extra", zero}}},
      {"the zero as a prefix, not the zero", {{L"glinhi", zero + L"1"}, {L"glgap", L"0.000000000000"}}},
      {"a long text that takes the map out of its small entries", {{L"glouttext", std::wstring(40000, L'y')}}},
      {"more attributes than a small map holds", beyond},
  };
  for (const Case& c : cases) {
    dw::CAttributeMap map;
    std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"glspannum", L"12"}, {L"gldist", zero}, {L"glinhi", zero}, {L"glelev", L"39.5"}, {L"glgap", zero},
        {L"glouttext", L""}};
    for (const auto& [name, value] : expected) map.SetAt(name, value);
    const dw::CAttributeMap before = map;
    WriteAndExpect(map, c.writes, expected);
    for (int round = 0; round < 3; ++round) {  // as written, given back its room, then copied and grown
      ASSERT_NO_FATAL_FAILURE(ExpectHolds(map, expected, std::string(c.what) + " round " + std::to_string(round)));
      if (round == 0) {
        map.ShrinkToFit();
      } else if (round == 1) {
        dw::CAttributeMap copy = map;
        copy.Reserve(copy.size() + 30, copy.TextBytes() + 4000);
        map = copy;
      }
    }
    // The copy taken before the writes shares nothing the writes changed.
    EXPECT_EQ(zero, before.Lookup(L"gldist")->str()) << c.what;
    EXPECT_EQ(zero, before.Lookup(L"glgap")->str()) << c.what;
    EXPECT_EQ(L"39.5", before.Lookup(L"glelev")->str()) << c.what;
    // A value read from the map and set under another name, and a removal beside the zero.
    map.SetAt(L"copied", *map.Lookup(L"glspannum"));
    EXPECT_TRUE(map.RemoveKey(L"glinhi")) << c.what;
    EXPECT_FALSE(map.Lookup(L"glinhi")) << c.what;
    EXPECT_EQ(L"12", map.Lookup(L"copied")->str()) << c.what;
    EXPECT_EQ(expected[1].second, map.Lookup(L"gldist")->str()) << c.what;
  }
}

// A map whose texts take at most 254 bytes holds its attributes in 4-byte entries behind a
// 12-byte head; each way across that limit rebuilds it, and the smallest blocks (no attribute,
// empty values only) are copied and given back their room like any other, as are maps at the
// limit of a sealed one.
TEST(RecordMap, MapsAcrossTheTinyRoomKeepEveryValue) {
  const auto text = [](std::size_t n, wchar_t c) { return std::wstring(n, c); };
  struct Case {
    const char* what;
    std::size_t reserve;  // attributes reserved before the writes (0: none)
    std::vector<std::pair<std::wstring, std::wstring>> writes;
  };
  const Case cases[] = {
      {"no attribute, room reserved", 3, {}},
      {"empty values only", 0, {{L"a", L""}, {L"b", L""}}},
      {"texts up to the limit", 0, {{L"a", text(127, L'a')}, {L"b", text(127, L'b')}}},
      {"one byte past the limit", 0, {{L"a", text(127, L'a')}, {L"b", text(128, L'b')}}},
      {"past the limit and back", 0, {{L"a", text(200, L'a')}, {L"b", text(100, L'b')}, {L"a", L"1"}}},
      {"a wide text near the limit", 0, {{L"w", L"\u4eba" + text(60, L'x')}, {L"n", L"7"}}},
      {"a wide text past the limit", 0, {{L"n", L"7"}, {L"w", L"\u4eba" + text(70, L'x')}, {L"n", L"8"}}},
      {"the shared zero beside long texts", 0, {{L"z", L"0.0000000000000"}, {L"a", text(250, L'a')}, {L"z", L"1"}}},
      // Given back their room, maps of narrow texts of 255 bytes at most are sealed: a length of
      // 255 bytes is not the mark of the shared text.
      {"one text of 255 bytes", 0, {{L"a", text(255, L'a')}}},
      {"texts of 255 bytes in all", 0, {{L"a", text(200, L'a')}, {L"z", L"0.0000000000000"}, {L"b", text(55, L'b')}}},
      {"texts of 256 bytes in all", 0, {{L"a", text(200, L'a')}, {L"b", text(56, L'b')}}},
  };
  for (const Case& c : cases) {
    dw::CAttributeMap map;
    if (c.reserve != 0) map.Reserve(c.reserve, 10);
    std::vector<std::pair<std::wstring, std::wstring>> expected;
    WriteAndExpect(map, c.writes, expected);
    for (int round = 0; round < 3; ++round) {  // as written, given back its room, then a grown copy
      ASSERT_NO_FATAL_FAILURE(ExpectHolds(map, expected, std::string(c.what) + " round " + std::to_string(round)));
      EXPECT_FALSE(map.Lookup(L"missing")) << c.what;
      if (round == 0) {
        map.ShrinkToFit();
      } else if (round == 1) {
        dw::CAttributeMap copy = map;
        copy.SetAt(L"added", L"9");
        EXPECT_FALSE(map.Lookup(L"added")) << c.what;
        EXPECT_TRUE(copy.RemoveKey(L"added")) << c.what;
        map = copy;
      }
    }
  }
}

// A map of narrow values given back its room is sealed: its values lie one after another, each
// place the sum of the lengths before it. Every change to such a map (on its own storage and on a
// copy sharing it, by SetAt, over it with AssignOverlaid, after a Reserve) gives what it gives on
// any other map, the copy keeps the values it had, and the map given back its room again holds
// them too.
TEST(RecordMap, ASealedMapTakesEveryChangeAsAnyOther) {
  const std::wstring zero = L"0.0000000000000";
  const std::vector<std::pair<std::wstring, std::wstring>> start = {
      {L"a", L"1"}, {L"b", zero}, {L"c", L""}, {L"d", L"12.5000000000000"}, {L"e", zero}, {L"f", L"No.3+4.50"},
      {L"g", L"x"}};
  struct Case {
    const char* what;
    std::vector<std::pair<std::wstring, std::wstring>> writes;
    const wchar_t* removed;  // removed after the writes (null: none)
  };
  const Case cases[] = {
      {"the same texts again", {{L"d", L"12.5000000000000"}, {L"b", zero}}, nullptr},
      {"a text of the same length in its place", {{L"d", L"13.7500000000000"}}, nullptr},
      {"a longer and a shorter text", {{L"a", L"12345"}, {L"f", L"No.1"}}, nullptr},
      {"an empty text over a text, a text over an empty one", {{L"g", L""}, {L"c", L"filled"}}, nullptr},
      {"the shared zero over a number and a number over it", {{L"a", zero}, {L"b", L"7"}}, nullptr},
      {"a wide text", {{L"c", L"\u4eba\u5b54"}}, nullptr},
      {"a new name", {{L"h", L"8"}}, nullptr},
      {"a text past the room a sealed map holds", {{L"g", std::wstring(300, L'y')}}, nullptr},
      {"the first one removed", {}, L"a"},
      {"a middle one removed", {}, L"d"},
      {"the last one removed after a write", {{L"f", L"No.2"}}, L"g"},
  };
  const auto sealedMap = [&start] {
    dw::CAttributeMap map;
    for (const auto& [name, value] : start) map.SetAt(name, value);
    map.ShrinkToFit();
    return map;
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::wstring, std::wstring>> expected = start;
    dw::CAttributeMap own = sealedMap();
    const dw::CAttributeMap sealed = sealedMap();
    dw::CAttributeMap copy = sealed;
    dw::CAttributeMap reserved = sealedMap();
    reserved.Reserve(start.size() + 2, reserved.TextBytes() + 64);
    std::vector<std::pair<std::wstring, std::wstring>> unused;
    WriteAndExpect(own, c.writes, expected);
    WriteAndExpect(copy, c.writes, unused);
    WriteAndExpect(reserved, c.writes, unused);
    std::vector<dw::CAttributeMap::Write> writes;
    for (const auto& [name, value] : c.writes) writes.push_back({dw::InternAttributeName(name), value});
    dw::CAttributeMap overlaid;
    overlaid.AssignOverlaid(sealed, writes.data(), writes.size());
    if (c.removed != nullptr) {
      for (dw::CAttributeMap* map : {&own, &copy, &reserved, &overlaid}) EXPECT_TRUE(map->RemoveKey(c.removed)) << c.what;
      expected.erase(std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == c.removed; }));
    }
    const std::string what = c.what;
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(own, expected, what + ", own"));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(copy, expected, what + ", a copy"));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(reserved, expected, what + ", reserved"));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(overlaid, expected, what + ", overlaid"));
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(sealed, start, what + ", the map copied"));
    EXPECT_FALSE(own.Lookup(L"missing")) << c.what;
    own.ShrinkToFit();
    ASSERT_NO_FATAL_FAILURE(ExpectHolds(own, expected, what + ", given back its room again"));
    EXPECT_EQ(own, copy) << c.what;
  }
}

TEST(RecordMap, NamesBeyondSixteenBitsAreNotConfusedWithSmallEntries) {
  // A process that has made 65,536 names: a name made then has an id whose low 16 bits are those
  // of an earlier name's. In a child, so that the test process's name table stays small.
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    int fault = 0;
    auto check = [&fault](bool ok, int code) {
      if (!ok && fault == 0) fault = code;
    };
    dw::CAttributeMap small;
    small.SetAt(L"first", L"1");
    small.SetAt(L"second", L"2");
    // Names whose ids share their low 16 bits with the two above come first, then others beyond.
    const uint32_t firstId = dw::InternAttributeName(L"first").id;
    const uint32_t secondId = dw::InternAttributeName(L"second").id;
    std::vector<dw::CAttributeName> aliases;
    std::vector<dw::CAttributeName> others;
    for (int k = 0; aliases.size() < 2 && k < 0x30000; ++k) {
      const dw::CAttributeName name = dw::InternAttributeName(L"latename" + std::to_wstring(k));
      if (name.id <= 0xFFFF) continue;
      if ((name.id & 0xFFFF) == firstId || (name.id & 0xFFFF) == secondId) {
        aliases.push_back(name);
      } else if (others.size() < 2) {
        others.push_back(name);
      }
    }
    check(aliases.size() == 2 && others.size() == 2, 1);
    const std::vector<dw::CAttributeName> beyond = {aliases[0], aliases[1], others[0], others[1]};
    for (const dw::CAttributeName& name : beyond) check(!small.Lookup(name), 2);
    // By SetAt on a map of its own, on a shared map, and over a base with AssignOverlaid.
    dw::CAttributeMap shared = small;
    small.SetAt(beyond[0], L"beyond0");
    shared.SetAt(beyond[1], L"beyond1");
    const dw::CAttributeMap::Write writes[] = {{beyond[2], L"beyond2"}, {dw::InternAttributeName(L"first"), L"one"}};
    dw::CAttributeMap overlaid;
    overlaid.AssignOverlaid(shared, writes, 2);
    check(small.size() == 3 && *small.Lookup(L"first") == L"1" && *small.Lookup(L"second") == L"2", 3);
    check(small.Lookup(beyond[0]) && *small.Lookup(beyond[0]) == L"beyond0" && !small.Lookup(beyond[1]), 4);
    check(shared.size() == 3 && *shared.Lookup(beyond[1]) == L"beyond1" && !shared.Lookup(beyond[0]), 5);
    check(overlaid.size() == 4 && *overlaid.Lookup(L"first") == L"one" && *overlaid.Lookup(beyond[1]) == L"beyond1" &&
              *overlaid.Lookup(beyond[2]) == L"beyond2",
          6);
    check(small.NameAt(2) == beyond[0] && overlaid.NameAt(3) == beyond[2], 7);
    // Given back its room, a map that holds such a name stays findable by it.
    small.ShrinkToFit();
    overlaid.ShrinkToFit();
    check(*small.Lookup(beyond[0]) == L"beyond0" && *overlaid.Lookup(beyond[2]) == L"beyond2", 8);
    // A map sealed as it is given back its room finds none of them, and takes one.
    dw::CAttributeMap sealed;
    sealed.SetAt(L"first", L"1");
    sealed.SetAt(L"second", L"2");
    sealed.ShrinkToFit();
    for (const dw::CAttributeName& name : beyond) check(!sealed.Lookup(name), 10);
    dw::CAttributeMap grown = sealed;
    grown.SetAt(beyond[0], L"b");
    check(grown.size() == 3 && *grown.Lookup(beyond[0]) == L"b" && *grown.Lookup(L"second") == L"2" &&
              sealed.size() == 2 && !sealed.Lookup(beyond[0]),
          11);
    // A map of small names only, made in this process, stays small-entry sized and correct.
    dw::CAttributeMap plain;
    plain.SetAt(L"first", L"x");
    for (const dw::CAttributeName& name : beyond) check(!plain.Lookup(name), 9);
    _exit(fault);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "first failed check in the child";
}

TEST(RecordAccessors, LongNumbersAreReadWhole) {
  // A value too long for the parse buffer on the stack is read from its whole text.
  CNode node;
  node.WriteSubAttribute(L"v", L"0." + std::wstring(100, L'0') + L"1");
  EXPECT_GT(node.GetSubAttributeDouble(L"v", -1.0), 0.0);
  node.WriteSubAttribute(L"v", std::wstring(100, L' ') + L"42");
  EXPECT_EQ(42, node.GetSubAttributeInt(L"v", -1));
}

TEST(RecordMap, CopiesShareStorageUntilOneChanges) {
  CSpan original(12, 3, 4, 5);
  for (int i = 0; i < 100; ++i) original.WriteSubAttributeInt((L"sp" + std::to_wstring(i)).c_str(), i);
  CSpan copy(original);
  EXPECT_TRUE(copy.GetSubAttribute().SharesStorageWith(original.GetSubAttribute()));

  // Writing a value the attribute already has keeps the storage shared.
  copy.WriteSubAttributeInt(L"sp5", 5);
  EXPECT_TRUE(copy.GetSubAttribute().SharesStorageWith(original.GetSubAttribute()));

  copy.WriteSubAttributeInt(L"sp5", 55);
  EXPECT_FALSE(copy.GetSubAttribute().SharesStorageWith(original.GetSubAttribute()));
  EXPECT_EQ(5, original.GetSubAttributeInt(L"sp5", 0));
  EXPECT_EQ(55, copy.GetSubAttributeInt(L"sp5", 0));

  CSpan third(original);
  original.DeleteSubAttribute(L"sp0");
  EXPECT_TRUE(third.IsSubAttribute(L"sp0"));
  EXPECT_EQ(100u, third.GetSubAttribute().size());
}

// A write compares the text with the stored one and copies it in pieces of a word: a
// difference at any place of a text of any length must count, and the copy must keep every
// byte, whether the text lands where the old one was, grows where the last one was, or goes
// after the others.
TEST(RecordMap, WritesSeeAndKeepEveryCharacterOfShortTexts) {
  for (std::size_t n = 1; n <= 24; ++n) {
    std::wstring text;
    for (std::size_t k = 0; k < n; ++k) text += static_cast<wchar_t>(L'a' + k);
    dw::CAttributeMap original;
    original.SetAt(L"before", L"x");
    original.SetAt(L"v", text);
    original.SetAt(L"after", L"y");
    dw::CAttributeMap copy = original;
    copy.SetAt(L"v", text);
    EXPECT_TRUE(copy.SharesStorageWith(original)) << n;
    for (const std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
      std::wstring other = text;
      other[at] = L'#';
      dw::CAttributeMap changed = original;
      changed.SetAt(L"v", other);
      EXPECT_FALSE(changed.SharesStorageWith(original)) << n << " at " << at;
      EXPECT_EQ(other, changed.Lookup(L"v")->str()) << n << " at " << at;
      EXPECT_EQ(text, original.Lookup(L"v")->str()) << n << " at " << at;
    }
    // Shorter (in place), then longer again (after the others), on the same name.
    copy.SetAt(L"v", text.substr(0, n / 2));
    copy.SetAt(L"v", text + L"+");
    EXPECT_EQ(text + L"+", copy.Lookup(L"v")->str()) << n;
    EXPECT_EQ(L"x", copy.Lookup(L"before")->str());
    EXPECT_EQ(L"y", copy.Lookup(L"after")->str());
  }

  // The last text growing a character at a time where it is, a neighbour written between.
  dw::CAttributeMap map;
  map.SetAt(L"a", L"1");
  std::wstring grown;
  for (int i = 0; i < 40; ++i) {
    grown += static_cast<wchar_t>(L'0' + i % 10);
    map.SetAt(L"b", grown);
    if (i % 7 == 0) map.SetAt(L"a", std::to_wstring(i));
    ASSERT_EQ(grown, map.Lookup(L"b")->str()) << i;
  }
  EXPECT_EQ(L"35", map.Lookup(L"a")->str());
  dw::CAttributeMap copy = map;
  copy.SetAt(L"c", L"new");  // takes a storage of its own
  EXPECT_EQ(grown, copy.Lookup(L"b")->str());
  EXPECT_EQ(L"35", copy.Lookup(L"a")->str());
  EXPECT_EQ(2u, map.size());
}

// Whether a text is stored a byte a character is decided, and its bytes made, in groups of
// characters whose last group overlaps the one before: one character at or above U+0100 in any
// place of a text of any length must send it whole, and every place of a narrow text must
// survive, through a plain write and through a record made from defaults and pairs.
TEST(RecordMap, EveryPlaceOfATextDecidesItsWidth) {
  for (std::size_t n = 0; n <= 40; ++n) {
    std::wstring narrow;
    for (std::size_t k = 0; k < n; ++k) narrow += static_cast<wchar_t>(k % 2 ? 0xA0 + k : L'a' + k % 26);
    std::vector<std::wstring> texts{narrow};
    for (std::size_t at = 0; at < n; ++at) {
      for (const wchar_t c : {wchar_t{0xFF}, wchar_t{0x100}, wchar_t{0x4EBA}}) {
        std::wstring text = narrow;
        text[at] = c;
        texts.push_back(text);
      }
    }
    for (const std::wstring& text : texts) {
      const bool wide = std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x100; });
      dw::CAttributeMap map;
      map.SetAt(L"v", text);
      CSpan made(1);
      made.SetSubAttribute(dw::CAttributeMap(), {CKeyValue(L"v", text)});
      for (const auto& v : {map.Lookup(L"v"), made.FindSubAttribute(L"v")}) {
        ASSERT_TRUE(v) << n;
        EXPECT_EQ(text, v->str()) << n;
        EXPECT_EQ(!wide, v->IsNarrow()) << n;
        // Read back behind other text and over a longer one: the characters are made in groups
        // too, every one in its place and none beyond the value's.
        std::wstring appended = L"<";
        v->AppendTo(appended);
        EXPECT_EQ(L"<" + text, appended) << n;
        EXPECT_EQ(appended.size(), std::wcslen(appended.c_str())) << n;
        std::wstring over(64, L'#');
        v->AssignTo(over);
        EXPECT_EQ(text, over) << n;
        EXPECT_EQ(over.size(), std::wcslen(over.c_str())) << n;
      }
    }
  }
}

TEST(RecordMap, SnapshotReadOnAnotherThreadWhileOriginalIsEdited) {
  // The auto-save worker reads a copy while the program keeps editing the record.
  CSpan original(1);
  for (int i = 0; i < 200; ++i) original.WriteSubAttributeInt((L"a" + std::to_wstring(i)).c_str(), i);
  std::vector<CSpan> snapshots(50, original);
  std::thread reader([&] {
    for (const CSpan& s : snapshots) {
      int64_t sum = 0;
      for (int i = 0; i < 200; ++i) sum += s.GetSubAttributeInt((L"a" + std::to_wstring(i)).c_str(), 0);
      EXPECT_EQ(199 * 200 / 2, sum);
    }
  });
  for (int round = 0; round < 50; ++round) {
    original.WriteSubAttributeInt(L"a7", 1000 + round);
    original.DeleteSubAttribute(L"a9");
    original.WriteSubAttributeInt(L"a9", 9);
  }
  reader.join();
  EXPECT_EQ(1049, original.GetSubAttributeInt(L"a7", 0));
}

TEST(RecordCopy, CopyReplacesEverythingAndAssignmentDispatches) {
  CSpan source(12, 3, 4, 5);
  source.WriteSubAttribute(L"splength", L"12.500");
  source.SetStatus(0x21);
  source.SetExData(-9);

  CSpan target(1, 7, 8, 9);
  target.WriteSubAttribute(L"old", L"gone");
  target.WriteSubAttribute(L"splength", L"1");
  CPipeObject& asBase = target;
  asBase = source;  // through the base: the span's ids come along
  EXPECT_EQ(12u, target.GetObjectId());
  EXPECT_EQ(3u, target.GetUpperNodeId());
  EXPECT_EQ(4u, target.GetLowerNodeId());
  EXPECT_EQ(5u, target.GetRouteId());
  EXPECT_FALSE(target.IsSubAttribute(L"old"));
  EXPECT_EQ(L"12.500", target.GetSubAttribute(L"splength"));
  EXPECT_EQ(0x21, target.GetStatus());
  EXPECT_EQ(-9, target.GetExData());

  target.Copy(nullptr);  // nothing to copy from: unchanged
  target.Copy(&target);
  EXPECT_EQ(12u, target.GetObjectId());
  EXPECT_EQ(1u, target.GetSubAttribute().size());
}

TEST(RecordCopy, WholeMapAccessCopies) {
  CNode node;
  node.WriteSubAttribute(L"x", L"1");
  dw::CAttributeMap map;
  map.SetAt(L"stale", L"1");
  node.GetSubAttribute(map);
  EXPECT_EQ(1u, map.size());
  map.SetAt(L"y", L"2");
  EXPECT_FALSE(node.IsSubAttribute(L"y"));
  node.SetSubAttribute(map);
  EXPECT_EQ(L"2", node.GetSubAttribute(L"y"));
  EXPECT_EQ(map, node.GetSubAttribute());
}

TEST(RecordTypeOf, ClassNameIsExact) {
  CSpan span;
  EXPECT_TRUE(span.IsTypeOf(L"CSpan"));
  EXPECT_FALSE(span.IsTypeOf(L"span"));
  EXPECT_FALSE(span.IsTypeOf(L"cspan"));
  EXPECT_FALSE(span.IsTypeOf(L"CSpa"));
  EXPECT_FALSE(span.IsTypeOf(L"CSpanX"));
  CRaitoSet ratio;
  EXPECT_TRUE(ratio.IsTypeOf(L"CRaitoSet"));
  EXPECT_FALSE(ratio.IsTypeOf(L"ratioset"));
  CRoute route;
  EXPECT_TRUE(route.IsTypeOf(L"CRoute"));
}

TEST(RecordContainer, KindTestCoversSevenKindsOnly) {
  CWeb web;
  CNode node;
  CManHole manhole;
  CPipeObjectContainer container;
  EXPECT_FALSE(container.IsTypeOf(L"web"));  // no record
  container.SetPipeObject(&web);
  EXPECT_TRUE(container.IsTypeOf(L"web"));
  EXPECT_FALSE(container.IsTypeOf(L"node"));
  EXPECT_FALSE(container.IsTypeOf(L"Web"));
  container.SetPipeObject(&node);
  EXPECT_FALSE(container.IsTypeOf(L"web"));
  EXPECT_TRUE(container.IsTypeOf(L"node"));
  container.SetPipeObject(&manhole);
  EXPECT_FALSE(container.IsTypeOf(L"manhole"));

  container.SetType(5);
  container.SetLparam(-3);
  container.SetWparam(0xFFFFFFFFu);
  CPipeObjectContainer copy(container);
  EXPECT_EQ(&manhole, copy.GetPipeObject());
  EXPECT_EQ(5, copy.GetType());
  EXPECT_EQ(-3, copy.GetLparam());
  EXPECT_EQ(0xFFFFFFFFu, copy.GetWparam());
  CPipeObjectContainer other;
  other.Copy(copy);
  EXPECT_EQ(&manhole, other.GetPipeObject());
}

// The name table is never emptied, so what failed reads bring into it must stay bounded over the
// life of the process, however many crafted files are read. Run in a child process: spending the
// allowance is for good, and the tests after this one read files with names of their own.
TEST(AttributeNameTable, FailedReadsLeaveNoMoreNamesThanTheirAllowance) {
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    int fault = 0;
    auto check = [&fault](bool ok, int code) {
      if (!ok && fault == 0) fault = code;
    };
    const std::size_t allowance = dw::FailedReadAttributeNameAllowance();
    const std::size_t namesBefore = dw::AttributeNameCount();
    dw::CAttributeName handle;
    {
      // A read that stands keeps its names without spending the allowance.
      dw::CFileAttributeNames kept;
      for (int k = 0; k < 100; ++k) check(kept.Intern(L"keptname" + std::to_wstring(k), handle), 1);
      check(kept.Added() == 100, 2);
      kept.Keep();
    }
    check(dw::FailedReadAttributeNameAllowance() == allowance, 3);
    std::size_t charged = 0;
    std::wstring firstFailedName;
    for (int read = 0; read < 10; ++read) {
      dw::CFileAttributeNames names;
      check(names.Limit() <= dw::kFileReadAttributeNameLimit, 4);
      std::size_t k = 0;
      while (names.Intern(L"failedread" + std::to_wstring(read) + L"_" + std::to_wstring(k), handle)) {
        if (firstFailedName.empty()) firstFailedName = AttributeNameText(handle);
        ++k;
      }
      check(k == names.Limit() && names.Added() == k, 5);
      check(names.AllowanceSpent() == (charged + dw::kFileReadAttributeNameLimit > allowance), 6);
      // Names already in the table stay readable after the allowance is spent.
      check(names.Intern(L"keptname7", handle) && names.Intern(firstFailedName, handle), 7);
      charged += k;
    }
    check(charged == allowance && dw::FailedReadAttributeNameAllowance() == 0, 8);
    check(dw::AttributeNameCount() - namesBefore == allowance + 100, 9);
    _exit(fault);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "first failed check in the child";
}

}  // namespace
