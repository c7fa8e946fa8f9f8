// The format-file pane and the properties pane in the main frame: the tree of the format
// folder, its commands through a recording launcher and document opener, the properties that
// travel from the tree to the grid as an owned copy through the frame, the Open and Save As
// dialogs through a recording dialog, and the screenshots of both panes filled in Japanese and
// English with the clipping check.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/format_folder.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dwl_doc_manager.h"
#include "layouter/windows/file_view.h"
#include "layouter/windows/pane_events.h"
#include "layouter/windows/properties_wnd.h"
#include "layouter_windows_fixture.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/clipped_controls.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

// One row of the property grid as a test sees it. A default row is enabled and has an empty value,
// so looking up a missing label with operator[] fails the value checks and the check that rows are
// disabled.
struct FolderPaneShownProperty {
  std::wstring value;
  bool category = false;
  bool enabled = true;
  size_t choices = 0;
};

// Gives each test an empty format folder inside the scratch folder, and replaces the two ways out
// of the file pane with recorders: launched holds the command lines, opened the document paths. No
// external program starts, and no document is opened from the pane.
class FolderPanes : public ly::test::LayouterWindows {
 protected:
  void SetUp() override {
    // The base goes first because the lines below need its scratch folder and its frame, through
    // which files() finds the pane.
    ly::test::LayouterWindows::SetUp();
    forms = scratch / "form";
    fs::create_directories(forms);
    SetFormatFolder(forms);
    files()->SetLauncher([this](const std::vector<std::wstring>& argv) {
      launched.push_back(argv);
      // Reports success, so the pane goes on as if the program had started.
      return true;
    });
    files()->SetDocumentOpener([this](const std::wstring& path) { opened.push_back(path); });
  }
  void TearDown() override {
    // Some tests take the write permission off files. It is given back before the base cleans up,
    // and the error code keeps a failed change from throwing during teardown.
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(scratch, ec))
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
    ly::test::LayouterWindows::TearDown();
  }
  static void SetFormatFolder(const fs::path& folder) {
    // Changes only the path stored in the shared context. The tree follows when a test calls
    // FillFileList or sends the listing request.
    ly::GetLayouterContext().supportPaths.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER,
                                                             dw::TextFromPath(folder));
  }
  // Looked up on each call and not kept, so that it finds the new pane after RecreateFrame.
  ly::CFileView* files() const { return frame->GetFileView(); }
  wxPropertyGrid* grid() const { return frame->GetPropertiesPane()->GetPropertyGrid(); }
  // The fixture format under a name, its horizontal scale replaced when asked.
  fs::path PutFormat(const std::string& name, const std::string& scale = "500") {
    std::string bytes = dw::test::ReadWholeFile(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd");
    const std::string stored = "<dfdxacale contents = \"500\"/>";
    // The search is for the exact bytes, including the spaces around the equals sign. If the
    // sample file is written differently, the expectation fails and the file is still written,
    // with its scale unchanged.
    const size_t at = bytes.find(stored);
    EXPECT_NE(std::string::npos, at);
    if (at != std::string::npos) bytes.replace(at, stored.size(), "<dfdxacale contents = \"" + scale + "\"/>");
    dw::test::WriteWholeFile(forms / name, bytes);
    return forms / name;
  }
  std::vector<std::wstring> TreeTexts() const {
    std::vector<std::wstring> texts;
    ly::CViewTree* tree = files()->GetTree();
    const wxTreeItemId root = tree->GetRootItem();
    // A tree without a root gives an empty list. Otherwise the root's text comes first and its
    // direct children follow in tree order; deeper levels are not read.
    if (!root.IsOk()) return texts;
    texts.push_back(dw::FromWx(tree->GetItemText(root)));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(root, cookie); c.IsOk(); c = tree->GetNextChild(root, cookie))
      texts.push_back(dw::FromWx(tree->GetItemText(c)));
    return texts;
  }
  // What the grid shows, by label (a label shown twice keeps the first).
  std::map<std::wstring, FolderPaneShownProperty> Shown() const {
    std::map<std::wstring, FolderPaneShownProperty> shown;
    for (wxPropertyGridIterator it = grid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
      wxPGProperty* p = *it;
      FolderPaneShownProperty row;
      row.value = dw::FromWx(p->GetValueAsString());
      row.category = p->IsCategory();
      row.enabled = grid()->IsPropertyEnabled(p);
      // Only properties with a choice list have valid choices; the others count as 0.
      row.choices = p->GetChoices().IsOk() ? p->GetChoices().GetCount() : 0;
      shown.emplace(dw::FromWx(p->GetLabel()), row);
    }
    return shown;
  }
  static std::wstring Text(uint32_t id) { return ly::LoadLayouterString(id); }

  fs::path forms;
  std::vector<std::vector<std::wstring>> launched;
  std::vector<std::wstring> opened;
};

