// File and folder functions, on a scratch tree of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/files/file_functions.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "test_support/planted_names.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
using dw::test::ReadWholeFile;
using dw::test::WriteWholeFile;

namespace {

// Runs the folder, file, path, chooser and shortcut functions against real files and checks what
// is left on disk. The fixture gives each of its tests a scratch root: File plants content under
// it, and W turns a name below it into the wide text the zun_ functions take. Results are mostly
// read back through std::filesystem, so a wrong return value and a wrong tree both show. Order
// matters inside a test, because later calls meet what earlier ones left. The installed path
// chooser outlives a call, so its test has to take it out again.
class FilesTree : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test and calls this before the body. Until then m_root is
  // empty, and names given to W or File would resolve against the working directory.
  void SetUp() override { m_root = dw::test::ScratchFolder(DW_TEST_OUT); }
  std::wstring W(const fs::path& p) const { return dw::TextFromPath(p); }
  // A string literal picks this overload and lands under m_root, while an fs::path goes through
  // the one above unchanged. The name must stay relative, since operator/ drops the left side when
  // the right is absolute.
  std::wstring W(const char* relative) const { return dw::TextFromPath(m_root / relative); }
  void File(const char* relative, const std::string& content = "x") { WriteWholeFile(m_root / relative, content); }

  fs::path m_root;
};

TEST_F(FilesTree, CopyFolderCopiesTheTreeAndKeepsOrReplacesFiles) {
  File("src/a.txt", "new a");
  File("src/sub/b.txt", "new b");
  File("src/.hidden", "secret");
  // Planted before the first copy so that one name collides. With overwrite off the call still
  // returns true, so success does not mean that each source file was written.
  File("dst/a.txt", "old a");
  ASSERT_TRUE(zun_copy_folder(W("dst").c_str(), W("src").c_str(), false));
  EXPECT_EQ("old a", ReadWholeFile(m_root / "dst/a.txt"));  // kept without overwrite
  EXPECT_EQ("new b", ReadWholeFile(m_root / "dst/sub/b.txt"));
  // A name starting with a dot is left out of the copy, and the call succeeds all the same.
  EXPECT_FALSE(fs::exists(m_root / "dst/.hidden"));
  ASSERT_TRUE(zun_copy_folder(W("dst").c_str(), W("src").c_str(), true));
  EXPECT_EQ("new a", ReadWholeFile(m_root / "dst/a.txt"));

  // A missing target is made; an empty source copies nothing and succeeds.
  fs::create_directories(m_root / "empty");
  EXPECT_TRUE(zun_copy_folder(W("made").c_str(), W("empty").c_str(), false));
  EXPECT_TRUE(fs::is_directory(m_root / "made"));
  // Paths written with backslashes work as well.
  const std::wstring back = W("src");
  std::wstring backslashed = back;
  // Turns the root's own separators as well: "/tmp/t/src" becomes "\tmp\t\src". No file bears that
  // literal name, so the backslashes are read as separators.
  for (wchar_t& c : backslashed) if (c == L'/') c = L'\\';
  EXPECT_TRUE(zun_copy_folder(W("dst2").c_str(), backslashed.c_str(), false));
  EXPECT_TRUE(fs::exists(m_root / "dst2/sub/b.txt"));
}

// A copied file replaces whatever someone left at its name (a link to a file of theirs, a link
// into their folder that points nowhere, a named pipe) and a folder there fails the copy.
TEST_F(FilesTree, CopiedFilesReplaceWhatStoodAtTheirNames) {
  File("src/a.txt", "new a");
  // Shared by the two callbacks: the first stores the folder it is handed and answers a.txt inside
  // it, the second copies src into that stored folder. The first must therefore run before the
  // second for each kind, or the copy goes to an empty or an earlier path.
  fs::path folder;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"a copied file", [&](const fs::path& into) { return (folder = into) / "a.txt"; },
        [&](std::wstring&) { return zun_copy_folder(W(folder).c_str(), W("src").c_str(), true) != 0; }, false}},
      m_root / "planted");
}

