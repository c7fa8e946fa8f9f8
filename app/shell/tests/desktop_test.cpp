// The desktop entry and MIME package the program writes for itself: what they hold, that the
// desktop's own validators accept them, and that a start writes only what changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/shell/model/desktop_integration.h"
#include "base/files/path_text.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

using namespace dw::shell;
namespace fs = std::filesystem;

namespace {

// A command's exit status and what it printed.
int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MakeProgram(const fs::path& path) {
  dw::test::WriteWholeFile(path, "#!/bin/sh\n");
  fs::permissions(path, fs::perms::owner_all);
}

class DesktopTest : public ::testing::Test {
 protected:
  fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  fs::path data = dir / "data";
  dw::test::ScopedEnv xdgData{"XDG_DATA_HOME", data.string()};
  DesktopEntryInputs in;

  void SetUp() override {
    fs::create_directories(dir / "bin");
    MakeProgram(dir / "bin" / "DrainWright");
    in.exePath = dw::TextFromPath(dir / "bin" / "DrainWright");
    in.appFolder = dw::TextFromPath(dir / "bin");
    in.supportFolder = dw::TextFromPath(dir / "My Support $HOME \"x\"");
  }
  fs::path EntryPath() const { return data / "applications" / kDesktopEntryFileName; }
  fs::path PackagePath() const { return data / "mime" / "packages" / kMimePackageFileName; }
};

TEST(DesktopExec, ArgumentsAreQuotedAndEscapedForTheEntry) {
  struct Case {
    std::wstring argument;
    std::string exec;
  };
  const Case cases[] = {
      {L"/opt/dw/DrainWright", "/opt/dw/DrainWright"},
      {L"-classic", "-classic"},
      {L"", "\"\""},
      {L"/home/a b/Support", "\"/home/a b/Support\""},
      {L"/x/$HOME/`id`", "\"/x/\\$HOME/\\`id\\`\""},
      {L"/x/\"q\"", "\"/x/\\\"q\\\"\""},
      {L"/x/50%", "/x/50%%"},
      {L"/x/a\\b", "\"/x/a\\\\b\""},
      {L"/x/a;rm -rf", "\"/x/a;rm -rf\""},
      {L"/データ/サポート", "/\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF/\xE3\x82\xB5\xE3\x83\x9D\xE3\x83\xBC\xE3\x83\x88"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopExecArgument(c.argument), c.exec);
  // The whole line is then a desktop-entry string: backslashes doubled, no raw line break.
  EXPECT_EQ(DesktopExecLine({L"xdg-open", L"/x/a\\b"}), "xdg-open \"/x/a\\\\\\\\b\"");
  EXPECT_EQ(DesktopExecLine({L"xdg-open", L"/x/a\nb"}), "xdg-open \"/x/a\\nb\"");
  EXPECT_EQ(DesktopExecLine({L"/opt/DrainWright"}, "%f"), "/opt/DrainWright %f");
}

TEST_F(DesktopTest, TheActionsAreTheSiblingsFoundAndTheTwoTasks) {
  std::vector<DesktopAction> actions = DesktopActions(in);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].id, "launch-classic");
  EXPECT_EQ(actions[0].argv, (std::vector<std::wstring>{in.exePath, L"-classic"}));
  EXPECT_EQ(actions[1].id, "open-support-folder");
  EXPECT_EQ(actions[1].argv, (std::vector<std::wstring>{L"xdg-open", in.supportFolder}));

  // Siblings count only as executable files beside the program, in their order.
  MakeProgram(dir / "bin" / "Ravid");
  MakeProgram(dir / "bin" / "dwshaft");
  dw::test::WriteWholeFile(dir / "bin" / "dwconduit", "not a program");
  fs::create_directories(dir / "bin" / "dwlayouter");
  actions = DesktopActions(in);
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[0].id, "launch-dwshaft");
  EXPECT_EQ(actions[0].argv, (std::vector<std::wstring>{dw::TextFromPath(dir / "bin" / "dwshaft")}));
  EXPECT_EQ(actions[1].id, "launch-ravid");
  EXPECT_EQ(actions[2].id, "launch-classic");
}

