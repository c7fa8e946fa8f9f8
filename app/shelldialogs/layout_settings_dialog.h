#pragma once
// Longitudinal Layout settings (template 933): the drawing-format file of each disposal type
// in a browse edit, with "Edit..." beside each that starts the format editor on the file. The
// button is offered only while its edit names an existing regular file the person may write.
// OK takes the four texts into the option data; Cancel leaves it as it was.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/shell/model/layout_settings_data.h"

class CXREditBrowseCtrl;

class CDlgProfileLayoutOption : public CHxResizeDialog {
 public:
  enum : int {
    IDC_SANITARY = 10790, IDC_AGRICULTURAL = 10797, IDC_STORM = 10798, IDC_COMBINED = 10799,
    IDC_EDIT_SANITARY = 10667, IDC_EDIT_AGRICULTURAL = 10668, IDC_EDIT_STORM = 10669, IDC_EDIT_COMBINED = 10670,
  };
  static constexpr std::array<int, 4> kEditIds{IDC_SANITARY, IDC_AGRICULTURAL, IDC_STORM, IDC_COMBINED};
  static constexpr std::array<int, 4> kButtonIds{IDC_EDIT_SANITARY, IDC_EDIT_AGRICULTURAL, IDC_EDIT_STORM,
                                                 IDC_EDIT_COMBINED};
  // Starts a program by its argument vector; false when it could not be started.
  using Starter = std::function<bool(const std::vector<std::wstring>&)>;

  // The data to edit (its format folder is where the browse starts for an empty file), the
  // program folder the format editor lies in and the way programs are started.
  CDlgProfileLayoutOption(const dw::shell::CProfileLayoutOptionData& data, std::wstring programFolder,
                          Starter start, wxWindow* parent);

  const dw::shell::CProfileLayoutOptionData& GetData() const { return m_data; }
  CXREditBrowseCtrl* FileEdit(std::size_t type) const { return m_edits[type]; }
  // "Edit..." of one type, as its button runs it.
  void OnEditFormat(std::size_t type);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  dw::shell::CProfileLayoutOptionData m_data;
  std::wstring m_programFolder;
  Starter m_start;
  std::array<CXREditBrowseCtrl*, 4> m_edits{};
};
