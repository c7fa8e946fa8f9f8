// The about box with real windows, in both languages, with screenshots.
#include "widgets/dialogs/about_dialog.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/stattext.h>

#include "base/app/module.h"
#include "base/info/version_info.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

// The test program has no version block of its own: the box reads dwwidgets' as the program's.
class CTestAbout : public CDlgAbout {
 public:
  using CDlgAbout::CDlgAbout;

 protected:
  CVersionInfo ReadProgramVersion() const override { return CVersionInfo(GetDwwidgetsModuleHandle()); }
};

class AboutDialog : public ::testing::Test {
 protected:
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
};

TEST_F(AboutDialog, ShowsProductVersionAndSystemLinesInBothLanguages) {
  const CVersionInfo version(GetDwwidgetsModuleHandle());
  const std::wstring product = version.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    // Each language starts from its template size, not the size the other one left behind.
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + dw::test::TestRegistryRoot() + L"\\DialogData\\CDlgAbout");
    auto* about = new CTestAbout(nullptr);
    about->SetAppRootKey(dw::test::TestRegistryRoot());
    about->DisplayLogo(1);
    about->SetAdditionalInfo(lang == dw::Language::Japanese ? L"ライセンス：試験用" : L"Licence: test");
    about->Show();
    Pump(100);

    const dw::AboutContent& c = about->GetContent();
    ASSERT_FALSE(product.empty()) << "dwwidgets carries no version block";
    EXPECT_EQ(product + L" Ver." + std::to_wstring(version.GetMajorVersion()), c.productLine);
    EXPECT_EQ(c.productLine, about->FindWindow(CDlgAbout::IDC_PRODUCT)->GetLabel().ToStdWstring());
    const std::wstring title = about->GetTitle().ToStdWstring();
    EXPECT_EQ(lang == dw::Language::Japanese ? c.productLine + L" のバージョン情報" : L"About " + c.productLine, title);
    EXPECT_EQ(lang == dw::Language::Japanese ? L"追加情報：" : L"Additional information:",
              about->FindWindow(CDlgAbout::IDC_ADDITIONAL_LABEL)->GetLabel().ToStdWstring());
    // The list: the version lines, the system lines, one empty line, then the extra line last.
    wxListBox* info = about->GetInfoList();
    ASSERT_EQ(c.infoLines.size(), info->GetCount());
    int empties = 0;
    for (const std::wstring& line : c.infoLines) empties += line.empty();
    EXPECT_EQ(1, empties);
    EXPECT_EQ(c.infoLines.back(), info->GetString(info->GetCount() - 1).ToStdWstring());
    EXPECT_EQ(DLGSIZE_WIDTH | DLGSIZE_HEIGHT, about->GetFlags());
    // Every fact shows in full: no row is cut at the foot of the list.
    EXPECT_GE(info->GetCountPerPage(), static_cast<int>(info->GetCount()));

    const auto path = dw::test::SaveScreenshot(about, lang == dw::Language::Japanese ? "about_ja" : "about_en");
    EXPECT_FALSE(path.empty());
    dw::test::ClickId(about, wxID_OK);
    EXPECT_FALSE(about->IsShown());
    about->Destroy();
    Pump();
  }
}

TEST_F(AboutDialog, ModalRunEndsWithOkAndRemembersItsPlace) {
  CDlgAbout about(nullptr);
  about.SetAppRootKey(dw::test::TestRegistryRoot());
  const int code = dw::test::RunModal<CDlgAbout>(about, [](CDlgAbout* d) { dw::test::ClickId(d, wxID_OK); });
  EXPECT_EQ(wxID_OK, code);
  EXPECT_TRUE(CRegistry::IsKeyExists(HKEY_CURRENT_USER, L"Software\\" + dw::test::TestRegistryRoot() + L"\\DialogData\\CDlgAbout"));
}

TEST_F(AboutDialog, EscapeClosesIt) {
  CDlgAbout about(nullptr);
  const int code = dw::test::RunModal<CDlgAbout>(about, [](CDlgAbout* d) {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(d);
    d->GetEventHandler()->ProcessEvent(escape);
  });
  EXPECT_EQ(wxID_CANCEL, code);
}

}  // namespace
