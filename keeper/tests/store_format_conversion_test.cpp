// The conversion of a drawing format held in the store, and the pens newer versions add.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

// Each case builds a small store by hand through Add, runs the store's conversion or one of its
// two creators, and reads attributes back. VersionConvert changes records that exist, while
// CreateNewVersionDrawpendat and CreateNewVersionDrawfontdat add pens and fonts that are missing.
// Where both pen steps run, the conversion comes first, because type 49 must be free before the
// creator can fill it. Dump and PenTypes give whole-store views, so unwanted changes show as well
// as missing ones.
class FormatConversion : public StoreTest {
 protected:
  // Returns the new record's object id, which the cases pass to FindObject later. An element name
  // that matches none of the four tests falls through to a section item, so a misspelt name makes
  // the wrong record without an error.
  uint32_t Add(const std::wstring& element, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
    CAttributeMap values;
    for (const auto& [key, value] : pairs) values.SetAt(key, value);
    if (element == L"drawformdat") return store.CreateDrawformdat(values);
    if (element == L"drawpendat") return store.CreateDrawpendat(values);
    if (element == L"drawfontdat") return store.CreateDrawfontdat(values);
    if (element == L"drawbeltdat") return store.CreateDrawbeltdat(values);
    return store.CreateDrawsecinfodat(values);
  }
  // A pen of each type, as a current format has them.
  void AddCurrentPens(std::initializer_list<int32_t> missing = {}) {
    // "order" is set equal to the type, as the conversion leaves it, and "dpdpen" is 1 throughout,
    // so a different value on a pen made later shows where it came from.
    for (int32_t type = 1; type <= 92; ++type) {
      if (std::set<int32_t>(missing).count(type)) continue;
      const std::wstring text = std::to_wstring(type);
      Add(L"drawpendat", {{L"dpdtype", text.c_str()}, {L"order", text.c_str()}, {L"dpdpen", L"1"}});
    }
  }
  // A multiset keeps duplicates, so a count of 1 means the type exists and was not created twice.
  std::multiset<int32_t> PenTypes() const {
    std::multiset<int32_t> types;
    for (const CDrawpendat* pen : store.GetDrawpendatDb()) types.insert(pen->GetDpdtype());
    return types;
  }
  // Writes one line per record with its id and every sub-attribute. Comparing two dumps therefore
  // catches an added, removed or altered record, even when the call reported no change.
  std::wstring Dump() const {
    std::wstring text;
    CObjectManager& s = const_cast<CTestStore&>(store);
    RecordPtrList<CPipeObject> records;
    s.GetAllObject(records);
    for (const CPipeObject* record : records) {
      text += std::to_wstring(record->GetObjectId()) + L":";
      for (const auto& [name, value] : record->GetSubAttribute()) text += name + L"=" + value.str() + L";";
      text += L"\n";
    }
    return text;
  }
};

// The two leader-text fonts are copies of the last type-9 font, each only where missing.
TEST_F(FormatConversion, LeaderFontsAreCopiedFromTheLastType9Font) {
  // Both flags start true so that reading false afterwards proves the call wrote them.
  bool done13 = true;
  bool done14 = true;
  EXPECT_FALSE(store.CreateNewVersionDrawfontdat(10, 11, done13, done14));  // no font at all
  EXPECT_FALSE(done13);
  EXPECT_FALSE(done14);
  Add(L"drawfontdat", {{L"dfttype", L"3"}, {L"dftsize", L"2.5"}});
  EXPECT_FALSE(store.CreateNewVersionDrawfontdat(10, 11, done13, done14));  // nothing of type 9
  EXPECT_FALSE(done13 || done14);

  Add(L"drawfontdat", {{L"dfttype", L"9"}, {L"dftsize", L"2.5"}});
  Add(L"drawfontdat", {{L"dfttype", L"9"}, {L"dftsize", L"3.5"}, {L"dftname", L"Gothic"}});
  Add(L"drawfontdat", {{L"dfttype", L"13"}, {L"order", L"4"}});
  EXPECT_TRUE(store.CreateNewVersionDrawfontdat(10, 11, done13, done14));
  EXPECT_TRUE(done13);
  EXPECT_TRUE(done14);
  std::map<int32_t, const CDrawfontdat*> byType;
  // Counted apart from the map, which keeps one font per type and would hide a duplicate.
  int32_t count13 = 0;
  for (const CDrawfontdat* font : store.GetDrawfontdatDb()) {
    byType[font->GetDfttype()] = font;
    if (font->GetDfttype() == 13) ++count13;
  }
  EXPECT_EQ(count13, 1);  // the existing one is kept, not doubled
  // Must stop the case here: indexing the map with an absent 14 would insert a null pointer, and
  // the next line would dereference it.
  ASSERT_TRUE(byType.count(14));
  // 11 is the second number passed in. The type-13 font already existed, so it keeps its own order
  // 4 and does not take the 10.
  EXPECT_EQ(byType[14]->GetSubAttribute(L"order"), L"11");
  EXPECT_EQ(byType[14]->GetSubAttribute(L"dftsize"), L"3.5");  // from the last type-9 font
  EXPECT_EQ(byType[14]->GetSubAttribute(L"dftname"), L"Gothic");
  EXPECT_EQ(byType[13]->GetSubAttribute(L"order"), L"4");

  // The return value tells whether a font was added and the flags tell whether each type is
  // present, so false with both flags true means the work was already done.
  EXPECT_FALSE(store.CreateNewVersionDrawfontdat(10, 11, done13, done14));  // nothing left to add
  EXPECT_TRUE(done13 && done14);
}

