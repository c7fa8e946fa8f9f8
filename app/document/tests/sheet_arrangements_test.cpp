// Calculation-sheet arrangements and their output: the default arrangements, the current
// names, area lists read (clean-up, order) and written back, and the flow-report and
// quantity-ledger CSVs written beside their workbooks from an arrangement's filtered routes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/document/doc_layouts.h"
#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/document/path_names.h"
#include "app/document/tests/network_fixture.h"
#include "app/document/tests/sheet_ports_fake.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_project.h"
#include "keeper/tests/store_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from one web, W1, holding routes R1 and R2, and from the scripted ports
// standing in for the dialogs. The tests plant their own arrangements and areas on top, partly
// through Sheets() and partly by writing to the store directly, then compare what Sheets() returns
// with what the store holds.
class SheetArrangements : public NetworkTest {
 protected:
  void SetUp() override {
    m_doc->Sheets().SetSheetPorts(&m_ports);
    m_web = Net().Web(L"W1");
    m_route1 = Net().Route(m_web, L"R1", {10, 20});
    m_route2 = Net().Route(m_web, L"R2", {15}, m_route1, L"R1");
  }
  // Reads names and kinds straight from the store, in the order of its id list. Going through
  // GetSheetArangList instead would create missing defaults and so change what is being checked.
  std::vector<std::pair<std::wstring, int32_t>> Arrangements() {
    std::vector<std::pair<std::wstring, int32_t>> names;
    IdList ids;
    Store().GetSheetarangIdList(ids);
    for (const int32_t id : ids) {
      const CSheetarang* record = Store().GetSheetarangObjectOriginal(id);
      names.emplace_back(record->GetSubAttribute(L"sarangname"), record->GetSubAttributeInt(L"sarangtype", 0));
    }
    return names;
  }
  // Plants an area without passing through Sheets(), so a test can store rows the clean-up would
  // reject, such as one with web 0. A route id of 0 leaves that end of the range unset.
  int32_t Area(int32_t arrangement, int32_t order, int32_t web, int32_t first = 0, int32_t last = 0) {
    KeyValueArray values(4);
    values[0].SetInt(L"order", order);
    values[1].SetInt(L"sareawebid", web);
    values[2].SetInt(L"sareastrouteid", first);
    values[3].SetInt(L"sareaendrouteid", last);
    return dw::test::IdOf(Store().CreateSheetarea(arrangement, values));
  }
  std::wstring Project(const wchar_t* key) { return Store().GetProjectObjectOriginal()->GetSubAttribute(key); }

  CScriptedSheetPorts m_ports;
  int32_t m_web = 0;
  int32_t m_route1 = 0;
  int32_t m_route2 = 0;
};

TEST_F(SheetArrangements, ListingCreatesTheDefaultsOfTheKindsItLists) {
  using Names = std::vector<std::pair<std::wstring, int32_t>>;
  std::vector<CSheetarang*> list;
  // The last argument is the kind to list. Nothing is stored yet, so asking for kind 0 creates
  // DEFSHEET, while DEFVOLC does not appear until kind 1 is listed.
  EXPECT_TRUE(m_doc->Sheets().GetSheetArangList(list, 0));
  EXPECT_EQ(Arrangements(), (Names{{L"DEFSHEET", 0}}));
  list.clear();
  EXPECT_TRUE(m_doc->Sheets().GetSheetArangList(list, 1));
  EXPECT_EQ(Arrangements(), (Names{{L"DEFSHEET", 0}, {L"DEFVOLC", 1}}));
  // Two arrangements are stored by now, but only the one of the requested kind is returned.
  EXPECT_EQ(list.size(), 1u);

}

