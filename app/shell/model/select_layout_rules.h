#pragma once
// The Select Layout dialog (926) without the toolkit: the named layouts of one kind as its
// combo box and layout list show them (both sorted by their shown names), the layout chosen,
// and the edits the caller applies after OK: added, cloned, renamed and removed entries. The
// stored default layouts show as "Default Layout", the check layout as "Confirmation Layout";
// neither can be removed or renamed. Nothing here touches the store.
#include <cstdint>
#include <string>
#include <vector>

#include "app/document/select_layout_data.h"

namespace dw::shell {

class CSelectLayoutList {
 public:
  // Mode 0 flow report, 1 quantity ledger sheet, 2 longitudinal layout groups. An empty current
  // name takes the first item's.
  CSelectLayoutList(std::vector<dw::doc::CSelectLayoutData> entries, std::wstring current, int32_t mode);

  // The shown names of the list, sorted; each item's entry by its index.
  const std::vector<std::wstring>& Items() const { return m_items; }
  const dw::doc::CSelectLayoutData& EntryOf(std::size_t item) const { return m_entries[m_itemEntries[item]]; }
  static std::wstring ShownName(const std::wstring& name);
  // The item showing the name (a stored or shown name); -1 for none.
  int32_t FindItem(const std::wstring& name) const;
  const std::wstring& GetCurrentName() const { return m_current; }
  std::wstring GetTitle() const;
  // The mode's default layout: "DEFSHEET", "DEFVOLC" or "OUTPROFILE".
  std::wstring DefaultName() const;

  // The combo's choice on OK: true (the dialog closes) with the item's name as the current one;
  // without an item (-1) the current name becomes the default and the dialog stays.
  bool Choose(int32_t item);
  // A new empty layout; the item it shows as.
  int32_t Add(const std::wstring& name);
  bool CanDelete(int32_t item) const;
  // Removes the item (a stored layout stays flagged deleted); the item to select next, -1 when
  // none is left.
  int32_t Delete(int32_t item);
  // A copy of the source item under the new name, remembering the stored layout it copies; the
  // new item.
  int32_t Clone(int32_t source, const std::wstring& name);
  bool CanRename(int32_t item) const;
  // The item's new name (an unchanged name changes nothing); the item it shows as now.
  int32_t Rename(int32_t item, const std::wstring& name);
  // The shown names of every item but `except` (-1: all), for the name dialog.
  std::vector<std::wstring> NamesExcept(int32_t except) const;
  // Every entry in the dialog's order, the removed stored ones included.
  std::vector<dw::doc::CSelectLayoutData> GetLayoutDataArray() const { return m_entries; }

 private:
  void Rebuild();
  bool IsProtected(const dw::doc::CSelectLayoutData& entry) const;

  std::vector<dw::doc::CSelectLayoutData> m_entries;
  std::vector<std::wstring> m_items;
  std::vector<std::size_t> m_itemEntries;
  std::wstring m_current;
  int32_t m_mode;
};

}  // namespace dw::shell