TEST_F(FormatConversion, OldFormatConvertsEveryKindWithTheLayoutFlag) {
  // The default colour is static and outlives this store, hence the second call right after the
  // conversion, which keeps the 4 from reaching later cases.
  CDrawpendat::SetDefaultColor(2, 4);
  // The absence of "openpipetop" marks this format as old.
  const uint32_t format = Add(L"drawformdat", {{L"ileadmar", L"2.5"}});
  const uint32_t band = Add(L"drawbeltdat", {{L"dbdtype", L"10"}});
  const uint32_t font = Add(L"drawfontdat", {{L"dftsize", L"3"}});
  const uint32_t pen = Add(L"drawpendat", {{L"dpdtype", L"5"}, {L"dpdpen", L"3"}});
  const uint32_t item = Add(L"drawsecinfodat", {{L"dsidtype", L"30"}, {L"dsidsize", L"1"}});

  EXPECT_TRUE(store.VersionConvert());
  CDrawpendat::SetDefaultColor(2, 0);

  const CDrawformdat* f = store.GetDrawformdatDb().FindObject(format);
  EXPECT_EQ(L"0", f->GetSubAttribute(L"openpipetop"));
  EXPECT_EQ(L"2.5000000000000", f->GetSubAttribute(L"ileadmargl"));
  EXPECT_EQ(L"1", f->GetSubAttribute(L"drawcodezeromhole"));
  // The format step wrote "openpipetop" first; the other kinds still convert as old ones.
  const CDrawbeltdat* b = store.GetDrawbeltdatDb().FindObject(band);
  EXPECT_EQ(L"0", b->GetSubAttribute(L"dbdkdin"));
  EXPECT_EQ(L"1", b->GetSubAttribute(L"drawcodezeromhole"));
  EXPECT_EQ(L"3.5000000000000", store.GetDrawfontdatDb().FindObject(font)->GetSubAttribute(L"dftlgap"));
  const CDrawpendat* p = store.GetDrawpendatDb().FindObject(pen);
  EXPECT_EQ(L"5", p->GetSubAttribute(L"dplcolor"));
  EXPECT_EQ(L"1", p->GetSubAttribute(L"dplwidth"));
  EXPECT_EQ(L"5", p->GetSubAttribute(L"order"));
  // Section items get flag 0 only: copies but no line pitch, no merge of the retired types.
  const CDrawsecinfodat* i = store.GetDrawsecinfodatDb().FindObject(item);
  EXPECT_EQ(L"30", i->GetSubAttribute(L"dsidtype"));
  EXPECT_FALSE(i->IsSubAttribute(L"dsidlgap"));
}

