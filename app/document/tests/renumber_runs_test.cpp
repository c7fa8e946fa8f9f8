// The bulk renumbering commands: what each writes, which rows its log lists, the log's bytes
// (checked by cmp and iconv from outside), and what a cancelled dialog leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/document/doc_calc.h"
#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "app/document/hx_doc_renumber.h"
#include "app/document/tests/calc_fixture.h"
#include "app/document/tests/calc_ports_fake.h"
#include "entities/network/hx_route.h"
#include "platform/shell/shell.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int32_t RunOutside(const std::vector<std::wstring>& argv) {
  int32_t code = -1;
  std::wstring error;
  EXPECT_TRUE(platform::shell::RunProgram(argv, code, {}, &error)) << error;
  return code;
}

class RenumberRuns : public CalcTest {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("dw_renumber_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_folder);
    m_ports.folder = m_folder;
    m_doc->Network().SetRenumberPorts(&m_ports);
    m_web = Net().Web(L"W");
    m_lower = Net().Route(m_web, L"幹線1", {30, 20});
    m_upper = Net().Route(m_web, L"A", {10, 10}, m_lower, L"幹線1");
    m_doc->SetCurWebId(m_web);
  }
  void TearDown() override { fs::remove_all(m_folder); }
  CRoute* Route(int32_t id) { return Store().GetRouteObjectOriginal(id); }
  // The log against its golden file, byte for byte, and readable as code page 932.
  void ExpectLog(const wchar_t* name, const char* golden) {
    const fs::path log = m_folder / name;
    const fs::path expected = fs::path(DW_DOC_TEST_DATA) / golden;
    EXPECT_EQ(0, RunOutside({L"cmp", log.wstring(), expected.wstring()})) << ReadBytes(log);
    EXPECT_EQ(0, RunOutside({L"iconv", L"-f", L"CP932", L"-t", L"UTF-8", L"-o", (m_folder / "decoded").wstring(),
                      log.wstring()}));
  }

  CScriptedRenumberPorts m_ports;
  fs::path m_folder;
  int32_t m_web = 0;
  int32_t m_lower = 0;
  int32_t m_upper = 0;
};

TEST_F(RenumberRuns, RouteNumbersWrittenLoggedAndPassedOn) {
  m_ports.choice.writeLog = true;
  m_ports.choice.rows = {{m_upper, L"A", L"R1", true},
                         {m_lower, L"幹線1", L"幹線1", true},   // unchanged: no line, no number
                         {m_lower, L"幹線1", L"R2", true},
                         {m_upper, L"A", L"X", false}};      // takes no part
  ASSERT_TRUE(m_doc->Network().RenumberRoutes());
  EXPECT_EQ((std::vector<int32_t>{0}), m_ports.modes);
  EXPECT_EQ(L"R1", Route(m_upper)->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"R2", Route(m_lower)->GetSubAttribute(L"routenum"));
  EXPECT_EQ(L"R2", Route(m_upper)->GetSubAttribute(L"connectnum"));  // the destination follows
  ExpectLog(kRouteLogName, "renumber_routes.txt");
  EXPECT_EQ((std::vector<std::wstring>{(m_folder / kRouteLogName).wstring()}), m_ports.opened);
  // Each changed route was announced through the route-number operation.
  bool announced = false;
  for (const auto& u : m_views.updates) announced |= u.id == m_upper && (u.code & 0xFFFFu) == kHintRoute;
  EXPECT_TRUE(announced);
}

TEST_F(RenumberRuns, CancelledOrWithoutALog) {
  m_ports.ok = false;
  EXPECT_FALSE(m_doc->Network().RenumberRoutes());
  EXPECT_FALSE(m_doc->Network().SetExtraNumbers());
  EXPECT_FALSE(m_doc->IsModified());
  // A cancelled manhole run still marks the document modified, and writes no log.
  EXPECT_FALSE(m_doc->Network().RenumberManholes());
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(L"A", Route(m_upper)->GetSubAttribute(L"routenum"));

  m_ports.ok = true;
  m_ports.choice.rows = {{m_upper, L"", L"S1", true}};
  m_ports.choice.writeLog = false;
  EXPECT_TRUE(m_doc->Network().SetExtraNumbers());
  EXPECT_EQ(L"S1", Route(m_upper)->GetSubAttribute(L"subnum"));
  EXPECT_TRUE(fs::is_empty(m_folder));
  EXPECT_TRUE(m_ports.opened.empty());
}

