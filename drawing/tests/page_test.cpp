// The drawing page: error reports and corrections, format binding and conversion, layout rows
// and queries, interval and extra data, the build sequence and screen rendering.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <cfloat>
#include <filesystem>
#include <fstream>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "profile_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/recording_dc.h"
#include "drawing_store_test.h"

using namespace dw::drawing::test;

namespace {

// The page with its protected steps within reach.
class OpenPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::CheckLinkSpan;
  using CProfileDrawPage::m_listDrawfont;
  using CProfileDrawPage::m_listLayout;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::RemoveDuplicateLines;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
  void SetSupport(const std::wstring& path) { m_strSupport = path; }
  // For tests that run the build steps one by one: they pass no group through CreatePageProfile,
  // so it is set here before SetDrawPageLayout and SetDrawForm.
  void SetGroup(int32_t group) { m_lProfilearangId = group; }
};

// GoogleTest makes a new fixture object for each test, and SetUp fills the store with the profile
// web before the body runs. A test may therefore change the format, bands, pens or project freely
// without affecting the next one.
class PageTest : public DrawingStoreTest {
 protected:
  dw::CScriptedUserInterface ui;
  // Must stay declared after ui: members are destroyed in reverse order, so the scope ends while
  // the interface it refers to still exists.
  dw::CUserInterfaceScope uiScope{ui};
  ProfileWeb w;
  std::filesystem::path temp;

  void SetUp() override {
    w = BuildProfileWeb(store);
    // The test's name is part of the folder name, so tests of one run do not find each other's
    // files.
    temp = std::filesystem::temp_directory_path() /
           ("dw_page_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(temp);
  }
  // GoogleTest calls this after a failed ASSERT in the body as well, so the folder is removed
  // either way.
  void TearDown() override { std::filesystem::remove_all(temp); }
  // The store hands out its format as const. The cast lets a test edit the store's own record, not
  // a copy, so the edits are there when a page is built afterwards.
  CDrawformdat* Format() { return const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()); }
  // Builds one page of the fixture's group with the progress display off. Tests that watch or
  // cancel the progress call CreatePageProfile themselves, because this helper switches the
  // display off on each call.
  bool Build(OpenPage& page, int pageNo) {
    page.SetProgressDlgDisp(false);
    return page.CreatePageProfile(&store, w.group, pageNo, L"", L"", L"", nullptr, false);
  }
  std::vector<const CProfileEntText*> Texts(const CProfileDrawPage& page) {
    std::vector<const CProfileEntText*> texts;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) texts.push_back(t);
    return texts;
  }
  int CountLines(const CProfileDrawPage& page, DrawPenType pen) {
    int n = 0;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (page.GetEntDat(i)->GetType() == 1 && page.GetEntDat(i)->GetDpdtype() == pen) ++n;
    return n;
  }
};

// The same report number is sent under both callers. The viewer gets a message box and nothing in
// the pane; the main application gets the pane text and one beep, and the count of boxes is not
// increased.
TEST_F(PageTest, ReportsGoToThePaneOrABoxByCaller) {
  OpenPage page(&store);
  page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
  page.ErrOut(112);
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(L"ERR(112):Failed to draw the Frame border.", ui.shownMessages[0].text);
  EXPECT_TRUE(pane.shownTexts.empty());

  page.SetCallApp(CProfileDrawPage::CALLAPP_MAIN);
  page.ErrOut(112);
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(112):Failed to draw the Frame border."));
  EXPECT_EQ(1, pane.beeps);

  // Only "%1" is replaced, and without the code there is no prefix.
  page.ErrOut1(104, L"R-1", false);
  // The template has two placeholders and one argument is given, so "%2" stays in the text as it
  // is.
  EXPECT_EQ(L"Conduits(R-1) and Conduits(%2) are not connected.", pane.shownTexts.back());
  // The text of a message id is loaded by value in both languages.
  dw::SetUiLanguage(dw::Language::Japanese);
  page.ErrOut(196, L"x");
  EXPECT_EQ(L"ERR(196):x", pane.shownTexts.back());
}

TEST_F(PageTest, CorrectionsRoundAndADivisionByZeroIsReportedOnce) {
  OpenPage page(&store);
  // Operation 1 subtracts: 10.0 - 0.25 is 9.75, which becomes 9.8 at one decimal place.
  EXPECT_DOUBLE_EQ(9.8, page.CalcRevision(10.0, 0.25, 1, 1, 0));
  EXPECT_DOUBLE_EQ(10.1, page.CalcRevision(10.05, 0.25, 5, 1, 0)) << "operation 5 applies none, still rounds";
  EXPECT_DOUBLE_EQ(4.0, page.CalcRevision(2.0, 2.0, 2, 0, 0));
  // Operation 3 divides. With a divisor of 0 the value itself is kept and still rounded, so 12.34
  // gives 12.3. The next call divides by zero again but adds no second report.
  EXPECT_DOUBLE_EQ(12.3, page.CalcRevision(12.34, 0.0, 3, 1, 1));
  EXPECT_DOUBLE_EQ(7.0, page.CalcRevision(7.0, 0.0, 3, 0, 0));
  ASSERT_EQ(1u, pane.shownTexts.size()) << "one report per build, not one per value";
  EXPECT_THAT(pane.shownTexts[0], ::testing::StartsWith(L"ERR(241):"));
}

