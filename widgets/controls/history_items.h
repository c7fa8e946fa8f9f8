#pragma once
// The decisions of the combo box with history, on any list of items: newest entry first, at
// most a maximum of entries, a "browse" item kept last, and the history stored in the registry
// as "history num" and "history 1", "history 2"... (newest first). No toolkit here: the combo
// box hands its items in through IComboItems; tests use a plain vector.
#include <cstdint>
#include <string>
#include <vector>

#include "base/registry/reg_types.h"

namespace dw {

// The items of a combo box and its selection (-1: none).
class IComboItems {
 public:
  virtual ~IComboItems() = default;
  virtual std::size_t Count() const = 0;
  virtual std::wstring Text(std::size_t index) const = 0;
  virtual void Insert(std::size_t index, const std::wstring& text) = 0;
  virtual void Append(const std::wstring& text) = 0;
  virtual void Delete(std::size_t index) = 0;
  virtual void Clear() = 0;
  virtual int32_t GetSelection() const = 0;
  virtual void SetSelection(int32_t index) = 0;
};

class CVectorComboItems : public IComboItems {
 public:
  std::vector<std::wstring> items;
  int32_t selection = -1;

  std::size_t Count() const override { return items.size(); }
  std::wstring Text(std::size_t index) const override { return items.at(index); }
  void Insert(std::size_t index, const std::wstring& text) override;
  void Append(const std::wstring& text) override { items.push_back(text); }
  void Delete(std::size_t index) override;
  void Clear() override {
    items.clear();
    selection = -1;
  }
  int32_t GetSelection() const override { return selection; }
  void SetSelection(int32_t index) override { selection = index; }
};

class CHistoryRules {
 public:
  static constexpr uint32_t kMaxHistory = 16;

  const std::wstring& GetBrowseLabel() const { return m_browseLabel; }
  void SetBrowseLabel(const std::wstring& label) { m_browseLabel = label; }
  bool IsUseHistory() const { return m_useHistory; }
  void SetUseHistoryFlag(bool on) { m_useHistory = on; }
  uint32_t GetMaxHistoryCount() const { return m_maxHistory; }
  // 0..16 is taken as it is (0 also turns the history off); anything else gives 16.
  void SetMaxHistoryCount(int32_t n);

  // True when the list ends with the browse item.
  bool EndsWithBrowseItem(const IComboItems& items) const;
  // The entries before the browse item.
  std::size_t HistoryCount(const IComboItems& items) const;

  // Appends the browse item unless the label is empty or the list already ends with it.
  void AddBrowseItem(IComboItems& items) const;
  // Puts the text on top (removing an equal entry, letters compared without case), drops the
  // oldest entry beyond the maximum, keeps the browse item last and selects the top.
  void AddHistory(IComboItems& items, const std::wstring& text) const;
  // Moves the selected entry to the top and selects it.
  void MoveSelectedHistoryToTop(IComboItems& items) const;
  bool IsBrowseItemSelected(const IComboItems& items) const;

  // Replaces the items by the stored history (then the browse item). False, and the items
  // untouched, when the key cannot be opened. Malformed values are skipped one by one.
  bool LoadHistoryFromRegistry(IComboItems& items, HKEY root, const std::wstring& keyPath) const;
  // Writes the entries (not the browse item) newest first; false when the key can't be made.
  bool SaveHistoryToRegistry(const IComboItems& items, HKEY root, const std::wstring& keyPath) const;

 private:
  std::wstring m_browseLabel;
  bool m_useHistory = true;
  uint32_t m_maxHistory = 8;
};

// Equal texts ignoring letter case (full Unicode case folding, whatever the process locale).
bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b);

}  // namespace dw
