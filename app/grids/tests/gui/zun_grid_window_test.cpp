// A view grid in the grid window: headings measured in the window's real font, typing and the
// drop list through the toolkit reaching the grid's value hooks, and a picture of a two-sheet
// grid with state colours, a fixable heading and an open drop list in both languages.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/tests/zun_test_column.h"
#include "app/grids/zun_grid.h"
#include "grid/tests/whole_headings.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::CUGCell;
using dw::test::ZunColumn;

// The texts of the grid's headings and entries, in one language.
using ZunTexts = std::map<int, std::wstring>;
const ZunTexts kZunEnglish = {{2012, L"Existing GL"}, {3301, L"m"},     {3299, L"[%1]"},      {2070, L"Order"},
                              {2100, L"Manhole No"},  {2101, L"Kind"},  {2102, L"pipe\nbox\n"}, {1, L"Manholes"}, {2, L"Spans"}};
const ZunTexts kZunJapanese = {{2012, L"現況地盤高"}, {3301, L"m"},       {3299, L"[%1]"},
                               {2070, L"順序"},       {2100, L"人孔番号"}, {2101, L"種別"},
                               {2102, L"管渠\nボックス\n"}, {1, L"人孔"}, {2, L"スパン"}};

struct ZunWindowRecord {
  double gl = 0;
  int kind = -1;
};

// A view grid of records over two sheets whose hooks write the records.
class ZunWindowGrid : public dw::CZunGridX {
 public:
  std::vector<std::unique_ptr<ZunWindowRecord>> records;
  explicit ZunWindowGrid(const ZunTexts& texts) : m_texts(texts) {
    SetTextLookup([this](int id) {
      auto it = m_texts.find(id);
      return it == m_texts.end() ? std::wstring() : it->second;
    });
    SetNumberSheets(2);
    SetSheetColumns(0, {ZunColumn(2070, 0, 0, dw::UGCELLDATA_NUMBER, 0, 0),
                        ZunColumn(2012, 3301, 0, dw::UGCELLDATA_NUMBER, 3, 2),
                        ZunColumn(2101, 0, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, 0, 0, 2102)});
    SetSheetColumns(1, {ZunColumn(2100, 0, 0, dw::UGCELLDATA_STRING, 0, 1),
                        ZunColumn(2101, 0, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, 0, 0, 2102)});
  }
  void* CreateRowObject(int, long row, bool) override {
    records.push_back(std::make_unique<ZunWindowRecord>());
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(records.back().get()));
    return records.back().get();
  }
  long GetRowObjectId(long row) override { return GetCellParam(-1, row) != 0 ? row + 1 : 0; }
  ZunWindowRecord* Record(long row) { return reinterpret_cast<ZunWindowRecord*>(GetCellParam(-1, row)); }
  bool SetCellDouble(int, long row, double value, bool) override {
    Record(row)->gl = value;
    return true;
  }
  bool SetCellListIndex(int, long row, int index, bool) override {
    Record(row)->kind = index;
    return true;
  }

 private:
  const ZunTexts& m_texts;
};

// The grid in a frame, with the window's font as the grid's measure.
struct ZunWindowHost {
  wxFrame* frame = nullptr;
  dw::CUGWindow* window = nullptr;
  ~ZunWindowHost() { delete frame; }
  void Show(ZunWindowGrid& grid) {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(560, 300));
    grid.SetTextMeasure([this, &grid](const std::wstring& text) {
      return dw::UGMeasureText(*frame, grid.GetFont(grid.GetNormalFont()), text);
    });
    grid.AddTab(grid.LookupText(1), 0);
    grid.AddTab(grid.LookupText(2), 1);
    window = new dw::CUGWindow(frame, wxID_ANY, grid);
    window->SetMessageSink([](const std::wstring&) {});
    frame->Show();
    dw::test::Pump(100);
  }
};

TEST(ZunGridWindow, HeadingsAreMeasuredInTheWindowsFont) {
  ZunWindowGrid grid(kZunEnglish);
  ZunWindowHost host;
  host.Show(grid);
  const dw::UGFont* font = grid.GetFont(grid.GetNormalFont());
  ASSERT_NE(font, nullptr);
  const auto wide = grid.MeasureCellText(L"WWWW", 0), narrow = grid.MeasureCellText(L"iiii", 0);
  EXPECT_GT(wide.first, narrow.first);  // a real font, not a count of characters
  EXPECT_GT(wide.second, 0);
  grid.SetSheetNumber(0);
  const int text = dw::UGMeasureText(*host.frame, font, L"Existing GL [m]WWWW").first;
  EXPECT_EQ(grid.GetColWidth(1), std::max(text, dw::kZunMinColumnWidth) + dw::kZunFixBitmapExtra);
  EXPECT_EQ(host.window->GetGrid()->GetColSize(1), grid.GetColWidth(1));
  CUGCell heading;
  grid.GetCell(1, -1, &heading);
  EXPECT_EQ(heading.GetBitmap(), grid.GetHeadingBitmap());
  EXPECT_TRUE(host.window->BitmapOf(grid.GetHeadingBitmap()).IsOk());  // the fixable mark
}

