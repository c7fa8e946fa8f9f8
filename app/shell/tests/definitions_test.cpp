// What the program loads beside its settings and keeps until exit: the object definitions
// (defaults file, project defaults with their catalogue lists, the template project, the web's
// drop-pipe defaults) and their save; the support files of a user folder that lost them; the
// document services over their port; the template's window pairs; the tree's image indexes.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>

#include "app/shell/model/command_line.h"
#include "app/shell/model/document_port.h"
#include "app/shell/model/object_definitions.h"
#include "app/shell/model/template_pairs.h"
#include "app/shell/model/tree_images.h"
#include "app/shell/model/user_folder_fill.h"
#include "base/files/path_text.h"
#include "base/registry/reg_value.h"
#include "entities/network/hx_project.h"
#include "keeper/files/ob_def_manager.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace reg = dw::platform::registry;
using namespace dw::shell;
namespace fs = std::filesystem;
using P = CSupportFilePathParam;

namespace {

// Runs the loading and saving of the object definitions against a scratch folder and a registry
// key, then checks smaller tables and services beside them. The fixture joins the parts: its
// helpers write defaults.xml and the projectDAT key, Load reads both into the manager and three
// default sets, and the tests look at the sets or read the storage back. The manager and the sets
// live through a whole test, so a second Load meets what the first one left. The tests after the
// fixture's use small fakes or none and share no state with it.
const std::wstring kKeyPath = AppKeyPath(L"19.0.5");

// Points one row of a path set at a scratch path. The row is used without a check, so SetDefault
// must have been called on the set first, as SetUp and the tests do.
void SetRow(CSupportFilePath& files, P::PathID id, const fs::path& path) {
  files.GetSupportFilePathParam(id)->SetPathStr(dw::TextFromPath(path));
}

std::wstring Value(const CObDefault& set, const wchar_t* key) {
  const auto v = set.GetSubattribute().Lookup(key);
  return v ? v->str() : L"<none>";
}

class DefinitionsTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the other members and destroyed after them.
  dw::test::ScopedConfigHome home;
  fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  CObDefManager manager;
  // The two path sets have different roles in a load: files says where defaults.xml and the
  // shipped catalogues are read, while defaults supplies the support, sheet and form folders that
  // a new project receives.
  CSupportFilePath files;
  CSupportFilePath defaults;
  CObDefaultProject project;
  CHxProject projectTemplate;
  CObDefaultSubsec subsec;
  std::wstring message;

  // The three folders are not created here. The load test compares only their paths, so they need
  // not exist.
  void SetUp() override {
    files.SetDefault();
    defaults.SetDefault();
    SetRow(files, P::PATH_DEFAULT_FILE, dir / "defaults.xml");
    SetRow(defaults, P::PATH_SUPPORT_FOLDER, dir / "Support");
    SetRow(defaults, P::PATH_SHEET_FOLDER, dir / "Sheet");
    SetRow(defaults, P::PATH_JUDANFORMAT_FOLDER, dir / "Form");
  }
  // Replaces the whole file, wrapping the body in the pipedata root element, so the body holds
  // only the sections under it. A second call in a test drops what the first one wrote.
  void WriteDefaults(const std::string& body) {
    dw::test::WriteWholeFile(dir / "defaults.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n" + body +
                                                       "</pipedata>\n");
  }
  // Loads into the fixture's own objects. The three sets are filled together by one call, and
  // message keeps the reader's text when the load fails.
  bool Load() {
    return LoadObjectDefinitions(&manager, files, defaults, kKeyPath, {project, projectTemplate, subsec}, message);
  }
  // Stores catalogue lists in their registry form: numbered texts such as hxs0 and hxs1, and a
  // count under hxsNUM or hxmNUM. The caller gives both, so a test can store a gap or a stray
  // value.
  void WriteProjectDat(const std::vector<std::pair<std::wstring, std::wstring>>& texts,
                       const std::vector<std::pair<std::wstring, int32_t>>& numbers) {
    HKEY k = nullptr;
    // A failed ASSERT in a helper leaves only the helper. The test goes on without the stored
    // values and fails again at its own checks.
    ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, kKeyPath + L"\\Settings\\projectDAT", reg::kAllAccess, k),
              reg::Status::Ok);
    for (const auto& [name, text] : texts) zun_write_reg_string(k, name.c_str(), text.c_str());
    for (const auto& [name, n] : numbers) zun_write_reg_int(k, name.c_str(), n);
    reg::CloseKey(k);
  }
};

