// The section view's export and plot commands over the three-page profile fixture, with the
// drawing page's real writers: the files each range writes, what the view and the document
// show afterwards, the CAD program's argument vector, the outside readers (ezdxf, hp2xx) on
// every file, and the plot jobs as a scripted spooler and a loopback IPP printer receive them.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/view_test_document.h"
#include "sectionview/section_output_strings.h"
#include "app/outputdialogs/wx/output_dialogs.h"
#include "app/outputs/wx/layer_dialog.h"
#include "app/outputs/wx/ravid_view.h"
#include "app/outputs/wx/section_printout.h"
#include "app/panes/wx/web_frame.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/support/support_path_param.h"
#include "drawing/page/draw_page.h"
#include "entities/format/disp_pen.h"
#include "entities/format/hx_drawpendat.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/spool/spool.h"
#include "platform/text/codepage.h"
#include "plotlib/plotlib.h"
#include "plotlib/tests/spool_fixture.h"
#include "test_support/command_output.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/printout_device.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/dialogs/dialog_data.h"
#include "widgets/dialogs/save_confirm.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);
wxIMPLEMENT_DYNAMIC_CLASS(CDataViewTestDoc, wxDocument);

namespace section_export_view_test {

namespace fs = std::filesystem;
using dw::outputs::SectionOutputKind;

class CExportFixturePorts : public dw::doc::ILayoutPorts {
 public:
  bool SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>&, std::wstring&) override { return false; }
  int32_t EditProfileLayout(CObjectManager&, int32_t, dw::doc::CHxDoc&, CProfileDrawPage&, const CProfileLayoutDat&,
                            int32_t&) override {
    return 0;
  }
  void SendCommandToMain(int32_t) override {}
};

// Keeps what every job would have sent.
class CKeepingSpooler : public dw::outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring&, std::wstring& port) override {
    port = L"ipp://127.0.0.1/kept";
    return true;
  }
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring& file) override {
    files.push_back(file);
    contents.push_back(dw::test::ReadWholeFile(dw::PathFromText(file)));
    return true;
  }
  std::vector<std::wstring> files;
  std::vector<std::string> contents;
};

fs::path RepositoryFolder(const char* below) {
  return (fs::path(DW_TEST_DATA) / "../../../../../.." / below).lexically_normal();
}

int RunShell(const std::string& command) { return std::system(command.c_str()); }