// The format's paper of 420 by 297 comes back as 4200 by 2970 with result 1.
TEST_F(PageTest, PaperSizeIsInTenthsAndTheDefaultsWithoutAFormat) {
  OpenPage page(&store);
  int width = 0, height = 0;
  EXPECT_EQ(1, page.GetPaperSize(&width, &height));
  EXPECT_EQ(4200, width);
  EXPECT_EQ(2970, height);
  // A manager with no format in it. The call then returns 0 and reports 101, but still fills both
  // outputs, with 297 and 210 and not with ten times those values.
  CObjectManager empty;
  OpenPage none(&empty);
  EXPECT_EQ(0, none.GetPaperSize(&width, &height));
  EXPECT_EQ(297, width);
  EXPECT_EQ(210, height);
  EXPECT_THAT(pane.shownTexts.back(), ::testing::StartsWith(L"ERR(101):"));
}

// Each disposal number reads its own project key: 4 "drawformvs", 7 "drawformvv", 0 "drawforms", 1
// "drawformv" and 2 "drawformr". A path that exists is taken as it stands; otherwise its file name
// is looked up in a "form" folder derived from the support path.
TEST_F(PageTest, TheWebsDisposalChoosesTheFormatFileAndAGonePathFallsBackToTheForms) {
  std::filesystem::create_directories(temp / "support" / "form");
  std::filesystem::create_directories(temp / "user" / "support" / "form");
  std::filesystem::create_directories(temp / "user" / "form");
  std::ofstream(temp / "sewer.hxf") << "x";
  std::ofstream(temp / "vacuum.hxf") << "x";
  std::ofstream(temp / "support" / "form" / "moved.hxf") << "x";
  // The user folder's formats lie in "form" beside "support"; a file of the same name inside
  // support/form is not the one meant.
  std::ofstream(temp / "user" / "form" / "storm.hxf") << "x";
  std::ofstream(temp / "user" / "support" / "form" / "storm.hxf") << "x";
  CProject* project = store.GetProjectObjectOriginal(w.project);
  project->WriteSubAttribute(L"drawformvs", (temp / "sewer.hxf").wstring());
  project->WriteSubAttribute(L"drawformvv", (temp / "vacuum.hxf").wstring());
  // Only the file name counts once the path is gone. It has to be split off at the backslashes on
  // any platform: "moved.hxf" is then found in support/form, while "missing.hxf" below is found
  // nowhere.
  project->WriteSubAttribute(L"drawforms", L"Z:\\gone\\moved.hxf");
  project->WriteSubAttribute(L"drawformv", L"Z:\\gone\\missing.hxf");
  project->WriteSubAttribute(L"drawformr", L"storm.hxf");
  // No settings.ini is written here. The last part of the support path is cut off and "form" put
  // in its place: support/settings.ini leads to support/form, and by the same rule user/support
  // leads to user/form.
  const std::wstring settingsFile = (temp / "support" / "settings.ini").wstring();
  const std::wstring userSupport = (temp / "user" / "support").wstring();
  OpenPage page(&store);
  struct Case {
    int disposal;
    std::wstring support;
    std::wstring expected;  // empty: no format file
  } cases[] = {{4, settingsFile, (temp / "sewer.hxf").wstring()},
               {7, settingsFile, (temp / "vacuum.hxf").wstring()},
               {0, settingsFile, (temp / "support" / "form" / "moved.hxf").wstring()},
               {1, settingsFile, L""},
               {2, userSupport, (temp / "user" / "form" / "storm.hxf").wstring()},
               {2, userSupport + L"/", (temp / "user" / "form" / "storm.hxf").wstring()},
               {2, userSupport + L"//", (temp / "user" / "form" / "storm.hxf").wstring()},
               {2, L"support", L""},
               {2, L"", L""}};
  // Trailing slashes must not count as a last part of their own, or user/support/ would lead to
  // user/support/form and to the wrong storm.hxf. A support path with no folder before its last
  // part, such as "support", or an empty one, gives no file.
  for (const Case& c : cases) {
    // The disposal is a property of the web, so each case needs a web of its own.
    const int32_t web = dw::ObjectIdOf(*store.CreateWeb(c.disposal, {CKeyValue(L"webname", L"W")}));
    // A marker value: when no file is found, the call must return false and leave the caller's
    // string alone.
    std::wstring name = L"unchanged";
    EXPECT_EQ(!c.expected.empty(), page.GetDrawformFilename(web, c.support, name)) << c.disposal << " " << c.support;
    EXPECT_EQ(c.expected.empty() ? L"unchanged" : c.expected, name) << c.disposal << " " << c.support;
  }
}

