// The import and export runs: the backup and the rewrite of the project in the encoding of its
// data version, the refusals that leave it byte for byte as it was, the exporter's set-up from
// the sheet and the options, and the saved log. Outside readers hold the files.
#include "switcher/model/switcher_runs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "keeper/files/encoded_writer.h"
#include "platform/ini/profile.h"
#include "records/base/text_output.h"
#include "switcher/model/switcher_strings.h"
#include "switcher/tests/switcher_fixture.h"
#include "test_support/full_disk.h"
#include "test_support/planted_names.h"
#include "platform/files/hidden_files.h"
#include "test_support/file_call_kills.h"
#include "test_support/scoped_env.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::switcher;

int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// An outside XML reader over a project: UTF-16 as it stands, code page 932 after iconv.
bool XmlReads(const fs::path& project, int32_t version, std::string& output) {
  if (version >= 14) return RunCommand("xmllint --noout " + Quoted(project), output) == 0;
  // The declaration names "SHIFT-JIS"; the converted copy is read as what it now is.
  return RunCommand("iconv -f CP932 -t UTF-8 " + Quoted(project) +
                        " | sed '1s/SHIFT-JIS/UTF-8/' | xmllint --noout -",
                    output) == 0;
}

class CTestExport : public CCsvExport {
 public:
  const std::wstring& LineEnd() const { return m_strReturn; }
  int32_t WriteMode() const { return m_nWriteMode; }
  const KindSlot& SlotOf(int32_t slot) const { return m_slots[slot]; }
};

class CTestImport : public CCsvImport {
 public:
  const KindSlot& SlotOf(int32_t slot) const { return m_slots[slot]; }
  bool UpdateOnly() const { return m_bUpdateOnly; }
  int32_t AreaNum() const { return m_nAreaNum; }
};

// A run whose project write fails after the given number of bytes, as a full disk would.
class CFailingWriteRun : public CSwitcherRun {
 public:
  using CSwitcherRun::CSwitcherRun;
  size_t failAfter = 100;

 protected:
  dw::IByteOutput& ProjectSink(dw::IByteOutput& file) override {
    m_seam.target = &file;
    m_seam.left = failAfter;
    return m_seam;
  }

 private:
  struct Seam : dw::IByteOutput {
    dw::IByteOutput* target = nullptr;
    size_t left = 0;
    void WriteBytes(std::string_view bytes) override {
      if (bytes.size() > left) {
        target->WriteBytes(bytes.substr(0, left));
        left = 0;
        throw dw::CFileWriteError(L"No space left on device");
      }
      left -= bytes.size();
      target->WriteBytes(bytes);
    }
  } m_seam;
};

class SwitcherRuns : public dw::switcher::test::SwitcherTest {
 protected:
  // A keyed-CSV export of the project's webs, the input of the imports.
  fs::path ExportWebs(const fs::path& project) {
    CObjectManager source;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(source, dw::TextFromPath(project), message, false));
    const fs::path csv = folder / "webs.csv";
    CCsvExport exporter;
    dw::IdList webs;
    source.GetWebIdList(webs);
    exporter.SetExportWebID(webs);
    exporter.SetWebCsv(dw::TextFromPath(csv));
    // The area columns the import reads by default.
    exporter.SetAreaNum(SwitcherOptions{}.importAreaNum);
    exporter.ExportWeb();
    EXPECT_EQ(exporter.ExportOrder(source, false), 0);
    return csv;
  }

  // The sheet of a keyed-CSV import of the web file into the project, read into the store.
  CDataWizSheet CsvImportSheet(const fs::path& project, const fs::path& csv) {
    CDataWizSheet sheet;
    sheet.mode = kModeCsvImport;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.kindFlags[kKindWeb] = 1;
    sheet.kindFiles[kKindWeb] = dw::TextFromPath(csv);
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false));
    return sheet;
  }

  // The log and the messages, for a failure's account.
  std::string Logged() const {
    std::string text;
    for (const std::wstring& line : log.shownTexts) text += dw::platform::text::ToUtf8(line) + "\n";
    for (const std::wstring& line : Shown()) text += dw::platform::text::ToUtf8(line) + "\n";
    return text;
  }

  CObjectManager store;
  dw::CScriptedMessageOutput log;
};

