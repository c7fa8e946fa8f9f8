// The project document inside the main window, under the test display: a project of two webs
// opened through the template in each encoding shows in the tree, Save As through the program's
// prompt writes the other encoding, both files are well-formed and hold the same records, an
// auto-save run comes back through the window's queue, the range-data commands reach the
// document, and closing clears the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <wx/docview.h>

#include "app/dialogs/wx/project_dialogs.h"
#include "app/dialogs/wx/web_dialogs.h"
#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/range_ports_fake.h"
#include "app/shell/frame/frame_panes.h"
#include "app/shell/frame/main_frame.h"
#include "app/shell/panes/wx/explorer_pane.h"
#include "app/shell/hx_doc_manager.h"
#include "app/shell/hx_document.h"
#include "app/shell/project_info_command.h"
#include "app/shell/model/document_port.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/ribbon_layout.h"
#include "base/app/user_interface.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/project_reader.h"
#include "records/base/key_value.h"
#include "records/base/object_types.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
using dw::doc::test::U8;
using dw::doc::test::WriteFixture;
using dw::doc::test::XmllintAccepts;

// The program's manager with the file dialog answered by the test: what the dialog was made
// with is recorded, and the test's answer is the chosen path.
class CAnsweringDocManager : public CHxDocManager {
 public:
  std::wstring answer;
  std::wstring proposed;  // the file name the last prompt was given
  int shownFilterIndex = -1;
  wxString shownWildcard;

  bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                        wxDocTemplate* docTemplate) override {
    proposed = fileName;
    CHxDocManager::DoPromptFileName(fileName, titleId, flags, openDialog, docTemplate);
    if (answer.empty()) return false;
    fileName = answer;
    return true;
  }

 protected:
  bool RunFileDialog(wxFileDialog& dialog) override {
    shownFilterIndex = dialog.GetFilterIndex();
    shownWildcard = dialog.GetWildcard();
    return false;
  }
};

// A record's attributes as "key=value" lines; the project's current web ("activweb") is left
// out, as every save writes it and the fixture has none, and so is a web's "order", which the
// project explorer writes into webs without one when it shows the project.
std::string Attributes(const CPipeObject& record, bool web = false) {
  std::vector<CKeyValue> pairs;
  record.GetSubAttribute(pairs);
  std::string text;
  for (const CKeyValue& pair : pairs) {
    if (pair.GetKeyRef() == L"activweb" || (web && pair.GetKeyRef() == L"order")) continue;
    text += U8(pair.GetKeyRef() + L"=" + pair.GetValueRef()) + "\n";
  }
  return text;
}

// Both files through the reader: kind by kind the same number of records with the same
// attributes in the same order (the open renumbers, so ids are not compared), apart from the
// digit settings the open adds to each web of the fixture.
void ExpectSameRecords(const fs::path& a, const fs::path& b) {
  CObjectManager left, right;
  std::wstring error;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(left, dw::TextFromPath(a), error, false)) << U8(error);
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(right, dw::TextFromPath(b), error, false)) << U8(error);
  size_t compared = 0;
  for (int32_t kind = 0; kind < objectdata::kObjectTypeCount; ++kind) {
    const dw::CObjectContainer* l = left.GetContainer(kind);
    const dw::CObjectContainer* r = right.GetContainer(kind);
    if (!l || !r) {
      EXPECT_EQ(l == nullptr || l->IsEmpty(), r == nullptr || r->IsEmpty()) << "kind " << kind;
      continue;
    }
    // The open completes what the fixture lacks: one record of each digit setting per web.
    if (l->IsEmpty() && (kind == objectdata::CALCFIG || kind == objectdata::DRAWFIG || kind == objectdata::SHEETFIG)) {
      EXPECT_EQ(2u, static_cast<size_t>(r->GetCount())) << "kind " << kind;
      continue;
    }
    ASSERT_EQ(l->GetCount(), r->GetCount()) << "kind " << kind;
    auto ri = r->GetObjectList().begin();
    for (const auto& record : l->GetObjectList()) {
      const bool web = kind == objectdata::WEB;
      EXPECT_EQ(Attributes(*record, web), Attributes(**ri, web)) << "kind " << kind << " record " << compared;
      ++ri;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 11u);  // the project, two webs, their routes, four nodes and two spans
}

class ProjectDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(dw::test::OutDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", (m_folder / "cache").string());
    m_settings.m_rcWindow = {0, 0, 1200, 820};
    m_settings.m_nUiMode = 1;
    SetDocumentProgram(m_settings, L"19.0.0");
    m_frame = CreateDrainWrightMainFrame(m_settings);
    ASSERT_NE(m_frame, nullptr);
    m_frame->Show();
    m_manager = new CAnsweringDocManager;
    m_template = new CSDMVTemplate(m_manager, 101, wxCLASSINFO(CHxDoc), nullptr, nullptr,
                                   L"\nDrainWright\nDrainWright\nDRAIN WRIGHT File (*.hxf)\n.hxf\nDrainWright.Project\n");
    BindDocumentCommands(m_commands);
    dw::test::Pump(100);
  }
  void TearDown() override {
    delete m_manager;  // closes the document and frees the template
    dw::shell::SetCurrentFrameDocument(nullptr);
    if (m_frame) m_frame->Destroy();
    dw::test::Pump(50);
  }
  void Command(int32_t id) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
  }
  // Whether the application's update rule leaves the command on.
  bool Enabled(int32_t id) {
    wxUpdateUIEvent event(ToolkitCommandId(id));
    m_commands.ProcessEvent(event);
    return !event.GetSetEnabled() || event.GetEnabled();
  }
  std::vector<std::wstring> TreeWebs() const {
    std::vector<std::wstring> names;
    for (const auto& web : m_frame->GetTreeModel().Webs()) names.push_back(web.text);
    return names;
  }

  dw::test::ScopedConfigHome m_home;
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope{m_ui};
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  fs::path m_folder;
  dw::shell::CHxSettings m_settings;
  CMainFrame* m_frame = nullptr;
  CAnsweringDocManager* m_manager = nullptr;
  CSDMVTemplate* m_template = nullptr;
  wxEvtHandler m_commands;
};

