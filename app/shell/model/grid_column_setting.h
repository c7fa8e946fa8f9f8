#pragma once
// The column settings of the grid views: which columns of a grid kind a person sees and in
// which order. One CGridColumnSetting per grid kind holds the full table in display order
// (each entry with its show flag) and the derived table of the visible columns. Every grid
// view takes its columns from the setting of its kind.
//
// Stored per kind under <program key>\Grid Settings\Grid View\<grid id>\Column Settings:
// "Item Num" (the column count) and one text per column named by its index, "%d,...,%d" of
// show, heading, cell type, cell style, choices, data type, decimals, read-only, column kind,
// reserved and unit (the unit last).
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/registry/reg_types.h"

namespace dw::shell {

struct _COLATTRIBUTE {
  uint8_t show = 0;
  int32_t headingId = 0;
  int32_t unitId = 0;
  int32_t cellType = 0;
  int32_t cellStyle = 0;
  int32_t choicesId = 0;
  int32_t dataType = 0;
  int32_t decimals = 0;
  uint8_t readOnly = 0;
  int32_t columnKind = 0;
  int32_t reserved = 0;

  friend bool operator==(const _COLATTRIBUTE&, const _COLATTRIBUTE&) = default;
};

// A new array with copies of every entry.
std::vector<_COLATTRIBUTE> DuplicateColAttributes(std::span<const _COLATTRIBUTE> table);

// One entry as stored, and back. Parsing: at least ten pieces fill the first ten fields (text
// that is no number gives 0; show and read-only non-zero give 1); exactly eleven give the unit
// as well, otherwise the unit is 0. False with the entry untouched for fewer than ten pieces.
std::wstring ColAttributeText(const _COLATTRIBUTE& column);
bool ParseColAttributeText(const std::wstring& text, _COLATTRIBUTE& column);

class CGridColumnSetting {
 public:
  CGridColumnSetting() = default;
  CGridColumnSetting(int32_t gridId, std::vector<_COLATTRIBUTE> columns);

  int32_t GetGridId() const { return m_gridId; }
  int32_t GetColumnCount() const { return static_cast<int32_t>(m_columns.size()); }
  int32_t GetVisibleCount() const { return static_cast<int32_t>(m_visible.size()); }
  const std::vector<_COLATTRIBUTE>& GetColumns() const { return m_columns; }
  std::vector<_COLATTRIBUTE>& GetColumns() { return m_columns; }
  const std::vector<_COLATTRIBUTE>& GetVisibleColumns() const { return m_visible; }

  // Rebuilds the visible table from a full table: copies of the shown entries in table order.
  const std::vector<_COLATTRIBUTE>& BuildVisibleColumns(std::span<const _COLATTRIBUTE> table);
  const std::vector<_COLATTRIBUTE>& BuildVisibleColumns() { return BuildVisibleColumns(m_columns); }

  // Replaces the content by the setting stored under the kind's key of the program key. A
  // missing "Item Num" gives an empty setting; an entry that is missing or has fewer than ten
  // pieces takes the entry of the same index of defaults (a cleared entry past its end).
  void LoadFromRegistry(HKEY appKey, int32_t gridId, std::span<const _COLATTRIBUTE> defaults = {});
  // Writes "Item Num" and one text per column; false when the key can't be made.
  bool SaveToRegistry(HKEY appKey) const;

 private:
  int32_t m_gridId = 0;
  std::vector<_COLATTRIBUTE> m_columns;
  std::vector<_COLATTRIBUTE> m_visible;
};

// "Grid Settings\Grid View\<id>\Column Settings".
std::wstring GridColumnKeyPath(int32_t gridId);

// The grid kinds in their fixed order: id, English name and the default table. A grid view
// that is built supplies its table with SetDefaultColumnTable; until then the kind has a plain
// table of its column count (every column shown, numbers, no heading).
struct GridKind {
  int32_t gridId;
  const wchar_t* name;
  int32_t defaultColumnCount;
};
std::span<const GridKind> GridKinds();
std::vector<_COLATTRIBUTE> DefaultColumnTable(int32_t gridId);
void SetDefaultColumnTable(int32_t gridId, std::vector<_COLATTRIBUTE> table);

using CGridColumnSettingMap = std::map<int32_t, std::unique_ptr<CGridColumnSetting>>;
// Every kind in order: from its key when the key exists, else from the default table.
void LoadGridColumnSettings(HKEY appKey, CGridColumnSettingMap& settings);
void SaveGridColumnSettings(HKEY appKey, const CGridColumnSettingMap& settings);

}  // namespace dw::shell
