// New project from catalogue files and the project defaults, new webs with their default rows,
// and the save question of a project that was never saved.
#include <gtest/gtest.h>

#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "records/base/file_profile.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/datalist/log_data.h"
#include "solver/design/profile_sim.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

// The template's choices and the two dialogs, scripted.
class CScriptedNewDocument : public INewDocumentPort {
 public:
  std::vector<std::wstring> sections;
  std::vector<std::wstring> manholes;
  std::wstring projectName = L"Plan 1;2";
  bool projectFromDefaults = false;  // the program's template: the defaults of kind "project"
  std::wstring defaultsFile;
  bool webOk = true;
  std::wstring webName = L"Main";
  int32_t webType = 0;
  std::deque<std::wstring> savePaths;  // empty: Cancel
  std::vector<std::wstring> proposed;

  std::vector<std::wstring> GetKandanmenArray() const override { return sections; }
  std::vector<std::wstring> GetManholeArray() const override { return manholes; }
  void TakeProject(CHxProject& project) override {
    if (projectFromDefaults && gpObDefManager != nullptr) {
      CAttributeMap defaults;
      gpObDefManager->GetDefValue(L"project", defaults);
      project.Initialize(defaults);
    }
    project.SetPrjname(projectName);
  }
  std::wstring GetProjectDefaultFile() const override { return defaultsFile; }
  bool EditNewWeb(CHxWeb& web) override {
    web.SetWebname(webName);
    web.SetDisposaltype(webType);
    return webOk;
  }
  std::wstring AskSavePath(const std::wstring& name) override {
    proposed.push_back(name);
    if (savePaths.empty()) return {};
    std::wstring path = savePaths.front();
    savePaths.pop_front();
    return path;
  }
};

