#pragma once
// The grid view display item settings without the toolkit: per grid kind, the columns a view
// shows ("Currently displayed", in display order) and the ones it may show ("Displayable",
// sorted by heading), moved between and within the two lists on deep copies of the program's
// column settings, applied to a copy when another view is chosen or the dialog ends, and copied
// back into the program's settings by the caller after OK or "Update without saving".
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shell/model/grid_column_setting.h"

namespace dw::shell {

inline constexpr int32_t kRouteViewGridId = 2610;
inline constexpr int32_t kRouteAreaViewGridId = 2611;
inline constexpr int32_t kRouteNumberHeading = 2005;
inline constexpr int32_t kConnectingRouteHeading = 2006;
inline constexpr int32_t kSpanXHeading = 2511;
inline constexpr int32_t kSpanYHeading = 2512;
inline constexpr int32_t IDC_UPDATE_WITHOUT_SAVING = 10292;

// The texts the dialog shows for grid kinds (their names) and column headings come from the
// grid views' string table, which installs its lookup here (an empty text: none). Without one,
// a kind shows its English name and a heading "#" and its id: string ids of different tables
// overlap, so no other table is searched.
using GridItemTextSource = std::function<std::wstring(int32_t)>;
void SetGridItemTextSource(GridItemTextSource source);
std::wstring GridItemText(int32_t id);

class CGridDisplayItems {
 public:
  // The text of a string id (grid names and column headings).
  using TextOf = std::function<std::wstring(int32_t)>;
  struct Item {
    int32_t column;  // index in the shown view's full table
    std::wstring text;
  };

  // Deep copies of every kind of the program's map; the views are ordered by name as the
  // dialog's sorted list shows them. inputCoord: the span coordinate columns are offered.
  CGridDisplayItems(const CGridColumnSettingMap& settings, bool inputCoord, TextOf textOf);

  int32_t GetViewCount() const { return static_cast<int32_t>(m_views.size()); }
  int32_t GetGridId(int32_t index) const { return m_views.at(index).gridId; }
  const std::wstring& GetViewName(int32_t index) const { return m_views.at(index).name; }
  int32_t GetViewIndex() const { return m_viewIndex; }
  // The index of a grid kind's view; -1 when there is none.
  int32_t IndexOfGrid(int32_t gridId) const;

  // The dialog opens on a view (no message, even for the route views).
  void Open(int32_t viewIndex);
  // "View to set:" changed: applies the shown view's edits, shows the new one and, the first
  // time a route view is chosen in this dialog, says that its route columns stay.
  void SelectView(int32_t viewIndex);

  const std::vector<Item>& Displayed() const { return m_displayed; }
  const std::vector<Item>& Displayable() const { return m_displayable; }
  int32_t DisplayedSelection() const { return m_displayedSel; }
  int32_t DisplayableSelection() const { return m_displayableSel; }
  void SelectDisplayed(int32_t index) { m_displayedSel = index; }
  void SelectDisplayable(int32_t index) { m_displayableSel = index; }

  bool CanAdd() const { return !m_displayable.empty(); }
  bool CanDelete() const;
  bool CanUp() const { return m_displayedSel >= 1; }
  bool CanDown() const { return m_displayedSel >= 0 && m_displayedSel < static_cast<int32_t>(m_displayed.size()) - 1; }
  // Each does nothing without a selection or when its button is disabled.
  void Add();
  void Delete();
  void Up();
  void Down();
  // The shown view's full table becomes a copy of its kind's default table.
  void Reset();
  bool IsModified() const { return m_modified; }

  // OK or "Update without saving": applies the shown view's edits and, when there were any,
  // says that they take effect when the view is next opened.
  void Finish();

  // The copy of a grid kind (null when the kind is not in the map).
  const CGridColumnSetting* GetCopy(int32_t gridId) const;
  // Every copy's full table over the program's object of the same kind (its visible table is
  // left for the view to rebuild). Kinds missing on either side are left alone.
  void CopyTablesBack(CGridColumnSettingMap& settings) const;

 private:
  struct View {
    int32_t gridId;
    std::wstring name;
  };
  CGridColumnSetting& Shown();
  bool Offered(const _COLATTRIBUTE& column) const;
  void ShowColumns();
  void InsertDisplayable(Item item);
  void SelectFirst();
  void ApplyView();

  std::map<int32_t, CGridColumnSetting> m_copies;
  std::vector<View> m_views;
  std::map<int32_t, bool> m_messagePending;
  std::vector<Item> m_displayed;
  std::vector<Item> m_displayable;
  int32_t m_displayedSel = -1;
  int32_t m_displayableSel = -1;
  int32_t m_viewIndex = 0;
  bool m_modified = false;
  bool m_inputCoord;
  TextOf m_textOf;
};

}  // namespace dw::shell
