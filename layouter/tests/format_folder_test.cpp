// The format folder without a window: the Open and Save As requests, the list of a folder's
// format files with the keys its tree items hold, the pane's commands, and what the properties
// pane shows for a file or for the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files/path_text.h"
#include "layouter/model/file_properties.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/format_folder.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/tests/layouter_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::layouter {
namespace {

namespace fs = std::filesystem;

// Drives the format-folder model on real files and needs no window. SetUp takes a scratch folder
// into m_dir, a test writes format files there, and CFormatFileList::Fill turns the folder into
// items, where a file item's key leads to its path through PathOf. The pane's commands and
// PropertiesPathFor work from such an item, while BuildFileProperties reads the disk from a path
// and a folder. Keys and item pointers belong to one Fill, so a test that fills again must fetch
// its items anew. TearDown gives write permission back before the next run.
class FormatFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ReadShippedDefaults();
    m_dir = dw::test::ScratchFolder(DW_TEST_OUT);
  }
  void TearDown() override {
    // A read-only file left behind must not keep the next run from emptying the folder.
    std::error_code ec;
    // Opening the iterator and changing a permission report into ec instead of throwing, so a
    // folder that cannot be opened simply gives no entries.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir, ec))
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
  }
  // The fixture format with its horizontal scale replaced.
  fs::path FormatWithScale(const std::string& name, const std::string& scale) {
    std::string bytes = dw::test::ReadWholeFile(fs::path(DW_TEST_DATA) / "sample_format.hxd");
    const std::string stored = "<dfdxacale contents = \"500\"/>";
    // The search is for these exact bytes, so the sample must hold a horizontal scale of 500
    // written in just this form.
    const size_t at = bytes.find(stored);
    EXPECT_NE(std::string::npos, at);
    // EXPECT_NE does not leave the function, and replace() with npos would throw, so the position
    // is tested again. With scale "500.9" the stored element becomes contents = "500.9".
    if (at != std::string::npos) bytes.replace(at, stored.size(), "<dfdxacale contents = \"" + scale + "\"/>");
    dw::test::WriteWholeFile(m_dir / name, bytes);
    return m_dir / name;
  }
  // Finds a row by the text of its label among the direct children only; rows of a nested group
  // need a call on that group. The pointer refers into the group passed in and is null when no row
  // matches.
  static const PropertyNode* Row(const PropertyNode& group, uint32_t label) {
    for (const PropertyNode& child : group.children)
      if (child.label == LoadLayouterString(label)) return &child;
    return nullptr;
  }
  fs::path m_dir;
};

// Names the language itself, so a comparison with an English literal does not depend on the
// language LoadLayouterString uses.
std::wstring FolderListEnglishText(uint32_t id) {
  std::wstring text;
  GetLayouterModuleHandle()->FindString(id, Language::English, text);
  return text;
}

// Keeps the list's order, so comparing one vector checks the number, the order and the texts of
// the items together.
std::vector<std::wstring> FolderListItemTexts(const CFormatFileList& list) {
  std::vector<std::wstring> texts;
  for (const CFormatFileList::Item& item : list.Items()) texts.push_back(item.text);
  return texts;
}

TEST_F(FormatFolder, ListsOnlyTheTwoFormatExtensionsExactly) {
  // Only the first two names qualify: "c.HXD" and "f.Hxdx" fail on letter case, "e.hxd2" on its
  // extra character.
  for (const char* name : {"a.hxd", "b.hxdx", "c.HXD", "d.txt", "e.hxd2", "f.Hxdx"}) dw::test::WriteWholeFile(m_dir / name, "x");
  // A directory with a matching name must stay out, since the list offers files to open.
  fs::create_directory(m_dir / "g.hxd");
  CFormatFileList list;
  const std::wstring folder = TextFromPath(m_dir);
  list.Fill(folder);
  // The inner parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ((std::vector<std::wstring>{folder, L"a.hxd", L"b.hxdx"}), FolderListItemTexts(list));
  ASSERT_EQ(3u, list.Items().size());
  const CFormatFileList::Item& root = list.Items()[0];
  EXPECT_EQ(CFormatFileList::ItemKind::Root, root.kind);
  EXPECT_TRUE(root.bold);
  // Key 0 belongs to items without a file behind them; the root and the "no files" item both carry
  // it.
  EXPECT_EQ(0u, root.key);
  EXPECT_TRUE(list.HasFolder());
  for (size_t i = 1; i < 3; ++i) {
    const CFormatFileList::Item& item = list.Items()[i];
    EXPECT_EQ(FILEVIEW_IMAGE_FILE, item.image);
    EXPECT_EQ(FILEVIEW_IMAGE_FILE_SELECTED, item.selectedImage);
    // Checked with ASSERT because the next line dereferences the result.
    ASSERT_NE(nullptr, list.PathOf(item.key));
    EXPECT_EQ(TextFromPath(m_dir / item.text), *list.PathOf(item.key));
  }
}

