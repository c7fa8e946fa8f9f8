// The change-point dialogs (916, 917) in their windows and through the document's openers: the
// radios set the values by hand and show the opener's; OK with an interval of 0 does nothing, a
// field that is no number is refused with a message, an upper route alone ends the dialog as
// cancelled; 916 through its opener creates the engine's points (announced to the views) and
// 917 writes the contrast table that cmp and iconv check and that reaches the launcher as
// [viewer, path]; Cancel leaves the document modified; screenshots in both languages, no label
// cut.
#include "app/calcdialogs/wx/glchange_dialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/calcdialogs/wx/renumber_dialogs.h"
#include "app/document/doc_network.h"
#include "widgets/tests/clipped_controls.h"
#include "app/document/tests/network_fixture.h"
#include "base/app/user_interface.h"
#include "base/registry/reg_registry.h"
#include "keeper/store/object_manager.h"
#include "platform/shell/shell.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::test::Pump;
using namespace dw::calcdlg;
namespace fs = std::filesystem;

// The engine's web: route "1" of 10 m, 10 m and 30 m spans (50 m), and route "2" flowing into it.
class GlchangeWindows : public dw::doc::test::NetworkTest {
 protected:
  GlchangeWindows() {
    m_root = dw::test::TestRegistryRoot();
    for (const wchar_t* name : {L"CGlchangeAutoDlg", L"CGlchangeReNumberDlg"})
      CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + m_root + L"\\DialogData\\" + name);
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
    dw::SetUiLanguage(dw::Language::English);
    m_route = dw::doc::test::EngineReadyRoute(Store(), m_spans);
    Store().GetSpanObjectOriginal(m_spans[2])->WriteSubAttribute(L"splength", L"30");
    m_web = static_cast<int32_t>(Store().GetRouteObjectOriginal(m_route)->GetWebId());
    dw::doc::test::Add<CCalcfig>(Store(), Net().Next(), static_cast<uint32_t>(m_web));
    dw::doc::test::Add<CDrawfig>(Store(), Net().Next(), static_cast<uint32_t>(m_web));
    m_folder = dw::test::ScratchFolder(DW_TEST_OUT);
    m_windows.SetLauncher([this](const std::vector<std::wstring>& argv) { m_launched.push_back(argv); });
    m_doc->Network().SetRenumberPorts(&m_windows);
    m_doc->SetCurWebId(m_web);
  }
  ~GlchangeWindows() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  template <class T>
  static T* Control(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(dialog->FindWindow(id));
  }
  static void Click(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(event);
  }
  int32_t RunOutside(const std::vector<std::wstring>& argv) {
    int32_t code = -1;
    EXPECT_TRUE(dw::platform::shell::RunProgram(argv, code));
    return code;
  }
  std::wstring m_root;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
  std::vector<int32_t> m_spans;
  int32_t m_route = 0, m_web = 0;
  fs::path m_folder;
  std::vector<std::vector<std::wstring>> m_launched;
  CRenumberWindows m_windows{[] { return nullptr; }, [this] { return m_folder.wstring(); }};
};

TEST_F(GlchangeWindows, RadiosIntervalAndRangeDecideHowOkEnds) {
  CGlchangeAutoData opened;
  opened.searchOrder = 1;
  opened.direction = 1;
  opened.type = 2;
  // The radios show the values the dialog opened with; clicks set them.
  {
    CGlchangeAutoDlg dialog(nullptr, Store(), m_web, opened);
    dialog.SetStoreOnCancel(false);
    const int code = dw::test::RunModal<CGlchangeAutoDlg>(dialog, [](CGlchangeAutoDlg* d) {
      EXPECT_TRUE(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_BRANCH)->GetValue());
      EXPECT_TRUE(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_LOWER_TO_UPPER)->GetValue());
      EXPECT_TRUE(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_BOTH)->GetValue());
      Click(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_LENGTH));
      Click(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_UPPER_TO_LOWER));
      Click(Control<wxRadioButton>(d, CGlchangeAutoDlg::IDC_EXISTING));
      // Interval 0: nothing happens; text that is no number: a message, the dialog stays.
      d->OnOK();
      EXPECT_TRUE(d->IsModal());
      Control<wxTextCtrl>(d, CGlchangeAutoDlg::IDC_INTERVAL)->SetValue(L"abc");
      d->OnOK();
      EXPECT_TRUE(d->IsModal());
      Control<wxTextCtrl>(d, CGlchangeAutoDlg::IDC_INTERVAL)->SetValue(L"12.5");
      d->OnOK();
    });
    EXPECT_EQ(wxID_OK, code);
    EXPECT_EQ(0, dialog.Data().searchOrder);
    EXPECT_EQ(0, dialog.Data().direction);
    EXPECT_EQ(1, dialog.Data().type);
    EXPECT_FLOAT_EQ(12.5f, dialog.Data().interval);
    dw::IdList expected;
    ASSERT_TRUE(BuildGlchangeRouteList(Store(), m_web, L"", L"", 0, 0, expected));
    EXPECT_EQ(expected, dialog.Data().routes);
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_EQ(L"Enter a number for Interval.", m_ui.shownMessages[0].text);
  }
  // Only an upper route number: ended as cancelled, for either dialog.
  {
    CGlchangeAutoDlg dialog(nullptr, Store(), m_web, CGlchangeAutoData{});
    dialog.SetStoreOnCancel(false);
    EXPECT_EQ(wxID_CANCEL, dw::test::RunModal<CGlchangeAutoDlg>(dialog, [](CGlchangeAutoDlg* d) {
                Control<wxTextCtrl>(d, CGlchangeAutoDlg::IDC_INTERVAL)->SetValue(L"20");
                Control<wxTextCtrl>(d, CGlchangeAutoDlg::IDC_UPPER)->SetValue(L"1");
                d->OnOK();
              }));
  }
  {
    CGlchangeReNumberDlg dialog(nullptr, Store(), m_web, CGlchangeReNumberData{});
    dialog.SetStoreOnCancel(false);
    EXPECT_EQ(wxID_CANCEL, dw::test::RunModal<CGlchangeReNumberDlg>(dialog, [](CGlchangeReNumberDlg* d) {
                EXPECT_EQ(L"1", Control<wxTextCtrl>(d, CGlchangeReNumberDlg::IDC_COUNT)->GetValue());
                Control<wxTextCtrl>(d, CGlchangeReNumberDlg::IDC_UPPER)->SetValue(L"1");
                d->OnOK();
              }));
  }
}

