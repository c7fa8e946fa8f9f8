// The viewer's output windows: the Output File dialog's controls per range and kind, its OK
// refusals; the drawing parameter dialog's combos; the print size dialog; the commands through
// the frame (plot with a scripted spooler, the plotter stored, the print size kept across a
// restart) and the pages printed into a PDF (pdfinfo, pdftotext). Screenshots of the three
// dialogs in Japanese and English.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "test_support/command_output.h"
#include "viewer/main_frame.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/output_commands.h"
#include "viewer/output_dialogs.h"
#include "viewer/ravid_view.h"
#include "viewer/tests/viewer_fixture.h"
#include "widgets/app/printout_device.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

namespace {

namespace fs = std::filesystem;
namespace vw = dw::viewer;
using dw::test::Pump;

// Stands in for the spooler behind the plot commands: every port lookup and every send succeeds,
// so a plot runs to its end without a printer. One job is one entry in files, which lets the tests
// count jobs.
class CJobsKept : public dw::outputs::ISectionSpooler {
 public:
  // The printer's name is ignored and the same port is returned for all, so a test may put any
  // printer name in its request.
  bool FindPort(const std::wstring&, std::wstring& port) override {
    port = L"ipp://127.0.0.1/kept";
    return true;
  }
  // Only the path is kept, not the content. The frame test finds the temporary folder empty after
  // plotting, so the kept paths are good for counting, not for opening later.
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring& file) override {
    files.push_back(file);
    return true;
  }
  std::vector<std::wstring> files;
};

class RavidOutputWindows : public vw::test::ViewerTest {
 protected:
  // Destroy on a top-level window only queues the deletion, so Pump has to run it before the base
  // fixture is torn down. Tests that use dialogs alone leave frame null.
  void TearDown() override {
    if (frame) frame->Destroy();
    Pump();
    ViewerTest::TearDown();
  }
  // The id must belong to a control of the dialog, since the result of FindWindow is used
  // directly. IsEnabled also turns false when a parent window is disabled.
  bool Enabled(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
  // Builds a frame on a copy of plan.hxx, so the project in the sources is not touched. The caller
  // picks the plotter list: a test that stores a plotter passes a copy in its own folder. Any
  // earlier frame must be destroyed first, because the pointer is overwritten.
  CMainFrame* OpenFrame(const fs::path& systemSettings) {
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = dw::TextFromPath(support);
    context.systemSettingFile = dw::TextFromPath(systemSettings);
    settings.windowRect = {0, 0, 900, 700};
    settings.dxfHeaderFile = dw::TextFromPath(support / "header.dxf");
    settings.dxfTableFile = dw::TextFromPath(support / "table.dxf");
    settings.dxfBlockFile = dw::TextFromPath(support / "blocks.dxf");
    // The settings and the context must name the same plotter list, so one is set from the other.
    settings.systemSettingFile = context.systemSettingFile;
    frame = new CMainFrame(settings, context);
    frame->Show();
    // A failed open is recorded but does not stop the test; callers that depend on the pages
    // assert on the document themselves.
    EXPECT_TRUE(frame->OpenDocumentFile(dw::TextFromPath(CopyProject("plan.hxx"))));
    Pump(200);
    return frame;
  }
  // Sends the menu event straight to the frame. The handler runs inside ProcessWindowEvent, so the
  // test's choose functions have been called by the time this returns; Pump then handles what was
  // queued. A number given here is the same one the menu checks pass through ToolkitCommandId.
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, ToolkitCommandId(id));
    frame->ProcessWindowEvent(event);
    Pump();
  }

  // Both structures are members, so a second OpenFrame in one test starts from the same values, as
  // a restart would.
  vw::RavidSettings settings;
  vw::RavidDocContext context;
  // Deleted through Destroy, not delete. A test that destroys the frame itself sets this to null
  // so that TearDown does not do it again.
  CMainFrame* frame = nullptr;
};