TEST_F(SwitcherRuns, ImportLeavesABackupAndWritesTheVersionOfTheExtension) {
  struct Case {
    const char* name;
    int32_t version;
  };
  for (const Case& c : {Case{"net.hxx", 16}, Case{"net.HXX", 16}, Case{"net.hxf", 13}}) {
    SCOPED_TRACE(c.name);
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    const fs::path project = WriteProject(c.name, {L"本線"});
    const std::string before = dw::test::ReadWholeFile(project);
    const fs::path csv = ExportWebs(project);
    store.Initialize();
    CDataWizSheet sheet = CsvImportSheet(project, csv);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.clock = [] { return ClockTime{9, 5, 7}; };
    ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();

    EXPECT_EQ(dw::test::ReadWholeFile(folder / "net090507.bak"), before);
    const std::string after = dw::test::ReadWholeFile(project);
    if (c.version == 16) {
      ASSERT_GE(after.size(), 2u);
      EXPECT_EQ(after.substr(0, 2), std::string("\xFF\xFE", 2));
    } else {
      EXPECT_EQ(after.rfind("<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\r\n", 0), 0u) << after.substr(0, 80);
    }
    std::string out;
    EXPECT_TRUE(XmlReads(project, c.version, out)) << out;
    // The program reads what it wrote, with its webs.
    CObjectManager again;
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(again, dw::TextFromPath(project), message, false));
    EXPECT_NE(again.GetWebIdFormName(L"本線"), 0);
  }
}

// A project keeps the encoding its name promises through every import: ".hxx" (any case) is
// UTF-16 with data version 16, any other name code page 932 with data version 13, whatever the
// file held before and whether or not it existed.
TEST_F(SwitcherRuns, TheDataVersionFollowsTheProjectsExtensionInEveryMode) {
  struct Case {
    const char* name;
    int32_t version;
  };
  for (const Case& c : {Case{"net.hxx", 16}, Case{"net.HXX", 16}, Case{"net.Hxx", 16}, Case{"ネット.hxx", 16},
                        Case{"net.hxf", 13}, Case{"net.HXF", 13}, Case{"net.xml", 13}, Case{"net", 13},
                        Case{"net.hxx.bak", 13}, Case{"folder.hxx/net.hxf", 13}}) {
    EXPECT_EQ(ProjectDataVersion(c.name), c.version) << c.name;
  }
}

// SIMA into a UTF-16 project: written back as UTF-16 with data version 16 (the name stays
// ".hxx", so must its encoding), and into a code-page project as code page 932; each read by an
// outside XML reader and by the program, its header saying the version it is written in.
TEST_F(SwitcherRuns, ASimaImportKeepsTheProjectsEncoding) {
  struct Case {
    const char* name;
    int32_t readAs;
    int32_t written;
    const char* bak;  // its backup at 12:00:00 (net.hxf's the second of that second: the first one stays)
  };
  for (const Case& c : {Case{"net.hxx", 16, 16, "net120000.bak"}, Case{"net.hxf", 13, 13, "net120000-2.bak"},
                        // A code-page file that someone named ".hxx": the name decides.
                        Case{"old.hxx", 13, 16, "old120000.bak"}}) {
    SCOPED_TRACE(c.name);
    const fs::path project = folder / c.name;
    {
      CObjectManager source;
      dw::switcher::test::BuildProject(source, {L"本線"});
      std::wstring error;
      ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), c.readAs, error));
    }
    const std::string before = dw::test::ReadWholeFile(project);
    store.Initialize();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
    CDataWizSheet sheet;
    sheet.mode = kModeSimaImport;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.simaFile = dw::TextFromPath(folder / "survey.sim");
    dw::test::WriteWholeFile(folder / "survey.sim", "G00,01,test\r\nH00,001,1,x\r\nH01,No.0,0,10.000,9.500,1\r\nH99\r\n");
    sheet.webIds = {store.GetWebIdFormName(L"本線")};
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.clock = [] { return ClockTime{12, 0, 0}; };
    ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();
    const std::string after = dw::test::ReadWholeFile(project);
    if (c.written == 16) {
      ASSERT_GE(after.size(), 2u);
      EXPECT_EQ(after.substr(0, 2), std::string("\xFF\xFE", 2));
    } else {
      EXPECT_EQ(after.rfind("<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>", 0), 0u) << after.substr(0, 80);
    }
    std::string out;
    EXPECT_TRUE(XmlReads(project, c.written, out)) << out;
    CObjectManager again;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(again, dw::TextFromPath(project), message, false))
        << dw::platform::text::ToUtf8(message);
    EXPECT_EQ(again.GetProfileObject().GetDataver(), c.written);
    EXPECT_NE(again.GetWebIdFormName(L"本線"), 0);
    // The backup is the file as it was, byte for byte.
    EXPECT_EQ(dw::test::ReadWholeFile(folder / c.bak), before);
  }
}