TEST_F(FilesTree, CopyFolderRefusesItselfItsSubFoldersAndNonFolders) {
  File("src/a.txt");
  File("src/sub/b.txt");
  File("plain.txt");
  struct Case {
    std::wstring target;
    std::wstring source;
  };
  const Case cases[] = {
      {W("src"), W("src")},
      {W("src") + L"/./", W("src")},                     // the same folder by another spelling
      {W("src/sub/copy"), W("src")},                     // into its own sub-folder: would never end
      {W("src/sub"), W("src")},
      {W("dst"), W("missing")},
      {W("dst"), W("plain.txt")},
  };
  // Overwrite is on for each pair, so a refusal cannot come from a file that was merely kept.
  for (const Case& c : cases) {
    EXPECT_FALSE(zun_copy_folder(c.target.c_str(), c.source.c_str(), true)) << dw::platform::text::ToUtf8(c.target);
  }
  // A false result alone would not rule out a copy that began and then gave up. Copying src into
  // src/sub would leave src/sub/a.txt, so its absence shows that the check comes before the
  // writing.
  EXPECT_FALSE(fs::exists(m_root / "src/sub/copy"));
  EXPECT_FALSE(fs::exists(m_root / "src/sub/a.txt"));
  EXPECT_FALSE(zun_copy_folder(nullptr, W("src").c_str(), true));
  // A link inside the source that leads back into it is copied as a link.
  fs::create_directory_symlink(m_root / "src", m_root / "src/loop");
  // Following src/loop would lead to src/loop/loop and so on without end; copying the link itself
  // keeps the walk finite.
  EXPECT_TRUE(zun_copy_folder(W("dst").c_str(), W("src").c_str(), false));
  // is_symlink looks at the entry itself, where is_directory would follow it and also accept a
  // real folder.
  EXPECT_TRUE(fs::is_symlink(m_root / "dst/loop"));
  // A target reached through a link into the source is inside the source too.
  EXPECT_FALSE(zun_copy_folder(W("src/loop/inner").c_str(), W("src").c_str(), false));
}

TEST_F(FilesTree, LinksAreNeverFollowedOutOfTheTree) {
  File("outside/o1.txt");
  File("outside/o2.txt");
  File("outside/o3.txt");
  File("tree/f.txt");
  fs::create_directories(m_root / "tree/sub");
  File("tree/sub/g.txt");
  fs::create_directory_symlink(m_root / "outside", m_root / "tree/out");
  fs::create_symlink(m_root / "outside/o1.txt", m_root / "tree/o1.lnk");

  EXPECT_EQ(4u, zun_count_file(W("tree").c_str(), false));  // f.txt, sub, out, o1.lnk
  EXPECT_EQ(5u, zun_count_file(W("tree").c_str(), true));   // and g.txt; nothing behind "out"
  std::vector<std::wstring> subs;
  // The return value equals the length of the list. "out" leads to a folder but is a link, so it
  // is not listed.
  EXPECT_EQ(1, zun_get_subfolder(W("tree").c_str(), subs));
  EXPECT_EQ((std::vector<std::wstring>{W("tree/sub")}), subs);

  ASSERT_TRUE(zun_copy_folder(W("copy").c_str(), W("tree").c_str(), false));
  EXPECT_TRUE(fs::is_symlink(m_root / "copy/out"));
  // The copied link holds the same target text as the first one, so it still points at outside and
  // not at something within copy.
  EXPECT_EQ(m_root / "outside", fs::read_symlink(m_root / "copy/out"));
  EXPECT_TRUE(fs::is_symlink(m_root / "copy/o1.lnk"));

  ASSERT_TRUE(zun_delete_folder(W("tree").c_str()));
  EXPECT_FALSE(fs::exists(m_root / "tree"));
  EXPECT_EQ(3u, zun_count_file(W("outside").c_str(), false));  // what the links led to is untouched
  // A link given as the folder itself: the link goes, its target stays.
  EXPECT_TRUE(zun_delete_folder(W("copy/out").c_str()));
  EXPECT_TRUE(fs::exists(m_root / "outside/o3.txt"));
  // Deleting a folder that is not there counts as a failure, not as work already done.
  EXPECT_FALSE(zun_delete_folder(W("missing").c_str()));
}