TEST_F(FolderPanes, TheTreeListsTheTwoFormatExtensionsAndItsOneItemOtherwise) {
  // The content "x" is no format, so the listing can only go by name. Of the four, a.hxd and
  // b.hxdx are expected; c.HXD is left out because the extension's case counts.
  for (const char* name : {"a.hxd", "b.hxdx", "c.HXD", "d.txt"}) dw::test::WriteWholeFile(forms / name, "x");
  fs::permissions(forms / "b.hxdx", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The options sheet's request (0x405) reaches the pane through the frame.
  wxQueueEvent(frame, new wxCommandEvent(ly::DW_EVT_LAYOUTER_LIST_FORMATS));
  // The request is only queued, so the tree is not filled until the events are pumped.
  Pump();
  EXPECT_EQ((std::vector<std::wstring>{dw::TextFromPath(forms), L"a.hxd", L"b.hxdx"}), TreeTexts());
  ly::CViewTree* tree = files()->GetTree();
  const wxTreeItemId root = tree->GetRootItem();
  EXPECT_TRUE(tree->IsBold(root));
  EXPECT_TRUE(tree->IsExpanded(root));
  EXPECT_EQ(ly::FILEVIEW_IMAGE_FOLDER, tree->GetItemImage(root));
  wxTreeItemIdValue cookie;
  const wxTreeItemId a = tree->GetFirstChild(root, cookie);
  const wxTreeItemId b = tree->GetNextChild(root, cookie);
  EXPECT_EQ(ly::FILEVIEW_IMAGE_FILE, tree->GetItemImage(a));
  EXPECT_EQ(ly::FILEVIEW_IMAGE_FILE_SELECTED, tree->GetItemImage(a, wxTreeItemIcon_Selected));
  // The read-only one carries the mark.
  EXPECT_NE(tree->GetItemImage(a), tree->GetItemImage(b));
  // The items hold keys; the paths are the list's.
  ASSERT_NE(nullptr, files()->GetList().PathOf(tree->KeyOf(b)));
  EXPECT_EQ(dw::TextFromPath(forms / "b.hxdx"), *files()->GetList().PathOf(tree->KeyOf(b)));
  // Key 0 marks an item without a path in the list, here the root. Items for files have keys that
  // PathOf turns into full paths.
  EXPECT_EQ(0u, tree->KeyOf(root));

  // This also removes the read-only b.hxdx, since on Linux deleting a file needs write permission
  // on its folder and not on the file.
  fs::remove_all(forms);
  fs::create_directories(forms);
  files()->FillFileList(dw::TextFromPath(forms));
  EXPECT_EQ((std::vector<std::wstring>{dw::TextFromPath(forms), Text(ly::IDS_NO_FORMAT_FILES)}), TreeTexts());
  files()->FillFileList(dw::TextFromPath(scratch / "missing"));
  // A missing folder gives a single item, with the message itself as the root. An empty folder
  // keeps its path as the root and has the message as its only child.
  EXPECT_EQ((std::vector<std::wstring>{Text(ly::IDS_FORMAT_FOLDER_MISSING)}), TreeTexts());
  EXPECT_TRUE(tree->IsBold(tree->GetRootItem()));
  EXPECT_EQ(0u, files()->GetList().PathCount());
}

TEST_F(FolderPanes, OpenAndLocationGoToTheLauncherAndTheDocumentOpener) {
  PutFormat("a.hxd");
  files()->FillFileList(dw::TextFromPath(forms));
  const std::wstring folder = dw::TextFromPath(forms);
  // (A tree of one selection always has one once shown: the root, when nothing else is.)
  ASSERT_TRUE(files()->SelectItemByText(folder));
  EXPECT_TRUE(files()->IsCommandEnabled(ly::ID_FILEVIEW_OPEN));
  files()->DoCommand(ly::ID_FILEVIEW_OPEN);
  files()->DoCommand(ly::ID_FILEVIEW_LOCATION);
  ASSERT_TRUE(files()->SelectItemByText(L"a.hxd"));
  files()->DoCommand(ly::ID_FILEVIEW_LOCATION);
  // The toolbar's button runs the same command.
  wxCommandEvent open(wxEVT_MENU, ToolkitCommandId(ly::ID_FILEVIEW_OPEN));
  // Toolbar and menu events carry the toolkit's ids, so the pane's own command id goes through
  // ToolkitCommandId here, while DoCommand takes it as it is.
  files()->GetToolBar()->ProcessWindowEvent(open);
  // A double click opens as Open does.
  wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, files()->GetTree(), files()->GetTree()->GetSelection());
  files()->GetTree()->ProcessWindowEvent(activated);
  // "Setting..." does nothing.
  files()->DoCommand(ly::ID_FILEVIEW_SETTING);
  // Three launches are expected, all on the folder: Open on the root, Location on the root and
  // Location on a.hxd. The two openings of a.hxd, from the toolbar and the double click, go to the
  // document opener.
  const std::vector<std::wstring> expected{L"xdg-open", folder};
  EXPECT_EQ((std::vector<std::vector<std::wstring>>{expected, expected, expected}), launched);
  EXPECT_EQ((std::vector<std::wstring>(2, dw::TextFromPath(forms / "a.hxd"))), opened);
  // The toolbar asks the pane which buttons are enabled.
  files()->GetToolBar()->UpdateWindowUI();
  EXPECT_TRUE(files()->GetToolBar()->GetToolEnabled(ToolkitCommandId(ly::ID_FILEVIEW_OPEN)));

  // The menu offers the five commands.
  std::unique_ptr<wxMenu> menu(files()->CreateFileViewMenu());
  for (int32_t command : {ly::ID_FILEVIEW_OPEN, ly::ID_FILEVIEW_BROWSE, ly::ID_FILEVIEW_LOCATION, ly::ID_FILEVIEW_SETTING,
                          ly::ID_FILEVIEW_PROPERTIES})
    EXPECT_NE(nullptr, menu->FindItem(ToolkitCommandId(command))) << command;
}

