// Layout groups and their rows: the lazily created default groups, the current group and its
// fallback, saved rows read back, the group dialog's edits, page counts, the webs of a page and
// the row descriptions; then page building and the drawing-form names and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <fstream>
#include <functional>

#include "app/document/doc_files.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_strings.h"
#include "base/app/user_interface.h"
#include "records/kinds/draw_format.h"
#include "app/document/tests/network_fixture.h"
#include "base/text/tag_value.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/profile/outprofile_group.h"
#include "platform/text/codepage.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

// A page build measures texts through fontconfig, whose process-wide caches stay allocated at
// exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace dw::doc::test {
namespace {

// The dialogs of the layout commands, scripted.
class CScriptedLayoutPorts : public ILayoutPorts {
 public:
  // Select Layout: what the dialog saw, and what it hands back.
  std::vector<CSelectLayoutData> seen;
  // Works on the document's own entries and name, after seen has taken its copy; seen therefore
  // shows the state before the edits.
  std::function<void(std::vector<CSelectLayoutData>&, std::wstring&)> edit;
  bool ok = true;
  int32_t layoutResult = kDialogOk;
  int32_t layoutSaved = 0;
  std::vector<int32_t> commands;

  bool SelectLayoutGroups(std::vector<CSelectLayoutData>& entries, std::wstring& name) override {
    seen = entries;
    if (edit) edit(entries, name);
    return ok;
  }
  // The answer and the saved row count are scripted apart, so a test can pair a cancel with a
  // count and check that the count is ignored.
  int32_t EditProfileLayout(CObjectManager&, int32_t, CHxDoc&, CProfileDrawPage&, const CProfileLayoutDat&,
                            int32_t& savedRows) override {
    savedRows = layoutSaved;
    return layoutResult;
  }
  void SendCommandToMain(int32_t command) override { commands.push_back(command); }
};

// A view that does nothing but count. Its two flags, visible and confirmation, are what the
// document looks at when it picks the views to rebuild or to send a message to.
class CRecordingSectionView : public ISectionView {
 public:
  bool visible = true;
  bool confirmation = false;
  std::vector<uint32_t> received;
  int closes = 0;
  int rebuilds = 0;
  bool IsFrameVisible() const override { return visible; }
  bool IsConfirmationView() const override { return confirmation; }
  void ReceiveMessage(uint32_t message, int64_t, int64_t) override { received.push_back(message); }
  void CloseFrame() override { ++closes; }
  void UpdateProfileView() override { ++rebuilds; }
};

// Sets up one web and a route of three spans but no layout group, so the tests can watch the
// default groups come into being.
class LayoutGroups : public NetworkTest {
 protected:
  void SetUp() override {
    m_doc->Layouts().SetLayoutPorts(&m_ports);
    m_web = Net().Web(L"W1");
    m_route = Net().Route(m_web, L"R1", {10, 20, 30});
  }
  // Reads the names straight from the store, in its order and with the check group included. The
  // document's own listing would create the default groups and so disturb the first test.
  std::vector<std::wstring> GroupNames() {
    RecordPtrList<CProfilearang> groups;
    Store().GetProfilearangObjectListAll(groups);
    std::vector<std::wstring> names;
    for (const CProfilearang* group : groups) names.push_back(group->GetSubAttribute(L"parangname"));
    return names;
  }
  int32_t Group(const std::wstring& name) {
    return IdOfRecord(Store().CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", name)}));
  }
  // A refused creation comes back as null and turns into 0, the same value that the document uses
  // for "no group".
  static int32_t IdOfRecord(const CPipeObject* record) { return record != nullptr ? ObjectIdOf(*record) : 0; }
  // Adds a row with an order of 1 whatever the page. A first or last span of 0 leaves that end
  // unspecified. The keys for direction, length and position are not given, so such a row carries
  // just the four texts below.
  int32_t Row(int32_t group, int32_t page, int32_t first, int32_t last) {
    return IdOfRecord(Store().CreateProfilelayout(
        group, KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", FormatW(L"%d", page)),
                             CKeyValue(L"ploutstspid", FormatW(L"%d", first)),
                             CKeyValue(L"ploutendspid", FormatW(L"%d", last))}));
  }
  // Reads the stored key itself. Asking the document for the current group instead could rewrite
  // the key and hide what was there.
  std::wstring ProjectKey(const wchar_t* key) { return Store().GetProjectObjectOriginal()->GetSubAttribute(key); }
  // Numbers the spans from 1, as the row descriptions do: Span(1) is element 0 of the route. With
  // this fixture's route n must be 1 to 3, as there is no range check.
  int32_t Span(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n - 1)]; }

  CScriptedLayoutPorts m_ports;
  dw::test::CEnglishScope m_english;
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(LayoutGroups, DefaultGroupsComeOnFirstUseAndTheCurrentNameFallsBack) {
  ASSERT_TRUE(GroupNames().empty());
  std::vector<CProfilearang*> groups;
  ASSERT_TRUE(m_doc->Layouts().GetParangList(groups));
  EXPECT_EQ((std::vector<std::wstring>{L"OUTPROFILE", L"CHKPROFILE"}), GroupNames());
  EXPECT_EQ(2u, groups.size());
  ASSERT_TRUE(m_doc->Layouts().GetParangList(groups));  // a second listing adds nothing
  EXPECT_EQ(2u, GroupNames().size());

  // Listing the groups creates them but does not choose one. The name is written by the request
  // for the current group's id two lines down.
  EXPECT_EQ(L"", ProjectKey(L"curparangname"));
  const int32_t output = m_doc->Layouts().FindParangId(L"OUTPROFILE");
  EXPECT_EQ(output, m_doc->Layouts().GetCurrentParangId());
  EXPECT_EQ(L"OUTPROFILE", ProjectKey(L"curparangname"));

  // A current name whose group was deleted falls back and is rewritten.
  const int32_t a = Group(L"A");
  Store().GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"A");
  EXPECT_EQ(a, m_doc->Layouts().GetCurrentParangId());
  m_doc->Layouts().DeleteLayoutGroups(IdList{a});
  // The key still says "A" at this point, which names no group any more. The lookup fails, so the
  // output group is taken and its name is stored over the old one.
  EXPECT_EQ(output, m_doc->Layouts().GetCurrentParangId());
  EXPECT_EQ(L"OUTPROFILE", ProjectKey(L"curparangname"));
  // Names compare exactly.
  EXPECT_EQ(0, m_doc->Layouts().FindParangId(L"outprofile"));
}