// The backup's name carries the time after the project's name; a project name of the longest
// length is shortened before the time so that the backup can be made.
TEST_F(SwitcherRuns, TheBackupNameFitsAFileName) {
  EXPECT_EQ(folder / "net090507.bak", BackupPathOf(folder / "net.hxx", ClockTime{9, 5, 7}));
  // Two digits each: times whose numbers run together without them give names of their own.
  for (const auto& [a, b] : {std::pair{ClockTime{1, 11, 11}, ClockTime{11, 1, 11}},
                             std::pair{ClockTime{1, 1, 11}, ClockTime{0, 11, 11}},
                             std::pair{ClockTime{12, 3, 4}, ClockTime{1, 23, 4}}}) {
    EXPECT_NE(BackupPathOf(folder / "net.hxx", a), BackupPathOf(folder / "net.hxx", b));
  }
  EXPECT_EQ(folder / "net011111.bak", BackupPathOf(folder / "net.hxx", ClockTime{1, 11, 11}));
  EXPECT_EQ(folder / "net110111-3.bak", BackupPathOf(folder / "net.hxx", ClockTime{11, 1, 11}, 3));
  const std::string fits(245, 'f');
  EXPECT_EQ(folder / (fits + "235959.bak"), BackupPathOf(folder / (fits + ".hxx"), ClockTime{23, 59, 59}));
  const std::string longest(251, 'l');
  const std::string bak = BackupPathOf(folder / (longest + ".hxx"), ClockTime{23, 59, 59}).filename().string();
  EXPECT_LE(bak.size(), 255u);
  EXPECT_EQ(0u, bak.find(std::string(200, 'l'))) << bak;
  EXPECT_TRUE(bak.ends_with("235959.bak")) << bak;
}

// Whatever stands at the backup's name is no earlier backup: the backup is a regular file at
// that name, the file a link named is untouched; a folder there stops the rewrite with its name.
// An earlier backup of the same second is kept and the next name taken.
TEST_F(SwitcherRuns, TheBackupIsARegularFileAtItsNameWhateverStoodThere) {
  const fs::path project = WriteProject("net.hxx", {L"本線"});
  const std::string before = dw::test::ReadWholeFile(project);
  const fs::path csv = ExportWebs(project);
  fs::path written;
  std::vector<dw::test::PlantedWriter> writers;
  writers.push_back({"the backup before the rewrite",
                     [&](const fs::path& scratch) {
                       fs::copy_file(project, scratch / "net.hxx");
                       fs::copy_file(csv, scratch / "webs.csv");
                       written = scratch / "net.hxx";
                       return scratch / "net101010.bak";
                     },
                     [&](std::wstring& message) {
                       store.Initialize();
                       CDataWizSheet sheet = CsvImportSheet(written, written.parent_path() / "webs.csv");
                       CSwitcherRun run(&log, false, L"", SwitcherOptions{});
                       run.clock = [] { return ClockTime{10, 10, 10}; };
                       ui.shownMessages.clear();
                       const bool done = run.RunImport(sheet, store);
                       for (const auto& shown : ui.shownMessages) message += shown.text;
                       // A refused backup leaves the project as it was.
                       if (!done) EXPECT_EQ(dw::test::ReadWholeFile(written), before);
                       return done;
                     }});
  dw::test::ExpectEveryPlantedKindHandled(writers, folder / "planted");

  // The same second again: the first backup stays, the second takes the next name.
  CSwitcherRun run(&log, false, L"", SwitcherOptions{});
  run.clock = [] { return ClockTime{10, 10, 10}; };
  std::string afterFirst;
  for (int round = 0; round < 2; ++round) {
    store.Initialize();
    CDataWizSheet sheet = CsvImportSheet(project, csv);
    ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();
    if (round == 0) afterFirst = dw::test::ReadWholeFile(project);
  }
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "net101010.bak"), before);
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "net101010-2.bak"), afterFirst);
}

