// Read data of a file that holds nothing to take: an empty file, a binary one, NUL bytes, UTF-16
// text, one huge line, key lines alone. Each is refused with its reason, and the project stays
// byte for byte with no backup beside it. A file cut inside a line, or with a short line, is taken
// up to what it holds and the log's last line says that not all of it was. An update-only import
// into a project without the file's webs says that no web was updated, before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "intake/intake_module.h"
#include "switcher/model/switcher_runs.h"
#include "switcher/tests/switcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;
using dw::intake::FormatMarkers;
using dw::intake::LoadIntakeString;

std::wstring IntakeText(uint32_t id, std::initializer_list<std::wstring> markers = {}) {
  CDwintakeResourceOverride guard;
  return FormatMarkers(LoadIntakeString(id), markers);
}

// The text as UTF-16LE with its byte-order mark, as an editor saves "Unicode".
std::string Utf16(const std::wstring& text) {
  std::string bytes("\xFF\xFE", 2);
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

const std::wstring kWebKeys = L"1,disposaltype,webname,routenum,connectid,spno,splength,uppermholeno,lowermholeno\n";
// Lines of the project's web 本線 (route 1 of two spans of 25 m): new lengths.
const std::wstring kSpan1 = L"101,3,\"本線\",\"1\",\"0\",1,26.5,\"M1-0\",\"M1-1\"\n";
const std::wstring kSpan2 = L"101,3,\"本線\",\"1\",\"0\",2,27.125,\"M1-1\",\"M1-2\"\n";

const std::wstring kSimaHead = L"G00,01,survey\nH00,001,1,x\n";

class ReadDataRefusals : public dw::switcher::test::SwitcherTest {
 protected:
  struct Outcome {
    bool written = false;
    std::vector<std::wstring> log;
    bool Said(const std::wstring& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }
    std::string Text() const {
      std::string text;
      for (const std::wstring& line : log) text += dw::platform::text::ToUtf8(line) + "\n";
      return text;
    }
  };

  // Read data (keyed CSV, web kind, "update only" as the wizard starts, or SIMA into 本線) of the
  // bytes, in a folder of its own.
  Outcome Read(bool sima, const std::string& bytes) {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    project = WriteProject("net.hxx", {L"本線"});
    input = folder / (sima ? "survey.sim" : "webs.csv");
    dw::test::WriteWholeFile(input, bytes);
    before = dw::test::ReadWholeFile(project);
    CObjectManager store;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
    CDataWizSheet sheet;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.hxfStamp = dw::FileStamp::Of(project);
    if (sima) {
      sheet.mode = kModeSimaImport;
      sheet.simaFile = dw::TextFromPath(input);
      sheet.webIds = {store.GetWebIdFormName(L"本線")};
    } else {
      sheet.mode = kModeCsvImport;
      sheet.kindFlags[kKindWeb] = 1;
      sheet.kindFiles[kKindWeb] = dw::TextFromPath(input);
    }
    dw::CScriptedMessageOutput log;
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    Outcome outcome;
    outcome.written = run.RunImport(sheet, store);
    outcome.log = log.shownTexts;
    return outcome;
  }
  bool BackupMade() const {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".bak") return true;
    return false;
  }
  // The project's spans' lengths as a program reading the file finds them.
  std::vector<std::wstring> Lengths() const {
    CObjectManager read;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(read, dw::TextFromPath(project), message, false));
    std::vector<std::wstring> lengths;
    for (const CSpan* span : read.GetSpanDb()) lengths.push_back(span->GetSubAttribute(L"splength"));
    return lengths;
  }

  fs::path project;
  fs::path input;
  std::string before;
};

// What the file holds, for both readers; `reason` the refusal's line for the file's name.
struct Hostile {
  const char* what;
  std::string csv;
  std::string sima;
  std::function<std::wstring(const std::wstring& file, bool sima)> reason;
};