TEST_F(RenumberRuns, ExtraNumbersUnchangedWriteAnEmptyLog) {
  m_ports.choice.writeLog = true;
  m_ports.choice.rows = {{m_upper, L"S1", L"S1", true}};
  m_doc->SetModifiedFlag(false);
  EXPECT_TRUE(m_doc->Network().SetExtraNumbers());
  EXPECT_EQ((std::vector<int32_t>{1}), m_ports.modes);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(0u, fs::file_size(m_folder / kExtraLogName));
  EXPECT_EQ(1u, m_ports.opened.size());
  EXPECT_TRUE(m_views.updates.empty());
}

TEST_F(RenumberRuns, ManholeNumbersAndTheirLog) {
  CNode* first = Store().GetNodeObjectOriginal(static_cast<int32_t>(SpanRecord(Net().Spans(m_upper)[0])->GetUpperNodeId()));
  CNode* second = Store().GetNodeObjectOriginal(static_cast<int32_t>(SpanRecord(Net().Spans(m_upper)[1])->GetUpperNodeId()));
  first->WriteSubAttribute(L"mholeno", L"MH1");
  m_ports.choice.writeLog = true;
  m_ports.choice.rows = {{static_cast<int32_t>(first->GetObjectId()), L"MH1", L"人孔-01", true},
                         {static_cast<int32_t>(second->GetObjectId()), L"", L"MH9", true}};
  EXPECT_TRUE(m_doc->Network().RenumberManholes());
  EXPECT_EQ(L"人孔-01", first->GetSubAttribute(L"mholeno"));
  EXPECT_EQ(L"MH9", second->GetSubAttribute(L"mholeno"));
  ExpectLog(kManholeLogName, "renumber_manholes.txt");
  ASSERT_EQ(2u, m_views.notices.size());
  EXPECT_EQ(0x05010008u, m_views.notices[0].flags);
  EXPECT_EQ(kHintChanged | kHintNode, m_views.updates[0].code);
}

TEST_F(RenumberRuns, LogThatCannotBeCreatedCostsOnlyTheLog) {
  m_ports.folder = m_folder / "missing";
  m_ports.choice.writeLog = true;
  m_ports.choice.rows = {{m_upper, L"A", L"R1", true}};
  EXPECT_TRUE(m_doc->Network().RenumberRoutes());
  EXPECT_EQ(L"R1", Route(m_upper)->GetSubAttribute(L"routenum"));
  ASSERT_EQ(1u, m_ports.shown.size());
  EXPECT_NE(std::wstring::npos, m_ports.shown[0].find(L".\\ReNumRoute.txt"));
  EXPECT_TRUE(m_ports.opened.empty());
}

// Without a support folder, or with one that names no place of its own, no log is written: the
// renumbering is done and the log is refused as one that cannot be created, never put in the
// folder the program runs in.
TEST_F(RenumberRuns, WithoutASupportFolderNoLogLandsInTheWorkingFolder) {
  struct InFolder {
    fs::path was = fs::current_path();
    explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(was); }
  } inFolder(m_folder);
  CNode* node = Store().GetNodeObjectOriginal(static_cast<int32_t>(SpanRecord(Net().Spans(m_upper)[0])->GetUpperNodeId()));
  const auto nodeId = static_cast<int32_t>(node->GetObjectId());
  int round = 0;
  for (const char* folder : {"", "logs"}) {
    SCOPED_TRACE(folder);
    fs::create_directories(m_folder / "logs");
    m_ports.folder = folder;
    m_ports.shown.clear();
    const std::wstring n = std::to_wstring(++round);
    m_ports.choice.writeLog = true;
    m_ports.choice.rows = {{m_upper, Route(m_upper)->GetSubAttribute(L"routenum"), L"R" + n, true}};
    EXPECT_TRUE(m_doc->Network().RenumberRoutes());
    m_ports.choice.rows = {{m_upper, L"", L"S" + n, true}};
    EXPECT_TRUE(m_doc->Network().SetExtraNumbers());
    m_ports.choice.rows = {{nodeId, node->GetSubAttribute(L"mholeno"), L"MH" + n, true}};
    EXPECT_TRUE(m_doc->Network().RenumberManholes());
    EXPECT_EQ(L"R" + n, Route(m_upper)->GetSubAttribute(L"routenum"));
    EXPECT_EQ(L"S" + n, Route(m_upper)->GetSubAttribute(L"subnum"));
    EXPECT_EQ(L"MH" + n, node->GetSubAttribute(L"mholeno"));
    ASSERT_EQ(3u, m_ports.shown.size());
    EXPECT_NE(std::wstring::npos, m_ports.shown[0].find(L".\\ReNumRoute.txt"));
    EXPECT_NE(std::wstring::npos, m_ports.shown[1].find(kExtraLogName));
    EXPECT_NE(std::wstring::npos, m_ports.shown[2].find(L".\\ReNumManHole.txt"));
    EXPECT_TRUE(m_ports.opened.empty());
    for (const auto& entry : fs::recursive_directory_iterator(m_folder))
      EXPECT_TRUE(entry.is_directory()) << entry.path();
  }
}