TEST_F(LayoutGroups, SavedRowsReadBackToThirteenDecimals) {
  const int32_t group = m_doc->Layouts().GetCurrentParangId();
  CProfileDrawPage page;
  auto row = std::make_unique<CProfileLayoutDat>();
  row->SetOrder(1);
  row->SetPage(2);
  row->SetSTSpanID(static_cast<uint32_t>(Span(1)));
  row->SetEndSpanID(static_cast<uint32_t>(Span(3)));
  row->SetDir(CProfileLayoutDat::LAYOUTDIR_UPSTREAM);
  // A third has no finite decimal form, so it shows where the text ends: 0.3333333333333, thirteen
  // digits after the point.
  row->SetAddDist(1.0 / 3.0);
  row->SetStPosition(12.3456789012345);
  row->SetLength(60.25);
  // The start plus the length: 12.3456789012345 + 60.25 = 72.5956789012345. The start already has
  // thirteen decimals, so nothing of it should be lost in the text.
  row->SetEndPosition(72.5956789012345);
  row->SetDlhi(-4.1234567890123);
  row->SetDlFixFlg(true);
  page.AddLayoutDat(std::move(row));
  ASSERT_TRUE(m_doc->Layouts().SaveProfileLayout(page, group));

  std::vector<CProfilelayout*> rows;
  ASSERT_TRUE(m_doc->Layouts().GetProfileLayoutList(group, rows));
  ASSERT_EQ(1u, rows.size());
  const CProfilelayout& saved = *rows.front();
  EXPECT_EQ(L"0.3333333333333", saved.GetSubAttribute(L"ploutaddleng"));
  EXPECT_EQ(L"-4.1234567890123", saved.GetSubAttribute(L"ploutdlhi"));
  EXPECT_EQ(L"2", saved.GetSubAttribute(L"ploutpage"));
  // The upstream direction is stored as the text "1"; files that were already saved depend on this
  // number.
  EXPECT_EQ(L"1", saved.GetSubAttribute(L"ploutdir"));
  EXPECT_EQ(L"1", saved.GetSubAttribute(L"ploutdlfix"));

  CProfileDrawPage loaded;
  // The page is filled from the current group, which is the group saved to above, and the return
  // value is that group's id.
  ASSERT_EQ(group, m_doc->Layouts().LoadProfileLayout(loaded));
  ASSERT_EQ(1, loaded.GetLayoutSize());
  const CProfileLayoutDat& back = *loaded.GetLayoutDat(0);
  // The tolerance is half a unit in the thirteenth decimal, the largest error that rounding to the
  // stored text can bring in.
  for (const auto& [got, want] : {std::pair{back.GetStPosition(), 12.3456789012345},
                                  std::pair{back.GetEndPosition(), 72.5956789012345},
                                  std::pair{back.GetDlhi(), -4.1234567890123}, std::pair{back.GetLength(), 60.25}})
    EXPECT_NEAR(want, got, 0.5e-13);
  EXPECT_TRUE(back.IsDlFix());

  // A copy carries the twelve texts as they are.
  const int32_t other = Group(L"B");
  const int32_t copy = m_doc->Layouts().CopyLayoutRow(saved, other);
  ASSERT_NE(0, copy);
  const CProfilelayout* copied = Store().GetProfilelayoutObjectOriginal(copy);
  // The copy belongs to the group it was copied into, while its texts are those of the source row,
  // so no second rounding through numbers can creep in.
  EXPECT_EQ(static_cast<uint32_t>(other), copied->GetRangeId());
  EXPECT_EQ(saved.GetSubAttribute(L"ploutstpos"), copied->GetSubAttribute(L"ploutstpos"));
}

TEST_F(LayoutGroups, PageCountAndWebsOfAPage) {
  const int32_t group = m_doc->Layouts().GetCurrentParangId();
  EXPECT_EQ(0, m_doc->Layouts().GetLayoutPageCount());  // no rows: 0, not -1
  // The list starts with a value in it, to show that a failing call empties it as well and leaves
  // no webs of an earlier page behind.
  IdList webs{99};
  EXPECT_FALSE(m_doc->Layouts().GetLayoutWebList(webs, 1));
  EXPECT_TRUE(webs.empty());

  const int32_t other = Net().Web(L"W2");
  const int32_t otherRoute = Net().Route(other, L"S1", {5});
  Row(group, 1, 0, Span(2));  // no first span: the last one reaches the web
  Row(group, 1, Span(1), Span(1));
  // The opposite case of the first row: the first span is known, the last is not, and the web
  // comes from the first.
  Row(group, 3, Net().Spans(otherRoute)[0], 0);
  Row(group, 2, 0, 0);         // reaches nothing
  Row(group, 2, 987654, 0);    // a span that is gone
  // Page 2 counts although none of its rows reaches a web, so pages are counted by the rows' page
  // numbers and not by their spans.
  EXPECT_EQ(3, m_doc->Layouts().GetLayoutPageCount());
  ASSERT_TRUE(m_doc->Layouts().GetLayoutWebList(webs, 1));
  // One entry per row that reaches a web, with repeats kept: both rows of page 1 lie on the same
  // web. A caller that wants distinct webs has to sort that out itself.
  EXPECT_EQ((IdList{m_web, m_web}), webs);
  EXPECT_FALSE(m_doc->Layouts().GetLayoutWebList(webs, 2));
  // Page 0 asks for the rows of every page. Two of the five rows reach no web and are passed over
  // without failing the call, because the other three do.
  ASSERT_TRUE(m_doc->Layouts().GetLayoutWebList(webs, 0));
  EXPECT_EQ((IdList{m_web, m_web, other}), webs);
}