TEST_F(DefinitionsTest, TheDefaultsFileFillsProjectTemplateAndWebDefaults) {
  WriteDefaults(
      "<project><prjname contents=\"Riverside\"/><veropara contents=\"2.5\"/></project>\n"
      "<web><wbsubsecmax contents=\"0.6\"/></web>\n");
  // The count is 3 because it covers the empty hxs1 as well. The load must go on past that gap to
  // reach hxs2, so the list ends up with two files.
  WriteProjectDat({{L"hxs0", L"/c/a.hxs"}, {L"hxs1", L""}, {L"hxs2", L"/c/b.hxs"}, {L"hxm0", L"/c/m.hxm"}},
                  {{L"hxsNUM", 3}, {L"hxmNUM", 1}});
  ASSERT_TRUE(Load()) << dw::PathFromText(message).string();
  EXPECT_EQ(Value(project, L"prjname"), L"Riverside");
  EXPECT_EQ(project.m_supportFolder, dw::TextFromPath(dir / "Support"));
  EXPECT_EQ(project.m_flowReportFormatFolder, dw::TextFromPath(dir / "Sheet"));
  EXPECT_EQ(project.m_longitudinalFormatFolder, dw::TextFromPath(dir / "Form"));
  // Empty catalogue values are skipped.
  EXPECT_EQ(project.m_pipeSectionFiles, (std::vector<std::wstring>{L"/c/a.hxs", L"/c/b.hxs"}));
  EXPECT_EQ(project.m_manholeFiles, (std::vector<std::wstring>{L"/c/m.hxm"}));
  // The template project takes the same project section as the default set: prjname becomes its
  // name, and veropara 2.5 is read back through GetVgap.
  EXPECT_EQ(projectTemplate.GetPrjname(), L"Riverside");
  EXPECT_DOUBLE_EQ(projectTemplate.GetVgap(), 2.5);
  // A value the file lacks takes the program's default.
  EXPECT_EQ(Value(subsec, L"wbsubsecflg"), L"0");
  EXPECT_EQ(Value(subsec, L"wbsubsecmax"), L"0.6");
}

// The manager is kept between loads, so each successful load has to replace its rows rather than
// add to them. With two subsecrec rows in the file, the count stays 2 after the second load and
// also after the load that finds no file.
TEST_F(DefinitionsTest, ASecondLoadReplacesTheSetsAndAFailedOneKeepsThem) {
  WriteDefaults("<subsecrec><sbmainfai contents=\"0.2\"/></subsecrec>\n<subsecrec><sbmainfai contents=\"0.3\"/></subsecrec>\n");
  const auto subsecRows = [&] {
    std::list<CObDefault*> sets;
    manager.GetDefValueAll(L"subsecrec", sets);
    return sets.size();
  };
  ASSERT_TRUE(Load());
  ASSERT_TRUE(Load());
  EXPECT_EQ(2u, subsecRows());  // not four: a new web would get every default row twice
  fs::remove(dir / "defaults.xml");
  EXPECT_FALSE(Load());
  EXPECT_EQ(2u, subsecRows());
}

TEST_F(DefinitionsTest, LoadFailsWithoutManagerOrReadableFile) {
  // Without a manager the load fails before it has anything to report, so message stays empty.
  EXPECT_FALSE(LoadObjectDefinitions(nullptr, files, defaults, kKeyPath, {project, projectTemplate, subsec}, message));
  EXPECT_EQ(message, L"");
  // No file: the reader's message, which the program shows before it ends.
  EXPECT_FALSE(Load());
  EXPECT_NE(message.find(dw::TextFromPath(dir / "defaults.xml")), std::wstring::npos) << dw::PathFromText(message).string();
  // The file now exists but its elements are not closed, so this failure comes from parsing and
  // not from opening.
  dw::test::WriteWholeFile(dir / "defaults.xml", "<pipedata><project>");
  EXPECT_FALSE(Load());
  EXPECT_FALSE(message.empty());
}

