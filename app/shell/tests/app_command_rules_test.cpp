// The application commands' decisions: the drawing formats after the project information
// changed, where print setup's choice goes, the section views (an open one is only activated),
// the page choice's first page, the plotter choice as an outside INI reader sees it, the macro file's backup and the conversion import's rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/model/app_command_rules.h"
#include "app/shell/tests/outside_command.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace dw::shell;

namespace {

// Drives the command rules through fake ports. Public fields on the fakes script the answers (an
// open frame, a cancelled dialog, a changed project), the rule runs, and the calls it made are
// compared as one ordered list of strings, so a call out of place fails as surely as a missing
// one. Rules that touch files work on real files in a scratch folder, and the written INI is read
// back by a separate program. Tests that can reach a message or a question install a scripted user
// interface before the rule is called.
std::wstring Hex(uint32_t v) {
  wchar_t buf[16];
  std::swprintf(buf, 16, L"0x%X", v);
  return buf;
}

// Flattens the notifications into strings, so a single vector comparison covers the message
// number, both names and the order. CProjectInfoPort holds one too and hands it out through
// Formats().
class CFormatRecorder : public IDrawingFormatTarget {
 public:
  std::vector<std::wstring> calls;
  void CloseSectionViews() override { calls.push_back(L"close"); }
  void ClearPageDrawingFormat() override { calls.push_back(L"clear"); }
  // An empty name still leaves its separating space, so a message sent with an empty old name
  // would show up as "0x53B  c2" and not match a row by accident.
  void SendToSectionViews(uint32_t message, const std::wstring& o, const std::wstring& n) override {
    calls.push_back(Hex(message) + L" " + o + L" " + n);
  }
  void ReloadPageDrawingFormat(int32_t webId) override { calls.push_back(L"reload " + std::to_wstring(webId)); }
};

// Each row gives the four names before and after plus the layout type. A message goes out when one
// non-empty name replaces another; a name that appears where there was none sends no message and
// can cause only the reload.
TEST(DrawingFormatChanges, MessagesInTheOrderCRSVAndAnEmptiedOneClosesTheViews) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::WriteWholeFile(dir / "same.jfm", "x");
  const std::wstring same = dw::TextFromPath(dir / "same.jfm");
  // The inserted "." makes the texts differ while both lead to the file written above, so the row
  // using them fails if names are compared as plain text.
  const std::wstring sameOtherText = dw::TextFromPath(dir / "." / "same.jfm");
  struct Case {
    std::array<std::wstring, 4> before, after;  // c, r, s, v
    int32_t layoutType;
    std::vector<std::wstring> calls;
  };
  // The layout type picks the slot whose change triggers the reload: type 0 goes with s and type 1
  // with v. In the first row the reload therefore stands between the s and v messages. Type -1
  // matches neither, so a new c file alone produces no call.
  const Case cases[] = {
      // every file changed: c, r, s, v; the layout web (type 0, "drawforms") reloads its format
      {{L"c1", L"r1", L"s1", L"v1"}, {L"c2", L"r2", L"s2", L"v2"}, 0,
       {L"0x53B c1 c2", L"0x53A r1 r2", L"0x539 s1 s2", L"reload 7", L"0x53C v1 v2"}},
      // an emptied file closes the views and clears the page's format
      {{L"", L"", L"s1", L""}, {L"", L"", L"", L""}, 0, {L"close", L"clear"}},
      // the same file under another text: nothing
      {{L"", L"", same, L""}, {L"", L"", sameOtherText, L""}, 0, {}},
      // a first file: only the layout web's kind reloads
      {{L"", L"", L"", L""}, {L"c2", L"", L"", L"v2"}, 1, {L"reload 7"}},
      {{L"", L"", L"", L""}, {L"c2", L"", L"", L""}, -1, {}},
  };
  for (const Case& c : cases) {
    CFormatRecorder target;
    // 7 is the web id; it has no part in the decision and comes back in "reload 7".
    ApplyDrawingFormatChanges(c.before, c.after, 7, c.layoutType, target);
    EXPECT_EQ(target.calls, c.calls);
  }
}

// The scale starts at 0 and the tests pass other values, so a 0 afterwards shows that the view was
// passed over.
class CPrintView : public IPrintMethodTarget {
 public:
  bool byScaling = false;
  int32_t scale = 0;
  void SetPrintMethod(bool s, int32_t v) override {
    byScaling = s;
    scale = v;
  }
};