TEST_F(FilesTree, CountCreateAndListFolders) {
  File("count/one.txt");
  File("count/two.txt");
  File("count/sub/a");
  File("count/sub/b");
  File("count/sub/c");
  // Folders count as entries too: one.txt, two.txt and sub make 3, and the recursive count adds a,
  // b and c for 6.
  EXPECT_EQ(3u, zun_count_file(W("count").c_str(), false));
  EXPECT_EQ(6u, zun_count_file(W("count").c_str(), true));
  // A missing folder gives 0, the same as an empty one, so callers cannot tell the two apart by
  // the count.
  EXPECT_EQ(0u, zun_count_file(W("missing").c_str(), true));

  fs::create_directories(m_root / "a");
  // Only "a" exists, so both b and c have to be made in one call, and the trailing separator must
  // not count as one more name.
  EXPECT_TRUE(zun_create_folder((W("a") + L"/b/c/").c_str()));
  EXPECT_TRUE(fs::is_directory(m_root / "a/b/c"));
  // Names the folder that the call before has just made: an existing folder is a success.
  EXPECT_TRUE(zun_create_folder((W("a") + L"\\b\\c\\").c_str()));
  File("file");
  EXPECT_FALSE(zun_create_folder((W("file") + L"/below").c_str()));

  File("list/z/x");
  File("list/A/x");
  File("list/m.txt");
  // The stale entry shows that the list is replaced, not appended to; the missing folder further
  // down empties it as well.
  std::vector<std::wstring> subs{L"stale"};
  EXPECT_EQ(2, zun_get_subfolder(W("list").c_str(), subs));
  // Comparing whole vectors needs a fixed order, which a plain directory walk does not promise. z
  // was planted before A, yet A comes first.
  EXPECT_EQ((std::vector<std::wstring>{W("list/A"), W("list/z")}), subs);
  EXPECT_EQ(0, zun_get_subfolder(W("missing").c_str(), subs));
  EXPECT_TRUE(subs.empty());
}

TEST_F(FilesTree, FileSizes) {
  File("empty", "");
  File("five", "12345");
  // A size of 0 stands for both an empty file and a failure, so the message tells them apart:
  // success leaves it as it was, a failure fills it.
  std::wstring message = L"untouched";
  EXPECT_EQ(0, zun_get_filesize(W("empty").c_str(), message));
  EXPECT_EQ(L"untouched", message);
  EXPECT_EQ(5, zun_get_filesize(W("five").c_str(), message));
  EXPECT_EQ(0, zun_get_filesize(W("missing").c_str(), message));
  EXPECT_EQ(L"No such file or directory", message);
  message.clear();
  EXPECT_EQ(0, zun_get_filesize(W("").c_str(), message));
  EXPECT_FALSE(message.empty());
  message.clear();
  fs::create_directories(m_root / "folder");
  EXPECT_EQ(0, zun_get_filesize(W("folder").c_str(), message));
  EXPECT_FALSE(message.empty());

  // Sizes beyond 32 bits (sparse files take no room).
  fs::resize_file(m_root / "five", 3ull << 30);
  // 3 << 30 is 3221225472, or 0xC0000000, which does not fit a positive int32_t. The low 32 bits
  // come back as they are, here -1073741824, so a negative result can still carry a size.
  EXPECT_EQ(static_cast<int32_t>(0xC0000000u), zun_get_filesize(W("five").c_str(), message));
  fs::resize_file(m_root / "five", 5ull << 30);
  // 5 << 30 needs more than 32 bits. Its low half would be 0x40000000, a believable 1 GiB, so -1
  // is returned instead.
  EXPECT_EQ(-1, zun_get_filesize(W("five").c_str(), message));
}

