// Small rules of the main frame: the message pane's limit, the jump from a message line, the
// ribbon category memory, the first placement, the stored category and the spreadsheet
// version text.
#include <gtest/gtest.h>

#include "app/shell/model/frame_rules.h"
#include "app/shell/tests/shell_fakes.h"
#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "keeper/tests/store_fixture.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"

using namespace dw::shell;
using dw::test::CFakeLineList;

namespace {

TEST(MessagePane, NeverHoldsMoreThan1001Lines) {
  CFakeLineList list;
  for (int i = 0; i < 1500; ++i) AddMessagePaneLine(&list, L"line " + std::to_wstring(i));
  EXPECT_EQ(list.lines.size(), 1001u);
  EXPECT_EQ(list.lines.front(), L"line 499");
  EXPECT_EQ(list.lines.back(), L"line 1499");
  EXPECT_EQ(list.selected, 1000);

  AddMessagePaneLine(&list, L"");  // only clears the selection
  EXPECT_EQ(list.lines.size(), 1001u);
  EXPECT_EQ(list.selected, -1);
  AddMessagePaneLine(nullptr, L"no pane");  // nothing, no crash
}

// A batch leaves the pane as its texts one by one would: the same lines in the same order, the
// same selection, from a pane empty, part full, at the limit or over it (lines put in another
// way), for batches that fit, that fill it, that push out every old line and more.
TEST(MessagePane, ABatchLeavesThePaneAsItsTextsOneByOne) {
  const auto batchOf = [](size_t size, std::vector<size_t> empties) {
    std::vector<std::wstring> texts;
    for (size_t i = 0; i < size; ++i) texts.push_back(L"new " + std::to_wstring(i));
    for (size_t at : empties) texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(at), L"");
    return texts;
  };
  const struct {
    size_t before;
    std::vector<std::wstring> batch;
  } cases[] = {
      {0, batchOf(3, {})},           {5, batchOf(3, {3})},         {5, batchOf(0, {0, 0})},
      {0, batchOf(1001, {})},        {0, batchOf(2500, {0, 700})}, {990, batchOf(20, {5})},
      {1001, batchOf(1, {})},        {1001, batchOf(1500, {1500})}, {1005, batchOf(40, {})},
      {400, batchOf(1200, {1199})},  {12, {}},
  };
  for (const auto& c : cases) {
    CFakeLineList one, batch;
    for (size_t i = 0; i < c.before; ++i) one.lines.push_back(L"old " + std::to_wstring(i));
    one.selected = static_cast<int32_t>(c.before) - 1;
    batch.lines = one.lines;
    batch.selected = one.selected;
    for (const std::wstring& text : c.batch) AddMessagePaneLine(&one, text);
    AddMessagePaneLines(&batch, c.batch);
    const std::string label = std::to_string(c.before) + " lines, a batch of " + std::to_string(c.batch.size());
    EXPECT_EQ(one.lines, batch.lines) << label;
    EXPECT_EQ(one.selected, batch.selected) << label;
  }
  AddMessagePaneLines(nullptr, {L"no pane"});  // nothing, no crash
}

TEST(MessagePane, JumpNeedsABracketedSpanIdThatIsNotZero) {
  const struct {
    const wchar_t* line;
    std::optional<int32_t> id;
  } cases[] = {
      {L"[123] span too steep", 123}, {L"[7]", 7},        {L"[abc] text", std::nullopt}, {L"[0] text", std::nullopt},
      {L"[] text", std::nullopt},     {L"[12 text", std::nullopt}, {L" [12] text", std::nullopt},
      {L"12] text", std::nullopt},    {L"", std::nullopt}, {L"[-4] odd", -4},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseJumpSpanId(c.line), c.id) << c.line;
}

TEST(RibbonCategories, MemoryKeepsTheLastNormalCategory) {
  // Tabs: 0 Home, 1 File, 2 a context category.
  CRibbonCategoryMemory memory;
  memory.OnCategoryChanged(0, false);
  memory.OnCategoryChanged(1, false);
  EXPECT_EQ(memory.LastNormal(), 0);
  memory.OnCategoryChanged(2, false);  // leaving File for the context category
  EXPECT_EQ(memory.Active(), 2);
  EXPECT_EQ(memory.LastNormal(), 1);
  memory.OnCategoryChanged(0, true);  // leaving the context category keeps File
  EXPECT_EQ(memory.LastNormal(), 1);

  const std::vector<std::wstring> names{L"Home", L"File", L"Operation"};
  const std::vector<bool> context{false, false, true};
  EXPECT_EQ(CategoryNameToStore(names, context, 2, 1), L"File");
  EXPECT_EQ(CategoryNameToStore(names, context, 0, 1), L"Home");
  EXPECT_EQ(CategoryNameToStore(names, context, -1, -1), L"");

  EXPECT_EQ(CategoryToActivate(true, L"File", names), std::optional<size_t>(1));
  EXPECT_EQ(CategoryToActivate(true, L"Nowhere", names), std::nullopt);
  EXPECT_EQ(CategoryToActivate(true, L"file", names), std::nullopt);  // exact names only
  EXPECT_EQ(CategoryToActivate(false, L"File", names), std::nullopt);
  EXPECT_EQ(CategoryToActivate(true, L"", names), std::nullopt);
}

