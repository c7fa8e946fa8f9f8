// The viewer's windows in this process: the frame in quick-check mode over the section project,
// in Japanese and English (title, page pane, the drawing against its golden), page commands
// through the frame, and the two small dialogs driven through the toolkit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/main_frame.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/ravid_view.h"
#include "viewer/tests/viewer_fixture.h"
#include "viewer/viewer_dialogs.h"
#include "widgets/app/wx_text.h"
#include "widgets/tests/gui_harness.h"

// Runs the viewer's real frame and dialogs inside the test process. The frame tests write a
// project into the fixture's folder, open it in a frame, pump the event loop so that pending
// layout and painting take place, and then read back the title, menu, status bar, page or picture.
// A frame is ended with Close and one more Pump before the settings and context it was built from
// are reused or go away. The dialog tests need no project: they fill the controls and read the
// recorded messages.
DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace vw = dw::viewer;
using dw::test::Pump;

// The inherited folder takes the project copies, and the inherited ui member supplies queued
// answers and records the messages shown.
class RavidWindows : public vw::test::ViewerTest {
 protected:
  // The section project with its sanitary web active (the quick check's web) and its format
  // beside it.
  fs::path QuickCheckProject() {
    CObjectManager store;
    std::wstring message;
    // EXPECT and not ASSERT, here and in the other helpers that return a value: a gtest ASSERT
    // leaves with a plain return, which compiles only in a void function.
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    dw::IdList webs;
    store.GetWebIdList(webs);
    // The active web is stored by id as decimal text, so the id has to be looked up by name first.
    // Without a web named Sanitary nothing is written and the project keeps the active web it had.
    for (int32_t id : webs)
      if (store.GetWebObjectOriginal(id)->GetSubAttribute(L"webname") == L"Sanitary")
        store.GetProjectObjectOriginal()->WriteSubAttribute(L"activweb", std::to_wstring(id));
    const fs::path path = folder / "plan.hxx";
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(path), 16, error));
    // Without overwrite_existing, copy_file throws when the target exists, so a second call in the
    // same folder would fail.
    fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd", folder / "sample.hxd",
                  fs::copy_options::overwrite_existing);
    return path;
  }
  // The frame made over the fixture's settings and context, shown, with the project open.
  CMainFrame* OpenFrame(const fs::path& path, bool quick) {
    // A test may open several frames in turn, one for each language. Resetting both objects gives
    // each frame the same start; the earlier frame must be closed and pumped away before this
    // runs.
    frameSettings = {};
    frameSettings.windowRect = {0, 0, 900, 700};
    frameContext = {};
    Context(frameContext, quick);
    // A wxWidgets frame is not deleted by its creator: Close leads to its destruction. The caller
    // gets a plain pointer and has to close it.
    auto* frame = new CMainFrame(frameSettings, frameContext);
    frame->Show();
    EXPECT_TRUE(frame->OpenDocumentFile(dw::TextFromPath(path)));
    Pump(200);
    return frame;
  }
  // Held in the fixture and not in OpenFrame, because the frame goes on living after that call
  // returns.
  vw::RavidSettings frameSettings;
  vw::RavidDocContext frameContext;
  // Sets just these four fields and leaves the others as they are, so the caller passes a fresh
  // context.
  void Context(vw::RavidDocContext& context, bool quick) {
    const fs::path support(DW_SUPPORT_SOURCE);
    context.quickCheck = quick;
    context.supportFolder = dw::TextFromPath(support);
    context.systemSettingFile = dw::TextFromPath(support / "hxsys.ini");
    context.quickViewFile = dw::TextFromPath(support / "zudata_view.hxd");
  }
};

// Share of pixels, from 0 to 1, with at least one colour channel more than 48 steps off; a
// difference of exactly 48 still counts as equal, and a pixel off in several channels counts once.
// Pictures of different sizes give 1.0, which fails any smaller limit.
double ShareOff(const wxImage& picture, const wxImage& golden) {
  if (picture.GetSize() != golden.GetSize()) return 1.0;
  long off = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      off += std::abs(picture.GetRed(x, y) - golden.GetRed(x, y)) > 48 ||
             std::abs(picture.GetGreen(x, y) - golden.GetGreen(x, y)) > 48 ||
             std::abs(picture.GetBlue(x, y) - golden.GetBlue(x, y)) > 48;
  // The width becomes a double before the multiplication, so the pixel count cannot overflow an
  // int.
  return static_cast<double>(off) / (static_cast<double>(picture.GetWidth()) * picture.GetHeight());
}

