// The plot manager's window in this process: the output printer it shows ("No plotter." without
// one), files added and deselected through the list's own selection, Output settings cancelled
// and chosen, Plot out through a scripted spooler, and the window with three files listed in
// Japanese and English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "base/app/module.h"
#include "platform/text/codepage.h"
#include "plotdesk/dlg_plot.h"
#include "plotdesk/model/plotdesk_strings.h"
#include "widgets/tests/gui_harness.h"

// Drives a real CDlgPlot by menu events and checks what its list, output text and warnings then
// show. The fixture's Open builds the window with a recording spooler and a warning function that
// collects texts, so plotting needs neither a printer nor a message box. Each test sets
// chooseFiles or choosePrinter before it sends the command that asks for them. Windows are
// destroyed and the event loop pumped before the next one opens, because the fixture holds a
// single window at a time.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

// Accepts every job and keeps only the file names; with it a plot fails only for want of a chosen
// printer.
class CWindowDeskSpooler : public dw::plotdesk::IPlotDeskSpooler {
 public:
  // Finds a port for whatever name it is given. PlotOut does not even ask when no printer is set.
  bool FindPort(const std::wstring&, std::wstring& port) override {
    port = L"ipp://127.0.0.1/kept";
    return true;
  }
  // The true returned here is what lets PlotOut drop the file from the list.
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring& file) override {
    jobs.push_back(file);
    return true;
  }
  // Files in the order they were sent, added up over all plots of a test.
  std::vector<std::wstring> jobs;
};

class PlotDeskWindow : public ::testing::Test {
 protected:
  // Destroy only schedules a frame's deletion, so the pump lets it happen while the spooler and
  // warnings the window refers to still exist. The language is shared by the whole process and is
  // set back for the tests that follow.
  void TearDown() override {
    if (dialog) dialog->Destroy();
    Pump();
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  // The language comes first because the window takes its texts while it is built. An earlier
  // window must be destroyed before a second call, as the pointer is overwritten.
  CDlgPlot* Open(dw::Language language, const std::wstring& printer) {
    dw::SetUiLanguage(language);
    dialog = new CDlgPlot(printer);
    dialog->showWarning = [this](const std::wstring& text) { warnings.push_back(text); };
    dialog->spooler = &spooler;
    dialog->Show();
    Pump(100);
    return dialog;
  }
  // Reads the list box rather than Desk().Files(), so a window that failed to refresh after a
  // command is noticed.
  std::vector<std::wstring> Listed() const {
    std::vector<std::wstring> texts;
    for (unsigned i = 0; i < dialog->FileList()->GetCount(); ++i)
      texts.push_back(dialog->FileList()->GetString(i).ToStdWstring());
    return texts;
  }
  // A menu command as the menu sends it.
  void Command(int id) {
    // The handler runs within ProcessWindowEvent; the menu itself and its shortcut keys are not
    // exercised this way.
    wxCommandEvent event(wxEVT_MENU, id);
    dialog->ProcessWindowEvent(event);
    Pump();
  }

  // Null while no window is open; TearDown relies on that.
  CDlgPlot* dialog = nullptr;
  CWindowDeskSpooler spooler;
  std::vector<std::wstring> warnings;
};

// The empty name leaves the desk without a printer, so PlotOut returns before sending, with the
// list untouched and one message.
TEST_F(PlotDeskWindow, WithoutADefaultPrinterTheOutputReadsNoPlotterAndPlottingSendsNothing) {
  Open(dw::Language::English, L"");
  EXPECT_EQ(dialog->OutputText()->GetLabel(), "No plotter.");
  EXPECT_EQ(dialog->GetTitle(), "Dwplotdesk");
  dialog->chooseFiles = [] { return std::vector<std::wstring>{L"/p/a.plt"}; };
  Command(CDlgPlot::ID_SELECT_FILE);
  Command(CDlgPlot::ID_PLOT_OUT);
  EXPECT_TRUE(spooler.jobs.empty());
  EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"/p/a.plt"})) << "the unsent file stays";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(L"No output printer is chosen: choose one in Output settings."), std::wstring::npos)
      << dw::platform::text::ToUtf8(warnings[0]);
}