TEST_F(SheetArrangements, ListingBothKindsCreatesBothAndADefaultOfTheOtherKindStillCounts) {
  using Names = std::vector<std::pair<std::wstring, int32_t>>;
  std::vector<CSheetarang*> list;
  // Kind 2 asks for both kinds, so one call creates both defaults.
  EXPECT_TRUE(m_doc->Sheets().GetSheetArangList(list, 2));
  EXPECT_EQ(Arrangements(), (Names{{L"DEFSHEET", 0}, {L"DEFVOLC", 1}}));
  // Turns DEFSHEET into a kind-1 record while it keeps its name. Listing kind 0 then finds nothing
  // to return, yet the name is still taken, so no second DEFSHEET is made and the count stays at
  // 2.
  Store().GetSheetarangObjectOriginal(dw::test::IdOf(list[0]))->WriteSubAttribute(L"sarangtype", L"1");
  list.clear();
  EXPECT_FALSE(m_doc->Sheets().GetSheetArangList(list, 0)) << "no kind-0 arrangement, and no new default either";
  EXPECT_EQ(Arrangements().size(), 2u);
}

TEST_F(SheetArrangements, ACurrentNameOfADeletedArrangementFallsBackAndIsRewritten) {
  // Each kind has its own project key for the current name and its own default name, so the same
  // steps run once for each.
  for (const auto& [kind, key, fallback] :
       {std::tuple{0, L"cursarangname", L"DEFSHEET"}, std::tuple{1, L"curvarangname", L"DEFVOLC"}}) {
    const int32_t id = m_doc->Sheets().CreateSheetArang(L"GONE", kind);
    Store().GetProjectObjectOriginal()->WriteSubAttribute(key, L"GONE");
    EXPECT_EQ(m_doc->Sheets().GetCurrentSheetArangName(true, kind), L"GONE");
    m_doc->Sheets().DeleteSheetArangs(IdList{id});
    // With false the stored name comes back unchecked, even though its arrangement is gone. This
    // check has to precede the call with true, which overwrites the stored name with the fallback.
    EXPECT_EQ(m_doc->Sheets().GetCurrentSheetArangName(false, kind), L"GONE");
    EXPECT_EQ(m_doc->Sheets().GetCurrentSheetArangName(true, kind), fallback);
    EXPECT_EQ(Project(key), fallback);
  }
  const auto names = Arrangements();
  // Falling back must reuse an existing default, so exactly one DEFSHEET of kind 0 may remain.
  EXPECT_EQ(std::count(names.begin(), names.end(), std::pair<std::wstring, int32_t>{L"DEFSHEET", 0}), 1);
}

TEST_F(SheetArrangements, ReadingOrdersTiesLaterFirstRenumbersAndDeletesAreasOfMovedRoutes) {
  const int32_t arrangement = m_doc->Sheets().CreateSheetArang(L"A", 0);
  const int32_t first = Area(arrangement, 5, m_web, m_route1);
  const int32_t second = Area(arrangement, 5, m_web, m_route2, m_route1);
  const int32_t noWeb = Area(arrangement, 1, 0);
  const int32_t moved = Area(arrangement, 2, m_web, m_route2);
  const int32_t other = Net().Web(L"W2");
  // Moving R2 to W2 leaves the areas that pair W1 with R2 inconsistent. Of the four areas, second
  // and moved fail for that reason and noWeb fails for its web of 0, so only first survives and
  // its order goes from 5 to 1.
  RouteRecord(m_route2)->SetWebId(static_cast<uint32_t>(other));

  CHxSheetArang areas;
  // Reading is not free of side effects: rejected areas are deleted from the store and the new
  // orders are written back, which the store checks below rely on.
  ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(arrangement, areas));
  std::vector<std::pair<int32_t, int32_t>> read;
  for (const CHxSheetArea* area : areas.GetSheetAreaList()) read.emplace_back(area->GetID(), area->GetOrder());
  EXPECT_EQ(read, (std::vector<std::pair<int32_t, int32_t>>{{first, 1}}))
      << "the second area names the moved route too and goes with the others";
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(noWeb), nullptr);
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(moved), nullptr);
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(second), nullptr);
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(first)->GetSubAttribute(L"order"), L"1");
  EXPECT_EQ(areas.GetSheetAreaList().front()->GetSareastroute(), L"R1");
  areas.ClearSheetAreaList();

  // Two areas of one order: the one read later comes first.
  RouteRecord(m_route2)->SetWebId(static_cast<uint32_t>(m_web));
  // R2 is back in W1, so this area is valid. It shares order 1 with first but is created after it,
  // so it is listed ahead, and renumbering then gives third 1 and first 2.
  const int32_t third = Area(arrangement, 1, m_web, m_route2);
  Store().GetSheetareaObjectOriginal(first)->WriteSubAttribute(L"order", L"1");
  ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(arrangement, areas));
  read.clear();
  for (const CHxSheetArea* area : areas.GetSheetAreaList()) read.emplace_back(area->GetID(), area->GetOrder());
  EXPECT_EQ(read, (std::vector<std::pair<int32_t, int32_t>>{{third, 1}, {first, 2}}));
  areas.ClearSheetAreaList();
}

