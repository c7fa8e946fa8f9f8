// The combo box with history: its rules on a plain list, and its registry form.
#include "widgets/controls/history_items.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/registry/registry.h"
#include "widgets/controls/browse_plan.h"

#include <wx/filedlg.h>

namespace {

using dw::CHistoryRules;
using dw::CVectorComboItems;
using Items = std::vector<std::wstring>;
namespace reg = dw::platform::registry;

// This label stands after the history entries and does not count against the maximum: with a
// maximum of 8 a full list holds nine items.
const std::wstring kBrowse = L"参照...";

CHistoryRules Rules(int32_t max) {
  CHistoryRules r;
  r.SetBrowseLabel(kBrowse);
  r.SetMaxHistoryCount(max);
  return r;
}

CVectorComboItems With(Items items) {
  CVectorComboItems v;
  v.items = std::move(items);
  return v;
}

// The process id keeps test programs that run side by side apart, and the counter gives each call
// a new key, so no case reads what another one stored. The second call in process 4242 ends in
// "4242_2".
std::wstring UniqueKey() {
  static int n = 0;
  return L"Software\\DrainWright\\HistoryTest\\" + std::to_wstring(::getpid()) + L"_" + std::to_wstring(++n);
}

TEST(WidgetsHistory, AddingKeepsTheNewestFirstAndTheBrowseItemLast) {
  struct Case {
    const char* name;
    int32_t max;
    Items before;
    std::wstring added;
    Items after;
  };
  // Each row lists the items before and after one AddHistory call. In the fifth-of-four row the
  // four entries before the label are full, so "5" goes in front and "1" drops out while the label
  // keeps its place. In the last row the added text equals the label, yet the trailing item must
  // not be taken for an older duplicate and removed.
  const Case cases[] = {
      {"ninth drops the oldest", 8, {L"8", L"7", L"6", L"5", L"4", L"3", L"2", L"1", kBrowse}, L"9",
       {L"9", L"8", L"7", L"6", L"5", L"4", L"3", L"2", kBrowse}},
      {"fourth of four fits", 4, {L"3", L"2", L"1", kBrowse}, L"4", {L"4", L"3", L"2", L"1", kBrowse}},
      {"fifth of four drops one", 4, {L"4", L"3", L"2", L"1", kBrowse}, L"5", {L"5", L"4", L"3", L"2", kBrowse}},
      {"a known entry moves up, case ignored", 4, {L"a.hxd", L"B.hxd", L"c.hxd", kBrowse}, L"b.HXD",
       {L"b.HXD", L"a.hxd", L"c.hxd", kBrowse}},
      {"full-width letters fold too", 4, {L"ＡＢ", kBrowse}, L"ａｂ", {L"ａｂ", kBrowse}},
      {"empty text ignored", 4, {L"x", kBrowse}, L"", {L"x", kBrowse}},
      {"no browse item", 2, {L"2", L"1"}, L"3", {L"3", L"2"}},
      {"the browse label itself does not remove the browse item", 4, {L"x", kBrowse}, kBrowse,
       {kBrowse, L"x", kBrowse}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CHistoryRules r = Rules(c.max);
    // Rules() has set a label, so this row has to clear it again. The last item then counts as
    // ordinary history: with a maximum of 2, adding "3" to "2", "1" drops "1".
    if (std::string(c.name) == "no browse item") r.SetBrowseLabel(L"");
    CVectorComboItems v = With(c.before);
    r.AddHistory(v, c.added);
    EXPECT_EQ(c.after, v.items);
    // An added entry lands at index 0 and is selected there. Ignored empty text adds nothing, so
    // the row makes no claim about the selection.
    if (!c.added.empty()) {
      EXPECT_EQ(0, v.selection);
    }
  }
}

TEST(WidgetsHistory, MaximumCountAndBrowseItem) {
  CHistoryRules r;
  // A count above the range and a negative one both end as 16.
  r.SetMaxHistoryCount(20);
  EXPECT_EQ(16u, r.GetMaxHistoryCount());
  r.SetMaxHistoryCount(-1);
  EXPECT_EQ(16u, r.GetMaxHistoryCount());
  EXPECT_TRUE(r.IsUseHistory());
  // Zero is a count of its own, not an out-of-range value: it stays 0 and turns the history off.
  r.SetMaxHistoryCount(0);
  EXPECT_EQ(0u, r.GetMaxHistoryCount());
  EXPECT_FALSE(r.IsUseHistory());

  CHistoryRules b = Rules(8);
  CVectorComboItems v;
  b.AddBrowseItem(v);
  b.AddBrowseItem(v);  // not twice
  EXPECT_EQ(Items{kBrowse}, v.items);
  // With no history entries the browse item is itself at index 0, so it has to be recognized by
  // more than a position behind other entries.
  v.selection = 0;
  EXPECT_TRUE(b.IsBrowseItemSelected(v));

  CVectorComboItems m = With({L"a", L"b", L"c", kBrowse});
  // Index 2 is "c". It moves to the front, "a" and "b" each slide down one place, and the
  // selection follows the entry to index 0.
  m.selection = 2;
  b.MoveSelectedHistoryToTop(m);
  EXPECT_EQ((Items{L"c", L"a", L"b", kBrowse}), m.items);
  EXPECT_EQ(0, m.selection);
}

TEST(WidgetsHistory, SaveCountsEveryEntryAndLoadRestoresThem) {
  struct Case {
    const char* name;
    bool browseLabel;
    bool useHistory;
    Items items;
    Items loaded;
  };
  // The history flag must not cost the oldest entry when there is no browse item at the end.
  const Case cases[] = {
      {"browse item, history on", true, true, {L"b", L"a", kBrowse}, {L"b", L"a", kBrowse}},
      {"no browse item, history on", false, true, {L"c", L"b", L"a"}, {L"c", L"b", L"a"}},
      {"browse item, history off", true, false, {L"b", L"a", kBrowse}, {L"b", L"a", kBrowse}},
      {"no browse item, history off", false, false, {L"z"}, {L"z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CHistoryRules r;
    if (c.browseLabel) r.SetBrowseLabel(kBrowse);
    r.SetUseHistoryFlag(c.useHistory);
    const std::wstring key = UniqueKey();
    ASSERT_TRUE(r.SaveHistoryToRegistry(With(c.items), HKEY_CURRENT_USER, key));
    // The list starts with a stale entry, so a load that appended instead of replacing would show
    // "old" in the result.
    CVectorComboItems back = With({L"old"});
    ASSERT_TRUE(r.LoadHistoryFromRegistry(back, HKEY_CURRENT_USER, key));
    EXPECT_EQ(c.loaded, back.items);
  }
}

TEST(WidgetsHistory, LoadSkipsMalformedValuesAndKeepsTheRest) {
  const std::wstring path = UniqueKey();
  reg::Key key = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(reg::CurrentUser(), path, reg::kAllAccess, key));
  // The stored count is far beyond the entries present, and negative if read as a signed number
  // (-16). The load must neither trust it nor give up, since entries 1 to 7 are still expected to
  // be looked at.
  reg::SetValue(key, L"history num", reg::kTypeDword, reg::DwordBytes(0xFFFFFFF0u));  // damaged count
  reg::SetValue(key, L"history 1", reg::kTypeString, reg::StringBytes(L"good 1"));
  // Three bytes cannot be a whole number of two-byte characters.
  const std::vector<uint8_t> odd{'a', 0, 'b'};
  reg::SetValue(key, L"history 2", reg::kTypeString, odd);
  // Two whole characters, but no terminating zero after them; this value is skipped too.
  const std::vector<uint8_t> unterminated{'a', 0, 'b', 0};
  reg::SetValue(key, L"history 3", reg::kTypeString, unterminated);
  // The name fits but the type is a number, so it must not be read as text.
  reg::SetValue(key, L"history 4", reg::kTypeDword, reg::DwordBytes(5));
  // 300 characters and the terminator, at two bytes each, make the 602 bytes; the entry is skipped
  // for its length although it is well formed.
  reg::SetValue(key, L"history 5", reg::kTypeString, reg::StringBytes(std::wstring(300, L'x')));  // 602 bytes
  reg::SetValue(key, L"history 6", reg::kTypeString, reg::StringBytes(L""));
  // The expandable string type is accepted like the plain one, and text outside ASCII survives.
  reg::SetValue(key, L"history 7", reg::kTypeExpandString, reg::StringBytes(L"下水道 7"));
  reg::CloseKey(key);

  CHistoryRules r = Rules(8);
  CVectorComboItems v;
  ASSERT_TRUE(r.LoadHistoryFromRegistry(v, HKEY_CURRENT_USER, path));
  // The skipped values leave no blanks: entries 1 and 7 become neighbours in stored order. The
  // browse item was not among the stored values, so the load itself puts it at the end.
  EXPECT_EQ((Items{L"good 1", L"下水道 7", kBrowse}), v.items);

  // A key that was never written makes the load fail, and a failed load must leave the caller's
  // list as it was.
  CVectorComboItems untouched = With({L"keep"});
  EXPECT_FALSE(r.LoadHistoryFromRegistry(untouched, HKEY_CURRENT_USER, UniqueKey()));
  EXPECT_EQ(Items{L"keep"}, untouched.items);
}

TEST(WidgetsBrowsePlan, FileBrowseDecisions) {
  struct Case {
    const wchar_t* text;
    const wchar_t* initial;
    bool check;
  };
  const Case cases[] = {
      {L"", L"", false},
      {L"  C:\\data\\net.hxp  ", L"C:\\data\\net.hxp", false},
      {L"/home/eng/projects/", L"", false},
      {L"C:\\data\\  ", L"", false},
      {L"*.hxp", L"*.hxp", true},
      {L"a<b", L"a<b", true},
  };
  for (const Case& c : cases) {
    const dw::FileBrowsePlan p = dw::PlanFileBrowse(c.text);
    EXPECT_EQ(c.initial, p.initialFileName) << c.text;
    EXPECT_EQ(c.check, p.needsIllegalNameCheck) << c.text;
  }
  // No value means the field's text need not change, whether the dialog was cancelled or gave back
  // the same path.
  EXPECT_EQ(std::nullopt, dw::PathAfterBrowse(L"a", std::nullopt));  // cancelled
  EXPECT_EQ(std::nullopt, dw::PathAfterBrowse(L"a", std::wstring(L"a")));
  EXPECT_EQ(std::wstring(L"A"), dw::PathAfterBrowse(L"a", std::wstring(L"A")));  // case counts
  // The doubled bar that ends the stored filter is cut off, while the bar between description and
  // pattern stays.
  EXPECT_EQ(L"Text (*.txt)|*.txt", dw::ToolkitFilter(L"Text (*.txt)|*.txt||"));
}

// The stored option flags of a browse (must exist 0x1000, overwrite prompt 0x2, several files
// 0x200, with sizing and no read-only box beside them) give an open dialog that takes existing
// files only and a save dialog that takes a new name.
TEST(WidgetsBrowsePlan, FileDialogStyleFromStoredFlags) {
  constexpr uint32_t kOutputListFlags = 0x00800000 | 0x00001000 | 0x00000800 | 0x00000004 | 0x00000002;
  struct Case {
    uint32_t flags;
    bool open;
    long style;
  };
  // One set of flags serves both directions, so each flag counts just where it has a meaning: the
  // overwrite prompt on saving, must-exist and several files on opening. Thus 0x1000 | 0x200 adds
  // two styles to an open dialog and leaves a save dialog with plain wxFD_SAVE.
  const Case cases[] = {
      {kOutputListFlags, false, wxFD_SAVE | wxFD_OVERWRITE_PROMPT},
      {kOutputListFlags, true, wxFD_OPEN | wxFD_FILE_MUST_EXIST},
      {0x1000 | 0x200, true, wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE},
      {0x1000 | 0x200, false, wxFD_SAVE},
      {0, false, wxFD_SAVE},
      {0, true, wxFD_OPEN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.style, dw::FileDialogStyle(c.flags, c.open)) << std::hex << c.flags << (c.open ? " open" : " save");
  }
}

}  // namespace