// The municipal run builds on its base project and writes the project it makes in the encoding
// its name promises: "ledger.hxx" UTF-16 with data version 16, "ledger.hxf" code page 932.
TEST_F(SwitcherRuns, TheMunicipalRunBuildsOnItsBaseProjectAndKeepsTheEncodingOfItsName) {
  const fs::path support = folder / "support";
  fs::create_directories(support);
  CDataWizSheet sheet;
  sheet.mode = kModeNagasakiImport;
  sheet.nagasakiFile = dw::platform::text::FromUtf8(DW_LEDGER_FIXTURE);
  sheet.hxfPath = dw::TextFromPath(folder / "ledger.hxx");
  SwitcherOptions options;
  options.nagaBase = L"base.hxf";

  // No base project: the store's message, nothing written.
  CSwitcherRun missing(&log, false, dw::TextFromPath(support), options);
  EXPECT_FALSE(missing.RunImport(sheet, store));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
  EXPECT_FALSE(fs::exists(folder / "ledger.hxx"));

  CObjectManager base;
  base.CreateProject({CKeyValue(L"defsv", L"sanitary style"), CKeyValue(L"defsecgroupnamemain", L"main group")});
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(base, dw::TextFromPath(support / "base.hxf"), 13, error));
  for (const char* name : {"ledger.hxx", "ledger.hxf"}) {
    SCOPED_TRACE(name);
    const bool unicode = fs::path(name).extension() == ".hxx";
    sheet.hxfPath = dw::TextFromPath(folder / name);
    CSwitcherRun run(&log, false, dw::TextFromPath(support), options);
    ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();
    const std::string after = dw::test::ReadWholeFile(folder / name);
    if (unicode) {
      ASSERT_GE(after.size(), 2u);
      EXPECT_EQ(after.substr(0, 2), std::string("\xFF\xFE", 2));
    } else {
      EXPECT_EQ(after.rfind("<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>", 0), 0u);
    }
    std::string out;
    EXPECT_TRUE(XmlReads(folder / name, unicode ? 16 : 13, out)) << out;
    CObjectManager again;
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(again, sheet.hxfPath, message, false));
    EXPECT_EQ(again.GetProfileObject().GetDataver(), unicode ? 16 : 13);
    EXPECT_EQ(again.GetRouteDb().GetCount(), 2u);
  }
  // A ledger refused at its second stretch (a negative length): the project written before stays
  // byte for byte, with no backup beside it, and the log names the file, line and range.
  const std::string before = dw::test::ReadWholeFile(folder / "ledger.hxf");
  const fs::path hostile = folder / "hostile.csv";
  dw::test::WriteWholeFile(hostile, "h\r\n1,2,30,10.8,10.5,HP250,9.0,8.7,,,1\r\n2,,-40,10.0,9.6,,8.5,8.2,,,\r\n");
  sheet.nagasakiFile = dw::TextFromPath(hostile);
  sheet.hxfPath = dw::TextFromPath(folder / "ledger.hxf");
  CSwitcherRun refused(&log, false, dw::TextFromPath(support), options);
  EXPECT_FALSE(refused.RunImport(sheet, store));
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "ledger.hxf"), before);
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".bak");
  EXPECT_NE(Logged().find(dw::platform::text::ToUtf8(dw::TextFromPath(hostile)) + ", line 3, column 3 (splength)"),
            std::string::npos)
      << Logged();
}

TEST_F(SwitcherRuns, AFailedImportOrWriteLeavesTheProjectAsItWas) {
  const fs::path project = WriteProject("net.hxx", {L"本線"});
  const std::string before = dw::test::ReadWholeFile(project);
  const fs::path csv = ExportWebs(project);

  {
    SCOPED_TRACE("the importer fails: a kind's file is missing");
    CDataWizSheet sheet = CsvImportSheet(project, csv);
    sheet.kindFlags[kKindLateral] = 1;
    sheet.kindFiles[kKindLateral] = dw::TextFromPath(folder / "missing.csv");
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    EXPECT_FALSE(run.RunImport(sheet, store));
    EXPECT_EQ(dw::test::ReadWholeFile(project), before);
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".bak");
  }
  {
    SCOPED_TRACE("the write fails midway");
    store.Initialize();
    CDataWizSheet sheet = CsvImportSheet(project, csv);
    CFailingWriteRun run(&log, false, L"", SwitcherOptions{});
    run.clock = [] { return ClockTime{1, 2, 3}; };
    ui.shownMessages.clear();
    EXPECT_FALSE(run.RunImport(sheet, store));
    EXPECT_EQ(dw::test::ReadWholeFile(project), before);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Error);
    EXPECT_FALSE(ui.shownMessages[0].text.empty());
    // The backup made before stays.
    EXPECT_EQ(dw::test::ReadWholeFile(folder / "net010203.bak"), before);
    // The importer's success is not logged for a run that could not be saved: its last line
    // says what became of it.
    {
      CDwintakeResourceOverride guard;
      const std::wstring done = dw::intake::LoadIntakeString(dw::intake::IDS_IMPORT_DONE);
      EXPECT_EQ(std::count(log.shownTexts.begin(), log.shownTexts.end(), done), 0) << Logged();
    }
    ASSERT_FALSE(log.shownTexts.empty());
    EXPECT_EQ(log.shownTexts.back(), FormatSwitcherString(IDS_IMPORT_NOT_SAVED, dw::TextFromPath(project))) << Logged();
  }
  // A project marked read-only, and (where permissions bind the user) a read-only folder.
  for (bool lockFolder : {false, true}) {
    if (lockFolder && ::geteuid() == 0) continue;
    SCOPED_TRACE(lockFolder ? "the folder is read-only" : "the project is read-only");
    store.Initialize();
    CDataWizSheet sheet = CsvImportSheet(project, csv);
    const fs::path locked = folder / (lockFolder ? "locked_folder" : "locked_file");
    fs::create_directories(locked);
    fs::copy_file(project, locked / "net.hxx");
    sheet.hxfPath = dw::TextFromPath(locked / "net.hxx");
    const fs::path target = lockFolder ? locked : locked / "net.hxx";
    const fs::perms kept = fs::status(target).permissions();
    fs::permissions(target, lockFolder ? fs::perms::owner_read | fs::perms::owner_exec
                                       : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    ui.shownMessages.clear();
    EXPECT_FALSE(run.RunImport(sheet, store));
    fs::permissions(target, kept);
    EXPECT_EQ(dw::test::ReadWholeFile(locked / "net.hxx"), before);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    EXPECT_NE(ui.shownMessages[0].text.find(L"net.hxx"), std::wstring::npos);
    // The log, where the importer has already reported its success, ends on the failure.
    ASSERT_FALSE(log.shownTexts.empty());
    EXPECT_EQ(log.shownTexts.back().rfind(L"***", 0), 0u) << Logged();
    EXPECT_NE(log.shownTexts.back().find(L"net.hxx"), std::wstring::npos) << Logged();
  }
}