// Checks the dialog against OutputFileEnablingFor rather than a table of its own: 5 kinds by 3
// ranges, 15 combinations. A change of the rule is followed here without an edit; a control that
// ignores the rule fails.
TEST_F(RavidOutputWindows, TheOutputFileDialogEnablesItsControlsByRangeAndKind) {
  dw::SetUiLanguage(dw::Language::English);
  using D = COutputFileSelDlg;
  for (int32_t kind : {vw::kOutputDxf, vw::kOutputSfc, vw::kOutputP21, vw::kOutputBfo, vw::kOutputHpgl}) {
    vw::COutputFileSelData data;
    data.kind = kind;
    // One dialog serves all three ranges of a kind, so a control disabled by one range must also
    // come back when the next one allows it.
    COutputFileSelDlg dialog(nullptr, data, L"");
    EXPECT_EQ(dialog.GetTitle(), "Output File");
    for (int32_t range : {vw::kOutputAllPages, vw::kOutputPageRange, vw::kOutputCurrentPage}) {
      dialog.SelectRange(range);
      const vw::OutputFileEnabling e = vw::OutputFileEnablingFor(range, kind);
      EXPECT_EQ(Enabled(dialog, D::IDC_FROM), e.pages);
      EXPECT_EQ(Enabled(dialog, D::IDC_TO), e.pages);
      EXPECT_EQ(Enabled(dialog, D::IDC_FOLDER), e.folder);
      EXPECT_EQ(Enabled(dialog, D::IDC_FOLDER_BROWSE), e.folder);
      EXPECT_EQ(Enabled(dialog, D::IDC_BASE), e.folder);
      EXPECT_EQ(Enabled(dialog, D::IDC_FILE), e.file);
      EXPECT_EQ(Enabled(dialog, D::IDC_FILE_BROWSE), e.file);
      EXPECT_EQ(Enabled(dialog, D::IDC_CREATOR), e.creator) << "kind " << kind;
      EXPECT_EQ(Enabled(dialog, D::IDC_AFFILIATION), e.creator);
      // Relies on the radio buttons' ids running on from IDC_ALL in the order of the range values;
      // a new button between them would break the sum.
      EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(D::IDC_ALL + range))->GetValue());
    }
  }
}

// Walks one dialog through its refusals in the order the checks meet them: first the page range,
// then the folder, then, for the current page, the file. A refused TakeData leaves the dialog
// usable for the next try.
TEST_F(RavidOutputWindows, TheOutputFileDialogRefusesAsItsRulesSayAndTakesTheBrowsedPaths) {
  dw::SetUiLanguage(dw::Language::English);
  vw::COutputFileSelData data;
  data.kind = vw::kOutputSfc;
  COutputFileSelDlg dialog(nullptr, data, L"");
  dialog.SelectRange(vw::kOutputPageRange);
  dw::test::SetText(dialog.FindWindow(COutputFileSelDlg::IDC_FROM), "4");
  dw::test::SetText(dialog.FindWindow(COutputFileSelDlg::IDC_TO), "2");
  EXPECT_FALSE(dialog.TakeData());
  dw::test::SetText(dialog.FindWindow(COutputFileSelDlg::IDC_FROM), "x");
  EXPECT_FALSE(dialog.TakeData()) << "text that is no number reads as page 0";
  dw::test::SetText(dialog.FindWindow(COutputFileSelDlg::IDC_FROM), "2");
  // From 2 to 2 is a valid range of one page, so the refusal now comes from the next check: the
  // folder is still empty.
  EXPECT_FALSE(dialog.TakeData());
  // Takes the place of the folder picker. It has to be set before the click, which would otherwise
  // have no scripted answer.
  dialog.chooseFolder = [](std::wstring& f) {
    f = L"/srv/out";
    return true;
  };
  dw::test::ClickId(&dialog, COutputFileSelDlg::IDC_FOLDER_BROWSE);
  dw::test::SetText(dialog.FindWindow(COutputFileSelDlg::IDC_BASE), "prof");
  EXPECT_TRUE(dialog.TakeData());
  // Three refusals, three messages: 4 to 2, x to 2, and the empty folder. The TakeData that
  // succeeded added none. The count is asserted because the entries are indexed next.
  ASSERT_EQ(ui.shownMessages.size(), 3u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Page range is invalid.");
  EXPECT_EQ(ui.shownMessages[2].text, L"Please specify a folder name.");
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::None);
  EXPECT_EQ(dialog.Data().folder, L"/srv/out");
  EXPECT_EQ(dialog.Data().fromPage, 2);
  EXPECT_EQ(dialog.Data().toPage, 2);
  dialog.chooseFile = [](std::wstring&) { return false; };
  // The current page goes to a single file, so the folder and base name accepted above do not
  // satisfy this range.
  dialog.SelectRange(vw::kOutputCurrentPage);
  dw::test::ClickId(&dialog, COutputFileSelDlg::IDC_FILE_BROWSE);
  EXPECT_FALSE(dialog.TakeData()) << "a cancelled browse leaves the file empty";
  EXPECT_EQ(ui.shownMessages.back().text, L"Please specify a file name.");
}