TEST_F(ProjectDocument, OpensTwoWebsAndSavesAsTheOtherEncoding) {
  struct Case {
    const char* source;
    int32_t sourceVersion;
    const char* target;
    int32_t targetVersion;
    int filterShown;  // the prompt preselects the code-page filter for a ".hxf" name
  };
  const Case cases[] = {{"net.hxx", 16, "net2.hxf", 13, 0}, {"net.hxf", 13, "net2.hxx", 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const fs::path folder = dw::test::FreshFolder(m_folder / (std::string("from_") + c.source));
    // A cache of its own: the earlier case's auto-save file stays where it was (Save As leaves it).
    dw::test::ScopedEnv cache("XDG_CACHE_HOME", (folder / "cache").string());
    const fs::path source = folder / c.source;
    const fs::path target = folder / c.target;
    WriteFixture(source, c.sourceVersion, 11);

    auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
    ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
    EXPECT_EQ(GetProjectDocument(), doc);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(source));
    EXPECT_EQ(TreeWebs(), (std::vector<std::wstring>{L"本線", L"支線"}));
    EXPECT_EQ(m_frame->GetProjectTree()->GetCount(), 3u);
    // The explorer shows the same project down to its spans.
    CExplorerTreeCtrl* explorer = m_frame->GetExplorerPane()->GetTree();
    const dw::panes::TreeItem firstWeb = explorer->GetChildItem(explorer->GetRootItem());
    EXPECT_EQ(explorer->GetItemText(firstWeb), L"本線");
    EXPECT_EQ(explorer->GetItemText(explorer->GetNextSiblingItem(firstWeb)), L"支線");
    EXPECT_TRUE(explorer->ItemHasChildren(explorer->GetChildItem(firstWeb)));
    // The shell's services see the same project: two webs, a route in the current one.
    const auto port = MakeProjectDocumentPort();
    ASSERT_NE(port->GetDocument(), nullptr);
    EXPECT_TRUE(dw::shell::ProjectHasWebs(*port));
    EXPECT_EQ(port->GetDocument()->GetRouteCount(port->GetDocument()->GetCurrentWebId()), 1);
    EXPECT_EQ(m_settings.m_strCurrentProject, dw::TextFromPath(source));
    EXPECT_EQ(dw::PathFromText(m_settings.m_strAutoSaveFileName).filename(), "net.hx$");
    dw::test::SaveScreenshot(m_frame, std::string("project_document_") + c.source);

    m_manager->answer = dw::TextFromPath(target);
    Command(32835);
    EXPECT_EQ(m_manager->shownFilterIndex, c.filterShown);
    EXPECT_EQ(m_manager->shownWildcard,
              wxString("DRAIN WRIGHT Ver.14 File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|All files (*.*)|*.*"));
    ASSERT_TRUE(fs::exists(target));
    CFileProfile header;
    std::wstring error;
    ASSERT_TRUE(dw::ReadProfileFile(dw::TextFromPath(target), header, error)) << U8(error);
    EXPECT_EQ(header.GetDataver(), c.targetVersion);
    EXPECT_TRUE(XmllintAccepts(source, c.sourceVersion));
    EXPECT_TRUE(XmllintAccepts(target, c.targetVersion));
    ExpectSameRecords(source, target);
    EXPECT_EQ(m_settings.m_strCurrentProject, dw::TextFromPath(target));
    EXPECT_EQ(dw::PathFromText(m_settings.m_strAutoSaveFileName).filename(), "net2.hx$");

    // Save writes the same file again, keeping the old one as ".bak".
    const std::string saved = dw::test::ReadWholeFile(target);
    Command(32834);
    EXPECT_EQ(dw::test::ReadWholeFile(fs::path(target).replace_extension(".bak")), saved);

    // Closing ends the auto-save and empties the window.
    const fs::path autoSave = dw::PathFromText(m_settings.m_strAutoSaveFileName);
    ASSERT_TRUE(m_manager->CloseDocument(doc, true));
    EXPECT_EQ(GetProjectDocument(), nullptr);
    EXPECT_EQ(MakeProjectDocumentPort()->GetDocument(), nullptr);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument(), nullptr);
    EXPECT_TRUE(TreeWebs().empty());
    EXPECT_EQ(m_frame->GetExplorerPane()->GetTree()->GetRootItem(), dw::panes::kNoItem);
    EXPECT_TRUE(m_settings.m_strAutoSaveFileName.empty());
    EXPECT_FALSE(fs::exists(autoSave));
  }
}

