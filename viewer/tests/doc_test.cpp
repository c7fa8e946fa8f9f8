// The viewer's document over the three-page section project: open, lazy pages, layout group
// lookup, the layout-dialog port, quick check and save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_lock.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/frame_rules.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/ravid_view_model.h"
#include "test_support/lock_lines.h"
#include "test_support/swapped_names.h"
#include "test_support/planted_names.h"
#include "test_support/recording_dc.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;

// The document's questions answered from a script, its view updates recorded.
class CFakeDocPort : public IRavidDocPort {
 public:
  std::vector<std::wstring> warnings;
  std::vector<std::wstring> messages;
  int32_t layoutDialogs = 0;
  bool layoutAnswer = false;
  std::vector<std::pair<int32_t, CProfileDrawPage*>> updates;
  void ShowWarning(const std::wstring& text) override { warnings.push_back(text); }
  void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
  bool RunLayoutDialog(CRavidDoc&) override {
    ++layoutDialogs;
    return layoutAnswer;
  }
  void UpdateAllViews(int32_t hint, CProfileDrawPage* page) override { updates.emplace_back(hint, page); }
  std::vector<std::wstring> questions;
  std::vector<bool> answers;  // in order; No once they run out
  bool AskYesNo(const std::wstring& text) override {
    questions.push_back(text);
    const bool yes = questions.size() <= answers.size() && answers[questions.size() - 1];
    return yes;
  }
};

class RavidDocument : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = dw::TextFromPath(support);
    context.systemSettingFile = dw::TextFromPath(support / "hxsys.ini");
    context.quickViewFile = dw::TextFromPath(support / "zudata_view.hxd");
  }

  // The fixture changed by edit and written as name (".hxx" 16, else 13).
  fs::path EditedProject(const char* name, const std::function<void(CObjectManager&)>& edit) {
    CObjectManager store;
    std::wstring message;
    EXPECT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    edit(store);
    const fs::path path = folder / name;
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(path), path.extension() == ".hxx" ? 16 : 13, error));
    // The project names its format relative to its own folder.
    fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd", folder / "sample.hxd",
                  fs::copy_options::overwrite_existing);
    return path;
  }

  bool XmlWellFormed(const fs::path& path, bool codePage) {
    const std::string file = path.string();
    const std::string command =
        codePage ? "iconv -f CP932 -t UTF-8 '" + file + "' | sed '1s/SHIFT-JIS/UTF-8/' | xmllint --noout - 2>/dev/null"
                 : "xmllint --noout '" + file + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
  }

  RavidDocContext context;
  CFakeDocPort port;
};

TEST_F(RavidDocument, OpeningAtPageThreeBuildsOnlyPagesOneAndThree) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 3));
  ASSERT_TRUE(doc.ArePagesReady()) << (port.warnings.empty() ? "" : dw::platform::text::ToUtf8(port.warnings[0]));
  ASSERT_EQ(doc.GetPageCount(), 3);
  EXPECT_GT(doc.GetPage(1)->GetEntSize(), 0);
  EXPECT_EQ(doc.GetPage(2)->GetEntSize(), 0);
  EXPECT_GT(doc.GetPage(3)->GetEntSize(), 0);
  EXPECT_EQ(doc.GetCurrentPage(), 3);
  ASSERT_FALSE(port.updates.empty());
  EXPECT_EQ(port.updates.back(), std::make_pair(kHintShowPage, doc.GetPage(3)));
  // Page 2 is built when it is first shown, and only then.
  CProfileDrawPage* second = doc.ShowPage(2);
  EXPECT_GT(second->GetEntSize(), 0);
  const int32_t entities = second->GetEntSize();
  EXPECT_EQ(doc.ShowPage(2)->GetEntSize(), entities);
  // A page beyond the list shows page 1.
  EXPECT_EQ(doc.ShowPage(9), doc.GetPage(1));
  EXPECT_EQ(doc.GetCurrentPage(), 1);
  EXPECT_FALSE(doc.IsModified());  // the migration and the builds leave the flag alone
}