// Against the committed golden, or (DW_UPDATE_GOLDENS=1) written as the new golden.
void ExpectLikeGolden(const wxImage& picture, const std::string& name) {
  const fs::path golden = fs::path(DW_TEST_DATA) / (name + ".golden.png");
  const fs::path out = dw::test::OutDir() / (name + ".png");
  // Saved before any comparison, so a failed run leaves its picture to be looked at beside the
  // golden.
  ASSERT_TRUE(picture.SaveFile(wxString(out.string()), wxBITMAP_TYPE_PNG));
  // Only the exact value 1 switches to writing. Such a run compares nothing, so it passes with
  // whatever was drawn; with 0 or true the comparison takes place as usual.
  if (const char* update = std::getenv("DW_UPDATE_GOLDENS"); update && std::string(update) == "1") {
    ASSERT_TRUE(picture.SaveFile(wxString(golden.string()), wxBITMAP_TYPE_PNG));
    return;
  }
  wxImage expected;
  ASSERT_TRUE(fs::exists(golden)) << golden;
  ASSERT_TRUE(expected.LoadFile(wxString(golden.string()), wxBITMAP_TYPE_PNG));
  // Half a percent may differ: of a picture of 1000 by 760, which is 760000 pixels, 3800 may be
  // off and the check still holds.
  EXPECT_LE(ShareOff(picture, expected), 0.005) << name << ": the picture is " << out.string();
}

TEST_F(RavidWindows, QuickCheckFrameInBothLanguages) {
  const fs::path path = QuickCheckProject();
  // Read after the helper's own save, so the comparison at the end sees only what the frames did.
  const std::string before = dw::test::ReadWholeFile(path);
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    // Set before the frame is made, so that none of its texts are built in the previous language.
    dw::SetUiLanguage(lang);
    vw::RavidSettings settings;
    // The goldens belong to this window size. ShareOff allows no change in the picture's size, so
    // another rectangle here can call for new goldens.
    settings.windowRect = {0, 0, 1000, 760};
    vw::RavidDocContext context;
    Context(context, true);
    auto* frame = new CMainFrame(settings, context);
    frame->Show();
    Pump(100);
    ASSERT_TRUE(frame->OpenDocumentFile(dw::TextFromPath(path)));
    Pump(300);
    // The title in the program's language.
    EXPECT_EQ(frame->GetTitle().utf8_string(), lang == dw::Language::Japanese ? "縦断図ビューア" : "Longitudinal section viewer");
    // The document belongs to the frame, so this reference must not be used after the Close below.
    vw::CRavidDoc& doc = frame->Document();
    ASSERT_TRUE(doc.ArePagesReady());
    // Panes count from 0, so 4 is the fifth.
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(4),
              wxString::Format("%d / %d", doc.GetCurrentPage(), doc.GetPageCount()));
    // Saving and the layout commands are not offered in quick-check mode.
    frame->UpdateWindowUI();
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_SAVE));
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_SAVE_AS));
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_LAYOUT));
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_LAYOUT_GROUP));
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(CMainFrame::ID_REFRESH));
    const wxImage shown = frame->View()->Shown();
    ASSERT_TRUE(shown.IsOk());
    ExpectLikeGolden(shown, std::string("ravid_quick_") + (lang == dw::Language::Japanese ? "ja" : "en"));
    // The forced Close cannot be vetoed, but wxWidgets puts off deleting the frame until events
    // are processed. The Pump lets that happen while settings and context, locals of this loop,
    // still exist.
    frame->Close(true);
    Pump();
    EXPECT_FALSE(settings.windowRect.IsEmpty());
  }
  // Compared after both frames have closed, so a write made during closing would show too.
  EXPECT_EQ(dw::test::ReadWholeFile(path), before);
  EXPECT_FALSE(fs::exists(folder / "plan.bak"));
}

TEST_F(RavidWindows, PageCommandsBuildOnFirstShowAndFitTheNewPage) {
  dw::SetUiLanguage(dw::Language::English);
  const fs::path path = QuickCheckProject();
  CMainFrame* frame = OpenFrame(path, false);
  vw::CRavidDoc& doc = frame->Document();
  ASSERT_EQ(doc.GetPageCount(), 3);
  // The page is counted as soon as the project is open but has no entities until it is shown. This
  // zero is what makes the later check mean something.
  EXPECT_EQ(doc.GetPage(3)->GetEntSize(), 0);
  frame->GoToPage(3, true);
  Pump(100);
  EXPECT_GT(doc.GetPage(3)->GetEntSize(), 0);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(4), "3 / 3");
  // The fit took page 3's extents.
  const dw::outputs::CRect extent = frame->View()->Model().GetExtent();
  const dw::outputs::CRect third = doc.GetPageExtent(doc.GetPage(3));
  // Two empty rectangles would also compare equal, so an empty page extent is ruled out first.
  EXPECT_FALSE(third.IsRectEmpty());
  EXPECT_EQ(extent, third);
  EXPECT_TRUE(frame->View()->Model().IsFitted());
  frame->Close(true);
  Pump();
}

