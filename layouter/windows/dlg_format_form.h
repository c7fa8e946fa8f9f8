#pragma once
// CDlgFormatForm: a setup dialog of the format's own values described by an option-form table
// (layouter/model/format_setup_forms.h), on the format copy m_format: the paper dialog
// ("CDlgPaper", template 901), the datum line dialog ("CDlgDl", template 992) and the elevation
// dialog ("CDlgLevelmark", template 990). It keeps the
// family's OK (read, check, write what differs, edit flag) and Cancel (compare only).
#include <cstdint>
#include <memory>
#include <string>

#include "layouter/model/format_setup_forms.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

class CDlgFormatForm : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  CDlgFormatForm(COptionForm form, uint32_t templateId, uint32_t captionId, std::wstring dialogName,
                 wxWindow* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  bool WriteAll(bool checkOnly) override;

 private:
  bool ReadAll() override { return m_controls.Read(m_ownForm); }

  COptionForm m_ownForm;
  uint32_t m_captionId;
  std::wstring m_dialogName;
};

// CDlgRTable: the route table dialog ("CDlgRTable", template 905) of the entire-drawing dialog;
// its detail button edits the route table's route-number format in a copy that OK stores.
class CDlgRTable : public CDlgFormatForm {
 public:
  explicit CDlgRTable(const CHxDrawFormdat& format, wxWindow* parent = nullptr);
  void OnFormButton(uint32_t id) override;

 protected:
  bool WriteAll(bool checkOnly) override;

 private:
  CHxDrawFormdat m_routeNumbers;  // holds the route table's route-number format being edited
  bool m_routeNumbersChanged = false;
};

// The paper dialog and the datum line dialog on a format copy.
std::unique_ptr<CDlgFormatForm> CreatePaperDialog(const CHxDrawFormdat& format, wxWindow* parent = nullptr);
std::unique_ptr<CDlgFormatForm> CreateDatumLineDialog(const CHxDrawFormdat& format, wxWindow* parent = nullptr);
std::unique_ptr<CDlgFormatForm> CreateElevationDialog(const CHxDrawFormdat& format, wxWindow* parent = nullptr);

// Makes commands 32824 (paper), 32830 (datum line) and 32828 (elevation) open their dialogs.
void RegisterFormatFormDialogs();

}  // namespace dw::layouter