// Which pages keep their drawing: the page shown and the most recently shown or output ones up
// to the count, the oldest giving theirs back first, never the page shown nor the page last
// output (an output run holds it until it asks for the next).
TEST_F(RavidDocument, OnlyTheShownAndTheMostRecentPagesKeepTheirDrawing) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 1));
  ASSERT_EQ(doc.GetPageCount(), 3);
  EXPECT_EQ(doc.GetKeptDrawings(), CRavidDoc::kKeptDrawings);
  doc.SetKeptDrawings(2);
  const auto drawn = [&doc] {
    std::vector<int32_t> pages;
    for (int32_t p = 1; p <= doc.GetPageCount(); ++p)
      if (doc.HasDrawing(p)) pages.push_back(p);
    return pages;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int32_t> drawn;
    int32_t shown;
  } const steps[] = {
      {"opened", [] {}, {1}, 1},
      {"page 2 shown", [&] { doc.ShowPage(2); }, {1, 2}, 2},
      {"page 3 shown: page 1 the oldest", [&] { doc.ShowPage(3); }, {2, 3}, 3},
      {"page 2 shown again: now the newest", [&] { doc.ShowPage(2); }, {2, 3}, 2},
      {"page 1 output: page 3 the oldest", [&] { doc.PageForOutput(1, false); }, {1, 2}, 2},
      {"page 3 output: the shown page 2 is the oldest and stays", [&] { doc.PageForOutput(3, false); }, {2, 3}, 2},
      {"one drawing kept: page 3, last output, stays until the next", [&] { doc.SetKeptDrawings(1); }, {2, 3}, 2},
      {"page 1 shown with one kept", [&] { doc.ShowPage(1); }, {1}, 1},
      {"output with one kept: the page output and the page shown", [&] { doc.PageForOutput(3, false); }, {1, 3}, 1},
      {"the next output: the one before gives its drawing back", [&] { doc.PageForOutput(2, false); }, {1, 2}, 1},
      {"a count below 1 keeps one", [&] { doc.SetKeptDrawings(0); }, {1, 2}, 1},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(drawn(), step.drawn) << step.what;
    EXPECT_EQ(doc.GetCurrentPage(), step.shown) << step.what;
  }
  EXPECT_EQ(doc.GetKeptDrawings(), 1);
}

// A page that gave its drawing back and is shown again is built the same: the same DXF byte for
// byte and the same extent, page after page forward and back with one drawing kept.
TEST_F(RavidDocument, APageDroppedAndShownAgainIsTheSamePage) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 1));
  ASSERT_EQ(doc.GetPageCount(), 3);
  doc.SetKeptDrawings(1);
  const fs::path support(DW_SUPPORT_SOURCE);
  const auto dxf = [&](CProfileDrawPage* page, const std::string& name) {
    const fs::path file = folder / name;
    EXPECT_EQ(page->DxfOutProfile13(dw::TextFromPath(file), dw::TextFromPath(support / "header.dxf"),
                                    dw::TextFromPath(support / "table.dxf"), dw::TextFromPath(support / "blocks.dxf")),
              1)
        << name;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::vector<std::string> first;
  std::vector<dw::platform::device::CRect> extents;
  for (int32_t p = 1; p <= 3; ++p) {
    CProfileDrawPage* page = doc.ShowPage(p);
    ASSERT_GT(page->GetEntSize(), 0) << p;
    first.push_back(dxf(page, "first" + std::to_string(p) + ".dxf"));
    extents.push_back(doc.GetPageExtent(page));
    ASSERT_GT(first.back().size(), 1000U) << p;
    for (int32_t other = 1; other <= 3; ++other)
      EXPECT_EQ(doc.GetPage(other)->GetEntSize() > 0, other == p) << "page " << other << " with " << p << " shown";
  }
  EXPECT_NE(first[0], first[1]);  // the pages differ, so equal files below are the same page
  for (int32_t p = 3; p >= 1; --p) {
    CProfileDrawPage* page = doc.ShowPage(p);
    EXPECT_EQ(dxf(page, "again" + std::to_string(p) + ".dxf"), first[static_cast<size_t>(p - 1)]) << p;
    const dw::platform::device::CRect extent = doc.GetPageExtent(page);
    const dw::platform::device::CRect& before = extents[static_cast<size_t>(p - 1)];
    EXPECT_TRUE(extent.left == before.left && extent.top == before.top && extent.right == before.right &&
                extent.bottom == before.bottom)
        << p;
  }
}