// A null pointer stands for a view that is not open. The three start null, so a test sets just the
// views it wants found.
class CPrintFrames : public IPrintSetupFrames {
 public:
  CPrintView* section = nullptr;
  CPrintView* confirmation = nullptr;
  CPrintView* web = nullptr;
  IPrintMethodTarget* SectionViewOf(int32_t command) override {
    return command == kCommandSectionView ? section : command == kCommandConfirmationView ? confirmation : nullptr;
  }
  IPrintMethodTarget* WebView() override { return web; }
};

TEST(PrintSetup, SectionViewFirstThenConfirmationThenWebView) {
  CPrintView section, confirmation, web;
  CPrintFrames onlyWeb;
  onlyWeb.web = &web;
  EXPECT_TRUE(PassPrintMethod(onlyWeb, false, 40));
  EXPECT_EQ(web.scale, 40);
  CPrintFrames all;
  all.section = &section;
  all.confirmation = &confirmation;
  all.web = &web;
  EXPECT_TRUE(PassPrintMethod(all, true, 70));
  EXPECT_EQ(section.scale, 70);
  EXPECT_EQ(confirmation.scale, 0);
  // Still 40 from the first call: the search ended at the section view, and 70 reached neither of
  // the later views.
  EXPECT_EQ(web.scale, 40);
  CPrintFrames none;
  EXPECT_FALSE(PassPrintMethod(none, true, 70));
}

// Plays the main frame for OpenSectionView. Building the page and creating the frame succeed here,
// so the outcomes that differ come from the document, the open frames, the format name and the
// project dialog.
class CSectionHost : public ISectionViewHost {
 public:
  bool document = true;
  std::vector<int32_t> openFrames;
  std::wstring format = L"/f.jfm";
  bool projectChanged = false;
  std::vector<std::wstring> calls;
  bool HasDocument() const override { return document; }
  // Logs a successful activation alone. A try that finds no open frame leaves no entry, which is
  // why the expected lists for a new view begin with the page.
  bool ActivateChildFrame(int32_t command) override {
    for (int32_t f : openFrames) {
      if (f == command) {
        calls.push_back(L"activate " + std::to_wstring(command));
        return true;
      }
    }
    return false;
  }
  // Gives the same name whatever type is asked for. An empty name is what leads to the
  // missing-format question; the tests create no file called /f.jfm, so a non-empty one is enough
  // to go on.
  std::wstring LayoutDrawFormName(int32_t) override { return format; }
  bool EditProjectInformation() override {
    calls.push_back(L"project info");
    return projectChanged;
  }
  void SetPage(bool confirmation, int32_t page) override {
    calls.push_back(std::wstring(confirmation ? L"confirmation" : L"normal") + L" page " + std::to_wstring(page));
  }
  bool CreatePageProfile(int32_t type) override {
    calls.push_back(L"build " + std::to_wstring(type));
    return true;
  }
  bool CreateViewFrame(int32_t command, bool) override {
    calls.push_back(L"frame " + std::to_wstring(command));
    return true;
  }
};