// Without stored lists a new project starts from the catalogues the user's support folder
// ships (a kind whose file is missing stays empty); stored lists win over them.
TEST_F(DefinitionsTest, WithoutStoredListsTheShippedCataloguesAreTheDefaults) {
  WriteDefaults("<project><prjname contents=\"Riverside\"/></project>\n");
  const fs::path support = dir / "UserSupport";
  // The catalogues are looked for in the support folder of files, not in the one of defaults that
  // becomes m_supportFolder. Only standard.hxs is written there, so the manhole list has nothing
  // to start from.
  SetRow(files, P::PATH_SUPPORT_FOLDER, support);
  dw::test::WriteWholeFile(support / "standard.hxs", "<pipedata/>");
  ASSERT_TRUE(Load()) << dw::PathFromText(message).string();
  EXPECT_EQ(project.m_pipeSectionFiles, (std::vector<std::wstring>{dw::TextFromPath(support / "standard.hxs")}));
  EXPECT_TRUE(project.m_manholeFiles.empty());

  WriteProjectDat({{L"hxs0", L"/c/own.hxs"}, {L"hxm0", L"/c/own.hxm"}}, {{L"hxsNUM", 1}, {L"hxmNUM", 1}});
  // A fresh set, so the lists checked below can come only from this load and not from the one
  // above.
  project = CObDefaultProject();
  ASSERT_TRUE(Load());
  EXPECT_EQ(project.m_pipeSectionFiles, (std::vector<std::wstring>{L"/c/own.hxs"}));
  EXPECT_EQ(project.m_manholeFiles, (std::vector<std::wstring>{L"/c/own.hxm"}));
}

TEST_F(DefinitionsTest, CatalogueListsAreSavedOnlyWhenEditedAndReadBack) {
  WriteProjectDat({{L"hxs0", L"/old.hxs"}, {L"stray", L"x"}}, {{L"hxsNUM", 1}});
  project.m_pipeSectionFiles = {L"/c/one.hxs", L"/c/two.hxs"};
  // Not edited: the stored lists stay.
  SaveCatalogueLists(kKeyPath, project);
  CObDefaultProject read;
  ReadCatalogueLists(kKeyPath, read);
  EXPECT_EQ(read.m_pipeSectionFiles, (std::vector<std::wstring>{L"/old.hxs"}));

  project.SetEditFlg(true);
  SaveCatalogueLists(kKeyPath, project);
  read = CObDefaultProject();
  // Preset with a recognisable value, so that a list the reader leaves alone can be told from one
  // it cleared.
  read.m_manholeFiles = {L"/kept.hxm"};
  ReadCatalogueLists(kKeyPath, read);
  EXPECT_EQ(read.m_pipeSectionFiles, project.m_pipeSectionFiles);
  // An empty list writes no count, so the list read stays as it was.
  EXPECT_EQ(read.m_manholeFiles, (std::vector<std::wstring>{L"/kept.hxm"}));
  HKEY k = nullptr;
  ASSERT_EQ(reg::OpenKey(HKEY_CURRENT_USER, kKeyPath + L"\\Settings\\projectDAT", reg::kRead, k), reg::Status::Ok);
  std::wstring text;
  EXPECT_FALSE(zun_get_reg_string2(k, L"stray", text));  // the key was emptied first
  int32_t count = -1;
  EXPECT_FALSE(zun_get_reg_int2(k, L"hxmNUM", count));
  reg::CloseKey(k);
}