TEST_F(SheetArrangements, WritingBackDeletesNegativeIdsCreatesZeroAndStoresTheSheetSettings) {
  const dw::test::CEnglishScope english;  // the description lines below are compared in English
  const int32_t arrangement = m_doc->Sheets().CreateSheetArang(L"A", 0);
  const int32_t kept = Area(arrangement, 1, m_web, m_route1);
  const int32_t gone = Area(arrangement, 2, m_web);
  CHxSheetArang areas;
  ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(arrangement, areas));
  areas.GetProject().SetSheetrorder(2);
  auto& list = areas.GetSheetAreaList();
  list.front()->SetSareaendrouteid(m_route1);
  // A negated id marks an area for deletion: the sign carries the request and the value still
  // tells which record to delete.
  list.back()->SetID(-gone);
  // The new area is given no id, and it is the id of 0 that makes the write-back create a record
  // for it.
  auto* added = new CHxSheetArea;
  added->SetOrder(3);
  added->SetSareawebid(m_web);
  added->SetSareastrouteid(m_route2);
  list.push_back(added);
  // The last argument, true, also stores the sheet settings held in the list's project part, here
  // sheetrorder.
  ASSERT_TRUE(m_doc->Sheets().SetSheetAreaList(areas, arrangement, true));
  // The list holds raw pointers that no longer point to live areas, so they are dropped with a
  // plain clear(). Neither added nor the old entries may be used after this point.
  areas.GetSheetAreaList().clear();  // freed by the write-back

  EXPECT_EQ(Store().GetSheetareaObjectOriginal(gone), nullptr);
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(kept)->GetSubAttributeInt(L"sareaendrouteid", 0), m_route1);
  IdList ids;
  Store().GetSheetareaIdList(arrangement, ids);
  ASSERT_EQ(ids.size(), 2u);
  const CSheetarea* created = Store().GetSheetareaObjectOriginal(ids.back());
  // The write-back stores the order as given. Deleting the area of order 2 does not pull this one
  // down to 2.
  EXPECT_EQ(created->GetSubAttribute(L"order"), L"3");
  EXPECT_EQ(created->GetSubAttributeInt(L"sareastrouteid", 0), m_route2);
  EXPECT_EQ(Project(L"sheetrorder"), L"2");

  // The description lines of the Select Layout entries.
  CSelectLayoutData entry;
  ASSERT_TRUE(m_doc->Sheets().GetSheetArangSelectData(*Store().GetSheetarangObjectOriginal(arrangement), entry));
  // The area stored with order 3 is shown as #2, because the gap left by the deleted area is
  // closed in the description. Its end route was never set, hence "not specified".
  EXPECT_EQ(entry.m_members, (std::vector<std::wstring>{L"#1\tW1\tR1 to R1", L"#2\tW1\tR2 to not specified"}));
}

// The flow report's dialog stores its rows before it shows another layout and hands the same
// rows back on OK: the row made in the dialog is created once, then changed.
TEST_F(SheetArrangements, ARowWrittenBackTwiceIsCreatedOnce) {
  const int32_t arrangement = m_doc->Sheets().CreateSheetArang(L"A", 0);
  Area(arrangement, 1, m_web);
  CHxSheetArang areas;
  ASSERT_TRUE(m_doc->Sheets().GetSheetAreaList(arrangement, areas));
  auto* added = new CHxSheetArea;
  added->SetOrder(2);
  added->SetSareawebid(m_web);
  added->SetSareastrouteid(m_route1);
  areas.GetSheetAreaList().push_back(added);
  ASSERT_TRUE(m_doc->Sheets().SetSheetAreaList(areas, arrangement, false));
  // The write-back puts the new record's id into the area object itself. That is what makes the
  // second call change the record instead of creating another, and the object must still be alive
  // for it, unlike in the test above.
  EXPECT_GT(added->GetID(), 0);
  added->SetSareaendrouteid(m_route1);
  ASSERT_TRUE(m_doc->Sheets().SetSheetAreaList(areas, arrangement, false));
  IdList ids;
  Store().GetSheetareaIdList(arrangement, ids);
  // One area planted at the start and one added in the list. A count of 3 would mean the second
  // write-back created the row again.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Store().GetSheetareaObjectOriginal(added->GetID())->GetSubAttributeInt(L"sareaendrouteid", 0), m_route1);
  areas.ClearSheetAreaList();
}

