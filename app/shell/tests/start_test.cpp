// What the program decides at start: the command line and its mode, the version text, and the
// file it opens after an abnormal end or by auto open, on a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/model/command_line.h"
#include "app/shell/model/start_file.h"
#include "base/files/path_text.h"
#include "keeper/files/file_names.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

using namespace dw::shell;

namespace {

TEST(HxCommandLine, SwitchesAndTheirMode) {
  struct Case {
    std::vector<std::wstring> args;
    bool master;
    bool classic;
    std::wstring file;
  };
  const Case cases[] = {
      {{L"-slave"}, false, false, L""},
      {{L"/slave"}, false, false, L""},
      {{L"/SLAVE"}, true, false, L"/SLAVE"},
      {{L"-Slave"}, true, false, L""},  // no switch (case-sensitive), named at start
      {{L"-classic"}, true, true, L""},
      {{L"/classic", L"/data/p.hxf"}, true, true, L"/data/p.hxf"},
      {{L"/data/p.hxf", L"-slave"}, false, false, L"/data/p.hxf"},
      {{}, true, false, L""},
  };
  for (const Case& c : cases) {
    CHxCommandLineInfo info;
    info.Parse(c.args);
    EXPECT_EQ(info.m_bMaster, c.master);
    EXPECT_EQ(info.m_bClassic, c.classic);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_nShellCommand, c.file.empty() ? dw::CCommandLineInfo::FileNew : dw::CCommandLineInfo::FileOpen);
  }
  const ModeResources slave = ResourcesOfMode(false);
  EXPECT_EQ(slave.frameResource, 103);
  EXPECT_EQ(slave.templateResource, 113);
  EXPECT_STREQ(slave.projectExtension, L"phxf");
  EXPECT_STREQ(slave.recentFileSection, L"Recent Slave File List");
  const ModeResources master = ResourcesOfMode(true);
  EXPECT_EQ(master.frameResource, 100);
  EXPECT_EQ(master.templateResource, 101);
  EXPECT_STREQ(master.recentFileSection, L"Recent File List");

  EXPECT_TRUE(IsRecentFileExtension(L"/a/b.HXF", true));
  EXPECT_TRUE(IsRecentFileExtension(L"/a/b.hxx", true));
  EXPECT_FALSE(IsRecentFileExtension(L"/a/b.phxf", true));
  EXPECT_TRUE(IsRecentFileExtension(L"/a/b.phxf", false));
  EXPECT_FALSE(IsRecentFileExtension(L"/a.hxf/b", true));
}

// A file whose name begins with "-" is opened, not taken for an unknown switch; "--" makes every
// argument after it a file; an unknown switch that names no file is kept to be named at start.
TEST(HxCommandLine, ADashNameIsAFileWhenItNamesOneAndAfterTheDoubleDash) {
  const std::filesystem::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  dw::test::WriteWholeFile(dir / "-dash.hxx", "x");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  struct Case {
    std::vector<std::wstring> args;
    bool master;
    bool classic;
    std::wstring file;
    std::vector<std::wstring> unknown;
  };
  const Case cases[] = {
      {{L"-dash.hxx"}, true, false, L"-dash.hxx", {}},
      {{L"-slave", L"-dash.hxx"}, false, false, L"-dash.hxx", {}},
      {{L"--", L"-dash.hxx"}, true, false, L"-dash.hxx", {}},
      // After "--" a switch's spelling is a file's name.
      {{L"-classic", L"--", L"-slave"}, true, true, L"-slave", {}},
      {{L"-nosuch.hxx"}, true, false, L"", {L"-nosuch.hxx"}},
      {{L"-Slave", L"p.hxx", L"-x"}, true, false, L"p.hxx", {L"-Slave", L"-x"}},
      {{L"--", L"--"}, true, false, L"--", {}},
  };
  for (const Case& c : cases) {
    CHxCommandLineInfo info;
    info.Parse(c.args);
    EXPECT_EQ(info.m_bMaster, c.master) << dw::PathFromText(c.args.front()).string();
    EXPECT_EQ(info.m_bClassic, c.classic);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_nShellCommand, c.file.empty() ? dw::CCommandLineInfo::FileNew : dw::CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_unknownOptions, c.unknown);
  }
  std::filesystem::current_path(before);
}

TEST(HxVersionText, FirstThreePartsAndTheKey) {
  EXPECT_EQ(VersionTextOfProductVersion(L"19, 0, 5, 0"), L"19.0.5");
  EXPECT_EQ(VersionTextOfProductVersion(L"1.0.0"), L"1.0.0");
  EXPECT_EQ(VersionTextOfProductVersion(L"7, , 2"), L"7.2");
  EXPECT_EQ(VersionTextOfProductVersion(L"8"), L"8");
  EXPECT_EQ(AppKeyPath(L"19.0.5"), L"Software\\KELDMARROW\\DRAIN WRIGHT\\19.0.5");
}