TEST_F(LayoutGroups, RowDescriptions) {
  const int32_t group = m_doc->Layouts().GetCurrentParangId();
  struct Case {
    int32_t first, last;
    const wchar_t* want;
  };
  const int32_t gone = 987654;
  // The text is page, web name and range, parted by tabs. The web comes from the first span, or
  // from the last if there is no first. A span that is gone reads like one that was not given, and
  // when neither end is known the words "not specified" stand once, not twice.
  const Case cases[] = {
      {Span(1), Span(3), L"Page4\tW1\tSpan #1 of Route(R1) to Span #3 of Route(R1)"},
      {Span(2), 0, L"Page4\tW1\tSpan #2 of Route(R1) to not specified"},
      // No first span: the last one is still named.
      {0, Span(3), L"Page4\tW1\tnot specified to Span #3 of Route(R1)"},
      {0, 0, L"Page4\t\tnot specified"},
      {gone, gone, L"Page4\t\tnot specified"},
  };
  for (const Case& c : cases) {
    // The rows of the earlier cases stay in the group; that does no harm, as the text is made from
    // the one row that is passed in.
    const int32_t id = Row(group, 4, c.first, c.last);
    std::wstring text;
    m_doc->Layouts().FormatLayoutRowText(*Store().GetProfilelayoutObjectOriginal(id), text);
    EXPECT_EQ(c.want, text) << c.first << " " << c.last;
  }
}

TEST_F(LayoutGroups, GroupDialogAppliesItsEntries) {
  const int32_t output = m_doc->Layouts().GetCurrentParangId();
  // Page 2 is stored before page 1, and both rows have the same order, so the dialog's list shows
  // whether the rows were sorted by page.
  Row(output, 2, Span(1), Span(2));
  Row(output, 1, Span(3), Span(3));
  const int32_t keep = Group(L"K");
  const int32_t drop = Group(L"D");
  Row(drop, 1, Span(1), Span(1));
  // The dropped group gets an area as well as a row, to check that both go with it. The output
  // group gets one to check that copying a group leaves its areas out.
  Store().CreateProfilearea(drop, KeyValueArray{CKeyValue(L"order", L"1")});
  Store().CreateProfilearea(output, KeyValueArray{CKeyValue(L"order", L"1")});

  m_ports.edit = [&](std::vector<CSelectLayoutData>& entries, std::wstring& name) {
    for (CSelectLayoutData& entry : entries) {
      if (entry.m_id == keep) {  // both marks: the rename wins and the group stays
        entry.m_name = L"K2";
        entry.m_renamed = entry.m_deleted = true;
      }
      if (entry.m_id == drop) entry.m_deleted = true;
    }
    // An entry without an id asks for a new group. With a source id it receives copies of that
    // group's rows; without one, as with "E" below, it stays empty.
    CSelectLayoutData copy;
    copy.m_name = L"C";
    copy.m_sourceId = output;
    entries.push_back(copy);
    CSelectLayoutData empty;
    empty.m_name = L"E";
    entries.push_back(empty);
    // The chosen name belongs to a group that does not exist yet. It can become the current one
    // only if the entries are applied as well.
    name = L"C";
  };
  std::wstring name;
  ASSERT_TRUE(m_doc->Layouts().SelectProfileLayoutGroup(name));
  EXPECT_EQ(L"C", name);
  EXPECT_EQ(L"C", ProjectKey(L"curparangname"));

  // The dialog saw every group but the check group, rows by page.
  std::vector<std::wstring> seenNames;
  for (const CSelectLayoutData& entry : m_ports.seen) seenNames.push_back(entry.m_name);
  EXPECT_EQ((std::vector<std::wstring>{L"OUTPROFILE", L"K", L"D"}), seenNames);
  ASSERT_EQ(2u, m_ports.seen[0].m_members.size());
  EXPECT_EQ(L"Page1\tW1\tSpan #3 of Route(R1) to Span #3 of Route(R1)", m_ports.seen[0].m_members[0]);

  // The renamed group keeps its place, "D" is gone, and the new groups follow in the order of
  // their entries. The check group was hidden from the dialog but is still in the store.
  EXPECT_EQ((std::vector<std::wstring>{L"OUTPROFILE", L"CHKPROFILE", L"K2", L"C", L"E"}), GroupNames());
  IdList ids;
  // The listing answers false when it finds nothing, so these two lines say that no row or area of
  // the deleted group was left behind.
  EXPECT_FALSE(Store().GetProfilelayoutIdList(drop, ids));
  EXPECT_FALSE(Store().GetProfileareaIdList(drop, ids));
  const int32_t copied = m_doc->Layouts().FindParangId(L"C");
  std::vector<CProfilelayout*> rows;
  EXPECT_TRUE(m_doc->Layouts().GetProfileLayoutList(copied, rows));
  EXPECT_EQ(2u, rows.size());
  ids.clear();
  EXPECT_FALSE(Store().GetProfileareaIdList(copied, ids));  // areas are not copied
  EXPECT_FALSE(m_doc->Layouts().GetProfileLayoutList(m_doc->Layouts().FindParangId(L"E"), rows));

  // Cancel changes nothing and still answers true.
  m_ports.ok = false;
  // Emptying the entries would delete groups, and "X" would become the current name, if a
  // cancelled dialog were applied after all.
  m_ports.edit = [](std::vector<CSelectLayoutData>& entries, std::wstring& chosen) {
    entries.clear();
    chosen = L"X";
  };
  ASSERT_TRUE(m_doc->Layouts().SelectProfileLayoutGroup(name));
  EXPECT_EQ(L"C", ProjectKey(L"curparangname"));
  EXPECT_EQ(5u, GroupNames().size());
}