// After Fit the rectangle fitted takes 90 % of the window in its tighter direction: the drawing
// alone with the paper frame hidden, drawing and paper together with it shown.
TEST_F(RavidDocument, FitToWindowFitsTheExtentsOrTheExtentsWithThePaper) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 1));
  ASSERT_TRUE(doc.ArePagesReady());
  dw::platform::device::CRecordingDC dc(1000, 700);
  CRavidViewModel view(dc);
  view.SetClientSize(1000, 700);
  view.SetPage(ViewPageOf(doc, doc.ShowPage(1)));
  auto tighter = [&](const CRect& r) {
    const CRect& visible = view.GetVisibleRegion();
    return std::max(static_cast<double>(r.Width()) / visible.Width(), static_cast<double>(r.Height()) / visible.Height());
  };
  view.PrepareForPaint();
  const CRect extent = view.GetExtent(), paper = view.GetPaper();
  ASSERT_GT(extent.Width(), 0);
  ASSERT_GT(paper.Width(), 0);
  const CRect both(std::min(extent.left, paper.left), std::min(extent.top, paper.top),
                   std::max(extent.right, paper.right), std::max(extent.bottom, paper.bottom));
  EXPECT_NEAR(tighter(both), 0.9, 0.01);
  const double withPaper = view.GetZoom();
  view.TogglePaperFrame();
  view.FitToWindow();
  EXPECT_NEAR(tighter(extent), 0.9, 0.01);
  EXPECT_GE(view.GetZoom(), withPaper);
}

TEST_F(RavidDocument, RequestedPageBeyondTheGroupFallsBackToPageOne) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 7));
  ASSERT_TRUE(doc.ArePagesReady());
  EXPECT_EQ(doc.GetCurrentPage(), 1);
  EXPECT_EQ(port.updates.back().second, doc.GetPage(1));
}

TEST_F(RavidDocument, GroupLookupAndTheLayoutDialogPort) {
  // An empty current group name uses "OUTPROFILE" (the fixture has none): checked above. A name
  // of no group: 1042 and no page.
  const fs::path missing = EditedProject("missing.hxx", [](CObjectManager& s) {
    s.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"NOSUCH");
  });
  {
    CRavidDoc doc(context, port);
    ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(missing), 1));
    EXPECT_FALSE(doc.ArePagesReady());
    EXPECT_EQ(doc.GetPageCount(), 0);
    EXPECT_EQ(port.layoutDialogs, 1);  // a group that is not there has no rows: the dialog is offered
  }
  // A group without rows opens the layout dialog; Cancel leaves no pages and no change.
  const fs::path empty = EditedProject("empty.hxx", [](CObjectManager& s) {
    s.CreateProfilearang({CKeyValue(L"parangname", L"EMPTY")});
    s.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"EMPTY");
  });
  port = CFakeDocPort{};
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(empty), 1));
  EXPECT_EQ(port.layoutDialogs, 1);
  EXPECT_FALSE(doc.ArePagesReady());
  EXPECT_FALSE(doc.IsModified());
  PaneInput pane{dw::TextFromPath(empty), doc.IsModified(), doc.GetCurrentWebId(), L"Sanitary", 0,
                 doc.ArePagesReady(), doc.GetCurrentPage(), doc.GetPageCount()};
  EXPECT_EQ(PaneTexts(pane).page, L"Not laid out.");
  // OK in the dialog marks the document modified; a group the dialog left without rows has no
  // page to build.
  port = CFakeDocPort{};
  port.layoutAnswer = true;
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(empty), 1));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.ArePagesReady());

  // Rows whose spans have all left the network count as none, as the page build drops them.
  const fs::path stale = EditedProject("stale.hxx", [](CObjectManager& s) {
    const CProfilearang* group = s.GetProfilearangObjectFromName(L"OUTPROFILE");
    dw::IdList rows;
    s.GetProfilelayoutIdList(static_cast<int32_t>(group->GetObjectId()), rows);
    for (const int32_t id : rows) s.GetProfilelayoutObjectOriginal(id)->WriteSubAttribute(L"ploutstspid", L"987654");
  });
  port = CFakeDocPort{};
  CRavidDoc staleDoc(context, port);
  ASSERT_TRUE(staleDoc.ReadProject(dw::TextFromPath(stale), 1));
  EXPECT_EQ(port.layoutDialogs, 1);
  EXPECT_FALSE(staleDoc.ArePagesReady());
}