// The bar cuts a pane's text with an ellipsis where the pane is narrower than the text; the
// page pane is the last one, beside the bar's size grip.
TEST_F(RavidWindows, TheStatusPanesShowTheirWholeTextsOnEveryPageInBothLanguages) {
  const fs::path path = QuickCheckProject();
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    CMainFrame* frame = OpenFrame(path, false);
    wxStatusBar* bar = frame->GetStatusBar();
    for (int page = 1; page <= frame->Document().GetPageCount(); ++page) {
      frame->GoToPage(page, true);
      // The bar works out whether a text is cut while it paints. Refresh and Update force that
      // painting; without them the flag could belong to the previous page's text.
      bar->Refresh();
      bar->Update();
      Pump(50);
      // A fatal check, since the ellipsis checks say nothing about this page if the bar still
      // shows another.
      ASSERT_EQ(bar->GetStatusText(4), wxString::Format("%d / %d", page, frame->Document().GetPageCount()));
      for (int pane = 1; pane <= 4; ++pane)
        EXPECT_FALSE(bar->GetField(pane).IsEllipsized())
            << "pane " << pane << " \"" << bar->GetStatusText(pane).utf8_string() << "\" on page " << page;
    }
    frame->Close(true);
    Pump();
  }
}

// Each page's web read from the project as written: the web of the route of the span the page's
// first layout row starts at.
std::map<int32_t, std::wstring> WebNamesOfPages(const fs::path& path) {
  // A store of its own, so the expected names come from the file and not from the frame under
  // test. The row, span, route and web pointers belong to it; the names are copied out before it
  // goes.
  CObjectManager store;
  std::wstring message;
  EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(path), message, false));
  std::vector<CProfilelayout*> rows;
  store.GetProfilelayoutObjectAll(rows);
  std::map<int32_t, std::wstring> names;
  for (const CProfilelayout* row : rows) {
    const int32_t page = row->GetSubAttributeInt(L"ploutpage", 0);
    const CSpan* span = store.GetSpanObjectOriginal(row->GetSubAttributeInt(L"ploutstspid", 0));
    const CRoute* route = span ? store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    const CWeb* web = route ? store.GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
    // A row whose span, route or web is not found is passed over, and the first row that resolves
    // names the page. With rows for North and then South on page 5, the map holds North for 5.
    if (web != nullptr && !names.count(page)) names[page] = web->GetSubAttribute(L"webname");
  }
  return names;
}

// Two webs laid out together, the project's active web the first: the web pane names the web
// of the page shown, paged forward and back over the webs' boundary, in both languages.
TEST_F(RavidWindows, TheWebPaneNamesTheWebOfThePageShown) {
  const fs::path path = folder / "twowebs.hxx";
  fs::copy_file(fs::path(DW_SUPPORT_SOURCE).parent_path() / "drawing/tests/data/twowebs/twowebs.hxx", path,
                fs::copy_options::overwrite_existing);
  const std::map<int32_t, std::wstring> webs = WebNamesOfPages(path);
  // Map::at throws on a missing page, so the size is checked before the lookups below. Different
  // webs on pages 1 and 8 make sure that there is a boundary to cross.
  ASSERT_EQ(webs.size(), 8u);
  ASSERT_EQ(webs.at(1), L"North");
  ASSERT_EQ(webs.at(8), L"South");
  for (dw::Language lang : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(lang);
    const std::wstring label = lang == dw::Language::English ? L"Web name: " : L"管網名：";
    CMainFrame* frame = OpenFrame(path, false);
    ASSERT_EQ(frame->Document().GetPageCount(), 8);
    wxStatusBar* bar = frame->GetStatusBar();
    // Goes up to page 8 and back down to 2, so a name left over from the page before would be
    // caught in both directions.
    for (const int32_t page : {1, 5, 6, 8, 7, 2}) {
      frame->GoToPage(page, true);
      Pump(20);
      ASSERT_EQ(frame->Document().GetCurrentPage(), page);
      EXPECT_EQ(dw::FromWx(bar->GetStatusText(2)), label + webs.at(page)) << "on page " << page;
    }
    frame->Close(true);
    Pump();
  }
}