TEST_F(GlchangeWindows, AutoCreationThroughItsOpenerAnnouncesEachNewPoint) {
  m_views.Clear();
  m_doc->SetModifiedFlag(false);
  dw::test::ModalDriver<CGlchangeAutoDlg> driver([](CGlchangeAutoDlg* d) {
    d->SetStoreOnCancel(false);
    Control<wxTextCtrl>(d, CGlchangeAutoDlg::IDC_INTERVAL)->SetValue(L"20");
    d->OnOK();
  });
  ASSERT_TRUE(m_doc->Network().AutoCreateGlChange());
  EXPECT_TRUE(driver.Acted());
  dw::IdList points;
  Store().GetGlChangeIdList(m_route, points);
  ASSERT_EQ(2u, points.size());  // at 20 m and 40 m of the 50 m route
  std::vector<int32_t> announced;
  for (const auto& update : m_views.updates)
    if (update.code == (dw::doc::kHintAdded | dw::doc::kHintGlChange)) announced.push_back(update.id);
  EXPECT_EQ(std::vector<int32_t>(points.begin(), points.end()), announced);
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(GlchangeWindows, RenumberingWritesTheContrastTableAndHandsItToTheViewer) {
  for (const auto& [span, distance, station] :
       {std::tuple{0, L"4", L"A-1"}, std::tuple{1, L"5", L"幹線-2"}}) {
    CGlChange* point = Net().GlChange(m_route, {{L"glspannum", std::to_wstring(span + 1).c_str()},
                                                {L"glindist", distance}, {L"glfixflg", L"0"},
                                                {L"glstationno", station}});
    point->WriteSubAttribute(L"glspanid", std::to_wstring(m_spans[static_cast<std::size_t>(span)]));
  }
  dw::test::ModalDriver<CGlchangeReNumberDlg> driver([](CGlchangeReNumberDlg* d) {
    d->SetStoreOnCancel(false);
    Control<wxTextCtrl>(d, CGlchangeReNumberDlg::IDC_PREFIX)->SetValue(L"No.");
    Control<wxTextCtrl>(d, CGlchangeReNumberDlg::IDC_COUNT)->SetValue(L"7");
    Control<wxCheckBox>(d, CGlchangeReNumberDlg::IDC_CONTRAST)->SetValue(true);
    d->OnOK();
  });
  ASSERT_TRUE(m_doc->Network().RenumberGlChange());
  const fs::path table = m_folder / "ReNumGlchnage.txt";
  ASSERT_TRUE(fs::exists(table));
  const fs::path golden = fs::path(DW_TEST_DATA) / "renum_glchange_golden.txt";
  EXPECT_EQ(0, RunOutside({L"cmp", table.wstring(), golden.wstring()}));
  EXPECT_EQ(0, RunOutside({L"iconv", L"-f", L"CP932", L"-t", L"UTF-8", L"-o", (m_folder / "decoded.txt").wstring(),
                           table.wstring()}));
  ASSERT_EQ(1u, m_launched.size());
  EXPECT_EQ((std::vector<std::wstring>{L"xdg-open", table.wstring()}), m_launched[0]);
}

TEST_F(GlchangeWindows, CancelStillLeavesTheDocumentModified) {
  for (const bool automatic : {true, false}) {
    m_doc->SetModifiedFlag(false);
    if (automatic) {
      dw::test::ModalDriver<CGlchangeAutoDlg> driver([](CGlchangeAutoDlg* d) {
        d->SetStoreOnCancel(false);
        d->OnCancel();
      });
      EXPECT_FALSE(m_doc->Network().AutoCreateGlChange());
    } else {
      dw::test::ModalDriver<CGlchangeReNumberDlg> driver([](CGlchangeReNumberDlg* d) {
        d->SetStoreOnCancel(false);
        d->OnCancel();
      });
      EXPECT_FALSE(m_doc->Network().RenumberGlChange());
    }
    EXPECT_TRUE(m_doc->IsModified()) << automatic;
  }
  dw::IdList points;
  Store().GetGlChangeIdList(m_route, points);
  EXPECT_TRUE(points.empty());
  EXPECT_TRUE(m_launched.empty());
}

TEST_F(GlchangeWindows, ScreenshotsInBothLanguagesCutNoLabel) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    const std::vector<std::pair<CHxResizeDialog*, std::string>> dialogs = {
        {new CGlchangeAutoDlg(nullptr, Store(), m_web, CGlchangeAutoData{}), "glchange_auto"},
        {new CGlchangeReNumberDlg(nullptr, Store(), m_web, CGlchangeReNumberData{}), "glchange_renumber"}};
    for (const auto& [dialog, name] : dialogs) {
      dialog->SetStoreOnCancel(false);
      dialog->Show();
      Pump(100);
      EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name + suffix).empty()) << name;
      EXPECT_EQ(std::vector<std::wstring>{}, ClippedControls(dialog)) << name << suffix;
      dialog->Destroy();
      Pump();
    }
  }
}

}  // namespace