// Return typed in an edit of the output file dialog is its OK, in both languages.
TEST_F(RavidOutputWindows, ReturnInAnEditOfTheOutputFileDialogIsOk) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    vw::COutputFileSelData data;
    data.kind = vw::kOutputHpgl;
    // With the folder preset, the base name typed below is all that OK still needs, so a result
    // other than wxID_OK points at the key and not at a refusal.
    data.folder = L"/srv/out";
    COutputFileSelDlg dialog(nullptr, data, L"");
    const int result = dw::test::RunModal<COutputFileSelDlg>(dialog, [](COutputFileSelDlg* shown) {
      auto* base = static_cast<wxTextCtrl*>(shown->FindWindow(COutputFileSelDlg::IDC_BASE));
      // The simulator's keys go to whichever window has the focus, so the focus must have settled
      // before typing starts.
      base->SetFocus();
      Pump(50);
      wxUIActionSimulator keys;
      keys.Text("prof");
      // The letters arrive as queued events; they must be in the field before Return makes the
      // dialog read it.
      Pump(100);
      keys.Char(WXK_RETURN);
      Pump(200);
      // Still open (Return did nothing): the test ends it.
      if (shown->IsModal()) shown->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_OK) << "Return did not press OK";
    EXPECT_EQ(dialog.Data().baseFileName, L"prof");
    EXPECT_EQ(dialog.Data().folder, L"/srv/out");
  }
  EXPECT_TRUE(ui.shownMessages.empty());
}