// The change goes into the manager, not into the project set, so B can reach project only by being
// written to defaults.xml and loaded again. The save also empties the manager, which is why the
// second Load has to fill it anew.
TEST_F(DefinitionsTest, ExitSavesAnEditedDefaultsFileAndClearsTheManager) {
  WriteDefaults("<project><prjname contents=\"A\"/></project>\n");
  ASSERT_TRUE(Load());
  dw::CAttributeMap changed;
  changed.SetAt(L"prjname", L"B");
  ASSERT_TRUE(manager.SetDefValue(L"project", changed));
  EXPECT_EQ(SaveObjectDefinitions(&manager, files, L"19.0.5", kKeyPath, project), CObDefManager::kSaveDone);
  EXPECT_TRUE(manager.GetDefList().empty());
  const std::string saved = dw::test::ReadWholeFile(dir / "defaults.xml");
  EXPECT_NE(saved.find("19.0.5"), std::string::npos);
  ASSERT_TRUE(Load());
  EXPECT_EQ(Value(project, L"prjname"), L"B");
  // Without a manager there is nothing to write, and that counts as done rather than as a failure.
  EXPECT_EQ(SaveObjectDefinitions(nullptr, files, L"19.0.5", kKeyPath, project), CObDefManager::kSaveDone);
}

// The loaded set names the installation to copy from and the files that must exist, while defaults
// names the user folder to fill. The installation here has no hxsys.ini or project.txt, yet the
// fill still reports true for what it did copy.
TEST_F(DefinitionsTest, AUserFolderWithoutItsFilesIsFilledFromTheInstallation) {
  const fs::path install = dir / "install";
  dw::test::WriteWholeFile(install / "Support" / "defaults.xml", "D");
  dw::test::WriteWholeFile(install / "Form" / "a.txt", "F");
  dw::test::WriteWholeFile(install / "bin" / "DrainWright", "program");
  dw::test::WriteWholeFile(install / "bin" / "lib.so", "L");
  const fs::path user = dir / "user";
  CSupportFilePath loaded;
  loaded.SetDefault();
  SetRow(loaded, P::PATH_INSTALL_FOLDER, install);
  SetRow(loaded, P::PATH_DEFAULT_FILE, user / "Support" / "defaults.xml");
  SetRow(loaded, P::PATH_HXSYS_FILE, user / "Support" / "hxsys.ini");
  SetRow(loaded, P::PATH_PROJECTDEF_FILE, user / "Support" / "project.txt");
  SetRow(defaults, P::PATH_USER_FOLDER, user);
  dw::test::WriteWholeFile(user / "Form" / "a.txt", "mine");

  EXPECT_TRUE(FillUserFolderWhenFilesMissing(loaded, defaults));
  EXPECT_EQ(dw::test::ReadWholeFile(user / "Support" / "defaults.xml"), "D");
  EXPECT_EQ(dw::test::ReadWholeFile(user / "Form" / "a.txt"), "mine");  // the person's file is kept
  EXPECT_FALSE(fs::exists(user / "bin"));  // the program's own folder is no support

  // With every file present nothing happens.
  dw::test::WriteWholeFile(user / "Support" / "hxsys.ini", "S");
  dw::test::WriteWholeFile(user / "Support" / "project.txt", "P");
  // Removing Form shows that the decision rests on the three named files alone: a missing folder
  // does not start a fill.
  fs::remove_all(user / "Form");
  EXPECT_FALSE(FillUserFolderWhenFilesMissing(loaded, defaults));
  EXPECT_FALSE(fs::exists(user / "Form"));
}

// A document with webs and routes as the project document will answer.
class FakeDocument : public IShellDocument {
 public:
  std::vector<int32_t> webs;
  int32_t current = 0;
  int32_t routes = 0;
  bool HasWebs() const override { return !webs.empty(); }
  int32_t GetCurrentWebId() const override { return current; }
  // Answers with routes for the current web only, so a caller that asks about another id gets 0.
  int32_t GetRouteCount(int32_t webId) const override { return webId == current ? routes : 0; }
};
// Hands out a document it does not own. It starts with none, the same answer CNoDocumentPort
// gives.
class FakePort : public IDocumentPort {
 public:
  IShellDocument* doc = nullptr;
  IShellDocument* GetDocument() const override { return doc; }
};
// Item handles are plain numbers here, and 0 means no such item.
class FakeTree : public IProjectTreeSelection {
 public:
  uintptr_t root = 0;
  uintptr_t selected = 0;
  uintptr_t GetProjectRootItem() const override { return root; }
  uintptr_t GetSelectedTreeItem() const override { return selected; }
};