TEST(SectionViews, AnOpenViewIsActivatedNotRebuiltAndAMissingFormatAsksFirst) {
  // The question's title and content are compared with English text further down, so the language
  // has to be fixed first.
  dw::test::CEnglishScope english;
  dw::CScriptedUserInterface ui;
  // Declared after ui and so destroyed before it; the scripted interface outlives the scope that
  // refers to it.
  dw::CUserInterfaceScope scope(ui);
  {
    CSectionHost host;
    host.openFrames = {kCommandSectionView};
    EXPECT_TRUE(OpenSectionView(host, false, 1));
    EXPECT_EQ(host.calls, std::vector<std::wstring>{L"activate 32826"});
  }
  {
    CSectionHost host;
    EXPECT_TRUE(OpenSectionView(host, false, 3));
    // The order matters: the page is set first, then the profile is built for it, and the frame
    // comes last. Type 1 goes with the normal view and type 2 with the confirmation view.
    EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"normal page 3", L"build 1", L"frame 32826"}));
  }
  struct Case {
    int32_t answer;
    bool projectChanged;
    bool shown;
    std::vector<std::wstring> calls;
  };
  // The format is empty in these rows. The confirm answer switches to the confirmation view
  // although the normal one was requested. The settings answer opens the project information and
  // goes on only if the project changed; the view then opens without a second question, even
  // though this host still reports an empty name. Answer 2 is neither choice and ends the command.
  const Case cases[] = {
      {kMissingFormatConfirm, false, true, {L"confirmation page 1", L"build 2", L"frame 32845"}},
      {kMissingFormatSettings, true, true, {L"project info", L"normal page 1", L"build 1", L"frame 32826"}},
      {kMissingFormatSettings, false, false, {L"project info"}},
      {2, false, false, {}},
  };
  for (const Case& c : cases) {
    CSectionHost host;
    host.format.clear();
    host.projectChanged = c.projectChanged;
    ui.taskAnswers = {c.answer};
    // The rows share one ui, so its list is emptied to let the size check below count this row's
    // questions alone.
    ui.shownTasks.clear();
    EXPECT_EQ(OpenSectionView(host, false, 1), c.shown);
    EXPECT_EQ(host.calls, c.calls);
    ASSERT_EQ(ui.shownTasks.size(), 1u);
    EXPECT_EQ(ui.shownTasks[0].content, L"The longitudinal section format file is not specified or does not exist.");
    EXPECT_EQ(ui.shownTasks[0].title, L"Confirm Longitudinal Format File");
  }
  CSectionHost none;
  none.document = false;
  EXPECT_FALSE(OpenSectionView(none, true, 1));
  // Without a document the rule gives up before it tries a frame, a page or the project dialog.
  EXPECT_TRUE(none.calls.empty());
}

TEST(SectionViews, FormatFileAndFirstPageOfThePageChoice) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::WriteWholeFile(dir / "formats" / "a.jfm", "x");
  const std::wstring folder = dw::TextFromPath(dir / "formats");
  // A bare file name is looked up in the folder given as second argument, and the result is the
  // full path.
  EXPECT_EQ(UsableDrawFormFile(L"a.jfm", folder), dw::TextFromPath(dir / "formats" / "a.jfm"));
  EXPECT_FALSE(UsableDrawFormFile(L"b.jfm", folder));
  // The path exists but is a directory, so existence alone does not make a name usable.
  EXPECT_FALSE(UsableDrawFormFile(folder, L""));  // a folder
  EXPECT_FALSE(UsableDrawFormFile(L"", folder));

  struct Case {
    int32_t current, count, first;
  };
  // The current page is clamped to 1..count: 0 and -2 become 1, 9 of 5 becomes 5, and 3 of 5 stays
  // 3.
  for (const Case& c : {Case{0, 5, 1}, Case{-2, 5, 1}, Case{3, 5, 3}, Case{5, 5, 5}, Case{9, 5, 5}, Case{1, 1, 1}}) {
    EXPECT_EQ(InitialProfilePage(c.current, c.count), c.first) << c.current << "/" << c.count;
  }
}

TEST(PlotSettings, ActivePlotterAsAnOutsideReaderSeesItAndTheMacroFileBackup) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path ini = dir / "hxsys.ini";
  // The second section is there to show that rewriting one key leaves the rest of the file
  // readable.
  dw::test::WriteWholeFile(ini, "[Control]\r\nRegistMakers=2\r\nActivePlotter=1,1\r\n\r\n[PM1]\r\nName=A\r\n");
  std::wstring error;
  ASSERT_TRUE(WriteActivePlotter(dw::TextFromPath(ini), 2, 3, error));
  // crudini must be installed where the tests run. The trailing newline belongs to its output, not
  // to the stored value.
  EXPECT_EQ(dw::test::OutsideCommandOutputOf("crudini --get '" + ini.string() + "' Control ActivePlotter"), "2,3\n");
  EXPECT_EQ(dw::platform::ini::GetPrivateProfileString(L"PM1", L"Name", L"", dw::TextFromPath(ini)), L"A");

  error.clear();
  // The parent folder does not exist, so the write has to fail, return false and leave a text in
  // error.
  EXPECT_FALSE(WriteActivePlotter(dw::TextFromPath(dir / "missing" / "hxsys.ini"), 1, 1, error));
  EXPECT_FALSE(error.empty());

  ASSERT_TRUE(BackupSettingFile(dw::TextFromPath(ini), error));
  // The backup sits beside the original with the extension replaced: hxsys.ini gives hxsys.bak,
  // byte for byte the same.
  EXPECT_EQ(dw::test::ReadWholeFile(dir / "hxsys.bak"), dw::test::ReadWholeFile(ini));
  EXPECT_FALSE(BackupSettingFile(dw::TextFromPath(dir / "none.ini"), error));
  EXPECT_FALSE(error.empty());
}