// File > Open in both encodings shows the same project; a project DrainWright saved opens
// again. Cancel, a file that is no project (a header alone, an empty file, a torn one) and a
// cancelled save question each keep the open project, its tree and its Save; the project that
// a new one replaces leaves no auto-save file behind.
TEST_F(ProjectDocument, FileOpenKeepsTheOpenProjectUntilANewOneIsRead) {
  const fs::path hxx = m_folder / "net.hxx";
  const fs::path hxf = m_folder / "net2.hxf";
  WriteFixture(hxx, 16, 11);
  WriteFixture(hxf, 13, 11);
  const std::vector<std::wstring> webs{L"本線", L"支線"};
  EXPECT_FALSE(Enabled(32834));
  EXPECT_FALSE(Enabled(32835));
  EXPECT_FALSE(Enabled(32964));

  for (const fs::path& file : {hxx, hxf}) {
    SCOPED_TRACE(file.filename().string());
    const std::wstring earlierAutoSave = m_settings.m_strAutoSaveFileName;
    m_manager->answer = dw::TextFromPath(file);
    Command(32833);
    // The open prompt shows both encodings under one filter, chosen first.
    EXPECT_EQ(m_manager->shownWildcard, wxString("DRAIN WRIGHT File (*.hxx *.hxf)|*.hxx;*.hxf|All files (*.*)|*.*"));
    EXPECT_EQ(m_manager->shownFilterIndex, 0);
    ASSERT_NE(GetProjectDocument(), nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(file));
    EXPECT_EQ(TreeWebs(), webs);
    EXPECT_TRUE(Enabled(32834));
    EXPECT_TRUE(Enabled(32835));
    EXPECT_TRUE(Enabled(32964));
    if (!earlierAutoSave.empty()) {
      EXPECT_FALSE(fs::exists(dw::PathFromText(earlierAutoSave)));
    }
  }
  EXPECT_TRUE(m_ui.shownMessages.empty());

  // Saved by the program as ".hxx", then opened again.
  const fs::path saved = m_folder / "saved.hxx";
  m_manager->answer = dw::TextFromPath(saved);
  Command(32835);
  ASSERT_TRUE(fs::exists(saved));
  m_manager->answer = dw::TextFromPath(hxx);
  Command(32833);
  m_manager->answer = dw::TextFromPath(saved);
  Command(32833);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
  EXPECT_EQ(TreeWebs(), webs);
  EXPECT_TRUE(m_ui.shownMessages.empty());

  CHxDoc* const open = GetProjectDocument();
  const fs::path headerOnly = m_folder / "header.hxf";
  dw::doc::test::WriteHeaderOnly(headerOnly, 13);
  const fs::path empty = m_folder / "empty.hxx";
  dw::test::WriteWholeFile(empty, "");
  const fs::path torn = m_folder / "torn.hxx";
  const std::string whole = dw::test::ReadWholeFile(hxx);
  dw::test::WriteWholeFile(torn, whole.substr(0, whole.size() / 3));
  struct Case {
    const char* name;
    std::wstring answer;  // empty: the dialog is cancelled
    size_t messages;
  };
  const Case cases[] = {{"cancelled dialog", L"", 0},
                        {"header only", dw::TextFromPath(headerOnly), 1},
                        {"empty file", dw::TextFromPath(empty), 1},
                        {"torn file", dw::TextFromPath(torn), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_ui.shownMessages.clear();
    m_manager->answer = c.answer;
    Command(32833);
    EXPECT_EQ(m_ui.shownMessages.size(), c.messages);
    EXPECT_EQ(GetProjectDocument(), open);
    EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
    EXPECT_EQ(TreeWebs(), webs);
    EXPECT_TRUE(Enabled(32834));
    EXPECT_TRUE(fs::exists(dw::PathFromText(m_settings.m_strAutoSaveFileName)));
  }

  // A changed project: the question comes after the choice; Cancel keeps everything.
  open->Modify(true);
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {dw::MsgResult::Cancel};
  m_manager->answer = dw::TextFromPath(hxf);
  Command(32833);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(GetProjectDocument(), open);
  EXPECT_EQ(dw::shell::GetCurrentFrameDocument()->GetPathName(), dw::TextFromPath(saved));
  EXPECT_TRUE(open->IsModified());

  // Close Project: the project goes, the program stays with nothing to save.
  open->Modify(false);
  Command(32964);
  EXPECT_EQ(GetProjectDocument(), nullptr);
  EXPECT_TRUE(TreeWebs().empty());
  EXPECT_FALSE(Enabled(32834));
}

// Opening a file that is no project with nothing open leaves no empty document behind.
TEST_F(ProjectDocument, AFailedOpenWithoutAProjectLeavesNoDocument) {
  const fs::path headerOnly = m_folder / "header.hxx";
  dw::doc::test::WriteHeaderOnly(headerOnly, 16);
  m_manager->answer = dw::TextFromPath(headerOnly);
  Command(32833);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_NE(m_ui.shownMessages[0].text.find(dw::TextFromPath(headerOnly)), std::wstring::npos);
  EXPECT_EQ(GetProjectDocument(), nullptr);
  EXPECT_EQ(m_manager->GetDocuments().GetCount(), 0u);
  EXPECT_FALSE(Enabled(32834));
}

// Every command of both looks, with no project and with one: a command that is on is handled
// by someone (the frame, or the application's file commands); what no one handles is off.
// Exit and Close Project end the window or the project and are shown by their own tests.
TEST_F(ProjectDocument, EveryEnabledCommandOfBothLooksIsHandled) {
  std::set<int32_t> ids;
  for (const int32_t id : dw::shell::RibbonCommandIds(dw::shell::GetRibbonLayout(dw::Language::English))) ids.insert(id);
  for (const auto& bar : dw::shell::ClassicToolbars(dw::Language::English)) {
    for (const auto& e : bar.elements) {
      if (e.id != 0) ids.insert(e.id);
      ids.insert(bar.toggleCommand);
    }
  }
  ids.erase(57665);
  ids.erase(32964);
  const fs::path file = m_folder / "net.hxx";
  WriteFixture(file, 16, 11);
  // The application's commands on the application, where the frame's events go next (they stay
  // bound for the rest of this program's tests, which send no command through a frame).
  BindDocumentCommands(*wxTheApp);
  int launched = 0;
  for (const int32_t ui : {0, 1}) {
    if (GetProjectDocument()) m_manager->CloseDocument(GetProjectDocument(), true);
    m_frame->Destroy();
    dw::test::Pump(50);
    m_settings.m_nUiMode = ui;
    m_frame = CreateDrainWrightMainFrame(m_settings);
    ASSERT_NE(m_frame, nullptr);
    m_frame->Show();
    m_frame->SetHandledElsewhere({32833, 32834, 32835, 32964});
    m_frame->SetAddressLauncher([&](const std::wstring&) { return ++launched > 0; });
    for (const bool withProject : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (ui ? "classic" : "ribbon") << (withProject ? ", a project" : ", none"));
      if (withProject && !GetProjectDocument()) {
        ASSERT_NE(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true), nullptr);
      }
      if (!withProject && GetProjectDocument()) m_manager->CloseDocument(GetProjectDocument(), true);
      dw::test::Pump(50);
      int enabled = 0;
      for (const int32_t id : ids) {
        if (!m_frame->IsCommandEnabled(id)) continue;
        ++enabled;
        m_manager->answer.clear();  // a prompt is cancelled
        wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
        command.SetEventObject(m_frame);
        EXPECT_TRUE(m_frame->ProcessWindowEvent(command)) << "command " << id << " is on but nothing handles it";
      }
      EXPECT_GT(enabled, 10);
      // The file commands follow the project.
      EXPECT_EQ(m_frame->IsCommandEnabled(32834), withProject);
      EXPECT_EQ(m_frame->IsCommandEnabled(32835), withProject);
      EXPECT_EQ(m_frame->IsCommandEnabled(32964), withProject);
      EXPECT_TRUE(m_frame->IsCommandEnabled(32833));
    }
  }
}