TEST_F(RavidDocument, EmptyGroupNameIsOutprofileAndAMissingGroupGivesPlacementFailure) {
  // An empty current group name is "OUTPROFILE"; the fixture names none and its pages build.
  const fs::path named = EditedProject("named.hxx", [](CObjectManager& s) {
    s.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"");
  });
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(named), 1));
  EXPECT_EQ(doc.CurrentGroupName(), L"OUTPROFILE");
  EXPECT_TRUE(doc.ArePagesReady());
  // Without an "OUTPROFILE" group the layout dialog is offered; confirmed without making one,
  // the page build finds no group: 1042, and no page.
  const fs::path missing = EditedProject("nogroup.hxx", [](CObjectManager& s) {
    s.GetProfilearangObjectFromName(L"OUTPROFILE")->WriteSubAttribute(L"parangname", L"OLD");
  });
  port = CFakeDocPort{};
  port.layoutAnswer = true;
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(missing), 1));
  EXPECT_EQ(port.layoutDialogs, 1);
  EXPECT_EQ(port.warnings, std::vector<std::wstring>{L"Failed to generate the data placement."});
  EXPECT_FALSE(doc.ArePagesReady());
  EXPECT_EQ(doc.GetPageCount(), 0);
}

TEST_F(RavidDocument, MissingGroupInPageBuildShowsPlacementFailure) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.ReadProject(dw::TextFromPath(path), 1));
  doc.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"NOSUCH");
  CProfileDrawPage page;
  EXPECT_FALSE(doc.BuildPage(1, page));
  ASSERT_EQ(port.warnings.size(), 1u);
  EXPECT_EQ(port.warnings[0], L"Failed to generate the data placement.");
}

TEST_F(RavidDocument, NoWebWarnsAndTheDocumentStaysOpen) {
  const fs::path path = EditedProject("noweb.hxx", [](CObjectManager& s) {
    dw::IdList webs;
    s.GetWebIdList(webs);
    for (int32_t id : webs) s.DeleteWebObject(id);
    // A project without webs names no active one.
    s.GetProjectObjectOriginal()->WriteSubAttribute(L"activweb", L"0");
  });
  CRavidDoc doc(context, port);
  EXPECT_TRUE(doc.ReadProject(dw::TextFromPath(path), 1));
  EXPECT_EQ(port.warnings, std::vector<std::wstring>{LoadRavidString(IDS_NO_WEB)});
  EXPECT_FALSE(doc.ArePagesReady());
  EXPECT_NE(doc.GetProjectObjectOriginal(), nullptr);
}

TEST_F(RavidDocument, NewerDataVersionIsRefusedAndNothingStays) {
  const fs::path path = folder / "v17.hxf";
  dw::test::WriteWholeFile(path, "<?xml version = \"1.0\" encoding = \"SHIFT-JIS\"?>\r\n<pipedata>\r\n\t<profile>\r\n"
                                 "\t\t<dataver contents = \"17\"/>\r\n\t</profile>\r\n</pipedata>\r\n");
  CRavidDoc doc(context, port);
  EXPECT_FALSE(doc.OnOpenDocument(dw::TextFromPath(path)));
  ASSERT_EQ(port.warnings.size(), 1u);
  EXPECT_NE(port.warnings[0].find(L"17"), std::wstring::npos);
  EXPECT_EQ(doc.GetProjectObjectOriginal(), nullptr);
  EXPECT_TRUE(doc.GetPathName().empty());
}

