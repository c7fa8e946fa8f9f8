// The band settings migration: the format's old band options onto every band and item, once.
#include <gtest/gtest.h>

#include <string>

#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/band_migration.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// Every source attribute a rule reads, with a value naming it, so a wrong source shows.
constexpr const wchar_t* kFormatSources[] = {
    L"bdpdprnumon", L"bdpdpsecrectx1", L"bdpdpsecrectx2", L"bdpdsecunit", L"bdpdprfrac", L"bdrnmrfrac",
    L"bdaddlengmmhon", L"bdaddlengfig", L"bdcoverfig", L"bdstepfig", L"bdsteptx1", L"bdsteptx2",
    L"bdlifttx1", L"bdlifttx2", L"bdliftfig", L"bdmhnumtx1", L"bdmhnumtx2", L"bdslantfig", L"bdbdepave"};

// Every test gets its own fixture object and with it an empty store. The helpers only add records
// to that store, so a test needing a different set of records, such as one with items alone,
// builds a second manager itself.
class BandMigration : public ViewerTest {
 protected:
  CObjectManager store;
  // Each source holds its own name in angle brackets, so an expected value tells both which
  // sources were read and in what order they were joined. For example, "<bdstepfig><bdsteptx2>"
  // means bdstepfig followed by bdsteptx2.
  void AddFormat() {
    dw::KeyValueArray values;
    for (const wchar_t* name : kFormatSources) values.emplace_back(name, std::wstring(L"<") + name + L">");
    // This one source holds a plain 1 instead of its bracketed name; the band 8 row expects that 1
    // in dbdgcin, where other bands get "0".
    values.emplace_back(L"bdaddlengglon", L"1");
    store.CreateDrawformdat(values);
  }
  // The default empty marker makes the band count as not yet converted, while "0" makes it count
  // as converted. The returned pointer is read again after the migration to see what was written.
  CDrawbeltdat* Band(int order, int kind, bool unit, const wchar_t* marker = L"") {
    CDrawbeltdat* band = store.CreateDrawbeltdat(
        {CKeyValue(L"order", std::to_wstring(order)), CKeyValue(L"dbdtype", std::to_wstring(kind)),
         CKeyValue(L"dbddtunit", unit ? L"1" : L"0")});
    band->WriteSubAttribute(L"dbdgcin", marker);
    return band;
  }
  CDrawsecinfodat* Item(int order, int kind, bool unit, const wchar_t* marker = L"") {
    CDrawsecinfodat* item = store.CreateDrawsecinfodat(
        {CKeyValue(L"order", std::to_wstring(order)), CKeyValue(L"dsidtype", std::to_wstring(kind)),
         CKeyValue(L"dsidtunit", unit ? L"1" : L"0")});
    item->WriteSubAttribute(L"dsidgcin", marker);
    return item;
  }
};