// One object plays the document, the port that hands it out and the tree selection, so a test can
// pass it in each role. The selected item (2) differs from the root item (1).
class CRoutesDocument : public IShellDocument, public IDocumentPort, public IProjectTreeSelection {
 public:
  int32_t routes = 0;
  bool HasWebs() const override { return true; }
  int32_t GetCurrentWebId() const override { return 4; }
  int32_t GetRouteCount(int32_t) const override { return routes; }
  // The interface wants a non-const pointer from a const method, hence the cast; the test's
  // objects are not const themselves.
  IShellDocument* GetDocument() const override { return const_cast<CRoutesDocument*>(this); }
  uintptr_t GetProjectRootItem() const override { return 1; }
  uintptr_t GetSelectedTreeItem() const override { return 2; }
};

// The first call is accepted. The refusals that follow come from a false last argument, a null
// selection, a web with one route, and a port without a document.
TEST(ConversionImport, DisabledForAWebWithRoutesAndInSlaveMode) {
  CRoutesDocument doc;
  EXPECT_TRUE(CanImportConversionFile(doc, &doc, true));
  EXPECT_FALSE(CanImportConversionFile(doc, &doc, false));
  EXPECT_FALSE(CanImportConversionFile(doc, nullptr, true));
  doc.routes = 1;
  EXPECT_FALSE(CanImportConversionFile(doc, &doc, true));
  CNoDocumentPort none;
  EXPECT_FALSE(CanImportConversionFile(none, &doc, true));
}

TEST(SiblingPrograms, FormatEditorGetsAnExistingFormatTheCatalogueEditorsAnEmptyArgument) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::WriteWholeFile(dir / "a.jfm", "x");
  const std::wstring format = dw::TextFromPath(dir / "a.jfm");
  EXPECT_EQ(SiblingProgramArgv(L"/opt/dw/bin", 33357, format), (std::vector<std::wstring>{L"/opt/dw/bin/dwlayouter", format}));
  // The appended x names a file that does not exist. The argument becomes empty but is not
  // dropped, so the list keeps its two elements.
  EXPECT_EQ(SiblingProgramArgv(L"/opt/dw/bin", 33357, format + L"x"), (std::vector<std::wstring>{L"/opt/dw/bin/dwlayouter", L""}));
  // The format exists here and is still not passed on: the command number decides, not the file.
  EXPECT_EQ(SiblingProgramArgv(L"/opt/dw/bin", 33358, format), (std::vector<std::wstring>{L"/opt/dw/bin/dwconduit", L""}));
  EXPECT_EQ(SiblingProgramArgv(L"/opt/dw/bin", 33359, L""), (std::vector<std::wstring>{L"/opt/dw/bin/dwshaft", L""}));
}

}  // namespace

