// The bulk renumbering commands: what each writes, which rows its log lists, the log's bytes
// (checked by cmp and iconv from outside), and what a cancelled dialog leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/document/hx_doc_renumber.h"
#include "app/document/tests/calc_fixture.h"
#include "platform/shell/shell.h"

namespace dw::doc::test {
namespace {

namespace fs = std::filesystem;

class CScriptedRenumberPorts : public IRenumberPorts {
 public:
  bool ok = true;
  CRenumberChoice choice;
  CGlRenumberChoice glChoice;
  CGlAutoChoice glAuto;
  fs::path folder;
  std::vector<std::wstring> opened;
  std::vector<std::wstring> shown;
  std::vector<int32_t> modes;
  CGlRenumberChoice glShown;

  bool RenumberRoutenum(CObjectManager&, int32_t, int32_t mode, CRenumberChoice& out) override {
    modes.push_back(mode);
    if (ok) out = choice;
    return ok;
  }
  bool RenumberMholeno(CObjectManager&, int32_t, CRenumberChoice& out) override {
    if (ok) out = choice;
    return ok;
  }
  bool GlchangeAuto(CObjectManager&, int32_t, CGlAutoChoice& out) override {
    if (ok) out = glAuto;
    return ok;
  }
  bool GlchangeRenumber(CObjectManager&, int32_t, CGlRenumberChoice& out) override {
    glShown = out;
    if (ok) out = glChoice;
    return ok;
  }
  std::wstring SupportFolder() const override { return folder.wstring(); }
  void OpenLog(const std::wstring& path) override { opened.push_back(path); }
  void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
};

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
    m_doc->SetRenumberPorts(&m_ports);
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
  ASSERT_TRUE(m_doc->RenumberRoutes());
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
  EXPECT_FALSE(m_doc->RenumberRoutes());
  EXPECT_FALSE(m_doc->SetExtraNumbers());
  EXPECT_FALSE(m_doc->IsModified());
  // A cancelled manhole run still marks the document modified, and writes no log.
  EXPECT_FALSE(m_doc->RenumberManholes());
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(L"A", Route(m_upper)->GetSubAttribute(L"routenum"));

  m_ports.ok = true;
  m_ports.choice.rows = {{m_upper, L"", L"S1", true}};
  m_ports.choice.writeLog = false;
  EXPECT_TRUE(m_doc->SetExtraNumbers());
  EXPECT_EQ(L"S1", Route(m_upper)->GetSubAttribute(L"subnum"));
  EXPECT_TRUE(fs::is_empty(m_folder));
  EXPECT_TRUE(m_ports.opened.empty());
}

TEST_F(RenumberRuns, ExtraNumbersUnchangedWriteAnEmptyLog) {
  m_ports.choice.writeLog = true;
  m_ports.choice.rows = {{m_upper, L"S1", L"S1", true}};
  m_doc->SetModifiedFlag(false);
  EXPECT_TRUE(m_doc->SetExtraNumbers());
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
  EXPECT_TRUE(m_doc->RenumberManholes());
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
  EXPECT_TRUE(m_doc->RenumberRoutes());
  EXPECT_EQ(L"R1", Route(m_upper)->GetSubAttribute(L"routenum"));
  ASSERT_EQ(1u, m_ports.shown.size());
  EXPECT_NE(std::wstring::npos, m_ports.shown[0].find(L".\\ReNumRoute.txt"));
  EXPECT_TRUE(m_ports.opened.empty());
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
  EXPECT_TRUE(m_doc->RenumberGlChange());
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
  EXPECT_FALSE(m_doc->RenumberGlChange());
  EXPECT_FALSE(m_doc->AutoCreateGlChange());
  EXPECT_TRUE(m_doc->IsModified());
}

}  // namespace
}  // namespace dw::doc::test

namespace dw::doc::test {
namespace {

// Read back from outside: xmllint finds the calculation state and the new route numbers in
// the saved project.
TEST_F(RenumberRuns, SavedProjectReadsBackWithXmllint) {
  m_doc->CalcProfile(0);
  m_ports.choice.rows = {{m_upper, L"A", L"R-07", true}};
  ASSERT_TRUE(m_doc->RenumberRoutes());
  const fs::path file = m_folder / "calc.hxf";
  ASSERT_TRUE(m_doc->SaveProjectFile(file.wstring(), false));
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