TEST_F(SwitcherRuns, TheImporterIsSetUpAsTheKindTableSays) {
  CDataWizSheet sheet;
  sheet.mode = kModeCsvImport;
  sheet.kindFlags[kKindWeb] = sheet.kindFlags[kKindAreaOutq] = sheet.kindFlags[kKindSpdxfin] = 1;
  sheet.deleteFlags[kKindSpdxfin - 1] = 1;
  sheet.deleteFlags[kKindLateral - 1] = 1;  // a kind not chosen: nothing
  sheet.webUpdateOnly = 0;
  for (int32_t k = 0; k < kKindCount; ++k) sheet.kindFiles[k] = L"kind" + std::to_wstring(k) + L".csv";
  sheet.batchFile = L"all.csv";
  SwitcherOptions options;
  options.importAreaNum = 7;
  for (int32_t csvMode : {0, 1}) {
    sheet.csvMode = csvMode;
    CTestImport importer;
    ConfigureCsvImport(importer, sheet, options);
    EXPECT_EQ(importer.AreaNum(), 7);
    EXPECT_FALSE(importer.UpdateOnly());
    EXPECT_TRUE(importer.SlotOf(CCsvImport::kWeb).import);
    EXPECT_TRUE(importer.SlotOf(CCsvImport::kAreaOutq).import);
    EXPECT_FALSE(importer.SlotOf(CCsvImport::kAreaOutq).remove);
    EXPECT_TRUE(importer.SlotOf(CCsvImport::kSpdxfin).remove);
    EXPECT_FALSE(importer.SlotOf(CCsvImport::kLateral).import);
    EXPECT_FALSE(importer.SlotOf(CCsvImport::kLateral).remove);
    EXPECT_EQ(importer.SlotOf(CCsvImport::kAreaOutq).fileName, csvMode ? L"all.csv" : L"kind4.csv");
    EXPECT_EQ(importer.SlotOf(CCsvImport::kWeb).fileName, csvMode ? L"all.csv" : L"kind0.csv");
  }
}

TEST_F(SwitcherRuns, TheExporterGetsTheBatchFileAsWebFileAndEachOtherKindItsOwn) {
  CDataWizSheet sheet;
  sheet.kindFlags[kKindWeb] = sheet.kindFlags[kKindFixInq] = sheet.kindFlags[kKindLateral] = 1;
  sheet.kindFiles[kKindWeb] = L"web.csv";
  sheet.kindFiles[kKindFixInq] = L"fixinq.csv";
  sheet.batchFile = L"all.csv";
  sheet.webIds = {5, 9};
  struct Case {
    int32_t csvMode;
    int32_t retcode;
    const wchar_t* web;
    const wchar_t* lineEnd;
  };
  for (const Case& c : {Case{1, 2, L"all.csv", L"\n\n"}, Case{0, 3, L"web.csv", L"\n"}, Case{1, 1, L"all.csv", L"\n"}}) {
    SwitcherOptions options;
    options.retcode = c.retcode;
    sheet.csvMode = c.csvMode;
    CTestExport exporter;
    exporter.SetReturnCode(L"\n");  // the exporter's own default, which Retcode 3 keeps
    ConfigureExport(exporter, sheet, options);
    EXPECT_EQ(exporter.WriteMode(), c.csvMode);
    EXPECT_EQ(exporter.LineEnd(), c.lineEnd);
    EXPECT_EQ(exporter.SlotOf(CCsvExport::kWeb).fileName, c.web);
    EXPECT_EQ(exporter.SlotOf(CCsvExport::kFixInq).fileName, L"fixinq.csv");
    EXPECT_EQ(exporter.SlotOf(CCsvExport::kLateral).fileName, L"");
    EXPECT_TRUE(exporter.SlotOf(CCsvExport::kLateral).selected);
    EXPECT_FALSE(exporter.SlotOf(CCsvExport::kInters).selected);
  }
}