class NewProject : public DocumentSurroundings {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    UseCache(cache);
    InstallDefaults({});
    m_port.defaultsFile = Write("projectdef.txt", [](CObjectManager& store) {
      Add<CRaitoSet>(store, 1)->WriteSubAttribute(L"rtnumber", L"1");
    });
    m_doc.Files().SetNewDocumentPort(&m_port);
  }
  void TearDown() override { CObjectManager().ReSetDefManager(new CObDefManager); }

  // The shipped defaults file installed, and the port offering the shipped catalogues and the
  // shipped project defaults, as New Project on a fresh install does.
  void UseTheShippedSupportSet() {
    const fs::path support(DW_SUPPORT_DIR);
    auto* defaults = new CObDefManager;
    std::wstring message;
    const bool read = defaults->ReadDefFile(TextFromPath(support / "zudata_default.txt"), message);
    CObjectManager().ReSetDefManager(defaults);
    ASSERT_TRUE(read) << U8(message);
    m_port.sections = {TextFromPath(support / "standard.hxs")};
    m_port.manholes = {TextFromPath(support / "standard.hxm")};
    m_port.defaultsFile = TextFromPath(support / "projectdef.txt");
  }

  // A route made as the grids make one: its first span from the span defaults with the
  // project's method, the others below it, then each span's length, planned ground level and
  // area. `connectTo` is the route it flows into (0: the web's flow end); `manning` sets
  // Manning's formula, else the default, Kutter's. The route's id and its spans in flow order.
  std::pair<int32_t, std::vector<int32_t>> MakeRoute(int32_t web, const wchar_t* number, int32_t connectTo,
                                                     std::initializer_list<double> lengths,
                                                     std::initializer_list<double> grounds, double area, bool manning) {
    CObjectManager& store = *m_doc.GetObjectManager();
    CAttributeMap spanDefaults;
    gpObDefManager->GetDefValue(L"span", spanDefaults);
    CHxRoute route;
    route.SetWebid(web);
    route.SetRoutenum(number);
    route.SetConnectid(connectTo);
    CSpan* first = nullptr;
    CRoute* made = m_doc.Network().CreateRoute(nullptr, route, first, false, false);
    EXPECT_NE(nullptr, made);
    if (made == nullptr || first == nullptr) return {};
    const int32_t routeId = static_cast<int32_t>(first->GetRouteId());
    for (std::size_t i = 1; i < lengths.size(); ++i) {
      IdList spans;
      EXPECT_TRUE(m_doc.Network().GetSortSpanIdList(routeId, spans));
      CHxSpan span;
      span.Initialize(spanDefaults);
      span.SetUppernode(spans.back());
      span.SetCalcstylename(first->GetSubAttribute(L"calcstylename"));
      EXPECT_NE(nullptr, m_doc.Network().CreateSpan(nullptr, span));
    }
    IdList spans;
    EXPECT_TRUE(m_doc.Network().GetSortSpanIdList(routeId, spans));
    std::vector<int32_t> ordered(spans.begin(), spans.end());
    std::sort(ordered.begin(), ordered.end(), [&store](int32_t a, int32_t b) {
      return store.GetSpanObjectOriginal(a)->GetSubAttributeInt(L"spno", 0) <
             store.GetSpanObjectOriginal(b)->GetSubAttributeInt(L"spno", 0);
    });
    auto length = lengths.begin();
    auto ground = grounds.begin();
    for (int32_t id : ordered) {
      CSpan* span = store.GetSpanObjectOriginal(id);
      span->WriteSubAttributeDouble(L"splength", *length++, 13);
      span->WriteSubAttributeDouble(L"newgl", *ground++, 13);
      if (manning) span->WriteSubAttribute(L"spcvtype", L"1");
      RecordPtrList<CAreaSet> sets;
      EXPECT_TRUE(m_doc.Network().GetAreaSetListOfSpan(id, sets));
      for (CAreaSet* set : sets) set->WriteSubAttributeDouble(L"asarea", area, 13);
    }
    return {routeId, ordered};
  }

  // No line of the calculation's pane is an error or a warning.
  static void ExpectNoRemark(const CScriptedMessageOutput& pane) {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += U8(text) + "\n";
    for (const std::wstring& text : pane.shownTexts) {
      EXPECT_EQ(std::wstring::npos, text.find(L"Error:")) << all;
      EXPECT_EQ(std::wstring::npos, text.find(L"Warning")) << all;
    }
  }

  static void InstallDefaults(const std::vector<std::pair<std::wstring, CAttributeMap>>& rows) {
    InstallEmptyDefaults(rows);
  }
  template <class Fill>
  std::wstring Write(const char* name, Fill fill) {
    CObjectManager store;
    fill(store);
    const std::wstring path = TextFromPath(m_folder / name);
    std::wstring error;
    EXPECT_TRUE(SavePipeDataFile(store, path, 16, error)) << U8(error);
    return path;
  }
  static void Manhole(CObjectManager& store, int32_t id, const wchar_t* code, const wchar_t* name) {
    CManHole* manhole = Add<CManHole>(store, id);
    manhole->WriteSubAttribute(L"mhcode", code);
    manhole->WriteSubAttribute(L"mhname", name);
  }
  static void Section(CObjectManager& store, int32_t id, const wchar_t* keyword, const wchar_t* name) {
    CSection* section = Add<CSection>(store, id, 0);
    section->WriteSubAttribute(L"sekeyword", keyword);
    section->WriteSubAttribute(L"secomment", name);
  }
  const CManHole* ManholeByCode(const wchar_t* code) {
    return m_doc.GetObjectManager()->GetManHoleObjectOriginal(
        static_cast<int32_t>(m_doc.GetObjectManager()->GetManHoleId(code)));
  }

  fs::path m_folder;
  CScriptedNewDocument m_port;
  CHxDoc m_doc{m_settings, &m_window};
};

TEST_F(NewProject, CataloguesMergeWithTheFirstFileWinning) {
  m_port.sections = {Write("a.hxs", [](CObjectManager& s) { Section(s, 1, L"S1", L"first"); }),
                     Write("b.hxs", [](CObjectManager& s) {
                       Section(s, 1, L"S1", L"second");
                       Section(s, 2, L"S2", L"only");
                     })};
  m_port.manholes = {Write("a.hxm", [](CObjectManager& s) { Manhole(s, 1, L"M1", L"first"); }),
                     Write("b.hxm", [](CObjectManager& s) {
                       Manhole(s, 1, L"M1", L"second");
                       Manhole(s, 2, L"M2", L"only");
                     })};
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  CObjectManager& store = *m_doc.GetObjectManager();
  ASSERT_NE(nullptr, ManholeByCode(L"M1"));
  EXPECT_EQ(L"first", ManholeByCode(L"M1")->GetSubAttribute(L"mhname"));
  EXPECT_EQ(L"2", ManholeByCode(L"M2")->GetSubAttribute(L"order"));
  IdList ids;
  store.GetManHoleIdList(ids);
  EXPECT_EQ(2u, ids.size());
  ids.clear();
  store.GetSectionIdList(ids);
  ASSERT_EQ(2u, ids.size());
  EXPECT_EQ(L"first", store.GetSectionObjectOriginal(store.GetSectionId(L"S1"))->GetSubAttribute(L"secomment"));
  // The project: its record, its file name proposal, the coefficient set of the defaults.
  EXPECT_NE(0, m_doc.GetProjectId());
  EXPECT_EQ(L"Plan 1;2", m_doc.GetTitle());
  EXPECT_EQ(L"Plan 1;2.hxf", m_doc.GetPathName());
  EXPECT_NE(0u, store.GetRaitoSetId(1));
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_EQ(1, m_window.timerStarts);
  EXPECT_EQ("", store.CheckIndexes());
}