TEST_F(ReadDataRefusals, AFileThatHoldsNothingToTakeIsRefusedAndTheProjectStaysByteForByte) {
  std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
  for (int i = 0; i < 4000; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
  std::string hugeLine(3 << 20, 'x');
  const std::vector<Hostile> cases = {
      {"empty", "", "", [](const std::wstring& f, bool) { return IntakeText(dw::intake::IDS_FILE_EMPTY, {f}); }},
      {"binary", binary, binary,
       [](const std::wstring& f, bool) { return IntakeText(dw::intake::IDS_FILE_NUL, {f, L"3"}); }},
      {"NUL bytes", std::string(4096, '\0'), std::string(4096, '\0'),
       [](const std::wstring& f, bool) { return IntakeText(dw::intake::IDS_FILE_NUL, {f, L"1"}); }},
      {"UTF-16", Utf16(kWebKeys + kSpan1), Utf16(kSimaHead + L"H01,A,0,10,9,1\n"),
       [](const std::wstring& f, bool) { return IntakeText(dw::intake::IDS_FILE_NUL, {f, L"1"}); }},
      {"one huge line", hugeLine, hugeLine,
       [](const std::wstring& f, bool sima) {
         return sima ? IntakeText(dw::intake::IDS_SIMA_NO_POINT, {f}) : IntakeText(dw::intake::IDS_FILE_NO_KEY, {f, L"1", L"1"});
       }},
      {"key lines only", dw::platform::text::ToCp932(L"0,caption\n" + kWebKeys),
       dw::platform::text::ToCp932(kSimaHead + L"H99\n"),
       [](const std::wstring& f, bool sima) {
         return sima ? IntakeText(dw::intake::IDS_SIMA_NO_POINT, {f}) : IntakeText(dw::intake::IDS_FILE_NO_DATA, {f, L"101"});
       }},
  };
  for (const Hostile& c : cases) {
    for (bool sima : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (sima ? " (SIMA)" : " (keyed CSV)"));
      const Outcome outcome = Read(sima, sima ? c.sima : c.csv);
      EXPECT_FALSE(outcome.written) << outcome.Text();
      EXPECT_EQ(dw::test::ReadWholeFile(project), before);
      EXPECT_FALSE(BackupMade());
      EXPECT_TRUE(outcome.Said(c.reason(dw::TextFromPath(input), sima))) << outcome.Text();
      EXPECT_FALSE(outcome.Said(IntakeText(dw::intake::IDS_IMPORT_DONE))) << outcome.Text();
      ASSERT_FALSE(outcome.log.empty());
      EXPECT_EQ(outcome.log.back(), IntakeText(dw::intake::IDS_IMPORT_ROLLED_BACK)) << outcome.Text();
    }
  }
}