TEST_F(DesktopTest, TheValidatorsAcceptWhatIsWrittenInEitherMode) {
  MakeProgram(dir / "bin" / "dwconduit");
  for (bool master : {true, false}) {
    SCOPED_TRACE(master ? "master" : "slave");
    in.masterMode = master;
    const DesktopIntegrationResult r = UpdateDesktopIntegration(in, nullptr);
    EXPECT_EQ(r.entry, FileUpdate::Written);
    EXPECT_EQ(r.mimePackage, FileUpdate::Written);
    std::string out;
    EXPECT_EQ(RunCommand("desktop-file-validate '" + EntryPath().string() + "'", out), 0) << out;
    EXPECT_EQ(out, "") << dw::test::ReadWholeFile(EntryPath());
    EXPECT_EQ(RunCommand("xmllint --noout '" + PackagePath().string() + "'", out), 0) << out;

    const std::string entry = dw::test::ReadWholeFile(EntryPath());
    const std::string package = dw::test::ReadWholeFile(PackagePath());
    EXPECT_NE(entry.find("Exec=" + DesktopExecLine({in.exePath}, "%f") + "\n"), std::string::npos);
    EXPECT_NE(entry.find("Name=Launch in classic mode\n"), std::string::npos);
    EXPECT_NE(entry.find("Name=Launch Pipe Section DB Editor\n"), std::string::npos);
    EXPECT_NE(entry.find("Name=Open Support Folder\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=xdg-open " + DesktopExecLine({in.supportFolder}) + "\n"), std::string::npos);
    if (master) {
      EXPECT_NE(package.find("<glob pattern=\"*.hxf\"/>"), std::string::npos);
      EXPECT_NE(package.find("<glob pattern=\"*.hxx\"/>"), std::string::npos);
      EXPECT_EQ(package.find("phxf"), std::string::npos);
    } else {
      EXPECT_NE(package.find("<glob pattern=\"*.phxf\"/>"), std::string::npos);
      EXPECT_EQ(package.find("*.hxf"), std::string::npos);
    }
    EXPECT_NE(entry.find("MimeType=" + ProjectMimeTypes(master)[0] + ";"), std::string::npos);
  }
}

TEST_F(DesktopTest, OnlyAChangeIsWrittenAndOnlyAChangedPackageRebuildsTheDatabase) {
  // Only the MIME database's runs are counted here (the entry's folder's cache has its own test).
  int runs = 0;
  std::vector<std::wstring> ran;
  auto runner = [&](const std::vector<std::wstring>& argv) {
    if (argv.front() != L"update-mime-database") return true;
    ++runs;
    ran = argv;
    return true;
  };
  DesktopIntegrationResult r = UpdateDesktopIntegration(in, runner);
  ASSERT_EQ(r.entry, FileUpdate::Written);
  ASSERT_EQ(r.mimePackage, FileUpdate::Written);
  EXPECT_TRUE(r.mimeDatabaseRun);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"update-mime-database", dw::TextFromPath(data / "mime")}));

  // The same start again: nothing written (the file keeps its identity), nothing run.
  struct stat before {};
  ASSERT_EQ(::stat(EntryPath().c_str(), &before), 0);
  r = UpdateDesktopIntegration(in, runner);
  EXPECT_EQ(r.entry, FileUpdate::Unchanged);
  EXPECT_EQ(r.mimePackage, FileUpdate::Unchanged);
  EXPECT_EQ(runs, 1);
  struct stat after {};
  ASSERT_EQ(::stat(EntryPath().c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);

  // Another support folder changes the entry alone; the package and database stay.
  in.supportFolder = L"/elsewhere";
  r = UpdateDesktopIntegration(in, runner);
  EXPECT_EQ(r.entry, FileUpdate::Written);
  EXPECT_EQ(r.mimePackage, FileUpdate::Unchanged);
  EXPECT_EQ(runs, 1);
  // No temporary file is left beside them.
  for (const auto& e : fs::directory_iterator(data / "applications"))
    EXPECT_TRUE(e.path().filename() == kDesktopEntryFileName || e.path().filename() == kMimeCacheFileName) << e.path();

  // The real rebuild, when the tool is installed, makes the database of the scratch folder.
  if (fs::exists("/usr/bin/update-mime-database")) {
    fs::remove(PackagePath());
    in.masterMode = false;
    r = UpdateDesktopIntegration(in, [](const std::vector<std::wstring>& argv) {
      std::string out;
      return RunCommand("'" + dw::PathFromText(argv[0]).string() + "' '" + dw::PathFromText(argv[1]).string() + "'", out) == 0;
    });
    EXPECT_TRUE(r.mimeDatabaseRun);
    const std::string globs = dw::test::ReadWholeFile(data / "mime" / "globs2");
    EXPECT_NE(globs.find("application/x-drainwright-phxf:*.phxf"), std::string::npos) << globs;
  }
}