TEST_F(ProjectDocument, NewProjectAndNewWebThroughTheirCommands) {
  const fs::path support(DW_SUPPORT_DIR);
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(support / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  m_settings.m_bMasterMode = true;
  m_settings.m_supportFiles.SetDefault();
  ASSERT_TRUE(m_settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_PROJECTDEF_FILE,
                                                           dw::TextFromPath(support / "projectdef.txt")));
  CHxProject projectTemplate;
  dw::shell::CObDefaultProject defaults;
  defaults.m_pipeSectionFiles = {dw::TextFromPath(support / "standard.hxs")};
  defaults.m_manholeFiles = {dw::TextFromPath(support / "standard.hxm")};
  SetNewProjectSources(&projectTemplate, &defaults);
  EXPECT_TRUE(Enabled(32832));
  EXPECT_FALSE(Enabled(32776));  // no project yet

  dw::test::ModalDriver<CDlgProjectNew> newProject([](CDlgProjectNew* dialog) {
    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjectNew::IDC_NAME))->SetValue(L"Plan 1;2");
    dw::test::ClickId(dialog, wxID_OK);
  });
  Command(32832);
  EXPECT_TRUE(newProject.Acted());
  CHxDoc* doc = GetProjectDocument();
  ASSERT_NE(nullptr, doc) << (m_ui.shownMessages.empty() ? std::string("no message")
                                                         : dw::doc::test::U8(m_ui.shownMessages[0].text));
  ASSERT_NE(nullptr, doc->Core().GetObjectManager());
  EXPECT_EQ(L"Plan.hxf", fs::path(doc->Core().GetPathName()).filename().wstring());
  EXPECT_NE(0u, doc->Core().GetObjectManager()->GetManHoleId(L"1号"));

  EXPECT_TRUE(Enabled(32776));
  // Each new web is selected in the tree (the first web of the list is what a rebuild selects,
  // so the second web shows that the new one is chosen) and becomes the current web.
  CTreeCtrlX* tree = m_frame->GetProjectTree();
  for (const wchar_t* name : {L"Main", L"Sub"}) {
    dw::test::ModalDriver<CDlgWebNew> newWeb([name](CDlgWebNew* dialog) {
      dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgWebNew::IDC_NAME))->SetValue(name);
      dw::test::ClickId(dialog, wxID_OK);
    });
    Command(32776);
    EXPECT_TRUE(newWeb.Acted());
    dw::test::Pump(50);
    const int32_t current = doc->Core().GetCurWebId();
    ASSERT_NE(nullptr, doc->Core().GetObjectManager()->GetWebObjectOriginal(current));
    EXPECT_EQ(name, doc->Core().GetObjectManager()->GetWebObjectOriginal(current)->GetSubAttribute(L"webname"));
    EXPECT_EQ(dw::shell::TreeItemRef::Web(static_cast<uint32_t>(current)), m_frame->GetTreeModel().Selected());
    EXPECT_EQ(dw::shell::TreeItemRef::Web(static_cast<uint32_t>(current)), m_frame->GetTreeModel().Current());
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(wxString(name), tree->GetItemText(tree->GetSelection()));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"Main", L"Sub"}), TreeWebs());

  // Save of the never-saved project asks for a place, proposing the name made from "Plan 1;2".
  const fs::path chosen = m_folder / "Plan.hxx";
  m_manager->answer = dw::TextFromPath(chosen);
  Command(32834);
  EXPECT_EQ(L"Plan.hxf", m_manager->proposed);
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_EQ(chosen.wstring(), dw::FromWx(doc->GetFilename()));
  EXPECT_FALSE(doc->IsModified());
  m_manager->answer.clear();

  SetNewProjectSources(nullptr, nullptr);
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
  CObjectManager().ReSetDefManager(new CObDefManager);
}

