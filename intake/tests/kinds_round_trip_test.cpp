// Every attached kind through the exporter and back, for calling codes 0 and 1 and both layouts:
// a project filled from a hand-written file is written, read into itself (nothing changes) and
// into a copy holding only its webs (everything comes back). The two exports are compared by an
// outside reader (tools/check_intake_round_trip.py) when DW_INTAKE_ROUND_TRIP_DUMP names a folder.
#include <cstdlib>
#include <string>

#include "emit/csv_export.h"
#include "intake/tests/route_object_fixture.h"

namespace dw::test {
namespace {

// Webs W (sanitary: route 1, spans 1 and 2 with plan positions) and S (storm: route 1, one span).
void BuildRoundTripWebs(CObjectManager& s) {
  s.CreateProject({CKeyValue(L"dwgdrawunit", L"1000")});
  for (const wchar_t* number : {L"1", L"2"}) s.CreateRaitoSet({CKeyValue(L"rtnumber", number)});
  const int32_t web = IdOf(s.CreateWeb(0, {CKeyValue(L"webname", L"W")}));
  const int32_t route = IdOf(s.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
  int32_t nodes[3];
  for (int i = 0; i < 3; ++i)
    nodes[i] = IdOf(s.CreateNode({CKeyValue(L"mholeno", L"N" + std::to_wstring(i + 1)),
                                  CKeyValue(L"cx", std::to_wstring(10 + 50 * i)), CKeyValue(L"cy", L"20")}));
  for (int i = 0; i < 2; ++i)
    s.CreateSpanNoarea(nodes[i], nodes[i + 1], route,
                       {CKeyValue(L"spno", std::to_wstring(i + 1)), CKeyValue(L"splength", L"50"),
                        CKeyValue(L"csx", std::to_wstring(10 + 50 * i)), CKeyValue(L"csy", L"20"),
                        CKeyValue(L"cex", std::to_wstring(60 + 50 * i)), CKeyValue(L"cey", L"20")});
  const int32_t storm = IdOf(s.CreateWeb(2, {CKeyValue(L"webname", L"S")}));
  const int32_t stormRoute = IdOf(s.CreateRoute(storm, 0, {CKeyValue(L"routenum", L"1")}));
  s.CreateSpanNoarea(IdOf(s.CreateNode({CKeyValue(L"mholeno", L"S1")})), IdOf(s.CreateNode({CKeyValue(L"mholeno", L"S2")})),
                     stormRoute, {CKeyValue(L"spno", L"1"), CKeyValue(L"splength", L"40")});
}

const wchar_t* const kEveryKind =
    L"2,order,webname,routenum,spno,mholeno,arsecrecname,arinv,arsecdefflg,artlsetflg,ararrivetime,arlength,"
    L"arouttext,iasratiosetnum1,iasarea1,iashouser1,iashousel1,iasratiosetnum2,iasarea2,iashouser2,iashousel2,ang\n"
    L"102,0,W,1,1,,C1,12.5,1,2,30,120,leader,1,100,,,2,40,,,15\n"
    L"13,order,webname,routenum,spno,mholeno,aosecrec,aoinv,aosecdefflg,aoouttext,oasratiosetnum1,oasarea1,"
    L"oashouser1,oashousel1,oasratiosetnum2,oasarea2,oashouser2,oashousel2\n"
    L"113,0,W,1,2,,C2,9.5,0,out,2,20,,,,,,\n"
    L"3,order,webname,routenum,spno,mholeno,fxinq,fxsecrecname,fxinv,fxsecdefflg,fxouttext,ang\n"
    L"103,0,W,1,1,,2.5,F1,1.25,1,fx,30\n"
    L"103,0,W,1,2,,3.5,,8,0,,\n"
    L"4,order,webname,routenum,spno,mholeno,mtarea,mtlength,mtslant,mtrainratio,mtlateratio,mtouttext\n"
    L"104,0,S,1,1,,2.5,100,0.02,0.5,0.7,山\n"
    L"5,order,webname,routenum,spno,mholeno,oqoutq,oqsecrecname,oqinv,oqsecdefflg,oqouttext\n"
    L"105,0,W,1,2,,0.5,,9.75,0,out\n"
    L"6,order,webname,routenum,spno,mholeno,ipdistdir,ipindist,iphilevel,ipinhi,ittype,shape,spsecrecname,inwidth,"
    L"inheight,itcol,itrow,iptgap,ipbgap,widthdefflg,ipprofiledefflg,defbase,ipdrawflg,ipouttext\n"
    L"106,0,W,1,2,,1,12,1,8.5,2,3,,0.6,0.3,1,1,0.1,0.2,1,0,1,1,gas\n"
    L"7,order,webname,routenum,spno,mholeno,gldistdir,glindist,glhilevel,glinhi,gltype,glgap,glstationno,glouttext\n"
    L"107,0,W,1,1,,0,20,1,10.5,2,0.5,No.1,text\n"
    L"8,order,webname,routenum,spno,mholeno,ladistdir,laindist,lahilevel,lainhi,lasecrecname,latgap,labgap,"
    L"lawidthdefflg,laprofiledefflg,ladrawflg,laouttext,laleng,laslant,lainletcover,lainletinv,lucode,ludepth,luhi,"
    L"lunum,luhouse,ladir,csx,csy,cex,cey,auname1,auname2\n"
    L"108,0,W,1,1,,0,10,1,9.9,L1,0.1,0.2,1,0,1,la,4,0.02,1.2,9.5,3,1.1,10.5,U-1,2,1,,,,,a,b\n"
    L"9,order,webname,routenum,spno,mholeno,dbtgrname,dbtstdist,dbtenddist,dbtmode,dbtfix,dbttext\n"
    L"109,,W,1,1,,G,0,10,1,1,band\n"
    L"12,order,webname,routenum,spno,mholeno,sdidist,sdihimode,sdihigh,sdiangmode,sdiang,sdiscl,sdidflg,sdipath,"
    L"sdifname\n"
    L"112,0,W,1,1,,5,1,1.5,2,30,1,1,dir,a.dxf\n"
    L"11,order,webname,routenum,spno,mholeno,vjindist,vjspinv,vjsecrecname,vjdrawflg,vjouttext,vjleng,vjvuinv,vucode,"
    L"vudepth,vuhi,vunum,vuhouse,ladir,auname1,auname2\n"
    L"111,0,W,1,2,,10,9,V1,1,vj,3,8.5,2,1.2,10,V-1,3,0,p,\n";

void SelectEveryKind(CCsvImport& importer, const std::wstring& file) {
  importer.ImportAreainq();
  importer.ImportAreaoutq();
  importer.ImportFixinq();
  importer.ImportMountinq();
  importer.ImportOutq();
  importer.ImportInters();
  importer.ImportGlchange();
  importer.ImportLateral();
  importer.ImportBelttx();
  importer.ImportSpdxfin();
  importer.ImportVjoint();
  for (auto set : {&CCsvImport::SetAreaInqCsv, &CCsvImport::SetAreaOutqCsv, &CCsvImport::SetFixInqCsv,
                   &CCsvImport::SetMountInqCsv, &CCsvImport::SetOutqCsv, &CCsvImport::SetIntersCsv,
                   &CCsvImport::SetGlchangeCsv, &CCsvImport::SetLateralCsv, &CCsvImport::SetBelttxCsv,
                   &CCsvImport::SetSpdxfinCsv, &CCsvImport::SetVjointCsv})
    (importer.*set)(file);
}

class KindsRoundTripTest : public RouteObjectTest {
 protected:
  int32_t Read(CObjectManager& into, const std::filesystem::path& file, int32_t callApp, int32_t mode, bool legacy) {
    reader = std::make_unique<CCsvImport>();
    reader->SetOutputhandle(&log);
    reader->SetCallApp(callApp);
    reader->SetImportMode(mode);
    reader->SetAreaNum(2);
    reader->SetAttuserNum(2);
    SelectEveryKind(*reader, TextFromPath(file));
    log.shownTexts.clear();
    return reader->ImportCSV(into, legacy);
  }
  void Write(CObjectManager& from, const std::filesystem::path& file, int32_t callApp, bool legacy) {
    CCsvExport exporter;
    IdList webs;
    ASSERT_TRUE(from.GetWebIdList(webs));
    exporter.SetExportWebID(webs);
    exporter.SetWriteMode(1);
    exporter.SetCallApp(callApp);
    exporter.SetAreaNum(2);
    exporter.SetAttuserNum(2);
    exporter.SetWebCsv(TextFromPath(file));
    exporter.ExportAreainq();
    exporter.ExportAreaoutq();
    exporter.ExportFixinq();
    exporter.ExportMountinq();
    exporter.ExportOutq();
    exporter.ExportInters();
    exporter.ExportGlchange();
    exporter.ExportLateral();
    exporter.ExportBelttx();
    exporter.ExportSpdxfin();
    exporter.ExportVjoint();
    ASSERT_EQ(exporter.ExportOrder(from, legacy), 0);
  }
  // Fills a project from a hand-written file of every kind, exports it, reads the export into
  // the project itself (nothing changes) and into a copy holding only its webs (everything is
  // made again), and exports the copy; with dump, both exports are copied there.
  void RoundTrip(const char* dump) {
    // The outside checker's run works in the checker's folder, never in a scratch folder that a
    // test CTest runs beside it clears.
    if (dump != nullptr) folder = FreshFolder(std::filesystem::path(dump) / "work");
    for (int32_t callApp : {0, 1}) {
      for (bool legacy : {false, true}) {
        SCOPED_TRACE(std::to_string(callApp) + (legacy ? " legacy" : " current"));
        CObjectManager source;
        BuildRoundTripWebs(source);
        ASSERT_EQ(Read(source, WriteText("every_kind.csv", kEveryKind), callApp, 0, false), 0);
        const std::string stem = "kinds_" + std::to_string(callApp) + (legacy ? "_legacy" : "_current");
        const std::filesystem::path first = folder / (stem + "_source.csv");
        Write(source, first, callApp, legacy);

        // Into itself: nothing changes.
        ASSERT_EQ(Read(source, first, callApp, 1, legacy), 0);
        for (const std::wstring& line : log.shownTexts) EXPECT_EQ(line.find(L" -> "), std::wstring::npos) << line.size();
        EXPECT_TRUE(ChangedIds().empty());
        EXPECT_TRUE(NewIds().empty());
        EXPECT_TRUE(DeletedIds().empty());

        // Into a copy holding only its webs: everything is made again.
        CObjectManager copy;
        BuildRoundTripWebs(copy);
        ASSERT_EQ(Read(copy, first, callApp, 1, legacy), 0);
        EXPECT_EQ(NewIds().size(), callApp == 1 ? 27u : 15u);
        const std::filesystem::path second = folder / (stem + "_copy.csv");
        Write(copy, second, callApp, legacy);
        if (dump != nullptr) {
          std::filesystem::create_directories(dump);
          std::filesystem::copy_file(first, std::filesystem::path(dump) / first.filename(),
                                     std::filesystem::copy_options::overwrite_existing);
          std::filesystem::copy_file(second, std::filesystem::path(dump) / second.filename(),
                                     std::filesystem::copy_options::overwrite_existing);
        }
      }
    }
  }
};

TEST_F(KindsRoundTripTest, EveryKindComesBackUnchanged) { RoundTrip(nullptr); }

// The same round trip for the outside checker (tools/check_intake_round_trip.py), which names the
// folder to leave both exports of each calling code and layout in; skipped without it.
TEST_F(KindsRoundTripTest, DumpEveryKindForTheOutsideChecker) {
  const char* dump = std::getenv("DW_INTAKE_ROUND_TRIP_DUMP");
  if (dump == nullptr) GTEST_SKIP() << "DW_INTAKE_ROUND_TRIP_DUMP names no folder";
  RoundTrip(dump);
}

}  // namespace
}  // namespace dw::test