TEST_F(FormatConversion, CurrentFormatConvertsNothing) {
  Add(L"drawformdat", {{L"openpipetop", L"0"}, {L"lvlmemotxbase", L"1"}, {L"rtablerfracex", L"0"},
                       {L"drawsecinfoleaderbase", L"0"}, {L"drawcodezeromhole", L"1"}});
  Add(L"drawbeltdat", {{L"dbdtype", L"10"}, {L"dbdgcin", L"1"}, {L"drawcodezeromhole", L"1"}, {L"dbddrawmode", L"2"}});
  Add(L"drawsecinfodat", {{L"dsidtype", L"4"}, {L"dsidgcin", L"0"}});
  Add(L"drawfontdat", {{L"dftsize", L"3"}});
  AddCurrentPens();
  // Taken after all records are in place, and compared after the conversion and again after the
  // creator, so a change by either is caught.
  const std::wstring before = Dump();
  EXPECT_FALSE(store.VersionConvert());
  EXPECT_EQ(before, Dump());
  std::map<int32_t, int32_t> ids;
  EXPECT_FALSE(store.CreateNewVersionDrawpendat(ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(before, Dump());
}

TEST_F(FormatConversion, KindsWithoutAFormatConvertNothing) {
  Add(L"drawbeltdat", {{L"dbdtype", L"29"}});
  // The same font gains "dftlgap" when an old format is present. With no drawformdat record it
  // must stay untouched.
  Add(L"drawfontdat", {{L"dftsize", L"3"}});
  Add(L"drawpendat", {{L"dpdtype", L"49"}});
  const std::wstring before = Dump();
  EXPECT_FALSE(store.VersionConvert());
  EXPECT_EQ(before, Dump());
}

TEST_F(FormatConversion, ElevationHorizonPenIsRetypedThenFacilitiesCreated) {
  Add(L"drawformdat", {{L"openpipetop", L"0"}, {L"lvlmemotxbase", L"1"}, {L"rtablerfracex", L"0"},
                       {L"drawsecinfoleaderbase", L"0"}, {L"drawcodezeromhole", L"1"}});
  // A format of the generation before the facility kinds: 49 was the horizon line.
  for (int32_t type = 1; type <= 49; ++type) {
    const std::wstring text = std::to_wstring(type);
    // Only type 13 gets colour 6, so finding 6 on pen 61 at the end traces its settings back to
    // pen 13.
    Add(L"drawpendat", {{L"dpdtype", text.c_str()}, {L"dpdpen", L"2"}, {L"dplcolor", type == 13 ? L"6" : L"1"}});
  }

  // The retyping runs the pens' conversion (no pen 50): "order" follows the type.
  EXPECT_TRUE(store.VersionConvert());
  std::multiset<int32_t> types = PenTypes();
  EXPECT_EQ(0u, types.count(49));
  EXPECT_EQ(1u, types.count(200));
  for (const CDrawpendat* pen : store.GetDrawpendatDb()) {
    EXPECT_EQ(std::to_wstring(pen->GetDpdtype()), pen->GetSubAttribute(L"order"));
  }

  std::map<int32_t, int32_t> ids;
  EXPECT_TRUE(store.CreateNewVersionDrawpendat(ids));
  types = PenTypes();
  for (int32_t type = 1; type <= 92; ++type) EXPECT_EQ(1u, types.count(type)) << type;
  EXPECT_EQ(1u, types.count(200));
  // The map holds only the pens created by this call, from type to object id: 92 - 49 + 1 = 44.
  EXPECT_EQ(44u, ids.size());  // 49 to 92
  for (const auto& [type, id] : ids) {
    EXPECT_GE(type, 49);
    const CDrawpendat* pen = store.GetDrawpendatDb().FindObject(id);
    ASSERT_NE(nullptr, pen) << type;
    EXPECT_EQ(type, pen->GetDpdtype());
    EXPECT_EQ(std::to_wstring(type), pen->GetSubAttribute(L"order"));
  }
  // Each new facility takes the general facility pen's settings.
  EXPECT_EQ(L"6", store.GetDrawpendatDb().FindObject(ids[61])->GetSubAttribute(L"dplcolor"));
}

TEST_F(FormatConversion, CreatorAloneOnlyRetypes) {
  Add(L"drawformdat", {{L"openpipetop", L"0"}});
  // With pen 50 absent, 49 is still read as the horizon line. With 50 present, as in the next
  // case, 49 is left alone.
  AddCurrentPens({50});
  std::map<int32_t, int32_t> ids;
  EXPECT_TRUE(store.CreateNewVersionDrawpendat(ids));
  // The call returned true for the retyping alone, so a true result does not promise entries in
  // the map. Neither 49 nor 50 is filled in the same call.
  EXPECT_TRUE(ids.empty());
  const std::multiset<int32_t> types = PenTypes();
  EXPECT_EQ(0u, types.count(49));
  EXPECT_EQ(1u, types.count(200));
}

TEST_F(FormatConversion, MissingPensComeFromDefaultsOrTheirRelatives) {
  CObDefManager* defaults = MakeDefaults({L"drawpendat"});
  // These values differ from the "dpdpen" of 1 on the existing pens, so 4 points to the defaults
  // and 1 to a copied pen.
  AddDefaults(*defaults, L"drawpendat", {{L"dpdpen", L"4"}, {L"dplcolor", L"9"}});
  store.ReSetDefManager(defaults);
  Add(L"drawformdat", {{L"openpipetop", L"0"}});
  AddCurrentPens({37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
  // The water line that the dynamic water level line copies.
  for (CDrawpendat* pen : store.GetDrawpendatDb()) {
    if (pen->GetDpdtype() == 34) pen->WriteSubAttribute(L"dplcolor", L"12");
  }
  std::map<int32_t, int32_t> ids;
  EXPECT_TRUE(store.CreateNewVersionDrawpendat(ids));
  // Compares the whole key set, so an extra pen fails as surely as a missing one.
  EXPECT_EQ((std::set<int32_t>{37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}), [&] {
    std::set<int32_t> keys;
    for (const auto& [type, id] : ids) keys.insert(type);
    return keys;
  }());
  // Indexing the map would insert id 0 for a type that was not created, so ask only for types in
  // the set checked above.
  auto pen = [&](int32_t type) { return store.GetDrawpendatDb().FindObject(ids[type]); };
  EXPECT_EQ(L"9", pen(37)->GetSubAttribute(L"dplcolor"));
  EXPECT_EQ(L"4", pen(37)->GetSubAttribute(L"dpdpen"));
  EXPECT_EQ(L"0", pen(46)->GetSubAttribute(L"dpdpen"));   // centre lines start hidden
  EXPECT_EQ(L"12", pen(43)->GetSubAttribute(L"dplcolor"));
  EXPECT_EQ(L"1", pen(39)->GetSubAttribute(L"dpdpen"));   // from pen 16
}

}  // namespace
}  // namespace dw::test
