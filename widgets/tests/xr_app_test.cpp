// The application base as the toolkit's application: a real start with a main frame, the
// desktop's locale taken with the C numeric locale whatever the environment asks for, the
// toolkit's texts in the program's language, recent files in the menu.
#include "widgets/app/xr_app.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtk/gtk.h>
#include <libintl.h>
#include <unistd.h>

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/frame.h>

#include "base/app/module.h"
#include "base/text/format.h"
#include "widgets/app/doc_manager.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

namespace {

// The environment asks for a locale with a decimal comma, built for this test when the machine
// has none, before the toolkit starts: the program takes it for everything but numbers, which
// would otherwise come out as "2,5".
const bool kCommaLocaleRequested = [] {
  const std::filesystem::path dir = std::filesystem::path(DW_TEST_OUT) / "locale";
  std::filesystem::create_directories(dir);
  if (!std::filesystem::exists(dir / "de_DE.UTF-8")) {
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == -1) return false;
  }
  setenv("LOCPATH", dir.c_str(), 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  return true;
}();

class CTestDoc : public wxDocument {
  wxDECLARE_DYNAMIC_CLASS(CTestDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(CTestDoc, wxDocument);

class CTestView : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  wxDECLARE_DYNAMIC_CLASS(CTestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CTestView, wxView);

std::wstring UniqueCompany() { return L"AppMaker" + std::to_wstring(::getpid()); }

class CTestApp : public CXRApp {
 public:
  CTestApp()
      : CXRApp(UniqueCompany(), L"TestProgram", L"3", L"0", L"1", 128, wxCLASSINFO(CTestDoc), nullptr,
               wxCLASSINFO(CTestView)) {
    SetOFFilter(L"Projects (*.hxp)|*.hxp||");
    SetOFDefExt(L".hxp");
  }
  wxFrame* main = nullptr;

 protected:
  void InitModuleName() override { SetModuleName(std::wstring(L"/opt/drainwright/bin/testprogram")); }
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override {
    main = new wxFrame(nullptr, wxID_ANY, dw::ToWx(GetAppName()));
    SetTopWindow(main);
    return true;
  }
};

}  // namespace

DW_GUI_TEST_ENVIRONMENT(CTestApp);

namespace {

TEST(WidgetsXRApp, StartsWithoutTouchingTheNumericLocale) {
  ASSERT_TRUE(kCommaLocaleRequested);
  if (!std::filesystem::exists(std::filesystem::path(DW_TEST_OUT) / "locale" / "de_DE.UTF-8" / "LC_NUMERIC")) {
    GTEST_SKIP() << "no locale with a decimal comma could be built here";
  }

  auto& app = static_cast<CTestApp&>(*wxTheApp);
  ASSERT_TRUE(app.CallOnInit());
  EXPECT_TRUE(app.IsInit());
  ASSERT_NE(nullptr, app.main);
  EXPECT_TRUE(app.main->IsShown());
  EXPECT_NE(nullptr, dynamic_cast<CXRDocManager*>(app.GetDocManager()));

  // The desktop's character types, messages and dates; the C numeric locale.
  EXPECT_STREQ("de_DE.UTF-8", std::setlocale(LC_CTYPE, nullptr));
  EXPECT_STREQ("de_DE.UTF-8", std::setlocale(LC_MESSAGES, nullptr));
  EXPECT_STREQ("de_DE.UTF-8", std::setlocale(LC_TIME, nullptr));
  EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
  EXPECT_STREQ("2.5", buffer);
  EXPECT_EQ(L"2.5", dw::FormatW(L"%.1f", 2.5));
  EXPECT_EQ(L"TestProgram", app.GetAppName());  // our name, not the toolkit's spelling of it

  // A file opened through the manager reaches the recent files and the menu's history.
  const std::filesystem::path file = dw::test::OutDir() / "sample.hxp";
  std::ofstream(file) << "x";
  ASSERT_NE(nullptr, app.OpenDocumentFile(file.wstring()));
  ASSERT_NE(nullptr, app.GetRecentFileList());
  EXPECT_EQ(file.wstring(), (*app.GetRecentFileList())[0]);
  wxFileHistory* history = app.GetDocManager()->GetFileHistory();
  ASSERT_NE(nullptr, history);
  ASSERT_EQ(1u, history->GetCount());
  EXPECT_EQ(wxString(file.string()), history->GetHistoryFile(0));
  EXPECT_EQ(CXRApp::ID_FILE_MRU_FIRST, history->GetBaseId());

  app.GetDocManager()->CloseDocuments(true);
  app.OnExit();
  EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
}

// The toolkit's own texts (here a label of its print dialog, from its message catalogue) follow
// the program's language, not the desktop's (German here), each time the program sets it.
TEST(WidgetsXRApp, TheToolkitsTextsFollowTheProgramsLanguage) {
  if (!std::filesystem::exists("/usr/share/locale/ja/LC_MESSAGES/gtk30.mo"))
    GTEST_SKIP() << "the toolkit's Japanese messages are not installed";
  const char* label = "Print to File";
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_STREQ("ja", std::getenv("LANGUAGE"));
  EXPECT_STREQ("\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe3\x81\xab\xe5\x87\xba\xe5\x8a\x9b\xe3\x81\x99\xe3\x82\x8b",
               dgettext("gtk30", label));  // ファイルに出力する
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_STREQ("en", std::getenv("LANGUAGE"));
  EXPECT_STREQ(label, dgettext("gtk30", label));
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_STRNE(label, dgettext("gtk30", label)) << "a looked-up translation is not kept past a change";
  EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
  // The toolkit's stock item of OK, which it puts on our OK buttons, keeps the label our tables
  // give it ("OK"), never its own Japanese ("OK(_O)"); its other stock items keep its translation
  // (its file chooser's Cancel and Save are stock items).
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GtkStockItem item{};
  ASSERT_TRUE(gtk_stock_lookup(GTK_STOCK_OK, &item));
  EXPECT_STREQ("_OK", item.label);
  ASSERT_TRUE(gtk_stock_lookup(GTK_STOCK_CANCEL, &item));
  EXPECT_STRNE("_Cancel", item.label);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

}  // namespace
