// A process killed in the middle of a save or an auto-save: whatever the moment, the project file
// and the auto-save file each hold a whole project, the old one or the new one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

enum class Action { Save, AutoSave };

struct Moment {
  const char* name;
  Action action;
  FsStep step;  // the child stops just before this step and is killed there
};

class Crash : public ::testing::TestWithParam<Moment> {};

// The child: opens the project, runs one complete auto-save, changes the project, then saves or
// auto-saves; at the step it tells the parent and waits to be killed.
[[noreturn]] void Child(const fs::path& project, int toParent, const Moment& moment) {
  CRecordingSettings settings;
  CRecordingWindow window;
  CHxDoc doc(settings, &window);
  if (!doc.Files().OnOpenDocument(TextFromPath(project))) ::_exit(2);
  doc.Files().AutoSave(settings.autoSaveFile);
  CAutoSaveResult result;
  if (!window.WaitPosted(result) || !result.written) ::_exit(3);
  doc.Files().OnAutoSaveOver(result);
  doc.GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"新しい名前");

  static CDocFileSystem stopping;
  stopping.m_fault = [toParent, step = moment.step](FsStep at) {
    if (at == step) {
      const char byte = 1;
      (void)!::write(toParent, &byte, 1);
      for (;;) ::pause();
    }
    return 0;
  };
  SetDocFileSystem(&stopping);
  if (moment.action == Action::Save) {
    doc.Files().SaveProjectFile(TextFromPath(project), true);
  } else {
    doc.Files().AutoSave(settings.autoSaveFile);
    window.WaitPosted(result);
  }
  ::_exit(4);  // the step never came
}

// Whether the file opens as a whole project of two webs.
bool OpensWhole(const fs::path& file) {
  CRecordingSettings settings;
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CHxDoc doc(settings, nullptr);
  if (!doc.Files().OnOpenDocument(TextFromPath(file))) return false;
  IdList webs;
  doc.GetObjectManager()->GetWebIdList(webs);
  doc.Files().OnCloseDocument();
  return webs.size() == 2;
}

TEST_P(Crash, FilesStayWhole) {
  const Moment& moment = GetParam();
  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / moment.name);
  const fs::path cache = dw::test::FreshFolder(folder.string() + ".cache");
  dw::test::ScopedEnv cacheEnv("XDG_CACHE_HOME", cache.string());
  const fs::path project = folder / "p.hxx";
  WriteFixture(project, 16, 11);
  const std::string before = ReadWholeFile(project);

  int channel[2];
  ASSERT_EQ(0, ::pipe(channel));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(channel[0]);
    Child(project, channel[1], moment);
  }
  ::close(channel[1]);
  pollfd ready{channel[0], POLLIN, 0};
  const int polled = ::poll(&ready, 1, 120000);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(channel[0]);
  ASSERT_EQ(1, polled) << "the child never reached the step; exit " << WEXITSTATUS(status);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(before, ReadWholeFile(project));
  EXPECT_TRUE(OpensWhole(project));
  EXPECT_TRUE(XmllintAccepts(project, 16));
  // The auto-save file the setting would name: the complete run before the kill.
  const fs::path autoSave = cache / "drainwright" / "autosave" / "p.hx$";
  EXPECT_TRUE(OpensWhole(autoSave));
  EXPECT_TRUE(XmllintAccepts(autoSave, 16));
  // No stray file beside the project (the save's temporary file has no name until its commit);
  // a ".bak" taken before the kill holds the old project.
  std::vector<std::string> listing = Listing(folder);
  if (listing.size() == 2 && listing[0] == "p.bak") {
    EXPECT_EQ(before, ReadWholeFile(folder / "p.bak"));
    listing.erase(listing.begin());
  }
  EXPECT_EQ((std::vector<std::string>{"p.hxx"}), listing);
  // What a killed run left in the auto-save folder goes at the next start: only the auto-save
  // file stays (a temporary file of a live process would stay too).
  RemoveStaleTemporaries(autoSave.parent_path());
  EXPECT_EQ((std::vector<std::string>{"p.hx$"}), Listing(autoSave.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Moments, Crash,
                         ::testing::Values(Moment{"SaveWriting", Action::Save, FsStep::Write},
                                           Moment{"SaveBeforeRename", Action::Save, FsStep::Commit},
                                           Moment{"AutoSaveWritingTemp", Action::AutoSave, FsStep::Write},
                                           Moment{"AutoSaveFlushing", Action::AutoSave, FsStep::Sync},
                                           Moment{"AutoSaveBeforeRename", Action::AutoSave, FsStep::Rename}),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw::doc::test