// A drop list's names measured at once, as the lines of one text, give the width the widest of
// them has measured on its own, in the window's font: Japanese, accented and narrow names, one
// empty, the widest neither first nor last.
TEST(ZunGridWindow, TheWidestOfManyTextsIsTheWidestMeasuredOnItsOwn) {
  ZunWindowGrid grid(kZunEnglish);
  ZunWindowHost host;
  host.Show(grid);
  const std::vector<std::wstring> names = {L"iii", L"", L"北幹線第二系統", L"WWWWWWWWW", L"Talstraße", L"ll"};
  for (const int margin : {0, 3}) {
    SCOPED_TRACE(margin);
    int widest = 0, widestAt = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int width = grid.MeasureCellText(names[i], margin).first;
      if (width > widest) widest = width, widestAt = static_cast<int>(i);
    }
    ASSERT_GT(widestAt, 0);
    ASSERT_LT(widestAt, static_cast<int>(names.size()) - 1);
    EXPECT_EQ(grid.WidestCellText(names, margin), widest);
  }
  EXPECT_EQ(grid.WidestCellText({}, 3), 0);
}

// An input-order column as the span grid has: held at 60 at most, but its heading with the sort
// arrow beside it stands whole in either language.
class ZunOrderedGrid : public ZunWindowGrid {
 public:
  explicit ZunOrderedGrid(const ZunTexts& texts) : ZunWindowGrid(texts) {}
  void OnSheetSetup(int sheet) override {
    m_rowNumberColumn = 0;
    ZunWindowGrid::OnSheetSetup(sheet);
  }
};

TEST(ZunGridWindow, TheSortColumnFitsItsHeadingBesideTheArrow) {
  for (const ZunTexts* texts : {&kZunJapanese, &kZunEnglish}) {
    ZunTexts withOrder = *texts;
    withOrder[2070] = texts == &kZunJapanese ? L"入力順序" : L"Input order";
    ZunOrderedGrid grid(withOrder);
    ZunWindowHost host;
    host.Show(grid);
    grid.SetSheetNumber(0);
    ASSERT_EQ(grid.GetSortColumn(), 0);
    CUGCell heading;
    grid.GetCell(0, -1, &heading);
    ASSERT_EQ(grid.BaseCellType(heading.GetCellType()), dw::UGCT_SORTARROW);
    dw::test::ExpectWholeHeadings(grid, *host.window);
    EXPECT_EQ(host.window->GetGrid()->GetColSize(0), grid.GetColWidth(0));
  }
}

TEST(ZunGridWindow, TypingAndTheDropListReachTheRecords) {
  ZunWindowGrid grid(kZunEnglish);
  ZunWindowHost host;
  host.Show(grid);
  grid.SetSheetNumber(0);
  grid.OnDClicked(2, 0, false);  // the empty grid's first row
  ASSERT_EQ(grid.records.size(), 1u);
  ASSERT_EQ(grid.GotoCell(1, 0), dw::UG_SUCCESS);
  host.window->GetGrid()->SetFocus();
  dw::test::Pump(50);
  wxUIActionSimulator sim;
  // Every key reaches the editor; Return reads the whole text: "1.2.3x4" is no number, the
  // editor stays open on it and the record keeps its value (never 1.234 of the digits left).
  sim.Text("1.2.3x4");
  dw::test::Pump(100);
  ASSERT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.GetEditText(), L"1.2.3x4");
  sim.Char(WXK_RETURN);
  dw::test::Pump(100);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_DOUBLE_EQ(grid.records[0]->gl, 0.0);
  sim.Char(WXK_ESCAPE);
  dw::test::Pump(100);
  EXPECT_FALSE(grid.IsEditing());
  sim.Text("1.234");
  dw::test::Pump(100);
  sim.Char(WXK_RETURN);
  dw::test::Pump(100);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_DOUBLE_EQ(grid.records[0]->gl, 1.234);
  ASSERT_EQ(grid.GotoCell(2, 0), dw::UG_SUCCESS);
  dw::test::Pump(50);
  sim.Char(WXK_F4);
  dw::test::Pump(100);
  ASSERT_NE(host.window->GetDropList(), nullptr);
  sim.Char(WXK_DOWN);
  sim.Char(WXK_DOWN);
  sim.Char(WXK_RETURN);
  dw::test::Pump(100);
  EXPECT_EQ(grid.records[0]->kind, 1);
  EXPECT_EQ(grid.QuickGetText(2, 0), L"box");
}

TEST(ZunGridWindow, TwoSheetPictureInBothLanguages) {
  for (const auto& [language, texts] : {std::pair{"en", &kZunEnglish}, std::pair{"ja", &kZunJapanese}}) {
    ZunWindowGrid grid(*texts);
    ZunWindowHost host;
    host.Show(grid);
    grid.SetSheetNumber(0);
    for (int i = 0; i < 4; ++i) grid.AddObjectRow(true, 1);
    // State colours of the Existing GL column: plain, ng2, ng1 and a read-only grey value.
    const int states[] = {0, 1, 2, 2};
    for (long row = 0; row < 4; ++row) {
      grid.SetNumberCell(1, row, states[row], 12.5 + row);
      grid.QuickSetBackColor(1, row, grid.GetStateColor(states[row]));
    }
    grid.SetCurrentTab(0);
    host.window->Refresh();
    ASSERT_EQ(grid.GotoCell(2, 1), dw::UG_SUCCESS);
    host.frame->Raise();
    dw::test::Pump(100);
    ASSERT_TRUE(grid.OpenDropList(2, 1));
    dw::test::Pump(100);
    const auto path = dw::test::SaveScreenshot(host.frame, std::string("zun_grid_two_sheets_") + language, false);
    EXPECT_FALSE(path.empty()) << language;
    host.window->CloseDropList();
    EXPECT_EQ(grid.GetNumberSheets(), 2);
    EXPECT_EQ(grid.GetNumberTabs(), 2);
  }
}

}  // namespace
