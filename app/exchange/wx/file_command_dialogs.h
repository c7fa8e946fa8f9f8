#pragma once
// The two small dialogs of file commands: the conversion-set dialog "Conversion file" (809) of
// Import/Export Conversion File, over the set list of app/exchange/model/conversion_sets.h, and
// "Output data list" (810) of the document's Output Data List, over the document's choice of
// kinds and its file-name rule (CheckDataListOptions). Neither reads or writes project data.
#include <array>
#include <cstdint>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/document/exchange_ports.h"
#include "app/exchange/model/conversion_sets.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class CXREditBrowseCtrl;

namespace dw::exchange {

class CDlgCsvSet : public CHxResizeDialog {
 public:
  enum : int { IDD = 809, IDC_FORMAT = 10291, IDC_ORDER_FIRST = 10146 };  // the orders 10146-10149
  // The sets of the system setting file at that path.
  explicit CDlgCsvSet(const std::wstring& settingFile, wxWindow* parent = nullptr);
  int32_t m_nSetNumber = 0;     // from 1; 0 when no set of the chosen name was found
  int32_t m_nRecordOrder = -1;  // 0 input ascending, 1 descending, 2 route length, 3 route number
  void OnOK() override;
  wxChoice* FormatList() const { return m_format; }
  wxRadioButton* Order(int index) const { return m_orders[static_cast<std::size_t>(index)]; }

 protected:
  bool OnInitDialog() override;

 private:
  std::wstring m_file;
  CConversionSetList m_sets;
  wxChoice* m_format = nullptr;
  std::array<wxRadioButton*, 4> m_orders{};
};

class CDlgLogout : public CHxResizeDialog {
 public:
  enum : int { IDD = 810, IDC_FILE = 10790 };
  // The 24 boxes in the order of the options' items, then "Output route unit" and "Output field
  // name" (CDataListOptions::ItemCount and the one after it).
  static const std::array<int, 24> kCheckIds;
  explicit CDlgLogout(doc::CDataListOptions& options, wxWindow* parent = nullptr);
  void OnOK() override;
  wxCheckBox* Check(int id) const;
  CXREditBrowseCtrl* FileControl() const { return m_file; }

 protected:
  bool OnInitDialog() override;

 private:
  doc::CDataListOptions& m_options;
  std::array<wxCheckBox*, 24> m_checks{};
  CXREditBrowseCtrl* m_file = nullptr;
};

}  // namespace dw::exchange