class SectionExportView : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dw::test::ScratchFolder(DW_TEST_OUT);
    fs::create_directories(folder / "form");
    fs::create_directories(folder / "out");
    fs::create_directories(folder / "run");
    fs::permissions(folder / "run", fs::perms::owner_all);
    runtime = std::make_unique<dw::test::ScopedEnv>("XDG_RUNTIME_DIR", (folder / "run").string());
  }
  void TearDown() override { Close(); }

  // The fixture project with its page copied to pages 2 and 3, and the support files of the
  // repository.
  void Load() {
    RegisterRavidView();
    dw::doc::test::InstallEmptyDefaults();
    settings.m_rcWindow = {0, 0, 1100, 760};
    frame = CreateDrainWrightMainFrame(settings);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    views = new CSDMVTemplate(&manager, 32826, CLASSINFO(CDataViewTestDoc), CLASSINFO(CRavidFrame),
                              CLASSINFO(CRavidView));
    doc = dynamic_cast<CDataViewTestDoc*>(views->CreateNewDocument());
    ASSERT_NE(doc, nullptr);
    doc->settings.SetAppKeyPath(L"Software\\DrainWright\\Tests\\SectionExport");
    auto store = std::make_unique<CObjectManager>();
    std::wstring message;
    const fs::path project = RepositoryFolder("drawing/tests/data/profile/profile.hxx");
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(*store, project.wstring(), message, false)) << project;
    CObjectManager& read = *store;
    doc->core.SetObjectManager(std::move(store));
    doc->core.Layouts().SetLayoutPorts(&ports);
    CSupportFilePath& support = doc->settings.m_supportFiles;
    support.SetDefault();
    support.SetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER, (folder / "form").wstring());
    const fs::path repoSupport = RepositoryFolder("support");
    support.SetSupportFilePath(CSupportFilePathParam::PATH_HEADERDXF_FILE, (repoSupport / "header.dxf").wstring());
    support.SetSupportFilePath(CSupportFilePathParam::PATH_TABLEDXF_FILE, (repoSupport / "table.dxf").wstring());
    support.SetSupportFilePath(CSupportFilePathParam::PATH_BLOCKDXF_FILE, (repoSupport / "blocks.dxf").wstring());
    fs::copy_file(repoSupport / "hxsys.ini", folder / "hxsys.ini");
    support.SetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE, (folder / "hxsys.ini").wstring());
    support.SetSupportFilePath(CSupportFilePathParam::PATH_ACAD, L"");
    doc->docSettings.supportPaths[L"Longitudinal format Folder"] = (folder / "form").wstring();
    formFile = (folder / "form" / "sewer.hxd").wstring();
    ASSERT_TRUE(doc->core.Files().ExportDrawFormat(formFile));
    CProject* projectRecord = read.GetProjectObjectOriginal();
    for (const wchar_t* key : {L"drawforms", L"drawformv", L"drawformr", L"drawformc"})
      projectRecord->WriteSubAttribute(key, formFile.c_str());
    dw::IdList webs;
    read.GetWebIdList(webs);
    ASSERT_FALSE(webs.empty());
    doc->web = webs.front();
    doc->core.SetCurWebId(webs.front());
    const int32_t group = doc->core.Layouts().FindParangId(L"OUTPROFILE");
    std::vector<CProfilelayout*> rows;
    ASSERT_TRUE(doc->core.Layouts().GetProfileLayoutList(group, rows));
    for (const int page : {2, 3})
      for (const CProfilelayout* row : rows) {
        const int32_t copy = doc->core.Layouts().CopyLayoutRow(*row, group);
        read.GetProfilelayoutObjectOriginal(copy)->WriteSubAttributeInt(L"ploutpage", page);
      }
  }

  CRavidView* Open() {
    doc->core.Layouts().SetOutputPageNo(1);
    if (!doc->core.Layouts().CreatePageProfile(1)) return nullptr;
    views->SetCurrentFrmViewAt(32826);
    auto* view = dynamic_cast<CRavidView*>(views->CreateView(doc, 0));
    if (!view) return nullptr;
    view->SetupSectionView(doc->core.Layouts().GetOutputPage(), false, {});
    view->OnUpdate(nullptr, nullptr);
    for (int i = 0; i < 200 && !view->IsFormatListReady(); ++i) dw::test::Pump(20);
    return view;
  }

  void Close() {
    if (frame) {
      frame->GetDocumentTabs()->DeleteAllPages();
      frame->Destroy();
      wxTheApp->SetTopWindow(nullptr);
      frame = nullptr;
    }
    // The windows go at idle time: wait for them, so that no window of this test stands on
    // the display when the next test (or a program a test starts) looks at it.
    for (int i = 0; i < 250 && !wxTopLevelWindows.empty(); ++i) dw::test::Pump(20);
    delete doc;
    doc = nullptr;
    CObjectManager().ReSetDefManager(new CObDefManager);
  }

  // The export command with the dialog's answer scripted.
  bool Export(CRavidView* view, SectionOutputKind kind, const CRavidView::ExportChoice& answer) {
    view->SetOutputPorts(
        [answer](int32_t, int32_t, CRavidView::ExportChoice& choice) {
          choice = answer;
          return true;
        },
        nullptr, nullptr);
    return view->ExportFiles(static_cast<int32_t>(kind));
  }
  static CRavidView::ExportChoice Choice(SectionOutputKind kind, int32_t range, const fs::path& path,
                                         const std::wstring& base = L"") {
    CRavidView::ExportChoice choice;
    choice.request.kind = kind;
    choice.request.range = range;
    choice.request.path = path.wstring();
    choice.request.baseName = base;
    choice.request.extension = dw::outputs::SectionOutputExtension(kind);
    choice.author = L"Designer";
    choice.department = L"Sewer works";
    return choice;
  }

  // ezdxf reads the file and its audit finds no error; prints "layer colour" lines to `layers`.
  int AuditDxf(const fs::path& file, const fs::path& layers) {
    const fs::path script = folder / "audit.py";
    if (!fs::exists(script)) {
      std::ofstream(script) << "import sys, ezdxf\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "auditor = doc.audit()\n"
                               "with open(sys.argv[2], 'w') as out:\n"
                               "    for layer in doc.layers:\n"
                               "        out.write('%s %d\\n' % (layer.dxf.name, layer.dxf.color))\n"
                               "sys.exit(1 if auditor.has_errors else 0)\n";
    }
    return RunShell("/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' '" + layers.string() + "'");
  }

  dw::test::ScopedConfigHome home;
  dw::test::CEnglishScope english;
  dw::shell::CHxSettings settings;
  CMainFrame* frame = nullptr;
  wxDocManager manager{0, false};
  CSDMVTemplate* views = nullptr;
  CDataViewTestDoc* doc = nullptr;
  CExportFixturePorts ports;
  fs::path folder;
  std::unique_ptr<dw::test::ScopedEnv> runtime;
  std::wstring formFile;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(SectionExportView, AllPagesAsDxfLeaveTheViewsPageDrawnAndTheBoxesAsTheyWere) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetPageCount(), 3);
  // A recording stand-in for the CAD program: it writes its argument vector, one per line.
  const fs::path cad = folder / "cad.sh";
  std::ofstream(cad) << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > '" << (folder / "cad.argv").string()
                     << ".part'\nmv '" << (folder / "cad.argv").string() << ".part' '" << (folder / "cad.argv").string()
                     << "'\n";
  fs::permissions(cad, fs::perms::owner_all);
  doc->settings.m_supportFiles.SetSupportFilePath(CSupportFilePathParam::PATH_ACAD, cad.wstring());

  auto* ravidFrame = dynamic_cast<CRavidFrame*>(view->GetFrame());
  const int32_t builds = view->GetBuildCount();
  CRavidView::ExportChoice choice = Choice(SectionOutputKind::Dxf, dw::outputs::kSectionAllPages, folder / "out", L"A");
  choice.request.displayCad = true;
  ASSERT_TRUE(Export(view, SectionOutputKind::Dxf, choice));
  EXPECT_EQ(view->GetBuildCount(), builds + 4) << "one build per page, then the view's page again";
  for (const char* name : {"A1.dxf", "A2.dxf", "A3.dxf"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(folder / "out" / name));
    EXPECT_EQ(AuditDxf(folder / "out" / name, folder / (std::string(name) + ".layers")), 0);
    EXPECT_FALSE(dw::test::ReadWholeFile(folder / (std::string(name) + ".layers")).empty());
  }
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1) << "the document is back on the view's page";
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_EQ(view->GetPageText(), L"1/3 Page");
  EXPECT_EQ(ravidFrame->GetPageBox()->GetSelection(), 0);

  // The CAD program got [program, first file], without a shell between.
  for (int i = 0; i < 250 && !fs::exists(folder / "cad.argv"); ++i) dw::test::Pump(20);
  EXPECT_EQ(dw::test::ReadWholeFile(folder / "cad.argv"),
            cad.string() + "\n" + (folder / "out" / "A1.dxf").string() + "\n");

  // Not for SFC, whatever the flag.
  fs::remove(folder / "cad.argv");
  CRavidView::ExportChoice sfc = Choice(SectionOutputKind::Sfc, dw::outputs::kSectionAllPages, folder / "out", L"S");
  sfc.request.displayCad = true;
  ASSERT_TRUE(Export(view, SectionOutputKind::Sfc, sfc));
  dw::test::Pump(300);
  EXPECT_FALSE(fs::exists(folder / "cad.argv"));
  EXPECT_TRUE(fs::exists(folder / "out" / "S3.sfc"));
}