TEST_F(RenumberRuns, LogLinesPadInCodePageBytes) {
  EXPECT_EQ("     1:          A           R1", CRenumberLog::FormatLine(1, L"A", L"R1"));
  // Five bytes of a two-byte code page take five of the ten places; a long value is not cut.
  EXPECT_EQ("    12:      \x8a\xb2\x90\xfc" "1   ABCDEFGHIJKL", CRenumberLog::FormatLine(12, L"幹線1", L"ABCDEFGHIJKL"));
  // The values are data, never a format.
  EXPECT_EQ("     1:         %s           %n", CRenumberLog::FormatLine(1, L"%s", L"%n"));
}

TEST_F(RenumberRuns, ChangePointStationsSkipTheFixedPoint) {
  CGlChange* fixed = Net().GlChange(m_upper, {{L"glspannum", L"1"}, {L"glindist", L"2"}, {L"glfixflg", L"1"},
                                              {L"glstationno", L"K-1"}});
  CGlChange* free = Net().GlChange(m_upper, {{L"glspannum", L"2"}, {L"glindist", L"3"}, {L"glfixflg", L"0"}});
  // The engine's figure settings of the web.
  Add<CCalcfig>(Store(), Net().Next(), static_cast<uint32_t>(m_web));
  Add<CDrawfig>(Store(), Net().Next(), static_cast<uint32_t>(m_web));
  m_ports.glChoice.routeIds = {m_upper};
  m_ports.glChoice.prefix = L"No.";
  m_ports.glChoice.start = 1;
  m_ports.glChoice.writeLog = false;
  EXPECT_TRUE(m_doc->Network().RenumberGlChange());
  EXPECT_EQ(L"", m_ports.glShown.prefix);
  EXPECT_EQ(1, m_ports.glShown.start);
  EXPECT_FALSE(m_ports.glShown.writeLog);
  EXPECT_EQ(L"K-1", fixed->GetSubAttribute(L"glstationno"));
  EXPECT_EQ(L"No.2", free->GetSubAttribute(L"glstationno"));
  EXPECT_TRUE(fs::is_empty(m_folder));  // no contrast table asked for: no file
  EXPECT_TRUE(m_ports.opened.empty());

  // Cancelled: nothing changes, the document is marked modified all the same.
  m_ports.ok = false;
  m_doc->SetModifiedFlag(false);
  EXPECT_FALSE(m_doc->Network().RenumberGlChange());
  EXPECT_FALSE(m_doc->Network().AutoCreateGlChange());
  EXPECT_TRUE(m_doc->IsModified());
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Read back from outside: xmllint finds the calculation state and the new route numbers in
// the saved project.
TEST_F(RenumberRuns, SavedProjectReadsBackWithXmllint) {
  m_doc->Calc().CalcProfile(0);
  m_ports.choice.rows = {{m_upper, L"A", L"R-07", true}};
  ASSERT_TRUE(m_doc->Network().RenumberRoutes());
  const fs::path file = m_folder / "calc.hxf";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(file.wstring(), false));
  const fs::path out = m_folder / "xpath.txt";
  auto xpath = [&](const std::wstring& expression) {
    int32_t code = -1;
    std::wstring error;
    EXPECT_TRUE(platform::shell::RunProgram({L"sh", L"-c", L"xmllint --xpath \"$0\" \"$1\" > \"$2\"", expression,
                                              file.wstring(), out.wstring()},
                                             code, {}, &error))
        << error;
    EXPECT_EQ(0, code);
    std::string value = ReadBytes(out);
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  };
  // Each attribute is an element whose "contents" holds the value.
  EXPECT_EQ("1", xpath(L"string(//wbcalsta/@contents)"));
  EXPECT_EQ("1", xpath(L"count(//routenum[@contents='R-07'])"));
  EXPECT_EQ("0", xpath(L"count(//routenum[@contents='A'])"));
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Routes flowing into the fixture's main route, two chains that wait for a destination number,
// and the rows of a run over them: a swap, numbers that link the waiting chains, and one row
// for each refusal. The flow end is "END"; the main route itself names "OUT" below it.
struct CRenumberSample {
  std::map<std::wstring, int32_t> ids;
  std::vector<CRenumberRow> rows;

  CRenumberSample(CNetworkBuilder& net, CObjectManager& store, int32_t web, int32_t lower, int32_t upper) {
    store.GetRouteObjectOriginal(lower)->WriteSubAttribute(L"connectnum", L"OUT");
    ids = {{L"幹線1", lower}, {L"A", upper}};
    auto add = [&](const wchar_t* number, const wchar_t* into, const wchar_t* destination) {
      ids[number] = net.Route(web, number, {5}, into != nullptr ? ids.at(into) : 0, destination);
      if (into == nullptr) store.GetRouteObjectOriginal(ids[number])->WriteSubAttribute(L"rtstate", L"0");
    };
    add(L"B", L"幹線1", L"幹線1");
    add(L"C", L"A", L"A");
    for (const wchar_t* number : {L"E", L"G", L"H", L"K"}) add(number, L"幹線1", L"幹線1");
    add(L"W1", nullptr, L"N");  // waits for "N"
    add(L"U", L"W1", L"W1");
    add(L"W2", nullptr, L"Z");
    add(L"V", L"W2", L"W2");
    add(L"X", L"W2", L"W2");
    add(L"W3", nullptr, L"H2");
    add(L"Y", L"W3", L"W3");
    add(L"Y2", L"W3", L"W3");
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> renames = {
        {L"A", L"B"},  {L"B", L"A"},      // the swap
        {L"幹線1", L"N"},                  // W1's chain now flows into the main route
        {L"H", L"幹線1"},                  // the number just given up
        {L"E", L"C"},                      // refused: C keeps it
        {L"G", L"END"},                    // refused: the flow end
        {L"U", L""},                       // refused: empty
        {L"V", L"W2"},                     // refused: still V's destination
        {L"W2", L"W2b"},                   // V and X follow
        {L"X", L"Z"},                      // refused: W2 waits for Z
        {L"Y2", L"Y3"},                    // W3 still the bottom of Y2's chain
        {L"K", L"H2"},                     // W3's chain flows into K
        {L"Y", L"OUT"}};                   // refused only because of the link just made
    for (const auto& [from, to] : renames) rows.push_back({ids.at(from), from, to, true});
  }
};

// The same project in a second document, renamed route by route through the single rename.
struct CRenumberTwin {
  CRecordingSettings settings;
  CRecordingWindow window;
  CSequenceViews views;
  CRecordingFrames frames;
  CObjectManager* store = nullptr;
  std::unique_ptr<CNetworkBuilder> net;
  std::unique_ptr<CHxDoc> doc;

  CRenumberTwin() {
    auto owned = std::make_unique<CObjectManager>();
    store = owned.get();
    net = std::make_unique<CNetworkBuilder>(*store);
    net->Project();
    doc = std::make_unique<CHxDoc>(settings, &window);
    doc->SetObjectManager(std::move(owned));
    doc->SetViewPorts(&views, &frames);
  }
  void RenameOneByOne(int32_t web, const std::vector<CRenumberRow>& rows) {
    IdList changed;
    for (const CRenumberRow& row : rows) {
      store->GetRouteObjectOriginal(row.id)->WriteSubAttribute(L"routenum", row.newValue);
      changed.push_back(row.id);
    }
    store->UpdateConnectRouteNum(web);
    for (const int32_t id : changed) {
      CRoute* record = store->GetRouteObjectOriginal(id);
      CHxRoute route(record);
      doc->Network().ChangeRoutenum(nullptr, route, record->GetSubAttribute(L"routenum"), true);
    }
  }
};

std::vector<std::wstring> RouteStates(CObjectManager& store, int32_t web) {
  std::vector<std::wstring> states;
  RecordPtrList<CRoute> routes;
  store.GetRouteObjectListFromWeb(web, routes, true, false);
  for (const CRoute* r : routes)
    states.push_back(FormatW(L"%u %ls>%u %ls rt%ls fo%ls", r->GetObjectId(), r->GetSubAttribute(L"routenum").c_str(),
                             r->GetConnectId(), r->GetSubAttribute(L"connectnum").c_str(),
                             r->GetSubAttribute(L"rtstate").c_str(), r->GetSubAttribute(L"floworder").c_str()));
  return states;
}

std::vector<std::wstring> Announced(const CSequenceViews& views, const CRecordingWindow& window) {
  std::vector<std::wstring> all;
  for (const auto& e : views.events) all.push_back(FormatW(L"%ls %x %d", e.to.c_str(), e.code, e.id));
  for (const auto& n : views.notices) all.push_back(FormatW(L"notice %x %d", n.flags, n.id));
  for (const auto& m : views.mainMessages) all.push_back(FormatW(L"main %x %ls %d", m.message, m.text.c_str(), m.lParam));
  for (const auto& line : window.lines) all.push_back(FormatW(L"line %d %ls", line.beep ? 1 : 0, line.text.c_str()));
  return all;
}

// The run renames through one index of the web; what it leaves and says must be what renaming
// each route on its own did: numbers, destinations, links, hints, messages, in the same order.
TEST_F(RenumberRuns, BatchedRenamesMatchOneByOne) {
  CRenumberTwin twin;
  const int32_t web = twin.net->Web(L"W");
  const int32_t lower = twin.net->Route(web, L"幹線1", {30, 20});
  const int32_t upper = twin.net->Route(web, L"A", {10, 10}, lower, L"幹線1");
  ASSERT_EQ((std::vector<int32_t>{m_web, m_lower, m_upper}), (std::vector<int32_t>{web, lower, upper}));
  const CRenumberSample batched(Net(), Store(), m_web, m_lower, m_upper);
  const CRenumberSample single(*twin.net, *twin.store, web, lower, upper);
  ASSERT_EQ(batched.ids, single.ids);
  ASSERT_EQ(RouteStates(Store(), m_web), RouteStates(*twin.store, web));

  m_views.Clear();
  m_window.lines.clear();
  m_ports.choice.rows = batched.rows;
  ASSERT_TRUE(m_doc->Network().RenumberRoutes());
  twin.RenameOneByOne(web, single.rows);

  EXPECT_EQ(RouteStates(*twin.store, web), RouteStates(Store(), m_web));
  EXPECT_EQ(Announced(twin.views, twin.window), Announced(m_views, m_window));
  // What the run did, beyond agreeing with the single renames.
  const auto& id = batched.ids;
  EXPECT_EQ(L"B", Route(id.at(L"C"))->GetSubAttribute(L"connectnum"));
  EXPECT_EQ(static_cast<uint32_t>(m_lower), Route(id.at(L"W1"))->GetConnectId());
  EXPECT_EQ(L"1", Route(id.at(L"W1"))->GetSubAttribute(L"rtstate"));
  EXPECT_EQ(static_cast<uint32_t>(id.at(L"K")), Route(id.at(L"W3"))->GetConnectId());
  EXPECT_EQ(L"W2b", Route(id.at(L"X"))->GetSubAttribute(L"connectnum"));
  const std::vector<uint32_t> refusals = {IDS_DUPLICATE_ROUTENUM, IDS_RESERVED_FLOW_END, IDS_ENTER_ROUTENUM,
                                          IDS_ROUTENUM_IS_CONNECTNUM, IDS_DOWNMOST_CONNECTNUM,
                                          IDS_DOWNMOST_CONNECTNUM};
  ASSERT_EQ(refusals.size(), m_window.lines.size());
  for (std::size_t i = 0; i < refusals.size(); ++i) {
    const std::wstring text = LoadDocString(refusals[i]);
    EXPECT_EQ(text.substr(0, text.find(L'%')), m_window.lines[i].text.substr(0, text.find(L'%'))) << i;
  }
}

}  // namespace
}  // namespace dw::doc::test