namespace {

// The two references carry the starting choice in and, after OK, the user's choice out. On cancel
// they stay as they came.
class CFakePlotDialog : public IPlotSettingsDialog {
 public:
  bool makersRead = true;
  bool ok = true;
  int32_t chosenMaker = 2, chosenModel = 4;
  std::wstring file;
  std::vector<int32_t> shownWith;
  bool ReadPlotterMakers(const std::wstring&) override { return makersRead; }
  bool Show(int32_t& maker, int32_t& model) override {
    // Recorded before the ok check, so a cancelled run also shows what the dialog started with.
    shownWith = {maker, model};
    if (!ok) return false;
    maker = chosenMaker;
    model = chosenModel;
    return true;
  }
  std::wstring PlotterFile() const override { return file; }
};

// Proves the order of backup and write by looking at the backup at the moment of writing.
// readBackup has to be set before a run that gets as far as WriteSettings, since calling an empty
// std::function throws.
class CFakeMacroDialog : public IMacroSettingsDialog {
 public:
  bool ok = true;
  std::string seenBackup;
  std::function<std::string()> readBackup;
  bool Show(const std::wstring&) override { return ok; }
  bool WriteSettings(const std::wstring& settingFile) override {
    seenBackup = readBackup();
    dw::test::WriteWholeFile(dw::PathFromText(settingFile), "new");
    return true;
  }
};

TEST(PlotSettings, TheDialogStartsAtTheFirstPlotterAndOnlyOkWrites) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path ini = dir / "plotters.ini";
  dw::test::WriteWholeFile(ini, "[Control]\nActivePlotter=1,1\n");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CFakePlotDialog dialog;
  dialog.file = dw::TextFromPath(ini);
  dialog.ok = false;
  // The INI name passed here is not the file that gets written; the choice goes to the one the
  // dialog returns from PlotterFile().
  EXPECT_FALSE(RunPlotSettings(dialog, L"hxsys.ini"));
  EXPECT_EQ(dialog.shownWith, (std::vector<int32_t>{1, 1}));
  dialog.ok = true;
  EXPECT_TRUE(RunPlotSettings(dialog, L"hxsys.ini"));
  EXPECT_EQ(dw::test::OutsideCommandOutputOf("crudini --get '" + ini.string() + "' Control ActivePlotter"), "2,4\n");
  dialog.makersRead = false;
  dialog.shownWith.clear();
  EXPECT_FALSE(RunPlotSettings(dialog, L"hxsys.ini"));
  // When the makers cannot be read the command ends before the dialog is shown.
  EXPECT_TRUE(dialog.shownWith.empty());
  dialog.makersRead = true;
  dialog.file = dw::TextFromPath(dir / "missing" / "plotters.ini");
  EXPECT_FALSE(RunPlotSettings(dialog, L"hxsys.ini"));
  // One message over four runs: it belongs to the failed write, while the cancel and the
  // unreadable makers stayed silent.
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Error);
  EXPECT_FALSE(ui.shownMessages[0].text.empty());
}

TEST(AutoStringMacros, TheBackupIsMadeBeforeTheFileIsWritten) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path ini = dir / "hxsys.ini";
  dw::test::WriteWholeFile(ini, "old");
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CFakeMacroDialog dialog;
  dialog.readBackup = [&] { return dw::test::ReadWholeFile(dir / "hxsys.bak"); };
  dialog.ok = false;
  EXPECT_FALSE(RunAutoStringMacros(dialog, dw::TextFromPath(ini)));
  // A cancelled dialog leaves no backup behind, so the copy is made after OK.
  EXPECT_FALSE(fs::exists(dir / "hxsys.bak"));
  dialog.ok = true;
  EXPECT_TRUE(RunAutoStringMacros(dialog, dw::TextFromPath(ini)));
  EXPECT_EQ(dialog.seenBackup, "old");
  EXPECT_EQ(dw::test::ReadWholeFile(ini), "new");
  // No file to copy: nothing is written.
  dialog.seenBackup = "unset";
  EXPECT_FALSE(RunAutoStringMacros(dialog, dw::TextFromPath(dir / "none.ini")));
  // WriteSettings would have replaced "unset", so this shows that a failed backup stops the
  // command before any writing.
  EXPECT_EQ(dialog.seenBackup, "unset");
  EXPECT_FALSE(fs::exists(dir / "none.ini"));
  EXPECT_EQ(ui.shownMessages.size(), 1u);
}

}  // namespace