// The choice is a pair: whether a magnification applies, and its percentage. The test follows
// {true, 80} through four refusals, then to {true, 50}, and last to {false, 50}.
TEST_F(RavidOutputWindows, ThePrintSizeDialogKeepsItsEditToTheMagnification) {
  dw::SetUiLanguage(dw::Language::English);
  CDlgPrintSize dialog(nullptr, {true, 80});
  EXPECT_TRUE(dialog.Edit()->IsEnabled());
  dialog.Show();
  Pump(100);
  dialog.Edit()->SetFocus();
  // Selecting the 80 already there makes the typed text replace it instead of joining it.
  dialog.Edit()->SelectAll();
  Pump();
  wxUIActionSimulator typing;
  typing.Text("100,0");
  Pump(200);
  // Every character typed stays in the field ("100,0" once printed at 100), to be read whole.
  EXPECT_EQ(dialog.Edit()->GetValue(), "100,0");
  EXPECT_FALSE(dialog.TakeChoice());
  // The values just outside the allowed range on either side, and an empty field. ChangeValue sets
  // them without sending a text event.
  for (const char* refused : {"0", "101", ""}) {
    dialog.Edit()->ChangeValue(refused);
    EXPECT_FALSE(dialog.TakeChoice()) << refused;
  }
  // One refusal for 100,0 and one for each of the three values in the loop.
  ASSERT_EQ(ui.shownMessages.size(), 4u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Magnification: Please enter an integer between 1 and 100.");
  EXPECT_EQ(dialog.Choice(), (vw::PrintSizeChoice{true, 80})) << "a refusal keeps the magnification";
  dialog.Edit()->ChangeValue("50");
  ASSERT_TRUE(dialog.TakeChoice());
  EXPECT_EQ(dialog.Choice(), (vw::PrintSizeChoice{true, 50}));
  dialog.SelectAsDisplayed(true);
  EXPECT_FALSE(dialog.Edit()->IsEnabled());
  EXPECT_FALSE(dialog.Percent()->IsEnabled());
  // A 0 would be refused with a magnification. Here it is accepted but not taken over: the choice
  // below still carries the earlier 50.
  dialog.Edit()->ChangeValue("0");
  ASSERT_TRUE(dialog.TakeChoice()) << "as displayed, the magnification is not asked for";
  EXPECT_EQ(dialog.Choice(), (vw::PrintSizeChoice{false, 50}));
}

// Opens each dialog in both languages for a screenshot and, on the way, checks how the plotter
// dialog's two combos follow each other.
TEST_F(RavidOutputWindows, TheDialogsInJapaneseAndEnglish) {
  const fs::path list = folder / "hxsys.ini";
  // ActivePlotter counts from 1 while the combos count from 0: 2,2 means maker PM2 at combo index
  // 1 and its second model, KM-A1 roll. The temporary stream closes at the end of the statement,
  // so the file is complete before it is read.
  std::ofstream(list) << "[Control]\nRegistMakers=2\nActivePlotter=2,2\n[PM1]\nName=Generic\nNum=1\n"
                         "PL1=Generic HP-GL plotter,GENERIC\n[PM2]\nName=Keld Marrow\nNum=2\nPL1=KM-A0,KMA0\n"
                         "PL2=KM-A1 roll,KMA1\n";
  // Profile reads are cached, so the cache is dropped to have the list read as just written.
  dw::platform::ini::ClearProfileCache();
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(language);
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    vw::COutputFileSelData data;
    data.kind = vw::kOutputSfc;
    data.range = vw::kOutputPageRange;
    data.folder = L"/home/engineer/out";
    data.baseFileName = L"prof";
    data.toPage = 3;
    auto* output = new COutputFileSelDlg(nullptr, data, L"");
    output->Show();
    Pump(200);
    EXPECT_FALSE(dw::test::SaveScreenshot(output, "output_file_105" + suffix).empty());
    output->Destroy();

    vw::CPlotterChoice choice;
    // Read returns 0 when the list was taken in.
    ASSERT_EQ(choice.Read(dw::TextFromPath(list)), 0u);
    auto* plotter = new CDlgProfileDataSet(nullptr, choice);
    EXPECT_EQ(plotter->Makers()->GetSelection(), 1);
    EXPECT_EQ(plotter->Models()->GetStringSelection(), "KM-A1 roll") << "the last model opens selected";
    plotter->Show();
    Pump(200);
    EXPECT_FALSE(dw::test::SaveScreenshot(plotter, "plotter_101" + suffix).empty());
    // Switching to the first maker refills the models: Generic has one, so the selection falls to
    // index 0. The choice held by the test still says model 2, counted from 1.
    plotter->OnMakerSelected(0);
    EXPECT_EQ(plotter->Models()->GetCount(), 1u);
    EXPECT_EQ(plotter->Models()->GetSelection(), 0);
    EXPECT_EQ(choice.ActiveModel(), 2);
    plotter->Destroy();

    auto* size = new CDlgPrintSize(nullptr, {true, 100});
    size->Show();
    Pump(200);
    EXPECT_FALSE(dw::test::SaveScreenshot(size, "print_size" + suffix).empty());
    size->Destroy();
    // Lets the queued deletions of the three dialogs run before the language changes.
    Pump();
  }
}