// Stands in for the folder dialog: an empty answer acts as Cancel, any other is returned as the
// folder chosen. Title and starting folder are recorded in both cases, so a cancelled call can be
// checked too.
class FolderPanesChooser : public dw::IPathChooser {
 public:
  bool ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) override {
    titles.push_back(title);
    initials.push_back(initial);
    if (answer.empty()) return false;
    chosen = answer;
    return true;
  }
  bool ChooseFile(const std::wstring&, const std::wstring&, const std::wstring&, bool, std::wstring&) override {
    return false;
  }
  std::wstring answer;
  std::vector<std::wstring> titles, initials;
};

TEST_F(FolderPanes, BrowseMakesAnotherFolderTheFormatFolderAndListsIt) {
  const fs::path other = scratch / "other";
  fs::create_directories(other);
  dw::test::WriteWholeFile(other / "z.hxdx", "x");
  FolderPanesChooser chooser;
  // Puts the chooser in place for this test only. It is declared after the chooser, so it ends
  // before the chooser is destroyed.
  dw::CPathChooserScope scope(chooser);
  CSupportFilePath& paths = ly::GetLayouterContext().supportPaths;
  // SetUp has already set a folder in these paths, so the flag is cleared to make sure that what
  // is read below comes from Browse.
  paths.ClearEditFlg();
  // Cancel: nothing changes.
  files()->DoCommand(ly::ID_FILEVIEW_BROWSE);
  ASSERT_EQ(1u, chooser.titles.size());
  EXPECT_EQ(Text(ly::IDS_SELECT_FORMAT_FOLDER), chooser.titles[0]);
  EXPECT_EQ(dw::TextFromPath(forms) + L"/", chooser.initials[0]);
  EXPECT_FALSE(paths.IsEdit());
  // The same folder again: not marked changed.
  chooser.answer = dw::TextFromPath(forms) + L"/";
  // The answer differs from the stored path only by its closing slash, and this must count as the
  // same folder.
  files()->DoCommand(ly::ID_FILEVIEW_BROWSE);
  EXPECT_FALSE(paths.IsEdit());
  chooser.answer = dw::TextFromPath(other);
  files()->DoCommand(ly::ID_FILEVIEW_BROWSE);
  EXPECT_TRUE(paths.IsEdit());
  EXPECT_EQ(dw::TextFromPath(other), paths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER));
  // Browse fills the tree itself; no listing request is sent or pumped here.
  EXPECT_EQ((std::vector<std::wstring>{dw::TextFromPath(other), L"z.hxdx"}), TreeTexts());
}

