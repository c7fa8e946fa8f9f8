#pragma once
// A combo box that keeps a most-recently-used history, stores it in the registry, and ends its
// list with a "browse" item that asks the parent to open a chooser (DW_EVT_COMBO_BROWSE).
// The rules live in CHistoryRules; this class applies them to the toolkit's combo box.
#include <cstdint>
#include <string>

#include <wx/combobox.h>

#include "widgets/controls/control_events.h"
#include "widgets/controls/history_items.h"

class CComboBoxWithBrowse : public wxComboBox {
 public:
  CComboBoxWithBrowse(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxCB_DROPDOWN);

  const std::wstring& GetBrowseLabel() const { return m_rules.GetBrowseLabel(); }
  void SetBrowseLabel(const std::wstring& label) { m_rules.SetBrowseLabel(label); }
  bool IsUseHistory() const { return m_rules.IsUseHistory(); }
  void SetUseHistoryFlag(bool on) { m_rules.SetUseHistoryFlag(on); }
  uint32_t GetMaxHistoryCount() const { return m_rules.GetMaxHistoryCount(); }
  void SetMaxHistoryCount(int32_t n) { m_rules.SetMaxHistoryCount(n); }

  void AddHistory(const std::wstring& text);
  // keyPath: below HKEY_CURRENT_USER.
  bool LoadHistoryFromRegistry(const std::wstring& keyPath);
  bool SaveHistoryToRegistry(const std::wstring& keyPath) const;
  void MoveSelectedHistoryToTop();
  bool IsBrowseItemSelected() const;

  // Appends the browse item (after the label is set); the toolkit's combo box is never sorted.
  void PreSubclassWindow() { AddBrowseItem(); }

 protected:
  void AddBrowseItem();
  void OnSelChange(wxCommandEvent& event);

 private:
  dw::CHistoryRules m_rules;
};