// Every page as DXF shows one progress window for the output, page by page, the page's own
// window hidden meanwhile; Cancel there stops it before the next page: the files written before
// it are kept, no later one is written, the pane says so, and the view is back on its page.
TEST_F(SectionExportView, CancelInTheOutputsProgressWindowKeepsTheFilesWrittenBeforeIt) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetPageCount(), 3);
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope{pane};
  struct Case {
    const char* what;
    int32_t cancelAt;  // the window's position at which the person cancels (-1: never)
    int written;       // the files written
  };
  const Case cases[] = {{"cancelled before the second page", 1, 1}, {"cancelled before the third page", 2, 2},
                        {"not cancelled", -1, 3}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring base = L"C" + std::to_wstring(++n) + L"_";
    ui.progressPositions.clear();
    ui.progressUpper = 0;
    ui.cancelAtPosition = c.cancelAt;
    pane.shownTexts.clear();
    const bool written =
        Export(view, SectionOutputKind::Dxf, Choice(SectionOutputKind::Dxf, dw::outputs::kSectionAllPages, folder / "out", base));
    ui.cancelAtPosition = -1;
    EXPECT_EQ(written, c.cancelAt < 0);
    EXPECT_EQ(ui.progressUpper, 3) << "one window over the output's pages, none of a page's own";
    for (int page = 1; page <= 3; ++page)
      EXPECT_EQ(fs::exists(folder / "out" / (dw::platform::text::ToUtf8(base) + std::to_string(page) + ".dxf")),
                page <= c.written)
          << page;
    if (c.cancelAt >= 0) {
      ASSERT_FALSE(pane.shownTexts.empty());
      EXPECT_EQ(pane.shownTexts.back(), L"Output cancelled before page " + std::to_wstring(c.written + 1) + L". The " +
                                            std::to_wstring(c.written) + L" files written before it are kept.");
    }
    EXPECT_TRUE(view->GetDrawPage()->GetProgressDlgDisp()) << "the page's own window is offered again";
    EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1);
    EXPECT_EQ(view->GetCurrentPage(), 1);
  }
}

TEST_F(SectionExportView, CurrentPageGetsItsExtensionAndEveryPlotReadsInHp2xx) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  view->GoToPage(2);
  const int32_t builds = view->GetBuildCount();
  struct Case {
    SectionOutputKind kind;
    const char* name;
    const char* written;
  };
  for (const Case& c : {Case{SectionOutputKind::Dxf, "cur", "cur.dxf"}, Case{SectionOutputKind::Sfc, "cur", "cur.sfc"},
                        Case{SectionOutputKind::P21, "cur", "cur.p21"}, Case{SectionOutputKind::Hpgl, "cur", "cur.plt"},
                        Case{SectionOutputKind::Dxf, "kept.cad", "kept.cad"}}) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(Export(view, c.kind, Choice(c.kind, dw::outputs::kSectionCurrentPage, folder / "out" / c.name)));
    EXPECT_TRUE(fs::exists(folder / "out" / c.written));
  }
  EXPECT_EQ(view->GetBuildCount(), builds) << "the current page is written as it is held";
  ASSERT_TRUE(Export(view, SectionOutputKind::Hpgl,
                     Choice(SectionOutputKind::Hpgl, dw::outputs::kSectionAllPages, folder / "out", L"P")));
  for (const char* name : {"cur.plt", "P1.plt", "P2.plt", "P3.plt"}) {
    SCOPED_TRACE(name);
    const fs::path bitmap = folder / (std::string(name) + ".pbm");
    // hp2xx overruns a buffer on long paths: it is given names inside the folder.
    EXPECT_EQ(RunShell("cd '" + folder.string() + "' && hp2xx -q -m pbm -d 75 -f '" + bitmap.filename().string() +
                       "' 'out/" + name + "' > hp2xx.log 2>&1"),
              0);
    EXPECT_GT(fs::file_size(bitmap), 100u);
    EXPECT_EQ(dw::test::ReadWholeFile(folder / "hp2xx.log").find("rror"), std::string::npos);
  }
}

