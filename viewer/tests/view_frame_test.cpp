// The viewer's display rules (key table, wheel, zoom window, resize) and the frame's rules (page
// drop-downs, panes, page dialog, file settings).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"
#include "test_support/recording_dc.h"
#include "viewer/model/frame_rules.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/ravid_view_model.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// Checks the view model's input handling and the frame's rules without a real window. RavidView
// hands the model a page and this fake, which counts calls, then feeds in keys, wheel steps,
// clicks and sizes and reads back zoom, viewport origin and mouse mode. The mouse mode carries
// over between calls: 0 at rest, 1 panning, 2 waiting for a first corner, 3 with one corner set.
// The RavidKeys and RavidFrame tests call plain functions and compare their results.
class CFakeWindow : public outputs::IProfileViewWindow {
 public:
  // The counters are not reset by the fake, so a test that wants the effect of one call compares
  // with the value taken just before it.
  int32_t redraws = 0, bands = 0, erased = 0;
  bool capture = false;
  void Redraw() override { ++redraws; }
  void CaptureMouse() override { capture = true; }
  void ReleaseMouse() override { capture = false; }
  bool HasCapture() const override { return capture; }
  void DrawBand(const CPoint&, const CPoint&) override { ++bands; }
  void EraseBand() override { ++erased; }
};