// SetDrawForm makes the page's own copies of the fonts. The alignment is written to those copies,
// so the stored fonts must still read 0 afterwards.
TEST_F(PageTest, BindingCopiesFontsWithTheirAlignmentAndLeavesTheStoreAlone) {
  OpenPage page(&store);
  page.SetGroup(w.group);
  ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 1));
  ASSERT_EQ(1, page.SetDrawForm());
  const CDrawfontdat* bound = nullptr;
  // More than one font may be bound; the loop keeps the last one of type 3.
  for (const auto& font : page.m_listDrawfont)
    if (font->GetSubAttributeInt(L"dfttype", 0) == 3) bound = font.get();
  ASSERT_NE(nullptr, bound);
  EXPECT_EQ(L"1", bound->GetSubAttribute(L"dfthpos"));
  EXPECT_EQ(L"0", bound->GetSubAttribute(L"dftvpos"));
  dw::IdList ids;
  store.GetDrawfontdatIdList(ids);
  for (int32_t id : ids) {
    // Checks the store's records while the bound copies are still alive, so a change made through
    // a shared record would show here.
    const CDrawfontdat* stored = store.GetDrawfontdatObjectOriginal(id);
    EXPECT_EQ(L"0", stored->GetSubAttribute(L"dfthpos"));
    EXPECT_EQ(L"0", stored->GetSubAttribute(L"dftvpos"));
  }
  int pen = 0;
  EXPECT_TRUE(page.GetDrawPen(24, &pen, nullptr));
  EXPECT_FALSE(page.GetDrawPen(150, &pen, nullptr));
  // Read after the failed lookup of type 150, so it also covers what a call that returns false
  // does to the output.
  EXPECT_EQ(1, pen);
  // Empties m_listDrawfont, so the pointer in bound must not be used from here on.
  page.ReleaseBuildState();
  EXPECT_EQ(nullptr, page.GetDrawformdat());
  EXPECT_TRUE(page.m_listDrawfont.empty());

  // Bands from the bottom of the block: the last band is index 0 at offset 0.
  RemoveBelts(store);
  // Worked example: type 4 has height 10 and gap 1, and type 7 below it has height 8 and gap 2.
  // Type 7 starts at 0 and type 4 at 8 + 1 = 9; the gap of 2 does not enter either offset.
  store.CreateDrawbeltdat({CKeyValue(L"dbdtype", L"4"), CKeyValue(L"order", L"1"), CKeyValue(L"dbddathi", L"10"),
                           CKeyValue(L"dbdgaphi", L"1")});
  store.CreateDrawbeltdat({CKeyValue(L"dbdtype", L"7"), CKeyValue(L"order", L"2"), CKeyValue(L"dbddathi", L"8"),
                           CKeyValue(L"dbdgaphi", L"2")});
  // The bands were replaced and the earlier state released, so the format has to be bound again
  // before GetBeltDat can see the new bands.
  ASSERT_EQ(1, page.SetDrawForm());
  int index = -1;
  double offset = -1;
  ASSERT_NE(nullptr, page.GetBeltDat(7, &index, &offset));
  EXPECT_EQ(0, index);
  EXPECT_EQ(0.0, offset);
  ASSERT_NE(nullptr, page.GetBeltDat(4, &index, &offset));
  EXPECT_EQ(1, index);
  EXPECT_EQ(9.0, offset) << "the last band's height and the first one's gap";
  EXPECT_EQ(nullptr, page.GetBeltDat(5, &index, &offset));
  EXPECT_EQ(1, index) << "outputs untouched";
  page.ReleaseBuildState();
}

// The separator in the text is the two characters backslash and n, not a line feed. A separator at
// the end yields an empty last piece, which therefore comes first in the list.
TEST_F(PageTest, StringListHoldsThePiecesLastFirst) {
  struct Case {
    std::wstring text;
    std::vector<std::wstring> lines;
  } cases[] = {{L"Pipe\\nsize", {L"size", L"Pipe"}}, {L"Pipe", {L"Pipe"}}, {L"Pipe\\n", {L"", L"Pipe"}}};
  for (const Case& c : cases) {
    std::vector<std::wstring> lines;
    EXPECT_EQ(1, CProfileDrawPage::GetStringList(c.text, lines));
    EXPECT_EQ(c.lines, lines);
  }
}