// The project's whole name, blanks and signs kept; only what a file name cannot hold becomes
// its full-width form.
TEST_F(NewProject, ProposedFileNames) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Plan 1;2", L"Plan 1;2.hxf"}, {L"A#b", L"A#b.hxf"},     {L"x%y", L"x%y.hxf"},
      {L"p/q", L"p／q.hxf"},          {L"p\\q", L"p￥q.hxf"},    {L"下水道計画", L"下水道計画.hxf"},
      {L"Talstraße Kanal", L"Talstraße Kanal.hxf"}, {L"Ing. Müller: Nord?", L"Ing. Müller： Nord？.hxf"}};
  for (const auto& [name, file] : cases) EXPECT_EQ(file, CDocFiles::ProposedFileName(name)) << U8(name);
}

TEST_F(NewProject, AnUnreadableFileOrNoProjectRecordFailsWithAMessage) {
  m_port.manholes = {TextFromPath(m_folder / "missing.hxm")};
  EXPECT_FALSE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  EXPECT_EQ(nullptr, m_doc.GetObjectManager());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(MsgIcon::Error, m_ui.shownMessages[0].icon);

  // Defaults without the project kind: the store refuses the project record.
  m_port.manholes.clear();
  auto* defaults = new CObDefManager;
  CObjectManager().ReSetDefManager(defaults);
  EXPECT_FALSE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  EXPECT_EQ(L"The project record could not be created.", m_ui.shownMessages[1].text);
  EXPECT_EQ(0, m_window.timerStarts);
  EXPECT_EQ(L"", m_settings.autoSaveFile);
}

TEST_F(NewProject, WebsTakeOrderDefaultRowsAndTheMaximumLength) {
  // Defaults whose subsection rows all have a main diameter 0, and two span-division rows.
  CAttributeMap zero, division;
  zero.SetAt(L"sbmainfai", L" 0.000 ");
  zero.SetAt(L"sbsubfai", L"0.1");
  division.SetAt(L"dsbasefai", L"0.8");
  division.SetAt(L"dsbaseleng", L"60");
  InstallDefaults({{L"subsecrec", zero}, {L"subsecrec", zero}, {L"divspanrec", division}});
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  CObjectManager& store = *m_doc.GetObjectManager();
  for (const wchar_t* name : {L"Main", L"main", L"Third"}) {
    m_port.webName = name;
    ASSERT_TRUE(m_doc.Files().OnNewDocument(kWebFrame));
  }
  const int32_t third = m_doc.GetCurWebId();
  const CWeb* web = store.GetWebObjectOriginal(third);
  ASSERT_NE(nullptr, web);
  EXPECT_EQ(L"3", web->GetSubAttribute(L"order"));
  EXPECT_EQ(L"200.0", web->GetSubAttribute(L"divspanmaxleng"));
  IdList rows;
  ASSERT_TRUE(store.GetSubSecRecIdList(third, rows));
  ASSERT_EQ(7u, rows.size());
  EXPECT_EQ(L"0.1500000000000", store.GetSubSecRecObject(rows.front())->GetSubAttribute(L"sbmainfai"));
  EXPECT_EQ(L"0.2500000000000", store.GetSubSecRecObject(rows.back())->GetSubAttribute(L"sbsubfai"));
  rows.clear();
  ASSERT_TRUE(store.GetDivideSpanRecIdList(third, rows));
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(L"60.0000000000000", store.GetDivideSpanRecObject(rows.front())->GetSubAttribute(L"dsbaseleng"));

  // Cancel in the dialog makes nothing.
  m_port.webOk = false;
  EXPECT_FALSE(m_doc.Files().OnNewDocument(kWebFrame));
  IdList webs;
  store.GetWebIdList(webs);
  EXPECT_EQ(3u, webs.size());
}

