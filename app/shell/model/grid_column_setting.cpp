// The grid views' column settings: which columns a person sees and in which order, kept in the
// registry.
#include "app/shell/model/grid_column_setting.h"

#include <mutex>

#include "base/registry/reg_value.h"
#include "base/text/format.h"
#include "platform/registry/registry.h"

namespace dw::shell {

namespace reg = platform::registry;

namespace {

// Keeps an ordered list of column attributes for each grid kind in a fixed table and converts it
// to and from registry text. LoadGridColumnSettings walks the table and fills the map, taking a
// kind from its registry key when that opens and from DefaultColumnTable otherwise;
// SaveGridColumnSettings sends the map back through SaveToRegistry. The visible list is derived
// from the full one, so a change made through GetColumns stays out of it until BuildVisibleColumns
// runs. Tables handed to SetDefaultColumnTable take precedence over the generated plain ones and
// are shared by the whole process under one mutex.
constexpr GridKind kKinds[] = {
    {2600, L"Area View(Route unit)", 5},
    {2601, L"Area View(Span unit)", 6},
    {2602, L"Area View(Agricultural)", 7},
    {2603, L"Ground Level Change Point View", 11},
    {2604, L"Underground Facility View", 20},
    {2605, L"House Connection View", 16},
    {2606, L"Manhole View", 13},
    {2607, L"Outflow View(Fixed outflow)", 8},
    {2608, L"Longitudinal Design View", 29},
    {2609, L"Coefficient Set View", 10},
    {2610, L"Route View", 12},
    {2611, L"Route View(Area Distribution Span Unit)", 11},
    {2612, L"Span View(Route unit)", 15},
    {2613, L"Span View(Span unit)", 16},
    {2614, L"Span View(Agricultural)", 17},
    {2615, L"Inflow View(Out-of-area inflow)", 12},
    {3244, L"Inflow View(Out-of-area Inflow / Agricultural)", 12},
    {2616, L"Inflow View(Fixed quantity inflow)", 8},
    {2617, L"Inflow View(Mountain inflow)", 9},
    {3237, L"Outflow View(Regional outflow)", 9},
    {3243, L"Outflow View(Regional outflow / Agricultural)", 9},
    {3316, L"Pipe Section DB View(Pipe)", 23},
    {3317, L"Pipe Section DB View(Culvert)", 32},
    {3318, L"Pipe Section DB View(Open Channel)", 29},
    {3319, L"Pipe Section DB View(U-shaped Gutter)", 27},
    {3320, L"Pipe Section DB View(Egg-shaped Pipe)", 23},
};

// Held for the whole access by both functions that use the supplied tables; the lookup copies its
// table out before the lock is released.
std::mutex gTablesMutex;
// A function-local static, so the map exists on first use even if that comes from another file's
// static initialisation.
std::map<int32_t, std::vector<_COLATTRIBUTE>>& SuppliedTables() {
  static std::map<int32_t, std::vector<_COLATTRIBUTE>> tables;
  return tables;
}

// Only a piece from which nothing was converted is treated as no number; text left over after the
// digits is not checked.
int32_t PieceNumber(const std::wstring& piece) {
  wchar_t* end = nullptr;
  const long long v = WcstollC(piece.c_str(), &end, 10);
  return end == piece.c_str() ? 0 : static_cast<int32_t>(v);
}

}  // namespace

std::vector<_COLATTRIBUTE> DuplicateColAttributes(std::span<const _COLATTRIBUTE> table) {
  return std::vector<_COLATTRIBUTE>(table.begin(), table.end());
}

// The unit goes last here although it stands third in the struct. ParseColAttributeText reads by
// position, so both must change together. The plain default column gives "1,0,0,4,0,2,0,0,0,0,0".
std::wstring ColAttributeText(const _COLATTRIBUTE& c) {
  return FormatW(L"%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c.show, c.headingId, c.cellType, c.cellStyle, c.choicesId,
                 c.dataType, c.decimals, c.readOnly, c.columnKind, c.reserved, c.unitId);
}

bool ParseColAttributeText(const std::wstring& text, _COLATTRIBUTE& column) {
  std::vector<std::wstring> pieces;
  size_t start = 0;
  // Empty pieces are kept so that later fields stay in position: "1,,3" gives three pieces, and an
  // empty text gives one.
  for (;;) {
    const size_t comma = text.find(L',', start);
    pieces.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  if (pieces.size() < 10) return false;
  _COLATTRIBUTE c;
  c.show = PieceNumber(pieces[0]) != 0 ? 1 : 0;
  c.headingId = PieceNumber(pieces[1]);
  c.cellType = PieceNumber(pieces[2]);
  c.cellStyle = PieceNumber(pieces[3]);
  c.choicesId = PieceNumber(pieces[4]);
  c.dataType = PieceNumber(pieces[5]);
  c.decimals = PieceNumber(pieces[6]);
  c.readOnly = PieceNumber(pieces[7]) != 0 ? 1 : 0;
  c.columnKind = PieceNumber(pieces[8]);
  c.reserved = PieceNumber(pieces[9]);
  c.unitId = pieces.size() == 11 ? PieceNumber(pieces[10]) : 0;
  column = c;
  return true;
}

CGridColumnSetting::CGridColumnSetting(int32_t gridId, std::vector<_COLATTRIBUTE> columns)
    : m_gridId(gridId), m_columns(std::move(columns)) {
  BuildVisibleColumns();
}

// Collects into a local list before replacing m_visible, so a table that views m_visible itself is
// still read correctly. m_columns is not touched.
const std::vector<_COLATTRIBUTE>& CGridColumnSetting::BuildVisibleColumns(std::span<const _COLATTRIBUTE> table) {
  std::vector<_COLATTRIBUTE> visible;
  for (const _COLATTRIBUTE& c : table) {
    if (c.show) visible.push_back(c);
  }
  m_visible = std::move(visible);
  return m_visible;
}

std::wstring GridColumnKeyPath(int32_t gridId) {
  return FormatW(L"%ls\\%ls\\%d\\%ls", L"Grid Settings", L"Grid View", gridId, L"Column Settings");
}

void CGridColumnSetting::LoadFromRegistry(HKEY appKey, int32_t gridId, std::span<const _COLATTRIBUTE> defaults) {
  m_columns.clear();
  m_visible.clear();
  m_gridId = gridId;
  HKEY key = nullptr;
  // Both lists are already empty here, and defaults are not used for a key that doesn't open;
  // LoadGridColumnSettings therefore probes the key first.
  if (reg::OpenKey(appKey, GridColumnKeyPath(gridId), reg::kRead, key) != reg::Status::Ok) return;
  int32_t count = 0;
  // The stored count alone sets the length; defaults fill gaps but add no columns. With a count of
  // 3 and entry 1 unreadable, entries 0 and 2 come from the registry and entry 1 from defaults[1].
  if (zun_get_reg_int2(key, L"Item Num", count) && count > 0) {
    m_columns.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      std::wstring text;
      _COLATTRIBUTE& c = m_columns[static_cast<size_t>(i)];
      if (!zun_get_reg_string2(key, FormatW(L"%d", i).c_str(), text) || !ParseColAttributeText(text, c)) {
        // An entry that can't be read takes the kind's own, rather than an empty column.
        c = static_cast<size_t>(i) < defaults.size() ? defaults[static_cast<size_t>(i)] : _COLATTRIBUTE{};
      }
    }
  }
  reg::CloseKey(key);
  BuildVisibleColumns();
}

// Entries stored earlier with an index past the present count are not removed; the loader stops at
// "Item Num" and so doesn't read them.
bool CGridColumnSetting::SaveToRegistry(HKEY appKey) const {
  HKEY key = nullptr;
  if (reg::CreateKey(appKey, GridColumnKeyPath(m_gridId), reg::kAllAccess, key) != reg::Status::Ok) return false;
  zun_write_reg_int(key, L"Item Num", GetColumnCount());
  for (int32_t i = 0; i < GetColumnCount(); ++i) {
    zun_write_reg_string(key, FormatW(L"%d", i).c_str(), ColAttributeText(m_columns[static_cast<size_t>(i)]).c_str());
  }
  reg::CloseKey(key);
  return true;
}

std::span<const GridKind> GridKinds() { return kKinds; }

std::vector<_COLATTRIBUTE> DefaultColumnTable(int32_t gridId) {
  {
    // The braces end the lock before the plain table is built, which reads only constant data.
    std::lock_guard lock(gTablesMutex);
    if (auto it = SuppliedTables().find(gridId); it != SuppliedTables().end()) return it->second;
  }
  // An id found neither among the supplied tables nor here gives an empty table. Kind 2600 gives
  // five identical plain columns.
  for (const GridKind& k : kKinds) {
    if (k.gridId != gridId) continue;
    _COLATTRIBUTE plain;
    plain.show = 1;
    plain.cellStyle = 4;
    plain.dataType = 2;
    return std::vector<_COLATTRIBUTE>(static_cast<size_t>(k.defaultColumnCount), plain);
  }
  return {};
}

// Replaces an earlier table of the same id. Settings already loaded keep their columns; the new
// table counts from the next DefaultColumnTable call.
void SetDefaultColumnTable(int32_t gridId, std::vector<_COLATTRIBUTE> table) {
  std::lock_guard lock(gTablesMutex);
  SuppliedTables()[gridId] = std::move(table);
}

void LoadGridColumnSettings(HKEY appKey, CGridColumnSettingMap& settings) {
  settings.clear();
  for (const GridKind& k : kKinds) {
    const std::vector<_COLATTRIBUTE> defaults = DefaultColumnTable(k.gridId);
    HKEY probe = nullptr;
    auto setting = std::make_unique<CGridColumnSetting>();
    // A null program key goes straight to the defaults. A key that opens but has no "Item Num"
    // gives an empty setting, not the default table.
    if (appKey && reg::OpenKey(appKey, GridColumnKeyPath(k.gridId), reg::kRead, probe) == reg::Status::Ok) {
      reg::CloseKey(probe);
      setting->LoadFromRegistry(appKey, k.gridId, defaults);
    } else {
      setting = std::make_unique<CGridColumnSetting>(k.gridId, DuplicateColAttributes(defaults));
    }
    // The map sorts by id, so walking it differs from the kinds' own order, where 3244 stands
    // before 2616.
    settings[k.gridId] = std::move(setting);
  }
}

void SaveGridColumnSettings(HKEY appKey, const CGridColumnSettingMap& settings) {
  for (const auto& [id, setting] : settings) {
    if (setting) setting->SaveToRegistry(appKey);
  }
}

}  // namespace dw::shell