// The format is first given old keys and stripped of what the converters should add.
// FormVersionConvert then changes the store's own records, so the results are read back from the
// store and through the same format pointer.
TEST_F(PageTest, ConvertersBringAnOlderFormatUpToDate) {
  CDrawformdat* format = Format();
  format->DeleteSubAttribute(L"openpipetop");
  format->WriteSubAttribute(L"bdcoverfig", L"m");
  format->WriteSubAttribute(L"bdcoverglon", L"1");
  format->WriteSubAttribute(L"bdpdsecunit", L"mm");
  format->WriteSubAttribute(L"bdpdpsecrectx2", L")");
  // No "rtablerfracex" is written here, so the converter derives it from this key. The next line
  // sets up the opposite case, where the newer key is there but empty and must be kept.
  format->WriteSubAttribute(L"rtablerfrac", L"2");
  format->WriteSubAttribute(L"mleadrfracex", L"");
  format->WriteSubAttribute(L"ileadmar", L"1.5");
  RemoveBelts(store);
  // Two bands of type 12 that differ in the unit flag, and one of type 1. The flag decides whether
  // a band receives unit text; the type decides which format keys the text and the other values
  // come from.
  store.CreateDrawbeltdat({CKeyValue(L"dbdtype", L"12"), CKeyValue(L"dbddtunit", L"0"), CKeyValue(L"order", L"1")});
  store.CreateDrawbeltdat({CKeyValue(L"dbdtype", L"12"), CKeyValue(L"dbddtunit", L"1"), CKeyValue(L"order", L"2")});
  store.CreateDrawbeltdat({CKeyValue(L"dbdtype", L"1"), CKeyValue(L"dbddtunit", L"1"), CKeyValue(L"order", L"3")});
  dw::IdList penIds;
  store.GetDrawpendatIdList(penIds);
  for (int32_t id : penIds) {
    const int type = store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0);
    // Without these pens the converter has to create them. Deleting inside the loop does not
    // disturb it, because penIds was filled beforehand.
    if (type == 37 || type == 38) store.DeleteDrawpendatObject(id);
  }
  OpenPage page(&store);
  page.FormVersionConvert();
  dw::IdList ids;
  store.GetDrawbeltdatIdList(ids, true);
  std::vector<const CDrawbeltdat*> bands;
  for (int32_t id : ids) bands.push_back(store.GetDrawbeltdatObjectOriginal(id));
  // The checks below index the bands by their "order" values: index 0 is order 1, index 2 is order
  // 3.
  ASSERT_EQ(3u, bands.size());
  EXPECT_FALSE(bands[0]->IsSubAttribute(L"dbdatext1")) << "unit off";
  EXPECT_EQ(L"m", bands[1]->GetSubAttribute(L"dbdatext1"));
  // Joined from two keys of the format, "mm" from "bdpdsecunit" and ")" from "bdpdpsecrectx2".
  EXPECT_EQ(L"mm)", bands[2]->GetSubAttribute(L"dbdatext1"));
  EXPECT_EQ(L"1", bands[0]->GetSubAttribute(L"dbdgcin")) << "the type's glon key replaces the 0";
  EXPECT_EQ(L"0", bands[2]->GetSubAttribute(L"dbdgcin"));
  EXPECT_EQ(L"1", bands[0]->GetSubAttribute(L"dbddthpos"));
  // Line gaps: size + 0.5 with 13 decimals.
  store.GetDrawfontdatIdList(ids = {});
  // The expected 3.0 means that the first font has size 2.5.
  EXPECT_EQ(L"3.0000000000000", store.GetDrawfontdatObjectOriginal(ids.front())->GetSubAttribute(L"dftlgap"));
  // A pen of type 37 copied from the last pen of type 7, once.
  int pipes37 = 0;
  // The list is emptied as it is passed, so no font ids from the call before can remain among the
  // pen ids.
  store.GetDrawpendatIdList(ids = {});
  // The comparison binds tighter than the assignment, so a pen adds 1 if its type is 37 and 0
  // otherwise.
  for (int32_t id : ids) pipes37 += store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0) == 37;
  EXPECT_EQ(1, pipes37);
  EXPECT_EQ(L"2", format->GetSubAttribute(L"rtablerfracex"));
  EXPECT_EQ(L"", format->GetSubAttribute(L"mleadrfracex")) << "present but empty stays empty";
  EXPECT_EQ(L"1.5", format->GetSubAttribute(L"ileadmargl"));
  EXPECT_EQ(L"1", format->GetSubAttribute(L"lvlmemotxbase"));
}

TEST_F(PageTest, LoadedRowsDropDeletedSpansAndAreRenumbered) {
  // A stored row whose span ids match no span, as if its spans had been deleted. Loading must
  // leave it out without a report and number the remaining three rows 1 to 3.
  store.CreateProfilelayout(w.group, {CKeyValue(L"order", L"4"), CKeyValue(L"ploutpage", L"3"),
                                      CKeyValue(L"ploutstspid", L"999999"), CKeyValue(L"ploutendspid", L"999999")});
  OpenPage page;
  ASSERT_EQ(1, page.LoadProfileLayout(&store, w.group));
  ASSERT_EQ(3, page.GetLayoutSize());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(i + 1, page.GetLayoutDat(i)->GetOrder());
  EXPECT_EQ(static_cast<uint32_t>(w.trunkSpans[0]), page.GetLayoutDat(0)->GetSTSpanID());
  // Valid indexes are 0 to 2. Index 3 is one past the end and gives null here and -1 from
  // DeleteLayoutDat, with nothing removed.
  EXPECT_EQ(nullptr, page.GetLayoutDat(3));
  EXPECT_EQ(-1, page.DeleteLayoutDat(3));
  EXPECT_EQ(3, page.GetMaxPage(w.group)) << "from the stored records, the dropped one's page included";
  EXPECT_TRUE(pane.shownTexts.empty());

  // A row against the flow is reported with each span named by its route and order.
  EXPECT_EQ(1, page.CheckLinkSpan(w.trunkSpans[0], w.trunkSpans[4], 0));
  // The last argument gives the direction of the row: going from the fifth span back to the first
  // is accepted with 1 and refused with 0.
  EXPECT_EQ(1, page.CheckLinkSpan(w.trunkSpans[4], w.trunkSpans[0], 1));
  EXPECT_EQ(0, page.CheckLinkSpan(w.trunkSpans[4], w.trunkSpans[0], 0));
  // The names count from 1 while trunkSpans counts from 0, so trunkSpans[4] appears as "1 - 5".
  EXPECT_EQ(L"ERR(104):Conduits(1 - 5) and Conduits(1 - 1) are not connected.", pane.shownTexts.back());
}