TEST_F(NewProject, SaveQuestionOfANeverSavedProject) {
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  // Cancel keeps everything; No closes without a file.
  m_ui.messageAnswers = {MsgResult::Cancel};
  EXPECT_FALSE(m_doc.Files().SaveModified());
  m_ui.messageAnswers = {MsgResult::No};
  EXPECT_TRUE(m_doc.Files().SaveModified());
  EXPECT_TRUE(m_port.proposed.empty());
  // Yes opens Save As with the proposed name; its Cancel keeps the project open.
  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_FALSE(m_doc.Files().SaveModified());
  ASSERT_EQ(1u, m_port.proposed.size());
  EXPECT_EQ(L"Plan 1;2.hxf", m_port.proposed[0]);
  EXPECT_TRUE(m_doc.IsModified());
  // Yes and a chosen path: saved there, then the close may go on.
  const fs::path chosen = m_folder / "Plan.hxx";
  m_port.savePaths = {TextFromPath(chosen)};
  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(m_doc.Files().SaveAndClose());
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_TRUE(XmllintAccepts(chosen, 16));
}

TEST_F(NewProject, TheShippedSupportFilesMakeAProjectAtOnce) {
  ASSERT_NO_FATAL_FAILURE(UseTheShippedSupportSet());
  m_port.projectName = L"新設計画";
  m_port.projectFromDefaults = true;
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull)) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages[0].text));
  CObjectManager& store = *m_doc.GetObjectManager();
  EXPECT_NE(0u, store.GetManHoleId(L"1号"));
  ASSERT_NE(0u, store.GetRaitoSetId(1));

  // A web of each treatment type with a route of three spans: each span's area set names
  // coefficient set 1, and the span calculation starts on the method the project names for the
  // type and converts the areas without "Failed to get Coefficient set number." (2421).
  const wchar_t* const names[] = {L"汚水", L"集落排水", L"雨水", L"合流"};
  int32_t firstWeb = 0;
  for (int32_t type = 0; type < 4; ++type) {
    SCOPED_TRACE(type);
    m_port.webName = names[type];
    m_port.webType = type;
    ASSERT_TRUE(m_doc.Files().OnNewDocument(kWebFrame));
    const int32_t web = m_doc.GetCurWebId();
    if (firstWeb == 0) firstWeb = web;
    EXPECT_EQ(L"標準", store.GetWebObjectOriginal(web)->GetSubAttribute(L"wbsecgroupnamemain"));
    CHxRoute route;
    route.SetWebid(web);
    route.SetRoutenum(L"1");
    CSpan* first = nullptr;
    ASSERT_NE(nullptr, m_doc.Network().CreateRoute(nullptr, route, first, false, false));
    ASSERT_NE(nullptr, first);
    const int32_t routeId = static_cast<int32_t>(first->GetRouteId());
    // The route's first span takes the project's method for the web's type; a span added below
    // is handed the route's method by its caller (the document's span creation takes the
    // wrapper's attributes as they come).
    const wchar_t* const methods[] = {L"汚水標準", L"集落排水標準", L"雨水標準", L"合流標準"};
    EXPECT_EQ(methods[type], first->GetSubAttribute(L"calcstylename"));
    for (int i = 0; i < 2; ++i) {
      IdList spans;
      ASSERT_TRUE(m_doc.Network().GetSortSpanIdList(routeId, spans));
      CHxSpan span;
      span.SetUppernode(spans.back());
      span.SetCalcstylename(methods[type]);
      ASSERT_NE(nullptr, m_doc.Network().CreateSpan(nullptr, span));
    }
    IdList spans;
    ASSERT_TRUE(m_doc.Network().GetSortSpanIdList(routeId, spans));
    ASSERT_EQ(3u, spans.size());
    // The calculation goes down the route from span number 1.
    spans.sort([&store](int32_t a, int32_t b) {
      return store.GetSpanObjectOriginal(a)->GetSubAttributeInt(L"spno", 0) <
             store.GetSpanObjectOriginal(b)->GetSubAttributeInt(L"spno", 0);
    });
    CScriptedMessageOutput pane;
    CErrOut sink;
    sink.ErrOutInit(L"", -1, 1, &pane);
    for (int32_t id : spans) {
      RecordPtrList<CAreaSet> sets;
      ASSERT_TRUE(m_doc.Network().GetAreaSetListOfSpan(id, sets));
      ASSERT_FALSE(sets.empty());
      for (CAreaSet* set : sets) {
        EXPECT_EQ(L"1", set->GetSubAttribute(L"asratiosetnum"));
        set->WriteSubAttribute(L"asarea", L"0.5");
      }
      CSpanCale span;
      ASSERT_EQ(1, span.SpanCaleInit(&store, &sink, id, false, true)) << U8(sink.GetLastMessage());
      double rain = -1.0;
      double sewage = -1.0;
      EXPECT_EQ(1, span.convertAreaSet(&rain, &sewage)) << U8(sink.GetLastMessage());
      // Set 1 is the method's own base, so a converted area is the area itself (the rural
      // method converts no sewage areas: its flow comes from persons).
      EXPECT_DOUBLE_EQ(type == 0 || type == 3 ? 0.5 * sets.size() : 0.0, sewage);
      EXPECT_DOUBLE_EQ(type == 2 || type == 3 ? 0.5 * sets.size() : 0.0, rain);
    }
    for (const std::wstring& text : pane.shownTexts) {
      EXPECT_EQ(std::wstring::npos, text.find(L"Failed to get Coefficient set number.")) << U8(text);
    }
  }
  // The check sees the fault: an area set naming no coefficient set is refused with 2421.
  {
    IdList routes, spans;
    ASSERT_TRUE(store.GetRouteIdList(firstWeb, routes));
    ASSERT_TRUE(m_doc.Network().GetSortSpanIdList(routes.front(), spans));
    RecordPtrList<CAreaSet> sets;
    ASSERT_TRUE(m_doc.Network().GetAreaSetListOfSpan(spans.front(), sets));
    const std::wstring kept = sets.front()->GetSubAttribute(L"asratiosetnum");
    sets.front()->WriteSubAttribute(L"asratiosetnum", L"0");
    CScriptedMessageOutput pane;
    CErrOut sink;
    sink.ErrOutInit(L"", -1, 1, &pane);
    CSpanCale span;
    ASSERT_EQ(1, span.SpanCaleInit(&store, &sink, spans.front(), false, true));
    double rain = 0.0;
    double sewage = 0.0;
    EXPECT_EQ(0, span.convertAreaSet(&rain, &sewage));
    EXPECT_NE(std::wstring::npos, sink.GetLastMessage().find(L"Failed to get Coefficient set number."));
    sets.front()->WriteSubAttribute(L"asratiosetnum", kept);
  }
  const int32_t web = firstWeb;

  // Both file forms pass an outside parser; the web carries seven subsection rows.
  for (const char* name : {"plan.hxx", "plan.hxf"}) {
    const fs::path file = m_folder / name;
    ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(file)));
    EXPECT_TRUE(XmllintAccepts(file, CDocFiles::DataVersionForPath(TextFromPath(file)))) << name;
  }
  const std::string count =
      "xmllint --xpath 'count(//subsecrec[sbwebid=" + std::to_string(web) + "] | //subsecrec[@sbwebid=\"" +
      std::to_string(web) + "\"])' '" + (m_folder / "plan.hxx").string() + "' 2>/dev/null";
  FILE* pipe = ::popen(count.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  char buffer[64] = {};
  const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, pipe);
  ::pclose(pipe);
  std::string counted(buffer, read);
  counted.erase(counted.find_last_not_of(" \n") + 1);
  EXPECT_EQ("7", counted);
  const std::string cp932 = "iconv -f CP932 -t UTF-8 '" + (m_folder / "plan.hxf").string() + "' > /dev/null 2>&1";
  EXPECT_EQ(0, std::system(cp932.c_str()));
}