// One long session in a fixed order: later steps build on earlier ones, such as the running job
// count, the remembered output folder and the print size read back by a second frame.
TEST_F(RavidOutputWindows, TheFramesCommandsPlotStoreThePlotterAndKeepThePrintSize) {
  dw::SetUiLanguage(dw::Language::English);
  const fs::path list = folder / "hxsys.ini";
  // Storing the plotter writes into this file, so the test works on a copy.
  fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "hxsys.ini", list);
  OpenFrame(list);
  ASSERT_TRUE(frame->Document().ArePagesReady());
  // Menu items get their enabled state from update handlers; this runs them so that the checks
  // below see the state for the opened document.
  frame->UpdateWindowUI();
  wxMenuBar* bar = frame->GetMenuBar();
  for (int id : {32776, 32775, 32807, 32808, 32810, 32779, 57606, 57607, 57609, 32780})
    EXPECT_TRUE(bar->IsEnabled(ToolkitCommandId(id))) << id;
  EXPECT_EQ(bar->FindItem(ToolkitCommandId(32779))->GetItemLabel().AfterFirst('\t'), "Ctrl+L");

  CRavidOutputCommands& outputs = frame->Outputs();
  CJobsKept jobs;
  // Only the address is handed over, so jobs must live as long as plots are sent through this
  // frame.
  outputs.spooler = &jobs;
  fs::create_directories(folder / "run");
  fs::permissions(folder / "run", fs::perms::owner_all);
  outputs.temporaryFolder = dw::TextFromPath(folder / "run");
  outputs.choosePlot = [](dw::outputs::SectionPlotRequest& request) {
    request.printer = L"plotter";
    request.copies = 2;
    return true;
  };
  Command(32779);
  // Each page of each copy is a job of its own: 3 pages times 2 copies make 6.
  EXPECT_EQ(jobs.files.size(), 6u) << (ui.shownMessages.empty() ? std::string("no message") : dw::platform::text::ToUtf8(ui.shownMessages[0].text));
  // The status line says what went where, not "Ready".
  EXPECT_EQ(dw::FromWx(frame->GetStatusBar()->GetStatusText(0)), L"Plotted 3 page(s) to the printer (plotter); jobs sent: 6.");
  // The job files written here are removed once they are sent.
  EXPECT_TRUE(fs::is_empty(folder / "run"));
  // In Japanese, one copy of the range 2-3.
  dw::SetUiLanguage(dw::Language::Japanese);
  outputs.choosePlot = [](dw::outputs::SectionPlotRequest& request) {
    request.printer = L"plotter";
    request.pageRange = true;
    request.fromPage = 2;
    request.toPage = 3;
    return true;
  };
  Command(32779);
  // The list was not cleared, so 6 jobs plus pages 2 and 3 once make 8. Had the two copies of the
  // first plot carried over, it would be 10.
  EXPECT_EQ(jobs.files.size(), 8u);
  EXPECT_EQ(dw::FromWx(frame->GetStatusBar()->GetStatusText(0)),
            L"プリンタ(plotter)へ 2 ページを作図しました（送信したジョブ：2個）。");
  dw::SetUiLanguage(dw::Language::English);

  outputs.choosePlotter = [](vw::CPlotterChoice& choice) {
    // SelectModel counts from 0, the stored entry from 1, so model 0 is read back below as the
    // second 1 in 1,1.
    choice.SelectModel(0);
    return true;
  };
  Command(32780);
  // Without this the value could come from memory and not prove that the file was written.
  dw::platform::ini::ClearProfileCache();
  EXPECT_EQ(dw::platform::ini::GetPrivateProfileString(L"Control", L"ActivePlotter", L"", dw::TextFromPath(list)), L"1,1");

  // Exported as DXF through the frame: the three pages in the chosen folder.
  outputs.chooseOutput = [&](vw::COutputFileSelData& data) {
    data.range = vw::kOutputAllPages;
    data.folder = dw::TextFromPath(folder / "out");
    data.baseFileName = L"prof";
    return true;
  };
  fs::create_directories(folder / "out");
  Command(32776);
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(fs::exists(folder / "out" / ("prof" + std::to_string(page) + ".dxf"))) << page;
  // The status line says where they went.
  EXPECT_EQ(dw::FromWx(frame->GetStatusBar()->GetStatusText(0)),
            L"3 DXF files written to " + dw::TextFromPath(folder / "out") + L" (prof1.dxf to prof3.dxf).");
  // HPGL of the page shown, in Japanese: the file named.
  dw::SetUiLanguage(dw::Language::Japanese);
  outputs.chooseOutput = [&](vw::COutputFileSelData& data) {
    // The chooser may change the kind as well. For the current page the full path in file is used,
    // not a folder and base name; the Japanese name also takes the path through the text
    // conversions.
    data.kind = vw::kOutputHpgl;
    data.range = vw::kOutputCurrentPage;
    data.file = dw::TextFromPath(folder / "out" / "単票.plt");
    return true;
  };
  Command(32776);
  EXPECT_TRUE(fs::exists(folder / "out" / "単票.plt"));
  EXPECT_EQ(dw::FromWx(frame->GetStatusBar()->GetStatusText(0)),
            L"HPGLファイルを出力しました：" + dw::TextFromPath(folder / "out" / "単票.plt"));
  dw::SetUiLanguage(dw::Language::English);
  // The next output offers the folder the last one went to.
  std::wstring offered;
  outputs.chooseOutput = [&](vw::COutputFileSelData& data) {
    offered = data.folder;
    // Returning false cancels the command, but the data offered has been seen by then. The command
    // differs from the one used above, so the folder is shared between them.
    return false;
  };
  Command(32775);
  EXPECT_EQ(offered, dw::TextFromPath(folder / "out")) << "the folder of the last output is not offered again";

  // The print size is kept for the next print and after a restart.
  outputs.SetProfileName(L"11.0.0N");
  outputs.choosePrintSize = [](vw::PrintSizeChoice& choice) {
    choice = {false, 100};
    return true;
  };
  Command(57606);
  EXPECT_EQ(outputs.PrintSize(), (vw::PrintSizeChoice{false, 100}));
  // From here the reference outputs is no longer valid; the new frame's commands are fetched again
  // below.
  frame->Destroy();
  frame = nullptr;
  Pump();
  OpenFrame(list);
  frame->Outputs().SetProfileName(L"11.0.0N");
  EXPECT_EQ(frame->Outputs().PrintSize(), (vw::PrintSizeChoice{false, 100}));
}