TEST_F(PageTest, DatumHeightsAndDatumChanges) {
  CDrawformdat* format = Format();
  // With this at 0 the expected datum heights depend on the ground height and the step setting
  // alone.
  format->WriteSubAttribute(L"dlglgap", L"0");
  struct Height {
    double gl;
    bool step;
    double dl;
  } heights[] = {{12.7, true, 10}, {10.0, true, 10}, {-3.2, true, -5}, {-5.0, true, -10}, {12.7, false, 12}, {-3.2, false, -3}};
  // With steps the datum is a multiple of 5. A ground of 10.0 keeps 10, but a negative one already
  // on a step goes one further down, so -5.0 gives -10. Without steps the decimals are cut off
  // toward zero: -3.2 gives -3, not -4.
  for (const Height& h : heights) {
    format->WriteSubAttribute(L"lvlmkstep", h.step ? L"1" : L"0");
    EXPECT_EQ(h.dl, CProfileDrawPage::CalcDatumHeight(*format, h.gl)) << h.gl << " step " << h.step;
  }
  OpenPage page(&store);
  struct Change {
    int mode;
    double dl, gl, expected;
  } changes[] = {{1, 20, 12.3, 15}, {1, 14, 12.3, 10}, {1, 5, -3.7, 0}, {2, 14, 12.3, 14}, {0, 14, 12.3, 12}};
  // Mode 1 goes down to the next multiple of 5 below the present datum, whatever the ground: 20
  // gives 15, 14 gives 10, and 5 gives 0 although the ground is at -3.7. Mode 2 keeps the datum.
  // For mode 0 the 12 equals the datum height without steps, and "lvlmkstep" is still 0 from the
  // last case above.
  for (const Change& c : changes) {
    format->WriteSubAttributeInt(L"lvlmkcngstep", c.mode);
    EXPECT_EQ(c.expected, page.GetNewDl(c.dl, c.gl, 0)) << c.mode << " " << c.dl;
  }
}

TEST_F(PageTest, ChangePointsComeByKindWithTheirCursor) {
  OpenPage page(&store);
  struct Case {
    int kind;
    std::vector<int> types;
  } cases[] = {{0, {0}}, {1, {0}}, {2, {}}};
  ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[0]));
  for (const Case& c : cases) {
    // Read again for each kind, because the loop below runs the cursor to the end of the list.
    ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[0]));
    std::vector<int> types;
    double dist = 0, elev = 0;
    int32_t id = 0;
    int type = 0;
    while (page.get_nextglchange(c.kind, false, &dist, &elev, &id, &type)) types.push_back(type);
    // The point of type 0 on this span is returned for kind 0 and for kind 1; kind 2 finds nothing
    // here and has its own point on the third span, checked below.
    EXPECT_EQ(c.types, types) << c.kind;
    EXPECT_EQ(0, id) << "outputs are 0 at the end";
  }
  ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[2]));
  double dist = 0, elev = 0;
  int32_t id = 0;
  int type = 0;
  ASSERT_TRUE(page.get_nextglchange(2, false, &dist, &elev, &id, &type));
  EXPECT_EQ(2, type);
  EXPECT_DOUBLE_EQ(15.0, dist);
  EXPECT_FALSE(page.is_zerogl());
}

TEST_F(PageTest, IntervalBoundariesAndTheExtraDrawingData) {
  CSpan* span = store.GetSpanObjectOriginal(w.trunkSpans[0]);
  OpenPage page(&store);
  // 0 to 12.5 on a 30 m span: only the end boundary.
  ASSERT_TRUE(page.get_glchangelist(w.trunk, w.trunkSpans[0]));
  // Adds the interval's boundaries to the change points just read, so get_glchangelist has to come
  // first.
  ASSERT_TRUE(page.add_kukandata(w.trunkSpans[0], {L"1"}));
  std::vector<std::pair<double, int>> entries;
  double dist = 0, elev = 0;
  int32_t id = 0;
  int type = 0;
  while (page.get_nextglchangeplus(0, 1, false, &dist, &elev, &id, &type)) entries.emplace_back(dist, type);
  // Ground points and interval boundaries come out as one sequence by distance: the ground point
  // at 10.0 with type 0, then the interval's end at 12.5 with type 3.
  EXPECT_EQ((std::vector<std::pair<double, int>>{{10.0, 0}, {12.5, 3}}), entries);
  (void)span;

  const std::filesystem::path file = temp / "extra.csv";
  {
    // The stream lives in its own block so that the file is flushed and closed before
    // get_exdrawdata reads it.
    std::ofstream out(file, std::ios::binary);
    // The kind is the first field read as an integer, for node values as for lines: " 02" is 2.
    out << "2,Sanitary,1,1,1,12.3\n1,Sanitary,1\n1,Sanitary,1,2,0,0,0,0,10.5,10.2,2,10,3,EXTRA\n";
    out << " 02,Sanitary,1,2,0,7.5\n";
    // A line of 5000 characters without a comma must add no entry to either list.
    out << std::string(5000, 'x') << "\n";
    // Lines whose numbers give no finite value are passed over.
    out << "1,Sanitary,1,1,0,0,0,0,inf,10.2,2,10,3,NOWHERE\n1,Sanitary,1,1,0,1e999,0,0,10.5,10.2,2,10,3,NOWHERE\n";
    // The C library's number parsing accepts "inf" and "nan", and 1e999 exceeds the range of a
    // double, so a successful parse alone does not make a value usable.
    out << "1,Sanitary,1,1,0,0,0,0,10.5,nan,2,10,3,NOWHERE\n";
  }
  store.GetProjectObjectOriginal(w.project)->WriteSubAttribute(L"drawexp", file.wstring());
  page.get_exdrawdata();
  page.get_exdrawdata();
  int index = -1;
  ASSERT_EQ(2u, page.GetExDrawObis().size()) << "a second read replaces the first, it does not append";
  // The fifth field of a node line chooses the value: "1,1,12.3" sets value1 of the first span and
  // leaves value0 at 0, while " 02,Sanitary,1,2,0,7.5" sets value0 of the second.
  EXPECT_EQ(0.0, page.GetExDrawObis()[0].value0);
  EXPECT_EQ(12.3, page.GetExDrawObis()[0].value1);
  EXPECT_EQ(2, page.GetExDrawObis()[1].spanNo);
  EXPECT_EQ(7.5, page.GetExDrawObis()[1].value0);
  EXPECT_TRUE(page.is_exdrawnobidata(w.trunkSpans[1], 0, index));
  // One of five lines of kind 1 remains: one is dropped for having too few fields and three for
  // values that are not finite.
  ASSERT_EQ(1u, page.GetExDrawLines().size());
  EXPECT_TRUE(page.is_exdrawnobidata(w.trunkSpans[0], 1, index));
  EXPECT_FALSE(page.is_exdrawnobidata(w.trunkSpans[0], 0, index));
  // Sets index to a position in the list of lines. set_ExLineAtt needs that one, not the position
  // in the list of node values that the calls above deal with.
  EXPECT_TRUE(page.is_exdrawlinedata(w.trunkSpans[1], index));
  CProfileEntLine line;
  ASSERT_TRUE(page.set_ExLineAtt(index, &line));
  EXPECT_EQ(8, line.GetDplcolorView());
  EXPECT_EQ(7, line.GetDplcolordxf());
  EXPECT_EQ(7, line.GetDpltypesfc());
  EXPECT_EQ(L"EXTRA", line.GetDplayerdxf());
}