TEST_F(ProjectDocument, AutoSaveRunEndsThroughTheWindowQueue) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  const std::wstring file = m_settings.m_strAutoSaveFileName;
  ASSERT_FALSE(file.empty());
  const int lines = m_frame->GetMessagePane()->GetCount();

  doc->Core().AutoSave(file);
  // The run ends only when the window hands the end-of-run event back to the document.
  for (int i = 0; i < 300 && doc->Core().GetAutoSaveState() != 0; ++i) dw::test::Pump(20);
  EXPECT_EQ(doc->Core().GetAutoSaveState(), 0);
  EXPECT_TRUE(XmllintAccepts(dw::PathFromText(file), 16));
  ExpectSameRecords(source, dw::PathFromText(file));
  // The run's start line, then the notice of the finished run, once.
  wxString shown;
  for (unsigned i = 0; i < m_frame->GetMessagePane()->GetList()->GetCount(); ++i) shown += m_frame->GetMessagePane()->GetList()->GetString(i) + "\n";
  EXPECT_EQ(m_frame->GetMessagePane()->GetCount(), lines + 2) << shown;
  const wxString last = m_frame->GetMessagePane()->GetList()->GetString(m_frame->GetMessagePane()->GetList()->GetCount() - 1);
  EXPECT_NE(last.find(dw::ToWx(dw::PathFromText(file).filename().wstring())), wxNOT_FOUND) << last;
}