TEST_F(SectionExportView, AFailingWriterGivesFalseAndTheLaterPagesAreWritten) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  // Page 2's file cannot take the writer's output: a folder stands in its place.
  fs::create_directories(folder / "out" / "F2.dxf" / "in-the-way");
  EXPECT_FALSE(Export(view, SectionOutputKind::Dxf,
                      Choice(SectionOutputKind::Dxf, dw::outputs::kSectionAllPages, folder / "out", L"F")));
  EXPECT_TRUE(fs::is_regular_file(folder / "out" / "F1.dxf"));
  EXPECT_TRUE(fs::is_regular_file(folder / "out" / "F3.dxf"));
}

TEST_F(SectionExportView, PlottingPageTwoThriceSendsTheHpglExportOfThatPage) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  CKeepingSpooler spooler;
  view->SetOutputPorts(nullptr,
                       [](int32_t pageCount, dw::outputs::SectionPlotRequest& request) {
                         EXPECT_EQ(pageCount, 3);
                         request.printer = L"Plotter";
                         request.pageRange = true;
                         request.fromPage = request.toPage = 2;
                         request.copies = 3;
                         return true;
                       },
                       &spooler);
  view->OnPlotOut();
  ASSERT_EQ(spooler.files.size(), 3u);
  EXPECT_EQ(spooler.files[1], spooler.files[0]);
  EXPECT_EQ(spooler.files[2], spooler.files[0]);
  EXPECT_FALSE(fs::exists(dw::PathFromText(spooler.files[0])));
  EXPECT_TRUE(fs::is_empty(dw::PathFromText(spooler.files[0]).parent_path())) << "nothing left behind";
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1) << "the document is back on the view's page";
  ASSERT_TRUE(view->WriteOutputFiles(4, dw::outputs::kSectionPageRange, (folder / "out").wstring(), L"E", L".plt", 2, 2,
                                     L"", L"", false));
  EXPECT_EQ(spooler.contents[0], dw::test::ReadWholeFile(folder / "out" / "E2.plt"));
  EXPECT_EQ(spooler.contents[2], spooler.contents[0]);
}

// End to end: the program's own spooler sends the page to a loopback IPP printer, which keeps
// the very bytes of the page's HPGL export.
TEST_F(SectionExportView, APlotReachesALoopbackPrinterByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "ippeveprinter needs DNS-SD, and the test's avahi-daemon needs root";
  // The printer's message bus takes a socket path of at most 108 bytes: a short folder of its own.
  char shortName[] = "/tmp/dwsecXXXXXX";
  ASSERT_NE(mkdtemp(shortName), nullptr);
  const fs::path printerFolder = shortName;
  struct Remove {
    fs::path path;
    ~Remove() {
      std::error_code error;
      fs::remove_all(path, error);
    }
  } removeLater{printerFolder};
  const fs::path spoolFolder = printerFolder / "spool";
  fs::create_directories(spoolFolder);
  dw::test::ScopedEnv cups("CUPS_SERVER", (printerFolder / "none.sock").string());
  dw::test::CLoopbackPrinter printer(printerFolder, spoolFolder, "dwsection");
  ASSERT_TRUE(printer.Ready()) << "ippeveprinter did not start";
  dw::platform::spool::AddDirectPrinter(L"dwsection", printer.Uri());
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  view->SetOutputPorts(nullptr,
                       [](int32_t, dw::outputs::SectionPlotRequest& request) {
                         request.printer = L"dwsection";
                         request.pageRange = true;
                         request.fromPage = request.toPage = 2;
                         return true;
                       },
                       nullptr);
  view->OnPlotOut();
  ASSERT_TRUE(dw::test::WaitFor([&] { return printer.JobCount() == 1 && printer.Idle(); }));
  fs::path kept;
  for (const auto& entry : fs::recursive_directory_iterator(spoolFolder))
    if (entry.is_regular_file() && entry.path().extension() == ".dat") kept = entry.path();
  ASSERT_FALSE(kept.empty());
  ASSERT_TRUE(view->WriteOutputFiles(4, dw::outputs::kSectionPageRange, (folder / "out").wstring(), L"E", L".plt", 2, 2,
                                     L"", L"", false));
  EXPECT_EQ(RunShell("cmp -s '" + kept.string() + "' '" + (folder / "out" / "E2.plt").string() + "'"), 0);
  dw::platform::spool::ClearDirectPrinters();
}