TEST_F(SheetArrangements, AreaLinesNameTheUnsetEndsByTheirRules) {
  SetUiLanguage(Language::English);
  const int32_t arrangement = m_doc->Sheets().CreateSheetArang(L"A", 0);
  struct Case {
    int32_t first, last;
    const wchar_t* range;
  };
  // With both ends unset the text collapses to a single "not specified"; with one end unset, only
  // that side is replaced. The number is the stored order, 4, even when several areas share it.
  for (const Case& c : {Case{0, 0, L"not specified"}, Case{0, m_route2, L"not specified to R2"},
                        Case{m_route1, 0, L"R1 to not specified"}, Case{m_route1, m_route2, L"R1 to R2"}}) {
    const int32_t id = Area(arrangement, 4, m_web, c.first, c.last);
    std::wstring text;
    ASSERT_TRUE(m_doc->Sheets().FormatSheetAreaText(*Store().GetSheetareaObjectOriginal(id), text));
    EXPECT_EQ(text, std::wstring(L"#4\tW1\t") + c.range);
  }
  std::wstring text;
  // An area without a web cannot be described, so the call fails instead of giving a partial line.
  EXPECT_FALSE(m_doc->Sheets().FormatSheetAreaText(*Store().GetSheetareaObjectOriginal(Area(arrangement, 1, 0)), text));
}

TEST_F(SheetArrangements, SelectLayoutAppliesNewCopiedRenamedAndDeletedEntriesAndTheChosenName) {
  const int32_t source = m_doc->Sheets().CreateSheetArang(L"SRC", 0);
  Area(source, 1, m_web, m_route1);
  // Sets a filter value on the source so that its absence from the copy can be seen at the end.
  Store().GetSheetarangObjectOriginal(source)->WriteSubAttribute(L"sarangfltfai", L"1");
  const int32_t doomed = m_doc->Sheets().CreateSheetArang(L"OLD", 0);
  // Plays the user's part in the dialog. It only edits the entries and the chosen name; the store
  // is changed from them by SelectSheetLayoutGroup afterwards.
  m_ports.select = [&](std::vector<CSelectLayoutData>& entries, std::wstring& name) {
    for (CSelectLayoutData& e : entries) {
      if (e.m_id == doomed) e.m_deleted = true;
      if (e.m_id == source) {
        e.m_renamed = true;
        e.m_name = L"SRC2";
      }
    }
    // An entry with a source id but no id of its own asks for a copy of that arrangement's areas.
    // The entry after it has neither and becomes an empty arrangement.
    CSelectLayoutData copy;
    copy.m_name = L"COPY";
    copy.m_sourceId = source;
    entries.push_back(copy);
    CSelectLayoutData fresh;
    fresh.m_name = L"NEW";
    entries.push_back(fresh);
    // Chooses a name that has no stored arrangement yet, so the choice has to work for an entry
    // created in the same call.
    name = L"COPY";
  };
  std::wstring name;
  ASSERT_TRUE(m_doc->Sheets().SelectSheetLayoutGroup(0, name));
  EXPECT_EQ(name, L"COPY");
  EXPECT_EQ(Project(L"cursarangname"), L"COPY");
  using Names = std::vector<std::pair<std::wstring, int32_t>>;
  // The renamed arrangement keeps its place because the same record is changed, and OLD is gone.
  // DEFSHEET is listed although the test never creates it by name: other arrangements of kind 0 do
  // not replace the default.
  EXPECT_EQ(Arrangements(), (Names{{L"SRC2", 0}, {L"DEFSHEET", 0}, {L"COPY", 0}, {L"NEW", 0}}));
  const int32_t copy = m_doc->Sheets().FindSheetArangId(L"COPY", 0);
  IdList areas;
  Store().GetSheetareaIdList(copy, areas);
  EXPECT_EQ(areas.size(), 1u);
  EXPECT_EQ(Store().GetSheetarangObjectOriginal(copy)->GetSubAttribute(L"sarangfltfai"), L"")
      << "a copy keeps the areas, not the filter";
}