TEST_F(ProjectDocument, ProjectInformationOkUnchangedLeavesTheDocumentAndARenameReachesTheRecord) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  doc->Modify(false);
  const CProject* record = doc->Core().GetObjectManager()->GetProjectObjectOriginal();
  ASSERT_NE(record, nullptr);
  dw::shell::CObDefaultProject defaults;
  auto rename = [](const wchar_t* name, int button) {
    return [name, button](CDlgProjrctInfo* dialog) {
      if (name) dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjrctInfo::IDC_NAME))->SetValue(name);
      dw::test::ClickId(dialog, button);
    };
  };
  struct Case {
    const wchar_t* typed;  // null: the dialog's values as they came
    int button;
    bool changed;
    const wchar_t* stored;
  };
  for (const Case& c : {Case{nullptr, wxID_OK, false, L"下水道 第1期"}, Case{L"Stage 2", wxID_CANCEL, false, L"下水道 第1期"},
                        Case{L"Stage 2", wxID_OK, true, L"Stage 2"}}) {
    SCOPED_TRACE(::testing::Message() << (c.typed ? "typed" : "as shown") << ", button " << c.button);
    dw::test::ModalDriver<CDlgProjrctInfo> driver(rename(c.typed, c.button));
    EXPECT_EQ(RunProjectInformation(*doc, defaults), c.changed);
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(doc->IsModified(), c.changed);
    EXPECT_EQ(record->GetSubAttribute(L"prjname"), c.stored);
  }
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
}

TEST_F(ProjectDocument, WebInformationRenamesTheCurrentWebInItsRecordAndTheTree) {
  const fs::path source = m_folder / "net.hxx";
  WriteFixture(source, 16, 11);
  auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(source), false, true));
  ASSERT_NE(doc, nullptr);
  dw::test::Pump(50);
  const int32_t webId = doc->Core().GetCurWebId();
  const CWeb* record = doc->Core().GetObjectManager()->GetWebObjectOriginal(webId);
  ASSERT_NE(record, nullptr);
  const std::wstring oldName = record->GetSubAttribute(L"webname");
  auto typing = [](const wchar_t* name) {
    return [name](CDlgProjectInfoWeb* dialog) {
      if (name) dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgProjectInfoWeb::kFirstTextId))->SetValue(name);
      dw::test::ClickId(dialog, wxID_OK);
    };
  };
  // OK as shown: nothing written, yet the document counts as modified.
  doc->Modify(false);
  {
    dw::test::ModalDriver<CDlgProjectInfoWeb> driver(typing(nullptr));
    EXPECT_FALSE(RunWebInformation(*doc));
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(record->GetSubAttribute(L"webname"), oldName);
  {
    dw::test::ModalDriver<CDlgProjectInfoWeb> driver(typing(L"Outfall"));
    EXPECT_TRUE(RunWebInformation(*doc));
    EXPECT_TRUE(driver.Acted());
  }
  dw::test::Pump(50);
  EXPECT_EQ(record->GetSubAttribute(L"webname"), L"Outfall");
  const std::vector<std::wstring> webs = TreeWebs();
  EXPECT_NE(std::find(webs.begin(), webs.end(), L"Outfall"), webs.end());
  EXPECT_EQ(std::find(webs.begin(), webs.end(), oldName), webs.end());
  EXPECT_EQ(doc->Core().GetCurWebId(), webId);  // the renamed web stays the current one
  doc->Modify(false);  // closes without the save question
  m_manager->CloseDocument(doc, true);
}

