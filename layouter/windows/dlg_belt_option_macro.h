#pragma once
// CDlgBeltOptionMacro: the format text of the "Manhole information" and "Span information"
// bands, in a combo box with a history of four per band and language and a browse entry that
// opens CDlgMacro, the macro picker: every macro of the band's object kinds in a sortable list,
// inserted at the caret of the text. The rules are those of layouter/model/macro_picker_model.h.
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keeper/macros/macro_manager.h"
#include "layouter/model/macro_picker_model.h"
#include "layouter/windows/dlg_belt_option.h"
#include "layouter/windows/dwlayouter_dialog.h"
#include "widgets/controls/combo_history.h"

namespace dw::layouter {

class CDlgMacro : public CDwlayouterDialog {
 public:
  CDlgMacro();
  // The kinds whose macros are listed (the first is the main one).
  bool CreateMacroResolver(const std::vector<objectdata::OBJECTTYPE>& kinds);
  std::wstring m_text;

  void OnInsert();
  void OnColumnClick(int column);
  void OnOK() override;
  wxListCtrl* List() const { return m_list; }
  wxTextCtrl* Edit() const { return m_edit; }
  const CMacroPickerModel& Model() const { return m_model; }

 protected:
  bool OnInitDialog() override;

 private:
  void ShowRows();
  void SizeColumns();
  XRCMacroManager m_manager;
  CMacroPickerModel m_model;
  wxListCtrl* m_list = nullptr;
  wxTextCtrl* m_edit = nullptr;
  int m_lastWidth = -1;
};

class CDlgBeltOptionMacro : public CDlgBeltOption {
 public:
  // titleId: 2366 "Manhole information" (band kind 47) or 2367 "Span information" (48).
  CDlgBeltOptionMacro(uint32_t titleId, wxWindow* parent = nullptr);
  void ReadBelt();
  bool WriteBelt(bool checkOnly);
  void OnOK() override;
  void OnCancel() override;
  // The browse entry was picked: the picker on the format text as last read.
  void OnBrowse();
  CComboBoxWithBrowse* Combo() const { return m_combo; }
  std::wstring HistoryKey() const;
  const std::wstring& FormatText() const { return m_text; }

 protected:
  bool OnInitDialog() override;

 private:
  uint32_t m_titleId;
  std::wstring m_caption;
  std::wstring m_text;
  CComboBoxWithBrowse* m_combo = nullptr;
};

}  // namespace dw::layouter