TEST_F(PlotDeskWindow, FilesAreAddedDeselectedAndPlottedInListOrder) {
  Open(dw::Language::English, L"desk");
  EXPECT_EQ(dialog->OutputText()->GetLabel(), "desk");
  Command(CDlgPlot::ID_PLOT_OUT);
  EXPECT_TRUE(spooler.jobs.empty()) << "an empty list does nothing";
  EXPECT_TRUE(warnings.empty());
  dialog->chooseFiles = [] { return std::vector<std::wstring>{L"/p/1.plt", L"/p/2.plt"}; };
  Command(CDlgPlot::ID_SELECT_FILE);
  dialog->chooseFiles = [] { return std::vector<std::wstring>{L"/p/3.plt", L"/p/4.plt"}; };
  Command(CDlgPlot::ID_SELECT_FILE);
  // An empty choice stands for a cancelled dialog.
  dialog->chooseFiles = [] { return std::vector<std::wstring>{}; };
  Command(CDlgPlot::ID_SELECT_FILE);
  ASSERT_EQ(Listed().size(), 4u) << "a cancelled choice adds nothing";
  // The list allows several selections, so the second call adds to the first. Positions count from
  // 0: 1 and 2 are /p/2.plt and /p/3.plt, and both refer to the list as it was before the removal.
  dialog->FileList()->SetSelection(1);
  dialog->FileList()->SetSelection(2);
  Command(CDlgPlot::ID_DESELECT_FILE);
  EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"/p/1.plt", L"/p/4.plt"}));

  // Output settings: a cancelled choice keeps the printer, a chosen one shows.
  dialog->choosePrinter = [](std::wstring& printer) {
    // A name is written although the choice is cancelled, which shows that the returned false
    // decides and not the string.
    printer = L"other";
    return false;
  };
  Command(CDlgPlot::ID_OUTPUT_SETTINGS);
  EXPECT_EQ(dialog->OutputText()->GetLabel(), "desk");
  dialog->choosePrinter = [](std::wstring& printer) {
    printer = L"plotter 2";
    return true;
  };
  Command(CDlgPlot::ID_OUTPUT_SETTINGS);
  EXPECT_EQ(dialog->OutputText()->GetLabel(), "plotter 2");
  EXPECT_EQ(dialog->Desk().Printer(), L"plotter 2");

  // Both files are taken, so the result's message is empty and no warning may come.
  Command(CDlgPlot::ID_PLOT_OUT);
  EXPECT_EQ(spooler.jobs, (std::vector<std::wstring>{L"/p/1.plt", L"/p/4.plt"}));
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PlotDeskWindow, TheMenusCarryTheirCommandsInBothLanguages) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language, L"desk");
    wxMenuBar* bar = dialog->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    const std::vector<int> fileItems = {CDlgPlot::ID_SELECT_FILE, CDlgPlot::ID_DESELECT_FILE, wxID_SEPARATOR,
                                        CDlgPlot::ID_OUTPUT_SETTINGS, CDlgPlot::ID_PLOT_OUT, wxID_SEPARATOR,
                                        CDlgPlot::ID_EXIT};
    std::vector<int> ids;
    // Separators are mapped to one fixed id, so the comparison covers their places without relying
    // on the id an item carries.
    for (wxMenuItem* item : bar->GetMenu(0)->GetMenuItems()) ids.push_back(item->IsSeparator() ? wxID_SEPARATOR : item->GetId());
    EXPECT_EQ(ids, fileItems);
    ASSERT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 1u);
    EXPECT_EQ(bar->GetMenu(1)->FindItemByPosition(0)->GetId(), CDlgPlot::ID_ABOUT);
    // The key stands behind the tab in both languages, so one expectation serves both.
    EXPECT_EQ(bar->GetMenu(0)->FindItem(CDlgPlot::ID_PLOT_OUT)->GetItemLabel().AfterFirst('\t'), "Ctrl+P");
    dialog->Destroy();
    // Without this TearDown would destroy the last window a second time.
    dialog = nullptr;
    Pump();
  }
}

TEST_F(PlotDeskWindow, ThreeFilesListedInJapaneseAndEnglish) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language, L"");
    dialog->chooseFiles = [] {
      return std::vector<std::wstring>{L"/home/engineer/plots/route-A1.plt", L"/home/engineer/plots/route-A2.plt",
                                       L"/home/engineer/plots/route-B1.plt"};
    };
    Command(CDlgPlot::ID_SELECT_FILE);
    ASSERT_EQ(Listed().size(), 3u);
    // A longer pump than after a command, to let the window paint before it is captured.
    Pump(200);
    // A name for each language keeps the second picture from replacing the first.
    const std::string name = language == dw::Language::Japanese ? "dwplotdesk_ja" : "dwplotdesk_en";
    EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name).empty());
    dialog->Destroy();
    dialog = nullptr;
    Pump();
  }
}

}  // namespace
