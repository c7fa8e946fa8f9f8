// The calculation parameters laid onto chosen webs, the settings records of a web replaced by
// the source's, and the layouts of an imported web re-pointed to its new spans and routes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

// Drives the import worker directly on two object stores, a source and a destination, and checks
// the destination's records afterwards. Each test builds its webs, routes and spans in both
// stores, calls Prepare on the worker, and only then runs ImportCalculationParameters or
// ImportWebs. The parameter tests write onto webs that already exist, while the layout test
// creates a new web and follows references into it. Records get new ids in the destination, so the
// checks find them by name, route number or span order. The fixture's helpers read single keys
// back from the destination's webs and settings records.
class ImportParameters : public NetworkImportTest {
 protected:
  std::wstring WebKey(int32_t web, const wchar_t* key) { return dest.GetWebObjectOriginal(web)->GetSubAttribute(key); }
  std::vector<std::wstring> Texts(CObjectManager& s, const IdList& ids, const wchar_t* key) {
    std::vector<std::wstring> texts;
    for (int32_t id : ids) {
      const CPipeObject* record = s.GetDivideSpanRecObjectOriginal(id);
      if (record == nullptr) record = s.GetCalcfigObjectOriginal(id);
      texts.push_back(record != nullptr ? record->GetSubAttribute(key) : L"<none>");
    }
    return texts;
  }
};

TEST_F(ImportParameters, ParametersReachEveryChosenWebUntilOneOfAnotherDisposalType) {
  const int32_t s = Web(source, L"S");
  CWeb* sourceWeb = source.GetWebObjectOriginal(s);
  for (const auto& [key, value] : {std::pair{L"wbstdv", L"1.5"}, std::pair{L"invpos", L"2"},
                                   std::pair{L"aidflg", L"1"}, std::pair{L"pipebasedefine", L"3"}})
    sourceWeb->WriteSubAttribute(key, value);
  const BuiltRoute r = Route(source, s, L"1", L"END", 0, Node(source));
  // Only the source's first span gets these values, yet the checks below expect them on all three
  // spans of D1, so one source span supplies every destination span.
  CSpan* first = source.GetSpanObjectOriginal(r.spans[0]);
  for (const auto& [key, value] : {std::pair{L"spcvtype", L"2"}, std::pair{L"jointtype", L"1"},
                                   std::pair{L"spmincover", L"1.2"}, std::pair{L"calcstylename", L"Unknown"}})
    first->WriteSubAttribute(key, value);
  source.GetProjectObjectOriginal()->WriteSubAttribute(L"timestep", L"5");
  // The lengths come out as 10, 20 and 30. Being distinct, they let the later comparison prove the
  // order as well as the count, and that D1's own 99 is gone.
  for (int32_t i = 0; i < 3; ++i)
    source.CreateDivideSpanRec(s, Pairs({{L"dsrlength", std::to_wstring(10 * (i + 1))}}));
  IdList calc;
  source.GetCalcfigIdList(s, calc);  // the store gave the web one; a second makes two
  source.GetCalcfigObjectOriginal(calc.front())->WriteSubAttribute(L"cfdigit", L"first");
  source.CreateCalcfig(s, Pairs({{L"cfdigit", L"second"}}));

  const int32_t d1 = Web(dest, L"D1");
  const BuiltRoute d1r = Route(dest, d1, L"1", L"END", 0, Node(dest), 3);
  dest.CreateDivideSpanRec(d1, Pairs({{L"dsrlength", L"99"}}));
  // The type 1 differs from the source web's, which is what stops the import. D2 has to follow D1
  // in the id list, so that D1 is already finished when the stop comes.
  const int32_t d2 = Web(dest, L"D2", 1);
  Route(dest, d2, L"1", L"END", 0, Node(dest));

  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  // The result is false although D1 was fully written. Called directly like this, the worker
  // leaves finished work in place: the project's timestep and D1's values are still there
  // afterwards.
  EXPECT_FALSE(worker.ImportCalculationParameters(s, IdList{d1, d2}));
  // The whole list is compared, so the unknown method must be reported once for D1, not once for
  // each of its three spans.
  EXPECT_EQ((std::vector<std::wstring>{L"Flow calculation method(Unknown) does not exist.",
                                       L"Different treatment types of web."}),
            pane.shownTexts);
  EXPECT_EQ(L"5", dest.GetProjectObjectOriginal()->GetSubAttribute(L"timestep"));
  EXPECT_EQ(L"1.5", WebKey(d1, L"wbstdv"));
  EXPECT_EQ(L"2", WebKey(d1, L"invpos"));
  EXPECT_EQ(L"1", WebKey(d1, L"aidflg"));
  EXPECT_EQ(L"3", WebKey(d1, L"pipebasedefine"));
  EXPECT_EQ(L"", WebKey(d2, L"wbstdv"));  // stopped after the project-wide group
  for (int32_t span : d1r.spans) {
    const CSpan* copy = dest.GetSpanObjectOriginal(span);
    EXPECT_EQ(L"2", copy->GetSubAttribute(L"spcvtype"));
    EXPECT_EQ(L"1", copy->GetSubAttribute(L"jointtype"));
    EXPECT_EQ(L"", copy->GetSubAttribute(L"spveloctype"));  // a key the source lacks is written empty
    EXPECT_EQ(L"1.2", copy->GetSubAttribute(L"spmincover"));
    EXPECT_EQ(L"M", copy->GetSubAttribute(L"calcstylename"));  // the unknown method is left out
  }
  // Three split-span records replace the destination's one; two digit records give one.
  IdList split, digits;
  dest.GetDivideSpanRecIdList(d1, split);
  EXPECT_EQ((std::vector<std::wstring>{L"10", L"20", L"30"}), Texts(dest, split, L"dsrlength"));
  dest.GetCalcfigIdList(d1, digits);
  EXPECT_EQ(std::vector<std::wstring>{L"first"}, Texts(dest, digits, L"cfdigit"));
  // The second web kept its settings records: its own digit record is still the store's.
  IdList d2Digits;
  dest.GetCalcfigIdList(d2, d2Digits);
  EXPECT_EQ(std::vector<std::wstring>{L""}, Texts(dest, d2Digits, L"cfdigit"));
}