// The layer dialog open on the page's pens: the script runs in it once it shows, then OK.
CDlgLayer* ShownLayerDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<CDlgLayer*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

// Every pen record's attributes, one "key=value" line each.
std::wstring PenRecords(CObjectManager& store) {
  std::wstring all;
  dw::IdList ids;
  store.GetDrawpendatIdList(ids);
  for (const auto id : ids) {
    std::vector<CKeyValue> pairs;
    store.GetDrawpendatObjectOriginal(static_cast<int32_t>(id))->GetSubAttribute(pairs);
    for (const CKeyValue& pair : pairs) all += std::to_wstring(id) + L" " + pair.GetKey() + L"=" + pair.GetValue() + L"\n";
  }
  return all;
}

// "Layer..." in the output file dialog, the first row's layer set to SEWER_MAIN with colour 3,
// then the output dialog ended with the button `end` (after its folder and base name are set).
// The output file dialog's run: "Layer...", the first row's layer set to SEWER_MAIN with colour 3
// and OK there, then the output dialog's folder and base name set and its button `end` pressed.
// Cancel on the edited dialog asks whether to keep the edits: "close without saving".
struct CLayerEditRun {
  CLayerEditRun(int end, const fs::path& out)
      : output([this, end, out](dw::outdlg::COutputFileSelDlg* dialog) {
          dw::test::ModalDriver<CDlgLayer> inLayers([](CDlgLayer* layers) {
            CGridLayer* grid = layers->Grid();
            const int layer = grid->FindColumn(dw::outputs::IDS_SO_LAYER_LAYERS);
            const int layerColour = grid->FindColumn(dw::outputs::IDS_SO_LAYER_LAYER_COLOR);
            grid->SetCellText(layer, 0, L"SEWER_MAIN", true);
            grid->SetCellSpin(layerColour, 0, dw::outputs::kSpinTyped, L"3", true);
            EXPECT_EQ(grid->QuickGetText(layer, 0), L"SEWER_MAIN");
            EXPECT_EQ(grid->QuickGetText(layerColour, 0), L"3");
            EXPECT_TRUE(dw::test::ClickId(layers, wxID_OK));
          });
          EXPECT_TRUE(dw::test::ClickId(dialog, dw::outdlg::COutputFileSelDlg::IDC_LAYER));
          layersEdited = inLayers.Acted();
          EXPECT_TRUE(dialog->IsShown()) << "the output dialog stays after the layer dialog";
          dynamic_cast<wxTextCtrl*>(dialog->FindWindow(dw::outdlg::COutputFileSelDlg::IDC_FOLDER))->ChangeValue(out.wstring());
          dynamic_cast<wxTextCtrl*>(dialog->FindWindow(dw::outdlg::COutputFileSelDlg::IDC_BASE))->ChangeValue(L"L");
          EXPECT_TRUE(dw::test::ClickId(dialog, end));
        }) {
    dw::SetSaveConfirmPrompter([this](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
      ++keepAsked;
      return dw::SaveConfirmAnswer{IDC_SAVECONFIRM_CLOSE, false};
    });
  }
  ~CLayerEditRun() { dw::SetSaveConfirmPrompter(nullptr); }
  bool layersEdited = false;
  int keepAsked = 0;
  dw::test::ModalDriver<dw::outdlg::COutputFileSelDlg> output;
};

// The layers set through "Layer..." are held until the output dialog's OK: Cancel there leaves
// the pen records and the project as they were; OK writes them into the records, every DXF page
// and (after Yes to the question) the format file.
TEST_F(SectionExportView, LayersSetInTheDialogReachTheRecordsAndEveryDxfPageOnlyAtTheOutputDialogsOk) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  CObjectManager& store = *doc->core.GetObjectManager();
  doc->core.SetModifiedFlag(false);
  const std::wstring pensBefore = PenRecords(store);
  const auto formatBefore = fs::last_write_time(formFile);

  {
    CLayerEditRun run(wxID_CANCEL, folder / "out");
    EXPECT_FALSE(view->ExportFiles(static_cast<int32_t>(SectionOutputKind::Dxf)));
    ASSERT_TRUE(run.output.Acted());
    ASSERT_TRUE(run.layersEdited);
    EXPECT_EQ(run.keepAsked, 1);
  }
  EXPECT_EQ(PenRecords(store), pensBefore) << "Cancel keeps the pens";
  EXPECT_FALSE(doc->core.IsModified());
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_TRUE(fs::is_empty(folder / "out"));

  // OK: the export asks whether the format file takes the layers too; Yes rewrites it.
  ui.messageAnswers.push_back(dw::MsgResult::Yes);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  {
    CLayerEditRun run(wxID_OK, folder / "out");
    ASSERT_TRUE(view->ExportFiles(static_cast<int32_t>(SectionOutputKind::Dxf)));
    ASSERT_TRUE(run.layersEdited);
  }
  EXPECT_NE(PenRecords(store), pensBefore);
  EXPECT_NE(PenRecords(store).find(L"=SEWER_MAIN\n"), std::wstring::npos) << PenRecords(store);
  EXPECT_TRUE(doc->core.IsModified());
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text,
            L"Layer settings have changed. Do you want to update the longitudinal view format?");
  EXPECT_EQ(ui.shownMessages[0].caption, L"Confirmation");
  EXPECT_GT(fs::last_write_time(formFile), formatBefore);
  for (const char* name : {"L1.dxf", "L2.dxf", "L3.dxf"}) {
    SCOPED_TRACE(name);
    const fs::path layers = folder / (std::string(name) + ".layers");
    ASSERT_EQ(AuditDxf(folder / "out" / name, layers), 0);
    EXPECT_NE(dw::test::ReadWholeFile(layers).find("SEWER_MAIN 3\n"), std::string::npos)
        << dw::test::ReadWholeFile(layers);
  }
}