// The desktop's own application list (GIO, through gio): the entries it offers for a project
// file, by desktop-file id, beside an installed tree that holds the shipped entry.
TEST_F(DesktopTest, TheMenuListsTheProgramOnceBesideTheInstalledEntry) {
  if (!fs::exists("/usr/bin/gio") || !fs::exists("/usr/bin/update-desktop-database")) GTEST_SKIP() << "gio or update-desktop-database missing";
  const fs::path installed = dir / "installed";
  const fs::path shipped = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path() / "desktop" / "DrainWright.desktop";
  fs::create_directories(installed / "applications");
  fs::copy_file(shipped, installed / "applications" / "DrainWright.desktop");
  // An entry that an earlier version wrote under its own name, and the start that follows.
  fs::create_directories(data / "applications");
  dw::test::WriteWholeFile(data / "applications" / kEarlierDesktopEntryFileName, DesktopEntryText(in, DesktopActions(in)));
  const DesktopIntegrationResult r = UpdateDesktopIntegration(in, nullptr);
  ASSERT_EQ(r.entry, FileUpdate::Written);
  EXPECT_TRUE(r.earlierEntryRemoved);

  std::string out;
  const std::string env = "PATH='" + (dir / "bin").string() + "':/usr/bin:/bin XDG_DATA_HOME='" + data.string() +
                          "' XDG_DATA_DIRS='" + installed.string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() +
                          "' XDG_CONFIG_DIRS='" + (dir / "config").string() + "' ";
  // The installed tree's cache as its package makes it; the user's is the program's to make.
  ASSERT_EQ(RunCommand("update-desktop-database '" + (installed / "applications").string() + "'", out), 0) << out;
  ASSERT_EQ(RunCommand(env + "gio mime application/x-drainwright-hxx", out), 0) << out;
  const size_t registered = out.find("Registered applications:\n");
  ASSERT_NE(registered, std::string::npos) << out;
  const size_t end = out.find("Recommended applications:", registered);
  EXPECT_EQ(out.substr(registered, end - registered), "Registered applications:\n\tDrainWright.desktop\n") << out;
  // The one listed is the user's entry, with the start tasks of this installation, the
  // installed entry's icon and Japanese words kept.
  const std::string entry = dw::test::ReadWholeFile(EntryPath());
  EXPECT_NE(entry.find("open-support-folder"), std::string::npos);
  for (const char* key : {"Icon=", "GenericName[ja]=", "Comment[ja]="}) {
    const std::string line = [&] {
      const std::string text = dw::test::ReadWholeFile(shipped);
      const size_t at = text.find(std::string("\n") + key);
      return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at + 1) - at);
    }();
    ASSERT_FALSE(line.empty()) << key;
    EXPECT_NE(entry.find(line + "\n"), std::string::npos) << line;
  }
}

