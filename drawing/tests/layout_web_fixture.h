#pragma once
// Webs made to measure for the layout tests: routes of given span lengths joined where a test
// needs them, and a format file whose page room is easy to count in: 1:1000 along (one metre
// of span draws one millimetre), rows start at x 10 and may reach x 110 (100 mm of room), 5 mm
// between two rows, datum heights "newgl" - 2 truncated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "drawing_fixture.h"
#include "keeper/files/project_writer.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"
#include "drawing_store_test.h"

namespace dw::drawing::test {

inline std::wstring LayoutNum(double v) { return std::to_wstring(v); }

// Writes a format-only data file with the layout tests' paper room (under the caller's
// DefaultsScope: the defaults are the library's, one for every store).
inline void WriteLayoutFormatFile(const std::filesystem::path& path) {
  CObjectManager format;
  AddFormat(format, {{L"dformname", L"layout"}, {L"dformtype", L"0"}, {L"dfdpaperwidth", L"110"},
                     {L"dfdpaperhight", L"100"}, {L"dfdxacale", L"1000"}, {L"dfdyscale", L"100"},
                     {L"belttlwid", L"4"}, {L"beltlgap", L"3"}, {L"beltmrgwid", L"2"}, {L"beltdatlgap", L"1"},
                     {L"beltrgap", L"0"}, {L"beltdatrgap", L"0"}, {L"profilegap", L"5"}, {L"dlglgap", L"2"},
                     {L"lvlmkstep", L"0"}});
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(format, path.wstring(), 13, error)) << std::string(error.begin(), error.end());
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A project with one sanitary web (format key "drawforms") whose routes the tests add.
class LayoutWebTest : public DrawingStoreTest {
 protected:
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
  std::filesystem::path temp;
  std::filesystem::path formatFile;
  int32_t project = 0, web = 0;

  void SetUp() override {
    temp = std::filesystem::temp_directory_path() /
           ("dw_layout_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(temp);
    formatFile = temp / "layout.hxf";
    WriteLayoutFormatFile(formatFile);
    project = dw::ObjectIdOf(*store.CreateProject({CKeyValue(L"projectname", L"layout"),
                                                   CKeyValue(L"drawforms", formatFile.wstring())}));
    web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Sanitary")}));
  }
  void TearDown() override { std::filesystem::remove_all(temp); }

  int32_t Node() { return dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndnewgl", L"12.0")})); }

  // A route of spans of the lengths (m), upstream first, flowing into `into` at `joinNode` (a
  // node of that route; 0 with into 0 for an outlet route). Its spans go to `spans`; its top
  // node is `top` when given.
  int32_t Route(const wchar_t* number, int32_t into, int32_t joinNode, const std::vector<double>& lengths,
                std::vector<int32_t>& spans, std::vector<int32_t>* nodes = nullptr, int32_t top = 0) {
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, into, {CKeyValue(L"routenum", number)}));
    std::vector<int32_t> ids{top != 0 ? top : Node()};
    for (size_t i = 0; i < lengths.size(); ++i) ids.push_back(i + 1 == lengths.size() && joinNode != 0 ? joinNode : Node());
    spans.clear();
    for (size_t i = 0; i < lengths.size(); ++i)
      spans.push_back(dw::ObjectIdOf(*store.CreateSpanNoarea(
          ids[i], ids[i + 1], route,
          {CKeyValue(L"splength", LayoutNum(lengths[i])), CKeyValue(L"newgl", L"12.7"),
           CKeyValue(L"order", std::to_wstring(i + 1))})));
    if (nodes) *nodes = ids;
    return route;
  }

  int32_t Group(const wchar_t* name) {
    return dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", name)}));
  }
  void Area(int32_t group, int order, int32_t startRoute, int32_t endRoute) {
    store.CreateProfilearea(group, {CKeyValue(L"order", std::to_wstring(order)),
                                    CKeyValue(L"pareawebid", std::to_wstring(web)),
                                    CKeyValue(L"pareastrouteid", std::to_wstring(startRoute)),
                                    CKeyValue(L"pareaendrouteid", std::to_wstring(endRoute))});
  }

  // A resolved row of direction 0.
  std::unique_ptr<CProfileLayoutDat> Row(int order, int page, int32_t first, int32_t last, int steps = 0,
                                         double start = 0) {
    auto row = std::make_unique<CProfileLayoutDat>();
    row->SetOrder(order);
    row->SetPage(page);
    row->SetSTSpanID(static_cast<uint32_t>(first));
    row->SetEndSpanID(static_cast<uint32_t>(last));
    row->SetSteps(static_cast<CProfileLayoutDat::COLUMNSETTING>(steps));
    row->SetStPosition(start);
    EXPECT_TRUE(row->SetWebRouteData(&store));
    return row;
  }
};

// A row as the tests compare it: page, order, first and last span, tier, start and length.
struct RowShape {
  int page, order;
  int32_t first, last;
  int steps;
  double start, length;
  bool operator==(const RowShape&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RowShape& r) {
  return out << "{page " << r.page << ", order " << r.order << ", spans " << r.first << ".." << r.last << ", tier "
             << r.steps << ", at " << r.start << ", length " << r.length << "}";
}

template <class Page>
std::vector<RowShape> Shapes(const Page& page) {
  std::vector<RowShape> shapes;
  for (int i = 0; i < page.GetLayoutSize(); ++i) {
    const CProfileLayoutDat* row = page.GetLayoutDat(i);
    shapes.push_back({row->GetPage(), row->GetOrder(), static_cast<int32_t>(row->GetSTSpanID()),
                      static_cast<int32_t>(row->GetEndSpanID()), static_cast<int>(row->GetSteps()),
                      row->GetStPosition(), row->GetLength()});
  }
  return shapes;
}

}  // namespace dw::drawing::test