// The fixture's pens share layers with differing layer colours; showing the grid gives each
// layer its first item's colour (an edit by the rules). With one colour per layer, OK without an
// edit changes nothing.
TEST_F(SectionExportView, LayerDialogOkWithoutAnEditLeavesThePensAlone) {
  Load();
  CObjectManager* store = doc->core.GetObjectManager();
  dw::IdList pens;
  store->GetDrawpendatIdList(pens);
  ASSERT_FALSE(pens.empty());
  for (const auto id : pens) store->GetDrawpendatObjectOriginal(static_cast<int32_t>(id))->WriteSubAttributeInt(L"dplcolorlayer", 7);
  doc->core.SetModifiedFlag(false);
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  std::function<void()> script = [&] {
    if (CDlgLayer* dialog = ShownLayerDialog()) dialog->OnOK();
    else wxTheApp->CallAfter(script);
  };
  wxTheApp->CallAfter(script);
  CRavidView::LayerEdits held;
  EXPECT_FALSE(view->EditLayers(held));
  view->WriteLayerEdits(held);
  EXPECT_FALSE(doc->core.IsModified());
}

// A job of pages 2 and 3 while the view shows page 1: each printed page is built for its turn,
// and view and document are on page 1 again afterwards, with the progress window back.
TEST_F(SectionExportView, PrintingPagesTwoAndThreeLeavesViewAndDocumentOnTheirPage) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  CRavidPrintout printout(*view);
  wxBitmap sheet(1190, 842, 24);
  wxMemoryDC dc(sheet);
  printout.SetDC(&dc);
  printout.SetPPIPrinter(72, 72);
  printout.SetPageSizePixels(1190, 842);
  printout.SetPageSizeMM(420, 297);
  printout.SetPaperRectPixels(wxRect(0, 0, 1190, 842));
  view->SetPrintMethod(true, 50);
  CProfileDrawPage* page = view->GetDrawPage();
  auto* child = dynamic_cast<CChildFrame*>(view->GetFrame());
  ASSERT_NE(child, nullptr);
  const std::wstring viewTitle = child->GetFrameTitle();
  child->SetFrameTitle(L"Elsewhere");
  bool progressDuringJob = true;
  printout.OnBeginPrinting();
  for (const int p : {2, 3}) {
    EXPECT_TRUE(printout.OnPrintPage(p));
    EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), p);
    EXPECT_EQ(child->GetFrameTitle(), viewTitle) << "the frame is named after the view while page " << p << " prints";
    progressDuringJob = progressDuringJob && page->GetProgressDlgDisp();
  }
  printout.OnEndPrinting();
  printout.SetDC(nullptr);
  EXPECT_FALSE(progressDuringJob) << "no progress window while the job builds its pages";
  EXPECT_TRUE(page->GetProgressDlgDisp());
  EXPECT_EQ(printout.BuildCount(), 3) << "pages 2 and 3, then the view's page again";
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1);
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_EQ(view->GetPageText(), L"1/3 Page");
  EXPECT_NEAR(printout.Plan().zoom, 0.5, 1e-12);
}

// Print asks the program's print dialog, seeded with the view's own method: Cancel prints
// nothing and keeps the method; OK leaves the view printing by the method chosen, and the next
// Print is seeded with it.
TEST_F(SectionExportView, PrintAsksTheLentDialogSeededWithTheViewsMethodAndKeepsWhatItChose) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  view->SetPrintMethod(false, 30);
  std::vector<PrintMethodChoice> seeds;
  PrintMethodChoice answer{true, 40};
  bool ok = false;
  CRavidView::SetPrintChooser([&](wxWindow* parent, PrintMethodChoice& method, wxPrintDialogData&) {
    EXPECT_NE(parent, nullptr);
    seeds.push_back(method);
    if (ok) method = answer;
    return ok;
  });
  EXPECT_FALSE(view->OnFilePrint()) << "cancelled";
  EXPECT_FALSE(view->IsPrintByScaling());
  EXPECT_EQ(view->GetPrintScale(), 30);
  ok = true;
  wxPrintDialogData printer;
  EXPECT_TRUE(view->ChoosePrintMethod(printer));
  EXPECT_TRUE(view->IsPrintByScaling());
  EXPECT_EQ(view->GetPrintScale(), 40);
  ok = false;
  EXPECT_FALSE(view->OnFilePrint());
  CRavidView::SetPrintChooser(nullptr);
  ASSERT_EQ(seeds.size(), 3u);
  EXPECT_FALSE(seeds[0].byScaling);
  EXPECT_EQ(seeds[0].scale, 30);
  EXPECT_FALSE(seeds[1].byScaling) << "a cancelled dialog changed the view's method";
  EXPECT_TRUE(seeds[2].byScaling);
  EXPECT_EQ(seeds[2].scale, 40);
}