TEST_F(SwitcherRuns, ExportWithRetcode2EndsEachLineTwiceAndReadsAsCsv) {
  const fs::path project = WriteProject("net.hxx", {L"本線", L"支線"});
  const fs::path ini = folder / "switcher.ini";
  dw::test::WriteWholeFile(ini, "[ExportOption]\r\nRetcode=2\r\n");
  dw::platform::ini::ClearProfileCache();
  const SwitcherOptions options = ReadSwitcherOptions(dw::TextFromPath(ini));
  EXPECT_EQ(options.retcode, 2);
  EXPECT_EQ(options.exportAreaNum, 10);
  EXPECT_EQ(options.nagasaki, 0);

  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
  CDataWizSheet sheet;
  sheet.hxfPath = dw::TextFromPath(project);
  sheet.kindFlags[kKindWeb] = 1;
  sheet.kindFiles[kKindWeb] = dw::TextFromPath(folder / "web.csv");
  sheet.webIds = {store.GetWebIdFormName(L"支線")};
  CSwitcherRun run(&log, false, L"", options);
  run.RunExport(sheet, store);
  const std::string csv = dw::test::ReadWholeFile(folder / "web.csv");
  ASSERT_FALSE(csv.empty());
  EXPECT_NE(csv.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(csv.find("\n", csv.find("\r\n\r\n") + 4) != std::string::npos, true);
  std::string out;
  EXPECT_EQ(RunCommand("iconv -f CP932 -t UTF-8 " + Quoted(folder / "web.csv") +
                           " | python3 -c \"import csv,sys; rows=[r for r in csv.reader(sys.stdin) if r]; "
                           "print(len(rows)); assert any('支線' in f for r in rows for f in r)\"",
                       out),
            0)
      << out;
  // A missing option file gives every default.
  const SwitcherOptions defaults = ReadSwitcherOptions(dw::TextFromPath(folder / "none.ini"));
  EXPECT_EQ(defaults.retcode, 1);
  EXPECT_EQ(defaults.importAreaNum, 10);
  EXPECT_EQ(defaults.exportAreaNum, 10);
  EXPECT_TRUE(defaults.nagaBase.empty());
}

// Write data on a full disk: the log names the CSV and the system's reason, and the earlier
// export stays whole at its name; nothing is left beside it.
TEST_F(SwitcherRuns, WriteDataOnAFullDiskNamesTheReasonAndKeepsTheEarlierCsv) {
  const fs::path project = WriteProject("net.hxx", {L"本線", L"支線"});
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
  const fs::path disk = folder / "disk";
  fs::create_directories(disk);
  std::string earlier;
  for (int row = 0; row < 400; ++row) earlier += "1,earlier export row " + std::to_string(row) + "\r\n";
  const std::optional<std::string> said = dw::test::OnFullDisk(
      disk,
      [&](const fs::path& full) {
        CDataWizSheet sheet;
        sheet.hxfPath = dw::TextFromPath(project);
        sheet.kindFlags[kKindWeb] = sheet.kindFlags[kKindFixInq] = 1;
        sheet.kindFiles[kKindWeb] = dw::TextFromPath(full / "web.csv");
        sheet.kindFiles[kKindFixInq] = dw::TextFromPath(full / "fix.csv");
        store.GetWebIdList(sheet.webIds);
        CSwitcherRun run(&log, false, L"", SwitcherOptions{});
        run.RunExport(sheet, store);
        std::string lines = Logged();
        lines += dw::test::ReadWholeFile(full / "web.csv") == earlier ? "web.csv whole\n" : "web.csv changed\n";
        for (const auto& entry : fs::directory_iterator(full)) lines += "left: " + entry.path().filename().string() + "\n";
        return lines;
      },
      [&](const fs::path& empty) { dw::test::WriteWholeFile(empty / "web.csv", earlier); });
  if (!said) GTEST_SKIP() << "no mount namespace here";
  EXPECT_NE(said->find("No space left on device (" + (disk / "web.csv").string() + ")"), std::string::npos) << *said;
  EXPECT_NE(said->find("Export aborted"), std::string::npos) << *said;
  EXPECT_NE(said->find("web.csv whole\n"), std::string::npos) << *said;
  EXPECT_EQ(said->find(".work\n"), std::string::npos) << "no work folder left: " << *said;
  EXPECT_EQ(said->find("left: fix.csv"), std::string::npos) << "the kind after the failure is not begun: " << *said;
}

// Whatever stands at a CSV's name (a link to a file elsewhere, a dangling link, a FIFO) is
// replaced by the written file, the file elsewhere untouched, nothing made where a link points;
// a folder there is refused with its name in the log and stays.
TEST_F(SwitcherRuns, WriteDataReplacesWhatStandsAtTheCsvsNameAndNeverWritesThroughIt) {
  const fs::path project = WriteProject("net.hxx", {L"本線"});
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path decoy = elsewhere / "mine.csv";
  dw::test::WriteWholeFile(decoy, "the person's own list\r\n");
  struct Case {
    const char* kind;
    std::function<void(const fs::path&)> plant;
    bool written;
  } const cases[] = {
      {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(decoy, at); }, true},
      {"a dangling link", [&](const fs::path& at) { fs::create_symlink(elsewhere / "none.csv", at); }, true},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, true},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const fs::path out = folder / "out";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path csv = out / "web.csv";
    c.plant(csv);
    log.shownTexts.clear();
    CDataWizSheet sheet;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.kindFlags[kKindWeb] = 1;
    sheet.kindFiles[kKindWeb] = dw::TextFromPath(csv);
    store.GetWebIdList(sheet.webIds);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.RunExport(sheet, store);
    EXPECT_EQ(dw::test::ReadWholeFile(decoy), "the person's own list\r\n");
    EXPECT_FALSE(fs::exists(elsewhere / "none.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1) << Logged();
    if (c.written) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(csv))) << Logged();
      EXPECT_NE(dw::test::ReadWholeFile(csv).find(dw::platform::text::ToCp932(L"本線")), std::string::npos);
    } else {
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(csv)));
      EXPECT_NE(Logged().find(csv.string()), std::string::npos) << Logged();
      EXPECT_NE(Logged().find("Export aborted"), std::string::npos) << Logged();
    }
  }
}