TEST_F(PageTest, APageWithoutRowsReportsItsNumberAndLeavesTheFormat) {
  OpenPage page;
  // This format file does not exist, yet the only report expected is the one about the missing
  // rows.
  page.set_drawfname(L"/nowhere/format.hxf");
  EXPECT_FALSE(Build(page, 7));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(196):7 Page layout not found. Please check the longitudinal Layout."));
  EXPECT_NE(nullptr, store.GetDrawformdatObjectOriginal()) << "the store's format is untouched";
  EXPECT_EQ(nullptr, page.GetDrawformdat());
}

TEST_F(PageTest, RowsAreTakenByStartPosition) {
  OpenPage page(&store);
  ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 1));
  ASSERT_EQ(2u, page.m_listLayout.size());
  // The rows come with the lowest start position first, 40 before 225.
  EXPECT_EQ(40.0, page.m_listLayout[0]->GetSubAttributeDouble(L"ploutstpos", 0));
  EXPECT_EQ(225.0, page.m_listLayout[1]->GetSubAttributeDouble(L"ploutstpos", 0));
}

TEST_F(PageTest, ABuiltPageHasItsExtentsAndTheHighestGround) {
  OpenPage page;
  ASSERT_TRUE(Build(page, 1)) << (pane.shownTexts.empty() ? L"" : pane.shownTexts[0]);
  EXPECT_TRUE(pane.shownTexts.empty());
  EXPECT_GT(page.GetEntSize(), 10);
  // The frame lies 5 mm inside the paper. In tenths that is 50 on the left and 4200 - 50 = 4150 on
  // the right; the top, read in millimetres, is 297 - 5 = 292.
  EXPECT_EQ(50, page.GetRectLeft()) << "the outer frame";
  EXPECT_GT(page.GetRectRight(), 4150) << "the last manhole's leader text reaches past the outer frame";
  EXPECT_DOUBLE_EQ(292.0, page.GetRectTopMm());
  // Route 1-1 starts at 15.0 over a datum of 10; the trunk's 14.6 point stands lower.
  EXPECT_DOUBLE_EQ(15.0, page.GetPageMaxGl());
  EXPECT_DOUBLE_EQ(10.0, page.GetPageMaxGlDl());
  EXPECT_EQ(nullptr, page.GetDrawformdat()) << "the build state is released";

  // Every pen off and no title: only the manhole lines stay (their pen does not switch them
  // off), 4 for each row's nodes, each from its tier's datum line up to the grounds: the lowest
  // is the first tier's, 10 + 38 (its band block) + 25 ("dlvgap").
  dw::IdList penIds;
  store.GetDrawpendatIdList(penIds);
  for (int32_t id : penIds) store.GetDrawpendatObjectOriginal(id)->WriteSubAttribute(L"dpdpen", L"0");
  Format()->WriteSubAttribute(L"tltext", L"");
  Format()->WriteSubAttribute(L"sclmktype", L"0");
  // The page is built a second time on the same object. The count of 8 below also shows that the
  // entities of the first build are gone.
  ASSERT_TRUE(Build(page, 1));
  EXPECT_EQ(8, page.GetEntSize());
  EXPECT_EQ(10 + 38 + 25, page.GetRectBottomMm());
  EXPECT_EQ(0.0, page.GetPageMaxGl()) << "no ground counts with both ground pens off";
}

TEST_F(PageTest, CancellingStopsSilentlyAndKeepsTheEntities) {
  ui.cancelAtPosition = 2;
  OpenPage page;
  // Needed here because the cancel arrives through the progress display.
  page.SetProgressDlgDisp(true);
  EXPECT_FALSE(page.CreatePageProfile(&store, w.group, 1, L"/no/index", L"/no/data", L"", nullptr, false));
  EXPECT_TRUE(pane.shownTexts.empty());
  // Frames and title 12, the band frame 54 per tier: 40 cell lines, 3 gap lines, 8 title and 3
  // unit lines.
  EXPECT_EQ(12 + 2 * 54, page.GetEntSize()) << "the frames, the title and the band frame drawn before the cancel stay";
}