// Save As keeps the earlier file as a new regular file at the backup's name, whatever stood
// there; a folder there stops the save with a warning naming it, the project as it was.
TEST_F(RavidDocument, TheBackupReplacesWhatStoodAtItsName) {
  fs::path path;
  std::string before;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"the backup of Save As",
        [&](const fs::path& scratch) {
          const fs::path made = EditedProject("plan.hxx", [](CObjectManager&) {});
          path = scratch / "plan.hxx";
          fs::copy_file(made, path, fs::copy_options::overwrite_existing);
          fs::copy_file(folder / "sample.hxd", scratch / "sample.hxd", fs::copy_options::overwrite_existing);
          before = dw::test::ReadWholeFile(path);
          return scratch / "plan.bak";
        },
        [&](std::wstring& message) {
          CRavidDoc doc(context, port);
          EXPECT_TRUE(doc.OnOpenDocument(dw::TextFromPath(path)));
          port.warnings.clear();
          const bool saved = doc.DoSaveAs(dw::TextFromPath(path));
          for (const std::wstring& warning : port.warnings) message += warning;
          if (saved) {
            EXPECT_EQ(dw::test::ReadWholeFile(fs::path(path).replace_extension(".bak")), before);
          } else {
            EXPECT_EQ(dw::test::ReadWholeFile(path), before);
          }
          return saved;
        }}},
      folder / "planted");
}