// A web counts as selected when the tree has a root and the selected item is neither 0 nor that
// root. Spans need a route count above 0 as well: root 1 with item 2 gives a web at 0 routes, and
// a web with spans at 3.
TEST(DocumentServices, WebTestsFollowDocumentAndTreeSelection) {
  const CNoDocumentPort none;
  FakeTree tree;
  tree.root = 1;
  tree.selected = 2;
  EXPECT_EQ(none.GetDocument(), nullptr);
  EXPECT_FALSE(ProjectHasWebs(none));
  EXPECT_FALSE(IsWebSelected(none, &tree));

  FakeDocument doc;
  FakePort port;
  port.doc = &doc;
  // A document is open but holds no webs, which must answer the same as no document at all.
  EXPECT_FALSE(ProjectHasWebs(port));
  doc.webs = {7};
  doc.current = 7;
  EXPECT_TRUE(ProjectHasWebs(port));
  struct Case {
    uintptr_t root, selected;
    int32_t routes;
    bool web, webWithSpans;
  };
  const Case cases[] = {
      {1, 2, 0, true, false},  {1, 2, 3, true, true},   {1, 1, 3, false, false},  // the root itself
      {1, 0, 3, false, false},                                                     // nothing selected
      {0, 2, 3, false, false},                                                     // no root
  };
  for (const Case& c : cases) {
    tree.root = c.root;
    tree.selected = c.selected;
    doc.routes = c.routes;
    EXPECT_EQ(IsWebSelected(port, &tree), c.web);
    EXPECT_EQ(IsWebWithSpansSelected(port, &tree), c.webWithSpans);
  }
  // No main window: no tree.
  EXPECT_FALSE(IsWebSelected(port, nullptr));
}

// A pair is kept only when both its frame and its view class exist. The predicate knows
// CChildFrame and CSpanView, which make up command 32796, while CRavidView is dropped for want of
// its frame.
TEST(TemplatePairs, OnlyPairsWhoseClassesExistAreRegistered) {
  EXPECT_EQ(TemplatePairs().size(), 15u);
  EXPECT_EQ(TemplatePairs().front().commandId, 32794);
  EXPECT_TRUE(AvailableTemplatePairs([](const char*) { return false; }).empty());
  const auto some = AvailableTemplatePairs([](const char* name) {
    const std::string n = name;
    return n == "CChildFrame" || n == "CSpanView" || n == "CRavidView";  // CRavidFrame missing
  });
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some[0].commandId, 32796);
  EXPECT_TRUE(IsTemplateCommandAvailable(32796, some));
  // 32826 is in the full table but not among the available pairs, so it is a template command that
  // cannot be used here. 32859 is in neither.
  EXPECT_FALSE(IsTemplateCommandAvailable(32826, some));
  EXPECT_TRUE(IsTemplateCommand(32826));
  EXPECT_FALSE(IsTemplateCommand(32859));
}

// Webs 0 to 5 take images 2 to 7, an offset of 2, and an index outside that range gets the unknown
// image. Overlays count from 1: 1 to 4 take images 8 to 11, and others give -1. The last overlay,
// 11, is also the last of the 12 images, so a new web image would shift the overlays and the
// count.
TEST(TreeImages, WebImagesAndOverlays) {
  EXPECT_EQ(TreeImageOfWeb(-1), kTreeImageWebUnknown);
  EXPECT_EQ(TreeImageOfWeb(0), 2);
  EXPECT_EQ(TreeImageOfWeb(5), 7);
  EXPECT_EQ(TreeImageOfWeb(6), kTreeImageWebUnknown);
  EXPECT_EQ(TreeOverlayImage(1), 8);
  EXPECT_EQ(TreeOverlayImage(4), 11);
  EXPECT_EQ(TreeOverlayImage(0), -1);
  EXPECT_EQ(TreeOverlayImage(5), -1);
  EXPECT_EQ(kTreeImageCount, 12);
}

}  // namespace
