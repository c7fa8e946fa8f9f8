#include "widgets/controls/combo_history.h"

#include "widgets/app/wx_text.h"

namespace {

// The combo box's items seen through the rules' interface.
class ComboItems : public dw::IComboItems {
 public:
  explicit ComboItems(wxComboBox& combo) : m_combo(combo) {}
  std::size_t Count() const override { return m_combo.GetCount(); }
  std::wstring Text(std::size_t i) const override { return dw::FromWx(m_combo.GetString(static_cast<unsigned>(i))); }
  void Insert(std::size_t i, const std::wstring& text) override {
    m_combo.Insert(dw::ToWx(text), static_cast<unsigned>(i));
  }
  void Append(const std::wstring& text) override { m_combo.Append(dw::ToWx(text)); }
  void Delete(std::size_t i) override { m_combo.Delete(static_cast<unsigned>(i)); }
  void Clear() override { m_combo.Clear(); }
  int32_t GetSelection() const override { return m_combo.GetSelection(); }
  void SetSelection(int32_t i) override { m_combo.SetSelection(i); }

 private:
  wxComboBox& m_combo;
};

}  // namespace

CComboBoxWithBrowse::CComboBoxWithBrowse(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, style & ~wxCB_SORT) {
  Bind(wxEVT_COMBOBOX, &CComboBoxWithBrowse::OnSelChange, this);
}

void CComboBoxWithBrowse::AddBrowseItem() {
  ComboItems items(*this);
  m_rules.AddBrowseItem(items);
}

void CComboBoxWithBrowse::AddHistory(const std::wstring& text) {
  ComboItems items(*this);
  m_rules.AddHistory(items, text);
}

bool CComboBoxWithBrowse::LoadHistoryFromRegistry(const std::wstring& keyPath) {
  ComboItems items(*this);
  return m_rules.LoadHistoryFromRegistry(items, HKEY_CURRENT_USER, keyPath);
}

bool CComboBoxWithBrowse::SaveHistoryToRegistry(const std::wstring& keyPath) const {
  ComboItems items(const_cast<CComboBoxWithBrowse&>(*this));
  return m_rules.SaveHistoryToRegistry(items, HKEY_CURRENT_USER, keyPath);
}

void CComboBoxWithBrowse::MoveSelectedHistoryToTop() {
  ComboItems items(*this);
  m_rules.MoveSelectedHistoryToTop(items);
}

bool CComboBoxWithBrowse::IsBrowseItemSelected() const {
  ComboItems items(const_cast<CComboBoxWithBrowse&>(*this));
  return m_rules.IsBrowseItemSelected(items);
}

void CComboBoxWithBrowse::OnSelChange(wxCommandEvent& event) {
  event.Skip();
  if (IsBrowseItemSelected()) {
    SetSelection(wxNOT_FOUND);
    ChangeValue(wxEmptyString);
    if (wxWindow* parent = GetParent()) {
      wxCommandEvent browse(DW_EVT_COMBO_BROWSE, GetId());
      browse.SetEventObject(this);
      wxPostEvent(parent, browse);
    }
    return;
  }
  if (IsUseHistory()) MoveSelectedHistoryToTop();
}