// Texts are measured on a memory device context that exists only while a page is built: the
// progress of a build sees it, before and after there is none.
TEST_F(PageTest, TheMeasuringContextLivesOnlyDuringABuild) {
  OpenPage page;
  // The progress object gives the test control in the middle of a build: whenever the page reports
  // a position, SetPos looks whether the page has a measuring context.
  struct Watching : dw::CScriptedUserInterface {
    const CProfileDrawPage* watched = nullptr;
    int seen = 0;
    struct Progress : dw::IProgress {
      Watching* ui;
      explicit Progress(Watching* owner) : ui(owner) {}
      void SetRange(int32_t, int32_t) override {}
      void SetPos(int32_t) override {
        if (ui->watched->GetDwlayouterViewDC() != nullptr) ++ui->seen;
      }
      void SetText(const std::wstring&) override {}
      void PeekAndPump() override {}
      bool IsContinue() const override { return true; }
    };
    std::unique_ptr<dw::IProgress> CreateProgress(const std::wstring&) override {
      return std::make_unique<Progress>(this);
    }
  } watching;
  // Must be set before the build, since SetPos uses the pointer without a check.
  watching.watched = &page;
  // Replaces the fixture's interface for the rest of this test. Declared after watching, so it
  // ends before watching is destroyed.
  dw::CUserInterfaceScope scope(watching);
  EXPECT_EQ(page.GetDwlayouterViewDC(), nullptr);
  page.SetProgressDlgDisp(true);
  ASSERT_TRUE(page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false));
  EXPECT_GT(watching.seen, 0);
  EXPECT_EQ(page.GetDwlayouterViewDC(), nullptr);
}

// The widths measured during a build are kept for later builds by font and text: a text measured
// in one size, then in another, then in the first again gives each size its own width, whichever
// order two builds ask in.
TEST_F(PageTest, TextWidthsKeptBetweenBuildsFollowTheFontAndTheText) {
  OpenPage page;
  struct Measuring : dw::CScriptedUserInterface {
    const CProfileDrawPage* page = nullptr;
    std::vector<std::pair<double, std::wstring>> asked;  // size, text
    std::vector<double> widths;
    struct Progress : dw::IProgress {
      Measuring* ui;
      explicit Progress(Measuring* owner) : ui(owner) {}
      void SetRange(int32_t, int32_t) override {}
      void SetPos(int32_t) override {
        // Measures once per build, at the first position reported while the context exists. Later
        // positions find widths filled and return at once.
        if (!ui->widths.empty() || ui->page->GetDwlayouterViewDC() == nullptr) return;
        for (const auto& [size, text] : ui->asked) {
          CProfileFontDat font;
          font.SetDftname(L"IPAGothic");
          font.SetDftsize(size);
          ui->widths.push_back(ui->page->MeasureTextWidth(font, text));
        }
      }
      void SetText(const std::wstring&) override {}
      void PeekAndPump() override {}
      bool IsContinue() const override { return true; }
    };
    std::unique_ptr<dw::IProgress> CreateProgress(const std::wstring&) override {
      return std::make_unique<Progress>(this);
    }
  } measuring;
  measuring.page = &page;
  dw::CUserInterfaceScope scope(measuring);
  page.SetProgressDlgDisp(true);
  const auto measure = [&](std::vector<std::pair<double, std::wstring>> asked) {
    measuring.asked = std::move(asked);
    // Without this the check in SetPos would skip the measuring, and the widths of the previous
    // build would be returned.
    measuring.widths.clear();
    EXPECT_TRUE(page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false));
    // Fails if the build never reported a position with the context present, in which case nothing
    // was measured.
    EXPECT_EQ(measuring.widths.size(), measuring.asked.size());
    return measuring.widths;
  };
  // Texts of characters beyond one byte too: full-width ones, and one whose code's low seven bits
  // are those of a digit.
  const std::vector<double> first = measure({{2.5, L"123.45"}, {5.0, L"123.45"}, {2.5, L"123.45"}, {2.5, L"1"},
                                             {2.5, L"\u4eba\u4eba\u4eba\u4eba"}, {2.5, L"\u00b1"}});
  ASSERT_EQ(first.size(), 6u);
  EXPECT_GT(first[0], 0.0);
  EXPECT_NEAR(first[1] / first[0], 2.0, 0.2) << "twice the size, about twice the width";
  // The same request as the first, asked again after the larger size: it must not pick up the
  // width kept for 5.0.
  EXPECT_EQ(first[2], first[0]);
  EXPECT_LT(first[3], first[0] / 3) << "another text in the same font";
  EXPECT_GT(first[4], first[0]) << "four full-width characters against six half-width ones";
  const std::vector<double> second =
      measure({{5.0, L"123.45"}, {2.5, L"1"}, {2.5, L"123.45"}, {2.5, L"\u4eba\u4eba\u4eba\u4eba"}, {2.5, L"\u00b1"}});
  ASSERT_EQ(second.size(), 5u);
  // The second build asks for the larger size first. Exact equality is expected here and below,
  // since the answers should match those of the first build for the same font and text.
  EXPECT_EQ(second[0], first[1]);
  EXPECT_EQ(second[1], first[3]);
  EXPECT_EQ(second[2], first[0]);
  EXPECT_EQ(second[3], first[4]);
  // U+00B1 has 0x31, the code of the digit 1, in its low seven bits. Its width is compared with
  // its own earlier one, not with that of the digit.
  EXPECT_EQ(second[4], first[5]);
}

