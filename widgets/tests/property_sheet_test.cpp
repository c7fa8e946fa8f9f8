// Property sheets and pages with real windows: one confirmation for all pages, the active page
// remembered, page values under their own keys, the font by language.
#include "widgets/dialogs/property_sheet.h"

#include <gtest/gtest.h>

#include <deque>

#include <wx/bookctrl.h>
#include <wx/textctrl.h>

#include "base/app/module.h"
#include "widgets/dialogs/save_confirm.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::ClickId;
using dw::test::Pump;

std::wstring g_root;  // each test its own (set by the fixture)

// A page with one text field. A text event marks the page as edited, OnOK writes the text under
// the page's key, and OnInitDialog reads it back when a new sheet opens.
class CTextPage : public CResizePropertyPage {
 public:
  CTextPage(wxWindow* book, uint32_t id, const std::wstring& caption, const std::wstring& pageName)
      : CResizePropertyPage(book, id, caption) {
    // The page name is the last part of the registry key for this page's values, as in
    // DialogData\COptionSheet\CGeneralPage. Two pages with the same name would share one "Text"
    // value.
    SetPageName(pageName);
    edit = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(10, 10), wxSize(200, 28));
    // SetValue sends wxEVT_TEXT just as typing does, so the tests edit a page by calling SetValue.
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetEditFlg(true); });
  }
  bool OnInitDialog() override {
    CResizePropertyPage::OnInitDialog();
    std::wstring text;
    // ChangeValue sends no wxEVT_TEXT, so loading a stored text doesn't count as an edit. With
    // SetValue a reopened sheet would ask for confirmation on Cancel though nobody had changed it.
    // When nothing is stored, the field stays empty.
    if (GetDialogData(L"Text", text)) edit->ChangeValue(text);
    return true;
  }
  void OnOK() override {
    // Counted so that a test can tell that the OK handling ran exactly once on each page, the
    // inactive one included.
    ++okRuns;
    SetDialogData(L"Text", edit->GetValue().ToStdWstring());
    CResizePropertyPage::OnOK();
  }
  wxTextCtrl* edit;
  int okRuns = 0;
};

struct Sheet {
  CResizePropertySheet* sheet;
  CTextPage* first;
  CTextPage* second;
};

// The sheet lives on the heap and the caller ends it with Destroy(); the pages are children of its
// book and go with it. The dialog name and the root key, both parts of the registry path, are set
// before a test shows the sheet.
Sheet MakeSheet() {
  auto* sheet = new CResizePropertySheet(nullptr, L"Options");
  auto* first = new CTextPage(sheet->GetBookCtrl(), 301, L"General", L"CGeneralPage");
  auto* second = new CTextPage(sheet->GetBookCtrl(), 302, L"Drawing", L"CDrawingPage");
  sheet->AddPage(first, true);
  sheet->AddPage(second);
  sheet->SetDialogName(L"COptionSheet");
  sheet->SetAppRootKey(g_root);
  return {sheet, first, second};
}

class WidgetsPropertySheet : public ::testing::Test {
 protected:
  void SetUp() override {
    g_root = dw::test::TestRegistryRoot();
    // Each test has to start with nothing stored: a leftover text or active page would change what
    // a new sheet shows.
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + g_root + L"\\DialogData\\COptionSheet\\CGeneralPage");
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + g_root + L"\\DialogData\\COptionSheet\\CDrawingPage");
    CRegistry::DeleteKey(HKEY_CURRENT_USER, L"Software\\" + g_root + L"\\DialogData\\COptionSheet");
    // Answers the save question from the queue, so that no modal window waits for a person. A
    // question with an empty queue gets a default answer but is still counted. The lambda holds
    // the fixture's pointer, so TearDown has to take it out again.
    dw::SetSaveConfirmPrompter([this](wxWindow*, const dw::TaskDialogSpec&, const std::wstring&) {
      ++asked;
      const dw::SaveConfirmAnswer a = answers.empty() ? dw::SaveConfirmAnswer{} : answers.front();
      if (!answers.empty()) answers.pop_front();
      return a;
    });
  }
  void TearDown() override {
    dw::SetSaveConfirmPrompter(nullptr);
    dw::SetUiLanguage(dw::Language::Japanese);
    Pump();
  }
  std::deque<dw::SaveConfirmAnswer> answers;
  int asked = 0;
};

