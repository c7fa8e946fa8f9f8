#pragma once
// The stored layout of a grid view: per sheet, a map of named settings (the column widths and
// row heights) kept in the registry under "<application key>\Grid Settings\Grid View\<id>\size",
// and the rule by which an object-change notice closes a grid view's frame. No toolkit header:
// the view classes of the program stand on it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/app/value_holder.h"

namespace dw {

class CHxGrid;

// One sheet's settings by value name.
using HxSheetSettings = std::map<std::wstring, XRCValue>;

// The registry key of a sheet's layout below HKEY_CURRENT_USER; empty when the id is 0 or the
// application has no key. The key's names read the same in both languages.
std::wstring HxGridLayoutKeyPath(const std::wstring& appKeyPath, int settingsId);

// Reads the key into the map (emptied first): REG_DWORD values as integers, REG_SZ as texts,
// "%%DBLE%%name" as a real number and "%%RECT%%name" as a rectangle of exactly four integers;
// other types and unreadable values are skipped. False, with the map as it was, when the key
// is missing or cannot be read.
bool HxLoadSheetSettings(const std::wstring& keyPath, HxSheetSettings* settings);
// Rewrites the key whole with the map's entries (integers as REG_DWORD, 64-bit integers as
// REG_QWORD, reals as "%%DBLE%%" texts with 15 decimals, rectangles as "%%RECT%%" texts). The
// values go to the store in one write. Failures are silent: the key may then have lost its old
// values.
void HxSaveSheetSettings(const std::wstring& keyPath, const HxSheetSettings& settings);

// The view's side of the layout: up to four sheets, each with its settings id and map.
class CHxGridLayout {
 public:
  static constexpr int kMaxSheets = 4;
  explicit CHxGridLayout(std::wstring appKeyPath) : m_appKeyPath(std::move(appKeyPath)) {}
  // The id under which a sheet is stored (0: not stored); every sheet uses the first unless
  // given its own.
  void SetSettingsId(int id) { m_ids.fill(id); }
  void SetSheetSettingsId(int sheet, int id);
  int GetSettingsId(int sheet) const;
  HxSheetSettings& Sheet(int sheet) { return m_sheets[Clamp(sheet)]; }
  void SetSheetSettingInt(int sheet, const std::wstring& name, int32_t value);

  bool Load(int sheet);
  void Save(int sheet);
  // The grid's column widths and row heights into the sheet's map, and back (entries that are
  // missing or not integers, and columns or rows the grid does not have, are skipped). With
  // more than one sheet the grid's tab goes to the sheet and back.
  void Store(CHxGrid& grid, int sheet, int sheets);
  void Apply(CHxGrid& grid, int sheet, int sheets) const;

 private:
  static int Clamp(int sheet) { return sheet < 0 ? 0 : sheet >= kMaxSheets ? kMaxSheets - 1 : sheet; }
  std::wstring m_appKeyPath;
  std::array<int, kMaxSheets> m_ids{};
  std::array<HxSheetSettings, kMaxSheets> m_sheets;
};

// Object-change notice bits a grid view looks at (the document's object-change code).
struct HxChangeNotice {
  bool fromThisView = false;
  bool hasObject = false;
  bool kindWeb = false;
  bool kindRoute = false;
  bool aboutToBeDeleted = false;
  bool deleted = false;
  long objectId = 0;
};
// Whether the notice closes a grid view showing the web: the web itself about to be deleted,
// or a route deleted and the web left without routes (routeCount: the web's routes now, asked
// only for a deleted route).
bool HxNoticeClosesGridView(const HxChangeNotice& notice, long viewWebId, const std::function<std::size_t()>& routeCount);

}  // namespace dw