// A new project of the shipped support set holds what a calculation needs: a sanitary web of
// two routes joining, made as the grids make them (span defaults, the project's method), with
// lengths, ground levels and areas only, is designed by the real engine without an error, and
// every span carries a section of the catalogue and a fall that is the gradient over its length.
TEST_F(NewProject, ANetworkOfTheShippedSupportSetCalculatesAtOnce) {
  ASSERT_NO_FATAL_FAILURE(UseTheShippedSupportSet());
  m_port.projectFromDefaults = true;
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull));
  m_port.webName = L"汚水";
  m_port.webType = 0;
  ASSERT_TRUE(m_doc.Files().OnNewDocument(kWebFrame));
  CObjectManager& store = *m_doc.GetObjectManager();
  const int32_t web = m_doc.GetCurWebId();
  // The project with its web still empty (the conversion journey imports a web into a copy).
  ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(m_folder / "empty_web.hxx")));

  // Route 1 of three spans into the flow end; route 2 of three spans joins its top.
  const auto [lower, lowerSpans] = MakeRoute(web, L"1", 0, {40, 45, 50}, {16.0, 15.6, 15.1}, 0.4, true);
  const auto [upper, upperSpans] = MakeRoute(web, L"2", lower, {30, 35, 30}, {17.2, 16.8, 16.4}, 0.4, false);
  int32_t flowEnd = 0;
  ASSERT_TRUE(store.GetFlowEndNodeId(web, flowEnd));
  store.GetNodeObjectOriginal(flowEnd)->WriteSubAttributeDouble(L"ndnewgl", 14.6, 13);

  // As saved before the calculation (the journey of the calculation opens a copy of it).
  ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(m_folder / "network.hxx")));

  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
  CProfileSim engine{1};
  engine.SetSendMesWnd(&pane);

  // Without its sanitary method the web is refused on its first span, with the name the spans
  // carry and no method does; the method added again, the design runs.
  IdList methods;
  ASSERT_TRUE(store.GetSvperareaIdList(methods));
  KeyValueArray method;
  store.GetSvperareaObjectOriginal(methods.front())->GetSubAttribute(method);
  for (int32_t id : methods) ASSERT_TRUE(store.DeleteSvperareaObject(id));
  ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(m_folder / "network_no_method.hxx")));
  {
    CUserInterfaceScope scope(ui);
    EXPECT_NE(0, engine.CalcScan(&store, web, L""));
  }
  bool named = false;
  for (const std::wstring& text : pane.shownTexts)
    named = named || (text.find(L"Failed to initialize Flow calculation method.") != std::wstring::npos &&
                      text.find(L"No flow calculation method is named \"汚水標準\"") != std::wstring::npos &&
                      text.find(L"Route number [2(1)]") != std::wstring::npos);
  EXPECT_TRUE(named) << [&] {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += U8(text) + "\n";
    return all;
  }();
  ASSERT_NE(nullptr, store.CreateSvperarea(method));
  pane.shownTexts.clear();
  {
    CUserInterfaceScope scope(ui);
    EXPECT_EQ(0, engine.CalcScan(&store, web, L""));
  }
  // Neither an error nor a warning: the shipped defaults leave nothing for the engineer to mend.
  ExpectNoRemark(pane);
  std::vector<int32_t> every(lowerSpans);
  every.insert(every.end(), upperSpans.begin(), upperSpans.end());
  for (int32_t id : every) {
    SCOPED_TRACE(id);
    const CSpan* span = store.GetSpanObjectOriginal(id);
    std::wstring kind;
    EXPECT_NE(0u, store.GetSectRecId(span->GetSubAttribute(L"spsecrecname"), kind, nullptr));
    const double length = span->GetSubAttributeDouble(L"splength", 0.0);
    const double fall = span->GetSubAttributeDouble(L"uppercentinv", 0.0) - span->GetSubAttributeDouble(L"lowercentinv", 0.0);
    const double slant = span->GetSubAttributeDouble(L"spslant", 0.0);
    EXPECT_GT(slant, 0.0);
    EXPECT_NEAR(slant, 1000.0 * fall / length, 0.05);
    EXPECT_GT(span->GetSubAttributeDouble(L"spqu", 0.0), 0.0);
    // The catalogue's minimum cover of its section (1 m for the shipped pipes) at both ends.
    EXPECT_GE(span->GetSubAttributeDouble(L"uppercentcover", 0.0), 1.0 - 1e-9);
    EXPECT_GE(span->GetSubAttributeDouble(L"lowercentcover", 0.0), 1.0 - 1e-9);
  }

  // The saved design, checked by an outside script: gradients from the inverts, Manning's
  // full-bore capacity and velocity, covers from the ground.
  const fs::path designed = m_folder / "designed.hxx";
  ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(designed)));
  const std::string check = "python3 '" + (fs::path(DW_SUPPORT_DIR) / ".." / "tools" / "check_calc_network.py").string() + "' '" +
                            designed.string() + "' > '" + (m_folder / "check.txt").string() + "' 2>&1";
  EXPECT_EQ(0, std::system(check.c_str())) << ReadWholeFile(m_folder / "check.txt");
  // The same design saved in code page 932 (".hxf", a new project's default) reads the same.
  const fs::path designedHxf = m_folder / "designed.hxf";
  ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(designedHxf)));
  const std::string checkHxf = "python3 '" + (fs::path(DW_SUPPORT_DIR) / ".." / "tools" / "check_calc_network.py").string() +
                               "' '" + designedHxf.string() + "' > '" + (m_folder / "check_hxf.txt").string() + "' 2>&1";
  EXPECT_EQ(0, std::system(checkHxf.c_str())) << ReadWholeFile(m_folder / "check_hxf.txt");
  EXPECT_EQ(ReadWholeFile(m_folder / "check.txt"), ReadWholeFile(m_folder / "check_hxf.txt"));

  // The data list of the designed web in both languages, read back by python's csv module from
  // cp932: levels and covers with the three decimals of the shipped sheet digits.
  for (Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(language == Language::Japanese ? "ja" : "en");
    SetUiLanguage(language);
    CLogData list;
    list.SetRouteOut(), list.SetSpanOut(), list.SetCalcOut(), list.SetNodeOut();
    list.HeaderOut();
    const fs::path csv = m_folder / (language == Language::Japanese ? "list_ja.csv" : "list.csv");
    const int written = list.WriteList(&store, TextFromPath(csv), web);
    SetUiLanguage(Language::English);
    ASSERT_EQ(1, written);
    const std::string read = "python3 '" + (fs::path(DW_SUPPORT_DIR) / ".." / "tools" / "check_calc_list.py").string() +
                             "' '" + csv.string() + "' 3 3 > '" + (m_folder / "list.txt").string() + "' 2>&1";
    EXPECT_EQ(0, std::system(read.c_str())) << ReadWholeFile(m_folder / "list.txt");
  }
}

