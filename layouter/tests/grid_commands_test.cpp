// The grids' Edit command set without a window: the key table with its conditions, the command
// table the grid dialogs route, the popup menu built from the switches, and the texts of the
// update handlers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layouter/model/grid_commands.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;
using ly::GridAction;

// Pins the functions behind the grid's Edit commands by comparing them with literal tables. A key
// press or a command id is turned into a GridAction, so both ways in end at the same set of
// actions; the popup menu is built from four switches and compared by its ids in order. The
// remaining tests check small text and path helpers value by value. Changing a command id or a key
// binding means changing the matching row here.
constexpr ly::GridKeyModifiers kKeyPlain{};
// The three flags are Ctrl, Shift and Alt, in that order; a swapped pair would still compile.
constexpr ly::GridKeyModifiers kKeyCtrl{true, false, false};
constexpr ly::GridKeyModifiers kKeyShift{false, true, false};
constexpr ly::GridKeyModifiers kKeyAlt{false, false, true};
constexpr ly::GridKeyModifiers kKeyCtrlShift{true, true, false};
constexpr ly::GridKeyModifiers kKeyCtrlAlt{true, false, true};

TEST(GridKeys, EachKeyGivesItsActionOnlyWithItsModifiersAndCondition) {
  // A cell with a text, not read-only, rows deletable; no insert above, no add row, no line
  // moves allowed: each case changes what it needs.
  ly::GridKeyState base;
  // Delete and Ctrl+X need a text to act on, so the base cell has one; the empty variant below
  // takes it away again.
  base.cellTextEmpty = false;
  // Each variant starts from its own copy of base, so a case differs from it by exactly what its
  // lambda sets and the changes do not add up.
  auto with = [base](auto change) {
    ly::GridKeyState state = base;
    change(state);
    return state;
  };
  const ly::GridKeyState readOnly = with([](ly::GridKeyState& s) { s.cellReadOnly = true; });
  const ly::GridKeyState empty = with([](ly::GridKeyState& s) { s.cellTextEmpty = true; });
  const ly::GridKeyState noRowOps = with([](ly::GridKeyState& s) { s.rowOperations = false; });
  const ly::GridKeyState above = with([](ly::GridKeyState& s) { s.canInsertAbove = true; });
  const ly::GridKeyState adds = with([](ly::GridKeyState& s) { s.canAddRow = true; });
  // Up and down are allowed together, which serves all four moves: Ctrl+U and Ctrl+T as well as
  // Ctrl+D and Ctrl+B.
  const ly::GridKeyState moves = with([](ly::GridKeyState& s) { s.lineUpAllowed = s.lineDownAllowed = true; });
  const struct {
    int32_t key;
    ly::GridKeyModifiers mods;
    ly::GridKeyState state;
    // Modifiers must match exactly: Ctrl+C copies while Ctrl+Alt+C gives None, and an extra Shift
    // turns Ctrl+F into FindCurrentColumn instead of being ignored.
    GridAction expected;
  } cases[] = {
      {ly::GRID_KEY_ESCAPE, kKeyPlain, base, GridAction::ClearRowHighlight},
      {ly::GRID_KEY_ESCAPE, kKeyCtrl, base, GridAction::None},
      {ly::GRID_KEY_F2, kKeyPlain, base, GridAction::StartEdit},
      {ly::GRID_KEY_F2, kKeyPlain, readOnly, GridAction::None},
      {ly::GRID_KEY_F10, kKeyPlain, base, GridAction::Fix},
      {ly::GRID_KEY_F10, kKeyShift, base, GridAction::None},
      {ly::GRID_KEY_DELETE, kKeyPlain, base, GridAction::Clear},
      {ly::GRID_KEY_DELETE, kKeyPlain, empty, GridAction::None},
      {ly::GRID_KEY_DELETE, kKeyPlain, readOnly, GridAction::None},
      {ly::GRID_KEY_DELETE, kKeyShift, base, GridAction::None},
      {ly::GRID_KEY_DELETE, kKeyCtrl, base, GridAction::DeleteRow},
      {ly::GRID_KEY_DELETE, kKeyCtrl, noRowOps, GridAction::None},
      {ly::GRID_KEY_DELETE, kKeyCtrlShift, base, GridAction::None},
      {ly::GRID_KEY_INSERT, kKeyPlain, above, GridAction::InsertAbove},
      {ly::GRID_KEY_INSERT, kKeyPlain, base, GridAction::None},
      {ly::GRID_KEY_INSERT, kKeyShift, base, GridAction::Paste},
      {ly::GRID_KEY_INSERT, kKeyCtrl, base, GridAction::Copy},
      {ly::GRID_KEY_INSERT, kKeyCtrlShift, base, GridAction::None},
      {ly::GRID_KEY_SPACE, kKeyCtrl, base, GridAction::SelectRow},
      {ly::GRID_KEY_SPACE, kKeyAlt, base, GridAction::SelectColumn},
      {ly::GRID_KEY_SPACE, kKeyPlain, base, GridAction::None},
      {'A', kKeyCtrl, base, GridAction::SelectAll},
      {'A', kKeyCtrlShift, base, GridAction::None},
      {'A', kKeyPlain, base, GridAction::None},
      {'C', kKeyCtrl, base, GridAction::Copy},
      {'C', kKeyCtrlAlt, base, GridAction::None},
      {'X', kKeyCtrl, base, GridAction::Cut},
      {'X', kKeyCtrl, empty, GridAction::None},
      {'X', kKeyCtrl, readOnly, GridAction::None},
      {'V', kKeyCtrl, base, GridAction::Paste},
      {'U', kKeyCtrl, moves, GridAction::LineUp},
      {'U', kKeyCtrl, base, GridAction::None},
      {'T', kKeyCtrl, moves, GridAction::LineTop},
      {'D', kKeyCtrl, moves, GridAction::LineDown},
      {'D', kKeyCtrl, base, GridAction::None},
      {'B', kKeyCtrl, moves, GridAction::LineBottom},
      {'F', kKeyCtrl, base, GridAction::Find},
      {'F', kKeyCtrlShift, base, GridAction::FindCurrentColumn},
      {'F', kKeyCtrlAlt, base, GridAction::None},
      {'H', kKeyCtrl, base, GridAction::Replace},
      {'L', kKeyCtrl, base, GridAction::LockFrame},
      {'I', kKeyCtrl, adds, GridAction::AddRow},
      {'I', kKeyCtrl, base, GridAction::None},
      {'I', kKeyCtrlShift, adds, GridAction::None},
      {'Q', kKeyCtrl, base, GridAction::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ly::GridActionOfKey(c.key, c.mods, c.state), c.expected)
        << "key " << c.key << " ctrl " << c.mods.ctrl << " shift " << c.mods.shift << " alt " << c.mods.alt;
}

TEST(GridCommands, TheDialogsRouteEachEditCommandToOneGridAction) {
  const struct {
    uint32_t id;
    GridAction action;
  } cases[] = {
      {57635, GridAction::Cut},          {57634, GridAction::Copy},        {57637, GridAction::Paste},
      {57632, GridAction::Clear},        {57642, GridAction::SelectAll},   {32852, GridAction::SelectRow},
      {32853, GridAction::SelectColumn}, {57636, GridAction::Find},        {32859, GridAction::FindCurrentColumn},
      {57641, GridAction::Replace},      {32861, GridAction::LockFrame},   {32864, GridAction::AddRow},
      {32863, GridAction::InsertAbove},  {32862, GridAction::InsertBelow}, {32870, GridAction::DeleteRow},
      {32865, GridAction::Fix},          {32854, GridAction::CursorDown},  {32871, GridAction::Options},
      {32855, GridAction::LineUp},       {32856, GridAction::LineDown},    {32857, GridAction::LineTop},
      {32858, GridAction::LineBottom},
  };
  // The begin and end come from two separate calls, so GridDialogCommands has to hand out the same
  // container each time, not a fresh copy.
  std::set<uint32_t> listed(ly::GridDialogCommands().begin(), ly::GridDialogCommands().end());
  // 22 distinct ids and, on the next line, 22 entries in total: together they rule out a
  // duplicate, and with the lookup in the loop also an extra id that no row covers.
  EXPECT_EQ(listed.size(), std::size(cases));
  EXPECT_EQ(ly::GridDialogCommands().size(), std::size(cases));
  for (const auto& c : cases) {
    EXPECT_EQ(ly::GridActionOfCommand(c.id), c.action) << c.id;
    EXPECT_TRUE(listed.count(c.id)) << c.id;
  }
  EXPECT_EQ(ly::GridActionOfCommand(32831), GridAction::None);
  // 57633 lies between two ids that do map, 57632 and 57634, so the mapping cannot be a plain
  // range test.
  EXPECT_EQ(ly::GridActionOfCommand(57633), GridAction::None);
}

// The command ids of a menu in order, 0 for separators.
std::vector<uint32_t> GridMenuIds(const std::vector<ly::GridMenuItem>& menu) {
  std::vector<uint32_t> ids;
  for (const ly::GridMenuItem& item : menu) ids.push_back(item.id);
  return ids;
}

TEST(GridCommands, ThePopupMenuFollowsTheGridsSwitches) {
  // The leading separator belongs to the group: it is expected only together with the four moves.
  const std::vector<uint32_t> lineMoves = {0, 32855, 32856, 32857, 32858};
  const struct {
    bool lineMove, below, above, add;
    std::vector<uint32_t> tail;  // what follows the edit items
  } cases[] = {
      {true, true, false, false, {0, 32862}},
      {true, true, true, true, {0, 32862, 32864}},  // below wins over above
      {false, false, true, false, {0, 32863}},
      {false, false, true, true, {0, 32863, 32864}},
      {true, false, false, true, {0, 32864}},
      {false, false, false, false, {}},
  };
  // The menu with every switch off is the yardstick, so the edit items are pinned only by their
  // first id and the rest of the test checks what the switches append.
  const std::vector<uint32_t> plain = GridMenuIds(ly::BuildGridPopupMenu(false, false, false, false));
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.front(), 57635u);
  for (const auto& c : cases) {
    // The order is edit items, line moves, row commands. With lineMove and below set, the ids
    // after the edit items are 0, 32855, 32856, 32857, 32858, 0, 32862.
    std::vector<uint32_t> expected = plain;
    if (c.lineMove) expected.insert(expected.end(), lineMoves.begin(), lineMoves.end());
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    const std::vector<ly::GridMenuItem> menu = ly::BuildGridPopupMenu(c.lineMove, c.below, c.above, c.add);
    EXPECT_EQ(GridMenuIds(menu), expected) << c.lineMove << c.below << c.above << c.add;
    // Holds both ways: a separator carries no text, and a command must have one.
    for (const ly::GridMenuItem& item : menu) EXPECT_EQ(item.id == 0, item.text.empty()) << item.id;
  }
}

