// A network written by the exporter and read back into an empty project, in both layouts: the
// routes, their destinations, the chains of spans, the nodes two routes share, the area sets and
// the covers come back as they were.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "emit/csv_export.h"
#include "keeper/network/span_covers.h"
#include "intake/tests/web_fixture.h"

namespace dw::test {
namespace {

// Two webs: a storm web whose route 1 (two spans) flows into route 2 (two spans) at a shared
// manhole, route 2 flowing out; and a combined web of one route of one span.
class RoundTripTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    Catalogue(source);
    Catalogue(store);
    source.CreateProject({});
    const int32_t storm = IdOf(source.CreateWeb(2, {CKeyValue(L"webname", L"雨水幹線"), CKeyValue(L"wbendrname", L"0"),
                                                    CKeyValue(L"wbareasetflg", L"1"), CKeyValue(L"order", L"1")}));
    const int32_t combined = IdOf(source.CreateWeb(3, {CKeyValue(L"webname", L"合流"), CKeyValue(L"wbendrname", L"99"),
                                                       CKeyValue(L"wbareasetflg", L"1"), CKeyValue(L"order", L"2")}));
    const int32_t route2 = MakeRoute(storm, L"2", L"0", 0, 2);
    const int32_t route1 = MakeRoute(storm, L"1", L"2", route2, 1);
    const int32_t route7 = MakeRoute(combined, L"7", L"99", 0, 1);
    const int32_t m1 = MakeNode(L"M1"), m2 = MakeNode(L"M2"), m3 = MakeNode(L"M3"), m4 = MakeNode(L"M4");
    const int32_t m5 = MakeNode(L"M5", {CKeyValue(L"ndnewgl", L"9.0"), CKeyValue(L"ndoldgl", L"9.0")});
    // Route tops carry a ground difference; spans that another span flows into do not, since
    // the reader builds each span before the span below it.
    MakeSpan(m1, m2, route1, 1, L"10.5", L"10.0", L"1.2", L"1.4");
    MakeSpan(m2, m3, route1, 2, L"10.2", L"10.2", L"1.3", L"1.5");
    MakeSpan(m3, m4, route2, 1, L"10.1", L"10.1", L"1.6", L"1.7");
    MakeSpan(m4, m5, route2, 2, L"9.8", L"9.8", L"1.8", L"1.9");
    MakeSpan(MakeNode(L"C1"), MakeNode(L"C2", {CKeyValue(L"ndnewgl", L"8.0"), CKeyValue(L"ndoldgl", L"8.0")}), route7, 1,
             L"8.5", L"8.25", L"2.0", L"2.1");
    // The flow-end node of the storm web is written as its own line.
    CNode* end = source.GetNodeObjectOriginal(m5);
    end->WriteSubAttribute(L"mholedepth", L"2.2500000000000");
    end->WriteSubAttribute(L"manholecode", L"1号");
    for (CSpan* span : source.GetSpanDb()) {
      int32_t next = 0;
      const bool hasNext = source.GetLowerSpan(ObjectIdOf(*span), next);
      const SpanCovers c = CalcNewOldCover(*source.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())), *span,
                                           hasNext ? source.GetSpanObjectOriginal(next) : nullptr,
                                           source.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId())));
      span->WriteSubAttributeDouble(L"upcovernew", c.upNew, 13);
      span->WriteSubAttributeDouble(L"upcoverold", c.upOld, 13);
      span->WriteSubAttributeDouble(L"lowcovernew", c.lowNew, 13);
      span->WriteSubAttributeDouble(L"lowcoverold", c.lowOld, 13);
    }
  }
  static void Catalogue(CObjectManager& target) {
    target.CreateRaitoSet({CKeyValue(L"rtnumber", L"1")});
    target.CreateRaitoSet({CKeyValue(L"rtnumber", L"2")});
    target.CreateQrrational({CKeyValue(L"qrname", L"合理式")});
    target.CreateCombi({CKeyValue(L"csname", L"合流標準")});
  }
  int32_t MakeRoute(int32_t web, const wchar_t* number, const wchar_t* connect, int32_t connectId, int32_t order) {
    return IdOf(source.CreateRoute(web, connectId,
                                   {CKeyValue(L"routenum", number), CKeyValue(L"connectnum", connect),
                                    CKeyValue(L"rtstate", L"1"), CKeyValue(L"order", std::to_wstring(order)),
                                    CKeyValue(L"rttype", L"1"), CKeyValue(L"rtcomment", L"試験")}));
  }
  int32_t MakeNode(const wchar_t* mhole, KeyValueArray more = {}) {
    more.emplace_back(L"mholeno", mhole);
    more.emplace_back(L"mholedepth", L"1.5000000000000");
    return IdOf(source.CreateNode(more));
  }
  void MakeSpan(int32_t upper, int32_t lower, int32_t route, int32_t number, const wchar_t* newgl, const wchar_t* oldgl,
                const wchar_t* upperCover, const wchar_t* lowerCover) {
    const int32_t span = IdOf(source.CreateSpanNoarea(
        upper, lower, route,
        {CKeyValue(L"spno", std::to_wstring(number)), CKeyValue(L"splength", L"25.0000000000000"),
         CKeyValue(L"newgl", newgl), CKeyValue(L"oldgl", oldgl), CKeyValue(L"uppercentcover", upperCover),
         CKeyValue(L"lowercentcover", lowerCover), CKeyValue(L"uppercoverfixflg", L"1")}));
    source.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.25" + std::to_wstring(number))});
    source.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", L"2"), CKeyValue(L"asarea", L"1.5")});
  }

  // What the comparison looks at, per web: route by route (by number) the route's values, its
  // destination's number and its spans from the top with their nodes' manholes, covers and areas.
  std::map<std::wstring, std::wstring> Describe(CObjectManager& target) {
    std::map<std::wstring, std::wstring> lines;
    for (const CRoute* route : target.GetRouteDb()) {
      const CWeb* web = target.GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()));
      const std::wstring key = web->GetSubAttribute(L"webname") + L"/" + route->GetSubAttribute(L"routenum");
      const CRoute* into = target.GetRouteObjectOriginal(static_cast<int32_t>(route->GetConnectId()));
      std::wstring& text = lines[key];
      text = L"type " + std::to_wstring(web->GetDisposalType()) + L" connectnum " + route->GetSubAttribute(L"connectnum") +
             L" rtstate " + route->GetSubAttribute(L"rtstate") + L" into " +
             (into ? into->GetSubAttribute(L"routenum") : L"-") + L" rttype " + route->GetSubAttribute(L"rttype") +
             L" comment " + route->GetSubAttribute(L"rtcomment") + L"\n";
      dw::IdList spans;
      if (!target.GetSortSpanInRoute(ObjectIdOf(*route), spans, false)) text += L"broken chain\n";
      for (int32_t id : spans) {
        const CSpan* span = target.GetSpanObjectOriginal(id);
        const CNode* upper = target.GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
        const CNode* lower = target.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()));
        text += L" span " + span->GetSubAttribute(L"spno") + L" " + upper->GetSubAttribute(L"mholeno") + L"->" +
                lower->GetSubAttribute(L"mholeno");
        for (const wchar_t* key : {L"splength", L"newgl", L"oldgl", L"uppercentcover", L"lowercentcover", L"upcovernew",
                                   L"upcoverold", L"lowcovernew", L"lowcoverold"})
          text += dw::FormatW(L" %ls=%.6f", key, span->GetSubAttributeDouble(key, -1.0));
        text += L" fix " + span->GetSubAttribute(L"uppercoverfixflg") + L"\n";
        dw::IdList sets;
        target.GetAreaSetIdList(id, sets);
        for (int32_t setId : sets) {
          const CAreaSet* set = target.GetAreaSetObjectOriginal(setId);
          text += dw::FormatW(L"  area %ls %.6f\n", set->GetSubAttribute(L"asratiosetnum").c_str(),
                              set->GetSubAttributeDouble(L"asarea", -1.0));
        }
      }
    }
    return lines;
  }
  // By manhole number, the nodes that carry it and the spans that touch each: a shared node is
  // one node touched by the spans of two routes.
  std::map<std::wstring, std::wstring> NodeUse(CObjectManager& target) {
    std::map<std::wstring, std::wstring> use;
    for (const CNode* node : target.GetNodeDb()) {
      dw::IdList spans;
      target.GetConnectALlSpanToNode(ObjectIdOf(*node), spans);
      use[node->GetSubAttribute(L"mholeno")] += L"[" + std::to_wstring(spans.size()) + L"]";
    }
    return use;
  }

  CObjectManager source;
};

