// Source files a person might hand the import that are not what the program writes itself:
// routes whose connections lead back to themselves, a web without spans, numbers that are not
// numbers. Each goes through the whole import, from the saved file to the saved destination,
// and the destination is left a tree of routes whose references all name existing records.
//
// With DW_IMPORT_DUMP set, every destination is also saved into that folder, where
// tools/check_imported_webs.py reads it back with xmllint and checks its route graphs with
// networkx.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

class HostileSources : public NetworkImportTest {
 protected:
  // Every route of the web reaches the flow end through its connections.
  static std::string LoopIn(CObjectManager& s, int32_t web) {
    IdList routes;
    s.GetRouteIdList(web, routes);
    for (int32_t id : routes) {
      std::set<int32_t> seen;
      for (int32_t at = id; at != 0;) {
        if (!seen.insert(at).second) return "a loop through route " + std::to_string(at);
        const CRoute* route = s.GetRouteObjectOriginal(at);
        if (route == nullptr) return "a connection to a missing route";
        at = static_cast<int32_t>(route->GetConnectId());
      }
    }
    return "";
  }
};

TEST_F(HostileSources, EachIsImportedWithoutAHangOrALoopOrItsStopIsSaid) {
  struct Case {
    const char* name;
    std::function<void(CObjectManager&, int32_t web)> build;
    bool ok;
    std::vector<std::wstring> lines;
  };
  const std::wstring done = L"The import process has been completed.";
  const std::wstring importing = L"Web data importing.";
  const std::vector<Case> cases = {
      {"self_connected",
       [](CObjectManager& s, int32_t web) {
         const BuiltRoute r = Route(s, web, L"1", L"1", 0, Node(s));
         s.GetRouteObjectOriginal(r.id)->SetConnectId(static_cast<uint32_t>(r.id));
       },
       true,
       {importing, L"Route (1) flows back into itself; it was connected at the access point.", done}},
      {"two_route_cycle",
       [](CObjectManager& s, int32_t web) {
         const int32_t end = Node(s);
         const BuiltRoute a = Route(s, web, L"1", L"2", 0, end);
         const BuiltRoute b = Route(s, web, L"2", L"1", a.id, a.Top());
         s.GetRouteObjectOriginal(a.id)->SetConnectId(static_cast<uint32_t>(b.id));
       },
       true,
       {importing, L"Route (1) flows back into itself; it was connected at the access point.", done}},
      {"no_spans", [](CObjectManager& s, int32_t web) { s.CreateRoute(web, 0, Pairs({{L"routenum", L"1"}})); }, false,
       {importing, L"Failed to retrieve end point node.", LoadExchangeString(IDS_IMPORT_ROLLED_BACK)}},
      {"text_set_number",
       [](CObjectManager& s, int32_t web) {
         const BuiltRoute r = Route(s, web, L"1", L"END", 0, Node(s), 1);
         s.CreateAreaSet(r.spans[0], Pairs({{L"asratiosetnum", L"one"}}));
       },
       true, {importing, L"Coefficient set number(one) does not exist.", done}},
      {"text_span_reference",
       [](CObjectManager& s, int32_t web) {
         Route(s, web, L"1", L"END", 0, Node(s), 1);
         s.CreateDrawbelttx(web, Pairs({{L"dbtspanid", L"first"}, {L"dbttype", L"0"}}));
       },
       true, {importing, done}},
  };
  const char* dump = std::getenv("DW_IMPORT_DUMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CObjectManager from;
    CObjectManager into;
    Furnish(from);
    Furnish(into);
    from.CreateProject(Pairs({{L"prjname", L"S"}}));
    into.CreateProject(Pairs({{L"prjname", L"P"}}));
    into.GetProjectObjectOriginal()->SetSubAttribute(dest.GetProjectObjectOriginal()->GetSubAttribute());
    const int32_t web = Web(from, L"W");
    c.build(from, web);
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(from, SourcePath(), 16, error));

    pane.shownTexts.clear();
    dialogs.entry = kModeWeb;
    dialogs.flags.SetAll(false);
    dialogs.webIds = {web};
    const std::wstring before = StoreSnapshot(into);
    CImportWebManipulate worker(&into, dialogs);
    EXPECT_EQ(c.ok, worker.Import());
    EXPECT_EQ(c.lines, pane.shownTexts);
    EXPECT_EQ("", into.CheckIndexes());
    // A stopped import leaves the project as it was.
    if (!c.ok) {
      EXPECT_EQ(before, StoreSnapshot(into));
      continue;
    }
    const int32_t made = into.GetWebIdFormName(L"W");
    ASSERT_NE(0, made);
    EXPECT_EQ("", LoopIn(into, made));
    EXPECT_EQ("", into.CheckIndexes());
    IdList texts;
    into.GetDrawbelttxIdList(made, texts);
    EXPECT_TRUE(texts.empty());

    // What the import made reads back as it was written.
    const fs::path saved = Folder() / (std::string(c.name) + ".hxx");
    ASSERT_TRUE(SavePipeDataFile(into, TextFromPath(saved), 16, error));
    CObjectManager back;
    ASSERT_TRUE(back.CreatePipeObjectFromFile(TextFromPath(saved), error, false)) << TextFromPath(fs::path(error));
    EXPECT_EQ(StoreSnapshot(into), StoreSnapshot(back));
    if (dump != nullptr) {
      fs::create_directories(dump);
      fs::copy_file(saved, fs::path(dump) / saved.filename(), fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
}  // namespace dw::exchange::test