// A file cut inside its last line: the lines before it are taken, the cut one is not (its last
// value may be cut too: "27.1" of "27.125"), and the log ends saying so. A short line within the
// file is taken with its missing values left as they were, and the log's end counts it.
TEST_F(ReadDataRefusals, AFileCutInsideALineOrWithAShortLineIsToldAsPartial) {
  {
    SCOPED_TRACE("keyed CSV cut inside its last line");
    const std::wstring cut = kSpan2.substr(0, kSpan2.find(L"27.1") + 4);
    const Outcome outcome = Read(false, dw::platform::text::ToCp932(kWebKeys + kSpan1 + cut));
    ASSERT_TRUE(outcome.written) << outcome.Text();
    EXPECT_TRUE(outcome.Said(IntakeText(dw::intake::IDS_CUT_LINE, {dw::TextFromPath(input), L"3", L"7", L"9"})))
        << outcome.Text();
    EXPECT_EQ(outcome.log.back(), IntakeText(dw::intake::IDS_IMPORT_DONE_NOT_ALL, {L"1"})) << outcome.Text();
    EXPECT_EQ(Lengths(), (std::vector<std::wstring>{L"26.5000000000000", L"25.0000000000000"}));
    EXPECT_TRUE(BackupMade());
  }
  {
    SCOPED_TRACE("keyed CSV with a short line");
    const std::wstring shortLine = L"101,3,\"本線\",\"1\",\"0\",2\n";
    const Outcome outcome = Read(false, dw::platform::text::ToCp932(kWebKeys + shortLine + kSpan1));
    ASSERT_TRUE(outcome.written) << outcome.Text();
    EXPECT_TRUE(outcome.Said(IntakeText(dw::intake::IDS_SHORT_LINE, {dw::TextFromPath(input), L"2", L"6", L"9"})))
        << outcome.Text();
    EXPECT_EQ(outcome.log.back(), IntakeText(dw::intake::IDS_IMPORT_DONE_PART, {L"2", L"0", L"1"})) << outcome.Text();
    EXPECT_EQ(Lengths(), (std::vector<std::wstring>{L"26.5000000000000", L"25.0000000000000"}));
  }
  {
    SCOPED_TRACE("SIMA cut inside its last line");
    const Outcome outcome = Read(true, dw::platform::text::ToCp932(kSimaHead + L"H01,A,0,10.5,9,1\nH01,B,25,10.3"));
    ASSERT_TRUE(outcome.written) << outcome.Text();
    EXPECT_TRUE(outcome.Said(IntakeText(dw::intake::IDS_CUT_LINE, {dw::TextFromPath(input), L"4", L"4", L"6"})))
        << outcome.Text();
    EXPECT_EQ(outcome.log.back(), IntakeText(dw::intake::IDS_IMPORT_DONE_NOT_ALL, {L"1"})) << outcome.Text();
  }
  {
    SCOPED_TRACE("SIMA with a short line");
    const Outcome outcome = Read(true, dw::platform::text::ToCp932(kSimaHead + L"H01,B,25\nH01,A,0,10.5,9,1\nH99\n"));
    ASSERT_TRUE(outcome.written) << outcome.Text();
    EXPECT_TRUE(outcome.Said(IntakeText(dw::intake::IDS_SIMA_NO_LEVEL, {dw::TextFromPath(input), L"3", L"4"})))
        << outcome.Text();
    EXPECT_EQ(outcome.log.back(), IntakeText(dw::intake::IDS_IMPORT_DONE_NOT_ALL, {L"1"})) << outcome.Text();
  }
}

// The wizard's default, "Web data update only", with a city's file into a project without its
// webs: every web is named once, no line taken, and the run says that no web was updated; the
// project stays byte for byte, with no backup.
TEST_F(ReadDataRefusals, UpdateOnlyIntoAProjectWithoutTheWebsSaysNoWebWasUpdated) {
  std::wstring csv = kWebKeys;
  for (int city = 1; city <= 7; ++city)
    for (int span = 1; span <= 30; ++span)
      csv += dw::FormatW(L"101,3,\"City%d\",\"1\",\"0\",%d,25,\"M%d\",\"M%d\"\n", city, span, span, span + 1);
  folder = dw::test::ScratchFolder(DW_TEST_OUT);
  project = WriteProject("empty.hxx", {});
  input = folder / "city.csv";
  dw::test::WriteWholeFile(input, dw::platform::text::ToCp932(csv));
  before = dw::test::ReadWholeFile(project);
  CObjectManager store;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
  CDataWizSheet sheet;
  ASSERT_EQ(sheet.webUpdateOnly, 1);
  sheet.mode = kModeCsvImport;
  sheet.hxfPath = dw::TextFromPath(project);
  sheet.kindFlags[kKindWeb] = 1;
  sheet.kindFiles[kKindWeb] = dw::TextFromPath(input);
  dw::CScriptedMessageOutput log;
  CSwitcherRun run(&log, false, L"", SwitcherOptions{});
  EXPECT_FALSE(run.RunImport(sheet, store));
  EXPECT_EQ(dw::test::ReadWholeFile(project), before);
  EXPECT_FALSE(BackupMade());
  const auto said = [&](const std::wstring& text) { return std::count(log.shownTexts.begin(), log.shownTexts.end(), text); };
  EXPECT_EQ(said(IntakeText(dw::intake::IDS_UPDATE_ONLY_NO_WEB, {L"City1, City2, City3, City4, City5, ... (7 in all)"})), 1);
  EXPECT_EQ(said(IntakeText(dw::intake::IDS_WEB_NOT_UPDATED, {L"City7"})), 1);
  EXPECT_EQ(said(IntakeText(dw::intake::IDS_IMPORT_DONE)), 0);
  // One line a web, not one a line of the file.
  EXPECT_LT(log.shownTexts.size(), 40u);
}

}  // namespace