TEST_F(WidgetsPropertySheet, OkStoresEveryPageAndTheActivePage) {
  Sheet s = MakeSheet();
  s.sheet->Show();
  Pump();
  EXPECT_EQ(L"COptionSheet", s.second->GetDialogName());
  s.first->edit->SetValue(L"first");
  // Leaves the second page active when OK is clicked, which is the page the reopened sheet must
  // come back to.
  s.sheet->SetActivePage(1);
  s.second->edit->SetValue(L"second");
  ClickId(s.sheet, wxID_OK);
  EXPECT_EQ(1, s.first->okRuns);
  EXPECT_EQ(1, s.second->okRuns);
  EXPECT_EQ(wxID_OK, s.sheet->GetReturnCode());
  // Destroy() on a top-level window only schedules the deletion; Pump gives it its turn before the
  // second sheet opens.
  s.sheet->Destroy();
  Pump();

  Sheet again = MakeSheet();
  again.sheet->Show();
  Pump();
  // MakeSheet selects the first page, so index 1 can only come from what the first sheet stored.
  EXPECT_EQ(1, again.sheet->GetActiveIndex());
  EXPECT_EQ(L"first", again.first->edit->GetValue());
  EXPECT_EQ(L"second", again.second->edit->GetValue());
  EXPECT_TRUE(CRegistry::IsKeyExists(HKEY_CURRENT_USER,
                                     L"Software\\" + g_root + L"\\DialogData\\COptionSheet\\CDrawingPage"));
  again.sheet->Destroy();
}

TEST_F(WidgetsPropertySheet, OneConfirmationForAllPages) {
  Sheet s = MakeSheet();
  s.sheet->Show();
  Pump();
  s.first->edit->SetValue(L"a");
  s.second->edit->SetValue(L"b");
  EXPECT_TRUE(s.sheet->IsEdit());

  // The question is asked while the click is being handled, so its answer has to be queued before.
  answers.push_back({IDC_SAVECONFIRM_BACK, false});
  ClickId(s.sheet, wxID_CANCEL);
  // Both pages are edited; one question for each page would make this 2.
  EXPECT_EQ(1, asked);
  EXPECT_TRUE(s.sheet->IsShown());

  answers.push_back({IDC_SAVECONFIRM_SAVE, false});
  ClickId(s.sheet, wxID_CANCEL);
  EXPECT_EQ(2, asked);
  EXPECT_FALSE(s.sheet->IsShown());
  EXPECT_EQ(wxID_OK, s.sheet->GetReturnCode());  // closed through OK...
  EXPECT_EQ(1, s.first->okRuns);                 // ...after every page ran its OK handling
  EXPECT_EQ(1, s.second->okRuns);
  s.sheet->Destroy();
}

TEST_F(WidgetsPropertySheet, UneditedSheetCancelsWithoutAsking) {
  Sheet s = MakeSheet();
  s.sheet->Show();
  Pump();
  ClickId(s.sheet, wxID_CANCEL);
  EXPECT_EQ(0, asked);
  EXPECT_EQ(wxID_CANCEL, s.sheet->GetReturnCode());
  s.sheet->Destroy();
}

TEST_F(WidgetsPropertySheet, FontFollowsTheLanguage) {
  EXPECT_FALSE(dw::PropertySheetFont(dw::Language::Japanese).has_value());
  ASSERT_TRUE(dw::PropertySheetFont(dw::Language::English).has_value());
  EXPECT_EQ(L"Segoe UI", dw::PropertySheetFont(dw::Language::English)->face);

  dw::SetUiLanguage(dw::Language::English);
  // This sheet is not shown before its font is checked, so the font must be in place by the time
  // MakeSheet returns, and the language has to be set before that.
  Sheet en = MakeSheet();
  EXPECT_EQ(L"Segoe UI", en.first->GetFont().GetFaceName());
  EXPECT_EQ(9, en.first->GetFont().GetPointSize());
  en.sheet->Destroy();
  dw::SetUiLanguage(dw::Language::Japanese);
  Sheet ja = MakeSheet();
  EXPECT_NE(L"Segoe UI", ja.first->GetFont().GetFaceName());
  ja.sheet->Destroy();
}

TEST_F(WidgetsPropertySheet, ButtonTextsFollowTheLanguage) {
  struct Case {
    dw::Language language;
    const wchar_t* ok;
    const wchar_t* cancel;
    const char* shot;
  };
  for (const Case& c : {Case{dw::Language::Japanese, L"OK", L"キャンセル", "property_sheet_ja"},
                        Case{dw::Language::English, L"OK", L"Cancel", "property_sheet_en"}}) {
    dw::SetUiLanguage(c.language);
    Sheet s = MakeSheet();
    s.sheet->Show();
    Pump();
    EXPECT_EQ(c.ok, s.sheet->FindWindow(wxID_OK)->GetLabel());
    // The OK label is the same in both languages, so it is this one that tells them apart.
    EXPECT_EQ(c.cancel, s.sheet->FindWindow(wxID_CANCEL)->GetLabel());
    EXPECT_FALSE(dw::test::SaveScreenshot(s.sheet, c.shot).empty());
    s.sheet->Destroy();
    Pump();
  }
}

}  // namespace