// --- the start file ---

class StartFileTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  CStartFileSystem files;

  std::wstring Make(const char* name, const std::string& bytes = "x") {
    dw::test::WriteWholeFile(dir / name, bytes);
    return Path(name);
  }
  std::wstring Path(const char* name) const { return dw::TextFromPath(dir / name); }
  StartFileInputs AbnormalEnd() const {
    StartFileInputs in;
    in.processingModeFound = true;
    in.autoSave = true;
    in.recoveryMode = true;
    in.autoSaveFileName = Path("x.hx$");
    return in;
  }
};

// With recovery off, a copy that an abnormal end left is named to the person and left in place;
// after a normal end, or when the copy is empty or gone, nothing is said.
TEST_F(StartFileTest, WithRecoveryOffTheKeptCopyIsNamed) {
  struct Case {
    const char* name;
    bool abnormal;
    const char* bytes;  // null: no file
    bool named;
  };
  const Case cases[] = {{"abnormal end, a copy", true, "saved", true},
                        {"normal end", false, "saved", false},
                        {"an empty reservation", true, "", false},
                        {"no file", true, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "x.hx$");
    if (c.bytes) Make("x.hx$", c.bytes);
    StartFileInputs in = AbnormalEnd();
    in.processingModeFound = c.abnormal;
    in.recoveryMode = false;
    in.autoSaveFileName.clear();
    in.previousAutoSaveFile = Path("x.hx$");
    const StartFileDecision d = DecideStartFile(in, files);
    EXPECT_EQ(d.keptCopyPath, c.named ? Path("x.hx$") : L"");
    EXPECT_EQ(d.openPath, L"");
    if (c.bytes) {
      EXPECT_TRUE(std::filesystem::exists(dir / "x.hx$"));
    }
  }
}

TEST_F(StartFileTest, TheAutoSaveFileMovesToTheFirstFreeName) {
  Make("x.hx$", "saved");
  Make("x.hxx");
  Make("x_1.hxx");
  StartFileInputs in = AbnormalEnd();
  in.autoOpen = true;
  in.currentProject = Make("current.hxf");
  const StartFileDecision d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, Path("x_2.hxx"));
  EXPECT_EQ(d.recoveredPath, Path("x_2.hxx"));
  EXPECT_EQ(d.notFoundPath, L"");
  EXPECT_EQ(dw::test::ReadWholeFile(dir / "x_2.hxx"), "saved");
  EXPECT_FALSE(std::filesystem::exists(dir / "x.hx$"));
  EXPECT_EQ(dw::test::ReadWholeFile(dir / "x.hxx"), "x");

  // Slave mode restores to the slave extension.
  Make("x.hx$", "again");
  in.masterMode = false;
  EXPECT_EQ(DecideStartFile(in, files).openPath, Path("x.phxf"));
}

// The recovered copy belongs to the project whose auto-save name it carries; Save then writes
// that project's file, and a copy of a project never saved has none.
TEST_F(StartFileTest, TheRecoveredCopyKnowsTheProjectItIsOf) {
  struct Case {
    const char* autoSave;
    const wchar_t* current;
    bool own;
  } cases[] = {
      {"/c/autosave/plan.hx$", L"/home/u/plan.hxf", true},
      {"/c/autosave/plan_3.hx$", L"/home/u/plan.hxx", true},  // a second instance's copy
      {"/c/autosave/plan_x.hx$", L"/home/u/plan.hxf", false},
      {"/c/autosave/plan_.hx$", L"/home/u/plan.hxf", false},
      {"/c/autosave/plan_1.hx$", L"/home/u/plan_1.hxf", true},
      {"/c/autosave/unnamed.hx$", L"/home/u/plan.hxf", false},
      {"/c/autosave/plans.hx$", L"/home/u/plan.hxf", false},
      {"/c/autosave/plan.hx$", L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoSave);
    EXPECT_EQ(IsAutoSaveCopyOf(dw::TextFromPath(c.autoSave), c.current), c.own);
  }

  Make("plan.hx$", "saved");
  StartFileInputs in = AbnormalEnd();
  in.autoSaveFileName = Path("plan.hx$");
  in.currentProject = L"/home/u/plan.hxf";
  StartFileDecision d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, Path("plan.hxx"));
  EXPECT_EQ(d.recoveredOwnPath, L"/home/u/plan.hxf");

  Make("unnamed.hx$", "saved");
  in.autoSaveFileName = Path("unnamed.hx$");
  d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, Path("unnamed.hxx"));
  EXPECT_EQ(d.recoveredOwnPath, L"");
}

