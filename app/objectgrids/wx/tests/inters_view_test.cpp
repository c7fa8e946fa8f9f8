// The underground-facility view (32800) in the main window over a project document: its title
// and rows, edits that the saved project keeps (read back with xmllint), a break point marked
// on every row of its span, and screenshots in both languages with a facility row, a sewer
// row, a flagged row and a break mark, none of whose headings is cut.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/document/doc_files.h"
#include "app/document/tests/network_fixture.h"
#include "app/gridviews/tests/heading_fit.h"
#include "app/gridviews/tests/view_test_document.h"
#include "app/objectgrids/inters_grid.h"
#include "app/objectgrids/wx/inters_view.h"
#include "app/objectgrids/wx/objectgrid_views.h"
#include "app/workbench/frame/main_frame.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

namespace inters_view_test {

using dw::objectgrids::CIntersGrid;
using namespace dw::objectgrids;

class IntersViewWindows : public DataViewWindows {
 protected:
  // A storm web: route 1 of three spans crossed by a water main (row 1), a gas pipe placed
  // beyond its span (row 2) and route 2 (row 3, a sewer crossing); span 2 of route 1 has a
  // break point.
  void Open(dw::Language language) {
    RegisterObjectGridViews();
    OpenWindows(language, wxSize(1280, 640), 32800, CLASSINFO(CIntersView),
                L"Software\\DrainWright\\Tests\\IntersView");
    if (HasFatalFailure()) return;
    CObjectManager& store = Store();
    dw::doc::test::CNetworkBuilder net(store);
    net.Project();
    web = net.Web(L"W");
    store.GetWebObjectOriginal(web)->SetDisposalType(2);
    main = net.Route(web, L"1", {10, 20, 30});
    branch = net.Route(web, L"2", {15}, main);
    spans = net.Spans(main);
    auto facility = [&](const wchar_t* type, const wchar_t* shape, const wchar_t* width, int order,
                        const wchar_t* spanNumber, const wchar_t* distance) {
      CInters* record = dw::doc::test::Add<CInters>(store, net.Next());
      for (const auto& [key, value] : {std::pair<const wchar_t*, const wchar_t*>{L"ittype", type},
                                       {L"shape", shape}, {L"inwidth", width}, {L"inheight", L"0.6"},
                                       {L"itcol", L"1"}, {L"itrow", L"1"}})
        record->WriteSubAttribute(key, value);
      CIntPos* point = dw::doc::test::Add<CIntPos>(store, net.Next(), static_cast<uint32_t>(main),
                                                   static_cast<uint32_t>(record->GetObjectId()));
      point->WriteSubAttributeInt(L"order", order);
      for (const auto& [key, value] : {std::pair<const wchar_t*, const wchar_t*>{L"ipspannum", spanNumber},
                                       {L"ipindist", distance}, {L"iphilevel", L"0"}, {L"ipinhi", L"1.2"},
                                       {L"iptgap", L"0.3"}, {L"ipbgap", L"0.3"}, {L"widthdefflg", L"1"},
                                       {L"ipprofiledefflg", L"1"}, {L"defbase", L"0"}, {L"ipdrawflg", L"1"},
                                       {L"ipouttext", L"W φ300"}})
        point->WriteSubAttribute(key, value);
    };
    facility(L"0", L"3", L"0.8", 1, L"2", L"5");
    facility(L"4", L"1", L"0.2", 2, L"1", L"12.5");
    CIntPos* sewer = dw::doc::test::Add<CIntPos>(store, net.Next(), static_cast<uint32_t>(branch),
                                                 static_cast<uint32_t>(spans[1]));
    sewer->WriteSubAttributeInt(L"order", 3);
    sewer->WriteSubAttribute(L"ipindist", L"7");
    store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"spsecrecname", L"D300");
    store.GetSpanObjectOriginal(spans[1])->WriteSubAttribute(L"breakflg", L"1");
    doc->web = web;
    doc->core.SetCurWebId(web);
    dw::test::Pump(30);
  }
  CObjectManager& Store() { return *doc->core.GetObjectManager(); }

  int32_t web = 0, main = 0, branch = 0;
  std::vector<int32_t> spans;
};