TEST_F(PageTest, OfEqualLinesTheFirstIsKept) {
  OpenPage page(&store);
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(10, 0), 24, 7u));
  // Counts as equal to the first line although its ends are swapped, one of them is off by
  // 0.000001 and its parent id differs. Parent ids are used here only to tell which line was kept.
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(10, 0.000001), CProfileEntPos(0, 0), 24, 8u));
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(10, 0), 26, 9u));
  // The end is off by a whole unit, so this line stays.
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(10, 1), 24, 10u));
  page.RemoveDuplicateLines();
  ASSERT_EQ(3, page.GetEntSize());
  EXPECT_EQ(7u, page.GetEntDat(0)->GetParentId());
  EXPECT_EQ(9u, page.GetEntDat(1)->GetParentId()) << "another pen is another line";
}

// A new format has neither scales nor paper: the build divides by zero, and what lands at no
// finite point is left out rather than indexed, drawn or written.
TEST_F(PageTest, AFormatWithoutScalesOrPaperKeepsOnlyWhatLiesOnThePaper) {
  for (const wchar_t* key : {L"dfdxacale", L"dfdyscale", L"dfdpaperwidth", L"dfdpaperhight"})
    Format()->WriteSubAttribute(key, L"0.0000000000000");
  OpenPage page;
  // The result is not checked. What matters is that the build returns and that whatever it left in
  // the page has finite coordinates.
  Build(page, 1);
  for (int i = 0; i < page.GetEntSize(); ++i) {
    const CProfileEntBase* e = page.GetEntDat(i);
    ASSERT_TRUE(std::isfinite(e->GetRectTop()) && std::isfinite(e->GetRectBottom()) &&
                std::isfinite(e->GetRectLeft()) && std::isfinite(e->GetRectRight()))
        << "entity " << i << " of type " << e->GetType();
    if (auto* line = dynamic_cast<const CProfileEntLine*>(e))
      ASSERT_TRUE(std::isfinite(line->GetStPosX()) && std::isfinite(line->GetEndPosX()) &&
                  std::isfinite(line->GetStPos().GetY()) && std::isfinite(line->GetEndPos().GetY()));
  }
  EXPECT_TRUE(std::isfinite(page.GetRectTopMm()));

  // The same rule without a build: of three lines, one ends at NaN and one starts at infinity, and
  // only the finite one, with parent id 2, may remain after RemoveDuplicateLines.
  OpenPage direct(&store);
  const double nan = std::nan("");
  direct.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(nan, 0), 24, 1u));
  direct.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(10, 0), 24, 2u));
  direct.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(HUGE_VAL, 0), CProfileEntPos(10, 0), 24, 3u));
  direct.RemoveDuplicateLines();
  ASSERT_EQ(1, direct.GetEntSize());
  EXPECT_EQ(2u, direct.GetEntDat(0)->GetParentId());
}

TEST_F(PageTest, ScreenScaleAndForcedStrokes) {
  OpenPage page(&store);
  page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(10, 0), 24, 0u));
  dw::platform::device::CRecordingDC dc;
  EXPECT_EQ(1, page.drawDC(&dc, dw::CRect(-100000, -100000, 100000, 100000), 0.5, false));
  // The scale kept by the entity is ten times the screen scale: 0.5 gives 5.0.
  EXPECT_EQ(5.0, page.GetEntDat(0)->GetDcScale());
  EXPECT_FALSE(dc.GetCalls("DrawLine").empty()) << "a DL line is drawn smoothed even without useStroke";

  int values[7] = {5, 5, 5, 5, 5, 5, 5};
  // Line type 0 takes no strokes, so its values stay 0.
  page.SetViewLtypeStroke(0, 7, values);
  // Three of the seven values are taken over: indexes 0 to 2 become 5 and index 3 stays 0.
  page.SetViewLtypeStroke(2, 3, values);
  // A count of 8 is more than the 7 a pattern holds and is refused as a whole. The array passed
  // also has just 7 values, so the count must be checked before anything is copied.
  page.SetViewLtypeStroke(3, 8, values);
  EXPECT_EQ(0, page.GetViewLtypeStroke(0)[0]);
  EXPECT_EQ(5, page.GetViewLtypeStroke(2)[2]);
  EXPECT_EQ(0, page.GetViewLtypeStroke(2)[3]);
  EXPECT_EQ(0, page.GetViewLtypeStroke(3)[0]);

  // One block for each of the two rows on page 1.
  EXPECT_EQ(2, page.GetProfileDrawBlock(&store, w.group, 1));
  int forward = -1;
  dw::IdList spans;
  ASSERT_EQ(1, page.GetProfileDrawBlockIdlist(&store, w.group, 1, 1, forward, spans));
  EXPECT_EQ(1, forward);
  EXPECT_EQ((dw::IdList{w.trunkSpans[0], w.trunkSpans[1], w.trunkSpans[2]}), spans);
  double x = 1, y = 1;
  // Asks for number 3 on a page with 2 blocks. The call returns 0 and sets both outputs to 0,
  // which is why they start at 1; GetBeltDat, by contrast, leaves its outputs untouched when it
  // finds nothing.
  EXPECT_EQ(0, page.GetPlaneInsertPos(&store, w.group, 1, 3, &x, &y));
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(0.0, y);
}

}  // namespace
