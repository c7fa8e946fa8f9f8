// The stored layout of a grid view: the registry key of a sheet, the value forms read back, the
// widths and heights of a grid stored and applied, and the notices that close a grid view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/grids/grid_layout.h"
#include "app/grids/hx_grid.h"
#include "grid/tests/fake_view.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"

namespace grid_layout_test {

namespace reg = dw::platform::registry;
using dw::CHxGridLayout;
using dw::HxSheetSettings;

constexpr wchar_t kAppKey[] = L"Software\\DrainWright\\Tests\\1.0";

// Reads the file as raw bytes, so that two saves can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A grid with a fixed three columns, which the count of stored values below relies on.
class PlainGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(3);
  }
};

TEST(GridLayout, KeyPathAndAViewWithoutIdStoresNothing) {
  dw::test::ScopedConfigHome home;
  EXPECT_EQ(dw::HxGridLayoutKeyPath(kAppKey, 2480),
            std::wstring(kAppKey) + L"\\Grid Settings\\Grid View\\2480\\size");
  EXPECT_TRUE(dw::HxGridLayoutKeyPath(kAppKey, 0).empty());
  EXPECT_TRUE(dw::HxGridLayoutKeyPath(L"", 5).empty());

  // No settings id is given, so there is no key path: Save must create no file, and Load must fail
  // without touching the value held in memory.
  CHxGridLayout layout(kAppKey);
  layout.SetSheetSettingInt(0, L"column width 0", 80);
  layout.Save(0);
  EXPECT_FALSE(std::filesystem::exists(home.UserFile()));
  EXPECT_FALSE(layout.Load(0));
  EXPECT_EQ(layout.Sheet(0).size(), 1u);  // left as it was
}

TEST(GridLayout, ValueFormsReadBackAndDamagedOnesAreSkipped) {
  dw::test::ScopedConfigHome home;
  HxSheetSettings written;
  written[L"column width 0"].SetIntValue(-7);
  written[L"ratio"].SetDoubleValue(0.125);
  written[L"caption"].SetStringValue(L"管渠");
  const dw::RectL rect{1, -2, 300, 400};
  written[L"place"].SetRectValue(&rect);
  // 2 to the power 40 does not fit in 32 bits, so it cannot pass as an ordinary integer value.
  written[L"big"].SetInt64Value(1LL << 40);
  const std::wstring path = dw::HxGridLayoutKeyPath(kAppKey, 9);
  dw::HxSaveSheetSettings(path, written);

  HxSheetSettings read;
  // Planted before loading to show that Load replaces the map instead of merging into it.
  read[L"old"].SetIntValue(1);
  ASSERT_TRUE(dw::HxLoadSheetSettings(path, &read));
  // The absent names are checked with count, since operator[] would add them to the map.
  EXPECT_EQ(read.count(L"old"), 0u);  // replaced whole
  EXPECT_EQ(read.count(L"big"), 0u);  // 64-bit values are written, never read back
  EXPECT_EQ(read[L"column width 0"].GetIntValue(), -7);
  EXPECT_DOUBLE_EQ(read[L"ratio"].GetDoubleValue(), 0.125);
  EXPECT_EQ(read[L"ratio"].GetDataType(), XRCValue::typeDouble);
  EXPECT_EQ(read[L"caption"].GetStringValue(), L"管渠");
  EXPECT_EQ(read[L"place"].GetRectValue(), rect);

  // Damaged values are written straight into the registry under the same key, past
  // HxSaveSheetSettings, which would write well-formed ones.
  reg::Key key = nullptr;
  ASSERT_EQ(reg::OpenKey(reg::CurrentUser(), path, reg::kWrite, key), reg::Status::Ok);
  // A rectangle needs exactly four integers; these have three, five, an empty one and a letter.
  for (const wchar_t* text : {L"1,2,3", L"1,2,3,4,5", L"1,,3,4", L"a,2,3,4"})
    reg::SetValue(key, std::wstring(L"%%RECT%%bad ") + text, reg::kTypeString, reg::StringBytes(text));
  reg::SetValue(key, L"%%DBLE%%bad real", reg::kTypeString, reg::StringBytes(L"1.5x"));
  // A DWORD has four bytes, this one two. The binary value after it has the right length but a
  // type the loader does not take.
  reg::SetValue(key, L"short word", reg::kTypeDword, std::vector<uint8_t>{1, 2});
  reg::SetValue(key, L"binary", reg::kTypeBinary, std::vector<uint8_t>{1, 2, 3, 4});
  reg::CloseKey(key);
  ASSERT_TRUE(dw::HxLoadSheetSettings(path, &read));
  // The four are the column width, the ratio, the caption and the place; "big" is still stored
  // under the key but skipped again.
  EXPECT_EQ(read.size(), 4u);  // only the good ones
}