// End to end: the printout runs as the toolkit's printer runs it, onto the pages of a PDF file
// of the fixture's paper, with no dialog; pdfinfo and pdftotext read it.
TEST_F(SectionExportView, ThePrintoutWritesEveryPageIntoAPdfOfThePapersSize) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  int32_t width = 0, height = 0;
  ASSERT_TRUE(view->PageSource()->GetPaperSize(width, height));
  const fs::path pdf = folder / "section.pdf";
  view->SetPrintMethod(true, 100);
  CRavidPrintout printout(*view);
  ASSERT_TRUE(dw::RunPrintoutToPdf(printout, pdf.string(), width / 10.0, height / 10.0, 300));
  EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 1);
  const fs::path info = folder / "pdfinfo.txt";
  ASSERT_EQ(RunShell("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'"), 0);
  const std::string text = dw::test::ReadWholeFile(info);
  EXPECT_NE(text.find("Pages:           3\n"), std::string::npos) << text;
  // The paper in points: 0.1 mm page units * 72 / 254.
  char size[64];
  std::snprintf(size, sizeof size, "Page size:       %.2f x %.2f pts", width * 72.0 / 254, height * 72.0 / 254);
  EXPECT_NE(text.find(size), std::string::npos) << size << "\n" << text;
  for (int p = 1; p <= 3; ++p) {
    const fs::path words = folder / ("page" + std::to_string(p) + ".txt");
    ASSERT_EQ(RunShell("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf.string() + "' '" +
                       words.string() + "'"),
              0);
    // Each page carries the fixture's title block.
    const std::string shown = dw::test::ReadWholeFile(words);
    EXPECT_NE(shown.find("PROFILE No.1"), std::string::npos) << "page " << p << ": " << shown;
    EXPECT_NE(shown.find("Designer: Tanaka"), std::string::npos) << "page " << p;
  }
}

// The pages of a PDF the printout wrote, as pdfinfo counts them; -1 when it cannot read it.
int PrintedPageCount(const fs::path& pdf) {
  const std::string info = dw::test::CommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The program's print dialog as the person answers it: "Print to File" into `pdf`, with the
// pages of the desktop's dialog (every page, the current page, or from to). The seed it was
// given is kept.
struct PrintToFileAnswer {
  bool allPages = true, shownPageOnly = false;
  int from = 1, to = 1;
  int seededMaxPage = 0, seededFromPage = 0;
};
void LendPrintToFile(const fs::path& pdf, PrintToFileAnswer& answer) {
  CRavidView::SetPrintChooser([pdf, &answer](wxWindow*, PrintMethodChoice&, wxPrintDialogData& job) {
    answer.seededMaxPage = job.GetMaxPage();
    answer.seededFromPage = job.GetFromPage();
    wxPrintData printer = job.GetPrintData();
    printer.SetPrintMode(wxPRINT_MODE_FILE);
    printer.SetFilename(pdf.string());
    job.SetPrintData(printer);
    job.SetAllPages(answer.allPages);
    job.SetSelection(answer.shownPageOnly);
    job.SetFromPage(answer.from);
    job.SetToPage(answer.to);
    return true;
  });
}

// A print of every page shows the job's progress window over its pages, page by page; Cancel
// there stops the job before the next page: no page is built after it, the PDF file the print
// was to write is not written (nor one that stood there changed), the pane says where it
// stopped, and the view and the document stay on their page.
TEST_F(SectionExportView, CancelInThePrintsProgressWindowStopsItBeforeTheNextPageAndWritesNothing) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GoToPage(2));
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope{pane};
  struct Case {
    const char* what;
    int32_t cancelAt;  // the window's position at which the person cancels (-1: never)
    int32_t builds;    // the job's page builds, and the view's page 2 built again after a job ending elsewhere
  };
  const Case cases[] = {
      {"cancelled before the second page", 1, 1 + 1},
      {"cancelled before the third page", 2, 2},
      {"not cancelled", -1, 3 + 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pdf = folder / ("cancel" + std::to_string(++n) + ".pdf");
    dw::test::WriteWholeFile(pdf, "kept");
    ui.progressPositions.clear();
    ui.progressUpper = 0;
    ui.cancelAtPosition = c.cancelAt;
    pane.shownTexts.clear();
    PrintToFileAnswer answer;
    LendPrintToFile(pdf, answer);
    const bool printed = view->OnFilePrint();
    CRavidView::SetPrintChooser(nullptr);
    ui.cancelAtPosition = -1;
    EXPECT_EQ(ui.progressUpper, 3) << "the window counts the job's pages";
    if (c.cancelAt < 0) {
      EXPECT_TRUE(printed);
      EXPECT_EQ(PrintedPageCount(pdf), 3);
      EXPECT_EQ(ui.progressPositions, (std::vector<int32_t>{0, 0, 1, 2}));
    } else {
      EXPECT_FALSE(printed);
      EXPECT_EQ(dw::test::ReadWholeFile(pdf), "kept") << "a cancelled print writes no file";
      std::vector<int32_t> shown{0};
      for (int32_t at = 0; at <= c.cancelAt; ++at) shown.push_back(at);
      EXPECT_EQ(ui.progressPositions, shown);
      ASSERT_FALSE(pane.shownTexts.empty());
      EXPECT_EQ(pane.shownTexts.back(), L"Printing cancelled at page " + std::to_wstring(c.cancelAt + 1) +
                                            L" of 3. Nothing was printed.");
    }
    EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 2);
    EXPECT_EQ(view->GetCurrentPage(), 2);
  }
  // The job's page builds, counted by the printout itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.cancelAtPosition = c.cancelAt;
    CRavidPrintout printout(*view);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(view->PageSource()->GetPaperSize(width, height));
    const bool printed = dw::RunPrintoutToPdf(printout, (folder / "counted.pdf").string(), width / 10.0, height / 10.0, 72);
    ui.cancelAtPosition = -1;
    EXPECT_EQ(printed, c.cancelAt < 0);
    EXPECT_EQ(printout.Cancelled(), c.cancelAt >= 0);
    EXPECT_EQ(printout.BuildCount(), c.builds);
  }
}