// The cache beside the entry: the entry first for each of the mode's types and for no other,
// the other entries' types kept; a cache that lists it so is left alone.
TEST(DesktopMimeCache, TheEntryGoesFirstForItsTypesAndTheOthersStay) {
  const std::vector<std::string> types = {"application/x-drainwright-hxf", "application/x-drainwright-hxx"};
  const std::string id = kDesktopEntryFileName;
  struct Case {
    const char* what;
    std::string old;
    std::string made;
  } const cases[] = {
      {"no cache", "",
       "[MIME Cache]\napplication/x-drainwright-hxf=DrainWright.desktop;\napplication/x-drainwright-hxx=DrainWright.desktop;\n"},
      {"another entry of the types and of its own",
       "[MIME Cache]\napplication/x-drainwright-hxx=Ravid.desktop;DrainWright.desktop;\ntext/x-notes=notes.desktop;\n",
       "[MIME Cache]\napplication/x-drainwright-hxf=DrainWright.desktop;\n"
       "application/x-drainwright-hxx=DrainWright.desktop;Ravid.desktop;\ntext/x-notes=notes.desktop;\n"},
      {"the other mode's type dropped",
       "[MIME Cache]\napplication/x-drainwright-phxf=DrainWright.desktop;\napplication/x-drainwright-hxf=DrainWright.desktop;\n"
       "application/x-drainwright-hxx=DrainWright.desktop;\n",
       "[MIME Cache]\napplication/x-drainwright-hxf=DrainWright.desktop;\napplication/x-drainwright-hxx=DrainWright.desktop;\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MimeCacheWithEntry(c.old, types, id), c.made);
    EXPECT_TRUE(MimeCacheListsEntry(c.made, types, id));
    EXPECT_EQ(MimeCacheListsEntry(c.old, types, id), c.old == c.made);
  }
}

// After the first start, the desktop's default for a project file (GLib's, through gio, and
// xdg-mime's under GNOME) is the program, with or without an installed tree holding the shipped
// entries of the program and of the viewer that opens the same types; with the desktop's cache
// tool (update-desktop-database) and without it.
TEST_F(DesktopTest, TheDesktopsDefaultForAProjectIsTheProgramAfterTheFirstStart) {
  if (!fs::exists("/usr/bin/gio") || !fs::exists("/usr/bin/xdg-mime") || !fs::exists("/usr/bin/update-desktop-database"))
    GTEST_SKIP() << "gio, xdg-mime or update-desktop-database missing";
  const fs::path source = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path().parent_path();
  std::string out;
  for (const bool withInstalled : {false, true}) {
    for (const bool withTool : {false, true}) {
      SCOPED_TRACE(std::string(withInstalled ? "an installed entry" : "no installed entry") +
                   (withTool ? ", the cache tool" : ", no cache tool"));
      const fs::path root = dir / (std::string(withInstalled ? "i" : "n") + (withTool ? "t" : "n"));
      const fs::path user = root / "data";
      dw::test::ScopedEnv home{"XDG_DATA_HOME", user.string()};
      const fs::path installed = root / "installed";
      fs::create_directories(installed / "applications");
      if (withInstalled) {
        fs::copy_file(source / "app" / "desktop" / "DrainWright.desktop", installed / "applications" / "DrainWright.desktop");
        fs::copy_file(source / "viewer" / "Ravid.desktop", installed / "applications" / "Ravid.desktop");
        ASSERT_EQ(RunCommand("update-desktop-database '" + (installed / "applications").string() + "'", out), 0) << out;
      }
      const DesktopIntegrationResult r = UpdateDesktopIntegration(
          in, withTool ? DesktopProgramRunner([](const std::vector<std::wstring>& argv) {
            std::string said;
            return RunCommand("'" + dw::PathFromText(argv[0]).string() + "' '" + dw::PathFromText(argv[1]).string() + "'",
                              said) == 0;
          })
                       : DesktopProgramRunner());
      ASSERT_EQ(r.entry, FileUpdate::Written);
      EXPECT_EQ(r.desktopDatabaseRun, withTool);
      EXPECT_EQ(r.mimeCache, withTool ? FileUpdate::Unchanged : FileUpdate::Written);
      const std::string env = "PATH='" + (dir / "bin").string() + "':/usr/bin:/bin XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME='" +
                              user.string() + "' XDG_DATA_DIRS='" + installed.string() + "' XDG_CONFIG_HOME='" +
                              (root / "config").string() + "' XDG_CONFIG_DIRS='" + (root / "config").string() + "' ";
      for (const char* type : {"application/x-drainwright-hxx", "application/x-drainwright-hxf"}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(RunCommand(env + "gio mime " + type, out), 0) << out;
        EXPECT_NE(out.find(std::string("Default application for \xe2\x80\x9c") + type + "\xe2\x80\x9d: DrainWright.desktop\n"),
                  std::string::npos)
            << out;
        ASSERT_EQ(RunCommand(env + "xdg-mime query default " + type, out), 0) << out;
        EXPECT_EQ(out, "DrainWright.desktop\n");
      }
      // A second start leaves the cache as it is and runs nothing.
      const DesktopIntegrationResult again = UpdateDesktopIntegration(in, [](const std::vector<std::wstring>&) {
        ADD_FAILURE() << "a start with nothing changed ran a tool";
        return false;
      });
      EXPECT_EQ(again.mimeCache, FileUpdate::Unchanged);
    }
  }
}

// Only an entry of the earlier name that this program wrote goes; a person's own file of that
// name, or a link, stays as it is.
TEST_F(DesktopTest, AnEarlierEntryGoesOnlyWhenItIsTheProgramsOwn) {
  const fs::path earlier = data / "applications" / kEarlierDesktopEntryFileName;
  fs::create_directories(earlier.parent_path());
  const std::string own = "[Desktop Entry]\nType=Application\nName=DrainWright\nExec=/opt/dw/DrainWright\n";
  dw::test::WriteWholeFile(earlier, own);
  DesktopIntegrationResult r = UpdateDesktopIntegration(in, nullptr);
  EXPECT_FALSE(r.earlierEntryRemoved);
  EXPECT_EQ(dw::test::ReadWholeFile(earlier), own);

  fs::remove(earlier);
  const fs::path elsewhere = dir / "elsewhere.desktop";
  dw::test::WriteWholeFile(elsewhere, DesktopEntryText(in, DesktopActions(in)));
  fs::create_symlink(elsewhere, earlier);
  r = UpdateDesktopIntegration(in, nullptr);
  EXPECT_FALSE(r.earlierEntryRemoved);
  EXPECT_TRUE(fs::is_symlink(earlier));
  EXPECT_TRUE(fs::exists(elsewhere));
}

}  // namespace