TEST(FramePlacementRule, AnEmptyRectStartsMaximizedSizeAtTheOrigin) {
  const FramePlacement empty = InitialFramePlacement({0, 0, 0, 0}, 1, 1280, 990);
  EXPECT_EQ(empty.rect.left, 0);
  EXPECT_EQ(empty.rect.top, 0);
  EXPECT_EQ(empty.rect.right, 1280);
  EXPECT_EQ(empty.rect.bottom, 990);
  EXPECT_FALSE(empty.maximized);
  const FramePlacement stored = InitialFramePlacement({50, 60, 850, 660}, 3, 1280, 990);
  EXPECT_EQ(stored.rect.left, 50);
  EXPECT_EQ(stored.rect.right, 850);
  EXPECT_TRUE(stored.maximized);
  // A rectangle past the work area is moved in, and shrunk when it is larger.
  const struct {
    dw::RectL stored;
    int32_t width, height;
    dw::RectL placed;
  } cases[] = {
      {{50, 50, 1074, 818}, 1024, 768, {0, 0, 1024, 768}},      // the default on a 1024 x 768 screen
      {{50, 50, 1074, 818}, 1024, 740, {0, 0, 1024, 740}},      // less the desktop's panel
      {{50, 50, 1074, 818}, 1920, 1080, {50, 50, 1074, 818}},   // room enough: as stored
      {{-30, 900, 770, 1500}, 1280, 1000, {0, 400, 800, 1000}}, // off the top left and the bottom
  };
  for (const auto& c : cases) {
    const FramePlacement p = InitialFramePlacement(c.stored, 1, c.width, c.height);
    EXPECT_EQ(p.rect, c.placed) << c.width << "x" << c.height;
  }
}

TEST(ExcelVersion, TextOfTheCurVerNumber) {
  const struct {
    std::optional<std::wstring> curVer;
    const wchar_t* text;
  } cases[] = {
      {L"Excel.Application.16", L"Version 2016"}, {L"Excel.Application.13", L"13"},
      {L"Excel.Application.6", L"Version 95"},    {L"Excel.Application.8", L"Version 97"},
      {L"Excel.Application.12", L"Version 2007"}, {L"Excel.Application.17", L"Version 2017"},
      {L"Excel.Application.123456789", L"1234567"}, {L"Excel", L"Version unknown"},
      {std::nullopt, L"Version unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExcelVersionTextOfCurVer(c.curVer), c.text);
}

TEST(ExcelVersion, ReadFromTheClassesRoot) {
  dw::test::ScopedConfigHome home;
  EXPECT_EQ(GetExcelVersionText(), L"Version unknown");
  namespace reg = dw::platform::registry;
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, L"Software\\Classes\\Excel.Application\\CurVer", reg::kAllAccess, key),
            reg::Status::Ok);
  zun_write_reg_string(key, L"", L"Excel.Application.15");
  reg::CloseKey(key);
  EXPECT_EQ(GetExcelVersionText(), L"Version 2013");
}

}  // namespace

namespace {

TEST(MessagePane, AJumpMakesTheSpansWebAndRouteCurrent) {
  CObjectManager store;
  store.ReSetDefManager(dw::test::MakeDefaults());
  const int32_t web = dw::test::IdOfRecord(store.CreateWeb(0, {}));
  const int32_t route = dw::test::IdOfRecord(store.CreateRoute(web, 0, {}));
  const int32_t upper = dw::test::IdOfRecord(store.CreateNode({}));
  const int32_t lower = dw::test::IdOfRecord(store.CreateNode({}));
  const int32_t span = dw::test::IdOfRecord(store.CreateSpanNoarea(upper, lower, route, {}));
  ASSERT_NE(span, 0);
  dw::test::CFakeDocument document(store);
  const int pane = 0;
  for (const std::wstring& line : {std::wstring(L"[abc] x"), std::wstring(L"[0] x"), std::wstring(L"[99999] x")}) {
    EXPECT_EQ(JumpToMessageSpan(&document, line, &pane), std::nullopt) << line;
  }
  EXPECT_TRUE(document.calls.empty());
  EXPECT_EQ(JumpToMessageSpan(&document, L"[" + std::to_wstring(span) + L"] slope", &pane), span);
  EXPECT_EQ(document.currentWeb, web);
  EXPECT_EQ(document.currentRoute, route);
  store.ReSetDefManager(new CObDefManager);
}

TEST(FileItems, AnEmptyValueStartsInTheInitialFolder) {
  const FileDialogStart empty = FileDialogStartOf(L"", L"/support/forms");
  EXPECT_EQ(empty.folder, L"/support/forms");
  EXPECT_EQ(empty.file, L"");
  const FileDialogStart valued = FileDialogStartOf(L"/data/forms/long.hxd", L"/support/forms");
  EXPECT_EQ(valued.folder, L"/data/forms");
  EXPECT_EQ(valued.file, L"long.hxd");
  const FileDialogStart none = FileDialogStartOf(L"", L"");
  EXPECT_EQ(none.folder, L"");
}

}  // namespace
