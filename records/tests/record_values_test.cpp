// Values outside a record: the file header, key/value pairs, default sets, and the string
// table of the library.
#include <gtest/gtest.h>

#include "base/app/module.h"
#include "records/base/file_profile.h"
#include "records/base/key_value.h"
#include "records/base/ob_default.h"
#include "records/base/records_module.h"

namespace {

// Each number is kept as attribute text and parsed on reading, so an absent attribute reads as 0
// and the typed setter and the plain text reader see the same value.
TEST(RecordProfile, NumbersReadAsLeadingIntegersOrZero) {
  CFileProfile profile;
  EXPECT_EQ(0, profile.GetIntention());
  EXPECT_EQ(0, profile.GetMaxObjectId());
  EXPECT_EQ(0, profile.GetDataver());
  EXPECT_EQ(L"", profile.GetAppName());
  profile.SetDataver(16);
  EXPECT_EQ(L"16", profile.GetSubAttribute(L"dataver"));
  EXPECT_EQ(16, profile.GetDataver());
  // Written as raw text, past the typed setters, so that a trailing letter reaches the reader:
  // "3x" gives its leading 3.
  profile.WriteSubAttribute(L"intention", L"3x");
  EXPECT_EQ(3, profile.GetIntention());
  profile.SetTarAppName(L"dwlayouter");
  profile.SetTarAppVersion(L"2.0");
  EXPECT_EQ(L"dwlayouter", profile.GetTarAppName());
  EXPECT_EQ(L"2.0", profile.GetTarAppVersion());

  CFileProfile copy;
  copy = profile;
  EXPECT_EQ(16, copy.GetDataver());
  // The cast of a null pointer is null too, so this one check fails both when nothing is created
  // under the name and when the object is of another class.
  std::unique_ptr<dw::CObject> created(dw::CRuntimeClass::CreateObject("CFileProfile"));
  EXPECT_NE(nullptr, dynamic_cast<CFileProfile*>(created.get()));
}

TEST(RecordProfile, MajorVersionAndDataVersion) {
  struct Case {
    const wchar_t* text;  // null: absent
    int32_t majorVersion;
    int32_t majorDataver;
  };
  // The version column is the leading integer: "19.1.0" gives 19 and "v2.1" gives 0. The data
  // version column depends on a point in the text. With one it is again the leading integer, so
  // "19,5.1" gives 19; without one it is the number divided by 1000, so 16000 gives 16, 1600 gives
  // 1, and "7,2" gives 0.
  const Case cases[] = {
      {nullptr, 0, 0}, {L"", 0, 0},      {L"19", 19, 0},       {L"19.1.0", 19, 19},
      {L"19,5.1", 19, 19}, {L"7,2", 7, 0}, {L"v2.1", 0, 0},     {L"1600", 1600, 1},
      {L"16000", 16000, 16}, {L"16", 16, 0},
  };
  for (const Case& c : cases) {
    CFileProfile profile;
    // A null text leaves both attributes unwritten, which keeps the absent case apart from the
    // empty text of the second row.
    if (c.text) {
      profile.SetVersion(c.text);
      profile.WriteSubAttribute(L"dataver", c.text);
    }
    EXPECT_EQ(c.majorVersion, profile.GetMajarVersion()) << (c.text ? c.text : L"(absent)");
    EXPECT_EQ(c.majorDataver, profile.GetMajarDataver()) << (c.text ? c.text : L"(absent)");
  }
}

TEST(RecordKeyValue, Conversions) {
  CKeyValue minus(L"k", L"-5");
  // Starts at a value no conversion here yields, so a reader that returns true without storing is
  // noticed.
  int32_t i = 99;
  EXPECT_TRUE(minus.GetValue(i));
  EXPECT_EQ(-5, i);
  // The two integer readers differ over a sign: GetValue reads "-5" as -5, while GetIntValue gives
  // 0 for it.
  EXPECT_EQ(0, minus.GetIntValue());

  CKeyValue empty(L"k", L"");
  EXPECT_EQ(0, empty.GetIntValue());
  i = 99;
  // An empty text is a successful read of 0, not a failure, so the 99 must be overwritten.
  EXPECT_TRUE(empty.GetValue(i));
  EXPECT_EQ(0, i);

  struct Case {
    const wchar_t* text;
    bool intOk;  // GetValue(int&) with minus allowed
    bool dblOk;
    double dbl;
  };
  // The integer reader is the stricter one: a plus sign or a leading blank stops it but not the
  // double reader. A trailing blank or letter stops both, and 1e999 is refused because it is
  // beyond the range of a double.
  const Case cases[] = {
      {L"007", true, true, 7.0},  {L"12a", false, false, 0}, {L"+3", false, true, 3.0}, {L" 4", false, true, 4.0},
      {L"4 ", false, false, 0},   {L"1e999", false, false, 0}, {L"2.5", false, true, 2.5},
  };
  for (const Case& c : cases) {
    CKeyValue kv(L"k", c.text);
    // Neither -77 here nor -1.0 below is the value of a row, so finding them afterwards shows that
    // a failed read leaves the caller's variable alone. GetDblValue has no way to report failure
    // and returns 0.0 instead.
    int32_t n = -77;
    EXPECT_EQ(c.intOk, kv.GetValue(n)) << c.text;
    if (!c.intOk) {
      EXPECT_EQ(-77, n) << c.text;
    }
    double d = -1.0;
    EXPECT_EQ(c.dblOk, kv.GetValue(d)) << c.text;
    EXPECT_DOUBLE_EQ(c.dblOk ? c.dbl : -1.0, d) << c.text;
    EXPECT_DOUBLE_EQ(c.dblOk ? c.dbl : 0.0, kv.GetDblValue()) << c.text;
  }
  EXPECT_EQ(7, static_cast<int>(CKeyValue(L"k", L"007")));
  EXPECT_DOUBLE_EQ(2.5, static_cast<double>(CKeyValue(L"k", L"2.5")));
}

TEST(RecordKeyValue, SettersAndEquality) {
  CKeyValue kv;
  // The value is rounded, not cut: 1.23456 at three decimals is 1.235, where cutting would give
  // 1.234.
  kv.SetDbl(L"d", 1.23456, 3);
  EXPECT_EQ(L"1.235", kv.GetValue());
  kv.SetInt(L"i", -12);
  EXPECT_EQ(L"-12", kv.GetValue());
  // Above 2147483647, the largest int32_t, so a path through a signed integer would show up as a
  // wrong text.
  kv.SetUint(L"u", 4000000000u);
  EXPECT_EQ(L"4000000000", kv.GetValue());
  EXPECT_EQ(L"u", kv.GetKey());
  // Keys and values are both compared with case; a difference in either one is enough to make the
  // pairs unequal.
  EXPECT_NE(CKeyValue(L"Key", L"v"), CKeyValue(L"key", L"v"));
  EXPECT_NE(CKeyValue(L"k", L"V"), CKeyValue(L"k", L"v"));
  EXPECT_EQ(CKeyValue(L"k", L"v"), CKeyValue(L"k", L"v"));
  kv.Initialize();
  EXPECT_EQ(CKeyValue(), kv);
}

TEST(RecordDefaults, ConstructionAndEquality) {
  // Type and name are derived from each other when only one is given; a name passed with a type is
  // kept as it is, even if it is not that type's name.
  EXPECT_EQ(L"span", CObDefault(objectdata::SPAN).GetObjName());
  EXPECT_EQ(objectdata::NODE, CObDefault(std::wstring(L"node")).GetObjType());
  CObDefault unnamed(objectdata::SPAN, L"whatever");
  EXPECT_EQ(L"whatever", unnamed.GetObjName());
  std::unique_ptr<dw::CObject> created(dw::CRuntimeClass::CreateObject("CObDefault"));
  auto* byName = dynamic_cast<CObDefault*>(created.get());
  ASSERT_NE(nullptr, byName);
  EXPECT_EQ(objectdata::NOTYPE, byName->GetObjType());
  EXPECT_EQ(L"", byName->GetObjName());

  // The maps hold the same two names in opposite order with different values, so the equality
  // below can rest only on the type and the set of names.
  dw::CAttributeMap a, b;
  a.SetAt(L"splength", L"1");
  a.SetAt(L"spslope", L"2");
  b.SetAt(L"spslope", L"20");
  b.SetAt(L"splength", L"10");
  CObDefault x(objectdata::SPAN, a), y(objectdata::SPAN, b);
  y.SetEditFlg(true);
  EXPECT_TRUE(x == y);  // values and edit flags are not compared
  // A third name in one map alone ends the equality; the line after the next shows that a
  // different type does so even with equal attributes.
  b.SetAt(L"spother", L"1");
  EXPECT_FALSE(x == CObDefault(objectdata::SPAN, b));
  EXPECT_TRUE(x != CObDefault(objectdata::NODE, a));

  CObDefault copy(objectdata::NODE);
  copy = y;
  // Equality ignores the edit flag, so comparing copy with y could not show that assignment
  // carries it; it is checked by itself.
  EXPECT_TRUE(copy.IsEdit());
  EXPECT_TRUE(copy.Is(objectdata::SPAN));
  EXPECT_TRUE(copy.Is(std::wstring(L"span")));
  EXPECT_EQ(L"20", *copy.GetSubattribute().Lookup(L"spslope"));
}

TEST(RecordDefaults, ListCopiesSkipNullSets) {
  CObDefaultPtrList source;
  source.push_back(std::make_unique<CObDefault>(objectdata::SPAN));
  source.push_back(nullptr);
  source.push_back(std::make_unique<CObDefault>(objectdata::NODE));
  CObDefaultPtrList destination;
  // Already in the destination before the copy: the expected size of 2 shows that old entries are
  // replaced and that the null is not carried over.
  destination.push_back(std::make_unique<CObDefault>(objectdata::WEB));
  CopyCObDefaultPtrList(source, destination);
  ASSERT_EQ(2u, destination.size());
  EXPECT_TRUE(destination.front()->Is(objectdata::SPAN));
  // The sets are copied, not shared; each list owns its own objects.
  EXPECT_NE(source.front().get(), destination.front().get());

  CObDefaultPtrArray arraySource;
  arraySource.push_back(nullptr);
  arraySource.push_back(std::make_unique<CObDefault>(objectdata::ROUTE));
  CObDefaultPtrArray arrayDestination;
  CopyCObDefaultPtrArray(arraySource, arrayDestination);
  ASSERT_EQ(1u, arrayDestination.size());
  EXPECT_TRUE(arrayDestination[0]->Is(objectdata::ROUTE));
  ClearCObDefaultPtrArray(arrayDestination);
  ClearCObDefaultPtrList(destination);
  EXPECT_TRUE(arrayDestination.empty());
  EXPECT_TRUE(destination.empty());
}

TEST(RecordDefaults, TextListsOfSectionAndManholeDefaults) {
  CObDefault set(objectdata::SECTION);
  set.GetSubattribute().SetAt(L"seold", L"1");
  // The first argument picks the key prefix: 6 writes "hxs" keys and 5, further down, reads "hxm"
  // keys. The set also becomes a PROJECT whatever its type was, and "seold" does not survive.
  ASSERT_TRUE(CStringArrayToCObDefault(6, {L"A", L"B"}, set, true));
  EXPECT_EQ(objectdata::PROJECT, set.GetObjType());
  EXPECT_EQ(L"project", set.GetObjName());
  // Taken in the map's own order, so the comparison also fixes the count before the items and the
  // items in ascending order.
  std::vector<std::pair<std::wstring, std::wstring>> pairs(set.GetSubattribute().begin(), set.GetSubattribute().end());
  EXPECT_EQ((std::vector<std::pair<std::wstring, std::wstring>>{{L"hxsNUM", L"2"}, {L"hxs0", L"A"}, {L"hxs1", L"B"}}),
            pairs);

  CObDefault manholes(objectdata::MANHOLE);
  dw::CAttributeMap& m = manholes.GetSubattribute();
  // A count of 3 covers hxm0 to hxm2. Of these hxm1 is empty and is left out, hxm3 lies past the
  // count, and hxm01 does not match because of its leading zero, which leaves A and C. The items
  // are stored out of order to show that the index decides their place.
  m.SetAt(L"hxmNUM", L"3");
  m.SetAt(L"hxm2", L"C");
  m.SetAt(L"hxm0", L"A");
  m.SetAt(L"hxm1", L"");
  m.SetAt(L"hxm3", L"beyond the count");
  m.SetAt(L"hxm01", L"not an item key");
  std::vector<std::wstring> texts{L"old"};
  EXPECT_TRUE(CObDefaultToCStringArray(5, manholes, texts, true));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"C"}), texts);

  // A damaged count costs nothing.
  m.SetAt(L"hxmNUM", L"2147483647");
  texts.clear();
  // With the count this high hxm3 is in range and joins the result, while hxm01 is still no item.
  // Trying each index up to the count would mean over two billion lookups.
  EXPECT_TRUE(CObDefaultToCStringArray(5, manholes, texts, false));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"C", L"beyond the count"}), texts);

  texts = {L"old"};
  // No list belongs to 12, so the call fails, yet the old texts are gone: a caller cannot count on
  // its list surviving a false return.
  EXPECT_FALSE(CObDefaultToCStringArray(12, manholes, texts, true));
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(CObDefaultToCStringArray(6, manholes, texts, true));  // no "hxsNUM"

  CObDefault other(objectdata::SPAN);
  other.GetSubattribute().SetAt(L"x", L"1");
  // The failing call still empties the attributes and turns the set into a PROJECT.
  EXPECT_FALSE(CStringArrayToCObDefault(12, {L"A"}, other, true));
  EXPECT_TRUE(other.GetSubattribute().empty());
  EXPECT_EQ(objectdata::PROJECT, other.GetObjType());
  EXPECT_FALSE(CStringArrayToCObDefault(6, {}, other, false));
}