// Range Data and Auto-setting Range Data sent to the main window reach the project document
// through the application: off while the program has no range-data windows, on for the selected
// web with the scripted ones; a group added by OK is in the saved file, Cancel adds nothing, and
// a failed automatic run keeps the saved rule and shows its message once.
TEST_F(ProjectDocument, RangeDataCommandsThroughTheMainWindow) {
  const fs::path file = m_folder / "net.hxx";
  WriteFixture(file, 16, 11);
  // As in the test of every command: the application's commands stay bound on the application.
  BindDocumentCommands(*wxTheApp);
  m_frame->SetHandledElsewhere({32834, 32999, 33000});
  auto* doc = dynamic_cast<CHxDoc*>(m_template->OpenDocumentFile(dw::TextFromPath(file), false, true));
  ASSERT_NE(doc, nullptr) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages.back().text));
  CObjectManager& store = *doc->Core().GetObjectManager();
  // The band texts and rules are records of the shipped definitions.
  auto* definitions = new CObDefManager;
  std::wstring message;
  ASSERT_TRUE(definitions->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message));
  CObjectManager().ReSetDefManager(definitions);
  struct Restore {
    ~Restore() { CObjectManager().ReSetDefManager(new CObDefManager); }
  } restore;
  dw::IdList webs;
  ASSERT_TRUE(store.GetWebIdList(webs));
  const int32_t web = webs.front();
  m_frame->SelectTreeWeb(static_cast<uint32_t>(web));
  ASSERT_EQ(web, doc->Core().GetCurWebId());
  const auto send = [&](int32_t id) {
    wxCommandEvent command(wxEVT_MENU, ToolkitCommandId(id));
    command.SetEventObject(m_frame);
    return m_frame->ProcessWindowEvent(command);
  };
  const auto groupsOfWeb = [&] {
    std::vector<std::wstring> names;
    dw::IdList ids;
    store.GetDrawbelttxIdList(web, ids);
    for (const int32_t id : ids) names.push_back(store.GetDrawbelttxObjectOriginal(id)->GetSubAttribute(L"dbtgrname"));
    return names;
  };
  EXPECT_FALSE(m_frame->IsCommandEnabled(32999));
  EXPECT_FALSE(m_frame->IsCommandEnabled(33000));

  dw::doc::test::CScriptedRangePorts windows;
  SetRangeDataWindows(&windows);
  struct Unlend {
    ~Unlend() { SetRangeDataWindows(nullptr); }
  } unlend;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32999));
  m_settings.m_bMasterMode = false;
  EXPECT_TRUE(m_frame->IsCommandEnabled(32999));
  EXPECT_FALSE(m_frame->IsCommandEnabled(33000));  // a full-mode command
  m_settings.m_bMasterMode = true;
  EXPECT_TRUE(m_frame->IsCommandEnabled(33000));

  int shown = 0;
  for (const int32_t answer : {dw::doc::kDialogCancel, dw::doc::kDialogOk}) {
    SCOPED_TRACE(answer);
    windows.groupsDialog = [&](CDrawbelttxContainerPtrMap& groups) {
      ++shown;
      EXPECT_TRUE(groups.empty());
      groups[L"G"] = doc->Core().CreateDrawbelttxContainer(web, L"G", 5);
      return answer;
    };
    EXPECT_TRUE(send(32999));
  }
  EXPECT_EQ(2, shown);
  EXPECT_EQ((std::vector<std::wstring>{L"G"}), groupsOfWeb());  // the web's one span, once
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(send(32834));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ("1\n", dw::doc::test::XmllintXpath(file, "count(//drawbelttx)"));
  EXPECT_EQ("5\n",
            dw::doc::test::XmllintXpath(file, "string(//drawbelttx[dbtgrname/@contents=\"G\"]/dbttxnum/@contents)"));

  windows.listDialog = dw::doc::test::CScriptedRangePorts::AddRuleAndRun(L"S", L"kept");
  windows.runDialog = [](const std::vector<std::wstring>& groups, int32_t&, std::wstring& group) {
    EXPECT_EQ((std::vector<std::wstring>{L"G"}), groups);
    group = L"T";
    return dw::doc::kDialogOk;
  };
  windows.scan = [](const std::wstring&, int32_t, const std::wstring&) { return dw::doc::kAutoScanFailed; };
  m_ui.shownMessages.clear();
  EXPECT_TRUE(send(33000));
  EXPECT_EQ(1, windows.listCalls);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"Automatic section data setup failed.", m_ui.shownMessages[0].text);
  dw::IdList rules;
  store.GetRetainautoIdList(web, rules);
  EXPECT_EQ(1u, rules.size());
  EXPECT_TRUE(doc->IsModified());
  doc->Modify(false);  // closes without the save question
}

}  // namespace