TEST_F(SheetArrangements, ProfileAreasAreReadByOrderCleanedAndWrittenBack) {
  const int32_t group = m_doc->Layouts().CreateLayoutGroup(L"G");
  auto area = [&](int32_t order, int32_t web, int32_t first) {
    KeyValueArray values(4);
    values[0].SetInt(L"order", order);
    values[1].SetInt(L"pareawebid", web);
    values[2].SetInt(L"pareastrouteid", first);
    values[3].SetInt(L"pareaendrouteid", 0);
    return dw::test::IdOf(Store().CreateProfilearea(group, values));
  };
  std::vector<std::unique_ptr<CHxProfileArea>> list;
  EXPECT_FALSE(m_doc->Sheets().GetProfileAreaList(group, list)) << "a group without areas";
  const int32_t late = area(7, m_web, m_route2);
  const int32_t early = area(3, m_web, m_route1);
  // No route has this id, so reading must delete the area even though its web is valid.
  const int32_t bad = area(1, m_web, 424242);
  ASSERT_TRUE(m_doc->Sheets().GetProfileAreaList(group, list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetID(), early);
  EXPECT_EQ(list[1]->GetID(), late);
  // This differs from sheet areas, whose orders are rewritten as 1, 2 and so on when read.
  EXPECT_EQ(list[1]->GetOrder(), 7) << "orders are not renumbered";
  EXPECT_EQ(list[0]->GetPareastroute(), L"R1");
  EXPECT_EQ(Store().GetProfileareaObjectOriginal(bad), nullptr);

  list[0]->SetID(-early);
  list[1]->SetOrder(2);
  auto added = std::make_unique<CHxProfileArea>();
  added->SetOrder(9);
  added->SetPareawebid(m_web);
  list.push_back(std::move(added));
  // The list is moved in, so ownership of the areas passes to the call and the pointers taken from
  // it must not be used again. The id rules match those of sheet areas: negative deletes, positive
  // changes, and the new area is created.
  ASSERT_TRUE(m_doc->Sheets().SetProfileAreaList(std::move(list), group));
  EXPECT_EQ(Store().GetProfileareaObjectOriginal(early), nullptr);
  EXPECT_EQ(Store().GetProfileareaObjectOriginal(late)->GetSubAttribute(L"order"), L"2");
  IdList ids;
  Store().GetProfileareaIdList(group, ids);
  EXPECT_EQ(ids.size(), 2u);

  // Repeated orders come in the order they always did: each area against every later one,
  // swapped when the later one's order is lower (b d c a from a2 b1 c2 d1, not a stable b d a c).
  const int32_t other = m_doc->Layouts().CreateLayoutGroup(L"H");
  const auto inOther = [&](int32_t order) {
    KeyValueArray values(4);
    values[0].SetInt(L"order", order);
    values[1].SetInt(L"pareawebid", m_web);
    // Both ends are left unset. Such an area covers no named route but is still valid, so the
    // clean-up keeps it and only the ordering is tested.
    values[2].SetInt(L"pareastrouteid", 0);
    values[3].SetInt(L"pareaendrouteid", 0);
    return dw::test::IdOf(Store().CreateProfilearea(other, values));
  };
  const int32_t a = inOther(2), b = inOther(1), c = inOther(2), d = inOther(1);
  std::vector<std::unique_ptr<CHxProfileArea>> tied;
  ASSERT_TRUE(m_doc->Sheets().GetProfileAreaList(other, tied));
  std::vector<int32_t> read;
  for (const auto& t : tied) read.push_back(t->GetID());
  // Traced from a2 b1 c2 d1: a against b swaps, giving b a c d; b stays ahead of c and d, since
  // d's order is equal, not lower. Then a against c stays and a against d swaps, giving b d c a.
  // Replacing this with a standard sort would change the order users see for ties.
  EXPECT_EQ(read, (std::vector<int32_t>{b, d, c, a}));
}

TEST_F(SheetArrangements, CopyNamesStayOneComponentInsideTheOutputFolder) {
  const fs::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::wstring form = (folder / "forms" / "report.xls").wstring();
  const std::wstring out = (folder / "out").wstring();
  // The output folder has to exist, because a missing one changes the result, as the last check
  // shows.
  fs::create_directories(folder / "out");
  struct Case {
    const wchar_t* name;
    bool ok;
    const char* file;
  };
  // Both kinds of separator become underscores, so "../../x" gives the single file name
  // "report_.._.._x.xls" and cannot climb out of the folder. The bare names "." and ".." are
  // refused. An empty name means no copy is wanted and gives the form's own path, not one in the
  // output folder.
  for (const Case& c : {Case{L"A", true, "out/report_A.xls"}, Case{L"../../x", true, "out/report_.._.._x.xls"},
                        Case{L"a\\b", true, "out/report_a_b.xls"}, Case{L"..", false, ""}, Case{L".", false, ""},
                        Case{L"", true, "forms/report.xls"}}) {
    std::wstring copy;
    EXPECT_EQ(CDocSheets::MakeSheetOutputName(form, out, c.name, copy), c.ok) << c.name;
    if (c.ok) EXPECT_EQ(fs::path(copy), folder / c.file) << c.name;
  }
  std::wstring copy;
  // Names in any script, whatever the process locale.
  EXPECT_TRUE(CDocSheets::MakeSheetOutputName(form, out, L"計画Ａ", copy));
  // Compared as wide text, not as fs::path, so the check itself needs no conversion of the
  // characters.
  EXPECT_EQ(copy, out + L"/report_計画Ａ.xls");
  EXPECT_FALSE(CDocSheets::MakeSheetOutputName(L"", out, L"A", copy));
  // Without the folder, the copy stays beside the source.
  EXPECT_TRUE(CDocSheets::MakeSheetOutputName(form, (folder / "none").wstring(), L"A", copy));
  EXPECT_EQ(fs::path(copy), folder / "forms" / "report_A.xls");
}

TEST(PathNames, ExtensionsAndFoldersOfTexts) {
  struct Case {
    const wchar_t* path;
    const wchar_t* csv;
  };
  // Only a dot inside the last component starts an extension: the dot in the folder "f.d" and the
  // leading dot of ".hidden" do not count, so ".csv" is appended there. Backslash paths are split
  // the same way on every platform, since the functions work on plain text.
  for (const Case& c : {Case{L"/f/report.xlsm", L"/f/report.csv"}, Case{L"C:\\f\\帳票.xls", L"C:\\f\\帳票.csv"},
                        Case{L"/f.d/report", L"/f.d/report.csv"}, Case{L"/f/.hidden", L"/f/.hidden.csv"}}) {
    EXPECT_EQ(WithExtension(c.path, L".csv"), c.csv) << c.path;
  }
  // A trailing separator is not doubled, and an empty folder adds none, which would otherwise turn
  // a relative name into one at the root.
  EXPECT_EQ(JoinPathText(L"/out/", L"a.xls"), L"/out/a.xls");
  EXPECT_EQ(JoinPathText(L"", L"a.xls"), L"a.xls");
  // Only the last extension is taken off, so "b.c.xls" keeps "b.c".
  EXPECT_EQ(SplitPathName(L"/a/b.c.xls").stem, L"b.c");
}

TEST_F(SheetArrangements, ThePrivateWorkFolderIsTheUsersAlone) {
  const std::wstring folder = CDocSheets::PrivateSheetFolder();
  ASSERT_FALSE(folder.empty());
  struct stat info {};
  ASSERT_EQ(::stat(fs::path(folder).string().c_str(), &info), 0);
  // st_mode also carries the file type, so it is masked down to the permission bits: full access
  // for the owner and none for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::getuid());
  EXPECT_EQ(fs::path(folder).filename(), "sheet");
}

}  // namespace
}  // namespace dw::doc::test