// Plot Out with the desktop's Print to File: the pages asked for go into the PDF named (a range,
// the page shown), nothing goes to a spooler, a box says what was written; another output format
// is refused by the file's name and writes nothing.
TEST_F(RavidOutputWindows, PlotOutToAFileWritesThePagesAskedForIntoThePdf) {
  dw::SetUiLanguage(dw::Language::English);
  OpenFrame(fs::path(DW_SUPPORT_SOURCE) / "hxsys.ini");
  vw::CRavidDoc& doc = frame->Document();
  ASSERT_EQ(doc.GetPageCount(), 3);
  // A page other than the first is shown, so that a plot which moves the document and does not put
  // it back is noticed at the end.
  frame->GoToPage(2, true);
  Pump(100);
  CRavidOutputCommands& outputs = frame->Outputs();
  CJobsKept jobs;
  outputs.spooler = &jobs;
  // from and to count only when range is set: all.pdf has 1 to 1 and still gives 3 pages.
  // selection stands for the page shown. An empty format is written as PDF, as shown.pdf expects.
  const struct {
    const char* name;
    bool selection, range;
    int32_t from, to;
    const char* format;
    int pages;  // in the PDF; 0: none written
  } kCases[] = {{"all.pdf", false, false, 1, 1, "pdf", 3},
                {"range.pdf", false, true, 2, 3, "pdf", 2},
                {"shown.pdf", true, false, 1, 1, "", 1},
                {"refused.ps", false, false, 1, 1, "ps", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ui.shownMessages.clear();
    const fs::path file = folder / c.name;
    // Captures this round's case and path by reference, so it is set anew in each round before the
    // command runs.
    outputs.choosePlot = [&](dw::outputs::SectionPlotRequest& request) {
      request.printer = L"Print to File";
      request.selection = c.selection;
      request.pageRange = c.range;
      request.fromPage = c.from;
      request.toPage = c.to;
      request.file = dw::TextFromPath(file);
      request.fileFormat = c.format;
      return true;
    };
    Command(32779);
    // A plot into a file ends in exactly one box, whether it was written or refused, and both
    // texts name the file.
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    const std::string said = dw::platform::text::ToUtf8(ui.shownMessages[0].text);
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    if (c.pages == 0) {
      EXPECT_FALSE(fs::exists(file));
      EXPECT_NE(said.find("Only PDF"), std::string::npos) << said;
      continue;
    }
    EXPECT_NE(said.find("Plotted " + std::to_string(c.pages) + " page(s)"), std::string::npos) << said;
    const std::string info = dw::test::CommandOutput("pdfinfo '" + file.string() + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The label Pages: is 6 characters long, and stoi skips the blanks that follow it.
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), c.pages) << info;
    EXPECT_NE(dw::test::CommandOutput("pdftotext '" + file.string() + "' -").find("PROFILE No.1"), std::string::npos);
  }
  EXPECT_TRUE(jobs.files.empty()) << "a plot into a file sends nothing";
  EXPECT_EQ(doc.GetCurrentPage(), 2) << "the page shown stays";
}