TEST(RecordModule, StringTableInBothLanguages) {
  const dw::ModuleHandle module = GetDwrecordsModuleHandle();
  // An assertion, since the module is dereferenced from the next line on.
  ASSERT_NE(nullptr, module);
  EXPECT_EQ("dwrecords", module->Name());
  for (uint32_t id = 2000; id <= 2097; ++id) {
    std::wstring ja, en;
    EXPECT_TRUE(module->FindString(id, dw::Language::Japanese, ja)) << id;
    EXPECT_TRUE(module->FindString(id, dw::Language::English, en)) << id;
    EXPECT_FALSE(ja.empty()) << id;
    EXPECT_FALSE(en.empty()) << id;
  }
  // The language is state of the whole process, so it is set before each group of lookups, and the
  // last setting outlasts this test.
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(L"Elevation horizon line", dw::LoadRecordsString(2093));
  EXPECT_EQ(L"Pipe(Planned-No Subsidy)", dw::LoadRecordsString(2071));
  EXPECT_EQ(L"Underground facility(Communication) leader text", dw::LoadRecordsString(2069));
  // The texts at 2094 and 2097 are attribute key parts, as used in the text list test above, so
  // 2094 must read the same in both languages; a translated key would no longer find its
  // attribute.
  EXPECT_EQ(L"hxsNUM", dw::LoadResString(2094));  // through the search chain as well
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(L"hxsNUM", dw::LoadRecordsString(2094));
  EXPECT_EQ(L"hxm", dw::LoadRecordsString(2097));
  EXPECT_EQ(L"標高水平線", dw::LoadRecordsString(2093));
}

}  // namespace