TEST(GridLayout, RowHeightsAndWidthsRoundTripAndOnlyTheViewsKeyIsRewritten) {
  dw::test::ScopedConfigHome home;
  dw::test::FakeUGView view;
  PlainGrid grid;
  grid.AttachView(&view);
  grid.SetNumberRows(200);
  // Heights run from 20 to 26 and repeat every seven rows, so row 8 gets 21. Neighbouring rows
  // always differ, which exposes heights applied one row off.
  for (long r = 0; r < 200; ++r) grid.SetRowHeight(r, 20 + static_cast<int>(r % 7));
  grid.SetColWidth(1, 123);

  // A second view's settings go into the same file first, to show that saving view 31 leaves them
  // alone.
  CHxGridLayout other(kAppKey);
  other.SetSettingsId(77);
  other.SetSheetSettingInt(0, L"column width 0", 55);
  other.Save(0);

  CHxGridLayout layout(kAppKey);
  layout.SetSettingsId(31);
  layout.Store(grid, 0, 1);
  EXPECT_EQ(layout.Sheet(0).size(), 203u);  // 3 widths, 200 heights
  layout.Save(0);
  // Taken after the first save, so the only change between the two snapshots is the width set on
  // the next line.
  const std::string before = ReadFile(home.UserFile());
  grid.SetColWidth(2, 140);
  layout.Store(grid, 0, 1);
  layout.Save(0);
  const std::string after = ReadFile(home.UserFile());
  // diff of the two files: the changed width is all that differs, the other view's key stands.
  {
    // The inner block closes both streams, so their contents are on disk before diff reads them.
    std::ofstream(home.Dir() / "before.txt", std::ios::binary) << before;
    std::ofstream(home.Dir() / "after.txt", std::ios::binary) << after;
  }
  const std::string diffOut = (home.Dir() / "diff.txt").string();
  const std::string command = "diff '" + (home.Dir() / "before.txt").string() + "' '" +
                              (home.Dir() / "after.txt").string() + "' > '" + diffOut + "'";
  // diff exits with 1 when the files differ, as they must here, so only -1, a command that could
  // not be started, counts as failure.
  ASSERT_NE(std::system(command.c_str()), -1);
  std::istringstream changes(ReadFile(diffOut));
  int changed = 0;
  for (std::string line; std::getline(changes, line);) {
    // Only lines starting with '<' or '>' carry content; the position lines and separators of diff
    // are passed over.
    if (line.empty() || (line[0] != '<' && line[0] != '>')) continue;
    ++changed;
    EXPECT_NE(line.find("\"column width 2\""), std::string::npos) << line;
  }
  // One changed value shows as two lines, the old one and the new one.
  EXPECT_EQ(changed, 2);
  EXPECT_NE(after.find("\\77\\size"), std::string::npos);

  PlainGrid fresh;
  dw::test::FakeUGView v2;
  fresh.AttachView(&v2);
  fresh.SetNumberRows(200);
  CHxGridLayout reread(kAppKey);
  reread.SetSettingsId(31);
  ASSERT_TRUE(reread.Load(0));
  // This and the next entry are added after Load and exist only in memory; Apply has to pass over
  // both.
  reread.SetSheetSettingInt(0, L"column width 9", 999);  // a column that no longer exists
  reread.Sheet(0)[L"column width 0"].SetStringValue(L"80");  // not an integer: skipped
  // Read before Apply, because column 0 must still have this width afterwards: its stored value
  // was just turned into a string.
  const int defaultWidth = fresh.GetColWidth(0);
  reread.Apply(fresh, 0, 1);
  EXPECT_EQ(fresh.GetColWidth(0), defaultWidth);
  EXPECT_EQ(fresh.GetColWidth(1), 123);
  EXPECT_EQ(fresh.GetColWidth(2), 140);
  for (long r = 0; r < 200; ++r) ASSERT_EQ(fresh.GetRowHeight(r), grid.GetRowHeight(r)) << r;
}

TEST(GridLayout, NoticesThatCloseAGridView) {
  int asked = 0;
  // Builds the callback that reports how many routes are left and counts each time it is asked.
  // The count n is captured by value, since it is a parameter that is gone when the callback runs.
  auto routes = [&](std::size_t n) {
    return [&asked, n] {
      ++asked;
      return n;
    };
  };
  struct Case {
    const char* what;
    // The last number is the id the notice is about. The view shows web 5, so a notice with 5
    // concerns it and one with 6 does not; 40 is a route.
    dw::HxChangeNotice notice;
    std::size_t routesLeft;
    bool closes;
  } cases[] = {
      {"its web about to go", {false, true, true, false, true, false, 5}, 3, true},
      {"another web", {false, true, true, false, true, false, 6}, 3, false},
      {"sent by the view itself", {true, true, true, false, true, false, 5}, 0, false},
      {"last route deleted", {false, true, false, true, false, true, 40}, 0, true},
      {"a route deleted, others left", {false, true, false, true, false, true, 40}, 2, false},
      {"a route changed", {false, true, false, true, false, false, 40}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dw::HxNoticeClosesGridView(c.notice, 5, routes(c.routesLeft)), c.closes) << c.what;
  EXPECT_EQ(asked, 2);  // the route list is asked only for deleted routes
}

}  // namespace grid_layout_test