TEST_F(LayoutGroups, LayoutDialogSetsTheStateAndRebuildsTheOutputView) {
  CRecordingSectionView confirmation;
  confirmation.confirmation = true;
  CRecordingSectionView hidden;
  hidden.visible = false;
  CRecordingSectionView output;
  // The order matters: the view joined last is the active one and is looked at first. The output
  // view is joined first, so a rebuild that reaches it has passed over both others.
  JoinSectionViews(&output);
  JoinSectionViews(&hidden);
  JoinSectionViews(&confirmation);  // the active one
  m_ports.layoutSaved = 2;
  m_doc->Layouts().EditProfileLayout();
  // The count of saved rows handed back by the dialog becomes the layout state.
  EXPECT_EQ(2, m_doc->GetLayoutState());
  EXPECT_EQ(1, output.rebuilds);
  EXPECT_EQ(0, confirmation.rebuilds + hidden.rebuilds);

  // Relayed messages skip the confirmation view and hidden frames; WM_CLOSE closes the first.
  CDocLayouts::SendToRavidViews(0x539, 1, 2);
  // The view hidden by its frame and the confirmation view get nothing. The fake keeps the message
  // number and drops the two parameters.
  EXPECT_EQ((std::vector<uint32_t>{0x539}), output.received);
  EXPECT_TRUE(confirmation.received.empty() && hidden.received.empty());
  CDocLayouts::SendToRavidViews(0x0010, 0, 0);
  // Closing follows another rule than the relay above: the active view is closed even though it is
  // the confirmation view, and the output view stays open.
  EXPECT_EQ(1, confirmation.closes);
  EXPECT_EQ(0, output.closes);
  // The joined views are kept outside the document and these three are locals. Each has to leave
  // before the test returns, or the list would hold pointers to dead objects.
  LeaveSectionViews(&output);
  LeaveSectionViews(&hidden);
  LeaveSectionViews(&confirmation);

  // Without an output view the view button asks the main window for one; Cancel changes nothing.
  m_ports.layoutSaved = 0;
  m_ports.layoutResult = kCommandShowSectionView;
  m_doc->Layouts().EditProfileLayout();
  // With 0 saved rows the state becomes 1, not 0, whereas the 2 further up was taken as it was.
  EXPECT_EQ(1, m_doc->GetLayoutState());
  EXPECT_EQ((std::vector<int32_t>{kCommandShowSectionView}), m_ports.commands);
  // A 5 would be easy to see in the state if the cancelled dialog's count were used.
  m_ports.layoutSaved = 5;
  m_ports.layoutResult = kDialogCancel;
  m_doc->Layouts().EditProfileLayout();
  EXPECT_EQ(1, m_doc->GetLayoutState());
}

TEST_F(LayoutGroups, SavedProjectReadsBackInXmllint) {
  const int32_t group = m_doc->Layouts().GetCurrentParangId();
  CProfileDrawPage page;
  auto row = std::make_unique<CProfileLayoutDat>();
  row->SetOrder(1);
  row->SetPage(1);
  row->SetSTSpanID(static_cast<uint32_t>(Span(1)));
  row->SetEndSpanID(static_cast<uint32_t>(Span(2)));
  row->SetDlhi(12.5);
  page.AddLayoutDat(std::move(row));
  ASSERT_TRUE(m_doc->Layouts().SaveProfileLayout(page, group));
  // Makes the three drawbelttx records of this web that the count below finds in the file.
  ASSERT_TRUE(m_doc->Layouts().PrepareDrawbelttxGroup(m_web, L"G"));

  const fs::path folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "xmllint_layouts");
  const fs::path file = folder / "layouts.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  // Rows carry their group's id as an attribute of the element, while their fields are child
  // elements with the value in a "contents" attribute; the paths below follow that shape.
  const std::string rowPath = "//profilelayout[@plrangid=\"" + std::to_string(group) + "\"]";
  // xmllint ends its answer with a line break, which is why the expected texts do too.
  EXPECT_EQ("12.5000000000000\n", XmllintXpath(file, "string(" + rowPath + "/ploutdlhi/@contents)"));
  EXPECT_EQ(std::to_string(Span(2)) + "\n", XmllintXpath(file, "string(" + rowPath + "/ploutendspid/@contents)"));
  EXPECT_EQ("3\n", XmllintXpath(file, "count(//drawbelttx[@dbtwebid=\"" + std::to_string(m_web) + "\"])"));
  EXPECT_EQ("0.0000000000000\n", XmllintXpath(file, "string(//drawbelttx[order/@contents=\"2\"]/dbtstdist/@contents)"));
  // No line of this test writes the name; it was stored by the request for the current group at
  // the top, and has to be saved with the project.
  EXPECT_EQ("OUTPROFILE\n", XmllintXpath(file, "string(//project/curparangname/@contents)"));
}