TEST_F(RavidWindows, PageDialogAcceptsTheLastPageAndRefusesOneMore) {
  dw::SetUiLanguage(dw::Language::English);
  // Opens on page 3 with 1 to 20 allowed, so 21 and 0 below are the nearest values outside the
  // range.
  CDlgProfilePageLayout dialog(nullptr, 3, 1, 20);
  EXPECT_EQ(dialog.GetTitle(), "Longitudinal Section Page");
  dw::test::SetText(dialog.Edit(), "21");
  EXPECT_FALSE(dialog.TakePage());
  dw::test::SetText(dialog.Edit(), "0");
  EXPECT_FALSE(dialog.TakePage());
  dw::test::SetText(dialog.Edit(), "2,5");
  EXPECT_FALSE(dialog.TakePage());
  ASSERT_EQ(ui.shownMessages.size(), 3u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Drawing page: Specified page is invalid.");
  EXPECT_EQ(dialog.GetPage(), 3) << "a refused page keeps the one the dialog had";
  dw::test::SetText(dialog.Edit(), "20");
  EXPECT_TRUE(dialog.TakePage());
  EXPECT_EQ(dialog.GetPage(), 20);
  // Full-width digits one and two are read as the number 12.
  dw::test::SetText(dialog.Edit(), L"\uFF11\uFF12");
  EXPECT_TRUE(dialog.TakePage());
  EXPECT_EQ(dialog.GetPage(), 12);
}

// The title stands whole in both languages: the dialog is as wide as the title in a larger,
// bold font and the window manager's buttons beside it.
TEST_F(RavidWindows, PageDialogIsWideEnoughForItsTitle) {
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    CDlgProfilePageLayout dialog(nullptr, 3, 1, 20);
    // Changing this font leaves the dialog's own font as it was; it serves only to measure the
    // title.
    wxFont bold = dialog.GetFont();
    bold.SetFractionalPointSize(bold.GetFractionalPointSize() * 1.25);
    bold.MakeBold();
    int title = 0;
    dialog.GetTextExtent(dialog.GetTitle(), &title, nullptr, nullptr, nullptr, &bold);
    // FromDIP scales the allowance with the display: 100 becomes 200 pixels at double scale.
    EXPECT_GE(dialog.GetSize().x, title + dialog.FromDIP(100)) << dialog.GetTitle();
  }
  dw::SetUiLanguage(dw::Language::English);
}

TEST_F(RavidWindows, FileSettingsFolderChoice) {
  dw::SetUiLanguage(dw::Language::English);
  // The values go by position, and the kFile constants index the same order below.
  vw::FileSettings paths{L"/opt/Support", L"/opt/Support/zudata_default.txt", L"/opt/Support/header.dxf",
                         L"", L"", L"", L"", L"", L"/opt/Support/zudata_view.hxd"};
  CDlgOptFiles dialog(nullptr, paths);
  // The folder differs from the stored one only in letter case, which counts as no change: no
  // question is asked and the file paths stay.
  dialog.ChooseFolder(L"/OPT/support");
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_EQ(dialog.GetPaths()[vw::kFileDefault], paths[vw::kFileDefault]);
  // The answer is queued first because ChooseFolder asks its question before it returns. After No
  // the folder field changes and the file paths do not.
  ui.messageAnswers.push_back(dw::MsgResult::No);
  dialog.ChooseFolder(L"/srv/support");
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Update the file on this support folder?");
  EXPECT_EQ(dialog.GetPaths()[vw::kFileQuickView], paths[vw::kFileQuickView]);
  EXPECT_EQ(dw::FromWx(dialog.Edit(vw::kFileSupportFolder)->GetValue()), L"/srv/support");
  // The files are still under /opt/Support here, although the folder field says /srv/support. Yes
  // moves them all the same, each keeping its file name.
  ui.messageAnswers.push_back(dw::MsgResult::Yes);
  dialog.ChooseFolder(L"/home/me/support");
  EXPECT_EQ(dialog.GetPaths()[vw::kFileQuickView], L"/home/me/support/zudata_view.hxd");
  EXPECT_EQ(dw::FromWx(dialog.Edit(vw::kFileDefault)->GetValue()), L"/home/me/support/zudata_default.txt");
}

}  // namespace