TEST(GridCommands, UpdateTextsForMenusAndButtonsAndTheLockRule) {
  // The literals below are English, and the scope lasts to the end of the test because it is a
  // named local; a temporary would be gone at once.
  dw::test::CEnglishScope english;
  // The first argument says whether the frame is locked, and the text names the opposite action;
  // the second picks the menu wording, with its & mnemonic, over the plain button wording.
  EXPECT_EQ(ly::LockFrameCommandText(true, true), L"Unlock &Window frame");
  EXPECT_EQ(ly::LockFrameCommandText(false, true), L"Lock &Window frame");
  EXPECT_EQ(ly::LockFrameCommandText(true, false), L"Unlock window frame");
  EXPECT_EQ(ly::LockFrameCommandText(false, false), L"Lock window frame");
  EXPECT_EQ(ly::ClearCommandText(true, true), L"&Delete Row(&D)\tCtrl+Del");
  EXPECT_EQ(ly::ClearCommandText(true, false), L"Delete Row");
  EXPECT_EQ(ly::ClearCommandText(false, true), L"&Delete Value(&D)\tDel");
  EXPECT_EQ(ly::ClearCommandText(false, false), L"Delete Value");
  EXPECT_FALSE(ly::CanLockFrameAt(0, 0));
  // One coordinate above zero is enough, as this call and the next show.
  EXPECT_TRUE(ly::CanLockFrameAt(1, 0));
  EXPECT_TRUE(ly::CanLockFrameAt(0, 3));
  EXPECT_EQ(ly::CellMoveModeOfDirection(true), 1);
  EXPECT_EQ(ly::CellMoveModeOfDirection(false), 0);
  EXPECT_EQ(ly::RowHeightEntryName(7), L"row height 7");
}

TEST(GridCommands, TheSymbolFileDialogStartsBesideTheFileOrInTheFormatFolder) {
  // Fallback folder for a path that names none: valve.dxf alone starts here and keeps its file
  // name.
  const std::wstring forms = L"/data/form";
  const struct {
    std::wstring path, folder, file;
  } cases[] = {
      {L"/data/symbols/valve.dxf", L"/data/symbols", L"valve.dxf"},
      {L"valve.dxf", forms, L"valve.dxf"},
      {L"", forms, L""},
      {L"C:\\sym\\pump.dxf", L"C:/sym", L"pump.dxf"},  // stored on another machine
  };
  for (const auto& c : cases) {
    // Both kinds of separator are understood and the folder comes back with forward slashes, so
    // C:\sym\pump.dxf splits into C:/sym and pump.dxf.
    const ly::SymbolFileStart start = ly::SymbolFileDialogStart(c.path, forms);
    EXPECT_EQ(start.folder, c.folder) << std::string(c.path.begin(), c.path.end());
    EXPECT_EQ(start.file, c.file);
  }
}

}  // namespace