// Another program's work is replaced only on Yes: a Save As over a project another program holds
// open (its lock names it), or a Save over the file read here after another program changed it,
// asks first; No writes nothing, not even the backup. A save over the document's own file asks
// nothing.
TEST_F(RavidDocument, ASaveOverAProjectHeldOrChangedElsewhereAsksFirst) {
  const fs::path path = EditedProject("plan.hxx", [](CObjectManager&) {});
  const fs::path held = folder / "held.hxx";
  fs::copy_file(path, held, fs::copy_options::overwrite_existing);
  for (const char* bak : {"plan.bak", "held.bak"}) fs::remove(folder / bak);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  // A DrainWright of this machine that runs (the test's parent stands in).
  dw::test::WriteWholeFile(LockFileOf(held), std::string("planner,") + host + "," + std::to_string(::getppid()) +
                                                 ",2026-12-29 09:00,DrainWright," + dw::test::BootIdHere() + "," +
                                                 dw::test::ProcessStartOf(::getppid()) + ";\n");
  const std::string theirs = dw::test::ReadWholeFile(held);
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.OnOpenDocument(dw::TextFromPath(path)));
  port.questions.clear();
  port.answers = {false};
  EXPECT_FALSE(doc.DoSaveAs(dw::TextFromPath(held)));
  ASSERT_EQ(1u, port.questions.size());
  EXPECT_EQ(dw::TextFromPath(held) + L" is open in DrainWright (planner@" + dw::platform::text::FromUtf8(host) +
                L", 2026-12-29 09:00). Overwriting it puts it at odds with the work there, and one of the two "
                L"versions is lost. Overwrite it?",
            port.questions[0]);
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(held));
  EXPECT_FALSE(fs::exists(folder / "held.bak"));
  port.questions.clear();
  port.answers = {true};
  EXPECT_TRUE(doc.DoSaveAs(dw::TextFromPath(held)));
  EXPECT_EQ(1u, port.questions.size());
  EXPECT_EQ(theirs, dw::test::ReadWholeFile(folder / "held.bak"));
  fs::remove(LockFileOf(held));

  // Saved here: the next save asks nothing. Changed by another program since: it asks.
  port.questions.clear();
  doc.SetModifiedFlag(true);
  EXPECT_TRUE(doc.OnSaveDocument(dw::TextFromPath(held)));
  EXPECT_TRUE(port.questions.empty());
  // (Written into the file itself: another file renamed over the name is no longer the file read
  // here, and the save stops naming it, see ASaveGoesOnlyToTheFileThatWasOpened.)
  const std::string changed = theirs + "<!-- changed -->\n";
  dw::test::WriteWholeFile(held, changed);
  port.answers = {false};
  doc.SetModifiedFlag(true);
  EXPECT_FALSE(doc.OnSaveDocument(dw::TextFromPath(held)));
  ASSERT_EQ(1u, port.questions.size());
  EXPECT_EQ(dw::TextFromPath(held) + L" has been changed by another program since it was read. Overwriting it loses "
                                     L"those changes. Overwrite it?",
            port.questions[0]);
  EXPECT_EQ(changed, dw::test::ReadWholeFile(held));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(RavidDocument, SaveByExtensionWithBackupAndOnlyWhenChanged) {
  struct Case {
    const char* name;
    int32_t version;
  };
  for (const Case c : {Case{"plan.hxx", 16}, Case{"plan.hxf", 13}}) {
    const fs::path path = EditedProject(c.name, [](CObjectManager&) {});
    const std::string before = dw::test::ReadWholeFile(path);
    const fs::path backup = fs::path(path).replace_extension(".bak");
    fs::remove(backup);
    CRavidDoc doc(context, port);
    ASSERT_TRUE(doc.OnOpenDocument(dw::TextFromPath(path)));
    // Save without a change writes nothing.
    ASSERT_TRUE(doc.OnSaveDocument(dw::TextFromPath(path)));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(dw::test::ReadWholeFile(path), before);
    // Save As writes, keeping the previous file as the backup.
    doc.clock = [] { return std::time_t{1700000000}; };
    ASSERT_TRUE(doc.DoSaveAs(dw::TextFromPath(path)));
    EXPECT_EQ(dw::test::ReadWholeFile(backup), before);
    const std::string after = dw::test::ReadWholeFile(path);
    if (c.version == 16) {
      ASSERT_GE(after.size(), 2u);
      EXPECT_EQ(after.substr(0, 2), std::string("\xFF\xFE", 2));
    } else {
      EXPECT_EQ(after.rfind("<?xml", 0), 0u);
    }
    EXPECT_TRUE(XmlWellFormed(path, c.version == 13)) << c.name;
    CObjectManager reread;
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(reread, dw::TextFromPath(path), message, false));
    EXPECT_EQ(reread.GetProfileObject().GetDataver(), c.version) << c.name;
    EXPECT_EQ(reread.GetProfileObject().GetTime().size(), 5u);  // "%H %M"
    EXPECT_FALSE(doc.IsModified());
    // A change is saved by Save.
    doc.SetModifiedFlag(true);
    fs::remove(backup);
    ASSERT_TRUE(doc.OnSaveDocument(dw::TextFromPath(path)));
    EXPECT_TRUE(fs::exists(backup));
  }
  EXPECT_EQ(CRavidDoc::SaveFilterIndex(L"a.KDP"), 3);
  EXPECT_EQ(CRavidDoc::SaveFilterIndex(L"a.hxf"), 2);
  EXPECT_EQ(CRavidDoc::SaveFilterIndex(L"a.hxx"), 1);
  EXPECT_EQ(CRavidDoc::DataVersionForPath(L"A.HXX"), 16);
}