TEST(LayoutGroupsRefused, AStoreWithoutGroupDefaultsKeepsNoNamelessGroup) {
  CRecordingSettings settings;
  CRecordingWindow window;
  CHxDoc doc(settings, &window);
  doc.SetObjectManager(std::make_unique<CObjectManager>());
  // The call goes through a temporary manager, so the test relies on the defaults being shared by
  // the managers and not held in each one.
  CObjectManager().ReSetDefManager(new CObDefManager);  // no kind has defaults: every creation is refused
  std::vector<CProfilearang*> groups;
  EXPECT_FALSE(doc.Layouts().GetParangList(groups));
  EXPECT_EQ(0, doc.Layouts().GetCurrentParangId());
  // Failure has a value of its own: 0 would mean a group without rows, -1 means that there is no
  // group to count in.
  EXPECT_EQ(0, doc.Layouts().GetLayoutPageCount() + 1);  // -1: the failure value
  RecordPtrList<CProfilearang> stored;
  // A refused default must not leave a half-made group without a name in the store.
  EXPECT_FALSE(doc.GetObjectManager()->GetProfilearangObjectListAll(stored));
  EXPECT_TRUE(window.AnyLineContains(LoadDocString(IDS_PLACEMENT_FAILED)));
}

// ---- page building and drawing forms ----

class PageBuild : public LayoutGroups {
 protected:
  // The base comes first: it sets the ports and makes the web and route that Span() needs further
  // down. A test that wants form files writes them itself, since the format folder starts empty.
  void SetUp() override {
    LayoutGroups::SetUp();
    // The folder carries the running test's name, so the tests of this class do not find each
    // other's files.
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_forms = dw::test::FreshFolder(m_folder / "forms");
    m_settings.supportPaths[L"Longitudinal format Folder"] = TextFromPath(m_forms);
    m_settings.supportPaths[L"System setting File"] = TextFromPath(m_folder / "hxsys.ini");
    // A storm web first on page 1, a sanitary web on page 2.
    m_storm = Net().Next();
    Add<CWeb>(Store(), m_storm, 2u)->WriteSubAttribute(L"webname", L"Storm");
    const int32_t stormRoute = Net().Route(m_storm, L"S1", {40});
    m_group = m_doc->Layouts().GetCurrentParangId();
    // The storm row is stored ahead of the sanitary row of the same page. The form of page 1
    // depends on this order, because the first web of a page decides.
    Row(m_group, 1, Net().Spans(stormRoute)[0], Net().Spans(stormRoute)[0]);
    Row(m_group, 1, Span(1), Span(3));
    Row(m_group, 2, Span(1), Span(3));
    CProject* project = Store().GetProjectObjectOriginal();
    // The storm web takes its form from drawformr and the sanitary web from drawforms. One is a
    // bare name, to be looked up in the format folder, the other a full path that does not lead
    // there.
    project->WriteSubAttribute(L"drawformr", L"storm.hxd");
    project->WriteSubAttribute(L"drawforms", L"/elsewhere/sanitary.hxd");
  }
  static void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  bool PaneShows(uint32_t id) { return m_window.AnyLineContains(LoadDocString(id)); }

  CScriptedUserInterface m_ui;
  // Must stay declared after m_ui. Members are built in order and destroyed in reverse, so the
  // scope ends while the interface it refers to still exists.
  CUserInterfaceScope m_uiScope{m_ui};
  fs::path m_folder;
  fs::path m_forms;
  int32_t m_storm = 0;
  int32_t m_group = 0;
};

TEST_F(PageBuild, FormOfTheFirstWebOfThePage) {
  std::wstring name;
  ASSERT_TRUE(m_doc->Layouts().GetLayoutDrawFormName(name, 1));
  EXPECT_EQ(L"storm.hxd", name);
  ASSERT_TRUE(m_doc->Layouts().GetLayoutDrawFormName(name, 2));
  EXPECT_EQ(L"/elsewhere/sanitary.hxd", name);
  // No row has page 7. The call fails and also clears the name, which still held the form of page
  // 2.
  EXPECT_FALSE(m_doc->Layouts().GetLayoutDrawFormName(name, 7));
  EXPECT_EQ(L"", name);
  m_doc->SetCurWebId(m_storm);
  // Here the kind of the current web decides and no layout row is looked at; without a current web
  // the name is empty.
  EXPECT_EQ(L"storm.hxd", m_doc->Layouts().GetCurrentDrawFormName());
  m_doc->SetCurWebId(0);
  EXPECT_EQ(L"", m_doc->Layouts().GetCurrentDrawFormName());

  // A bare name resolves in the format folder.
  WriteText(m_forms / "storm.hxd", "x");
  // The result is not checked, as "x" is no real form; what counts is the path that was chosen
  // before the form is read.
  m_doc->Layouts().CreatePageProfile(1);
  EXPECT_EQ(TextFromPath(m_forms / "storm.hxd"), m_doc->Layouts().GetOutputPage().get_drawfname());
  EXPECT_FALSE(PaneShows(IDS_FORMAT_FILE_MISSING));
}

TEST_F(PageBuild, MissingFormFallsBackToThePageOneForm) {
  m_doc->Layouts().SetOutputPageNo(2);
  // The page to build comes from SetOutputPageNo and not from this argument. Page 2 wants the
  // sanitary form, whose path does not exist, so the form of page 1 is taken.
  m_doc->Layouts().CreatePageProfile(1);
  EXPECT_TRUE(PaneShows(IDS_FORMAT_FILE_MISSING));
  // The page-1 form as it comes: not joined to the folder, not checked again.
  EXPECT_EQ(L"storm.hxd", m_doc->Layouts().GetOutputPage().get_drawfname());
}

