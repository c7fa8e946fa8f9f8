#pragma once
// A document's name swapped by someone else after the document was opened, in a folder others
// can write: a link to a private file of the person's (the decoy), a link to a named pipe, or
// another regular file renamed over the name (a second name of the decoy). Whatever program saves
// the document, the decoy stays byte for byte and nothing new appears beside it; the save stops
// (or asks) with a message naming what stands there, where a link points. A link of the person's
// own, that the document was opened through, is still saved through.
//
//   dw::test::SwapScene scene(dw::test::ScratchFolder(DW_TEST_OUT) / "one", "plan.hxx");
//   write the document at scene.name, open it, then:
//   scene.Swap(dw::test::Swap::LinkToDecoy);
//   save it; scene.ExpectDecoyUntouched(); message holds scene.Words(swap)
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

enum class Swap { LinkToDecoy, LinkToFifo, OtherFile };
inline constexpr Swap kEverySwap[] = {Swap::LinkToDecoy, Swap::LinkToFifo, Swap::OtherFile};

inline const char* SwapText(Swap swap) {
  switch (swap) {
    case Swap::LinkToDecoy: return "the name swapped for a link to a private file";
    case Swap::LinkToFifo: return "the name swapped for a link to a named pipe";
    case Swap::OtherFile: return "another regular file renamed over the name";
  }
  return "?";
}

class SwapScene {
 public:
  // A fresh `root` holding the document's folder ("shared/") and the person's private folder
  // ("private/", 0700) with the decoy in it.
  SwapScene(const std::filesystem::path& root, const std::string& fileName) {
    const std::filesystem::path base = FreshFolder(root);
    folder = base / "shared";
    privateFolder = base / "private";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(privateFolder);
    ::chmod(privateFolder.c_str(), 0700);
    name = folder / fileName;
    decoy = privateFolder / "diary.txt";
    fifo = privateFolder / "pipe";
    WriteWholeFile(decoy, decoyBytes);
    ::chmod(decoy.c_str(), 0600);
    ::mkfifo(fifo.c_str(), 0600);
    m_privateBefore = Listing(privateFolder);
  }

  // Puts the swap at the name (what stood there goes).
  void Put(Swap swap) const {
    const std::filesystem::path aside = folder / ".swap.tmp";
    std::error_code ec;
    std::filesystem::remove(aside, ec);
    switch (swap) {
      case Swap::LinkToDecoy: std::filesystem::create_symlink(decoy, aside); break;
      case Swap::LinkToFifo: std::filesystem::create_symlink(fifo, aside); break;
      case Swap::OtherFile: std::filesystem::create_hard_link(decoy, aside); break;
    }
    std::filesystem::rename(aside, name);
  }

  // The words a message about the swap holds: where the link points, or that another file
  // stands there.
  std::wstring Words(Swap swap) const {
    switch (swap) {
      case Swap::LinkToDecoy: return TextFromPath(decoy);
      case Swap::LinkToFifo: return TextFromPath(fifo);
      case Swap::OtherFile: return L"another regular file";
    }
    return {};
  }

  // The decoy byte for byte, its mode, the private folder without a new entry, the pipe a pipe.
  void ExpectDecoyUntouched() const {
    EXPECT_EQ(decoyBytes, ReadWholeFile(decoy));
    struct stat st {};
    ASSERT_EQ(0, ::stat(decoy.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ(m_privateBefore, Listing(privateFolder));
    ASSERT_EQ(0, ::lstat(fifo.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }

  // The name still holds the swap (a refused save changed nothing at it).
  void ExpectSwapStands(Swap swap) const {
    struct stat st {};
    ASSERT_EQ(0, ::lstat(name.c_str(), &st));
    if (swap == Swap::OtherFile) {
      struct stat d {};
      ASSERT_EQ(0, ::stat(decoy.c_str(), &d));
      EXPECT_EQ(d.st_ino, st.st_ino);
    } else {
      EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
  }

  // The name as a link of the person's own to `real` in the private folder (the document is
  // then opened through it).
  std::filesystem::path MakeOwnLink(const std::string& realName) {
    const std::filesystem::path real = privateFolder / realName;
    std::filesystem::rename(name, real);
    std::filesystem::create_symlink(real, name);
    m_privateBefore = Listing(privateFolder);
    return real;
  }

  static std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder;
  std::filesystem::path privateFolder;
  std::filesystem::path name;
  std::filesystem::path decoy;
  std::filesystem::path fifo;
  std::string decoyBytes = "private notes, not a project\n";

 private:
  std::vector<std::string> m_privateBefore;
};

// A program's document against every swap, where its save stops with a message: `make` writes a
// document at the name, `open` opens it, `save` saves it (expected to refuse), `said` is the last
// message the program showed. Then the person's own link: the document opened through it is
// saved through it, the link kept.
struct DocumentSteps {
  std::string fileName;
  std::function<bool(const std::filesystem::path&)> make;
  std::function<bool(const std::filesystem::path&)> open;
  std::function<bool(const std::filesystem::path&)> save;
  std::function<std::wstring()> said;
  // The program asks before it saves over another regular file put at the name (as over a file
  // another program changed), the question answered No, rather than refusing.
  bool asksOverAnotherFile = false;
};

inline void ExpectSavedOnlyToTheOpenedFile(const std::filesystem::path& root, const DocumentSteps& steps) {
  CEnglishScope english;
  for (Swap swap : kEverySwap) {
    SCOPED_TRACE(SwapText(swap));
    SwapScene scene(root / "swapped", steps.fileName);
    ASSERT_TRUE(steps.make(scene.name));
    ASSERT_TRUE(steps.open(scene.name));
    scene.Put(swap);
    const std::vector<std::string> listed = SwapScene::Listing(scene.folder);
    EXPECT_FALSE(steps.save(scene.name));
    const std::wstring said = steps.said();
    if (swap == Swap::OtherFile && steps.asksOverAnotherFile) {
      EXPECT_NE(std::wstring::npos, said.find(L"has been changed by another program since it was read"))
          << platform::text::ToUtf8(said);
    } else {
      EXPECT_NE(std::wstring::npos, said.find(scene.Words(swap))) << platform::text::ToUtf8(said);
      EXPECT_NE(std::wstring::npos, said.find(L"is no longer the file that was opened")) << platform::text::ToUtf8(said);
    }
    scene.ExpectDecoyUntouched();
    scene.ExpectSwapStands(swap);
    // Nothing made in the document's folder (a backup of the decoy, a copy).
    EXPECT_EQ(listed, SwapScene::Listing(scene.folder));
  }
  SCOPED_TRACE("the person's own link");
  SwapScene scene(root / "own-link", steps.fileName);
  ASSERT_TRUE(steps.make(scene.name));
  const std::filesystem::path real = scene.MakeOwnLink("real" + std::filesystem::path(steps.fileName).extension().string());
  ASSERT_TRUE(steps.open(scene.name));
  struct stat before {};
  ASSERT_EQ(0, ::stat(real.c_str(), &before));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(steps.save(scene.name)) << platform::text::ToUtf8(steps.said());
    struct stat st {};
    ASSERT_EQ(0, ::lstat(scene.name.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    struct stat after {};
    ASSERT_EQ(0, ::stat(real.c_str(), &after));
    EXPECT_NE(before.st_ino, after.st_ino) << "the file the link names was not saved";
    before = after;
  }
  EXPECT_EQ(scene.decoyBytes, ReadWholeFile(scene.decoy));
}

}  // namespace dw::test