// Write data killed at each of its file calls: the CSV is the earlier one or the new one, whole,
// and what the run left hidden beside it is gone after the next start or the next run's Write data.
TEST_F(SwitcherRuns, WriteDataKilledAtEachFileCallLeavesNothingHiddenAfterTheNextStartOrWrite) {
  const fs::path project = WriteProject("net.hxx", {L"本線", L"支線"});
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(project), message, false));
  const fs::path out = folder / "out";
  fs::create_directories(out);
  const fs::path csv = out / "web.csv";
  const auto writeData = [&](const fs::path& to) {
    CDataWizSheet sheet;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.kindFlags[kKindWeb] = 1;
    sheet.kindFiles[kKindWeb] = dw::TextFromPath(to);
    store.GetWebIdList(sheet.webIds);
    CSwitcherRun run(&log, false, L"", SwitcherOptions{});
    run.RunExport(sheet, store);
  };
  writeData(folder / "whole.csv");
  const std::string whole = dw::test::ReadWholeFile(folder / "whole.csv");
  ASSERT_NE(whole.find(dw::platform::text::ToCp932(L"本線")), std::string::npos) << Logged();
  const auto hidden = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
      if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
  };
  dw::test::WriteWholeFile(csv, "the earlier list\r\n");
  // The runs' notes of where they wrote, this test's own: no other test's start sweeps them.
  fs::create_directories(folder / "home" / "hidden-notes");  // made before the count, as every run finds it
  fs::permissions(folder / "home" / "hidden-notes", fs::perms::owner_all);
  const dw::test::ScopedEnv notes("DW_CONFIG_HOME", (folder / "home").string());
  int leftSome = 0;
  const int calls = dw::test::KillAtEachFileCall(
      [&] { writeData(csv); },
      [&](int call, const dw::test::TracedRun& run) {
        const std::string at = "call " + std::to_string(call);
        ASSERT_TRUE(run.killed) << at;
        const std::string now = dw::test::ReadWholeFile(csv);
        EXPECT_TRUE(now == "the earlier list\r\n" || now == whole) << at;
        if (!hidden().empty()) ++leftSome;
        if (call % 2 == 1) {
          dw::platform::files::SweepFoldersOfEndedRuns();
        } else {
          // The next run's write of the same file (a writer lists a folder once a run, and
          // sweeps only what was left for the files it writes).
          const pid_t next = ::fork();
          if (next == 0) {
            writeData(csv);
            ::_exit(0);
          }
          ::waitpid(next, nullptr, 0);
        }
        EXPECT_EQ(hidden(), std::vector<std::string>{}) << at;
        dw::test::WriteWholeFile(csv, "the earlier list\r\n");
      });
  if (calls == 0) GTEST_SKIP() << "no tracing of a child here";
  std::printf("Write data: %d file calls, %d kills left hidden entries\n", calls, leftSome);
  EXPECT_GT(leftSome, 0) << "the kills reached the moments the staged CSV stands beside it";
}