std::string XPath(const std::filesystem::path& file, const std::string& expression) {
  const std::string command = "xmllint --xpath '" + expression + "' '" + file.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

TEST_F(IntersViewWindows, EditsReachTheSavedProjectAndBreakPointsMarkTheirSpan) {
  Open(dw::Language::English);
  auto* view = OpenView<CIntersView>(32800);
  ASSERT_NE(view, nullptr);
  CIntersGrid* grid = view->IntersGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(3, grid->GetNumberRows());
  const std::wstring tab = frame->GetDocumentTabs()->GetPageText(0).ToStdWstring();
  EXPECT_NE(std::wstring::npos, tab.find(L"Underground facility data")) << tab;
  EXPECT_EQ(2604, view->GetGridSettingsId(0));
  // Row 1: "Existing covering", Circle, a span number outside the route; the toggled break
  // point clears span 2's flag for both rows lying on it.
  EXPECT_TRUE(grid->SetCellListIndex(5, 0, 1, true));
  EXPECT_TRUE(grid->SetCellListIndex(8, 0, 1, true));
  EXPECT_TRUE(grid->SetCellText(9, 0, L"0.35", true));
  EXPECT_TRUE(grid->SetCellInt(2, 1, 5, true));
  grid->GotoCell(1, 0);
  grid->OnToggleBreakPoint();
  dw::CUGCell cell;
  grid->GetCell(-2, 2, &cell);
  EXPECT_LT(cell.GetBitmap(), 0);

  const std::filesystem::path folder = dw::test::FreshFolder(dw::test::OutDir() / "inters_view_save");
  const std::filesystem::path file = folder / "crossings.hxx";
  ASSERT_TRUE(doc->core.Files().SaveProjectFile(dw::TextFromPath(file), false)) << file;
  const std::string first = "//intpos[order/@contents=\"1\"]";
  EXPECT_EQ("4", XPath(file, "string(" + first + "/iphilevel/@contents)"));
  EXPECT_EQ("0.0", XPath(file, "string(//inters[order/@contents=\"1\"]/inheight/@contents)"));
  EXPECT_EQ("0.3500", XPath(file, "string(//inters[order/@contents=\"1\"]/inwidth/@contents)"));
  EXPECT_EQ("0", XPath(file, "string(//intpos[order/@contents=\"2\"]/ipspanid/@contents)"));
  EXPECT_EQ("5", XPath(file, "string(//intpos[order/@contents=\"2\"]/ipspannum/@contents)"));
  EXPECT_EQ("0", XPath(file, "string(//span[spsecrecname/@contents=\"D300\"]/breakflg/@contents)"));
}

TEST_F(IntersViewWindows, CopiedRowsReachXclipAndPasteAppendsTheFacilityRows) {
  Open(dw::Language::English);
  auto* view = OpenView<CIntersView>(32800);
  ASSERT_NE(view, nullptr);
  CIntersGrid* grid = view->IntersGrid();
  ASSERT_EQ(3, grid->GetNumberRows());
  // Rows 3 (the sewer crossing) and 1: the count word counts itself, then the crossing ids in
  // the order chosen; the block ends with the rows' kind (crossings, 0x2000).
  grid->ClearSelections();
  for (const long r : {2L, 0L}) grid->SelectRange(0, r, grid->GetNumberCols() - 1, r);
  grid->SetHighlightRow(true);
  ASSERT_TRUE(grid->RouteCommand(dw::kHxCmdEditCopy, nullptr));
  const auto word = [](uint32_t value) {
    return dw::FormatW(L"%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
  };
  const std::string out =
      dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t inters -o | xxd -p | tr -d '\\n'");
  const std::wstring shown(out.begin(), out.end());
  const std::wstring ids = word(3) + word(static_cast<uint32_t>(grid->GetRowObjectId(2))) +
                           word(static_cast<uint32_t>(grid->GetRowObjectId(0)));
  EXPECT_EQ(0u, shown.find(ids)) << shown;
  EXPECT_GE(shown.size(), 8u);
  EXPECT_EQ(word(0x2000), shown.substr(shown.size() >= 8 ? shown.size() - 8 : 0)) << shown;
  // Pasted over highlighted rows: the facility crossing only, appended with the next order.
  grid->OnEditPaste();
  ASSERT_EQ(4, grid->GetNumberRows());
  EXPECT_EQ(L"4", grid->QuickGetText(0, 3));
  EXPECT_FALSE(grid->Model().IsSewerRow(3));
}

TEST_F(IntersViewWindows, ScreenshotsInBothLanguagesCutNothing) {
  for (dw::Language language : {dw::Language::Japanese, dw::Language::English}) {
    Open(language);
    auto* view = OpenView<CIntersView>(32800);
    ASSERT_NE(view, nullptr);
    dw::test::Pump(80);
    EXPECT_EQ(std::vector<std::wstring>{}, CutHeadings(*view->IntersGrid()));
    const std::string suffix = language == dw::Language::Japanese ? "_ja" : "_en";
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, "inters_view" + suffix, false).empty());
    CloseWindows();
  }
}

}  // namespace inters_view_test