TEST(RavidKeys, KeyTableByMode) {
  struct Case {
    int32_t mode;
    ViewKey key;
    KeyAction::Kind kind;
    double factor;
    int32_t dx, dy;
  };
  using K = KeyAction;
  // With a step of 20 the arrows pan by 20, and the page keys in mode 1 by 160, eight steps. Rows
  // that do not zoom expect factor 1, and rows that do not pan expect offsets of 0.
  const Case cases[] = {
      {0, ViewKey::PageUp, K::Zoom, 1.1, 0, 0},   {0, ViewKey::PageDown, K::Zoom, 0.9, 0, 0},
      {0, ViewKey::Left, K::Pan, 1, -20, 0},      {0, ViewKey::Up, K::Pan, 1, 0, -20},
      {0, ViewKey::Right, K::Pan, 1, 20, 0},      {0, ViewKey::Down, K::Pan, 1, 0, 20},
      {0, ViewKey::Escape, K::Default, 1, 0, 0},  {0, ViewKey::Other, K::Default, 1, 0, 0},
      {1, ViewKey::PageUp, K::Pan, 1, 0, -160},   {1, ViewKey::PageDown, K::Pan, 1, 0, 160},
      {1, ViewKey::Left, K::Pan, 1, -20, 0},      {1, ViewKey::Down, K::Pan, 1, 0, 20},
      {1, ViewKey::Escape, K::Leave, 1, 0, 0},    {1, ViewKey::Other, K::Ignore, 1, 0, 0},
      {2, ViewKey::PageUp, K::Zoom, 2.0, 0, 0},   {2, ViewKey::PageDown, K::Zoom, 0.5, 0, 0},
      {2, ViewKey::Up, K::Zoom, 1.1, 0, 0},       {2, ViewKey::Down, K::Zoom, 0.9, 0, 0},
      {2, ViewKey::Left, K::Ignore, 1, 0, 0},     {2, ViewKey::Right, K::Ignore, 1, 0, 0},
      {2, ViewKey::Escape, K::Leave, 1, 0, 0},    {3, ViewKey::PageUp, K::Ignore, 1, 0, 0},
      {3, ViewKey::Escape, K::EraseAndLeave, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const KeyAction a = KeyActionFor(c.mode, c.key, 20);
    EXPECT_EQ(a.kind, c.kind) << c.mode << " " << static_cast<int>(c.key);
    EXPECT_DOUBLE_EQ(a.factor, c.factor);
    EXPECT_EQ(a.dx, c.dx);
    EXPECT_EQ(a.dy, c.dy);
  }
}

// A view over a page with a known paper and no entities: the rules, not the drawing.
class RavidView : public ViewerTest {
 protected:
  // Declared before view, which is constructed with a reference to it; members are built in this
  // order and destroyed in reverse.
  platform::device::CRecordingDC dc{800, 600};
  CFakeWindow window;
  CRavidViewModel view{dc};
  // The page keeps company with this store by pointer, so the store is declared first and outlives
  // it.
  CObjectManager store;
  // Held by pointer because the page is constructed only in SetUp, after the paper format has been
  // put in the store.
  std::unique_ptr<CProfileDrawPage> pageObject;
  CProfileDrawPage& page() { return *pageObject; }
  void SetUp() override {
    ViewerTest::SetUp();
    // The paper size, 420 by 297, has to be in the store before the page is built over it.
    store.CreateDrawformdat({CKeyValue(L"dfdpaperwidth", L"420"), CKeyValue(L"dfdpaperhight", L"297")});
    pageObject = std::make_unique<CProfileDrawPage>(&store);
    view.SetWindow(&window);
    view.SetClientSize(800, 600);
  }
};

TEST_F(RavidView, NothingSpecialWithoutAPage) {
  const double zoom = view.GetZoom();
  // False tells the caller that the key was not handled; without a page the zoom stays as it was.
  EXPECT_FALSE(view.OnKey(ViewKey::PageUp));
  EXPECT_FALSE(view.OnWheel(true));
  EXPECT_DOUBLE_EQ(view.GetZoom(), zoom);
}

TEST_F(RavidView, ZoomStaysWithinItsLimitsAndTheWheelPansInPanMode) {
  view.SetPage({&page(), CRect(0, 0, 3000, 2000), 4200, 2970});
  // 200 steps of 1.1 multiply the zoom by about 190 million, far more than needed to reach the
  // upper limit, where it stays at exactly 100.
  for (int i = 0; i < 200; ++i) view.OnKey(ViewKey::PageUp);
  EXPECT_DOUBLE_EQ(view.GetZoom(), 100);
  for (int i = 0; i < 400; ++i) view.OnWheel(false);
  EXPECT_DOUBLE_EQ(view.GetZoom(), 0.01);
  // The pan command is a toggle: this call enters mode 1 and the one at the end returns to 0.
  view.OnPanCommand();
  EXPECT_EQ(view.GetMouseMode(), 1);
  const CPoint before = view.GetViewportOrg();
  view.OnWheel(true);
  EXPECT_DOUBLE_EQ(view.GetZoom(), 0.01);
  // In pan mode the wheel moves the origin by 80 and leaves the zoom alone.
  EXPECT_EQ(view.GetViewportOrg().y, before.y - 80);
  view.OnPanCommand();
  EXPECT_EQ(view.GetMouseMode(), 0);
}

TEST_F(RavidView, EmptyZoomRectangleKeepsTheZoomAndReturnsToWaiting) {
  view.SetPage({&page(), CRect(0, 0, 3000, 2000), 4200, 2970});
  view.OnZoomCommand();
  EXPECT_EQ(view.GetMouseMode(), 2);
  // The first click fixes a corner and moves from mode 2 to 3; the second click closes the
  // rectangle.
  view.OnLeftDown(CPoint(100, 100));
  EXPECT_EQ(view.GetMouseMode(), 3);
  view.OnMouseMove(CPoint(100, 300));
  EXPECT_EQ(window.bands, 1);
  const double zoom = view.GetZoom();
  // Both corners have x = 100, so the rectangle is 0 wide and 200 high. Scaling to it would mean
  // dividing by zero, hence the old zoom is kept.
  view.OnLeftDown(CPoint(100, 300));  // no width
  EXPECT_DOUBLE_EQ(view.GetZoom(), zoom);
  EXPECT_EQ(view.GetMouseMode(), 2);
  EXPECT_GE(window.erased, 1);
  // A real rectangle zooms in.
  view.OnLeftDown(CPoint(100, 100));
  // A rectangle of 100 by 50 in a window of 800 by 600 must enlarge the drawing. The mode goes
  // back to 2, ready for another rectangle.
  view.OnLeftDown(CPoint(200, 150));
  EXPECT_GT(view.GetZoom(), zoom);
  EXPECT_EQ(view.GetMouseMode(), 2);
  // Escape with a half-drawn band erases it and leaves zoom mode.
  view.OnLeftDown(CPoint(10, 10));
  view.OnMouseMove(CPoint(50, 50));
  // Earlier steps have already erased bands, so the count is taken here to show that Escape erases
  // exactly once.
  const int32_t erased = window.erased;
  EXPECT_TRUE(view.OnKey(ViewKey::Escape));
  EXPECT_EQ(window.erased, erased + 1);
  EXPECT_EQ(view.GetMouseMode(), 0);
}

TEST_F(RavidView, TallerWindowKeepsTheDrawingOnTheBottomEdge) {
  view.SetPage({&page(), CRect(0, 0, 3000, 2000), 4200, 2970});
  const CPoint before = view.GetViewportOrg();
  view.SetClientSize(800, 650);
  // The height grows from 600 to 650, and the origin moves down by the same 50.
  EXPECT_EQ(view.GetViewportOrg().y, before.y + 50);
  EXPECT_EQ(view.GetViewportOrg().x, before.x);
}

TEST(RavidFrame, PageDropDowns) {
  auto pages = [](const std::vector<PageMenuEntry>& entries) {
    std::vector<int32_t> p;
    for (const auto& e : entries) p.push_back(e.page);
    return p;
  };
  // At most eight pages are offered: from page 1 of 20 these are 2 to 9, while from 17 only three
  // remain.
  EXPECT_EQ(pages(NextPageMenu(1, 20)), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(pages(NextPageMenu(17, 20)), (std::vector<int32_t>{18, 19, 20}));
  EXPECT_TRUE(NextPageMenu(20, 20).empty());
  // The nearest page comes first, so the commands rise while the page numbers fall.
  const auto back = PreviousPageMenu(5);
  EXPECT_EQ(pages(back), (std::vector<int32_t>{4, 3, 2, 1}));
  std::vector<int32_t> commands;
  for (const auto& e : back) commands.push_back(e.command);
  EXPECT_EQ(commands, (std::vector<int32_t>{32786, 32787, 32788, 32789}));
  // Page and command convert back through the current page: 32787 is the second entry, so from
  // page 5 it gives 5 - 2 = 3.
  for (const auto& e : back) EXPECT_EQ(PageOfMenuCommand(e.command, 5), e.page);
  const auto next = NextPageMenu(1, 20);
  // Forward commands start at 32794 for one page ahead; 32801 is eight ahead, page 9 from page 1.
  EXPECT_EQ(next.front().command, 32794);
  EXPECT_EQ(next.back().command, 32801);
  for (const auto& e : next) EXPECT_EQ(PageOfMenuCommand(e.command, 1), e.page);
  // One below the first backward command, so it belongs to no entry and gives 0, which is not a
  // page number.
  EXPECT_EQ(PageOfMenuCommand(32785, 5), 0);
}

TEST(RavidFrame, PanesAndThePageDialog) {
  // This test does not use the fixture, so it sets English itself and puts Japanese back at its
  // end.
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_EQ(PaneTexts({}).file, L"");
  EXPECT_EQ(PaneTexts({}).page, L"");
  PaneInput in{L"/home/engineer/projects/sewer/district-north/plan.hxx", true, 2, L"Sanitary", 3, true, 2, 7};
  const PaneState panes = PaneTexts(in);
  // The path is shortened to at most 32 characters, and the mark for a changed file, " *", adds
  // two more.
  EXPECT_LE(panes.file.size(), 32u + 2u);
  EXPECT_EQ(panes.file.substr(panes.file.size() - 2), L" *");
  EXPECT_NE(panes.file.find(L"plan.hxx"), std::wstring::npos);
  EXPECT_EQ(panes.web, L"Web name: Sanitary");
  EXPECT_EQ(panes.treatment, L"Combined system");
  EXPECT_EQ(panes.page, L"2 / 7");
  // The page pane is sized for the last page's text: page 2 of 1300 is as wide as page 1300.
  in.pageCount = 1300;
  EXPECT_EQ(PaneTexts(in).page, L"2 / 1300");
  EXPECT_EQ(PaneTexts(in).lastPage, L"1300 / 1300");
  in.pagesReady = false;
  EXPECT_EQ(PaneTexts(in).page, L"Not laid out.");
  EXPECT_EQ(PaneTexts(in).lastPage, L"Not laid out.");
  // Both ends of the range are accepted: 20 passes for 1 to 20, while 21 and 0 do not.
  EXPECT_TRUE(AcceptPageNumber(20, 1, 20));
  EXPECT_FALSE(AcceptPageNumber(21, 1, 20));
  EXPECT_FALSE(AcceptPageNumber(0, 1, 20));
  EXPECT_EQ(LoadRavidString(IDS_PAGE_INVALID), L"Specified page is invalid.");
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST(RavidFrame, SupportFolderChoice) {
  FileSettings paths{L"/opt/Support", L"/opt/Support/zudata_default.txt", L"header.dxf", L"", L"",
                     L"C:\\old\\index.vp", L"", L"", L""};
  int asked = 0;
  const FileSettings kept = paths;
  // The paths differ only in case and a closing slash, so they count as the same folder: the
  // result is false and the question is never asked.
  EXPECT_FALSE(ChooseSupportFolder(paths, L"/opt/support/", [&] { return ++asked, true; }));
  EXPECT_EQ(asked, 0);
  // The folder entry is put back first, so the comparison checks the other entries whatever
  // spelling the call left in this one.
  paths[kFileSupportFolder] = kept[kFileSupportFolder];
  EXPECT_EQ(paths, kept);
  // Answering no still changes the folder, but the file paths stay as they were.
  EXPECT_TRUE(ChooseSupportFolder(paths, L"/new", [&] { return ++asked, false; }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(paths[kFileSupportFolder], L"/new");
  for (int i = 1; i < kFileSettingCount; ++i) EXPECT_EQ(paths[i], kept[i]);
  EXPECT_TRUE(ChooseSupportFolder(paths, L"/newer", [] { return true; }));
  EXPECT_EQ(paths[kFileDefault], L"/newer/zudata_default.txt");
  EXPECT_EQ(paths[kFileDxfHeader], L"/newer/header.dxf");  // a name alone joins the folder
  // Only the file name is carried over, also from a path with backslashes: C:\old\index.vp ends up
  // in the new folder as index.vp.
  EXPECT_EQ(paths[kFileVectorIndex], L"/newer/index.vp");
}

}  // namespace
}  // namespace dw::viewer::test