TEST_F(FormatFolder, EmptyAndMissingFoldersShowTheirOneItem) {
  CFormatFileList list;
  // The folder exists and is not empty, yet holds nothing with a format extension, which is a
  // different case from a missing folder.
  dw::test::WriteWholeFile(m_dir / "notes.txt", "x");
  list.Fill(TextFromPath(m_dir));
  EXPECT_EQ((std::vector<std::wstring>{TextFromPath(m_dir), LoadLayouterString(IDS_NO_FORMAT_FILES)}), FolderListItemTexts(list));
  EXPECT_EQ(CFormatFileList::ItemKind::NotFound, list.Items()[1].kind);
  EXPECT_EQ(0u, list.Items()[1].key);
  // The placeholder item adds no path, so PathCount counts files and not items.
  EXPECT_EQ(0u, list.PathCount());

  // A path that does not exist, an empty path and the path of a plain file are all treated as a
  // missing folder.
  for (const std::wstring& missing : {TextFromPath(m_dir / "gone"), std::wstring(), TextFromPath(m_dir / "notes.txt")}) {
    list.Fill(missing);
    // One item remains although the same list held two before, so Fill replaces the earlier
    // content even when the new folder is missing.
    ASSERT_EQ(1u, list.Items().size()) << missing;
    EXPECT_EQ(LoadLayouterString(IDS_FORMAT_FOLDER_MISSING), list.Items()[0].text);
    EXPECT_TRUE(list.Items()[0].bold);
    EXPECT_EQ(FILEVIEW_IMAGE_FOLDER, list.Items()[0].image);
    EXPECT_FALSE(list.HasFolder());
  }
  // The texts are the table's, in either language.
  EXPECT_EQ(L"Specified Longitudinal section format folder is not found.",
            FolderListEnglishText(IDS_FORMAT_FOLDER_MISSING));
  EXPECT_EQ(L"Longitudinal section format file can not be found.",
            FolderListEnglishText(IDS_NO_FORMAT_FILES));
}

