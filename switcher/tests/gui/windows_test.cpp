// The data manager's windows: the log view, the main window with log lines and every wizard
// page (each text whole at the wizard's size), in Japanese and in English, with screenshots; the wizard's buttons driven through the
// toolkit reach the pages' rules.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/wizard.h>

#include "base/app/module.h"
#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "switcher/data_wiz_window.h"
#include "switcher/model/switcher_strings.h"
#include "switcher/dwswitcher_view.h"
#include "switcher/main_frame.h"
#include "switcher/tests/switcher_fixture.h"
#include "widgets/tests/clipped_controls.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace sw = dw::switcher;
using dw::test::Pump;

const char* Suffix(dw::Language lang) { return lang == dw::Language::Japanese ? "ja" : "en"; }

class SwitcherWindows : public sw::test::SwitcherTest {};

// Runs the wizard from its first page while `act` drives it; true when it finished.
bool RunWizard(CDataWizWindow& window, std::function<void(CDataWizWindow*)> act) {
  dw::test::ModalDriver<CDataWizWindow> driver(std::move(act));
  return window.Run();
}

TEST_F(SwitcherWindows, TheLogKeepsEveryLineAndShowsItInTheMainWindow) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    sw::SwitcherSettings settings;
    settings.windowRect = {20, 20, 820, 520};
    auto* frame = new CMainFrame(settings, L"1.0.0", {});
    frame->Show();
    CDwswitcherView* view = frame->View();
    view->ShowMessage(L"=== インポートを開始します。 ===");
    view->ShowMessage(L"");
    view->ShowMessage(L"To begin importing the file[/data/net.hxx].");
    EXPECT_EQ(view->Lines(), (std::vector<std::wstring>{L"=== インポートを開始します。 ===", L"",
                                                         L"To begin importing the file[/data/net.hxx]."}));
    EXPECT_EQ(view->GetItemCount(), 3);
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(CMainFrame::ID_READ_DATA));
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, std::string("dwswitcher_main_") + Suffix(lang)).empty());
    view->OnClearMessage();
    EXPECT_TRUE(view->Lines().empty());
    // Closing records the placement for the settings written at exit.
    frame->Close(true);
    Pump();
    EXPECT_FALSE(settings.windowRect.IsEmpty());
    EXPECT_EQ(settings.showState, sw::kShowNormal);
  }
}

TEST_F(SwitcherWindows, EveryWizardPageInBothLanguages) {
  const fs::path project = WriteProject("net.hxx", {L"本線", L"支線", L"幹線"});
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    for (bool import : {true, false}) {
      CObjectManager store;
      sw::CDataWizSheet sheet;
      sheet.store = &store;
      sheet.mode = import ? sw::kModeCsvImport : sw::kModeExport;
      sheet.nagasakiOffered = 1;
      sw::CDataWizard model(sheet, import);
      auto* window = new CDataWizWindow(nullptr, model, import ? sw::IDS_PROMPT_READ_DATA : sw::IDS_PROMPT_WRITE_DATA);
      // Titled with the command that opened it, in the language.
      const wchar_t* title = import ? (lang == dw::Language::Japanese ? L"データ読込" : L"Read data")
                                    : (lang == dw::Language::Japanese ? L"データ書出" : L"Export data");
      EXPECT_EQ(window->GetTitle().ToStdWstring(), title);
      std::vector<int32_t> shot;
      RunWizard(*window, [&](CDataWizWindow* w) {
        auto take = [&] {
          CDataWizPage* page = w->PageOf(model.Current());
          if (w->GetCurrentPage() != page) w->ShowPage(page);
          page->Load();
          Pump(50);
          shot.push_back(model.Current());
          // Every text of the page shows whole inside the page at the wizard's size (a prompt
          // longer than the page is broken into lines, in Japanese too).
          EXPECT_EQ(ClippedControls(page), std::vector<std::wstring>{})
              << "page " << model.Current() << " in " << Suffix(lang);
          dw::test::SaveScreenshot(w, std::string("dwswitcher_") + (import ? "import" : "export") + "_page" +
                                         std::to_string(model.Current()) + "_" + Suffix(lang));
        };
        if (!import) model.hxfsel.file = dw::TextFromPath(project);
        take();
        if (import) {
          // The SIMA road shows 135, 143 and 146; then back to 141 for the keyed-CSV road.
          model.importmode.selection = 1;
          model.Next();
          take();
          model.simasel.file = L"survey.sim";
          model.Next();
          take();
          model.hxfsel.file = dw::TextFromPath(project);
          model.Next();
          model.Next();
          take();
          while (model.Back() != sw::kStay) {
          }
          model.importmode.selection = 0;
          model.Next();
          model.objsel.kinds[sw::kKindWeb] = model.objsel.kinds[sw::kKindLateral] = true;
          take();
          model.Next();
          model.csvsel.files[sw::kKindWeb] = L"/data/web.csv";
          model.csvsel.files[sw::kKindLateral] = L"/data/lateral.csv";
          take();
          model.Next();
          take();
          // The municipal ledger's road: its file (135), then the project it builds (132).
          while (model.Back() != sw::kStay) {
          }
          model.importmode.selection = 2;
          model.Next();
          take();
          model.simasel.file = L"ledger.csv";
          model.Next();
          take();
        } else {
          model.Next();
          model.objsel.kinds[sw::kKindWeb] = true;
          take();
          model.Next();
          model.csvsel.files[sw::kKindWeb] = L"/data/web.csv";
          model.Next();
          model.websel.selected = {0, 2};
          take();
        }
        w->EndModal(wxID_CANCEL);
      });
      window->Destroy();
      Pump();
      if (import) {
        EXPECT_EQ(shot, (std::vector<int32_t>{141, 135, 143, 146, 134, 136, 132, 135, 132}));
      } else {
        EXPECT_EQ(shot, (std::vector<int32_t>{132, 134, 138}));
      }
    }
  }
  EXPECT_TRUE(ui.shownMessages.empty());
}

TEST_F(SwitcherWindows, TheWizardsButtonsGoThroughThePagesRules) {
  CObjectManager store;
  sw::CDataWizSheet sheet;
  sheet.store = &store;
  sheet.mode = sw::kModeCsvImport;
  sw::CDataWizard model(sheet, true);
  CDataWizWindow window(nullptr, model, sw::IDS_PROMPT_READ_DATA);
  std::vector<int32_t> seen;
  RunWizard(window, [&](CDataWizWindow* w) {
    seen.push_back(w->CurrentPage()->PageId());
    dw::test::ClickId(w, wxID_FORWARD);  // CSV file, the first entry
    Pump();
    seen.push_back(w->CurrentPage()->PageId());
    dw::test::ClickId(w, wxID_FORWARD);  // nothing ticked: refused
    Pump();
    seen.push_back(w->CurrentPage()->PageId());
    // Tick "Web" as a person would, then on.
    for (wxWindow* child : w->CurrentPage()->GetChildren()) {
      if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->GetLabel() == "Web") box->SetValue(true);
    }
    dw::test::ClickId(w, wxID_FORWARD);
    Pump();
    seen.push_back(w->CurrentPage()->PageId());
    dw::test::ClickId(w, wxID_BACKWARD);
    Pump();
    seen.push_back(w->CurrentPage()->PageId());
    w->EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(seen, (std::vector<int32_t>{141, 134, 134, 136, 134}));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"Data not selected."});
  EXPECT_FALSE(model.Finished());
}

}  // namespace