// The sample of the support set, "sample/sample.hxx" (the first start copies it into the user
// folder's "sample"): a project of the shipped catalogues and defaults with a sanitary web of
// three routes and a storm-water web of one, holding lengths, planned ground levels and areas
// only (by route, on each route's first span), made as New Project, New Web and the grids make
// them; the project as New Project makes it, before its first web, is the ledger import's base
// project "ledgerbase.hxf" (code page 932). DW_WRITE_SAMPLE=1 writes it over
// the shipped file (then look at what changed). The shipped file opens as it was saved, with
// nothing converted, and the real engine designs both webs without an error or a warning; the
// design holds for the outside check.
TEST_F(NewProject, TheShippedSampleOpensAsSavedAndDesignsBothWebs) {
  ASSERT_NO_FATAL_FAILURE(UseTheShippedSupportSet());
  const fs::path shipped = fs::path(DW_SUPPORT_DIR) / "sample" / "sample.hxx";
  if (std::getenv("DW_WRITE_SAMPLE") != nullptr) {
    m_port.projectFromDefaults = true;
    m_port.projectName = L"サンプル";
    ASSERT_TRUE(m_doc.Files().OnNewDocument(kProjectFrameFull));
    CObjectManager& store = *m_doc.GetObjectManager();
    {
      // The ledger import's base: the new project without a web, named for what it receives.
      IdList none;
      ASSERT_FALSE(store.GetWebIdList(none));
      int32_t project = 0;
      ASSERT_TRUE(store.GetProjectId(project));
      CPipeObject* record = store.GetProjectObjectOriginal(project);
      record->WriteSubAttribute(L"prjname", L"下水道台帳");
      // Its header as the main program's save stamps a project (the new project's is the
      // catalogue's it was merged from).
      const CFileProfile made = store.GetProfileObject();
      CFileProfile header = made;
      header.SetAppName(L"DrainWright");
      header.SetTarAppName(L"DrainWright");
      header.SetVersion(L"19.0.0");
      header.SetTarAppVersion(L"19.0.0");
      header.SetIntention(kIntentionProject);
      header.SetDataver(13);
      store.SetProfileObject(header);
      std::wstring error;
      ASSERT_TRUE(SavePipeDataFile(store, TextFromPath(fs::path(DW_SUPPORT_DIR) / "ledgerbase.hxf"), 13, error))
          << U8(error);
      store.SetProfileObject(made);
      record->WriteSubAttribute(L"prjname", L"サンプル");
    }
    m_port.webName = L"汚水";
    m_port.webType = 0;
    ASSERT_TRUE(m_doc.Files().OnNewDocument(kWebFrame));
    const int32_t sanitary = m_doc.GetCurWebId();
    const auto [trunk, trunkSpans] =
        MakeRoute(sanitary, L"1", 0, {40, 45, 50, 42}, {16.4, 16.0, 15.6, 15.1}, 0.4, true);
    MakeRoute(sanitary, L"2", trunk, {30, 35, 30}, {17.2, 16.8, 16.5}, 0.35, true);
    MakeRoute(sanitary, L"3", trunk, {38, 36}, {17.0, 16.7}, 0.3, true);
    int32_t flowEnd = 0;
    ASSERT_TRUE(store.GetFlowEndNodeId(sanitary, flowEnd));
    store.GetNodeObjectOriginal(flowEnd)->WriteSubAttributeDouble(L"ndnewgl", 14.7, 13);
    m_port.webName = L"雨水";
    m_port.webType = 2;
    ASSERT_TRUE(m_doc.Files().OnNewDocument(kWebFrame));
    const int32_t storm = m_doc.GetCurWebId();
    MakeRoute(storm, L"1", 0, {50, 55, 48, 44}, {16.9, 16.3, 15.9, 15.4}, 0.6, true);
    ASSERT_TRUE(store.GetFlowEndNodeId(storm, flowEnd));
    store.GetNodeObjectOriginal(flowEnd)->WriteSubAttributeDouble(L"ndnewgl", 15.0, 13);
    // Both webs hold their areas by route (the area distribution of a new web): a route's area
    // stands on its first span, every later span keeps its one empty area set, as the grids and
    // the data manager's import keep them.
    for (int32_t web : {sanitary, storm}) {
      ASSERT_EQ(0, store.GetWebObjectOriginal(web)->GetSubAttributeInt(L"wbareasetflg", -1));
      RecordPtrList<CSpan> spans;
      ASSERT_TRUE(store.GetSpanObjectListFromWeb(web, spans));
      for (CSpan* span : spans) {
        if (span->GetSubAttributeInt(L"spno", 0) == 1) continue;
        RecordPtrList<CAreaSet> sets;
        ASSERT_TRUE(m_doc.Network().GetAreaSetListOfSpan(static_cast<int32_t>(ObjectIdOf(*span)), sets));
        for (CAreaSet* set : sets) set->WriteSubAttributeDouble(L"asarea", 0.0, 13);
      }
    }
    fs::create_directories(shipped.parent_path());
    ASSERT_TRUE(m_doc.Files().OnSaveDocument(TextFromPath(shipped)));
    m_doc.Files().OnCloseDocument();
  }
  ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped;
  {
    // The ledger import's base project opens as a project of the same catalogues and styles
    // without a web.
    CObjectManager base;
    std::wstring message;
    ASSERT_TRUE(CreatePipeObjectFromFile(base, TextFromPath(fs::path(DW_SUPPORT_DIR) / "ledgerbase.hxf"), message, false))
        << U8(message);
    IdList none;
    EXPECT_FALSE(base.GetWebIdList(none));
    int32_t project = 0;
    ASSERT_TRUE(base.GetProjectId(project));
    EXPECT_EQ(L"汚水標準", base.GetProjectObjectOriginal(project)->GetSubAttribute(L"defsv"));
    EXPECT_NE(0, base.GetFuncRecId(L"汚水標準", message));
  }
  const fs::path copy = m_folder / "sample.hxx";
  fs::copy_file(shipped, copy);
  m_window.lines.clear();
  CHxDoc doc(m_settings, &m_window);
  ASSERT_TRUE(doc.Files().OnOpenDocument(TextFromPath(copy)));
  doc.Files().OnDocumentEvent(DocEvent::AfterOpen);
  EXPECT_FALSE(doc.IsModified());
  for (const auto& line : m_window.lines) EXPECT_EQ(std::wstring::npos, line.text.find(L"converted")) << U8(line.text);
  CObjectManager& store = *doc.GetObjectManager();
  IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  ASSERT_EQ(2u, webs.size());
  for (int32_t web : webs) {
    SCOPED_TRACE(U8(store.GetWebObjectOriginal(web)->GetSubAttribute(L"webname")));
    CScriptedMessageOutput pane;
    CScriptedUserInterface ui;
    CProfileSim engine{1};
    engine.SetSendMesWnd(&pane);
    {
      CUserInterfaceScope scope(ui);
      EXPECT_EQ(0, engine.CalcScan(&store, web, L""));
    }
    ExpectNoRemark(pane);
  }
  const fs::path designed = m_folder / "designed.hxx";
  ASSERT_TRUE(doc.Files().OnSaveDocument(TextFromPath(designed)));
  doc.Files().OnCloseDocument();
  const std::string check = "python3 '" + (fs::path(DW_SUPPORT_DIR) / ".." / "tools" / "check_calc_network.py").string() +
                            "' '" + designed.string() + "' > '" + (m_folder / "check.txt").string() + "' 2>&1";
  EXPECT_EQ(0, std::system(check.c_str())) << ReadWholeFile(m_folder / "check.txt");
}

}  // namespace
}  // namespace dw::doc::test
