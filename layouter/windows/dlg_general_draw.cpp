// The entire-drawing dialog and its entries to the route table, inserted figures and texts, and
// other settings.
#include "layouter/windows/dlg_general_draw.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>
#include <utility>
#include <vector>

#include "layouter/model/drawing_setup_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/setup_commands.h"
#include "layouter/windows/dlg_format_form.h"
#include "layouter/windows/dlg_insert.h"
#include "layouter/windows/dlg_other_draw.h"

namespace dw::layouter {

CDlgGeneralDraw::CDlgGeneralDraw(wxWindow* parent) : TBeltOptionFormDialog<CDlgBeltOption>(904, parent) {
  m_target = TARGET_FORMAT;
  SetTitle(wxString(LoadLayouterString(IDS_GD_CAPTION)));
  // The table is the same for every paper; Open gives it the paper's limits.
  m_model.Open();
  LayOutFormDialog(this, m_model.Form(), [this](COptionForm& form, wxSizer* body) { BuildForm(form, body); });
  for (uint32_t id : {IDC_GD_PAPER_NAME, IDC_GD_PAPER_WIDTH, IDC_GD_PAPER_HEIGHT, IDC_GD_PAPER_XSCALE, IDC_GD_PAPER_YSCALE})
    if (auto* shown = dynamic_cast<wxTextCtrl*>(m_controls.Find(id))) shown->SetEditable(false);
}

bool CDlgGeneralDraw::OnInitDialog() {
  SetDialogName(L"CDlgGeneralDraw");
  Fit();
  const bool result = CDlgBeltOption::OnInitDialog();
  SetTitle(wxString(LoadLayouterString(IDS_GD_CAPTION)));
  m_model.Open();
  m_controls.Show(m_model.Form());
  Fit();
  LockDialogHeight();
  m_edited = false;
  m_bCancel = false;
  return result;
}

bool CDlgGeneralDraw::ReadAll() {
  if (!m_bCancel || m_cancelling) return m_controls.Read(m_model.Form());
  for (const OptionControl& c : m_model.Form().controls) {
    if (c.value.empty()) continue;
    if (c.type == OptionControlType::Check) {
      if (auto* box = dynamic_cast<wxCheckBox*>(m_controls.Find(c.id))) m_model.Form().Set(c.value, box->GetValue() ? 1 : 0);
    } else if (c.type == OptionControlType::Radio) {
      if (auto* button = dynamic_cast<wxRadioButton*>(m_controls.Find(c.id)); button && button->GetValue())
        m_model.Form().Set(c.value, c.radioValue);
    }
  }
  return true;
}

void CDlgGeneralDraw::OnCancel() {
  m_cancelling = true;
  TBeltOptionFormDialog<CDlgBeltOption>::OnCancel();
  m_cancelling = false;
}

void CDlgGeneralDraw::OnFormButton(uint32_t id) {
  switch (id) {
    case IDC_GD_ROUTE_TABLE: OnRouteTable(); break;
    case IDC_GD_INSERT_GRAPHIC: OnInsertGraphic(); break;
    case IDC_GD_INSERT_TEXT: OnInsertText(); break;
    case IDC_GD_OTHER: OnOtherRepresentations(); break;
    default: break;
  }
}

void CDlgGeneralDraw::OnRouteTable() {
  CDlgRTable dialog(m_model.format, this);
  if (dialog.ShowModal() != wxID_OK) return;
  CHxDrawFormdat result;
  dialog.GetFormdat(result);
  m_model.TakeRouteTable(result);
}

void CDlgGeneralDraw::OnInsertGraphic() {
  // The list copy carries the records an earlier run marked deleted, so that the write-back
  // still deletes them.
  std::vector<CHxDrawindxfdat> list = m_model.insertedDxf;
  const CAttributeMap defaults = m_model.insertedDxfDefaults;
  std::unique_ptr<CDlgInDxf> dialog = CreateInDxfDialog(list, defaults, this);
  if (dialog->ShowModal() == wxID_OK && dialog->IsEdited()) m_model.TakeInsertedDxf(std::move(list));
}

void CDlgGeneralDraw::OnInsertText() {
  std::vector<CHxDrawintextdat> list = m_model.insertedTexts;
  const CAttributeMap defaults = m_model.insertedTextDefaults;
  std::unique_ptr<CDlgInText> dialog = CreateInTextDialog(list, defaults, this);
  if (dialog->ShowModal() == wxID_OK && dialog->IsEdited()) m_model.TakeInsertedTexts(std::move(list));
}

void CDlgGeneralDraw::OnOtherRepresentations() {
  CDlgOtherDraw2 sheet(this);
  sheet.Model().working = m_model.format;
  if (sheet.DoModal() == wxID_OK) m_model.TakeOtherRepresentations(sheet.Model().working);
}

namespace {

template <class Wrapper>
std::vector<Wrapper> GeneralDrawListCopy(const std::vector<std::unique_ptr<Wrapper>>& list) {
  std::vector<Wrapper> copy;
  copy.reserve(list.size());
  for (const std::unique_ptr<Wrapper>& wrapper : list) copy.push_back(*wrapper);
  return copy;
}

template <class Wrapper>
std::vector<std::unique_ptr<Wrapper>> GeneralDrawListBack(const std::vector<Wrapper>& list) {
  std::vector<std::unique_ptr<Wrapper>> back;
  back.reserve(list.size());
  for (const Wrapper& wrapper : list) back.push_back(std::make_unique<Wrapper>(wrapper));
  return back;
}

class CGeneralDrawSetupDialog : public ISetupDialog {
 public:
  bool Run(SetupCopies& copies) override {
    CDlgGeneralDraw dialog;
    CGeneralDrawModel& model = dialog.Model();
    model.format = copies.format;
    model.insertedDxf = GeneralDrawListCopy(copies.insertedDxf);
    model.insertedDxfDefaults = copies.insertedDxfDefaults;
    model.insertedTexts = GeneralDrawListCopy(copies.insertedTexts);
    model.insertedTextDefaults = copies.insertedTextDefaults;
    const bool ok = dialog.ShowModal() == wxID_OK;
    m_edited = dialog.IsEdited();
    if (ok && m_edited) {
      copies.format = model.format;
      copies.insertedDxf = GeneralDrawListBack(model.insertedDxf);
      copies.insertedTexts = GeneralDrawListBack(model.insertedTexts);
    }
    return ok;
  }
  bool IsEdit() const override { return m_edited; }

 private:
  bool m_edited = false;
};

}  // namespace

void RegisterGeneralDrawDialog() {
  RegisterSetupDialog(ID_VERTICAL_GENERAL, [] { return std::make_unique<CGeneralDrawSetupDialog>(); });
}

}  // namespace dw::layouter