TEST_F(RoundTripTest, ExportedWebsComeBackIntoAnEmptyProject) {
  for (bool legacy : {false, true}) {
    SCOPED_TRACE(legacy);
    store.Initialize();
    Catalogue(store);
    store.CreateProject({CKeyValue(L"defqr", L"合理式"), CKeyValue(L"defcombi", L"合流標準")});
    const std::filesystem::path file = folder / (legacy ? "legacy.csv" : "current.csv");
    {
      CCsvExport exporter;
      dw::IdList webs;
      ASSERT_TRUE(source.GetWebIdList(webs));
      exporter.SetExportWebID(webs);
      exporter.SetWriteMode(1);
      exporter.SetAreaNum(3);
      exporter.SetWebCsv(TextFromPath(file));
      exporter.ExportWeb();
      ASSERT_EQ(exporter.ExportOrder(source, legacy), 0);
    }
    CCsvImport reader;
    reader.SetOutputhandle(&log);
    reader.SetImportMode(1);
    reader.SetAreaNum(3);
    reader.ImportWeb();
    reader.DelteWeb();
    reader.SetWebCsv(TextFromPath(file));
    ASSERT_EQ(reader.ImportCSV(store, legacy), 0);

    EXPECT_EQ(Describe(store), Describe(source));
    EXPECT_EQ(NodeUse(store), NodeUse(source));
    // The flow-end node line: the storm web's flow end and the end node's values.
    const CWeb* web = store.GetWebObjectOriginal(store.GetWebIdFormName(L"雨水幹線"));
    EXPECT_EQ(web->GetSubAttribute(L"wbendrname"), L"0");
    for (const CNode* node : store.GetNodeDb()) {
      if (node->GetSubAttribute(L"mholeno") != L"M5") continue;
      EXPECT_EQ(node->GetSubAttribute(L"manholecode"), L"1号");
      EXPECT_EQ(node->GetSubAttribute(L"mholedepth"), L"2.2500000000000");
    }
  }
}

}  // namespace
}  // namespace dw::test