TEST_F(FolderPanes, ARightClickSelectsTheItemUnderThePointerAndTheKeyboardKeepsTheSelection) {
  PutFormat("a.hxd");
  PutFormat("b.hxd");
  files()->FillFileList(dw::TextFromPath(forms));
  // The item's rectangle is needed below, so the tree gets time to be laid out on the screen
  // first.
  Pump(100);
  ly::CViewTree* tree = files()->GetTree();
  ASSERT_TRUE(files()->SelectItemByText(L"a.hxd"));
  wxTreeItemIdValue cookie;
  const wxTreeItemId a = tree->GetFirstChild(tree->GetRootItem(), cookie);
  const wxTreeItemId b = tree->GetNextChild(tree->GetRootItem(), cookie);
  wxRect rect;
  ASSERT_TRUE(tree->GetBoundingRect(b, rect, true));
  // The point lies 2 pixels inside the left edge of the item's text and halfway down. It is turned
  // into screen coordinates, the form in which a context menu event reports the pointer.
  files()->PrepareContextMenu(tree->ClientToScreen(rect.GetPosition() + wxPoint(2, rect.height / 2)));
  EXPECT_EQ(b, tree->GetSelection());
  tree->SelectItem(a);
  // The default position is what wxWidgets passes for a menu opened from the keyboard. With no
  // pointer to go by, the selection just set to a has to stay.
  files()->PrepareContextMenu(wxDefaultPosition);
  EXPECT_EQ(a, tree->GetSelection());
}

TEST_F(FolderPanes, PropertiesTravelAsAnOwnedCopyThatOutlivesARefill) {
  // The scale 500.9 tells cutting off from rounding: the grid must show "1 / 500", where rounding
  // would give 501.
  const fs::path a = PutFormat("a.hxd", "500.9");
  files()->FillFileList(dw::TextFromPath(forms));
  ASSERT_TRUE(files()->SelectItemByText(L"a.hxd"));
  files()->DoCommand(ly::ID_FILEVIEW_PROPERTIES);
  // The list is made again before the request is handled: its paths are new ones.
  wxQueueEvent(frame, new wxCommandEvent(ly::DW_EVT_LAYOUTER_LIST_FORMATS));
  // This refill runs at once, while the properties request is still waiting in the queue. When
  // Pump delivers that request, the list it was made from is gone, so a pointer into the list
  // would no longer be valid.
  files()->FillFileList(dw::TextFromPath(forms));
  Pump();
  std::map<std::wstring, FolderPaneShownProperty> shown = Shown();
  const std::wstring group = ly::FormatLayouterString(ly::IDS_PROPERTY_GROUP_OF, L"a.hxd");
  ASSERT_TRUE(shown.count(group));
  EXPECT_TRUE(shown[group].category);
  EXPECT_EQ(dw::TextFromPath(a), shown[Text(ly::IDS_PROPERTY_FULL_PATH)].value);
  EXPECT_EQ(L"1 / 500", shown[Text(ly::IDS_PROPERTY_HSCALE)].value);
  EXPECT_EQ(L"1 / 100", shown[Text(ly::IDS_PROPERTY_VSCALE)].value);
  EXPECT_EQ(L"A3", shown[Text(ly::IDS_PROPERTY_PAPER)].value);
  EXPECT_EQ(11u, shown[Text(ly::IDS_PROPERTY_PAPER)].choices);
  EXPECT_EQ(L"420", shown[Text(ly::IDS_PROPERTY_WIDTH)].value);
  EXPECT_EQ(L"A3 profile", shown[Text(ly::IDS_PROPERTY_NAME)].value);
  // Tested with count, because operator[] would add the label to the map and the loop below would
  // then meet a row that is enabled by default.
  EXPECT_FALSE(shown.count(Text(ly::IDS_PROPERTY_ATTRIBUTES)));
  for (const auto& [label, row] : shown) EXPECT_FALSE(row.enabled) << dw::FromWx(wxString(label));
  EXPECT_TRUE(frame->IsPaneShown(ly::ID_VIEW_PROPERTIESPANE));
  // The pane's four buttons have never had a command.
  ly::CPropertiesToolBar* tools = frame->GetPropertiesPane()->GetToolBar();
  tools->UpdateWindowUI();
  for (int32_t command = ly::ID_PROPERTIES_TOOL_FIRST; command <= ly::ID_PROPERTIES_TOOL_LAST; ++command)
    EXPECT_FALSE(tools->GetToolEnabled(ToolkitCommandId(command))) << command;

  // The root: the folder's group only.
  ASSERT_TRUE(files()->SelectItemByText(dw::TextFromPath(forms)));
  files()->DoCommand(ly::ID_FILEVIEW_PROPERTIES);
  Pump();
  shown = Shown();
  ASSERT_TRUE(shown.count(ly::FormatLayouterString(ly::IDS_PROPERTY_GROUP_OF, Text(ly::IDS_PROPERTY_FOLDER))));
  EXPECT_FALSE(shown.count(Text(ly::IDS_PROPERTY_FULL_PATH)));
  EXPECT_FALSE(shown.count(Text(ly::IDS_PROPERTY_FORMAT_GROUP)));
  EXPECT_TRUE(shown.count(Text(ly::IDS_PROPERTY_MODIFIED)));
}