TEST_F(FormatFolder, ReadOnlyFileShowsTheOverlay) {
  dw::test::WriteWholeFile(m_dir / "locked.hxd", "x");
  dw::test::WriteWholeFile(m_dir / "open.hxd", "x");
  // All three write bits are taken away, so the file is read-only for its group and for others as
  // well as for its owner.
  fs::permissions(m_dir / "locked.hxd", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  CFormatFileList list;
  list.Fill(TextFromPath(m_dir));
  ASSERT_EQ(3u, list.Items().size());
  // Item 0 is the folder, so the files start at 1, with "locked.hxd" ahead of "open.hxd".
  EXPECT_TRUE(list.Items()[1].readOnly);
  EXPECT_FALSE(list.Items()[2].readOnly);
}

TEST_F(FormatFolder, KeysOfAnEarlierListFindNothing) {
  dw::test::WriteWholeFile(m_dir / "a.hxd", "x");
  CFormatFileList list;
  list.Fill(TextFromPath(m_dir));
  const uint32_t key = list.Items()[1].key;
  // What the Properties command hands on is a copy, which outlives the list it came from.
  const std::optional<std::wstring> posted = PropertiesPathFor(list, &list.Items()[1]);
  // The folder has not changed, yet the second Fill hands out a new key for the same file. A key
  // kept from before then finds nothing instead of some other file.
  list.Fill(TextFromPath(m_dir));
  EXPECT_EQ(nullptr, list.PathOf(key));
  EXPECT_NE(key, list.Items()[1].key);
  // The count stays at 1, because the path from the first Fill is dropped and not added to.
  EXPECT_EQ(1u, list.PathCount());
  ASSERT_TRUE(posted.has_value());
  EXPECT_EQ(TextFromPath(m_dir / "a.hxd"), *posted);
  list.Clear();
  EXPECT_EQ(0u, list.PathCount());
  EXPECT_TRUE(list.Items().empty());
}

TEST_F(FormatFolder, FileDialogRequests) {
  const std::wstring folder = TextFromPath(m_dir);
  // The expected filter index depends on both the extension and the direction: "x.hxd" gives 2
  // either way, "x.hxdx" gives 1. "x.HXD" also selects 2, so letter case does not matter there,
  // but the default extension keeps the letters as typed. In "/a.b/x" the dot belongs to the
  // folder, so there is no extension.
  const struct {
    const wchar_t* name;
    bool open;
    int32_t index;
    const wchar_t* extension;
  } cases[] = {{L"x.hxd", false, 2, L".hxd"},  {L"x.hxdx", false, 1, L".hxdx"}, {L"x.hxd", true, 2, L".hxd"},
               {L"x.HXD", false, 2, L".HXD"},  {L"x.hxdx", true, 1, L".hxdx"},  {L"", true, 1, L""},
               {L"/a.b/x", false, 1, L""}};
  for (const auto& c : cases) {
    const FileDialogRequest request =
        PromptFileNameRequest(c.name, c.open ? uint32_t{IDS_OPEN_TITLE} : uint32_t{IDS_SAVE_AS_TITLE}, 0x10u, c.open, folder);
    EXPECT_EQ(c.index, request.filterIndex) << c.name << " " << c.open;
    EXPECT_EQ(c.extension, request.defaultExtension) << c.name;
    EXPECT_EQ(c.name, request.fileName);
    EXPECT_EQ(folder, request.initialFolder);
    // The caller's flags come back unchanged beside the settings the request decides for itself.
    EXPECT_EQ(0x10u, request.callerFlags);
    EXPECT_EQ(LoadLayouterString(c.open ? IDS_OPEN_FILTER : IDS_SAVE_AS_FILTER), request.filter);
    // Opening asks for an existing file and path; saving asks before overwriting instead, so the
    // overwrite flag is the opposite of the other three.
    EXPECT_EQ(c.open, request.fileMustExist);
    EXPECT_EQ(c.open, request.pathMustExist);
    EXPECT_EQ(c.open, request.resizable);
    EXPECT_EQ(!c.open, request.overwritePrompt);
    EXPECT_TRUE(request.hideReadOnly);
  }
  // A title id that is neither Open nor Save As is refused with an exception, so no request with a
  // guessed filter comes back.
  EXPECT_THROW(PromptFileNameRequest(L"x.hxd", 14999, 0, true, folder), std::invalid_argument);

  // Index 2 of Save As is the ".hxd" type, of Open "All Files".
  const auto save = SplitFileFilter(FolderListEnglishText(IDS_SAVE_AS_FILTER));
  ASSERT_EQ(3u, save.size());
  // Filter indexes count from 1 and this vector from 0, so index 2 of a request is save[1].
  EXPECT_EQ(L"*.hxdx", save[0].second);
  EXPECT_EQ(L"*.hxd", save[1].second);
  EXPECT_EQ(L"All Files (*.*)", save[2].first);
  const auto open = SplitFileFilter(FolderListEnglishText(IDS_OPEN_FILTER));
  ASSERT_EQ(2u, open.size());
  // Both extensions share one Open entry, separated by a semicolon, so index 1 shows either kind
  // of file.
  EXPECT_EQ(L"*.hxdx;*.hxd", open[0].second);
  EXPECT_EQ(L"*.*", open[1].second);

  // The default is added only to a name without an extension: "y.hxdx" stays as it is although the
  // default is ".hxd", and an empty default adds nothing.
  EXPECT_EQ(L"/f/y.hxd", WithDefaultExtension(L"/f/y", L".hxd"));
  EXPECT_EQ(L"/f/y.hxdx", WithDefaultExtension(L"/f/y.hxdx", L".hxd"));
  EXPECT_EQ(L"/f.d/y", WithDefaultExtension(L"/f.d/y", L""));
}

TEST_F(FormatFolder, PaneCommandsOfEachItem) {
  dw::test::WriteWholeFile(m_dir / "a b.hxd", "x");
  CFormatFileList list;
  const std::wstring folder = TextFromPath(m_dir);
  list.Fill(folder);
  // Both pointers refer to items of the list, so they may be used only until the next Fill.
  const CFormatFileList::Item* root = &list.Items()[0];
  const CFormatFileList::Item* file = &list.Items()[1];
  const std::wstring path = TextFromPath(m_dir / "a b.hxd");

  FileViewAction a = OpenActionFor(list, root);
  EXPECT_EQ(FileViewAction::Kind::OpenFolder, a.kind);
  EXPECT_EQ(folder, a.path);
  a = OpenActionFor(list, file);
  EXPECT_EQ(FileViewAction::Kind::OpenDocument, a.kind);
  EXPECT_EQ(path, a.path);
  EXPECT_EQ(FileViewAction::Kind::None, OpenActionFor(list, nullptr).kind);
  a = LocationActionFor(list, root);
  EXPECT_EQ(FileViewAction::Kind::OpenFolder, a.kind);
  EXPECT_EQ(folder, a.path);
  // For a file the location is the folder that holds it, so the root and the file give the same
  // action here.
  a = LocationActionFor(list, file);
  EXPECT_EQ(FileViewAction::Kind::OpenFolder, a.kind);
  EXPECT_EQ(folder, a.path);
  // The path is one argument, whatever it holds.
  EXPECT_EQ((std::vector<std::wstring>{L"xdg-open", L"/x/a b;rm -rf"}), FolderOpenArgv(L"/x/a b;rm -rf"));

  EXPECT_FALSE(PropertiesPathFor(list, root).has_value());
  EXPECT_FALSE(PropertiesPathFor(list, nullptr).has_value());
  EXPECT_EQ(path, PropertiesPathFor(list, file).value_or(L""));

  // With its only format file gone, the refilled list has the "no files" item at index 1, and no
  // command may act on it.
  fs::remove(m_dir / "a b.hxd");
  list.Fill(folder);
  const CFormatFileList::Item* none = &list.Items()[1];
  EXPECT_EQ(FileViewAction::Kind::None, OpenActionFor(list, none).kind);
  EXPECT_EQ(FileViewAction::Kind::None, LocationActionFor(list, none).kind);
  EXPECT_FALSE(PropertiesPathFor(list, none).has_value());

  // The root of a missing folder opens nothing but still names the folder it looked for.
  list.Fill(L"");
  EXPECT_EQ(FileViewAction::Kind::None, OpenActionFor(list, &list.Items()[0]).kind);
}

TEST_F(FormatFolder, BrowsedFolderReplacesOnlyAnotherFolder) {
  // Two names differing only in case must be two folders on disk for the comparisons below, which
  // takes a case-sensitive file system.
  fs::create_directories(m_dir / "form");
  fs::create_directories(m_dir / "Form");
  const std::wstring form = TextFromPath(m_dir / "form");
  // A trailing slash or a detour through ".." still names the same folder, so the comparison goes
  // beyond the text.
  EXPECT_FALSE(IsOtherFormatFolder(form, form + L"/"));
  EXPECT_FALSE(IsOtherFormatFolder(form, TextFromPath(m_dir / "form" / ".." / "form")));
  // Letter case names another folder on this file system.
  EXPECT_TRUE(IsOtherFormatFolder(form, TextFromPath(m_dir / "Form")));
  // A current folder that is missing or empty counts as different, so a browsed folder can replace
  // it.
  EXPECT_TRUE(IsOtherFormatFolder(TextFromPath(m_dir / "gone"), form));
  EXPECT_TRUE(IsOtherFormatFolder(L"", form));
  // The arguments are not interchangeable: an empty second path gives false although it differs
  // from the first.
  EXPECT_FALSE(IsOtherFormatFolder(form, L""));
}

TEST_F(FormatFolder, FolderPropertiesShowTheFileGroupOnly) {
  // No path, the folder's own path and an empty path all ask for the folder and must give the same
  // single group.
  for (const std::optional<std::wstring>& asked : {std::optional<std::wstring>(), std::optional(TextFromPath(m_dir)),
                                                   std::optional(std::wstring())}) {
    const std::vector<PropertyNode> groups = BuildFileProperties(asked, TextFromPath(m_dir));
    ASSERT_EQ(1u, groups.size());
    EXPECT_TRUE(groups[0].group);
    EXPECT_EQ(FormatLayouterString(IDS_PROPERTY_GROUP_OF, LoadLayouterString(IDS_PROPERTY_FOLDER)), groups[0].label);
    EXPECT_EQ(nullptr, Row(groups[0], IDS_PROPERTY_FULL_PATH));
    EXPECT_EQ(nullptr, Row(groups[0], IDS_PROPERTY_ATTRIBUTES));
    ASSERT_NE(nullptr, Row(groups[0], IDS_PROPERTY_MODIFIED));
    EXPECT_FALSE(Row(groups[0], IDS_PROPERTY_MODIFIED)->value.empty());
    EXPECT_EQ(L"0 BYTE", Row(groups[0], IDS_PROPERTY_SIZE)->value);
  }
  // A folder that cannot be found gives no groups at all, not a group with empty values.
  EXPECT_TRUE(BuildFileProperties(std::nullopt, TextFromPath(m_dir / "gone")).empty());
  EXPECT_TRUE(BuildFileProperties(std::nullopt, L"").empty());
}

TEST_F(FormatFolder, FilePropertiesWithTheFormatsSettings) {
  // The fraction is there to show how the scale is cut: 500.9 appears below as "1 / 500", not "1 /
  // 501".
  const fs::path file = FormatWithScale("scaled.hxd", "500.9");
  const std::vector<PropertyNode> groups = BuildFileProperties(TextFromPath(file), TextFromPath(m_dir));
  ASSERT_EQ(2u, groups.size());
  EXPECT_EQ(FormatLayouterString(IDS_PROPERTY_GROUP_OF, L"scaled.hxd"), groups[0].label);
  std::vector<std::wstring> labels;
  for (const PropertyNode& row : groups[0].children) labels.push_back(row.label);
  // The comparison is exact, so it also shows that a writable file has no attributes row.
  EXPECT_EQ((std::vector<std::wstring>{LoadLayouterString(IDS_PROPERTY_FULL_PATH), LoadLayouterString(IDS_PROPERTY_CREATED),
                                       LoadLayouterString(IDS_PROPERTY_MODIFIED), LoadLayouterString(IDS_PROPERTY_ACCESSED),
                                       LoadLayouterString(IDS_PROPERTY_SIZE)}),
            labels);
  EXPECT_EQ(TextFromPath(file), Row(groups[0], IDS_PROPERTY_FULL_PATH)->value);
  EXPECT_EQ(std::to_wstring(fs::file_size(file)) + L" BYTE", Row(groups[0], IDS_PROPERTY_SIZE)->value);

  const PropertyNode& format = groups[1];
  EXPECT_EQ(LoadLayouterString(IDS_PROPERTY_FORMAT_GROUP), format.label);
  EXPECT_EQ(L"A3 profile", Row(format, IDS_PROPERTY_NAME)->value);
  const PropertyNode* paper = Row(format, IDS_PROPERTY_PAPER);
  ASSERT_NE(nullptr, paper);
  EXPECT_EQ(L"A3", paper->value);
  // The choice counts from 0 in the paper table, where A0 is 0 and A3 is 3.
  EXPECT_EQ(3, paper->choice);
  EXPECT_EQ(11u, paper->choices.size());
  const PropertyNode* size = Row(format, IDS_PROPERTY_PAPER_SIZE);
  ASSERT_NE(nullptr, size);
  // The paper size is a group inside the group, so width and height are looked up in it and not in
  // the format's rows.
  EXPECT_TRUE(size->group);
  EXPECT_EQ(L"420", Row(*size, IDS_PROPERTY_WIDTH)->value);
  EXPECT_EQ(L"297", Row(*size, IDS_PROPERTY_HEIGHT)->value);
  EXPECT_EQ(L"1 / 500", Row(format, IDS_PROPERTY_HSCALE)->value);
  EXPECT_EQ(L"1 / 100", Row(format, IDS_PROPERTY_VSCALE)->value);
}

TEST_F(FormatFolder, AttributesOnlyForAReadOnlyFile) {
  const fs::path locked = FormatWithScale("locked.hxd", "500");
  const fs::path open = FormatWithScale("open.hxd", "500");
  fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
  const std::vector<PropertyNode> lockedGroups = BuildFileProperties(TextFromPath(locked), TextFromPath(m_dir));
  ASSERT_EQ(2u, lockedGroups.size());
  ASSERT_NE(nullptr, Row(lockedGroups[0], IDS_PROPERTY_ATTRIBUTES));
  EXPECT_EQ(LoadLayouterString(IDS_READ_ONLY), Row(lockedGroups[0], IDS_PROPERTY_ATTRIBUTES)->value);
  // Comparing addresses shows that the attributes row is the last one of the group.
  EXPECT_EQ(&lockedGroups[0].children.back(), Row(lockedGroups[0], IDS_PROPERTY_ATTRIBUTES));
  const std::vector<PropertyNode> openGroups = BuildFileProperties(TextFromPath(open), TextFromPath(m_dir));
  ASSERT_EQ(2u, openGroups.size());
  EXPECT_EQ(nullptr, Row(openGroups[0], IDS_PROPERTY_ATTRIBUTES));
}

TEST_F(FormatFolder, DeletedOrUnreadableFiles) {
  const fs::path file = FormatWithScale("soon_gone.hxd", "500");
  fs::remove(file);
  // A file that is gone gives nothing, even though its folder still exists and could have been
  // shown instead.
  EXPECT_TRUE(BuildFileProperties(TextFromPath(file), TextFromPath(m_dir)).empty());

  // A file that holds no format still shows its file group and a fresh format's values.
  dw::test::WriteWholeFile(m_dir / "broken.hxd", "not a format");
  const std::vector<PropertyNode> groups = BuildFileProperties(TextFromPath(m_dir / "broken.hxd"), TextFromPath(m_dir));
  ASSERT_EQ(2u, groups.size());
  // "not a format" is 12 characters, written without a line end.
  EXPECT_EQ(L"12 BYTE", Row(groups[0], IDS_PROPERTY_SIZE)->value);
  EXPECT_EQ(L"", Row(groups[1], IDS_PROPERTY_NAME)->value);
}

TEST_F(FormatFolder, PaperOutsideTheTableShowsTheFirstSheet) {
  std::string bytes = dw::test::ReadWholeFile(fs::path(DW_TEST_DATA) / "sample_format.hxd");
  const std::string stored = "<dfdpapertype contents = \"3\"/>";
  const size_t at = bytes.find(stored);
  ASSERT_NE(std::string::npos, at);
  // The table has 11 sheets, numbered 0 to 10, so 11 is the first number outside it.
  bytes.replace(at, stored.size(), "<dfdpapertype contents = \"11\"/>");
  dw::test::WriteWholeFile(m_dir / "odd.hxd", bytes);
  const std::vector<PropertyNode> groups = BuildFileProperties(TextFromPath(m_dir / "odd.hxd"), TextFromPath(m_dir));
  ASSERT_EQ(2u, groups.size());
  EXPECT_EQ(L"A0", Row(groups[1], IDS_PROPERTY_PAPER)->value);
  EXPECT_EQ(0, Row(groups[1], IDS_PROPERTY_PAPER)->choice);
}

TEST(FormatFolderTexts, ScalesAndTimes) {
  // The scale is cut toward zero, not rounded: 0.4 becomes 0 and -2.7 becomes -2, where rounding
  // down would give -3. A value too large for a 32-bit integer, such as 1e12, stops at 2147483647.
  const struct {
    double scale;
    const wchar_t* text;
  } scales[] = {{500.9, L"1 / 500"}, {100, L"1 / 100"}, {0.4, L"1 / 0"}, {-2.7, L"1 / -2"}, {1e12, L"1 / 2147483647"}};
  for (const auto& s : scales) EXPECT_EQ(s.text, ScaleText(s.scale)) << s.scale;
  // Time 0 stands for no time and gives an empty text, not a date in 1970.
  EXPECT_EQ(L"", PropertyTimeText(0, false));
  EXPECT_FALSE(PropertyTimeText(1700000000, true).empty());
}

}  // namespace
}  // namespace dw::layouter