TEST_F(RavidDocument, QuickCheckLaysOutTheCurrentRouteAndWritesNothing) {
  int32_t web = 0;
  const fs::path path = EditedProject("check.hxx", [&](CObjectManager& s) {
    dw::IdList webs;
    s.GetWebIdList(webs);
    for (int32_t id : webs)
      if (s.GetWebObjectOriginal(id)->GetSubAttribute(L"webname") == L"Sanitary") web = id;
    s.GetProjectObjectOriginal()->WriteSubAttribute(L"activweb", std::to_wstring(web));
  });
  const std::string before = dw::test::ReadWholeFile(path);
  context.quickCheck = true;
  CRavidDoc doc(context, port);
  ASSERT_TRUE(doc.OnOpenDocument(dw::TextFromPath(path)));
  ASSERT_TRUE(doc.ArePagesReady()) << (port.warnings.empty() ? "" : dw::platform::text::ToUtf8(port.warnings[0]));
  const CProfilearang* group = doc.GetProfilearangObjectFromName(kCheckGroupName);
  ASSERT_NE(group, nullptr);
  dw::IdList rows;
  ASSERT_TRUE(doc.GetProfilelayoutIdList(static_cast<int32_t>(group->GetObjectId()), rows));
  int32_t order = 0;
  for (int32_t id : rows) {
    const CProfilelayout* row = doc.GetProfilelayoutObjectOriginal(id);
    EXPECT_EQ(row->GetSubAttribute(L"order"), std::to_wstring(++order));
    for (const wchar_t* key : {L"ploutpage", L"ploutstspid", L"ploutendspid", L"ploutdir", L"ploutsteps"}) {
      const std::wstring v = row->GetSubAttribute(key);
      EXPECT_FALSE(v.empty());
      EXPECT_EQ(v.find(L'.'), std::wstring::npos) << std::string(v.begin(), v.end());
    }
    for (const wchar_t* key : {L"ploutaddleng", L"ploutstpos", L"ploutdrawleng", L"ploutendpos", L"ploutdlhi"}) {
      const std::wstring v = row->GetSubAttribute(key);
      ASSERT_NE(v.find(L'.'), std::wstring::npos);
      EXPECT_EQ(v.size() - v.find(L'.') - 1, 13u);
    }
    EXPECT_FALSE(row->GetSubAttribute().Lookup(std::wstring_view(L"ploutdlfix")).has_value());
  }
  EXPECT_GT(order, 0);

  // The page shown is the one the check layout reports for the route.
  CObjectManager again;
  std::wstring message;
  ASSERT_TRUE(dw::CreatePipeObjectFromFile(again, dw::TextFromPath(path), message, false));
  const CProfilearang* fresh = again.CreateProfilearang({CKeyValue(L"parangname", kCheckGroupName)});
  CProfileDrawPage probe;
  int reported = 0;
  ASSERT_TRUE(probe.CreateChkLayout(&again, static_cast<int32_t>(fresh->GetObjectId()), context.quickViewFile,
                                    CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM, web,
                                    std::stoi(again.GetWebObjectOriginal(web)->GetSubAttribute(L"webcurrentrouteid")), 3,
                                    &reported));
  EXPECT_EQ(doc.GetCurrentPage(), reported);

  EXPECT_FALSE(doc.CanSave());
  EXPECT_FALSE(doc.OnSaveDocument(dw::TextFromPath(path)));
  EXPECT_FALSE(doc.DoSaveAs(dw::TextFromPath(path)));
  EXPECT_EQ(dw::test::ReadWholeFile(path), before);
  EXPECT_FALSE(fs::exists(folder / "check.bak"));
}

}  // namespace
// The project is saved only to the file it was read from: a name swapped since for a link or
// another file refuses the save, named, and no backup is made of what stands there; the person's
// own link is saved through.
TEST_F(RavidDocument, ASaveGoesOnlyToTheFileThatWasOpened) {
  std::unique_ptr<CRavidDoc> doc;
  dw::test::ExpectSavedOnlyToTheOpenedFile(
      folder,
      {"plan.hxx",
       [&](const fs::path& name) {
         doc.reset();
         CObjectManager store;
         std::wstring message;
         if (!dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false))
           return false;
         fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "form" / "sample.hxd", name.parent_path() / "sample.hxd",
                       fs::copy_options::overwrite_existing);
         return dw::SavePipeDataFile(store, dw::TextFromPath(name), 16, message);
       },
       [&](const fs::path& name) {
         doc = std::make_unique<CRavidDoc>(context, port);
         return doc->OnOpenDocument(dw::TextFromPath(name));
       },
       [&](const fs::path& name) {
         port.warnings.clear();
         doc->SetModifiedFlag(true);
         return doc->OnSaveDocument(dw::TextFromPath(name));
       },
       [&] { return port.warnings.empty() ? std::wstring() : port.warnings.back(); }});
}

}  // namespace dw::viewer::test

// A page build measures its texts through fontconfig, whose process-wide caches stay allocated
// at exit: they are the library's, not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