TEST_F(FolderPanes, ReadOnlyAndDeletedFilesInTheGrid) {
  const fs::path locked = PutFormat("locked.hxd");
  fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
  ly::CPropertiesWnd* pane = frame->GetPropertiesPane();
  // Called on the pane directly, not through the tree and the frame, so the grid can be read
  // without pumping.
  pane->ShowFileProperties(dw::TextFromPath(locked));
  std::map<std::wstring, FolderPaneShownProperty> shown = Shown();
  ASSERT_TRUE(shown.count(Text(ly::IDS_PROPERTY_ATTRIBUTES)));
  EXPECT_EQ(Text(ly::IDS_READ_ONLY), shown[Text(ly::IDS_PROPERTY_ATTRIBUTES)].value);

  // A file deleted after the list was made leaves the grid empty.
  const fs::path gone = PutFormat("gone.hxd");
  files()->FillFileList(dw::TextFromPath(forms));
  ASSERT_TRUE(files()->SelectItemByText(L"gone.hxd"));
  // Deleted only after the item is selected: the list still has its path, and the failure comes
  // when the properties are read.
  fs::remove(gone);
  files()->DoCommand(ly::ID_FILEVIEW_PROPERTIES);
  Pump();
  EXPECT_TRUE(Shown().empty());
  // The root's child count makes sure that no empty group heading is left behind either.
  EXPECT_EQ(0u, grid()->GetRoot()->GetChildCount());
}