TEST_F(BandMigration, TableOfBandAndItemRules) {
  AddFormat();
  struct Case {
    bool band;
    int kind;
    bool unit;
    const wchar_t* attribute;
    const wchar_t* expected;
  };
  // A set unit puts the unit's text in front of the second text: band 1 gives
  // "<bdpdsecunit><bdpdpsecrectx2>" with it and "<bdpdpsecrectx2>" without. Bands and items have
  // separate rules even for the same kind number, so a change to one side needs its own rows: kind
  // 32 reads the bdmhnum sources for a band but the bdlift sources for an item.
  const Case cases[] = {
      {true, 1, false, L"dbdatext1", L"<bdpdpsecrectx2>"},
      {true, 1, true, L"dbdatext1", L"<bdpdsecunit><bdpdpsecrectx2>"},
      {true, 1, false, L"dbdrtfraex", L"<bdpdprfrac>"},
      {true, 8, false, L"dbdgcin", L"1"},  // the copy overwrites the "0" written first
      {true, 8, false, L"dbdatext1", L""},
      {true, 8, true, L"dbdatext1", L"<bdaddlengfig>"},
      {true, 12, false, L"dbdftext2", L"<"},
      {true, 12, false, L"dbdatext2", L">"},
      {true, 19, false, L"dbdftext2", L"<"},
      {true, 19, false, L"dbdatext2", L">"},
      {true, 22, false, L"dbdatext1", L"<bdstepfig><bdsteptx2>"},  // a step band joins always
      {true, 32, true, L"dbdatext1", L"<bdmhnumtx2>"},
      {true, 33, false, L"dbdatext1", L"<bdlifttx2>"},
      {true, 33, true, L"dbdatext1", L"<bdliftfig><bdlifttx2>"},
      {true, 5, true, L"dbdatext1", L""},  // not in the table: only the marker
      {true, 5, true, L"dbdgcin", L"0"},
      {false, 1, true, L"dsidatext1", L"<bdpdsecunit><bdpdpsecrectx2>"},
      {false, 1, false, L"dsidrtfra", L"<bdpdprfrac>"},
      {false, 1, false, L"dsidrtfraex", L"0"},  // items have no fraction extension: the default stays
      {false, 2, false, L"dsidrtfraex", L"0"},
      {false, 4, true, L"dsidatext1", L"<bdslantfig>"},
      {false, 12, false, L"dsidftext2", L"<"},
      {false, 19, false, L"dsidatext2", L">"},
      {false, 22, false, L"dsidatext1", L"<bdsteptx2>"},  // a step item joins only with its unit
      {false, 22, true, L"dsidatext1", L"<bdstepfig><bdsteptx2>"},
      {false, 32, true, L"dsidatext1", L"<bdliftfig><bdlifttx2>"},  // item 32 is the lift
      {false, 32, false, L"dsidftext1", L"<bdlifttx1>"},
      {false, 33, true, L"dsidatext1", L""},
      {false, 33, true, L"dsidgcin", L"0"},
  };
  // Records are kept in the order of the table, so records[i] belongs to cases[i]. All of them are
  // created before the single migration, because a run that finds the first markers set converts
  // nothing.
  std::vector<CPipeObject*> records;
  int order = 1;
  for (const Case& c : cases) {
    records.push_back(c.band ? static_cast<CPipeObject*>(Band(order, c.kind, c.unit))
                             : static_cast<CPipeObject*>(Item(order, c.kind, c.unit)));
    ++order;
  }
  // Drops whatever flag the setup left behind, so the check after the migration shows that the
  // conversion itself does not mark the store as modified, even though it returns true.
  store.SetModifiedFlag(false);
  ASSERT_TRUE(MigrateBandSettings(store));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(records[i]->GetSubAttribute(cases[i].attribute), cases[i].expected)
        << (cases[i].band ? "band " : "item ") << cases[i].kind << " unit " << cases[i].unit << " "
        << std::string(cases[i].attribute, cases[i].attribute + std::wcslen(cases[i].attribute));
  }
  EXPECT_FALSE(store.IsModified());
  // Converted once: a second run finds the markers and changes nothing.
  records[0]->WriteSubAttribute(L"dbdatext1", L"edited");
  // Had the rules run again, this band's text would be back at "<bdpdpsecrectx2>", the value its
  // row expects; the surviving "edited" proves that a user's later change is not overwritten.
  EXPECT_FALSE(MigrateBandSettings(store));
  EXPECT_EQ(records[0]->GetSubAttribute(L"dbdatext1"), L"edited");
}

// The second band has an empty marker and still stays unconverted, because the first band and the
// first item both carry "0". The markers of later records are not a reason to run.
TEST_F(BandMigration, OnlyTheFirstBandAndItemMarkersDecide) {
  AddFormat();
  Band(1, 1, false, L"0");
  CDrawbeltdat* later = Band(2, 1, false, L"");
  Item(1, 1, false, L"0");
  EXPECT_FALSE(MigrateBandSettings(store));
  EXPECT_EQ(later->GetSubAttribute(L"dbdatext1"), L"");

  // Items alone decide when the first item is unconverted, and then the bands convert too.
  CObjectManager other;
  // With no band in this store, the item's empty marker is the only thing that can start the run.
  // The item has no unit attribute and the format has a single source, so the result is the bare
  // "x2".
  other.CreateDrawformdat({CKeyValue(L"bdpdpsecrectx2", L"x2")});
  CDrawsecinfodat* item = other.CreateDrawsecinfodat({CKeyValue(L"order", L"1"), CKeyValue(L"dsidtype", L"1")});
  item->WriteSubAttribute(L"dsidgcin", L"");
  ASSERT_TRUE(MigrateBandSettings(other));
  EXPECT_EQ(item->GetSubAttribute(L"dsidatext1"), L"x2");
  EXPECT_EQ(item->GetSubAttribute(L"dsidgcin"), L"0");
}

TEST_F(BandMigration, WithoutFormatRecordNothingChanges) {
  CDrawbeltdat* band = Band(1, 1, true);
  EXPECT_FALSE(MigrateBandSettings(store));
  // The marker must stay empty here: a "0" would make the band count as converted although no rule
  // had been applied to it.
  EXPECT_EQ(band->GetSubAttribute(L"dbdgcin"), L"");
  EXPECT_EQ(band->GetSubAttribute(L"dbdatext1"), L"");
}

}  // namespace
}  // namespace dw::viewer::test