// Print prints the pages the dialog handed back and no other, on the format's paper: every
// page, a range, a range past the last page (cut at it), the page the view shows. The view and
// the document stay on their page.
TEST_F(SectionExportView, PrintPrintsThePagesTheDialogChoseOnTheFormatsPaper) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GoToPage(2));
  int32_t width = 0, height = 0;
  ASSERT_TRUE(view->PageSource()->GetPaperSize(width, height));
  char size[64];
  std::snprintf(size, sizeof size, "Page size:       %.2f x %.2f pts", width * 72.0 / 254, height * 72.0 / 254);
  struct Case {
    const char* what;
    PrintToFileAnswer answer;
    int pages;
  };
  const Case cases[] = {
      {"every page", {true, false, 1, 1}, 3},
      {"pages 2 to 3", {false, false, 2, 3}, 2},
      {"pages 3 to 9 of 3", {false, false, 3, 9}, 1},
      {"the current page", {false, true, 1, 1}, 1},
  };
  int n = 0;
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pdf = folder / ("printed" + std::to_string(++n) + ".pdf");
    LendPrintToFile(pdf, c.answer);
    const bool printed = view->OnFilePrint();
    CRavidView::SetPrintChooser(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_EQ(c.answer.seededMaxPage, 3) << "the dialog is offered the view's pages";
    EXPECT_EQ(c.answer.seededFromPage, 2) << "and the page the view shows";
    EXPECT_EQ(PrintedPageCount(pdf), c.pages);
    const std::string info = dw::test::CommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
    EXPECT_EQ(doc->core.Layouts().GetOutputPageNo(), 2);
    EXPECT_EQ(view->GetCurrentPage(), 2);
  }
}

// A print right after a change the view was told nothing of (the web's designer written into
// its record): every page shows the new name, the page the view had drawn before the change
// among them.
TEST_F(SectionExportView, APrintAfterAChangeShowsTheNewTextOnEveryPage) {
  Load();
  CRavidView* view = Open();
  ASSERT_NE(view, nullptr);
  // Paging holds the run of page builds that a change without notice would not end.
  ASSERT_TRUE(view->GoToPage(2));
  ASSERT_TRUE(view->GoToPage(1));
  CWeb* web = doc->core.GetObjectManager()->GetWebObjectOriginal(doc->web);
  ASSERT_NE(web, nullptr);
  web->WriteSubAttribute(L"personname", L"Suzuki");
  const fs::path pdf = folder / "after-change.pdf";
  PrintToFileAnswer answer;
  LendPrintToFile(pdf, answer);
  const bool printed = view->OnFilePrint();
  CRavidView::SetPrintChooser(nullptr);
  ASSERT_TRUE(printed);
  ASSERT_EQ(PrintedPageCount(pdf), 3);
  for (int p = 1; p <= 3; ++p) {
    const std::string shown = dw::test::CommandOutput("pdftotext -f " + std::to_string(p) + " -l " +
                                                      std::to_string(p) + " '" + pdf.string() + "' - 2>&1");
    EXPECT_NE(shown.find("Designer: Suzuki"), std::string::npos) << "page " << p << ": " << shown;
    EXPECT_EQ(shown.find("Tanaka"), std::string::npos) << "page " << p;
  }
}

}  // namespace section_export_view_test