TEST_F(PageBuild, RowsThatReachNoWebBuildNothing) {
  const int32_t empty = Group(L"Nowhere");
  // The row exists but has neither a first nor a last span, so the page has a row and yet no web
  // to take a form from.
  Row(empty, 1, 0, 0);
  Store().GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"Nowhere");
  EXPECT_FALSE(m_doc->Layouts().CreatePageProfile(1));
  EXPECT_TRUE(PaneShows(IDS_PLACEMENT_FAILED));
  // The pane is cleared once for the build, before the message is written; clearing afterwards
  // would wipe the message out.
  EXPECT_EQ(1, m_window.clears);
  EXPECT_EQ(L"", m_doc->Layouts().GetOutputPage().get_drawfname());
  // A current name that names no group is not replaced by the default here.
  Store().GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"Gone");
  // Without this, the message of the first build would satisfy the check below. GetCurrentParangId
  // would have replaced "Gone" with the default group; the page build has to fail instead.
  m_window.lines.clear();
  EXPECT_FALSE(m_doc->Layouts().CreatePageProfile(1));
  EXPECT_TRUE(PaneShows(IDS_PLACEMENT_FAILED));
}

// A row whose spans no longer run from its start to its end (its start span gone behind the
// document's edits, or its end now above its start) stops the page before anything of it is
// built: the pane names the page, the layout and the row; the page holds none of its old
// drawing. The other page builds as before.
TEST_F(PageBuild, ARowWhoseSpansNoLongerRunStopsItsPageAndSaysWhichRow) {
  m_doc->Layouts().SetOutputPageNo(2);
  WriteText(m_forms / "storm.hxd", "x");
  // A build of the sound page 2 comes first, to show that the message is not written for a row
  // that does run.
  m_doc->Layouts().CreatePageProfile(1);
  // Puts together the same message that the document should write, so the page, the layout's name
  // and the row's order all have to match.
  const auto unlinked = [&](int32_t page, int32_t order) {
    return m_window.AnyLineContains(FormatDocString(IDS_LAYOUT_ROW_UNLINKED, std::to_wstring(page),
                                                    Store().GetProfilearangObjectOriginal(m_group)->GetSubAttribute(L"parangname"),
                                                    std::to_wstring(order)));
  };
  EXPECT_FALSE(unlinked(2, 1));
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"end above start", [&] { Row(m_group, 3, Span(3), Span(1)); }},
      {"start span gone", [&] {
         // The row is sound when it is stored and loses its start afterwards. Nothing brings the
         // span back, so a case added after this one would work on a route with a gap.
         Row(m_group, 3, Span(2), Span(3));
         // A failed ASSERT inside the lambda leaves just the lambda; the loop body goes on after
         // it.
         ASSERT_TRUE(Store().DeleteSpanObjectOnly(Span(2)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CProfilelayout*> rows;
    m_doc->Layouts().GetProfileLayoutList(m_group, rows);
    // Takes away the page 3 row of the case before. Rows made by this helper all have order 1, so
    // the message could not tell the two apart and the wrong row could satisfy the check.
    for (const CProfilelayout* row : rows)
      if (row->GetSubAttributeInt(L"ploutpage", 0) == 3) Store().DeleteProfilelayoutObject(ObjectIdOf(*row));
    c.breakIt();
    m_window.lines.clear();
    // Page 3 has no other row, so the message can come from nothing but the broken one.
    m_doc->Layouts().SetOutputPageNo(3);
    EXPECT_FALSE(m_doc->Layouts().CreatePageProfile(1));
    EXPECT_TRUE(unlinked(3, 1)) << (m_window.lines.empty() ? std::string("no line")
                                                           : dw::platform::text::ToUtf8(m_window.lines.back().text));
    EXPECT_EQ(m_doc->Layouts().GetOutputPage().GetEntSize(), 0);
  }
}

TEST_F(PageBuild, LineTypeStrokesFromTheSystemSettingFile) {
  // The file is written before the build, which reads it. The number in the section name is the
  // line type, and PARA1 to PARA7 are its strokes.
  WriteText(m_folder / "hxsys.ini",
            "[DRAWLTYPE1]\nPARA1=10\nPARA2=5\nPARA3=2\nPARA7=9\n[DRAWLTYPE3]\nPARA1=4\n");
  m_doc->Layouts().CreatePageProfile(1);
  const int* first = m_doc->Layouts().GetOutputPage().GetViewLtypeStroke(1);
  // PARAn lands in element n - 1, so 9 from PARA7 is the last of the seven. The keys left out, 4
  // to 6, become 0 and do not pull the later value forward.
  EXPECT_EQ((std::vector<int>{10, 5, 2, 0, 0, 0, 9}), std::vector<int>(first, first + 7));
  // A line type without a section gives seven zeros and not a null pointer, so a caller may read
  // it without asking first.
  const int* missing = m_doc->Layouts().GetOutputPage().GetViewLtypeStroke(2);
  EXPECT_EQ(std::vector<int>(7, 0), std::vector<int>(missing, missing + 7));
  EXPECT_EQ(4, m_doc->Layouts().GetOutputPage().GetViewLtypeStroke(3)[0]);
}

TEST_F(PageBuild, FormFilesOfTheFormatFolder) {
  EXPECT_FALSE(CDocLayouts::EnumDrawFormFiles(TextFromPath(m_forms)));  // empty folder
  // The list belongs to the class and not to a document. A failed search has to empty it, or the
  // files of an earlier folder would still be offered.
  EXPECT_TRUE(CDocLayouts::GetDrawFormFiles().empty());
  WriteText(m_folder / "plain.hxd", "x");
  EXPECT_FALSE(CDocLayouts::EnumDrawFormFiles(TextFromPath(m_folder / "plain.hxd")));  // a file, not a folder
  EXPECT_FALSE(CDocLayouts::EnumDrawFormFiles(L""));

  // A named form written by the export (listed in either case of its extension; its ".hxdx"
  // twin is not), a hostile one that asks for a file outside, an unreadable one, a folder and a
  // text file.
  Add<CDrawformdat>(Store(), Net().Next())->WriteSubAttribute(L"dformname", L"Storm A3");
  // The project's dformname goes into the exported file and comes back as the title in the list
  // below, instead of the file's own name.
  ASSERT_TRUE(m_doc->Files().ExportDrawFormat(TextFromPath(m_forms / "Named.HXD")));
  ASSERT_TRUE(m_doc->Files().ExportDrawFormat(TextFromPath(m_forms / "Named.hxdx")));
  const fs::path secret = m_folder / "secret.txt";
  WriteText(secret, "SECRET-CONTENT");
  // The form name here is an entity that refers to the secret file. The list has to show
  // "Hostile", the file's own stem, and not the text of that other file.
  WriteText(m_forms / "Hostile.hxd",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret.string() +
                "\">]>\n<pipedata><drawformdat id=\"1\"><dformname contents=\"&x;\"/></drawformdat></pipedata>\n");
  WriteText(m_forms / "broken.hxd", "not xml");
  fs::create_directory(m_forms / "folder.hxd");
  WriteText(m_forms / "notes.txt", "x");
  // The first folder is empty, so the second one is searched.
  ASSERT_TRUE(CDocLayouts::EnumDrawFormFiles(L"", TextFromPath(m_forms)));
  // The order in which a folder gives its files is not fixed, so they are compared through a map
  // from full path to title.
  std::map<std::wstring, std::wstring> listed;
  for (const CTagValueStr& file : CDocLayouts::GetDrawFormFiles()) listed[file.GetTag()] = file.GetValue();
  const auto path = [&](const char* name) { return TextFromPath(fs::absolute(m_forms / name)); };
  EXPECT_EQ((std::map<std::wstring, std::wstring>{{path("Named.HXD"), L"Storm A3"},
                                                  {path("Hostile.hxd"), L"Hostile"},
                                                  {path("broken.hxd"), L"broken"}}),
            listed);
  // The call before found three files; a missing folder fails and leaves none of them in the list.
  EXPECT_FALSE(CDocLayouts::EnumDrawFormFiles(TextFromPath(m_folder / "none")));
  EXPECT_TRUE(CDocLayouts::GetDrawFormFiles().empty());
}

// A whole page of a real project, drawn with the form that a file of the format folder holds: the
// project's own format is spoiled after the export, so only the file can give the page back. The
// page is the one the drawing builds from that file on a store of its own.
TEST_F(PageBuild, AWholePageIsDrawnWithTheFormOfAFileInTheFormatFolder) {
  const fs::path project = fs::path(DW_DOC_TEST_DATA) / "../../../../drawing/tests/data/profile/profile.hxx";
  auto store = std::make_unique<CObjectManager>();
  const int32_t group = LoadOutprofileGroup(*store, project.string().c_str());
  ASSERT_NE(0, group);
  // Taken before the store is moved into the document. The move hands over the pointer and leaves
  // the object where it is, so the reference holds as long as the document keeps this store.
  CObjectManager& read = *store;
  CHxDoc doc(m_settings, &m_window);
  doc.SetObjectManager(std::move(store));
  doc.Layouts().SetLayoutPorts(&m_ports);
  const fs::path form = m_forms / "Sewer A3.hxdx";
  // Has to come before the paper width is changed below, since the file must hold the format as it
  // was.
  ASSERT_TRUE(doc.Files().ExportDrawFormat(TextFromPath(form)));
  IdList forms;
  ASSERT_TRUE(read.GetDrawformdatIdList(forms) && !forms.empty());
  read.GetDrawformdatObjectOriginal(forms.front())->WriteSubAttribute(L"dfdpaperwidth", L"594");
  // The six keys get the same bare name, so the form is found whichever kind of web comes first on
  // the page. The name is left without a folder, so the document has to look it up.
  for (const wchar_t* key : {L"drawforms", L"drawformv", L"drawformr", L"drawformc", L"drawformvs", L"drawformvv"})
    read.GetProjectObjectOriginal()->WriteSubAttribute(key, L"Sewer A3.hxdx");
  // Turns a page into lines of text that can be compared: the type number, the positions to three
  // decimals and, for texts, the words. Entities of other kinds are passed over here.
  auto entities = [](const CProfileDrawPage& drawn) {
    std::vector<std::wstring> lines;
    for (int i = 0; i < drawn.GetEntSize(); ++i) {
      const CProfileEntBase* entity = drawn.GetEntDat(i);
      if (const auto* text = dynamic_cast<const CProfileEntText*>(entity))
        lines.push_back(FormatW(L"text %d %.3f %.3f ", entity->GetDpdtype(), text->GetInsPosX(), text->GetInsPosY()) +
                        text->GetText());
      else if (const auto* line = dynamic_cast<const CProfileEntLine*>(entity))
        lines.push_back(FormatW(L"line %d %.3f %.3f %.3f %.3f", entity->GetDpdtype(), line->GetStPosX(),
                                line->GetStPos().GetY(), line->GetEndPosX(), line->GetEndPos().GetY()));
    }
    return lines;
  };
  std::vector<std::wstring> spoiled;
  {
    // Drawn with the spoiled format, as a counter-check: if this page equalled the others, the
    // comparison below would prove nothing about where the form came from.
    CProfileDrawPage page;
    page.SetProgressDlgDisp(false);
    ASSERT_TRUE(page.CreatePageProfile(&read, group, 1, L"", L"", L"", nullptr, false));
    spoiled = entities(page);
  }
  std::vector<std::wstring> fromFile;
  {
    // Loads the project afresh, so the spoiled paper width is not in this store. The form is given
    // by its full path, because there is no document here to look it up.
    CObjectManager other;
    ASSERT_NE(0, LoadOutprofileGroup(other, project.string().c_str()));
    CProfileDrawPage page;
    page.SetProgressDlgDisp(false);
    page.set_drawfname(TextFromPath(form).c_str());
    ASSERT_TRUE(page.CreatePageProfile(&other, group, 1, L"", L"", L"", nullptr, false));
    fromFile = entities(page);
  }

  ASSERT_TRUE(doc.Layouts().CreatePageProfile(1));
  EXPECT_FALSE(PaneShows(IDS_FORMAT_FILE_MISSING));
  EXPECT_EQ(TextFromPath(form), doc.Layouts().GetOutputPage().get_drawfname());
  const std::vector<std::wstring> drawn = entities(doc.Layouts().GetOutputPage());
  // Two empty pages would also be equal; more than a hundred entities show that a real page was
  // drawn.
  EXPECT_GT(drawn.size(), 100u);
  EXPECT_TRUE(drawn == fromFile);
  EXPECT_FALSE(drawn == spoiled);
  // The line runs from 5 to 415, which is 5 in from either side of the 420 that an A3 sheet is
  // wide.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), L"line 1 5.000 5.000 415.000 5.000"), drawn.end());  // A3 frame
}

// The exported format draws the page the project's own format draws: the same entities, for
// the project in both file versions and both file versions of the export.
TEST_F(PageBuild, TheExportedFormatDrawsThePageOfTheFormatItCameFrom) {
  const fs::path fixture = fs::path(DW_DOC_TEST_DATA) / "../../../../drawing/tests/data/profile/profile.hxx";
  for (const int version : {13, 16}) {
  SCOPED_TRACE(version);
  fs::path project = fixture;
  // The fixture serves as it is for 13. For 16 it is loaded and saved again into the test's
  // folder, and the rest of the round works on that file.
  if (version == 16) {
    CObjectManager original;
    ASSERT_NE(0, LoadOutprofileGroup(original, fixture.string().c_str()));
    project = m_folder / "profile16.hxx";
    std::wstring error;
    ASSERT_TRUE(SavePipeDataFile(original, TextFromPath(project), 16, error)) << U8(error);
  }
  auto store = std::make_unique<CObjectManager>();
  const int32_t group = LoadOutprofileGroup(*store, project.string().c_str());
  ASSERT_NE(0, group);
  CObjectManager& read = *store;
  CHxDoc doc(m_settings, &m_window);
  doc.SetObjectManager(std::move(store));
  // Unlike the lambda of the test before, this one also gives a line for the other kinds of
  // entity, with just the type number, so that a lost one shows up as missing.
  auto entities = [](const CProfileDrawPage& drawn) {
    std::vector<std::wstring> lines;
    for (int i = 0; i < drawn.GetEntSize(); ++i) {
      const CProfileEntBase* entity = drawn.GetEntDat(i);
      if (const auto* text = dynamic_cast<const CProfileEntText*>(entity))
        lines.push_back(FormatW(L"text %d %.3f %.3f ", entity->GetDpdtype(), text->GetInsPosX(), text->GetInsPosY()) +
                        text->GetText());
      else if (const auto* line = dynamic_cast<const CProfileEntLine*>(entity))
        lines.push_back(FormatW(L"line %d %.3f %.3f %.3f %.3f", entity->GetDpdtype(), line->GetStPosX(),
                                line->GetStPos().GetY(), line->GetEndPosX(), line->GetEndPos().GetY()));
      else
        lines.push_back(FormatW(L"entity %d", entity->GetDpdtype()));
    }
    return lines;
  };
  std::vector<std::wstring> own;
  {
    // The page to measure against, drawn with the project's own format: no form name is set, and
    // nothing in this store has been changed.
    CProfileDrawPage page;
    page.SetProgressDlgDisp(false);
    ASSERT_TRUE(page.CreatePageProfile(&read, group, 1, L"", L"", L"", nullptr, false));
    own = entities(page);
  }
  ASSERT_GT(own.size(), 100u);
  for (const char* name : {"Sewer A3.hxd", "Sewer A3.hxdx"}) {
    SCOPED_TRACE(name);
    const fs::path form = m_forms / name;
    ASSERT_TRUE(doc.Files().ExportDrawFormat(TextFromPath(form)));
    // A new store for each form, loaded from the same project file, so that neither round can see
    // anything the other one left.
    CObjectManager other;
    ASSERT_NE(0, LoadOutprofileGroup(other, project.string().c_str()));
    CProfileDrawPage page;
    page.SetProgressDlgDisp(false);
    page.set_drawfname(TextFromPath(form).c_str());
    ASSERT_TRUE(page.CreatePageProfile(&other, group, 1, L"", L"", L"", nullptr, false));
    const std::vector<std::wstring> fromFile = entities(page);
    EXPECT_EQ(own.size(), fromFile.size());
    std::vector<std::wstring> missing, extra;
    // set_difference needs sorted input. Copies are sorted, because own is used again for the next
    // form. The order of drawing is therefore not compared, but repeats are: a line drawn three
    // times on one side and twice on the other is reported once.
    std::vector<std::wstring> a = own, b = fromFile;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(extra));
    // Names at most eight lines on each side, which is enough to see the kind of difference when a
    // whole page is off. Each one named is a failure by itself, so equal totals do not hide a
    // swap.
    for (std::size_t i = 0; i < std::min<std::size_t>(missing.size(), 8); ++i) ADD_FAILURE() << "missing " << U8(missing[i]);
    for (std::size_t i = 0; i < std::min<std::size_t>(extra.size(), 8); ++i) ADD_FAILURE() << "extra " << U8(extra[i]);
  }
  }
}

}  // namespace
}  // namespace dw::doc::test