TEST_F(FilesTree, ComparingFoldersAndFiles) {
  File("Data/file.txt");
  File("b.txt");
  fs::create_directories(m_root / "a");
  // A second name for the same file on disk, whereas copy.txt has equal content but is a file of
  // its own. The id comparison separates the two.
  fs::create_hard_link(m_root / "b.txt", m_root / "hard.txt");
  File("copy.txt");

  struct Case {
    const char* what;
    bool (*compare)(const wchar_t*, const wchar_t*);
    std::wstring a;
    std::wstring b;
    bool same;
  };
  // For the folder comparison a file stands for the folder holding it, even when the file is
  // missing; the file comparison refuses missing files. A hard link differs by name but matches by
  // id, and a folder does not match by id even with itself.
  const Case cases[] = {
      {"file and its folder", zun_IsSameFolder, W("Data/file.txt"), W("Data") + L"/", true},
      {"folder and parent step", zun_IsSameFolder, W("a/../Data"), W("Data"), true},
      {"missing file in folder", zun_IsSameFolder, W("Data/none.txt"), W("Data"), true},
      {"other case is another folder", zun_IsSameFolder, W("Data"), W("DATA"), false},
      {"different folders", zun_IsSameFolder, W("a"), W("Data"), false},
      {"parent step", zun_IsSameFile, W("a/../b.txt"), W("b.txt"), true},
      {"missing", zun_IsSameFile, W("a/../none.txt"), W("none.txt"), false},
      {"hard link by name", zun_IsSameFile, W("hard.txt"), W("b.txt"), false},
      {"hard link by id", zun_IsSameFileByFileId, W("hard.txt"), W("b.txt"), true},
      {"copy by id", zun_IsSameFileByFileId, W("copy.txt"), W("b.txt"), false},
      {"folder by id", zun_IsSameFileByFileId, W("a"), W("a"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.same, c.compare(c.a.c_str(), c.b.c_str())) << c.what;

  // The steps are resolved in the text returned: "a/./../b.txt" comes back as "b.txt" under the
  // root. A missing file gives an empty text.
  EXPECT_EQ(W("b.txt"), GetLongFileName((W("a") + L"/./../b.txt").c_str()));
  EXPECT_EQ(L"", GetLongFileName(W("none.txt").c_str()));
}

TEST(FilesNames, InvalidCharactersBecomeFullWidth) {
  struct Case {
    std::wstring name;
    bool replaced;
    std::wstring result;
  };
  const Case cases[] = {
      {L"A/B:C", true, L"A／B：C"},
      {L"ABC", false, L"ABC"},
      {L"\\/:*?\"<>|", true, L"￥／：＊？”＜＞｜"},
      {L"", false, L""},
  };
  for (const Case& c : cases) {
    // Starts as junk because the result must be written even when nothing is replaced; the return
    // value only says whether a character changed.
    std::wstring result = L"junk";
    EXPECT_EQ(c.replaced, zun_CheckAndReplaceFilename(c.name, result));
    EXPECT_EQ(c.result, result);
  }
}

// Plays the user: each folder request is recorded and then answered from the front of the queue.
// An exhausted queue cancels just like an empty answer, so an unexpected extra call cannot repeat
// an earlier choice.
class FakeChooser : public dw::IPathChooser {
 public:
  std::vector<std::wstring> answers;  // an empty answer cancels
  std::vector<std::wstring> titles;
  std::vector<std::wstring> initials;
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override {
    titles.push_back(title);
    initials.push_back(initial);
    // Copied out before the erase, which would leave a reference to the front element dangling.
    const std::wstring a = answers.empty() ? L"" : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    if (a.empty()) return false;
    chosen = a;
    return true;
  }
  bool ChooseFile(const std::wstring&, const std::wstring&, const std::wstring&, bool, std::wstring&) override {
    return false;
  }
};

TEST(FilesSelectFolder, StartsAtThePreviousChoice) {
  std::wstring folder;
  EXPECT_FALSE(zun_select_folder(folder, L"no chooser installed"));
  FakeChooser chooser;
  dw::SetPathChooser(&chooser);
  chooser.answers = {L"/work/first", L"", L"/work/second"};
  folder = L"/start";
  EXPECT_TRUE(zun_select_folder(folder, std::wstring(200, L't').c_str()));
  EXPECT_EQ(L"/work/first", folder);
  // Emptied so that the next starting folder can only come from the remembered choice. The
  // cancelled call must neither fill the folder nor forget /work/first, where the third call
  // starts again.
  folder.clear();
  EXPECT_FALSE(zun_select_folder(folder, L"cancelled"));
  EXPECT_TRUE(folder.empty());
  EXPECT_TRUE(zun_select_folder(folder, L"again"));
  EXPECT_EQ(L"/work/second", folder);
  // The installed pointer refers to a local object, so it has to be withdrawn before the test
  // returns.
  dw::SetPathChooser(nullptr);
  EXPECT_EQ((std::vector<std::wstring>{L"/start", L"/work/first", L"/work/first"}), chooser.initials);
  // The title of 200 characters reaches the chooser cut to 127.
  EXPECT_EQ(127u, chooser.titles[0].size());

  // A scope installs a chooser for its life only; without one the headless chooser cancels.
  {
    dw::CPathChooserScope scope(chooser);
    EXPECT_EQ(&chooser, &dw::GetPathChooser());
  }
  std::wstring chosen = L"kept";
  EXPECT_FALSE(dw::GetPathChooser().ChooseFile(L"t", L"", L"", true, chosen));
  EXPECT_EQ(L"kept", chosen);
}

TEST_F(FilesTree, ShortcutIsALauncherWithQuotedArguments) {
  const std::wstring link = W("DrainWright.desktop");
  // Percent signs are doubled because a single one starts a field code in an Exec line. $HOME
  // needs quotes and a backslash to stay literal, and that backslash is doubled again by the
  // escaping of string values, so the file holds two.
  ASSERT_TRUE(zun_create_shortcut_icon(link.c_str(), L"/opt/drain wright/bin/DrainWright",
                                       L"--open \"my project.hxp\" 100% $HOME", L"/home/user/work", L"Sewer design",
                                       L"/opt/dw/icon.png", 0));
  const std::string text = ReadWholeFile(m_root / "DrainWright.desktop");
  EXPECT_EQ("[Desktop Entry]\n"
            "Type=Application\n"
            "Name=DrainWright\n"
            "Exec=\"/opt/drain wright/bin/DrainWright\" --open \"my project.hxp\" 100%% \"\\\\$HOME\"\n"
            "Path=/home/user/work\n"
            "Comment=Sewer design\n"
            "Icon=/opt/dw/icon.png\n",
            text);
  struct stat st {};
  ASSERT_EQ(0, ::stat((m_root / "DrainWright.desktop").c_str(), &st));
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_FALSE(zun_create_shortcut_icon(link.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, 0));
  // The parent folders do not exist and are not made for the shortcut, so writing fails.
  EXPECT_FALSE(zun_create_shortcut_icon(W("no/such/folder/x.desktop").c_str(), L"/bin/true", nullptr, nullptr, nullptr,
                                        nullptr, 0));
}

}  // namespace

namespace files_odd_names {

// Names as this system makes them: one holding a backslash names that file while it stands (a
// path written on Windows, with no such file, still reads its backslashes as separators), and
// one holding bytes that are not UTF-8 goes through its text to the same file.
TEST(FilesNames, BackslashesAndBytesThatAreNotUtf8NameTheirFiles) {
  const std::filesystem::path folder = dw::test::ScratchFolder(DW_TEST_OUT);
  const std::filesystem::path sub = folder / "plans";
  std::filesystem::create_directory(sub);
  dw::test::WriteWholeFile(sub / "north.hxx", "folder");
  const std::wstring windowsStyle = dw::TextFromPath(folder) + L"/plans\\north.hxx";
  EXPECT_EQ(sub / "north.hxx", dw::PathFromText(windowsStyle));
  // New files: in a folder the separators give, or else under the name as given.
  EXPECT_EQ(sub / "south.hxx", dw::PathFromText(dw::TextFromPath(folder) + L"/plans\\south.hxx"));
  // There is no folder "east" here, so the backslash stays part of the new file's name.
  EXPECT_EQ(folder / "east\\west.hxx", dw::PathFromText(dw::TextFromPath(folder) + L"/east\\west.hxx"));
  EXPECT_EQ(std::filesystem::path("C:/data/x.dxf"), dw::PathFromText(L"C:\\data\\x.dxf"));
  // Has to follow the checks above: it plants a file literally named plans\north.hxx, and from
  // then on that text means this file and not north.hxx inside plans. The content, "own" against
  // "folder", shows which one was reached.
  for (const std::string& name : {std::string("plans\\north.hxx"), std::string("caf\xE9.hxx"),
                                   std::string("\x90\x85\\\x8C\x76\x89\xE6.hxx")}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = folder / name;
    dw::test::WriteWholeFile(file, "own");
    // Bytes that are not valid UTF-8 must survive in the wide text in a form that PathFromText can
    // turn back exactly, or the file could no longer be opened by its text.
    const std::wstring text = dw::TextFromPath(file);
    EXPECT_EQ(file, dw::PathFromText(text));
    EXPECT_EQ(file, dw::AbsolutePathFromText(text));
    EXPECT_EQ("own", dw::test::ReadWholeFile(dw::PathFromText(text)));
    std::wstring message;
    EXPECT_EQ(3, zun_get_filesize(text.c_str(), message));
  }
}

}  // namespace files_odd_names