// The copy of a project whose name is too long to carry whole is named by the name's beginning
// and a hash: recovered, it still knows its project, as does the whole-name copy an earlier
// version of the program wrote; another long project of the same beginning's copy does not.
TEST_F(StartFileTest, ALongNamesCopyIsRecoveredIntoItsProject) {
  std::string stem;
  for (int i = 0; i < 77; ++i) stem += "縦";
  const std::wstring project = L"/home/u/" + dw::platform::text::FromUtf8(stem) + L".hxx";
  const std::wstring other = L"/home/u/" + dw::platform::text::FromUtf8(stem.substr(0, 228) + "横") + L".hxx";
  const std::string title = dw::platform::text::ToUtf8(dw::AutoSaveTitleOf(project));
  ASSERT_LE(title.size(), 200u);
  EXPECT_EQ(0u, title.find(stem.substr(0, 150)));
  EXPECT_NE(title, dw::platform::text::ToUtf8(dw::AutoSaveTitleOf(other)));
  struct Case {
    std::string autoSave;
    const std::wstring& current;
    bool own;
  } cases[] = {
      {title + ".hx$", project, true},
      {title + "_2.hx$", project, true},
      {stem + ".hx$", project, true},  // the whole name: a copy of an earlier version
      {title + ".hx$", other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoSave);
    EXPECT_EQ(IsAutoSaveCopyOf(Path(c.autoSave.c_str()), c.current), c.own);
  }
  Make((title + ".hx$").c_str(), "saved");
  StartFileInputs in = AbnormalEnd();
  in.autoSaveFileName = Path((title + ".hx$").c_str());
  in.currentProject = project;
  const StartFileDecision d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, Path((title + ".hxx").c_str()));
  EXPECT_EQ(d.recoveredPath, d.openPath);
  EXPECT_EQ(d.recoveredOwnPath, project);
  EXPECT_EQ("saved", dw::test::ReadWholeFile(dir / (title + ".hxx")));
}

// A name that appears between the look and the move is never overwritten.
class RacingFiles : public CStartFileSystem {
 public:
  std::filesystem::path dir;
  bool raced = false;
  bool MoveNoReplace(const std::wstring& from, const std::wstring& to) override {
    if (!raced) {
      raced = true;
      dw::test::WriteWholeFile(dw::PathFromText(to), "theirs");
    }
    return CStartFileSystem::MoveNoReplace(from, to);
  }
};

TEST_F(StartFileTest, ANameTakenMeanwhileIsSkipped) {
  Make("x.hx$", "saved");
  RacingFiles racing;
  const StartFileDecision d = DecideStartFile(AbnormalEnd(), racing);
  EXPECT_EQ(d.openPath, Path("x_1.hxx"));
  EXPECT_EQ(dw::test::ReadWholeFile(dir / "x.hxx"), "theirs");
  EXPECT_EQ(dw::test::ReadWholeFile(dir / "x_1.hxx"), "saved");
}

TEST_F(StartFileTest, WhenNothingIsRecoveredOrRecoveryDoesNotApply) {
  StartFileInputs in = AbnormalEnd();
  in.autoOpen = true;
  in.currentProject = Make("current.hxf");
  // No auto-save file: nothing opens, not the current project either.
  StartFileDecision d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, L"");
  EXPECT_EQ(d.recoveredPath, L"");
  // An empty auto-save file was never written: the same.
  Make("x.hx$", "");
  d = DecideStartFile(in, files);
  EXPECT_EQ(d.openPath, L"");
  EXPECT_TRUE(std::filesystem::exists(dir / "x.hx$"));
  EXPECT_FALSE(std::filesystem::exists(dir / "x.hxx"));
  // Auto save off: no recovery, auto open applies.
  in.autoSave = false;
  EXPECT_EQ(DecideStartFile(in, files).openPath, in.currentProject);
  // A normal end with auto open off: no file.
  StartFileInputs normal;
  normal.currentProject = in.currentProject;
  EXPECT_EQ(DecideStartFile(normal, files).openPath, L"");
}

// The restored file is gone before it can be opened: message 2635, empty workspace.
class VanishingFiles : public CStartFileSystem {
 public:
  bool MoveNoReplace(const std::wstring& from, const std::wstring& to) override {
    const bool moved = CStartFileSystem::MoveNoReplace(from, to);
    std::filesystem::remove(dw::PathFromText(to));
    return moved;
  }
};

TEST_F(StartFileTest, ARestoredFileThatIsGoneEndsInAnEmptyWorkspace) {
  Make("x.hx$", "saved");
  VanishingFiles vanishing;
  StartFileInputs in = AbnormalEnd();
  in.currentProject = Path("missing.hxf");
  const StartFileDecision d = DecideStartFile(in, vanishing);
  EXPECT_EQ(d.openPath, L"");
  EXPECT_EQ(d.recoveredPath, Path("x.hxx"));
  EXPECT_EQ(d.notFoundPath, Path("x.hxx"));
  // With the current project still there, it opens instead.
  Make("x.hx$", "saved");
  in.currentProject = Make("current.hxf");
  EXPECT_EQ(DecideStartFile(in, vanishing).openPath, in.currentProject);
}

}  // namespace