namespace {

// stored is the document's project. The dialog edits the copy filled by ReadProject, and stored
// changes through WriteProject alone, so a cancelled edit leaves it as it was.
class CProjectInfoPort : public IProjectInfoPort {
 public:
  CHxProject stored;
  std::function<void(CHxProject&)> edit;
  bool ok = true;
  bool layout = true;
  std::vector<std::wstring> calls;
  CFormatRecorder formats;
  bool ReadProject(CHxProject& project) override {
    project = stored;
    return true;
  }
  bool ShowDialog(CHxProject& project) override {
    // An empty edit stands for a user who presses OK without touching a field.
    if (edit) edit(project);
    return ok;
  }
  void WriteProject(const CHxProject& project) override {
    stored = project;
    calls.push_back(L"write");
  }
  void RenameProject(const std::wstring& name) override { calls.push_back(L"rename " + name); }
  bool LayoutWeb(int32_t& webId, int32_t& disposalType) override {
    webId = 3;
    disposalType = 0;
    return layout;
  }
  IDrawingFormatTarget& Formats() override { return formats; }
  void MarkModified() override { calls.push_back(L"modified"); }
};

TEST(ProjectInformation, AnUnchangedProjectLeavesTheDocumentAndAChangedFormatReachesTheViews) {
  CProjectInfoPort port;
  port.stored.SetPrjname(L"Plan");
  port.stored.SetDrawforms(L"/f/s1.jfm");
  port.stored.SetDrawformc(L"/f/c1.jfm");
  // OK without a change, and Cancel with one: nothing.
  EXPECT_FALSE(EditProjectInformation(port));
  port.edit = [](CHxProject& p) { p.SetPrjname(L"Other"); };
  port.ok = false;
  EXPECT_FALSE(EditProjectInformation(port));
  EXPECT_TRUE(port.calls.empty());

  port.ok = true;
  port.edit = [](CHxProject& p) {
    p.SetDrawforms(L"/f/s2.jfm");
    p.SetDrawformc(L"");
  };
  EXPECT_TRUE(EditProjectInformation(port));
  EXPECT_EQ(port.calls, (std::vector<std::wstring>{L"write", L"modified"}));
  // c went from a name to empty, giving close and clear; s went from s1 to s2, giving 0x539;
  // layout type 0 then reloads web 3. r and v were empty before and after and add nothing.
  EXPECT_EQ(port.formats.calls, (std::vector<std::wstring>{L"close", L"clear", L"0x539 /f/s1.jfm /f/s2.jfm", L"reload 3"}));
  EXPECT_EQ(port.stored.GetDrawforms(), L"/f/s2.jfm");

  // The port is reused, so both lists are emptied. stored keeps the s2 name from the previous run,
  // which makes s3 a real change.
  port.calls.clear();
  port.formats.calls.clear();
  port.layout = false;
  port.edit = [](CHxProject& p) {
    p.SetPrjname(L"Plan 2");
    p.SetDrawforms(L"/f/s3.jfm");
  };
  EXPECT_TRUE(EditProjectInformation(port));
  EXPECT_EQ(port.calls, (std::vector<std::wstring>{L"write", L"rename Plan 2", L"modified"}));
  EXPECT_TRUE(port.formats.calls.empty());  // no layout: the views are not told
}

}  // namespace

namespace {

// Follows the project port's pattern: the edit works on a copy, and stored changes through
// WriteWeb alone.
class CWebInfoPort : public IWebInfoPort {
 public:
  CHxWeb stored;
  std::function<void(CHxWeb&)> edit;
  bool ok = true;
  std::vector<std::wstring> calls;
  bool ReadWeb(CHxWeb& web) override {
    web = stored;
    return true;
  }
  bool ShowDialog(CHxWeb& web) override {
    if (edit) edit(web);
    return ok;
  }
  void WriteWeb(const CHxWeb& web) override {
    stored = web;
    calls.push_back(L"write");
  }
  void RenameWeb(const std::wstring& name) override { calls.push_back(L"rename " + name); }
  void MarkModified() override { calls.push_back(L"modified"); }
};

// Unlike the project command, OK without a change still marks the document as modified, yet the
// result is false. The return value tells whether the web changed, not whether OK was pressed.
TEST(WebInformation, OkMarksTheDocumentAndOnlyAChangedWebIsWrittenOrRenamed) {
  struct Case {
    const char* name;
    std::function<void(CHxWeb&)> edit;
    bool ok;
    bool changed;
    std::vector<std::wstring> calls;
  };
  const Case cases[] = {
      {"cancel after an edit", [](CHxWeb& w) { w.SetWebname(L"East"); }, false, false, {}},
      {"OK unchanged", nullptr, true, false, {L"modified"}},
      {"OK renamed", [](CHxWeb& w) { w.SetWebname(L"East"); }, true, true, {L"write", L"rename East", L"modified"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWebInfoPort port;
    port.stored.SetWebname(L"West");
    port.edit = c.edit;
    port.ok = c.ok;
    EXPECT_EQ(EditWebInformation(port), c.changed);
    EXPECT_EQ(port.calls, c.calls);
    EXPECT_EQ(port.stored.GetWebname(), c.changed ? L"East" : L"West");
  }
}

}  // namespace