TEST_F(SwitcherRuns, TheSavedLogIsCodePage932WithCrLfLines) {
  const fs::path file = folder / "run.log";
  std::wstring message;
  ASSERT_TRUE(WriteLogFile(file, {L"インポートを開始します。", L"", L"done"}, message));
  const std::string bytes = dw::test::ReadWholeFile(file);
  EXPECT_EQ(bytes, dw::platform::text::ToCp932(L"インポートを開始します。") + "\r\n\r\ndone\r\n");
  std::string out;
  EXPECT_EQ(RunCommand("iconv -f CP932 -t UTF-8 " + Quoted(file), out), 0) << out;
  EXPECT_EQ(out, "インポートを開始します。\r\n\r\ndone\r\n");
  // A folder that does not exist: refused with a reason.
  EXPECT_FALSE(WriteLogFile(folder / "no" / "run.log", {L"x"}, message));
  EXPECT_FALSE(message.empty());
}

}  // namespace

namespace {

// Every span's area sets of every web as "web/route-span: set=area" lines, in store order.
std::vector<std::string> AreaLines(CObjectManager& s) {
  std::vector<std::string> lines;
  dw::IdList webs;
  s.GetWebIdList(webs);
  for (int32_t web : webs) {
    dw::RecordPtrList<CSpan> spans;
    s.GetSpanObjectListFromWeb(web, spans);
    for (CSpan* span : spans) {
      dw::IdList sets;
      s.GetAreaSetIdList(static_cast<int32_t>(dw::ObjectIdOf(*span)), sets);
      for (int32_t id : sets) {
        const CAreaSet* set = s.GetAreaSetObjectOriginal(id);
        lines.push_back(dw::platform::text::ToUtf8(s.GetWebObjectOriginal(web)->GetSubAttribute(L"webname")) + "/" +
                        dw::platform::text::ToUtf8(span->GetSubAttribute(L"spno")) + ": " +
                        dw::platform::text::ToUtf8(set->GetSubAttribute(L"asratiosetnum")) + "=" +
                        std::to_string(set->GetSubAttributeDouble(L"asarea", -1.0)));
      }
    }
  }
  return lines;
}

}  // namespace

// The program's own web export read back into the same project ("Web data update only", the
// wizard's default): a web that holds areas by span keeps every span's area; in a web that holds
// them by route, a later span of a route keeps one emptied area set of coefficient set 1.
TEST_F(SwitcherRuns, AWebExportReadBackKeepsTheAreasTheWebsDistributionAllows) {
  CObjectManager source;
  dw::switcher::test::BuildProject(source, {L"本線", L"支線"});
  source.GetWebObjectOriginal(source.GetWebIdFormName(L"支線"))->WriteSubAttribute(L"wbareasetflg", L"0");
  const fs::path project = folder / "net.hxx";
  std::wstring message;
  ASSERT_TRUE(dw::SavePipeDataFile(source, dw::TextFromPath(project), 16, message));
  CObjectManager original;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(original, dw::TextFromPath(project), message, false));
  std::vector<std::string> expected = AreaLines(original);
  ASSERT_EQ(expected.size(), 4u);
  const auto later = std::find(expected.begin(), expected.end(), "支線/2: 1=0.125000");
  ASSERT_NE(later, expected.end());
  *later = "支線/2: 1=0.000000";
  const fs::path csv = ExportWebs(project);
  CDataWizSheet sheet = CsvImportSheet(project, csv);
  ASSERT_EQ(sheet.webUpdateOnly, 1);
  CSwitcherRun run(&log, false, L"", SwitcherOptions{});
  run.clock = [] { return ClockTime{10, 0, 0}; };
  ASSERT_TRUE(run.RunImport(sheet, store)) << Logged();
  CObjectManager again;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(again, dw::TextFromPath(project), message, false));
  EXPECT_EQ(AreaLines(again), expected) << Logged();
}