TEST_F(FolderPanes, FileDialogsStartInTheFormatFolderWithTheirFilter) {
  auto* dwl = dynamic_cast<ly::CDwlDocManager*>(manager);
  ASSERT_NE(nullptr, dwl);
  std::vector<ly::FileDialogRequest> asked;
  std::wstring answer;
  // An empty answer acts as Cancel. Each request is recorded before that is decided, so cancelled
  // dialogs can be examined as well.
  dwl->SetFileDialogRunner([&](const ly::FileDialogRequest& request, std::wstring& chosen) {
    asked.push_back(request);
    chosen = answer;
    return !answer.empty();
  });
  // The filter index follows the extension of the given name: 2 for .hxd and 1 for .hxdx when
  // saving, and 2 for .hxd when opening.
  const struct {
    const wchar_t* name;
    bool open;
    int32_t index;
  } cases[] = {{L"x.hxd", false, 2}, {L"x.hxdx", false, 1}, {L"x.hxd", true, 2}};
  for (const auto& c : cases) {
    std::wstring name = c.name;
    EXPECT_FALSE(dwl->DoPromptFileName(name, c.open ? uint32_t{ly::IDS_OPEN_TITLE} : uint32_t{ly::IDS_SAVE_AS_TITLE}, 0,
                                       c.open, nullptr));
    // The answer is still empty, so each prompt is cancelled, and the name passed in must come
    // back unchanged.
    EXPECT_EQ(c.name, name);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(c.index, asked.back().filterIndex) << c.name << c.open;
    EXPECT_EQ(dw::TextFromPath(forms), asked.back().initialFolder);
    EXPECT_EQ(Text(c.open ? uint32_t{ly::IDS_OPEN_FILTER} : uint32_t{ly::IDS_SAVE_AS_FILTER}), asked.back().filter);
  }

  // Save As of an open format through the dialog: the typed name gets the type of the old one.
  ly::CDwlayouterDoc* doc = OpenFixture("x.hxd");
  ASSERT_NE(nullptr, doc);
  answer = dw::TextFromPath(forms / "copy");
  asked.clear();
  ASSERT_TRUE(doc->SaveAs());
  ASSERT_EQ(1u, asked.size());
  EXPECT_FALSE(asked[0].open);
  EXPECT_EQ(2, asked[0].filterIndex);
  EXPECT_TRUE(asked[0].overwritePrompt);
  EXPECT_TRUE(fs::exists(forms / "copy.hxd"));
  EXPECT_EQ(dw::TextFromPath(forms / "copy.hxd"), dw::FromWx(doc->GetFilename()));
  EXPECT_FALSE(doc->IsModified());
  // Cancel writes nothing.
  answer.clear();
  EXPECT_FALSE(doc->SaveAs());
  // A cancelled Save As must also leave the document under the name the successful one gave it.
  EXPECT_EQ(dw::TextFromPath(forms / "copy.hxd"), dw::FromWx(doc->GetFilename()));

  // File Open: the format chosen is opened as a format.
  answer = dw::TextFromPath(forms / "copy.hxd");
  wxString path;
  wxDocTemplate* only = dynamic_cast<wxDocTemplate*>(dwl->GetTemplates().GetFirst()->GetData());
  ASSERT_NE(nullptr, only);
  // The call takes an array of templates and its length; the address of the one pointer serves as
  // an array of 1. The template returned must be that same one, with the chosen path in the output
  // argument.
  wxDocTemplate* chosen = dwl->SelectDocumentPath(&only, 1, path, 0, false);
  EXPECT_EQ(only, chosen);
  EXPECT_EQ(dw::TextFromPath(forms / "copy.hxd"), dw::FromWx(path));
  EXPECT_TRUE(asked.back().open);
  EXPECT_TRUE(asked.back().fileMustExist);
  // wxWidgets asks about saving when a modified document is closed. Clearing the flag keeps that
  // question from coming up once the test is over.
  doc->Modify(false);
}

TEST_F(FolderPanes, BothPanesFilledInJapaneseAndEnglish) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const bool english = lang == dw::Language::English;
    // The language is set before the frame is made again, so that the panes are built with texts
    // in that language.
    RecreateFrame();
    PutFormat(english ? "profile_a3.hxd" : "縦断_A3.hxd");
    PutFormat("profile_a1.hxdx", "1000");
    files()->FillFileList(dw::TextFromPath(forms));
    ASSERT_TRUE(files()->SelectItemByText(english ? L"profile_a3.hxd" : L"縦断_A3.hxd"));
    files()->DoCommand(ly::ID_FILEVIEW_PROPERTIES);
    Pump(100);
    // Opens the groups so that their rows appear in the screenshot; Shown() walks every property
    // in any case.
    grid()->ExpandAll();
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(ClippedControls(files()).empty());
    EXPECT_TRUE(ClippedControls(frame->GetPropertiesPane()).empty());
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, english ? "dwlayouter_folder_panes_en" : "dwlayouter_folder_panes_ja").empty());
    // The first file's name depends on the language, so without emptying the folder the English
    // round would list the Japanese file as well.
    fs::remove_all(forms);
    fs::create_directories(forms);
  }
  // The language setting outlives this test, so it is put back to Japanese for the tests that
  // follow.
  dw::SetUiLanguage(dw::Language::Japanese);
}

}  // namespace