TEST_F(ImportParameters, ASourceWebWithoutSettingsRecordsLeavesTheDestinationsAndAWebWithoutSpansStops) {
  const int32_t s = Web(source, L"S");
  Route(source, s, L"1", L"END", 0, Node(source));
  const int32_t d = Web(dest, L"D");
  Route(dest, d, L"1", L"END", 0, Node(dest));
  // The id is kept, not the length, because a record deleted and created again with the same 99
  // would pass a comparison of texts.
  const int32_t kept = IdOf(dest.CreateDivideSpanRec(d, Pairs({{L"dsrlength", L"99"}})));
  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  EXPECT_TRUE(worker.ImportCalculationParameters(s, IdList{d}));
  IdList split;
  dest.GetDivideSpanRecIdList(d, split);
  EXPECT_EQ(IdList{kept}, split);

  // No route is built for this web, so it has no spans to receive the parameters. The same worker
  // is used again after its successful first run.
  const int32_t bare = Web(dest, L"Bare");
  EXPECT_FALSE(worker.ImportCalculationParameters(s, IdList{bare}));
  EXPECT_EQ(L"Failed to retrieve span data.", pane.shownTexts.back());
}

TEST_F(ImportParameters, LayoutsOfAnImportedWebFollowItsRoutesAndSpans) {
  const int32_t s = Web(source, L"S");
  const BuiltRoute r1 = Route(source, s, L"1", L"END", 0, Node(source), 3);
  const BuiltRoute r2 = Route(source, s, L"2", L"1", r1.id, r1.Top(), 2);
  // Numbers the spans from 1 within each route: 1, 2, 3 on the first and 1, 2 on the second. The
  // order is copied along with the span, so it identifies the copy once the ids have changed.
  for (const BuiltRoute* r : {&r1, &r2})
    for (std::size_t i = 0; i < r->spans.size(); ++i)
      source.GetSpanObjectOriginal(r->spans[i])->WriteSubAttribute(L"order", std::to_wstring(i + 1));
  const int32_t other = Web(source, L"Other");
  const BuiltRoute elsewhere = Route(source, other, L"1", L"END", 0, Node(source), 1);
  // Adds a layout row to a source group, with its start and end spans stored as id texts. These
  // are the references the import has to re-point.
  const auto row = [&](int32_t group, int32_t from, int32_t to, const wchar_t* note) {
    source.CreateProfilelayout(group, Pairs({{L"ploutstspid", std::to_wstring(from)},
                                             {L"ploutendspid", std::to_wstring(to)}, {L"ploutnote", note}}));
  };
  const int32_t check = IdOf(source.CreateProfilearang(Pairs({{L"parangname", L"CHKPROFILE"}})));
  // Both ends lie in the imported web, so nothing but the group's name can be the reason this row
  // is left behind.
  row(check, r1.spans[0], r1.spans[2], L"check");
  const int32_t shared = IdOf(source.CreateProfilearang(Pairs({{L"parangname", L"Shared"}})));
  row(shared, r1.spans[1], r2.spans[1], L"kept");
  // The end span belongs to a web that is not imported, so it has no counterpart in the
  // destination and the row is dropped, even though its start span is copied.
  row(shared, r1.spans[0], elsewhere.spans[0], L"ends elsewhere");
  const int32_t sheet = IdOf(source.CreateSheetarang(Pairs({{L"sarangname", L"Sheet"}})));
  // The start route 0 names no route and must stay 0, while the end route must change to the new
  // id. The note is there to show that other keys are not carried over.
  source.CreateSheetarea(sheet, Pairs({{L"sareawebid", std::to_wstring(s)}, {L"sareastrouteid", L"0"},
                                       {L"sareaendrouteid", std::to_wstring(r2.id)}, {L"sareanote", L"x"}}));
  source.CreateSheetarea(sheet, Pairs({{L"sareawebid", std::to_wstring(other)}}));

  // The same group name exists in both stores, so the imported row has to join this group.
  const int32_t existing = IdOf(dest.CreateProfilearang(Pairs({{L"parangname", L"Shared"}})));
  const int32_t destCheck = IdOf(dest.CreateProfilearang(Pairs({{L"parangname", L"CHKPROFILE"}})));
  const int32_t d = Web(dest, L"S");  // the imported web becomes "S copy"

  CImportWebManipulate worker(&dest, dialogs);
  Prepare(worker);
  worker.m_bImportProfileLayout = worker.m_bImportSheetLayout = 1;
  ASSERT_TRUE(worker.ImportWebs(IdList{s})) << pane.shownTexts.back();
  const int32_t made = dest.GetWebIdFormName(L"S copy");
  ASSERT_NE(0, made);
  ASSERT_NE(d, made);

  // One row came into the existing group; no second "Shared" group and nothing of CHKPROFILE.
  IdList groups;
  dest.GetProfilearangIdList(groups);
  EXPECT_EQ(2u, groups.size());
  IdList checkRows;
  EXPECT_FALSE(dest.GetProfilelayoutIdList(destCheck, checkRows));
  IdList rows;
  ASSERT_TRUE(dest.GetProfilelayoutIdList(existing, rows));
  ASSERT_EQ(1u, rows.size());
  const CProfilelayout* copied = dest.GetProfilelayoutObjectOriginal(rows.front());
  EXPECT_EQ(L"kept", copied->GetSubAttribute(L"ploutnote"));
  const int32_t route1 = dest.GetRouteIdFromRouteNum(L"1", made);
  const int32_t route2 = dest.GetRouteIdFromRouteNum(L"2", made);
  const CSpan* start = dest.GetSpanObjectOriginal(copied->GetSubAttributeInt(L"ploutstspid", 0));
  const CSpan* end = dest.GetSpanObjectOriginal(copied->GetSubAttributeInt(L"ploutendspid", 0));
  ASSERT_NE(nullptr, start);
  ASSERT_NE(nullptr, end);
  // Both ends have order 2, since the row ran from the second span of route 1 to the second span
  // of route 2. Only the route id tells them apart, so each end is checked for both.
  EXPECT_EQ(static_cast<uint32_t>(route1), start->GetRouteId());
  EXPECT_EQ(L"2", start->GetSubAttribute(L"order"));
  EXPECT_EQ(static_cast<uint32_t>(route2), end->GetRouteId());
  EXPECT_EQ(L"2", end->GetSubAttribute(L"order"));

  // The flow-report area: exactly its three keys beside the kind's defaults.
  IdList sheets, areas;
  ASSERT_TRUE(dest.GetSheetarangIdList(sheets));
  ASSERT_EQ(1u, sheets.size());
  ASSERT_TRUE(dest.GetSheetareaIdList(sheets.front(), areas));
  ASSERT_EQ(1u, areas.size());
  const CSheetarea* area = dest.GetSheetareaObjectOriginal(areas.front());
  EXPECT_EQ(std::to_wstring(made), area->GetSubAttribute(L"sareawebid"));
  EXPECT_EQ(L"0", area->GetSubAttribute(L"sareastrouteid"));
  EXPECT_EQ(std::to_wstring(route2), area->GetSubAttribute(L"sareaendrouteid"));
  EXPECT_EQ(L"", area->GetSubAttribute(L"sareanote"));
  EXPECT_EQ(L"sheetarea", area->GetSubAttribute(L"def"));
  // The three keys and "def" make four. An absent key also reads as empty, so the count is what
  // proves that no empty note was stored.
  EXPECT_EQ(4u, area->GetSubAttribute().size());
}

}  // namespace
}  // namespace dw::exchange::test