// Print with the desktop's Print to File: the pages chosen there (every page, a range, the page
// shown) go into the PDF named, on the drawing format's paper, and the status line says so;
// another output format is refused in a box and writes nothing.
TEST_F(RavidOutputWindows, PrintToAFileWritesThePagesChosenIntoThePdf) {
  dw::SetUiLanguage(dw::Language::English);
  OpenFrame(fs::path(DW_SUPPORT_SOURCE) / "hxsys.ini");
  vw::CRavidDoc& doc = frame->Document();
  ASSERT_EQ(doc.GetPageCount(), 3);
  frame->GoToPage(2, true);
  Pump(100);
  int32_t width = 0, height = 0;
  ASSERT_TRUE(doc.GetPaperSize(width, height));
  CRavidOutputCommands& outputs = frame->Outputs();
  // Accepts the print size as offered, without a dialog.
  outputs.choosePrintSize = [](vw::PrintSizeChoice&) { return true; };
  // As for the plot, from and to count only with range set. beyond.pdf asks for pages 3 to 9 of a
  // document of 3, and the range is cut to the last page, giving 1.
  const struct {
    const char* name;
    bool selection, range;
    int32_t from, to;
    const char* format;
    int pages;  // in the PDF; 0: none written
  } kCases[] = {{"all.pdf", false, false, 1, 1, "pdf", 3},
                {"range.pdf", false, true, 2, 3, "pdf", 2},
                {"beyond.pdf", false, true, 3, 9, "pdf", 1},
                {"shown.pdf", true, false, 1, 1, "pdf", 1},
                {"refused.ps", false, false, 1, 1, "ps", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ui.shownMessages.clear();
    // Emptied so that the text of an earlier round cannot be taken for this one's.
    frame->SetStatusText(wxString(), 0);
    const fs::path file = folder / c.name;
    outputs.choosePrinter = [&](dw::RawPrinterChoice& job) {
      job.printer = L"Print to File";
      job.selection = c.selection;
      job.pageRange = c.range;
      job.fromPage = c.from;
      job.toPage = c.to;
      job.file = dw::TextFromPath(file);
      job.fileFormat = c.format;
      return true;
    };
    Command(57607);
    if (c.pages == 0) {
      EXPECT_FALSE(fs::exists(file));
      ASSERT_EQ(ui.shownMessages.size(), 1u);
      EXPECT_NE(dw::platform::text::ToUtf8(ui.shownMessages[0].text).find("Only PDF"), std::string::npos);
      continue;
    }
    // Unlike the plot into a file, a successful print shows no box and reports in the status line
    // alone.
    EXPECT_TRUE(ui.shownMessages.empty());
    EXPECT_EQ(dw::FromWx(frame->GetStatusBar()->GetStatusText(0)),
              L"Printed " + std::to_wstring(c.pages) + L" page(s) to " + dw::TextFromPath(file) + L".");
    // With a page range pdfinfo lists a size line for each page, the form searched for below. A
    // last page beyond the end does no harm.
    const std::string info = dw::test::CommandOutput("pdfinfo -f 1 -l 9 '" + file.string() + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), c.pages) << info;
    // The drawing format's paper, in points.
    const std::size_t size = info.find("Page    1 size:");
    ASSERT_NE(size, std::string::npos) << info;
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(info.c_str() + size, "Page    1 size: %lf x %lf", &w, &h), 2) << info;
    // The paper size is in tenths of a millimetre: 4200 is 420 mm, and 420 * 72 / 25.4 is about
    // 1190.6 points. One point of tolerance covers rounding.
    EXPECT_NEAR(w, width / 10.0 * 72 / 25.4, 1) << info;
    EXPECT_NEAR(h, height / 10.0 * 72 / 25.4, 1) << info;
  }
  EXPECT_EQ(doc.GetCurrentPage(), 2) << "the page shown stays";
}

