// The format's own setup dialogs built from their option-form tables: paper, datum line, elevation,
// route table.
#include "layouter/windows/dlg_format_form.h"

#include <memory>
#include <utility>

#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/dlg_belt_option_bdrnmr.h"

namespace dw::layouter {

// One dialog class serves several setup dialogs of the format: the option form, template, caption
// and name are passed in, and the shared base builds the controls. The format has to be in
// m_format before the dialog is shown, because OnInitDialog reads the values from there. WriteAll
// then writes the form back or only compares. CDlgRTable adds a detail dialog for route numbers,
// whose result it holds until OK, and the functions at the end create the dialogs and register
// them for their commands.
CDlgFormatForm::CDlgFormatForm(COptionForm form, uint32_t templateId, uint32_t captionId, std::wstring dialogName,
                               wxWindow* parent)
    : TBeltOptionFormDialog<CDlgBeltOption>(templateId, parent),
      m_ownForm(std::move(form)),
      m_captionId(captionId),
      m_dialogName(std::move(dialogName)) {
  m_target = TARGET_FORMAT;
  SetTitle(wxString(LoadLayouterString(captionId)));
  LayOutFormDialog(this, m_ownForm, [this](COptionForm& f, wxSizer* body) { BuildForm(f, body); });
}

bool CDlgFormatForm::OnInitDialog() {
  SetDialogName(m_dialogName);
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  SetTitle(wxString(LoadLayouterString(m_captionId)));
  CFormatOptionRecord record(m_format);
  m_ownForm.Read(record);
  m_controls.Show(m_ownForm);
  m_controls.ApplyRules(m_ownForm);
  // The rules can show or hide controls, so the dialog is fitted a second time after them and
  // before its height is locked.
  Fit();
  LockDialogHeight();
  m_edited = false;
  return result;
}

// Answers whether a value differs. Only the real write touches m_format; the check is given a copy
// of the format, so Cancel cannot alter it.
bool CDlgFormatForm::WriteAll(bool checkOnly) {
  if (!checkOnly) {
    CFormatOptionRecord record(m_format);
    return m_ownForm.Write(record, false);
  }
  CHxDrawFormdat copy(m_format);
  CFormatOptionRecord record(copy);
  return m_ownForm.Write(record, true);
}

// m_routeNumbers is a second copy of the format, used only for its route number data. Accepted
// detail changes wait there, so cancelling this dialog leaves m_format without them.
CDlgRTable::CDlgRTable(const CHxDrawFormdat& format, wxWindow* parent)
    : CDlgFormatForm(RouteTableForm(), 905, IDS_RTABLE_CAPTION, L"CDlgRTable", parent), m_routeNumbers(format) {
  m_format = format;
}

void CDlgRTable::OnFormButton(uint32_t id) {
  if (id != IDC_RTABLE_DETAIL) return;
  auto* detail = new CDlgBeltOptionBdrnmr(0, true, this);
  detail->m_target = TARGET_FORMAT;
  detail->m_format = m_format;
  // The pending data replaces that of m_format, so opening the detail a second time shows what was
  // accepted the first time.
  detail->m_format.SetRTableRoutenumFormatData(m_routeNumbers.GetRTableRoutenumFormatData());
  RoutenumFormatData data;
  // The data is taken over only after an OK with a real change and a successful read; otherwise
  // the pending copy stays as it was.
  if (detail->ShowModal() == wxID_OK && detail->IsEdited() && detail->GetRoutenumFormat(data)) {
    m_routeNumbers.SetRTableRoutenumFormatData(data);
    m_routeNumbersChanged = true;
    SetEditFlg(true);
  }
  // The result has been copied by now, so the window can go. It was made with new and is released
  // through Destroy, as wxWidgets windows are.
  detail->Destroy();
}

// The base compares only the table's own values, so a detail change has to be added to the answer.
// m_routeNumbersChanged is never reset here, so setting the data back by hand still counts as an
// edit.
bool CDlgRTable::WriteAll(bool checkOnly) {
  const bool values = CDlgFormatForm::WriteAll(checkOnly);
  if (!checkOnly && m_routeNumbersChanged) m_format.SetRTableRoutenumFormatData(m_routeNumbers.GetRTableRoutenumFormatData());
  return values || m_routeNumbersChanged;
}

// The dialog gets its own copy of the format, as in the two functions below, and the caller
// fetches the result with GetFormdat.
std::unique_ptr<CDlgFormatForm> CreatePaperDialog(const CHxDrawFormdat& format, wxWindow* parent) {
  auto dialog = std::make_unique<CDlgFormatForm>(PaperForm(), 901, IDS_PAPER_CAPTION, L"CDlgPaper", parent);
  dialog->m_format = format;
  return dialog;
}

std::unique_ptr<CDlgFormatForm> CreateDatumLineDialog(const CHxDrawFormdat& format, wxWindow* parent) {
  auto dialog = std::make_unique<CDlgFormatForm>(DatumLineForm(), 992, IDS_DL_CAPTION, L"CDlgDl", parent);
  dialog->m_format = format;
  return dialog;
}

std::unique_ptr<CDlgFormatForm> CreateElevationDialog(const CHxDrawFormdat& format, wxWindow* parent) {
  auto dialog = std::make_unique<CDlgFormatForm>(ElevationForm(), 990, IDS_LVL_CAPTION, L"CDlgLevelmark", parent);
  dialog->m_format = format;
  return dialog;
}

namespace {

class CFormatFormSetupDialog : public ISetupDialog {
 public:
  explicit CFormatFormSetupDialog(int32_t command) : m_command(command) {}
  bool Run(SetupCopies& copies) override {
    // Every command other than paper and datum line opens the elevation dialog; of the registered
    // commands that is only ID_VERTICAL_ALTITUDE.
    std::unique_ptr<CDlgFormatForm> dialog = m_command == ID_VERTICAL_PAPER ? CreatePaperDialog(copies.format)
                                             : m_command == ID_VERTICAL_DL  ? CreateDatumLineDialog(copies.format)
                                                                            : CreateElevationDialog(copies.format);
    const bool ok = dialog->ShowModal() == wxID_OK;
    m_edited = dialog->IsEdited();
    // The format goes back only after an OK that changed something. The edit flag is kept after
    // Cancel as well, for IsEdit.
    if (ok && m_edited) dialog->GetFormdat(copies.format);
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  int32_t m_command;
  bool m_edited = false;
};

}  // namespace

void RegisterFormatFormDialogs() {
  // The command is captured by value because the lambda runs long after the loop variable is gone.
  for (int32_t command : {ID_VERTICAL_PAPER, ID_VERTICAL_DL, ID_VERTICAL_ALTITUDE})
    RegisterSetupDialog(command, [command] { return std::make_unique<CFormatFormSetupDialog>(command); });
}

}  // namespace dw::layouter