// Printed through the printout onto a PDF: one PDF page per page, each with the page's title.
TEST_F(RavidOutputWindows, ThePagesPrintIntoAPdfOnePerPage) {
  dw::SetUiLanguage(dw::Language::English);
  OpenFrame(fs::path(DW_SUPPORT_SOURCE) / "hxsys.ini");
  vw::CRavidDoc& doc = frame->Document();
  frame->GoToPage(2, true);
  Pump(100);
  int32_t width = 0, height = 0;
  ASSERT_TRUE(doc.GetPaperSize(width, height));
  // The printout is given the view's own model, which is why the test checks afterwards that it
  // still points at page 2.
  CRavidViewerPrintout printout(doc, frame->View()->Model(), {true, 100});
  const fs::path pdf = folder / "pages.pdf";
  // The paper is passed in millimetres, hence the division of the tenths by 10.
  ASSERT_TRUE(dw::RunPrintoutToPdf(printout, pdf.string(), width / 10.0, height / 10.0, 300));
  const std::string info = dw::test::CommandOutput("pdfinfo '" + pdf.string() + "'");
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 3) << info;
  // Each page's text is extracted alone, so a blank page fails under its own number instead of
  // being hidden by the others' titles.
  for (int page = 1; page <= 3; ++page) {
    const std::string text = dw::test::CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                         pdf.string() + "' -");
    // The fixture's pages carry one title.
    EXPECT_NE(text.find("PROFILE No.1"), std::string::npos) << "page " << page << ": " << text;
  }
  EXPECT_EQ(doc.GetCurrentPage(), 2) << "the page shown stays";
  EXPECT_EQ(frame->View()->Model().GetPage(), doc.GetPage(2));

  // The preview shows the same printout in a frame of its own.
  frame->Outputs().OnPrintPreview();
  Pump(300);
  wxPreviewFrame* preview = nullptr;
  // The command hands back no window, so the preview is looked up among the open top-level windows
  // by its type.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(window)) preview = p;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetTitle(), "Print Preview");
  // Closed as a person closes it: the frame gives the other windows back.
  preview->Close(true);
  Pump();
  EXPECT_EQ(doc.GetCurrentPage(), 2);
}

}  // namespace
